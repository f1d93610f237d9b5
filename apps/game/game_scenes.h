#pragma once
// The program's two scenes by name. "Menu" is the menu screen (its layout for the window's
// shape); "Game" opens the game the menu handed over (or the campaign given on the command
// line) and shows its map, built over several frames while the loading bar fills.
#include <memory>
#include <string>

#include "editor_driver.h"
#include "frontend/menu_screen.h"
#include "game_driver.h"
#include "platform/render/backend.h"
#include "platform/scene.h"
#include "platform/ui/interface_frame.h"
#include "platform/ui/layout.h"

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
// The menu screen in its scene: the layout, the controller and the interface frame that
// routes the pointer to it.
class MenuHost : public Component {
 public:
  std::shared_ptr<Layout> layout;
  MenuScreen* Screen = nullptr;
  std::shared_ptr<InterfaceFrame> Frame;
  Window* window = nullptr;
  ~MenuHost() override;
  void Update() override;
  void Draw(ScreenPainter& paint);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MenuHost>(*this); }
};

struct GameStart {
  // The campaign the Game scene opens (set before it loads).
  static inline std::string Campaign;
  // Set when the campaign could not be opened, with the reason.
  static inline std::string Error;
  // The game being played, for the frame loop to draw its interface.
  static inline std::weak_ptr<GameDriver> Active;
  // The mission editor, when the Game scene opened in editor mode.
  static inline std::weak_ptr<EditorDriver> ActiveEditor;
  // --- the menu ---
  // Set by the menu when it hands a game over: the Game scene then reads the game-start
  // settings as they stand instead of starting Campaign.
  static inline bool FromMenu = false;
  // Set by the menu's quit: the program leaves its main loop.
  static inline bool QuitRequested = false;
  // The rotation the platform fixes for the menu (the desktop's landscape, or portrait when
  // the window is portrait); -1 lets the player choose.
  static inline int FixedRotationMode = -1;
  // The menu being shown, for the frame loop to draw its interface.
  static inline MenuHost* ActiveMenu = nullptr;
  // The map style asked for on the command line, which holds over the options file's.
  static inline int MapStyleOverride = -1;
};

// Registers "Menu" and "Game" with `scenes`; the window gives their sizes and measures text.
void RegisterScenes(SceneManager& scenes, Window& window);

// What the program does after each frame: leaving the game screen brings the menu back
// (which reads the slots again); false once the menu's quit asked to leave the main loop.
bool AfterFrame(SceneManager& scenes);

// The installed files the game reads from its data folder, each read by the reader the game
// uses for it: the layouts of the menu, the game screen and the editor in both orientations,
// each bound by its screen's own code (an object the screen binds that the layout lacks is a
// fault), the keyboard bindings, bound as the game screen binds its shortcuts (an action it
// binds that they lack is a fault), every campaign's order of battle and map (with its theatre),
// the land outlines and landmasses, the replay's scene with every clip and picture it names, the
// interface sounds and music, every picture the game or a layout names (markers, unit symbols,
// flags, the menu's emblem) and every picture file of the art folder, each read whole. A message
// naming the first broken one and its fault ("<file>: <fault>", one line); empty when all of them
// read. The program stops at start on such a message rather than play a game that silently lacks
// what the file holds. The readers that keep no state of the program's run on threads of their
// own, each into scenes of its own, and are done when it returns; call it from the program's
// thread while no other thread changes the data root's place or the picture folder. In
// install_files.cpp.
std::string InstallFilesProblem();
// The state of every file under the data root and of the program itself, one line a file:
// its place, identity, size, modification and change times; Text is "" when the folder cannot
// be listed. Taken is when it was taken, NewestChange the latest change time of a file in it
// (seconds of the calendar clock).
struct InstallState {
  std::string Text;
  double Taken = 0, NewestChange = 0;
  // A file changed this shortly before the state was taken may change again unseen.
  static constexpr double SETTLED_SECONDS = 0.1;
};
InstallState InstallFilesState();
// InstallFilesProblem, skipped when `verdictFile` holds the state the files were in when they
// last passed and they are still in it. A pass is written there whole (through a temporary
// file) when no file changed during the check or just before it; a fault removes it. A verdict
// that is damaged, or of another program or install, is only a state that does not match.
std::string RememberedInstallFilesProblem(const std::string& verdictFile);
// The file in the player's data folder the program keeps that verdict in.
inline constexpr const char* INSTALL_VERDICT_FILE = "install_check.txt";

// Reads a clip from a WAV file of the data folder ("sound/music/menu.wav"); null when it
// is missing or not one.
std::shared_ptr<AudioClip> ReadDataClip(const std::string& inside);

}  // namespace ironstrait
