#pragma once
// A mission at the edges of what a file may hold: every force, counter, total, setting and
// name of a game's record pushed to the bound of its range in the table of save_limits.h,
// everything else (which unit stands where, of which type, in which slot) as the game had it,
// and no victory condition that could end the game.
// The headless runner plays such missions to show that the bounds are ones the rules compute
// with safely.
#include "engine/save_file.h"

namespace ironstrait {

// `f` with every such value at its bound and CustomMission set.
SaveFile ExtremeMission(SaveFile f);

}  // namespace ironstrait
