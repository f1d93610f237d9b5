// The mission file: a mission written and read back is the same record for record, it plays in
// the game's own loader, links between ships and squadrons survive deletions, its name is safe
// and never silently replaces another mission, and a malformed file loads what is sound and
// skips each bad record with a line saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "editor/editor_scene.h"
#include "editor/editor_units.h"
#include "editor/mission_fixture.h"
#include "editor/unit_details.h"
#include "harness/invariants.h"
#include "platform/json.h"
#include "session/game_session.h"
#include "support/unreadable_dates.h"

namespace ironstrait::testing {
namespace {

class MissionFileTest : public MissionTest {
 protected:
  // A small mission over five included locations, with a division at an excluded one.
  void BuildMission() {
    MissionSettings& s = content.Settings;
    s.Name = "Coral Sea Raid";
    s.Description = "Hold the line.";
    s.RandomizedReinforcements = false;
    s.HistoricalEvents = false;
    s.AxisAIAggression = 150.0f;
    s.TurnLength = 7;
    s.VictoryTimeout = 12 * (1943 - 1900) + 6;
    s.TimeoutTeam = 1;
    s.AxisBaseIndustry = 300;
    s.AlliedBaseIndustry = 900;
    s.AllowNavalMoves = {true, false};
    s.AlliedCasualtyTarget = 5000;

    tokyo = Include("Tokyo");
    pearl = Include("Pearl Harbor");
    manila = Include("Manila");
    truk = Include("Truk");
    ocean = Include("Central Pacific Ocean");
    s.AxisMandatory = {pearl};
    s.AlliedOptional = {tokyo, truk};
    s.AlliedOptionalsRequired = 2;

    EditorUnitTables& u = content.Units;
    u.dvn[0] =
        Keep(UnitManager::New<Division>("1st Marines", pearl, Nations::US,
                                        DivisionTypeOf(Nations::US), 9000, 20, 60, false, 12.0f),
             0);
    u.dvn[0]->Morale = 80;
    u.dvn[2] =
        Keep(UnitManager::New<Division>("Imperial Guards", tokyo, Nations::JAPAN,
                                        DivisionTypeOf(Nations::JAPAN), 12000, 40, 90, true, 5.0f),
             2);
    u.dvn[2]->ArrivalMessage = "The Guards are here.";
    u.DivisionArrivalDate[2] = content.Settings.DateInt + 3;
    u.DivisionArrivalDate[0] = content.Settings.DateInt;  // present: written as 0
    u.dvn[3] =
        Keep(UnitManager::New<Division>("Left behind", Place("Seattle"), Nations::US,
                                        DivisionTypeOf(Nations::US), 8000, 0, 10, false, 0.0f),
             3);

    u.sqn[1] = Keep(UnitManager::New<Squadron>("VMF-211", pearl, Nations::US,
                                               AircraftOf(Nations::US, s.DateInt), 12, 35.0f, true),
                    1);
    u.sqn[1]->TypeKills[2] = 4;
    u.sqn[1]->ShipKills[5] = 1;

    carrierGroup = TaskForceWith("TF 16", pearl, Nations::US,
                                 {ShipClassOf(Nations::US, WarshipType::CARRIER),
                                  ShipClassOf(Nations::US, WarshipType::DESTROYER)});
    u.tf[0] = Keep(carrierGroup, 0);
    u.TaskForceArrivalDate[0] = s.DateInt + 1;
    Squadron* wing = UnitManager::New<Squadron>(
        "VF-6", pearl, Nations::US, AircraftOf(Nations::US, s.DateInt), 18, 30.0f, true);
    wing->Carrier = carrierGroup->Ships[0];
    u.sqn[4] = Keep(wing, 4);

    TaskForce* kido = TaskForceWith("Kido Butai", truk, Nations::JAPAN,
                                    {ShipClassOf(Nations::JAPAN, WarshipType::DESTROYER)});
    kido->Type = TaskForceDictionary::TFType[0];
    kido->Ships[0]->Damage = 12;
    kido->Ships[0]->ShipKills[3] = 2;
    u.tf[5] = Keep(kido, 5);
    Nations::DiplomaticStatus[Nations::PHILIPPINES] = Nations::DIPLOMACY_NEUTRAL;
  }

  template <class U>
  static U* Keep(U* unit, int slot) {
    unit->Index = slot;
    unit->Team = Nations::GetTeam(unit->Nationality);
    return unit;
  }
  static TaskForce* TaskForceWith(const std::string& name, Location* at, int nation,
                                  const std::vector<WarshipType*>& classes) {
    TaskForce* t = UnitManager::New<TaskForce>(at, nation);
    t->Name = name;
    t->Team = Nations::GetTeam(nation);
    for (WarshipType* c : classes) {
      EXPECT_NE(c, nullptr);
      Ship* s = UnitManager::New<Ship>(c, t);
      t->Ships.push_back(s);
      UnitManager::AddShip(s);
    }
    return t;
  }

  std::string Text() { return SaveFileToText(MissionFile::Build(content, kWrittenAt)); }

  // A fresh editor over the same map, as a new editor screen starts.
  MissionContent Fresh() const {
    MissionContent m;
    m.location = content.location;
    m.locationEnabled.assign(m.location.size(), false);
    m.locationIndexInCampaign.assign(m.location.size(), -1);
    return m;
  }

  Location *tokyo = nullptr, *pearl = nullptr, *manila = nullptr, *truk = nullptr, *ocean = nullptr;
  TaskForce* carrierGroup = nullptr;
};

TEST_F(MissionFileTest, WrittenAndReadBackRecordForRecord) {
  BuildMission();
  const MissionFile::WriteResult w = MissionFile::Write(content, kWrittenAt, false);
  ASSERT_EQ(w.status, MissionFile::WriteResult::Status::Written) << w.Error;
  EXPECT_EQ(w.Path, Folder() + "/Coral Sea Raid.dvm");
  const std::optional<std::string> text = Files::ReadAllText(w.Path);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, Text());

  const SaveFile f = MissionFile::Build(content, kWrittenAt);
  EXPECT_TRUE(f.CustomMission);
  EXPECT_EQ(f.Version, 2);
  EXPECT_EQ(f.Date, "12/01/1941 00:00:00");
  ASSERT_TRUE(f.Locations);
  EXPECT_EQ(f.Locations->size(), 5u);
  // The excluded location's division is left out; the present one is written with month 0.
  ASSERT_EQ(f.Divisions.size(), 2u);
  EXPECT_EQ(f.Divisions[0].ArrivalDate, 0);
  EXPECT_EQ(f.Divisions[1].ArrivalDate, content.Settings.DateInt + 3);
  // A side without optional objectives requires none, in the file and in the editor.
  EXPECT_EQ(f.AxisOptionalsRequired, 0);
  EXPECT_EQ(content.Settings.AxisOptionalsRequired, 0);
  EXPECT_TRUE(f.AxisTerritoryVictory);
  // The carrier's wing arrives with its task force.
  ASSERT_EQ(f.Squadrons.size(), 2u);
  EXPECT_EQ(f.Squadrons[1].ArrivalDate, content.Settings.DateInt + 1);
  EXPECT_EQ(f.Squadrons[1].CarrierIndex, 0);

  MissionContent back = Fresh();
  const MissionFile::ReadResult r = MissionFile::Read(*text, back);
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_TRUE(r.Skipped.empty()) << r.Skipped.front();
  EXPECT_TRUE(r.Alerts.empty());
  EXPECT_EQ(SaveFileToText(MissionFile::Build(back, kWrittenAt)), *text);

  EXPECT_EQ(back.Settings.Name, "Coral Sea Raid");
  EXPECT_EQ(back.Settings.TurnLength, 7);
  EXPECT_EQ(back.Settings.AllowNavalMoves, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(back.locationIndexInCampaign, content.locationIndexInCampaign);
  EXPECT_FALSE(back.locationEnabled[static_cast<size_t>(Place("Seattle")->LocationManagerIndex)]);
  ASSERT_NE(back.Units.dvn[2], nullptr);
  EXPECT_EQ(back.Units.dvn[2]->Name, "Imperial Guards");
  EXPECT_EQ(back.Units.dvn[2]->Location, tokyo);
  EXPECT_EQ(back.Units.dvn[2]->Team, Teams::AXIS);
  EXPECT_EQ(back.Units.DivisionArrivalDate[2], content.Settings.DateInt + 3);
  EXPECT_EQ(back.Units.dvn[3], nullptr);
  ASSERT_NE(back.Units.sqn[4], nullptr);
  ASSERT_NE(back.Units.sqn[4]->Carrier, nullptr);
  EXPECT_EQ(back.Units.sqn[4]->Carrier->TaskForce, back.Units.tf[0]);
  EXPECT_EQ(back.Units.sqn[4]->Carrier->Name, carrierGroup->Ships[0]->Name);
  EXPECT_EQ(back.Units.sqn[1]->TypeKills[2], 4);
  EXPECT_EQ(back.Units.tf[5]->Type, TaskForceDictionary::TFType[0]);
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::PHILIPPINES], Nations::DIPLOMACY_NEUTRAL);
}

// A written mission is a custom mission the game itself starts and plays.
TEST_F(MissionFileTest, PlaysInTheGamesLoader) {
  Log::Enabled = false;
  BuildMission();
  const std::string text = Text();
  ResetAllStatics();
  Random::Seed(3);
  GameSession game;
  const LoadResult loaded = game.StartSaveText(text);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  EXPECT_TRUE(game.game.isCustomMission);
  game.StepUntilOrders();
  for (int turn = 0; turn < 3; turn++) {
    SCOPED_TRACE(turn);
    game.PlayTurn();
    const std::vector<std::string> broken = Invariants::Check(game.game);
    EXPECT_TRUE(broken.empty()) << broken.front();
  }
}

// A mission made the way the controls make it, from random forces to hand edits, deletions
// and duplicates, comes back field for field and plays for a few turns in the game.
TEST_F(MissionFileTest, BuiltByTheEditorsOperationsThenPlayed) {
  Log::Enabled = false;
  for (const char* name : {"Tokyo", "Osaka", "Truk", "Saipan", "Guam", "Manila", "Pearl Harbor",
                           "Midway", "Wake Island", "Central Pacific Ocean"})
    Include(name);
  content.Settings.Name = "Operation Test";
  std::vector<std::string> alerts;
  EditorUnits units(content, [&](const std::string& a) { alerts.push_back(a); });
  UnitDetails details(content);
  units.AddRandomLandUnits();
  units.AddRandomAirUnits();
  units.AddRandomNavalUnits();
  Location* pearl = Place("Pearl Harbor");
  Location* midway = Place("Midway");
  units.AddUnit(EditorUnits::TAB_SEA, Nations::US,
                units.UnitTypeEntries(EditorUnits::TAB_SEA, Nations::US).front(), pearl);
  units.AddUnit(EditorUnits::TAB_GROUND, Nations::US,
                units.UnitTypeEntries(EditorUnits::TAB_GROUND, Nations::US).front(), midway);
  std::vector<int> ships;
  for (const auto& e : units.ListAt(EditorUnits::TAB_SEA, pearl)) ships.push_back(e.Slot);
  ASSERT_FALSE(ships.empty());
  TaskForce* group = content.Units.tf[static_cast<size_t>(ships.back())];
  details.OpenUnitDetails(group);
  details.AddShipToTaskforce();
  details.RemoveShipFromTaskforce(0);
  details.SetUnitArrivalDate(static_cast<float>(content.Settings.DateInt + 2));
  units.Duplicate(EditorUnits::TAB_SEA, {group->Index}, pearl);
  units.Move(EditorUnits::TAB_SEA, {group->Index}, midway);
  const std::vector<EditorUnits::ListEntry> ground = units.ListAt(EditorUnits::TAB_GROUND, midway);
  ASSERT_FALSE(ground.empty());
  details.OpenUnitDetails(content.Units.dvn[static_cast<size_t>(ground[0].Slot)]);
  details.SetUnitMen("-50");
  details.SetUnitGuns("40");
  details.SetUnitArrivalMessage("Reinforcements.");
  details.CloseUnitDetails();
  std::vector<int> firstTwo;
  for (size_t i = 0; i < content.Units.dvn.size() && firstTwo.size() < 2; i++)
    if (content.Units.dvn[i]) firstTwo.push_back(static_cast<int>(i));
  units.Delete(EditorUnits::TAB_GROUND, {firstTwo[0]});

  const MissionFile::WriteResult w = MissionFile::Write(content, kWrittenAt, false);
  ASSERT_EQ(w.status, MissionFile::WriteResult::Status::Written) << w.Error;
  const std::string text = *Files::ReadAllText(w.Path);
  const SaveFile written = MissionFile::Build(content, kWrittenAt);
  EXPECT_GT(written.Divisions.size(), 1u);
  EXPECT_GT(written.Ships.size(), 2u);

  MissionContent back = Fresh();
  const MissionFile::ReadResult r = MissionFile::Read(text, back);
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_TRUE(r.Skipped.empty()) << r.Skipped.front();
  EXPECT_EQ(SaveFileToText(MissionFile::Build(back, kWrittenAt)), text);

  ResetAllStatics();
  Random::Seed(5);
  GameSession game;
  const LoadResult loaded = game.StartSaveText(text);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  ASSERT_NE(game.uman, nullptr);
  auto inPlay = [](const auto& table) {
    return std::count_if(table.begin(), table.end(), [](auto* u) { return u != nullptr; });
  };
  // The units present at the start are on the map; the group due later waits its turn.
  EXPECT_EQ(inPlay(game.uman->dvn), static_cast<long>(written.Divisions.size()));
  EXPECT_EQ(inPlay(game.uman->tf), static_cast<long>(written.Taskforces.size()) - 1);
  game.StepUntilOrders();
  const int firstTurn = game.game.TurnNumber;
  for (int turn = 0; turn < 3; turn++) {
    SCOPED_TRACE(turn);
    game.PlayTurn();
    const std::vector<std::string> broken = Invariants::Check(game.game);
    EXPECT_TRUE(broken.empty()) << broken.front();
  }
  EXPECT_EQ(game.game.TurnNumber, firstTurn + 3);
}

// Ships get their numbers from the ship list, and a deletion leaves a gap that a later ship can
// fill with a number already in use. Written numbers are renumbered, so each squadron boards
// its own carrier when the mission is read, by the editor and by the game.
TEST_F(MissionFileTest, CarrierLinksSurviveDeletedShips) {
  content.Settings.Name = "Renumbered";
  pearl = Include("Pearl Harbor");
  const int date = content.Settings.DateInt;
  WarshipType* cv = ShipClassOf(Nations::US, WarshipType::CARRIER);
  TaskForce* first = TaskForceWith("First", pearl, Nations::US, {cv, cv});
  TaskForce* second = TaskForceWith("Second", pearl, Nations::US, {cv});
  content.Units.tf[0] = Keep(first, 0);
  content.Units.tf[1] = Keep(second, 1);
  // Delete the first group's first carrier, as the unit details do.
  Ship* gone = first->Ships[0];
  first->Ships.erase(first->Ships.begin());
  std::erase(UnitManager::Ships, gone);
  // A new ship takes the list's length as its number, the number the second group's carrier has.
  Ship* added = UnitManager::New<Ship>(cv, first);
  first->Ships.push_back(added);
  UnitManager::AddShip(added);
  ASSERT_EQ(added->Index, second->Ships[0]->Index);

  Ship* hosts[] = {first->Ships[0], added, second->Ships[0]};
  for (int i = 0; i < 3; i++) {
    Squadron* q = UnitManager::New<Squadron>("Wing " + std::to_string(i), pearl, Nations::US,
                                             AircraftOf(Nations::US, date), 18, 30.0f, true);
    q->Carrier = hosts[i];
    content.Units.sqn[static_cast<size_t>(i)] = Keep(q, i);
  }
  const std::string text = Text();
  const SaveFile f = MissionFile::Build(content, kWrittenAt);
  std::set<int> numbers;
  for (const ShipSave& s : f.Ships) numbers.insert(s.ShipIndex);
  EXPECT_EQ(numbers.size(), f.Ships.size());

  std::vector<std::string> hostNames;
  for (Ship* h : hosts) hostNames.push_back(h->Name);
  MissionContent back = Fresh();
  ASSERT_TRUE(MissionFile::Read(text, back).Ok);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    const Squadron* q = back.Units.sqn[static_cast<size_t>(i)];
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->Carrier, nullptr);
    EXPECT_EQ(q->Carrier->Name, hostNames[static_cast<size_t>(i)]);
    EXPECT_EQ(q->Carrier->TaskForce, back.Units.tf[i == 2 ? 1 : 0]);
  }

  Log::Enabled = false;
  ResetAllStatics();
  GameSession game;
  const LoadResult loaded = game.StartSaveText(text);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
}

// An empty name takes the time of writing on a 24-hour clock; every name is reduced to the
// safe characters the saves use, so it stays a plain file in the data folder.
TEST_F(MissionFileTest, NamesAndPaths) {
  EXPECT_EQ(MissionFile::GetMissionName(content.Settings, kWrittenAt),
            "New Mission 2024-03-05 14:07:09");
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {{"Midway", "Midway.dvm"},
                        {"Coral/Sea", "Coral_Sea.dvm"},
                        {"../../etc/passwd", "_._.._etc_passwd.dvm"},
                        {".hidden", "_hidden.dvm"},
                        {"a:b*c?", "a_b_c_.dvm"},
                        {"", "New Mission 2024-03-05 14_07_09.dvm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content.Settings.Name = c.name;
    EXPECT_EQ(MissionFile::GetFileName(content.Settings, kWrittenAt), Folder() + "/" + c.file);
  }
  content.Settings.Name = std::string(300, 'x');
  EXPECT_EQ(MissionFile::GetFileName(content.Settings, kWrittenAt),
            Folder() + "/" + std::string(MAX_MISSION_FILE_NAME, 'x') + ".dvm");
}

// An existing mission of the same name is replaced only when the player says so; a write that
// fails changes nothing on disk and leaves the editor's work in place.
TEST_F(MissionFileTest, OverwriteIsAskedAndFailuresKeepTheWork) {
  using Status = MissionFile::WriteResult::Status;
  BuildMission();
  const std::string path = MissionFile::GetFileName(content.Settings, kWrittenAt);
  ASSERT_TRUE(Files::WriteAllText(path, "older mission"));
  const MissionFile::WriteResult asked = MissionFile::Write(content, kWrittenAt, false);
  EXPECT_EQ(asked.status, Status::Exists);
  EXPECT_EQ(Files::ReadAllText(path), "older mission");
  const MissionFile::WriteResult replaced = MissionFile::Write(content, kWrittenAt, true);
  EXPECT_EQ(replaced.status, Status::Written);
  EXPECT_EQ(Files::ReadAllText(path), Text());

  // A folder in the file's place: the write fails and says what the player is told, and the
  // whole story (the path and the system's words) is what goes to the log.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path);
  const MissionFile::WriteResult inTheWay = MissionFile::Write(content, kWrittenAt, true);
  EXPECT_EQ(inTheWay.status, Status::Failed);
  EXPECT_EQ(inTheWay.Fault, SaveFault::FolderInTheWay);
  EXPECT_EQ(inTheWay.Error,
            "Could not write the mission file " + path + ": a folder is in the way");
  EXPECT_EQ(MissionNotSavedAlert(inTheWay.Fault), "Not saved: a folder is in the way");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove(path);

  // The data folder sits under a plain file, so nothing can be written there.
  const std::string blocker = Folder() + "/blocker";
  ASSERT_TRUE(Files::WriteAllText(blocker, "x"));
  Files::SetDataFolder(blocker + "/inside");
  const MissionFile::WriteResult failed = MissionFile::Write(content, kWrittenAt, true);
  EXPECT_EQ(failed.status, Status::Failed);
  EXPECT_EQ(failed.Fault, SaveFault::FolderMissing);
  EXPECT_FALSE(failed.Error.empty());
  EXPECT_FALSE(std::filesystem::exists(failed.Path));
  ASSERT_NE(content.Units.dvn[2], nullptr);
  EXPECT_EQ(content.Units.dvn[2]->Name, "Imperial Guards");
  EXPECT_EQ(content.Settings.Name, "Coral Sea Raid");
}

// Each malformed record is skipped with a line naming it; the rest of the mission loads and
// nothing out of range reaches the editor.
// A task force at a place left out of the mission is not written, and neither are its ships;
// the ships of the written task forces all are.
TEST_F(MissionFileTest, ATaskForceAtAnExcludedPlaceIsLeftOutWithItsShips) {
  BuildMission();
  TaskForce* away = TaskForceWith("Left in port", Place("Seattle"), Nations::US,
                                  {ShipClassOf(Nations::US, WarshipType::DESTROYER),
                                   ShipClassOf(Nations::US, WarshipType::DESTROYER)});
  content.Units.tf[2] = Keep(away, 2);
  const SaveFile f = MissionFile::Build(content, kWrittenAt);
  std::vector<int> written;
  for (const TaskforceSave& r : f.Taskforces) written.push_back(r.ID);
  EXPECT_EQ(written, (std::vector<int>{0, 5}));
  std::vector<std::string> ships;
  for (const ShipSave& r : f.Ships) ships.push_back(r.Name);
  const std::vector<std::string> expected = {carrierGroup->Ships[0]->Name,
                                             carrierGroup->Ships[1]->Name,
                                             content.Units.tf[5]->Ships[0]->Name};
  EXPECT_EQ(ships, expected);
  for (const ShipSave& r : f.Ships) EXPECT_NE(r.TaskforceIndex, 2);
}

// A file naming a place the map lacks numbers the places after it one lower: a unit whose
// place number pointed after the missing one stands at the next place found, a unit at the
// missing place stands at the one after it, and one at the last number matches none.
TEST_F(MissionFileTest, APlaceTheMapLacksShiftsTheLaterPlaces) {
  BuildMission();
  Json j = ParseJson(Text()).Value;
  std::vector<std::string> names;
  for (const Json& l : j["Locations"]) names.push_back(l["Name"].get<std::string>());
  ASSERT_EQ(names.size(), 5u);
  const int missing = 1;
  j["Locations"][missing]["Name"] = "Atlantis";
  std::map<int, int> placeOf;  // division slot -> written place number
  for (const Json& d : j["Divisions"]) placeOf[d["ID"].get<int>()] = d["LocationIndex"].get<int>();
  ASSERT_GE(placeOf.size(), 2u);

  MissionContent back = Fresh();
  const MissionFile::ReadResult r = MissionFile::Read(DumpJson(j), back);
  ASSERT_TRUE(r.Ok) << r.Error;
  for (const auto& [slot, number] : placeOf) {
    SCOPED_TRACE(slot);
    const Division* d = back.Units.dvn[static_cast<size_t>(slot)];
    const int now = number < missing ? number : number + 1;
    if (now >= static_cast<int>(names.size())) {
      EXPECT_EQ(d, nullptr);
      continue;
    }
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Location->Name, names[static_cast<size_t>(now)]);
  }
  // The missing place is skipped: four places are included.
  EXPECT_EQ(std::count(back.locationEnabled.begin(), back.locationEnabled.end(), true), 4);
}

TEST_F(MissionFileTest, MalformedRecordsAreSkipped) {
  BuildMission();
  const Json good = ParseJson(Text()).Value;
  const int startMonth = content.Settings.DateInt;
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* line;  // the start of the first skip line's reason
    int divisions, squadrons, ships;
  };
  const Case cases[] = {
      {"division type", [](Json& j) { j["Divisions"][0]["TypeIndex"] = 99999; },
       "Divisions[0].TypeIndex: no division type 99999", 1, 2, 3},
      {"negative men", [](Json& j) { j["Divisions"][1]["Strength"] = -5; },
       "Divisions[1].Strength: -5 is outside", 1, 2, 3},
      {"men of the wrong type", [](Json& j) { j["Divisions"][0]["Strength"] = "many"; },
       "Divisions[0]: ", 1, 2, 3},
      {"slot outside the table", [](Json& j) { j["Divisions"][0]["ID"] = 99999; },
       "Divisions[0].ID: slot 99999 is outside", 1, 2, 3},
      {"slot taken twice", [](Json& j) { j["Divisions"][1]["ID"] = 0; },
       "Divisions[1].ID: slot 0 is taken twice", 1, 2, 3},
      {"unknown place", [](Json& j) { j["Divisions"][0]["LocationIndex"] = 500; },
       "Divisions[0].LocationIndex: 500", 1, 2, 3},
      {"arrival before time", [](Json& j) { j["Divisions"][0]["ArrivalDate"] = -3; },
       "Divisions[0].ArrivalDate: -3", 1, 2, 3},
      {"kill piece", [](Json& j) { j["Squadrons"][0]["TypeKills"] = "1,x,"; },
       "Squadrons[0].TypeKills", 2, 1, 3},
      {"too many kill pieces",
       [](Json& j) { j["Squadrons"][0]["ShipKills"] = std::string(40, '1') + ","; },
       "Squadrons[0].ShipKills", 2, 1, 3},
      {"aircraft type", [](Json& j) { j["Squadrons"][0]["TypeIndex"] = -1; },
       "Squadrons[0].TypeIndex: -1 is outside 0 to ", 2, 1, 3},
      {"carrier that is not there", [](Json& j) { j["Squadrons"][1]["CarrierIndex"] = 77; },
       "Squadrons[1].CarrierIndex: no ship 77", 2, 1, 3},
      {"warship class", [](Json& j) { j["Ships"][1]["TypeIndex"] = 100000; },
       "Ships[1].TypeIndex: no warship class 100000", 2, 2, 2},
      {"ship kill piece", [](Json& j) { j["Ships"][2]["ShipKills"] = "-1,"; }, "Ships[2].ShipKills",
       2, 2, 2},
      {"location team", [](Json& j) { j["Locations"][2]["Team"] = 5; },
       "Locations[2].Team: 5 is outside 0 to 1", 2, 2, 3},
      {"diplomacy value", [](Json& j) { j["Diplomacy"][3] = 7; },
       "Diplomacy[3]: must be 0 (neutral) or 1 (at war)", 2, 2, 3},
      {"diplomacy length", [](Json& j) { j["Diplomacy"] = std::vector<int>(40, 1); },
       "Diplomacy: has more than 27 entries", 2, 2, 3},
      {"start year", [](Json& j) { j["Date"] = "12/01/1930 00:00:00"; },
       "Date: the year 1930 is outside 1936 to 1945", 2, 2, 3},
      {"date that is no date", [](Json& j) { j["Date"] = "soon"; },
       "Date: the year 1950 is outside", 2, 2, 3},
      {"time-out month", [](Json& j) { j["VictoryTimeout"] = 1000000; },
       "VictoryTimeout: 1000000 is outside", 2, 2, 3},
      {"turn length", [](Json& j) { j["TimeIncrement"] = 0; },
       "TimeIncrement: 0 is outside 1 to 366", 2, 2, 3},
      {"optionals", [](Json& j) { j["AlliedOptionalsRequired"] = -4; },
       "AlliedOptionalsRequired: -4 is outside", 2, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json spoilt = good;
    c.spoil(spoilt);
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
    MissionContent back = Fresh();
    LogCapture log;
    const MissionFile::ReadResult r = MissionFile::Read(DumpJson(spoilt), back);
    ASSERT_TRUE(r.Ok) << r.Error;
    ASSERT_FALSE(r.Skipped.empty());
    const std::string expected = std::string("Mission file: skipped ") + c.line;
    EXPECT_EQ(r.Skipped.front().substr(0, expected.size()), expected) << r.Skipped.front();
    EXPECT_EQ(log.Count(r.Skipped.front()), 1);

    int divisions = 0, squadrons = 0;
    for (const Division* d : back.Units.dvn)
      if (d) {
        divisions++;
        EXPECT_NE(d->Type, nullptr);
        EXPECT_GE(d->Strength, 0);
      }
    for (const Squadron* q : back.Units.sqn)
      if (q) {
        squadrons++;
        EXPECT_NE(q->Type, nullptr);
        if (q->Carrier) {
          EXPECT_NE(q->Carrier->TaskForce, nullptr);
        }
      }
    EXPECT_EQ(divisions, c.divisions);
    EXPECT_EQ(squadrons, c.squadrons);
    EXPECT_EQ(UnitManager::Ships.size(), static_cast<size_t>(c.ships));
    for (const Ship* s : UnitManager::Ships) EXPECT_NE(s->Type, nullptr);
    for (int status : Nations::DiplomaticStatus) EXPECT_TRUE(status == 0 || status == 1);
    EXPECT_GE(back.Settings.TurnLength, 1);
    EXPECT_GE(back.Settings.VictoryTimeout, 12 * (back.Settings.MinYear - 1900) + 1);
    if (std::string_view(c.what).find("date") != std::string_view::npos ||
        std::string_view(c.what) == "start year") {
      EXPECT_EQ(back.Settings.DateInt, startMonth);
    }
  }
}

// A file that is no record at all reads nothing and leaves the editor as it was.
TEST_F(MissionFileTest, UnreadableFilesChangeNothing) {
  const char* texts[] = {"", "not json", "[1,2]", "{\"Divisions\": 5, \"Version\": \"two\"}"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    MissionContent back = Fresh();
    back.Settings.Name = "kept";
    const MissionFile::ReadResult r = MissionFile::Read(text, back);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_EQ(back.Settings.Name, "kept");
  }
}

// A later version still loads, with a warning for the player; a time-out after 1945 lengthens
// the year lists.
TEST_F(MissionFileTest, LaterVersionAndLateTimeout) {
  BuildMission();
  Json j = ParseJson(Text()).Value;
  j["Version"] = 3;
  j["VictoryTimeout"] = 12 * (1947 - 1900) + 3;
  MissionContent back = Fresh();
  const MissionFile::ReadResult r = MissionFile::Read(DumpJson(j), back);
  ASSERT_TRUE(r.Ok);
  ASSERT_EQ(r.Alerts.size(), 1u);
  EXPECT_EQ(r.Alerts[0], MissionFile::NEWER_VERSION_ALERT);
  EXPECT_EQ(back.Settings.MaxYear, 1947);
  EXPECT_EQ(back.Settings.VictoryTimeout, 12 * 47 + 3);
}

// A mission whose date does not read (which the game refuses to play) is opened all the same,
// with the warning, so that it can be mended: its units come back, its start month is the
// editor's own, and the file written again has a date that reads.
TEST_F(MissionFileTest, AMissionWhoseDateDoesNotReadOpensToBeMended) {
  BuildMission();
  const MissionContent built = content;
  for (const char* date : UNREADABLE_DATES) {
    SCOPED_TRACE(date);
    Json j = ParseJson(Text()).Value;
    j["Date"] = date;
    MissionContent back = Fresh();
    back.Settings.DateInt = 12 * (1942 - 1900) + 6;
    LogCapture log;
    const MissionFile::ReadResult r = MissionFile::Read(DumpJson(j), back);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(log.Count("Bad date format"), 1);
    EXPECT_EQ(back.Settings.DateInt, 12 * (1942 - 1900) + 6);
    const auto count = [](const std::vector<Division*>& table) {
      return std::count_if(table.begin(), table.end(), [](const Division* d) { return d; });
    };
    EXPECT_GT(count(back.Units.dvn), 0);
    EXPECT_EQ(static_cast<size_t>(count(back.Units.dvn)),
              SaveFileFromText(DumpJson(j)).File.Divisions.size());
    EXPECT_EQ(back.Settings.Name, built.Settings.Name);
    const SaveFile mended = MissionFile::Build(back, kWrittenAt);
    EXPECT_EQ(mended.Date, "06/01/1942 00:00:00");
    EXPECT_EQ(SaveFileRecordProblem(mended), "");
  }
}

// The editor's save button: a new name is written and the editor returns to the menu; a name
// already taken asks first and replaces only on the second press; a failed write posts why
// and stays in the editor with its units. Opening the file again brings the units back.
TEST_F(MissionFileTest, TheEditorsSaveButtonAndReopening) {
  Log::Enabled = false;
  const std::string layoutFile = Folder() + "/editor_layout.json";
  ASSERT_TRUE(Files::WriteAllText(layoutFile,
                                  R"({"root": {"name": "UI", "type": "empty", "children": [)"
                                  R"({"name": "MissionNameField", "type": "textfield"},)"
                                  R"({"name": "AlertText", "type": "label", "text": ""}]}})"));
  const std::string maps = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps";
  MissionEditor::MissionEditorEnabled = true;
  EditorScene first;
  std::string error;
  ASSERT_TRUE(first.Open(layoutFile, maps, &error)) << error;
  MissionEditor& editor = *first.editor;
  editor.UseUnitCommands();
  int returns = 0;
  editor.OnReturnToMenu = [&] { returns++; };
  ASSERT_NE(editor.MissionNameField, nullptr);
  ASSERT_NE(editor.AlertText, nullptr);
  editor.MissionNameField->SetTextWithoutNotify("Glue");
  editor.AddRandomLandUnits();
  const long divisions =
      std::count_if(editor.dvn.begin(), editor.dvn.end(), [](auto* d) { return d != nullptr; });
  ASSERT_GT(divisions, 0);

  using Status = MissionFile::WriteResult::Status;
  EXPECT_EQ(editor.SaveGame().status, Status::Written);
  EXPECT_EQ(returns, 1);
  const std::string path = Folder() + "/Glue.dvm";
  const std::optional<std::string> saved = Files::ReadAllText(path);
  ASSERT_TRUE(saved);

  ASSERT_TRUE(Files::WriteAllText(path, "someone else's mission"));
  EXPECT_EQ(editor.SaveGame().status, Status::Exists);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(editor.AlertText->text,
            "A mission called Glue already exists. Save again to replace it.");
  EXPECT_EQ(Files::ReadAllText(path), "someone else's mission");
  EXPECT_EQ(editor.SaveGame().status, Status::Written);
  EXPECT_EQ(returns, 2);
  // The same mission again, but for the time it was written: two saves may fall either side
  // of a second.
  const auto withoutStamp = [](const std::optional<std::string>& text) {
    Json j = ParseJson(text.value_or("")).Value;
    j.erase("DateModified");
    return j;
  };
  EXPECT_EQ(withoutStamp(Files::ReadAllText(path)), withoutStamp(saved));

  const std::string blocker = Folder() + "/blocker";
  ASSERT_TRUE(Files::WriteAllText(blocker, "x"));
  Files::SetDataFolder(blocker + "/inside");
  EXPECT_EQ(editor.SaveGame().status, Status::Failed);
  EXPECT_EQ(returns, 2);
  // One line in the player's words, as the game's save tells it; the path is in the log.
  EXPECT_EQ(editor.AlertText->text, "Not saved: its folder is missing");
  EXPECT_EQ(std::count_if(editor.dvn.begin(), editor.dvn.end(), [](auto* d) { return d; }),
            divisions);

  MissionEditor::MissionSaveFileString = *saved;
  EditorScene second;
  ASSERT_TRUE(second.Open(layoutFile, maps, &error)) << error;
  second.editor->UseUnitCommands();
  second.editor->Start();
  EXPECT_EQ(second.editor->MissionNameField->text(), "Glue");
  EXPECT_EQ(std::count_if(second.editor->dvn.begin(), second.editor->dvn.end(),
                          [](auto* d) { return d; }),
            divisions);
  for (size_t i = 0; i < editor.dvn.size(); i++)
    if (editor.dvn[i]) {
      ASSERT_NE(second.editor->dvn[i], nullptr);
      EXPECT_EQ(second.editor->dvn[i]->Name, editor.dvn[i]->Name);
      EXPECT_EQ(second.editor->dvn[i]->Location->Name, editor.dvn[i]->Location->Name);
    }
}

// A file that asks a side to hold all three of its optional objectives opens in the editor
// asking for two, all but one, and offers "1" and "2".
TEST_F(MissionFileTest, ALoadedCountOfAllOptionalObjectivesComesDownToAllButOne) {
  Log::Enabled = false;
  BuildMission();
  content.Settings.AlliedOptional = {tokyo, truk, manila};
  content.Settings.AlliedOptionalsRequired = 3;
  const std::string text = Text();
  ASSERT_EQ(ParseJson(text).Value["AlliedOptionalsRequired"], 3);
  const std::string layoutFile = Folder() + "/editor_layout.json";
  ASSERT_TRUE(Files::WriteAllText(
      layoutFile, R"({"root": {"name": "UI", "type": "empty", "children": [)"
                  R"({"name": "AlliedOptionalsRequiredDropdown", "type": "dropdown"},)"
                  R"({"name": "AlertText", "type": "label", "text": ""}]}})"));
  MissionEditor::MissionEditorEnabled = true;
  MissionEditor::MissionSaveFileString = text;
  EditorScene scene;
  std::string error;
  ASSERT_TRUE(scene.Open(layoutFile, std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps", &error))
      << error;
  scene.editor->UseUnitCommands();
  scene.editor->Start();
  ASSERT_EQ(scene.editor->AlliedOptional.size(), 3u);
  EXPECT_EQ(scene.editor->AlliedOptionalsRequired, 2);
  ASSERT_NE(scene.editor->AlliedOptionalsRequiredDropdown, nullptr);
  const Dropdown& count = *scene.editor->AlliedOptionalsRequiredDropdown;
  ASSERT_EQ(count.options.size(), 2u);
  EXPECT_EQ(count.OptionText(1), "2");
  EXPECT_EQ(count.value(), 1);
}

}  // namespace
}  // namespace ironstrait::testing
