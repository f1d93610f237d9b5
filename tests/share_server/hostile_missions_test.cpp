// Shared missions built to harm the game that plays them: values past what the rules compute
// with, counters at the top of 32 bits, names no player could type. For each, the game's
// verdict (the check it makes before an upload and after a download, and the loader itself)
// and the service's verdict on the same upload agree; a mission at every bound the table
// allows passes all three.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "campaigns/oob_reader.h"
#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "harness/extreme_mission.h"
#include "platform/json.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "share_service.h"
#include "world/game_limits.h"

namespace ironstrait {
namespace {

using L = GameLimits;
using S = SaveLimits;

// A mission of the Philippines campaign as the game would save it.
std::string Mission() {
  ResetAllStatics();
  GameSession g;
  EXPECT_TRUE(g.StartCampaign("Philippines").Ok);
  SaveFile f = BuildSaveFile(g.game, Date::Make(2026, 1, 1));
  f.CustomMission = true;
  f.CustomMissionName = "Raid";
  return SaveFileToText(f);
}

std::string KillList(int classes, int first) {
  std::string s = std::to_string(first) + ",";
  for (int i = 1; i < classes; i++) s += "0,";
  return s;
}

// A service on a free port with its store in memory and no limit on the requests' rate.
share::ServiceSettings QuietSettings() {
  share::ServiceSettings settings;
  settings.Port = 0;
  settings.StorePath = ":memory:";
  settings.RequestsPerMinute = 0;
  return settings;
}

TEST(HostileMissions, TheGameAndTheServiceGiveOneVerdict) {
  const std::string good = Mission();
  const Json base = ParseJson(good).Value;
  ASSERT_TRUE(base.is_object());
  ASSERT_FALSE(base["Divisions"].empty());
  ASSERT_FALSE(base["Squadrons"].empty());
  ASSERT_FALSE(base["Ships"].empty());
  const SaveFileReadResult read = SaveFileFromText(good);
  ASSERT_TRUE(read.Ok);
  const std::string extreme = SaveFileToText(ExtremeMission(read.File));

  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* refusal;  // "" when the mission is to be accepted
  };
  const std::string big(1 << 20, 'N');
  const Case cases[] = {
      // Values the computer's strength sums and the combat rules would overflow on.
      {"experience of a billion", [](Json& j) { j["Divisions"][0]["Experience"] = 1e9; },
       "Divisions[0].Experience: 1000000000 is outside -20 to 200"},
      {"entrenchment of a billion", [](Json& j) { j["Divisions"][0]["Entrenchment"] = 1e9; },
       "Divisions[0].Entrenchment"},
      {"negative morale", [](Json& j) { j["Divisions"][0]["Morale"] = -5; }, "Divisions[0].Morale"},
      {"supply past the full mark", [](Json& j) { j["Divisions"][0]["Supply"] = 1e9; },
       "Divisions[0].Supply"},
      {"casualties of a division at INT_MAX",
       [](Json& j) { j["Divisions"][0]["TotalCasualties"] = INT_MAX; },
       "Divisions[0].TotalCasualties: 2147483647 is outside 0 to 1000000000"},
      {"kills at INT_MAX", [](Json& j) { j["Squadrons"][0]["TotalKills"] = INT_MAX; },
       "Squadrons[0].TotalKills"},
      {"a kill list at INT_MAX",
       [](Json& j) { j["Squadrons"][0]["TypeKills"] = KillList(7, INT_MAX); },
       "Squadrons[0].TypeKills[0]: 2147483647 is outside"},
      {"tonnage at INT_MAX", [](Json& j) { j["Squadrons"][0]["MerchantTonnage"] = INT_MAX; },
       "Squadrons[0].MerchantTonnage"},
      {"flak kills at INT_MAX", [](Json& j) { j["Ships"][0]["FlakKills"] = INT_MAX; },
       "Ships[0].FlakKills"},
      {"a ship's kill list at INT_MAX",
       [](Json& j) { j["Ships"][0]["ShipKills"] = KillList(19, INT_MAX); },
       "Ships[0].ShipKills[0]"},
      {"negative ship damage", [](Json& j) { j["Ships"][0]["Damage"] = -1; }, "Ships[0].Damage"},
      {"casualty totals at INT_MAX",
       [](Json& j) {
         for (const char* k :
              {"CasualtiesTotal", "CasualtiesGround", "CasualtiesTanks", "CasualtiesAircrew",
               "CasualtiesAircraft", "CasualtiesSailor", "CasualtiesShips", "CasualtiesPOWs"})
           j[k] = Json::array({0, 0});
         j["CasualtiesTotal"] = Json::array({INT_MAX, 0});
       },
       "CasualtiesTotal[0]"},
      {"mines at INT_MAX",
       [](Json& j) {
         j["Locations"][0]["MinesPresent"] = Json::array({INT_MAX, 0});
       },
       "Locations[0].MinesPresent[0]"},
      {"a turn of a thousand days", [](Json& j) { j["TimeIncrement"] = 1000; }, "TimeIncrement"},
      // Names no player could type, each just past its field, and at its field's length.
      {"a mission name of 41 bytes", [](Json& j) { j["CustomMissionName"] = std::string(41, 'M'); },
       "CustomMissionName: 41 bytes, at most 40"},
      {"a mission name of 40 bytes", [](Json& j) { j["CustomMissionName"] = std::string(40, 'M'); },
       ""},
      {"a description of 401 bytes",
       [](Json& j) { j["CustomMissionDescription"] = std::string(401, 'D'); },
       "CustomMissionDescription"},
      {"a unit name of a megabyte", [&](Json& j) { j["Divisions"][0]["Name"] = big; },
       "Divisions[0].Name: 1048576 bytes, at most 64"},
      {"a unit name of 64 bytes",
       [](Json& j) { j["Squadrons"][0]["Name"] = std::string(S::MAX_UNIT_NAME, 'U'); }, ""},
      {"a ship name of a megabyte", [&](Json& j) { j["Ships"][0]["Name"] = big; }, "Ships[0].Name"},
      {"an arrival message of a megabyte",
       [&](Json& j) { j["Taskforces"][0]["ArrivalMessage"] = big; },
       "Taskforces[0].ArrivalMessage"},
      {"an objective name of a megabyte", [&](Json& j) { j["AxisMandatory"] = Json::array({big}); },
       "AxisMandatory[0]"},
      {"a place name of a megabyte", [&](Json& j) { j["Locations"][0]["Name"] = big; },
       "Locations[0].Name"},
      {"an intelligence line of a megabyte", [&](Json& j) { j["IntelLines"] = Json::array({big}); },
       "IntelLines[0]"},
      {"a date text of a megabyte", [&](Json& j) { j["Date"] = big; }, "Date"},
  };

  share::ShareService service(QuietSettings());
  service.LogSink = [](const std::string&) {};
  ASSERT_TRUE(service.Start()) << service.Error();

  auto judge = [&](const std::string& what, const std::string& text, const std::string& refusal) {
    SCOPED_TRACE(what);
    const LoadResult game = CheckSharedMission(text);
    const share::Reply reply = service.Submit(text);
    if (refusal.empty()) {
      EXPECT_TRUE(game.Ok) << game.Error;
      EXPECT_EQ(reply.Status, 200) << reply.Body;
      // And the game plays what was let through.
      ResetAllStatics();
      GameSession g;
      const LoadResult loaded = g.StartSaveText(text);
      EXPECT_TRUE(loaded.Ok) << loaded.Error;
      return;
    }
    EXPECT_FALSE(game.Ok);
    EXPECT_EQ(game.Error.substr(0, refusal.size()), refusal) << game.Error;
    EXPECT_EQ(reply.Status, 400);
    EXPECT_EQ(reply.Body.rfind("Not a mission file: " + refusal.substr(0, 40), 0), 0u)
        << reply.Body;
    // Neither does the loader take it into a game.
    ResetAllStatics();
    GameSession g;
    EXPECT_FALSE(g.StartSaveText(text).Ok);
  };

  judge("the mission as saved", good, "");
  judge("every value at its bound", extreme, "");
  for (const Case& c : cases) {
    Json j = base;
    c.change(j);
    judge(c.what, DumpJson(j), c.refusal);
  }
  service.Stop();
}

// A shared mission's parse builds at most one value per 8 bytes (and a few thousand more): a
// mission the game writes, of any campaign and with every value at its bound, holds at most half
// that; a few megabytes of empty strings or zeroes under a key the game ignores is refused by
// the game's check and by the service as it is read, while the game still loads such a file
// from its own folder.
TEST(HostileMissions, AParseBuildsAtMostAValuePerEightBytes) {
  auto values = [](const Json& j) {
    size_t n = 0;
    std::function<void(const Json&)> walk = [&](const Json& v) {
      n++;
      if (v.is_structured())
        for (const Json& e : v) walk(e);
    };
    walk(j);
    return n;
  };
  for (const std::string_view key : OobReader::CampaignKeys) {
    SCOPED_TRACE(key);
    ResetAllStatics();
    GameSession g;
    if (!g.StartCampaign(std::string(key)).Ok) continue;
    SaveFile f = BuildSaveFile(g.game, Date::Make(2026, 1, 1));
    f.CustomMission = true;
    f.CustomMissionName = "Raid";
    for (const std::string& text : {SaveFileToText(f), SaveFileToText(ExtremeMission(f))})
      EXPECT_LE(values(ParseJson(text).Value), MaxSharedMissionValues(text.size()) / 2);
  }

  share::ShareService service(QuietSettings());
  service.LogSink = [](const std::string&) {};
  ASSERT_TRUE(service.Start()) << service.Error();
  Json base = ParseJson(Mission()).Value;
  for (const Json& padding :
       {Json(std::vector<std::string>(700000, "")), Json(std::vector<int>(1000000, 0))}) {
    Json j = base;
    j["Padding"] = padding;
    const std::string text = DumpJson(j);
    SCOPED_TRACE(text.size());
    const LoadResult game = CheckSharedMission(text);
    EXPECT_FALSE(game.Ok);
    EXPECT_EQ(game.Error, "not JSON: more than " +
                              std::to_string(MaxSharedMissionValues(text.size())) + " values");
    const share::Reply reply = service.Submit(text);
    EXPECT_EQ(reply.Status, 400);
    EXPECT_EQ(reply.Body.rfind("Not a mission file: not JSON: more than", 0), 0u) << reply.Body;
    ResetAllStatics();
    GameSession g;
    EXPECT_TRUE(g.StartSaveText(text).Ok);
  }
  service.Stop();
}

// Every number a record holds has its range in the table: a new field without one shows here.
TEST(HostileMissions, EveryNumberOfEveryRecordHasItsRange) {
  const std::vector<NumberRange> ranges = NumberRanges();
  auto has = [&](const std::string& record, const std::string& key) {
    for (const NumberRange& r : ranges)
      if (r.Record == record && r.Key == key) return r.Lowest <= r.Highest;
    return false;
  };
  auto numbers = [&](const std::string& record, const Json& j) {
    for (const auto& [key, value] : j.items()) {
      const bool number =
          value.is_number() || (value.is_array() && !value.empty() && value.front().is_number());
      const bool killList = key == "TypeKills" || key == "ShipKills";
      if (key == "Locations" || key == "Divisions" || key == "Squadrons" || key == "Taskforces" ||
          key == "Ships")
        continue;
      if (number || killList) {
        EXPECT_TRUE(has(record, key)) << record << "." << key;
      }
    }
  };
  // Every list holds an entry, so a list of numbers shows as one.
  SaveFile f;
  f.Locations = std::vector<LocationSave>{};
  for (std::vector<std::string>* names :
       {&f.AxisMandatory, &f.AxisOptional, &f.AlliedMandatory, &f.AlliedOptional, &f.IntelLines})
    *names = {""};
  for (std::vector<int>* pair :
       {&f.IndustryScore, &f.SavedIndustryPoints, &f.SandboxIndustry, &f.IndustryDamageTotal,
        &f.CasualtiesTotal, &f.CasualtiesGround, &f.CasualtiesTanks, &f.CasualtiesAircrew,
        &f.CasualtiesAircraft, &f.CasualtiesSailor, &f.CasualtiesShips, &f.CasualtiesPOWs})
    *pair = {0, 0};
  Json root;
  to_json(root, f);
  numbers("SaveFile", root);
  Json part;
  LocationSave l;
  l.GuerillaSpawnRate = std::vector<float>{0, 0};
  to_json(part, l);
  numbers("LocationSave", part);
  to_json(part, DivisionSave{});
  numbers("DivisionSave", part);
  to_json(part, SquadronSave{});
  numbers("SquadronSave", part);
  to_json(part, TaskforceSave{});
  numbers("TaskforceSave", part);
  to_json(part, ShipSave{});
  numbers("ShipSave", part);
}

}  // namespace
}  // namespace ironstrait
