#pragma once
// The menu's two lists of mission files: the custom-mission list, where the player picks a
// mission, a side and a difficulty and plays it, and the mission-editor list, where a mission
// is opened in the editor, deleted or uploaded. Each list keeps its own file names, so a
// choice on one can never open a file of the other. Everything here runs headless; the menu's
// panels bind to these fields by name.
//
// A list is built on the frame the panel opens, so it reads only the head of each file (the
// name, description and dates the game writes first) and checks that the text is not cut
// short; the whole record is read when a mission is chosen. What a list read of a file is kept
// by the file's stamp (size, modification and change times, device and inode), so reopening a
// panel reads only what changed; a file changed within the last second is read again, since a
// second change within the same tick of the file system's clock would keep its stamp.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save_file.h"
#include "frontend/menu_manager.h"
#include "platform/files.h"

namespace ironstrait {

// What a mission list takes from the head of a mission file: the texts it shows, as the whole
// record would give them.
struct MissionListing {
  std::string CustomMissionName;
  std::string CustomMissionDescription;
  std::string Date;
  std::string DateModified;
};
// The most a list reads from the start of a file to find those texts; a file that puts them
// further in (not one of ours) is read whole instead.
constexpr size_t MISSION_HEAD_BYTES = 512u * 1024u;
// The listing of the mission file at `path`, read from the head of its text; nullopt, with
// `why`, when the file cannot be read, is larger than a mission may be, is cut short, is not
// one JSON object, or holds a listed text of the wrong type or longer than its limit.
std::optional<MissionListing> ReadMissionListing(const std::string& path, RecordProblem* why);

// What a mission list remembers a file by (see Stamp in the source).
class CustomMissions {
 public:
  static inline const std::string SELECT_MISSION_ENTRY = "< Select a mission >";
  static inline const std::string CREATE_NEW_ENTRY = "Create New Campaign";
  // The longest file name the lists show or delete; longer names are left alone.
  static constexpr size_t MAX_LISTED_FILE_NAME = 128;

  explicit CustomMissions(MenuManager& menu);

  // Whether a name from the data folder may be listed, read or deleted as a mission: it holds
  // "dvm", has no path separator or control character, does not start with a dot and is at
  // most MAX_LISTED_FILE_NAME bytes, so it names a file inside the data folder only.
  static bool IsMissionFileName(std::string_view name);

  // --- the panels ---
  void ShowCustomMissions();
  void ShowMissionEditorPanel();
  void SetupCustomMissionList();
  void SetupMissionEditorList();

  // --- the custom-mission list ---
  void SelectCustomMission();
  // The team entries of a mission; refills CustomMissionNationDropdownValues.
  std::vector<std::string> GetAllowedCustomMissionNationalities(const SaveFile& SaveData,
                                                                const std::string& AxisName,
                                                                const std::string& AlliesName);
  void StartCustomMission();

  // --- the mission-editor list ---
  void SelectMissionEditorMission();
  // Full path of the mission chosen on the editor list; none on its first entry.
  std::optional<std::string> SelectedEditorMissionPath() const;
  // Asks the player first: the mission goes only once ConfirmDeleteMission is answered.
  void DeleteSelectedCustomMission();
  void ConfirmDeleteMission();
  void CancelDeleteMission();

  // Chooses entry `value` of a list as the player would (the dropdown's change event).
  void ChooseCustomMission(int value);
  void ChooseMissionEditorMission(int value);

  // Screen state.
  bool CustomMissionPanelVisible = false;
  bool MissionEditorPanelVisible = false;
  MenuDropdown CustomMissionDropdown;
  MenuDropdown CustomMissionTeamSelectDropdown;
  MenuDropdown CustomMissionDifficultyDropdown;
  std::string CustomMissionDate;
  std::string CustomMissionDescription;
  // Whether Play can start what the list shows: not for a chosen mission that is damaged.
  bool CustomMissionPlayable = true;
  MenuDropdown MissionEditorDropdown;
  std::string SelectedMissionDetails;
  // Whether the chosen mission can be opened in the editor and uploaded: not a damaged one
  // (it can still be deleted). One whose date alone does not read is opened, to be mended.
  bool EditorMissionUsable = true;
  // The delete question and the file it waits on ("" when none is asked).
  bool DeleteConfirmVisible = false;
  std::string DeleteConfirmText;
  std::string PendingDeleteFilename;

  // File names (without folder) of each list's entries: entry i (from 1) stands for
  // [i - 1] of its own list.
  std::vector<std::string> CustomMissionFilenames;
  std::vector<std::string> MissionEditorFilenames;
  std::vector<int> CustomMissionNationDropdownValues;

  // Hides every other panel of the menu before one of these is shown; set by the menu.
  std::function<void()> HideAllPanels;

 private:
  struct ListEntry {
    std::string text;
    std::string file;
  };
  // What a list last read of a file, while the file keeps its stamp.
  struct Cached {
    FileStamp stamp;
    std::optional<MissionListing> listing;  // none: left out as corrupt
    bool settled = false;                   // changed long enough before its stamp to be kept by it
    bool playable = true;  // false: its date does not read, so only the editor's list has it
  };
  // The entries of the custom-mission list (`forPlay`) or of the editor's list.
  std::vector<ListEntry> ReadMissionList(bool forPlay);
  std::string PathOf(const std::string& file) const;
  // A mission chosen from a list that no longer reads whole: logged, and left out of the
  // lists built after this; with `editable` (its date alone does not read) left out of the
  // custom-mission list only, so that the editor can mend it.
  void MarkCorrupt(const std::string& file, bool editable = false);
  // The custom-mission panel's say of a chosen mission that does not read whole: marked
  // corrupt, its date line and description telling so, and Play with nothing to start.
  void ShowDamaged(const std::string& file, const RecordProblem& why, bool editable);

  std::map<std::string, Cached> listed_;

  MenuManager& menu_;
};

// Reads and parses the mission file at `path`, logging "Reading mission " + path first;
// nullopt, with `why`, when it cannot be read, is not a record, holds a value past its limit
// or (unless `keepBadDate`: the editor mends it) a date that does not read.
std::optional<SaveFile> ReadMissionFile(const std::string& path, RecordProblem* why = nullptr,
                                        bool keepBadDate = false);
// What the panel's date line says of a chosen mission whose file does not read whole, in two
// lines as a damaged save's slot says it.
inline const std::string DAMAGED_MISSION = "Unknown mission file\n[corrupt]";
// What is wrong with such a file as a player understands it, from the kind of fault the reader
// found and the value it concerns (the reader's message goes to the log): "the file is cut
// short", "it is not a mission file", "a division's Strength is out of range", "its start date
// does not read".
std::string MissionFaultText(const RecordProblem& fault);
// Both panels' description of such a mission: that it is damaged, and MissionFaultText.
std::string DamagedMissionText(const RecordProblem& fault);
// A general date and time in the device's culture: "12/7/1941 8:05:00 AM" in English,
// "7/12/1941 8:05:00" in Spanish.
std::string GeneralDateTimeText(const Date& d, Culture culture);

}  // namespace ironstrait
