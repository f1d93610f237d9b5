// Hand-made bad files: every index, team, nation and length a file can get wrong is refused
// with a message naming it, and the game it was to be loaded into is left exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/save_fixture.h"
#include "support/unreadable_dates.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::SaveTest;

// Puts damaged copies of real saves through the loader and the two text checks, and looks for two
// things after each: a refusal, and no side effect. A game is set up and turned into text, one
// thing is changed in its JSON, its record or the text itself, and the result goes to
// LoadSaveText, CheckSaveText or CheckSharedMission. The target's digest is taken once, before the
// bad input, and compared again afterwards, so it must not be played on in between. The class adds
// nothing to SaveTest; it gives these tests their own suite name.
class SaveBadFiles : public SaveTest {};

// Runs one table of single edits against one target game. Because the target is reused, a refused
// load that changed something would show in its own case and in those after it.
TEST_F(SaveBadFiles, AreRefusedAndLeaveTheGameAsItWas) {
  Log::Enabled = false;
  GameSession& source = NewGame("CoralSea");
  // The parsed save is the template for each case. Editing JSON rather than a SaveFile lets a case
  // hold what the record type cannot, such as a number where a name belongs or a key that is gone.
  Json good = ParseJson(Text(source)).Value;
  // The cases below index up to Ships[2] and Squadrons[1]; in a campaign with fewer, an edit would
  // add an entry instead of spoiling one, so the test stops here.
  ASSERT_GT(good["Ships"].size(), 2u);
  ASSERT_GT(good["Squadrons"].size(), 2u);
  // A count is also the first index past the end: with 40 places the valid ones are 0 to 39, and
  // 40 must be refused.
  const int locations = static_cast<int>(good["Locations"].size());
  const int ships = static_cast<int>(good["Ships"].size());

  // The name is for the failure trace and the edit works on a copy of the good save. The error is
  // only a part of the expected message, so a case may give the bare path of the value or the
  // wording as well.
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    const char* error;
  };
  // Each edit spoils one thing and leaves the rest valid, so that the refusal can only come from
  // the check meant. Lambdas that need a count capture it by reference, which holds because they
  // run inside this test.
  const Case cases[] = {
      {"location index below 0", [](Json& j) { j["Divisions"][0]["LocationIndex"] = -1; },
       "Divisions[0].LocationIndex: -1 is outside 0 to"},
      {"location index past the end",
       [&](Json& j) { j["Squadrons"][1]["LocationIndex"] = locations; },
       "Squadrons[1].LocationIndex"},
      {"task force location past the end",
       [&](Json& j) { j["Taskforces"][0]["LocationIndex"] = 1 << 30; },
       "Taskforces[0].LocationIndex"},
      {"unit at a location the campaign lacks",
       [](Json& j) { j["Locations"][2]["Name"] = "Atlantis"; }, "has no location Atlantis"},
      {"location listed twice",
       [](Json& j) { j["Locations"][1]["Name"] = j["Locations"][0]["Name"]; }, "is listed twice"},
      {"division type past the catalogue", [](Json& j) { j["Divisions"][0]["TypeIndex"] = 137; },
       "Divisions[0].TypeIndex: no division type 137"},
      {"aircraft type below 0", [](Json& j) { j["Squadrons"][0]["TypeIndex"] = -1; },
       "Squadrons[0].TypeIndex"},
      {"warship class past the catalogue", [](Json& j) { j["Ships"][2]["TypeIndex"] = 282; },
       "Ships[2].TypeIndex: no warship class 282"},
      {"division slot past the table", [](Json& j) { j["Divisions"][0]["ID"] = 4000; },
       "Divisions[0].ID: slot 4000 is outside 0 to 3999"},
      {"squadron slot below 0", [](Json& j) { j["Squadrons"][0]["ID"] = -5; }, "Squadrons[0].ID"},
      {"two task forces in one slot",
       [](Json& j) { j["Taskforces"][1]["ID"] = j["Taskforces"][0]["ID"]; }, "is taken twice"},
      {"ship names a task-force slot past the table",
       [](Json& j) { j["Ships"][0]["TaskforceIndex"] = 4000; }, "Ships[0].TaskforceIndex"},
      {"two ships with one ShipIndex",
       [](Json& j) { j["Ships"][1]["ShipIndex"] = j["Ships"][0]["ShipIndex"]; }, "is used twice"},
      {"carrier that is no ship",
       [&](Json& j) {
         // A number beyond the count of ships: with 30 ships the squadron asks for carrier 35.
         j["Squadrons"][0]["CarrierIndex"] = ships + 5;
         j["Squadrons"][0]["ID"] = 0;
         // Another squadron already in slot 0 has to move, or the file would hold two faults and
         // the doubled slot could be the one reported. The test compares addresses, not IDs,
         // because entry 0 has ID 0 itself by now and must stay where it is.
         for (Json& s : j["Squadrons"])
           if (&s != &j["Squadrons"][0] && s["ID"] == 0) s["ID"] = 3999;
       },
       "Squadrons[0].CarrierIndex"},
      {"location team 2", [](Json& j) { j["Locations"][0]["Team"] = 2; }, "Locations[0].Team"},
      {"location nation 27", [](Json& j) { j["Locations"][0]["Nationality"] = 27; },
       "Locations[0].Nationality"},
      {"division nation -1", [](Json& j) { j["Divisions"][0]["Nationality"] = -1; },
       "Divisions[0].Nationality"},
      {"supply type 3", [](Json& j) { j["Locations"][0]["SupplyType"] = 3; }, "SupplyType"},
      {"one mine entry", [](Json& j) { j["Locations"][0]["MinesPresent"] = Json::array({1}); },
       "Locations[0].MinesPresent"},
      {"no mine threat", [](Json& j) { j["Locations"][0]["MineThreat"] = Json::array(); },
       "Locations[0].MineThreat"},
      {"negative strength", [](Json& j) { j["Divisions"][0]["Strength"] = -1; },
       "Divisions[0].Strength"},
      {"malformed kill list", [](Json& j) { j["Squadrons"][0]["TypeKills"] = "1,x,"; },
       "Squadrons[0].TypeKills"},
      {"kill list too long",
       [](Json& j) { j["Ships"][0]["ShipKills"] = std::string(40, '1') + ","; },
       "Ships[0].ShipKills"},
      {"player team 5", [](Json& j) { j["PlayerTeam"] = 5; }, "PlayerTeam"},
      {"second player team -3", [](Json& j) { j["PlayerTeam2"] = -3; }, "PlayerTeam2"},
      {"player nation 50", [](Json& j) { j["PlayerNation"] = 50; }, "PlayerNation"},
      {"difficulty 3", [](Json& j) { j["Difficulty"] = 3; }, "Difficulty"},
      {"turn of no days", [](Json& j) { j["DisplayTimeIncrement"] = 0; }, "DisplayTimeIncrement"},
      {"turn of years", [](Json& j) { j["TimeIncrement"] = 100000; }, "TimeIncrement"},
      {"time-out team -1", [](Json& j) { j["TimeoutTeam"] = -1; }, "TimeoutTeam"},
      {"diplomacy longer than the nations",
       [](Json& j) { j["Diplomacy"] = Json(std::vector<int>(28, 0)); },
       "Diplomacy: has more than 27"},
      {"diplomacy level 5", [](Json& j) { j["Diplomacy"][3] = 5; }, "Diplomacy[3]"},
      {"eleven intelligence lines",
       [](Json& j) { j["IntelLines"] = Json(std::vector<std::string>(11, "x")); }, "IntelLines"},
      {"casualty pair of one entry", [](Json& j) { j["CasualtiesShips"] = Json::array({1}); },
       "CasualtiesShips: must have 2 entries"},
      {"no locations key", [](Json& j) { j.erase("Locations"); }, "Locations: missing"},
      {"unknown campaign", [](Json& j) { j["CampaignName"] = "Atlantis"; }, "unknown campaign"},
      {"campaign key with a path", [](Json& j) { j["CampaignName"] = "../maps/CoralSea"; },
       "unknown campaign"},
      {"wrong type deep inside", [](Json& j) { j["Ships"][1]["Name"] = 7; },
       "Ships[1].Name: must be a string"},
      {"float too large", [](Json& j) { j["Divisions"][0]["Morale"] = 1e39; },
       "Divisions[0].Morale: must be a finite number"},
      // Magnitudes the rules would overflow on, each just past what a real game reaches.
      {"division of two billion men", [](Json& j) { j["Divisions"][0]["Strength"] = 2000000000; },
       "Divisions[0].Strength: 2000000000 is outside 0 to 1000000"},
      {"division of a million tanks", [](Json& j) { j["Divisions"][0]["Armour"] = 1000000; },
       "Divisions[0].Armour"},
      {"division of a million guns", [](Json& j) { j["Divisions"][1]["Guns"] = 1000000; },
       "Divisions[1].Guns"},
      {"squadron of a million aircraft", [](Json& j) { j["Squadrons"][0]["Strength"] = 1000000; },
       "Squadrons[0].Strength"},
      {"base damage past 100", [](Json& j) { j["Locations"][0]["Damage"] = 1e30; },
       "Locations[0].Damage"},
      {"negative infrastructure", [](Json& j) { j["Locations"][3]["Infrastructure"] = -1; },
       "Locations[3].Infrastructure"},
      {"industry score near the top of 32 bits",
       [](Json& j) {
         // The largest 32-bit value passes the whole-number check, so the range check has to catch
         // it. The ordinary 500 beside it leaves entry 0 as the only fault.
         j["IndustryScore"] = Json::array({2147483647, 500});
       },
       "IndustryScore[0]: 2147483647 is outside"},
      {"saved points at the bottom of 32 bits",
       [](Json& j) {
         // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an
         // int. It sits in the second entry, so a check of the first alone would miss it.
         j["SavedIndustryPoints"] = Json::array({0, -2147483647 - 1});
       },
       "SavedIndustryPoints[1]"},
      {"sandbox industry of a billion",
       [](Json& j) {
         // A billion still fits 32 bits, so this too is a matter of range and not of type.
         j["SandboxIndustry"] = Json::array({1000000000, 500});
       },
       "SandboxIndustry[0]"},
      {"negative industry damage",
       [](Json& j) {
         // The zero before it is acceptable; the message must point at entry 1.
         j["IndustryDamageTotal"] = Json::array({0, -5});
       },
       "IndustryDamageTotal[1]"},
      {"base industry of two billion", [](Json& j) { j["AxisBaseIndustry"] = 2000000000; },
       "AxisBaseIndustry"},
      {"time-out past 2100", [](Json& j) { j["VictoryTimeout"] = 100000; }, "VictoryTimeout"},
      {"time-out of -2", [](Json& j) { j["VictoryTimeout"] = -2; }, "VictoryTimeout"},
      {"negative casualty target", [](Json& j) { j["AxisCasualtyTarget"] = -1; },
       "AxisCasualtyTarget"},
      {"industry target of two billion", [](Json& j) { j["AlliedIndustryTarget"] = 2000000000; },
       "AlliedIndustryTarget"},
      {"optionals required of a million", [](Json& j) { j["AxisOptionalsRequired"] = 1000000; },
       "AxisOptionalsRequired"},
      {"aggression of 1e30", [](Json& j) { j["AlliedAIAggression"] = 1e30; }, "AlliedAIAggression"},
      {"negative aggression", [](Json& j) { j["AxisAIAggression"] = -1; }, "AxisAIAggression"},
  };

  // Loading the unchanged save first shows that the template is good, so the refusals below are
  // due to the edits.
  GameSession& target = Loaded(DumpJson(good));
  const uint64_t digest = GameDigest(target.game);
  const std::string text = Text(target);
  // These values belong to the process and not to the game object, so a loader that set one before
  // it had finished checking would leave it changed. make_tuple copies them, which keeps this
  // snapshot apart from later changes.
  const auto statics =
      std::make_tuple(GameLogic::PlayerTeam, GameLogic::Difficulty, GameLogic::DateStatic,
                      GameLogic::Campaign, UnitManager::Ships.size(), UnitManager::MAX_DVNS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case keeps the edits from piling up.
    Json bad = good;
    c.change(bad);
    const LoadResult r = LoadSaveText(target.game, DumpJson(bad));
    EXPECT_FALSE(r.Ok);
    // Searching for the expected part proves that the right check refused the file, not merely
    // that some check did.
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
    EXPECT_EQ(GameDigest(target.game), digest);
    EXPECT_EQ(Text(target), text);
    EXPECT_EQ(
        std::make_tuple(GameLogic::PlayerTeam, GameLogic::Difficulty, GameLogic::DateStatic,
                        GameLogic::Campaign, UnitManager::Ships.size(), UnitManager::MAX_DVNS),
        statics);
  }

  // Truncated at every tenth of its length, the text is refused each time.
  const std::string whole = DumpJson(good);
  // The added 1 keeps the step above zero. For 1000 characters the step is 101 and the cuts are 0,
  // 101 and so on to 909: ten texts, the first one empty and none of them whole.
  for (size_t cut = 0; cut < whole.size(); cut += whole.size() / 10 + 1) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(LoadSaveText(target.game, whole.substr(0, cut)).Ok);
  }
  // One comparison after the loop is enough, since the cuts were all loaded into the same target.
  EXPECT_EQ(GameDigest(target.game), digest);
}

// A date that does not read would start the game on another day (and its time-out with it):
// the loader, the check of a saved game and the check of a shared mission each refuse it with
// the one line naming Date and the text, and the game stays as it was.
TEST_F(SaveBadFiles, ADateThatDoesNotReadIsRefusedByEveryCheck) {
  Log::Enabled = false;
  GameSession& target = Loaded(Text(NewGame("KhalkinGol")));
  const uint64_t digest = GameDigest(target.game);
  // The month is kept in a static, so it is compared on its own beside the digest.
  const int month = GameLogic::DateStatic;
  SaveFile f = Record(target);
  for (const char* date : testing::UNREADABLE_DATES) {
    SCOPED_TRACE(date);
    // The same record is written twice, as a saved game and as a mission, so that each check gets
    // the kind of text it is for and the loader gets both.
    f.Date = date;
    f.CustomMission = false;
    const std::string game = SaveFileToText(f);
    f.CustomMission = true;
    const std::string mission = SaveFileToText(f);
    // All four calls run before anything is compared, so the digest below covers both loads.
    const LoadResult results[] = {LoadSaveText(target.game, game),
                                  LoadSaveText(target.game, mission), CheckSaveText(game),
                                  CheckSharedMission(mission)};
    for (const LoadResult& r : results) {
      EXPECT_FALSE(r.Ok);
      // The whole message is compared here, not a part of it, so the checks cannot drift apart in
      // their wording.
      EXPECT_EQ(r.Error, testing::DateRefusal(date));
    }
    EXPECT_EQ(GameDigest(target.game), digest);
    EXPECT_EQ(GameLogic::DateStatic, month);
  }
}

// A key named twice would be read as one value by one reader and another by the next (listed
// under one name, played under the other): every check refuses it with a line naming the key,
// at the top of the record or deep inside it.
TEST_F(SaveBadFiles, AKeyNamedTwiceIsRefusedByEveryCheck) {
  Log::Enabled = false;
  GameSession& target = Loaded(Text(NewGame("KhalkinGol")));
  const uint64_t digest = GameDigest(target.game);
  SaveFile f = Record(target);
  f.CustomMission = true;
  f.CustomMissionName = "Listed";
  const std::string mission = SaveFileToText(f);
  // The opening of the first division's object. It is found only if the mission has at least one
  // division; without the assertion below, the insertion point would be worked out from a failed
  // search.
  const std::string division = "\"Divisions\":[{";
  ASSERT_NE(mission.find(division), std::string::npos);
  // A JSON object keeps one value per key, so the repeats are spliced into the text. The first
  // puts a new brace and name in front of the mission without its own brace, giving "Played" and
  // then "Listed"; the second adds a Name just inside the first division, ahead of the one it
  // already has.
  const struct {
    std::string text;
    const char* key;
  } cases[] = {
      {"{\"CustomMissionName\":\"Played\"," + mission.substr(1), "CustomMissionName"},
      {std::string(mission).insert(mission.find(division) + division.size(), "\"Name\":\"x\","),
       "Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The key is expected in quotation marks, so a longer key that merely contains it would not
    // match.
    const std::string line = std::string("repeated key \"") + c.key + "\"";
    for (const LoadResult& r :
         {LoadSaveText(target.game, c.text), CheckSaveText(c.text), CheckSharedMission(c.text)}) {
      EXPECT_FALSE(r.Ok);
      EXPECT_NE(r.Error.find(line), std::string::npos) << r.Error;
    }
    EXPECT_EQ(GameDigest(target.game), digest);
  }
}

TEST_F(SaveBadFiles, AFileThatCannotBeReadIsReported) {
  Log::Enabled = false;
  GameSession& g = Fresh();
  // A sparse file of a gigabyte: its size is refused before a byte of it is read.
  const std::string huge = Folder() + "/huge.dvm";
  // resize_file works on a file that exists, so an empty one is created and closed first. It lies
  // in the test's own folder, which TearDown removes.
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, uintmax_t{1} << 30);
  const struct {
    std::string file;
    std::string error;
  } cases[] = {
      {Folder() + "/missing.dvm", "cannot be read: no such file"},
      // It could be read: it is only too large.
      {huge, "larger than " + std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes"},
  };
  for (const auto& c : cases) {
    // LoadEncodedFile takes no argument: the path reaches it through this static, which must be
    // set before each call.
    GameLogic::LoadFile = c.file;
    const LoadResult r = g.game.LoadEncodedFile();
    EXPECT_FALSE(r.Ok);
    // The message is the path, a colon and the reason, compared in full.
    EXPECT_EQ(r.Error, c.file + ": " + c.error);
  }
}

}  // namespace
}  // namespace ironstrait
