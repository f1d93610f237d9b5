// The turn cycle: the end of a turn runs its steps in their fixed order and each inline
// step leaves the numbers it should (original owners, the date, fresh reports, intelligence
// from ownership, mine decay, merchant traffic); the start of a turn clears the orders,
// repeats the player's standing ones, counts oilers, lets the right AI players plan and
// retires spent midget submarines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/aar.h"
#include "platform/log.h"
#include "support/engine_game.h"

namespace ironstrait {
namespace {

using testing::EngineGame;

std::vector<std::string> Steps(GameLogic& game, bool start, bool skipAI = false,
                               bool skipFAI = false) {
  std::vector<std::string> steps;
  game.Trace = [&steps](std::string_view s) { steps.emplace_back(s); };
  if (start)
    game.StartTurn(skipAI, skipFAI);
  else
    game.EndTurn();
  game.Trace = nullptr;
  return steps;
}

class TurnTest : public ::testing::Test {
 protected:
  EngineGame g;
  Location *a, *b, *c, *d, *sea;
  void SetUp() override {
    a = g.Land("A", 0, 0, 0);
    b = g.Land("B", 300, 0, 1);
    c = g.Land("C", 600, 0, 1);
    d = g.Land("D", 0, 300, 1);
    sea = g.Sea("Sea", 0, -300);
    testing::FixtureMap::Land(a, b);
    testing::FixtureMap::Land(a, c);
    testing::FixtureMap::Land(a, d);
    testing::FixtureMap::Sea(a, sea);
    g.Initialise();
  }
};

TEST_F(TurnTest, EndTurnRunsItsStepsInOrder) {
  LogCapture log;
  const std::vector<std::string> expected = {
      "RecordOriginalTeams",  "AdvanceTime",       "NewReports",       "ResetIntelligenceAndMines",
      "RenewMerchantTraffic", "ResolveAir",        "ResolveSea",       "ResolveLand",
      "RemoveEmptyUnits",     "AddReinforcements", "UpdateDiplomacy",  "CheckVictoryConditions",
      "GenerateIntelligence", "SaveGame",          "AdvanceTurnNumber"};
  EXPECT_EQ(Steps(g.game, false), expected);
  EXPECT_EQ(log.Count("======== End turn ==========="), 1);
  EXPECT_EQ(g.game.TurnNumber, 1);

  // Once a side has won, the game is no longer saved.
  g.game.victor = 1;
  std::vector<std::string> won = expected;
  std::erase(won, "SaveGame");
  EXPECT_EQ(Steps(g.game, false), won);
  g.game.victor = -2;  // playing on: saving resumes
  EXPECT_EQ(Steps(g.game, false), expected);
}

TEST_F(TurnTest, StartTurnRunsTheAIPlayersItShould) {
  const std::vector<std::string> head = {"ClearOrders", "CalculateAccessibility", "CountOilers"};
  auto with = [&head](std::vector<std::string> middle) {
    std::vector<std::string> all = head;
    all.insert(all.end(), middle.begin(), middle.end());
    all.push_back("RemoveMidgetSubmarines");
    return all;
  };
  EXPECT_EQ(Steps(g.game, true), with({"CalculateAIOrders"}));
  EXPECT_EQ(Steps(g.game, true, true), with({}));
  g.game.FriendlyAI = true;
  g.game.FullIntel = true;
  EXPECT_EQ(Steps(g.game, true),
            with({"CalculateAIOrders", "CalculateFriendlyAIOrders", "SetFullIntel"}));
  EXPECT_EQ(Steps(g.game, true, false, true), with({"CalculateAIOrders", "SetFullIntel"}));
  EXPECT_EQ(a->IntelLevel, (std::array<float, 2>{500, 500}));
  g.game.victor = 0;  // after a victory the friendly AI rests
  g.game.AIEnabled = false;
  EXPECT_EQ(Steps(g.game, true), with({"SetFullIntel"}));
}

// The report of each place carries the owner and weather of the turn just fought; the
// date moves on by the display increment and the month number follows it.
TEST_F(TurnTest, EndTurnReportsDateAndOwners) {
  c->Team = 0;
  c->WeatherQuality = 42;
  c->Temperature = -3;
  g.game.date = Date::Make(1943, 1, 31);
  g.game.DisplayTimeIncrement = 30;
  g.game.IndustryDamage = {5, 6};
  g.game.NuclearWeaponsUsed = {1, 1};
  g.game.UpgradeString = "old";
  g.game.EndTurn();
  EXPECT_EQ(g.game.date, Date::Make(1943, 3, 2));
  EXPECT_EQ(GameLogic::DateStatic, g.game.CalculateDateInt(0));
  EXPECT_EQ(GameLogic::DateStatic, 12 * 43 + 3);
  ASSERT_EQ(g.game.LocationAAR.size(), 5u);
  ASSERT_EQ(g.game.LocationReinforcementAAR.size(), 5u);
  const AAR& report = *g.game.LocationAAR[static_cast<size_t>(c->LocationManagerIndex)];
  EXPECT_EQ(report.DefendingTeam, 0);
  EXPECT_EQ(report.Weather, 42);
  EXPECT_EQ(report.Temperature, -3);
  EXPECT_EQ(c->OriginalTeam, 0);
  EXPECT_EQ(g.game.UpgradeString, "");
  EXPECT_EQ(g.game.NuclearWeaponsUsed, (std::array<int, 2>{0, 0}));
}

// What the places hold when the air phase begins, after the steps before it.
struct Snapshot {
  std::vector<std::array<float, 2>> intel;
  std::vector<std::array<int, 2>> mines;
  std::vector<std::array<float, 2>> threat;
  std::vector<float> merchants;
};

Snapshot EndTurnUpToAirPhase(GameLogic& game) {
  Snapshot snap;
  game.Trace = [&](std::string_view step) {
    if (step != "ResolveAir") return;
    for (const Location* l : game.lman->location) {
      snap.intel.push_back(l->IntelLevel);
      snap.mines.push_back(l->MinesPresent);
      snap.threat.push_back(l->MineThreat);
      snap.merchants.push_back(l->MerchantsRemaining);
    }
  };
  game.EndTurn();
  game.Trace = nullptr;
  return snap;
}

// Intelligence comes back from ownership alone: 500 at a side's own land places, 2 from each
// land neighbour of that side; mines at land places decay, those at sea do not; merchant
// traffic is renewed at four times the holder's traffic.
TEST_F(TurnTest, IntelligenceMinesAndMerchantsAreRenewed) {
  a->MinesPresent = {7, 1};
  a->MineThreat = {2, 0.5f};
  sea->MinesPresent = {7, 7};
  sea->MineThreat = {2, 2};
  a->IntelLevel = {99, 99};
  sea->IntelLevel = {99, 99};
  b->MerchantTraffic = {10, 25};
  sea->Team = 0;
  sea->MerchantTraffic = {3, 30};
  const Snapshot s = EndTurnUpToAirPhase(g.game);
  const auto at = [](const Location* l) { return static_cast<size_t>(l->LocationManagerIndex); };
  // A is held by the Axis, its three neighbours by the Allies.
  EXPECT_EQ(s.intel[at(a)], (std::array<float, 2>{500, 6}));
  EXPECT_EQ(s.intel[at(b)], (std::array<float, 2>{2, 500}));
  EXPECT_EQ(s.intel[at(sea)], (std::array<float, 2>{0, 0}));
  EXPECT_EQ(s.mines[at(a)], (std::array<int, 2>{6, 0}));
  EXPECT_EQ(s.threat[at(a)], (std::array<float, 2>{1.5f, 0.375f}));
  EXPECT_EQ(s.mines[at(sea)], (std::array<int, 2>{7, 7}));
  EXPECT_EQ(s.threat[at(sea)], (std::array<float, 2>{2, 2}));
  EXPECT_EQ(s.merchants[at(b)], 100);
  EXPECT_EQ(s.merchants[at(sea)], 12);
}

// Two neighbouring places of one side: the earlier one ends at 502, the later one's own 500
// overwrites the 2 it was given.
TEST(TurnIntel, EarlierNeighbourOfSameSideGetsTwoMore) {
  EngineGame g;
  Location* first = g.Land("First", 0, 0, 1);
  Location* second = g.Land("Second", 300, 0, 1);
  testing::FixtureMap::Land(first, second);
  g.Initialise();
  const Snapshot s = EndTurnUpToAirPhase(g.game);
  EXPECT_EQ(s.intel[0][1], 502);
  EXPECT_EQ(s.intel[1][1], 500);
}

// Oilers afloat in task forces are counted where their force lies; a group of midget
// submarines alone leaves play with its order, a mixed one keeps its other ships.
TEST_F(TurnTest, StartTurnCountsOilersAndRetiresMidgets) {
  WarshipType* oiler = g.Class(WarshipType::OILER, 5000);
  WarshipType* midget = g.Class(WarshipType::MIDGET_SUBMARINE, 500);
  WarshipType* dd = g.Class(WarshipType::DESTROYER, 5000);
  TaskForce* tanker = g.AddTaskForce("Tankers", b, 1, {oiler, oiler, dd});
  TaskForce* sunk = g.AddTaskForce("Sunk Tanker", b, 0, {oiler});
  sunk->Ships[0]->Damage = oiler->Hitpoints + 1;
  TaskForce* midgets = g.AddTaskForce("Midgets", sea, 0, {midget, midget});
  TaskForce* mixed = g.AddTaskForce("Mixed", sea, 0, {dd, midget});
  b->CapturedThisTurn = true;
  ASSERT_TRUE(g.game.AddOrder(midgets, a, Order::ORDER_MIDGET_SUB_ATTACK).Success);
  const size_t ships = UnitManager::Ships.size();

  g.game.StartTurn(true, true);
  EXPECT_EQ(b->OilersPresentThisTurn, (std::array<int, 2>{0, 2}));
  EXPECT_FALSE(b->CapturedThisTurn);
  EXPECT_EQ(tanker->Ships.size(), 3u);
  EXPECT_FALSE(midgets->Exists);
  EXPECT_EQ(g.uman->tf[static_cast<size_t>(midgets->Index)], nullptr);
  EXPECT_EQ(midgets->Order, nullptr);
  EXPECT_TRUE(mixed->Exists);
  ASSERT_EQ(mixed->Ships.size(), 1u);
  EXPECT_EQ(mixed->Ships[0]->Type, dd);
  EXPECT_EQ(UnitManager::Ships.size(), ships);

  // An AI order given before the retirement goes with the group.
  TaskForce* again = g.AddTaskForce("Midgets 2", sea, 0, {midget});
  g.game.Trace = [&](std::string_view s) {
    if (s == "RemoveMidgetSubmarines") g.game.AddOrder(again, a, Order::ORDER_MIDGET_SUB_ATTACK);
  };
  g.game.StartTurn(false, false);
  g.game.Trace = nullptr;
  EXPECT_EQ(g.game.OrderTableCount(), 0);
}

// With repeat orders on, the first player's standing orders other than moves, paradrops and
// a patrol over the unit's own base are given again under the rules in force; the rest go.
TEST_F(TurnTest, RepeatOrdersKeepStandingMissions) {
  g.screen.RepeatOrders = true;
  const AircraftType* zero = g.Aircraft("Zero", 2000);
  Squadron* strike = g.AddSquadron("Striker", b, 1, zero);
  Squadron* patrolHome = g.AddSquadron("Home Patrol", b, 1, zero);
  Squadron* patrolAway = g.AddSquadron("Away Patrol", b, 1, zero);
  Squadron* bomber = g.AddSquadron("Bomber", b, 1, zero);
  Squadron* axis = g.AddSquadron("Axis", a, 0, zero);
  Division* mover = g.AddDivision("Mover", b, 1, g.Type("Inf", 500));
  ASSERT_TRUE(g.game.AddOrder(strike, a, Order::ORDER_STRIKE).Success);
  ASSERT_TRUE(g.game.AddOrder(patrolHome, b, Order::ORDER_CAP).Success);
  ASSERT_TRUE(g.game.AddOrder(patrolAway, c, Order::ORDER_CAP).Success);
  ASSERT_TRUE(g.game.AddOrder(bomber, a, Order::ORDER_STRATEGICBOMBING).Success);
  ASSERT_TRUE(g.game.AddOrder(axis, b, Order::ORDER_STRIKE).Success);
  ASSERT_TRUE(g.game.AddOrder(mover, a, Order::ORDER_MOVE_GROUND).Success);
  a->Team = 1;  // the bombing target has changed hands: re-validation refuses it

  LogCapture log;
  g.game.StartTurn(true, true);
  ASSERT_NE(strike->Order, nullptr);
  EXPECT_EQ(strike->Order->Type, Order::ORDER_STRIKE);
  EXPECT_EQ(strike->Order->Location, a);
  ASSERT_NE(patrolAway->Order, nullptr);
  EXPECT_EQ(patrolAway->Order->Location, c);
  EXPECT_EQ(patrolHome->Order, nullptr);
  EXPECT_EQ(bomber->Order, nullptr);
  EXPECT_EQ(axis->Order, nullptr);
  EXPECT_EQ(mover->Order, nullptr);
  EXPECT_EQ(g.game.OrderTableCount(), 2);
  EXPECT_EQ(log.Count("Preserving order for Striker Ground strike A"), 1);
  EXPECT_EQ(log.Count("Replacing order for Striker Ground strike A: True, "), 1);
  EXPECT_EQ(log.Count("Replacing order for Bomber Strategic bombing A: False, Cannot order "
                      "strategic bombing of own territory!"),
            1);
  EXPECT_EQ(log.Count("Total order count is 2"), 1);

  // Switched off, every order goes.
  g.screen.RepeatOrders = false;
  g.game.StartTurn(true, true);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
  EXPECT_EQ(g.screen.FreeArrowCount(), static_cast<int>(g.screen.OrderArrow.size()));
}

}  // namespace
}  // namespace ironstrait
