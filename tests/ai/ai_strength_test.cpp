// Strength ratings: a division's rating from its men, tanks and guns (Chinese divisions at
// three quarters, other teams' dug in), the truncated sums per location and team, fighter and
// naval strength, and the excess ground and fighter strength of own locations with its rear,
// small-base, large-base and enemy-presence rules. A unit at a place no ranking reached is
// left out of every per-location figure.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using testing::AIGame;
using testing::TestAI;

// January 1940: every equipment factor of the nations used here is 1.
constexpr int JANUARY_1940 = 481;

// Ranks the given locations in the given order with the given values and frontline distances,
// as a ranking would leave them.
void Rank(TestAI& ai, const std::vector<std::pair<Location*, float>>& ranked,
          const std::vector<int>& front) {
  ai.RankedLocation.clear();
  ai.RankedLocationValue.clear();
  ai.DistanceFromFrontline.assign(ranked.size(), 0);
  for (size_t r = 0; r < ranked.size(); r++) {
    ai.RankedLocation.push_back(ranked[r].first);
    ai.RankedLocationValue.push_back(ranked[r].second);
    ranked[r].first->RankedIndex = static_cast<int>(r);
    ai.DistanceFromFrontline[static_cast<size_t>(ranked[r].first->LocationManagerIndex)] = front[r];
  }
}

class AIStrength : public ::testing::Test {
 protected:
  AIGame g;
  TestAI& ai = g.opponent;
  Location *base, *enemy;
  const DivisionType* infantry = nullptr;
  void SetUp() override {
    GameLogic::DateStatic = JANUARY_1940;
    base = g.Land("Base", 0, 0, 0);
    enemy = g.Land("Enemy", 1000, 0, 1);
    g.Initialise();
    base->Nationality = enemy->Nationality = Nations::THAILAND;
    infantry = g.Type("Infantry", 500);
  }
  // Morale, experience and equipment factors of 1.
  Division* Add(Location* l, int team, int strength, int armour = 0, int guns = 0,
                int nationality = Nations::THAILAND) {
    Division* d = g.AddDivision("Division", l, team, infantry);
    d->Strength = strength;
    d->Armour = armour;
    d->Guns = guns;
    d->Morale = 200;
    d->Experience = 30;
    d->Entrenchment = 0;
    d->Nationality = nationality;
    return d;
  }
};

TEST_F(AIStrength, RatesDivisionsByMenTanksAndGuns) {
  Rank(ai, {{base, 0}, {enemy, 0}}, {0, 0});
  Division* own = Add(base, 0, 1000, 10, 20);
  Division* chinese = Add(base, 0, 1000, 10, 20, Nations::REPUBLIC_OF_CHINA);
  Division* dugIn = Add(enemy, 1, 1000, 10, 20);
  dugIn->Entrenchment = 50;
  Division* ownDugIn = Add(base, 0, 1000, 10, 20);
  ownDugIn->Entrenchment = 50;
  ai.CalculateStrength();
  const std::vector<float>& rating = ai.Run.DivisionRating;
  EXPECT_FLOAT_EQ(rating[static_cast<size_t>(own->Index)], 1700);
  EXPECT_FLOAT_EQ(rating[static_cast<size_t>(chinese->Index)], 1275);
  EXPECT_FLOAT_EQ(rating[static_cast<size_t>(dugIn->Index)], 2210);
  EXPECT_FLOAT_EQ(rating[static_cast<size_t>(ownDugIn->Index)], 1700);
  EXPECT_EQ(ai.Run.GroundStrength[1][1], 2210);
  EXPECT_EQ(ai.Run.GroundStrength[0][0], 1700 + 1275 + 1700);
}

TEST_F(AIStrength, SumsTruncatedRatings) {
  Rank(ai, {{base, 0}, {enemy, 0}}, {0, 0});
  // An experience factor of a tenth: 100.7 and 200.9.
  Add(base, 0, 1007)->Experience = -15;
  Add(base, 0, 2009)->Experience = -15;
  ai.CalculateStrength();
  EXPECT_EQ(ai.Run.FriendlyGroundStrength[0], 300);
  EXPECT_EQ(ai.Run.GroundStrength[0][0], 300);
}

// A unit at a place outside the ranking is rated but counted at no location.
TEST_F(AIStrength, UnitAtAnUnrankedPlaceIsLeftOut) {
  Rank(ai, {{base, 0}, {enemy, 0}}, {0, 0});
  Location stray = testing::LandLocation("Stray", 10);
  Division* lost = Add(base, 0, 1000);
  lost->Location = &stray;
  Division* enemyLost = Add(base, 1, 1000);
  enemyLost->Location = &stray;
  Squadron* s = g.AddSquadron("Fighters", base, 0, g.Aircraft("Fighter", 500));
  s->Location = &stray;
  LogCapture log;
  ai.CalculateStrength();
  EXPECT_FLOAT_EQ(ai.Run.DivisionRating[static_cast<size_t>(lost->Index)], 1000);
  EXPECT_EQ(log.Count("Division is at null location"), 2);
  for (size_t r = 0; r < 2; r++) {
    EXPECT_EQ(ai.Run.FriendlyGroundStrength[r], 0);
    EXPECT_EQ(ai.Run.GroundStrength[0][r], 0);
    EXPECT_EQ(ai.Run.GroundStrength[1][r], 0);
    EXPECT_EQ(ai.Run.FriendlyAAStrength[r], 0);
  }
}

TEST_F(AIStrength, CountsFightersAndGunPowerWhereTheyStand) {
  Location* port = g.Land("Port", 0, 500, 0);
  Location* inland = g.Land("Inland", 0, -500, 0);
  g.Initialise();
  port->Nationality = inland->Nationality = Nations::THAILAND;
  inland->LandLocked = true;
  Rank(ai, {{base, 0}, {enemy, 0}, {port, 0}, {inland, 0}}, {0, 0, 0, 0});
  AircraftType* fighter = g.Aircraft("Fighter", 500);
  fighter->Armament = 2;
  fighter->Maneuverability = 5;
  Squadron* own = g.AddSquadron("Own", base, 0, fighter);
  g.AddSquadron("Theirs", base, 1, fighter);
  WarshipType* cruiser = g.Class(WarshipType::CRUISER, 5000);
  cruiser->GunPower = 40;
  WarshipType* sub = g.Class(WarshipType::SUBMARINE, 5000);
  sub->GunPower = 3;
  TaskForce* ownFleet = g.AddTaskForce("Own Fleet", port, 0, {cruiser});
  g.AddTaskForce("Own Flotilla", inland, 0, {cruiser});
  TaskForce* surface = g.AddTaskForce("Surface", port, 1, {cruiser});
  TaskForce* subs = g.AddTaskForce("Subs", port, 1, {sub});
  ai.CalculateStrength();
  EXPECT_FLOAT_EQ(ai.Run.FriendlyAAStrength[0], own->AAStrength());
  EXPECT_GT(own->AAStrength(), 0);
  EXPECT_FLOAT_EQ(ai.Run.FriendlyNavalPower[2], ownFleet->TotalGunPower());
  EXPECT_FLOAT_EQ(ai.Run.EnemyNavalPower[2], surface->TotalGunPower() + subs->TotalGunPower());
  EXPECT_FLOAT_EQ(ai.Run.EnemySurfaceNavalPower[2], surface->TotalGunPower());
  EXPECT_FLOAT_EQ(ai.ExcessNavalPower[2], ownFleet->TotalGunPower());
  // Gun power at a landlocked base is no naval power to spare.
  EXPECT_GT(ai.Run.FriendlyNavalPower[3], 0);
  EXPECT_EQ(ai.ExcessNavalPower[3], 0);
}

// What an own base needs: 1600 strength and 1500 fighter strength per unit of value, less for
// small rear bases, more fighters for large ones, and twice any enemy troops already there.
TEST(AIExcess, FollowsTheBaseRules) {
  struct Case {
    const char* what;
    int size;
    float damage;
    int supply;
    int front;
    int enemyStrength;
    float excess;
    float excessAA;
  };
  // Value 0.5: 800 strength and 750 fighter strength wanted; 1700 strength and no fighters there.
  const Case cases[] = {
      {"a front base", 50, 0, Location::SUPPLY_NONE, 0, 0, 900, -750},
      {"a rear base of 49", 49, 0, Location::SUPPLY_NONE, 2, 0, 1700, -750},
      {"a rear port of 49", 49, 0, Location::SUPPLY_PORT, 2, 0, 900, -750},
      {"a base one step back", 49, 0, Location::SUPPLY_NONE, 1, 0, 900, -750},
      {"a speck of land", 10, 0, Location::SUPPLY_SOURCE, 0, 0, 1700, -750},
      {"a base of 60", 60, 0, Location::SUPPLY_NONE, 0, 0, 900, -750},
      {"a base of 61", 61, 0, Location::SUPPLY_NONE, 0, 0, 900, -3750},
      {"a damaged base of 122", 122, 50, Location::SUPPLY_NONE, 0, 0, 900, -3750},
      {"a rear base of 39", 39, 0, Location::SUPPLY_PORT, 2, 0, 900, 0},
      {"enemy troops inside", 50, 0, Location::SUPPLY_NONE, 0, 1000, 900 - 2000, -750},
      {"enemy troops in a rear base", 40, 0, Location::SUPPLY_NONE, 2, 1000, 1700 - 2000, -750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIGame g;
    GameLogic::DateStatic = JANUARY_1940;
    Location* base = g.Land("Base", 0, 0, 0);
    Location* enemy = g.Land("Enemy", 1000, 0, 1);
    g.Initialise();
    base->Size = c.size;
    base->Damage = c.damage;
    base->SupplyType = c.supply;
    base->Nationality = Nations::THAILAND;
    Rank(g.opponent, {{base, 0.5f}, {enemy, 3}}, {c.front, 0});
    const DivisionType* t = g.Type("Infantry", 500);
    for (auto [team, strength] : {std::pair{0, 1700}, std::pair{1, c.enemyStrength}}) {
      if (strength == 0) continue;
      Division* d = g.AddDivision("Division", base, team, t);
      d->Strength = strength;
      d->Morale = 200;
      d->Experience = 30;
      d->Entrenchment = 0;
      d->Nationality = Nations::THAILAND;
    }
    g.opponent.CalculateStrength();
    EXPECT_FLOAT_EQ(g.opponent.ExcessStrength[0], c.excess);
    EXPECT_FLOAT_EQ(g.opponent.ExcessAA[0], c.excessAA);
    EXPECT_EQ(g.opponent.ExcessStrength[1], 0);  // another team's location
    EXPECT_EQ(g.opponent.ExcessAA[1], 0);
    EXPECT_FLOAT_EQ(g.opponent.Run.TotalExcessStrength, std::max(0.0f, c.excess));
  }
}

TEST_F(AIStrength, FighterNeedFallsWithBoldness) {
  Rank(ai, {{base, 0.5f}, {enemy, 0}}, {0, 0});
  ai.ScenarioAggression = 150;
  ai.AggressionFactor = 2;
  ai.CalculateStrength();
  EXPECT_FLOAT_EQ(ai.ExcessAA[0], -1500.0f * 0.5f * 100.0f / 300.0f);
}

TEST_F(AIStrength, OnlyNationsAtWarAddToTheTotalSurplus) {
  Location* quiet = g.Land("Quiet", 0, 500, 0);
  g.Initialise();
  quiet->Nationality = Nations::MEXICO;
  Nations::DiplomaticStatus[Nations::MEXICO] = Nations::DIPLOMACY_NEUTRAL;
  Rank(ai, {{base, 0}, {enemy, 0}, {quiet, 0}}, {0, 0, 0});
  Add(base, 0, 1000);
  Add(quiet, 0, 5000);
  ai.CalculateStrength();
  EXPECT_EQ(ai.ExcessStrength[2], 5000);
  EXPECT_EQ(ai.Run.TotalExcessStrength, 1000);
}

TEST_F(AIStrength, OwnOceanIsNotVulnerable) {
  Location* sea = g.Sea("Sea", 0, 500);
  g.Initialise();
  sea->Team = 0;
  sea->Nationality = Nations::THAILAND;
  Rank(ai, {{sea, 2}, {base, 0}, {enemy, 0}}, {0, 0, 0});
  Add(sea, 0, 1000);
  Add(sea, 1, 1000);
  LogCapture log;
  ai.CalculateStrength();
  EXPECT_EQ(ai.ExcessStrength[0], 1000);
  EXPECT_EQ(log.Count("AI: Sea is not vulnerable"), 1);
  EXPECT_EQ(log.Count("Sea has excess strength 1000"), 1);
}

}  // namespace
}  // namespace ironstrait
