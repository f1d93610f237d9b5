#include "ai/ai.h"

namespace ironstrait {

// Fighter patrols and reinforcing rebases, rebasing toward value and escorts: still to come.

void AI::FighterPatrolsAndReinforcingRebases() {}

void AI::RebaseTowardValuableBases() {}

void AI::Escorts() {}

}  // namespace ironstrait
