// The install's own files are checked before the program opens a window: a broken layout,
// bindings file, order of battle, map, land file, landmass list, replay scene, sound or picture
// is named with its fault, where it used to give a bare menu, no shortcuts, a campaign short of
// its units, no land, no replays, silence or symbols missing from the map. The verdict on an
// install that passed is kept until one of its files changes, however it is changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game_scenes.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

// A copy of the install's data folder, to be broken one file at a time.
class InstallFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Enabled = false;
    const fs::path source = fs::path(IRONSTRAIT_SOURCE_DIR) / "data";
    root_ = fs::temp_directory_path() / ("ironstrait-install-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(source, root_, fs::copy_options::recursive);
    before_ = DataRoot::Folder();
    DataRoot::Use(root_.string());
  }
  void TearDown() override {
    DataRoot::Use(before_);
    fs::remove_all(root_);
    Log::Enabled = true;
  }
  std::string Path(const std::string& inside) const { return (root_ / inside).string(); }
  void Write(const std::string& inside, const std::string& text) {
    std::ofstream(root_ / inside, std::ios::binary | std::ios::trunc) << text;
  }

  fs::path root_;
  std::string before_;
};

// The install's layout `file` with the object of this name taken out, children and all.
std::string LayoutWithout(const std::string& file, const std::string& name) {
  std::ifstream in(fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json layout = ParseJson(text).Value;
  std::function<void(Json&)> drop = [&](Json& node) {
    if (!node.is_object() || !node.contains("children")) return;
    Json& children = node["children"];
    Json kept = Json::array();
    for (Json& child : children)
      if (!(child.is_object() && child.value("name", "") == name)) {
        drop(child);
        kept.push_back(child);
      }
    children = kept;
  };
  drop(layout["root"]);
  return DumpJson(layout);
}
std::string MenuWithout(const std::string& name) { return LayoutWithout("ui/menu.json", name); }

// The install's layout `file` with `edit` done to the first object of this name, in the order
// the screens' look-ups find it; `edit` is given the object and the list it stands in.
std::string LayoutEdited(const std::string& file, const std::string& name,
                         const std::function<void(Json& object, Json& siblings, size_t at)>& edit) {
  std::ifstream in(fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json layout = ParseJson(text).Value;
  std::function<bool(Json&)> find = [&](Json& node) {
    if (!node.is_object() || !node.contains("children")) return false;
    Json& children = node["children"];
    for (size_t i = 0; i < children.size(); i++) {
      if (children[i].value("name", "") == name) {
        edit(children[i], children, i);
        return true;
      }
      if (find(children[i])) return true;
    }
    return false;
  };
  EXPECT_TRUE(find(layout["root"])) << file << " has no " << name;
  return DumpJson(layout);
}
// The object given no size: its corners on one point.
std::string NoSize(const std::string& file, const std::string& name) {
  return LayoutEdited(file, name, [](Json& o, Json&, size_t) {
    o["anchorMax"] = o.value("anchorMin", Json::array({0.5, 0.5}));
    o["offsetMax"] = o.value("offsetMin", Json::array({0, 0}));
    o.erase("size");
  });
}
// The object set not to take the pointer.
std::string NoRaycast(const std::string& file, const std::string& name) {
  return LayoutEdited(file, name, [](Json& o, Json&, size_t) { o["raycast"] = false; });
}
// `object` put in front of the first object of this name.
std::string InFrontOf(const std::string& file, const std::string& name, const Json& object) {
  return LayoutEdited(file, name, [&](Json&, Json& siblings, size_t at) {
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(at), object);
  });
}
// A copy of the first object of this name put in front of it.
std::string Doubled(const std::string& file, const std::string& name) {
  return LayoutEdited(file, name, [](Json& o, Json& siblings, size_t at) {
    const Json copy = o;
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(at), copy);
  });
}

TEST_F(InstallFilesTest, ABrokenLayoutOrBindingsFileIsNamedWithItsFault) {
  EXPECT_EQ(InstallFilesProblem(), "");

  struct Case {
    const char* what;
    std::string file;
    std::string text;  // the file is removed when empty
    std::string fault;
  };
  const Case cases[] = {
      {"a menu cut short", "ui/menu.json", "{\"root\": {\"name\": ", "parse error"},
      {"a menu without its root", "ui/menu.json", "{\"canvas\": {}}",
       "expected an object with a \"root\""},
      {"a menu that is a list", "ui/menu.json", "[]", "expected an object with a \"root\""},
      {"a menu without its campaign button", "ui/menu.json", MenuWithout("CampaignButton"),
       "no object named \"CampaignButton\""},
      {"no portrait editor", "ui/editor_portrait.json", "", "cannot be read"},
      {"a game screen cut short", "ui/game_screen.json", "{", "parse error"},
      {"bindings cut short", "input/bindings.json", "{\"actions\": [", "parse error"},
      {"bindings without actions", "input/bindings.json", "{}",
       "expected an object with an \"actions\" array"},
      {"an action without keys", "input/bindings.json",
       "{\"actions\": [{\"name\": \"EndTurn\", \"keys\": []}]}",
       "action 0 (EndTurn): \"keys\" must list 1 to 8 keys"},
      {"a key with an unknown modifier", "input/bindings.json",
       "{\"actions\": [{\"name\": \"EndTurn\", \"keys\": [\"super+a\"]}]}",
       "action 0 (EndTurn): a key is not a key name"},
      {"no bindings", "input/bindings.json", "", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path original = fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / c.file;
    if (c.text.empty())
      fs::remove(Path(c.file));
    else
      Write(c.file, c.text);
    const std::string problem = InstallFilesProblem();
    // One message: the file first, then what is wrong with it.
    EXPECT_EQ(problem.rfind(Path(c.file) + ": ", 0), 0u) << problem;
    EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    fs::copy_file(original, Path(c.file), fs::copy_options::overwrite_existing);
    EXPECT_EQ(InstallFilesProblem(), "");
  }
}

// The start of a file, cut at `bytes`.
std::string Head(const std::string& inside, size_t bytes) {
  std::ifstream in(fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / inside, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.substr(0, bytes);
}
// The first half of a file's bytes.
std::string Half(const std::string& inside) {
  const std::string text = Head(inside, std::string::npos);
  return text.substr(0, text.size() / 2);
}
// Every screen's layout, in both orientations, is bound as its screen binds it: one that lacks
// an object its screen binds stops the start, where the game screen without its end-of-turn
// button could never leave its first turn and the editor without its save button never save.
// The bindings are bound as the game screen binds its shortcuts.
TEST_F(InstallFilesTest, EveryScreenLayoutAndTheBindingsHoldWhatTheirScreenBinds) {
  ASSERT_EQ(InstallFilesProblem(), "");

  struct Case {
    std::string file;
    std::string text;
    std::string fault;
  };
  std::vector<Case> cases;
  const std::pair<const char*, std::vector<const char*>> screens[] = {
      {"ui/menu_portrait.json", {"CampaignButton", "ContinueButton"}},
      {"ui/game_screen.json",
       {"EndTurnButton", "AlertText", "ConfirmEndTurnButton", "OutlineOverlay"}},
      {"ui/game_screen_portrait.json",
       {"EndTurnButton", "AlertText", "HotseatPopupClose", "InterfaceImage"}},
      {"ui/editor.json", {"SaveButton", "AlertText", "UnitTypeDropdown", "OutlineOverlay"}},
      {"ui/editor_portrait.json",
       {"SaveButton", "AlertText", "MissionNameField", "InterfaceImage"}},
  };
  for (const auto& [file, names] : screens)
    for (const char* name : names)
      cases.push_back(
          {file, LayoutWithout(file, name), std::string("no object named \"") + name + "\""});
  // An object of the name that is not what the screen binds it as.
  Json game = ParseJson(LayoutWithout("ui/game_screen.json", "EndTurnButton")).Value;
  game["root"]["children"].push_back(
      Json{{"name", "EndTurnButton"}, {"type", "label"}, {"text", "End turn"}});
  cases.push_back({"ui/game_screen.json", DumpJson(game), "\"EndTurnButton\" is not a button"});
  // A control bound for a press that no press reaches: a click could not end the turn, and a
  // phone has no other way.
  const std::string noSize = "\"EndTurnButton\" has no size: no press can reach it";
  cases.push_back({"ui/game_screen.json", NoSize("ui/game_screen.json", "EndTurnButton"), noSize});
  cases.push_back({"ui/game_screen_portrait.json",
                   NoRaycast("ui/game_screen_portrait.json", "EndTurnButton"),
                   "\"EndTurnButton\" does not take presses (\"raycast\" is false)"});
  cases.push_back({"ui/game_screen.json",
                   InFrontOf("ui/game_screen.json", "EndTurnButton",
                             Json{{"name", "EndTurnButton"}, {"type", "button"}, {"size", {0, 0}}}),
                   "\"EndTurnButton\" (the first of 2 objects of that name) has no size: no press "
                   "can reach it"});
  cases.push_back({"ui/game_screen_portrait.json",
                   Doubled("ui/game_screen_portrait.json", "EndTurnButton"),
                   "\"EndTurnButton\" names 2 objects: a press on any but the first does nothing"});
  cases.push_back({"ui/menu_portrait.json", NoRaycast("ui/menu_portrait.json", "CampaignButton"),
                   "\"CampaignButton\" does not take presses (\"raycast\" is false)"});
  cases.push_back({"ui/editor.json", NoSize("ui/editor.json", "SaveButton"),
                   "\"SaveButton\" has no size: no press can reach it"});
  // Keys no keyboard has: the shortcut would read and never run.
  for (const char* key : {"retrun", "Return", "ctrl+enter"}) {
    Json bindings = ParseJson(Head("input/bindings.json", std::string::npos)).Value;
    for (Json& action : bindings["actions"])
      if (action["name"] == "EndTurn") action["keys"] = Json::array({key});
    const std::string name = std::string(key).substr(std::string(key).find('+') + 1);
    cases.push_back({"input/bindings.json", DumpJson(bindings),
                     "action 6 (EndTurn): \"" + name + "\" is not a key name"});
  }
  // Bindings that read, but leave the game's shortcuts without keys.
  const std::string noKeys = "no action \"SelectNextBase\" (and ";
  cases.push_back({"input/bindings.json", "{\"actions\": []}", noKeys});
  cases.push_back({"input/bindings.json",
                   "{\"actions\": [{\"name\": \"Jump\", \"keys\": [\"j\"]}, "
                   "{\"name\": \"endturn\", \"keys\": [\"return\"]}]}",
                   noKeys});
  {
    Json bindings = ParseJson(Head("input/bindings.json", std::string::npos)).Value;
    Json kept = Json::array();
    for (const Json& action : bindings["actions"])
      if (action["name"] != "EndTurn") kept.push_back(action);
    bindings["actions"] = kept;
    cases.push_back({"input/bindings.json", DumpJson(bindings), "no action \"EndTurn\""});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.fault);
    Write(c.file, c.text);
    const std::string problem = InstallFilesProblem();
    EXPECT_EQ(problem.rfind(Path(c.file) + ": " + c.fault, 0), 0u) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    fs::copy_file(fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / c.file, Path(c.file),
                  fs::copy_options::overwrite_existing);
  }
  // The bindings' own optional actions may be left out.
  Json bindings = ParseJson(Head("input/bindings.json", std::string::npos)).Value;
  Json kept = Json::array();
  for (const Json& action : bindings["actions"])
    if (action["name"] != "SwitchLanguage" && action["name"] != "Back") kept.push_back(action);
  bindings["actions"] = kept;
  Write("input/bindings.json", DumpJson(bindings));
  EXPECT_EQ(InstallFilesProblem(), "");
}

// The check binds the game screen's layout, whose creation switches the log off for the whole
// game screen: the check leaves the log as it found it, on or off, so the start-up's lines
// after it (a verdict that could not be kept) are still written and the menu's log is live.
TEST_F(InstallFilesTest, TheCheckLeavesTheLogAsItFoundIt) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "log on" : "log off");
    Log::Enabled = on;
    LogCapture log;
    EXPECT_EQ(InstallFilesProblem(), "");
    EXPECT_EQ(Log::Enabled, on);
    Log::Warning("after the check");
    EXPECT_EQ(log.Count("after the check"), on ? 1 : 0);
  }
}

// A WAV file whose format reads and whose data chunk holds nothing.
std::string EmptyWav() {
  std::ifstream in(fs::path(IRONSTRAIT_SOURCE_DIR) / "tests/data/install/empty_sound.wav",
                   std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// The replay's scene with every list it draws from emptied.
std::string EmptiedScene() {
  Json scene = ParseJson(Head("ui/replay_scene.json", std::string::npos)).Value;
  scene["objects"] = Json::array();
  scene["director"]["terrainFamilies"] = Json::array();
  for (const char* list : {"aircraft", "ships", "ground"}) scene["figures"][list] = Json::array();
  scene["figures"]["groundKinds"] = Json::object();
  return DumpJson(scene);
}

// The start of a file up to the line that begins with `line` (that line left out).
std::string Before(const std::string& inside, const std::string& line) {
  const std::string text = Head(inside, std::string::npos);
  const size_t at = text.find("\n" + line);
  return at == std::string::npos ? text : text.substr(0, at + 1);
}

// The start of a file up to the first reinforcement group's air list (left out).
std::string GroupCut(const std::string& inside) {
  const std::string text = Head(inside, std::string::npos);
  const size_t group = text.find("\nGroup 0");
  const size_t air = text.find("\nAir units:", group);
  return group == std::string::npos || air == std::string::npos ? text : text.substr(0, air + 1);
}

TEST_F(InstallFilesTest, EveryFileTheGameReadsIsNamedWithItsFault) {
  ASSERT_EQ(InstallFilesProblem(), "");

  const std::string kMissing = "\x01";  // the file is removed
  const std::string kFolder = "\x02";   // a folder takes its place
  const std::string kHuge = "\x03";     // it grows past what a reader takes
  struct Case {
    const char* what;
    std::string file;
    std::string text;
    std::string fault;
  };
  const Case cases[] = {
      // Orders of battle: the game started these short of their units with exit 0.
      {"no order of battle", "oob/CoralSea.txt", kMissing, "there is no such file"},
      {"an empty order of battle", "oob/CoralSea.txt", "",
       "the list 'Ground units:' of the start lists is missing"},
      {"an order of battle cut at a line's end", "oob/CoralSea.txt",
       Before("oob/CoralSea.txt", "Naval units:"),
       "the list 'Naval units:' of the start lists is missing"},
      {"an order of battle cut inside a line", "oob/CoralSea.txt",
       Before("oob/CoralSea.txt", "Air units:").substr(0, 300), "line "},
      {"a group cut short", "oob/ABDACOM.txt", GroupCut("oob/ABDACOM.txt"),
       "the list 'Air units:' of group 0 is missing"},
      {"an entry of the wrong shape", "oob/CoralSea.txt",
       "Ground units:\n- Rabaul JAPAN random type\nAir units:\nNaval units:\n", "line 2: "},
      // Maps and the theatre they draw on.
      {"no campaign map", "maps/CoralSea.json", kMissing, "cannot be read"},
      {"a campaign map cut short", "maps/CoralSea.json", Head("maps/CoralSea.json", 200),
       "not valid JSON"},
      {"a campaign map of the wrong shape", "maps/CoralSea.json",
       "{\"key\": \"CoralSea\", \"theatre\": 5}", "\"theatre\" is not a text"},
      {"the editor's map missing", "maps/World.json", kMissing, "cannot be read"},
      {"a theatre cut short", "maps/pacific_theatre.json", Head("maps/pacific_theatre.json", 500),
       "not valid JSON"},
      // The land drawn under every map: a broken file drew none.
      {"no land", "land/theatre_land.json", kMissing, "cannot be read"},
      {"land cut short", "land/theatre_land.json", Head("land/theatre_land.json", 1000),
       "not valid JSON"},
      {"land without rings", "land/theatre_land.json", "{\"rings\": 5}",
       "expected an object with a \"rings\" list"},
      {"an empty land", "land/theatre_land.json", "{\"rings\": []}", "holds no outline"},
      {"a folder for the land", "land/theatre_land.json", kFolder, "cannot be read: is a folder"},
      {"land past the size limit", "land/theatre_land.json", kHuge, "larger than 67108864 bytes"},
      {"land naming a key twice", "land/theatre_land.json",
       "{\"rings\": [[1500, 100, 1510, 100, 1510, 110]], \"rings\": []}",
       "not valid JSON: repeated key \"rings\""},
      {"land nested past the depth limit", "land/theatre_land.json",
       "{\"rings\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
       "nested deeper than 128 levels"},
      // Which places share a landmass.
      {"landmasses cut short", "maps/landmasses.json", Half("maps/landmasses.json"),
       "not valid JSON"},
      {"no landmasses", "maps/landmasses.json", kMissing, "cannot be read: no such file"},
      {"landmasses of the wrong shape", "maps/landmasses.json", "{\"landmasses\": []}",
       "expected an object with a \"landmasses\" object only"},
      {"a landmass naming a number", "maps/landmasses.json",
       "{\"landmasses\": {\"asia\": [\"Seoul\", 5]}}", "landmass asia: 5 is not a place name"},
      {"a ring of the wrong shape", "land/theatre_land.json",
       "{\"rings\": [[1500, 100, 1510, 100, 1510, 110], [1, 2, 3]]}",
       "ring 1: not an even list of at least 6 numbers"},
      // The replay's scene: a broken one turned the replays off without a word.
      {"no replay scene", "ui/replay_scene.json", kMissing, "cannot be read"},
      {"a replay scene cut short", "ui/replay_scene.json", Head("ui/replay_scene.json", 300),
       "parse error"},
      {"a replay scene of the wrong shape", "ui/replay_scene.json", "[]", "expected an object"},
      {"a replay sound missing", "sound/replay/crash.wav", kMissing, "no such file"},
      {"a replay sound cut short", "sound/replay/guns.wav", Head("sound/replay/guns.wav", 30),
       "runs past the end"},
      {"a replay picture missing", "art/replay/terrain/ocean.svg", kMissing, "missing"},
      {"a replay picture cut in half", "art/replay/terrain/ocean.svg",
       Half("art/replay/terrain/ocean.svg"), "cut"},
      {"a replay scene with every list emptied", "ui/replay_scene.json", EmptiedScene(),
       "objects: no object"},
      {"a replay sound without data", "sound/replay/engine.wav", EmptyWav(),
       "the sound data is empty"},
      // Interface sounds, music and flags.
      {"no click", "sound/ui_click.wav", kMissing, "no such file"},
      {"an empty click", "sound/ui_click.wav", "", "not a WAV file"},
      {"music that is not a sound", "sound/music/march.wav", "{}", "not a WAV file"},
      {"no flag", "art/flags/japan.svg", kMissing, "missing (and no .png)"},
      {"an empty flag", "art/flags/japan.svg", "", "no <svg> element"},
      {"a flag's head followed by garbage", "art/flags/japan.svg",
       "<svg width=\"30\" height=\"20\">\x01\x02 garbage", "cut short: <svg> is never closed"},
      {"a flag cut in half", "art/flags/japan.svg", Half("art/flags/japan.svg"), "cut"},
      {"a click without data", "sound/ui_click.wav", EmptyWav(), "the sound data is empty"},
      {"a track without data", "sound/music/nocturne.wav", EmptyWav(), "the sound data is empty"},
      {"a folder for a sound", "sound/ui_end.wav", kFolder, "cannot be read: is a folder"},
      // The map's symbols, the details window's drawings and the menu's pictures.
      {"an empty base marker", "art/markers/base_axis.svg", "", "no <svg> element"},
      {"no army symbol", "art/units/army.svg", kMissing, "missing (and no .png)"},
      {"an empty aircraft symbol", "art/units/aircraft.svg", "", "no <svg> element"},
      {"a folder for the ship symbol", "art/units/ship.svg", kFolder, "is a folder"},
      {"a division's drawing cut in half", "art/units/divisions/division_0.svg",
       Half("art/units/divisions/division_0.svg"), "cut"},
      {"no plain tank", "art/units/details_tank.svg", kMissing, "missing (and no .png)"},
      {"no range legend", "art/ui/range_horse.svg", kMissing, "missing (and no .png)"},
      {"the menu's emblem cut in half", "art/menu/emblem.svg", Half("art/menu/emblem.svg"), "cut"},
      {"a tutorial picture missing", "art/menu/tutorial_2.svg", kMissing, "missing (and no .png)"},
      {"a picture no one names, cut", "art/shapes/half_left.svg", Half("art/shapes/half_left.svg"),
       "cut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path original = fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / c.file;
    ASSERT_TRUE(fs::exists(original)) << c.file;
    if (c.text == kMissing) {
      fs::remove(Path(c.file));
    } else if (c.text == kFolder) {
      fs::remove(Path(c.file));
      fs::create_directory(Path(c.file));
    } else if (c.text == kHuge) {
      fs::resize_file(Path(c.file), Files::MAX_READ_BYTES + 1);  // sparse: costs nothing
    } else {
      Write(c.file, c.text);
    }
    const std::string problem = InstallFilesProblem();
    // One line: the file first, then what is wrong with it.
    EXPECT_EQ(problem.rfind(Path(c.file) + ": ", 0), 0u) << problem;
    EXPECT_GT(problem.size(), Path(c.file).size() + 2) << problem;
    EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    fs::remove_all(Path(c.file));
    fs::copy_file(original, Path(c.file));
    EXPECT_EQ(InstallFilesProblem(), "");
  }
}

TEST_F(InstallFilesTest, AVerdictHoldsOnlyWhileNoFileChanges) {
  const std::string verdict = Path("../ironstrait-verdict-" + std::to_string(::getpid()));
  auto read = [&] { return Files::ReadAllText(verdict, 1u << 24); };
  // Files changed a moment ago may change again unseen: no verdict is kept on them.
  EXPECT_EQ(RememberedInstallFilesProblem(verdict), "");
  EXPECT_FALSE(read().has_value());
  std::this_thread::sleep_for(std::chrono::duration<double>(InstallState::SETTLED_SECONDS * 2));

  EXPECT_EQ(RememberedInstallFilesProblem(verdict), "");
  ASSERT_TRUE(read().has_value());
  EXPECT_EQ(*read(), InstallFilesState().Text);

  // The kept verdict stands for the check: a state it matches is not read again.
  const std::string army = Path("art/units/army.svg");
  const std::string drawing = *Files::ReadAllText(army, 1u << 20);
  const std::string garbage(drawing.size(), 'x');
  Write("art/units/army.svg", garbage);
  ASSERT_TRUE(Files::WriteAllText(verdict, InstallFilesState().Text));
  EXPECT_EQ(RememberedInstallFilesProblem(verdict), "");

  // Rewritten in place at its old size and with the very modification time the verdict holds,
  // the file still reads as changed: only its change time moved, which nothing can set back.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(Files::WriteAllText(verdict, InstallFilesState().Text));
  struct stat kept {};
  ASSERT_EQ(::stat(army.c_str(), &kept), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  {
    std::fstream out(army, std::ios::binary | std::ios::in | std::ios::out);
    out << std::string(drawing.size(), 'y');
  }
  const timespec times[2] = {kept.st_atim, kept.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, army.c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(army.c_str(), &after), 0);
  ASSERT_EQ(after.st_size, kept.st_size);
  ASSERT_EQ(after.st_ino, kept.st_ino);
  ASSERT_EQ(after.st_dev, kept.st_dev);
  ASSERT_EQ(after.st_mode, kept.st_mode);
  ASSERT_EQ(after.st_mtim.tv_sec, kept.st_mtim.tv_sec);
  ASSERT_EQ(after.st_mtim.tv_nsec, kept.st_mtim.tv_nsec);
  ASSERT_TRUE(after.st_ctim.tv_sec != kept.st_ctim.tv_sec ||
              after.st_ctim.tv_nsec != kept.st_ctim.tv_nsec);
  const std::string problem = RememberedInstallFilesProblem(verdict);
  EXPECT_EQ(problem, army + ": text before the <svg> at byte 0");
  EXPECT_FALSE(read().has_value());  // a fault leaves no verdict behind

  // A damaged verdict is a state that does not match: the files are read again.
  Write("art/units/army.svg", drawing);
  std::this_thread::sleep_for(std::chrono::duration<double>(InstallState::SETTLED_SECONDS * 2));
  for (const std::string& damaged :
       {std::string(), std::string("install check 1\n"), InstallFilesState().Text.substr(0, 100),
        InstallFilesState().Text + "x", std::string(5000, '\0')}) {
    ASSERT_TRUE(Files::WriteAllText(verdict, damaged));
    EXPECT_EQ(RememberedInstallFilesProblem(verdict), "");
    EXPECT_EQ(read(), InstallFilesState().Text);
  }
  // A file added to the install is a change too.
  Write("art/units/extra.svg", "<svg width=\"1\" height=\"1\">");
  EXPECT_EQ(RememberedInstallFilesProblem(verdict),
            Path("art/units/extra.svg") + ": cut short: <svg> is never closed");
  fs::remove(verdict);
}

}  // namespace
}  // namespace ironstrait
