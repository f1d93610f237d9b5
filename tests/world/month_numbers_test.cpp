// Month numbers: the count from December 1899, its texts (including the odd month-less
// text of 0 and months before 1900), the first-of-month dates and the half-open window of
// the last turn.
#include <gtest/gtest.h>

#include <cstdint>

#include "world/utilities.h"

namespace ironstrait {
namespace {

TEST(MonthNumbers, DateIntOfMonthAndYear) {
  struct Case {
    int month, year, expected;
  };
  const Case cases[] = {{12, 1899, 0},   {1, 1900, 1},   {1, 1901, 13},  {1, 1940, 481},
                        {12, 1941, 504}, {1, 1942, 505}, {6, 1942, 510}, {8, 1945, 548},
                        {1, 2001, 1213}, {1, 1899, -11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    EXPECT_EQ(Utilities::DateInt(c.month, c.year), c.expected);
  }
}

TEST(MonthNumbers, TextsAroundDecember1941AndBefore1900) {
  struct Case {
    int i;
    const char* text;
  };
  const Case cases[] = {
      {504, "December 1941"},
      {505, "January 1942"},
      {503, "November 1941"},
      {481, "January 1940"},
      {12, "December 1900"},
      {13, "January 1901"},
      {1, "January 1900"},
      // 0 leaves a remainder of -1: no month name, and the year stays 1900.
      {0, " 1900"},
      {-11, "January 1899"},
      {-12, " 1899"},
      {-1, " 1900"},
      {1213, "January 2001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(Utilities::DateIntToText(c.i), c.text);
  }
}

TEST(MonthNumbers, TextIsTheInverseOfDateIntForEveryRealMonth) {
  for (int year = 1900; year <= 2001; ++year)
    for (int month = 1; month <= 12; ++month)
      ASSERT_EQ(Utilities::DateIntToText(Utilities::DateInt(month, year)),
                Utilities::MonthName(month) + " " + std::to_string(year));
}

TEST(MonthNumbers, ExtremeNumbersNeitherOverflowNorFail) {
  EXPECT_EQ(Utilities::DateIntToText(999999), "March 85233");
  EXPECT_EQ(Utilities::DateIntToText(INT32_MIN).front(), ' ');
}

TEST(MonthNames, EnglishNamesForOneToTwelveOnly) {
  EXPECT_EQ(Utilities::MonthName(1), "January");
  EXPECT_EQ(Utilities::MonthName(5), "May");
  EXPECT_EQ(Utilities::MonthName(12), "December");
  for (int m : {0, 13, -1}) EXPECT_EQ(Utilities::MonthName(m), "") << m;
}

TEST(MonthNumbers, IntToDateIsTheFirstOfTheMonth) {
  struct Case {
    int d;
    Date date;
  };
  const Case cases[] = {
      {505, Date::Make(1942, 1, 1)},
      {504, Date::Make(1941, 12, 1)},
      {1, Date::Make(1900, 1, 1)},
      // A negative remainder raises the month to January; -1/12 truncates to 0.
      {0, Date::Make(1900, 1, 1)},
      {-11, Date::Make(1899, 1, 1)},
      {-5, Date::Make(1900, 1, 1)},
      // Beyond the calendar's years the date stops at its last or first year.
      {999999, Date::Make(9999, 3, 1)},
      {-30000, Date::Make(1, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const Date date = Utilities::IntToDate(c.d);
    EXPECT_EQ(date, c.date) << date.ToIsoString();
    EXPECT_TRUE(date.IsValid());
  }
}

TEST(MonthNumbers, MonthBeganInTheLastTurn) {
  struct Case {
    int d;
    Date current;
    int days;
    bool expected;
  };
  const Case cases[] = {
      {505, Date::Make(1942, 1, 2), 2, true},
      {504, Date::Make(1942, 1, 2), 2, false},
      // The first day equal to the current date belongs to the turn just resolved.
      {505, Date::Make(1942, 1, 1), 30, true},
      // Exactly the turn length before: the previous turn's.
      {505, Date::Make(1942, 1, 31), 30, false},
      {505, Date::Make(1942, 1, 30), 30, true},
      // A later month never, however long the turn.
      {506, Date::Make(1942, 1, 31), 30, false},
      {506, Date::Make(1942, 1, 31), 100000, false},
      // A turn of no days covers nothing.
      {505, Date::Make(1942, 1, 1), 0, false},
      // Open-end markers are never reached by a game date.
      {999999, Date::Make(1945, 8, 15), 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.d << " on " << c.current.ToIsoString() << ", " << c.days << " days");
    EXPECT_EQ(Utilities::DateIntInLastTurn(c.d, c.current, c.days), c.expected);
  }
}

}  // namespace
}  // namespace ironstrait
