/*
 * Turns month numbers, measurements, counts and lists into display text, and tells which nations a
 * player or coalition code covers. The date helpers share one numbering in which month 1 is
 * January 1900, and DateIntInLastTurn builds on IntToDate. The measurement texts read the static
 * USE_IMPERIAL flag at each call, and the player test reads the tables in GameSettings. Both
 * coalition tests end in InCoalitionRow.
 */
#include "world/utilities.h"

#include <algorithm>
#include <cmath>

#include "platform/calendar.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "world/game_settings.h"
#include "world/nations.h"

namespace ironstrait {

namespace {

constexpr int FIRST_CALENDAR_YEAR = 1;
constexpr int LAST_CALENDAR_YEAR = 9999;

// True when coalition code c names a coalition and n is one of its members.
bool InCoalitionRow(int n, int c) {
  // The difference is the row in COALITIONS. It is taken in 64 bits so that an extreme c cannot
  // overflow, and is checked before it serves as an index; a code outside the table has no
  // members.
  const long long row = static_cast<long long>(c) - Nations::CoalitionCode(0);
  if (row < 0 || row >= Nations::COALITION_COUNT) return false;
  for (int member : Nations::COALITIONS[row])
    if (member == n) return true;
  return false;
}

}  // namespace

std::string Utilities::MonthName(int m) { return Calendar::MonthName(m, Culture::English); }

int Utilities::DateInt(int month, int year) { return month + 12 * year - 22800; }

std::string Utilities::DateIntToText(int i) {
  // Wide arithmetic so that no month number, however extreme, overflows.
  const long long m = (static_cast<long long>(i) - 1) % 12 + 1;
  // Taking m off first keeps December in its own year: 504 - 12 = 492, and 492 / 12 = 41 gives
  // 1941, where 504 / 12 would give 1942.
  const long long year = (static_cast<long long>(i) - m) / 12 + 1900;
  return MonthName(static_cast<int>(m)) + " " + std::to_string(year);
}

Date Utilities::IntToDate(int d) {
  // The remainder is negative for d of 0 or less; the month then falls back to January, so month 0
  // becomes January 1900.
  const long long r = (static_cast<long long>(d) - 1) % 12;
  const long long m = r < 0 ? 1 : r + 1;
  const long long year = (static_cast<long long>(d) - m) / 12 + 1900;
  // The calendar only knows years 1 to 9999: an open-end marker such as 999999 lands on
  // the last year, so it lies after every game date and never counts as begun.
  const long long clamped = std::clamp<long long>(year, FIRST_CALENDAR_YEAR, LAST_CALENDAR_YEAR);
  return Date::Make(static_cast<int>(clamped), static_cast<int>(m), 1);
}

bool Utilities::DateIntInLastTurn(int d, const Date& current_date, int time_increment) {
  const Date first = IntToDate(d);
  if (first > current_date) return false;
  // The window leaves out its start and includes the current date, so back-to-back turns count a
  // month once. With 2-day turns, 1 December is found on 2 December but not on 3 December.
  return first > current_date.AddDays(-time_increment);
}

std::string Utilities::TemperatureString(float tempC) {
  if (!USE_IMPERIAL) return TextFormat::N0(tempC) + "\u00B0C";
  return TextFormat::N0(tempC * 1.8f + 32) + "\u00B0F";
}

std::string Utilities::DistanceString(float km) {
  if (!USE_IMPERIAL) return TextFormat::N0(km) + " km";
  return TextFormat::N0(km * 0.621371f) + " miles";
}

std::string Utilities::AltitudeString(float m) {
  if (!USE_IMPERIAL) return TextFormat::N0(m) + " m";
  return TextFormat::N0(static_cast<double>(m) * 3.281) + " ft";
}

std::string Utilities::WeightString(float kg) {
  if (!USE_IMPERIAL) return TextFormat::N0(kg) + " kg";
  return TextFormat::N0(static_cast<double>(kg) * 2.205) + " lb";
}

std::string Utilities::Int2Ordinal(int num) {
  const int hundreds = num % 100;
  std::string suffix = "th";
  // The last two digits are tested before the last one, so 111 gives "111th" while 121 gives
  // "121st".
  if (hundreds != 11 && hundreds != 12 && hundreds != 13) {
    switch (num % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(num) + suffix;
}

std::string Utilities::Pluralize(const std::string& noun) {
  if (!noun.empty() && noun.back() == 's') return noun + "es";
  return noun + "s";
}

std::string Utilities::CountStr(int c, const std::string& item) {
  if (c == 1) return "1 " + item;
  if (c == 0) return "";
  const bool endsInS = !item.empty() && item.back() == 's';
  return std::to_string(c) + " " + item + (endsInS ? "es" : "s");
}

std::string Utilities::PercentStr(float p) { return TextFormat::N0(p * 100) + "%"; }

std::string Utilities::PercentChangeStr(float p) {
  float v = p * 100 - 100;
  v = static_cast<float>(TextFormat::RoundHalfEven(v));
  return (v >= 0 ? "+" : "") + TextFormat::N0(v) + "%";
}

std::string Utilities::StringList(const std::vector<std::string>& s) {
  std::vector<std::string> unique;
  for (const std::string& item : s)
    if (std::find(unique.begin(), unique.end(), item) == unique.end()) unique.push_back(item);
  if (unique.empty()) return "";
  if (unique.size() == 1) return unique[0];
  if (unique.size() == 2) return unique[0] + " and " + unique[1];
  std::string text;
  for (size_t i = 0; i + 1 < unique.size(); ++i) text += unique[i] + ", ";
  return text + "and " + unique.back();
}

bool Utilities::Contains(std::span<const int> arr, int val) {
  for (int x : arr)
    if (x == val) return true;
  return false;
}

bool Utilities::IsPlayerControlled(int nationality, int player) {
  // Only two players exist; any other number commands nothing.
  if (player < 0 || player >= static_cast<int>(GameSettings::PlayerNation.size())) return false;
  const int code = GameSettings::PlayerNation[player];
  // -1 hands the player a whole team. It must be tested first, since -1 also lies below the first
  // coalition code and would otherwise be compared as a single nation.
  if (code == -1) return GameSettings::PlayerTeam[player] == Nations::GetTeam(nationality);
  if (code < Nations::CoalitionCode(0)) return nationality == code;
  return InCoalitionRow(nationality, code);
}

bool Utilities::NationInCoalition(int n, int c) {
  if (c < Nations::CoalitionCode(0)) return n == c;
  return InCoalitionRow(n, c);
}

int Utilities::OtherTeam(int t) { return (t + 1) % 2; }

float Utilities::CalculateHeading(const Vector3& direction) {
  // Passing x before y measures from +y toward +x. Adding 360 lifts negative angles and fmod folds
  // the rest: (-1, 0) gives -90, then 270, and (0, 1) gives 360, then 0.
  return std::fmod(std::atan2(direction.x, direction.y) * 57.29578f + 360.0f, 360.0f);
}

void Utilities::Log(const std::string& s) { ironstrait::Log::Info(s); }

void Utilities::ResetStatics() {
  // These repeat the initial values in the header, so a changed default has to be changed in both
  // places.
  Units2KM = 650.0f;
  USE_IMPERIAL = false;
}

}  // namespace ironstrait
