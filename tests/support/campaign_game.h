#pragma once
// A campaign set up as a new game would be, for the builder's tests: the key's own map from
// data/maps, its start date, the shipped orders of battle, an empty registry and a fixed
// seed. Nothing is built until the test calls SetupCampaignUnits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaigns/campaign_units.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "support/fixture_map.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {

struct CampaignGame {
  FixtureMap map;
  UnitManager registry;

  explicit CampaignGame(const std::string& key, uint64_t seed = 11) {
    // Map files are named after the key with its blanks written as '_'.
    std::string file = key;
    for (char& c : file) {
      if (c == ' ') c = '_';
    }
    const MapLoadResult r =
        map.LoadKeyFrom(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps", file);
    EXPECT_TRUE(r.Ok) << r.Error;
    VictoryCondition victory;
    EXPECT_TRUE(ReadVictoryCondition(r.Victory, file + ".json", map.lman, victory).Ok);
    CampaignUnits::DataFolder = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/oob";
    Random::Seed(seed);
    GameLogic::Campaign = key;
    GameLogic::DateStatic = Utilities::DateInt(victory.StartMonth, victory.StartYear);
    registry.lman = map.lman;
    registry.InitialiseUnits();
  }
};

}  // namespace ironstrait::testing
