// One whole planning run on a small front, with the rankings and strength ratings worked out
// by the run itself: the ground phases find the weak enemy place next door and attack it,
// spare divisions join the attack, the capital is reinforced and a beaten division in enemy
// ground falls back.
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

TEST(GroundWholeRun, AttacksTheWeakNeighbourAndPullsBackTheBeaten) {
  GroundAIGame g;
  Location* capital = g.Land("Capital", 0, 0, AX, Nations::JAPAN);
  Location* outpost = g.Land("Outpost", 300, 0, AX, Nations::JAPAN);
  Location* target = g.Land("Target", 600, 0, AL, Nations::US);
  Location* jungle = g.Land("Jungle", 300, 300, AL, Nations::US);
  capital->Size = 80;
  outpost->Size = 30;
  target->Size = 2;
  jungle->Size = 5;
  GroundAIGame::Road(capital, outpost);
  GroundAIGame::Road(outpost, target);
  GroundAIGame::Road(outpost, jungle);
  DivisionType* infantry = g.Type("Infantry");
  g.Begin();
  g.game.IndustryScore[AX] = 100;
  target->IntelLevel[AX] = 100;  // the defenders are known
  g.ai.ScenarioAggression = 200;
  std::vector<Division*> army;
  for (int i = 0; i < 8; i++)
    army.push_back(
        g.Add("Division " + std::to_string(i + 1), outpost, Nations::JAPAN, infantry, 0, 10000));
  Division* defenders = g.Add("Defenders", target, Nations::US, infantry, 0, 500);
  Division* beaten = g.Add("Beaten", jungle, Nations::GERMANY, infantry, 0, 3000);
  beaten->Morale = 10;

  LogCapture log;
  g.ai.CalculateAIOrders();
  EXPECT_EQ(log.Count("AI: Planning attack on Target"), 1);
  int attackers = 0;
  for (const Division* d : army)
    if (GroundAIGame::TargetOf(d) == target) attackers++;
  EXPECT_GE(attackers, 1);
  EXPECT_GT(g.ai.Run.InvasionAllocation[target->RankedIndex], 0);
  EXPECT_EQ(GroundAIGame::TargetOf(beaten), outpost);
  EXPECT_EQ(log.Count("Beaten (Germany) retreating to Outpost from Jungle (SeaMove: False)"), 1);
  EXPECT_EQ(defenders->Order, nullptr);
  // One attack is planned; the spare divisions next door then join the battle under way.
  EXPECT_EQ(g.ai.GroundOrdersByKind[AI::GROUND_INVASION], 1);
  EXPECT_GE(g.ai.GroundOrdersByKind[AI::GROUND_JOIN], 1);
  EXPECT_EQ(g.ai.GroundOrdersByKind[AI::GROUND_INVASION] + g.ai.GroundOrdersByKind[AI::GROUND_JOIN],
            attackers);
  EXPECT_EQ(g.ai.GroundOrdersByKind[AI::GROUND_RETREAT], 1);
  // The capital, short of its garrison, draws one division from the outpost's surplus.
  int reinforcements = 0;
  for (const Division* d : army)
    if (GroundAIGame::TargetOf(d) == capital) reinforcements++;
  EXPECT_EQ(reinforcements, 1);
  EXPECT_EQ(g.ai.GroundOrdersByKind[AI::GROUND_REINFORCE], 1);
}

}  // namespace
}  // namespace ironstrait
