// Files made to break the loaders, as a shared mission or map from an unknown device may be:
// deep nesting, extreme values, oversized lists, other campaigns' places, truncation and
// broken encodings. Each is refused with one short line, or loads and plays a turn; none may
// crash, and under the sanitizers none may reach undefined behaviour.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/fixture_map.h"
#include "support/save_fixture.h"
#include "world/game_limits.h"
#include "world/map_file.h"

namespace ironstrait {
namespace {

using testing::SaveTest;

// Nested(3) gives "[[[]]]". The brackets balance, so the text is well-formed JSON and depth is the
// one thing a loader can refuse it for.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// NestedObjects(2) gives {"a":{"a":0}}. The innermost 0 is needed, since a key without a value
// would be a plain syntax error and the depth would go untested.
std::string NestedObjects(size_t depth) {
  std::string s;
  for (size_t i = 0; i < depth; i++) s += "{\"a\":";
  s += "0";
  s += std::string(depth, '}');
  return s;
}

// No refusal quotes more than a short piece of what the file holds.
constexpr size_t MAX_MESSAGE = 600;

// Shared by the save and map tests. The checks are EXPECTs, so one bad message reports each rule
// it breaks, and the printed part is cut to 300 bytes because the message under test may itself be
// huge.
void ExpectShortValidLine(const std::string& error) {
  EXPECT_FALSE(error.empty());
  EXPECT_LE(error.size(), MAX_MESSAGE) << error.substr(0, 300);
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // Valid UTF-8 throughout: the JSON library refuses to dump anything else.
  EXPECT_NO_THROW((void)Json(error).dump()) << error.substr(0, 300);
}

class SaveHostileFiles : public SaveTest {};

TEST_F(SaveHostileFiles, AreRefusedWithAShortLineOrPlayed) {
  Log::Enabled = false;
  GameSession& source = NewGame("CoralSea");
  // The one parsed save that the edited cases start from. It is const and each case changes its
  // own copy, so no edit leaks into the next case.
  const Json good = ParseJson(Text(source)).Value;
  const std::string longName(1 << 20, 'x');
  // 0xFF never occurs in UTF-8 and C0 80 is an overlong form. The 5000 control characters after
  // them would make a message long if it quoted the name whole, more so if each were escaped.
  const std::string badBytes = std::string("Rab\xFF\xC0\x80") + std::string(5000, '\x01');

  struct Case {
    const char* name;
    // A function rather than a string, so each text is built only when its case runs and the large
    // ones are not all held at once.
    std::function<std::string()> text;
    bool loads;  // played on (the rest are refused)
  };
  // Turns a change to the parsed save into a text builder. The change is captured by value because
  // the parameter is gone by the time the builder runs; the good save is captured by reference and
  // outlives the cases.
  auto edited = [&good](std::function<void(Json&)> change) {
    return [&good, change] {
      Json j = good;
      change(j);
      return DumpJson(j);
    };
  };
  // The number cases differ in kind: 2147483647 still fits an int, so only a range rule can refuse
  // it, 1LL << 40 (1099511627776) fits 64 bits but not 32, and 1e300 fits no integer type.
  const Case cases[] = {
      {"arrays nested 50000 deep", [] { return Nested(50000); }, false},
      {"objects nested 50000 deep", [] { return NestedObjects(50000); }, false},
      {"deep value inside a field",
       [&] {
         std::string t = DumpJson(good);
         // Inserts just before the last character, which must be the closing brace of the whole
         // object, so {...} becomes {...,"Extra":[[...]]}.
         return t.insert(t.size() - 1, ",\"Extra\":" + Nested(40000));
       },
       false},
      {"deep value in place of a name",
       [&] {
         Json j = good;
         // The 0 is a marker to find in the written text. Splicing the deep value in as text means
         // the test never builds or dumps a Json that deep itself.
         j["CampaignName"] = 0;
         std::string t = DumpJson(j);
         // Must match DumpJson's spacing exactly. If the key were not found, replace would throw
         // out_of_range at npos.
         const std::string key = "\"CampaignName\":0";
         return t.replace(t.find(key), key.size(), "\"CampaignName\":" + NestedObjects(30000));
       },
       false},
      {"strength at the top of 32 bits",
       edited([](Json& j) { j["Divisions"][0]["Strength"] = 2147483647; }), false},
      {"number past 64 bits", edited([](Json& j) { j["Ships"][0]["Damage"] = 1e300; }), false},
      {"whole number past 32 bits",
       edited([](Json& j) { j["Squadrons"][0]["TotalKills"] = 1LL << 40; }), false},
      {"ten times the places a map may hold", edited([](Json& j) {
         j["Locations"] = Json::array();
         for (int i = 0; i < 10 * GameLimits::MAX_LOCATIONS; i++) j["Locations"].push_back(0);
       }),
       false},
      {"a million divisions",
       edited([](Json& j) { j["Divisions"] = Json(std::vector<int>(1000000, 0)); }), false},
      {"a name a megabyte long", edited([&](Json& j) { j["CampaignName"] = longName; }), false},
      {"a location a megabyte long naming a unit's place", edited([&](Json& j) {
         // Renames the very place the first division stands on, so the name cannot be passed over
         // as that of an unused place can in the "where no unit stands" case below.
         j["Locations"][j["Divisions"][0]["LocationIndex"].get<size_t>()]["Name"] = longName;
       }),
       false},
      {"broken UTF-8 in the campaign name", edited([&](Json& j) { j["CampaignName"] = badBytes; }),
       false},
      {"broken UTF-8 in the text itself",
       [&] {
         std::string t = DumpJson(good);
         // The bytes go in after the dump, so it is the parser that meets them and not the JSON
         // writer.
         return t.insert(t.find("CoralSea"), "\xFF\xFE");
       },
       false},
      {"a control character inside a long string",
       [&] { return "{\"CampaignName\":\"" + longName + "\n\"}"; }, false},
      {"another campaign's place where no unit stands", edited([](Json& j) {
         Json& places = j["Locations"];
         // Looks for the first place that no division, squadron or task force names by its index,
         // and renames that one alone. Renaming an occupied place would test a different rule, as
         // the megabyte location case does.
         for (size_t i = 0; i < places.size(); i++) {
           bool used = false;
           for (const char* list : {"Divisions", "Squadrons", "Taskforces"})
             for (const Json& u : j[list]) used = used || u["LocationIndex"] == i;
           if (!used) {
             places[i]["Name"] = "Mandalay";
             return;
           }
         }
       }),
       true},
      {"points at the edge of their range", edited([](Json& j) {
         // Each value sits on its limit, and one side's points one below it, so the limits must be
         // inclusive for the file to load. The turn played afterwards then shows that income
         // cannot push the totals past them.
         j["IndustryScore"] =
             Json::array({GameLimits::MAX_INDUSTRY_SCORE, GameLimits::MAX_INDUSTRY_SCORE});
         j["SavedIndustryPoints"] =
             Json::array({GameLimits::MAX_INDUSTRY_POINTS - 1, GameLimits::MAX_INDUSTRY_POINTS});
         j["Divisions"][0]["Strength"] = GameLimits::MAX_DIVISION_STRENGTH;
         j["Divisions"][0]["Armour"] = GameLimits::MAX_DIVISION_ARMOUR;
         j["Divisions"][0]["Guns"] = GameLimits::MAX_DIVISION_GUNS;
         j["Squadrons"][0]["Strength"] = GameLimits::MAX_SQUADRON_STRENGTH;
         j["Locations"][0]["Damage"] = 100;
         j["AxisAIAggression"] = GameLimits::MAX_AGGRESSION;
       }),
       true},
      {"truncated in the middle of a record",
       [&] {
         const std::string t = DumpJson(good);
         // Half the text always loses the closing brace of the outer object, so the rest can never
         // be complete JSON.
         return t.substr(0, t.size() / 2);
       },
       false},
      {"the mission form of a deep file",
       [] { return "{\"CustomMission\":true,\"Locations\":" + Nested(20000) + "}"; }, false},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSession& g = Fresh();
    const LoadResult r = LoadSaveText(g.game, c.text());
    EXPECT_EQ(r.Ok, c.loads) << r.Error.substr(0, 300);
    // A refused file has no game to play, so only its message is checked.
    if (!r.Ok) {
      ExpectShortValidLine(r.Error);
      continue;
    }
    g.game.StartTurn(false, false);
    g.EndTurn();
    // Points are bounded on both sides, hence the abs; scores are checked against the upper limit
    // only.
    for (const int points : g.game.SavedIndustryPoints)
      EXPECT_LE(std::abs(points), GameLimits::MAX_INDUSTRY_POINTS);
    for (const int score : g.game.IndustryScore) EXPECT_LE(score, GameLimits::MAX_INDUSTRY_SCORE);
    // What it saves loads back.
    EXPECT_TRUE(LoadSaveText(Fresh().game, Text(g)).Ok);
  }
}

// The fuzzers' seed files, deep nesting and extreme values among them, go through the same
// loaders in every test run: each loads or is refused with one short line.
TEST_F(SaveHostileFiles, FuzzSeedsLoadOrAreRefusedBriefly) {
  Log::Enabled = false;
  namespace fs = std::filesystem;
  const fs::path fuzz = fs::path(IRONSTRAIT_SOURCE_DIR) / "fuzz";
  // Counts the seeds of both folders together, for the check at the end.
  size_t seen = 0;
  for (const auto& entry : fs::directory_iterator(fuzz / "corpus")) {
    SCOPED_TRACE(entry.path().filename().string());
    seen++;
    GameSession& g = Fresh();
    const LoadResult r = LoadSaveText(g.game, *Files::ReadAllText(entry.path().string()));
    // Either outcome is accepted, because a seed does not say which it expects. A refusal must be
    // brief, and a loaded game must play a turn and save text that loads again.
    if (!r.Ok) {
      ExpectShortValidLine(r.Error);
      continue;
    }
    g.game.StartTurn(false, false);
    g.EndTurn();
    EXPECT_TRUE(LoadSaveText(Fresh().game, Text(g)).Ok);
  }
  for (const auto& entry : fs::directory_iterator(fuzz / "map_corpus")) {
    SCOPED_TRACE(entry.path().filename().string());
    seen++;
    Scene scene;
    SceneObject* parent = scene.Create("Locations");
    const MapLoadResult r = MapFile::LoadText(
        *Files::ReadAllText(entry.path().string()), "fuzz.json",
        std::string(IRONSTRAIT_SOURCE_DIR) + "/tests/data/maps", scene, parent, nullptr);
    if (!r.Ok) ExpectShortValidLine(r.Error);
    // Checked after a refusal too: the objects under the parent must match the places the result
    // lists, so none is left over that the caller is not told of.
    EXPECT_EQ(parent->Children().size(), r.Locations.size());
  }
  // Without a minimum, empty corpus folders would let the test pass having loaded nothing.
  EXPECT_GE(seen, 12u);
}

// The writer and the reader share their limits: a record with more of a kind than a reader
// takes is refused by both, so no saved game is one that cannot be loaded back.
TEST(SaveLimits, TheWriterRefusesWhatTheReaderWould) {
  SaveFile f;
  f.Locations = std::vector<LocationSave>{};
  EXPECT_EQ(SaveFileOverLimits(f, 1000), "");
  // The text size is passed in, so the byte limit can be tested one past its edge without building
  // a text that large.
  EXPECT_NE(SaveFileOverLimits(f, MAX_SAVE_TEXT_BYTES + 1), "");
  f.Divisions.resize(MAX_FILE_UNITS + 1);
  const std::string text = SaveFileToText(f);
  // The text must be within the byte limit, or the reader could refuse it for its size and the
  // count limit would go untested.
  ASSERT_LE(text.size(), MAX_SAVE_TEXT_BYTES);
  EXPECT_EQ(SaveFileOverLimits(f, text.size()), "Divisions holds 100001 records, at most 100000");
  EXPECT_NE(SaveFileFromText(text).Error.find("Divisions: holds more than"), std::string::npos);
  // Back to exactly 100000 records, which both sides must accept: the limit itself is allowed and
  // only 100001 is too many.
  f.Divisions.pop_back();
  EXPECT_EQ(SaveFileOverLimits(f, text.size()), "");
  EXPECT_TRUE(SaveFileFromText(SaveFileToText(f)).Ok);
}

// The map loader faces the same files: shared missions name maps, and maps are data.
TEST(MapHostileFiles, AreRefusedWithAShortLine) {
  const std::string place = R"({"name":"Rabaul","latitude":-4,"longitude":152})";
  auto theatre = [](const std::string& locations) {
    return "{\"name\":\"T\",\"locations\":" + locations + "}";
  };
  std::string many = "[";
  // Runs to MAX_LOCATIONS inclusive, which makes one place too many. The names P0, P1 and so on
  // differ, so the list cannot be refused for a repeated name.
  for (int i = 0; i <= GameLimits::MAX_LOCATIONS; i++)
    many += (i ? "," : "") + std::string("{\"name\":\"P") + std::to_string(i) +
            "\",\"latitude\":0,\"longitude\":0}";
  many += "]";
  const std::string longName(1 << 20, 'y');
  struct Case {
    const char* name;
    std::string text;
    // A piece the message must contain, so a case cannot pass by being refused for some other
    // reason.
    const char* error;
  };
  // The control characters arrive as valid JSON escapes and must come back spelled out as
  // \x01\x02, which keeps the message printable. The truncated case keeps 30 characters and so
  // ends inside the first key, at [{"nam.
  const Case cases[] = {
      {"arrays nested 50000 deep", Nested(50000), "nested deeper"},
      {"a deep value as a field",
       theatre("[{\"name\":\"Rabaul\",\"latitude\":-4,\"longitude\":152,\"seaRoutes\":" +
               Nested(30000) + "}]"),
       "nested deeper"},
      {"a deep object as a field",
       theatre("[{\"name\":\"Rabaul\",\"latitude\":" + NestedObjects(30000) + "}]"),
       "nested deeper"},
      {"a long list in place of a number",
       theatre("[{\"name\":\"Rabaul\",\"latitude\":" + DumpJson(Json(std::vector<int>(100000, 7))) +
               ",\"longitude\":152}]"),
       "is not a number"},
      {"a megabyte name in place of a number",
       theatre("[{\"name\":\"Rabaul\",\"latitude\":\"" + longName + "\",\"longitude\":152}]"),
       "is not a number"},
      {"a megabyte unknown field",
       theatre("[{\"name\":\"Rabaul\",\"" + longName + "\":1,\"latitude\":-4,\"longitude\":152}]"),
       "unknown field"},
      {"a route to a megabyte name",
       theatre("[{\"name\":\"Rabaul\",\"latitude\":-4,\"longitude\":152,\"landRoutes\":[\"" +
               longName + "\"]}]"),
       "not a place of the map"},
      {"broken UTF-8 in a name",
       theatre("[{\"name\":\"R\xFF\xFE\",\"latitude\":-4,\"longitude\":152,\"size\":-1}]"),
       "not valid JSON"},
      {"control characters in a name",
       theatre("[{\"name\":\"R\\u0001\\u0002\",\"latitude\":-4,\"longitude\":152,\"size\":-1}]"),
       "R\\x01\\x02"},
      {"latitude of 1e308", theatre("[{\"name\":\"Rabaul\",\"latitude\":1e308,\"longitude\":1}]"),
       "out of range"},
      {"more places than a map may hold", theatre(many), "places"},
      {"truncated", theatre("[" + place).substr(0, 30), "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so that an object found under the parent can only come from this
    // load.
    Scene scene;
    SceneObject* parent = scene.Create("Locations");
    const MapLoadResult r = MapFile::LoadText(c.text, "hostile.json", ".", scene, parent, nullptr);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error.substr(0, 300);
    ExpectShortValidLine(r.Error);
    // A refusal must leave nothing behind, even when the fault lies after places that were read
    // without trouble.
    EXPECT_TRUE(parent->Children().empty());
  }
}

}  // namespace
}  // namespace ironstrait
