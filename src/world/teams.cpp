/*
 * Chooses the words for a team. Name, descriptor and present tense first ask TeamNation and use
 * the standing nation if there is one; the other three forms name the team regardless. Name and
 * descriptor fall back to localised texts, while the remaining forms are fixed English.
 */
#include "world/teams.h"

#include "world/localisation_manager.h"

namespace ironstrait {

namespace {

// The nation standing for team n, or a negative value when none is set.
int TeamNation(int n) { return n == Teams::AXIS ? Teams::AxisTeamNation : Teams::AlliedTeamNation; }

}  // namespace

std::string Teams::GetName(int n) {
  const int t = TeamNation(n);
  // Zero is a valid nation number here, so the test is for a negative value, not for zero.
  if (t >= 0) return Nations::GetName(t);
  return LocalisationManager::GetString(n == AXIS ? LocalisationManager::TEXT_AXIS
                                                  : LocalisationManager::TEXT_ALLIES);
}

std::string Teams::GetDescriptor(int n) {
  const int t = TeamNation(n);
  if (t >= 0) return Nations::GetNationality(t);
  return LocalisationManager::GetString(n == AXIS ? LocalisationManager::TEXT_AXIS__ADJ
                                                  : LocalisationManager::TEXT_ALLIES__ADJ);
}

std::string Teams::GetPresentTense(int n) {
  const int t = TeamNation(n);
  if (t >= 0) return "the " + Nations::GetNationality(t) + " are";
  return n == AXIS ? "the Axis are" : "the Allies are";
}

std::string Teams::GetPastTense(int n) { return n == AXIS ? "the Axis have" : "the Allies have"; }

std::string Teams::GetIndefinite(int n) { return n == AXIS ? "an Axis" : "an Allied"; }

std::string Teams::GetPossessive(int n) { return n == AXIS ? "the Axis'" : "the Allies'"; }

// Both fields are static and keep their values until this is called or they are reassigned.
void Teams::ResetStatics() {
  AxisTeamNation = Nations::NONE;
  AlliedTeamNation = Nations::NONE;
}

}  // namespace ironstrait
