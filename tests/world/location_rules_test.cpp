// The rules a location derives from its own fields: airfield bands, damage, effective base
// size, mines, reconnaissance, weather factors and the location tab's texts.
#include <gtest/gtest.h>

#include <cmath>

#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/nations.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

// Checks rules of a Location by building one with testing::LandLocation, overwriting the fields a
// rule reads and comparing the result with figures worked out by hand. Most tests walk a table of
// cases, and SCOPED_TRACE puts the current case into a failure message. Where a case loop builds a
// Location, it builds a fresh one each time, since AddDamage changes its object and leftovers
// would distort the next case. ResetAllStatics runs before and after each test because some rules
// depend on static state, such as the unit switch.
class LocationRules : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

// Each band edge belongs to the band above it; above 100 (after the set-up raise) is still an
// airport.
TEST_F(LocationRules, AirbaseCapacityFollowsInfrastructureBands) {
  struct Case {
    float level;
    int capacity;
  };
  // Values just under an edge, such as 29.9, prove that the level is not rounded before the band
  // is chosen: it still gives 2, while 30 gives 4.
  const Case cases[] = {{0, 0},  {9.9f, 0},  {10, 2},  {29.9f, 2}, {30, 4},  {49.9f, 4},
                        {50, 8}, {79.9f, 8}, {80, 20}, {100, 20},  {104, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(testing::LandLocation("Test", c.level).GetAirbaseCapacity(), c.capacity);
  }
}

// Damage is a percentage taken off Size, and the fraction is dropped, not rounded: 50 at 25% is
// 37.5 and gives 37, 9 at 50% is 4.5 and gives 4.
TEST_F(LocationRules, EffectiveBaseSizeTruncatesAfterDamage) {
  struct Case {
    int size;
    float damage;
    int effective;
  };
  const Case cases[] = {{50, 25, 37}, {50, 0, 50}, {50, 100, 0}, {9, 50, 4}, {0, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.damage));
    // The helper's number is the infrastructure level, not the base size, so Size has to be set
    // separately.
    Location l = testing::LandLocation("Test", 50);
    l.Size = c.size;
    l.Damage = c.damage;
    EXPECT_EQ(l.EffectiveBaseSize(), c.effective);
  }
}

// The expected values fit a hit of amount * 100 / (Size + 1), so a small base suffers more from
// the same strike. The hit is added to Damage, which stops at 100, and infrastructure is
// multiplied by 1 - 0.002 * hit.
TEST_F(LocationRules, AddDamageScalesBySizeAndClamps) {
  Location l = testing::LandLocation("Test", 50);
  l.Size = 9;
  // 10 * 100 / (9 + 1) = 100, which leaves 50 * (1 - 0.2) = 40 of the infrastructure.
  EXPECT_FLOAT_EQ(l.AddDamage(10), 100.0f);
  EXPECT_FLOAT_EQ(l.Damage, 100.0f);
  EXPECT_FLOAT_EQ(l.InfrastructureLevel, 40.0f);  // x 0.8

  Location big = testing::LandLocation("Big", 80);
  big.Size = 99;
  EXPECT_FLOAT_EQ(big.AddDamage(5), 5.0f);
  EXPECT_FLOAT_EQ(big.Damage, 5.0f);
  EXPECT_FLOAT_EQ(big.InfrastructureLevel, 80.0f * (1.0f - 0.002f * 5.0f));

  // A very heavy strike takes the infrastructure to zero, not below.
  Location small = testing::LandLocation("Small", 50);
  // Size 0 makes the hit 10 * 100 / 1 = 1000. The infrastructure factor uses this unclamped hit: 1
  // - 2 = -1, held at zero. With the clamped 100 the level would end at 40 instead.
  small.Size = 0;
  small.AddDamage(10);
  EXPECT_FLOAT_EQ(small.Damage, 100.0f);
  EXPECT_FLOAT_EQ(small.InfrastructureLevel, 0.0f);
}

// A base of size -1 would divide by zero; it counts as size 0 and the result stays finite.
TEST_F(LocationRules, AddDamageOnNegativeSizeStaysFinite) {
  Location l = testing::LandLocation("Test", 50);
  l.Size = -1;
  const float d = l.AddDamage(1);
  EXPECT_TRUE(std::isfinite(d));
  // Counted as size 0, the hit is 1 * 100 / 1 = 100, so damage and infrastructure end as they do
  // for the size 9 base above.
  EXPECT_FLOAT_EQ(d, 100.0f);
  EXPECT_FLOAT_EQ(l.Damage, 100.0f);
  EXPECT_FLOAT_EQ(l.InfrastructureLevel, 40.0f);
}

TEST_F(LocationRules, MineImpactChanceReadsTheEnemysMines) {
  Location l = testing::LandLocation("Test", 50);
  EXPECT_FLOAT_EQ(l.MineImpactChance(Teams::AXIS), 0.0f);
  l.MinesPresent[Teams::ALLIED] = 500;
  EXPECT_NEAR(l.MineImpactChance(Teams::AXIS), 0.35f, 1e-6f);
  EXPECT_FLOAT_EQ(l.MineImpactChance(Teams::ALLIED), 0.0f);  // own mines do not threaten
  // A corrupt negative count must not reach the zero divisor at -500.
  l.MinesPresent[Teams::ALLIED] = -500;
  EXPECT_FLOAT_EQ(l.MineImpactChance(Teams::AXIS), 0.0f);
}

// The holding team has the full 1.3 whatever the intel. The other team starts at 1.0 and gains
// 0.0015 per point, so it reaches the same 1.3 at 200 and stays there.
TEST_F(LocationRules, ReconFactorOfTheOtherTeamRisesWithIntel) {
  struct Case {
    float intel;
    float factor;
  };
  const Case cases[] = {{0, 1.0f}, {100, 1.15f}, {200, 1.3f}, {500, 1.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intel);
    Location l = testing::LandLocation("Test", 50);
    l.Team = Teams::AXIS;
    l.IntelLevel[Teams::ALLIED] = c.intel;
    const auto r = l.GetReconFactor();
    EXPECT_FLOAT_EQ(r[Teams::AXIS], 1.3f);
    EXPECT_NEAR(r[Teams::ALLIED], c.factor, 1e-6f);
  }
}

// Both limits grow with LandArea up to a ceiling: 100000 for the crowding threshold and 100 for
// the infrastructure.
TEST_F(LocationRules, OvercrowdingThresholdIsCappedByTheCombatModel) {
  Location l = testing::LandLocation("Test", 50);
  l.LandArea = 10000;
  EXPECT_FLOAT_EQ(l.GetOvercrowdingThreshold(), 52000.0f);
  l.LandArea = 100000;
  EXPECT_FLOAT_EQ(l.GetOvercrowdingThreshold(), 100000.0f);
  l.LandArea = 400;
  EXPECT_FLOAT_EQ(l.GetMaxInfrastructure(), 50.0f);
  l.LandArea = 100000;
  EXPECT_FLOAT_EQ(l.GetMaxInfrastructure(), 100.0f);
}

// Snow replaces the terrain's ordinary value instead of scaling it down, so a swamp becomes easier
// to cross: 0.5 rises to 0.8.
TEST_F(LocationRules, MobilityReadsTheSnowValueOnSnow) {
  Location l = testing::LandLocation("Test", 50);
  l.Terrain =
      TerrainDictionary::GetTerrainType(static_cast<int>(TerrainDictionary::TerrainID::Swamp));
  EXPECT_FLOAT_EQ(l.GetMobilityFactor(), 0.5f);
  l.SnowCovered = true;
  EXPECT_FLOAT_EQ(l.GetMobilityFactor(), 0.8f);
}

TEST_F(LocationRules, WeatherFactors) {
  struct Case {
    float t, w, air, casualty;
  };
  // (170 - 3|T-20| + 1.2 min(W,70) - max(0.01 T W + 25, 0)) / 220 and
  // max(1 + 0.03|T-17| - 0.35, 1) + 0.003 (100 - W)
  const Case cases[] = {{20, 70, 215.0f / 220.0f, 1.09f},
                        {-20, 20, (170 - 120 + 24 - 21) / 220.0f, 1.76f + 0.24f},
                        {17, 100, (170 - 9 + 84 - 42) / 220.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Location l = testing::LandLocation("Test", 50);
    l.Temperature = c.t;
    l.WeatherQuality = c.w;
    EXPECT_NEAR(l.GetAirUnitEffectiveness(), c.air, 1e-5f);
    EXPECT_NEAR(l.GetWeatherCasualtyRate(), c.casualty, 1e-5f);
  }
}

// Snow cover changes only the wording of the wet bands below 30; a quality of 80 still reads
// "Clear" on snow. Each lower edge belongs to the better description, so 30 is "Overcast" and 29
// is "Raining".
TEST_F(LocationRules, WeatherDescriptions) {
  struct Case {
    float w;
    bool snow;
    const char* text;
  };
  const Case cases[] = {{70, false, "Clear"},
                        {69.9f, false, "Scattered clouds"},
                        {50, false, "Scattered clouds"},
                        {40, false, "Broken clouds"},
                        {30, false, "Overcast"},
                        {29, false, "Raining"},
                        {10, false, "Raining"},
                        {9, false, "Thunderstorm"},
                        {29, true, "Snowing"},
                        {9, true, "Blizzard"},
                        {80, true, "Clear"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Location l = testing::LandLocation("Test", 50);
    l.WeatherQuality = c.w;
    l.SnowCovered = c.snow;
    EXPECT_EQ(l.GetWeatherQualityDescription(), c.text);
  }
}

// Zero and negative counts both read "None", while the smallest positive value already counts as
// "Very low".
TEST_F(LocationRules, ConvoyFrequencyDescriptions) {
  const std::pair<float, const char*> cases[] = {
      {80, "Very high"},  {60, "High"}, {59.9f, "Moderate"}, {20, "Low"},
      {0.1f, "Very low"}, {0, "None"},  {-5, "None"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(Location::ConvoyFrequencyDescription(n), text) << n;
}

TEST_F(LocationRules, InfrastructureDescriptionsLeaveOutThePortInland) {
  struct Case {
    float level;
    bool landLocked;
    const char* text;
  };
  const Case cases[] = {{5, false, "No airfield or port"},
                        {10, false, "Rough airstrip (550m)"},
                        {30, false, "Airstrip (900m), small pier"},
                        {30, true, "Airstrip (900m)"},
                        {50, false, "Large airstrip (1500m), large pier"},
                        {80, false, "Multiple runways (1800m), large port facility"},
                        {80, true, "Multiple runways (1800m)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Location l = testing::LandLocation("Test", c.level);
    l.LandLocked = c.landLocked;
    EXPECT_EQ(l.GetInfrastructureDescription(), c.text);
  }
  // The static text for a bare level quotes shorter runways than the text of a Location (500m
  // against 550m at level 10) and never mentions a port. The two sets of wording must not be
  // merged.
  const std::pair<float, const char*> required[] = {{0, "None"},
                                                    {10, "a 500m airstrip"},
                                                    {30, "an 800m airstrip"},
                                                    {50, "a 1400m runway"},
                                                    {80, "a 1600m runway"}};
  for (const auto& [l, text] : required)
    EXPECT_EQ(Location::GetInfrastructureLevelDescription(l), text) << l;
}

// Above the top figure the text becomes open-ended, with a separate limit for each unit: 12000 km²
// shows as 10,000+ or 4,000+.
TEST_F(LocationRules, LandAreaInMetricAndImperialUnits) {
  Location l = testing::LandLocation("Test", 50);
  l.LandArea = 12000;
  EXPECT_EQ(l.DescribeLandArea(), "10,000+ km²");
  l.LandArea = 9000;
  EXPECT_EQ(l.DescribeLandArea(), "9,000 km²");
  // The switch is static, so it affects the Location already built and lasts beyond this test
  // unless the reset in TearDown restores it.
  Utilities::USE_IMPERIAL = true;
  EXPECT_EQ(l.DescribeLandArea(), "3,474 sq. miles");
  l.LandArea = 12000;
  EXPECT_EQ(l.DescribeLandArea(), "4,000+ sq. miles");
}

// A place keeps its own nationality while a team of the same side holds it. Under the other side
// it takes that team's default: JAPAN for AXIS, US for ALLIED.
TEST_F(LocationRules, EffectiveNationalityFollowsTheHoldingTeam) {
  Location l = testing::LandLocation("Test", 50);
  l.Nationality = Nations::AUSTRALIA;
  l.Team = Teams::ALLIED;
  EXPECT_EQ(l.EffectiveNationality(), Nations::AUSTRALIA);
  l.Team = Teams::AXIS;
  EXPECT_EQ(l.EffectiveNationality(), Nations::JAPAN);
  l.Nationality = Nations::JAPAN;
  l.Team = Teams::ALLIED;
  EXPECT_EQ(l.EffectiveNationality(), Nations::US);
}

}  // namespace
}  // namespace ironstrait
