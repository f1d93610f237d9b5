#include "ai/ai.h"

namespace ironstrait {

// Construction troops, paratroops and front reinforcement: still to come.

void AI::SendConstructionTroops() {}

void AI::SendParatroops() {}

void AI::ReinforceFrontline() {}

}  // namespace ironstrait
