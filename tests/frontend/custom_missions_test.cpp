// The two mission lists over a data folder of the test's own: which files they show, that
// each list keeps its own file names, the details, the sides offered, the hand-over of a
// custom mission and the confirmed, folder-bound deletion.
#include "frontend/custom_missions.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/game_logic.h"
#include "menu_fixture.h"
#include "session/game_session.h"
#include "support/large_mission.h"
#include "support/unreadable_dates.h"
#include "world/sandbox_manager.h"

namespace ironstrait::testing {
namespace {

constexpr int kJapan = 0;
constexpr int kUSA = 1;
constexpr int kBritain = 3;

SaveFile Mission(const std::string& name, std::vector<int> nations = {kJapan}) {
  SaveFile f;
  f.CustomMission = true;
  f.CustomMissionName = name;
  f.CustomMissionDescription = "About " + name;
  f.CampaignName = "Philippines";
  f.Date = "12/01/1941 00:00:00";
  f.DateModified = "12/31/1999 23:59:58";
  std::vector<LocationSave> places;
  for (int n : nations) {
    LocationSave l;
    l.Nationality = n;
    places.push_back(l);
  }
  f.Locations = places;
  return f;
}

class CustomMissionsTest : public MenuTest {
 protected:
  void WriteMission(const std::string& file, const SaveFile& f) { Write(file, SaveFileToText(f)); }
  bool Exists(const std::string& file) { return Files::Exists(Folder() + "/" + file); }

  CustomMissions missions{menu};
};

TEST_F(CustomMissionsTest, ListsShowEveryReadableFileWithDvmInItsName) {
  WriteMission("Wake.dvm", Mission("Wake Island"));
  WriteMission("Midway.dvm.bak", Mission("Midway backup"));  // a further extension
  WriteMission("Savo.dvmx", Mission("Savo"));                // "dvm" anywhere in the name
  Write("Broken.dvm", "{\"CustomMissionName\": ");
  WriteMission("notes.txt", Mission("Not a mission file name"));
  WriteMission("Case.DVM", Mission("Upper case"));  // the match is case-sensitive
  WriteMission(".hidden.dvm", Mission("Hidden"));
  WriteMission("Wake.dvm.tmp-123", Mission("Left by a killed write"));
  // A gigabyte that takes no disk: refused by its size before a byte is read.
  std::ofstream(Folder() + "/Huge.dvm").close();
  std::filesystem::resize_file(Folder() + "/Huge.dvm", uintmax_t{1} << 30);
  WriteMission("Long.dvm", Mission(std::string(100000, 'L')));  // no player could type it

  LogCapture log;
  missions.ShowCustomMissions();
  missions.ShowMissionEditorPanel();

  // Listed in name order, as the folder lists them.
  const std::vector<std::string> shown{"Midway backup", "Savo", "Wake Island"};
  const std::vector<std::string> files{"Midway.dvm.bak", "Savo.dvmx", "Wake.dvm"};
  std::vector<std::string> custom(shown), editor(shown);
  custom.insert(custom.begin(), "< Select a mission >");
  editor.insert(editor.begin(), "Create New Campaign");
  EXPECT_EQ(missions.CustomMissionDropdown.options, custom);
  EXPECT_EQ(missions.MissionEditorDropdown.options, editor);
  EXPECT_EQ(missions.CustomMissionFilenames, files);
  EXPECT_EQ(missions.MissionEditorFilenames, files);
  EXPECT_EQ(log.Count("Corrupt mission file Broken.dvm"), 2);
  EXPECT_EQ(log.Count("Corrupt mission file Huge.dvm"), 2);
  EXPECT_EQ(log.Count("Corrupt mission file Long.dvm"), 2);
  EXPECT_EQ(log.Count("Reading mission " + Folder() + "/Wake.dvm"), 2);
  EXPECT_TRUE(missions.MissionEditorPanelVisible);
  EXPECT_FALSE(missions.CustomMissionPanelVisible);
}

// A list reads only the head of each file (what it shows) and whether the text runs to its
// end; the whole record is read when a mission is chosen. A file broken where the head does
// not reach is left out once that shows.
TEST_F(CustomMissionsTest, ListsReadTheHeadOfEachFileAndLeaveOutBrokenOnes) {
  const std::string whole = SaveFileToText(Mission("Wake Island"));
  SaveFile accented = Mission("Île Wake");
  accented.CustomMissionDescription = "Tab\tand \"quotes\"";
  // The game writes the listed texts first; another writer may put them after a long list.
  SaveFile late = Mission("Late");
  late.Locations = std::vector<LocationSave>(4000);
  std::string lateText = SaveFileToText(late);
  const size_t name = lateText.find("\"CustomMissionName\"");
  const std::string nameField = "\"CustomMissionName\":\"Late\",";
  ASSERT_NE(name, std::string::npos);
  lateText.erase(name, nameField.size());
  lateText.insert(lateText.size() - 1, ",\"CustomMissionName\":\"Late\"");
  ASSERT_GT(lateText.rfind("\"Late\""), MISSION_HEAD_BYTES);
  // Sound at both ends but not in between: a division's strength is a word.
  std::string inner = SaveFileToText(Mission("Inner fault"));
  inner.replace(inner.find("\"Divisions\":[]"), 14, "\"Divisions\":[{\"Strength\":\"many\"}]");

  struct Case {
    const char* file;
    std::string text;
    const char* shown;  // nullptr: left out
  };
  const std::vector<Case> cases{
      {"a.dvm", whole, "Wake Island"},
      {"b.dvm", SaveFileToText(accented), "Île Wake"},
      {"c.dvm", lateText, "Late"},
      {"d.dvm", inner, "Inner fault"},
      {"e.dvm", whole.substr(0, whole.size() - 40), nullptr},  // cut short
      {"f.dvm", whole.substr(0, 30), nullptr},                 // cut inside the head
      {"g.dvm", "", nullptr},
      {"h.dvm", "[" + whole + "]", nullptr},
      {"i.dvm", "{\"CustomMissionName\":40,\"Divisions\":[]}", nullptr},
      {"j.dvm", "{\"CustomMissionName\":\"" + std::string(41, 'x') + "\"}", nullptr},
      {"k.dvm", "{\"CustomMissionName\" \"x\"}", nullptr},
      {"l.dvm", "{\"Version\":1,\"CustomMissionName\":\"Bad \\q escape\",\"Date\":\"\"}", nullptr},
  };
  for (const Case& c : cases) Write(c.file, c.text);

  LogCapture log;
  missions.ShowCustomMissions();
  std::vector<std::string> shown{"< Select a mission >"}, files;
  for (const Case& c : cases)
    if (c.shown) {
      shown.push_back(c.shown);
      files.push_back(c.file);
    } else {
      EXPECT_EQ(log.Count(std::string("Corrupt mission file ") + c.file), 1) << c.file;
    }
  EXPECT_EQ(missions.CustomMissionDropdown.options, shown);
  EXPECT_EQ(missions.CustomMissionFilenames, files);

  // Chosen, each shows what its whole record holds.
  missions.ChooseCustomMission(2);
  EXPECT_EQ(missions.CustomMissionDescription, "Tab\tand \"quotes\"");
  EXPECT_EQ(missions.CustomMissionDate, "1 December 1941");
  missions.ChooseCustomMission(3);
  EXPECT_EQ(missions.CustomMissionDescription, "About Late");
  // The inner fault shows once the whole file is read: the panel says so, and nothing of the
  // one before is left to play.
  missions.ChooseCustomMission(4);
  EXPECT_EQ(missions.CustomMissionDate, DAMAGED_MISSION);
  EXPECT_EQ(missions.CustomMissionDescription,
            "This mission file is damaged: a division's Strength is out of range.");
  EXPECT_EQ(menu.SelectedCustomMissionFilename, "");
  EXPECT_EQ(log.Count("Corrupt mission file d.dvm"), 1);
  missions.ShowMissionEditorPanel();
  EXPECT_EQ(missions.MissionEditorFilenames, (std::vector<std::string>{"a.dvm", "b.dvm", "c.dvm"}));
  EXPECT_EQ(log.Count("Corrupt mission file d.dvm"), 2);

  // A file changed since the last list is read again; one mended is listed again.
  WriteMission("a.dvm", Mission("Wake Island, second landing"));
  Write("e.dvm", whole);
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionDropdown.options[1], "Wake Island, second landing");
  EXPECT_EQ(missions.CustomMissionFilenames,
            (std::vector<std::string>{"a.dvm", "b.dvm", "c.dvm", "e.dvm"}));
}

// A mission cut at any byte never plays: the list leaves it out, or, when the cut falls where
// the head and the end both look whole, choosing it says the file is damaged and the next list
// leaves it out.
TEST_F(CustomMissionsTest, AMissionCutAnywhereIsNeverPlayed) {
  SaveFile f = Mission("Wake Island", {kUSA, kJapan});
  f.Divisions.resize(3);
  const std::string whole = SaveFileToText(f);
  Log::Enabled = false;
  for (size_t cut = 0; cut < whole.size(); cut++) {
    SCOPED_TRACE(cut);
    // Written plainly as a new file: the game's writer syncs every file, and a file truncated
    // in place is flushed at its close, which is slow a thousand times over.
    std::filesystem::remove(Folder() + "/Cut.dvm");
    std::ofstream(Folder() + "/Cut.dvm", std::ios::binary) << whole.substr(0, cut);
    missions.ShowCustomMissions();
    if (missions.CustomMissionFilenames.empty()) continue;
    missions.ChooseCustomMission(1);
    EXPECT_EQ(menu.SelectedCustomMissionFilename, "");
    EXPECT_EQ(missions.CustomMissionDate, DAMAGED_MISSION);
    missions.ShowCustomMissions();
    EXPECT_TRUE(missions.CustomMissionFilenames.empty());
  }
  Write("Cut.dvm", whole);
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionFilenames, std::vector<std::string>{"Cut.dvm"});
}

TEST_F(CustomMissionsTest, EachListKeepsItsOwnFileNames) {
  WriteMission("Wake.dvm", Mission("Wake Island"));
  missions.ShowCustomMissions();
  // A mission added (a download, an editor save) and then seen by the editor list only.
  WriteMission("Attu.dvm", Mission("Attu"));
  missions.SetupMissionEditorList();
  ASSERT_EQ(missions.MissionEditorFilenames, (std::vector<std::string>{"Attu.dvm", "Wake.dvm"}));

  // Entry 1 of the custom list is still Wake Island's file, not the editor list's first.
  missions.ChooseCustomMission(1);
  EXPECT_EQ(menu.SelectedCustomMissionFilename, Folder() + "/Wake.dvm");
  missions.StartCustomMission();
  ASSERT_TRUE(menu.StartGame(0));
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/Wake.dvm");

  // An entry past the end of its own list opens nothing.
  missions.ChooseMissionEditorMission(5);
  EXPECT_EQ(missions.SelectedEditorMissionPath(), std::nullopt);
  EXPECT_EQ(missions.SelectedMissionDetails, "");
}

TEST_F(CustomMissionsTest, TwoMissionsOfOneNameAreTwoEntries) {
  WriteMission("a.dvm", Mission("Coral Sea"));
  WriteMission("b.dvm", Mission("Coral Sea"));
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionDropdown.options,
            (std::vector<std::string>{"< Select a mission >", "Coral Sea", "Coral Sea"}));
  missions.ChooseCustomMission(2);
  EXPECT_EQ(menu.SelectedCustomMissionFilename, Folder() + "/b.dvm");
}

TEST_F(CustomMissionsTest, SidesOfferedAreTheTeamsThenTheNationsOfTheRecords) {
  struct Case {
    const char* what;
    std::vector<int> locations, divisions, squadrons, taskforces;
    std::vector<std::string> entries;
    std::vector<int> values;
  };
  const std::vector<Case> cases{
      {"Japanese and US forces",
       {kUSA, kJapan},
       {kJapan},
       {kUSA},
       {kJapan},
       {"Axis", "Allies", "Both sides [hotseat]", "Japan", "USA"},
       {-1, -1, -1, kJapan, kUSA}},
      {"a nation found only in a task force",
       {kJapan},
       {},
       {},
       {kBritain},
       {"Axis", "Allies", "Both sides [hotseat]", "Japan", "Britain"},
       {-1, -1, -1, kJapan, kBritain}},
      {"numbers outside the nations mark nothing",
       {-1, Nations::NATION_COUNT, 100},
       {-2},
       {},
       {},
       {"Axis", "Allies", "Both sides [hotseat]"},
       {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SaveFile f = Mission("m", c.locations);
    for (int n : c.divisions) f.Divisions.emplace_back().Nationality = n;
    for (int n : c.squadrons) f.Squadrons.emplace_back().Nationality = n;
    for (int n : c.taskforces) f.Taskforces.emplace_back().Nationality = n;
    EXPECT_EQ(missions.GetAllowedCustomMissionNationalities(f, "Axis", "Allies"), c.entries)
        << c.what;
    EXPECT_EQ(missions.CustomMissionNationDropdownValues, c.values) << c.what;
  }
}

TEST_F(CustomMissionsTest, ChoosingAMissionShowsItsDateDescriptionAndSides) {
  WriteMission("Wake.dvm", Mission("Wake Island", {kUSA, kJapan}));
  SaveFile odd = Mission("Burma", {kBritain});
  odd.Date = "08/01/1942 06:30:00";
  WriteMission("Odd.dvm", odd);
  missions.ShowCustomMissions();
  ASSERT_EQ(missions.CustomMissionFilenames, (std::vector<std::string>{"Odd.dvm", "Wake.dvm"}));

  LogCapture log;
  missions.CustomMissionTeamSelectDropdown.value = 4;
  missions.ChooseCustomMission(2);
  EXPECT_EQ(missions.CustomMissionDate, "1 December 1941");
  EXPECT_EQ(missions.CustomMissionDescription, "About Wake Island");
  EXPECT_EQ(missions.CustomMissionTeamSelectDropdown.options,
            (std::vector<std::string>{"Axis", "Allies", "Both sides [hotseat]", "Japan", "USA"}));
  EXPECT_EQ(missions.CustomMissionTeamSelectDropdown.value, 4);  // the choice stays
  EXPECT_EQ(log.Count("Parsing 12/01/1941 00:00:00"), 1);

  missions.ChooseCustomMission(1);
  EXPECT_EQ(missions.CustomMissionDate, "1 August 1942");
  // Fewer entries than the choice: it falls back on a side that exists.
  EXPECT_EQ(missions.CustomMissionTeamSelectDropdown.options.size(), 4u);
  EXPECT_EQ(missions.CustomMissionTeamSelectDropdown.value, MenuManager::ENTRY_ALLIES);

  missions.ChooseCustomMission(0);
  EXPECT_EQ(missions.CustomMissionDate, "");
  EXPECT_EQ(missions.CustomMissionDescription, "");
}

TEST_F(CustomMissionsTest, StartingAMissionHandsItOverThroughTheSlotChoice) {
  WriteMission("Wake.dvm", Mission("Wake Island", {kUSA, kJapan}));
  missions.ShowCustomMissions();

  // Entry 0 starts nothing.
  missions.StartCustomMission();
  EXPECT_FALSE(menu.CustomMissionSelected);
  EXPECT_EQ(menu.SaveSlotHeading, "");

  struct Case {
    int entry, difficulty;
    std::array<int, 2> team, nation;
    int players;
  };
  const std::vector<Case> cases{
      {4, 2, {kUSA, kUSA}, {kUSA, -1}, 1},  // "USA": Allies, one nation
      {3, 0, {0, kUSA}, {kJapan, -1}, 1},   // "Japan"
      {0, 1, {0, kUSA}, {-1, -1}, 1},       // "Axis"
      {2, 1, {1, 0}, {-1, -1}, 2},          // hot seat
  };
  for (const Case& c : cases) {
    GameLogic::PlayerTeam = {1, -1};
    GameLogic::PlayerNation = {-1, -1};
    missions.ChooseCustomMission(1);
    missions.CustomMissionTeamSelectDropdown.value = c.entry;
    missions.CustomMissionDifficultyDropdown.value = c.difficulty;
    SandboxManager::SandboxEnabled = true;
    GameLogic::NewGame = true;
    LogCapture log;
    missions.StartCustomMission();
    EXPECT_FALSE(SandboxManager::SandboxEnabled);
    EXPECT_FALSE(GameLogic::NewGame);
    EXPECT_EQ(GameLogic::Difficulty, c.difficulty);
    EXPECT_EQ(GameLogic::PlayerTeam[0], c.team[0]) << c.entry;
    if (c.players == 2) {
      EXPECT_EQ(GameLogic::PlayerTeam[1], c.team[1]);
    }
    EXPECT_EQ(GameLogic::PlayerNation[0], c.nation[0]) << c.entry;
    EXPECT_EQ(GameLogic::PlayerCount, c.players);
    EXPECT_EQ(GameLogic::Campaign, "Philippines");
    EXPECT_EQ(log.Count("Set campaign to Philippines"), 1);
    EXPECT_TRUE(menu.CustomMissionSelected);
    EXPECT_EQ(menu.SaveSlotHeading, "Select Save Slot");
    EXPECT_FALSE(menu.OverwriteWarning);
  }
  ASSERT_TRUE(menu.StartGame(3));
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/Wake.dvm");
  EXPECT_EQ(GameLogic::SaveSlot, 3);
}

TEST_F(CustomMissionsTest, AMissionThatNoLongerReadsHandsNothingOver) {
  WriteMission("Attu.dvm", Mission("Attu"));
  WriteMission("Wake.dvm", Mission("Wake Island"));
  missions.ShowCustomMissions();
  missions.ChooseCustomMission(1);
  Write("Wake.dvm", "damaged");
  // Chosen after it broke: the earlier choice is not started in its place.
  missions.ChooseCustomMission(2);
  missions.StartCustomMission();
  EXPECT_FALSE(menu.CustomMissionSelected);

  // Broken between its choice and the start: Play tells the damage as the panel tells one
  // found when it was chosen, and nothing starts.
  const std::string whole = SaveFileToText(Mission("Attu"));
  SaveFile badDate = Mission("Attu");
  badDate.Date = "13/45/1941 00:00:00";
  struct Case {
    std::string what;
    std::string text;
    std::string told;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), "the file is cut short"},
      {"not JSON", "damaged", "it is not a mission file"},
      {"its date unreadable", SaveFileToText(badDate), "its start date does not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteMission("Attu.dvm", Mission("Attu"));
    missions.ShowCustomMissions();
    ASSERT_EQ(missions.CustomMissionFilenames[0], "Attu.dvm");
    missions.ChooseCustomMission(1);
    ASSERT_TRUE(missions.CustomMissionPlayable);
    Write("Attu.dvm", c.text);
    GameLogic::Campaign = "before";
    menu.CustomMissionSelected = false;
    missions.StartCustomMission();
    EXPECT_FALSE(menu.CustomMissionSelected);
    EXPECT_EQ(GameLogic::Campaign, "before");
    EXPECT_EQ(missions.CustomMissionDate, DAMAGED_MISSION);
    EXPECT_EQ(missions.CustomMissionDescription, "This mission file is damaged: " + c.told + ".");
    EXPECT_FALSE(missions.CustomMissionPlayable);
    EXPECT_EQ(menu.SelectedCustomMissionFilename, "");
  }
}

// What the player reads of a damaged mission comes from the kind of fault and the value it
// concerns, never from the readers' messages: each kind has its words, and a value out of
// range is named by its field and whose it is.
TEST(MissionFaultText, EveryKindHasItsWords) {
  struct Case {
    RecordFault kind;
    std::string field;
    std::string told;
  };
  const Case cases[] = {
      {RecordFault::Unreadable, "", "the file cannot be read"},
      {RecordFault::TooLarge, "", "the file is too large"},
      {RecordFault::TooLarge, "CustomMissionName", "the file is too large"},
      {RecordFault::CutShort, "", "the file is cut short"},
      {RecordFault::NotRecord, "", "it is not a mission file"},
      {RecordFault::NotRecord, "Divisions", "it is not a mission file"},
      {RecordFault::BadDate, "Date", "its start date does not read"},
      {RecordFault::OutOfRange, "Divisions[2].Experience",
       "a division's Experience is out of range"},
      {RecordFault::OutOfRange, "Squadrons[0].TypeKills", "a squadron's TypeKills is out of range"},
      {RecordFault::OutOfRange, "Taskforces[1].ID", "a task force's ID is out of range"},
      {RecordFault::OutOfRange, "Ships[9].TaskforceIndex",
       "a ship's TaskforceIndex is out of range"},
      {RecordFault::OutOfRange, "Locations[3].MinesPresent[1]",
       "a location's MinesPresent is out of range"},
      {RecordFault::OutOfRange, "Diplomacy[4]", "its Diplomacy is out of range"},
      {RecordFault::OutOfRange, "Divisions", "its Divisions is out of range"},
      {RecordFault::OutOfRange, "", "it is not a mission file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The message is the log's alone: whatever it says, the words are the kind's.
    EXPECT_EQ(MissionFaultText({c.kind, c.field, "unexpected end of input; cut short"}), c.told);
  }
}

// A listed mission whose whole record does not read: chosen, the panel says so in two lines
// as a damaged save's slot does, and what is wrong in the player's words (never the JSON
// reader's), and Play has nothing to start; the editor's list says it the same way and cannot
// open it. One whose date alone does not read cannot be played either, but stays on the
// editor's list, shown and opened as any mission, for its date to be mended there.
TEST_F(CustomMissionsTest, AChosenDamagedMissionSaysWhyInThePlayersWords) {
  Log::Enabled = false;
  SaveFile base = Mission("Damaged");
  base.Divisions.resize(3);
  for (int i = 0; i < 3; i++) base.Divisions[static_cast<size_t>(i)].ID = i;
  const std::string whole = SaveFileToText(base);
  const std::string divisions = "\"Divisions\":[{";
  ASSERT_NE(whole.find(divisions), std::string::npos);
  // Past the first division's record: the file's head and its last byte look whole.
  const size_t firstDivisionEnd = whole.find('}', whole.find(divisions)) + 1;
  struct Case {
    std::string what;
    std::string text;
    std::string told;
    bool editable;  // kept on the editor's list, to be mended there
  };
  auto with = [&base](const std::function<void(SaveFile&)>& change) {
    SaveFile f = base;
    change(f);
    return SaveFileToText(f);
  };
  std::string deepRepeat = whole;
  deepRepeat.insert(whole.find(divisions) + divisions.size(), "\"Name\":\"x\",");
  // A number where the list of divisions goes.
  const size_t listStart = whole.find(divisions);
  const std::string notMission = whole.substr(0, listStart) + "\"Divisions\":7" +
                                 whole.substr(whole.find(",\"Squadrons\":", listStart));
  std::vector<Case> cases{
      {"a file cut short inside its units", whole.substr(0, firstDivisionEnd),
       "the file is cut short", false},
      {"a number where a list goes", notMission, "it is not a mission file", false},
      {"a key named twice deep inside", deepRepeat, "it is not a mission file", false},
      {"a value past its limit deep inside",
       with([](SaveFile& f) { f.Divisions[2].Experience = 250; }),
       "a division's Experience is out of range", false},
      {"a task force in no slot the game has", with([](SaveFile& f) {
         f.Taskforces.resize(1);
         f.Taskforces[0].ID = 99999;
       }),
       "a task force's ID is out of range", false},
  };
  for (const char* date : UNREADABLE_DATES)
    cases.push_back({std::string("the date \"") + date + "\"",
                     with([date](SaveFile& f) { f.Date = date; }), "its start date does not read",
                     true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    Write("Damaged.dvm", c.text);
    missions.ShowCustomMissions();
    ASSERT_EQ(missions.CustomMissionFilenames, std::vector<std::string>{"Damaged.dvm"});
    missions.ChooseCustomMission(1);
    EXPECT_EQ(missions.CustomMissionDate, "Unknown mission file\n[corrupt]");
    EXPECT_EQ(missions.CustomMissionDescription, "This mission file is damaged: " + c.told + ".");
    EXPECT_FALSE(missions.CustomMissionPlayable);
    EXPECT_EQ(menu.SelectedCustomMissionFilename, "");
    missions.StartCustomMission();
    EXPECT_FALSE(menu.CustomMissionSelected);
    // Left out of the custom-mission list from now on.
    missions.ShowCustomMissions();
    EXPECT_TRUE(missions.CustomMissionFilenames.empty());
    // Entry 0 leaves nothing to refuse.
    missions.ChooseCustomMission(0);
    EXPECT_TRUE(missions.CustomMissionPlayable);

    missions.ShowMissionEditorPanel();
    if (c.editable) {
      ASSERT_EQ(missions.MissionEditorFilenames, std::vector<std::string>{"Damaged.dvm"});
      missions.ChooseMissionEditorMission(1);
      EXPECT_EQ(missions.SelectedMissionDetails.rfind("File: Damaged.dvm\nCreated: ", 0), 0u)
          << missions.SelectedMissionDetails;
      EXPECT_TRUE(missions.EditorMissionUsable);
      missions.ShowMissionEditorPanel();
      EXPECT_EQ(missions.MissionEditorFilenames, std::vector<std::string>{"Damaged.dvm"});
      continue;
    }
    EXPECT_TRUE(missions.MissionEditorFilenames.empty());
    // Written again, so listed again: the editor's list says it the same way.
    Write("Damaged.dvm", c.text);
    missions.ShowMissionEditorPanel();
    ASSERT_EQ(missions.MissionEditorFilenames, std::vector<std::string>{"Damaged.dvm"});
    missions.ChooseMissionEditorMission(1);
    std::string told = c.told + ".";
    told.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(told.front())));
    EXPECT_EQ(missions.SelectedMissionDetails,
              "File: Damaged.dvm\nUnknown mission file\n[corrupt]\n" + told);
    EXPECT_FALSE(missions.EditorMissionUsable);
    missions.ChooseMissionEditorMission(0);
    EXPECT_TRUE(missions.EditorMissionUsable);
  }
}

// A list keeps what it read of a file while the file keeps its stamp. Rewritten in place at
// the same size with its old modification time put back, or replaced by another file so made,
// the file is listed under its new name. (A file changed within the last second is always read
// again, so each is left to settle first.)
TEST_F(CustomMissionsTest, AFileRewrittenAtItsSizeWithItsOldTimeIsListedAfresh) {
  namespace fs = std::filesystem;
  const std::string path = Folder() + "/Wake.dvm";
  auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); };
  WriteMission("Wake.dvm", Mission("Wake Island"));
  const uintmax_t size = fs::file_size(path);
  const fs::file_time_type time = fs::last_write_time(path);
  settle();
  missions.ShowCustomMissions();
  ASSERT_EQ(missions.CustomMissionDropdown.options.at(1), "Wake Island");

  // The same file rewritten.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << SaveFileToText(Mission("Wake Atolls"));
  fs::last_write_time(path, time);
  ASSERT_EQ(fs::file_size(path), size);
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionDropdown.options.at(1), "Wake Atolls");

  // Another file in its place.
  settle();
  missions.ShowCustomMissions();
  WriteMission("Wake.dvm", Mission("Wake Shoals"));
  fs::last_write_time(path, time);
  ASSERT_EQ(fs::file_size(path), size);
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionDropdown.options.at(1), "Wake Shoals");
  missions.ChooseCustomMission(1);
  EXPECT_EQ(missions.CustomMissionDescription, "About Wake Shoals");
}

// A file changed within the last second may change again within the same tick of the file
// system's clock and keep its stamp: while it is that fresh, every list reads it again; once a
// list has read it settled, its stamp keeps what was read. (A damaged file shows each read in
// the log. The clock is read around each list, so a slow machine only leaves a step unchecked.)
TEST_F(CustomMissionsTest, AFileChangedWithinTheLastSecondIsReadAgainUntilItSettles) {
  using std::chrono::nanoseconds;
  const auto now = [] {
    return std::chrono::duration_cast<nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const std::string path = Folder() + "/Broken.dvm";
  Write("Broken.dvm", "{\"CustomMissionName\": ");
  const std::optional<FileStamp> stamp = Files::Stamp(path);
  ASSERT_TRUE(stamp);
  const int64_t settledFrom = stamp->changed + 1000000000;
  LogCapture log;
  const std::string read = "Cannot read mission " + path + ": ";
  int reads = 0;
  bool freshWhenRead = true;  // the last list read it within the second
  // Listed while fresh: each list reads it again.
  for (int list = 0; list < 3 && freshWhenRead; list++) {
    missions.ShowCustomMissions();
    freshWhenRead = now() < settledFrom;
    EXPECT_EQ(log.CountPrefix(read), ++reads);
  }
  // The first list after it has settled reads it (when the last one read it fresh), and the
  // lists after that keep what it read.
  while (now() < settledFrom + 100000000)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  missions.ShowCustomMissions();
  if (freshWhenRead) {
    EXPECT_EQ(log.CountPrefix(read), ++reads);
  }
  reads = log.CountPrefix(read);
  missions.ShowCustomMissions();
  missions.SetupMissionEditorList();
  EXPECT_EQ(log.CountPrefix(read), reads);
}

// The most a mission may hold is a limit on the file: one byte past it, the file is refused by
// its size whatever its head holds; at the limit it is listed.
TEST_F(CustomMissionsTest, AFileOverTheLimitIsRefusedByItsSizeHoweverSoundItsHead) {
  std::string text = SaveFileToText(Mission("Large"));
  // Blanks before the closing brace: the head and the end read as a record's do.
  text.insert(text.size() - 1, MAX_SAVE_TEXT_BYTES - text.size(), ' ');
  Write("AtTheLimit.dvm", text);
  Write("Over.dvm", " " + text);
  LogCapture log;
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionFilenames, std::vector<std::string>{"AtTheLimit.dvm"});
  EXPECT_EQ(log.Count("Cannot read mission " + Folder() + "/Over.dvm: larger than " +
                      std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes"),
            1);
}

// A file that names a key twice would be listed under one name and played under the other: a
// key the list reads is left out with a line naming it; one deep inside is found when the
// mission is chosen, and the panel names it.
TEST_F(CustomMissionsTest, AFileNamingAKeyTwiceIsLeftOutOrSaysSo) {
  std::string head = SaveFileToText(Mission("Listed"));
  head.insert(1, "\"CustomMissionName\":\"Played\",");
  Write("Twice.dvm", head);
  SaveFile f = Mission("Deep");
  f.Divisions.resize(1);
  std::string deep = SaveFileToText(f);
  const std::string division = "\"Divisions\":[{";
  ASSERT_NE(deep.find(division), std::string::npos);
  deep.insert(deep.find(division) + division.size(), "\"Name\":\"x\",");
  Write("Deep.dvm", deep);
  LogCapture log;
  missions.ShowCustomMissions();
  EXPECT_EQ(missions.CustomMissionFilenames, std::vector<std::string>{"Deep.dvm"});
  EXPECT_EQ(log.Count("Cannot read mission " + Folder() +
                      "/Twice.dvm: repeated key \"CustomMissionName\""),
            1);
  EXPECT_EQ(log.Count("Corrupt mission file Twice.dvm"), 1);
  missions.ChooseCustomMission(1);
  EXPECT_EQ(missions.CustomMissionDate, DAMAGED_MISSION);
  EXPECT_EQ(missions.CustomMissionDescription,
            "This mission file is damaged: it is not a mission file.");
  EXPECT_GE(log.CountPrefix("Cannot parse mission " + Folder() + "/Deep.dvm: "), 1);
  EXPECT_EQ(menu.SelectedCustomMissionFilename, "");
}

// The missions the panels' bench measures with are missions the game takes: listed, chosen
// with their details, and loaded, so the bench times the lists and not a refusal.
TEST_F(CustomMissionsTest, TheBenchsLargeMissionIsListedShownAndLoaded) {
  Log::Enabled = false;
  SaveFile opening;
  {
    GameSession game;
    ASSERT_TRUE(game.StartCampaign("Philippines").Ok);
    opening = BuildSaveFile(game.game, Date::Make(1999, 12, 31));
  }
  const size_t bytes = 4u << 20;
  const std::string text = bench::LargeMission(opening, 7, bytes);
  EXPECT_GE(text.size(), bytes);
  EXPECT_LT(text.size(), bytes + bytes / 20);
  const LoadResult check = CheckSaveText(text);
  EXPECT_TRUE(check.Ok) << check.Error;
  Write("download_00007.dvm", text);
  missions.ShowCustomMissions();
  ASSERT_EQ(missions.CustomMissionDropdown.options,
            (std::vector<std::string>{"< Select a mission >", "Downloaded 007"}));
  missions.ChooseCustomMission(1);
  EXPECT_EQ(menu.SelectedCustomMissionFilename, Folder() + "/download_00007.dvm");
  EXPECT_EQ(missions.CustomMissionDate, "15 September 1944");
}

TEST_F(CustomMissionsTest, EditorListShowsTheFileAndItsTimes) {
  WriteMission("Wake.dvm", Mission("Wake Island"));
  SaveFile odd = Mission("Odd");
  odd.DateModified = "yesterday";
  WriteMission("Odd.dvm", odd);
  missions.ShowMissionEditorPanel();

  LogCapture log;
  missions.ChooseMissionEditorMission(2);
  const std::string& d = missions.SelectedMissionDetails;
  EXPECT_EQ(d.rfind("File: Wake.dvm\nCreated: ", 0), 0u) << d;
  EXPECT_EQ(d.find("Unknown"), std::string::npos) << d;  // the folder keeps a creation time
  EXPECT_NE(d.find("\nLast Modified: 12/31/1999 11:59:58 PM"), std::string::npos) << d;
  EXPECT_EQ(missions.SelectedEditorMissionPath(), Folder() + "/Wake.dvm");

  missions.ChooseMissionEditorMission(1);
  EXPECT_NE(missions.SelectedMissionDetails.find("\nLast Modified: Unknown"), std::string::npos);
  EXPECT_EQ(log.Count("Bad date format yesterday"), 1);

  missions.ChooseMissionEditorMission(0);
  EXPECT_EQ(missions.SelectedMissionDetails, "");
  EXPECT_EQ(missions.SelectedEditorMissionPath(), std::nullopt);
}

TEST(GeneralDateTimeText, FollowsTheCulture) {
  EXPECT_EQ(GeneralDateTimeText(Date{1941, 12, 7, 8, 5, 0}, Culture::English),
            "12/7/1941 8:05:00 AM");
  EXPECT_EQ(GeneralDateTimeText(Date{1941, 12, 7, 0, 30, 9}, Culture::English),
            "12/7/1941 12:30:09 AM");
  EXPECT_EQ(GeneralDateTimeText(Date{1942, 6, 4, 12, 0, 0}, Culture::English),
            "6/4/1942 12:00:00 PM");
  EXPECT_EQ(GeneralDateTimeText(Date{1941, 12, 7, 20, 5, 0}, Culture::Spanish),
            "7/12/1941 20:05:00");
}

TEST_F(CustomMissionsTest, DeletingAsksFirstAndRebuildsTheList) {
  WriteMission("Attu.dvm", Mission("Attu"));
  WriteMission("Wake.dvm", Mission("Wake Island"));
  missions.ShowMissionEditorPanel();

  // Nothing to delete on the first entry.
  missions.DeleteSelectedCustomMission();
  EXPECT_FALSE(missions.DeleteConfirmVisible);

  missions.ChooseMissionEditorMission(2);
  missions.DeleteSelectedCustomMission();
  EXPECT_TRUE(missions.DeleteConfirmVisible);
  EXPECT_EQ(missions.DeleteConfirmText,
            "Delete the mission \"Wake Island\"? This cannot be undone.");
  EXPECT_TRUE(Exists("Wake.dvm"));  // only asked so far
  missions.CancelDeleteMission();
  EXPECT_FALSE(missions.DeleteConfirmVisible);
  missions.ConfirmDeleteMission();  // no question open: nothing happens
  EXPECT_TRUE(Exists("Wake.dvm"));

  missions.DeleteSelectedCustomMission();
  LogCapture log;
  missions.ConfirmDeleteMission();
  EXPECT_FALSE(Exists("Wake.dvm"));
  EXPECT_TRUE(Exists("Attu.dvm"));
  EXPECT_EQ(log.Count("Deleting mission " + Folder() + "/Wake.dvm"), 1);
  EXPECT_EQ(missions.MissionEditorDropdown.options,
            (std::vector<std::string>{"Create New Campaign", "Attu"}));
  EXPECT_EQ(missions.MissionEditorDropdown.value, 0);
  EXPECT_EQ(missions.SelectedMissionDetails, "");
}

TEST(CustomMissionFileNames, OnlyPlainNamesInsideTheFolder) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"Wake.dvm", true},
      {"download_AB12C.dvm", true},
      {"Wake.dvm.bak", true},
      {"Wake.txt", false},
      {"../Wake.dvm", false},
      {"missions/Wake.dvm", false},
      {"..\\Wake.dvm", false},
      {".dvm", false},
      {".Wake.dvm", false},
      {"Wa\nke.dvm", false},
      {"", false},
      {std::string(CustomMissions::MAX_LISTED_FILE_NAME - 4, 'a') + ".dvm", true},
      {std::string(CustomMissions::MAX_LISTED_FILE_NAME - 3, 'a') + ".dvm", false},
  };
  for (const auto& [name, ok] : cases)
    EXPECT_EQ(CustomMissions::IsMissionFileName(name), ok) << name;
}

TEST_F(CustomMissionsTest, ADeletionNeverLeavesTheFolder) {
  const std::filesystem::path outside =
      std::filesystem::path(Folder()).parent_path() /
      ("ironstrait-outside-" + std::to_string(::getpid()) + ".dvm");
  std::ofstream(outside) << SaveFileToText(Mission("Outside"));
  WriteMission("Wake.dvm", Mission("Wake Island"));
  missions.ShowMissionEditorPanel();
  missions.ChooseMissionEditorMission(1);
  missions.DeleteSelectedCustomMission();
  // Whatever name reaches the question, only a plain name of the folder is removed.
  missions.PendingDeleteFilename = "../" + outside.filename().string();
  LogCapture log;
  missions.ConfirmDeleteMission();
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_TRUE(Exists("Wake.dvm"));
  EXPECT_EQ(log.CountPrefix("Refused to delete"), 1);
  std::filesystem::remove(outside);
}

}  // namespace
}  // namespace ironstrait::testing
