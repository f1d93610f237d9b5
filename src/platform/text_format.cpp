/*
 * Turns numbers, floats, flags and outside names into text without using the C++ locale for
 * grouping. N0 rounds through RoundHalfEven and then groups the digits by culture, while Float
 * rearranges the shortest round-trip digits into plain or exponent form.
 */
#include "platform/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace ironstrait {

double TextFormat::RoundHalfEven(double value) {
  // NaN and the infinities have no fraction to compare, so they pass through.
  if (!std::isfinite(value)) return value;
  const double down = std::floor(value);
  const double fraction = value - down;  // exact for every double
  if (fraction > 0.5) return down + 1.0;
  if (fraction < 0.5) return down;
  // Exactly halfway: 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the floor is -3, which is odd, so
  // the result is -2.
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::string TextFormat::N0(double value, Culture culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
  const double rounded = RoundHalfEven(value);
  // A value that rounds to nothing shows as a plain 0, never "-0".
  const bool negative = rounded < 0.0;
  // The largest double has 309 whole digits, so the buffer holds any finite value.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
  const std::string plain(digits);
  const char separator = culture == Culture::Spanish ? '.' : ',';
  std::string out;
  if (negative) out.push_back('-');
  const size_t n = plain.size();
  for (size_t i = 0; i < n; ++i) {
    // A separator goes in wherever a multiple of three digits remains: in 12345 that is before
    // index 2, where 5 - 2 = 3.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(separator);
    out.push_back(plain[i]);
  }
  return out;
}

std::string TextFormat::Float(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // -0 compares equal to 0, so the sign bit has to tell them apart.
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

  // The shortest digits that read back to the same float, in scientific form.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  if (res.ec != std::errc()) return "NaN";
  const std::string sci(buf, res.ptr);
  // 1234.5 arrives as "1.2345e+03": the mantissa becomes the digits 12345 and the exponent is 3.
  const size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Written out in full while the decimal point stays within max(digits, 9) places to the
  // right of the first digit and at most three zeros follow the point; otherwise
  // "d.dddE+XX".
  const int count = static_cast<int>(digits.size());
  // How many digits stand before the decimal point; zero or less means the number is below 1. For
  // 1234.5 it is 4.
  const int scale = exponent + 1;
  const int maxDigits = count > 9 ? count : 9;
  std::string out = negative ? "-" : "";
  // 1e8 has scale 9 and is written in full, 1e9 has scale 10 and becomes "1E+09". At the small end
  // 0.0001 has scale -3 and stays, 0.00001 has -4 and becomes "1E-05".
  if (scale > maxDigits || scale < -3) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    const int absExp = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (absExp < 10) out += '0';
    out += std::to_string(absExp);
  } else if (scale <= 0) {
    out += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
  } else if (scale >= count) {
    // No fraction is left, so zeros fill up to the point: digit 5 with scale 3 gives "500".
    out += digits + std::string(static_cast<size_t>(scale - count), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(scale)) + "." +
           digits.substr(static_cast<size_t>(scale));
  }
  return out;
}

std::string TextFormat::Bool(bool value) { return value ? "True" : "False"; }

void TextFormat::ResetStatics() { DeviceCulture = Culture::English; }

std::string TextFormat::PlainInMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

}  // namespace ironstrait
