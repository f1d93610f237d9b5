#pragma once
// A real campaign set up as the headless runner sets it up, for the whole-game checks: the
// Philippines map has divisions, squadrons and task forces of both sides on a few places.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"

namespace ironstrait::testing {

struct SoakGame {
  LocalisationManager texts;
  std::unique_ptr<GameSession> game;

  // Without computer players, as the runner plays random orders: the table then holds no
  // orders of theirs from the first turn.
  explicit SoakGame(const std::string& key = "Philippines", uint64_t seed = 3,
                    bool computerPlayers = true) {
    ResetAllStatics();
    texts.SetLanguage();
    Log::Enabled = false;
    Random::Seed(seed);
    game = std::make_unique<GameSession>();
    if (!computerPlayers) game->game.ai = game->game.fai = nullptr;
    const CampaignSetupResult r = game->StartCampaign(key);
    EXPECT_TRUE(r.Ok) << r.Error;
    game->StepUntilOrders();
  }
  GameLogic& logic() { return game->game; }
  UnitManager& units() { return *game->uman; }
};

}  // namespace ironstrait::testing
