// One engagement in the air: who may fight, evasion by a mission, the fuel that bounds an
// engagement, the defender's pass that may count one attacker loss more than it brought, the
// grounding that keeps the order in the table, and the bookkeeping of aircraft and crews lost.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/air_phase.h"
#include "engine/order.h"
#include "platform/random.h"
#include "support/air_game.h"

namespace ironstrait::testing {
namespace {

class AirCombatTest : public ::testing::Test {
 protected:
  AirCombatTest() {
    base = game.Land("Rabaul", 0);
    target = game.Land("Port Moresby", 1);
    game.Initialise();
    fighter = game.Aircraft("A6M Zero", AircraftType::FIGHTER);
    bomber = game.Aircraft("B-17", AircraftType::LEVEL_BOMBER);
  }

  AirGame game;
  Location* base = nullptr;
  Location* target = nullptr;
  AircraftType* fighter = nullptr;
  AircraftType* bomber = nullptr;
};

TEST_F(AirCombatTest, GroundedSquadronGivesNoResultNoLineNoExperience) {
  Squadron* a = game.AddSquadron("1st Sentai", target, 0, fighter, 10, 30);
  Squadron* b = game.AddSquadron("8th FG", target, 1, fighter, 10, 30);
  for (Squadron* grounded : {a, b}) {
    SCOPED_TRACE(grounded->Name);
    a->Grounded = b->Grounded = false;
    grounded->Grounded = true;
    const std::string before = game.Report(target).GetLog();
    const std::array<int, 2> r =
        game.game.AirCombat(a, 10, 1, 0.5f, b, 10, 1, 0.5f, 0, AAR::CATEGORY_CAP);
    EXPECT_EQ(r, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(game.Report(target).GetLog(), before);
    EXPECT_FLOAT_EQ(a->Experience, 30);
    EXPECT_FLOAT_EQ(b->Experience, 30);
  }
  EXPECT_EQ(game.game.AirCombat(nullptr, 1, 1, 0.5f, b, 1, 1, 0.5f, 0, 0),
            (std::array<int, 2>{0, 0}));
}

// Unarmed aircraft circle each other until the fuel runs out: the low-fuel line once at 1,
// the abort at 0, and both squadrons grounded without their orders, which stay in the table.
TEST_F(AirCombatTest, FuelBoundsTheEngagementWithOneWarningThenAnAbort) {
  fighter->Fuel = 3;
  fighter->Speed = 300;
  Squadron* a = game.AddSquadron("1st Sentai", target, 0, fighter, 10);
  Squadron* b = game.AddSquadron("8th FG", target, 1, fighter, 10);
  game.Order(a, target, Order::ORDER_CAP);
  game.Order(b, target, Order::ORDER_CAP);
  a->FuelRemaining = b->FuelRemaining = 3;
  const ironstrait::Order* orders[] = {a->Order, b->Order};
  const int tabled = game.game.OrderTableCount();
  const std::array<int, 2> r =
      game.game.AirCombat(a, 10, 1, 0.5f, b, 10, 1, 0.5f, 0, AAR::CATEGORY_CAP);
  EXPECT_EQ(r, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(game.LogCount(target, "Dogfight commences between 10x A6M Zero and 10x A6M Zero"), 1);
  EXPECT_EQ(game.LogCount(target, "1st Sentai is low on fuel and ammunition."), 1);
  EXPECT_EQ(game.LogCount(target, "8th FG is low on fuel and ammunition."), 1);
  EXPECT_EQ(game.LogCount(target, "1st Sentai aborts mission - out of fuel and ammunition."), 1);
  EXPECT_EQ(game.LogCount(target, "8th FG aborts mission - out of fuel and ammunition."), 1);
  EXPECT_EQ(a->FuelRemaining, 0);
  for (Squadron* s : {a, b}) {
    EXPECT_TRUE(s->Grounded);
    EXPECT_EQ(s->Order, nullptr);
  }
  EXPECT_EQ(game.game.OrderTableCount(), tabled);
  for (const ironstrait::Order* o : orders) {
    EXPECT_NE(std::find(game.game.order.begin(), game.game.order.end(), o), game.game.order.end());
  }
  EXPECT_EQ(orders[0]->Unit, a);
}

// A fast bomber on a mission outruns the interceptor: one line in its own report, nothing
// lost, nobody gains experience, and it flies on with its order.
TEST_F(AirCombatTest, FastMissionEvadesAndKeepsItsOrder) {
  bomber->Speed = 1000;
  fighter->Speed = 1;
  Squadron* interceptor = game.AddSquadron("8th FG", target, 1, fighter, 10, 20);
  Squadron* mission = game.AddSquadron("Kokutai", base, 0, bomber, 10, 20);
  game.Order(mission, target, Order::ORDER_RECON);
  mission->Location = target;
  const std::array<int, 2> r = game.game.AirCombat(interceptor, 10, 1, 0.75f, mission, 10, 0.8f,
                                                   0.2f, 0, AAR::CATEGORY_INTERCEPT);
  EXPECT_EQ(r, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(game.LogCount(target, "Kokutai evades 8th FG and continues mission."), 1);
  EXPECT_EQ(game.LogCount(target, "Dogfight"), 0);
  EXPECT_FLOAT_EQ(interceptor->Experience, 20);
  EXPECT_FLOAT_EQ(mission->Experience, 20);
  ASSERT_NE(mission->Order, nullptr);
  EXPECT_FALSE(mission->Grounded);
}

// The attacker's last aircraft falls to the defender's gunners in its own pass; the
// defender's first pass still runs and counts one more attacker loss. Taking the losses
// removes only the aircraft the squadron has.
TEST_F(AirCombatTest, DefendersFirstPassMayCountOneLossMoreThanTheAttackerBrought) {
  AircraftType* slow = game.Aircraft("Slow", AircraftType::FIGHTER);
  slow->Speed = 1;
  slow->Maneuverability = 1000;
  AircraftType* gunship = game.Aircraft("Gunship", AircraftType::LEVEL_BOMBER);
  gunship->Speed = 1;
  gunship->Maneuverability = 1;
  gunship->Armament = 1000;
  gunship->DefensiveArmament = 1000;
  Squadron* attacker = game.AddSquadron("Attacker", target, 0, slow, 1);
  Squadron* defender = game.AddSquadron("Defender", target, 1, gunship, 5);
  const std::array<int, 2> r =
      game.game.AirCombat(attacker, 1, 1, 0.5f, defender, 5, 1, 0.5f, 0, AAR::CATEGORY_CAP);
  EXPECT_EQ(r[0], 2);
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(game.LogCount(target, "Slow shot down by defensive gunner in Gunship."), 1);
  EXPECT_EQ(game.LogCount(target, "Slow shot down by Gunship."), 1);
  EXPECT_EQ(defender->TotalKills, 2);
  EXPECT_EQ(game.LogCount(target, "Attacker destroyed."), 1);
  game.game.AircraftCasualties = {0, 0};
  game.game.AddAirLosses(attacker, r[0]);
  EXPECT_EQ(attacker->Strength, 0);
  EXPECT_EQ(game.game.AircraftCasualties[0], 1);
}

// Losses beyond the strength remove only the strength; crews die only with those aircraft.
TEST_F(AirCombatTest, AirLossesTakeAtMostTheStrengthAndCountCrews) {
  struct Case {
    int strength, losses, removed;
  };
  const Case cases[] = {{10, 3, 3}, {10, 25, 10}, {10, -4, 0}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.losses);
    GameLogic& g = game.game;
    g.AircraftCasualties = g.AircrewCasualties = g.TotalCasualties = {0, 0};
    Squadron* s = game.AddSquadron("Sqn", base, 0, bomber, c.strength);
    bomber->Crew = 10;
    g.AddAirLosses(s, c.losses);
    EXPECT_EQ(s->Strength, c.strength - c.removed);
    EXPECT_EQ(g.AircraftCasualties[0], c.removed);
    EXPECT_LE(g.AircrewCasualties[0], 10 * c.removed);
    EXPECT_GE(g.AircrewCasualties[0], 0);
    EXPECT_EQ(g.TotalCasualties[0], g.AircrewCasualties[0]);
    EXPECT_EQ(g.AircraftCasualties[1], 0);
  }
  game.game.AddAirLosses(nullptr, 5);  // ignored
}

}  // namespace
}  // namespace ironstrait::testing
