// The frame of the air phase: automatic patrols of idle fighters, intelligence from presence
// and reconnaissance, patrol duels in slot order, interception, losses taken at the end and
// the return of every survivor to its home base, with removed units left out.
#include "combat/air_phase.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/order.h"
#include "support/air_game.h"

namespace ironstrait::testing {
namespace {

class AirPhaseTest : public ::testing::Test {
 protected:
  AirPhaseTest() {
    home = game.Land("Rabaul", 0);
    target = game.Land("Port Moresby", 1);
    allied = game.Land("Milne Bay", 1);
    game.Initialise();
    fighter = game.Aircraft("A6M Zero", AircraftType::FIGHTER);
    bomber = game.Aircraft("G4M Betty", AircraftType::LEVEL_BOMBER);
    recon = game.Aircraft("C5M Babs", AircraftType::RECON);
  }

  AirGame game;
  Location* home = nullptr;
  Location* target = nullptr;
  Location* allied = nullptr;
  AircraftType* fighter = nullptr;
  AircraftType* bomber = nullptr;
  AircraftType* recon = nullptr;
};

TEST_F(AirPhaseTest, IdleFighterPatrolsItsBaseEvenWithNoEnemy) {
  Squadron* f = game.AddSquadron("Tainan Ku", home, 0, fighter, 12);
  Squadron* b = game.AddSquadron("4th Ku", home, 0, bomber, 12);
  AirPhase phase(game.game);
  phase.SetUp();
  ASSERT_NE(f->Order, nullptr);
  EXPECT_EQ(f->Order->Type, Order::ORDER_CAP);
  EXPECT_EQ(f->Order->Location, home);
  EXPECT_EQ(b->Order, nullptr);
  phase.FlyCombatAirPatrols();
  EXPECT_EQ(game.LogCount(home, "Tainan Ku (A6M Zero) conducts combat air patrol over Rabaul."), 1);
  EXPECT_EQ(game.LogCount(home, "4th Ku"), 0);
  ASSERT_EQ(game.Report(home).InvolvedSquadron.size(), 1u);
  EXPECT_EQ(game.Report(home).InvolvedSquadron[0]->Role, ActionDisplaySquadron::ROLE_CAP);
  EXPECT_EQ(game.Report(home).InvolvedSquadron[0]->Fate, ActionDisplaySquadron::FATE_SUCCESS);
}

// Presence adds the aircraft count at the target; a reconnaissance flight adds
// 0.9 x 10 + 5 more, and a reconnaissance aircraft 0.9 x 10 x 5 on top: 69 in all.
TEST_F(AirPhaseTest, ReconnaissanceRaisesTheTargetsIntelligence) {
  struct Case {
    AircraftType* type;
    float gain;
  };
  const Case cases[] = {{recon, 69}, {bomber, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->Name);
    target->IntelLevel = {0, 0};
    Squadron* s = game.AddSquadron("Recon", home, 0, c.type, 10, 0);
    game.Order(s, target, Order::ORDER_RECON);
    AirPhase phase(game.game);
    phase.SetUp();
    EXPECT_EQ(s->Location, target);
    EXPECT_NEAR(target->IntelLevel[0], c.gain, 1e-4);
    EXPECT_FLOAT_EQ(target->IntelLevel[1], 0);
    game.game.DeleteOrder(s->Order);
    game.uman->RemoveSquadron(s);
  }
}

// Two patrols over one place: the lower slot attacks first, then the higher one in its own
// turn, while both can fly. Long fuel and unarmed aircraft keep both in the air.
TEST_F(AirPhaseTest, OpposingPatrolsEachAttackInSlotOrder) {
  fighter->Fuel = 5000;
  AircraftType* allied_fighter = game.Aircraft("P-40", AircraftType::FIGHTER);
  allied_fighter->Fuel = 5000;
  game.AddSquadron("Tainan Ku", target, 0, fighter, 20);
  game.AddSquadron("8th FG", target, 1, allied_fighter, 20);
  AirPhase phase(game.game);
  phase.SetUp();
  phase.FlyCombatAirPatrols();
  const std::string& log = game.Report(target).GetLog();
  const size_t first = log.find("Tainan Ku attacks 8th FG.");
  const size_t second = log.find("8th FG attacks Tainan Ku.");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
}

// A mission shot down to nothing by the patrol is recorded as lost and flies no mission.
TEST_F(AirPhaseTest, MissionShotDownIsRecordedLostAndFliesNoMission) {
  AircraftType* ace = game.Aircraft("Ace", AircraftType::FIGHTER);
  ace->Speed = 500;
  ace->Maneuverability = 500;
  ace->Armament = 1000;
  ace->MaxAltitude = 20000;
  ace->Fuel = 50;
  Squadron* patrol = game.AddSquadron("8th FG", target, 1, ace, 20);
  Squadron* raid = game.AddSquadron("4th Ku", home, 0, bomber, 2);
  game.Order(raid, target, Order::ORDER_STRATEGICBOMBING);
  AirPhase phase(game.game);
  phase.SetUp();
  phase.FlyCombatAirPatrols();
  phase.InterceptMissions();
  EXPECT_EQ(phase.OnHand(raid), 0);
  EXPECT_EQ(game.LogCount(target,
                          "4th Ku (G4M Betty) approaches Port Moresby on strategic "
                          "bombing mission."),
            1);
  EXPECT_EQ(game.LogCount(target, "4th Ku intercepted by 8th FG."), 1);
  const AAR& r = game.Report(target);
  bool lostRecord = false, interceptRecord = false;
  for (const auto& rec : r.InvolvedSquadron) {
    if (rec->s == raid && rec->Role == ActionDisplaySquadron::ROLE_STRIKE)
      lostRecord = rec->Fate == ActionDisplaySquadron::FATE_LOSS;
    if (rec->s == patrol && rec->Role == ActionDisplaySquadron::ROLE_INTERCEPT_STRIKE)
      interceptRecord = true;
  }
  EXPECT_TRUE(lostRecord);
  EXPECT_TRUE(interceptRecord);
  phase.BuildStrikeCaps();
  phase.FlyMissions();
  EXPECT_EQ(game.LogCount(target, " bombs "), 0);
}

TEST_F(AirPhaseTest, MissionWithoutPatrolsLogsOnlyItsApproach) {
  Squadron* raid = game.AddSquadron("4th Ku", home, 0, bomber, 5);
  game.Order(raid, target, Order::ORDER_STRIKE);
  AirPhase phase(game.game);
  phase.SetUp();
  phase.FlyCombatAirPatrols();
  const std::string before = game.Report(target).GetLog();
  phase.InterceptMissions();
  const std::string added = game.Report(target).GetLog().substr(before.size());
  EXPECT_EQ(added, "\n4th Ku (G4M Betty) approaches Port Moresby on ground strike mission.\n");
}

// Losses come off at the end, the tally keeps the full count, a squadron with nothing left
// leaves play with a line in the report of the place it fought over, and every survivor is
// back at the base it flew from.
TEST_F(AirPhaseTest, LossesAreTakenAndSurvivorsReturnHome) {
  Squadron* lost = game.AddSquadron("4th Ku", home, 0, bomber, 4);
  Squadron* hit = game.AddSquadron("Kanoya Ku", home, 0, bomber, 10);
  Squadron* rebasing = game.AddSquadron("Mihoro Ku", home, 0, bomber, 10);
  game.Order(lost, target, Order::ORDER_STRIKE);
  game.Order(hit, target, Order::ORDER_STRIKE);
  game.Order(rebasing, home, Order::ORDER_RECON);
  AirPhase phase(game.game);
  phase.SetUp();
  phase.AirLosses[static_cast<size_t>(lost->Index)] = 9;
  phase.AirLosses[static_cast<size_t>(hit->Index)] = 3;
  phase.ApplyLossesAndReturnToBase();
  EXPECT_EQ(lost->Strength, 0);
  EXPECT_FALSE(lost->Exists);
  EXPECT_EQ(game.uman->sqn[static_cast<size_t>(lost->Index)], nullptr);
  EXPECT_EQ(game.Report(target).UnitsDestroyed[0], "\t4th Ku\n");
  EXPECT_EQ(game.Report(home).UnitsDestroyed[0], "");
  EXPECT_EQ(game.Report(target).TotalAircraftLosses[0], 12);
  EXPECT_EQ(game.game.AircraftCasualties[0], 7);
  EXPECT_EQ(hit->Strength, 7);
  EXPECT_EQ(hit->Location, home);
  EXPECT_EQ(rebasing->Location, home);
}

// Every squadron that survives a whole phase of patrols and missions ends it where it began.
TEST_F(AirPhaseTest, WholePhaseLeavesEverySurvivorAtItsHomeBase) {
  fighter->Speed = 300;
  fighter->Maneuverability = 60;
  fighter->Armament = 8;
  bomber->BombLoad = 800;
  bomber->Speed = 250;
  Squadron* escort = game.AddSquadron("Tainan Ku", home, 0, fighter, 15);
  Squadron* raid = game.AddSquadron("4th Ku", home, 0, bomber, 15);
  Squadron* patrol = game.AddSquadron("8th FG", target, 1, fighter, 15);
  Squadron* other = game.AddSquadron("49th FG", allied, 1, fighter, 15);
  game.AddDivision("Kanga Force", target, 1, 5000, 0, 40);
  game.Order(escort, target, Order::ORDER_CAP);
  game.Order(raid, target, Order::ORDER_STRIKE);
  game.Order(other, target, Order::ORDER_CAP);
  game.game.ResolveAir();
  const std::pair<Squadron*, Location*> expected[] = {
      {escort, home}, {raid, home}, {patrol, target}, {other, allied}};
  for (const auto& [s, base] : expected) {
    SCOPED_TRACE(s->Name);
    if (s->Exists) {
      EXPECT_EQ(s->Location, base);
    }
    EXPECT_GE(s->Strength, 0);
  }
}

// An order left in the table by a division taken out of play does not act; the same orders
// of divisions in play do.
TEST_F(AirPhaseTest, OrdersOfRemovedDivisionsDoNotAct) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed);
    game.NewReports();
    Division* para = game.AddDivision("1st Raiding Rgt", home, 0, 3000);
    Division* marching = game.AddDivision("South Seas Det", home, 0, 3000);
    // Over the target with no order of its own: no patrol, so the transports pass unharmed.
    AircraftType* heavy = game.Aircraft("B-17", AircraftType::LEVEL_BOMBER);
    heavy->BombLoad = 1000;
    heavy->Maneuverability = 50;
    Squadron* patrol = game.AddSquadron("19th BG", target, 1, heavy, 10);
    auto jump = std::make_unique<Order>(para, target, Order::ORDER_PARADROP);
    auto march = std::make_unique<Order>(marching, target, Order::ORDER_MOVE_GROUND);
    // High in the table, clear of the slots the automatic patrols take.
    game.game.order[7990] = jump.get();
    game.game.order[7991] = march.get();
    if (removed) {
      game.uman->RemoveDivision(para);
      game.uman->RemoveDivision(marching);
    }
    game.game.ResolveAir();
    EXPECT_EQ(para->Location == target, !removed);
    EXPECT_EQ(para->Strength < 3000, !removed);
    EXPECT_EQ(marching->Strength < 3000, !removed);
    EXPECT_EQ(game.LogCount(target, "Paratroopers from 1st Raiding Rgt land in Port Moresby."),
              removed ? 0 : 1);
    game.game.order[7990] = game.game.order[7991] = nullptr;
    game.uman->RemoveDivision(para);
    game.uman->RemoveDivision(marching);
    if (patrol->Order) game.game.DeleteOrder(patrol->Order);
    game.uman->RemoveSquadron(patrol);
  }
}

}  // namespace
}  // namespace ironstrait::testing
