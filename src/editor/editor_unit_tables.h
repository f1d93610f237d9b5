#pragma once
// The mission editor's own forces: three slot tables apart from the game's unit registry,
// and the arrival month of each slot. A unit's Index is its slot; an empty slot is null.
// The units themselves live in the registry's arena (UnitManager::New) like every unit.
#include <vector>

#include "world/game_limits.h"

namespace ironstrait {

class Division;
class Squadron;
class TaskForce;

struct EditorUnitTables {
  // The game's own slot count: a mission holds no more units of a kind than a game can.
  static constexpr int SLOTS = GameLimits::UNIT_SLOTS;

  std::vector<Division*> dvn = std::vector<Division*>(SLOTS, nullptr);
  std::vector<Squadron*> sqn = std::vector<Squadron*>(SLOTS, nullptr);
  std::vector<TaskForce*> tf = std::vector<TaskForce*>(SLOTS, nullptr);
  // Arrival month (a DateInt) of the unit in each slot; not later than the start month means
  // present at the start.
  std::vector<int> DivisionArrivalDate = std::vector<int>(SLOTS, 0);
  std::vector<int> SquadronArrivalDate = std::vector<int>(SLOTS, 0);
  std::vector<int> TaskForceArrivalDate = std::vector<int>(SLOTS, 0);

  // Empty tables of SLOTS slots each, every arrival month back to 0. A file's units go back
  // to the slots they name; those past the tables are skipped, as the game's loader refuses
  // them, so the editor never writes a mission the game cannot load.
  void Reset() {
    dvn.assign(SLOTS, nullptr);
    sqn.assign(SLOTS, nullptr);
    tf.assign(SLOTS, nullptr);
    DivisionArrivalDate.assign(SLOTS, 0);
    SquadronArrivalDate.assign(SLOTS, 0);
    TaskForceArrivalDate.assign(SLOTS, 0);
  }
};

}  // namespace ironstrait
