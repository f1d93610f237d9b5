#pragma once
// The mission the mission panels' bench fills its folder with: a downloaded mission of at least
// a given size, made from a real campaign's opening (its places, forces and settings) and as
// many more divisions as it takes. The registry holds 4000 divisions present from the start, so
// the added ones wait as reinforcements, as a large shared mission's would: the mission stays
// one the game lists, shows and plays.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/save_file.h"
#include "platform/calendar.h"

namespace ironstrait::bench {

inline std::string LargeMission(const SaveFile& opening, int number, size_t atLeastBytes) {
  SaveFile f = opening;
  f.CustomMission = true;
  char name[32];
  std::snprintf(name, sizeof name, "Downloaded %03d", number);
  f.CustomMissionName = name;
  f.CustomMissionDescription = "A mission shared by another player, with every unit it holds.";
  const std::vector<DivisionSave> present = f.Divisions;
  const std::optional<Date> start = Date::ParseInvariant(f.Date);
  if (present.empty() || !start) return SaveFileToText(f);
  const int month = 12 * (start->Year - 1900) + start->Month;
  // Copies of the opening's divisions at their places, arriving over the two years after it.
  auto division = [&present, month](size_t i) {
    DivisionSave d = present[i % present.size()];
    d.ID = DivisionSave::SCHEDULED_FRIENDLY_ID;
    d.ArrivalDate = month + 1 + static_cast<int>(i % 24);
    d.Name = "Division " + std::to_string(i) + " of a very large downloaded mission";
    return d;
  };
  // What one record adds to the text, measured, so the file comes out a little past the size.
  const size_t before = SaveFileToText(f).size();
  f.Divisions.push_back(division(0));
  const size_t each = SaveFileToText(f).size() - before;
  for (size_t added = 1; before + each * added < atLeastBytes; added++)
    f.Divisions.push_back(division(added));
  return SaveFileToText(f);
}

}  // namespace ironstrait::bench
