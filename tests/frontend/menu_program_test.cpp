// The program's round trip through its scenes and frame loop: the menu comes up, a campaign
// is started from it into a slot, the game screen opens it, the game is saved and left, the
// menu comes back with the slot labelled, and the game is continued from that slot.
#include <gtest/gtest.h>

#include "engine/save_file.h"
#include "frame_loop.h"
#include "game_scenes.h"
#include "menu_fixture.h"
#include "platform/render/headless_backend.h"
#include "screen/ui_manager.h"
#include "world/localisation_manager.h"

namespace ironstrait::testing {
namespace {

class MenuProgramTest : public MenuTest {
 protected:
  void TearDown() override {
    GameStart::Active.reset();
    GameDriver::LeaveRequested = false;
    GameStart::QuitRequested = false;
    GameStart::FromMenu = false;
    MenuTest::TearDown();
  }
  // Frames until the scene `name` is up and no load runs.
  void RunUntil(FrameLoop& loop, SceneManager& scenes, const std::string& name) {
    for (int i = 0; i < 300; ++i) {
      ASSERT_TRUE(loop.RunFrame());
      ASSERT_TRUE(AfterFrame(scenes));
      if (!scenes.Loading() && scenes.CurrentName() == name) return;
    }
    FAIL() << "no " << name << " scene after 300 frames";
  }
};

TEST_F(MenuProgramTest, StartSaveLeaveAndContinueFromTheSlot) {
  LocalisationManager texts;
  texts.SetLanguage();
  HeadlessWindow window({1280, 720});
  SceneManager scenes;
  RegisterScenes(scenes, window);
  ASSERT_TRUE(scenes.Load("Menu"));
  FrameLoop loop(window, scenes);
  loop.Paced = false;
  ASSERT_NE(GameStart::ActiveMenu, nullptr);
  MenuScreen* menu = GameStart::ActiveMenu->Screen;
  ASSERT_NE(menu, nullptr);

  menu->ShowCampaignSelect();
  menu->mm.CampaignSelectDropdown.value = 3;  // Coral Sea
  menu->mm.UpdateCampaignDescription();
  menu->mm.TeamSelectDropdown.value = 0;
  menu->StartCampaign();
  ASSERT_TRUE(menu->StartGame(2));
  RunUntil(loop, scenes, "Game");
  ASSERT_TRUE(GameStart::Error.empty()) << GameStart::Error;
  auto driver = GameStart::Active.lock();
  ASSERT_NE(driver, nullptr);
  UIManager* ui = driver->Screen();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_TRUE(ui->GameStarted);
  EXPECT_EQ(GameLogic::Campaign, "CoralSea2");
  EXPECT_EQ(ui->Team, 0);
  const SaveResult saved = SaveGameToSlot(*ui->Game);
  ASSERT_TRUE(saved.Ok) << saved.Error;
  driver.reset();
  ui->ReturnToMenu();
  ASSERT_TRUE(AfterFrame(scenes));
  EXPECT_EQ(scenes.CurrentName(), "Menu");
  EXPECT_TRUE(GameStart::Active.expired()) << "the game went with its scene";

  menu = GameStart::ActiveMenu->Screen;
  ASSERT_TRUE(menu->mm.ValidSave[2]);
  EXPECT_NE(menu->mm.SaveSlotLabel[2].find("Coral Sea"), std::string::npos);
  menu->ContinueGame();
  ASSERT_TRUE(menu->StartGame(2));
  RunUntil(loop, scenes, "Game");
  driver = GameStart::Active.lock();
  ASSERT_NE(driver, nullptr);
  loop.RunFrame();
  EXPECT_TRUE(driver->Screen()->GameStarted);
  EXPECT_FALSE(GameDriver::LeaveRequested) << "the saved game loaded";
  EXPECT_EQ(driver->Screen()->Team, 0);

  // The menu's quit ends the main loop.
  driver.reset();
  GameStart::QuitRequested = true;
  EXPECT_FALSE(AfterFrame(scenes));
}

}  // namespace
}  // namespace ironstrait::testing
