// The mission-wide settings of the editor: the start month (published as the game's date, so
// that new units get the types of their time), the time-out month, the turn length, the
// weather shown for the start month and the nation dropdowns used throughout the editor.
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "editor/mission_editor.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/division_type.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/task_force_type.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

// A control that is absent counts as an empty list standing at its first entry, so the date
// arithmetic below works without testing each dropdown.
int EntryCount(const Dropdown* d) { return d ? static_cast<int>(d->options.size()) : 0; }
int Entry(const Dropdown* d) { return d ? d->value() : 0; }

// Floor division, so that months before 1900 still land in the right year.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
// The remainder is never negative for a positive b: FloorMod(-1, 12) is -1 - 12 * -1 = 11, where
// the % operator would give -1.
int FloorMod(int a, int b) { return a - b * FloorDiv(a, b); }

}  // namespace

// The victory list runs one year longer than the start list, so a start in December of the last
// year still has a following month to time out in. UpdateDate counts victory years from the member
// MinYear, which must therefore already equal minYear here.
void MissionEditor::SetupYearOptions(int minYear, int maxYear) {
  std::vector<std::string> years, victoryYears;
  for (int y = minYear; y <= maxYear; y++) years.push_back(std::to_string(y));
  for (int y = minYear; y <= maxYear + 1; y++) victoryYears.push_back(std::to_string(y));
  if (YearDropdown) {
    YearDropdown->ClearOptions();
    YearDropdown->AddOptions(years);
    YearDropdown->RefreshShownValue();
  }
  if (VictoryYearDropdown) {
    VictoryYearDropdown->ClearOptions();
    VictoryYearDropdown->AddOptions(victoryYears);
    VictoryYearDropdown->RefreshShownValue();
  }
  UpdateDate();
}

// Months count from 1 for January 1900, hence the d - 1: 504 gives 503 mod 12 = 11, the entry for
// December.
int MissionEditor::GetMonthDropdownValueFromDateInt(int d, int itemCount) {
  return std::min(FloorMod(d - 1, 12), itemCount - 1);
}

// For 504 and a list starting in 1936, 503 / 12 = 41 and 41 - 1936 + 1900 = 5, the entry for 1941.
// Only the upper end is held to the list, so d should not lie before minYear.
int MissionEditor::GetYearDropdownValueFromDateInt(int d, int minYear, int itemCount) {
  return std::min(FloorDiv(d - 1, 12) - minYear + 1900, itemCount - 1);
}

void MissionEditor::UpdateDate() {
  // The year is read from the entry's text; an entry that is no number falls back on its
  // position in the year list.
  int year = MinYear + Entry(YearDropdown);
  if (YearDropdown) {
    const std::string text = YearDropdown->OptionText(YearDropdown->value());
    int parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must fill the whole text; an empty entry or one with trailing characters keeps
    // the year worked out from the position.
    if (ec == std::errc() && end == text.data() + text.size()) year = parsed;
  }
  // The inverse of the two position functions above: 1941 with month entry 11 gives 12 * 41 + 11 +
  // 1 = 504.
  DateInt = 12 * (year - 1900) + Entry(MonthDropdown) + 1;
  GameInProgress::DateStatic = DateInt;

  // The time-out year comes from the entry's position, so the victory list has to start at
  // MinYear.
  const int V =
      12 * (Entry(VictoryYearDropdown) + MinYear - 1900) + Entry(VictoryMonthDropdown) + 1;
  // With a start of 504 and a time-out of 500, the dropdowns move to 505, January 1942. They are
  // set without notification so that this correction raises no change event of its own.
  if (V <= DateInt + 1) {
    // The time-out comes at least a month after the start.
    if (VictoryMonthDropdown)
      VictoryMonthDropdown->SetValueWithoutNotify(
          GetMonthDropdownValueFromDateInt(DateInt + 1, EntryCount(VictoryMonthDropdown)));
    if (VictoryYearDropdown)
      VictoryYearDropdown->SetValueWithoutNotify(
          GetYearDropdownValueFromDateInt(DateInt + 1, MinYear, EntryCount(VictoryYearDropdown)));
  }
  // V still holds the time-out read before any correction; taking the larger of it and DateInt + 1
  // gives the corrected month and keeps the slider at least one month wide.
  if (ArrivalDateSlider)
    ArrivalDateSlider->SetBounds(static_cast<float>(DateInt),
                                 static_cast<float>(std::max(DateInt + 1, V)));
  SetupUnitDropdown();
  // This draws fresh random numbers, so each date update changes the weather shown, even if the
  // month stays the same.
  UpdateWeather();
}

void MissionEditor::SetTurnLength() {
  if (!TurnLengthSlider || !TurnLengthText) return;
  const int days = static_cast<int>(TurnLengthSlider->value());
  TurnLengthText->text = std::to_string(days) + " days";
}

// Entry 0 means that naval moves are allowed, which is also the result when a side's dropdown is
// absent.
void MissionEditor::SetAllowNavalMoves() {
  AllowNavalMoves[Teams::ALLIED] = Entry(AlliedNavalDropdown) == 0;
  AllowNavalMoves[Teams::AXIS] = Entry(AxisNavalDropdown) == 0;
}

void MissionEditor::ClickYear() {
  Log::Info("Clicked year (" + std::to_string(YearClicks) + ")");
  YearClicks++;
}

void MissionEditor::UpdateWeather() {
  const int m = Entry(MonthDropdown);
  // The month entry counts from 0 for January, so the curve peaks at +1 in August (7) and bottoms
  // out at -1 in February (1).
  const float c = static_cast<float>(std::cos(static_cast<double>(m - 7) * std::numbers::pi / 6.0));
  // Drawn once for the whole map, so all locations turn warmer or colder together; each then adds
  // its own draw of up to 2 degrees either way.
  const float g = Random::Range(-3.0f, 3.0f);
  for (Location* l : location) {
    const float temperatureDraw = Random::Range(-2.0f, 2.0f);
    l->Temperature = g + (l->AverageTemperature + c * l->TemperatureRange + temperatureDraw);
    const float weatherDraw = Random::Range(-35.0f, 35.0f);
    l->WeatherQuality = c * 10 + l->AverageWeatherQuality + weatherDraw;
    l->SnowCovered = l->Temperature < 0.5f;
  }
}

// Collects the nations found in the requested categories, then lists them in nation order, so a
// nation with many types or locations still appears once.
void MissionEditor::SetupNationDropdown(Dropdown* dropdown, bool Land, bool Air, bool Sea,
                                        bool Base, int AllowedTeams) {
  std::array<bool, Nations::NATION_COUNT> marked{};
  auto mark = [&marked](int n) {
    // The check comes first because the number is used directly as an index into the array.
    if (Nations::IsNation(n)) marked[size_t(n)] = true;
  };
  if (Land)
    for (const DivisionType* t : DivisionDictionary::DvnType)
      if (t) mark(t->Nationality);
  if (Air)
    for (const AircraftType* t : AircraftDictionary::AcType)
      if (t) mark(t->Nationality);
  if (Sea)
    for (const TaskForceType* t : TaskForceDictionary::TFType)
      if (t) mark(t->Nationality);
  if (Base)
    for (const Location* l : location) mark(l->Nationality);
  std::vector<Dropdown::OptionData> options;
  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    if (!marked[size_t(n)]) continue;
    if (AllowedTeams != EITHER_TEAM && Nations::GetTeam(n) != AllowedTeams) continue;
    options.push_back({Nations::GetName(n), NationFlagSprite(n)});
  }
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(options);
  dropdown->RefreshShownValue();
}

// Returns 0 both for a match at the first entry and for no match, so a caller cannot tell the two
// apart.
int MissionEditor::GetNationIndexInDropdown(const Dropdown* dropdown, int nationality) {
  if (!dropdown) return 0;
  const std::string name = Nations::GetName(nationality);
  Log::Info("Searching for " + name + " in " +
            (dropdown->Owner() ? dropdown->Owner()->Name : std::string()));
  for (size_t i = 0; i < dropdown->options.size(); i++) {
    if (dropdown->options[i].text == name) {
      Log::Info("Found at index " + std::to_string(i));
      return static_cast<int>(i);
    }
  }
  return 0;
}

// Positions in a filtered list are not nation numbers, so the selected text is compared with each
// nation's name. Without a dropdown or a match the result is 0.
int MissionEditor::GetSelectedDropdownNation(const Dropdown* dropdown) {
  if (!dropdown) return 0;
  const std::string text = dropdown->OptionText(dropdown->value());
  for (int n = 0; n < Nations::NATION_COUNT; n++)
    if (Nations::GetName(n) == text) return n;
  return 0;
}

}  // namespace ironstrait
