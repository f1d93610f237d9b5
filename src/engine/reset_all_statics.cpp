/*
 * Calls the ResetStatics of each listed class in turn, so that a single call puts back the static
 * state those classes keep; a class absent from the list carries its values over into the next
 * game.
 */
#include "engine/reset_all_statics.h"

#include "campaigns/campaign_units.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "combat/qjm.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "engine/sandbox_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

// Every class with static state adds its ResetStatics() here.
void ResetAllStatics() {
  Log::ResetStatics();
  Random::ResetStatics();
  TextFormat::ResetStatics();
  Files::ResetStatics();
  GameLogic::ResetStatics();
  Order::ResetStatics();
  // This also switches the sandbox off and sets its force levels back to 1, with AlliedArmy at 2,
  // so settings chosen for a new game must be stored after the reset.
  SandboxManager::ResetStatics();
  UnitManager::ResetStatics();
  LocationManager::ResetStatics();
  MapManager::ResetStatics();
  Nations::ResetStatics();
  Division::ResetStatics();
  Teams::ResetStatics();
  Utilities::ResetStatics();
  LocalisationManager::ResetStatics();
  VehicleDictionary::ResetStatics();
  QJM::ResetStatics();
  ShipDictionary::ResetStatics();
  CampaignUnits::ResetStatics();
}

}  // namespace ironstrait
