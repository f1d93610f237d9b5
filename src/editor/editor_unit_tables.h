#pragma once
// The mission editor's own forces: three slot tables apart from the game's unit registry,
// and the arrival month of each slot. A unit's Index is its slot; an empty slot is null.
// The units themselves live in the registry's arena (UnitManager::New) like every unit.
#include <algorithm>
#include <vector>

namespace ironstrait {

class Division;
class Squadron;
class TaskForce;

struct EditorUnitTables {
  static constexpr int SLOTS = 4000;

  std::vector<Division*> dvn = std::vector<Division*>(SLOTS, nullptr);
  std::vector<Squadron*> sqn = std::vector<Squadron*>(SLOTS, nullptr);
  std::vector<TaskForce*> tf = std::vector<TaskForce*>(SLOTS, nullptr);
  // Arrival month (a DateInt) of the unit in each slot; not later than the start month means
  // present at the start.
  std::vector<int> DivisionArrivalDate = std::vector<int>(SLOTS, 0);
  std::vector<int> SquadronArrivalDate = std::vector<int>(SLOTS, 0);
  std::vector<int> TaskForceArrivalDate = std::vector<int>(SLOTS, 0);

  // Empty tables of at least SLOTS slots each, or longer for a file with more units of a kind;
  // every arrival month back to 0.
  void Reset(int divisions = SLOTS, int squadrons = SLOTS, int taskForces = SLOTS) {
    const auto size = [](int n) { return static_cast<size_t>(std::max(SLOTS, n)); };
    dvn.assign(size(divisions), nullptr);
    sqn.assign(size(squadrons), nullptr);
    tf.assign(size(taskForces), nullptr);
    DivisionArrivalDate.assign(size(divisions), 0);
    SquadronArrivalDate.assign(size(squadrons), 0);
    TaskForceArrivalDate.assign(size(taskForces), 0);
  }
};

}  // namespace ironstrait
