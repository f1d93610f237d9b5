#include "oob_report.h"

#include <memory>
#include <string_view>

#include "campaigns/campaign_units.h"
#include "campaigns/oob_reader.h"
#include "engine/game_logic.h"
#include "platform/scene.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

std::optional<int> RunOobReportIfAsked(int argc, const char* const* argv, std::FILE* out,
                                       std::FILE* err) {
  bool oob = false;
  std::optional<std::string> key;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--oob") {
      oob = true;
    } else if (arg == "--campaign" && i + 1 < argc) {
      key = argv[++i];
    }
  }
  if (!oob) return std::nullopt;
  if (!key) {
    std::fprintf(err, "--oob needs --campaign KEY\n");
    return 2;
  }
  return PrintOobReport(*key, out, err);
}

int PrintOobReport(const std::string& key, std::FILE* out, std::FILE* err) {
  Scene scene;
  SceneObject* locations = scene.Create("Locations");
  LocationManager* lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
  lman->LocationParent = locations;
  const std::unique_ptr<SceneObject> marker = MapFile::MakeMarkerTemplate();

  int date = -1;
  // Only a key with an order of battle has a map worth loading; the key never reaches a
  // file name otherwise.
  if (!OobReader::FileForKey(key).empty()) {
    std::string file = key;
    for (char& c : file) {
      if (c == ' ') c = '_';
    }
    const MapLoadResult map =
        MapFile::LoadByKey(GameLogic::MapFolder, file, scene, locations, marker.get());
    if (!map.Ok) {
      std::fprintf(err, "%s\n", map.Error.c_str());
      return 1;
    }
    lman->location = map.Locations;
    lman->Initialise();
    VictoryCondition victory;
    const VictoryReadResult read = ReadVictoryCondition(map.Victory, file + ".json", lman, victory);
    if (!read.Ok) {
      std::fprintf(err, "%s\n", read.Error.c_str());
      return 1;
    }
    date = Utilities::DateInt(victory.StartMonth, victory.StartYear);
  }

  GameLogic::Campaign = key;
  GameLogic::DateStatic = date;
  UnitManager registry;
  registry.lman = lman;
  registry.InitialiseUnits();
  CampaignUnits::Setup(registry, false);
  const CampaignUnitCounts c = CampaignUnits::Count(registry);
  std::fprintf(out, "divisions=%d squadrons=%d taskforces=%d ships=%d groups=%d\n", c.divisions,
               c.squadrons, c.taskforces, c.ships, c.groups);
  return 0;
}

}  // namespace ironstrait
