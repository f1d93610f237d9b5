// The campaign table's look-ups, the team lists each campaign offers, the texts that
// describe a team entry, and the player settings an entry makes.
#include <array>

#include "engine/game_logic.h"
#include "menu_fixture.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

using testing::MenuTest;

// The menu's table, row by row as the game's campaigns are published: display name, key,
// the nations a player may command, the two sides' captions and the kind. Written out here
// rather than taken from the code's table, so a changed row shows.
TEST(CampaignDictionary, HoldsThePublishedRowsInOrder) {
  // The order of the rows matters. The campaigns fill rows 0 to 17 and the sandbox maps rows 18 to
  // 29, and several keys occur in both groups: "CoralSea2" is row 3 and row 18. A look-up by key
  // that stops at the first match therefore gives the campaign's name. The order inside a nation
  // list counts too, since team entries follow it.
  const std::array<std::array<const char*, 6>, 30> rows = {{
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
      {"Dravenmoor", "Dravenmoor2", "0,1,2,3,4,5,6,7,8,10,11,15,16,14,100,101,102,103,104", "Axis",
       "Allies", "Campaign"},
      {"Turning Tide", "Dravenmoor2-1942", "0,1,2,3,4,5,6,7,8,10,11,15,16,14,100,101,102,103,104",
       "Axis", "Allies", "Campaign"},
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
  // Fatal on a mismatch, because the loop below indexes the dictionary by the row numbers of this
  // list and would read past the end of a shorter one.
  ASSERT_EQ(MenuManager::CampaignDictionary.size(), rows.size());
  for (size_t i = 0; i < rows.size(); i++) {
    SCOPED_TRACE(i);
    for (size_t c = 0; c < rows[i].size(); c++)
      EXPECT_EQ(MenuManager::CampaignDictionary[i][c], rows[i][c]) << "column " << c;
  }
  // The index is the entry in the sandbox's team list. Entries 0 to 2 are the two sides and the
  // hot seat, which name no nation (-1); entries 3 to 18 are nations 0 to 15, so entry 5 is nation
  // 2; entries 19 to 23 are the coalition numbers 100 to 104.
  const std::array<int, 24> sandboxNations = {-1, -1, -1, 0,  1,  2,  3,  4,   5,   6,   7,   8,
                                              9,  10, 11, 12, 13, 14, 15, 100, 101, 102, 103, 104};
  EXPECT_EQ(MenuManager::SandboxNationTable, sandboxNations);
}

// Covers both directions, key to display name and display name to key. A miss still returns a
// usable text, a different one for each direction, so the log line is what tells a miss from a
// hit.
TEST_F(MenuTest, LookUpsFindTheFirstRowAndFallBackWithAnError) {
  struct Case {
    bool byName;
    const char* text;
    const char* result;
    bool error;
  };
  // "Dravenmoor" is a display name whose key is "Dravenmoor2", so it misses when sought as a key.
  // "Japan" is also the side caption of many earlier rows, yet it must give row 21's key: only the
  // display name column is compared.
  const Case cases[] = {
      {false, "Downfall3", "Operation Downfall", false},
      {false, "CoralSea2", "Coral Sea", false},  // the campaign row, not "Solomon Islands"
      {false, "AustraliaSandbox", "Australia", false},
      {false, "Dravenmoor", "Unknown campaign", true},
      {false, "downfall3", "Unknown campaign", true},  // exact comparison
      {true, "Japan", "Downfall3", false},
      {true, "Solomon Islands", "CoralSea2", false},
      {true, "Philippines (Tutorial)", "Philippines", false},
      {true, "Nowhere", "Dravenmoor", true},
      {true, "", "Dravenmoor", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case, so the count below covers this one look-up.
    LogCapture log;
    const std::string got = c.byName ? MenuManager::GetCampaignFileName(c.text)
                                     : MenuManager::GetCampaignDisplayName(c.text);
    EXPECT_EQ(got, c.result);
    EXPECT_EQ(log.Count(std::string("Campaign '") + c.text + "' not found!"), c.error ? 1 : 0);
  }
}

TEST_F(MenuTest, CampaignListHoldsTheCampaignRowsInTableOrder) {
  // The names of the campaigns that have a description panel. They are deliberately not in table
  // order: row 0 is the tutorial, so the panel shown must be found by name and not by position.
  menu.CampaignDescriptions = {"ABDACOM", "Philippines (Tutorial)"};
  LogCapture log;
  menu.ShowCampaignSelect();
  // Only the 18 rows of kind "Campaign" are offered. As they come first in the table, an option's
  // index is also its row number, which the later tests rely on when they set the dropdown to 3, 4
  // or 16.
  ASSERT_EQ(menu.CampaignSelectDropdown.options.size(), 18u);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(menu.CampaignSelectDropdown.options[i],
              MenuManager::CampaignDictionary[i][MenuManager::COLUMN_DISPLAY_NAME]);
  // The log counts the whole table, sandbox rows included, not the options listed.
  EXPECT_EQ(log.Count("Campaigns in dictionary: 30"), 1);
  EXPECT_EQ(menu.CampaignSelectDropdown.value, 0);
  EXPECT_EQ(menu.ShownCampaignDescription, "Philippines (Tutorial)");

  // The tutorial is played as the Allies only.
  EXPECT_EQ(menu.TeamSelectDropdown.options,
            (std::vector<std::string>{"Japan", "Allies", "Both sides [hotseat]"}));
  EXPECT_EQ(menu.TeamSelectDropdown.value, MenuManager::ENTRY_ALLIES);
  EXPECT_FALSE(menu.TeamSelectDropdown.interactable);

  // Another campaign unlocks the choice; a campaign without its own panel shows none.
  menu.CampaignSelectDropdown.value = 3;
  // Setting the dropdown's value alone is not relied on to refresh the panel; this call applies
  // the new choice to the description and the team list.
  menu.UpdateCampaignDescription();
  EXPECT_TRUE(menu.TeamSelectDropdown.interactable);
  EXPECT_EQ(menu.ShownCampaignDescription, "");
  EXPECT_EQ(
      menu.TeamSelectDropdown.options,
      (std::vector<std::string>{"Japan", "Allies", "Both sides [hotseat]", Nations::GetName(1),
                                Nations::GetName(2), Nations::GetName(5)}));
  // Runs parallel to the options: the value at an entry's index is its nation, or -1 for the three
  // team entries. Row 3 allows "1,2,5", so entry 5 stands for nation 5 and entry 4 for nation 2.
  EXPECT_EQ(menu.NationDropdownValues, (std::vector<int>{-1, -1, -1, 1, 2, 5}));
}

TEST_F(MenuTest, TeamListsFollowTheAllowedNations) {
  // Row 16: three team entries, fourteen nations, then the five coalitions by their names.
  const auto& row = MenuManager::CampaignDictionary[16];
  const std::vector<std::string> entries = menu.GetAllowedNationalities(
      row[MenuManager::COLUMN_NATIONS], row[MenuManager::COLUMN_AXIS_CAPTION],
      row[MenuManager::COLUMN_ALLIES_CAPTION]);
  // 3 team entries + 14 nations + 5 coalitions = 22.
  ASSERT_EQ(entries.size(), 22u);
  EXPECT_EQ(entries[0], "Axis");
  // Entries keep the order of the row's text and are not sorted: the list ends its nations with 16
  // and then 14, so 16 lands at entry 15 and 14 at entry 16.
  EXPECT_EQ(entries[15], Nations::GetName(16));
  EXPECT_EQ(entries[16], Nations::GetName(14));
  // Coalition numbers start at 100 while coalition names are looked up from 0, so entry 17 + c
  // holds number 100 + c.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(entries[17 + c], Nations::GetCoalitionName(c));
  ASSERT_EQ(menu.NationDropdownValues.size(), 22u);
  EXPECT_EQ(menu.NationDropdownValues[21], 104);

  // No allowed nations: the three team entries alone, and the old values are gone.
  EXPECT_EQ(menu.GetAllowedNationalities("", "Japan", "USSR"),
            (std::vector<std::string>{"Japan", "USSR", "Both sides [hotseat]"}));
  EXPECT_EQ(menu.NationDropdownValues, (std::vector<int>{-1, -1, -1}));
}

TEST_F(MenuTest, ShorterTeamListDoesNotLeaveTheChoicePastItsEnd) {
  menu.ShowCampaignSelect();
  menu.CampaignSelectDropdown.value = 16;
  menu.UpdateCampaignDescription();
  // Entry 20 exists in row 16's list of 22 but not in the next campaign's list, which has the
  // three team entries and one nation.
  menu.TeamSelectDropdown.value = 20;
  menu.CampaignSelectDropdown.value = 4;  // Defence of Burma: four entries
  menu.UpdateCampaignDescription();
  ASSERT_EQ(menu.TeamSelectDropdown.options.size(), 4u);
  // Any entry that exists will do; the test does not fix which one the choice falls back on.
  EXPECT_LT(menu.TeamSelectDropdown.value, 4);
}

TEST_F(MenuTest, EntryDescriptionsNameWhatThePlayerControls) {
  menu.ShowCampaignSelect();
  menu.CampaignSelectDropdown.value = 16;
  menu.UpdateCampaignDescription();
  struct Case {
    int entry;
    std::string text;
    bool difficulty;
  };
  // Entry 18 of row 16: the coalitions begin at entry 17 with 100, so the next one is 101.
  const int coalition = 101;
  const Case cases[] = {
      {0, "You will control all Axis nations.", true},
      {1, "You will control all Allied nations.", true},
      {2, MenuManager::HOTSEAT_DESCRIPTION, false},
      {4,
       "You will control the forces of " + Nations::GetName(1) + ". Other " +
           Teams::GetName(Nations::GetTeam(1)) + " nations will be controlled by the AI.",
       true},
      // A coalition is listed by its coalition name but described by its nation name.
      {18,
       "You will control the forces of " + Nations::GetName(coalition) + ". Other " +
           Teams::GetName(Nations::GetTeam(coalition)) + " nations will be controlled by the AI.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Hidden before each case, so a dropdown found visible was shown by this call and not left
    // over from the case before.
    menu.CampaignDifficultyDropdown.visible = false;
    menu.TeamSelectDropdown.value = c.entry;
    menu.SelectTeamForCampaign();
    EXPECT_EQ(menu.SelectedNationDescription, c.text);
    EXPECT_EQ(menu.CampaignDifficultyDropdown.visible, c.difficulty);
  }
  // The hot-seat case compares against this same constant, so an empty text would otherwise go
  // unnoticed.
  EXPECT_FALSE(MenuManager::HOTSEAT_DESCRIPTION.empty());

  menu.SandboxTeamSelectDropdown.value = 5;  // nation 2
  menu.SelectTeamForSandbox();
  EXPECT_EQ(menu.SelectedNationDescription,
            "You will control the forces of " + Nations::GetName(2) + ". Other " +
                Teams::GetName(Nations::GetTeam(2)) + " nations will be controlled by the AI.");
  menu.SandboxTeamSelectDropdown.value = 2;
  menu.SelectTeamForSandbox();
  EXPECT_EQ(menu.SelectedNationDescription, MenuManager::HOTSEAT_DESCRIPTION);
}

TEST_F(MenuTest, SandboxTeamListFollowsTheNationTable) {
  // The list is read without opening a panel first: it must already be filled once the fixture has
  // set up the menu.
  const auto& options = menu.SandboxTeamSelectDropdown.options;
  ASSERT_EQ(options.size(), MenuManager::SandboxNationTable.size());
  EXPECT_EQ(options[3], Nations::GetName(0));
  EXPECT_EQ(options[18], Nations::GetName(15));
  EXPECT_EQ(options[23], Nations::GetCoalitionName(4));
  for (const std::string& map : menu.SandboxSelectDropdown.options) {
    SCOPED_TRACE(map);
    LogCapture log;
    // The returned key is ignored. A map name missing from the table would still get the fallback
    // key, so only the error line in the log gives it away.
    MenuManager::GetCampaignFileName(map);
    EXPECT_EQ(log.CountPrefix("Campaign '"), 0);
  }
  // The 30 rows of the table less the 18 campaigns.
  EXPECT_EQ(menu.SandboxSelectDropdown.options.size(), 12u);
}

TEST_F(MenuTest, TeamEntriesBecomeThePlayerSettings) {
  struct Case {
    int entry;
    int nation;
    std::array<int, 2> team;
    std::array<int, 2> playerNation;
    int count;
  };
  // Entry 1 of the arrays is set by the hot-seat entry alone, so each case starts from a
  // hot-seat game to show that a single-player start keeps it.
  const Case cases[] = {
      {0, -1, {0, 0}, {-1, -1}, 1},
      {1, -1, {1, 0}, {-1, -1}, 1},
      {2, -1, {1, 0}, {-1, -1}, 2},
      {4, 1, {Nations::GetTeam(1), 0}, {1, -1}, 1},
      {7, 100, {Nations::GetTeam(100), 0}, {100, -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The player settings are static and outlive each case. This call leaves teams {1, 0}, no
    // nations and a count of 2, so in the first case the expected {0, 0} takes its first 0 from
    // entry 0 and its second from here.
    MenuManager::AssignPlayers(MenuManager::ENTRY_HOTSEAT, -1);
    MenuManager::AssignPlayers(c.entry, c.nation);
    EXPECT_EQ(GameLogic::PlayerTeam, c.team);
    EXPECT_EQ(GameLogic::PlayerNation, c.playerNation);
    EXPECT_EQ(GameLogic::PlayerCount, c.count);
  }

  // The sandbox's entries name their nation through the table, and fill its own team pair.
  SandboxManager::PlayerTeam = {1, 1};
  MenuManager::AssignSandboxPlayers(5);
  EXPECT_EQ(GameLogic::PlayerNation[0], 2);
  EXPECT_EQ(GameLogic::PlayerTeam[0], Nations::GetTeam(2));
  // The pair started as {1, 1}: a single-player entry writes the first slot and leaves the second
  // at 1.
  EXPECT_EQ(SandboxManager::PlayerTeam, (std::array<int, 2>{Nations::GetTeam(2), 1}));
  MenuManager::AssignSandboxPlayers(2);
  // The hot seat writes both slots, so the 1 kept until now in the second becomes 0.
  EXPECT_EQ(SandboxManager::PlayerTeam, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(GameLogic::PlayerCount, 2);
  MenuManager::AssignSandboxPlayers(0);
  // Only the first slot changes here; the second 0 is the one the hot seat left.
  EXPECT_EQ(SandboxManager::PlayerTeam, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace ironstrait
