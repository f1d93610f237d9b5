// The scenario's aggression divides the value of own bases and the fighter cover they want,
// so a 0 from a campaign map or a loaded file is held at 1: the rankings and excess figures
// stay finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "ai_game.h"
#include "engine/save_file.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "world/localisation_manager.h"

namespace ironstrait {
namespace {

TEST(AIAggressionFloor, HoldsAtOne) {
  struct Case {
    float given;
    float held;
  };
  const Case cases[] = {{0, 1}, {-20, 1},  {0.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1},
                        {1, 1}, {140, 140}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    AI ai;
    ai.SetScenarioAggression(c.given);
    EXPECT_EQ(ai.ScenarioAggression, c.held);
  }
}

// A saved game whose aggression settings are 0 loads with both opponents at 1, and their
// next run ranks every location with a finite value.
TEST(AIAggressionFloor, LoadedZeroGivesFiniteRankings) {
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  Log::Enabled = false;
  Random::Seed(9);
  std::string saved;
  {
    GameSession first;
    const auto r0 = first.StartCampaign("Philippines");
    ASSERT_TRUE(r0.Ok) << r0.Error;
    first.StepUntilOrders();
    SaveFile f = BuildSaveFile(first.game, Date::Make(2000, 1, 1));
    f.AxisAIAggression = 0;
    f.AlliedAIAggression = 0;
    saved = SaveFileToText(f);
  }
  GameSession second;
  testing::TestAI ai;
  ai.Game = &second.game;
  second.game.ai = &ai;
  ASSERT_TRUE(LoadSaveText(second.game, saved).Ok);
  EXPECT_EQ(ai.ScenarioAggression, 1);
  EXPECT_EQ(second.fai.ScenarioAggression, 1);
  ai.CalculateAIOrders();
  ASSERT_FALSE(ai.RankedLocationValue.empty());
  for (float v : ai.LocationValue) EXPECT_TRUE(std::isfinite(v));
  for (float v : ai.ExcessAA) EXPECT_TRUE(std::isfinite(v));
  second.game.ai = &second.ai;
}

}  // namespace
}  // namespace ironstrait
