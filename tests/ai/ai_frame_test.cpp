// The opponent's turn frame: difficulty and the mistake rate it gives, the date's aggression
// factor, the diplomacy guard, the clearing of its own old orders (the human player's and the
// other side's stay), and the order in which a run takes its phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_game.h"
#include "engine/order.h"
#include "platform/random.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::AIGame;

// Mistakes come from the difficulty alone: easy botches a decision on draws 0..39, medium
// on 0..19, hard never; an unknown level changes nothing.
TEST(AIDifficulty, SetsTheMistakeChance) {
  struct Case {
    int level;
    int difficulty;
    float chance;
    int lastBotchedDraw;  // -1: none
  };
  const Case cases[] = {{AI::EASY, 0, 40, 39},
                        {AI::MEDIUM, 1, 20, 19},
                        {AI::HARD, 2, 0, -1},
                        {3, AI::HARD, 0, -1},
                        {-1, AI::HARD, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    AI ai;
    ai.SetDifficulty(c.level);
    EXPECT_EQ(ai.Difficulty, c.difficulty);
    EXPECT_EQ(ai.MistakeChance, c.chance);
    for (int draw : {0, 19, 20, 39, 40, 99}) {
      SCOPED_TRACE(draw);
      Random::Script({static_cast<double>(draw)});
      EXPECT_EQ(ai.MistakeMade(), draw <= c.lastBotchedDraw);
    }
  }
  Random::ClearScript();
}

TEST(AIDifficulty, UnknownLevelKeepsTheOldOne) {
  AI ai;
  ai.SetDifficulty(AI::EASY);
  ai.SetDifficulty(3);
  ai.SetDifficulty(-1);
  EXPECT_EQ(ai.Difficulty, AI::EASY);
  EXPECT_EQ(ai.MistakeChance, 40);
}

TEST(AIDefaults, AreThoseOfANewOpponent) {
  AI ai;
  EXPECT_EQ(ai.team, 0);
  EXPECT_EQ(ai.OtherTeam, 1);
  EXPECT_EQ(ai.ScenarioAggression, 100);
  EXPECT_EQ(ai.AggressionFactor, 1.0f);
  EXPECT_EQ(ai.AntiBorderGore, 1.0f);
  EXPECT_EQ(ai.Difficulty, AI::HARD);
  EXPECT_EQ(ai.MistakeChance, 0);
  EXPECT_TRUE(ai.Historical);
  EXPECT_EQ(ai.HostileBaseCount, 0);
  ai.team = 1;
  ai.Start();
  EXPECT_EQ(ai.OtherTeam, 0);
}

// The Allies grow bolder by a thirtieth a month from July 1943, the Axis lose a fortieth a
// month from July 1942; both are held between their floor and 2.
TEST(AIAggression, FollowsTheDate) {
  struct Case {
    int team;
    int month, year;
    float factor;
  };
  const Case cases[] = {
      {Teams::ALLIED, 7, 1943, 1.0f}, {Teams::ALLIED, 1, 1946, 2.0f},
      {Teams::ALLIED, 1, 1941, 0.1f}, {Teams::AXIS, 12, 1941, 1.175f},
      {Teams::AXIS, 7, 1942, 1.0f},   {Teams::AXIS, 1, 1950, 0.25f},
      {Teams::AXIS, 1, 1930, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.team) + " " + std::to_string(c.month) + "/" +
                 std::to_string(c.year));
    AIGame g;
    GameLogic::DateStatic = Utilities::DateInt(c.month, c.year);
    g.opponent.team = c.team;
    g.opponent.UpdateAggressionFactor();
    EXPECT_FLOAT_EQ(g.opponent.AggressionFactor, c.factor);
  }
}

TEST(AIAggression, StaysWithoutHistoricalDeclarations) {
  AIGame g;
  g.victory.HistoricalWarDeclarations = false;
  g.opponent.AggressionFactor = 1.5f;
  GameLogic::DateStatic = Utilities::DateInt(1, 1946);
  g.opponent.UpdateAggressionFactor();
  EXPECT_EQ(g.opponent.AggressionFactor, 1.5f);
}

// A neutral nation's unit never attacks, and nobody attacks a neutral; moves at home pass on
// to the turn engine's own checks.
class AIGuard : public ::testing::Test {
 protected:
  AIGame g;
  Location *home, *enemy, *neutral;
  Division* d = nullptr;
  void SetUp() override {
    home = g.Land("Home", 0, 0, 0);
    enemy = g.Land("Enemy", 100, 0, 1);
    neutral = g.Land("Neutral", 0, 100, 1);
    g.map.Land(home, enemy);
    g.map.Land(home, neutral);
    g.Initialise();
    home->Nationality = Nations::THAILAND;
    enemy->Nationality = Nations::US;
    neutral->Nationality = Nations::MEXICO;
    d = g.AddDivision("1st Division", home, 0, g.Type("Infantry", 500));
  }
};

TEST_F(AIGuard, DecidesByTheStandingsOfBothNations) {
  struct Case {
    const char* what;
    int unitNation;
    const char* target;
    int neutralNation;  // -1: nobody neutral
    bool passed;
  };
  const Case cases[] = {
      {"a neutral's attack", Nations::THAILAND, "Enemy", Nations::THAILAND, false},
      {"a neutral's move home", Nations::THAILAND, "Home", Nations::THAILAND, true},
      {"an attack on a neutral", Nations::JAPAN, "Neutral", Nations::MEXICO, false},
      {"an attack between nations at war", Nations::JAPAN, "Enemy", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
    if (c.neutralNation >= 0)
      Nations::DiplomaticStatus[static_cast<size_t>(c.neutralNation)] = Nations::DIPLOMACY_NEUTRAL;
    d->Nationality = c.unitNation;
    g.opponent.LastRunOrders = {};
    const bool given = g.opponent.AddOrderIfPossible(d, g.map[c.target], Order::ORDER_MOVE_GROUND);
    EXPECT_EQ(g.opponent.LastRunOrders.Given, c.passed ? 1 : 0);
    if (!c.passed) {
      EXPECT_FALSE(given);
    }
    EXPECT_EQ(given, g.opponent.LastRunOrders.Accepted == 1);
  }
}

TEST_F(AIGuard, AttackBetweenNationsAtWarIsRecorded) {
  d->Nationality = Nations::JAPAN;
  ASSERT_TRUE(g.opponent.AddOrderIfPossible(d, enemy, Order::ORDER_MOVE_GROUND));
  ASSERT_NE(d->Order, nullptr);
  EXPECT_EQ(d->Order->Location, enemy);
  EXPECT_EQ(g.opponent.LastRunOrders.Placed.count(d->Order), 1u);
}

TEST_F(AIGuard, MissingTargetIsLeftToTheTurnEngineToRefuse) {
  EXPECT_FALSE(g.opponent.AddOrderIfPossible(d, nullptr, Order::ORDER_MOVE_GROUND));
  EXPECT_EQ(g.opponent.LastRunOrders.Given, 1);
  EXPECT_EQ(d->Order, nullptr);
}

// A run's phases in their fixed order.
class AIRunOrder : public ::testing::Test {
 protected:
  AIGame g;
  Location *a, *b;
  std::vector<std::string> Run(testing::TestAI& ai) {
    std::vector<std::string> steps;
    ai.Trace = [&steps](std::string_view s) { steps.emplace_back(s); };
    ai.CalculateAIOrders();
    ai.Trace = nullptr;
    return steps;
  }
  void SetUp() override {
    a = g.Land("A", 0, 0, 0);
    b = g.Land("B", 300, 0, 0);
    g.map.Land(a, b);
  }
};

// With no land location held by anyone else the run deletes its own old orders and stops.
TEST_F(AIRunOrder, SideFacingNoHostileBaseStopsAfterDeletingItsOrders) {
  g.Initialise();
  const DivisionType* t = g.Type("Infantry", 500);
  Division* own = g.AddDivision("Own", a, 0, t);
  ASSERT_TRUE(g.game.AddOrder(own, b, Order::ORDER_MOVE_GROUND).Success);
  EXPECT_EQ(Run(g.opponent), (std::vector<std::string>{"UpdateAggressionFactor", "RemoveOwnOrders",
                                                       "UpdateRankings"}));
  EXPECT_EQ(own->Order, nullptr);
  EXPECT_EQ(g.opponent.HostileBaseCount, 0);
  EXPECT_EQ(g.opponent.LastRunOrders.Given, 0);
}

// Facing an enemy, the run goes through every phase in order.
TEST_F(AIRunOrder, TakesEveryPhaseInOrder) {
  Location* c = g.Land("C", 600, 0, 1);
  g.map.Land(b, c);
  g.Initialise();
  EXPECT_EQ(
      Run(g.opponent),
      (std::vector<std::string>{
          "UpdateAggressionFactor", "RemoveOwnOrders", "UpdateRankings", "CalculateStrength",
          "December1941Attacks", "SendConstructionTroops", "SendParatroops", "ReinforceFrontline",
          "PlanInvasions", "RetreatWeakDivisions", "RedistributeConstructionTroops", "JoinBattles",
          "RedistributeSurplusDivisions", "MoveTowardFrontline", "SailTowardFrontline",
          // the air phase's passes
          "FighterPatrolsAndReinforcingRebases", "KamikazeAtOwnBase", "SupportLandings",
          "CarrierNavalStrikes", "AerialMinelaying", "Reconnaissance", "GroundStrikes",
          "NavalStrikes", "RebaseTowardValuableBases", "StrategicBombing", "Escorts",
          // the task-force phase's steps
          "CarrierReplenishment", "HomeForSupplyOrRepair", "BombardByChance",
          "RescueThreatenedTroops", "InvasionSupport", "FurtherInvasionSupport", "SeaMinelaying",
          "Minesweeping", "DefendOwnLocations", "ConvoyAttacks", "ReturnToRearm",
          "BombardOnTheSpot", "MoveToValuableLocations", "SailTowardFrontLineTaskForces",
          "SubmarineDefaultConvoyAttacks", "OilersToTaskForcesShortOfSupply"}));
  EXPECT_EQ(g.opponent.HostileBaseCount, 1);
}

// The friendly run clears only its own side's computer orders: the human player's orders and
// those the opponent has just given stay.
TEST_F(AIRunOrder, PlayerAndOpponentOrdersSurviveTheFriendlyRun) {
  Location* c = g.Land("C", 600, 0, 1);
  g.map.Land(b, c);
  g.Initialise();
  GameLogic::PlayerTeam = {1, -1};
  GameLogic::PlayerNation = {Nations::US, -1};
  const DivisionType* t = g.Type("Infantry", 500);
  Division* axis = g.AddDivision("Axis", b, 0, t);
  Division* player = g.AddDivision("Player", c, 1, t);
  Division* ally = g.AddDivision("Ally", c, 1, t);
  ally->Nationality = Nations::BRITAIN;
  ASSERT_TRUE(g.game.AddOrder(axis, c, Order::ORDER_MOVE_GROUND).Success);
  ASSERT_TRUE(g.game.AddOrder(player, b, Order::ORDER_MOVE_GROUND).Success);
  ASSERT_TRUE(g.game.AddOrder(ally, b, Order::ORDER_MOVE_GROUND).Success);
  g.friendly.RemoveOwnOrders();
  EXPECT_NE(axis->Order, nullptr);
  EXPECT_NE(player->Order, nullptr);
  EXPECT_EQ(ally->Order, nullptr);
}

}  // namespace
}  // namespace ironstrait

namespace ironstrait {
namespace {

// A task force with no ship afloat has no damage share at all: no repair or risk threshold is
// met by it, where the turn engine's own figure would read 0 and pass every "below" test.
TEST(AIDamageShare, IsNoneWithNoShipAfloat) {
  testing::AIGame g;
  Location* port = g.Sea("Port", 0, 0);
  g.Initialise();
  WarshipType* c = g.Class(WarshipType::CRUISER, 2000);
  c->Hitpoints = 100;
  TaskForce* t = g.AddTaskForce("Fleet", port, 0, {c, c});
  t->Ships[0]->Damage = 50;
  ASSERT_TRUE(AI::AfloatDamagePercentage(*t).has_value());
  EXPECT_FLOAT_EQ(*AI::AfloatDamagePercentage(*t), 0.75f);
  for (Ship* s : t->Ships) s->Damage = 101;
  EXPECT_EQ(t->DamagePercentage(), 0);
  EXPECT_FALSE(AI::AfloatDamagePercentage(*t).has_value());
  TaskForce* empty = g.AddTaskForce("Empty", port, 0, {});
  EXPECT_FALSE(AI::AfloatDamagePercentage(*empty).has_value());
}

}  // namespace
}  // namespace ironstrait
