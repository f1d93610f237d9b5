/*
 * Looks for the report's flag on the command line and, when it is there, sets up just enough of a
 * world to count a campaign's forces. The argument check settles the key and hands it on; the
 * printing half then fills a scene, a location manager and a unit registry in that order, as the
 * registry points at the manager and the manager at the scene's locations. The key and start date
 * go into GameLogic's statics, which keep them after the return.
 */
#include "oob_report.h"

#include <memory>
#include <string_view>

#include "campaigns/campaign_units.h"
#include "campaigns/oob_reader.h"
#include "engine/game_logic.h"
#include "platform/json.h"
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
  // A pass of its own, so the flag counts wherever it stands and a command line without it goes
  // back to the caller with nothing printed.
  for (int i = 1; i < argc; ++i) oob = oob || std::string_view(argv[i]) == "--oob";
  if (!oob) return std::nullopt;
  // The report takes exactly its key: any other argument is a mistake worth saying.
  std::optional<std::string> key;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--oob") continue;
    // A second --campaign, or one with no value after it, fails this test and is itself named in
    // the error below.
    if (arg == "--campaign" && i + 1 < argc && !key) {
      key = argv[++i];
      continue;
    }
    std::fprintf(err, "ironstrait-sim: --oob takes only --campaign KEY, not \"%s\"\n",
                 Excerpt(arg).c_str());
    return 2;
  }
  if (!key) {
    std::fprintf(err, "ironstrait-sim: --oob needs --campaign KEY\n");
    return 2;
  }
  if (OobReader::FileForKey(*key).empty()) {
    std::fprintf(err, "ironstrait-sim: \"%s\" is not a campaign: it has no order of battle\n",
                 Excerpt(*key).c_str());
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

  // Stays -1 when the key has no order of battle.
  int date = -1;
  // Only a key with an order of battle has a map worth loading; the key never reaches a
  // file name otherwise.
  if (!OobReader::FileForKey(key).empty()) {
    // Only the file name takes underscores ("a b" reads "a_b.json"); GameLogic::Campaign below
    // gets the key as given.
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
  // A skipped line is a force the campaign starts without.
  for (const std::string& error : registry.ScenarioErrors)
    std::fprintf(err, "ironstrait-sim: %s\n", error.c_str());
  // The counts are already printed by now, so status 1 can come with a full line on `out`.
  return registry.ScenarioErrors.empty() ? 0 : 1;
}

}  // namespace ironstrait
