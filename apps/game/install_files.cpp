// The start-up check of the install's own files: each file is read by the same reader the game
// reads it with, so a file the check passes is one the game takes whole, and a file the game
// would read wrong, or only in part, stops the program with its name and its fault.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "campaigns/oob_reader.h"
#include "editor/editor_scene.h"
#include "frontend/menu_manager.h"
#include "frontend/mission_panels.h"
#include "frontend/ui_audio.h"
#include "game_driver.h"
#include "game_scenes.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/input/input_actions.h"
#include "platform/render/pictures.h"
#include "replay/replay_scene.h"
#include "screen/map_manager.h"
#include "screen/unit_menu_item.h"
#include "world/map_file.h"

namespace ironstrait {

namespace {

std::string LayoutsProblem() {
  for (const char* inside :
       {"ui/menu.json", "ui/menu_portrait.json", "ui/game_screen.json",
        "ui/game_screen_portrait.json", "ui/editor.json", "ui/editor_portrait.json"}) {
    const std::string path = DataRoot::Path(inside);
    Scene scratch;
    std::string error;
    const std::unique_ptr<Layout> layout = Layout::Load(scratch, path, &error);
    if (!layout) return error.empty() ? path + ": broken" : error;
    // The menu is bound as the program binds it: a layout that reads but lacks a panel or
    // button of the menu would leave the player a bare title.
    if (std::string_view(inside).rfind("ui/menu", 0) == 0) {
      MenuScreen* screen = layout->Root()->AddComponent<MenuScreen>();
      screen->Bind(*layout);
      layout->Root()->AddComponent<MissionPanels>()->Attach(*screen, *layout);
      const std::vector<std::string>& misses = layout->Misses();
      if (!misses.empty())
        return path + ": " + misses.front() +
               (misses.size() > 1 ? " (and " + std::to_string(misses.size() - 1) + " more)" : "");
    }
  }
  InputActions bindings;
  const InputActions::LoadResult keys = bindings.LoadFile(DataRoot::Path("input/bindings.json"));
  if (!keys.Ok) return keys.Error;
  return "";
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

// Every map a campaign, a sandbox or the editor opens, with the theatre file it draws on.
std::string MapsProblem() {
  std::set<std::string> keys(OobReader::CampaignKeys.begin(), OobReader::CampaignKeys.end());
  for (const auto& row : MenuManager::CampaignDictionary) keys.insert(row[MenuManager::COLUMN_KEY]);
  keys.insert(EditorScene::WORLD_MAP_KEY);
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

// The replay's scene (a rejected one turns the replays off, a fault leaves part of it out) and
// every clip and picture it and the replay's picture table name.
std::string ReplayProblem() {
  const std::string path = DataRoot::Path(std::string(ReplayScene::FILE));
  const ReplaySceneFile file = ReplayScene::Load(path);
  if (!file.Errors.empty()) return file.Errors.front();
  if (!file.Data) return path + ": rejected";
  return ReplayScene::AssetsProblem(*file.Data);
}

// The interface sounds, the music and the nations' flags.
std::string SoundsAndFlagsProblem() {
  std::vector<std::string> clips = {UIAudio::BUTTON_CLIP, UIAudio::CLICK_CLIP, UIAudio::SELECT_CLIP,
                                    UIAudio::END_CLIP, "music/menu"};
  for (const std::string& track : GameDriver::GAME_MUSIC) clips.push_back("music/" + track);
  for (const std::string& name : clips) {
    const std::string path = Files::Join(Audio::Folder(), name + ".wav");
    std::string error;
    const std::optional<std::string> bytes =
        Files::ReadAllText(path, Files::MAX_READ_BYTES, &error);
    if (!bytes) return path + ": " + (error.empty() ? "cannot be read" : error);
    if (!ReadWav(name, *bytes, &error)) return path + ": " + error;
  }
  for (const std::string& name : UnitMenuItem::NationFlags()) {
    const std::optional<PictureCatalogue::Entry> entry = PictureCatalogue::Find(name);
    if (!entry)
      return Files::Join(PictureCatalogue::Folder(), name) + ".svg: missing (and no .png)";
    if (!PictureCatalogue::NaturalSize(*entry)) return entry->Path + ": not a picture of a size";
  }
  return "";
}

}  // namespace

std::string InstallFilesProblem() {
  for (std::string (*check)() : {&LayoutsProblem, &OrdersOfBattleProblem, &MapsProblem,
                                 &LandProblem, &ReplayProblem, &SoundsAndFlagsProblem})
    if (std::string problem = check(); !problem.empty()) {
      // One line, whatever the file held.
      for (char& c : problem)
        if (c == '\n' || c == '\r') c = ' ';
      return problem;
    }
  return "";
}

}  // namespace ironstrait
