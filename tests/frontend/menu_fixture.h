#pragma once
// A menu in a data folder of its own, with every setting the menu hands over back at its
// start-up value before and after each test, and the missions its tests play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/save_file.h"
#include "frontend/menu_manager.h"
#include "frontend/music_manager.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"

namespace ironstrait::testing {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    folder_ = std::filesystem::temp_directory_path() /
              ("ironstrait-menu-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Files::SetDataFolder(folder_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    Reset();
  }
  static void Reset() {
    ResetAllStatics();
    MusicManager::ResetStatics();
    Audio::ResetStatics();
    Log::Enabled = true;
  }

  std::string Folder() const { return folder_.string(); }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(Files::WriteAllText(Folder() + "/" + name, text));
  }
  std::string Read(const std::string& name) {
    return Files::ReadAllText(Folder() + "/" + name).value_or("<missing>");
  }

  // A mission the game's loader takes whole, as the editor saves one: a campaign's own
  // record marked as a mission, last changed at `modified`. Starting the campaign leaves its
  // statics behind; they are put back after it, the data folder kept.
  std::string PlayableMission(const std::string& name, const std::string& description,
                              const Date& modified) {
    std::string text;
    {
      GameSession g;
      const CampaignSetupResult r = g.StartCampaign("Philippines");
      EXPECT_TRUE(r.Ok) << r.Error;
      SaveFile f = BuildSaveFile(g.game, modified);
      f.CustomMission = true;
      f.CustomMissionName = name;
      f.CustomMissionDescription = description;
      text = SaveFileToText(f);
    }
    ResetAllStatics();
    Files::SetDataFolder(Folder());
    return text;
  }

  MenuManager menu;

 private:
  std::filesystem::path folder_;
};

}  // namespace ironstrait::testing
