#pragma once
// Ground combat, the third resolver of the end of turn. Every land location where both teams
// have men is fought out day by day for the turn's days of fighting; the Nationalists and
// Communists skirmish where they meet without an Axis enemy; broken divisions retreat,
// surrender or are destroyed; fought-over locations take damage; each location's report
// gets its battle log and history lines; idle divisions dig in.
//
// The end of turn calls GroundCombat::ResolveLand(game) after the sea phase and then, as the
// last step of the land phase, the base-ownership update. Losses reach the units and the
// casualty totals through GameLogic::AddGroundLosses, defined with this phase.
#include <span>
#include <vector>

namespace ironstrait {

class AAR;
class Division;
class GameLogic;
class Location;

class GroundCombat {
 public:
  // The land phase. Fills game.ForcesPresent (4 rows by location: Axis men, Allied men,
  // Nationalist men, Communist men at land locations), writes into game.LocationAAR (a
  // missing report is made), and leaves base ownership to the caller.
  static void ResolveLand(GameLogic& game);

  // One day of fighting at loc among the listed divisions still there. Adds each division's
  // men, tanks and guns lost to the arrays at its Index and returns false; returns true,
  // adding nothing, when the battle is over (a side without men, attack value or combat
  // power).
  static bool Simulate1DayGroundCombat(const std::vector<Division*>& DivisionsAtLocation,
                                       Location* loc, std::span<int> InfantryLosses,
                                       std::span<int> ArmourLosses, std::span<int> GunLosses);
};

}  // namespace ironstrait
