// The menu's start-up state, its save slots and the start operations that hand the chosen
// game over to the game screen.
#include "frontend/menu_manager.h"

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"

namespace ironstrait {

namespace {
// The index is stored unchecked, so each default passed below has to lie inside its own list; a
// lone list starts on entry 0.
MenuDropdown Entries(std::vector<std::string> options, int value = 0) {
  MenuDropdown d;
  d.options = std::move(options);
  d.value = value;
  return d;
}
}  // namespace

// Fills the lists in memory only; the options and slots are read later, in Start. The order of
// entries matters, because StartSandbox works out its settings from the entry's index and not from
// its text.
MenuManager::MenuManager() {
  CampaignDifficultyDropdown = Entries({"Easy", "Medium", "Hard"}, 1);

  CutsceneDropdown = Entries({"Battle replays on", "Battle replays off"});
  MusicDropdown = Entries({"Music and sound on", "Music off", "Music and sound off"});
  // Each entry names what its style draws: background (style mod 3), the front lines from
  // style 3 on, damage faded in styles 1 and 3.
  MapStyleDropdown =
      Entries({"Sea chart", "Relief, faded damage", "Paper", "Sea chart, front lines, faded damage",
               "Relief with front lines", "Paper with front lines"});
  // Shown as the switch stands before any options load: turns end at once.
  EndTurnConfirmDropdown = Entries({"Ask before ending a turn", "End turns at once"}, 1);
  ShowLabelDropdown = Entries({"Show base names", "Hide base names"});
  ScreenRotationDropdown = Entries({"Rotate with the device", "Portrait", "Landscape"});
  ShowAIBattleReportsDropdown = Entries({"Show every battle report", "Only my nations' battles"});
  DisplayUnitType = Entries({"Metric units", "Imperial units"});

  // StartSandbox hands the chosen text back to GetCampaignFileName, so these entries must stay
  // exactly the table's display names.
  for (const auto& row : CampaignDictionary)
    if (row[COLUMN_KIND] == "Sandbox")
      SandboxSelectDropdown.options.push_back(row[COLUMN_DISPLAY_NAME]);
  // The three fixed entries stand in the order of ENTRY_AXIS, ENTRY_ALLIES and ENTRY_HOTSEAT and
  // match the three -1 at the front of SandboxNationTable. The loop below goes on from index 3, so
  // entry i of the dropdown keeps standing for element i of the table.
  SandboxTeamSelectDropdown.options = {"Axis", "Allies", HOTSEAT_ENTRY};
  for (size_t i = 3; i < SandboxNationTable.size(); ++i) {
    const int n = SandboxNationTable[i];
    // Table values from 100 up are coalitions: entry 3 holds 0 and is named as nation 0, entry 19
    // holds 100 and is named as coalition 0.
    SandboxTeamSelectDropdown.options.push_back(n < 100 ? Nations::GetName(n)
                                                        : Nations::GetCoalitionName(n - 100));
  }
  SandboxTeamSelectDropdown.value = ENTRY_ALLIES;
  SandboxMonthSelectDropdown =
      Entries({"January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"});
  // Consecutive years from 1940, since StartSandbox adds 1940 to the index: the default entry 2
  // gives 1942.
  SandboxYearSelectDropdown = Entries({"1940", "1941", "1942", "1943", "1944", "1945"}, 2);
  // Steps of 250 starting at 250, matching the sum in StartSandbox: entry 1 gives 1 * 250 + 250 =
  // 500. A changed step or first entry has to be changed there too.
  const std::vector<std::string> industry{"250", "500", "750", "1000", "1250", "1500"};
  AxisIndustryDropdown = Entries(industry, 1);
  AlliedIndustryDropdown = Entries(industry, 1);
  const std::vector<std::string> levels{"None", "Light", "Medium", "Heavy"};
  AxisArmyDropdown = Entries(levels, 1);
  AlliedArmyDropdown = Entries(levels, 2);
  AxisAirDropdown = Entries(levels, 1);
  AlliedAirDropdown = Entries(levels, 1);
  AxisSeaDropdown = Entries(levels, 1);
  AlliedSeaDropdown = Entries(levels, 1);
  SandboxDifficultyDropdown = Entries({"Easy", "Medium", "Hard"}, 2);
  SandboxBaseOwnershipDropdown = Entries(
      {"Historical", "Random front lines", "Random nations", "Random teams", "Fully random"});
  SandboxInfrastructureDropdown =
      Entries({"No airfields or ports", "Sparse", "Historical", "Improved", "Everywhere"}, 2);

  // This size sets how many slots ReadSaveSlots reads and how many slot buttons the menu screen
  // binds.
  SaveSlotLabel.assign(SAVE_SLOTS, "");
  ValidSave.assign(SAVE_SLOTS, false);
}

void MenuManager::Start() {
  if (Files::Exists(OptionsPath()))
    LoadOptions();
  else
    SaveOptions();
  ReadSaveSlots();
  LoadingOverlay = false;
}

// --- save slots ---

std::string MenuManager::GetSaveFileDetails(int SaveSlot) {
  // Only a file that exists is logged; the slot is read either way, so an empty one gets its label
  // too.
  const std::optional<std::string> path = SaveSlotPath(SaveSlot);
  if (path && Files::Exists(*path)) Log::Info("Loading from " + *path);
  const SaveSlotDetails details = ReadSaveSlot(SaveSlot, &GetCampaignDisplayName);
  // An index outside the list still returns a label, but its validity is not kept.
  if (SaveSlot >= 0 && SaveSlot < static_cast<int>(ValidSave.size()))
    ValidSave[SaveSlot] = details.Valid;
  return details.Label;
}

void MenuManager::ReadSaveSlots() {
  // Sized before the loop, because GetSaveFileDetails stores a slot's validity only where
  // ValidSave already has a place for it.
  ValidSave.assign(SaveSlotLabel.size(), false);
  for (int i = 0; i < static_cast<int>(SaveSlotLabel.size()); ++i)
    SaveSlotLabel[i] = GetSaveFileDetails(i);
}

// --- starting a game ---

void MenuManager::ShowSaveSlots(const std::string& Title) {
  SaveSlotHeading = Title;
  // Read from the shared flag, so callers set GameLogic::NewGame before they come here.
  OverwriteWarning = GameLogic::NewGame;
  // A question left open by an earlier slot choice is dropped, or ConfirmOverwrite would start the
  // game in that old slot.
  PendingOverwriteSlot = -1;
}

void MenuManager::StartCampaign() {
  SandboxManager::SandboxEnabled = false;
  GameLogic::NewGame = true;
  GameLogic::Difficulty = CampaignDifficultyDropdown.value;
  const int e = TeamSelectDropdown.value;
  // A choice past the end of the nation list becomes -1, the value that stands for a team entry.
  const int n =
      e >= 0 && e < static_cast<int>(NationDropdownValues.size()) ? NationDropdownValues[e] : -1;
  AssignPlayers(e, n);
  const int selected = CampaignSelectDropdown.value;
  GameLogic::Campaign = GetCampaignFileName(
      selected >= 0 && selected < static_cast<int>(CampaignSelectDropdown.options.size())
          ? CampaignSelectDropdown.options[selected]
          : "");
  CustomMissionSelected = false;
  ShowSaveSlots("Select Save Slot");
}

void MenuManager::StartSandbox() {
  SandboxManager::SandboxEnabled = true;
  GameLogic::NewGame = true;
  AssignSandboxPlayers(SandboxTeamSelectDropdown.value);
  const int map = SandboxSelectDropdown.value;
  GameLogic::Campaign =
      GetCampaignFileName(map >= 0 && map < static_cast<int>(SandboxSelectDropdown.options.size())
                              ? SandboxSelectDropdown.options[map]
                              : "");
  // Months count from 1: entry 0, January, becomes 1.
  SandboxManager::StartMonth = SandboxMonthSelectDropdown.value + 1;
  SandboxManager::StartYear = SandboxYearSelectDropdown.value + 1940;
  SandboxManager::AxisIndustry = AxisIndustryDropdown.value * 250 + 250;
  SandboxManager::AlliedIndustry = AlliedIndustryDropdown.value * 250 + 250;
  SandboxManager::AxisArmy = AxisArmyDropdown.value;
  SandboxManager::AlliedArmy = AlliedArmyDropdown.value;
  SandboxManager::AxisAir = AxisAirDropdown.value;
  SandboxManager::AlliedAir = AlliedAirDropdown.value;
  SandboxManager::AxisSea = AxisSeaDropdown.value;
  SandboxManager::AlliedSea = AlliedSeaDropdown.value;
  SandboxManager::Difficulty = SandboxDifficultyDropdown.value;
  SandboxManager::BaseOwnership = SandboxBaseOwnershipDropdown.value;
  SandboxManager::InfrastructureLevel = static_cast<float>(SandboxInfrastructureDropdown.value);
  ShowSaveSlots("Select Save Slot");
}

void MenuManager::ContinueGame() {
  GameLogic::NewGame = false;
  // Left on, this flag would let StartGame accept an empty slot, and LoadGameScreen would take the
  // mission's file instead of the slot's.
  CustomMissionSelected = false;
  ShowSaveSlots("Load Game");
}

bool MenuManager::StartGame(int SaveSlot) {
  if (SaveSlot < 0 || SaveSlot >= static_cast<int>(ValidSave.size())) return false;
  // Validity as last read by GetSaveFileDetails; the file itself is not looked at again here.
  const bool valid = ValidSave[SaveSlot];
  if (!GameLogic::NewGame && !CustomMissionSelected && !valid) return false;
  // A new game or a mission takes the slot over at its first save: a game kept there is
  // only given up once the player says so.
  if ((GameLogic::NewGame || CustomMissionSelected) && valid) {
    // False here means waiting, not refused; the caller tells the two apart by
    // PendingOverwriteSlot.
    PendingOverwriteSlot = SaveSlot;
    return false;
  }
  LoadGameScreen(SaveSlot);
  return true;
}

bool MenuManager::ConfirmOverwrite() {
  const int slot = PendingOverwriteSlot;
  if (slot < 0) return false;
  // Cleared before the load, because the load callback may redraw the menu, and the overwrite
  // popup shows as long as a slot is pending.
  PendingOverwriteSlot = -1;
  LoadGameScreen(slot);
  return true;
}

void MenuManager::CancelOverwrite() { PendingOverwriteSlot = -1; }

void MenuManager::LoadGameScreen(int SaveSlot) {
  // A new game leaves LoadFile as it was, so its value means something only while NewGame is
  // false.
  if (!GameLogic::NewGame) {
    if (CustomMissionSelected)
      GameLogic::LoadFile = SelectedCustomMissionFilename;
    else
      GameLogic::LoadFile = SaveSlotPath(SaveSlot).value_or("");
  }
  // Set for a mission as well: it loads from its own file but belongs to the chosen slot from then
  // on. The hand-over is complete before the callback below runs, since the game screen reads it.
  GameLogic::SaveSlot = SaveSlot;
  LoadingOverlay = true;
  if (LoadGameScene) LoadGameScene();
}

}  // namespace ironstrait
