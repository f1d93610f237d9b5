// Paradrops and strikes on moving troops: the jump's own losses, transports caught by enemy
// fighters, the third of the losses that troops on the march suffer compared with troops
// landing from ships, and the missions that leave moving troops alone.
#include <gtest/gtest.h>

#include <optional>

#include "combat/air_phase.h"
#include "engine/order.h"
#include "platform/random.h"
#include "support/air_game.h"

namespace ironstrait::testing {
namespace {

class ParadropTest : public ::testing::Test {
 protected:
  ParadropTest() {
    origin = game.Land("Rabaul", 0);
    drop = game.Land("Lae", 1);
    game.Initialise();
    fighter = game.Aircraft("P-40", AircraftType::FIGHTER);
    fighter->Armament = 40;
  }

  Division* Paratroopers(int men) {
    Division* d = game.AddDivision("Yokosuka SNLF", origin, 0, men, 10, 20);
    owned.push_back(std::make_unique<Order>(d, drop, Order::ORDER_PARADROP));
    // High in the table, clear of the slots the automatic patrols take.
    game.game.order[7999 - owned.size()] = owned.back().get();
    return d;
  }

  ~ParadropTest() override {
    for (size_t i = 1; i <= owned.size(); i++) game.game.order[7999 - i] = nullptr;
  }

  AirGame game;
  Location* origin = nullptr;
  Location* drop = nullptr;
  AircraftType* fighter = nullptr;
  std::vector<std::unique_ptr<Order>> owned;
};

// 3 to 8 per cent of the men are lost in the jump, which costs no morale.
TEST_F(ParadropTest, UnopposedJumpLosesAFewMenAndLands) {
  Division* d = Paratroopers(10000);
  game.game.ResolveAir();
  EXPECT_EQ(d->Location, drop);
  EXPECT_GE(10000 - d->Strength, 300);
  EXPECT_LE(10000 - d->Strength, 800);
  EXPECT_FLOAT_EQ(d->Morale, 100);
  EXPECT_TRUE(game.Report(drop).Interesting);
  EXPECT_EQ(game.LogCount(drop, "Paratroopers from Yokosuka SNLF land in Lae."), 1);
  EXPECT_EQ(game.LogCount(drop, "Losses during jump: "), 1);
  EXPECT_EQ(game.Report(drop).InfantryLosses[0], 10000 - d->Strength);
  int transports = 0;
  for (const auto& rec : game.Report(drop).InvolvedSquadron)
    if (rec->Role == ActionDisplaySquadron::ROLE_PARADROP) transports++;
  EXPECT_EQ(transports, 2);
}

// Fighters over the drop zone catch the transports; a division shot down to nothing still
// ends at its target, and writes no landing line.
TEST_F(ParadropTest, TransportsCaughtByFightersAndADivisionLostInTheAir) {
  Division* d = Paratroopers(100);
  game.AddSquadron("8th FG", drop, 1, fighter, 20);
  game.game.ResolveAir();
  EXPECT_EQ(d->Location, drop);
  EXPECT_EQ(game.LogCount(drop,
                          "Transport aircraft carrying Yokosuka SNLF intercepted by 8th FG "
                          "(P-40) over Lae; casualties: 100 men"),
            1);
  EXPECT_EQ(game.LogCount(drop, "Paratroopers from"), 0);
}

class MovingTroopsTest : public ::testing::Test {
 protected:
  MovingTroopsTest() {
    origin = game.Land("Buna", 0);
    dest = game.Land("Kokoda", 1);
    game.Initialise();
    attacker = game.Aircraft("A-20", AircraftType::LEVEL_BOMBER);
    attacker->Armament = 20;
    attacker->BombLoad = 900;
    attacker->Maneuverability = 40;
  }

  // Men lost by a division of 20,000 moving to Kokoda under one squadron with this order.
  int MenLost(bool aboard, int squadronOrder) {
    Division* d = game.AddDivision("South Seas Det", origin, 0, 20000, 0, 0);
    d->AboardShips = aboard;
    Order move(d, dest, aboard ? Order::ORDER_MOVE_SEATRANSPORT : Order::ORDER_MOVE_GROUND);
    game.game.order[7000] = &move;
    Squadron* s = game.AddSquadron("3rd BG", dest, 1, attacker, 20);
    std::optional<Order> mission;
    if (squadronOrder) {
      mission.emplace(s, dest, squadronOrder);
      game.game.order[7001] = &*mission;
    }
    AirPhase p(game.game);
    p.SetUp();
    if (s->Order) s->Location = dest;
    p.StrikeMovingTroops();
    game.game.order[7000] = game.game.order[7001] = nullptr;
    const int lost = 20000 - d->Strength;
    game.uman->RemoveDivision(d);
    game.uman->RemoveSquadron(s);
    return lost;
  }

  AirGame game;
  Location* origin = nullptr;
  Location* dest = nullptr;
  AircraftType* attacker = nullptr;
};

TEST_F(MovingTroopsTest, MarchingTroopsSufferAThirdOfALanding) {
  Random::Seed(5);
  const int landing = MenLost(true, 0);
  Random::Seed(5);
  const int marching = MenLost(false, 0);
  ASSERT_GT(landing, 30);
  EXPECT_NEAR(marching, landing / 3.0, 1.0);
}

TEST_F(MovingTroopsTest, KamikazeNuclearAndReconFlightsLeaveMovingTroopsAlone) {
  struct Case {
    int order;
    bool attacks;
  };
  const Case cases[] = {{Order::ORDER_KAMIKAZE, false}, {Order::ORDER_NUCLEARSTRIKE, false},
                        {Order::ORDER_RECON, false},    {Order::ORDER_CAP, true},
                        {Order::ORDER_STRIKE, true},    {Order::ORDER_REBASE, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Order::GetDescription(c.order));
    EXPECT_EQ(MenLost(true, c.order) > 0, c.attacks);
  }
}

}  // namespace
}  // namespace ironstrait::testing
