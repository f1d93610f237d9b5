/*
 * Tests the optional arrival message, checking presence before reading its text.
 */
#include "world/unit.h"

namespace ironstrait {

bool Unit::HasArrivalNews() const {
  return ArrivalMessage.has_value() && !ArrivalMessage->empty() && *ArrivalMessage != " ";
}

}  // namespace ironstrait
