// The static state in its three parts: a new game's reset clears the game state and keeps the
// menu's settings and the run's own (the options' switches among them); the settings' reset clears
// only the settings; the whole reset leaves the program as it starts.
#include <gtest/gtest.h>

#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "session/reset_all_statics.h"
#include "world/game_settings.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    // A game in progress, started from settings the menu changed, in a run of its own.
    GameSettings::Campaign = "CoralSea";
    GameSettings::PlayerTeam = {0, 1};
    GameSettings::PlayerCount = 2;
    SandboxManager::SandboxEnabled = true;
    SandboxManager::AxisArmy = 3;
    GameInProgress::DateStatic = 500;
    GameInProgress::RANGE_FACTOR = 0.8f;
    Nations::DiplomaticStatus[3] = Nations::DIPLOMACY_AT_WAR;
    Teams::AxisTeamNation = 4;
    LocationManager::Distance = {1, 2, 3, 4};
    LocationManager::DistanceCount = 2;
    Order::OrderCount = 17;
    GameLogic::MapFolder = "elsewhere/maps";
    // The options the player chose in the menu.
    MapManager::MAP_STYLE = 4;
    MapManager::SHOW_LABELS = false;
    Utilities::USE_IMPERIAL = true;
  }
  void TearDown() override { ResetAllStatics(); }

  static void ExpectSettingsKept() {
    EXPECT_EQ(GameSettings::Campaign, "CoralSea");
    EXPECT_EQ(GameSettings::PlayerTeam, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(GameSettings::PlayerCount, 2);
    EXPECT_TRUE(SandboxManager::SandboxEnabled);
    EXPECT_EQ(SandboxManager::AxisArmy, 3);
  }
  static void ExpectGameKept() {
    EXPECT_EQ(GameInProgress::DateStatic, 500);
    EXPECT_EQ(Nations::DiplomaticStatus[3], Nations::DIPLOMACY_AT_WAR);
    EXPECT_EQ(LocationManager::DistanceCount, 2);
    EXPECT_EQ(Order::OrderCount, 17);
  }
};

TEST_F(ResetTest, ANewGameResetsTheGameAndReadsTheSettings) {
  ResetGameState();
  EXPECT_EQ(GameInProgress::DateStatic, -1);
  EXPECT_EQ(GameInProgress::RANGE_FACTOR, 0.5f);
  EXPECT_EQ(Nations::DiplomaticStatus[3], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(Teams::AxisTeamNation, Nations::NONE);
  EXPECT_TRUE(LocationManager::Distance.empty());
  EXPECT_EQ(LocationManager::DistanceCount, 0);
  EXPECT_EQ(Order::OrderCount, 0);
  ExpectSettingsKept();
  EXPECT_EQ(GameLogic::MapFolder, "elsewhere/maps");  // the run's own
  EXPECT_EQ(MapManager::MAP_STYLE, 4);
  EXPECT_FALSE(MapManager::SHOW_LABELS);
  EXPECT_TRUE(Utilities::USE_IMPERIAL);
}

TEST_F(ResetTest, TheSettingsResetLeavesTheGame) {
  ResetStartSettings();
  EXPECT_EQ(GameSettings::Campaign, "Downfall3");
  EXPECT_EQ(GameSettings::PlayerTeam, (std::array<int, 2>{1, -1}));
  EXPECT_EQ(GameSettings::PlayerCount, 1);
  EXPECT_FALSE(SandboxManager::SandboxEnabled);
  EXPECT_EQ(SandboxManager::AxisArmy, 1);
  ExpectGameKept();
}

TEST_F(ResetTest, TheWholeResetIsProgramStart) {
  ResetAllStatics();
  EXPECT_EQ(GameSettings::Campaign, "Downfall3");
  EXPECT_FALSE(SandboxManager::SandboxEnabled);
  EXPECT_EQ(GameInProgress::DateStatic, -1);
  EXPECT_EQ(Order::OrderCount, 0);
  EXPECT_EQ(GameLogic::MapFolder, DataRoot::Path("maps"));
  EXPECT_EQ(MapManager::MAP_STYLE, 0);
  EXPECT_TRUE(MapManager::SHOW_LABELS);
  EXPECT_FALSE(Utilities::USE_IMPERIAL);
}

}  // namespace
}  // namespace ironstrait
