// Minefields: the chance of a draw against the count of enemy mines, a field used up after
// its last mine, ships that sink on mines booked once, one troopship draw per 500 men,
// minelaying whose sum carries from ship to ship, merchant losses only where traffic runs,
// and sweepers that never remove more than is there.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/sea_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::SeaGame;
using testing::ShipClass;

struct Minefield {
  SeaGame g;
  Location* port = nullptr;
  Location* sea = nullptr;
  Minefield() {
    port = g.Land("Port Moresby", Nations::BRITAIN, Teams::ALLIED);
    sea = g.Sea("Coral Sea");
    g.Begin();
  }
  // Axis ships arriving where the Allies laid `mines`.
  TaskForce* Arrivals(int mines, const std::vector<ShipClass>& ships) {
    port->MinesPresent[Teams::ALLIED] = mines;
    std::vector<WarshipType*> classes;
    for (const ShipClass& c : ships) classes.push_back(g.Class(c));
    return g.Fleet(port, Nations::JAPAN, classes, "Invasion Force");
  }
};

// A draw hits when the chance, per hundred, is above a whole number from 0 to 99: about
// 0.14 for one mine (only a 0 hits), 11.7 for a hundred.
TEST(Mines, ChanceAgainstTheDraw) {
  struct Case {
    int mines;
    double draw;
    bool hit;
  };
  const Case cases[] = {{1, 0, true}, {1, 1, false}, {100, 11, true}, {100, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mines << " mines, draw " << c.draw);
    Minefield f;
    TaskForce* t = f.Arrivals(c.mines, {{.Hitpoints = 1e6f}});
    // The second draw of the ship misses.
    Random::Script({c.draw, 1000, 99});
    f.g.game.SimulateMineHits(t);
    EXPECT_EQ(f.port->MinesPresent[Teams::ALLIED], c.hit ? c.mines - 1 : c.mines);
    EXPECT_FLOAT_EQ(f.port->MineThreat[Teams::AXIS], c.hit ? 10 : 0);
    EXPECT_FLOAT_EQ(t->Ships[0]->Damage, c.hit ? 1000 : 0);
    const AAR& R = f.g.Report(f.port);
    EXPECT_EQ(testing::CountLines(R, t->Ships[0]->FullName() + " hits sea mine."), c.hit ? 1 : 0);
    EXPECT_EQ(R.Interesting, c.hit);
    EXPECT_EQ(testing::HasHistory(R, "Axis ships run into minefield"), c.hit);
    // The force is recorded for the replay as soon as a field threatens it.
    ASSERT_EQ(R.InvolvedTaskForce.size(), 1u);
    EXPECT_EQ(R.InvolvedTaskForce[0]->ShipsThatHitMines.size(), c.hit ? 1u : 0u);
  }
}

// Without enemy mines nobody draws; after the last mine no further draw is made.
TEST(Mines, FieldIsUsedUpByItsLastMine) {
  {
    Minefield f;
    TaskForce* t = f.Arrivals(0, {{}, {}});
    Random::Script({0, 0, 0});
    f.g.game.SimulateMineHits(t);
    EXPECT_EQ(Random::ScriptedRemaining(), 3u);
    EXPECT_TRUE(f.g.Report(f.port).InvolvedTaskForce.empty());
  }
  Minefield f;
  TaskForce* t = f.Arrivals(1, {{.Hitpoints = 1e6f}, {.Hitpoints = 1e6f}, {.Hitpoints = 1e6f}});
  Random::Script({0, 1000, 0, 0, 0});
  f.g.game.SimulateMineHits(t);
  EXPECT_EQ(Random::ScriptedRemaining(), 3u);
  EXPECT_EQ(f.port->MinesPresent[Teams::ALLIED], 0);
  EXPECT_FLOAT_EQ(t->Ships[1]->Damage, 0);
}

// The ship that takes a sunk ship's place in the list is still visited, and the sunk one
// appears once in the report's and the record's losses.
TEST(Mines, ShipSunkOnAMineIsBookedOnce) {
  Minefield f;
  TaskForce* t = f.Arrivals(10, {{.Hitpoints = 500}, {.Hitpoints = 500}});
  Ship* first = t->Ships[0];
  Ship* second = t->Ships[1];
  // Hit, 700 damage sinks it, the crew lost; the second ship's two draws; one to spare.
  Random::Script({0, 700, 50, 99, 99, 5});
  f.g.game.SimulateMineHits(t);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  EXPECT_EQ(t->Ships, std::vector<Ship*>{second});
  const AAR& R = f.g.Report(f.port);
  EXPECT_EQ(R.ShipLosses, std::vector<Ship*>{first});
  ASSERT_EQ(R.InvolvedTaskForce.size(), 1u);
  EXPECT_EQ(R.InvolvedTaskForce[0]->ShipLosses, std::vector<Ship*>{first});
  EXPECT_EQ(R.InvolvedTaskForce[0]->ShipsThatHitMines, std::vector<Ship*>{first});
  EXPECT_EQ(testing::CountLines(R, "    " + first->FullName() + " sinks from damage!."), 1);
  EXPECT_EQ(f.g.game.ShipCasualties[Teams::AXIS], 1);
  EXPECT_EQ(f.g.game.SailorCasualties[Teams::AXIS], 50);
  EXPECT_EQ(f.port->MinesPresent[Teams::ALLIED], 9);
}

// One troopship per 500 men, each with its own draw.
TEST(Mines, OneTroopshipDrawPer500Men) {
  struct Case {
    int men;
    size_t draws;
  };
  for (const Case c : {Case{999, 1}, Case{499, 0}, Case{500, 1}, Case{1500, 3}}) {
    SCOPED_TRACE(c.men);
    Minefield f;
    f.port->MinesPresent[Teams::AXIS] = 100;
    Division* d = f.g.Troops(f.port, Nations::US, c.men);
    Random::Script({99, 99, 99, 99});
    f.g.game.SimulateLandUnitMineHits(d, f.port);
    EXPECT_EQ(4 - Random::ScriptedRemaining(), c.draws);
    EXPECT_EQ(f.g.Report(f.port).InvolvedDivision.size(), c.draws > 0 ? 1u : 0u);
  }
}

TEST(Mines, TroopshipHitTakesLessThanItsShareOfTanksAndGuns) {
  Minefield f;
  f.port->MinesPresent[Teams::AXIS] = 100;
  Division* d = f.g.Troops(f.port, Nations::US, 1000, 10, 4, "1st Marine Division");
  // Hit; 300 men, 3 tanks (of 0-4), 1 gun (of 0-1); the second troopship misses.
  Random::Script({0, 300, 3, 1, 99});
  f.g.game.SimulateLandUnitMineHits(d, f.port);
  EXPECT_EQ(d->Strength, 700);
  EXPECT_EQ(d->Armour, 7);
  EXPECT_EQ(d->Guns, 3);
  EXPECT_FLOAT_EQ(d->Morale, 80);  // mines cost no morale
  const AAR& R = f.g.Report(f.port);
  EXPECT_EQ(testing::CountLines(R,
                                "Transport ship carrying 1st Marine Division hits sea mine. "
                                "Losses: 300 men, 3 tanks, 1 gun."),
            1);
  EXPECT_TRUE(testing::HasHistory(R, "Allied troopships run into minefield"));
  EXPECT_EQ(R.InfantryLosses[Teams::ALLIED], 300);
  ASSERT_EQ(R.InvolvedDivision.size(), 1u);
  EXPECT_EQ(R.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_LEAVING);
  EXPECT_EQ(R.InvolvedDivision[0]->Losses_Men, 300);
  EXPECT_EQ(f.port->MinesPresent[Teams::AXIS], 99);
  EXPECT_FLOAT_EQ(f.port->MineThreat[Teams::ALLIED], 10);
}

// Each ship adds a third of its load less a draw of 0-9; the sum carries over, and a ship
// learns only once the sum is positive.
TEST(Mines, MinelayingSumCarriesFromShipToShip) {
  struct Case {
    std::vector<int> loads;
    std::vector<double> draws;
    int laid;
    std::vector<float> experience;
  };
  const Case cases[] = {
      {{3}, {0}, 1, {21}},
      {{3}, {1}, 0, {20}},
      {{30, 30}, {9, 5}, 6, {21, 21}},
      {{3, 30}, {5, 3}, 3, {20, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laid);
    Minefield f;
    std::vector<WarshipType*> classes;
    for (int load : c.loads)
      classes.push_back(f.g.Class({.Class = WarshipType::MINELAYER, .Mines = load}));
    TaskForce* t = f.g.Fleet(f.port, Nations::JAPAN, classes, "Minelayers");
    f.g.Give(t, f.port, Order::ORDER_LAY_MINES_SEA);
    Random::Script(c.draws);
    f.g.Phase().RaidConvoysAndLayMines();
    EXPECT_EQ(f.port->MinesPresent[Teams::AXIS], c.laid);
    for (size_t i = 0; i < c.experience.size(); i++)
      EXPECT_FLOAT_EQ(t->Ships[i]->Experience, c.experience[i]);
    const AAR& R = f.g.Report(f.port);
    EXPECT_EQ(testing::CountLines(
                  R, "Minelayers lays " + std::to_string(c.laid) + " mines near Port Moresby."),
              c.laid > 0 ? 1 : 0);
    EXPECT_EQ(testing::HasHistory(R, "Axis ships lay minefield"), c.laid > 0);
    EXPECT_EQ(R.InvolvedTaskForce.size(), c.laid > 0 ? 1u : 0u);
  }
}

// Laying or sweeping mines is worth reviewing when the enemy is there to see it, in a
// two-player game, or for the player's own side.
TEST(Mines, MineWorkIsInterestingWhenSomeoneCares) {
  struct Case {
    int layer;
    bool enemyPresent;
    int players;
    bool interesting;
  };
  const Case cases[] = {{Nations::JAPAN, false, 1, false},
                        {Nations::JAPAN, true, 1, true},
                        {Nations::JAPAN, false, 2, true},
                        {Nations::US, false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.layer << c.enemyPresent << c.players);
    Minefield f;
    GameLogic::PlayerCount = c.players;
    TaskForce* t = f.g.Fleet(
        f.sea, c.layer,
        {f.g.Class({.Class = WarshipType::MINELAYER, .Nationality = c.layer, .Mines = 30})});
    if (c.enemyPresent) f.g.Troops(f.sea, Nations::US, 5000);
    f.g.Give(t, f.sea, Order::ORDER_LAY_MINES_SEA);
    Random::Script({0});
    f.g.Phase().RaidConvoysAndLayMines();
    EXPECT_EQ(f.g.Report(f.sea).Interesting, c.interesting);
  }
}

// Merchant ships sail only where there is traffic: a ship per 3000 / 168 of it. The tonnage
// lost cuts the holder's industry by one point per 168 tons.
TEST(Mines, MerchantShipsLostToMines) {
  {
    Minefield f;
    f.port->MinesPresent[Teams::AXIS] = 100;
    f.port->MerchantsRemaining = 17;  // below one ship
    Random::Script({0, 0});
    f.g.Phase().SinkMerchantsOnMines();
    EXPECT_EQ(Random::ScriptedRemaining(), 2u);
    EXPECT_EQ(f.g.Report(f.port).MerchantLosses[Teams::ALLIED], 0);
  }
  Minefield f;
  f.port->MinesPresent[Teams::AXIS] = 100;
  f.port->MerchantsRemaining = 120;  // 6 ships
  f.sea->MinesPresent[Teams::AXIS] = 100;
  f.sea->MerchantsRemaining = 120;  // ocean traffic is not mined
  Random::Script({0, 200, 99, 99, 99, 99, 99, 7});
  f.g.Phase().SinkMerchantsOnMines();
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  const AAR& R = f.g.Report(f.port);
  EXPECT_EQ(R.MerchantLosses[Teams::ALLIED], 1);
  EXPECT_EQ(R.MerchantTonnageLosses[Teams::ALLIED], 2000);
  EXPECT_EQ(testing::CountLines(R, "Merchant ship (2,000) hits sea mine. ."), 1);
  EXPECT_EQ(testing::CountLines(R,
                                "Total sunk: 1 merchant ships (2,000 tons). Allied industry "
                                "score this turn is reduced by 11."),
            1);
  EXPECT_TRUE(testing::HasHistory(R, "Allied merchant ships run into minefield"));
  EXPECT_EQ(f.g.game.IndustryDamage[Teams::ALLIED], 11);
  EXPECT_EQ(f.port->MinesPresent[Teams::AXIS], 99);
  EXPECT_FLOAT_EQ(f.port->MerchantsRemaining, 120);
  EXPECT_EQ(f.sea->MinesPresent[Teams::AXIS], 100);
}

// Minesweepers and corvettes sweep where they stand, up to every enemy mine there; a
// force without them writes nothing.
TEST(Mines, SweepersRemoveAtMostWhatIsThere) {
  struct Case {
    std::vector<int> classes;
    float experience;
    int mines;
    std::vector<double> draws;
    int removed;
  };
  const Case cases[] = {
      {{WarshipType::DESTROYER}, 20, 10, {}, 0},
      // 1.571 x 3 x 200 = 942: 9 removed by the first, capped at 3; the second never sweeps.
      {{WarshipType::MINESWEEPER, WarshipType::MINESWEEPER}, 100, 3, {200}, 3},
      {{WarshipType::CORVETTE}, 20, 100, {50}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    Minefield f;
    f.port->MinesPresent[Teams::ALLIED] = c.mines;
    std::vector<WarshipType*> classes;
    for (int cls : c.classes) classes.push_back(f.g.Class({.Class = cls}));
    TaskForce* t = f.g.Fleet(f.port, Nations::JAPAN, classes, "Sweepers");
    for (Ship* s : t->Ships) s->Experience = c.experience;
    Random::Script(c.draws);
    f.g.Phase().SweepMines();
    EXPECT_EQ(f.port->MinesPresent[Teams::ALLIED], c.mines - c.removed);
    const AAR& R = f.g.Report(f.port);
    EXPECT_EQ(testing::CountLines(R, "Sweepers removes " + std::to_string(c.removed) +
                                         " Allied mines near Port Moresby."),
              c.removed > 0 ? 1 : 0);
    EXPECT_EQ(R.InvolvedTaskForce.size(), c.removed > 0 ? 1u : 0u);
    if (c.removed > 0) {
      EXPECT_FLOAT_EQ(t->Ships[0]->Experience, c.experience + 1);
    }
    if (t->Ships.size() > 1) {
      EXPECT_FLOAT_EQ(t->Ships[1]->Experience, c.experience);
    }
  }
}

}  // namespace
}  // namespace ironstrait
