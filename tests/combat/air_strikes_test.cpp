// Missions over land: reconnaissance that finds or does not find the enemy, strategic
// bombing that hits nothing, ground strikes held to half of a division per phase, flak that
// spares a lone aircraft, and airfield raids that never take a squadron's last aircraft.
#include <gtest/gtest.h>

#include "combat/air_phase.h"
#include "engine/order.h"
#include "support/air_game.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

class AirStrikesTest : public ::testing::Test {
 protected:
  AirStrikesTest() {
    home = game.Land("Rabaul", 0);
    target = game.Land("Port Moresby", 1);
    game.Initialise();
    bomber = game.Aircraft("G4M Betty", AircraftType::DIVE_BOMBER);
    bomber->BombLoad = 1000;
    bomber->Maneuverability = 100;
    bomber->Armament = 20;
    fighter = game.Aircraft("P-40", AircraftType::FIGHTER);
  }

  // The squadron over its target, ready for one mission.
  AirPhase& Ready(Squadron* s, int order) {
    game.Order(s, target, order);
    phase = std::make_unique<AirPhase>(game.game);
    phase->SetUp();
    phase->BuildStrikeCaps();
    return *phase;
  }

  AirGame game;
  Location* home = nullptr;
  Location* target = nullptr;
  AircraftType* bomber = nullptr;
  AircraftType* fighter = nullptr;
  std::unique_ptr<AirPhase> phase;
};

// Interesting when the enemy is found, in a two-player game, or for the player's own side;
// the computer's flight over an empty place in a one-player game is not worth a review.
TEST_F(AirStrikesTest, ReconnaissanceIsInterestingOnlyWhenItMatters) {
  struct Case {
    int team, players;
    bool enemy, interesting;
  };
  const Case cases[] = {
      {0, 1, false, false}, {0, 1, true, true}, {0, 2, false, true}, {1, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.team << c.players << c.enemy);
    AirGame g;
    Location* base = g.Land("Base", c.team);
    Location* over = g.Land("Over", 1 - c.team);
    g.Initialise();
    GameLogic::PlayerCount = c.players;
    Squadron* s = g.AddSquadron("Recon", base, c.team, g.Aircraft("Recon", AircraftType::RECON), 5);
    if (c.enemy) g.AddDivision("Enemy", over, 1 - c.team, 1000);
    g.Order(s, over, Order::ORDER_RECON);
    g.game.ResolveAir();
    EXPECT_EQ(g.Report(over).Interesting, c.interesting);
    EXPECT_FLOAT_EQ(s->Experience, 2);
  }
}

TEST_F(AirStrikesTest, StrategicBombingThatHitsNothingWritesNothingButCountsTonnage) {
  target->Size = 0;  // nothing left to damage
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 10, 10);
  AirPhase& p = Ready(s, Order::ORDER_STRATEGICBOMBING);
  const std::string before = game.Report(target).GetLog();
  p.FlyStrategicBombing(s);
  EXPECT_EQ(game.Report(target).GetLog(), before);
  EXPECT_TRUE(game.Report(target).HistoryString.empty());
  EXPECT_TRUE(game.Report(target).InvolvedSquadron.empty());
  EXPECT_FLOAT_EQ(s->Experience, 10);
  EXPECT_FLOAT_EQ(s->BombTonnage, 1000 * 10 * 2 * 0.001f);
  EXPECT_EQ(game.game.IndustryDamage[1], 0);
}

TEST_F(AirStrikesTest, StrategicBombingDamagesTheOwnersIndustry) {
  target->Size = 100;
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 10);
  Ready(s, Order::ORDER_STRATEGICBOMBING).FlyStrategicBombing(s);
  // 1000 x (e x 1.0 x 10) / 100, with e the fair weather's 215 / 220.
  EXPECT_EQ(game.game.IndustryDamage[1], static_cast<int>(1000 * (215.0f / 220 * 1.0f * 10) / 100));
  EXPECT_EQ(game.Report(target).IndustryDamage[1], game.game.IndustryDamage[1]);
  EXPECT_EQ(game.LogCount(target, "4th Ku bombs "), 1);
  EXPECT_TRUE(game.Report(target).Interesting);
  EXPECT_EQ(game.Report(target).HistoryString,
            std::vector<std::string>{"Axis aircraft conduct strategic bombing"});
}

TEST_F(AirStrikesTest, StrikeOnOwnGroundWithoutEnemiesOnlyDamagesTheBase) {
  Location* own = game.Land("Kavieng", 0);
  game.Initialise();
  own->Size = 100;
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 20);
  game.Order(s, own, Order::ORDER_STRIKE);
  AirPhase p(game.game);
  p.SetUp();
  p.BuildStrikeCaps();
  const std::string before = game.Report(own).GetLog();
  p.FlyGroundStrike(s);
  EXPECT_GT(own->Damage, 0);
  EXPECT_EQ(game.Report(own).GetLog(), before);
  EXPECT_TRUE(game.Report(own).InvolvedSquadron.empty());
  EXPECT_FLOAT_EQ(s->BombTonnage, 0);
}

// However many strikes fall on a division in one phase, they take at most half of the men,
// tanks and guns it had when the missions began.
TEST_F(AirStrikesTest, RepeatedStrikesTakeAtMostHalfOfADivision) {
  bomber->BombLoad = 50000;
  bomber->Maneuverability = 600;
  bomber->Armament = 500;
  Division* d = game.AddDivision("Kanga Force", target, 1, 1001, 9, 7);
  std::vector<Squadron*> raids;
  for (int i = 0; i < 6; i++) {
    raids.push_back(game.AddSquadron("Raid " + std::to_string(i), home, 0, bomber, 25));
    game.Order(raids.back(), target, Order::ORDER_STRIKE);
  }
  AirPhase p(game.game);
  p.SetUp();
  p.BuildStrikeCaps();
  for (Squadron* s : raids) p.FlyGroundStrike(s);
  EXPECT_EQ(d->Strength, 1001 - 500);
  EXPECT_EQ(d->Armour, 9 - 4);
  EXPECT_EQ(d->Guns, 7 - 3);
  EXPECT_EQ(game.Report(target).InfantryLosses[1], 500);
}

// With one enemy division and J at most 1 nothing is destroyed and no experience is gained.
TEST_F(AirStrikesTest, WeakStrikeDestroysNothing) {
  bomber->BombLoad = 0;
  bomber->Armament = 0;
  Division* d = game.AddDivision("Kanga Force", target, 1, 5000, 10, 10);
  d->Entrenchment = 0;
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 1);
  Ready(s, Order::ORDER_STRIKE).FlyGroundStrike(s);
  EXPECT_EQ(d->Strength, 5000);
  EXPECT_FLOAT_EQ(s->Experience, 0);
}

// A raid spares the last aircraft of every squadron it catches on the ground: of 1 nothing,
// of 5 at most 4.
TEST_F(AirStrikesTest, AirfieldRaidNeverTakesTheLastAircraft) {
  bomber->BombLoad = 1e7f;
  bomber->Maneuverability = 1e5f;
  game.game.TimeIncrement = 30;
  Squadron* one = game.AddSquadron("Lone", target, 1, fighter, 1);
  Squadron* five = game.AddSquadron("Five", target, 1, fighter, 5);
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 25);
  AirPhase& p = Ready(s, Order::ORDER_STRIKE);
  p.FlyGroundStrike(s);
  EXPECT_EQ(one->Strength, 1);
  EXPECT_EQ(five->Strength, 1);
  EXPECT_EQ(game.Report(target).TotalAircraftLosses[1], 4);
  EXPECT_EQ(game.LogCount(target, "4th Ku bombs " + Teams::GetDescriptor(1) +
                                      " airfields in Port Moresby - losses: \n\t4x P-40."),
            1);
}

// Flak may hit a squadron of one aircraft, but half of one is none.
TEST_F(AirStrikesTest, FlakSparesALoneAircraft) {
  game.AddDivision("Kanga Force", target, 1, 5000, 0, 100000);
  Squadron* s = game.AddSquadron("4th Ku", home, 0, bomber, 1);
  AirPhase& p = Ready(s, Order::ORDER_STRIKE);
  p.FlyGroundStrike(s);
  EXPECT_EQ(p.OnHand(s), 1);
}

}  // namespace
}  // namespace ironstrait::testing
