#include "ai/ai.h"

namespace ironstrait {

// Retreats, construction redistribution, joining battles, redistribution and moves toward the
// front: still to come.

void AI::RetreatWeakDivisions() {}

void AI::RedistributeConstructionTroops() {}

void AI::JoinBattles() {}

void AI::RedistributeSurplusDivisions() {}

void AI::MoveTowardFrontline() {}

void AI::SailTowardFrontline() {}

}  // namespace ironstrait
