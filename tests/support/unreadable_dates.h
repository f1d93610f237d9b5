#pragma once
// Dates a file may hold that do not read as the game writes them (month/day/year hh:mm:ss),
// and the one line every reader refuses such a file with.
#include <string>

namespace ironstrait::testing {

inline const char* const UNREADABLE_DATES[] = {"yesterday", "02/30/1941 00:00:00", ""};

inline std::string DateRefusal(const std::string& date) {
  return "Date: \"" + date + "\" is not a date (month/day/year hh:mm:ss)";
}

}  // namespace ironstrait::testing
