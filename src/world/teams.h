#pragma once
// The two teams and the words messages, reports and menus use for them. A campaign may let
// one nation stand for its whole team; then its name and adjective are used instead.
#include <string>

#include "world/nations.h"

namespace ironstrait {

class Teams {
 public:
  static constexpr int AXIS = 0;
  static constexpr int ALLIED = 1;

  // Whether t is one of the two teams.
  static constexpr bool IsTeam(int t) { return t == AXIS || t == ALLIED; }
  // The entry of a per-team pair: every team number other than the Axis counts as the Allies.
  static constexpr int Slot(int team) { return team == AXIS ? AXIS : ALLIED; }

  // The nation standing for each team; any negative value means none.
  static inline int AxisTeamNation = Nations::NONE;
  static inline int AlliedTeamNation = Nations::NONE;

  // Every team number other than AXIS is treated as the Allies.
  static std::string GetName(int n);
  static std::string GetDescriptor(int n);
  static std::string GetPresentTense(int n);
  static std::string GetPastTense(int n);
  static std::string GetIndefinite(int n);
  static std::string GetPossessive(int n);

  static void ResetStatics();
};

}  // namespace ironstrait
