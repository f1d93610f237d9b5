#pragma once
// Random orders for whole games played without a screen: every unit in play, of both sides,
// draws one order code that the game screen would offer it and one target, and gives it through
// GameLogic::AddOrder, which accepts or refuses it exactly as for a player. Every draw goes
// through the game's one random source, so a seed fixes the orders of a whole run.
#include <vector>

namespace ironstrait {

class Division;
class GameLogic;
class Squadron;
class TaskForce;

struct RandomOrderTally {
  int Given = 0;     // orders handed to AddOrder
  int Accepted = 0;  // of them, those it accepted (cancellations by a move home included)
};

class RandomOrders {
 public:
  // The codes the order buttons offer for one unit, in code order. A division: a move, a sea
  // transport where its side may carry troops by sea from a coastal place, a paradrop for
  // airborne types. A squadron: a rebase and every mission its aircraft type can fly, kamikaze
  // strikes for the Axis once it is losing the industrial war after 1942, nuclear strikes
  // where the campaign has them from August 1945; transport aircraft take no orders. A task
  // force: a move, a bombardment (or, for raiders and submarines alone, a convoy attack), a
  // minefield when a ship carries mines and a midget attack when one carries midget
  // submarines.
  static std::vector<int> AllowedCodes(const GameLogic& game, const Division& d);
  static std::vector<int> AllowedCodes(const GameLogic& game, const Squadron& s);
  static std::vector<int> AllowedCodes(const GameLogic& game, const TaskForce& t);

  // One order for every unit in a slot of the registry, divisions first, then squadrons, then
  // task forces, each kind in slot order. A unit draws a code among its allowed ones, then a
  // target: half the time among the places its own location has a land or sea route to (any
  // place when it has none), else among every place of the map.
  static RandomOrderTally Give(GameLogic& game);
};

}  // namespace ironstrait
