#pragma once
// A readable dump of the world's fixed tables: every nation and coalition with its team,
// the two teams' words, and month numbers around the outbreak of the Pacific war and
// before 1900 with their texts.
#include <cstdio>

#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

inline void PrintWorldTables(std::FILE* out) {
  std::fprintf(out, "Nations\n");
  std::fprintf(out, "%6s  %-28s %-30s %s\n", "Number", "Name", "Adjective", "Team");
  auto nationLine = [out](int n) {
    std::fprintf(out, "%6d  %-28s %-30s %s\n", n, Nations::GetName(n).c_str(),
                 Nations::GetNationality(n).c_str(), Teams::GetName(Nations::GetTeam(n)).c_str());
  };
  for (int n = 0; n < Nations::NATION_COUNT; ++n) nationLine(n);
  for (int c = 0; c < Nations::COALITION_COUNT; ++c) nationLine(Nations::CoalitionCode(c));

  std::fprintf(out, "\nTeams\n");
  for (int t : {Teams::AXIS, Teams::ALLIED})
    std::fprintf(out, "%6d  %-8s %-8s \"%s\", \"%s\", \"%s\"\n", t, Teams::GetName(t).c_str(),
                 Teams::GetDescriptor(t).c_str(), Teams::GetPresentTense(t).c_str(),
                 Teams::GetIndefinite(t).c_str(), Teams::GetPossessive(t).c_str());

  std::fprintf(out, "\nMonth numbers\n");
  const int months[] = {-13, -12, -11, -1, 0, 1, 12, 13, 481, 502, 503, 504, 505, 506, 548, 1213};
  for (int m : months) std::fprintf(out, "%6d  \"%s\"\n", m, Utilities::DateIntToText(m).c_str());
}

}  // namespace ironstrait
