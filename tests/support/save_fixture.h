#pragma once
// Real games for the save and load tests: a campaign set up through the headless game
// screen, its save text with a fixed modification time, and a data folder of the test's
// own so that no slot of the machine is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/save_file.h"
#include "harness/game_digest.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"

namespace ironstrait::testing {

inline const Date kSavedAt = Date{1999, 12, 31, 23, 59, 58};

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    Log::Enabled = true;
    folder_ = std::filesystem::temp_directory_path() /
              ("ironstrait-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Files::SetDataFolder(folder_.string());
    Random::Seed(11);
  }
  void TearDown() override {
    BackgroundWriter::WaitAll();
    std::filesystem::remove_all(folder_);
    ResetAllStatics();
  }

  std::string Folder() const { return folder_.string(); }

  // A fresh game screen, as a new screen brings one.
  GameSession& Fresh() {
    games_.push_back(std::make_unique<GameSession>());
    return *games_.back();
  }
  GameSession& NewGame(const std::string& key, int turns = 0) {
    GameSession& g = Fresh();
    const CampaignSetupResult r = g.StartCampaign(key);
    EXPECT_TRUE(r.Ok) << r.Error;
    g.StepUntilOrders();
    for (int t = 0; t < turns; t++) g.PlayTurn();
    return g;
  }
  static std::string Text(GameSession& g) {
    return SaveFileToText(BuildSaveFile(g.game, kSavedAt));
  }
  static SaveFile Record(GameSession& g) { return BuildSaveFile(g.game, kSavedAt); }

  // Loads `text` into a fresh game screen; a load that fails is a test failure.
  GameSession& Loaded(const std::string& text) {
    GameSession& g = Fresh();
    const LoadResult r = g.StartSaveText(text);
    EXPECT_TRUE(r.Ok) << r.Error;
    return g;
  }
  GameSession& Loaded(const SaveFile& f) { return Loaded(SaveFileToText(f)); }

 private:
  std::filesystem::path folder_;
  // Older games stay alive: their units live in the shared arena until the statics reset.
  std::vector<std::unique_ptr<GameSession>> games_;
};

}  // namespace ironstrait::testing
