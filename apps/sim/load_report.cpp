/*
 * Passes the path to the loader through GameLogic's statics, and opens the turn only once the load
 * has succeeded.
 */
#include "load_report.h"

#include "engine/game_logic.h"

namespace ironstrait {

LoadResult StartLoadedGame(HeadlessGame& game, const std::string& path) {
  GameLogic::NewGame = false;
  GameLogic::LoadFile = path;
  const LoadResult r = game.game.LoadEncodedFile();
  if (!r.Ok) return r;
  game.game.StartTurn(false, false);
  game.game.UpdateSupplyLines(false);
  return r;
}

}  // namespace ironstrait
