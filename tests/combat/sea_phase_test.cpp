// The sea phase as a whole: its steps run in order, so a bombardment force that withdrew
// from the battle at its target has lost its order and shells nothing, while a convoy raid
// elsewhere in the same turn still acts.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/sea_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::SeaGame;

TEST(SeaPhase, LaterStepsSeeWhatTheBattleLeft) {
  SeaGame g;
  Location* pearl = g.Land("Pearl Harbor", Nations::US, Teams::ALLIED);
  Location* kwajalein = g.Land("Kwajalein", Nations::JAPAN, Teams::AXIS);
  Location* sea = g.Sea("Marshall Sea");
  Location* raided = g.Sea("Gilbert Sea");
  g.Begin();
  Division* garrison = g.Troops(kwajalein, Nations::JAPAN, 6000);
  // Surface ships without anti-submarine weapons against submarines: they never find a
  // target and sooner or later withdraw.
  TaskForce* bombarders = g.Fleet(pearl, Nations::US,
                                  {g.Class({.Class = WarshipType::BATTLESHIP,
                                            .Nationality = Nations::US,
                                            .GunPower = 2000,
                                            .Hitpoints = 1e9f})},
                                  "TF 52");
  g.Give(bombarders, kwajalein, Order::ORDER_BOMBARD, {pearl, sea, kwajalein});
  g.Fleet(
      kwajalein, Nations::JAPAN,
      {g.Class(
          {.Class = WarshipType::SUBMARINE, .Torpedo = 40, .Hitpoints = 1e9f, .Submarine = true})},
      "Submarine Squadron 7");
  TaskForce* raider = g.Fleet(
      raided, Nations::JAPAN,
      {g.Class({.Class = WarshipType::SUBMARINE, .Torpedo = 100, .Submarine = true})}, "I-26");
  g.Give(raider, raided, Order::ORDER_CONVOYATTACK);
  raided->MerchantsRemaining = 100;

  LogCapture log;
  g.game.ResolveSea();

  EXPECT_EQ(log.Count("Sea Defences at Kwajalein: True, False"), 1);
  EXPECT_EQ(bombarders->Location, kwajalein);
  const AAR& R = g.Report(kwajalein);
  EXPECT_EQ(testing::CountLines(R, "Allied fleet withdraws due to lack of anti-submarine weapons."),
            1);
  EXPECT_EQ(bombarders->Order, nullptr);
  EXPECT_EQ(R.GetLog().find("TF 52 bombards"), std::string::npos);
  EXPECT_EQ(garrison->Strength, 6000);
  EXPECT_EQ(g.game.IndustryDamage[Teams::ALLIED], 30);
}

TEST(SeaPhase, EmptyWorldDoesNothing) {
  SeaGame g;
  g.Sea("Nowhere");
  g.Begin();
  g.game.ResolveSea();
  EXPECT_FALSE(g.Report(g.map["Nowhere"]).Interesting);
}

}  // namespace
}  // namespace ironstrait
