#pragma once
// Day-precision calendar dates with the invariant file format and the two display
// languages' long form.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_format.h"

namespace ironstrait {

struct Date {
  int Year = 1;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  static Date Make(int year, int month, int day) { return Date{year, month, day, 0, 0, 0}; }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  bool IsValid() const;

  Date AddDays(int days) const;
  Date FirstOfMonth() const;
  int DayOfYear() const;  // 1..366
  // Days since 1 January of year 1 (for differences between dates).
  long long DayNumber() const;

  auto operator<=>(const Date&) const = default;

  // "MM/dd/yyyy HH:mm:ss", the invariant culture's general form used in files.
  std::string ToInvariantString() const;
  static std::optional<Date> ParseInvariant(std::string_view text);
  // "d MMMM yyyy" in the given culture: "7 December 1941", "7 diciembre 1941".
  std::string ToLongString(Culture culture) const;
  // "yyyy-MM-dd".
  std::string ToIsoString() const;
};

class Calendar {
 public:
  // Month names, 1..12; empty for any other number.
  static std::string MonthName(int month, Culture culture);
};

}  // namespace ironstrait
