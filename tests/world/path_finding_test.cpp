// The path finder (its tie rules, costs, forbidden places and search cap) and the per-turn
// land reach with its 1200 km rule.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/fixture_map.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;
using testing::NamesOf;

TEST(PathFinding, SameStartAndEndIsARouteOfOne) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  map.Initialise();
  const auto route = map.lman->GetPath(a, a, Teams::ALLIED, false);
  EXPECT_EQ(NamesOf(route), (std::vector<std::string>{"A"}));
  EXPECT_EQ(map.lman->LastCalculatedPath, route);
}

TEST(PathFinding, LandRoutePassesOwnPlacesOnlyAndMayEndInAnEnemyOne) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0, Teams::ALLIED);
  Location* enemy = map.Add("Enemy", 100, 0, Teams::AXIS);
  Location* beyond = map.Add("Beyond", 200, 0, Teams::ALLIED);
  FixtureMap::Land(a, enemy);
  FixtureMap::Land(enemy, beyond);
  map.Initialise();

  const auto toEnemy = map.lman->GetPath(a, enemy, Teams::ALLIED, false);
  EXPECT_EQ(NamesOf(toEnemy), (std::vector<std::string>{"A", "Enemy"}));

  map.lman->LastCalculatedPath.clear();
  LogCapture log;
  EXPECT_TRUE(map.lman->GetPath(a, beyond, Teams::ALLIED, false).empty());
  EXPECT_EQ(log.Count("Failed to find path from A to Beyond"), 1);
  EXPECT_EQ(log.Lines().back().level, LogLevel::Info);
  EXPECT_TRUE(map.lman->LastCalculatedPath.empty());  // a failure stores nothing
}

TEST(PathFinding, UnreachableTargetLogsAndGivesNothing) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* island = map.Add("Island", 300, 0);
  map.Initialise();
  map.lman->LastCalculatedPath = {a};
  LogCapture log;
  EXPECT_TRUE(map.lman->GetPath(a, island, Teams::ALLIED, true).empty());
  EXPECT_EQ(log.Count("Failed to find path from A to Island"), 1);
  EXPECT_EQ(NamesOf(map.lman->LastCalculatedPath), (std::vector<std::string>{"A"}));
}

// At sea an enemy port costs its distance plus 200; an ocean area only its distance.
TEST(PathFinding, SeaRouteAvoidsEnemyPortsByTheirPenalty) {
  struct Case {
    float portDetourKm;  // how much shorter the way through the port is
    const char* via;
  };
  const Case cases[] = {{150, "Ocean"}, {250, "Port"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.via);
    FixtureMap map;
    Location* start = map.Add("Start", 0, 0, Teams::ALLIED);
    Location* end = map.Add("End", 1000, 0, Teams::ALLIED);
    // The ocean leg sits off the line; the port lies on it, so its way is 2 x 500.
    const float oceanLeg = 500.0f + c.portDetourKm / 2.0f;
    const float offLine = std::sqrt(oceanLeg * oceanLeg - 500.0f * 500.0f);
    Location* port = map.Add("Port", 500, 0, Teams::AXIS);
    Location* ocean = map.Add("Ocean", 500, offLine, Teams::AXIS, true);
    FixtureMap::Sea(start, port);
    FixtureMap::Sea(start, ocean);
    FixtureMap::Sea(port, end);
    FixtureMap::Sea(ocean, end);
    map.Initialise();
    const auto route = map.lman->GetPath(start, end, Teams::ALLIED, true);
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route[1]->Name, c.via);
  }
}

TEST(PathFinding, CostOfEnteringAnEnemyDestinationIsCharged) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0, Teams::ALLIED);
  Location* enemy = map.Add("Enemy", 300, 400, Teams::AXIS);
  FixtureMap::Land(a, enemy);
  map.Initialise();
  ASSERT_EQ(map.lman->GetPath(a, enemy, Teams::ALLIED, false).size(), 2u);
  EXPECT_NEAR(enemy->f, 500.0f + 200.0f, 0.01f);
}

// Equal costs: the node that went on the open list first is expanded first, and a node
// reached again at exactly its cost takes the later predecessor.
TEST(PathFinding, TiesGoToTheLaterPredecessor) {
  FixtureMap map;
  Location* s = map.Add("S", 0, 0);
  Location* x = map.Add("X", 300, 400);
  Location* y = map.Add("Y", 300, -400);
  Location* e = map.Add("E", 600, 0);
  FixtureMap::Land(s, x);
  FixtureMap::Land(s, y);
  FixtureMap::Land(x, e);
  FixtureMap::Land(y, e);
  map.Initialise();
  EXPECT_EQ(NamesOf(map.lman->GetPath(s, e, Teams::ALLIED, false)),
            (std::vector<std::string>{"S", "Y", "E"}));
}

TEST(PathFinding, ForbiddenPlacesAreNeverEntered) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 100, 0);
  Location* c = map.Add("C", 200, 0);
  Location* detour = map.Add("Detour", 100, 300);
  FixtureMap::Land(a, b);
  FixtureMap::Land(b, c);
  FixtureMap::Land(a, detour);
  FixtureMap::Land(detour, c);
  map.Initialise();
  const std::vector<Location*> noB{b};
  EXPECT_EQ(NamesOf(map.lman->GetPath(a, c, Teams::ALLIED, false, &noB)),
            (std::vector<std::string>{"A", "Detour", "C"}));
  const std::vector<Location*> noC{c};
  EXPECT_TRUE(map.lman->GetPath(a, c, Teams::ALLIED, false, &noC).empty());
  EXPECT_EQ(NamesOf(map.lman->GetPath(c, c, Teams::ALLIED, false, &noC)),
            (std::vector<std::string>{"C"}));
}

TEST(PathFinding, SearchCapEndsTheSearch) {
  FixtureMap map;
  std::vector<Location*> chain;
  for (int i = 0; i < 6; i++) chain.push_back(map.Add("P" + std::to_string(i), 100.0f * i, 0));
  for (int i = 0; i + 1 < 6; i++) FixtureMap::Land(chain[i], chain[i + 1]);
  map.Initialise();
  LocationManager::PathSearchLimit = 3;
  LogCapture log;
  EXPECT_TRUE(map.lman->GetPath(chain[0], chain[5], Teams::ALLIED, false).empty());
  EXPECT_EQ(log.Count("A* infinite loop!"), 1);
  EXPECT_EQ(log.Lines().back().level, LogLevel::Error);
  LocationManager::PathSearchLimit = 6;
  EXPECT_EQ(map.lman->GetPath(chain[0], chain[5], Teams::ALLIED, false).size(), 6u);
}

// A link kept to a place outside the table is never followed, whatever number it carries.
TEST(PathFinding, StaleLinksAreNotFollowed) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 100, 0);
  Location stray;
  stray.Name = "Stray";
  stray.LocationManagerIndex = 1;  // the number B holds
  a->LandRoute.push_back(&stray);
  map.Initialise();
  EXPECT_TRUE(map.lman->GetPath(a, b, Teams::ALLIED, false).empty());
  map.lman->CalculateAccessibility();
  EXPECT_FALSE(map.lman->LandRouteExistsAt(0, 1));
  EXPECT_EQ(map.lman->BaseAccessibleAt(0, 1, 0), -1.0f);
}

TEST(PathFinding, PlacesOutsideTheMapAreRefused) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  map.Initialise();
  Location stray;
  LogCapture log;
  EXPECT_TRUE(map.lman->GetPath(a, &stray, Teams::ALLIED, false).empty());
  EXPECT_TRUE(map.lman->GetPath(nullptr, a, Teams::ALLIED, false).empty());
  EXPECT_EQ(log.CountPrefix("Path asked between places outside the map"), 2);
}

class Accessibility : public ::testing::Test {
 protected:
  // S - B - C - E - F in a line at `step` km, all of S's team unless changed.
  void Build(float step, int bTeam = Teams::ALLIED) {
    for (const char* name : {"S", "B", "C", "E", "F"}) {
      places.push_back(map.Add(name, step * static_cast<float>(places.size()), 0));
    }
    places[1]->Team = bTeam;
    for (size_t i = 0; i + 1 < places.size(); i++) FixtureMap::Land(places[i], places[i + 1]);
    map.Initialise();
    map.lman->CalculateAccessibility();
  }
  float Reach(int from, int to) const {
    const float axis = map.lman->BaseAccessibleAt(from, to, Teams::AXIS);
    EXPECT_EQ(axis, map.lman->BaseAccessibleAt(from, to, Teams::ALLIED));  // both slots alike
    return axis;
  }
  FixtureMap map;
  std::vector<Location*> places;
};

TEST_F(Accessibility, ThreeLandHopsThroughOwnTerritory) {
  Build(300);
  EXPECT_EQ(Reach(0, 0), 0.0f);
  EXPECT_NEAR(Reach(0, 1), 300, 0.01);
  EXPECT_NEAR(Reach(0, 2), 600, 0.01);
  EXPECT_NEAR(Reach(0, 3), 900, 0.01);
  EXPECT_EQ(Reach(0, 4), -1.0f);
  EXPECT_TRUE(map.lman->LandRouteExistsAt(0, 1));
  EXPECT_TRUE(map.lman->LandRouteExistsAt(1, 0));
  EXPECT_FALSE(map.lman->LandRouteExistsAt(0, 2));
  EXPECT_FALSE(map.lman->LandRouteExistsAt(0, 99));
}

TEST_F(Accessibility, EnemyNeighbourIsMarkedButNotPassed) {
  Build(300, Teams::AXIS);
  EXPECT_NEAR(Reach(0, 1), 300, 0.01);
  EXPECT_EQ(Reach(0, 2), -1.0f);
}

// The 1200 km test is the straight distance from the source to the place passed through.
TEST_F(Accessibility, PlacesBeyond1200KmAreNotPassed) {
  Build(1250);
  EXPECT_NEAR(Reach(0, 1), 1250, 0.01);
  EXPECT_EQ(Reach(0, 2), -1.0f);
}

TEST_F(Accessibility, SecondRingBeyond1200KmStopsTheThirdHop) {
  Build(700);
  EXPECT_NEAR(Reach(0, 1), 700, 0.01);
  EXPECT_NEAR(Reach(0, 2), 1400, 0.01);  // marked through B at 700 km
  EXPECT_EQ(Reach(0, 3), -1.0f);         // C lies 1400 km out: not passed
}

TEST(AccessibilityFixture, KokodaReachesBunaButNotBeyondIt) {
  FixtureMap map;
  ASSERT_TRUE(map.LoadKey("fixture_key").Ok);
  map["Buna"]->Team = Teams::AXIS;
  map.lman->CalculateAccessibility();
  const int pm = map["Port Moresby"]->LocationManagerIndex;
  const int buna = map["Buna"]->LocationManagerIndex;
  EXPECT_GT(map.lman->BaseAccessibleAt(pm, buna, Teams::ALLIED), 0.0f);
  EXPECT_EQ(map.lman->BaseAccessibleAt(pm, map["Lae"]->LocationManagerIndex, Teams::ALLIED), -1.0f);
}

}  // namespace
}  // namespace ironstrait
