// Whether a task force, or any ship, may sail to a location.
#include "catalogues/naval/ship_dictionary.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

bool Utilities::AITaskforceCanMove(const TaskForce* t, const Location* dest) {
  if (!t || !t->Location || !dest) return false;
  if (dest->LandLocked) return false;
  // Slot 0 counts the oilers available to the Axis, slot 1 those of the Allies; the count feeds
  // into the range.
  const int oilers = t->Location->OilersPresentThisTurn[t->Team == Teams::AXIS ? 0 : 1];
  const float range = t->Range(oilers);
  // The comparison is strict: a destination exactly at the range is refused.
  if (LocationManager::DistanceBetween(t->Location, dest) < range)
    return LocationManager::CanMoveBetweenSeaRegions(t->Location, dest);
  return false;
}

// With no task force to ask, the range of row 0 in the ship dictionary stands for every ship, and
// oilers play no part.
bool Utilities::NavalUnitCanMove(const Location* origin, const Location* dest) {
  if (!origin || !dest) return false;
  if (dest->LandLocked) return false;
  const WarshipType* first = ShipDictionary::ShType[0];
  if (!first) return false;
  return LocationManager::DistanceBetween(origin, dest) < first->Range &&
         LocationManager::CanMoveBetweenSeaRegions(origin, dest);
}

}  // namespace ironstrait
