// A sandbox's set-up: its dates and turn length, industry, the players' side and
// difficulty, infrastructure by setting, ownership by mode (front lines spreading along
// the land routes, balanced sides, drawn nations) and the one diplomacy level; and the
// weather roll by season and hemisphere, with snow strictly below half a degree.
#include <gtest/gtest.h>

#include "support/engine_game.h"
#include "world/sandbox_manager.h"

namespace ironstrait {
namespace {

using testing::EngineGame;

TEST(Sandbox, DatesIndustryAndSettings) {
  EngineGame g;
  g.Land("A", 0, 0, 0);
  g.Land("B", 300, 0, 1);
  g.Initialise();
  SandboxManager::AxisIndustry = 321;
  SandboxManager::AlliedIndustry = 654;
  SandboxManager::PlayerTeam = {0, 1};
  SandboxManager::Difficulty = 1;
  SandboxManager::DiplomacyLevel = Nations::DIPLOMACY_NEUTRAL;
  Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  g.victory.HistoricalWarDeclarations = true;
  g.victory.AllowNavalMoves = {false, false};
  g.game.SetupSandbox();
  EXPECT_EQ(g.game.date, Date::Make(1942, 1, 1));
  EXPECT_EQ(g.game.CalculateDateInt(0), 505);
  EXPECT_EQ(g.game.TimeIncrement, 30);
  EXPECT_EQ(g.game.DisplayTimeIncrement, 30);
  EXPECT_EQ(g.game.IndustryScore, (std::array<int, 2>{321, 654}));
  EXPECT_EQ(GameLogic::PlayerTeam, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(GameLogic::Difficulty, 1);
  EXPECT_TRUE(g.game.DynamicIndustry);
  EXPECT_EQ(g.ai.ScenarioAggression, 140);
  EXPECT_TRUE(g.victory.Naval);
  EXPECT_EQ(g.victory.AllowNavalMoves, (std::array<bool, 2>{true, true}));
  EXPECT_FALSE(g.victory.HistoricalWarDeclarations);
  EXPECT_TRUE(g.victory.NuclearWeapons);
  for (int s : Nations::DiplomaticStatus) EXPECT_EQ(s, Nations::DIPLOMACY_NEUTRAL);
  for (const Location* l : g.map.lman->location) {
    EXPECT_GE(l->StrategicValue, 0);
    EXPECT_LE(l->StrategicValue, 49);
  }
}

// Infrastructure by setting: 0 none, 1 halved, 2 as on the map, 3 half as much again
// (capped), 4 everything at the top.
TEST(Sandbox, InfrastructureBySetting) {
  struct Case {
    float setting, before, after;
  };
  const Case cases[] = {{0, 80, 0},  {1, 80, 40},  {2, 80, 80}, {3, 80, 100},
                        {3, 40, 60}, {4, 10, 100}, {4, 0, 100}, {3, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setting) + " " + std::to_string(c.before));
    EngineGame g;
    Location* l = g.Land("A", 0, 0, 1);
    g.Initialise();
    l->InfrastructureLevel = c.before;
    SandboxManager::InfrastructureLevel = c.setting;
    g.game.SetupSandbox();
    EXPECT_EQ(l->InfrastructureLevel, c.after);
  }
}

// Front lines: each land route may hand its far end this place's side, and later places
// see the earlier changes, so one draw after another carries a side two steps on.
TEST(Sandbox, FrontLinesSpreadAlongRoutes) {
  EngineGame g;
  Location* a = g.Land("A", 0, 0, 0);
  Location* b = g.Land("B", 300, 0, 1);
  Location* c = g.Land("C", 600, 0, 1);
  testing::FixtureMap::Land(a, b);
  testing::FixtureMap::Land(b, c);
  g.Initialise();
  SandboxManager::BaseOwnership = SandboxManager::RANDOM_FRONTLINES;
  Random::Script({10, 10, 10, 10});  // A-B, B's two routes, C-B: every draw below 20
  g.game.SetupSandbox();
  EXPECT_EQ(b->Team, 0);
  EXPECT_EQ(c->Team, 0);

  EngineGame h;
  Location* x = h.Land("X", 0, 0, 0);
  Location* y = h.Land("Y", 300, 0, 1);
  testing::FixtureMap::Land(x, y);
  h.Initialise();
  Random::Script({20, 20});  // 20 is not below 20: nothing changes hands
  h.game.SetupSandbox();
  EXPECT_EQ(y->Team, 1);
}

// Balanced sides: on a one-place map the first pick goes to the Allies (both totals 0) and
// ends the picking; every place ends on one side; mode 3 keeps the nations.
TEST(Sandbox, BalancedSides) {
  EngineGame g;
  Location* only = g.Land("Only", 0, 0, 0);
  only->Nationality = Nations::THAILAND;
  g.Initialise();
  SandboxManager::BaseOwnership = SandboxManager::RANDOM_BASE_TEAMS;
  Random::Script({0, 17});  // the pick, then the strategic value
  g.game.SetupSandbox();
  EXPECT_EQ(only->Team, Teams::ALLIED);
  EXPECT_EQ(only->Nationality, Nations::THAILAND);
  EXPECT_EQ(only->StrategicValue, 17);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);

  for (int mode : {SandboxManager::RANDOM_NATIONS, SandboxManager::RANDOM_BASE_TEAMS,
                   SandboxManager::RANDOM_FULL}) {
    SCOPED_TRACE(mode);
    EngineGame big;
    for (int i = 0; i < 12; i++) {
      Location* l = big.Land("P" + std::to_string(i), 300.0f * static_cast<float>(i), 0, 0);
      l->Size = 10 * (i + 1);
      if (i > 0) testing::FixtureMap::Land(l, big.map["P" + std::to_string(i - 1)]);
    }
    big.Initialise();
    SandboxManager::BaseOwnership = mode;
    big.game.SetupSandbox();
    int axis = 0;
    for (const Location* l : big.map.lman->location) {
      EXPECT_TRUE(l->Team == 0 || l->Team == 1);
      axis += l->Team == 0;
    }
    if (mode == SandboxManager::RANDOM_BASE_TEAMS) {
      EXPECT_GT(axis, 0);
      EXPECT_LT(axis, 12);
    }
  }
}

// Drawn nations skip Japan and the two Chinas, and stop at a nation of the place's side.
TEST(Sandbox, DrawnNationsFitTheSide) {
  EngineGame g;
  Location* only = g.Land("Only", 0, 0, 0);
  g.Initialise();
  SandboxManager::BaseOwnership = SandboxManager::RANDOM_FULL;
  // The pick; Japan, Communist China and the Republic redrawn to the United States; then the
  // strategic value.
  Random::Script(
      {0, Nations::JAPAN, Nations::COMMUNIST_CHINA, Nations::REPUBLIC_OF_CHINA, Nations::US, 5});
  g.game.SetupSandbox();
  EXPECT_EQ(only->Team, Teams::ALLIED);
  EXPECT_EQ(only->Nationality, Nations::US);
  EXPECT_EQ(only->StrategicValue, 5);
}

// The weather by the season and the hemisphere of the place.
TEST(Weather, SeasonAndHemisphere) {
  struct Case {
    Date date;
    float yKm;
    float lo, hi;
  };
  const Case cases[] = {{Date::Make(1943, 8, 1), 0, 25, 35},
                        {Date::Make(1943, 1, 30), 0, 5, 15},
                        {Date::Make(1943, 8, 1), -1000, 5, 15},
                        {Date::Make(1943, 1, 30), -1000, 25, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToIsoString() + " " + std::to_string(c.yKm));
    for (uint64_t seed = 1; seed <= 20; seed++) {
      EngineGame g;
      Location* l = g.Land("A", 0, c.yKm, 1);
      l->AverageTemperature = 20;
      l->TemperatureRange = 10;
      g.Initialise();
      g.game.date = c.date;
      Random::Seed(seed);
      g.game.UpdateWeather();
      EXPECT_GE(l->Temperature, c.lo);
      EXPECT_LE(l->Temperature, c.hi);
      EXPECT_EQ(l->SnowCovered, l->Temperature < 0.5f);
    }
  }
}

TEST(Weather, SnowStrictlyBelowHalfADegree) {
  for (float average : {0.5f, 0.49f}) {
    EngineGame g;
    Location* l = g.Land("A", 0, 0, 1);
    l->AverageTemperature = average;
    l->TemperatureRange = 0;
    l->AverageWeatherQuality = 50;
    g.Initialise();
    g.game.date = Date::Make(1943, 8, 1);
    Random::Script({0, 0, 0});  // the map's offset, the place's spread, its weather draw
    g.game.UpdateWeather();
    EXPECT_EQ(l->Temperature, average);
    EXPECT_EQ(l->SnowCovered, average < 0.5f);
    EXPECT_NEAR(l->WeatherQuality, 60, 0.01);
  }
}

}  // namespace
}  // namespace ironstrait
