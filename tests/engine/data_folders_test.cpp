// The maps and orders of battle are read from the data folder the program found
// (platform/data_root.h), not from the working folder, after every reset of the statics.
#include <gtest/gtest.h>

#include <filesystem>

#include "campaigns/campaign_units.h"
#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "session/reset_all_statics.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

TEST(DataFolders, ResetStaticsPointIntoTheFoundDataFolder) {
  GameLogic::MapFolder = "elsewhere";
  CampaignUnits::DataFolder = "elsewhere";
  ResetAllStatics();
  EXPECT_EQ(GameLogic::MapFolder, DataRoot::Path("maps"));
  EXPECT_EQ(CampaignUnits::DataFolder, DataRoot::Path("oob"));
  EXPECT_TRUE(fs::path(GameLogic::MapFolder).is_absolute()) << GameLogic::MapFolder;
  EXPECT_TRUE(fs::exists(fs::path(GameLogic::MapFolder) / "CoralSea.json"));
  EXPECT_TRUE(fs::exists(fs::path(CampaignUnits::DataFolder) / "CoralSea.txt"));
}

}  // namespace
}  // namespace ironstrait
