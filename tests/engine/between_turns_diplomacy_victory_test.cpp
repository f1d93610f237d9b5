// Diplomacy draws neutral nations into the war by hostile orders, attacks on their ships and
// captures, with one news item each; the victory test takes its tests in order, times out,
// rolls for each nuclear strike, stops once the players play on, and queues scheduled news.
#include <gtest/gtest.h>

#include <functional>

#include "engine/order.h"
#include "platform/log.h"
#include "support/between_turns_game.h"
#include "world/game_limits.h"
#include "world/sandbox_manager.h"

namespace ironstrait::testing {
namespace {

// Thailand is neutral and Bangkok lies in Axis hands, joined by land to Axis-held Front, so an
// Allied move to Bangkok is a hostile one. The neutral status is set after Initialise so that the
// test's value stands.
class Diplomacy : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* front = nullptr;
  Location* bangkok = nullptr;
  Location* sea = nullptr;

  void SetUp() override {
    front = g.LandOf("Front", Nations::JAPAN, Teams::AXIS);
    bangkok = g.LandOf("Bangkok", Nations::THAILAND, Teams::AXIS);
    sea = g.Sea("Gulf", 500, 500);
    FixtureMap::Land(front, bangkok);
    g.Initialise();
    g.Reports();
    Nations::DiplomaticStatus[Nations::THAILAND] = Nations::DIPLOMACY_NEUTRAL;
  }

  // An order straight into the table, as validation would record it.
  void Give(Unit* u, Location* target, int type) {
    // The game's table holds bare pointers, so the orders are owned here. Growth of the vector
    // moves the owners, not the orders pointed to.
    static std::vector<std::unique_ptr<Order>> orders;
    orders.push_back(std::make_unique<Order>(u, target, type));
    // The reference makes the assignment fill the table's own first empty slot. If the table is
    // full, the order is dropped without a sign.
    for (Order*& slot : g.game.order)
      if (!slot) {
        slot = orders.back().get();
        return;
      }
  }
};

TEST_F(Diplomacy, AHostileMoveIntoANeutralsTerritoryBringsItIntoTheWar) {
  // Two causes in one turn: two divisions move in.
  Give(g.Dvn(front, Teams::ALLIED, Nations::BRITAIN, 5000), bangkok, Order::ORDER_MOVE_GROUND);
  Give(g.Dvn(front, Teams::ALLIED, Nations::AUSTRALIA, 5000), bangkok, Order::ORDER_MOVE_GROUND);
  g.game.UpdateDiplomacy();
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::THAILAND], Nations::DIPLOMACY_AT_WAR);
  // The second division finds Thailand at war already, so it must add no second item.
  ASSERT_EQ(g.screen.NewsQueue.size(), 1u);
  EXPECT_EQ(g.screen.NewsQueue[0].Message,
            Nations::GetName(Nations::THAILAND) + " enters the war.\n");
  EXPECT_EQ(Nations::OldDiplomaticStatus[Nations::THAILAND], Nations::DIPLOMACY_NEUTRAL);
}

TEST_F(Diplomacy, OceanTargetsChangeNothingButFleetsAtALandTargetAreDrawnIn) {
  Nations::DiplomaticStatus[Nations::GERMANY] = Nations::DIPLOMACY_NEUTRAL;
  Division* d = g.Dvn(front, Teams::ALLIED, Nations::BRITAIN, 5000);
  TaskForce* t = g.AddTaskForce("Raider", sea, Teams::AXIS, {g.Class(WarshipType::CRUISER, 9000)});
  t->Nationality = Nations::GERMANY;
  Give(t, sea, Order::ORDER_BOMBARD);
  Give(d, sea, Order::ORDER_MOVE_SEATRANSPORT);
  g.game.UpdateDiplomacy();
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::GERMANY], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_TRUE(g.screen.NewsQueue.empty());

  // The fleet now lies at Front, and the Allied division's order against Front is what draws
  // Germany in. Ships present at a land target are enough; the fleet's own order still names the
  // sea.
  t->Location = front;
  Give(d, front, Order::ORDER_MOVE_GROUND);
  g.game.UpdateDiplomacy();
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::GERMANY], Nations::DIPLOMACY_AT_WAR);
}

TEST_F(Diplomacy, CapturesDrawInTheLoserTheOccupierAndEveryoneStandingThere) {
  // A neutral nation's division merely standing at a captured place enters the war.
  Nations::DiplomaticStatus[Nations::MEXICO] = Nations::DIPLOMACY_NEUTRAL;
  Division* bystander = g.Dvn(front, Teams::ALLIED, Nations::MEXICO, 100);
  (void)bystander;
  front->CapturedThisTurn = true;
  front->Team = Teams::ALLIED;
  // Bangkok liberated by its own side draws in the occupier, not Thailand.
  bangkok->Team = Teams::AXIS;
  bangkok->CapturedThisTurn = true;
  // After the capture Bangkok is held by the Axis, Thailand's own side here, so the side that lost
  // it is the Allied one, and FREE_THAI is the nation expected to enter the war for it.
  Nations::DiplomaticStatus[Nations::FREE_THAI] = Nations::DIPLOMACY_NEUTRAL;
  g.game.UpdateDiplomacy();
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::MEXICO], Nations::DIPLOMACY_AT_WAR);
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::FREE_THAI], Nations::DIPLOMACY_AT_WAR);
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::THAILAND], Nations::DIPLOMACY_NEUTRAL);
}

TEST_F(Diplomacy, SettingTheSameLevelIsRefusedSilently) {
  LogCapture log;
  EXPECT_FALSE(g.game.SetDiplomacyLevel(Nations::JAPAN, Nations::DIPLOMACY_AT_WAR));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(g.game.SetDiplomacyLevel(Nations::THAILAND, Nations::DIPLOMACY_AT_WAR));
  EXPECT_EQ(log.Count("Diplomacy status for " + Nations::GetName(Nations::THAILAND) + " set to 1"),
            1);
  // 99 names no nation, and the call answers false as it does for an unchanged level.
  EXPECT_FALSE(g.game.SetDiplomacyLevel(99, Nations::DIPLOMACY_AT_WAR));
}

class Victory : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* tokyo = nullptr;
  Location* manila = nullptr;
  Location* sea = nullptr;

  void SetUp() override {
    tokyo = g.LandOf("Tokyo", Nations::JAPAN, Teams::AXIS);
    manila = g.LandOf("Manila", Nations::PHILIPPINES, Teams::ALLIED);
    sea = g.Sea("Sea", 900, 900);
    g.Initialise();
    // Both territory tests start switched off, so a test turns on just the conditions it is about.
    g.victory.AxisTerritoryVictory = false;
    g.victory.AlliedTerritoryVictory = false;
  }
};

TEST_F(Victory, TheFirstTestThatHoldsDecides) {
  struct Case {
    const char* name;
    std::function<void(BetweenTurnsGame&)> set;
    int expected;
  };
  const Case cases[] = {
      {"both hold their objectives: the Axis test comes first",
       [&](BetweenTurnsGame& h) {
         // Tokyo is Axis-held and Manila Allied-held, so both sides meet their mandatory
         // objectives at once and only the order of the tests decides.
         h.victory.AxisTerritoryVictory = h.victory.AlliedTerritoryVictory = true;
         h.victory.AxisMandatory = {tokyo};
         h.victory.AlliedMandatory = {manila};
         h.victory.AxisOptionalsRequired = h.victory.AlliedOptionalsRequired = 0;
       },
       Teams::AXIS},
      {"optional objectives short",
       [&](BetweenTurnsGame& h) {
         h.victory.AlliedTerritoryVictory = true;
         // The Allies hold Manila but not Tokyo, one of the two objectives required.
         h.victory.AlliedOptional = {manila, tokyo};
         h.victory.AlliedOptionalsRequired = 2;
       },
       -1},
      {"an industry target of 0 is off",
       [](BetweenTurnsGame& h) {
         h.game.IndustryDamageTotal = {999999, 0};
       },
       -1},
      {"Axis industry destroyed",
       [](BetweenTurnsGame& h) {
         h.victory.AlliedIndustryTarget = 100;
         // The total goes from 0 to 100 and meets the target of 100 exactly, which is enough.
         // Damage stands in the entry of the side that suffered it, the Axis first.
         h.game.IndustryDamage = {100, 0};  // added to the total this turn
       },
       Teams::ALLIED},
      {"Allied casualties",
       [](BetweenTurnsGame& h) {
         h.victory.AxisCasualtyTarget = 5000;
         h.game.TotalCasualties = {0, 5000};
       },
       Teams::AXIS},
      {"time-out on its month",
       [](BetweenTurnsGame& h) {
         h.victory.VictoryTimeout = 548;
         h.victory.TimeoutTeam = Teams::AXIS;
         GameLogic::DateStatic = 548;
       },
       Teams::AXIS},
      {"time-out not yet",
       [](BetweenTurnsGame& h) {
         h.victory.VictoryTimeout = 548;
         GameLogic::DateStatic = 547;
       },
       -1},
      {"time-out loses to an earlier test",
       [](BetweenTurnsGame& h) {
         h.victory.VictoryTimeout = 548;
         h.victory.TimeoutTeam = Teams::AXIS;
         // 560 is twelve months past the time-out of 548, so the time-out holds too. The Allied
         // win shows that the casualty test comes before it.
         GameLogic::DateStatic = 560;
         h.victory.AlliedCasualtyTarget = 1;
         h.game.TotalCasualties = {1, 0};
       },
       Teams::ALLIED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one game, so what they set is put back first; otherwise one row's target or
    // damage could decide the next.
    g.victory = VictoryCondition();
    g.game.IndustryDamage = g.game.IndustryDamageTotal = g.game.TotalCasualties = {0, 0};
    GameLogic::DateStatic = BetweenTurnsGame::JUNE_1943;
    g.game.victor = -1;
    c.set(g);
    g.game.CheckVictoryConditions();
    EXPECT_EQ(g.game.victor, c.expected);
    if (c.expected >= 0) {
      EXPECT_EQ(manila->IntelLevel[Teams::AXIS], 500);  // full intelligence for both
    }
  }
}

TEST_F(Victory, EachNuclearStrikeWinsHalfTheTime) {
  g.victory.NuclearWeapons = true;
  Random::Seed(11);
  struct Case {
    int strikes;
    double expected;
  };
  // Each strike has its own even chance: two fail together in 0.5 * 0.5 = 0.25 of the trials,
  // leaving 0.75. Over 4000 trials the standard deviation is at most about 0.008, so 0.03 leaves a
  // wide margin, and the fixed seed repeats the same draws.
  for (const Case c : {Case{1, 0.5}, Case{2, 0.75}}) {
    int wins = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; i++) {
      // Without this reset, a win from an earlier trial could be counted again.
      g.game.victor = -1;
      g.game.NuclearWeaponsUsed = {c.strikes, 0};
      g.game.CheckVictoryConditions();
      if (g.game.victor == Teams::ALLIED) wins++;
    }
    EXPECT_NEAR(static_cast<double>(wins) / trials, c.expected, 0.03) << c.strikes;
  }

  // A strike overrides a victory the tests had just given.
  g.game.victor = -1;
  g.victory.AxisTerritoryVictory = true;
  g.victory.AxisOptionalsRequired = 0;
  g.game.NuclearWeaponsUsed = {1, 0};
  // A scripted 0 wins the strike's draw, so the Axis victory given by the territory test passes to
  // the Allies.
  Random::Script({0});
  g.game.CheckVictoryConditions();
  EXPECT_EQ(g.game.victor, Teams::ALLIED);

  // Without the rule, or in a sandbox, a strike does nothing.
  g.game.victor = -1;
  g.victory.AxisTerritoryVictory = false;
  g.victory.NuclearWeapons = false;
  // The same winning draw is scripted, so a missing victor comes from the rule being off and not
  // from bad luck. ClearScript then drops the value if nothing drew it.
  Random::Script({0});
  g.game.CheckVictoryConditions();
  Random::ClearScript();
  EXPECT_EQ(g.game.victor, -1);
}

TEST_F(Victory, SandboxNeedsEveryLandLocationAndPlayingOnEndsTheTests) {
  SandboxManager::SandboxEnabled = true;
  g.game.CheckVictoryConditions();
  EXPECT_EQ(g.game.victor, -1);
  tokyo->Team = Teams::ALLIED;  // the Axis holds only the sea now
  sea->Team = Teams::AXIS;
  g.game.CheckVictoryConditions();
  EXPECT_EQ(g.game.victor, Teams::ALLIED);

  // -2 marks players who play on. The Axis now holds all the land, which would win the sandbox,
  // and 40 damage waits to be added; neither takes effect, so the check must stop before the
  // totals as well.
  g.game.victor = -2;
  tokyo->Team = manila->Team = Teams::AXIS;
  g.game.IndustryDamage = {40, 0};
  g.game.CheckVictoryConditions();
  EXPECT_EQ(g.game.victor, -2);
  EXPECT_EQ(g.game.IndustryDamageTotal[Teams::AXIS], 0);
}

// The industry damage totals add up every turn, and stop at their limit instead of wrapping
// round to a negative total that no saved game could hold.
TEST_F(Victory, IndustryDamageTotalsStopAtTheirLimit) {
  g.game.IndustryDamageTotal = {GameLimits::MAX_INDUSTRY_DAMAGE - 5, 7};
  // 2147483647 is the largest 32-bit int, so a plain int sum with a total near the limit would
  // overflow. The second side shows ordinary addition, 7 + 3 = 10.
  g.game.IndustryDamage = {2147483647, 3};
  g.game.CheckVictoryConditions();
  EXPECT_EQ(g.game.IndustryDamageTotal, (std::array<int, 2>{GameLimits::MAX_INDUSTRY_DAMAGE, 10}));
}

TEST_F(Victory, ScheduledNewsFiresInTheTurnThatCoversItsMonth) {
  g.victory.News = {NewsEvent(GameLogic::DateStatic, "Early"),
                    NewsEvent(GameLogic::DateStatic + 1, "Next month")};
  // Thirty days back from 5 July is 5 June, so the turn crosses into July and the July item fires.
  // "Early" carries the month that had already begun when the turn started, and stays out of the
  // queue.
  g.victory.DisplayTimeIncrement = 30;
  g.game.date = Date::Make(1943, 7, 5);  // the turn ran from 5 June to 5 July
  g.game.victor = Teams::AXIS;           // news comes after a victory too
  g.game.CheckVictoryConditions();
  ASSERT_EQ(g.screen.NewsQueue.size(), 1u);
  EXPECT_EQ(g.screen.NewsQueue[0].Message, "Next month");
}

}  // namespace
}  // namespace ironstrait::testing
