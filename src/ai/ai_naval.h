#pragma once
// Small rules the computer's task-force steps share: the draws they make, which task forces
// are at war, where one can sail, and the short list of places a step draws its target from.
#include <cstddef>
#include <vector>

#include "platform/random.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait::ai_naval {

// A whole number from 0 to 99, and from 0 to n - 1.
inline int D100() { return Random::Range(0, 100); }
inline int D(int n) { return Random::Range(0, n); }

// A task force the steps can plan for: it lies somewhere.
inline bool Afloat(const TaskForce* t) { return t && t->Location; }

inline bool AtWar(const TaskForce* t) {
  return Nations::GetDiplomaticStatus(t->Nationality) == Nations::DIPLOMACY_AT_WAR;
}

// The oilers of the task force's team where it lies.
inline int OilersWith(const TaskForce* t) {
  return t->Location->OilersPresentThisTurn[t->Team == Teams::AXIS ? 0 : 1];
}

inline bool CanMove(const TaskForce* t, const Location* l) {
  return Utilities::AITaskforceCanMove(t, l);
}

// A rank this run's tables hold.
inline bool ValidRank(int r, size_t ranks) { return r >= 0 && static_cast<size_t>(r) < ranks; }

// The first eleven ranks, in rank order, whose location passes `fits`, and one of them drawn;
// null when none passes.
template <typename Fits>
Location* DrawCandidate(const std::vector<Location*>& ranked, Fits fits) {
  constexpr size_t MAX_CANDIDATES = 11;
  std::vector<Location*> list;
  for (size_t j = 0; j < ranked.size() && list.size() < MAX_CANDIDATES; j++) {
    Location* L = ranked[j];
    if (L && fits(j, L)) list.push_back(L);
  }
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(D(static_cast<int>(list.size())))];
}

}  // namespace ironstrait::ai_naval
