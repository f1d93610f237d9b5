#include "game_driver.h"

#include "engine/game_logic.h"
#include "world/location_manager.h"
#include "world/map_file.h"

namespace ironstrait {

GameDriver::GameDriver() : game_(std::make_unique<HeadlessGame>()) {}
GameDriver::~GameDriver() = default;

CampaignSetupResult GameDriver::StartCampaign(const std::string& key) {
  const CampaignSetupResult r = game_->StartNewGame(key);
  if (!r.Ok) return r;
  // The map's meridian, read again from its file in a scratch scene (the set-up keeps only
  // the places it built).
  Scene scratch;
  const MapLoadResult map =
      MapFile::LoadByKey(GameLogic::MapFolder, key, scratch, nullptr, nullptr);
  if (map.Ok) centralLongitude_ = map.CentralLongitude;
  return r;
}

void GameDriver::Frame() {
  // The headless game has no per-frame work of its own: turns end when asked. The game
  // session's frame step goes here.
}

const std::vector<Location*>& GameDriver::Locations() const {
  static const std::vector<Location*> none;
  return game_->lman ? game_->lman->location : none;
}

}  // namespace ironstrait
