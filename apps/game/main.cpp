// ironstrait: the game program. A window, the frame loop at 30 frames per second, and the
// scenes by name. With no --campaign the menu opens; the options are the table OPTIONS below,
// which also makes the help text shown with a wrong argument.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "editor/mission_editor.h"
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
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/version.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/map_manager.h"

namespace {

using namespace ironstrait;

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_SCRIPT_FAILED = 3;
// The picture asked for could not be written; the one that was there is kept.
constexpr int EXIT_NOT_WRITTEN = 4;

// What the command line asks for.
struct Arguments {
  std::optional<std::string> campaign, screenshot, scriptFile, dataRoot, dataFolder;
  bool editor = false;
  bool version = false;
  bool help = false;
  int frames = 1;
  std::optional<int> mapStyle;
  std::optional<uint64_t> seed;
  WindowSettings window;
};

std::optional<int> Whole(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// An option of the command line: its name, the value it takes (nullptr for a switch), its
// line of the help text, and what it sets. `set` returns an error message for a bad value,
// "" when the value is taken.
struct Option {
  const char* name;
  const char* value;
  const char* help;
  std::function<std::string(Arguments&, std::string_view)> set;
};

const std::vector<Option>& Options() {
  static const std::vector<Option> table = {
      {"--campaign", "KEY", "opens a game of that campaign directly (for tests and quick starts)",
       [](Arguments& a, std::string_view v) {
         a.campaign = std::string(v);
         return std::string();
       }},
      {"--editor", nullptr, "opens the mission editor on a new mission, as the menu hands one over",
       [](Arguments& a, std::string_view) {
         a.editor = true;
         return std::string();
       }},
      {"--screenshot", "FILE",
       "renders the frames once the scene is up, writes the last as a PNG and exits (with "
       "status 4, keeping the picture there, when it cannot be written)",
       [](Arguments& a, std::string_view v) {
         a.screenshot = std::string(v);
         return std::string();
       }},
      {"--frames", "N", "how many frames --screenshot renders (1 by default)",
       [](Arguments& a, std::string_view v) {
         const auto n = Whole(v);
         if (!n || *n < 1 || *n > 100000)
           return std::string("--frames must be a whole number from 1");
         a.frames = *n;
         return std::string();
       }},
      {"--size", "WxH", "the window's size in points (1280x720 by default)",
       [](Arguments& a, std::string_view v) {
         const size_t x = v.find('x');
         const auto w = x == std::string_view::npos ? std::nullopt : Whole(v.substr(0, x));
         const auto h = x == std::string_view::npos ? std::nullopt : Whole(v.substr(x + 1));
         if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
           return std::string("--size must be WIDTHxHEIGHT, each 64 to 8192");
         a.window.Width = *w;
         a.window.Height = *h;
         return std::string();
       }},
      {"--portrait", nullptr, "a portrait window, 720x1280",
       [](Arguments& a, std::string_view) {
         a.window.Width = 720;
         a.window.Height = 1280;
         return std::string();
       }},
      {"--software", nullptr, "draws through SDL's software renderer",
       [](Arguments& a, std::string_view) {
         a.window.Software = true;
         return std::string();
       }},
      {"--map-style", "N", "the map style, 0 to 5, as the options would set it",
       [](Arguments& a, std::string_view v) {
         const auto n = Whole(v);
         if (!n || *n < 0 || *n > 5)
           return std::string("--map-style must be a whole number from 0 to 5");
         a.mapStyle = *n;
         return std::string();
       }},
      {"--script", "FILE", "plays a scripted session (see input_script.h) and exits",
       [](Arguments& a, std::string_view v) {
         a.scriptFile = std::string(v);
         return std::string();
       }},
      {"--seed", "N", "the seed of the game's random numbers (a new one each run by default)",
       [](Arguments& a, std::string_view v) {
         uint64_t n = 0;
         const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
         if (ec != std::errc() || end != v.data() + v.size())
           return std::string("--seed must be a whole number of 0 or more");
         a.seed = n;
         return std::string();
       }},
      {"--data-root", "DIR",
       "reads maps, layouts, pictures and sounds from DIR, not the data folder it finds",
       [](Arguments& a, std::string_view v) {
         // An empty folder would quietly mean the working folder.
         if (v.empty()) return std::string(DataRoot::OPTION) + " needs a folder";
         a.dataRoot = std::string(v);
         return std::string();
       }},
      {"--data", "DIR", "keeps saves, missions and options in DIR, not the player's data folder",
       [](Arguments& a, std::string_view v) {
         // An empty folder would quietly mean the working folder.
         if (v.empty()) return std::string("--data needs a folder");
         a.dataFolder = std::string(v);
         return std::string();
       }},
      {"--version", nullptr, "prints the game's version and exits",
       [](Arguments& a, std::string_view) {
         a.version = true;
         return std::string();
       }},
      {"--help", nullptr, "prints this help and exits",
       [](Arguments& a, std::string_view) {
         a.help = true;
         return std::string();
       }},
  };
  return table;
}

const std::string& Help() {
  static const std::string text = [] {
    std::string usage = "usage: ironstrait", lines;
    for (const Option& o : Options()) {
      const std::string shown = std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
      usage += " [" + shown + "]";
      lines +=
          "\n  " + shown + std::string(shown.size() < 20 ? 20 - shown.size() : 1, ' ') + o.help;
    }
    return usage + lines;
  }();
  return text;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "ironstrait: %s\n", message.c_str());
  return EXIT_USAGE;
}

// Reads the command line into `out`; an error message when it holds a wrong argument.
std::string Parse(int argc, char** argv, Arguments& out) {
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    const Option* option = nullptr;
    for (const Option& o : Options())
      if (arg == o.name) option = &o;
    if (!option) return "unknown argument \"" + std::string(arg) + "\"; " + Help();
    std::string_view value;
    if (option->value) {
      if (i + 1 >= argc)
        return arg == DataRoot::OPTION ? std::string(arg) + " needs a folder; " + Help()
                                       : std::string(arg) + " needs a value; " + Help();
      value = argv[++i];
    }
    std::string error = option->set(out, value);
    if (!error.empty()) return arg == DataRoot::OPTION ? error + "; " + Help() : error;
    // The help is all that is asked for, whatever follows it.
    if (out.help) break;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) must not end the game: a write past it fails with EFBIG
  // instead, and the game goes on without the file (the start-up check's verdict is not kept,
  // a save says it could not be made), its temporary file removed.
  std::signal(SIGXFSZ, SIG_IGN);
  Arguments args;
  if (const std::string error = Parse(argc, argv, args); !error.empty()) return Fail(error);
  if (args.help) {
    std::printf("%s\n", Help().c_str());
    return 0;
  }
  if (args.version) {
    std::printf("Ironstrait %s\n", GameVersion());
    return 0;
  }
  const DataRootSearch found = DataRoot::Find(args.dataRoot);
  if (!found.Found()) return Fail(found.Error());
  if (args.dataFolder) Files::SetDataFolder(*args.dataFolder);
  // A broken file of the install stops the program here, naming the file in one line. The
  // verdict on an install that passed is kept in the player's folder until a file of it
  // changes; what the check could not do then (keep its verdict past a full disk or a
  // file-size limit) is said on standard error after it, as the rest of the log.
  std::vector<LogLine> checkLines;
  std::string problem;
  {
    LogCapture capture;
    problem = RememberedInstallFilesProblem(Files::Join(Files::DataFolder(), INSTALL_VERDICT_FILE));
    checkLines = capture.Lines();
  }
  if (!problem.empty()) return Fail(problem);
  for (const LogLine& line : checkLines)
    if (line.level != LogLevel::Info)
      std::fprintf(stderr, "%s: %s\n", line.level == LogLevel::Error ? "Error" : "Warning",
                   line.text.c_str());
  const std::optional<std::string>& campaign = args.campaign;
  const std::optional<std::string>& screenshot = args.screenshot;
  const std::optional<std::string>& scriptFile = args.scriptFile;
  const bool editor = args.editor;
  const int frames = args.frames;
  WindowSettings settings = args.window;
  std::optional<uint64_t> seed = args.seed;
  ResetAllStatics();
  if (args.dataFolder) Files::SetDataFolder(*args.dataFolder);  // the reset cleared it
  // The log goes to standard error as well (after the reset, which turns that off).
  Log::Echo = true;
  // Each run plays new games unless a seed is given (tests and bug reports replay one).
  if (!seed) {
    std::random_device entropy;
    const uint64_t high = entropy();
    const uint64_t low = entropy();
    seed = (high << 32) ^ low;
  }
  Random::Seed(*seed);
  // The presentation (music, replay effects) draws from its own stream, seeded from the
  // run's seed: a new one each run, the same one when a run is replayed.
  PresentationRandom::Seed(*seed ^ 0x9e3779b97f4a7c15ull);
  if (args.mapStyle) {
    MapManager::MAP_STYLE = *args.mapStyle;
    GameStart::MapStyleOverride = *args.mapStyle;
  }
  LocalisationManager texts;
  texts.SetLanguage();

  InputScript script;
  if (scriptFile) {
    // A script of a few lines; anything large is not one.
    std::string why;
    const std::optional<std::string> text = Files::ReadAllText(*scriptFile, 1u << 20, &why);
    if (!text) return Fail("the script " + *scriptFile + ": " + Files::ReadFailure(why));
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
  // A text field being edited asks the system for text: the on-screen keyboard on a phone.
  SdlTextInput textInput;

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
  const std::string target = campaign || editor ? "Game" : "Menu";
  if (editor) {
    // As the menu hands over a new mission.
    MissionEditor::MissionEditorEnabled = true;
    MissionEditor::MissionSaveFileString.clear();
    scenes.LoadAsync("Game");
  } else if (campaign) {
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
    if (const auto editor = GameStart::ActiveEditor.lock()) editor->DrawMap(size, list);
  };
  loop.DrawInterface = [](ScreenPainter& paint) {
    if (const auto game = GameStart::Active.lock())
      game->DrawInterface(paint);
    else if (const auto editor = GameStart::ActiveEditor.lock())
      editor->DrawInterface(paint);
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
    if (std::string why; !backend.SaveScreenshot(*screenshot, &why)) {
      std::fprintf(stderr, "ironstrait: could not write %s: %s\n", screenshot->c_str(),
                   why.c_str());
      return EXIT_NOT_WRITTEN;
    }
    std::printf("ironstrait: wrote %s (%dx%d, frame %lld)\n", screenshot->c_str(),
                backend.LastFrameSize().x, backend.LastFrameSize().y, loop.Frames());
    return 0;
  }
  return 0;
}
