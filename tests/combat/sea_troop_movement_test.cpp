// Troop movement: troopships leaving port face each enemy fleet there on its own roll,
// enemy-held waters of the phase's start turn a transport back (attacked only by a fleet
// still able to fight), the fleet at the beach attacks a landing, each landing and land move
// names its kind, squadrons rebase, and units taken out of play move no more.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/sea_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::SeaGame;

// Rabaul (Axis) across the Solomon Sea to Guadalcanal (Allied), with a second sea area.
struct Solomons {
  SeaGame g;
  Location* rabaul = nullptr;
  Location* solomonSea = nullptr;
  Location* coralSea = nullptr;
  Location* guadalcanal = nullptr;
  WarshipType* usDD = nullptr;
  Solomons() {
    rabaul = g.Land("Rabaul", Nations::JAPAN, Teams::AXIS);
    solomonSea = g.Sea("Solomon Sea");
    coralSea = g.Sea("Coral Sea");
    guadalcanal = g.Land("Guadalcanal", Nations::BRITAIN, Teams::ALLIED);
    g.Begin();
    usDD = g.Class({.Nationality = Nations::US, .GunPower = 100, .Torpedo = 80});
  }
  Division* Convoy(int men = 10000) {
    Division* d = g.Troops(rabaul, Nations::JAPAN, men, 10, 10, "38th Division");
    d->Entrenchment = 40;
    d->AboardShips = true;
    g.Give(d, guadalcanal, Order::ORDER_MOVE_SEATRANSPORT, {rabaul, solomonSea, guadalcanal});
    return d;
  }
};

// Each enemy fleet in port attacks on its own 50 % roll.
TEST(TroopMovement, DepartingTroopshipsFaceEachFleetInPort) {
  struct Case {
    std::vector<double> draws;
    int attacks;
  };
  const Case cases[] = {
      {{0, 0.5, 0.5, 0.5, 49, 0.5, 0.5, 0.5}, 2},
      {{49, 0.5, 0.5, 0.5, 50}, 1},
      {{50, 99}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attacks);
    Solomons w;
    Division* d = w.Convoy();
    w.g.Fleet(w.rabaul, Nations::US, {w.usDD}, "TF 64");
    w.g.Fleet(w.rabaul, Nations::US, {w.usDD}, "TF 67");
    Division* ashore = w.g.Troops(w.rabaul, Nations::JAPAN, 5000);
    ashore->Entrenchment = 40;
    Random::Script(c.draws);
    w.g.Phase().AttackDepartingTroopships();
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
    EXPECT_FLOAT_EQ(d->Entrenchment, 0);
    EXPECT_FLOAT_EQ(ashore->Entrenchment, 40);
    const AAR& R = w.g.Report(w.rabaul);
    int lines = 0;
    for (const std::string& line : testing::LogLines(R))
      if (line.find(
              "attacks transport ships carrying 38th Division leaving Rabaul; casualties: ") !=
          std::string::npos)
        lines++;
    EXPECT_EQ(lines, c.attacks);
    EXPECT_EQ(R.InvolvedTaskForce.size(), static_cast<size_t>(c.attacks));
    EXPECT_EQ(testing::HasHistory(R, "Allied fleet attacks departing Axis forces"), c.attacks > 0);
    // P = 3 x 100 + 3 x 80 = 540 per fleet: 270 men, 4 tanks and 6 guns at the lowest draws.
    EXPECT_EQ(d->Strength, 10000 - 270 * c.attacks);
  }
}

// A transport turned back by enemy-held waters goes home; only a fleet there that can still
// fight attacks it, and no minefield is run on the way or at home.
TEST(TroopMovement, InterceptedTransportReturnsHome) {
  enum Defender { FIGHTING, WITHDRAWN, EMPTIED };
  for (Defender state : {FIGHTING, WITHDRAWN, EMPTIED}) {
    SCOPED_TRACE(state);
    Solomons w;
    Division* d = w.Convoy();
    TaskForce* guard = w.g.Fleet(w.solomonSea, Nations::US, {w.usDD}, "TF 64");
    w.solomonSea->MinesPresent[Teams::ALLIED] = 100;
    w.guadalcanal->MinesPresent[Teams::ALLIED] = 100;
    w.g.Phase().BuildSeaDefences();
    if (state == WITHDRAWN) w.g.Phase().Withdrawn[static_cast<size_t>(guard->Index)] = true;
    if (state == EMPTIED) guard->Ships.clear();
    Random::Script({0.5, 0.5, 0.5});
    w.g.Phase().MoveOrderedUnits();

    EXPECT_EQ(d->Location, w.rabaul);
    EXPECT_EQ(d->Order->Termination, w.solomonSea);
    EXPECT_EQ(d->Order->Penultimate, w.rabaul);
    EXPECT_EQ(w.solomonSea->IntelLevel[Teams::AXIS], 1);
    EXPECT_EQ(w.solomonSea->MinesPresent[Teams::ALLIED], 100);
    EXPECT_EQ(w.guadalcanal->MinesPresent[Teams::ALLIED], 100);
    const AAR& at = w.g.Report(w.solomonSea);
    EXPECT_EQ(testing::CountLines(at,
                                  "38th Division was en route to Guadalcanal but is "
                                  "intercepted by Allied warships."),
              1);
    EXPECT_TRUE(testing::HasHistory(at, "Axis troops intercepted by Allied warships"));
    ASSERT_FALSE(at.InvolvedDivision.empty());
    EXPECT_EQ(at.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_ABOARD_SHIPS);
    const bool attacked = state == FIGHTING;
    EXPECT_EQ(Random::ScriptedRemaining(), attacked ? 0u : 3u);
    EXPECT_EQ(d->Strength < 10000, attacked);
    EXPECT_EQ(testing::CountLines(at, "38th Division aborts mission and returns to Rabaul."),
              attacked ? 1 : 0);
    // The ocean area is Allied water: the fleet meets an invasion.
    EXPECT_EQ(testing::HasHistory(at, "Allied fleet intercepts invading Axis forces"), attacked);

    const AAR& home = w.g.Report(w.rabaul);
    EXPECT_EQ(testing::CountLines(home,
                                  "38th Division was en route to Guadalcanal but was "
                                  "intercepted near Solomon Sea; unit returns to Rabaul to "
                                  "avoid destruction."),
              1);
    EXPECT_TRUE(testing::HasHistory(home, "Axis troops return to base"));
    ASSERT_EQ(home.InvolvedDivision.size(), 1u);
    EXPECT_EQ(home.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_LEAVING);
  }
}

// Waters are judged as they stood when the phase began: a fleet that sailed onto the route
// does not stop the transport, one that sailed to the beach meets the landing.
TEST(TroopMovement, InterceptionGridIsTheOneOfThePhaseStart) {
  Solomons w;
  Division* d = w.Convoy();
  TaskForce* onRoute = w.g.Fleet(w.coralSea, Nations::US, {w.usDD}, "TF 11");
  w.g.Give(onRoute, w.solomonSea, Order::ORDER_MOVE_SEA);
  TaskForce* atBeach = w.g.Fleet(w.coralSea, Nations::US, {w.usDD}, "TF 16");
  w.g.Give(atBeach, w.guadalcanal, Order::ORDER_MOVE_SEA);
  w.g.Phase().BuildSeaDefences();
  w.g.Phase().MoveTaskForces();
  ASSERT_EQ(onRoute->Location, w.solomonSea);
  ASSERT_EQ(atBeach->Location, w.guadalcanal);
  Random::Script({0.4, 0.4, 0.4});
  w.g.Phase().MoveOrderedUnits();

  EXPECT_EQ(d->Location, w.guadalcanal);
  EXPECT_EQ(d->Order->Termination, nullptr);
  const AAR& R = w.g.Report(w.guadalcanal);
  // P = 6 x 100 + 6 x 80 = 1080: 432 men, 2 tanks, 3 guns at the lowest draws.
  EXPECT_EQ(d->Strength, 10000 - 432);
  EXPECT_EQ(d->Armour, 8);
  EXPECT_EQ(d->Guns, 7);
  bool line = false;
  for (const std::string& l : testing::LogLines(R))
    line |= l.starts_with(
        "TF 16 attacks transport ships carrying 38th Division; casualties: 432 men, 2 tanks, "
        "3 guns (morale loss: ");
  EXPECT_TRUE(line);
  EXPECT_TRUE(testing::HasHistory(R, "Allied fleet intercepts invading Axis forces"));
  EXPECT_TRUE(testing::HasHistory(R, "Axis forces land in Guadalcanal"));
  ASSERT_FALSE(R.InvolvedDivision.empty());
  EXPECT_EQ(R.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_LANDING);
  EXPECT_EQ(testing::CountLines(R, "38th Division aborts mission and returns to Rabaul."), 0);
}

// A division of 999 men carried by sea runs the minefield at departure and at the beach.
TEST(TroopMovement, LandingRunsBothMinefields) {
  Solomons w;
  Division* d = w.Convoy(999);
  w.rabaul->MinesPresent[Teams::ALLIED] = 100;
  w.guadalcanal->MinesPresent[Teams::ALLIED] = 100;
  Random::Script({99, 99, 7});
  w.g.Phase().AttackDepartingTroopships();
  w.g.Phase().MoveOrderedUnits();
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  EXPECT_EQ(d->Location, w.guadalcanal);
}

// The landing's history line says whether troops reinforce their own side or invade.
TEST(TroopMovement, LandingAndLandMoveTexts) {
  struct Case {
    int nation;
    int holder;
    std::string landing, landMove;
  };
  const Case cases[] = {
      {Nations::US, Teams::ALLIED, "Allied reinforcements land in Lae",
       "Allied reinforcements move to Lae"},
      {Nations::US, Teams::AXIS, "Allied forces land in Lae", "Allied ground forces attack Lae"},
      {Nations::JAPAN, Teams::ALLIED, "Axis forces land in Lae", "Axis ground forces attack Lae"},
      {Nations::JAPAN, Teams::AXIS, "Axis reinforcements land in Lae",
       "Axis reinforcements move to Lae"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landing);
    SeaGame g;
    Location* from = g.Land("Salamaua", Nations::BRITAIN, Teams::ALLIED);
    Location* lae = g.Land("Lae", Nations::BRITAIN, c.holder);
    g.Begin();
    Division* bySea = g.Troops(from, c.nation, 8000);
    g.Give(bySea, lae, Order::ORDER_MOVE_SEATRANSPORT);
    Division* byLand = g.Troops(from, c.nation, 8000);
    g.Give(byLand, lae, Order::ORDER_MOVE_GROUND);
    g.Phase().MoveOrderedUnits();
    const AAR& R = g.Report(lae);
    EXPECT_EQ(bySea->Location, lae);
    EXPECT_EQ(byLand->Location, lae);
    EXPECT_TRUE(testing::HasHistory(R, c.landing));
    EXPECT_TRUE(testing::HasHistory(R, c.landMove));
    ASSERT_EQ(R.InvolvedDivision.size(), 2u);
    EXPECT_EQ(R.InvolvedDivision[1]->Role, ActionDisplayDivision::ROLE_ATTACKING);
  }
}

// Troops carried to an ocean area stay at sea there.
TEST(TroopMovement, TransportToOceanStaysAtSea) {
  Solomons w;
  Division* d = w.g.Troops(w.rabaul, Nations::JAPAN, 8000);
  w.g.Give(d, w.coralSea, Order::ORDER_MOVE_SEATRANSPORT);
  w.g.Phase().MoveOrderedUnits();
  EXPECT_EQ(d->Location, w.coralSea);
  const AAR& R = w.g.Report(w.coralSea);
  EXPECT_TRUE(testing::HasHistory(R, "Axis troops transported through Coral Sea"));
  ASSERT_EQ(R.InvolvedDivision.size(), 1u);
  EXPECT_EQ(R.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_ABOARD_SHIPS);
}

// Squadrons rebase; orders of units taken out of play earlier in the turn are skipped.
TEST(TroopMovement, RebasingAndUnitsOutOfPlay) {
  Solomons w;
  Squadron* rebasing = w.g.Aircraft(w.rabaul, Nations::JAPAN, 20);
  w.g.Give(rebasing, w.guadalcanal, Order::ORDER_REBASE);
  Squadron* lostSquadron = w.g.Aircraft(w.rabaul, Nations::JAPAN, 20);
  w.g.Give(lostSquadron, w.guadalcanal, Order::ORDER_REBASE);
  Division* marching = w.g.Troops(w.rabaul, Nations::JAPAN, 8000);
  w.g.Give(marching, w.guadalcanal, Order::ORDER_MOVE_GROUND);
  Division* sailing = w.Convoy();
  w.g.Fleet(w.rabaul, Nations::US, {w.usDD});
  w.rabaul->MinesPresent[Teams::ALLIED] = 500;
  w.g.registry.RemoveSquadron(lostSquadron);
  w.g.registry.RemoveDivision(marching);
  w.g.registry.RemoveDivision(sailing);
  Random::Script({0, 0});
  w.g.Phase().AttackDepartingTroopships();
  w.g.Phase().MoveOrderedUnits();
  EXPECT_EQ(Random::ScriptedRemaining(), 2u);
  EXPECT_EQ(rebasing->Location, w.guadalcanal);
  EXPECT_EQ(lostSquadron->Location, w.rabaul);
  EXPECT_EQ(marching->Location, w.rabaul);
  EXPECT_EQ(sailing->Location, w.rabaul);
  EXPECT_EQ(sailing->Strength, 10000);
  EXPECT_FLOAT_EQ(sailing->Entrenchment, 40);
  EXPECT_TRUE(w.g.Report(w.guadalcanal).InvolvedDivision.empty());
}

}  // namespace
}  // namespace ironstrait
