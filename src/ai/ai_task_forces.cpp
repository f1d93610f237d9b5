#include "ai/ai.h"

namespace ironstrait {

// Repair, bombardment, rescue, invasion support and fleet moves: still to come.

void AI::CarrierReplenishment() {}

void AI::HomeForSupplyOrRepair() {}

void AI::BombardByChance() {}

void AI::RescueThreatenedTroops() {}

void AI::InvasionSupport() {}

void AI::FurtherInvasionSupport() {}

void AI::DefendOwnLocations() {}

void AI::ReturnToRearm() {}

void AI::BombardOnTheSpot() {}

void AI::MoveToValuableLocations() {}

void AI::SailTowardFrontLineTaskForces() {}

}  // namespace ironstrait
