// Supply lines spread over land at full strength and halve at each sea hop, blockades cut
// ports off from the sea, cut-off divisions drain and lose heart, and industry floors the
// purse, grows or follows the map, and pays each turn's income.
#include <gtest/gtest.h>

#include "support/between_turns_game.h"
#include "world/sandbox_manager.h"

namespace ironstrait::testing {
namespace {

class SupplyLines : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* source = nullptr;
  Location* road = nullptr;
  Location* port = nullptr;
  Location* farPort = nullptr;
  Location* ocean = nullptr;

  // source - road - port by land; farPort across the sea. All Allied.
  void SetUp() override {
    source = g.LandOf("Source", Nations::US, Teams::ALLIED);
    road = g.LandOf("Road", Nations::US, Teams::ALLIED);
    port = g.LandOf("Port", Nations::US, Teams::ALLIED);
    farPort = g.LandOf("Far Port", Nations::US, Teams::ALLIED);
    source->LandLocked = true;
    source->SupplyType = Location::SUPPLY_SOURCE;
    port->SupplyType = Location::SUPPLY_PORT;
    farPort->SupplyType = Location::SUPPLY_PORT;
    FixtureMap::Land(source, road);
    FixtureMap::Land(road, port);
    ocean = g.Sea("Ocean", 900, 900);
    g.victory.OffMapSupply = false;
    g.Initialise();
  }
};

TEST_F(SupplyLines, LandKeepsTheLineAndEachSeaHopHalvesIt) {
  g.game.UpdateSupplyLines(false);
  const size_t a = Teams::ALLIED;
  EXPECT_FLOAT_EQ(road->SupplyThroughput[a], 1.0f);
  EXPECT_FLOAT_EQ(port->SupplyThroughput[a], 1.0f);
  EXPECT_FLOAT_EQ(farPort->SupplyThroughput[a], 0.5f);
  EXPECT_EQ(port->SupplyLineStr[a], "Source - Road - Port");
  EXPECT_EQ(farPort->SupplyLineStr[a], "Source - Road - Port (port) - Far Port");
  EXPECT_EQ(source->SupplyLineStr[Teams::AXIS], "No supply line");
}

TEST_F(SupplyLines, AnEnemyFleetCutsThePortOffTheSeaButNotTheLand) {
  g.AddTaskForce("Raiders", farPort, Teams::AXIS, {g.Class(WarshipType::DESTROYER, 5000)});
  g.game.UpdateSupplyLines(false);
  EXPECT_EQ(farPort->SupplyThroughput[Teams::ALLIED], 0.0f);
  EXPECT_EQ(farPort->SupplyLineStr[Teams::ALLIED], "No supply line");

  // Blockading the home port instead: it still gets its line by land, but sends nothing by sea.
  BetweenTurnsGame h;
  Location* s = h.LandOf("S", Nations::US, Teams::ALLIED);
  Location* p = h.LandOf("P", Nations::US, Teams::ALLIED);
  Location* q = h.LandOf("Q", Nations::US, Teams::ALLIED);
  Location* inland = h.LandOf("Inland", Nations::US, Teams::ALLIED);
  s->SupplyType = Location::SUPPLY_SOURCE;
  s->LandLocked = true;
  p->SupplyType = Location::SUPPLY_PORT;
  q->SupplyType = Location::SUPPLY_PORT;
  FixtureMap::Land(s, p);
  FixtureMap::Land(p, inland);
  h.victory.OffMapSupply = true;
  h.Initialise();
  h.AddTaskForce("Raiders", p, Teams::AXIS, {h.Class(WarshipType::DESTROYER, 5000)});
  h.game.UpdateSupplyLines(false);
  EXPECT_FLOAT_EQ(p->SupplyThroughput[Teams::ALLIED], 1.0f);  // by land from S
  EXPECT_EQ(p->SupplyLineStr[Teams::ALLIED], "S - P");        // not an off-map source itself
  EXPECT_FLOAT_EQ(inland->SupplyThroughput[Teams::ALLIED], 1.0f);
  // Q is a source of its own with off-map supply, and receives nothing by sea from P.
  EXPECT_EQ(q->SupplyLineStr[Teams::ALLIED], "Q");
}

TEST_F(SupplyLines, AnEnemyNeighbourCountsAsSuppliedButPassesNothingOn) {
  BetweenTurnsGame h;
  Location* s = h.LandOf("S", Nations::US, Teams::ALLIED);
  Location* enemy = h.LandOf("Enemy", Nations::JAPAN, Teams::AXIS);
  Location* beyond = h.LandOf("Beyond", Nations::US, Teams::ALLIED);
  s->SupplyType = Location::SUPPLY_SOURCE;
  FixtureMap::Land(s, enemy);
  FixtureMap::Land(enemy, beyond);
  h.Initialise();
  Division* d = h.Dvn(enemy, Teams::ALLIED, Nations::US, 5000);
  d->Supply = 300;
  h.game.UpdateSupplyLines(true);
  EXPECT_FLOAT_EQ(enemy->SupplyThroughput[Teams::ALLIED], 1.0f);
  EXPECT_EQ(beyond->SupplyThroughput[Teams::ALLIED], 0.0f);
  EXPECT_EQ(d->Supply, GameLogic::MAX_SUPPLY);
}

TEST_F(SupplyLines, CutOffDivisionsDrainAndAreHeldAtLowMorale) {
  Location* island = farPort;
  island->SupplyType = Location::SUPPLY_NONE;
  Division* d = g.Dvn(island, Teams::ALLIED, Nations::US, 5000);
  d->Supply = 1500;
  d->Morale = 90;
  d->AboardShips = true;

  struct Step {
    float supply;
    float morale;
  };
  const Step steps[] = {{500, 90}, {0, 30}, {0, 30}};
  for (const Step& s : steps) {
    g.game.UpdateSupplyLines(true);
    EXPECT_EQ(d->Supply, s.supply);
    EXPECT_EQ(d->Morale, s.morale);
    EXPECT_FALSE(d->AboardShips);
    d->Morale = std::max(d->Morale, 50.0f);  // rested between turns, cut off again
  }

  // The first frame's call computes the lines without draining anyone.
  d->Supply = 1500;
  g.game.UpdateSupplyLines(false);
  EXPECT_EQ(d->Supply, 1500);
}

TEST_F(SupplyLines, AtSeaOrOfEndlessSupplyNothingDrains) {
  Division* atSea = g.Dvn(ocean, Teams::ALLIED, Nations::US, 5000);
  DivisionType* endless = g.Type("Base Force", 0);
  endless->InfiniteSupply = true;
  Division* base = g.Dvn(farPort, Teams::ALLIED, Nations::US, 5000, endless);
  farPort->SupplyType = Location::SUPPLY_NONE;
  atSea->Supply = 700;
  base->Supply = 700;
  g.game.UpdateSupplyLines(true);
  EXPECT_EQ(atSea->Supply, 700);
  EXPECT_EQ(base->Supply, 700);
}

TEST(IndustryScores, FloorIncomeGrowthAndMap) {
  BetweenTurnsGame g;
  Location* home = g.LandOf("Home", Nations::JAPAN, Teams::AXIS);
  g.LandOf("Far", Nations::US, Teams::ALLIED);
  g.Initialise();
  home->Size = 50;
  home->Damage = 20;  // effective size 40, worth 20 to the Axis

  // A purse below -2000 is raised to it before the income, which never takes points away.
  g.game.DynamicIndustry = false;
  g.game.IndustryScore = {100, 0};
  g.game.IndustryDamage = {0, 50};
  g.game.SavedIndustryPoints = {0, -3000};
  g.game.TimeIncrement = 2;
  g.game.CalculateIndustryScores();
  EXPECT_EQ(g.game.SavedIndustryPoints[Teams::ALLIED], -2000);
  EXPECT_EQ(g.game.SavedIndustryPoints[Teams::AXIS], 200);

  // A campaign's Axis industry follows the bases it holds; the Allied one grows.
  g.game.DynamicIndustry = true;
  g.victory.AxisIndustry = 300;
  g.victory.IndustryImprovementRate = 1.0f;
  g.game.IndustryScore = {0, 1000};
  g.game.TimeIncrement = 30;
  Random::Script({25.0});  // growth draw at its lowest: 1 x 25 x 30 x 0.03 = 22.5
  g.game.CalculateIndustryScores();
  Random::ClearScript();
  EXPECT_EQ(g.game.IndustryScore[Teams::AXIS], 300 + 80 + 20);
  EXPECT_EQ(g.game.IndustryScore[Teams::ALLIED], 1022);
}

TEST(IndustryScores, SandboxSharesTheMapAndAllNeutralGivesFiveHundred) {
  BetweenTurnsGame g;
  Location* a = g.LandOf("A", Nations::JAPAN, Teams::AXIS);
  Location* b = g.LandOf("B", Nations::US, Teams::ALLIED);
  g.Initialise();
  a->Size = 30;
  b->Size = 10;
  SandboxManager::SandboxEnabled = true;
  SandboxManager::AxisIndustry = 400;
  SandboxManager::AlliedIndustry = 800;
  g.game.DynamicIndustry = true;
  g.game.CalculateIndustryScores();
  EXPECT_EQ(g.game.IndustryScore[Teams::AXIS], static_cast<int>((30.0f / 40 * 2 + 0.25f) * 400));
  EXPECT_EQ(g.game.IndustryScore[Teams::ALLIED], static_cast<int>((10.0f / 40 * 2 + 0.25f) * 800));

  Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_NEUTRAL);
  g.game.CalculateIndustryScores();
  EXPECT_EQ(g.game.IndustryScore, (std::array<int, 2>{500, 500}));
}

}  // namespace
}  // namespace ironstrait::testing
