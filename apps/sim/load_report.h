#pragma once
// ironstrait-sim --load FILE: a saved game or mission file set up as the game screen sets
// up a loaded game, ready to play on from.
#include <string>

#include "engine/headless_game.h"
#include "engine/save_file.h"

namespace ironstrait {

// Loads `path` into `game` in place of a new campaign, then the first frame: turn 1 opens
// and the supply lines are drawn. A refused file leaves the game unstarted and says why.
LoadResult StartLoadedGame(HeadlessGame& game, const std::string& path);

}  // namespace ironstrait
