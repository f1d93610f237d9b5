// The text form of saves and missions: every key of every record in its place, the
// defaults, exact float round trips, type checks, kill lists, dates, safe file names, the
// slot labels and the storing of a downloaded mission.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/save_limits.h"
#include "support/save_fixture.h"

namespace ironstrait {
namespace {

using testing::SaveTest;

// Tests the save text from both ends: records built in memory go through SaveFileToText, literal
// texts go through SaveFileFromText, and the outcome is compared as JSON, as a record, or as a
// refusal's message, fault and field. Keys lists an object's names in their stored order, so
// comparing two lists checks order as well as spelling. Tests that touch paths, downloads or slots
// run on SaveTest for its private data folder; the others need no game. Most are tables of cases,
// traced so that a failure names its row.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// The format is shared with mission files made on other devices: every key, spelled and
// ordered as every reader expects, is written even when it holds its default.
TEST(SaveFormat, EveryRecordWritesEveryKeyInOrder) {
  // One default entry of each kind is needed, because an empty list would show none of its
  // record's keys. Locations is optional and is given a whole list; the other lists are there from
  // the start.
  SaveFile f;
  f.Locations = std::vector<LocationSave>{LocationSave{}};
  f.Divisions.emplace_back();
  f.Squadrons.emplace_back();
  f.Taskforces.emplace_back();
  f.Ships.emplace_back();
  const Json j = ParseJson(SaveFileToText(f)).Value;

  // The order here is part of the expectation: a key added to the writer must be added to this
  // list at the same place.
  const std::vector<std::string> root = {"CustomMissionName",
                                         "CustomMissionDescription",
                                         "CustomMission",
                                         "Game",
                                         "Version",
                                         "Sandbox",
                                         "CampaignName",
                                         "Difficulty",
                                         "PlayerTeam",
                                         "PlayerNation",
                                         "PlayerTeam2",
                                         "PlayerNation2",
                                         "VictoryState",
                                         "Naval",
                                         "RandomizedReinforcements",
                                         "NuclearWeapons",
                                         "HistoricalEvents",
                                         "AlliedAIAggression",
                                         "AxisAIAggression",
                                         "DisplayTimeIncrement",
                                         "TimeIncrement",
                                         "VictoryTimeout",
                                         "TimeoutTeam",
                                         "AxisBaseIndustry",
                                         "AlliedBaseIndustry",
                                         "AxisTerritoryVictory",
                                         "AlliedTerritoryVictory",
                                         "AxisMandatory",
                                         "AxisOptional",
                                         "AxisOptionalsRequired",
                                         "AlliedMandatory",
                                         "AlliedOptional",
                                         "AlliedOptionalsRequired",
                                         "AlliedCasualtyTarget",
                                         "AxisCasualtyTarget",
                                         "AlliedIndustryTarget",
                                         "AxisIndustryTarget",
                                         "AxisNavalMoves",
                                         "AlliedNavalMoves",
                                         "Date",
                                         "DateModified",
                                         "LocationCount",
                                         "Locations",
                                         "Divisions",
                                         "Squadrons",
                                         "Taskforces",
                                         "Ships",
                                         "IndustryScore",
                                         "SavedIndustryPoints",
                                         "SandboxIndustry",
                                         "IndustryDamageTotal",
                                         "CasualtiesTotal",
                                         "CasualtiesGround",
                                         "CasualtiesTanks",
                                         "CasualtiesAircrew",
                                         "CasualtiesAircraft",
                                         "CasualtiesSailor",
                                         "CasualtiesShips",
                                         "CasualtiesPOWs",
                                         "IntelLines",
                                         "Diplomacy"};
  // A place is matched by its name when a save is loaded, which is why a doubled or unknown name
  // is refused.
  const std::vector<std::string> location = {
      "Name",        "Team",   "Index",          "IntelLevel0", "IntelLevel1",  "GuerillaSpawnRate",
      "Nationality", "Damage", "Infrastructure", "SupplyType",  "MinesPresent", "MineThreat"};
  const std::vector<std::string> division = {
      "ID",     "Name",   "LocationIndex", "Nationality",   "TypeIndex",       "Strength",
      "Armour", "Guns",   "Experience",    "Entrenchment",  "TotalCasualties", "AIStatic",
      "Morale", "Supply", "ArrivalDate",   "ArrivalMessage"};
  // Kills are held as text lists, one count per class, beside their totals. A squadron has both a
  // LocationIndex and a CarrierIndex.
  const std::vector<std::string> squadron = {"ID",
                                             "Name",
                                             "LocationIndex",
                                             "Nationality",
                                             "TypeIndex",
                                             "Strength",
                                             "CarrierIndex",
                                             "Experience",
                                             "AircraftTypeCount",
                                             "TotalKills",
                                             "TypeKills",
                                             "ShipTypeCount",
                                             "TotalShipKills",
                                             "ShipKills",
                                             "MerchantKills",
                                             "MerchantTonnage",
                                             "BombTonnage",
                                             "ArrivalDate",
                                             "ArrivalMessage"};
  // A task force does not list its ships; each ship points back through TaskforceIndex.
  const std::vector<std::string> taskForce = {"ID",   "Name",        "LocationIndex", "Nationality",
                                              "Type", "ArrivalDate", "ArrivalMessage"};
  // Ships have no ID key. They are numbered by ShipIndex, which must not occur twice in a file.
  const std::vector<std::string> ship = {
      "TypeIndex",  "Name",          "TaskforceIndex",  "Damage",
      "Experience", "SupplyLevel",   "ShipTypeCount",   "ShipKills",
      "FlakKills",  "MerchantKills", "MerchantTonnage", "ShipIndex"};

  // Counts the list in this test, not the written record, so a slip made while editing the list
  // shows up apart from a fault in the writer.
  EXPECT_EQ(root.size(), 61u);
  EXPECT_EQ(Keys(j), root);
  EXPECT_EQ(Keys(j["Locations"][0]), location);
  EXPECT_EQ(Keys(j["Divisions"][0]), division);
  EXPECT_EQ(Keys(j["Squadrons"][0]), squadron);
  EXPECT_EQ(Keys(j["Taskforces"][0]), taskForce);
  EXPECT_EQ(Keys(j["Ships"][0]), ship);
}

// A fresh record carries the defaults every writer starts from, and a reader that finds a
// key missing keeps that default.
TEST(SaveFormat, DefaultsAreWrittenAndKeptForMissingKeys) {
  const std::string text = SaveFileToText(SaveFile{});
  // This works because no default text holds a blank; a default with a space in it would fail here
  // although the JSON was still compact.
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << "one compact line";
  const Json j = ParseJson(text).Value;
  EXPECT_EQ(j["Game"], "Dravenmoor");
  EXPECT_EQ(j["PlayerTeam"], 1);
  EXPECT_EQ(j["PlayerNation2"], -1);
  EXPECT_EQ(j["DisplayTimeIncrement"], 14);
  EXPECT_EQ(j["VictoryTimeout"], -1);
  // Diplomacy starts as a full row of 27 zeros, while IndustryScore below starts as an empty array
  // and not as two zeros.
  EXPECT_EQ(j["Diplomacy"], Json(std::vector<int>(27, 0)));
  EXPECT_EQ(j["IndustryScore"], Json::array());

  // The two empty objects show that defaults are filled in for records inside lists, not just at
  // the top.
  const SaveFileReadResult empty = SaveFileFromText(R"({"Ships":[{}],"Locations":[{}]})");
  ASSERT_TRUE(empty.Ok) << empty.Error;
  EXPECT_EQ(empty.File.Ships[0].SupplyLevel, 100.0f);
  EXPECT_EQ(empty.File.Ships[0].ShipIndex, -1);
  EXPECT_EQ(empty.File.Locations->at(0).SupplyType, -1);
  EXPECT_EQ(empty.File.Locations->at(0).MinesPresent, (std::vector<int>{0, 0}));
  // An absent spawn rate stays absent, so a reader can tell it from a rate of 0.
  EXPECT_FALSE(empty.File.Locations->at(0).GuerillaSpawnRate.has_value());
  EXPECT_EQ(empty.File.AlliedAIAggression, 100.0f);
  EXPECT_TRUE(empty.File.Naval);

  // Keys of no record are ignored.
  const SaveFileReadResult extra = SaveFileFromText(R"({"Weather":"fine","Version":2})");
  ASSERT_TRUE(extra.Ok) << extra.Error;
  // The known key beside the unknown one is still read: skipping one does not end the reading.
  EXPECT_EQ(extra.File.Version, 2);
}

// Every float reads back to the same 32-bit value, the awkward ones included.
TEST(SaveFormat, FloatsReadBackBitForBit) {
  // Among these are the largest and the smallest normal values, the smallest value above zero, a
  // negative zero and the neighbour just below 100. 16777217 is one past 2 to the 24th, where
  // floats can no longer hold each whole number, so the literal itself becomes 16777216.
  const float cases[] = {0.1f,    1.0f / 3.0f, 123456.789f, 1e-7f,
                         FLT_MAX, -FLT_MAX,    FLT_MIN,     1e-45f,
                         -0.0f,   16777217.0f, 499.99997f,  std::nextafter(100.0f, 0.0f)};
  for (const float x : cases) {
    SCOPED_TRACE(x);
    ShipSave s;
    // Damage merely carries the number. FLT_MAX and negative values have to pass, so
    // SaveFileFromText checks types and leaves ranges to others.
    s.Damage = x;
    SaveFile f;
    f.Ships.push_back(s);
    const SaveFileReadResult r = SaveFileFromText(SaveFileToText(f));
    ASSERT_TRUE(r.Ok) << r.Error;
    const float back = r.File.Ships[0].Damage;
    // The bytes are compared because == finds -0.0 equal to 0.0 and would not notice a lost sign.
    EXPECT_EQ(std::memcmp(&back, &x, sizeof x), 0);
  }
  // Short values stay short in the text.
  DivisionSave d;
  // As a double, 0.1f is about 0.10000000149. The writer must choose the shortest text that still
  // gives the same float, or each such value would swell the file.
  d.Morale = 0.1f;
  Json j;
  to_json(j, d);
  EXPECT_EQ(DumpJson(j["Morale"]), "0.1");
}

// A value the game could hold but JSON cannot (a NaN from a faulty sum) must not make the
// slot unreadable.
TEST(SaveFormat, NonFiniteFloatsAreWrittenAsZero) {
  SaveFile f;
  // JSON has no way to write a NaN or an infinity, so the writer has to replace them before the
  // text is made.
  f.AxisAIAggression = std::numeric_limits<float>::quiet_NaN();
  f.AlliedAIAggression = std::numeric_limits<float>::infinity();
  const SaveFileReadResult r = SaveFileFromText(SaveFileToText(f));
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.File.AxisAIAggression, 0.0f);
  // This default is 100, so the 0 shows that a zero was written and not that the key was left out.
  EXPECT_EQ(r.File.AlliedAIAggression, 0.0f);
}

// A value of the wrong kind rejects the text, with the key that holds it.
// A refusal names its key in the message and says, apart from it, what kind of fault it is and
// which value it concerns: what a player is told is chosen by those, never by the words.
TEST(SaveFormat, WrongTypesAreRefusedWithTheirKeyAndKind) {
  // The error is matched as a part of the message, while the fault and the field are matched
  // exactly, since the player's text depends on them.
  struct Case {
    const char* text;
    const char* error;
    RecordFault fault;
    const char* field;
  };
  // A bad number counts as OutOfRange even when it is a string, while a wrong boolean, string,
  // array or object counts as NotRecord. Text that stops early is CutShort; text broken in the
  // middle, or with a repeated key, is NotRecord. 4294967296 is 2 to the 32nd and would become 0
  // if cut to 32 bits; -2147483649 would wrap to 2147483647. A bad entry in a list of plain values
  // is reported under the list's name, a bad record under its index.
  const Case cases[] = {
      {R"([])", "one JSON object", RecordFault::NotRecord, ""},
      {R"("save")", "one JSON object", RecordFault::NotRecord, ""},
      {R"({"Version":"2"})", "Version: must be a whole number", RecordFault::OutOfRange, "Version"},
      {R"({"Version":2.5})", "Version: must be a whole number", RecordFault::OutOfRange, "Version"},
      {R"({"Version":4294967296})", "Version: must be a whole number", RecordFault::OutOfRange,
       "Version"},
      {R"({"Version":-2147483649})", "Version: must be a whole number", RecordFault::OutOfRange,
       "Version"},
      {R"({"Sandbox":1})", "Sandbox: must be true or false", RecordFault::NotRecord, "Sandbox"},
      {R"({"CampaignName":null})", "CampaignName: must be a string", RecordFault::NotRecord,
       "CampaignName"},
      {R"({"AxisAIAggression":1e40})", "AxisAIAggression: must be a finite number",
       RecordFault::OutOfRange, "AxisAIAggression"},
      {R"({"AxisMandatory":[1]})", "AxisMandatory: must hold only strings", RecordFault::NotRecord,
       "AxisMandatory"},
      {R"({"Diplomacy":{"0":1}})", "Diplomacy: must be an array", RecordFault::NotRecord,
       "Diplomacy"},
      {R"({"IndustryScore":[1,"2"]})", "IndustryScore: must hold only whole numbers",
       RecordFault::OutOfRange, "IndustryScore"},
      {R"({"Locations":{}})", "Locations: must be an array", RecordFault::NotRecord, "Locations"},
      {R"({"Locations":[7]})", "Locations[0]: must be an object", RecordFault::NotRecord,
       "Locations[0]"},
      {R"({"Locations":[{},{"MineThreat":[0,"x"]}]})", "Locations[1].MineThreat: must hold only",
       RecordFault::OutOfRange, "Locations[1].MineThreat"},
      {R"({"Divisions":[{"Strength":"many"}]})", "Divisions[0].Strength: must be a whole number",
       RecordFault::OutOfRange, "Divisions[0].Strength"},
      {R"({"Squadrons":[{"TypeKills":[]}]})", "Squadrons[0].TypeKills: must be a string",
       RecordFault::NotRecord, "Squadrons[0].TypeKills"},
      {R"({"Ships":[{},{},{"Damage":true}]})", "Ships[2].Damage: must be a finite number",
       RecordFault::OutOfRange, "Ships[2].Damage"},
      {R"({"Taskforces":[{"Type":5}]})", "Taskforces[0].Type: must be a string",
       RecordFault::NotRecord, "Taskforces[0].Type"},
      {R"({"Version":2,)", "not JSON", RecordFault::CutShort, ""},
      {R"({"Divisions":[{"ID":1},{"ID":)", "not JSON", RecordFault::CutShort, ""},
      {"", "not JSON", RecordFault::CutShort, ""},
      {R"({"Version":2,}})", "not JSON", RecordFault::NotRecord, ""},
      {R"({"Version":2,"Version":3})", "not JSON", RecordFault::NotRecord, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SaveFileReadResult r = SaveFileFromText(c.text);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
    EXPECT_EQ(r.Fault, c.fault) << r.Error;
    EXPECT_EQ(r.Field, c.field);
  }
  // An empty object reads without a fault, because missing keys take defaults. Whether a game can
  // be loaded from it is a later question: the loader refuses a save with no Locations.
  EXPECT_EQ(SaveFileFromText("{}").Fault, RecordFault::None);
}

// A record that reads but holds what no game holds says so with its kind and the value it
// concerns, as the reader does, so every reader's verdict is told to the player in one way.
TEST(SaveFormat, ValuesPastTheirLimitsAreRefusedWithTheirKind) {
  // Here the edit is made on a typed SaveFile, so type faults cannot occur and just the values are
  // in question.
  struct Case {
    const char* what;
    std::function<void(SaveFile&)> change;
    RecordFault fault;
    const char* field;
  };
  // The kind depends on what is too big: a text past its length is TooLarge, while too many
  // objectives are OutOfRange, like a number. The limits are tried at one past the constant, so
  // the cases follow if a constant changes.
  const Case cases[] = {
      {"an experience of 250", [](SaveFile& f) { f.Divisions[1].Experience = 250; },
       RecordFault::OutOfRange, "Divisions[1].Experience"},
      {"a kill list that does not end", [](SaveFile& f) { f.Squadrons[0].TypeKills = "1"; },
       RecordFault::OutOfRange, "Squadrons[0].TypeKills"},
      {"a slot past the table", [](SaveFile& f) { f.Taskforces[0].ID = 99999; },
       RecordFault::OutOfRange, "Taskforces[0].ID"},
      {"two divisions in one slot", [](SaveFile& f) { f.Divisions[1].ID = f.Divisions[0].ID; },
       RecordFault::OutOfRange, "Divisions[1].ID"},
      {"a ship past the task-force slots", [](SaveFile& f) { f.Ships[0].TaskforceIndex = 4000; },
       RecordFault::OutOfRange, "Ships[0].TaskforceIndex"},
      {"too many objectives",
       [](SaveFile& f) { f.AxisMandatory.assign(SaveLimits::MAX_OBJECTIVES + 1, "Rabaul"); },
       RecordFault::OutOfRange, "AxisMandatory"},
      {"a name past its limit",
       [](SaveFile& f) { f.CustomMissionName.assign(SaveLimits::MAX_MISSION_NAME + 1, 'x'); },
       RecordFault::TooLarge, "CustomMissionName"},
      {"a place name past its limit",
       [](SaveFile& f) { (*f.Locations)[0].Name.assign(SaveLimits::MAX_PLACE_NAME + 1, 'x'); },
       RecordFault::TooLarge, "Locations[0].Name"},
      {"a date that does not read", [](SaveFile& f) { f.Date = "7 December"; },
       RecordFault::BadDate, "Date"},
  };
  // The smallest record that passes: a date that reads, and just enough entries for the indexes
  // used in the cases.
  SaveFile good;
  good.Date = "12/01/1941 00:00:00";
  good.Locations.emplace(1);
  good.Divisions.resize(2);
  // Both divisions start with the same default ID, and two in one slot is a fault, so the second
  // one is given its own.
  good.Divisions[1].ID = 1;
  good.Squadrons.resize(1);
  good.Taskforces.resize(1);
  good.Ships.resize(1);
  // If the base record had a fault of its own, the cases below could pass for the wrong reason, so
  // the test ends here.
  ASSERT_TRUE(SaveFileRecordFault(good).Ok()) << SaveFileRecordFault(good).Message;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFile f = good;
    c.change(f);
    const RecordProblem p = SaveFileRecordFault(f);
    EXPECT_EQ(p.Kind, c.fault) << p.Message;
    EXPECT_EQ(p.Field, c.field);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the field and a colon.
    EXPECT_EQ(p.Message.rfind(std::string(c.field) + ": ", 0), 0u) << p.Message;
    // The function that returns only the message must agree with the one that returns the whole
    // problem.
    EXPECT_EQ(SaveFileRecordProblem(f), p.Message);
  }
}

// Lists far longer than any game are refused before a record is built for each entry.
TEST(SaveFormat, HugeListsAreRefused) {
  std::string text = R"({"Ships":[)";
  // The loop includes the limit itself and so writes one record too many: 400001 empty objects for
  // a limit of 400000. Only the first goes without a comma.
  for (size_t i = 0; i <= MAX_FILE_SHIPS; i++) text += i ? ",{}" : "{}";
  text += "]}";
  const SaveFileReadResult r = SaveFileFromText(text);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("Ships: holds more than 400000 records"), std::string::npos) << r.Error;

  // Blanks alone are not JSON either, so the TooLarge verdict shows that the length is checked
  // before any parsing.
  const SaveFileReadResult big = SaveFileFromText(std::string(MAX_SAVE_TEXT_BYTES + 1, ' '));
  EXPECT_FALSE(big.Ok);
  EXPECT_NE(big.Error.find("larger than"), std::string::npos);
  EXPECT_EQ(big.Fault, RecordFault::TooLarge);
}

// A kill list is one count per class, each followed by a comma; a missing tail reads as 0.
TEST(SaveFormat, KillListsReadTheWrittenFormOnly) {
  // Seven classes with two kills in the second. The written form ends in a comma too, which gives
  // seven counts and seven commas.
  const int32_t twoInClassOne[7] = {0, 2, 0, 0, 0, 0, 0};
  EXPECT_EQ(EncodeKillList(twoInClassOne, 7), "0,2,0,0,0,0,0,");
  const int32_t none[19] = {};
  EXPECT_EQ(EncodeKillList(none, 19), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");

  // The counts list only the leading entries a case cares about; the comparison below takes the
  // others as 0.
  struct Case {
    const char* text;
    bool ok;
    std::vector<int32_t> counts;  // the first entries; the rest must be 0
  };
  // An empty text is a valid list of zeros. Refused are a count without its comma, an empty entry,
  // a sign, a blank, a number too large for 32 bits and an eighth count where there are seven
  // classes.
  const Case cases[] = {
      {"0,2,0,0,0,0,0,", true, {0, 2}},
      {"", true, {}},
      {"5,", true, {5}},
      {"1,2,3,4,5,6,7,", true, {1, 2, 3, 4, 5, 6, 7}},
      {"1,2", false, {}},
      {"1,,2,", false, {}},
      {"a,", false, {}},
      {"-1,", false, {}},
      {" 1,", false, {}},
      {"99999999999,", false, {}},
      {"1,2,3,4,5,6,7,8,", false, {}},
      {",", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t counts[7];
    // Filling with 9 first shows that the decoder writes the zeros itself: "5," must give 5 and
    // six zeros, not 5 and six nines.
    std::fill(std::begin(counts), std::end(counts), 9);
    std::string error;
    EXPECT_EQ(DecodeKillList(c.text, counts, 7, error), c.ok) << error;
    // After a refusal the counts are not looked at, so callers should not count on what they hold
    // then.
    if (!c.ok) continue;
    for (size_t i = 0; i < 7; i++) EXPECT_EQ(counts[i], i < c.counts.size() ? c.counts[i] : 0);
  }
}

TEST(SaveFormat, DatesAndDefaultMissionNames) {
  // The saved form puts the month first and pads to two digits, so 7 December is 12/07. Mission
  // names put the year first instead.
  EXPECT_EQ(SaveDateText(Date::Make(1941, 12, 7)), "12/07/1941 00:00:00");
  EXPECT_EQ(SaveDateText(Date{1945, 8, 15, 23, 5, 9}), "08/15/1945 23:05:09");
  // An afternoon reads 17, never 05: two missions made twelve hours apart keep apart.
  EXPECT_EQ(DefaultMissionName(Date{2024, 3, 5, 17, 4, 9}), "New Mission 2024-03-05 17:04:09");
  // The same moment twelve hours earlier differs from the name above in the hour alone.
  EXPECT_EQ(DefaultMissionName(Date{2024, 3, 5, 5, 4, 9}), "New Mission 2024-03-05 05:04:09");
}

// Names that reach a file name keep to plain characters and stay inside the data folder.
TEST_F(SaveTest, MissionAndDownloadNamesStayInTheDataFolder) {
  struct Case {
    std::string name;
    std::string file;
  };
  // Unsuitable characters become underscores, byte by byte: the accented capital takes two bytes
  // in UTF-8 and gives two. Dots are replaced only at the start and the end, so "../../etc/passwd"
  // keeps its inner dots but loses its slashes and can no longer climb out of the folder. An empty
  // name becomes one underscore, and a name of 300 characters is cut to the limit.
  const Case cases[] = {
      {"Coral Sea 1942", "Coral Sea 1942"},
      {"Midway: June?", "Midway_ June_"},
      {"../../etc/passwd", "_._.._etc_passwd"},
      {"..", "__"},
      {".hidden", "_hidden"},
      {"a/b\\c", "a_b_c"},
      {"", "_"},
      {"tab\there\nnewline", "tab_here_newline"},
      {"Ōkinawa", "__kinawa"},
      {"ends with dot.", "ends with dot_"},
      {std::string(300, 'x'), std::string(MAX_MISSION_FILE_NAME, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafeMissionFileName(c.name), c.file);
    // The path is built from the cleaned name, so callers pass the name as the player typed it.
    EXPECT_EQ(MissionFilePath(c.name), Folder() + "/" + c.file + ".dvm");
  }

  EXPECT_EQ(SaveSlotPath(3), Folder() + "/DRV_savefile3.txt");
  // A negative slot gives no path at all, so callers have to test the result before using it.
  EXPECT_FALSE(SaveSlotPath(-1));

  // A code is five plain letters or digits; "ab12" is too short and "ab123x" too long. The one
  // with the accented letter is five bytes long in UTF-8, so a check of the length alone would let
  // it through.
  const std::pair<std::string, bool> codes[] = {
      {"AB12z", true},  {"ab12", false},  {"ab123x", false}, {"../ab", false},
      {"ab 12", false}, {"ab_12", false}, {"", false},       {"ÄB12", false}};
  for (const auto& [code, ok] : codes) {
    SCOPED_TRACE(code);
    EXPECT_EQ(IsValidShareCode(code), ok);
    // Unlike a mission name, a bad code is not repaired: it gets no path.
    EXPECT_EQ(DownloadFilePath(code).has_value(), ok);
  }
  EXPECT_EQ(DownloadFilePath("AB12z"), Folder() + "/download_AB12z.dvm");
}

TEST_F(SaveTest, DownloadedMissionIsStoredUnchangedOnlyWhenItReads) {
  // The double blank and the unknown key are deliberate. Writing the record out again would lose
  // both, so the comparison below shows that the received text itself is stored.
  const std::string text = R"({"CustomMissionName":"Wake Island","Locations":[],  "Extra":1})";
  const DownloadResult ok = StoreDownloadedMission("WAKE1", text);
  EXPECT_TRUE(ok.Ok);
  EXPECT_EQ(ok.Message, "Successfully downloaded Wake Island");
  EXPECT_EQ(Files::ReadAllText(Folder() + "/download_WAKE1.dvm"), text);

  // A server may answer with a web page in place of a mission. It does not read as a record, so
  // the player gets an error and no file is left behind.
  const DownloadResult bad = StoreDownloadedMission("WAKE2", "<html>busy</html>");
  EXPECT_FALSE(bad.Ok);
  EXPECT_EQ(bad.Message, "Error: Unable to read file");
  EXPECT_FALSE(Files::Exists(Folder() + "/download_WAKE2.dvm"));

  // The text is good this time and the code is at fault. It has the right length, so it is refused
  // for its characters.
  const DownloadResult badCode = StoreDownloadedMission("../x1", text);
  EXPECT_FALSE(badCode.Ok);
  // Only the first download is in the folder, so neither refusal left anything there.
  EXPECT_TRUE(Files::List(Folder()).size() == 1);
}

TEST_F(SaveTest, SlotLabelsNameTheGameOrTheFault) {
  // The assertion sits in a lambda that returns nothing, as it must; a failed write leaves the
  // lambda and not the whole test.
  auto write = [this](int slot, const std::string& text) {
    ASSERT_TRUE(
        Files::WriteAllText(Folder() + "/DRV_savefile" + std::to_string(slot) + ".txt", text));
  };
  // The other records are copies of this one with a few fields changed, so each difference in a
  // label comes from those fields.
  SaveFile campaign;
  campaign.CampaignName = "CoralSea";
  campaign.Locations = std::vector<LocationSave>{};
  campaign.Date = "05/04/1942 00:00:00";
  SaveFile sandbox = campaign;
  sandbox.Sandbox = true;
  // A sandbox is labelled with the player's nation, where a campaign shows the side.
  sandbox.PlayerNation = Nations::AUSTRALIA;
  SaveFile hotseat = campaign;
  // A second player's team marks a hotseat game, and that word then replaces the side. The
  // mission's name, set below, takes the place of the campaign's title.
  hotseat.PlayerTeam2 = 0;
  hotseat.CustomMissionName = "Tulagi";
  SaveFile axis = campaign;
  axis.PlayerTeam = 0;
  axis.Date = "someday";

  // Text that is not JSON from its first character is labelled outdated, and so are an empty
  // object and an empty file. JSON that breaks off, as in slot 2, is labelled corrupt.
  write(1, "Dravenmoor save v1");
  write(2, "{\"CampaignName\":");
  write(3, "{}");
  write(4, SaveFileToText(campaign));
  write(5, SaveFileToText(sandbox));
  write(6, SaveFileToText(hotseat));
  write(7, SaveFileToText(axis));
  write(8, "");
  // A folder bearing a slot's file name must not be taken for a save; the slot reads as empty,
  // like slot 0, which has no file.
  std::filesystem::create_directories(Folder() + "/DRV_savefile9.txt");

  // Stands in for the lookup of campaign titles and returns a key it does not know unchanged.
  auto title = [](const std::string& key) { return key == "CoralSea" ? "Coral Sea" : key; };
  // Capturing has to begin before the labels are made, because the message counted below is logged
  // while slot 7 is read.
  LogCapture log;
  EXPECT_EQ(SaveSlotLabel(0, title), "Empty");
  EXPECT_EQ(SaveSlotLabel(1, title), "Unknown save file\n[outdated]");
  EXPECT_EQ(SaveSlotLabel(2, title), "Unknown save file\n[corrupt]");
  EXPECT_EQ(SaveSlotLabel(3, title), "Unknown save file\n[outdated]");
  // The blank before the line break is part of the label; the sandbox mark goes after it in the
  // next one.
  EXPECT_EQ(SaveSlotLabel(4, title), "Coral Sea \nAllies - May 1942");
  EXPECT_EQ(SaveSlotLabel(5, title), "Coral Sea (Sandbox)\nAustralia - May 1942");
  EXPECT_EQ(SaveSlotLabel(6, title), "Tulagi \nHotseat - May 1942");
  // A date that does not read: the loader refuses it, so the slot says so and is not offered.
  EXPECT_EQ(SaveSlotLabel(7, title), "Unknown save file\n[corrupt]");
  // Counted before slot 7 is read once more below, so the 1 stands for a single label.
  EXPECT_EQ(log.Count("Bad date format someday"), 1);
  EXPECT_FALSE(ReadSaveSlot(7, title).Valid);
  EXPECT_EQ(SaveSlotLabel(8, title), "Unknown save file\n[outdated]");
  EXPECT_EQ(SaveSlotLabel(9, title), "Empty");
  // Without a lookup the campaign's key is shown as it is.
  EXPECT_EQ(SaveSlotLabel(4), "CoralSea \nAllies - May 1942");
}

// What the system says of a failed write becomes one fault, and each fault one reason in the
// player's words; the game's save, the editor's and a download that cannot be kept all tell
// that reason after their own start.
TEST(SaveFault, EverySystemReasonHasThePlayersWords) {
  // The error is an errno value, as the system leaves it after a failed call.
  struct Case {
    int error;
    SaveFault fault;
    const char* words;
  };
  // Several codes share one fault where the player would do the same about them: a full disk and a
  // used-up quota, or a missing folder and a path that runs through a file. A code with no entry
  // of its own, and 0, end up as Other, so there is a reason to show in those cases too.
  const Case cases[] = {
      {EISDIR, SaveFault::FolderInTheWay, "a folder is in the way"},
      {ENOTDIR, SaveFault::FolderMissing, "its folder is missing"},
      {ENOENT, SaveFault::FolderMissing, "its folder is missing"},
      {EACCES, SaveFault::NotWritable, "its folder is read-only"},
      {EPERM, SaveFault::NotWritable, "its folder is read-only"},
      {EROFS, SaveFault::NotWritable, "its folder is read-only"},
      {ENOSPC, SaveFault::DiskFull, "the disk is full"},
      {EDQUOT, SaveFault::DiskFull, "the disk is full"},
      {EFBIG, SaveFault::TooLarge, "too large to save"},
      {EIO, SaveFault::Other, "the disk refused it"},
      {0, SaveFault::Other, "the disk refused it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(WriteFault(c.error), c.fault);
    // The reason is checked alone first and then behind each alert's own opening, so a wrong
    // opening can be told from wrong words.
    EXPECT_EQ(SaveFaultWords(c.fault), c.words);
    EXPECT_EQ(SaveFailedAlert(c.fault), std::string("Game not saved: ") + c.words);
    EXPECT_EQ(MissionNotSavedAlert(c.fault), std::string("Not saved: ") + c.words);
  }
  // No row of the table leads to these two faults, so their words are checked directly.
  EXPECT_EQ(SaveFaultWords(SaveFault::NoSlot), "no such slot");
  EXPECT_EQ(SaveFaultWords(SaveFault::BadValue), "a value is out of range");
}

}  // namespace
}  // namespace ironstrait
