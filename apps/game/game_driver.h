#pragma once
// The game the frame loop drives, behind one small adapter: today the headless game (the
// scene with its controllers wired as the game screen wires them); the layered game session
// takes its place here and nowhere else.
#include <memory>
#include <string>
#include <vector>

#include "engine/headless_game.h"

namespace ironstrait {

class Location;

class GameDriver {
 public:
  GameDriver();
  ~GameDriver();

  // A new game of the campaign `key` (set-up, the registry's start, the first turn).
  CampaignSetupResult StartCampaign(const std::string& key);
  // The work of one frame (the session's per-frame step).
  void Frame();

  // The places of the game, in registry order.
  const std::vector<Location*>& Locations() const;
  // The meridian the campaign's map is turned to, for drawing the coasts under it.
  double CentralLongitude() const { return centralLongitude_; }

 private:
  std::unique_ptr<HeadlessGame> game_;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
