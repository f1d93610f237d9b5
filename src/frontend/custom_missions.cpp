// The two mission lists, the details they show, the start of a custom mission and the
// deletion of one.
#include "frontend/custom_missions.h"

#include <time.h>

#include <array>
#include <cstdio>

#include "engine/game_logic.h"
#include "engine/save_limits.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"

namespace ironstrait {

namespace {

MenuDropdown Entries(std::vector<std::string> options, int value = 0) {
  MenuDropdown d;
  d.options = std::move(options);
  d.value = value;
  return d;
}

// A name the file writer leaves behind while it writes (or after a write was killed).
bool IsTemporaryName(std::string_view name) { return name.find(".tmp-") != std::string::npos; }

std::optional<Date> LocalDateOf(int64_t seconds) {
  const time_t t = static_cast<time_t>(seconds);
  struct tm local {};
  if (!localtime_r(&t, &local)) return std::nullopt;
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

std::optional<SaveFile> ReadMissionFile(const std::string& path) {
  Log::Info("Reading mission " + path);
  std::string why;
  const std::optional<std::string> text = Files::ReadAllText(path, MAX_SAVE_TEXT_BYTES, &why);
  if (!text) {
    Log::Warning("Cannot read mission " + path + ": " + why);
    return std::nullopt;
  }
  SaveFileReadResult read = SaveFileFromText(*text);
  if (read.Ok) read.Error = SaveFileLimitsProblem(read.File);
  if (!read.Ok || !read.Error.empty()) {
    Log::Warning("Cannot parse mission " + path + ": " + read.Error);
    return std::nullopt;
  }
  return std::move(read.File);
}

std::string GeneralDateTimeText(const Date& d, Culture culture) {
  char buf[64];
  if (culture == Culture::Spanish) {
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d", d.Day, d.Month, d.Year, d.Hour,
                  d.Minute, d.Second);
  } else {
    const int hour12 = d.Hour % 12 == 0 ? 12 : d.Hour % 12;
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", d.Month, d.Day, d.Year, hour12,
                  d.Minute, d.Second, d.Hour < 12 ? "AM" : "PM");
  }
  return buf;
}

CustomMissions::CustomMissions(MenuManager& menu) : menu_(menu) {
  CustomMissionDropdown = Entries({SELECT_MISSION_ENTRY});
  MissionEditorDropdown = Entries({CREATE_NEW_ENTRY});
  CustomMissionTeamSelectDropdown =
      Entries({"Axis", "Allies", MenuManager::HOTSEAT_ENTRY}, MenuManager::ENTRY_ALLIES);
  CustomMissionNationDropdownValues = {-1, -1, -1};
  CustomMissionDifficultyDropdown = Entries({"Easy", "Medium", "Hard"}, 1);
}

bool CustomMissions::IsMissionFileName(std::string_view name) {
  if (name.empty() || name.size() > MAX_LISTED_FILE_NAME) return false;
  if (name.find("dvm") == std::string_view::npos) return false;
  if (name.front() == '.') return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string CustomMissions::PathOf(const std::string& file) const {
  return Files::DataFolder() + "/" + file;
}

// --- the lists ---

std::vector<CustomMissions::ListEntry> CustomMissions::ReadMissionList() const {
  std::vector<ListEntry> entries;
  for (const std::string& name : Files::List(Files::DataFolder())) {
    if (name.find("dvm") == std::string::npos || IsTemporaryName(name)) continue;
    if (!IsMissionFileName(name)) {
      Log::Warning("Mission file name refused: " + name.substr(0, 40));
      continue;
    }
    const std::string path = PathOf(name);
    Log::Info("Reading mission " + path);
    const std::optional<std::string> text = Files::ReadAllText(path, MAX_SAVE_TEXT_BYTES);
    const SaveFileReadResult read =
        text ? SaveFileFromText(*text) : SaveFileReadResult{false, {}, "cannot be read"};
    // A name longer than a player can type, or a number no game of ours writes, is a file
    // from elsewhere that the game will not play: it is not listed.
    if (!read.Ok || !SaveFileLimitsProblem(read.File).empty()) {
      Log::Warning("Corrupt mission file " + name);
      continue;
    }
    entries.push_back({read.File.CustomMissionName, name});
  }
  return entries;
}

void CustomMissions::SetupCustomMissionList() {
  CustomMissionDropdown.options = {SELECT_MISSION_ENTRY};
  CustomMissionFilenames.clear();
  for (ListEntry& e : ReadMissionList()) {
    CustomMissionDropdown.options.push_back(std::move(e.text));
    CustomMissionFilenames.push_back(std::move(e.file));
  }
  if (CustomMissionDropdown.value >= static_cast<int>(CustomMissionDropdown.options.size()))
    CustomMissionDropdown.value = 0;
}

void CustomMissions::SetupMissionEditorList() {
  MissionEditorDropdown.options = {CREATE_NEW_ENTRY};
  MissionEditorFilenames.clear();
  for (ListEntry& e : ReadMissionList()) {
    MissionEditorDropdown.options.push_back(std::move(e.text));
    MissionEditorFilenames.push_back(std::move(e.file));
  }
  if (MissionEditorDropdown.value >= static_cast<int>(MissionEditorDropdown.options.size()))
    MissionEditorDropdown.value = 0;
}

void CustomMissions::ShowCustomMissions() {
  if (HideAllPanels) HideAllPanels();
  MissionEditorPanelVisible = false;
  CustomMissionPanelVisible = true;
  SetupCustomMissionList();
}

void CustomMissions::ShowMissionEditorPanel() {
  if (HideAllPanels) HideAllPanels();
  CustomMissionPanelVisible = false;
  MissionEditorPanelVisible = true;
  SetupMissionEditorList();
}

void CustomMissions::ChooseCustomMission(int value) {
  CustomMissionDropdown.value = value;
  SelectCustomMission();
}

void CustomMissions::ChooseMissionEditorMission(int value) {
  MissionEditorDropdown.value = value;
  SelectMissionEditorMission();
}

// --- the custom-mission list ---

void CustomMissions::SelectCustomMission() {
  const int value = CustomMissionDropdown.value;
  if (value <= 0 || value > static_cast<int>(CustomMissionFilenames.size())) {
    CustomMissionDate.clear();
    CustomMissionDescription.clear();
    return;
  }
  const std::string path = PathOf(CustomMissionFilenames[static_cast<size_t>(value - 1)]);
  // A mission that no longer reads cannot be started in place of the one chosen before it.
  menu_.SelectedCustomMissionFilename.clear();
  const std::optional<SaveFile> record = ReadMissionFile(path);
  if (!record) return;
  Log::Info("Parsing " + record->Date);
  Date date = Date::Make(1950, 1, 1);
  if (const std::optional<Date> parsed = Date::ParseInvariant(record->Date))
    date = *parsed;
  else
    Log::Warning("Bad date format " + record->Date);
  CustomMissionDate = date.ToLongString(TextFormat::DeviceCulture);
  CustomMissionDescription = record->CustomMissionDescription;
  menu_.SelectedCustomMissionFilename = path;
  CustomMissionTeamSelectDropdown.options =
      GetAllowedCustomMissionNationalities(*record, "Axis", "Allies");
  // The choice stays where it was, unless the new mission offers fewer entries.
  if (CustomMissionTeamSelectDropdown.value >=
      static_cast<int>(CustomMissionTeamSelectDropdown.options.size()))
    CustomMissionTeamSelectDropdown.value = MenuManager::ENTRY_ALLIES;
}

std::vector<std::string> CustomMissions::GetAllowedCustomMissionNationalities(
    const SaveFile& SaveData, const std::string& AxisName, const std::string& AlliesName) {
  std::vector<std::string> entries{AxisName, AlliesName, MenuManager::HOTSEAT_ENTRY};
  CustomMissionNationDropdownValues = {-1, -1, -1};
  std::array<bool, Nations::NATION_COUNT> marked{};
  auto mark = [&marked](int n) {
    if (Nations::IsNation(n)) marked[static_cast<size_t>(n)] = true;
  };
  for (const DivisionSave& d : SaveData.Divisions) mark(d.Nationality);
  for (const SquadronSave& s : SaveData.Squadrons) mark(s.Nationality);
  for (const TaskforceSave& t : SaveData.Taskforces) mark(t.Nationality);
  if (SaveData.Locations)
    for (const LocationSave& l : *SaveData.Locations) mark(l.Nationality);
  for (int n = 0; n < Nations::NATION_COUNT; ++n) {
    if (!marked[static_cast<size_t>(n)]) continue;
    entries.push_back(Nations::GetName(n));
    CustomMissionNationDropdownValues.push_back(n);
  }
  return entries;
}

void CustomMissions::StartCustomMission() {
  if (CustomMissionDropdown.value <= 0) return;
  const std::string path = menu_.SelectedCustomMissionFilename;
  if (path.empty()) return;
  const std::optional<SaveFile> record = ReadMissionFile(path);
  if (!record) return;
  SandboxManager::SandboxEnabled = false;
  GameLogic::NewGame = false;
  GameLogic::Difficulty = CustomMissionDifficultyDropdown.value;
  const int e = CustomMissionTeamSelectDropdown.value;
  const int n = e >= 0 && e < static_cast<int>(CustomMissionNationDropdownValues.size())
                    ? CustomMissionNationDropdownValues[static_cast<size_t>(e)]
                    : -1;
  MenuManager::AssignPlayers(e, n);
  GameLogic::Campaign = record->CampaignName;
  Log::Info("Set campaign to " + record->CampaignName);
  menu_.CustomMissionSelected = true;
  menu_.ShowSaveSlots("Select Save Slot");
}

// --- the mission-editor list ---

std::optional<std::string> CustomMissions::SelectedEditorMissionPath() const {
  const int value = MissionEditorDropdown.value;
  if (value <= 0 || value > static_cast<int>(MissionEditorFilenames.size())) return std::nullopt;
  return PathOf(MissionEditorFilenames[static_cast<size_t>(value - 1)]);
}

void CustomMissions::SelectMissionEditorMission() {
  const std::optional<std::string> path = SelectedEditorMissionPath();
  SelectedMissionDetails.clear();
  if (!path) return;
  const std::optional<SaveFile> record = ReadMissionFile(*path);
  if (!record) return;
  const Culture culture = TextFormat::DeviceCulture;
  std::string created = "Unknown";
  if (const std::optional<int64_t> seconds = Files::CreationTime(*path))
    if (const std::optional<Date> local = LocalDateOf(*seconds))
      created = GeneralDateTimeText(*local, culture);
  std::string modified = "Unknown";
  if (const std::optional<Date> parsed = Date::ParseInvariant(record->DateModified))
    modified = GeneralDateTimeText(*parsed, culture);
  else
    Log::Warning("Bad date format " + record->DateModified);
  const std::string& file =
      MissionEditorFilenames[static_cast<size_t>(MissionEditorDropdown.value - 1)];
  SelectedMissionDetails =
      "File: " + file + "\nCreated: " + created + "\nLast Modified: " + modified;
}

void CustomMissions::DeleteSelectedCustomMission() {
  const int value = MissionEditorDropdown.value;
  if (value <= 0 || value > static_cast<int>(MissionEditorFilenames.size())) return;
  PendingDeleteFilename = MissionEditorFilenames[static_cast<size_t>(value - 1)];
  DeleteConfirmText = "Delete the mission \"" +
                      MissionEditorDropdown.options[static_cast<size_t>(value)] +
                      "\"? This cannot be undone.";
  DeleteConfirmVisible = true;
}

void CustomMissions::CancelDeleteMission() {
  DeleteConfirmVisible = false;
  DeleteConfirmText.clear();
  PendingDeleteFilename.clear();
}

void CustomMissions::ConfirmDeleteMission() {
  const std::string file = PendingDeleteFilename;
  CancelDeleteMission();
  if (file.empty()) return;
  // The name came from the folder's own listing, but it is checked again where it is used:
  // only a plain mission file inside the data folder is ever removed.
  if (!IsMissionFileName(file)) {
    Log::Error("Refused to delete " + file.substr(0, 40) + ": not a mission file name");
    return;
  }
  const std::string path = PathOf(file);
  Log::Info("Deleting mission " + path);
  if (!Files::Delete(path)) Log::Warning("Mission " + path + " was already gone");
  SelectedMissionDetails.clear();
  SetupMissionEditorList();
  MissionEditorDropdown.value = 0;
}

}  // namespace ironstrait
