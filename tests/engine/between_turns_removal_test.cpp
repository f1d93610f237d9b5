// Destroyed units leave play: divisions of 20 men or fewer, squadrons without aircraft and
// task forces without ships; the air groups of a sunk carrier move to a friendly carrier
// with room at the same place, in slot order, or are lost and counted.
#include <gtest/gtest.h>

#include "support/between_turns_game.h"

namespace ironstrait::testing {
namespace {

class RemoveEmptyUnits : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* base = nullptr;
  Location* other = nullptr;

  void SetUp() override {
    base = g.LandOf("Truk", Nations::JAPAN, Teams::AXIS);
    other = g.LandOf("Rabaul", Nations::JAPAN, Teams::AXIS);
    g.Initialise();
    g.Reports();
  }
};

TEST_F(RemoveEmptyUnits, RemnantsEmptySquadronsAndShiplessForcesGo) {
  Division* twenty = g.Dvn(base, Teams::AXIS, Nations::JAPAN, 20);
  Division* twentyOne = g.Dvn(base, Teams::AXIS, Nations::JAPAN, 21);
  Squadron* empty = g.AddSquadron("Empty", base, Teams::AXIS, g.Aircraft("Ki-27", 600));
  empty->Strength = 0;
  TaskForce* shipless = g.AddTaskForce("Shipless", base, Teams::AXIS, {});
  TaskForce* afloat =
      g.AddTaskForce("Afloat", base, Teams::AXIS, {g.Class(WarshipType::DESTROYER, 5000)});
  twentyOne->Index = 99;  // a stale index is put right

  g.game.RemoveEmptyUnits();
  EXPECT_FALSE(twenty->Exists);
  EXPECT_TRUE(twentyOne->Exists);
  EXPECT_EQ(twentyOne->Index, 1);
  EXPECT_FALSE(empty->Exists);
  EXPECT_EQ(g.game.AircraftCasualties[Teams::AXIS], 0);  // counted when shot down
  EXPECT_FALSE(shipless->Exists);
  EXPECT_TRUE(afloat->Exists);
  EXPECT_EQ(g.Report(base).UnitsDestroyed[Teams::AXIS],
            "\t" + twenty->Name + "\n\tEmpty\n\tShipless\n");
  for (size_t i = 0; i < g.uman->dvn.size(); i++)
    if (g.uman->dvn[i]) {
      EXPECT_EQ(g.uman->dvn[i]->Index, static_cast<int>(i));
    }
}

TEST_F(RemoveEmptyUnits, SunkCarrierGroupsRehouseInSlotOrderOrAreLost) {
  const AircraftType* zero = g.Aircraft("A6M", 1000);
  TaskForce* sunkForce = g.AddTaskForce("Sunk", base, Teams::AXIS, {g.Carrier(3)});
  Ship* sunk = sunkForce->Ships[0];
  TaskForce* friendly = g.AddTaskForce("Friendly", base, Teams::AXIS, {g.Carrier(2)});
  Ship* host = friendly->Ships[0];
  // Room elsewhere, on a fixed-group ship, or on the enemy's carrier takes nobody in.
  g.AddTaskForce("Elsewhere", other, Teams::AXIS, {g.Carrier(4)});
  WarshipType* fixed = g.Carrier(4);
  fixed->AircraftType = 1;
  g.AddTaskForce("Fixed", base, Teams::AXIS, {fixed});
  g.AddTaskForce("Enemy", base, Teams::ALLIED, {g.Carrier(4)});

  std::vector<Squadron*> group;
  for (const char* name : {"First", "Second", "Third"}) {
    Squadron* s = g.AddSquadron(name, base, Teams::AXIS, zero);
    s->Carrier = sunk;
    group.push_back(s);
  }
  sunk->ApplyDamage(sunk->Type->Hitpoints + 1);
  ASSERT_TRUE(sunk->IsSunk());

  g.game.RemoveEmptyUnits();
  EXPECT_EQ(group[0]->Carrier, host);
  EXPECT_EQ(group[1]->Carrier, host);
  EXPECT_FALSE(group[2]->Exists);
  EXPECT_EQ(g.game.AircraftCasualties[Teams::AXIS], 20);
  const AAR& r = g.Report(base);
  EXPECT_NE(r.GetLog().find("First rebases to " + host->Name + " after sinking of " + sunk->Name),
            std::string::npos);
  EXPECT_EQ(r.TotalAircraftLosses[Teams::AXIS], 20);
  EXPECT_FALSE(r.Interesting);  // a written-off group alone does not make the report worth review
  EXPECT_EQ(r.UnitsDestroyed[Teams::AXIS], "\tThird\n\tSunk\n");  // then its empty force
}

}  // namespace
}  // namespace ironstrait::testing
