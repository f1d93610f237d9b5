// Random orders offer each unit only the codes its order buttons would offer, and one seed
// gives one set of orders: the same draws, the same units, codes and targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "harness/random_orders.h"
#include "support/soak_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

using testing::SoakGame;
using Codes = std::vector<int>;

// Checks the order codes that RandomOrders::AllowedCodes returns for units set up by hand, then
// deals a full set of orders and holds the order table against those same lists. Divisions,
// squadrons and task forces have their own tests, which take catalogue types with the needed
// properties, often through FirstRow. The cases within a test share one game and mostly one unit,
// so each case writes its type, team, place or campaign settings again before asking. The last
// test plays the same setup twice and compares the orders as plain numbers.
template <class T, class Table>
T* FirstRow(const Table& table, const std::function<bool(const T&)>& fits) {
  for (auto* row : table)
    if (row && fits(*row)) return row;
  return nullptr;
}

// Takes the first filled slot, so an equal setup gives the same division. An empty table gives
// null, which the caller asserts against before using it.
Division* AnyDivision(SoakGame& g) {
  for (Division* d : g.units().dvn)
    if (d) return d;
  return nullptr;
}
Squadron* AnySquadron(SoakGame& g) {
  for (Squadron* s : g.units().sqn)
    if (s) return s;
  return nullptr;
}

// One division serves all the cases. The codes are compared as an ordered list: ground move first,
// then paradrop, then sea transport.
TEST(SoakRandomOrders, DivisionsMoveSailOrJumpAsTheirTypeAndPlaceAllow) {
  SoakGame g;
  Division* d = AnyDivision(g);
  ASSERT_NE(d, nullptr);
  const DivisionType* airborne = FirstRow<const DivisionType>(
      DivisionDictionary::DvnType, [](const DivisionType& t) { return t.Airborne; });
  const DivisionType* foot = FirstRow<const DivisionType>(
      DivisionDictionary::DvnType, [](const DivisionType& t) { return !t.Airborne; });
  ASSERT_NE(airborne, nullptr);
  ASSERT_NE(foot, nullptr);
  struct Case {
    const DivisionType* type;
    bool landLocked;
    bool navalMoves;
    Codes expected;
  };
  // Sea transport needs both a coast and a campaign that allows naval moves: the second row takes
  // away the coast, the third the permission, and either is enough to drop the code. The last row
  // takes away both and the paradrop stays.
  const Case cases[] = {
      {foot, false, true, {Order::ORDER_MOVE_GROUND, Order::ORDER_MOVE_SEATRANSPORT}},
      {foot, true, true, {Order::ORDER_MOVE_GROUND}},
      {foot, false, false, {Order::ORDER_MOVE_GROUND}},
      {airborne,
       false,
       true,
       {Order::ORDER_MOVE_GROUND, Order::ORDER_PARADROP, Order::ORDER_MOVE_SEATRANSPORT}},
      {airborne, true, false, {Order::ORDER_MOVE_GROUND, Order::ORDER_PARADROP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->Name + (c.landLocked ? " landlocked" : " coastal") +
                 (c.navalMoves ? " sea moves" : " no sea moves"));
    d->Type = c.type;
    d->Location->LandLocked = c.landLocked;
    // The permission is held per side, so the entry written must be that of the division's own
    // team.
    g.logic().victory->AllowNavalMoves[static_cast<size_t>(d->Team)] = c.navalMoves;
    EXPECT_EQ(RandomOrders::AllowedCodes(g.logic(), *d), c.expected);
  }
}

// Over the whole aircraft catalogue: a rebase and exactly the missions the type can fly;
// transports take no orders.
TEST(SoakRandomOrders, SquadronsFlyOnlyWhatTheirAircraftCan) {
  SoakGame g;
  Squadron* s = AnySquadron(g);
  ASSERT_NE(s, nullptr);
  // With nuclear weapons off and an Allied team neither special strike can be offered, so the
  // expected list may leave both out whatever the type is capable of.
  g.logic().victory->NuclearWeapons = false;
  s->Team = Teams::ALLIED;
  for (const AircraftType* type : AircraftDictionary::AcType) {
    SCOPED_TRACE(type->Name);
    s->Type = type;
    const Codes codes = RandomOrders::AllowedCodes(g.logic(), *s);
    // A transport gets an empty list, without even the rebase that the other classes start with.
    if (type->Class == AircraftType::TRANSPORT) {
      EXPECT_TRUE(codes.empty());
      continue;
    }
    Codes expected{Order::ORDER_REBASE};
    // This counts through the codes from ORDER_CAP to ORDER_LAY_MINES_AIR, so the air missions
    // must stay one unbroken run of numbers. The vectors are compared in order, so AllowedCodes
    // must also list the missions in rising order after the rebase.
    for (int code = Order::ORDER_CAP; code <= Order::ORDER_LAY_MINES_AIR; code++) {
      if (code == Order::ORDER_KAMIKAZE || code == Order::ORDER_NUCLEARSTRIKE) continue;
      if (type->CapableOfMission(code)) expected.push_back(code);
    }
    EXPECT_EQ(codes, expected);
  }
}

// Kamikaze strikes: the Axis only, from January 1943, while its industry trails the Allies'.
// Nuclear strikes: the one capable type, in a campaign that has them, from August 1945.
TEST(SoakRandomOrders, KamikazeAndNuclearStrikesNeedTheirDateAndSide) {
  SoakGame g;
  Squadron* s = AnySquadron(g);
  ASSERT_NE(s, nullptr);
  // The row is picked by its position in the catalogue. The assert below stops the test if another
  // type has moved into that position.
  const AircraftType* bomber = AircraftDictionary::AcType[35];
  ASSERT_TRUE(bomber->CapableOfMission(Order::ORDER_NUCLEARSTRIKE));
  struct Case {
    int team;
    // Dates count months. The rows fit (year - 1900) * 12 + month with January as 1: 43 * 12 + 1 =
    // 517 for January 1943 and 45 * 12 + 8 = 548 for August 1945.
    int date;
    int axisIndustry;
    bool nuclearCampaign;
    bool kamikaze;
    bool nuclear;
  };
  // The rows come close to the limits from both sides: 516 and 517 for the kamikaze date, 547 and
  // 548 for the nuclear one. The others keep a valid date and change the side, the industry or the
  // campaign instead, so each condition is seen to refuse on its own.
  const Case cases[] = {
      {Teams::AXIS, 517, 100, false, true, false},     // January 1943, behind
      {Teams::AXIS, 516, 100, false, false, false},    // December 1942
      {Teams::AXIS, 530, 900, false, false, false},    // ahead in industry
      {Teams::ALLIED, 530, 100, false, false, false},  // the Allies never
      {Teams::ALLIED, 548, 100, true, false, true},    // August 1945
      {Teams::ALLIED, 547, 100, true, false, false},   // July 1945
      {Teams::ALLIED, 548, 100, false, false, false},  // no bomb in this campaign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "team " << c.team << " date " << c.date);
    s->Type = bomber;
    s->Team = c.team;
    // The date is a static member of GameLogic, not part of this game object, so each case has to
    // set it.
    GameLogic::DateStatic = c.date;
    // The Axis score comes first and the Allied one is fixed at 500, so 100 puts the Axis behind
    // and 900 puts it ahead.
    g.logic().IndustryScore = {c.axisIndustry, 500};
    g.logic().victory->NuclearWeapons = c.nuclearCampaign;
    g.logic().victory->PlayerTeam = Teams::ALLIED;
    const Codes codes = RandomOrders::AllowedCodes(g.logic(), *s);
    // Only the two special strikes matter here; the bomber's other missions may be in the list
    // without affecting the result.
    const auto has = [&](int code) {
      return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    EXPECT_EQ(has(Order::ORDER_KAMIKAZE), c.kamikaze);
    EXPECT_EQ(has(Order::ORDER_NUCLEARSTRIKE), c.nuclear);
  }
}

// A force raids convoys as long as it holds no ordinary surface ship; a single one turns the raid
// into a bombardment. A force with no ships therefore gets the raid too. Mines or midget
// submarines add one more code at the end.
TEST(SoakRandomOrders, TaskForcesBombardRaidLayMinesOrLaunchMidgetsByTheirShips) {
  SoakGame g;
  const auto cls = [](const std::function<bool(const WarshipType&)>& fits) {
    return FirstRow<WarshipType>(ShipDictionary::ShType, fits);
  };
  // Each filter shuts out the properties that the other cases test, so that one ship class brings
  // in one extra code at most.
  WarshipType* surface = cls([](const WarshipType& w) {
    return !w.Submarine && w.Class != WarshipType::COMMERCE_RAIDER && w.Mines == 0 &&
           w.MidgetSubmarines == 0 && w.Class != WarshipType::MIDGET_SUBMARINE;
  });
  WarshipType* raider = cls([](const WarshipType& w) {
    return !w.Submarine && w.Class == WarshipType::COMMERCE_RAIDER && w.Mines == 0 &&
           w.MidgetSubmarines == 0;
  });
  WarshipType* submarine = cls(
      [](const WarshipType& w) { return w.Submarine && w.Mines == 0 && w.MidgetSubmarines == 0; });
  WarshipType* minelayer =
      cls([](const WarshipType& w) { return w.Mines > 0 && w.MidgetSubmarines == 0; });
  WarshipType* midgetCarrier =
      cls([](const WarshipType& w) { return w.MidgetSubmarines > 0 && w.Mines == 0; });
  for (const WarshipType* w : {surface, raider, submarine, minelayer, midgetCarrier})
    ASSERT_NE(w, nullptr);
  const int move = Order::ORDER_MOVE_SEA, bombard = Order::ORDER_BOMBARD,
            raid = Order::ORDER_CONVOYATTACK;
  struct Case {
    const char* name;
    std::vector<WarshipType*> ships;
    Codes expected;
  };
  // The catalogue decides whether the first minelayer is a submarine, a raider or a surface ship,
  // so the expected middle code is worked out from the row found. The midget carrier below is
  // treated the same way.
  const bool minelayerRaids =
      minelayer->Submarine || minelayer->Class == WarshipType::COMMERCE_RAIDER;
  const bool midgetRaids =
      midgetCarrier->Submarine || midgetCarrier->Class == WarshipType::COMMERCE_RAIDER;
  const std::vector<Case> cases = {
      {"surface ships", {surface, surface}, {move, bombard}},
      {"a raider alone", {raider}, {move, raid}},
      {"submarines alone", {submarine, submarine}, {move, raid}},
      {"raider and submarine", {raider, submarine}, {move, raid}},
      {"surface ship with a raider", {surface, raider}, {move, bombard}},
      {"no ships", {}, {move, raid}},
      {"a minelayer",
       {minelayer},
       {move, minelayerRaids ? raid : bombard, Order::ORDER_LAY_MINES_SEA}},
      {"a midget carrier",
       {midgetCarrier},
       {move, midgetRaids ? raid : bombard, Order::ORDER_MIDGET_SUB_ATTACK}},
  };
  Location* here = g.logic().lman->location.front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ship*> ships;
    // One ship is made per entry, so a class named twice gives two separate ships in the force.
    for (WarshipType* w : c.ships)
      ships.push_back(UnitManager::New<Ship>(w, nullptr, "Test", 20.0f));
    TaskForce* t = UnitManager::New<TaskForce>("Test Force", here, 0, ships);
    EXPECT_EQ(RandomOrders::AllowedCodes(g.logic(), *t), c.expected);
  }
}

using OrderRecord = std::tuple<int, int, int, int>;  // unit slot, unit kind, code, target

// Turns the order table into plain numbers, because the two runs build separate games whose
// pointers cannot be compared. Empty slots are skipped, so the records show the sequence of orders
// but not their slot numbers.
std::vector<OrderRecord> TableOf(SoakGame& g) {
  std::vector<OrderRecord> records;
  for (const Order* o : g.logic().order) {
    if (!o) continue;
    // Each kind of unit has its own table, so a slot number alone could mean three units. The
    // code's range tells them apart: below 100 gives 0, 100 to 199 gives 1, anything higher gives
    // 2.
    const int kind = o->Type < 100 ? 0 : o->Type < 200 ? 1 : 2;
    records.emplace_back(o->Unit->Index, kind, o->Type, o->Location->LocationManagerIndex);
  }
  return records;
}

// One seed, one set of orders; each order is one its unit is offered; every unit in a slot
// with a code to draw is given one.
TEST(SoakRandomOrders, OneSeedGivesOneSetOfOrders) {
  // Kept outside the loop so that the second run can be compared with the first.
  std::vector<OrderRecord> first;
  for (int run = 0; run < 2; run++) {
    SoakGame g("Philippines", 11, false);
    const RandomOrderTally tally = RandomOrders::Give(g.logic());
    // Each unit with at least one code adds 1. The count is taken after the orders are dealt, so
    // it matches only while dealing orders does not change whether a unit has a code to draw.
    int offered = 0;
    for (const Division* d : g.units().dvn)
      offered += d && !RandomOrders::AllowedCodes(g.logic(), *d).empty();
    for (const Squadron* s : g.units().sqn)
      offered += s && !RandomOrders::AllowedCodes(g.logic(), *s).empty();
    for (const TaskForce* t : g.units().tf)
      offered += t && !RandomOrders::AllowedCodes(g.logic(), *t).empty();
    EXPECT_EQ(tally.Given, offered);
    EXPECT_GT(tally.Accepted, 0);
    EXPECT_LE(tally.Accepted, tally.Given);
    // The table may hold fewer orders than were accepted, but never more.
    EXPECT_LE(g.logic().OrderTableCount(), tally.Accepted);
    for (const Order* o : g.logic().order) {
      if (!o) continue;
      // The kind comes from the table the unit sits in, not from the code.
      const size_t i = static_cast<size_t>(o->Unit->Index);
      Codes codes;
      if (i < g.units().dvn.size() && g.units().dvn[i] == o->Unit)
        codes = RandomOrders::AllowedCodes(g.logic(), *g.units().dvn[i]);
      else if (i < g.units().sqn.size() && g.units().sqn[i] == o->Unit)
        codes = RandomOrders::AllowedCodes(g.logic(), *g.units().sqn[i]);
      else if (i < g.units().tf.size() && g.units().tf[i] == o->Unit)
        codes = RandomOrders::AllowedCodes(g.logic(), *g.units().tf[i]);
      EXPECT_NE(std::find(codes.begin(), codes.end(), o->Type), codes.end()) << o->Unit->Name;
    }
    const std::vector<OrderRecord> table = TableOf(g);
    if (run == 0) {
      first = table;
      // Without this, two empty tables would count as equal and the comparison in the second run
      // would prove nothing.
      EXPECT_FALSE(first.empty());
    } else {
      EXPECT_EQ(table, first);
    }
  }
}

}  // namespace
}  // namespace ironstrait
