// ironstrait: the game program. A window, the frame loop at 30 frames per second, and the
// scenes by name.
//
//   ironstrait [--campaign KEY] [--screenshot FILE [--frames N]] [--size WxH] [--portrait]
//              [--software]
//       with no --campaign the menu opens; --campaign KEY opens a game of that campaign
//                       directly (for tests and quick starts);
//       --screenshot    renders N frames once the scene is up (1 by default), writes the
//                       last as a PNG and exits;
//       --size, --portrait  the window's size in points (landscape 1280x720 by default,
//                       portrait 720x1280);
//       --software      draws through SDL's software renderer;
//       --map-style N   the map style, 0 to 5, as the options would set it.
//   ironstrait ... [--data-root DIR]
//       reads the maps, layouts, pictures and sounds from DIR instead of the data folder it
//       finds by itself (platform/data_root.h).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "frame_loop.h"
#include "frontend/screen_rotation.h"
#include "game_scenes.h"
#include "input_script.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/version.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/map_manager.h"

namespace {

using namespace ironstrait;

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_SCRIPT_FAILED = 3;
constexpr const char* USAGE =
    "usage: ironstrait [--campaign KEY] [--screenshot FILE [--frames N]] [--size WxH] "
    "[--portrait] [--software] [--map-style N] [--script FILE] [--seed N] [--data-root DIR] "
    "[--version]";

int Fail(const std::string& message) {
  std::fprintf(stderr, "ironstrait: %s\n", message.c_str());
  return EXIT_USAGE;
}

std::optional<int> Whole(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("Ironstrait %s\n", GameVersion());
    return 0;
  }
  const DataRootOption root = DataRoot::TakeOption(argc, argv);
  if (!root.Error.empty()) return Fail(root.Error + "; " + USAGE);
  const DataRootSearch found = DataRoot::Find(root.Folder);
  if (!found.Found()) return Fail(found.Error());
  std::optional<std::string> campaign, screenshot, scriptFile;
  int frames = 1;
  std::optional<int> mapStyle;
  std::optional<uint64_t> seed;
  WindowSettings settings;
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg == "--portrait") {
      settings.Width = 720;
      settings.Height = 1280;
      continue;
    }
    if (arg == "--software") {
      settings.Software = true;
      continue;
    }
    if (arg != "--campaign" && arg != "--screenshot" && arg != "--frames" && arg != "--size" &&
        arg != "--script" && arg != "--map-style" && arg != "--seed")
      return Fail("unknown argument \"" + std::string(arg) + "\"; " + USAGE);
    if (i + 1 >= argc) return Fail(std::string(arg) + " needs a value; " + USAGE);
    const std::string_view value = argv[++i];
    if (arg == "--script") {
      scriptFile = std::string(value);
    } else if (arg == "--campaign") {
      campaign = std::string(value);
    } else if (arg == "--screenshot") {
      screenshot = std::string(value);
    } else if (arg == "--seed") {
      uint64_t v = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      if (ec != std::errc() || end != value.data() + value.size())
        return Fail("--seed must be a whole number of 0 or more");
      seed = v;
    } else if (arg == "--map-style") {
      const auto n = Whole(value);
      if (!n || *n < 0 || *n > 5) return Fail("--map-style must be a whole number from 0 to 5");
      mapStyle = *n;
    } else if (arg == "--frames") {
      const auto n = Whole(value);
      if (!n || *n < 1 || *n > 100000) return Fail("--frames must be a whole number from 1");
      frames = *n;
    } else {
      const size_t x = value.find('x');
      const auto w = x == std::string_view::npos ? std::nullopt : Whole(value.substr(0, x));
      const auto h = x == std::string_view::npos ? std::nullopt : Whole(value.substr(x + 1));
      if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
        return Fail("--size must be WIDTHxHEIGHT, each 64 to 8192");
      settings.Width = *w;
      settings.Height = *h;
    }
  }
  Log::Echo = true;
  ResetAllStatics();
  // Each run plays new games unless a seed is given (tests and bug reports replay one).
  if (!seed) {
    std::random_device entropy;
    const uint64_t high = entropy();
    const uint64_t low = entropy();
    seed = (high << 32) ^ low;
  }
  Random::Seed(*seed);
  if (mapStyle) MapManager::MAP_STYLE = *mapStyle;
  LocalisationManager texts;
  texts.SetLanguage();

  InputScript script;
  if (scriptFile) {
    // A script of a few lines; anything large is not one.
    const std::optional<std::string> text = Files::ReadAllText(*scriptFile);
    if (!text || text->size() > (1u << 20)) return Fail("cannot read the script " + *scriptFile);
    std::string error;
    if (!script.Load(*text, &error)) return Fail(*scriptFile + ": " + error);
  }
  if (screenshot || scriptFile) {
    // Nothing to look at while the picture is made.
    settings.Visible = false;
    settings.HighDpi = false;
  }
  SdlWindow window(settings);
  if (!window.Ok()) return Fail(window.Error());

  // --- the menu: sound through SDL_mixer (silent when no device opens), the desktop's device
  // is the window, and its rotation is fixed by the window's shape ---
  if (!screenshot && !scriptFile) {
    auto sound = std::make_unique<SdlAudioBackend>();
    if (sound->Ok())
      Audio::SetBackend(std::move(sound));
    else
      Log::Warning("Audio: " + sound->Error());
  }
  DeviceServices::SetCurrent(std::make_unique<SdlDevice>(window));
  GameStart::FixedRotationMode = settings.Height > settings.Width
                                     ? ScreenRotationManager::SCREENROTATIONMODE_PORTRAIT
                                     : ScreenRotationManager::SCREENROTATIONMODE_LANDSCAPE;
  SceneManager scenes;
  RegisterScenes(scenes, window);
  scenes.Load("Menu");
  const std::string target = campaign ? "Game" : "Menu";
  if (campaign) {
    GameStart::Campaign = *campaign;
    scenes.LoadAsync("Game");
  }

  Input input;
  SdlInput feed(window, input);
  GameDriver::FrameInput = &input;
  FrameLoop loop(window, scenes);
  loop.FrameInput = &input;
  GameDriver::TouchDevice = SdlDevice(window).TouchSupported() && !SdlDevice(window).IsWebPlayer();
  loop.DrawWorld = [](Vector2i size, DrawList& list) {
    if (const auto game = GameStart::Active.lock()) game->DrawMap(size, list);
  };
  loop.DrawInterface = [](ScreenPainter& paint) {
    if (const auto game = GameStart::Active.lock())
      game->DrawInterface(paint);
    else if (GameStart::ActiveMenu)
      GameStart::ActiveMenu->Draw(paint);
  };
  auto& backend = static_cast<SdlBackend&>(window.Backend());
  if (screenshot || scriptFile) {
    loop.Paced = false;
    backend.SetKeepFrames(true);
  }
  int shown = 0;
  while (loop.RunFrame()) {
    Audio::Update(1.0f / static_cast<float>(loop.TargetFrameRate));
    if (!GameStart::Error.empty()) return Fail(GameStart::Error);
    if (!AfterFrame(scenes)) break;
    if (scriptFile) {
      std::string message;
      const InputScript::State state = script.Step(scenes, window, backend, &message);
      if (state == InputScript::State::Failed) {
        std::fprintf(stderr, "ironstrait: script %s %s\n", scriptFile->c_str(), message.c_str());
        return EXIT_SCRIPT_FAILED;
      }
      if (state != InputScript::State::Running) return 0;
      continue;
    }
    if (!screenshot) continue;
    if (scenes.Loading() || scenes.CurrentName() != target) continue;
    if (++shown < frames) continue;
    if (!backend.SaveScreenshot(*screenshot)) return Fail("could not write " + *screenshot);
    std::printf("ironstrait: wrote %s (%dx%d, frame %lld)\n", screenshot->c_str(),
                backend.LastFrameSize().x, backend.LastFrameSize().y, loop.Frames());
    return 0;
  }
  return 0;
}
