// The computer's invasions: the capacity the industry allows and the mistakes that cut it;
// each reason to give a target up; the strength a target is thought to need; the allocation
// passes with their double booking of the attacker's home; staging moves; and an invasion
// that finds no division being called off, its orders cancelled and its count given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using testing::GroundAIGame;
constexpr int AX = Teams::AXIS;
constexpr int AL = Teams::ALLIED;
constexpr double NO_MISTAKE = 90;  // a roll above every mistake chance

// The text of the first line that starts with `prefix`, or "".
std::string FirstLine(const LogCapture& log, const std::string& prefix) {
  for (const LogLine& l : log.Lines())
    if (l.text.rfind(prefix, 0) == 0) return l.text;
  return "";
}

// The capacity follows the industry, at least 2 and at most 1000; one mistake halves it,
// another makes it 1.
TEST(InvasionCapacity, FollowsIndustryAndMistakes) {
  struct Case {
    int industry;
    double firstRoll, secondRoll;
    int capacity;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {15, NO_MISTAKE, NO_MISTAKE, 2, {"AI: Industrial capacity can support 2 invasions"}},
      {55, NO_MISTAKE, NO_MISTAKE, 5, {"AI: Industrial capacity can support 5 invasions"}},
      {5, NO_MISTAKE, NO_MISTAKE, 2, {"AI: Industrial capacity can support 2 invasions"}},
      // An industry far past any campaign's: the capacity stops at a thousand.
      {100000000,
       NO_MISTAKE,
       NO_MISTAKE,
       1000,
       {"AI: Industrial capacity can support 1000 invasions"}},
      {55, 10, NO_MISTAKE, 2, {"AI: Mistake made - only planning 2 invasions"}},
      {55, NO_MISTAKE, 10, 1, {"AI: Mistake made - only planning 1 invasion"}},
      {55,
       10,
       10,
       1,
       {"AI: Industrial capacity can support 5 invasions",
        "AI: Mistake made - only planning 2 invasions",
        "AI: Mistake made - only planning 1 invasion", "AI: Planning invasions...",
        "AI: Total invasions planned: 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.industry);
    GroundAIGame g;
    g.Land("Home", 0, 0, AX, Nations::JAPAN);
    g.Begin();
    g.game.IndustryScore[AX] = c.industry;
    g.ai.SetDifficulty(AI::EASY);
    Random::Script({c.firstRoll, c.secondRoll});
    LogCapture log;
    g.ai.PlanInvasions();
    EXPECT_EQ(g.ai.Run.InvasionCapacity, c.capacity);
    for (const std::string& line : c.lines) EXPECT_EQ(log.Count(line), 1) << line;
  }
}

// A map with one own base and an enemy target next to it, and the figures for one target.
class InvasionTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *home = nullptr, *target = nullptr;
  DivisionType* infantry = nullptr;

  void Build(const std::string& targetName = "Target", int nationality = Nations::US) {
    home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    target = g.Land(targetName, 300, 0, AL, nationality);
    GroundAIGame::Road(home, target);
    infantry = g.Type("Infantry", 2000);
  }
  void Begin() {
    g.Begin();
    g.game.IndustryScore[AX] = 55;
    g.Value(target, 5);
    target->Size = 10;
    g.ai.Run.TotalExcessStrength = 1000000;
  }
  float Allocation(const Location* l) const { return g.ai.Run.InvasionAllocation[g.R(l)]; }
  // Home, an own base next to the target, the target: a division at home too slow to reach
  // the target (600 km) but not the base between, and strength to spare at home.
  Location* staging = nullptr;
  Division* BeginBehindAStagingBase() {
    home = g.Land("Home", -300, 0, AX, Nations::JAPAN);
    staging = g.Land("Staging", 0, 0, AX, Nations::JAPAN);
    target = g.Land("Target", 300, 0, AL, Nations::US);
    GroundAIGame::Road(home, staging);
    GroundAIGame::Road(staging, target);
    DivisionType* slow = g.Type("Slow Infantry", 400);
    g.Begin();
    g.ai.Run.TotalExcessStrength = 100000;
    g.Value(target, 5);
    target->Size = 10;
    Division* d = g.Add("1st Division", home, Nations::JAPAN, slow, 1000);
    g.Excess(home, 5000);
    return d;
  }
};

// Each reason to give a target up marks it -1 with its line, and nothing is planned.
TEST(InvasionAborts, EachReasonGivesTheTargetUp) {
  struct Case {
    const char* why;
    std::string name;
    int nationality;
    std::string line;
  };
  const Case cases[] = {
      {"peace", "Target", Nations::US, "AI: Aborting... not at war with that nation yet"},
      {"Australia before 1943", "Darwin", Nations::AUSTRALIA,
       "AI: Aborting... ahistorical to invade this turn!"},
      {"no value", "Target", Nations::US, "AI: Aborting... target has no strategic value"},
      {"winning", "Target", Nations::US,
       "AI: Already winning in Target, no need to send more forces there"},
      {"no staging base", "Target", Nations::US,
       "AI: No staging base available for attack on Target, aborting"},
      {"enough troops", "Target", Nations::US,
       "AI: Already have enough troops there, skipping allocations"},
      {"too hard", "Target", Nations::US, "AI: Too hard! Looking elsewhere..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GroundAIGame g;
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* target = g.Land(c.name, 300, 0, AL, c.nationality);
    if (std::string(c.why) != "no staging base") GroundAIGame::Road(home, target);
    g.Begin();
    g.game.IndustryScore[AX] = 55;
    g.Value(target, 5);
    target->Size = 10;
    target->IntelLevel[AX] = 50;
    g.ai.Run.TotalExcessStrength = 1000000;
    const int r = g.R(target);
    const std::string why = c.why;
    if (why == "peace") Nations::DiplomaticStatus[Nations::US] = Nations::DIPLOMACY_NEUTRAL;
    if (why == "Australia before 1943") GameLogic::DateStatic = 12 * 42 + 6;
    if (why == "no value") target->Size = 0;
    if (why == "winning") {
      g.ai.Run.GroundStrength[AL][r] = 100;
      g.ai.Run.GroundStrength[AX][r] = 401;
    }
    if (why == "enough troops") {
      // (0 + 0) x 6000 plus 1000 known defenders, x 1.5 for the aggression: 1500, less 2000.
      target->Size = 0;
      target->StrategicValue = 1;
      g.ai.Run.GroundStrength[AL][r] = 1000;
      g.ai.Run.GroundStrength[AX][r] = 2000;
      g.ai.ScenarioAggression = 100;
    }
    if (why == "too hard") g.ai.Run.TotalExcessStrength = 0;
    Random::Script({NO_MISTAKE, NO_MISTAKE, 0, NO_MISTAKE, 3000});
    LogCapture log;
    g.ai.PlanInvasions();
    EXPECT_EQ(g.ai.Run.InvasionAllocation[r], -1);
    EXPECT_EQ(log.Count(c.line), 1);
    EXPECT_EQ(g.ai.Run.InvasionsPlanned, 0);
    EXPECT_EQ(g.ai.Run.AttackCount[r], 0);
  }
}

// Without the historical limits the same Australian target is planned like any other.
TEST_F(InvasionTest, NoBansWithoutTheHistoricalLimits) {
  Build("Darwin", Nations::AUSTRALIA);
  Begin();
  GameLogic::DateStatic = 12 * 42 + 6;
  g.ai.Historical = false;
  Division* d = g.Add("1st Division", home, Nations::JAPAN, infantry, 5000);
  g.Excess(home, 20000);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  g.ai.PlanInvasions();
  EXPECT_EQ(GroundAIGame::TargetOf(d), target);
  EXPECT_EQ(g.ai.Run.InvasionsPlanned, 1);
}

// The strength a target is thought to need, as the log reports it before the own troops
// already there are taken off.
TEST(InvasionRequiredStrength, FromSizeDefendersIntelAggressionAndChance) {
  struct Case {
    const char* why;
    int x;
    int defenders;
    float intel;
    float aggression;
    std::vector<double> afterX;  // the draws after x, in order
    std::string required;
    std::string extraLine;
  };
  const Case cases[] = {
      // Nothing needed: planned without a pass, the target stays open and comes up again.
      {"undefended, smallest draw", -10, 0, 0, 50, {}, "0", ""},
      {"undefended, largest draw",
       9,
       0,
       0,
       50,
       {},
       "4560",
       "AI: No defenders present, reducing required attack strength"},
      {"defended, nothing known", 0, 1000, 0, 150, {NO_MISTAKE}, "35000", ""},
      {"defended, well known",
       0,
       2000,
       50,
       150,
       {NO_MISTAKE, 3999},
       "26000",
       "AI: Intel about ground forces changes required strength by -8000"},
      {"defended, roughly known",
       0,
       2000,
       30,
       150,
       {NO_MISTAKE, 3999},
       "29000",
       "AI: Intel about ground forces changes required strength by -4000"},
      {"aggression scales", 0, 1000, 0, 100, {NO_MISTAKE}, "52500", ""},
      {"a mistake halves",
       0,
       1000,
       0,
       150,
       {10, 49},
       "17500",
       "AI makes mistake - required strength halved"},
      {"a mistake doubles",
       0,
       1000,
       0,
       150,
       {10, 50},
       "70000",
       "AI makes mistake - required strength doubled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GroundAIGame g;
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* target = g.Land("Target", 300, 0, AL, Nations::US);
    GroundAIGame::Road(home, target);
    g.Begin();
    g.game.IndustryScore[AX] = 15;
    g.Value(target, 5);
    target->Size = 10;
    target->IntelLevel[AX] = c.intel;
    g.ai.Run.GroundStrength[AL][g.R(target)] = c.defenders;
    g.ai.ScenarioAggression = c.aggression;
    g.ai.Run.TotalExcessStrength = 0;  // give every target up after its estimate
    g.ai.SetDifficulty(AI::EASY);
    std::vector<double> script = {NO_MISTAKE, NO_MISTAKE, static_cast<double>(c.x)};
    script.insert(script.end(), c.afterX.begin(), c.afterX.end());
    Random::Script(script);
    LogCapture log;
    g.ai.PlanInvasions();
    EXPECT_EQ(
        FirstLine(log, "AI: Required Strength: "),
        "AI: Required Strength: " + c.required + " (intel: " + TextFormat::Float(c.intel) + ")");
    if (!c.extraLine.empty()) {
      EXPECT_EQ(log.Count(c.extraLine), 1);
    }
    if (std::string(c.why) != "undefended, smallest draw") {
      EXPECT_EQ(Random::ScriptedRemaining(), 0u) << "every scripted draw is used, and no more";
    }
  }
}

// Where landings are allowed on any coast, a coastal target needs no own base next door; the
// early Japanese offensives then ask for half the strength.
TEST(InvasionRequiredStrength, EarlyJapaneseLandingsNeedHalf) {
  GroundAIGame g;
  g.Land("Home", 0, 0, AX, Nations::JAPAN);
  Location* target = g.Land("Target", 1000, 0, AL, Nations::US);
  g.victory.Naval = true;
  g.Begin();
  GameLogic::DateStatic = 12 * 42 + 6;
  g.Value(target, 5);
  target->Size = 10;
  g.ai.Run.TotalExcessStrength = 0;
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(FirstLine(log, "AI: Required Strength: "), "AI: Required Strength: 3000 (intel: 0)");
  EXPECT_EQ(log.Count("AI: No staging base available for attack on Target, aborting"), 0);
}

// The fleet test draws only when something is known of the target; a large enemy fleet bars
// landings from the sea unless the computer blunders.
TEST(InvasionFleet, DrawsOnlyWithIntelAndBarsTheSea) {
  struct Case {
    const char* why;
    float intel;
    float fleet;
    double threshold;
    double mistakeRoll;
    int fleetLines;
    int mistakeLines;
  };
  const Case cases[] = {
      {"nothing known: no draw", 0, 5000, 0, 0, 0, 0},
      {"fleet below the draw", 50, 2000, 2000, 0, 0, 0},
      {"fleet above the draw", 50, 2001, 2000, NO_MISTAKE, 1, 0},
      {"a mistake lets it sail", 50, 2001, 2000, 10, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GroundAIGame g;
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* target = g.Land("Target", 300, 0, AL, Nations::US);
    GroundAIGame::Road(home, target);
    g.Begin();
    g.Value(target, 5);
    target->Size = 10;
    target->IntelLevel[AX] = c.intel;
    g.ai.Run.EnemyNavalPower[g.R(target)] = c.fleet;
    g.ai.Run.TotalExcessStrength = 0;
    g.ai.SetDifficulty(AI::EASY);
    std::vector<double> script = {NO_MISTAKE, NO_MISTAKE, 0};
    if (c.intel > 0) script.push_back(c.threshold);
    if (c.fleetLines) script.push_back(c.mistakeRoll);
    script.push_back(77);  // left over: no draw was made past the test
    Random::Script(script);
    LogCapture log;
    g.ai.PlanInvasions();
    EXPECT_EQ(log.Count("AI: Enemy fleet too large for naval invasion!"), c.fleetLines);
    EXPECT_EQ(log.Count("AI makes mistake - invasion can proceed despite fleet presence"),
              c.mistakeLines);
    EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  }
}

// Targets are planned in rank order until the capacity is used; every target left is then
// given up in turn. Each attacker's rating is taken twice from its home's excess.
TEST_F(InvasionTest, AtCapacityTheRestIsGivenUp) {
  home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
  std::vector<Location*> targets;
  for (int i = 0; i < 3; i++) {
    targets.push_back(g.Land("Target " + std::to_string(i + 1), 300, 300.0f * i, AL, Nations::US));
    GroundAIGame::Road(home, targets.back());
  }
  infantry = g.Type("Infantry", 2000);
  g.Begin();
  g.game.IndustryScore[AX] = 15;  // two invasions
  g.ai.Run.TotalExcessStrength = 10000;
  for (int i = 0; i < 3; i++) {
    g.Value(targets[i], 3.0f - i);
    targets[i]->Size = 1;  // 240 needed
  }
  std::vector<Division*> divisions;
  for (int i = 0; i < 3; i++)
    divisions.push_back(
        g.Add("Division " + std::to_string(i + 1), home, Nations::JAPAN, infantry, 500));
  g.Excess(home, 10000);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(GroundAIGame::TargetOf(divisions[0]), targets[0]);
  EXPECT_EQ(GroundAIGame::TargetOf(divisions[1]), targets[1]);
  EXPECT_EQ(divisions[2]->Order, nullptr);
  EXPECT_FLOAT_EQ(Allocation(targets[0]), 500);
  EXPECT_FLOAT_EQ(Allocation(targets[1]), 500);
  EXPECT_FLOAT_EQ(Allocation(targets[2]), -1);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(targets[0])], 1);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(targets[2])], 0);
  EXPECT_EQ(g.ai.Run.InvasionsPlanned, 2);
  EXPECT_EQ(log.Count("AI: Aborting... already at invasion capacity this turn!"), 1);
  EXPECT_EQ(log.Count("AI: Total invasions planned: 2"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 10000 - 4 * 500);
  EXPECT_EQ(log.Count("AI: Ordering Division 1 to attack Target 1 from Home (SeaMove: False)"), 1);
  EXPECT_EQ(log.Count("Allocated: 0 Required: 240"), 2);
  EXPECT_EQ(log.Count("Allocated: 500 Required: 240"), 2);
}

// An attack the turn engine refuses (the road to the target no longer counts) is logged as
// failed and costs the home the division's rating once, adds nothing to the allocation, and
// the division is chosen again in every pass. With nothing allocated the target stays open: it
// is planned again and counted again, until the capacity of two is used up and it is given up.
TEST_F(InvasionTest, RefusedAttacksCostTheHomeOnceAndLeaveTheTargetOpen) {
  home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
  target = g.Land("Target", 300, 0, AL, Nations::US);
  GroundAIGame::Road(home, target);
  infantry = g.Type("Infantry", 2000);
  g.Begin();
  g.game.IndustryScore[AX] = 15;  // two invasions
  g.ai.Run.TotalExcessStrength = 100000;
  g.Value(target, 3);
  target->Size = 1;  // 240 needed
  Division* d = g.Add("1st Division", home, Nations::JAPAN, infantry, 1000);
  g.Excess(home, 10000);
  g.BlockRoadForTheEngine(home, target);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI: Ordering 1st Division to attack Target from Home (SeaMove: False)"), 10);
  EXPECT_EQ(log.Count("   Failed to order; "), 10);
  EXPECT_EQ(log.Count("Allocated: 0 Required: 240"), 10);
  EXPECT_EQ(log.Count("AI: Planning attack on Target"), 2);
  EXPECT_EQ(log.Count("AI: Aborting... already at invasion capacity this turn!"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 10000 - 10 * 1000);
  EXPECT_FLOAT_EQ(Allocation(target), -1);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(target)], 2);
  EXPECT_EQ(g.ai.Run.InvasionsPlanned, 2);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
}

// An invasion that runs out of divisions is called off: its orders are cancelled, the rating
// goes back to the home once (it was taken twice), the target is given up and its count is
// returned, so that a capacity of one still serves the next target.
TEST_F(InvasionTest, AGivenUpTargetReturnsItsCount) {
  home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
  Location* big = g.Land("Big Target", 300, 0, AL, Nations::US);
  Location* small = g.Land("Small Target", 300, 300, AL, Nations::US);
  GroundAIGame::Road(home, big);
  GroundAIGame::Road(home, small);
  infantry = g.Type("Infantry", 2000);
  g.Begin();
  g.game.IndustryScore[AX] = 55;
  g.ai.Run.TotalExcessStrength = 20000;
  g.Value(big, 2);
  g.Value(small, 1);
  big->Size = 50;   // 12000 needed
  small->Size = 5;  // 1200 needed
  Division* d = g.Add("1st Division", home, Nations::JAPAN, infantry, 1500);
  g.Excess(home, 5000);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({NO_MISTAKE, 10, 0, 0});  // the second mistake leaves one invasion
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(log.Count("AI: Couldn't find any suitable divisions! Aborting attack on Big Target"),
            1);
  EXPECT_EQ(log.Count("AI: Cancelling order for 1st Division to attack Big Target"), 1);
  EXPECT_FLOAT_EQ(Allocation(big), -1);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(big)], 0);
  EXPECT_EQ(GroundAIGame::TargetOf(d), small);
  EXPECT_FLOAT_EQ(Allocation(small), 1500);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(small)], 1);
  EXPECT_EQ(g.ai.Run.InvasionsPlanned, 1);
  // 5000 - 2 x 1500 + 1500 for the cancelled attack, then - 2 x 1500 for the small one.
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 500);
  EXPECT_EQ(g.game.OrderTableCount(), 1);
}

// A division that cannot reach the target but can reach the own base next to it is sent
// there; a staging move adds nothing to the allocation and stays when the attack is called
// off.
TEST_F(InvasionTest, StagingMoves) {
  Division* d = BeginBehindAStagingBase();
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(GroundAIGame::TargetOf(d), staging);
  EXPECT_EQ(log.Count("AI: Ordering 1st Division to move to staging area at Staging (SeaMove: "
                      "False)"),
            1);
  EXPECT_EQ(log.Count("AI: Couldn't find any suitable divisions! Aborting attack on Target"), 1);
  EXPECT_FLOAT_EQ(Allocation(target), -1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 3000);
}

// A staging move the turn engine refuses costs the home the rating once, not twice, and
// leaves the division free: it is tried again in the next passes until its home has nothing
// to spare, and the attack is then called off.
TEST_F(InvasionTest, ARefusedStagingMoveCostsTheHomeOnce) {
  Division* d = BeginBehindAStagingBase();
  g.BlockRoadForTheEngine(home, staging);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI: Ordering 1st Division to move to staging area at Staging (SeaMove: "
                      "False)"),
            5);
  EXPECT_EQ(log.Count("   Failed to order; "), 5);
  EXPECT_EQ(log.Count("AI: Couldn't find any suitable divisions! Aborting attack on Target"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 0);
  EXPECT_FLOAT_EQ(Allocation(target), -1);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
}

// A staging candidate is only provisional: a later division that can attack directly takes
// its place even with a worse score.
TEST_F(InvasionTest, AStagingCandidateGivesWayToAnyDirectAttacker) {
  home = g.Land("Home", -300, 0, AX, Nations::JAPAN);
  Location* staging = g.Land("Staging", 0, 0, AX, Nations::JAPAN);
  target = g.Land("Target", 300, 0, AL, Nations::US);
  Location* far = g.Land("Far", 300, 900, AX, Nations::JAPAN);
  GroundAIGame::Road(home, staging);
  GroundAIGame::Road(staging, target);
  GroundAIGame::Road(far, target);
  DivisionType* slow = g.Type("Slow Infantry", 400);
  infantry = g.Type("Infantry", 2000);
  g.Begin();
  g.ai.Run.TotalExcessStrength = 100000;
  g.Value(target, 5);
  target->Size = 1;  // 240 needed
  // Scores: 1000 - 240 - 3 x 600 for the first, 500 - 240 - 3 x 900 for the second.
  Division* stager = g.Add("Stager", home, Nations::JAPAN, slow, 1000);
  Division* attacker = g.Add("Attacker", far, Nations::JAPAN, infantry, 500);
  g.Excess(home, 5000);
  g.Excess(far, 5000);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  g.ai.PlanInvasions();
  EXPECT_EQ(GroundAIGame::TargetOf(attacker), target);
  EXPECT_EQ(stager->Order, nullptr);
  EXPECT_FLOAT_EQ(Allocation(target), 500);
}

// A division already standing at the staging base is never sent there again.
TEST_F(InvasionTest, NoStagingMoveForADivisionAlreadyThere) {
  Location* staging = g.Land("Staging", 0, 0, AX, Nations::JAPAN);
  target = g.Land("Target", 300, 0, AL, Nations::US);
  GroundAIGame::Road(staging, target);
  infantry = g.Type("Infantry", 2000);
  g.Begin();
  g.CloseReach(staging, target);  // the road is held against it this turn
  g.ai.Run.TotalExcessStrength = 100000;
  g.Value(target, 5);
  target->Size = 10;
  Division* d = g.Add("1st Division", staging, Nations::JAPAN, infantry, 1000);
  g.Excess(staging, 5000);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  LogCapture log;
  g.ai.PlanInvasions();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI: Couldn't find any suitable divisions! Aborting attack on Target"), 1);
  EXPECT_EQ(g.ai.Run.InvasionsPlanned, 0);
}

// Who may attack: tired divisions, construction troops and divisions whose home cannot spare
// them stay; of the rest the strongest and nearest is taken first.
TEST_F(InvasionTest, DivisionChoice) {
  Build();
  Location* far = g.Land("Far", -600, 0, AX, Nations::JAPAN);
  GroundAIGame::Road(far, target);
  DivisionType* engineers = g.Type("Engineers", 2000, false, 1.0f);
  Begin();
  target->Size = 1;  // 240 needed: one attacker is enough
  Division* tired = g.Add("Tired", home, Nations::JAPAN, infantry, 9000);
  tired->Morale = 20;
  g.Add("Builders", home, Nations::JAPAN, engineers, 9000);
  Division* distant = g.Add("Distant", far, Nations::JAPAN, infantry, 1000);
  Division* nearby = g.Add("Nearby", home, Nations::JAPAN, infantry, 1000);
  Division* unspared = g.Add("Unspared", far, Nations::JAPAN, infantry, 7000);
  g.Excess(home, 20000);
  g.Excess(far, 5000);
  Random::Script({NO_MISTAKE, NO_MISTAKE, 0});
  g.ai.PlanInvasions();
  EXPECT_EQ(GroundAIGame::TargetOf(nearby), target);
  EXPECT_EQ(tired->Order, nullptr);
  EXPECT_EQ(distant->Order, nullptr);
  EXPECT_EQ(unspared->Order, nullptr);
}

}  // namespace
}  // namespace ironstrait
