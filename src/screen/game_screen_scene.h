#pragma once
// The game scene with the real screen: the location and unit registries, the turn engine and
// the two computer players wired as the headless game wires them, with the screen's
// controller UIManager on the object "UI" in place of the bare screen state, its layout
// loaded under it. Stepping the scene runs the screen's per-frame work, which opens the game,
// ends turns and steps the review through the turn flow the headless session steps.
#include <memory>
#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "screen/map_manager.h"
#include "screen/ui_manager.h"

namespace ironstrait {

class LocationManager;
class UnitManager;

class GameScreenScene {
 public:
  GameScreenScene();
  GameScreenScene(const GameScreenScene&) = delete;
  GameScreenScene& operator=(const GameScreenScene&) = delete;

  Scene scene;
  LocationManager* lman = nullptr;
  UnitManager* uman = nullptr;
  AI ai;
  AI fai;
  GameLogic game;
  UIManager* ui = nullptr;
  std::unique_ptr<Layout> layout;
  // --- the map: markers, camera, shading ---
  GameMap map;

  // Loads the layout file and creates the screen from the game-start settings (for a new
  // game this sets the campaign up). False with `error` when either fails; the screen then
  // does nothing.
  bool Open(const std::string& layoutFile, std::string* error,
            int arrowCount = GameLogic::MAX_ORDERS);
  // One frame of the game scene.
  void Frame() { scene.Step(); }
};

}  // namespace ironstrait
