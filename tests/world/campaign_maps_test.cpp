// The shipped campaign maps: every map key loads cleanly with its settings, holds every
// place its order of battle names, keeps its sea areas open sea and its coasts on a valid
// sea region, joins each landmass by land, and brings its reinforcements after its start;
// positions on the map keep distances close to the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/log.h"
#include "support/fixture_map.h"
#include "world/sea_region.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;
using testing::FixtureMap;

const std::string kMaps = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps";
const std::string kOrders = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/oob";

std::string ReadText(const std::string& path) {
  const std::optional<std::string> text = Files::ReadAllText(path);
  EXPECT_TRUE(text.has_value()) << path;
  return text.value_or("");
}

// Every key file of the maps folder: the campaigns, the sandbox maps and the world map.
std::vector<std::string> MapKeys() {
  std::vector<std::string> keys;
  for (const auto& entry : fs::directory_iterator(kMaps)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && stem != "pacific_theatre" && stem != "landmasses")
      keys.push_back(stem);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

struct OrderOfBattle {
  std::set<std::string> places;
  std::vector<int> arrivals;  // month numbers of the reinforcement groups
};

// The place names and arrival months of data/oob/<key>.txt, whose entry lines read
// "- <place> · <NATION> — ..." and whose groups "Group <n> — arrives <m>/<yyyy>".
OrderOfBattle ReadOrderOfBattle(const std::string& key) {
  OrderOfBattle oob;
  const std::string text = ReadText(kOrders + "/" + key + ".txt");
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.rfind("- ", 0) == 0) {
      const size_t dot = line.find(" \xC2\xB7 ");
      if (dot != std::string::npos) oob.places.insert(line.substr(2, dot - 2));
    } else if (line.rfind("Group ", 0) == 0) {
      const size_t at = line.find("arrives ");
      const size_t slash = line.find('/', at);
      if (at != std::string::npos && slash != std::string::npos)
        oob.arrivals.push_back(Utilities::DateInt(std::stoi(line.substr(at + 8, slash - at - 8)),
                                                  std::stoi(line.substr(slash + 1, 4))));
    }
  }
  return oob;
}

std::map<std::string, std::vector<std::string>> ReadLandmasses() {
  std::map<std::string, std::vector<std::string>> out;
  const JsonParseResult parsed = ParseJson(ReadText(kMaps + "/landmasses.json"));
  EXPECT_TRUE(parsed.Ok) << parsed.Error;
  for (const auto& [mass, names] : parsed.Value["landmasses"].items())
    for (const Json& n : names) out[mass].push_back(n.get<std::string>());
  return out;
}

// The sea areas the orders of battle place forces in.
const char* const kSeaAreas[] = {
    "Central Pacific Ocean",   "Coral Sea",          "East China Sea",       "Gulf of Siam",
    "Northern Philippine Sea", "South Indian Ocean", "Western Pacific Ocean"};

TEST(CampaignMaps, EveryKeyLoadsWholeAndHoldsItsOrderOfBattle) {
  const std::vector<std::string> keys = MapKeys();
  // 30 order-of-battle keys, three sandbox maps and the world map.
  ASSERT_EQ(keys.size(), 34u);
  const auto landmasses = ReadLandmasses();
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    FixtureMap map;
    LogCapture log;
    const MapLoadResult r = map.LoadKeyFrom(kMaps, key);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(log.CountPrefix("Location not found: "), 0);
    EXPECT_EQ(log.CountPrefix("Unreciprocated route"), 0);
    for (const LogLine& line : log.Lines())
      EXPECT_EQ(line.text.find("has invalid sea region!"), std::string::npos);

    VictoryCondition victory;
    const VictoryReadResult read =
        ReadVictoryCondition(r.Victory, key + ".json", map.lman, victory);
    EXPECT_TRUE(read.Ok) << read.Error;

    const bool hasOrders = fs::exists(kOrders + "/" + key + ".txt");
    if (hasOrders) {
      const OrderOfBattle oob = ReadOrderOfBattle(key);
      EXPECT_FALSE(oob.places.empty());
      for (const std::string& name : oob.places)
        EXPECT_NE(map.lman->GetLocation(name), nullptr) << name;
      const int start = Utilities::DateInt(victory.StartMonth, victory.StartYear);
      for (int arrival : oob.arrivals) EXPECT_GT(arrival, start) << "a group arriving " << arrival;
    }

    std::set<std::string> here;
    for (const Location* l : map.lman->location) {
      here.insert(l->Name);
      if (l->LandLocked && !l->Ocean) continue;
      SCOPED_TRACE(l->Name);
      EXPECT_FALSE(l->SeaRegion.empty());
      for (int region : l->SeaRegion) {
        EXPECT_GE(region, SeaRegion::REGION_MEDITERRANEAN);
        EXPECT_LE(region, SeaRegion::REGION_CORAL_SEA);
      }
      if (!l->Ocean) {
        EXPECT_FALSE(l->SeaRoute.empty()) << "a coast with no sea lane";
      }
    }
    for (const char* area : kSeaAreas) {
      const Location* l = here.count(area) ? map.lman->GetLocation(area) : nullptr;
      if (l) {
        EXPECT_TRUE(l->Ocean) << area;
      }
    }

    // Every place of a landmass reaches every other place of it on this map by land.
    for (const auto& [mass, names] : landmasses) {
      std::vector<const Location*> members;
      for (const std::string& n : names)
        if (here.count(n)) members.push_back(map.lman->GetLocation(n));
      if (members.size() < 2) continue;
      std::set<const Location*> reached{members[0]};
      std::vector<const Location*> todo{members[0]};
      while (!todo.empty()) {
        const Location* l = todo.back();
        todo.pop_back();
        for (const Location* next : l->LandRoute)
          if (reached.insert(next).second) todo.push_back(next);
      }
      for (const Location* m : members)
        EXPECT_TRUE(reached.count(m)) << m->Name << " cut off from " << mass;
    }
  }
}

TEST(CampaignMaps, TheSeaAreasAreOpenSeaInTheTheatre) {
  FixtureMap map;
  ASSERT_TRUE(map.LoadKeyFrom(kMaps, "World").Ok);
  for (const char* area : kSeaAreas) {
    const Location* l = map.lman->GetLocation(area);
    ASSERT_NE(l, nullptr) << area;
    EXPECT_TRUE(l->Ocean) << area;
    EXPECT_FALSE(l->SeaRoute.empty()) << area;
  }
}

double GreatCircleKm(const Location* a, const Location* b,
                     const std::map<const Location*, std::pair<double, double>>& at) {
  constexpr double rad = 3.14159265358979323846 / 180.0;
  const auto [la1, lo1] = at.at(a);
  const auto [la2, lo2] = at.at(b);
  const double h =
      std::pow(std::sin((la2 - la1) * rad / 2), 2) +
      std::cos(la1 * rad) * std::cos(la2 * rad) * std::pow(std::sin((lo2 - lo1) * rad / 2), 2);
  return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(h)));
}

// The map's distances against the great circle, for every pair of places up to 4000 km
// apart over the whole theatre, from the Aleutians to Australia; the worst pair is printed.
TEST(CampaignMaps, MapDistancesFollowTheGreatCircle) {
  FixtureMap map;
  ASSERT_TRUE(map.LoadKeyFrom(kMaps, "World").Ok);
  const JsonParseResult theatre = ParseJson(ReadText(kMaps + "/pacific_theatre.json"));
  ASSERT_TRUE(theatre.Ok);
  std::map<const Location*, std::pair<double, double>> at;
  for (const Json& l : theatre.Value["locations"])
    at[map.lman->GetLocation(l["name"].get<std::string>())] = {l["latitude"].get<double>(),
                                                               l["longitude"].get<double>()};

  struct Worst {
    double error = 0;
    const Location* a = nullptr;
    const Location* b = nullptr;
    double map = 0, real = 0;
  } worst;
  int pairs = 0, beyond = 0;
  const auto& table = map.lman->location;
  for (size_t i = 0; i < table.size(); ++i) {
    for (size_t j = i + 1; j < table.size(); ++j) {
      const double real = GreatCircleKm(table[i], table[j], at);
      if (real > 4000 || real < 1) continue;
      const double onMap = LocationManager::DistanceBetween(table[i], table[j]);
      const double error = std::fabs(onMap / real - 1);
      ++pairs;
      if (error > 0.15) ++beyond;
      const Worst w{error, table[i], table[j], onMap, real};
      if (error > worst.error) worst = w;
    }
  }
  ASSERT_NE(worst.a, nullptr);
  std::cout << "Worst pair over the whole theatre: " << worst.a->Name << " - " << worst.b->Name
            << ", " << worst.map << " km on the map against " << worst.real << " km ("
            << worst.error * 100 << " %); " << beyond << " of " << pairs << " pairs beyond 15 %\n";
  EXPECT_LE(worst.error, 0.15);
  EXPECT_EQ(beyond, 0);
  EXPECT_GT(pairs, 10000);
}

}  // namespace
}  // namespace ironstrait
