#pragma once
// The game screen's month names. Only this one function of the screen's controller lives
// here for now.
#include <string>

namespace ironstrait {

class UIManager {
 public:
  // "January" to "December" for 1 to 12; empty for anything else.
  static std::string MonthNumberToText(int m);
};

}  // namespace ironstrait
