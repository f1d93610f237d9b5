#include "ai/ai.h"

namespace ironstrait {

// Invasion planning: still to come.

void AI::PlanInvasions() {}

}  // namespace ironstrait
