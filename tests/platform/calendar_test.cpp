// Calendar dates: day arithmetic across month, year and leap-year ends (before 1900 too),
// the invariant file form with its strict parse, and the long forms of both languages.
#include "platform/calendar.h"

#include <gtest/gtest.h>

#include <string>

namespace ironstrait {
namespace {

// Each row gives a start, a signed number of days and the expected end, with the count chosen so
// that a wrong leap rule lands on a different day. From 31 December 1899, 59 days are the 31 of
// January and the 28 of February, so the end is 28 February 1900. From 7 December 1941, 36500 days
// back fall 24 short of a full century, because 1841 to 1941 holds 24 leap days, and so the end is
// 31 December 1841.
TEST(DateArithmetic, AddDaysAcrossMonthYearAndLeapEnds) {
  struct Case {
    Date from;
    int days;
    Date to;
  };
  const Case cases[] = {
      {Date::Make(1941, 12, 31), 1, Date::Make(1942, 1, 1)},
      {Date::Make(1942, 1, 1), -1, Date::Make(1941, 12, 31)},
      {Date::Make(1944, 3, 1), -1, Date::Make(1944, 2, 29)},
      {Date::Make(1900, 2, 28), 1, Date::Make(1900, 3, 1)},   // 1900 is no leap year
      {Date::Make(2000, 2, 28), 1, Date::Make(2000, 2, 29)},  // 2000 is one
      {Date::Make(1941, 12, 7), 365, Date::Make(1942, 12, 7)},
      {Date::Make(1941, 1, 31), 29, Date::Make(1941, 3, 1)},
      {Date::Make(1850, 1, 1), -1, Date::Make(1849, 12, 31)},
      {Date::Make(1899, 12, 31), 59, Date::Make(1900, 2, 28)},
      {Date::Make(1941, 12, 7), -36500, Date::Make(1841, 12, 31)},
      {Date::Make(2024, 3, 1), -366, Date::Make(2023, 3, 1)},
      {Date::Make(1945, 8, 15), 0, Date::Make(1945, 8, 15)},
      // The calendar ends at years 1 and 9999.
      {Date::Make(1, 1, 1), -1, Date::Make(1, 1, 1)},
      {Date::Make(9999, 12, 31), 1, Date::Make(9999, 12, 31)},
  };
  for (const Case& c : cases) {
    // The ISO form leaves the time out, which loses nothing here because the rows are all at
    // midnight.
    SCOPED_TRACE(c.from.ToIsoString() + " + " + std::to_string(c.days));
    EXPECT_EQ(c.from.AddDays(c.days), c.to);
  }
}

TEST(DateArithmetic, AddDaysKeepsTimeOfDay) {
  const Date d{1941, 12, 31, 23, 30, 15};
  // The extra parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(d.AddDays(1), (Date{1942, 1, 1, 23, 30, 15}));
}

TEST(DateArithmetic, DayNumbersAndDayOfYear) {
  // Day numbers count from 0 at 1 January of year 1, so the last day is one less than the number
  // of days in the calendar: 9999 * 365 + 2424 leap days = 3652059, less 1.
  EXPECT_EQ(Date::Make(1, 1, 1).DayNumber(), 0);
  EXPECT_EQ(Date::Make(1941, 12, 7).DayNumber(), 708910);
  EXPECT_EQ(Date::Make(9999, 12, 31).DayNumber(), 3652058);
  // 24 days are left in December after the 7th, and one more reaches 1 January.
  EXPECT_EQ(Date::Make(1942, 1, 1).DayNumber() - Date::Make(1941, 12, 7).DayNumber(), 25);

  EXPECT_EQ(Date::Make(1941, 1, 1).DayOfYear(), 1);
  EXPECT_EQ(Date::Make(1941, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(Date::Make(1944, 12, 31).DayOfYear(), 366);
  // Day of year counts from 1, unlike the day number: 31 + 28 + 1 = 60, and 61 in 2000 with its 29
  // February.
  EXPECT_EQ(Date::Make(1900, 3, 1).DayOfYear(), 60);
  EXPECT_EQ(Date::Make(2000, 3, 1).DayOfYear(), 61);
}

TEST(DateArithmetic, MonthsLeapYearsAndOrdering) {
  EXPECT_EQ(Date::DaysInMonth(1944, 2), 29);
  EXPECT_EQ(Date::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(Date::DaysInMonth(1942, 4), 30);
  // A month outside 1 to 12 has no days; the answer is 0, not a failure.
  EXPECT_EQ(Date::DaysInMonth(1942, 13), 0);
  EXPECT_TRUE(Date::IsLeapYear(1600));
  EXPECT_FALSE(Date::IsLeapYear(1800));

  // The time of day is dropped as well: 10:00 on the 4th becomes midnight on the 1st.
  EXPECT_EQ((Date{1942, 6, 4, 10, 0, 0}).FirstOfMonth(), Date::Make(1942, 6, 1));
  EXPECT_LT(Date::Make(1941, 12, 31), Date::Make(1942, 1, 1));
  // Ordering goes on to the time when the days are equal, here by one second.
  EXPECT_LT(Date::Make(1942, 1, 1), (Date{1942, 1, 1, 0, 0, 1}));
  // Make does not refuse an impossible day; the result has to be asked whether it is valid.
  EXPECT_FALSE(Date::Make(1942, 2, 30).IsValid());
  EXPECT_TRUE(Date::Make(1944, 2, 29).IsValid());
}

TEST(DateText, InvariantFormatRoundTrips) {
  const Date dates[] = {Date::Make(1941, 12, 7), Date{1944, 2, 29, 23, 59, 59},
                        Date::Make(1850, 1, 1), Date{5, 3, 9, 1, 2, 3}};
  EXPECT_EQ(Date::Make(1941, 12, 7).ToInvariantString(), "12/07/1941 00:00:00");
  // Month comes before day, and the year is padded to four digits, so the text has a fixed width
  // that the strict parse relies on.
  EXPECT_EQ((Date{5, 3, 9, 1, 2, 3}).ToInvariantString(), "03/09/0005 01:02:03");
  for (const Date& d : dates) {
    SCOPED_TRACE(d.ToInvariantString());
    const auto parsed = Date::ParseInvariant(d.ToInvariantString());
    // Stops here when nothing was parsed, since the next line dereferences the result.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, d);
  }
}

TEST(DateText, ParseRejectsMalformedOrOutOfRange) {
  // The first rows break the shape and the later ones keep it but go out of range. "+2/07/1941
  // 00:00:00" has the right length and separators, so it is refused only if a sign is not taken as
  // part of a number.
  const char* bad[] = {
      "",
      "12/07/1941",
      "12/7/1941 00:00:00",
      "12-07-1941 00:00:00",
      " 12/07/1941 00:00:00",
      "12/07/1941 00:00:00 ",
      "12/07/1941T00:00:00",
      "+2/07/1941 00:00:00",
      "ab/cd/efgh ij:kl:mn",
      "13/01/1941 00:00:00",
      "00/10/1941 00:00:00",
      "12/00/1941 00:00:00",
      "12/32/1941 00:00:00",
      "02/29/1941 00:00:00",
      "02/29/1900 00:00:00",
      "12/07/0000 00:00:00",
      "12/07/1941 24:00:00",
      "12/07/1941 00:60:00",
      "12/07/1941 00:00:60",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Date::ParseInvariant(text).has_value());
  }
}

TEST(DateText, LongAndIsoForms) {
  const Date pearl = Date::Make(1941, 12, 7);
  EXPECT_EQ(pearl.ToLongString(Culture::English), "7 December 1941");
  EXPECT_EQ(pearl.ToLongString(Culture::Spanish), "7 diciembre 1941");
  EXPECT_EQ(Date::Make(1942, 1, 15).ToLongString(Culture::Spanish), "15 enero 1942");
  EXPECT_EQ(pearl.ToIsoString(), "1941-12-07");
  // The year keeps four digits here too, so 905 is written 0905.
  EXPECT_EQ(Date::Make(905, 9, 1).ToIsoString(), "0905-09-01");
}

TEST(DateText, MonthNames) {
  const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
  const char* spanish[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                           "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  // Months count from 1 and the tables from 0, so month 1 is compared with entry 0.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(Calendar::MonthName(m, Culture::English), english[m - 1]);
    EXPECT_EQ(Calendar::MonthName(m, Culture::Spanish), spanish[m - 1]);
  }
  EXPECT_EQ(Calendar::MonthName(0, Culture::English), "");
  EXPECT_EQ(Calendar::MonthName(13, Culture::Spanish), "");
}

}  // namespace
}  // namespace ironstrait
