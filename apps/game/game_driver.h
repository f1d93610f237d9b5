#pragma once
// The game the frame loop drives, behind one small adapter: the game scene with the real
// screen (its controller, its layout for the window's orientation, the interface frame that
// routes the pointer to it). The layered game session takes the scene's place here and
// nowhere else.
#include <memory>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/interface_frame.h"
#include "screen/game_screen_scene.h"

namespace ironstrait {

class Location;

class GameDriver {
 public:
  GameDriver();
  ~GameDriver();

  // A new game of the campaign `key`; the layout follows the window's shape. The first turn
  // opens on the first frame.
  CampaignSetupResult StartCampaign(const std::string& key, Window& window);
  // The work of one frame: the pointer's input to the interface, then the game scene's frame.
  void Frame();
  // The interface over the map.
  void DrawInterface(ScreenPainter& painter);

  // The places of the game, in registry order.
  const std::vector<Location*>& Locations() const;
  // The meridian the campaign's map is turned to, for drawing the coasts under it.
  double CentralLongitude() const { return centralLongitude_; }
  UIManager* Screen() const { return game_->ui; }
  // The game's own scene, where the screen's interface lives.
  Scene* GameScene() const { return game_ ? &game_->scene : nullptr; }

  // The frame's input, fed by the window (set by the program).
  static inline Input* FrameInput = nullptr;
  // Set when the player leaves the game screen (the program then ends, until the menu does).
  static inline bool LeaveRequested = false;

 private:
  std::unique_ptr<GameScreenScene> game_;
  std::unique_ptr<InterfaceFrame> interface_;
  Window* window_ = nullptr;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
