// The land the maps draw: on every map, every place the map calls land (any place but an
// open-sea area) lies on drawn land, and the places of the mainlands and large islands on
// their outlines, mainland Asia's and the Americas' included, whose outlines run past the
// globe's rim (only atolls too small for the outlines stand on islets of their own); the part
// of such an outline in sight is kept and closed along the rim, and nothing behind the rim
// is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "screen/map_camera.h"
#include "screen/map_manager.h"
#include "support/sim_process.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"

namespace ironstrait {
namespace {

constexpr float RIM = 6371.0f / 650.0f;

std::string LandFile() { return DataRoot::Path("land/theatre_land.json"); }

TEST(MapLand, EveryLandPlaceOfEveryMapLiesOnDrawnLand) {
  Log::Enabled = false;
  // The places of the mainlands and the large islands, which the outlines must hold.
  std::set<std::string> landmass;
  const auto masses = Files::ReadAllText(DataRoot::Path("maps/landmasses.json"));
  ASSERT_TRUE(masses);
  const Json massesDoc = Json::parse(*masses);
  for (const auto& [mass, names] : massesDoc["landmasses"].items())
    for (const Json& n : names) landmass.insert(n.get<std::string>());
  ASSERT_GT(landmass.size(), 200u);
  std::vector<std::string> offLand, onIslets;
  size_t checked = 0;
  for (const std::string& key : testing::MapKeys()) {
    SCOPED_TRACE(key);
    Scene scene;
    LocationManager* lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
    GameMap map;
    map.Prepare(scene, *lman);
    SceneObject* places = scene.Create("Locations");
    const MapLoadResult loaded =
        MapFile::LoadByKey(DataRoot::Path("maps"), key, scene, places, map.MarkerTemplate);
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    lman->location = loaded.Locations;
    map.Place(scene, *lman, nullptr);
    FitMapCamera(*map.CameraControl, *lman);
    map.BuildLand(LandFile(), loaded.CentralLongitude, 1);
    const Vector2 texel = map.LandTexel();
    ASSERT_GT(texel.x, 0);
    for (const Location* l : loaded.Locations) {
      if (l->Ocean) continue;
      checked++;
      const Vector3 p = l->Owner()->WorldPosition();
      // A port stands on its coast: land in its own pixel of the picture or the next one.
      bool onLand = false;
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
          onLand = onLand || map.LandCoverageAt({p.x + dx * texel.x, p.y + dy * texel.y}) > 0;
      if (!onLand) offLand.push_back(key + ": " + l->Name);
      // Only a place the outlines cannot hold stands on an islet of its own: an atoll, or a
      // place folded in from past the globe's rim, where the outlines end. A place of a
      // mainland or large island may get one only a few pixels off its coast (a cape): four
      // pixels out, past its islet, the outline's land is there.
      const bool islet = std::find(map.Islets.begin(), map.Islets.end(), l) != map.Islets.end();
      if (islet && landmass.count(l->Name) && p.z <= RIM) {
        bool coastNear = false;
        for (int k = 0; k < 16 && !coastNear; k++) {
          const float a = static_cast<float>(k) * 3.14159265f / 8;
          coastNear = map.LandCoverageAt(
                          {p.x + 4 * texel.x * std::cos(a), p.y + 4 * texel.y * std::sin(a)}) > 0;
        }
        if (!coastNear) onIslets.push_back(key + ": " + l->Name);
      }
    }
  }
  Log::Enabled = true;
  EXPECT_GT(checked, 1000u);
  EXPECT_EQ(offLand, std::vector<std::string>{});
  EXPECT_EQ(onIslets, std::vector<std::string>{});
}

// Turned to the Pacific, Eurasia and the Americas both run past the rim: each keeps its
// coast in sight as open stretches, its fill reaches China and California, and no point of
// either lies beyond the rim.
TEST(MapLand, OutlinesPastTheRimKeepThePartInSight) {
  const std::vector<LandShape> shapes = ReadLandOutlines(LandFile(), 150);
  struct Case {
    const char* place;
    double latitude, longitude;
  };
  const Case cases[] = {{"Chongqing", 29.6, 106.5},
                        {"Lake Baikal's shore", 53, 105},
                        {"Sacramento", 38.6, -121.5},
                        {"Anchorage", 61.2, -149.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const Vector3 at = MapFile::Project(c.latitude, c.longitude, 150);
    const LandShape* inside = nullptr;
    for (const LandShape& s : shapes) {
      bool in = false;
      const size_t n = s.fill.size();
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = s.fill[i], b = s.fill[j];
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
          in = !in;
      }
      if (in) inside = &s;
    }
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(inside->closedCoast);
    EXPECT_GT(inside->coasts.size(), 0u);
    for (const Vector2& p : inside->fill) ASSERT_LE(std::hypot(p.x, p.y), RIM + 1e-3f);
  }
  // A missing file gives no land, and says so.
  Log::Enabled = true;
  LogCapture log;
  EXPECT_TRUE(ReadLandOutlines("/nonexistent/land.json", 150).empty());
  EXPECT_EQ(log.Count("Map: land outlines not read: /nonexistent/land.json: no such file"), 1);
}

}  // namespace
}  // namespace ironstrait
