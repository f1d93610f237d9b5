// The removal of destroyed units, in its place in the turn: until it is built it leaves the game as
// it is, so the turn cycle runs end to end. Its own file goes when the real step comes.
#include "engine/game_logic.h"

namespace ironstrait {

void GameLogic::RemoveEmptyUnits() {}

}  // namespace ironstrait
