#pragma once
// The menu's controller: the campaign table and the team choice, the options file, the save
// slots and the game-start hand-over. It holds the state the menu's panels show (the
// dropdowns' entries and choices, the slot labels, the description texts); the panels bind
// to these fields by name, and everything here runs headless.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

// What one dropdown of the menu holds: its entries, the chosen one and whether it answers
// the player. The menu's panels draw it; the menu only reads and writes it.
struct MenuDropdown {
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  bool visible = true;

  // Sets the choice without telling anyone (the options load and the campaign list do this).
  void SetValueWithoutNotify(int v) { value = v; }
};

// Where the options land. The map's switches and the unit system live below the menu and are
// always set; the game screen's three switches, the screen rotation and the music player
// belong to screens the menu cannot reach, so the program that holds them wires them here.
// Unwired switches land in the menu's own copies, which is also what tests read.
struct OptionTargets {
  bool* ShowActionDisplay = nullptr;
  bool* EndTurnConfirmation = nullptr;
  bool* ShowAIBattleReports = nullptr;
  std::function<void(int)> SetScreenRotationMode;
  std::function<void(bool)> PlayMenuMusic;  // true plays, false pauses
};

class MenuManager {
 public:
  // --- the campaign table ---
  static constexpr int CAMPAIGN_ROWS = 30;
  static constexpr int CAMPAIGN_COLUMNS = 6;
  static constexpr int COLUMN_DISPLAY_NAME = 0;
  static constexpr int COLUMN_KEY = 1;
  static constexpr int COLUMN_NATIONS = 2;
  static constexpr int COLUMN_AXIS_CAPTION = 3;
  static constexpr int COLUMN_ALLIES_CAPTION = 4;
  static constexpr int COLUMN_KIND = 5;
  static const std::array<std::array<std::string, CAMPAIGN_COLUMNS>, CAMPAIGN_ROWS>
      CampaignDictionary;
  // The player nation of each entry of the sandbox team dropdown.
  static constexpr std::array<int, 24> SandboxNationTable{
      -1, -1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 100, 101, 102, 103, 104};
  // Team entries shared by every team dropdown.
  static constexpr int ENTRY_AXIS = 0;
  static constexpr int ENTRY_ALLIES = 1;
  static constexpr int ENTRY_HOTSEAT = 2;
  static inline const std::string HOTSEAT_ENTRY = "Both sides [hotseat]";
  static inline const std::string HOTSEAT_DESCRIPTION =
      "Two players will share this device: one commands every Allied nation, the other every "
      "Axis nation, taking turns.";

  static std::string GetCampaignFileName(const std::string& DisplayName);
  static std::string GetCampaignDisplayName(const std::string& FileName);
  // The entries of a campaign's team dropdown; refills NationDropdownValues.
  std::vector<std::string> GetAllowedNationalities(const std::string& NationString,
                                                   const std::string& AxisName,
                                                   const std::string& AlliesName);
  void ShowCampaignSelect();
  void UpdateCampaignDescription();
  void SelectTeamForCampaign();
  void SelectTeamForSandbox();
  // The player settings of a team entry e standing for nation n (-1 for the team entries).
  static void AssignPlayers(int e, int n);
  static void AssignSandboxPlayers(int e);

  // --- the options file ---
  static constexpr int OPTION_FIELDS = 8;
  static std::string OptionsPath();
  // The options file is one short line; a larger file is not read.
  static constexpr size_t MAX_OPTIONS_BYTES = 4096;
  // The start of the line the options panel shows while the options cannot be kept; the
  // reason follows in the words a failed save is told in.
  static constexpr std::string_view OPTIONS_NOT_SAVED = "Options not saved: ";
  // That line ("Options not saved: the disk is full"), or "" while the last write kept them.
  // One line, however many writes failed: each write that fails sets it, one that keeps the
  // options clears it.
  std::string OptionsAlert;
  void LoadOptions();
  void SaveOptions();
  void SetCutscenesOnOff();
  void SetAudioOnOff();
  void SetMapStyle();
  void SetEndTurnConfirmation();
  void SetLabels();
  void SetAIBattleReports();
  void SetDisplayUnits();
  void SetScreenRotation();

  // --- the save slots ---
  static constexpr int SAVE_SLOTS = 6;
  std::string GetSaveFileDetails(int SaveSlot);
  // Labels and validity of every slot, as the menu does when it starts.
  void ReadSaveSlots();

  // --- starting a game ---
  void StartCampaign();
  void StartSandbox();
  void ContinueGame();
  // Completes a start with the chosen slot; false when nothing is to be loaded (an empty or
  // unreadable slot cannot be continued, and a new game over a valid save waits for the
  // player to confirm the overwrite).
  bool StartGame(int SaveSlot);
  // The player's answer to the overwrite question.
  bool ConfirmOverwrite();
  void CancelOverwrite();

  MenuManager();

  // What the menu does as it comes up: the options read back (or written out when there is
  // no file yet, setting no switch), and every slot's label and validity.
  void Start();

  // Campaign choice.
  MenuDropdown CampaignSelectDropdown;
  MenuDropdown CampaignDifficultyDropdown;
  MenuDropdown TeamSelectDropdown;
  std::vector<std::string> CampaignDescriptions;  // names of the description panels
  std::string ShownCampaignDescription;           // "" when none is shown
  std::string SelectedNationDescription;
  std::vector<int> NationDropdownValues;

  // Options.
  MenuDropdown MusicDropdown;
  MenuDropdown MapStyleDropdown;
  MenuDropdown CutsceneDropdown;
  MenuDropdown EndTurnConfirmDropdown;
  MenuDropdown ShowLabelDropdown;
  MenuDropdown ScreenRotationDropdown;
  MenuDropdown ShowAIBattleReportsDropdown;
  MenuDropdown DisplayUnitType;

  // Sandbox choice.
  MenuDropdown SandboxSelectDropdown;
  MenuDropdown SandboxTeamSelectDropdown;
  MenuDropdown SandboxMonthSelectDropdown;
  MenuDropdown SandboxYearSelectDropdown;
  MenuDropdown AxisIndustryDropdown;
  MenuDropdown AlliedIndustryDropdown;
  MenuDropdown AxisArmyDropdown;
  MenuDropdown AlliedArmyDropdown;
  MenuDropdown AxisAirDropdown;
  MenuDropdown AlliedAirDropdown;
  MenuDropdown AxisSeaDropdown;
  MenuDropdown AlliedSeaDropdown;
  MenuDropdown SandboxDifficultyDropdown;
  MenuDropdown SandboxBaseOwnershipDropdown;
  MenuDropdown SandboxInfrastructureDropdown;

  // Save slots.
  std::vector<std::string> SaveSlotLabel;
  std::vector<bool> ValidSave;
  std::string SaveSlotHeading;
  bool OverwriteWarning = false;
  // The slot a new game waits on while the player is asked about overwriting it; -1 none.
  int PendingOverwriteSlot = -1;
  bool CustomMissionSelected = false;
  std::string SelectedCustomMissionFilename;

  OptionTargets Targets;
  // The game screen's switches when nothing else is wired.
  bool ShowActionDisplay = true;
  bool EndTurnConfirmation = false;
  bool ShowAIBattleReports = true;
  int ScreenRotationMode = 0;

  // Loads the game screen, which reads the hand-over; set by the program.
  std::function<void()> LoadGameScene;
  bool LoadingOverlay = false;

 private:
  // --- custom missions and sharing ---
  friend class CustomMissions;  // hands a mission over through the slot choice
  // --- end of custom missions and sharing ---
  void ShowSaveSlots(const std::string& Title);
  void LoadGameScreen(int SaveSlot);
  bool& ActionDisplaySwitch() {
    return Targets.ShowActionDisplay ? *Targets.ShowActionDisplay : ShowActionDisplay;
  }
  bool& EndTurnSwitch() {
    return Targets.EndTurnConfirmation ? *Targets.EndTurnConfirmation : EndTurnConfirmation;
  }
  bool& AIReportsSwitch() {
    return Targets.ShowAIBattleReports ? *Targets.ShowAIBattleReports : ShowAIBattleReports;
  }
  void ApplyRotation(int mode);
  void PlayMusic(bool play);
};

}  // namespace ironstrait
