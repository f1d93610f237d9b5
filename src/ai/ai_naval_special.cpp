#include "ai/ai.h"

namespace ironstrait {

// Minelayers, minesweepers, submarines and oilers: still to come.

void AI::SeaMinelaying() {}

void AI::Minesweeping() {}

void AI::ConvoyAttacks() {}

void AI::SubmarineDefaultConvoyAttacks() {}

void AI::OilersToTaskForcesShortOfSupply() {}

}  // namespace ironstrait
