/*
 * Turns calendar dates into day numbers and text and back again. Day arithmetic goes through one
 * count, in which 1 January of year 1 is day 0: DayNumber adds the days of the earlier years to
 * the day of the year, and AddDays shifts that count and breaks it up again into year, month and
 * day. ParseInvariant accepts what ToInvariantString writes for a valid date and returns nothing
 * for other text. A Date can hold impossible values, since only IsValid checks the fields
 * together.
 */
#include "platform/calendar.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace ironstrait {

namespace {

constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;

const std::array<const char*, 12> ENGLISH_MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 12> SPANISH_MONTHS = {
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// Days from 1 January of year 1 to 1 January of `year`, in the proleptic Gregorian calendar.
long long DaysBeforeYear(int year) {
  // Only finished years count, hence year - 1. Year 5 has four behind it, one of them leap: 4 *
  // 365 + 1 = 1461 days.
  const long long y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// Reads exactly `width` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
  // Signs and blanks are refused as well as short text, and out is written only when all the
  // digits were read.
  if (pos + width > text.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

// Century years are leap only when 400 divides them: 2000 is, 1900 is not.
bool Date::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Date::DaysInMonth(int year, int month) {
  static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The test must come before the table is indexed. A month outside 1..12 has 0 days.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return DAYS[month - 1];
}

bool Date::IsValid() const {
  return Year >= MIN_YEAR && Year <= MAX_YEAR && Month >= 1 && Month <= 12 && Day >= 1 &&
         Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23 && Minute >= 0 &&
         Minute <= 59 && Second >= 0 && Second <= 59;
}

int Date::DayOfYear() const {
  int days = 0;
  for (int m = 1; m < Month && m <= 12; ++m) days += DaysInMonth(Year, m);
  return days + Day;
}

// DayOfYear counts from 1, so one is taken off to start at 0: 1 February of year 1 is 0 + 32 - 1 =
// 31.
long long Date::DayNumber() const { return DaysBeforeYear(Year) + DayOfYear() - 1; }

Date Date::AddDays(int days) const {
  // Dates stay within years 1..9999: a step past either end stops at the end.
  const long long first = 0;
  const long long last = DaysBeforeYear(MAX_YEAR + 1) - 1;
  const long long target = std::clamp(DayNumber() + days, first, last);

  // Estimate the year from the mean Gregorian year, then correct it.
  int year = static_cast<int>(target * 400 / 146097) + 1;
  while (year > MIN_YEAR && DaysBeforeYear(year) > target) --year;
  while (year < MAX_YEAR && DaysBeforeYear(year + 1) <= target) ++year;
  // From here on a zero-based day within the year, used up month by month. 59 in a common year
  // loses 31 and 28 and leaves 0 in month 3, so 1 March; in a leap year 28 is left in month 2, so
  // 29 February.
  int remaining = static_cast<int>(target - DaysBeforeYear(year));
  int month = 1;
  while (month < 12 && remaining >= DaysInMonth(year, month)) {
    remaining -= DaysInMonth(year, month);
    ++month;
  }
  return Date{year, month, remaining + 1, Hour, Minute, Second};
}

// The time of day is dropped too: the result is at midnight.
Date Date::FirstOfMonth() const { return Make(Year, Month, 1); }

std::string Date::ToInvariantString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month, Day, Year, Hour, Minute,
                Second);
  return buf;
}

std::optional<Date> Date::ParseInvariant(std::string_view text) {
  // Exactly "MM/dd/yyyy HH:mm:ss": fixed widths, fixed separators, nothing around it.
  if (text.size() != 19) return std::nullopt;
  // These fixed positions can be read only because the length was checked first.
  if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  Date d;
  if (!ReadDigits(text, 0, 2, d.Month) || !ReadDigits(text, 3, 2, d.Day) ||
      !ReadDigits(text, 6, 4, d.Year) || !ReadDigits(text, 11, 2, d.Hour) ||
      !ReadDigits(text, 14, 2, d.Minute) || !ReadDigits(text, 17, 2, d.Second))
    return std::nullopt;
  // Digits in the right places can still name no real day, such as 02/30/1941.
  if (!d.IsValid()) return std::nullopt;
  return d;
}

std::string Date::ToLongString(Culture culture) const {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", Year);
  return std::to_string(Day) + " " + Calendar::MonthName(Month, culture) + " " + year;
}

std::string Date::ToIsoString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", Year, Month, Day);
  return buf;
}

std::string Calendar::MonthName(int month, Culture culture) {
  // A month without a name gives an empty string, so ToLongString then shows only the day and the
  // year.
  if (month < 1 || month > 12) return "";
  return culture == Culture::Spanish ? SPANISH_MONTHS[month - 1] : ENGLISH_MONTHS[month - 1];
}

}  // namespace ironstrait
