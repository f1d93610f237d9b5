#pragma once
// The rules a game in progress must keep between any two steps of a turn, checked by the
// headless runner after every phase: each slot of the registry holds a unit in play whose Index
// is that slot; a unit has at most one order and the order table and the units agree about it;
// no strength, experience or supply is negative or not a number; every ship afloat in a task
// force in play is in that task force's list and in no other; every place is held by the Axis
// or the Allies.
#include <cstddef>
#include <string>
#include <vector>

namespace ironstrait {

class GameLogic;

class Invariants {
 public:
  // One line per broken rule, naming the unit, ship, order slot or place; empty when the game
  // keeps every rule. Stops after `limit` lines.
  static std::vector<std::string> Check(const GameLogic& game, size_t limit = 20);
};

}  // namespace ironstrait
