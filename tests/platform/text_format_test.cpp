// Number texts: "N0" groups thousands per culture and rounds halves to even; Float gives
// the shortest text that reads back to the same float, in the invariant style.
#include "platform/text_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace ironstrait {
namespace {

TEST(TextFormatN0, GroupsAndRoundsHalfToEvenInBothCultures) {
  struct Case {
    double value;
    const char* english;
    const char* spanish;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {0.5, "0", "0"},
      {1.5, "2", "2"},
      {2.5, "2", "2"},
      {3.5, "4", "4"},
      {-2.5, "-2", "-2"},
      {-3.5, "-4", "-4"},
      {2.5000001, "3", "3"},
      {-0.4, "0", "0"},  // rounds to nothing: no minus sign
      {999, "999", "999"},
      {999.5, "1,000", "1.000"},
      {1234, "1,234", "1.234"},
      {-1234, "-1,234", "-1.234"},
      {12345.5, "12,346", "12.346"},
      {12346.5, "12,346", "12.346"},
      {100000, "100,000", "100.000"},
      {1234567, "1,234,567", "1.234.567"},
      {-1234567.5, "-1,234,568", "-1.234.568"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TextFormat::N0(c.value, Culture::English), c.english);
    EXPECT_EQ(TextFormat::N0(c.value, Culture::Spanish), c.spanish);
  }
}

TEST(TextFormatN0, NonFiniteValuesAndDeviceCulture) {
  EXPECT_EQ(TextFormat::N0(std::numeric_limits<double>::quiet_NaN(), Culture::English), "NaN");
  EXPECT_EQ(TextFormat::N0(std::numeric_limits<double>::infinity(), Culture::English), "\u221E");
  EXPECT_EQ(TextFormat::N0(-std::numeric_limits<double>::infinity(), Culture::Spanish), "-\u221E");

  // DeviceCulture is static state that N0 falls back on when no culture is passed. ResetStatics
  // puts English back, which also keeps the Spanish setting from reaching later tests in the same
  // process.
  TextFormat::DeviceCulture = Culture::Spanish;
  EXPECT_EQ(TextFormat::N0(4000.0), "4.000");
  TextFormat::ResetStatics();
  EXPECT_EQ(TextFormat::N0(4000.0), "4,000");
}

TEST(TextFormatN0, RoundHalfEven) {
  struct Case {
    double value, expected;
  };
  const Case cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {-0.5, 0},   {-1.5, -2},
                        {-2.5, -2}, {2.49, 2}, {2.51, 3}, {-2.51, -3}, {7, 7}};
  // The comparison is numeric, so -0.5 may round to 0 or -0 and still match.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TextFormat::RoundHalfEven(c.value), c.expected);
  }
}

TEST(TextFormatFloat, ShortestInvariantText) {
  struct Case {
    float value;
    const char* text;
  };
  // 123456789 is not a float; the nearest is 123456792, and 123456790 is the shortest text that
  // still reads back to it. Exponents carry a sign and at least two digits: 0.0001 stays plain,
  // 1e-5 does not.
  const Case cases[] = {
      {0.5f, "0.5"},
      {12.0f, "12"},
      {-60.0f, "-60"},
      {100.0f, "100"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {0.0001f, "0.0001"},
      {0.00025f, "0.00025"},
      {1e-5f, "1E-05"},
      {-1.25e-7f, "-1.25E-07"},
      {1.5e10f, "1.5E+10"},
      {16777216.0f, "16777216"},
      {123456789.0f, "123456790"},
      {1e9f, "1E+09"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::min(), "1.1754944E-38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextFormat::Float(c.value), c.text);
  }
}

// The comparison is exact, with no tolerance, so one lost digit that shifts the float fails. NaN
// could not be listed here, since it never equals itself.
TEST(TextFormatFloat, ReadsBackToTheSameFloat) {
  const float values[] = {0.1f, 2.0f / 3.0f, 1234.5678f, 3.14159265f, 9.999999e-5f, 7.0e22f};
  for (float v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(std::strtof(TextFormat::Float(v).c_str(), nullptr), v);
  }
}

TEST(TextFormatBool, Words) {
  EXPECT_EQ(TextFormat::Bool(true), "True");
  EXPECT_EQ(TextFormat::Bool(false), "False");
}

}  // namespace
}  // namespace ironstrait
