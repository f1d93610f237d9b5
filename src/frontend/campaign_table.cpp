// The campaigns and sandbox maps the menu offers, the look-ups between the names shown and
// the campaign keys, and what a team entry makes of the players.
#include <charconv>

#include "engine/game_logic.h"
#include "frontend/menu_manager.h"
#include "platform/log.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"

namespace ironstrait {

namespace {
// Defined ahead of CampaignDictionary because initialisation within one source file runs top to
// bottom, and the two rows that use this string copy it while the table is being built. The order
// of the numbers is the order of the team entries in the menu; those from 100 up stand for
// coalitions.
const std::string kAllNations =
    "0,1,2,3,4,5,6,7,8,10,11,15,16,14,100,101,102,103,104";  // 14 after 16 on purpose
}  // namespace

// Campaign rows first, then sandbox rows; several sandbox maps reuse a campaign's key, and
// the look-up by key finds the campaign row first.
const std::array<std::array<std::string, MenuManager::CAMPAIGN_COLUMNS>, MenuManager::CAMPAIGN_ROWS>
    MenuManager::CampaignDictionary{{
        {"Philippines (Tutorial)", "Philippines", "", "Japan", "Allies", "Campaign"},
        {"ABDACOM", "ABDACOM", "1,2,3,4", "Japan", "Allies", "Campaign"},
        {"Centrifugal Offensive", "Centrifugal2", "1,2,3,4", "Japan", "Allies", "Campaign"},
        {"Coral Sea", "CoralSea2", "1,2,5", "Japan", "Allies", "Campaign"},
        {"Defence of Burma", "Burma2", "2", "Japan", "Allies", "Campaign"},
        {"Yamamoto's Gambit", "Yamamoto2", "1,2,3,5", "Japan", "Allies", "Campaign"},
        {"Aleutian Islands Campaign", "Aleutians", "", "Japan", "Allies", "Campaign"},
        {"Central Pacific", "CentralPacific2", "", "Japan", "US", "Campaign"},
        {"East Indies Liberation", "LiberationDEI", "1,2", "Japan", "Allies", "Campaign"},
        {"August Storm", "AugustStorm2", "", "Japan", "USSR", "Campaign"},
        {"Khalkin Gol", "KhalkinGol", "", "Japan", "USSR", "Campaign"},
        {"War of Resistance", "SinoJapanese", "0,6,7,16", "Japan", "Allies", "Campaign"},
        {"Operation Ichi-Go", "IchiGo", "0,6,7,16,1", "Japan", "Allies", "Campaign"},
        {"Invasion of India", "IndianInvasion", "", "Japan", "Allies", "Campaign"},
        {"Operation Downfall", "Downfall3", "1,3", "Japan", "Allies", "Campaign"},
        {"Pacific War (extra simplified)", "EntirePacific", "1,2,3,4,5", "Japan", "Allies",
         "Campaign"},
        {"Dravenmoor", "Dravenmoor2", kAllNations, "Axis", "Allies", "Campaign"},
        {"Turning Tide", "Dravenmoor2-1942", kAllNations, "Axis", "Allies", "Campaign"},
        {"Solomon Islands", "CoralSea2", "", "Japan", "Allies", "Sandbox"},
        {"Dutch East Indies", "ABDACOM", "", "Japan", "Allies", "Sandbox"},
        {"Burma", "Burma2", "", "Japan", "Allies", "Sandbox"},
        {"Japan", "Downfall3", "", "Japan", "Allies", "Sandbox"},
        {"China", "SinoJapanese", "", "Japan", "Allies", "Sandbox"},
        {"Pacific Only", "EntirePacific", "", "Japan", "Allies", "Sandbox"},
        {"Australia", "AustraliaSandbox", "", "Japan", "Allies", "Sandbox"},
        {"Mainland Asia", "AsiaSandbox", "", "Japan", "Allies", "Sandbox"},
        {"Manchuria", "AugustStorm2", "", "Japan", "Allies", "Sandbox"},
        {"North America", "USSandbox", "", "Japan", "Allies", "Sandbox"},
        {"Pacific + Asia 1941", "Dravenmoor2", "", "Japan", "Allies", "Sandbox"},
        {"Pacific + Asia 1942", "Dravenmoor2-1942", "", "Japan", "Allies", "Sandbox"},
    }};

// Scans every row, sandbox ones included. The display names in the table are all different, so at
// most one row can match, and a new row needs a name of its own.
std::string MenuManager::GetCampaignFileName(const std::string& DisplayName) {
  for (const auto& row : CampaignDictionary)
    if (row[COLUMN_DISPLAY_NAME] == DisplayName) return row[COLUMN_KEY];
  Log::Error("Campaign '" + DisplayName + "' not found!");
  return "Dravenmoor";
}

// Not a strict inverse of GetCampaignFileName where a key is shared: "Solomon Islands" gives
// "CoralSea2", but "CoralSea2" comes back as "Coral Sea". A key used only by a sandbox row, such
// as "AsiaSandbox", still gives that row's name.
std::string MenuManager::GetCampaignDisplayName(const std::string& FileName) {
  for (const auto& row : CampaignDictionary)
    if (row[COLUMN_KEY] == FileName) return row[COLUMN_DISPLAY_NAME];
  Log::Error("Campaign '" + FileName + "' not found!");
  return "Unknown campaign";
}

// Builds the team entries and, as a side effect, refills NationDropdownValues in step with them,
// so that one index serves both. "1,2,5" gives six entries and the values -1, -1, -1, 1, 2, 5.
// SelectTeamForCampaign later reads the nation through that index.
std::vector<std::string> MenuManager::GetAllowedNationalities(const std::string& NationString,
                                                              const std::string& AxisName,
                                                              const std::string& AlliesName) {
  NationDropdownValues.clear();
  std::vector<std::string> entries{AxisName, AlliesName, HOTSEAT_ENTRY};
  // The Axis, Allies and hotseat entries stand for no single nation; -1 holds their places so that
  // the nations start at index 3 in both lists.
  NationDropdownValues = {-1, -1, -1};
  if (NationString.empty()) return entries;
  Log::Info("Allowed nationalities: " + NationString);
  size_t start = 0;
  // With "0,6" the pieces start at 0 and 2; after the last, start becomes 4, past the size of 3,
  // and the loop ends. The <= lets a trailing comma yield one empty piece, which is logged as an
  // error and not silently dropped.
  while (start <= NationString.size()) {
    size_t end = NationString.find(',', start);
    if (end == std::string::npos) end = NationString.size();
    const std::string piece = NationString.substr(start, end - start);
    Log::Info("Parsing " + piece);
    int id = 0;
    const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be a number: from_chars stops quietly at the "x" of "12x" and does not
    // skip a leading space, so the end pointer is checked too. A refused piece adds to neither
    // list, which keeps them aligned.
    if (ec != std::errc() || ptr != piece.data() + piece.size()) {
      Log::Error("Not a nation number: '" + piece + "'");
    } else {
      // Numbers below 100 name a nation; 100 and up name a coalition counted from 0, so 102 asks
      // for coalition 2. The value stored next is the undivided number, 102.
      entries.push_back(id < 100 ? Nations::GetName(id) : Nations::GetCoalitionName(id - 100));
      NationDropdownValues.push_back(id);
    }
    start = end + 1;
  }
  return entries;
}

void MenuManager::ShowCampaignSelect() {
  CampaignSelectDropdown.options.clear();
  Log::Info("Campaigns in dictionary: " + std::to_string(CAMPAIGN_ROWS));
  for (int i = 0; i < CAMPAIGN_ROWS; ++i) {
    const auto& row = CampaignDictionary[i];
    // Skipping sandbox rows keeps dropdown positions equal to table rows only because the campaign
    // rows all come first: entry 17 is row 17, "Turning Tide".
    if (row[COLUMN_KIND].find("Sandbox") != std::string::npos) continue;
    Log::Info("Adding campaign " + std::to_string(i));
    Log::Info(row[COLUMN_DISPLAY_NAME]);
    CampaignSelectDropdown.options.push_back(row[COLUMN_DISPLAY_NAME]);
  }
  CampaignSelectDropdown.SetValueWithoutNotify(0);
  // Called directly so that the description and team list match entry 0 of the rebuilt list,
  // whatever was chosen before.
  UpdateCampaignDescription();
}

void MenuManager::UpdateCampaignDescription() {
  const int selected = CampaignSelectDropdown.value;
  if (selected < 0 || selected >= static_cast<int>(CampaignSelectDropdown.options.size())) return;
  const std::string& name = CampaignSelectDropdown.options[selected];
  // Cleared first, so a campaign with no matching panel shows no description instead of the
  // previous one's.
  ShownCampaignDescription.clear();
  for (const std::string& panel : CampaignDescriptions)
    if (panel == name) ShownCampaignDescription = panel;

  // Uses the dropdown position as a table row. A sandbox row placed among the campaigns would
  // shift the later entries onto the wrong nations and captions.
  const auto& row = CampaignDictionary[selected];
  TeamSelectDropdown.options = GetAllowedNationalities(
      row[COLUMN_NATIONS], row[COLUMN_AXIS_CAPTION], row[COLUMN_ALLIES_CAPTION]);
  // A shorter list than the last campaign's must not leave the choice past its end.
  if (TeamSelectDropdown.value >= static_cast<int>(TeamSelectDropdown.options.size()))
    TeamSelectDropdown.SetValueWithoutNotify(ENTRY_AXIS);
  CampaignDifficultyDropdown.visible = true;
  // The tutorial is recognised by its display name, so renaming that row would unlock the team
  // choice. Choosing another campaign unlocks the dropdown again but leaves it on Allies.
  if (name.find("Tutorial") != std::string::npos) {
    TeamSelectDropdown.SetValueWithoutNotify(ENTRY_ALLIES);
    TeamSelectDropdown.interactable = false;
  } else {
    TeamSelectDropdown.interactable = true;
  }
}

namespace {
// The first three entries are described without looking at n; any later entry needs the nation
// number that belongs to it.
std::string DescribeEntry(int e, int n) {
  if (e == Teams::AXIS) return "You will control all Axis nations.";
  if (e == Teams::ALLIED) return "You will control all Allied nations.";
  if (e == MenuManager::ENTRY_HOTSEAT) return MenuManager::HOTSEAT_DESCRIPTION;
  return "You will control the forces of " + Nations::GetName(n) + ". Other " +
         Teams::GetName(Nations::GetTeam(n)) + " nations will be controlled by the AI.";
}
}  // namespace

void MenuManager::SelectTeamForCampaign() {
  const int e = TeamSelectDropdown.value;
  // The bounds check keeps a position with no value behind it from reading past the table; it
  // yields -1 instead.
  const int n =
      e >= 0 && e < static_cast<int>(NationDropdownValues.size()) ? NationDropdownValues[e] : -1;
  SelectedNationDescription = DescribeEntry(e, n);
  if (e != ENTRY_HOTSEAT) CampaignDifficultyDropdown.visible = true;
}

void MenuManager::SelectTeamForSandbox() {
  const int e = SandboxTeamSelectDropdown.value;
  const int n =
      e >= 0 && e < static_cast<int>(SandboxNationTable.size()) ? SandboxNationTable[e] : -1;
  SelectedNationDescription = DescribeEntry(e, n);
}

// Turns a team entry into the game's player set-up; custom missions use it too. n is ignored for
// the first three entries, and for later ones must be the nation listed at position e.
void MenuManager::AssignPlayers(int e, int n) {
  if (e == ENTRY_HOTSEAT) {
    GameLogic::PlayerTeam = {Teams::ALLIED, Teams::AXIS};
    GameLogic::PlayerNation = {-1, -1};
    GameLogic::PlayerCount = 2;
  } else if (e == ENTRY_AXIS || e == ENTRY_ALLIES) {
    // The entry number is stored as the team itself, so the entry positions for Axis and Allies
    // must stay equal to the team numbers. Only slot 0 is written here; slot 1 keeps its old
    // value, and PlayerCount says how many slots count.
    GameLogic::PlayerTeam[0] = e;
    GameLogic::PlayerNation[0] = -1;
    GameLogic::PlayerCount = 1;
  } else {
    GameLogic::PlayerTeam[0] = Nations::GetTeam(n);
    GameLogic::PlayerNation[0] = n;
    GameLogic::PlayerCount = 1;
  }
}

void MenuManager::AssignSandboxPlayers(int e) {
  // An entry outside the table falls back to Axis. This must come before the look-up below, and e
  // itself is changed so that AssignPlayers and the sandbox teams act on the same entry.
  if (e < 0 || e >= static_cast<int>(SandboxNationTable.size())) e = ENTRY_AXIS;
  const int n = SandboxNationTable[e];
  AssignPlayers(e, n);
  // Repeats the team choice for SandboxManager, which holds its own copy; these branches must stay
  // in step with those in AssignPlayers or the two would disagree about the player's side.
  if (e == ENTRY_HOTSEAT)
    SandboxManager::PlayerTeam = {Teams::ALLIED, Teams::AXIS};
  else if (e == ENTRY_AXIS || e == ENTRY_ALLIES)
    SandboxManager::PlayerTeam[0] = e;
  else
    SandboxManager::PlayerTeam[0] = Nations::GetTeam(n);
}

}  // namespace ironstrait
