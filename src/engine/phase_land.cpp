// Ground combat, in its place in the turn, followed by the change of hands of the bases
// that the fighting decided.
#include "combat/ground_combat.h"
#include "engine/game_logic.h"

namespace ironstrait {

void GameLogic::ResolveLand() {
  GroundCombat::ResolveLand(*this);
  UpdateBaseOwnership();
}

}  // namespace ironstrait
