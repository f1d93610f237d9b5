// Naval battles: American torpedoes dud until mid-1943, submarines hunt big ships first,
// a fleet without anti-submarine weapons gives up against submarines, damage alone never
// makes a fleet retreat, a sunk ship is booked once, and the opening of the report (date,
// weather, the two columns of ships and the history line) follows the sides present.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "support/sea_game.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::SeaGame;
using testing::ShipClass;

constexpr float UNSINKABLE = 1e9f;

// The first torpedo summary line of a report.
std::string FirstSummary(const AAR& R) {
  for (const std::string& line : testing::LogLines(R))
    if (!line.empty() && line[0] == '\t') return line;
  return "";
}

void Battle(SeaGame& g, Location* at) {
  g.Phase().SetTorpedoAllowance();
  g.Phase().FightNavalBattle(at);
}

// A running torpedo of a US class duds on a coin toss before June 1943; from then on, and
// for every other navy, only the 5 % test is left.
TEST(NavalBattle, TorpedoDudSwitchesInJune1943) {
  struct Case {
    int date;
    int nation;
    std::vector<double> draws;
    std::string summary;
  };
  // Shuffle keeps the order, the submarine picks the cruiser, launches one torpedo, which
  // runs true for 2000 damage; then the dud tests; then the fleet's withdrawal roll fails.
  const std::vector<double> common = {0, 1, 0, 0, 25, 0, 2000};
  const Case cases[] = {
      {521, Nations::US, {10, 50}, "\t1 dud."},
      {522, Nations::US, {10, 50, 50}, "\t1 hit."},
      {521, Nations::BRITAIN, {10, 50, 50}, "\t1 hit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date << " " << c.nation);
    SeaGame g(c.date);
    Location* sea = g.Sea("Coral Sea");
    g.Begin();
    TaskForce* subs = g.Fleet(sea, c.nation,
                              {g.Class({.Class = WarshipType::SUBMARINE,
                                        .Nationality = c.nation,
                                        .Tonnage = 1500,
                                        .Torpedo = 5,
                                        .Hitpoints = UNSINKABLE,
                                        .Submarine = true})});
    TaskForce* target = g.Fleet(sea, Nations::JAPAN,
                                {g.Class({.Class = WarshipType::CRUISER,
                                          .Tonnage = 10000,
                                          .Hitpoints = UNSINKABLE,
                                          .Speed = 0})});
    std::vector<double> draws = common;
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Random::Script(draws);
    Battle(g, sea);
    const AAR& R = g.Report(sea);
    EXPECT_EQ(testing::CountLines(R, subs->Ships[0]->FullName() + " fires torpedo at " +
                                         target->Ships[0]->FullName() + "."),
              1);
    EXPECT_EQ(FirstSummary(R), c.summary);
    // A salvo that only dudded still teaches the crew.
    EXPECT_FLOAT_EQ(subs->Ships[0]->Experience, 20.2f);
    EXPECT_EQ(subs->Ships[0]->TorpsRemainingThisTurn, 0);
  }
}

// During its first five draws a submarine passes over ships of 8000 tons or less.
TEST(NavalBattle, SubmarineHuntsBigShipsFirst) {
  struct Case {
    std::vector<double> draws;
    int victim;  // 0 the destroyer, 1 the cruiser
  };
  const Case cases[] = {
      // Five draws of the destroyer are rejected; the sixth is taken.
      {{0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 0},
      {{0, 1, 2, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.victim);
    SeaGame g;
    Location* sea = g.Sea("Philippine Sea");
    g.Begin();
    TaskForce* sub = g.Fleet(sea, Nations::US,
                             {g.Class({.Class = WarshipType::SUBMARINE,
                                       .Nationality = Nations::US,
                                       .Torpedo = 5,
                                       .Hitpoints = UNSINKABLE,
                                       .Submarine = true})});
    TaskForce* targets = g.Fleet(
        sea, Nations::JAPAN,
        {g.Class({.Tonnage = 2000, .Hitpoints = UNSINKABLE}),
         g.Class({.Class = WarshipType::CRUISER, .Tonnage = 10000, .Hitpoints = UNSINKABLE})});
    // The last draw is the torpedo's run against the target's speed: a miss.
    Random::Script(c.draws);
    Battle(g, sea);
    EXPECT_EQ(
        testing::CountLines(g.Report(sea),
                            sub->Ships[0]->FullName() + " fires torpedo at " +
                                targets->Ships[static_cast<size_t>(c.victim)]->FullName() + "."),
        1);
    EXPECT_EQ(FirstSummary(g.Report(sea)), "\tAll torpedoes miss.");
  }
}

// A surface fleet without anti-submarine weapons cannot even aim at submarines, and sooner
// or later withdraws; it loses its order and its flag keeps it out of the later steps.
TEST(NavalBattle, FleetWithoutASWWithdrawsFromSubmarines) {
  struct Case {
    int surfaceNation;
    std::string line;
  };
  const Case cases[] = {
      {Nations::US, "Allied fleet withdraws due to lack of anti-submarine weapons."},
      {Nations::JAPAN, "Axis fleet withdraws due to lack of anti-submarine weapons."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SeaGame g;
    Location* sea = g.Sea("Java Sea");
    g.Begin();
    const int subNation = c.surfaceNation == Nations::US ? Nations::JAPAN : Nations::US;
    TaskForce* surface = g.Fleet(sea, c.surfaceNation,
                                 {g.Class({.Nationality = c.surfaceNation,
                                           .Tonnage = 9000,
                                           .GunPower = 300,
                                           .Hitpoints = UNSINKABLE})});
    TaskForce* subs = g.Fleet(sea, subNation,
                              {g.Class({.Class = WarshipType::SUBMARINE,
                                        .Nationality = subNation,
                                        .Torpedo = 60,
                                        .Hitpoints = UNSINKABLE,
                                        .Submarine = true})});
    g.Give(surface, sea, Order::ORDER_MOVE_SEA);
    g.Give(subs, sea, Order::ORDER_MOVE_SEA);
    Battle(g, sea);
    const AAR& R = g.Report(sea);
    EXPECT_EQ(testing::CountLines(R, c.line), 1);
    EXPECT_EQ(surface->Order, nullptr);
    EXPECT_TRUE(g.Phase().IsWithdrawn(surface->Index));
    EXPECT_NE(subs->Order, nullptr);
    EXPECT_FALSE(g.Phase().IsWithdrawn(subs->Index));
    EXPECT_EQ(R.GetLog().find("depth charges"), std::string::npos);
    EXPECT_EQ(R.GetLog().find("hit by salvo"), std::string::npos);
  }
}

// Only sinking blows count as losses: two fleets that batter each other without sinking
// anything fight on to the last round.
TEST(NavalBattle, DamageWithoutSinkingNeverRetreats) {
  SeaGame g;
  Location* sea = g.Sea("Savo Sound");
  g.Begin();
  const ShipClass heavy{.Class = WarshipType::CRUISER,
                        .Tonnage = 12000,
                        .GunPower = 800,
                        .ASW = 5,
                        .Hitpoints = UNSINKABLE};
  ShipClass allied = heavy;
  allied.Nationality = Nations::US;
  TaskForce* a = g.Fleet(sea, Nations::JAPAN, {g.Class(heavy)});
  TaskForce* b = g.Fleet(sea, Nations::US, {g.Class(allied)});
  g.Give(a, sea, Order::ORDER_BOMBARD);
  g.Give(b, sea, Order::ORDER_BOMBARD);
  Battle(g, sea);
  const std::string log = g.Report(sea).GetLog();
  EXPECT_EQ(log.find("retreat"), std::string::npos);
  EXPECT_EQ(log.find("withdraw"), std::string::npos);
  EXPECT_NE(a->Order, nullptr);
  EXPECT_NE(b->Order, nullptr);
  EXPECT_GT(a->Ships[0]->Damage, 800 * 0.5f * 999);
  EXPECT_GT(b->Ships[0]->Damage, 800 * 0.5f * 999);
}

// A ship sunk in battle appears once in the report's losses and once in its force's
// replay record, and its sailors and the victor's tally are booked.
TEST(NavalBattle, SunkShipBookedOnce) {
  SeaGame g;
  Location* sea = g.Sea("Surigao Strait");
  g.Begin();
  TaskForce* bbForce = g.Fleet(sea, Nations::JAPAN,
                               {g.Class({.Class = WarshipType::BATTLESHIP,
                                         .Tonnage = 40000,
                                         .GunPower = 5000,
                                         .Hitpoints = UNSINKABLE,
                                         .Armament = "9x16\", 20x5\""})});
  TaskForce* ddForce = g.Fleet(
      sea, Nations::US, {g.Class({.Nationality = Nations::US, .Tonnage = 2000, .Hitpoints = 10})});
  Ship* bb = bbForce->Ships[0];
  Ship* dd = ddForce->Ships[0];
  Battle(g, sea);

  const AAR& R = g.Report(sea);
  EXPECT_TRUE(dd->IsSunk());
  EXPECT_TRUE(ddForce->Ships.empty());
  EXPECT_EQ(R.ShipLosses, std::vector<Ship*>{dd});
  EXPECT_EQ(R.TotalShipLosses[Teams::ALLIED], 1);
  const auto record = std::find_if(R.InvolvedTaskForce.begin(), R.InvolvedTaskForce.end(),
                                   [&](const auto& r) { return r->Index == ddForce->Index; });
  ASSERT_NE(record, R.InvolvedTaskForce.end());
  EXPECT_EQ((*record)->ShipLosses, std::vector<Ship*>{dd});
  EXPECT_EQ(g.game.ShipCasualties[Teams::ALLIED], 1);
  EXPECT_EQ(bb->ShipKills[WarshipType::DESTROYER], 1);
  EXPECT_EQ(testing::CountLines(
                R, dd->FullName() + " hit by salvo of 16\" shells from " + bb->FullName() + "."),
            1);
  int endings = 0;
  for (const std::string& line : testing::LogLines(R))
    if (line.starts_with(dd->FullName() + " ") && line.find("salvo") == std::string::npos)
      endings++;
  EXPECT_EQ(endings, 1);
}

// The report opens with the date, the weather and the ships of each side in two columns
// (Allies left); the history line names who engaged whom.
TEST(NavalBattle, OpeningOfTheReport) {
  struct Case {
    bool axisSubs, alliedSubs;
    int holder;  // team holding the location
    std::string history;
  };
  const Case cases[] = {
      {true, false, Teams::ALLIED, "Axis submarines engage Allied fleet"},
      {false, true, Teams::ALLIED, "Allied submarines engage Axis fleet"},
      {false, false, Teams::ALLIED, "Axis fleet engages Allied fleet"},
      {false, false, Teams::AXIS, "Allied fleet engages Axis fleet"},
      {true, true, Teams::AXIS, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.history);
    SeaGame g;
    Location* port = g.Land("Rabaul", Nations::JAPAN, c.holder);
    g.Begin();
    auto cls = [&](int nation, bool sub) {
      return g.Class({.Class = sub ? WarshipType::SUBMARINE : WarshipType::DESTROYER,
                      .Nationality = nation,
                      .Torpedo = 20,
                      .Hitpoints = UNSINKABLE,
                      .Submarine = sub});
    };
    TaskForce* axis = g.Fleet(port, Nations::JAPAN, {cls(Nations::JAPAN, c.axisSubs)});
    WarshipType* alliedClass = cls(Nations::US, c.alliedSubs);
    TaskForce* allied = g.Fleet(port, Nations::US, {alliedClass, alliedClass});
    Random::Script({0, 1});  // the shuffle keeps slot order
    Battle(g, port);

    const AAR& R = g.Report(port);
    EXPECT_TRUE(R.Interesting);
    EXPECT_EQ(R.HistoryString.empty() ? "" : R.HistoryString[0], c.history);
    const std::vector<std::string> lines = testing::LogLines(R);
    auto at = std::find(lines.begin(), lines.end(), "Naval combat in June 1943.");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 8);
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(at[1], "Weather: " + port->GetWeatherQualityDescription() + ".");
    EXPECT_EQ(at[2], "Ships present:");
    EXPECT_EQ(at[3],
              "<align=left><indent=0%>" + allied->Ships[0]->FullName() + "  <line-height=0>");
    EXPECT_EQ(at[4],
              "<align=right><indent=10%>" + axis->Ships[0]->FullName() + "  <line-height=1em>");
    EXPECT_EQ(at[5],
              "<align=left><indent=0%>" + allied->Ships[1]->FullName() + "  <line-height=0>");
    EXPECT_EQ(at[6], "<align=right><indent=10%><line-height=1em>");
    EXPECT_EQ(at[7], "<indent=0%><align=left><line-height=1em>");
    // Every force present is recorded for the replay as attacking.
    ASSERT_EQ(R.InvolvedTaskForce.size(), 2u);
    EXPECT_TRUE(R.InvolvedTaskForce[0]->Attack);
    EXPECT_TRUE(R.InvolvedTaskForce[1]->Attack);
  }
}

// Both teams need a ship at the place for a battle; an empty force of one side is no enemy.
TEST(NavalBattle, OnlyWhereBothSidesHaveShips) {
  SeaGame g;
  Location* a = g.Sea("Area A");
  Location* b = g.Sea("Area B");
  g.Begin();
  WarshipType* jp = g.Class({.Hitpoints = UNSINKABLE});
  WarshipType* us = g.Class({.Nationality = Nations::US, .Hitpoints = UNSINKABLE});
  g.Fleet(a, Nations::JAPAN, {jp});
  g.Fleet(a, Nations::US, {});
  g.Fleet(b, Nations::JAPAN, {jp});
  g.Fleet(b, Nations::US, {us});
  g.Phase().SetTorpedoAllowance();
  g.Phase().FightNavalBattles();
  EXPECT_EQ(testing::CountLines(g.Report(a), "Naval combat in June 1943."), 0);
  EXPECT_EQ(testing::CountLines(g.Report(b), "Naval combat in June 1943."), 1);
}

}  // namespace
}  // namespace ironstrait
