/*
 * Puts the shared game state back to its starting values: the menu's choices, the game-wide
 * statics and each place's intelligence levels. The statics can be reset without a game, while the
 * intelligence reset works through one game's registries and skips a registry that is null.
 */
#include "world/game_settings.h"

#include "platform/log.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"

namespace ironstrait {

namespace {}  // namespace

void GameSettings::ResetSettings() {
  NewGame = true;
  Campaign = "Downfall3";
  PlayerTeam = {1, -1};
  PlayerNation = {-1, -1};
  PlayerCount = 1;
  SaveSlot = 0;
  Difficulty = 2;
  LoadFile.clear();
}

void GameInProgress::ResetGameWide() {
  RANGE_FACTOR = 0.5f;
  DateStatic = -1;
  GameLogicStatic = nullptr;
}

void GameInProgress::ResetIntelLevels() {
  Log::Info("Resetting intel levels");
  if (lman) {
    // Zeroing needs its own pass: the next loop also writes to neighbours, so clearing there would
    // wipe points already given.
    for (Location* l : lman->location)
      if (l) l->IntelLevel = {0, 0};
    for (Location* l : lman->location) {
      if (!l || l->Ocean) continue;
      const size_t t = Teams::Slot(l->Team);
      l->IntelLevel[t] = 500;
      for (Location* n : l->LandRoute)
        if (n) n->IntelLevel[t] += 2;
    }
  }
  if (uman) {
    for (const Division* d : uman->dvn)
      if (d && d->Location) d->Location->IntelLevel[Teams::Slot(d->Team)] += 2;
    for (const TaskForce* t : uman->tf)
      if (t && t->Location) t->Location->IntelLevel[Teams::Slot(t->Team)] += 2;
  }
}

}  // namespace ironstrait
