#pragma once
// Number and value formatting shared by every screen and file.
#include <string>
#include <string_view>

namespace ironstrait {

// The two cultures the game formats for: "en-US" and "es-ES".
enum class Culture { English, Spanish };

class TextFormat {
 public:
  // The culture of the device, used for "N0" numbers whatever the selected language.
  static inline Culture DeviceCulture = Culture::English;

  // Whole number with thousands grouping, rounded half to even ("N0"):
  // 12345.5 -> "12,346" in English, "12.346" in Spanish. A value that rounds to zero
  // reads "0" (never "-0"); NaN reads "NaN", the infinities the infinity sign.
  static std::string N0(double value, Culture culture);
  static std::string N0(double value) { return N0(value, DeviceCulture); }
  // Rounds halves to the even neighbour.
  static double RoundHalfEven(double value);
  // The plain invariant text of a float: the shortest text that reads back to the
  // same float ("0.5", "12", "1E-05" style as .NET Core prints it).
  static std::string Float(float value);
  // "True" / "False".
  static std::string Bool(bool value);

  // A text from outside the game (a unit's, place's or mission's name, which arrive in
  // downloaded missions) for a label that reads markup: every '<' is marked as text, so the
  // name shows as written and its tags cannot change the layout of what follows.
  static std::string PlainInMarkup(std::string_view text);

  static void ResetStatics();
};

}  // namespace ironstrait
