// Upkeep of air and naval units: squadrons at friendly bases get a free refill whatever the
// purse (one above its limit is cut to it and paid nothing), ships use supply at sea and are
// resupplied and repaired in friendly ports with an estimate of the months left, oilers refuel
// their companions, and carriers with room get a draw per free place.
#include <gtest/gtest.h>

#include "engine/production_step.h"
#include "support/between_turns_game.h"

namespace ironstrait::testing {
namespace {

class Upkeep : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* port = nullptr;
  Location* enemyPort = nullptr;
  Location* ocean = nullptr;
  ProductionState state;

  void SetUp() override {
    port = g.LandOf("Pearl Harbor", Nations::US, Teams::ALLIED);
    enemyPort = g.LandOf("Truk", Nations::JAPAN, Teams::AXIS);
    ocean = g.Sea("Pacific", 900, 900);
    g.Initialise();
    g.Reports();
    state.NetIndustry = {1000, 1000};
  }
};

TEST_F(Upkeep, RepairsInPortWithTheirEstimate) {
  struct Case {
    float damage;
    float infrastructure;
    float left;
    const char* line;
  };
  const Case cases[] = {
      {30, 3, 30, nullptr},  // no port below a medium airstrip
      {30, 40, 0, "Repairs on Ship (CA) complete."},
      {400, 30, 175, "Ship (CA) undergoing repairs (estimated time remaining: 1 months)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    g.Reports();
    port->InfrastructureLevel = c.infrastructure;
    TaskForce* t =
        g.AddTaskForce("Repair", port, Teams::ALLIED, {g.Class(WarshipType::CRUISER, 9000)});
    Ship* s = t->Ships[0];
    s->Damage = c.damage;
    s->SupplyLevel = 60;
    SupplyAndRepairShips(g.game, state, std::vector<int>(UnitManager::Ships.size(), 0));
    EXPECT_FLOAT_EQ(s->Damage, c.left);
    EXPECT_EQ(s->SupplyLevel, c.line ? 100 : 35);
    if (c.line) {
      EXPECT_NE(g.Report(port).GetLog().find(c.line), std::string::npos);
    }
    g.uman->RemoveTaskForce(t);
  }
}

TEST_F(Upkeep, ShipsAtSeaUseSupplyUntilAnOilerSailsWithThem) {
  TaskForce* t =
      g.AddTaskForce("TF 58", ocean, Teams::ALLIED, {g.Class(WarshipType::DESTROYER, 5000)});
  Ship* s = t->Ships[0];
  s->SupplyLevel = 10;
  SupplyAndRepairShips(g.game, state, std::vector<int>(UnitManager::Ships.size(), 0));
  EXPECT_EQ(s->SupplyLevel, 0);

  g.AddTaskForce("Service Squadron", ocean, Teams::ALLIED, {g.Class(WarshipType::OILER, 5000)});
  TaskForce* enemy =
      g.AddTaskForce("Enemy", ocean, Teams::AXIS, {g.Class(WarshipType::DESTROYER, 5000)});
  enemy->Ships[0]->SupplyLevel = 10;
  CountOilers(g.game);
  EXPECT_EQ(s->SupplyLevel, 100);
  EXPECT_EQ(enemy->Ships[0]->SupplyLevel, 10);
  EXPECT_EQ(ocean->OilersPresentThisTurn, (std::array<int, 2>{0, 1}));
}

TEST_F(Upkeep, SquadronsGetTheirFreeRefillWhateverThePurse) {
  AircraftType* f4f = g.Aircraft("F4F", 1200);
  f4f->MaxSquadronSize = 25;
  Squadron* home = g.AddSquadron("VF-3", port, Teams::ALLIED, f4f);
  Squadron* stranded = g.AddSquadron("VF-6", enemyPort, Teams::ALLIED, f4f);
  home->Strength = stranded->Strength = 5;
  g.game.SavedIndustryPoints = {0, 0};
  std::vector<int> airGroups(UnitManager::Ships.size(), 0);
  ReplenishSquadrons(g.game, state, airGroups);
  EXPECT_GT(home->Strength, 5);
  EXPECT_EQ(g.game.SavedIndustryPoints[Teams::ALLIED], 0);  // the paid refill needs points
  EXPECT_EQ(g.Arrivals(port).TotalAircraftLosses[Teams::ALLIED], home->Strength - 5);
  EXPECT_EQ(stranded->Strength, 5);

  // With points, the first refill costs 40 a plane and the second is free.
  home->Strength = 5;
  g.game.SavedIndustryPoints = {0, 1000};
  ReplenishSquadrons(g.game, state, airGroups);
  const int paid = (1000 - g.game.SavedIndustryPoints[Teams::ALLIED]) / 40;
  EXPECT_GT(paid, 0);
  EXPECT_GT(home->Strength - 5, paid);
}

// A squadron above its size limit (aboard a smaller carrier, or from a shared file) is cut to
// the limit; the aircraft cut neither refund points nor count as arrivals.
TEST_F(Upkeep, ASquadronAboveItsLimitIsCutWithoutARefund) {
  AircraftType* f4f = g.Aircraft("F4F", 1200);
  f4f->MaxSquadronSize = 25;
  Squadron* over = g.AddSquadron("VF-8", port, Teams::ALLIED, f4f);
  for (const int points : {1000, 0}) {
    SCOPED_TRACE(points);
    g.Reports();
    over->Strength = 400;
    g.game.SavedIndustryPoints = {0, points};
    std::vector<int> airGroups(UnitManager::Ships.size(), 0);
    ReplenishSquadrons(g.game, state, airGroups);
    EXPECT_EQ(over->Strength, 25);
    EXPECT_EQ(g.game.SavedIndustryPoints[Teams::ALLIED], points);
    EXPECT_EQ(g.Arrivals(port).TotalAircraftLosses[Teams::ALLIED], 0);
  }
}

TEST_F(Upkeep, EachFreeHangarPlaceGetsItsOwnDrawAtABigPort) {
  port->Size = 60;
  port->InfrastructureLevel = 80;
  TaskForce* t = g.AddTaskForce("TF 16", port, Teams::ALLIED, {g.Carrier(3)});
  Ship* carrier = t->Ships[0];
  std::vector<int> airGroups(UnitManager::Ships.size(), 0);
  airGroups[static_cast<size_t>(carrier->Index)] = 1;  // two places free
  // Two failing draws, one per free place, and no air group.
  Random::Script({119999, 119999, 7});
  SupplyAndRepairShips(g.game, state, airGroups);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  Random::ClearScript();
  for (const Squadron* s : g.uman->sqn) EXPECT_EQ(s, nullptr);

  // A small port offers no air groups at all.
  port->Size = 39;
  Random::Script({0});
  SupplyAndRepairShips(g.game, state, airGroups);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  Random::ClearScript();
  port->Size = 60;

  // A full hangar draws nothing.
  airGroups[static_cast<size_t>(carrier->Index)] = 3;
  Random::Script({0});
  SupplyAndRepairShips(g.game, state, airGroups);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  Random::ClearScript();
}

}  // namespace
}  // namespace ironstrait::testing
