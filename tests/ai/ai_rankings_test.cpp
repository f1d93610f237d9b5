// Location rankings: the value of enemy and own locations, the frontline distances and their
// discount, the oceans' worth from the enemy coasts and the sea lanes, the ranking with its
// ties and its locations that no value qualifies, the rank lists, the random picks from them
// and the infrastructure wanted at a base.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai_game.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/division.h"

namespace ironstrait {
namespace {

using testing::AIGame;
using testing::RankedNames;

float Km(const Location* a, const Location* b) { return LocationManager::DistanceBetween(a, b); }

class AIRankings : public ::testing::Test {
 protected:
  AIGame g;
  AI& ai = g.opponent;
  float Value(const Location* l) const {
    return ai.LocationValue[static_cast<size_t>(l->LocationManagerIndex)];
  }
  int Front(const Location* l) const {
    return ai.DistanceFromFrontline[static_cast<size_t>(l->LocationManagerIndex)];
  }
};

// An enemy location is worth more the closer it lies, the larger, more strategic and better
// supplied it is; bordering own land adds 45 and a land route makes it count 200 km nearer.
TEST_F(AIRankings, EnemyValueFollowsWorthAndNearness) {
  Location* own = g.Land("Own", 0, 0, 0);
  Location* far = g.Land("Far", 1000, 0, 1);
  Location* next = g.Land("Next", 0, 800, 1);
  g.map.Land(own, next);
  g.Initialise();
  far->SupplyType = Location::SUPPLY_PORT;
  far->StrategicValue = 30;
  far->Damage = 20;  // effective size 40
  ai.UpdateRankings();

  const float cFar = std::max(Km(far, own), 700.0f);
  EXPECT_FLOAT_EQ(Value(far), 100.0f * 4000000.0f / (cFar * cFar + 1000000.0f));
  const float cNext = std::max(Km(next, own), 700.0f) - 200.0f;
  // Bordered by one own location of its one neighbour: the value doubles.
  EXPECT_FLOAT_EQ(Value(next), (45.0f + 70.0f * 4000000.0f / (cNext * cNext + 1000000.0f)) * 2.0f);
  EXPECT_EQ(ai.HostileBaseCount, 2);
}

// The nearest own location an enemy location is measured from may be an own ocean.
TEST_F(AIRankings, TheNearestOwnLocationMayBeAnOwnOcean) {
  Location* own = g.Land("Own", 0, 0, 0);
  Location* sea = g.Sea("Own Sea", 2000, 800);
  Location* enemy = g.Land("Enemy", 2000, 0, 1);
  g.Initialise();
  sea->Team = 0;
  ai.UpdateRankings();
  ASSERT_LT(Km(enemy, sea), Km(enemy, own));
  const float c = std::max(Km(enemy, sea), 700.0f);
  const float worth = static_cast<float>(10 * enemy->SupplyType + enemy->StrategicValue +
                                         enemy->EffectiveBaseSize() + 20);
  EXPECT_FLOAT_EQ(Value(enemy), worth * 4000000.0f / (c * c + 1000000.0f));
}

// Of two own locations equally near an enemy location the first in the table is the nearest:
// a land route to the second, later one does not make the enemy count 200 km nearer.
TEST_F(AIRankings, OfTwoEquallyNearOwnLocationsTheFirstCounts) {
  Location* first = g.Land("First", 0, 1500, 0);
  Location* second = g.Land("Second", 0, -1500, 0);
  Location* enemy = g.Land("Enemy", 0, 0, 1);
  g.map.Land(enemy, second);
  g.Initialise();
  testing::FixtureMap::SetDistance(enemy, first, 1500);
  testing::FixtureMap::SetDistance(enemy, second, 1500);
  ai.UpdateRankings();
  const float worth = static_cast<float>(10 * enemy->SupplyType + enemy->StrategicValue +
                                         enemy->EffectiveBaseSize() + 20);
  // Bordered by own land all round (its one neighbour): 45 more, then doubled.
  EXPECT_FLOAT_EQ(Value(enemy), (45.0f + worth * 4000000.0f / (1500.0f * 1500.0f + 1000000.0f)) *
                                    (1.0f + ai.AntiBorderGore));
}

// Next door to own land an enemy location gains AntiBorderGore times its share of own
// neighbours; an own location gains a hundredth of the values its enemy neighbours hold at
// that moment: the one earlier in the table already with its gain, the later one without.
TEST_F(AIRankings, NeighboursLendValueAcrossTheBorder) {
  std::vector<float> plain;  // the enemy values with no weight on the border
  for (const float weight : {0.0f, 1.0f, 3.0f}) {
    SCOPED_TRACE(weight);
    AIGame h;
    AI& a = h.opponent;
    Location* first = h.Land("First", 0, 800, 1);
    Location* own = h.Land("Own", 0, 0, 0);
    Location* second = h.Land("Second", 800, 0, 1);
    h.map.Land(own, first);
    h.map.Land(own, second);
    h.map.Land(first, second);
    h.Initialise();
    own->SupplyType = Location::SUPPLY_PORT;
    a.AntiBorderGore = weight;
    a.UpdateRankings();
    auto value = [&a](const Location* l) {
      return a.LocationValue[static_cast<size_t>(l->LocationManagerIndex)];
    };
    if (plain.empty()) plain = {value(first), value(second)};
    // One own neighbour of two.
    EXPECT_FLOAT_EQ(value(first), plain[0] * (1.0f + weight * 0.5f));
    EXPECT_FLOAT_EQ(value(second), plain[1] * (1.0f + weight * 0.5f));
    const float base = 5.0f * 100.0f / (a.ScenarioAggression * a.AggressionFactor);
    const float atRisk = a.InNavalRange[static_cast<size_t>(own->RankedIndex)] ? 1.0f : 0.2f;
    EXPECT_FLOAT_EQ(value(own), base * atRisk + 0.01f * (value(first) + plain[1]));
  }
}

TEST_F(AIRankings, NationOutOfTheWarIsWorthATenth) {
  Location* own = g.Land("Own", 0, 0, 0);
  Location* atWar = g.Land("AtWar", 1000, 0, 1);
  Location* neutral = g.Land("Neutral", 0, 1000, 1);
  g.Initialise();
  (void)own;
  atWar->Nationality = Nations::US;
  neutral->Nationality = Nations::MEXICO;
  Nations::DiplomaticStatus[Nations::MEXICO] = Nations::DIPLOMACY_NEUTRAL;
  ai.UpdateRankings();
  EXPECT_FLOAT_EQ(Value(neutral), Value(atWar) * 0.1f);
}

// An own base's value comes from its supply role over the scenario's and the date's boldness;
// one that no coastal enemy can reach by sea keeps a fifth of it and is not at risk.
TEST_F(AIRankings, OwnBaseOutOfInvasionReachKeepsAFifth) {
  Division::SEA_TRANSPORT_RANGE = 1000;
  Location* exposed = g.Land("Exposed", 0, 0, 0);
  Location* safe = g.Land("Safe", 5000, 0, 0);
  Location* enemy = g.Land("Enemy", -1500, 0, 1);
  g.Initialise();
  exposed->SupplyType = safe->SupplyType = Location::SUPPLY_SOURCE;
  ai.ScenarioAggression = 80;
  ai.AggressionFactor = 1.25f;
  LogCapture log;
  ai.UpdateRankings();
  EXPECT_FLOAT_EQ(Value(exposed), 8.0f);
  EXPECT_FLOAT_EQ(Value(safe), 8.0f * 0.2f);
  EXPECT_EQ(log.Count("AI: Safe is not at risk of invasion, priority -80%"), 1);
  EXPECT_EQ(log.Count("AI: Exposed is not at risk of invasion, priority -80%"), 0);
  EXPECT_TRUE(ai.InNavalRange[static_cast<size_t>(exposed->RankedIndex)]);
  EXPECT_FALSE(ai.InNavalRange[static_cast<size_t>(safe->RankedIndex)]);
  EXPECT_FLOAT_EQ(ai.DistanceToNearestEnemyBase[static_cast<size_t>(exposed->RankedIndex)],
                  Km(exposed, enemy));
  EXPECT_FLOAT_EQ(ai.DistanceToNearestEnemyBase[static_cast<size_t>(enemy->RankedIndex)], 9999);
}

// Frontline distances count land steps to the nearest location not own; the value of a rear
// base is divided by them, unless naval landings everywhere put every coast at the front.
TEST_F(AIRankings, RearBasesAreDiscountedByTheirDistanceFromTheFront) {
  for (const bool naval : {false, true}) {
    SCOPED_TRACE(naval);
    AIGame h;
    AI& a = h.opponent;
    Location* r3 = h.Land("R3", 0, 0, 0);
    Location* r2 = h.Land("R2", 100, 0, 0);
    Location* r1 = h.Land("R1", 200, 0, 0);
    Location* front = h.Land("Enemy", 300, 0, 1);
    Location* inland = h.Land("Inland", 0, 100, 0);
    h.map.Land(r3, r2);
    h.map.Land(r2, r1);
    h.map.Land(r1, front);
    h.map.Land(inland, r3);
    h.Initialise();
    inland->LandLocked = true;
    h.victory.Naval = naval;
    LogCapture log;
    a.UpdateRankings();
    auto at = [&a](const Location* l) {
      return a.DistanceFromFrontline[static_cast<size_t>(l->LocationManagerIndex)];
    };
    auto value = [&a](const Location* l) {
      return a.LocationValue[static_cast<size_t>(l->LocationManagerIndex)];
    };
    EXPECT_EQ(at(front), 0);
    EXPECT_EQ(at(inland), 4);
    if (naval) {
      EXPECT_EQ(at(r1), 0);
      EXPECT_EQ(at(r3), 0);
      EXPECT_FLOAT_EQ(value(r3), 2.0f);
      EXPECT_EQ(log.Count("R3 is 3 bases from frontline"), 0);
    } else {
      EXPECT_EQ(at(r1), 1);
      EXPECT_EQ(at(r2), 2);
      EXPECT_EQ(at(r3), 3);
      EXPECT_FLOAT_EQ(value(r3), 2.0f / 3.0f);
      EXPECT_EQ(log.Count("R3 is 3 bases from frontline"), 1);
    }
    EXPECT_FLOAT_EQ(value(inland), 2.0f / 4.0f);
  }
}

// An ocean starts at 10 for every enemy coast within a sea transport's reach, then gains 3 and
// 1 for every valued ocean in reach (itself included), updated as it goes.
TEST_F(AIRankings, OceansAreWorthTheEnemyCoastsInReach) {
  Division::SEA_TRANSPORT_RANGE = 1000;
  g.Land("Own", -5000, 0, 0);
  Location* near = g.Sea("Near", 0, 0);
  g.Land("E1", 300, 0, 1);
  g.Land("E2", 0, 300, 1);
  g.Land("E3", -300, 0, 1);
  Location* inlandEnemy = g.Land("E4", 0, -300, 1);
  Location* lane = g.Sea("Lane", 0, -990);
  g.Initialise();
  inlandEnemy->LandLocked = true;
  ai.UpdateRankings();
  ASSERT_LT(Km(near, lane), 1000.0f);
  // Near: 30, +3 for itself; Lane: +3 for Near, +3 for itself; then +1 +1 each.
  EXPECT_FLOAT_EQ(Value(near), 35.0f);
  EXPECT_FLOAT_EQ(Value(lane), 8.0f);
  EXPECT_EQ(ai.OceanLocationIndex.size(), 2u);
}

TEST_F(AIRankings, EqualValuesGoToTheLowerTableIndex) {
  g.Land("Own", 0, 0, 0);
  g.Land("West", -1000, 0, 1);
  g.Land("East", 1000, 0, 1);
  g.Initialise();
  ai.UpdateRankings();
  EXPECT_EQ(RankedNames(ai), (std::vector<std::string>{"West", "East", "Own"}));
  EXPECT_EQ(ai.EnemyLocationIndex, (std::vector<int>{0, 1}));
  EXPECT_EQ(ai.FriendlyLocationIndex, (std::vector<int>{2}));
  EXPECT_EQ(ai.FriendlyOrOceanLocationIndex, (std::vector<int>{2}));
  EXPECT_EQ(ai.EnemyOrOceanLocationIndex, (std::vector<int>{0, 1}));
  EXPECT_TRUE(ai.OceanLocationIndex.empty());
}

// Locations whose value is at or below the floor are never chosen over others; once only they
// are left they follow in table order, each taking a rank of its own.
TEST_F(AIRankings, LocationsNoValueQualifiesTakeTheRemainingRanksInTableOrder) {
  Location* a = g.Land("A", 0, 1000, 1);
  g.Land("Own", 0, 0, 0);
  Location* b = g.Land("B", 1000, 0, 1);
  Location* c = g.Land("C", -1000, 0, 1);
  g.Initialise();
  for (Location* l : {a, b, c}) l->StrategicValue = -100000;
  LogCapture log;
  ai.UpdateRankings();
  EXPECT_EQ(RankedNames(ai), (std::vector<std::string>{"Own", "A", "B", "C"}));
  for (size_t r = 0; r < ai.RankedLocation.size(); r++)
    EXPECT_EQ(ai.RankedLocation[r]->RankedIndex, static_cast<int>(r));
  EXPECT_EQ(log.CountPrefix("Negative value calculated for "), 3);
  EXPECT_FLOAT_EQ(ai.RankedLocationValue[1], Value(a));
}

TEST_F(AIRankings, SideWithoutHostileBasesKeepsItsLastRanking) {
  Location* own = g.Land("Own", 0, 0, 0);
  Location* enemy = g.Land("Enemy", 1000, 0, 1);
  g.Initialise();
  ai.UpdateRankings();
  const std::vector<std::string> before = RankedNames(ai);
  enemy->Team = 0;
  ai.UpdateRankings();
  EXPECT_EQ(ai.HostileBaseCount, 0);
  EXPECT_EQ(RankedNames(ai), before);
  (void)own;
}

TEST_F(AIRankings, UnrankedLocationIsReportedAsMinusOne) {
  g.Land("Own", 0, 0, 0);
  g.Initialise();
  Location stray = testing::LandLocation("Stray", 10);
  LogCapture log;
  EXPECT_EQ(ai.GetLocationRankedIndex(&stray), -1);
  EXPECT_EQ(log.Count("Error: location 'Stray'not in ranked list"), 1);
}

TEST_F(AIRankings, RandomPicksComeFromTheirLists) {
  Location* own = g.Land("Own", 0, 0, 0);
  Location* west = g.Land("West", -1000, 0, 1);
  Location* east = g.Land("East", 1000, 0, 1);
  g.Initialise();
  ai.UpdateRankings();
  EXPECT_EQ(ai.GetRandomOceanBase(), nullptr);  // no oceans on this map
  Random::Script({1, 0, 0, 1, 0});
  EXPECT_EQ(ai.GetRandomEnemyBase(), east);
  EXPECT_EQ(ai.GetRandomEnemyBase(), west);
  EXPECT_EQ(ai.GetRandomFriendlyBase(), own);
  EXPECT_EQ(ai.GetRandomEnemyOrOceanBase(), east);
  EXPECT_EQ(ai.GetRandomFriendlyOrOceanBase(), own);
  Random::ClearScript();
}

TEST(AITargetBaseSize, FollowsValueAndStrategicWorth) {
  struct Case {
    int strategic;
    float v;
    int size;
  };
  const Case cases[] = {{0, 20, 100}, {0, 0, 5},      {500, 0, 100}, {100, 0, 65},
                        {0, -1, 0},   {0, 1.25f, 17}, {-50, 2, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strategic) + " " + std::to_string(c.v));
    AI ai;
    Location l = testing::LandLocation("Base", 10);
    l.StrategicValue = c.strategic;
    EXPECT_EQ(ai.CalculateTargetBaseSize(&l, c.v), c.size);
  }
}

}  // namespace
}  // namespace ironstrait
