// Bombardment and attacks at sea: warships take at most half of a division's men, tanks and
// guns in a turn however many fleets fire, a force without guns still reports its shelling,
// airfields are shelled only at enemy bases and always keep an aircraft per squadron, and
// troops carried to an ocean area are attacked by every enemy fleet there.
#include <gtest/gtest.h>

#include "catalogues/air_ground/aircraft_dictionary.h"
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

struct Shore {
  SeaGame g;
  Location* betio = nullptr;  // held by the Axis
  Location* sea = nullptr;
  Shore() {
    betio = g.Land("Betio", Nations::JAPAN, Teams::AXIS);
    sea = g.Sea("Gilbert Sea");
    g.Begin();
  }
  TaskForce* Bombarders(Location* at, float gunPower, const std::string& name) {
    TaskForce* t = g.Fleet(
        at, Nations::US,
        {g.Class(
            {.Class = WarshipType::BATTLESHIP, .Nationality = Nations::US, .GunPower = gunPower})},
        name);
    g.Give(t, at, Order::ORDER_BOMBARD);
    return t;
  }
};

bool LineStarts(const AAR& R, const std::string& prefix) {
  for (const std::string& line : testing::LogLines(R))
    if (line.starts_with(prefix)) return true;
  return false;
}

// The second fleet finds the first has used the whole half-strength budget.
TEST(Bombardment, HalfStrengthBudgetCapsEveryFleet) {
  Shore s;
  Division* d = s.g.Troops(s.betio, Nations::JAPAN, 10000, 40, 20, "Special Naval Landing Force");
  TaskForce* first = s.Bombarders(s.betio, 1e6f, "TF 53");
  s.Bombarders(s.betio, 1e6f, "TF 52");
  s.g.Phase().TakeNavalLossBudget();
  s.g.Phase().Bombard();
  EXPECT_EQ(d->Strength, 5000);
  EXPECT_EQ(d->Armour, 20);
  EXPECT_EQ(d->Guns, 10);
  const AAR& R = s.g.Report(s.betio);
  EXPECT_TRUE(LineStarts(R,
                         "TF 53 bombards Special Naval Landing Force; casualties: 5,000 men, "
                         "20 tanks, 10 guns (morale loss: "));
  EXPECT_EQ(testing::CountLines(
                R, "TF 52 bombards Special Naval Landing Force; casualties:  (morale loss: 0%)."),
            1);
  EXPECT_EQ(R.InfantryLosses[Teams::AXIS], 5000);
  EXPECT_TRUE(testing::HasHistory(R, "Allied fleet bombards Axis ground forces"));
  EXPECT_GT(s.betio->Damage, 0);
  EXPECT_GT(first->Ships[0]->Experience, 20);
  ASSERT_EQ(R.InvolvedTaskForce.size(), 2u);
  EXPECT_TRUE(R.InvolvedTaskForce[0]->Bombard);
  ASSERT_EQ(R.InvolvedDivision.size(), 1u);
  EXPECT_EQ(R.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_DEFENDING);
  EXPECT_EQ(R.InvolvedDivision[0]->Losses_Men, 5000);

  // What the shelling left of the budget is all that an attack at sea could still take.
  EXPECT_EQ(s.g.Phase().Budget[static_cast<size_t>(d->Index)].men, 0);
}

// A force without guns still reports shelling every enemy division, with no losses; a
// force at sea bombards nothing.
TEST(Bombardment, GunlessForceStillReports) {
  Shore s;
  s.g.Troops(s.betio, Nations::JAPAN, 8000, 0, 0, "7th Sasebo");
  s.g.Troops(s.betio, Nations::JAPAN, 8000, 0, 0, "6th Yokosuka");
  s.g.Troops(s.betio, Nations::US, 8000, 0, 0, "2nd Marines");
  s.Bombarders(s.betio, 0, "Gunless");
  s.Bombarders(s.sea, 1e6f, "At Sea");
  s.g.Troops(s.sea, Nations::JAPAN, 8000);
  s.g.Phase().Bombard();
  const AAR& R = s.g.Report(s.betio);
  EXPECT_EQ(testing::CountLines(R, "Gunless bombards 7th Sasebo; casualties:  (morale loss: 0%)."),
            1);
  EXPECT_EQ(
      testing::CountLines(R, "Gunless bombards 6th Yokosuka; casualties:  (morale loss: 0%)."), 1);
  EXPECT_FALSE(LineStarts(R, "Gunless bombards 2nd Marines"));
  EXPECT_FLOAT_EQ(s.betio->Damage, 0);
  EXPECT_EQ(s.g.Report(s.sea).GetLog().find("bombards"), std::string::npos);
}

// Parked aircraft are shelled at enemy bases only, whether or not troops are there, and
// each squadron keeps an aircraft; the line names an airfield of the base when it has any.
TEST(Bombardment, AirfieldsOfEnemyBases) {
  struct Case {
    int holder;
    std::vector<std::string> airfields;
    std::string target;  // "" when no airfield attack
  };
  const Case cases[] = {
      {Teams::AXIS, {}, "Axis airfields in Betio"},
      {Teams::AXIS, {"Hawkins Field"}, "Hawkins Field"},
      {Teams::ALLIED, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Shore s;
    s.betio->Team = c.holder;
    s.betio->Airfields = c.airfields;
    Squadron* parked = s.g.Aircraft(s.betio, Nations::JAPAN, 20);
    Squadron* last = s.g.Aircraft(s.betio, Nations::JAPAN, 1);
    TaskForce* t = s.Bombarders(s.betio, 1000, "TF 38");
    s.g.Phase().Bombard();
    const AAR& R = s.g.Report(s.betio);
    EXPECT_EQ(last->Strength, 1);
    // No troops: no damage to the base, no experience, no replay record of the force.
    EXPECT_FLOAT_EQ(s.betio->Damage, 0);
    EXPECT_FLOAT_EQ(t->Ships[0]->Experience, 20);
    EXPECT_TRUE(R.InvolvedTaskForce.empty());
    if (c.target.empty()) {
      EXPECT_EQ(parked->Strength, 20);
      EXPECT_EQ(R.GetLog().find("losses"), std::string::npos);
      continue;
    }
    const int lost = 20 - parked->Strength;
    EXPECT_GE(lost, 3);
    EXPECT_LE(lost, 6);
    EXPECT_EQ(testing::CountLines(R, "TF 38 bombards " + c.target + " - losses: "), 1);
    EXPECT_EQ(testing::CountLines(R, "\t" + std::to_string(lost) + "x " + parked->Type->Name + "."),
              1);
    EXPECT_EQ(R.TotalAircraftLosses[Teams::AXIS], lost);
    EXPECT_TRUE(testing::HasHistory(R, "Allied warships bombard Axis airfields"));
  }
}

// Shelling at one's own base still hits enemy troops there.
TEST(Bombardment, OwnBaseShellsEnemyTroopsOnly) {
  Shore s;
  s.betio->Team = Teams::ALLIED;
  Division* d = s.g.Troops(s.betio, Nations::JAPAN, 10000);
  s.Bombarders(s.betio, 1e4f, "TF 52");
  s.g.Phase().Bombard();
  EXPECT_LT(d->Strength, 10000);
}

// Troops at sea are attacked by every enemy force with ships there, whatever its order,
// within the same budget.
TEST(AttacksAtSea, EveryEnemyForceAttacksTroopsAtSea) {
  Shore s;
  Division* d = s.g.Troops(s.sea, Nations::JAPAN, 10000, 10, 10, "38th Division");
  Division* own = s.g.Troops(s.sea, Nations::US, 10000);
  WarshipType* dd = s.g.Class({.Nationality = Nations::US, .GunPower = 1e5f, .Torpedo = 100});
  s.g.Fleet(s.sea, Nations::US, {dd}, "No Orders");
  TaskForce* ordered = s.g.Fleet(s.sea, Nations::US, {dd}, "Ordered");
  s.g.Give(ordered, s.betio, Order::ORDER_BOMBARD);
  s.g.Fleet(s.sea, Nations::US, {}, "Sunk Force");
  s.g.Phase().AttackDivisionsAtSea();
  const AAR& R = s.g.Report(s.sea);
  EXPECT_EQ(d->Strength, 5000);
  EXPECT_EQ(d->Armour, 5);
  EXPECT_EQ(d->Guns, 5);
  EXPECT_EQ(own->Strength, 10000);
  EXPECT_TRUE(LineStarts(R,
                         "No Orders attacks transport ships carrying 38th Division; "
                         "casualties: 5,000 men, 5 tanks, 5 guns (morale loss: "));
  EXPECT_EQ(testing::CountLines(
                R,
                "Ordered attacks transport ships carrying 38th Division; casualties:  (morale "
                "loss: 0%)."),
            1);
  EXPECT_EQ(R.GetLog().find("Sunk Force"), std::string::npos);
  EXPECT_TRUE(R.InvolvedTaskForce.empty());
  EXPECT_TRUE(R.HistoryString.empty());
}

}  // namespace
}  // namespace ironstrait
