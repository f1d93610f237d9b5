// The mission settings: the start month published as the game's date, the time-out kept at
// least a month after the start (with the year list one year longer), the arrival slider's
// span, the turn-length text, the naval flags, the nation dropdowns and their look-ups, and
// the weather drawn for the start month.
#include <gtest/gtest.h>

#include <cmath>

#include "editor_fixture.h"
#include "platform/random.h"
#include "world/game_settings.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

int Year(Dropdown* d) { return std::stoi(d->OptionText(d->value())); }

TEST_F(EditorTest, TimeOutIsKeptAfterTheStart) {
  Open();
  struct Case {
    int startYear, startMonth, outYear, outMonth;  // months count from 0
    int wantYear, wantMonth, arrivalMax;
  };
  const Case cases[] = {
      // At or before the month after the start: moved to the month after.
      {1945, 11, 1945, 3, 1946, 0, 553},
      {1945, 11, 1946, 0, 1946, 0, 553},
      {1942, 2, 1942, 3, 1942, 3, 508},
      {1942, 2, 1940, 0, 1942, 3, 508},
      {1942, 2, 1942, 2, 1942, 3, 508},
      // Later time-outs stay, and the arrival slider reaches them.
      {1942, 2, 1943, 5, 1943, 5, 522},
      {1936, 0, 1946, 11, 1946, 11, 564},
  };
  Dropdown* year = find<Dropdown>("YearDropdown");
  Dropdown* month = find<Dropdown>("MonthDropdown");
  Dropdown* outYear = find<Dropdown>("VictoryYearDropdown");
  Dropdown* outMonth = find<Dropdown>("VictoryMonthDropdown");
  Slider* arrival = find<Slider>("ArrivalDateSlider");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startYear) + "-" + std::to_string(c.startMonth) + " to " +
                 std::to_string(c.outYear) + "-" + std::to_string(c.outMonth));
    outYear->SetValueWithoutNotify(c.outYear - 1936);
    outMonth->SetValueWithoutNotify(c.outMonth);
    year->SetValueWithoutNotify(c.startYear - 1936);
    month->SetValueWithoutNotify(c.startMonth);
    ed().UpdateDate();
    const int start = 12 * (c.startYear - 1900) + c.startMonth + 1;
    EXPECT_EQ(ed().DateInt, start);
    EXPECT_EQ(GameInProgress::DateStatic, start);
    EXPECT_EQ(Year(outYear), c.wantYear);
    EXPECT_EQ(outMonth->value(), c.wantMonth);
    EXPECT_EQ(arrival->minValue(), start);
    EXPECT_EQ(arrival->maxValue(), c.arrivalMax);
  }
  EXPECT_EQ(options("YearDropdown").size(), 10u);
  EXPECT_EQ(options("VictoryYearDropdown").size(), 11u);
  EXPECT_EQ(options("VictoryYearDropdown").back(), "1946");
}

TEST(MonthConversions, ClampToTheDropdownsEntries) {
  struct Case {
    int d, itemCount, month;
  };
  const Case months[] = {{505, 12, 0}, {504, 12, 11}, {504, 6, 5}, {510, 6, 5}, {509, 6, 4}};
  for (const Case& c : months) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(MissionEditor::GetMonthDropdownValueFromDateInt(c.d, c.itemCount), c.month);
  }
  EXPECT_EQ(MissionEditor::GetYearDropdownValueFromDateInt(553, 1936, 11), 10);
  EXPECT_EQ(MissionEditor::GetYearDropdownValueFromDateInt(553, 1936, 10), 9);
  EXPECT_EQ(MissionEditor::GetYearDropdownValueFromDateInt(433, 1936, 10), 0);
}

TEST_F(EditorTest, ChangingTheStartMonthPublishesTheDate) {
  Open();
  int rebuilt = 0;
  ed().SetupUnitDropdownHook = [&] { rebuilt++; };
  choose("YearDropdown", 7);   // 1943
  choose("MonthDropdown", 4);  // May
  EXPECT_EQ(ed().DateInt, 12 * 43 + 5);
  EXPECT_EQ(GameInProgress::DateStatic, 12 * 43 + 5);
  EXPECT_EQ(rebuilt, 2);
}

TEST_F(EditorTest, TurnLengthShowsWholeDays) {
  Open();
  Slider* turn = find<Slider>("TurnLengthSlider");
  turn->wholeNumbers = false;
  turn->SetValue(7.9f);
  EXPECT_EQ(ed().TurnLengthText->text, "7 days");
  turn->SetValue(14);
  EXPECT_EQ(ed().TurnLengthText->text, "14 days");
}

TEST_F(EditorTest, NavalDropdownsSetEachSidesFlag) {
  Open();
  EXPECT_EQ(ed().AllowNavalMoves, (std::array<bool, 2>{true, true}));
  choose("AxisNavalDropdown", 1);
  EXPECT_EQ(ed().AllowNavalMoves, (std::array<bool, 2>{false, true}));
  choose("AlliedNavalDropdown", 1);
  choose("AxisNavalDropdown", 0);
  EXPECT_EQ(ed().AllowNavalMoves, (std::array<bool, 2>{true, false}));
}

TEST_F(EditorTest, NationDropdownsForOneTeamListOnlyItsNations) {
  Open();
  Dropdown* d = find<Dropdown>("NationDropdown");
  // Places only: the fixture map's nations of the Axis.
  ed().SetupNationDropdown(d, false, false, false, true, Teams::AXIS);
  EXPECT_EQ(options("NationDropdown"),
            (std::vector<std::string>{Nations::GetName(Nations::JAPAN),
                                      Nations::GetName(Nations::AZAD_HIND)}));
  // A nation missing from the list picks the first entry.
  EXPECT_EQ(MissionEditor::GetNationIndexInDropdown(d, Nations::US), 0);
  EXPECT_EQ(MissionEditor::GetNationIndexInDropdown(d, Nations::AZAD_HIND), 1);
  d->SetValue(1);
  EXPECT_EQ(MissionEditor::GetSelectedDropdownNation(d), Nations::AZAD_HIND);
  // Every kind: every nation in the list belongs to the team asked for, in number order.
  ed().SetupNationDropdown(d, true, true, true, false, Teams::ALLIED);
  int last = -1;
  for (const std::string& name : options("NationDropdown")) {
    int n = 0;
    while (n < Nations::NATION_COUNT && Nations::GetName(n) != name) n++;
    ASSERT_LT(n, Nations::NATION_COUNT) << name;
    EXPECT_EQ(Nations::GetTeam(n), Teams::ALLIED) << name;
    EXPECT_GT(n, last);
    last = n;
  }
  EXPECT_GT(last, 0);
  ed().SetupNationDropdown(d, false, false, false, false, MissionEditor::EITHER_TEAM);
  EXPECT_TRUE(options("NationDropdown").empty());
  EXPECT_EQ(MissionEditor::GetSelectedDropdownNation(d), 0);
}

// Temperature = offset + (mean + season x range + draw); weather = season x 10 + mean + draw.
TEST_F(EditorTest, WeatherFollowsTheSeasonAndItsDraws) {
  Open();
  Dropdown* month = find<Dropdown>("MonthDropdown");
  month->SetValueWithoutNotify(7);  // August: the season factor is 1
  std::vector<double> draws{-3.0};
  for (size_t i = 0; i < ed().location.size(); i++) {
    draws.push_back(i == 0 ? 2.0 : 0.0);
    draws.push_back(i == 0 ? -35.0 : 0.0);
  }
  Random::Script(draws);
  ed().UpdateWeather();
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  Location* centre = at("Centre");  // mean 26, range 4, weather 60
  EXPECT_FLOAT_EQ(centre->Temperature, -3 + (26 + 4 + 2));
  EXPECT_FLOAT_EQ(centre->WeatherQuality, 10 + 60 - 35);
  EXPECT_FALSE(centre->SnowCovered);
  // Seoul: mean -5, no range.
  EXPECT_FLOAT_EQ(at("Seoul")->Temperature, -8);
  EXPECT_TRUE(at("Seoul")->SnowCovered);
  // February is the depth of the season (-1), May and November half-way (0), June 0.5.
  const struct {
    int month;
    float temperature;
  } seasons[] = {{1, 22}, {4, 26}, {5, 28}, {7, 30}, {10, 26}};
  for (const auto& c : seasons) {
    SCOPED_TRACE(c.month);
    month->SetValueWithoutNotify(c.month);
    draws.assign(1 + 2 * ed().location.size(), 0.0);
    Random::Script(draws);
    ed().UpdateWeather();
    EXPECT_NEAR(centre->Temperature, c.temperature, 1e-4);
  }
  Random::ClearScript();
}

TEST_F(EditorTest, TappingTheYearLabelCountsTaps) {
  Open();
  click("YearLabel");
  click("YearLabel");
  EXPECT_EQ(ed().YearClicks, 2);
}

}  // namespace
}  // namespace ironstrait::testing
