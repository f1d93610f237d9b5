// Mines laid from the air and the nuclear strike: a load of no mines writes nothing, the
// review flag follows who laid the mines and who is watching, the critical cities count for
// the side that holds them, and the bomb spares nothing at its target.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/air_phase.h"
#include "engine/order.h"
#include "support/air_game.h"

namespace ironstrait::testing {
namespace {

TEST(AirMinelaying, WhatIsLaidAndWhetherItIsWorthAReview) {
  struct Case {
    int mines;
    int team;  // the minelayer's side; the player holds the Allies
    bool laid, interesting;
  };
  const Case cases[] = {{0, 1, false, false}, {10, 0, true, false}, {10, 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mines << " " << c.team);
    AirGame g;
    Location* base = g.Land("Base", c.team);
    Location* strait = g.Land("Strait", 1 - c.team);
    g.Initialise();
    AircraftType* t = g.Aircraft("B-29", AircraftType::LEVEL_BOMBER);
    t->Mines = 1;  // the order is given to a type that can carry mines
    Squadron* s = g.AddSquadron("Minelayers", base, c.team, t, 10);
    g.Order(s, strait, Order::ORDER_LAY_MINES_AIR);
    t->Mines = c.mines;
    g.game.ResolveAir();
    const int laid = strait->MinesPresent[static_cast<size_t>(c.team)];
    EXPECT_EQ(laid > 0, c.laid);
    EXPECT_EQ(g.Report(strait).Interesting, c.interesting);
    if (c.laid) {
      // e x 10 mines x 10 aircraft, less a draw below 4.
      EXPECT_LE(laid, static_cast<int>(215.0f / 220 * 10 * 10));
      EXPECT_GE(laid, static_cast<int>(215.0f / 220 * 10 * 10) - 3);
      EXPECT_EQ(
          g.LogCount(strait, "Minelayers lays " + std::to_string(laid) + " sea mines near Strait."),
          1);
    } else {
      EXPECT_EQ(g.LogCount(strait, " lays "), 0);
      EXPECT_TRUE(g.Report(strait).InvolvedSquadron.empty());
      EXPECT_TRUE(g.Report(strait).HistoryString.empty());
    }
  }
}

class NuclearStrikeTest : public ::testing::Test {
 protected:
  NuclearStrikeTest() {
    tinian = game.Land("Tinian", 1);
    game.Initialise();
    b29 = game.Aircraft("B-29 Silverplate", AircraftType::LEVEL_BOMBER);
  }

  Location* City(const std::string& name) {
    Location* l = game.Land(name, 0);
    game.Initialise();
    return l;
  }

  AirGame game;
  Location* tinian = nullptr;
  AircraftType* b29 = nullptr;
};

TEST_F(NuclearStrikeTest, OnlyCriticalCitiesCountForTheSideThatHoldsThem) {
  struct Case {
    std::string city;
    int counted;
  };
  const Case cases[] = {{"Hiroshima", 1}, {"Nagasaki", 1}, {"Kokura", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    game.game.NuclearWeaponsUsed = {0, 0};
    Location* city = City(c.city);
    Squadron* s = game.AddSquadron("509th CG", tinian, 1, b29, 1);
    s->Location = city;
    AirPhase p(game.game);
    p.DropNuclearBomb(s);
    EXPECT_EQ(game.game.NuclearWeaponsUsed[0], c.counted);
    EXPECT_EQ(game.game.NuclearWeaponsUsed[1], 0);
    EXPECT_FLOAT_EQ(city->Damage, 100);
    EXPECT_EQ(s->Strength, 1);  // the bomber itself suffers nothing
    game.uman->RemoveSquadron(s);
  }
}

// Every tank and gun goes, and 80 to 100 per cent of the men, friendly divisions included;
// an idle enemy squadron loses 1.3 x U(0.5, 2) of its strength, at most all of it.
TEST_F(NuclearStrikeTest, TheBombSparesNothingAtItsTarget) {
  Location* city = City("Hiroshima");
  Division* enemy = game.AddDivision("5th Division", city, 0, 10000, 50, 80);
  Division* friendly = game.AddDivision("Prisoners", city, 1, 1000, 0, 0);
  Squadron* idle =
      game.AddSquadron("Hiroshima Ku", city, 0, game.Aircraft("Ki-84", AircraftType::FIGHTER), 20);
  idle->Order = nullptr;
  Squadron* s = game.AddSquadron("509th CG", tinian, 1, b29, 1);
  s->Location = city;
  AirPhase p(game.game);
  p.DropNuclearBomb(s);
  EXPECT_EQ(enemy->Armour, 0);
  EXPECT_EQ(enemy->Guns, 0);
  EXPECT_GE(enemy->Strength, 0);
  EXPECT_LE(enemy->Strength, 2000);
  EXPECT_LE(friendly->Strength, 200);
  EXPECT_GE(idle->Strength, 0);
  EXPECT_LE(idle->Strength, 20 - static_cast<int>(std::floor(1.3f * 0.5f * 20)));
  EXPECT_EQ(game.Report(city).TotalAircraftLosses[0], 20 - idle->Strength);
  EXPECT_EQ(game.Report(city).ArmourLosses[0], 50);
  EXPECT_EQ(game.LogCount(city, "509th CG drops nuclear bomb on Hiroshima."), 1);
}

}  // namespace
}  // namespace ironstrait::testing
