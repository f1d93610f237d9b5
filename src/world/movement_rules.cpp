// Whether a division may move to a location, by land or by sea transport, and how.
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// The game's own registry, whose per-turn tables every test reads.
const LocationManager* GameRegistry() {
  // Null while no game is in progress, so callers test it before use.
  return GameInProgress::GameLogicStatic ? GameInProgress::GameLogicStatic->lman : nullptr;
}

float Distance(const Location* a, const Location* b) {
  return LocationManager::DistanceBetween(a, b);
}

// A division must stand somewhere and have a type to be tested at all.
bool Testable(const Division* dvn, const Location* dest) {
  return dvn && dvn->Location && dvn->Type && dest;
}

}  // namespace

// Reads the registry's table by the two places' indices. Without a game or with a null place the
// answer is simply no.
bool Utilities::LandRouteExists(const Location* a, const Location* b) {
  const LocationManager* lman = GameRegistry();
  if (!lman || !a || !b) return false;
  return lman->LandRouteExistsAt(a->LocationManagerIndex, b->LocationManagerIndex);
}

// Works in two ways. With a pathfinder it searches for a real path within the movement radius;
// without one it relies on the registry's table of accessible distances, which needs no search.
int Utilities::DivisionCanMoveByLand(const Division* dvn, Location* dest,
                                     const VictoryCondition* /*vic*/, LocationManager* pathfinder) {
  if (!Testable(dvn, dest)) {
    // Cleared on refusal too, so that the caller does not take the path of an earlier query for
    // this one.
    if (pathfinder) pathfinder->LastCalculatedPath.clear();
    return pathfinder ? ERROR_NO_ROUTE : ERROR_OTHER;
  }
  const bool direct = LandRouteExists(dvn->Location, dest);
  if (pathfinder) {
    pathfinder->LastCalculatedPath.clear();
    // A neighbour by road is always in reach, whatever the distance.
    if (direct) return MOVEMENT_LAND;
    // The limit itself is out of reach: with a radius of 5, a distance of 5 is refused and 4.9
    // goes on to the search.
    if (!(Distance(dvn->Location, dest) < dvn->Type->MovementRadius))
      return ERROR_OUT_OF_RANGE_LAND;
    const std::vector<Location*> path =
        pathfinder->GetPath(dvn->Location, dest, dvn->Team, false, nullptr);
    return path.empty() ? ERROR_NO_ROUTE : MOVEMENT_LAND;
  }

  const LocationManager* lman = GameRegistry();
  const float r = lman ? lman->BaseAccessibleAt(dvn->Location->LocationManagerIndex,
                                                dest->LocationManagerIndex, dvn->Team)
                       : -1.0f;
  // Must come before the radius test, since a negative value would pass as a very short distance.
  // It also refuses road neighbours, which are otherwise let through beyond the radius below.
  if (r < 0) return ERROR_OTHER;
  if (r < dvn->Type->MovementRadius) return MOVEMENT_LAND;
  return direct ? MOVEMENT_LAND : ERROR_OUT_OF_RANGE_LAND;
}

// The order of the tests decides which reason is reported when several apply. Unlike the land
// test, a distance equal to the range is still allowed.
int Utilities::DivisionCanMoveBySea(const Division* dvn, Location* dest,
                                    const VictoryCondition* vic, LocationManager* pathfinder) {
  if (!Testable(dvn, dest)) return ERROR_NO_ROUTE;
  float range = dvn->Type->SeaMovementRadius();
  // One oiler is enough, and further ones add nothing: the bonus is given once.
  if (dvn->Location->OilersPresentThisTurn[Teams::Slot(dvn->Team)] >= 1)
    range += OILER_SEA_RANGE_BONUS;
  if (dvn->Location->LandLocked) return ERROR_SOURCE_LANDLOCKED;
  if (dest->LandLocked) return ERROR_DESTINATION_LANDLOCKED;
  if (Distance(dvn->Location, dest) > range) return ERROR_OUT_OF_RANGE_SEA;
  // Without the scenario's settings there is no permission to move by sea.
  if (!vic || !vic->AllowNavalMoves[Teams::Slot(dvn->Team)]) return ERROR_NAVAL_MOVEMENT_BANNED;
  if (!LocationManager::CanMoveBetweenSeaRegions(dvn->Location, dest))
    return ERROR_OTHER_SEA_REGION;
  if (pathfinder) {
    pathfinder->LastCalculatedPath.clear();
    const std::vector<Location*> path =
        pathfinder->GetPath(dvn->Location, dest, dvn->Team, true, nullptr);
    return path.empty() ? ERROR_NO_ROUTE : MOVEMENT_SEA;
  }
  return MOVEMENT_SEA;
}

int Utilities::DivisionCanMove(const Division* dvn, Location* dest, const VictoryCondition* vic,
                               bool AllowSea, LocationManager* pathfinder) {
  const int land = DivisionCanMoveByLand(dvn, dest, vic, pathfinder);
  // Land goes first, so the sea is tried only when the land move has failed.
  if (land == MOVEMENT_LAND) return land;
  if (!AllowSea) return land;
  const int sea = DivisionCanMoveBySea(dvn, dest, vic, pathfinder);
  // A refused sea move reports why the land move failed.
  return sea == MOVEMENT_SEA ? sea : land;
}

int Utilities::AIDivisionCanMove(const Division* dvn, Location* dest, const VictoryCondition* vic,
                                 bool AllowSea, LocationManager* pathfinder) {
  if (!dvn || !dest) return ERROR_OTHER;
  if (dvn->AIStatic) return ERROR_OTHER;
  const bool atWar = Nations::GetDiplomaticStatus(dvn->Nationality) >= Nations::DIPLOMACY_AT_WAR;
  // A nation not yet at war may move only among its own team's places, and the next test keeps it
  // off ocean places as well.
  if (!atWar && dest->Team != dvn->Team) return ERROR_NATION_BANNED;
  if (!atWar && dest->Ocean) return ERROR_NATION_BANNED;
  // In a scenario that is not naval, sea moves remain only towards places of the division's own
  // team.
  if (vic && !vic->Naval) AllowSea = AllowSea && dest->Team == dvn->Team;
  // Without a victory condition this turns sea moves off, leaving DivisionCanMove with the land
  // test alone.
  AllowSea = AllowSea && vic && vic->AllowNavalMoves[Teams::Slot(dvn->Team)];
  return DivisionCanMove(dvn, dest, vic, AllowSea, pathfinder);
}

}  // namespace ironstrait
