#pragma once
// The mission the mission panels' bench fills its folder with: a downloaded mission of at least
// a given size, a few places and as many divisions as it takes. The registry holds 4000 of a
// kind present from the start, so the divisions past those wait as reinforcements, as a large
// shared mission's would; the mission stays one the game lists, shows and plays.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/save_file.h"
#include "world/game_limits.h"

namespace ironstrait::bench {

inline std::string LargeMission(int number, size_t atLeastBytes) {
  SaveFile f;
  f.CustomMission = true;
  char name[32];
  std::snprintf(name, sizeof name, "Downloaded %03d", number);
  f.CustomMissionName = name;
  f.CustomMissionDescription = "A mission shared by another player, with every unit it holds.";
  f.CampaignName = "Philippines";
  f.Date = "12/01/1941 00:00:00";
  f.DateModified = "12/31/1999 23:59:58";
  std::vector<LocationSave> places(8);
  for (size_t i = 0; i < places.size(); i++) places[i].Nationality = static_cast<int>(i % 2);
  f.Locations = places;
  auto division = [](int i) {
    DivisionSave d;
    if (i < GameLimits::UNIT_SLOTS) {
      d.ID = i;
    } else {
      d.ID = DivisionSave::SCHEDULED_FRIENDLY_ID;
      d.ArrivalDate = 12 * (1943 - 1900) + 1 + i % 24;  // over 1943 and 1944
    }
    d.Name = "Division " + std::to_string(i) + " of a very large downloaded mission";
    d.LocationIndex = i % 8;
    d.Nationality = i % 2;
    d.Strength = 10000;
    d.Experience = 50;
    d.Morale = 80;
    d.Supply = 90;
    return d;
  };
  // What one record adds to the text, measured, so the file comes out just past the size.
  const size_t empty = SaveFileToText(f).size();
  f.Divisions.push_back(division(GameLimits::UNIT_SLOTS));
  const size_t each = SaveFileToText(f).size() - empty;
  f.Divisions.clear();
  for (int i = 0; empty + each * f.Divisions.size() < atLeastBytes; i++)
    f.Divisions.push_back(division(i));
  return SaveFileToText(f);
}

}  // namespace ironstrait::bench
