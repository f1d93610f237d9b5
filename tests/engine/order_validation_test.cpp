// Giving orders: every rule refuses with its own text and leaves the table, the unit and
// the arrows untouched; accepted orders replace the unit's earlier one, take the lowest free
// slot, follow their path with one arrow per leg and name their penultimate place; moves to
// the unit's own place cancel; a full table refuses before anything is lost.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/engine_game.h"
#include "world/localisation_manager.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

using testing::EngineGame;

class OrderTest : public ::testing::Test {
 protected:
  EngineGame g;
  Location *home, *near, *enemy, *enemy2, *far, *inland, *ocean, *port, *island, *strip, *runway;

  void SetUp() override {
    home = g.Land("Home", 0, 0, 1);
    near = g.Land("Near", 300, 0, 1);
    enemy = g.Land("Enemy", 600, 0, 0);
    enemy2 = g.Land("Enemy Rear", 900, 0, 0);
    far = g.Land("Far", 3000, 0, 1);
    inland = g.Land("Inland", 0, 400, 1);
    ocean = g.Sea("Ocean", 0, -500);
    port = g.Land("Port", 1000, -500, 1);
    island = g.Land("Island", 0, -1500, 1);
    strip = g.Land("Strip", 200, 200, 1);
    runway = g.Land("Runway", 400, 200, 1);
    testing::FixtureMap::Land(home, near);
    testing::FixtureMap::Land(near, enemy);
    testing::FixtureMap::Land(enemy, enemy2);
    testing::FixtureMap::Land(home, inland);
    testing::FixtureMap::Sea(home, ocean);
    testing::FixtureMap::Sea(ocean, port);
    inland->LandLocked = true;
    g.Initialise();
    strip->InfrastructureLevel = 20;   // a rough airstrip: two squadrons
    runway->InfrastructureLevel = 35;  // four squadrons, short runway
    far->InfrastructureLevel = 90;
    near->InfrastructureLevel = 90;
  }

  // The table holds no order and the unit none either.
  void ExpectNothingRecorded(const Unit* u) {
    EXPECT_EQ(g.game.OrderTableCount(), 0);
    EXPECT_EQ(u->Order, nullptr);
    EXPECT_EQ(g.screen.FreeArrowCount(), static_cast<int>(g.screen.OrderArrow.size()));
  }
};

// Each rule in its turn, with the text the player is shown.
TEST_F(OrderTest, EveryRuleRefusesWithItsText) {
  const DivisionType* rigid = g.Type("Rigid", 500, false);
  const DivisionType* fort = g.Type("Fort", 0);
  const DivisionType* infantry = g.Type("Inf", 500);
  const AircraftType* zero = g.Aircraft("Zero", 600);
  const AircraftType* heavy = g.Aircraft("Heavy", 3000, false, 50);
  const AircraftType* mavis = g.Aircraft("Mavis", 3000, true);
  WarshipType* dd = g.Class(WarshipType::DESTROYER, 2500);
  WarshipType* midget = g.Class(WarshipType::MIDGET_SUBMARINE, 2500);

  Division* cut = g.AddDivision("Cut Off", enemy, 1, rigid);
  Division* fixed = g.AddDivision("Fort Div", home, 1, fort);
  Division* inf = g.AddDivision("Inf Div", home, 1, infantry);
  Division* landlocked = g.AddDivision("Hill Div", inland, 1, infantry);
  Squadron* fighters = g.AddSquadron("Fighters", home, 1, zero);
  Squadron* bombers = g.AddSquadron("Bombers", home, 1, heavy);
  Squadron* boats = g.AddSquadron("Boats", home, 1, mavis);
  Squadron* embarked = g.AddSquadron("Embarked", home, 1, zero);
  TaskForce* fleet = g.AddTaskForce("Fleet", home, 1, {dd});
  TaskForce* midgets = g.AddTaskForce("Midget Group", home, 1, {midget});
  embarked->Carrier = fleet->Ships[0];
  g.AddSquadron("Parked 1", strip, 1, zero);
  g.AddSquadron("Parked 2", strip, 1, zero);
  Division::SEA_TRANSPORT_RANGE = 1000;
  EngineGame::SetDistance(home, far, 3000);
  EngineGame::SetDistance(home, island, 1500);
  EngineGame::SetDistance(home, near, 400);
  EngineGame::SetDistance(home, enemy, 300);

  struct Case {
    Unit* u;
    Location* b;
    int code;
    std::string message;
  };
  LocalisationManager texts;
  texts.SetLanguage();
  const std::string allies = Teams::GetName(Teams::ALLIED);
  ASSERT_FALSE(allies.empty());
  const Case cases[] = {
      {cut, enemy2, Order::ORDER_MOVE_GROUND, "Cut Off cannot conduct breakthrough attacks"},
      {fixed, near, Order::ORDER_MOVE_GROUND, "Fort Div cannot move from Home"},
      {fixed, port, Order::ORDER_MOVE_SEATRANSPORT, "Fort Div cannot move from Home"},
      {fighters, near, Order::ORDER_STRIKE, "Out of range!\nZero has a maximum range of 600 km"},
      {fighters, far, Order::ORDER_KAMIKAZE, "Out of range!\nZero has a maximum range of 600 km"},
      {embarked, far, Order::ORDER_NAVALSTRIKE,
       "Out of range!\nZero has a maximum range of 600 km"},
      {bombers, near, Order::ORDER_STRATEGICBOMBING,
       "Cannot order strategic bombing of own territory!"},
      {bombers, near, Order::ORDER_MERCHANTSTRIKE, "Cannot order convoy attack in own territory!"},
      {embarked, near, Order::ORDER_REBASE, "Cannot rebase carrier squadron!"},
      {bombers, ocean, Order::ORDER_REBASE, "Cannot rebase to ocean!"},
      {bombers, enemy, Order::ORDER_REBASE, "Cannot rebase to hostile territory!"},
      {fighters, strip, Order::ORDER_REBASE,
       "Airbase is at capacity; only 2 squadrons may be based at Strip."},
      {bombers, runway, Order::ORDER_REBASE, "Cannot rebase there; Heavy requires a 1400m runway"},
      {boats, inland, Order::ORDER_REBASE, "Mavis cannot operate from a landlocked airbase"},
      {fleet, inland, Order::ORDER_CONVOYATTACK, "Submarine cannot move over land!"},
      {bombers, inland, Order::ORDER_NAVALSTRIKE, "Cannot order naval strike at landlocked base!"},
      {bombers, inland, Order::ORDER_LAY_MINES_AIR, "Cannot deploy sea mines on land!"},
      {fleet, inland, Order::ORDER_LAY_MINES_SEA, "Cannot deploy sea mines on land!"},
      {bombers, ocean, Order::ORDER_LAY_MINES_AIR, "Mines can only be deployed in shallow water."},
      {fleet, ocean, Order::ORDER_LAY_MINES_SEA, "Mines can only be deployed in shallow water."},
      {inf, far, Order::ORDER_PARADROP, "Out of range!\nInf has a maximum range of 1,200 km"},
      {midgets, inland, Order::ORDER_MIDGET_SUB_ATTACK,
       "Cannot attack landlocked base with submarines!"},
      {midgets, far, Order::ORDER_MIDGET_SUB_ATTACK,
       "Out of range!\nMidget Group has a maximum range of 2,500 km"},
      {landlocked, port, Order::ORDER_MOVE_SEATRANSPORT, "Unable to move to landlocked location"},
      {inf, inland, Order::ORDER_MOVE_SEATRANSPORT, "Unable to move to landlocked location"},
      {fleet, inland, Order::ORDER_BOMBARD, "Unable to move to landlocked location"},
      {fleet, far, Order::ORDER_MOVE_SEA,
       "Out of range!\nWarships can move a maximum of 2,500 km per turn."},
      {fleet, island, Order::ORDER_MOVE_SEA, "Not possible to move from Home to Island by sea."},
      {inf, far, Order::ORDER_MOVE_GROUND, "Out of range!\nInf Div can only move 500 km by road."},
      {inf, strip, Order::ORDER_MOVE_GROUND, "No valid route exists."},
      {inf, far, Order::ORDER_MOVE_SEATRANSPORT,
       "Out of range!\nInf Div can only move 1,000 km by sea."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " / " + Order::GetDescription(c.code) + " " + c.b->Name);
    const AddOrderResult r = g.game.AddOrder(c.u, c.b, c.code);
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Message, c.message);
    ExpectNothingRecorded(c.u);
  }

  // The sea-transport refusals that need the range: banned by the campaign, and no sea path.
  EngineGame::SetDistance(home, island, 900);
  EngineGame::SetDistance(home, port, 900);
  g.victory.AllowNavalMoves = {true, false};
  AddOrderResult r = g.game.AddOrder(inf, port, Order::ORDER_MOVE_SEATRANSPORT);
  EXPECT_EQ(r.Message, allies + " cannot transport troops by sea in this campaign.");
  g.victory.AllowNavalMoves = {true, true};
  LogCapture log;
  r = g.game.AddOrder(inf, island, Order::ORDER_MOVE_SEATRANSPORT);
  EXPECT_EQ(r.Message, "No valid route exists.");
  EXPECT_EQ(log.CountPrefix("Failed to add order with MovementResponseCode "), 1);
  ExpectNothingRecorded(inf);
}

// The reach of an air mission: range times the campaign's factor, doubled for a kamikaze,
// plus the carrier's travel when embarked; a target at exactly the reach is in range.
TEST_F(OrderTest, AirReachFollowsFactorKamikazeAndCarrier) {
  const AircraftType* zero = g.Aircraft("Zero", 600);
  Squadron* s = g.AddSquadron("Fighters", home, 1, zero);
  WarshipType* cv = g.Class(WarshipType::CARRIER, 9000);
  TaskForce* carrier = g.AddTaskForce("Carrier", home, 1, {cv});
  struct Case {
    int code;
    bool embarked;
    float reach;
  };
  const Case cases[] = {{Order::ORDER_STRIKE, false, 390},
                        {Order::ORDER_STRIKE, true, 2190},
                        {Order::ORDER_KAMIKAZE, false, 780},
                        {Order::ORDER_KAMIKAZE, true, 2580}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + (c.embarked ? " embarked" : ""));
    s->Carrier = c.embarked ? carrier->Ships[0] : nullptr;
    EngineGame::SetDistance(home, enemy, c.reach);
    EXPECT_TRUE(g.game.AddOrder(s, enemy, c.code).Success);
    EngineGame::SetDistance(home, enemy, c.reach + 1);
    EXPECT_FALSE(g.game.AddOrder(s, enemy, c.code).Success);
  }
}

// An accepted order: the lowest free slot, the unit's order, origin, one straight arrow
// without a path and the unit's own place as penultimate; a direct land route is taken at
// any distance.
TEST_F(OrderTest, DirectLandRouteIsOneStraightArrow) {
  Division* d = g.AddDivision("Inf Div", home, 1, g.Type("Inf", 100));
  EngineGame::SetDistance(home, near, 5000);
  const AddOrderResult r = g.game.AddOrder(d, near, Order::ORDER_MOVE_GROUND);
  ASSERT_TRUE(r.Success) << r.Message;
  EXPECT_EQ(r.Message, "");
  Order* o = g.game.order[0];
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(d->Order, o);
  EXPECT_EQ(o->Unit, d);
  EXPECT_EQ(o->Origin, home);
  EXPECT_EQ(o->Location, near);
  EXPECT_EQ(o->Penultimate, home);
  EXPECT_FALSE(d->tempPath.has_value());
  EXPECT_FALSE(d->AboardShips);
  ASSERT_EQ(o->UIArrow.size(), 1u);
  EXPECT_FALSE(o->UIArrow[0]->Inactive);
  EXPECT_EQ(o->UIArrow[0]->ArrowAnimator->ColourIndex, 1);
  EXPECT_EQ(o->UIArrow[0]->ArrowAnimator->Queue, 0);
}

// A land move with a route search: below the radius it follows its path; at exactly the
// radius it is out of range. A sea transport at exactly its range is accepted, aboard ships.
TEST_F(OrderTest, MovementRadiusEdges) {
  const DivisionType* inf = g.Type("Inf", 700);
  Division* d = g.AddDivision("Inf Div", home, 1, inf);
  EngineGame::SetDistance(home, enemy, 699);
  ASSERT_TRUE(g.game.AddOrder(d, enemy, Order::ORDER_MOVE_GROUND).Success);
  ASSERT_TRUE(d->tempPath.has_value());
  EXPECT_EQ(*d->tempPath, (std::vector<Location*>{home, near, enemy}));
  EXPECT_EQ(d->Order->Penultimate, near);
  EXPECT_EQ(d->Order->UIArrow.size(), 2u);

  EngineGame::SetDistance(home, enemy, 700);
  EXPECT_EQ(g.game.AddOrder(d, enemy, Order::ORDER_MOVE_GROUND).Message,
            "Out of range!\nInf Div can only move 700 km by road.");

  Division::SEA_TRANSPORT_RANGE = 1000;
  EngineGame::SetDistance(home, port, 1000);
  const AddOrderResult r = g.game.AddOrder(d, port, Order::ORDER_MOVE_SEATRANSPORT);
  ASSERT_TRUE(r.Success) << r.Message;
  EXPECT_TRUE(d->AboardShips);
  EXPECT_EQ(*d->tempPath, (std::vector<Location*>{home, ocean, port}));
}

// A task force follows its sea path: one arrow per leg, each later leg queued later, the
// middle place as penultimate, and the path logged.
TEST_F(OrderTest, TaskForceMoveHasAnArrowPerLeg) {
  TaskForce* t = g.AddTaskForce("Fleet", home, 1, {g.Class(WarshipType::DESTROYER, 5000)});
  LogCapture log;
  ASSERT_TRUE(g.game.AddOrder(t, port, Order::ORDER_MOVE_SEA).Success);
  EXPECT_EQ(*t->tempPath, (std::vector<Location*>{home, ocean, port}));
  ASSERT_EQ(t->Order->UIArrow.size(), 2u);
  EXPECT_EQ(t->Order->UIArrow[0]->ArrowAnimator->Queue, 0);
  EXPECT_EQ(t->Order->UIArrow[1]->ArrowAnimator->Queue, 1);
  EXPECT_EQ(t->Order->Penultimate, ocean);
  EXPECT_EQ(log.Count("Calculating path for Fleet to move to Port"), 1);
  EXPECT_EQ(log.Count("Path for Fleet to move to Port has length 3"), 1);
}

// Orders to the unit's own place cancel its order with success; a patrol over its own base
// is an ordinary order.
TEST_F(OrderTest, MoveToOwnPlaceCancels) {
  Division* d = g.AddDivision("Inf Div", home, 1, g.Type("Inf", 500));
  Squadron* s = g.AddSquadron("Fighters", home, 1, g.Aircraft("Zero", 600));
  ASSERT_TRUE(g.game.AddOrder(d, near, Order::ORDER_MOVE_GROUND).Success);
  ASSERT_TRUE(g.game.AddOrder(s, near, Order::ORDER_REBASE).Success);
  Order* old = d->Order;

  const AddOrderResult r = g.game.AddOrder(d, home, Order::ORDER_MOVE_GROUND);
  EXPECT_TRUE(r.Success);
  EXPECT_EQ(r.Message, "");
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(old->Location, near);  // a deleted order can still be read
  EXPECT_TRUE(g.game.AddOrder(s, home, Order::ORDER_REBASE).Success);
  EXPECT_EQ(s->Order, nullptr);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
  EXPECT_EQ(g.screen.FreeArrowCount(), static_cast<int>(g.screen.OrderArrow.size()));

  ASSERT_TRUE(g.game.AddOrder(s, home, Order::ORDER_CAP).Success);
  EXPECT_EQ(s->Order->Type, Order::ORDER_CAP);
}

// Rebasing has no range limit, and a squadron's own pending rebase counts against the
// place's free capacity when the same order is given again.
TEST_F(OrderTest, RebaseCapacityCountsOwnPendingOrder) {
  const AircraftType* zero = g.Aircraft("Zero", 600);
  Squadron* a = g.AddSquadron("A", home, 1, zero);
  Squadron* b = g.AddSquadron("B", home, 1, zero);
  EngineGame::SetDistance(home, far, 20000);
  EXPECT_TRUE(g.game.AddOrder(a, far, Order::ORDER_REBASE).Success);
  ASSERT_TRUE(g.game.AddOrder(a, strip, Order::ORDER_REBASE).Success);
  ASSERT_TRUE(g.game.AddOrder(b, strip, Order::ORDER_REBASE).Success);
  EXPECT_EQ(g.game.AddOrder(b, strip, Order::ORDER_REBASE).Message,
            "Airbase is at capacity; only 2 squadrons may be based at Strip.");
  EXPECT_EQ(b->Order->Location, strip);  // the refusal kept the old order
}

// Two nuclear strikes of other squadrons bar a third; one that holds a strike may retarget.
TEST_F(OrderTest, NuclearStrikesAreCapped) {
  const AircraftType* b29 = g.Aircraft("B-29", 6000);
  Squadron* a = g.AddSquadron("A", home, 1, b29);
  Squadron* b = g.AddSquadron("B", home, 1, b29);
  Squadron* c = g.AddSquadron("C", home, 1, b29);
  ASSERT_TRUE(g.game.AddOrder(a, enemy, Order::ORDER_NUCLEARSTRIKE).Success);
  ASSERT_TRUE(g.game.AddOrder(b, enemy, Order::ORDER_NUCLEARSTRIKE).Success);
  EXPECT_EQ(g.game.AddOrder(c, enemy, Order::ORDER_NUCLEARSTRIKE).Message,
            "A maximum of 2 nuclear strikes are authorized per month.\n");
  EXPECT_TRUE(g.game.AddOrder(b, enemy2, Order::ORDER_NUCLEARSTRIKE).Success);
  // A strike turned into another mission frees its place.
  ASSERT_TRUE(g.game.AddOrder(a, enemy, Order::ORDER_STRIKE).Success);
  EXPECT_TRUE(g.game.AddOrder(c, enemy, Order::ORDER_NUCLEARSTRIKE).Success);
}

// A new order removes the unit's earlier one and frees its arrows first.
TEST_F(OrderTest, NewOrderReplacesOldAndItsArrows) {
  TaskForce* t = g.AddTaskForce("Fleet", home, 1, {g.Class(WarshipType::DESTROYER, 5000)});
  Squadron* s = g.AddSquadron("Fighters", home, 1, g.Aircraft("Zero", 600));
  ASSERT_TRUE(g.game.AddOrder(t, port, Order::ORDER_MOVE_SEA).Success);
  ASSERT_TRUE(g.game.AddOrder(s, near, Order::ORDER_CAP).Success);
  const int total = static_cast<int>(g.screen.OrderArrow.size());
  EXPECT_EQ(g.screen.FreeArrowCount(), total - 3);
  Order* first = t->Order;
  std::vector<OrderArrowEntity*> arrows = first->UIArrow;

  ASSERT_TRUE(g.game.AddOrder(t, ocean, Order::ORDER_BOMBARD).Success);
  EXPECT_EQ(g.game.OrderTableCount(), 2);
  EXPECT_TRUE(first->UIArrow.empty());
  EXPECT_EQ(g.game.order[0], t->Order);  // the freed slot is the lowest again
  EXPECT_EQ(g.screen.FreeArrowCount(), total - 2);
  for (OrderArrowEntity* a : arrows) EXPECT_FALSE(a->gObj->ActiveSelf() && a->Inactive);
}

// Deleting nothing, or the same order twice, is harmless.
TEST_F(OrderTest, DeleteOrderIsIdempotent) {
  Squadron* s = g.AddSquadron("Fighters", home, 1, g.Aircraft("Zero", 600));
  ASSERT_TRUE(g.game.AddOrder(s, near, Order::ORDER_CAP).Success);
  Order* o = s->Order;
  g.game.DeleteOrder(nullptr);
  EXPECT_EQ(g.game.OrderTableCount(), 1);
  g.game.DeleteOrder(o);
  g.game.DeleteOrder(o);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
  EXPECT_EQ(s->Order, nullptr);
  EXPECT_EQ(o->Unit, s);
  EXPECT_EQ(o->Type, Order::ORDER_CAP);
}

// Who gets arrows: none for the side not at the screen; the computer-controlled allies show
// ground moves in their own colour and air and sea orders not at all.
TEST_F(OrderTest, ArrowsByWhoseOrderItIs) {
  Squadron* axis = g.AddSquadron("Axis Sqn", enemy, 0, g.Aircraft("Zero", 600));
  ASSERT_TRUE(g.game.AddOrder(axis, enemy2, Order::ORDER_CAP).Success);
  EXPECT_TRUE(axis->Order->UIArrow.empty());

  GameLogic::PlayerNation = {Nations::BRITAIN, -1};  // the player commands Britain alone
  Division* us = g.AddDivision("US Div", home, 1, g.Type("Inf", 500));
  Squadron* usAir = g.AddSquadron("US Sqn", home, 1, g.Aircraft("P-40", 600));
  ASSERT_TRUE(g.game.AddOrder(us, near, Order::ORDER_MOVE_GROUND).Success);
  ASSERT_TRUE(g.game.AddOrder(usAir, near, Order::ORDER_CAP).Success);
  ASSERT_EQ(us->Order->UIArrow.size(), 1u);
  EXPECT_EQ(us->Order->UIArrow[0]->ArrowAnimator->ColourIndex, 3);
  EXPECT_TRUE(usAir->Order->UIArrow.empty());
}

// With the pool used up the order is still recorded, with the arrows that were free.
TEST(OrderArrows, ExhaustedPoolStillRecords) {
  EngineGame g(1);
  Location* a = g.Land("A", 0, 0, 1);
  Location* sea = g.Sea("Sea", 0, -300);
  Location* b = g.Land("B", 300, -300, 1);
  testing::FixtureMap::Sea(a, sea);
  testing::FixtureMap::Sea(sea, b);
  g.Initialise();
  TaskForce* t = g.AddTaskForce("Fleet", a, 1, {g.Class(WarshipType::DESTROYER, 5000)});
  Squadron* s = g.AddSquadron("Fighters", a, 1, g.Aircraft("Zero", 2000));
  ASSERT_TRUE(g.game.AddOrder(t, b, Order::ORDER_MOVE_SEA).Success);
  EXPECT_EQ(t->Order->UIArrow.size(), 1u);
  ASSERT_TRUE(g.game.AddOrder(s, b, Order::ORDER_CAP).Success);
  EXPECT_TRUE(s->Order->UIArrow.empty());
  EXPECT_EQ(g.game.OrderTableCount(), 2);
}

// A full table refuses a unit without an order before anything changes, never reporting a
// success it did not record; a unit that holds an order may still replace it.
TEST(OrderTable, FullTableRefusesBeforeDeleting) {
  EngineGame g(0);
  Location* a = g.Land("A", 0, 0, 1);
  Location* b = g.Land("B", 100, 0, 1);
  g.Initialise();
  const AircraftType* zero = g.Aircraft("Zero", 2000);
  const DivisionType* inf = g.Type("Inf", 500);
  std::vector<Unit*> units;
  for (int i = 0; i < UnitManager::MAX_SQNS; i++)
    units.push_back(g.AddSquadron("S" + std::to_string(i), a, 1, zero));
  for (int i = 0; i < GameLogic::MAX_ORDERS - UnitManager::MAX_SQNS; i++) {
    Division* d =
        UnitManager::New<Division>("D" + std::to_string(i), a, 1, inf, 10000, 0, 0, false, 30.0f);
    d->Team = 1;
    units.push_back(d);
  }
  for (Unit* u : units) {
    const int code = u->Index >= 0 ? Order::ORDER_CAP : Order::ORDER_PARADROP;
    ASSERT_TRUE(g.game.AddOrder(u, b, code).Success);
  }
  EXPECT_EQ(g.game.OrderTableCount(), GameLogic::MAX_ORDERS);
  EXPECT_EQ(Order::OrderCount, GameLogic::MAX_ORDERS - 1);

  Squadron* late = UnitManager::New<Squadron>("Late", a, 1, zero, 20, 10.0f, true);
  late->Team = 1;
  const AddOrderResult r = g.game.AddOrder(late, b, Order::ORDER_CAP);
  EXPECT_FALSE(r.Success);
  EXPECT_EQ(r.Message, "The order table is full; no more orders can be given this turn.");
  EXPECT_EQ(late->Order, nullptr);

  Order* before = units[5]->Order;
  ASSERT_TRUE(g.game.AddOrder(units[5], a, Order::ORDER_STRIKE).Success);
  EXPECT_NE(units[5]->Order, before);
  EXPECT_EQ(g.game.order[5], units[5]->Order);
  EXPECT_EQ(g.game.OrderTableCount(), GameLogic::MAX_ORDERS);
}

// The index behind the table gives what scanning the whole table would: after any run of
// gives and deletions each unit's order sits in the slot a lowest-free-slot table predicts.
TEST(OrderTable, IndexMatchesLowestFreeSlotModel) {
  EngineGame g;
  Location* a = g.Land("A", 0, 0, 1);
  Location* b = g.Land("B", 100, 0, 1);
  g.Initialise();
  const AircraftType* zero = g.Aircraft("Zero", 2000);
  std::vector<Squadron*> squadrons;
  for (int i = 0; i < 40; i++)
    squadrons.push_back(g.AddSquadron("S" + std::to_string(i), a, 1, zero));
  std::vector<const Unit*> model(GameLogic::MAX_ORDERS, nullptr);
  Random::Seed(99);
  for (int step = 0; step < 2000; step++) {
    Squadron* s = squadrons[static_cast<size_t>(Random::Range(0, 40))];
    auto held = std::find(model.begin(), model.end(), s);
    if (Random::Range(0, 3) == 0) {
      g.game.DeleteOrder(s->Order);
      if (held != model.end()) *held = nullptr;
    } else {
      ASSERT_TRUE(g.game.AddOrder(s, b, Order::ORDER_CAP).Success);
      if (held != model.end()) *held = nullptr;
      *std::find(model.begin(), model.end(), nullptr) = s;
    }
    for (size_t i = 0; i < 50; i++) {
      const Unit* inTable = g.game.order[i] ? g.game.order[i]->Unit : nullptr;
      ASSERT_EQ(inTable, model[i]) << "step " << step << " slot " << i;
    }
  }
}

}  // namespace
}  // namespace ironstrait
