// Map files: a key file builds its campaign's places from the theatre file in its own
// order, with its overrides and settings; every malformed file is rejected with a message
// naming the file, the location and the field, and builds nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/fixture_map.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;
using testing::NamesOf;

// Loads maps through MapFile into a FixtureMap, which supplies the scene, the parent object for
// the places and the marker, then checks the returned MapLoadResult together with the children
// added to the parent. The first tests read the files of the fixture folder, by key or by path.
// The projection test needs no files. The BadMapFiles tests write their own small files to a
// temporary folder, and there a failed load must leave both the result's list and the parent
// empty.
TEST(MapFile, KeyFileBuildsItsPlacesInOrderWithOverrides) {
  FixtureMap map;
  const MapLoadResult r = MapFile::LoadByKey(testing::FixtureMapFolder(), "fixture_key", map.scene,
                                             map.locations, map.marker.get());
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Key, "fixture_key");
  // The size is asserted, not just expected, because the lines below index up to 11 and would read
  // past the end of a shorter list.
  ASSERT_EQ(r.Locations.size(), 12u);
  EXPECT_EQ(r.Locations[0]->Name, "Rabaul");
  EXPECT_EQ(r.Locations[11]->Name, "Coral Sea");
  // The places must also hang under the parent object passed in, not only appear in the result.
  EXPECT_EQ(map.locations->Children().size(), 12u);
  EXPECT_EQ(r.Locations[6]->Owner()->Name, "Buna");
  EXPECT_EQ(r.Locations[6]->Team, Teams::ALLIED);  // the key file's override
  // The settings are compared as parsed JSON, so spacing in the file does not matter.
  EXPECT_EQ(r.Victory, Json::parse(R"({"objectives": ["Port Moresby"], "turns": 20})"));

  const Location* pm = r.Locations[8];
  EXPECT_EQ(pm->Size, 60);
  EXPECT_FLOAT_EQ(pm->InfrastructureLevel, 70.0f);
  EXPECT_EQ(pm->SupplyType, Location::SUPPLY_SOURCE);
  EXPECT_EQ(pm->TerrainTypeID, TerrainDictionary::TerrainID::Savanna);
  EXPECT_EQ(pm->TerrainImage, "DryCoast");
  EXPECT_EQ(pm->SeaRegion, std::vector<int>{SeaRegion::REGION_CORAL_SEA});
  EXPECT_EQ(pm->MerchantTraffic, (std::array<float, 2>{0, 45}));
  EXPECT_EQ(pm->Region, Location::REGION_NEWGUINEA);
  // Defaults for what the file leaves out.
  EXPECT_FLOAT_EQ(pm->AverageTemperature, 12.0f);
  EXPECT_FLOAT_EQ(pm->LandArea, 100000.0f);
  EXPECT_TRUE(r.Locations[9]->Ocean);
  EXPECT_TRUE(r.Locations[5]->LandLocked);
  EXPECT_EQ(r.Locations[1]->ExtraLandRoutes, std::vector<std::string>{"Wau"});
}

// A key with a blank ("Burma J") is kept as the key; its file writes the blank as "_".
TEST(MapFile, KeyWithABlankReadsItsUnderscoredFile) {
  FixtureMap map;
  const MapLoadResult r = MapFile::LoadByKey(testing::FixtureMapFolder(), "fixture key", map.scene,
                                             map.locations, map.marker.get());
  ASSERT_TRUE(r.Ok) << r.Error;
  // The file name and the reported key differ on purpose: the lookup turns the blank into "_", but
  // callers get back the spelling they passed in.
  EXPECT_EQ(r.Key, "fixture key");
  EXPECT_EQ(r.Locations.size(), 12u);
}

// Places the campaign leaves out take their routes with them.
TEST(MapFile, RoutesToPlacesLeftOutAreDropped) {
  FixtureMap map;
  ASSERT_TRUE(map.LoadKey("fixture_short").Ok);
  // The expected order is that of the shortened campaign's list, so a comparison of whole vectors
  // catches a reordered place as well as a missing one.
  EXPECT_EQ(NamesOf(map.lman->location),
            (std::vector<std::string>{"Port Moresby", "Kokoda", "Coral Sea", "Buna"}));
  // Routes to places that remain must survive the pruning, in their order.
  EXPECT_EQ(NamesOf(map["Kokoda"]->LandRoute), (std::vector<std::string>{"Port Moresby", "Buna"}));
  EXPECT_EQ(NamesOf(map["Coral Sea"]->SeaRoute), (std::vector<std::string>{"Port Moresby"}));
  EXPECT_TRUE(map["Buna"]->SeaRoute.empty());  // the Solomon Sea is not on this map
}

TEST(MapFile, TheatreFileLoadsOnItsOwn) {
  FixtureMap map;
  // Load takes the path of one file, whereas LoadByKey takes a folder and a key.
  const MapLoadResult r = MapFile::Load(testing::FixtureMapFolder() + "/fixture_theatre.json",
                                        map.scene, map.locations, map.marker.get());
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Locations.size(), 12u);
  // No key file is involved, so no override applies: the place at index 6 is AXIS here and ALLIED
  // when loaded through the key.
  EXPECT_EQ(r.Locations[6]->Team, Teams::AXIS);
  // Victory settings come from a key file; a theatre loaded alone leaves them as JSON null.
  EXPECT_TRUE(r.Victory.is_null());
}

// Positions lie on a globe turned to the map's central meridian: straight-line distances are
// true chords at every latitude, the south has negative y, and the date line is no seam.
TEST(MapFile, ProjectionIsAGlobeTurnedToTheMapsMiddle) {
  // Without a meridian argument the map is turned to 150 E. That point on the equator is the
  // origin, so coordinates are measured from the globe's surface there and not from its centre.
  const Vector3 centre = MapFile::Project(0, 150);
  EXPECT_FLOAT_EQ(centre.x, 0.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
  EXPECT_FLOAT_EQ(centre.z, 0.0f);
  EXPECT_LT(MapFile::Project(-9.44, 147.18).y, 0.0f);  // south is negative
  EXPECT_GT(MapFile::Project(35.68, 139.69).y, 0.0f);
  // One map unit is 650 km. All three axes count, because the globe's curve puts part of a
  // distance into z.
  auto km = [](Vector3 a, Vector3 b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) * 650.0;
  };
  // One degree of a great circle is 111.195 km, east-west at 60 N as much as on the equator.
  EXPECT_NEAR(km(MapFile::Project(0, 150), MapFile::Project(1, 150)), 111.195, 0.01);
  // At 60 N a degree of longitude is half as long as on the equator, so two degrees there match
  // one degree at latitude 0.
  EXPECT_NEAR(km(MapFile::Project(60, 150), MapFile::Project(60, 152)), 111.19, 0.1);
  // Midway (177.37 W) lies next to Wake (166.6 E), not across the map: about 1900 km.
  const Vector3 midway = MapFile::Project(28.2, -177.37);
  const Vector3 wake = MapFile::Project(19.28, 166.6);
  // Counted eastwards, Midway is at 182.63, which is 32.63 degrees east of 150, and Wake is 16.6
  // degrees east of it. Using -177.37 without wrapping it would put Midway on the wrong side.
  EXPECT_GT(midway.x, wake.x);
  EXPECT_NEAR(km(midway, wake), 1880, 40);
  // Yakutsk to Anchorage: 3970 km on the globe; a chord is a little shorter.
  const double d = km(MapFile::Project(62.03, 129.73), MapFile::Project(61.22, -149.9));
  EXPECT_GT(d, 3900);
  EXPECT_LT(d, 3980);
  // The middle of a map that crosses the date line stays in the Pacific.
  EXPECT_NEAR(MapFile::CentralLongitude({140, -160}), 170, 1e-9);
  EXPECT_NEAR(MapFile::CentralLongitude({80, -120}), 160, 1e-9);
  EXPECT_NEAR(MapFile::CentralLongitude({}), 150, 1e-9);
}

// Gives each test a temporary folder that already holds a valid theatre.json, so a key file
// written by a test can refer to it. TearDown deletes the folder with everything in it.
class BadMapFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() / ("ironstrait_maps_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Write("theatre.json", kTheatre);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only Write: the failure
  // is recorded, but the calling test carries on.
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(Files::WriteAllText((folder / name).string(), text));
  }
  std::filesystem::path folder;
  // A minimal valid theatre. Lae has a route to Wau, so a theatre rewritten without Wau must drop
  // that route as well to stay valid.
  static constexpr const char* kTheatre = R"({"locations": [
    {"name": "Lae", "latitude": -6.73, "longitude": 147.0, "landRoutes": ["Wau"]},
    {"name": "Wau", "latitude": -7.34, "longitude": 146.72, "landLocked": true}]})";
};

// Each bad file is refused, with the file, the location and the field in the message.
TEST_F(BadMapFiles, AreRejectedWithTheirFault) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> message;
  };
  // The object is left open on purpose: each case appends its faulty field and the closing brace,
  // so the rest of the entry is valid and the fault under test is the only one.
  const std::string lae = R"({"name": "Lae", "latitude": -6.73, "longitude": 147.0)";
  auto theatre = [](const std::string& body) { return R"({"locations": [)" + body + "]}"; };
  // Each message part is searched for separately, so wording between the parts may change freely.
  // Cases without a "theatre" field are loaded by key too, and are expected to be checked as
  // theatre files in their own right.
  const Case cases[] = {
      {"not JSON", "{\"locations\": [", {"bad.json: not valid JSON"}},
      {"no locations", R"({"locations": []})", {"bad.json", "\"locations\""}},
      {"unknown top field", R"({"places": []})", {"bad.json", "unknown field \"places\""}},
      {"unknown field value",
       theatre(lae + R"(, "terrainImage": "Moonscape"})"),
       {"bad.json: location \"Lae\": field \"terrainImage\"", "Moonscape"}},
      {"unknown location field",
       theatre(lae + R"(, "terain": 3})"),
       {"location \"Lae\": field \"terain\": unknown field"}},
      {"route to a missing place",
       theatre(lae + R"(, "landRoutes": ["Nadzab"]})"),
       {"location \"Lae\": field \"landRoutes\"", "\"Nadzab\""}},
      {"sea route to a missing place",
       theatre(lae + R"(, "seaRoutes": ["Huon Gulf"]})"),
       {"location \"Lae\": field \"seaRoutes\"", "Huon Gulf"}},
      {"extra route to itself",
       theatre(lae + R"(, "extraLandRoutes": ["Lae"]})"),
       {"location \"Lae\": field \"extraLandRoutes\": route to itself"}},
      {"duplicate name",
       theatre(lae + "}," + lae + "}"),
       {"location \"Lae\": field \"name\": duplicate name"}},
      {"terrain out of range",
       theatre(lae + R"(, "terrain": 12})"),
       {"location \"Lae\": field \"terrain\": 12 is out of range 0..11"}},
      {"negative terrain",
       theatre(lae + R"(, "terrain": -1})"),
       {"field \"terrain\": -1 is out of range"}},
      {"region out of range",
       theatre(lae + R"(, "region": 15})"),
       {"location \"Lae\": field \"region\": 15 is out of range 0..14"}},
      {"sea region out of range",
       theatre(lae + R"(, "seaRegions": [8, 13]})"),
       {"field \"seaRegions\": 13 is out of range 0..12"}},
      {"team out of range",
       theatre(lae + R"(, "team": 2})"),
       {"field \"team\": 2 is out of range 0..1"}},
      {"nationality out of range",
       theatre(lae + R"(, "nationality": 27})"),
       {"field \"nationality\": 27 is out of range 0..26"}},
      {"infrastructure above 100",
       theatre(lae + R"(, "infrastructure": 101})"),
       {"field \"infrastructure\": 101 is out of range 0..100"}},
      {"supply type unknown", theatre(lae + R"(, "supplyType": 3})"), {"field \"supplyType\""}},
      {"wrong type",
       theatre(lae + R"(, "size": "large"})"),
       {"field \"size\": \"large\" is not a whole number"}},
      {"fraction for a whole number", theatre(lae + R"(, "size": 2.5})"), {"field \"size\""}},
      {"wrong pair", theatre(lae + R"(, "merchantTraffic": [30]})"), {"field \"merchantTraffic\""}},
      {"route list of numbers",
       theatre(lae + R"(, "landRoutes": [3]})"),
       {"field \"landRoutes\": 3 is not a text"}},
      {"missing longitude",
       theatre(R"({"name": "Lae", "latitude": 1})"),
       {"location \"Lae\": field \"longitude\": missing"}},
      {"latitude out of range",
       theatre(R"({"name": "Lae", "latitude": 91, "longitude": 1})"),
       {"field \"latitude\""}},
      {"nameless location",
       theatre(R"({"latitude": 1, "longitude": 1})"),
       {"location #1: field \"name\" is missing or empty"}},
      {"location not an object", theatre("3"), {"location #1 is not an object"}},
      {"key file: theatre outside the folder",
       R"({"theatre": "../theatre.json", "locations": ["Lae"]})",
       {"bad.json: field \"theatre\"", "not a plain .json file name"}},
      {"key file: theatre missing",
       R"({"theatre": "nowhere.json", "locations": ["Lae"]})",
       {"bad.json: field \"theatre\"", "cannot be read"}},
      {"key file: place not in the theatre",
       R"({"theatre": "theatre.json", "locations": ["Lae", "Gona"]})",
       {"bad.json: location \"Gona\": field \"name\": not a place of theatre.json"}},
      {"key file: place listed twice",
       R"({"theatre": "theatre.json", "locations": ["Lae", "Lae"]})",
       {"location \"Lae\": field \"name\": listed twice"}},
      {"key file: bad override",
       R"({"theatre": "theatre.json", "locations": [{"name": "Lae", "team": 7}]})",
       {"bad.json: location \"Lae\": field \"team\": 7 is out of range"}},
      {"key file: moved place",
       R"({"theatre": "theatre.json", "locations": [{"name": "Lae", "latitude": 0}]})",
       {"location \"Lae\": field \"latitude\""}},
      {"key file: override route to a missing place",
       R"({"theatre": "theatre.json", "locations": [{"name": "Lae", "seaRoutes": ["Gona"]}]})",
       {"bad.json: location \"Lae\": field \"seaRoutes\"", "Gona"}},
      {"key file: key differs from the file",
       R"({"key": "other", "theatre": "theatre.json", "locations": ["Lae"]})",
       {"bad.json: field \"key\""}},
      {"key file: victory not an object",
       R"({"theatre": "theatre.json", "locations": ["Lae"], "victory": 3})",
       {"bad.json: field \"victory\""}},
      {"key file: empty list",
       R"({"theatre": "theatre.json", "locations": []})",
       {"bad.json: field \"locations\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case overwrites the same bad.json, while theatre.json stays as SetUp wrote it.
    Write("bad.json", c.text);
    // A fresh map per case keeps places built by one wrongly accepted file from failing the cases
    // after it.
    FixtureMap map;
    const MapLoadResult r =
        MapFile::LoadByKey(folder.string(), "bad", map.scene, map.locations, map.marker.get());
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Locations.empty());
    // A fault in a later entry must not leave earlier places behind. In the duplicate name case
    // the first Lae is valid, yet it must not remain under the parent.
    EXPECT_TRUE(map.locations->Children().empty());
    for (const std::string& part : c.message)
      EXPECT_NE(r.Error.find(part), std::string::npos) << r.Error;
  }
}

// The key file is well formed and the fault lies in the theatre it refers to, so the message has
// to name theatre.json and not the bad.json that was asked for.
TEST_F(BadMapFiles, ABadTheatreFileIsNamedInTheMessage) {
  Write("theatre.json",
        R"({"locations": [{"name": "Lae", "latitude": 0, "longitude": 0, "terrain": 40}]})");
  Write("bad.json", R"({"theatre": "theatre.json", "locations": ["Lae"]})");
  FixtureMap map;
  const MapLoadResult r =
      MapFile::LoadByKey(folder.string(), "bad", map.scene, map.locations, map.marker.get());
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("theatre.json: location \"Lae\": field \"terrain\""), std::string::npos)
      << r.Error;
}

// A theatre read once is not parsed again while its text stays the same; a changed file is
// read as it now stands, every time.
TEST_F(BadMapFiles, AChangedTheatreIsReadAgain) {
  Write("both.json", R"({"theatre": "theatre.json", "locations": ["Lae", "Wau"]})");
  // This version is valid by itself, since Lae has no route here. The load fails only because
  // both.json also asks for Wau.
  const std::string laeOnly = R"({"locations": [
    {"name": "Lae", "latitude": -6.73, "longitude": 147.0}]})";
  struct Step {
    std::string theatre;
    bool ok;
  };
  // The second step repeats the same text, and a reused theatre must still build two new places in
  // a new map. The third would wrongly succeed if the theatre were remembered by path alone. The
  // fourth shows that neither the shorter text nor the failure sticks.
  for (const Step& step :
       {Step{kTheatre, true}, Step{kTheatre, true}, Step{laeOnly, false}, Step{kTheatre, true}}) {
    // Only the theatre is rewritten; both.json stays the same, so a different outcome can come
    // only from the theatre's text.
    Write("theatre.json", step.theatre);
    FixtureMap map;
    const MapLoadResult r =
        MapFile::LoadByKey(folder.string(), "both", map.scene, map.locations, map.marker.get());
    EXPECT_EQ(r.Ok, step.ok) << r.Error;
    if (step.ok)
      EXPECT_EQ(map.locations->Children().size(), 2u);
    else
      EXPECT_NE(r.Error.find("\"Wau\""), std::string::npos) << r.Error;
  }
}

TEST_F(BadMapFiles, KeysThatAreNotPlainNamesAreRefused) {
  FixtureMap map;
  // A parent path, an empty key, a path separator and a leading dot are each refused for their
  // form. The message matters: "cannot be read" would mean that the key had been accepted and a
  // file looked for.
  for (const char* key : {"../theatre", "", "a/b", ".hidden"}) {
    const MapLoadResult r =
        MapFile::LoadByKey(folder.string(), key, map.scene, map.locations, map.marker.get());
    EXPECT_FALSE(r.Ok) << key;
    EXPECT_NE(r.Error.find("is not a plain name"), std::string::npos) << r.Error;
  }
  // This key is well formed but has no file, so the message names the file instead of the key's
  // form. The marker can be null here because no place is to be built.
  const MapLoadResult missing =
      MapFile::LoadByKey(folder.string(), "Downfall9", map.scene, map.locations, nullptr);
  EXPECT_FALSE(missing.Ok);
  EXPECT_NE(missing.Error.find("Downfall9.json: cannot be read"), std::string::npos)
      << missing.Error;
  // A map past the size a reader takes is named as such (a sparse file: nothing is read).
  std::ofstream((folder / "Huge.json").string()).close();
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(folder / "Huge.json", Files::MAX_READ_BYTES + 1);
  const MapLoadResult huge =
      MapFile::LoadByKey(folder.string(), "Huge", map.scene, map.locations, nullptr);
  EXPECT_FALSE(huge.Ok);
  EXPECT_NE(
      huge.Error.find("Huge.json: larger than " + std::to_string(Files::MAX_READ_BYTES) + " bytes"),
      std::string::npos)
      << huge.Error;
}

}  // namespace
}  // namespace ironstrait
