// The start-up check of the install's own files: each file is read by the same reader the game
// reads it with, so a file the check passes is one the game takes whole, and a file the game
// would read wrong, or only in part, stops the program with its name and its fault.
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaigns/oob_reader.h"
#include "editor/editor_scene.h"
#include "editor/mission_editor.h"
#include "frontend/menu_manager.h"
#include "frontend/mission_panels.h"
#include "frontend/screen_rotation.h"
#include "frontend/ui_audio.h"
#include "game_driver.h"
#include "game_scenes.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/input/input_actions.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/pictures.h"
#include "platform/ui/widgets.h"
#include "replay/replay_scene.h"
#include "screen/map_manager.h"
#include "screen/map_markers.h"
#include "screen/shortcuts.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "screen/unit_window.h"
#include "world/map_file.h"

namespace ironstrait {

namespace {

// The pictures a layout's objects show.
void CollectSprites(const SceneObject& o, std::vector<std::string>& pictures) {
  if (const Image* image = o.GetComponent<Image>(); image && !image->sprite.empty())
    pictures.push_back(image->sprite);
  for (const auto& child : o.Children()) CollectSprites(*child, pictures);
}

// The screens a layout is for, each bound by its own code.
enum class Screen { Menu, Game, Editor };

struct LayoutFile {
  const char* inside;
  Screen screen;
};

// The layouts, in the order they are told.
constexpr LayoutFile LAYOUTS[] = {
    {"ui/menu.json", Screen::Menu},        {"ui/menu_portrait.json", Screen::Menu},
    {"ui/game_screen.json", Screen::Game}, {"ui/game_screen_portrait.json", Screen::Game},
    {"ui/editor.json", Screen::Editor},    {"ui/editor_portrait.json", Screen::Editor}};

struct LayoutCheck {
  std::string problem;
  std::vector<std::string> pictures;  // those it shows, and for the menu those it shows itself
};

// The first of `misses` and how many more there are, for the file at `path`; "" when none.
std::string MissesProblem(const std::string& path, const std::vector<std::string>& misses) {
  if (misses.empty()) return "";
  return path + ": " + misses.front() +
         (misses.size() > 1 ? " (and " + std::to_string(misses.size() - 1) + " more)" : "");
}

// A layout read into a scene of its own and bound by its screen's own code, under an object as
// the screen's scene holds it: a layout that reads but lacks an object its screen binds would
// leave the player a bare title, a game screen that cannot end its first turn, or an editor that
// cannot save. The screens are bound without a game: nothing is set up, only looked up.
LayoutCheck CheckLayout(const LayoutFile& file) {
  LayoutCheck out;
  const std::string path = DataRoot::Path(file.inside);
  // The game screen's creation turns the log off and its end turns it on: the log stays as the
  // caller had it, once the scratch scene is gone.
  struct KeepLog {
    bool on = Log::Enabled;
    ~KeepLog() { Log::Enabled = on; }
  } keep;
  Scene scratch;
  // Each under the object its screen's scene holds it under: the menu's at the top.
  SceneObject* holder = file.screen == Screen::Menu     ? nullptr
                        : file.screen == Screen::Editor ? scratch.Create("MissionEditor")
                                                        : scratch.Create("UI");
  std::string error;
  const std::unique_ptr<Layout> layout = Layout::Load(scratch, path, &error, holder);
  if (!layout) {
    out.problem = error.empty() ? path + ": broken" : error;
    return out;
  }
  CollectSprites(*layout->Root(), out.pictures);
  switch (file.screen) {
    case Screen::Menu: {
      MenuScreen* screen = layout->Root()->AddComponent<MenuScreen>();
      screen->Bind(*layout);
      layout->Root()->AddComponent<MissionPanels>()->Attach(*screen, *layout);
      out.pictures.insert(out.pictures.end(), screen->TutorialPictures.begin(),
                          screen->TutorialPictures.end());
      break;
    }
    case Screen::Game:
      holder->AddComponent<UIManager>()->Create(UIManager::Links{}, *layout, 0, &error);
      holder->AddComponent<ScreenRotationManager>()->TakeGameScreenRegions(*layout);
      break;
    case Screen::Editor:
      holder->AddComponent<MissionEditor>()->BindLayout(scratch, *layout);
      holder->AddComponent<ScreenRotationManager>()->TakeEditorRegions(*layout);
      break;
  }
  // What the screen lacks first, then the controls it binds that no press reaches.
  std::vector<std::string> faults = layout->Misses();
  const std::vector<std::string> presses = layout->PressFaults();
  faults.insert(faults.end(), presses.begin(), presses.end());
  out.problem = MissesProblem(path, faults);
  return out;
}

// The keyboard's bindings, bound as the game screen binds its shortcuts: a file that reads but
// lacks an action the screen binds leaves that shortcut without a key, and one holding no
// action, or only actions the game does not know, leaves every key dead.
std::string BindingsProblem() {
  const std::string path = DataRoot::Path("input/bindings.json");
  HotkeyLinker shortcuts;
  if (!shortcuts.Bind(nullptr, path)) return shortcuts.Actions.LoadFile(path).Error;
  return MissesProblem(path, shortcuts.Actions.Misses());
}

// The reader's message without the file's name it starts with, nor the "line skipped" the game
// goes on after.
std::string OobFault(std::string message, const std::string& path) {
  const size_t at = message.find(path);
  if (at != std::string::npos) message.erase(0, at + path.size());
  while (!message.empty() && (message.front() == ':' || message.front() == ' '))
    message.erase(0, 1);
  constexpr std::string_view kSkipped = "; line skipped";
  if (message.ends_with(kSkipped)) message.resize(message.size() - kSkipped.size());
  return message;
}

// Every campaign's order of battle: a line the reader skips, or a list header left out (a file
// empty or cut short at a line's end), would start the campaign with fewer units.
std::string OrdersOfBattleProblem() {
  const std::string folder = DataRoot::Path("oob");
  for (const std::string_view key : OobReader::CampaignKeys) {
    const std::string path = OobReader::FileForKey(key, folder);
    const OrderOfBattle oob = OobReader::LoadFile(path);
    if (!oob.Errors.empty()) return path + ": " + OobFault(oob.Errors.front(), path);
    if (!oob.MissingList.empty())
      return path + ": the list " + oob.MissingList +
             " is missing (the file is empty or cut short)";
  }
  return "";
}

// Every map a campaign, a sandbox or the editor opens, by key.
std::vector<std::string> MapKeys() {
  std::set<std::string> keys(OobReader::CampaignKeys.begin(), OobReader::CampaignKeys.end());
  for (const auto& row : MenuManager::CampaignDictionary) keys.insert(row[MenuManager::COLUMN_KEY]);
  keys.insert(EditorScene::WORLD_MAP_KEY);
  return {keys.begin(), keys.end()};
}

// The maps of `keys`, each with the theatre file it draws on.
std::string MapsProblem(const std::vector<std::string>& keys) {
  const std::string folder = DataRoot::Path("maps");
  for (const std::string& key : keys) {
    Scene scratch;
    const MapLoadResult map = MapFile::LoadByKey(folder, key, scratch, nullptr, nullptr);
    if (!map.Ok) return map.Error;
    if (map.Locations.empty()) return Files::Join(folder, key + ".json") + ": holds no places";
  }
  return "";
}

// The land under every map: a file that does not read draws no land, a ring that does not
// read leaves its island out.
std::string LandProblem() {
  const std::string path = DataRoot::Path("land/theatre_land.json");
  std::string problem;
  const std::vector<LandShape> shapes =
      ReadLandOutlines(path, MapFile::kDefaultCentralLongitude, &problem);
  if (!problem.empty()) return path + ": " + problem;
  if (shapes.empty()) return path + ": no outline lies on the map";
  return "";
}

// The landmasses of the theatre: which places share a mainland or a large island, by name.
std::string LandmassesProblem() {
  const std::string path = DataRoot::Path("maps/landmasses.json");
  std::string error;
  const std::optional<std::string> text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &error);
  if (!text) return path + ": " + Files::ReadFailure(error);
  const JsonParseResult parsed = ParseJson(*text);
  if (!parsed.Ok) return path + ": not valid JSON: " + parsed.Error;
  const Json& doc = parsed.Value;
  if (!doc.is_object() || doc.size() != 1 || !doc.contains("landmasses") ||
      !doc["landmasses"].is_object() || doc["landmasses"].empty())
    return path + ": expected an object with a \"landmasses\" object only";
  for (const auto& [mass, names] : doc["landmasses"].items()) {
    if (mass.empty()) return path + ": a landmass without a name";
    if (!names.is_array() || names.empty())
      return path + ": landmass " + Excerpt(mass) + ": not a list of place names";
    for (const Json& name : names)
      if (!name.is_string() || name.get_ref<const std::string&>().empty())
        return path + ": landmass " + Excerpt(mass) + ": " + ExcerptJson(name) +
               " is not a place name";
  }
  return "";
}

// The replay's scene (a rejected one turns the replays off, a fault leaves part of it out) and
// every clip and picture it and the replay's picture table name.
std::string ReplayProblem() {
  const std::string path = DataRoot::Path(std::string(ReplayScene::FILE));
  const ReplaySceneFile file = ReplayScene::Load(path);
  if (!file.Errors.empty()) return file.Errors.front();
  if (!file.Data) return path + ": rejected";
  return ReplayScene::AssetsProblem(*file.Data);
}

// The interface sounds and the music.
std::string SoundsProblem() {
  std::vector<std::string> clips = {UIAudio::BUTTON_CLIP, UIAudio::CLICK_CLIP, UIAudio::SELECT_CLIP,
                                    UIAudio::END_CLIP, "music/menu"};
  for (const std::string& track : GameDriver::GAME_MUSIC) clips.push_back("music/" + track);
  for (const std::string& name : clips)
    if (std::string error; !ReadWavFile(name, Files::Join(Audio::Folder(), name + ".wav"), &error))
      return error;
  return "";
}

// Every picture the game names: the map's markers and unit symbols, the flags, the details
// window's drawings, the range legend and what the layouts show. Each is found and is a file;
// the art folder's check has read every one whole.
std::string PicturesProblem(std::vector<std::string> names) {
  for (const char* name :
       {MarkerArt::AXIS_ICON, MarkerArt::ALLIED_ICON, MarkerArt::OCEAN_ICON, MarkerArt::ARMY,
        MarkerArt::AIR, MarkerArt::SHIP, MarkerArt::ALLIED_UNKNOWN, MarkerArt::AXIS_UNKNOWN,
        MarkerArt::LOW_SUPPLY, MarkerArt::NO_SUPPLY, MarkerArt::PORT, MarkerArt::SOURCE,
        MarkerArt::NEUTRAL, MarkerArt::ALLIED_OBJECTIVE, MarkerArt::AXIS_OBJECTIVE,
        MarkerArt::SELECTION})
    names.emplace_back(name);
  for (int i = 0; i < MarkerArt::DAMAGE_STAGES; i++)
    names.push_back("markers/damage_" + std::to_string(i));
  names.insert(names.end(), MarkerArt::RANGE_ICONS.begin(), MarkerArt::RANGE_ICONS.end());
  const std::vector<std::string>& flags = UnitMenuItem::NationFlags();
  names.insert(names.end(), flags.begin(), flags.end());
  for (const std::string& division : DivisionPictureTable())
    if (!division.empty()) names.push_back(division);
  const std::vector<std::string> details = DetailsWindowPictures();
  names.insert(names.end(), details.begin(), details.end());
  std::set<std::string> seen;
  for (const std::string& name : names)
    if (seen.insert(name).second)
      if (std::string problem = PictureCatalogue::NamedProblem(name, false); !problem.empty())
        return problem;
  return "";
}

// Every picture file of the art folder, named by the game or not, read whole: a drawing cut
// short or followed by garbage would be drawn in part, or not at all.
std::string ArtFilesProblem() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  const fs::directory_options follow = fs::directory_options::follow_directory_symlink;
  for (fs::recursive_directory_iterator it(PictureCatalogue::Folder(), follow, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() == ".svg" || p.extension() == ".png") files.push_back(p.string());
  }
  if (ec) return PictureCatalogue::Folder() + ": cannot be read: " + ec.message();
  std::sort(files.begin(), files.end());
  for (const std::string& path : files) {
    const PictureCatalogue::Entry entry{path, path.ends_with(".png")
                                                  ? PictureCatalogue::Format::Png
                                                  : PictureCatalogue::Format::Svg};
    if (std::string problem = PictureCatalogue::FileProblem(entry); !problem.empty())
      return path + ": " + problem;
  }
  return "";
}

}  // namespace

std::string InstallFilesProblem() {
  // The checks whose readers build only into scenes of their own and share nothing but what is
  // locked (the log, the theatre last read, the background writer) or only read (the data
  // root's place, the catalogues) run on threads of their own while this thread reads the
  // layouts, whose widgets share the toolkit's state (the text measure, the open dropdowns) and
  // whose menus are bound into the front end's, and finds the pictures by name. The first fault
  // in the order below is told, whichever thread found it first.
  auto start = [](auto check) { return std::async(std::launch::async, check); };
  // The maps are most of the work: a few threads take a run of them each.
  constexpr size_t MAP_THREADS = 4;
  const std::vector<std::string> keys = MapKeys();
  std::vector<std::future<std::string>> maps;
  for (size_t part = 0; part < MAP_THREADS; part++) {
    const auto from = static_cast<ptrdiff_t>(part * keys.size() / MAP_THREADS);
    const auto to = static_cast<ptrdiff_t>((part + 1) * keys.size() / MAP_THREADS);
    std::vector<std::string> run(keys.begin() + from, keys.begin() + to);
    maps.push_back(start([run = std::move(run)] { return MapsProblem(run); }));
  }
  std::future<std::string> oob = start(OrdersOfBattleProblem), land = start(LandProblem),
                           landmasses = start(LandmassesProblem), replay = start(ReplayProblem),
                           sounds = start(SoundsProblem), art = start(ArtFilesProblem);

  std::vector<std::string> problems, pictures;
  auto take = [&](LayoutCheck check) {
    problems.push_back(std::move(check.problem));
    pictures.insert(pictures.end(), check.pictures.begin(), check.pictures.end());
  };
  for (const LayoutFile& file : LAYOUTS) take(CheckLayout(file));
  problems.push_back(BindingsProblem());
  problems.push_back(oob.get());
  for (std::future<std::string>& run : maps) problems.push_back(run.get());
  problems.push_back(land.get());
  problems.push_back(landmasses.get());
  problems.push_back(replay.get());
  problems.push_back(sounds.get());
  problems.push_back(art.get());
  problems.push_back(PicturesProblem(std::move(pictures)));
  std::string problem;
  for (std::string& p : problems)
    if (!p.empty()) {
      problem = std::move(p);
      break;
    }
  // One line, whatever the file held.
  for (char& c : problem)
    if (c == '\n' || c == '\r') c = ' ';
  return problem;
}

namespace {

// One line of the install's state: a file's place, identity, size, modification and change
// times. The change time is the kernel's and cannot be set back, so a file rewritten with its
// old size and modification time still reads as changed. `newest` keeps the latest change
// time met.
void AppendStat(std::string& out, const std::string& name, const std::string& path,
                int64_t& newest) {
  const std::optional<FileStamp> st = Files::Stamp(path);
  if (!st) {
    out += name + " -\n";
    return;
  }
  newest = std::max(newest, st->changed);
  out += name + " " + std::to_string(st->device) + ":" + std::to_string(st->inode) + " " +
         std::to_string(st->mode) + " " + std::to_string(st->size) + " " +
         std::to_string(st->modified) + " " + std::to_string(st->changed) + "\n";
}

double Seconds(const timespec& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

InstallState InstallFilesState() {
  namespace fs = std::filesystem;
  InstallState state;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  state.Taken = Seconds(now);
  int64_t newest = 0;
  // The program's own file: another build may check what this one does not.
  std::string out = "install check 1\n";
  AppendStat(out, "program", "/proc/self/exe", newest);
  out += "root " + DataRoot::Folder() + "\n";
  std::vector<std::string> paths;
  std::error_code ec;
  const std::string root = DataRoot::Folder();
  for (fs::recursive_directory_iterator
           it(root, fs::directory_options::follow_directory_symlink, ec),
       end;
       !ec && it != end; it.increment(ec))
    paths.push_back(it->path().string());
  if (ec) return state;  // a folder that cannot be listed is never taken as unchanged
  std::sort(paths.begin(), paths.end());
  // Each file by its place inside the root, which every path listed begins with.
  for (const std::string& path : paths)
    AppendStat(out, path.substr(std::min(path.size(), root.size())), path, newest);
  state.Text = std::move(out);
  state.NewestChange = static_cast<double>(newest) * 1e-9;
  return state;
}

std::string RememberedInstallFilesProblem(const std::string& verdictFile) {
  const InstallState before = InstallFilesState();
  if (!before.Text.empty() &&
      Files::ReadAllText(verdictFile, before.Text.size() + 1) == before.Text)
    return "";
  std::string problem = InstallFilesProblem();
  if (!problem.empty()) {
    Files::Delete(verdictFile);
    return problem;
  }
  // Kept only when nothing changed while the files were read, and no file changed just before
  // they were: the kernel stamps change times from a clock that moves in ticks, so a file
  // changed again within the tick of its last change would keep its stamp.
  if (before.Text.empty() || before.NewestChange > before.Taken - InstallState::SETTLED_SECONDS ||
      InstallFilesState().Text != before.Text) {
    Files::Delete(verdictFile);
    return "";
  }
  std::string error;
  if (!Files::WriteAllText(verdictFile, before.Text, &error))
    Log::Warning("The install check's verdict could not be kept: " + verdictFile + ": " + error);
  return "";
}

}  // namespace ironstrait
