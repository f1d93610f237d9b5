#pragma once
// The game the frame loop drives, behind one small adapter: the game scene with the real
// screen (its controller, its layout for the window's orientation, the interface frame that
// routes the pointer to it). The layered game session takes the scene's place here and
// nowhere else.
#include <memory>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "frontend/music_manager.h"
#include "frontend/screen_rotation.h"
#include "frontend/ui_audio.h"
#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/interface_frame.h"
#include "screen/game_screen_scene.h"

namespace ironstrait {

class Location;

class GameDriver {
 public:
  // The game's music, tracks of data/sound/music.
  static inline const std::vector<std::string> GAME_MUSIC = {"march", "nocturne"};

  GameDriver();
  ~GameDriver();

  // A new game of the campaign `key`; the layout follows the window's shape. The first turn
  // opens on the first frame.
  CampaignSetupResult StartCampaign(const std::string& key, Window& window);
  // --- the menu's hand-over ---
  // The game the menu settled on (the game-start settings of GameLogic and SandboxManager):
  // a new campaign or sandbox, or a saved game loaded on the first frame. The layout follows
  // the layout orientation the screen's rotation gives.
  CampaignSetupResult Open(Window& window);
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
  // --- the map ---
  // Draws the land of the map's three styles, once (the loading step after the campaign).
  void BuildMap();
  // The game scene's map into the frame's draw list.
  void DrawMap(Vector2i screen, DrawList& list);
  GameMap& Map() { return game_->map; }
  // Whether the device reads touches (a touch device that is not a web player).
  static inline bool TouchDevice = false;

  // The frame's input, fed by the window (set by the program).
  static inline Input* FrameInput = nullptr;
  // Set when the player leaves the game screen (the program then ends, until the menu does).
  static inline bool LeaveRequested = false;

 private:
  // The map's input area and the replay's camera follow the layout orientation in force.
  void FollowOrientation();
  std::unique_ptr<GameScreenScene> game_;
  std::unique_ptr<InterfaceFrame> interface_;
  Window* window_ = nullptr;
  std::unique_ptr<ScreenRotationManager> rotation_;
  std::unique_ptr<MusicSource> musicSource_;
  std::unique_ptr<MusicManager> music_;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
