#pragma once
// The game the frame loop drives, behind one small adapter: the game session, stepped one
// frame per frame of the window.
#include <memory>
#include <string>
#include <vector>

#include "session/game_session.h"

namespace ironstrait {

class Location;

class GameDriver {
 public:
  GameDriver();
  ~GameDriver();

  // A new game of the campaign `key` (set-up and the registry's start; the first turn opens
  // on the first frame).
  CampaignSetupResult StartCampaign(const std::string& key);
  // The work of one frame (the session's per-frame step).
  void Frame();

  // The places of the game, in registry order.
  const std::vector<Location*>& Locations() const;
  // The meridian the campaign's map is turned to, for drawing the coasts under it.
  double CentralLongitude() const { return centralLongitude_; }

 private:
  std::unique_ptr<GameSession> game_;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
