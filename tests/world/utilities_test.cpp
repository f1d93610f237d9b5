// Text, unit and player utilities: measurement texts in both unit systems, counts,
// ordinals and percentages, lists, player control for a team, a nation and a coalition,
// coalition membership, headings and the list shuffle.
#include "world/utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "session/reset_all_statics.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

// Exercises the text helpers, the player-control and coalition rules, the heading calculation, the
// log call and the shuffle. Several of these take settings from statics rather than arguments:
// USE_IMPERIAL, DeviceCulture, PlayerTeam and PlayerNation. Tests therefore write the statics
// first and call the helper afterwards, and the fixture resets them on both sides of each test.
// The shuffle tests control the draws through Random, by script or by seed.
class UtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

TEST_F(UtilitiesTest, MeasurementsInMetricAndImperialUnits) {
  struct Case {
    bool imperial;
    // A function pointer lets one table cover four formatters, which share the signature of a
    // float in and a string out.
    std::string (*format)(float);
    float value;
    const char* text;
  };
  // The imperial rows show conversion before rounding: -10 degrees becomes -10 * 9 / 5 + 32 = 14,
  // and 1000 m becomes 3280.8, printed as 3,281 ft.
  const Case cases[] = {
      {false, Utilities::TemperatureString, -10, "-10\u00B0C"},
      {true, Utilities::TemperatureString, -10, "14\u00B0F"},
      {true, Utilities::TemperatureString, 100, "212\u00B0F"},
      {false, Utilities::DistanceString, 1000, "1,000 km"},
      {true, Utilities::DistanceString, 1000, "621 miles"},
      {false, Utilities::AltitudeString, 9144, "9,144 m"},
      {true, Utilities::AltitudeString, 1000, "3,281 ft"},
      {false, Utilities::WeightString, 1000, "1,000 kg"},
      {true, Utilities::WeightString, 1000, "2,205 lb"},
      // "N0" rounds halves to even.
      {false, Utilities::DistanceString, 2.5f, "2 km"},
      {false, Utilities::DistanceString, 3.5f, "4 km"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Must be set before the call, as the formatter receives nothing but the value.
    Utilities::USE_IMPERIAL = c.imperial;
    EXPECT_EQ(c.format(c.value), c.text);
  }
}

TEST_F(UtilitiesTest, MeasurementsUseTheDeviceCultureNotTheLanguage) {
  TextFormat::DeviceCulture = Culture::Spanish;
  // The dot is the Spanish thousands separator, so this is twelve thousand km and not a decimal
  // fraction.
  EXPECT_EQ(Utilities::DistanceString(12345), "12.345 km");
}

TEST_F(UtilitiesTest, Ordinals) {
  struct Case {
    int num;
    const char* text;
  };
  // The last two digits decide before the last one does: 11, 12, 13, 111 and 112 take "th", yet 21
  // and 101 take "st". Zero and -1 also take "th", and 1000 prints without a separator.
  const Case cases[] = {
      {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},    {12, "12th"},
      {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"}, {101, "101st"},  {111, "111th"},
      {112, "112th"}, {121, "121st"}, {0, "0th"},   {-1, "-1th"}, {1000, "1000th"}};
  for (const Case& c : cases) EXPECT_EQ(Utilities::Int2Ordinal(c.num), c.text) << c.num;
}

TEST_F(UtilitiesTest, CountsAndPlurals) {
  // One keeps the singular, zero gives an empty text instead of "0 hits", and -2 is plural. The
  // number has no thousands separator, unlike the measurement texts.
  EXPECT_EQ(Utilities::CountStr(2, "miss"), "2 misses");
  EXPECT_EQ(Utilities::CountStr(1, "miss"), "1 miss");
  EXPECT_EQ(Utilities::CountStr(0, "hit"), "");
  EXPECT_EQ(Utilities::CountStr(-2, "hit"), "-2 hits");
  EXPECT_EQ(Utilities::CountStr(4, "critical hit"), "4 critical hits");
  EXPECT_EQ(Utilities::CountStr(12000, "hit"), "12000 hits");
  EXPECT_EQ(Utilities::CountStr(3, ""), "3 s");

  // A final lower-case "s" adds "es" and other endings add "s". The test is case-sensitive, so
  // "BOSS" becomes "BOSSs", and an empty word is just "s".
  EXPECT_EQ(Utilities::Pluralize("bus"), "buses");
  EXPECT_EQ(Utilities::Pluralize("ship"), "ships");
  EXPECT_EQ(Utilities::Pluralize("BOSS"), "BOSSs");
  EXPECT_EQ(Utilities::Pluralize(""), "s");
}

TEST_F(UtilitiesTest, Percentages) {
  struct Case {
    float p;
    const char* text;
  };
  // The argument is a factor, so 1.25 means +25% and 0.8 means -20%. Halves go to the even number:
  // 2.5 gives +2% and 3.5 gives +4%. A change of -0.2 rounds to zero and carries a plus sign.
  const Case cases[] = {
      {1.0f, "+0%"},   {1.25f, "+25%"}, {0.8f, "-20%"},  {1.025f, "+2%"},
      {1.035f, "+4%"}, {0.5f, "-50%"},  {0.998f, "+0%"}, {11.0f, "+1,000%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utilities::PercentChangeStr(c.p), c.text) << c.p;
  EXPECT_EQ(Utilities::PercentStr(0.25f), "25%");
  EXPECT_EQ(Utilities::PercentStr(12.345f), "1,234%");
}

TEST_F(UtilitiesTest, StringListsDropRepeatsAndJoinWithAnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Utilities::StringList(V{}), "");
  EXPECT_EQ(Utilities::StringList(V{"Midway"}), "Midway");
  EXPECT_EQ(Utilities::StringList(V{"Midway", "Wake"}), "Midway and Wake");
  EXPECT_EQ(Utilities::StringList(V{"Midway", "Wake", "Guam"}), "Midway, Wake, and Guam");
  EXPECT_EQ(Utilities::StringList(V{"Midway", "Midway"}), "Midway");
  // Repeats are dropped before the joining form is chosen: four entries shrink to two, so the
  // result has a plain "and" without commas. The order of first appearance is kept.
  EXPECT_EQ(Utilities::StringList(V{"Wake", "Guam", "Wake", "Guam"}), "Wake and Guam");
}

TEST_F(UtilitiesTest, ContainsScansTheWholeArray) {
  const int arr[] = {4, 8, 15, 16};
  // The first and last elements are looked up so that a scan starting late or stopping early would
  // fail; the empty array must report false.
  EXPECT_TRUE(Utilities::Contains(arr, 4));
  EXPECT_TRUE(Utilities::Contains(arr, 16));
  EXPECT_FALSE(Utilities::Contains(arr, 23));
  EXPECT_FALSE(Utilities::Contains({}, 0));
}

TEST_F(UtilitiesTest, PlayerControlsTheirWholeTeamCoalitionCodesIncluded) {
  GameLogic::PlayerTeam = {Teams::AXIS, Teams::ALLIED};
  // A nation of -1 gives the player the whole team. Player 0 then holds the Axis side, including
  // coalition code 104, and player 1 the Allied side, where NONE also falls.
  GameLogic::PlayerNation = {-1, -1};
  for (int n : {Nations::JAPAN, Nations::PETA, 104}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Utilities::IsPlayerControlled(n, 0));
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, 1));
  }
  for (int n : {Nations::US, Nations::KOREA, Nations::NONE, 100, 103}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, 0));
    EXPECT_TRUE(Utilities::IsPlayerControlled(n, 1));
  }
}

TEST_F(UtilitiesTest, PlayerControlsOneNationOnly) {
  GameLogic::PlayerTeam = {Teams::ALLIED, Teams::AXIS};
  // With a nation set, being on the same team is no longer enough: player 0 is Allied here but
  // must not control the US.
  GameLogic::PlayerNation = {Nations::AUSTRALIA, Nations::JAPAN};
  for (int n = Nations::NONE; n < Nations::NATION_COUNT; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Utilities::IsPlayerControlled(n, 0), n == Nations::AUSTRALIA);
    EXPECT_EQ(Utilities::IsPlayerControlled(n, 1), n == Nations::JAPAN);
  }
  // A coalition the nation belongs to is not the nation.
  EXPECT_FALSE(Utilities::IsPlayerControlled(100, 0));
}

TEST_F(UtilitiesTest, PlayerControlsTheMembersOfTheirCoalition) {
  GameLogic::PlayerTeam = {Teams::ALLIED, Teams::AXIS};
  GameLogic::PlayerNation = {Nations::CoalitionCode(Nations::WESTERN_ALLIES),
                             Nations::CoalitionCode(Nations::AXIS_CHINA)};
  // The members are written out as numbers so that the expectation does not come from the
  // coalition table under test.
  const std::vector<int> western = {1, 2, 3, 4, 5, 8, 9, 17};
  const std::vector<int> axisChina = {10, 15, 16};
  for (int n = Nations::NONE; n < Nations::NATION_COUNT; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Utilities::IsPlayerControlled(n, 0), Utilities::Contains(western, n));
    EXPECT_EQ(Utilities::IsPlayerControlled(n, 1), Utilities::Contains(axisChina, n));
  }
}

TEST_F(UtilitiesTest, NoPlayerOrCoalitionBeyondTheTablesControlsAnything) {
  // Codes past the last coalition and player numbers other than 0 and 1 name nothing.
  GameLogic::PlayerNation = {105, 250};
  for (int n = 0; n < Nations::NATION_COUNT; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, 0));
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, 1));
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, 2));
    EXPECT_FALSE(Utilities::IsPlayerControlled(n, -1));
  }
}

TEST_F(UtilitiesTest, NationInCoalition) {
  struct Case {
    int n, c;
    bool expected;
  };
  // Coalitions can overlap: COMMUNIST_CHINA belongs to both 102 and 103. The huge code 1 << 30
  // checks that a number far past the last coalition yields false like 105 does.
  const Case cases[] = {
      {Nations::REPUBLIC_OF_CHINA, 102, true},
      {Nations::COMMUNIST_CHINA, 102, true},
      {Nations::USSR, 102, false},
      {Nations::COMMUNIST_CHINA, 103, true},
      {Nations::VIET_MINH, 103, true},
      {Nations::CANADA, 100, true},
      {Nations::US, 100, false},
      {Nations::FRANCE, 101, true},
      {Nations::RGC, 104, true},
      {Nations::JAPAN, 104, false},
      // A nation number stands for itself.
      {Nations::JAPAN, Nations::JAPAN, true},
      {Nations::US, Nations::JAPAN, false},
      {Nations::NONE, Nations::NONE, true},
      // Past the last coalition.
      {Nations::JAPAN, 105, false},
      {Nations::JAPAN, 1 << 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " in " << c.c);
    EXPECT_EQ(Utilities::NationInCoalition(c.n, c.c), c.expected);
  }
}

TEST_F(UtilitiesTest, OtherTeam) {
  EXPECT_EQ(Utilities::OtherTeam(Teams::AXIS), Teams::ALLIED);
  EXPECT_EQ(Utilities::OtherTeam(Teams::ALLIED), Teams::AXIS);
}

TEST_F(UtilitiesTest, HeadingFromPlusYTowardPlusX) {
  struct Case {
    Vector3 direction;
    float degrees;
  };
  // Headings run clockwise and ignore z, as the rows with 5 and -3 show. For (-1, 0) an arctangent
  // of x over y gives -90, which has to come out as 270. With x of -0.0 the angle can start as
  // -180 and must still end as 180.
  const Case cases[] = {{{0, 1, 0}, 0},       {{1, 0, 0}, 90}, {{0, -1, 0}, 180},
                        {{-1, 0, 0}, 270},    {{1, 1, 5}, 45}, {{-1, 1, -3}, 315},
                        {{-0.0f, -1, 0}, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y);
    const float h = Utilities::CalculateHeading(c.direction);
    EXPECT_FLOAT_EQ(h, c.degrees);
    EXPECT_GE(h, 0.0f);
    // The range is half open: a full turn has to be reported as 0, not 360.
    EXPECT_LT(h, 360.0f);
  }
}

TEST_F(UtilitiesTest, LogWritesOneLine) {
  // The capture must exist before the call to Log, or the line would not be recorded.
  LogCapture capture;
  Utilities::Log("AI: planning");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "AI: planning");
}

TEST_F(UtilitiesTest, ShuffleDrawsFromEachPositionToTheEnd) {
  // Draws for i = 0, 1, 2 of a four-item list: 2 (swap 0 and 2), 1 (stay), 3 (swap 2, 3).
  std::vector<char> items = {'a', 'b', 'c', 'd'};
  // 99 is a spare draw that must stay unused, because the last position has nothing left to swap
  // with. The list goes from abcd to cbad, stays so, then ends as cbda.
  Random::Script({2, 1, 3, 99});
  IListExtensions::Shuffle(items);
  EXPECT_EQ(items, (std::vector<char>{'c', 'b', 'd', 'a'}));
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
}

TEST_F(UtilitiesTest, ShufflingAnEmptyOrOneItemListDrawsNothing) {
  Random::Script({0, 0});
  std::vector<int> none;
  IListExtensions::Shuffle(none);
  std::vector<int> one = {7};
  IListExtensions::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  // A list of n items needs n - 1 draws, so one item needs none and both scripted values remain.
  EXPECT_EQ(Random::ScriptedRemaining(), 2u);
}

TEST_F(UtilitiesTest, ShuffleKeepsEveryItem) {
  Random::Seed(3);
  std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  IListExtensions::Shuffle(items);
  // Sorting a copy checks that no item was lost or doubled, whatever order the seed produced.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(UtilitiesTest, SettingsStartAtTheirDefaultsAndReset) {
  EXPECT_EQ(Utilities::Units2KM, 650.0f);
  EXPECT_FALSE(Utilities::USE_IMPERIAL);
  Utilities::USE_IMPERIAL = true;
  // Shows that the fixture's reset undoes the imperial setting, on which the metric expectations
  // of other tests depend.
  ResetAllStatics();
  EXPECT_FALSE(Utilities::USE_IMPERIAL);
}

}  // namespace
}  // namespace ironstrait
