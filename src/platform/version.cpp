/*
 * Returns the build's IRONSTRAIT_VERSION macro as a C string.
 */
#include "platform/version.h"

namespace ironstrait {

const char* GameVersion() { return IRONSTRAIT_VERSION; }

}  // namespace ironstrait
