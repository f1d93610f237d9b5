#include "session/reset_all_statics.h"

#include "campaigns/campaign_units.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/localisation_manager.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/qjm.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

// Every class with static state adds its ResetStatics() to one of the parts.
void ResetGameState() {
  GameInProgress::ResetGameWide();
  Order::ResetStatics();
  UnitManager::ResetStatics();
  LocationManager::ResetStatics();
  Nations::ResetStatics();
  Division::ResetStatics();
  Teams::ResetStatics();
  VehicleDictionary::ResetStatics();
  QJM::ResetStatics();
  ShipDictionary::ResetStatics();
}

void ResetStartSettings() {
  GameSettings::ResetSettings();
  SandboxManager::ResetStatics();
}

void ResetAllStatics() {
  Log::ResetStatics();
  Random::ResetStatics();
  PresentationRandom::ResetStatics();
  TextFormat::ResetStatics();
  Files::ResetStatics();
  GameLogic::ResetStatics();
  LocalisationManager::ResetStatics();
  CampaignUnits::ResetStatics();
  // The switches the options set (map style, base names, units of measure) hold for the
  // whole run: a game started from the menu keeps what the player chose there.
  MapManager::ResetStatics();
  Utilities::ResetStatics();
  ResetStartSettings();
  ResetGameState();
}

}  // namespace ironstrait
