// Slot labels and validity as the menu reads them, and what a chosen slot starts: only a
// readable save can be continued, and a new game never takes over a kept save unasked.
#include <filesystem>
#include <iterator>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "menu_fixture.h"
#include "world/sandbox_manager.h"

namespace ironstrait {
namespace {

using testing::MenuTest;

class SaveSlotsTest : public MenuTest {
 protected:
  void WriteSlot(int slot, const std::string& text) {
    Write("DRV_savefile" + std::to_string(slot) + ".txt", text);
  }
  static SaveFile Saved() {
    SaveFile f;
    f.CampaignName = "Downfall3";
    f.Locations = std::vector<LocationSave>{};
    f.Date = "08/01/1945 00:00:00";
    return f;
  }
  int loads = 0;
};

TEST_F(SaveSlotsTest, LabelsAndValidityFollowHowEachFileReads) {
  SaveFile sandbox = Saved();
  sandbox.CampaignName = "CoralSea2";  // first row with the key: the campaign's name
  sandbox.Sandbox = true;
  SaveFile coalition = Saved();
  coalition.PlayerNation = 101;
  SaveFile hotseat = Saved();
  hotseat.PlayerTeam2 = 0;
  SaveFile mission = Saved();
  // A mission may be named anything, this too: it is still a game that can be continued.
  mission.CustomMissionName = "Unknown save file";
  SaveFile unknown = Saved();
  unknown.CampaignName = "Atlantis";
  SaveFile longName = Saved();
  longName.CustomMissionName = std::string(100000, 'L');
  // A date that does not read: the loader refuses it, so it is not offered to continue.
  SaveFile badDate = Saved();
  badDate.Date = "someday";
  // An older record without the location list (the writer always writes one).
  std::string noLocations = SaveFileToText(Saved());
  const std::string key = "\"Locations\":[],";
  ASSERT_NE(noLocations.find(key), std::string::npos);
  noLocations.erase(noLocations.find(key), key.size());

  WriteSlot(1, SaveFileToText(Saved()));
  WriteSlot(2, "{\"CampaignName\":");
  WriteSlot(3, "save file v1");
  WriteSlot(4, noLocations);
  WriteSlot(5, SaveFileToText(sandbox));
  WriteSlot(6, SaveFileToText(coalition));
  WriteSlot(7, SaveFileToText(hotseat));
  WriteSlot(8, SaveFileToText(mission));
  WriteSlot(9, SaveFileToText(unknown));
  WriteSlot(10, SaveFileToText(longName));
  // A sparse gigabyte: refused by its size before a byte of it is read.
  WriteSlot(11, "");
  std::filesystem::resize_file(Folder() + "/DRV_savefile11.txt", uintmax_t{1} << 30);
  WriteSlot(12, SaveFileToText(badDate));
  menu.SaveSlotLabel.assign(13, "");

  LogCapture log;
  menu.ReadSaveSlots();
  const std::vector<std::string> labels{
      "Empty",
      "Operation Downfall \nAllies - August 1945",
      "Unknown save file\n[corrupt]",
      "Unknown save file\n[outdated]",
      "Unknown save file\n[outdated]",
      "Coral Sea (Sandbox)\nAllies - August 1945",
      "Operation Downfall \nWestern Allies - August 1945",
      "Operation Downfall \nHotseat - August 1945",
      "Unknown save file \nAllies - August 1945",
      "Unknown campaign \nAllies - August 1945",
      "Unknown save file\n[corrupt]",
      "Unknown save file\n[corrupt]",
      "Unknown save file\n[corrupt]",
  };
  EXPECT_EQ(menu.SaveSlotLabel, labels);
  EXPECT_EQ(menu.ValidSave, (std::vector<bool>{false, true, false, false, false, true, true, true,
                                               true, true, false, false, false}));
  EXPECT_EQ(log.Count("Bad date format someday"), 1);
  EXPECT_EQ(log.Count("Loading from " + Folder() + "/DRV_savefile1.txt"), 1);
  EXPECT_EQ(log.CountPrefix("Loading from " + Folder() + "/DRV_savefile0"), 0);
  EXPECT_EQ(log.Count("Campaign 'Atlantis' not found!"), 1);
}

// A game opened by its key alone (the command line's way) saves as it plays, and its slot reads
// as a menu start's: a key of the menu's table by its row's name, a campaign map the table
// lists under no row by its key, and a key no map has as an unknown campaign.
TEST_F(SaveSlotsTest, AGameOpenedByItsKeyIsLabelledByItsCampaign) {
  const struct {
    const char* key;
    std::string name;
  } cases[] = {
      {"Philippines", "Philippines (Tutorial) "},
      {"CoralSea", "CoralSea "},
      {"Burma2", "Defence of Burma "},
  };
  menu.SaveSlotLabel.assign(std::size(cases) + 1, "");
  for (size_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(cases[i].key);
    GameSession g;
    ASSERT_TRUE(g.StartCampaign(cases[i].key).Ok);
    GameLogic::SaveSlot = static_cast<int>(i);
    ASSERT_TRUE(SaveGameToSlot(g.game).Ok);
  }
  SaveFile lost = Saved();
  lost.CampaignName = "../maps/CoralSea";  // a map's file, but no key of one
  WriteSlot(static_cast<int>(std::size(cases)), SaveFileToText(lost));
  LogCapture log;
  menu.ReadSaveSlots();
  for (size_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(cases[i].key);
    EXPECT_EQ(menu.SaveSlotLabel[i].substr(0, menu.SaveSlotLabel[i].find('\n')), cases[i].name);
    EXPECT_TRUE(menu.ValidSave[i]);
  }
  EXPECT_EQ(menu.SaveSlotLabel.back(), "Unknown campaign \nAllies - August 1945");
  EXPECT_EQ(log.CountPrefix("Campaign '"), 1);
}

TEST_F(SaveSlotsTest, ContinuingNeedsAReadableSave) {
  WriteSlot(1, SaveFileToText(Saved()));
  WriteSlot(2, "{");
  menu.ReadSaveSlots();
  menu.LoadGameScene = [this] { ++loads; };

  menu.ContinueGame();
  EXPECT_EQ(menu.SaveSlotHeading, "Load Game");
  EXPECT_FALSE(menu.OverwriteWarning);
  for (int slot : {0, 2, -1, MenuManager::SAVE_SLOTS}) {
    SCOPED_TRACE(slot);
    GameLogic::SaveSlot = 4;
    EXPECT_FALSE(menu.StartGame(slot));
    EXPECT_EQ(GameLogic::SaveSlot, 4);
    EXPECT_EQ(GameLogic::LoadFile, "");
  }
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(menu.LoadingOverlay);

  EXPECT_TRUE(menu.StartGame(1));
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(menu.LoadingOverlay);
  EXPECT_EQ(GameLogic::SaveSlot, 1);
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/DRV_savefile1.txt");
  EXPECT_FALSE(GameLogic::NewGame);
}

TEST_F(SaveSlotsTest, ANewGameAsksBeforeTakingOverAKeptSave) {
  WriteSlot(1, SaveFileToText(Saved()));
  WriteSlot(2, "not a save");
  menu.ReadSaveSlots();
  menu.LoadGameScene = [this] { ++loads; };
  menu.ShowCampaignSelect();
  menu.StartCampaign();
  EXPECT_EQ(menu.SaveSlotHeading, "Select Save Slot");
  EXPECT_TRUE(menu.OverwriteWarning);

  // Empty and unreadable slots are taken at once.
  for (int slot : {0, 2}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(menu.StartGame(slot));
    EXPECT_EQ(GameLogic::SaveSlot, slot);
  }
  EXPECT_EQ(loads, 2);

  // The kept save waits for an answer; saying no leaves everything as it was.
  EXPECT_FALSE(menu.StartGame(1));
  EXPECT_EQ(menu.PendingOverwriteSlot, 1);
  EXPECT_EQ(loads, 2);
  menu.CancelOverwrite();
  EXPECT_FALSE(menu.ConfirmOverwrite());
  EXPECT_EQ(GameLogic::SaveSlot, 2);
  EXPECT_EQ(loads, 2);

  EXPECT_FALSE(menu.StartGame(1));
  EXPECT_TRUE(menu.ConfirmOverwrite());
  EXPECT_EQ(GameLogic::SaveSlot, 1);
  EXPECT_EQ(GameLogic::LoadFile, "");  // a new game loads no file
  EXPECT_EQ(loads, 3);

  // A custom mission takes any slot, asking too before a kept save.
  GameLogic::NewGame = false;
  menu.CustomMissionSelected = true;
  menu.SelectedCustomMissionFilename = Folder() + "/Tulagi.dvm";
  EXPECT_TRUE(menu.StartGame(0));
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/Tulagi.dvm");
  EXPECT_FALSE(menu.StartGame(1));
  EXPECT_EQ(menu.PendingOverwriteSlot, 1);
}

TEST_F(SaveSlotsTest, StartsHandTheChosenGameOver) {
  menu.ShowCampaignSelect();
  menu.CampaignSelectDropdown.value = 14;  // Operation Downfall: Japan, Allies, hot seat, 1, 3
  menu.UpdateCampaignDescription();
  menu.TeamSelectDropdown.value = 4;
  menu.CampaignDifficultyDropdown.value = 0;
  SandboxManager::SandboxEnabled = true;
  menu.StartCampaign();
  EXPECT_FALSE(SandboxManager::SandboxEnabled);
  EXPECT_TRUE(GameLogic::NewGame);
  EXPECT_EQ(GameLogic::Campaign, "Downfall3");
  EXPECT_EQ(GameLogic::Difficulty, 0);
  EXPECT_EQ(GameLogic::PlayerNation[0], 3);
  EXPECT_EQ(GameLogic::PlayerTeam[0], Nations::GetTeam(3));
  EXPECT_EQ(GameLogic::PlayerCount, 1);

  menu.SandboxSelectDropdown.value = 0;  // Solomon Islands
  menu.SandboxTeamSelectDropdown.value = 2;
  menu.SandboxMonthSelectDropdown.value = 11;
  menu.SandboxYearSelectDropdown.value = 1;
  menu.AxisIndustryDropdown.value = 0;
  menu.AlliedIndustryDropdown.value = 3;
  menu.AxisArmyDropdown.value = 3;
  menu.AlliedSeaDropdown.value = 0;
  menu.SandboxDifficultyDropdown.value = 1;
  menu.SandboxBaseOwnershipDropdown.value = 4;
  menu.SandboxInfrastructureDropdown.value = 3;
  menu.StartSandbox();
  EXPECT_TRUE(SandboxManager::SandboxEnabled);
  EXPECT_TRUE(GameLogic::NewGame);
  EXPECT_EQ(GameLogic::Campaign, "CoralSea2");
  EXPECT_EQ(GameLogic::Difficulty, 0);  // the sandbox keeps its own
  EXPECT_EQ(SandboxManager::Difficulty, 1);
  EXPECT_EQ(GameLogic::PlayerCount, 2);
  EXPECT_EQ(SandboxManager::PlayerTeam, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(SandboxManager::StartMonth, 12);
  EXPECT_EQ(SandboxManager::StartYear, 1941);
  EXPECT_EQ(SandboxManager::AxisIndustry, 250);
  EXPECT_EQ(SandboxManager::AlliedIndustry, 1000);
  EXPECT_EQ(SandboxManager::AxisArmy, 3);
  EXPECT_EQ(SandboxManager::AlliedSea, 0);
  EXPECT_EQ(SandboxManager::BaseOwnership, 4);
  EXPECT_EQ(SandboxManager::InfrastructureLevel, 3.0f);
}

}  // namespace
}  // namespace ironstrait
