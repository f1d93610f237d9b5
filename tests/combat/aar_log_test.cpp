// The report's log text: the two opening lines a new report writes, the closing period a
// line gets unless it ends in "." or ":", and the paragraph a change of category starts.
#include <gtest/gtest.h>

#include "combat/aar.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/location.h"

namespace ironstrait {
namespace {

// Checks the text a report builds up in GetLog. Each test makes its own report, with or without a
// location, feeds it lines through AddLogLine and compares the whole log exactly. The category
// passed with a line is compared with the report's CurrentCategory, so the result depends on the
// order of calls.
class AARLog : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
};

TEST_F(AARLog, OpensWithAnEmptyLineThenWeatherAndAirEffectiveness) {
  // Worked through for 20 degrees and weather 70: 170 - 0 + 84 - 39 = 215, and 215 / 220 rounds to
  // 98%. For 12 and 50: 170 - 24 + 60 - 31 = 175, and 175 / 220 = 79.5% is rounded up to 80%.
  struct Case {
    float temperature, weather;
    const char* expected;
  };
  // (170 - 3|T - 20| + 1.2 min(W, 70) - max(0.01 T W + 25, 0)) / 220, as a whole percent.
  const Case cases[] = {
      {20, 70,
       "\nWeather in Rabaul: Clear, 20°C.\nAir operations conducted with 98% effectiveness.\n"},
      {12, 50,
       "\nWeather in Rabaul: Scattered clouds, 12°C.\nAir operations conducted with 80% "
       "effectiveness.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Location l = testing::LandLocation("Rabaul", 50);
    l.Temperature = c.temperature;
    l.WeatherQuality = c.weather;
    AAR r(&l);
    EXPECT_EQ(r.GetLog(), c.expected);
    EXPECT_EQ(r.CurrentCategory, AAR::CATEGORY_INIT);
    EXPECT_FALSE(r.Interesting);
  }
}

// With no location there is no weather to describe, so the opening is left out and the category
// stays at 0 instead of moving to CATEGORY_INIT.
TEST_F(AARLog, AReportWithoutLocationStartsEmpty) {
  AAR r(nullptr);
  EXPECT_EQ(r.GetLog(), "");
  EXPECT_EQ(r.CurrentCategory, 0);
  EXPECT_EQ(r.DefendingTeam, Teams::ALLIED);
}

TEST_F(AARLog, ALineGetsItsPeriodUnlessItEndsInPeriodOrColon) {
  struct Case {
    const char* message;
    const char* expected;
  };
  const Case cases[] = {
      {"Rabaul falls", "Rabaul falls.\n"},
      {"Allied combat effectiveness:", "Allied combat effectiveness:\n"},
      {"The battle concludes.", "The battle concludes.\n"},
      {"Axis forces begin the attack...", "Axis forces begin the attack...\n"},
      {"\tMorale: +12%", "\tMorale: +12%.\n"},
      {"Ships present:\n", "Ships present:\n.\n"},  // only the last character counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh report for each case keeps earlier lines out of the comparison.
    AAR r(nullptr);
    r.AddLogLine(c.message, AAR::CATEGORY_CAP);  // the category a new report starts in
    EXPECT_EQ(r.GetLog(), c.expected);
  }
}

// A line is compared with the category just before it, not with those seen earlier, so going back
// to ground combat opens a third paragraph.
TEST_F(AARLog, EveryChangeOfCategoryStartsAParagraph) {
  AAR r(nullptr);
  r.AddLogLine("Ground combat in Buna: Allied assault", AAR::CATEGORY_GROUNDCOMBAT);
  r.AddLogLine("The battle concludes.", AAR::CATEGORY_GROUNDCOMBAT);
  r.AddLogLine("Buna captured", AAR::CATEGORY_ENDTURN);
  r.AddLogLine("Ground combat in Buna: Axis assault", AAR::CATEGORY_GROUNDCOMBAT);
  EXPECT_EQ(r.GetLog(),
            "\nGround combat in Buna: Allied assault.\nThe battle concludes.\n"
            "\nBuna captured.\n"
            "\nGround combat in Buna: Axis assault.\n");
  EXPECT_EQ(r.CurrentCategory, AAR::CATEGORY_GROUNDCOMBAT);
}

// The opening leaves the report in CATEGORY_INIT, so the first combat line already counts as a
// change.
TEST_F(AARLog, FirstLineAfterTheOpeningStartsAParagraph) {
  Location l = testing::LandLocation("Buna", 50);
  l.Temperature = 20;
  l.WeatherQuality = 70;
  AAR r(&l);
  r.AddLogLine("Ground combat in Buna: Allied assault", AAR::CATEGORY_GROUNDCOMBAT);
  EXPECT_EQ(r.GetLog(),
            "\nWeather in Buna: Clear, 20°C.\nAir operations conducted with 98% effectiveness.\n"
            "\nGround combat in Buna: Allied assault.\n");
}

}  // namespace
}  // namespace ironstrait
