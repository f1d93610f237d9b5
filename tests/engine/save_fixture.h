#pragma once
// Real games for the save and load tests: a campaign set up through the headless game
// screen, its save text with a fixed modification time, and a data folder of the test's
// own so that no slot of the machine is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/game_digest.h"
#include "engine/headless_game.h"
#include "engine/reset_all_statics.h"
#include "engine/save_file.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"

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
  HeadlessGame& Fresh() {
    games_.push_back(std::make_unique<HeadlessGame>());
    return *games_.back();
  }
  HeadlessGame& NewGame(const std::string& key, int turns = 0) {
    HeadlessGame& g = Fresh();
    const CampaignSetupResult r = g.StartNewGame(key);
    EXPECT_TRUE(r.Ok) << r.Error;
    for (int t = 0; t < turns; t++) g.EndTurn();
    return g;
  }
  static std::string Text(HeadlessGame& g) {
    return SaveFileToText(BuildSaveFile(g.game, kSavedAt));
  }
  static SaveFile Record(HeadlessGame& g) { return BuildSaveFile(g.game, kSavedAt); }

  // Loads `text` into a fresh game screen; a load that fails is a test failure.
  HeadlessGame& Loaded(const std::string& text) {
    HeadlessGame& g = Fresh();
    const LoadResult r = LoadSaveText(g.game, text);
    EXPECT_TRUE(r.Ok) << r.Error;
    return g;
  }
  HeadlessGame& Loaded(const SaveFile& f) { return Loaded(SaveFileToText(f)); }

 private:
  std::filesystem::path folder_;
  // Older games stay alive: their units live in the shared arena until the statics reset.
  std::vector<std::unique_ptr<HeadlessGame>> games_;
};

}  // namespace ironstrait::testing
