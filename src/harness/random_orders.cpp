/*
 * Gives units in play one random order each. Give walks divisions, squadrons and task forces in
 * that order; for each unit GiveEach asks AllowedCodes for the orders it may have, draws one,
 * draws a target and passes both to AddOrder, which may still refuse. The draws come from the
 * shared random source, so changing the order of the tables, of the codes or of the draws changes
 * what a given seed produces.
 */
#include "harness/random_orders.h"

#include "engine/game_logic.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// The game screen offers kamikaze strikes to the Axis from January 1943 while its industry
// trails the Allies'.
constexpr int LAST_MONTH_WITHOUT_KAMIKAZES = 516;  // December 1942

// The date test is strict: month 516 does not pass and 517, January 1943, is the first that does.
// Equal industry scores do not pass either.
bool KamikazesAllowed(const GameLogic& game, int team) {
  return team == Teams::AXIS &&
         game.IndustryScore[Teams::AXIS] < game.IndustryScore[Teams::ALLIED] &&
         GameLogic::DateStatic > LAST_MONTH_WITHOUT_KAMIKAZES;
}

// About half the draws try a neighbour by land or sea; the rest take a location from the whole
// registry, which must not be empty.
Location* DrawTarget(const GameLogic& game, const Unit& u) {
  const std::vector<Location*>& all = game.lman->location;
  if (Random::Range(0, 2) == 1 && u.Location) {
    const Location& here = *u.Location;
    const int land = static_cast<int>(here.LandRoute.size());
    const int sea = static_cast<int>(here.SeaRoute.size());
    if (land + sea > 0) {
      // One draw covers both route lists, land first: with 3 land and 2 sea routes, pick 2 is
      // LandRoute[2] and pick 4 is SeaRoute[1].
      const int pick = Random::Range(0, land + sea);
      Location* near = pick < land ? here.LandRoute[static_cast<size_t>(pick)]
                                   : here.SeaRoute[static_cast<size_t>(pick - land)];
      if (near) return near;
    }
  }
  return all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))];
}

template <class T>
void GiveEach(GameLogic& game, const std::vector<T*>& table, RandomOrderTally& tally) {
  for (T* u : table) {
    if (!u || !u->Exists || !u->Location) continue;
    const std::vector<int> codes = RandomOrders::AllowedCodes(game, *u);
    // An empty list would leave nothing to index, so the unit is passed over before a draw is made
    // or an order counted.
    if (codes.empty()) continue;
    const int code = codes[static_cast<size_t>(Random::Range(0, static_cast<int>(codes.size())))];
    Location* target = DrawTarget(game, *u);
    tally.Given++;
    if (game.AddOrder(u, target, code).Success) tally.Accepted++;
  }
}

}  // namespace

std::vector<int> RandomOrders::AllowedCodes(const GameLogic& game, const Division& d) {
  std::vector<int> codes;
  if (!d.Type || !d.Location) return codes;
  codes.push_back(Order::ORDER_MOVE_GROUND);
  if (d.Type->Airborne) codes.push_back(Order::ORDER_PARADROP);
  // Without a victory condition sea moves are open to either side; with one, the team is
  // range-checked before it indexes AllowNavalMoves.
  const bool bySea = !game.victory || (d.Team >= 0 && d.Team < 2 &&
                                       game.victory->AllowNavalMoves[static_cast<size_t>(d.Team)]);
  if (bySea && !d.Location->LandLocked) codes.push_back(Order::ORDER_MOVE_SEATRANSPORT);
  return codes;
}

std::vector<int> RandomOrders::AllowedCodes(const GameLogic& game, const Squadron& s) {
  std::vector<int> codes;
  // Squadrons of the transport class get no codes, not even a rebase, so GiveEach skips them.
  if (!s.Type || s.Type->Class == AircraftType::TRANSPORT) return codes;
  codes.push_back(Order::ORDER_REBASE);
  for (const int code : {Order::ORDER_CAP, Order::ORDER_STRIKE, Order::ORDER_NAVALSTRIKE}) {
    if (s.Type->CapableOfMission(code)) codes.push_back(code);
  }
  if (KamikazesAllowed(game, s.Team)) codes.push_back(Order::ORDER_KAMIKAZE);
  if (s.Type->CapableOfMission(Order::ORDER_NUCLEARSTRIKE) && game.victory &&
      game.victory->PlayerTeam == Teams::ALLIED && game.victory->NuclearWeapons &&
      GameLogic::DateStatic >= GameLogic::NUCLEAR_START_DATE)
    codes.push_back(Order::ORDER_NUCLEARSTRIKE);
  for (const int code : {Order::ORDER_RECON, Order::ORDER_STRATEGICBOMBING,
                         Order::ORDER_MERCHANTSTRIKE, Order::ORDER_LAY_MINES_AIR}) {
    if (s.Type->CapableOfMission(code)) codes.push_back(code);
  }
  return codes;
}

std::vector<int> RandomOrders::AllowedCodes(const GameLogic&, const TaskForce& t) {
  // Starts true and is cleared by a typed ship that is neither a submarine nor a commerce raider:
  // submarines alone may get a convoy attack, but one cruiser among them turns that into a
  // bombardment.
  bool raidersOnly = true;
  bool mines = false;
  bool midgets = false;
  for (const Ship* ship : t.Ships) {
    if (!ship || !ship->Type) continue;
    if (!ship->Type->Submarine && ship->Type->Class != WarshipType::COMMERCE_RAIDER)
      raidersOnly = false;
    if (ship->Type->Mines > 0) mines = true;
    if (ship->Type->MidgetSubmarines > 0) midgets = true;
  }
  std::vector<int> codes{Order::ORDER_MOVE_SEA};
  codes.push_back(raidersOnly ? Order::ORDER_CONVOYATTACK : Order::ORDER_BOMBARD);
  if (mines) codes.push_back(Order::ORDER_LAY_MINES_SEA);
  if (midgets) codes.push_back(Order::ORDER_MIDGET_SUB_ATTACK);
  return codes;
}

RandomOrderTally RandomOrders::Give(GameLogic& game) {
  RandomOrderTally tally;
  // Checked before any draw, since DrawTarget reads the location manager and indexes its list
  // without looking.
  if (!game.uman || !game.lman || game.lman->location.empty()) return tally;
  GiveEach(game, game.uman->dvn, tally);
  GiveEach(game, game.uman->sqn, tally);
  GiveEach(game, game.uman->tf, tally);
  return tally;
}

}  // namespace ironstrait
