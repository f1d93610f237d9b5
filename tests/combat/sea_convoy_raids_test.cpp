// Convoy raids: the tonnage to sink grows with the merchant traffic and the raider's power,
// the last ship always counts whole, every ship of the raider reports its tally, the enemy's
// industry falls by the raid value whatever was sunk, and traffic never goes below zero.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/text_format.h"
#include "support/sea_game.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::SeaGame;

struct Convoys {
  SeaGame g;
  Location* truk = nullptr;  // Axis base
  Location* sea = nullptr;
  Convoys() {
    truk = g.Land("Truk", Nations::JAPAN, Teams::AXIS);
    sea = g.Sea("Makassar Strait");
    g.Begin();
  }
  // Three ships; the first carries all the torpedo power.
  TaskForce* Raiders(Location* at, float torpedo, float guns = 0) {
    TaskForce* t = g.Fleet(at, Nations::JAPAN,
                           {g.Class({.Class = WarshipType::SUBMARINE,
                                     .GunPower = guns,
                                     .Torpedo = torpedo,
                                     .Submarine = true}),
                            g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true}),
                            g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true})},
                           "Sub Squadron 6");
    g.Give(t, at, Order::ORDER_CONVOYATTACK);
    return t;
  }
};

// Traffic 100 and torpedo power 100: a raid value of 30 and 8400 tons to sink, which takes
// one to three merchant ships.
TEST(ConvoyRaids, ExampleRaidSinksOneToThreeShips) {
  struct Case {
    std::vector<double> draws;  // per sinking: tonnage / 100, credited ship
    std::vector<int> counts;
    std::vector<int> tons;
  };
  const Case cases[] = {
      // The one draw overshoots 8400 tons and still counts whole.
      {{129, 0}, {1, 0, 0}, {12900, 0, 0}},
      {{30, 0, 30, 2, 30, 0}, {2, 0, 1}, {6000, 0, 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts[0]);
    Convoys w;
    w.sea->MerchantsRemaining = 100;
    TaskForce* t = w.Raiders(w.sea, 100);
    Random::Script(c.draws);
    w.g.Phase().RaidConvoysAndLayMines();
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
    const AAR& R = w.g.Report(w.sea);
    int total = 0, tonnage = 0;
    for (size_t i = 0; i < 3; i++) {
      const Ship* s = t->Ships[i];
      EXPECT_EQ(s->MerchantKills, c.counts[i]);
      EXPECT_EQ(s->MerchantTonnage, c.tons[i]);
      EXPECT_FLOAT_EQ(s->Experience, 20.0f + 2 * c.counts[i]);
      const std::string ships = c.counts[i] == 1 ? " ship (" : " ships (";
      EXPECT_EQ(testing::CountLines(R, "    " + s->Name + " sinks " + std::to_string(c.counts[i]) +
                                           ships + TextFormat::N0(c.tons[i]) + " tons)."),
                1);
      total += c.counts[i];
      tonnage += c.tons[i];
    }
    EXPECT_EQ(testing::CountLines(R,
                                  "Sub Squadron 6 searches for Allied merchant convoys near "
                                  "Makassar Strait."),
              1);
    EXPECT_EQ(
        testing::CountLines(R, "Total: " + std::to_string(total) + " merchant ships (" +
                                   TextFormat::N0(tonnage) +
                                   " tons). Allied industry score this turn is reduced by 30."),
        1);
    EXPECT_EQ(w.g.game.IndustryDamage[Teams::ALLIED], 30);
    EXPECT_FLOAT_EQ(w.sea->MerchantsRemaining, 70);
    EXPECT_EQ(R.MerchantLosses[Teams::ALLIED], total);
    EXPECT_EQ(R.MerchantTonnageLosses[Teams::ALLIED], tonnage);
    EXPECT_TRUE(testing::HasHistory(R, "Axis submarines attack Allied merchant convoys"));
    ASSERT_EQ(R.InvolvedTaskForce.size(), 1u);
    EXPECT_TRUE(R.InvolvedTaskForce[0]->MerchantAttack);
  }
}

// At its own team's land base a raider finds nothing; an ocean area is always raided.
TEST(ConvoyRaids, NothingToRaidAtOwnBase) {
  Convoys w;
  w.truk->MerchantsRemaining = 100;
  w.Raiders(w.truk, 100);
  w.g.Phase().RaidConvoysAndLayMines();
  const AAR& R = w.g.Report(w.truk);
  EXPECT_EQ(testing::CountLines(R,
                                "Sub Squadron 6 fails to locate any Allied merchant ships near "
                                "Truk."),
            1);
  EXPECT_EQ(w.g.game.IndustryDamage[Teams::ALLIED], 0);
  EXPECT_FLOAT_EQ(w.truk->MerchantsRemaining, 100);

  Convoys own;
  own.sea->Team = Teams::AXIS;
  own.sea->MerchantsRemaining = 100;
  own.Raiders(own.sea, 100);
  own.g.Phase().RaidConvoysAndLayMines();
  EXPECT_EQ(own.g.game.IndustryDamage[Teams::ALLIED], 30);
}

// A raid worth more than the traffic left empties it, no further; a raider without
// torpedoes or guns, or where nothing sails, writes nothing.
TEST(ConvoyRaids, TrafficNeverBelowZeroAndNothingFromNothing) {
  struct Case {
    float traffic, torpedo, guns;
    int damage;
  };
  // 10 x 10000 x 0.003 + 10 x 1000 x 0.0012 = 312.
  const Case cases[] = {{10, 10000, 1000, 312}, {100, 0, 0, 0}, {0, 100, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Convoys w;
    w.sea->MerchantsRemaining = c.traffic;
    w.Raiders(w.sea, c.torpedo, c.guns);
    w.g.Phase().RaidConvoysAndLayMines();
    EXPECT_EQ(w.g.game.IndustryDamage[Teams::ALLIED], c.damage);
    if (c.damage > 0) {
      EXPECT_FLOAT_EQ(w.sea->MerchantsRemaining, 0);
    } else {
      EXPECT_FLOAT_EQ(w.sea->MerchantsRemaining, c.traffic);
      EXPECT_EQ(w.g.Report(w.sea).GetLog().find("Sub Squadron 6"), std::string::npos);
    }
  }
}

// A force that withdrew from battle raids no more this turn.
TEST(ConvoyRaids, WithdrawnRaiderStaysIdle) {
  Convoys w;
  w.sea->MerchantsRemaining = 100;
  TaskForce* t = w.Raiders(w.sea, 100);
  w.g.Phase().Withdrawn[static_cast<size_t>(t->Index)] = true;
  w.g.Phase().RaidConvoysAndLayMines();
  EXPECT_EQ(w.g.game.IndustryDamage[Teams::ALLIED], 0);
}

}  // namespace
}  // namespace ironstrait
