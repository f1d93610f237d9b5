// The location registry's set-up on the fixture map and on small built maps: numbering and
// its log lines, distances, the order of two-way land routes, sea routes, the checks with
// their messages, look-ups by name, saved-game subsets and the sea-link builder.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.h"
#include "support/fixture_map.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;
using testing::NamesOf;

class FixtureRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    MapLoadResult r = map.LoadKey("fixture_key");
    ASSERT_TRUE(r.Ok) << r.Error;
    log.Clear();
  }
  FixtureMap map;
  LogCapture log;
};

TEST(RegistryInitialise, LogsTheCountAndTheChecks) {
  FixtureMap map;
  LogCapture log;
  ASSERT_TRUE(map.LoadKey("fixture_key").Ok);
  EXPECT_EQ(log.Count("Location count: 12"), 1);
  // Wau is land-locked: its sea region 0 is allowed. No other check fires on this map.
  EXPECT_EQ(log.CountPrefix("Unreciprocated route"), 0);
  EXPECT_EQ(log.CountPrefix("Location not found: "), 0);
  for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  for (size_t i = 0; i < map.lman->location.size(); i++) {
    EXPECT_EQ(map.lman->location[i]->LocationManagerIndex, static_cast<int>(i));
    EXPECT_EQ(map.lman->location[i]->LandNetworkID, static_cast<int>(i));
  }
}

TEST_F(FixtureRegistry, DistancesAreSymmetricWithAZeroDiagonal) {
  const int n = static_cast<int>(map.lman->location.size());
  for (int i = 0; i < n; i++) {
    EXPECT_EQ(LocationManager::DistanceBetween(i, i), 0.0f);
    for (int j = 0; j < n; j++)
      EXPECT_EQ(LocationManager::DistanceBetween(i, j), LocationManager::DistanceBetween(j, i));
  }
  // Lae to Salamaua is about 36 km; Rabaul to Port Moresby about 790 km.
  EXPECT_NEAR(LocationManager::DistanceBetween(map["Lae"], map["Salamaua"]), 36, 4);
  EXPECT_NEAR(LocationManager::DistanceBetween(map["Rabaul"], map["Port Moresby"]), 790, 40);
}

TEST_F(FixtureRegistry, DistanceOutsideTheMatrixIsNeverInRange) {
  EXPECT_TRUE(std::isinf(LocationManager::DistanceBetween(0, 12)));
  EXPECT_TRUE(std::isinf(LocationManager::DistanceBetween(-1, 0)));
  EXPECT_EQ(log.CountPrefix("Distance asked between locations"), 2);
}

// Own routes, then the places that listed it, then its extra routes, then the places
// whose extra routes name it.
TEST_F(FixtureRegistry, LandRoutesComeInTheirFourGroups) {
  EXPECT_EQ(NamesOf(map["Lae"]->LandRoute),
            (std::vector<std::string>{"Salamaua", "Nadzab", "Wau", "Finschhafen"}));
  EXPECT_EQ(NamesOf(map["Wau"]->LandRoute), (std::vector<std::string>{"Lae", "Salamaua"}));
  EXPECT_EQ(NamesOf(map["Nadzab"]->LandRoute), (std::vector<std::string>{"Lae"}));
  EXPECT_EQ(NamesOf(map["Port Moresby"]->LandRoute), (std::vector<std::string>{"Kokoda"}));
  EXPECT_EQ(NamesOf(map["Kokoda"]->LandRoute), (std::vector<std::string>{"Port Moresby", "Buna"}));
  EXPECT_TRUE(map["Rabaul"]->LandRoute.empty());
}

TEST_F(FixtureRegistry, SeaRoutesAreTwoWayWithoutRepeats) {
  EXPECT_EQ(NamesOf(map["Rabaul"]->SeaRoute),
            (std::vector<std::string>{"Bismarck Sea", "Solomon Sea"}));
  EXPECT_EQ(NamesOf(map["Coral Sea"]->SeaRoute),
            (std::vector<std::string>{"Port Moresby", "Solomon Sea"}));
  EXPECT_EQ(NamesOf(map["Bismarck Sea"]->SeaRoute),
            (std::vector<std::string>{"Solomon Sea", "Rabaul", "Finschhafen"}));
  EXPECT_TRUE(map["Wau"]->SeaRoute.empty());
}

TEST_F(FixtureRegistry, GetLocationIsExactAndLogsMisses) {
  EXPECT_EQ(map.lman->GetLocation("Port Moresby"), map["Port Moresby"]);
  EXPECT_EQ(map.lman->GetLocation("port moresby"), nullptr);
  EXPECT_EQ(map.lman->GetLocation(""), nullptr);
  EXPECT_EQ(log.Count("Location not found: port moresby"), 1);
  EXPECT_EQ(log.Count("Location not found: "), 1);
  map.lman->SetIntelLevelIfExists("Buna", Teams::AXIS, 120);
  EXPECT_FLOAT_EQ(map["Buna"]->IntelLevel[Teams::AXIS], 120.0f);
  map.lman->SetIntelLevelIfExists("Gona", Teams::AXIS, 120);
  EXPECT_EQ(log.Count("Location not found: Gona"), 1);
}

TEST(RegistryInitialise, OneSidedRoutesEndTwoWay) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 100, 0);
  Location* c = map.Add("C", 200, 0);
  FixtureMap::Land(a, b);
  FixtureMap::Land(b, c);
  FixtureMap::Sea(c, a);
  c->TempSeaRoutes.push_back(nullptr);
  map.Initialise();
  EXPECT_EQ(NamesOf(b->LandRoute), (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(NamesOf(a->SeaRoute), (std::vector<std::string>{"C"}));
  EXPECT_EQ(NamesOf(c->SeaRoute), (std::vector<std::string>{"A"}));
}

// A wrong extra-route name is looked up once for its own place and once per position.
TEST(RegistryInitialise, MissingExtraRouteIsReportedNPlusOneTimes) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  map.Add("B", 100, 0);
  map.Add("C", 200, 0);
  a->ExtraLandRoutes = {"Gona"};
  LogCapture log;
  map.Initialise();
  EXPECT_EQ(log.Count("Location not found: Gona"), 4);
  EXPECT_TRUE(a->LandRoute.empty());
}

TEST(RegistryInitialise, SeaRegionCheck) {
  FixtureMap map;
  Location* coast = map.Add("Coast", 0, 0);
  Location* inland = map.Add("Inland", 100, 0);
  coast->SeaRegion = {SeaRegion::REGION_ANY, SeaRegion::REGION_PACIFIC, SeaRegion::REGION_ANY};
  inland->SeaRegion = {SeaRegion::REGION_ANY};
  inland->LandLocked = true;
  LogCapture log;
  map.Initialise();
  EXPECT_EQ(log.Count("Coast has invalid sea region!"), 2);
  EXPECT_EQ(log.CountPrefix("Inland has"), 0);
}

// A link to a place outside the table is reported and kept, but never followed.
TEST(RegistryInitialise, LinkOutsideTheTableIsUnreciprocated) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  map.Add("B", 100, 0);
  Location stray;
  stray.Name = "Stray";
  a->LandRoute.push_back(&stray);
  a->TempSeaRoutes.push_back(&stray);
  LogCapture log;
  map.Initialise();
  EXPECT_EQ(log.Count("Unreciprocated route from A to Stray"), 1);
  EXPECT_EQ(NamesOf(a->LandRoute), (std::vector<std::string>{"Stray"}));
  EXPECT_TRUE(a->SeaRoute.empty());
}

// A saved game that names only some places: every route to a place left out goes, so no
// stale registry number (the left-out place's old index) can be followed later.
TEST(RegistrySubset, RoutesToLeftOutPlacesAreRemovedByIdentity) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 100, 0);
  Location* c = map.Add("C", 200, 0);
  FixtureMap::Land(c, a);
  FixtureMap::Land(c, b);
  FixtureMap::Sea(c, a);
  FixtureMap::Sea(c, b);
  c->ExtraLandRoutes = {"A"};
  const std::vector<Location*> kept = MapFile::SelectLocations({a, b, c}, {"B", "C"});
  ASSERT_EQ(kept, (std::vector<Location*>{b, c}));
  map.lman->location = kept;
  LogCapture log;
  map.lman->Initialise();
  EXPECT_EQ(NamesOf(c->LandRoute), (std::vector<std::string>{"B"}));
  EXPECT_EQ(NamesOf(c->SeaRoute), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(c->ExtraLandRoutes.empty());
  EXPECT_EQ(log.CountPrefix("Location not found: "), 0);
  EXPECT_EQ(log.CountPrefix("Unreciprocated route"), 0);
  // A keeps its old number 0, which is now B's: nothing may reach B through A.
  EXPECT_EQ(NamesOf(b->LandRoute), (std::vector<std::string>{"C"}));
  EXPECT_EQ(NamesOf(b->SeaRoute), (std::vector<std::string>{"C"}));
}

TEST(RegistryTools, OceanBaseInPathPicksTheShortestDetour) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 1000, 0);
  map.Add("FarSea", 500, 600, 1, true);
  Location* near = map.Add("NearSea", 500, 100, 1, true);
  map.Add("Land", 500, 0);
  map.Initialise();
  EXPECT_EQ(map.lman->GetOceanBaseInPath(a, b), near);
  EXPECT_EQ(map.lman->GetOceanBaseInPath(a, near), nullptr);  // ends are never chosen
}

// Four places in a line and one off it: the shortest spanning tree joins neighbours.
TEST(RegistryTools, SpanningTreeJoinsNearestNeighbours) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 100, 0);
  Location* c = map.Add("C", 300, 0);
  Location* d = map.Add("D", 100, 50);
  Location* inland = map.Add("Inland", 50, 10);
  inland->LandLocked = true;
  map.Initialise();
  map.lman->CreateOptimizedConnections();
  EXPECT_EQ(NamesOf(a->TempSeaRoutes), (std::vector<std::string>{"B"}));
  EXPECT_EQ(NamesOf(b->TempSeaRoutes), (std::vector<std::string>{"A", "D", "C"}));
  EXPECT_EQ(NamesOf(c->TempSeaRoutes), (std::vector<std::string>{"B"}));
  EXPECT_EQ(NamesOf(d->TempSeaRoutes), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(inland->TempSeaRoutes.empty());
  // A list that repeats a place ends instead of looping.
  map.lman->GenerateMinimumSpanningTree({a, b, a});
  map.lman->GenerateMinimumSpanningTree({});
}

}  // namespace
}  // namespace ironstrait
