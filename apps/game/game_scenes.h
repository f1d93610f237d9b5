#pragma once
// The program's two scenes by name. "Menu" is the title until the front end fills it;
// "Game" opens a campaign and shows its map, built over several frames while the loading
// bar fills.
#include <memory>
#include <string>

#include "editor_driver.h"
#include "game_driver.h"
#include "platform/render/backend.h"
#include "platform/scene.h"

namespace ironstrait {

// Runs the game for its scene: the driver's frame step is this component's per-frame call,
// so the game moves in the scene's one update order.
class GameHost : public Component {
 public:
  std::shared_ptr<GameDriver> Driver;
  void Update() override {
    if (Driver) Driver->Frame();
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<GameHost>(*this); }
};

// --- the mission editor ---
// Runs the editor for its scene, as GameHost runs the game.
class EditorHost : public Component {
 public:
  std::shared_ptr<EditorDriver> Driver;
  void Update() override {
    if (Driver) Driver->Frame(GameDriver::FrameInput);
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<EditorHost>(*this); }
};
// --- end of the mission editor ---

struct GameStart {
  // The campaign the Game scene opens (set before it loads).
  static inline std::string Campaign;
  // Set when the campaign could not be opened, with the reason.
  static inline std::string Error;
  // The game being played, for the frame loop to draw its interface.
  static inline std::weak_ptr<GameDriver> Active;
  // The mission editor, when the Game scene opened in editor mode.
  static inline std::weak_ptr<EditorDriver> ActiveEditor;
};

// Registers "Menu" and "Game" with `scenes`; the window gives their sizes and measures text.
void RegisterScenes(SceneManager& scenes, Window& window);

}  // namespace ironstrait
