// The options line: full, short and damaged lines load as far as they can, the defaults
// hold for whatever is missing or unreadable, and every load and change leaves a complete
// line behind; the map style entries name what each style draws.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frontend/music_manager.h"
#include "menu_fixture.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "screen/map_manager.h"
#include "world/map_manager.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::MenuTest;

class OptionsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    menu.Targets.SetScreenRotationMode = [this](int m) { rotations.push_back(m); };
    menu.Targets.PlayMenuMusic = [this](bool play) { musicPlaying = play; };
  }
  std::vector<int> Values() const {
    return {menu.CutsceneDropdown.value,
            menu.MusicDropdown.value,
            menu.MapStyleDropdown.value,
            menu.EndTurnConfirmDropdown.value,
            menu.ShowLabelDropdown.value,
            menu.ScreenRotationDropdown.value,
            menu.ShowAIBattleReportsDropdown.value,
            menu.DisplayUnitType.value};
  }
  std::vector<int> rotations;
  bool musicPlaying = false;
};

TEST_F(OptionsTest, AllEightFieldsZeroLoadEveryField) {
  Write("options.txt", "OPTIONS|0|0|0|0|0|0|0|0|");
  menu.ShowLabelDropdown.value = 1;
  MapManager::SHOW_LABELS = false;
  Utilities::USE_IMPERIAL = true;
  LogCapture log;
  menu.LoadOptions();
  EXPECT_EQ(Values(), std::vector<int>(8, 0));
  EXPECT_TRUE(menu.ShowActionDisplay);
  EXPECT_TRUE(MusicManager::MusicEnabled);
  EXPECT_TRUE(musicPlaying);
  EXPECT_TRUE(menu.EndTurnConfirmation);
  EXPECT_TRUE(MapManager::SHOW_LABELS);
  EXPECT_TRUE(menu.ShowAIBattleReports);
  EXPECT_FALSE(Utilities::USE_IMPERIAL);
  EXPECT_EQ(rotations, std::vector<int>{0});
  EXPECT_EQ(Audio::MasterVolume(), 1.0f);
  EXPECT_EQ(log.Count("Loading options from " + Folder() + "/options.txt"), 1);
  EXPECT_EQ(log.Count("Set Display Unit Type to 0"), 1);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|0|0|0|0|0|0|");
}

TEST_F(OptionsTest, EveryFieldAwayFromItsDefaultLoadsAndIsWrittenBack) {
  Write("options.txt", "OPTIONS|1|2|3|1|1|2|1|1|");
  menu.LoadOptions();
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 1, 1, 2, 1, 1}));
  EXPECT_FALSE(menu.ShowActionDisplay);
  EXPECT_FALSE(MusicManager::MusicEnabled);
  EXPECT_FALSE(musicPlaying);
  EXPECT_EQ(Audio::MasterVolume(), 0.0f);
  EXPECT_EQ(MapManager::MAP_STYLE, 3);
  EXPECT_FALSE(menu.EndTurnConfirmation);
  EXPECT_FALSE(MapManager::SHOW_LABELS);
  EXPECT_EQ(rotations, std::vector<int>{2});
  EXPECT_EQ(menu.ScreenRotationMode, 2);
  EXPECT_FALSE(menu.ShowAIBattleReports);
  EXPECT_TRUE(Utilities::USE_IMPERIAL);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|1|2|3|1|1|2|1|1|");
}

TEST_F(OptionsTest, ShortLinesKeepTheDefaultsForTheMissingFields) {
  // Six fields of an older file: reports shown, metric units, and all eight written back.
  Write("options.txt", "OPTIONS|1|1|4|1|1|1|");
  Utilities::USE_IMPERIAL = true;
  menu.ShowAIBattleReports = false;
  menu.LoadOptions();
  EXPECT_EQ(Values(), (std::vector<int>{1, 1, 4, 1, 1, 1, 0, 0}));
  EXPECT_TRUE(menu.ShowAIBattleReports);
  EXPECT_FALSE(Utilities::USE_IMPERIAL);
  EXPECT_EQ(Audio::MasterVolume(), 1.0f);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|1|1|4|1|1|1|0|0|");

  // Two fields: the map style falls back to 0 and the end-turn switch keeps its value.
  Write("options.txt", "OPTIONS|0|1|");
  MenuManager fresh;
  fresh.EndTurnConfirmation = true;
  fresh.MapStyleDropdown.value = 5;
  fresh.LoadOptions();
  EXPECT_EQ(fresh.CutsceneDropdown.value, 0);
  EXPECT_EQ(fresh.MusicDropdown.value, 1);
  EXPECT_EQ(fresh.MapStyleDropdown.value, 0);
  EXPECT_EQ(MapManager::MAP_STYLE, 0);
  EXPECT_TRUE(fresh.EndTurnConfirmation);
  EXPECT_FALSE(MusicManager::MusicEnabled);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|1|0|1|0|0|0|0|");

  // A field without its closing bar does not count.
  Write("options.txt", "OPTIONS|1|2");
  MenuManager third;
  third.LoadOptions();
  EXPECT_EQ(third.CutsceneDropdown.value, 1);
  EXPECT_EQ(third.MusicDropdown.value, 0);
}

TEST_F(OptionsTest, EntriesThatAreNotAnIndexOfTheirDropdownCountAsAbsent) {
  struct Case {
    const char* line;
    std::vector<int> values;
  };
  const Case cases[] = {
      {"OPTIONS|x|1|2|1|1|1|1|1|", {0, 1, 2, 1, 1, 1, 1, 1}},
      {"OPTIONS|0|0|-1|1|1|1|1|1|", {0, 0, 0, 1, 1, 1, 1, 1}},   // a negative map style
      {"OPTIONS|0|0|6|1|1|1|1|1|", {0, 0, 0, 1, 1, 1, 1, 1}},    // past the last style
      {"OPTIONS|0|3|2|1|1|1|1|1|", {0, 0, 2, 1, 1, 1, 1, 1}},    // no fourth music entry
      {"OPTIONS|0|0|2|+1|1|1|1|1|", {0, 0, 2, 1, 1, 1, 1, 1}},   // a sign
      {"OPTIONS|0|0|2|1| 1|1|1|1|", {0, 0, 2, 1, 0, 1, 1, 1}},   // a blank
      {"OPTIONS|0|0|2|1|1|1.5|1|1|", {0, 0, 2, 1, 1, 0, 1, 1}},  // not whole
      {"OPTIONS|0|0|2|1|1|1||1|", {0, 0, 2, 1, 1, 1, 0, 1}},     // empty
      {"OPTIONS|0|0|2|1|1|1|1|99999999999999999999|", {0, 0, 2, 1, 1, 1, 1, 0}},
      // Nothing read: the dropdowns' own entries (turns end at once, as the switch stands).
      {"", {0, 0, 0, 1, 0, 0, 0, 0}},
      {"garbage", {0, 0, 0, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Write("options.txt", c.line);
    MenuManager m;
    m.LoadOptions();
    EXPECT_EQ((std::vector<int>{m.CutsceneDropdown.value, m.MusicDropdown.value,
                                m.MapStyleDropdown.value, m.EndTurnConfirmDropdown.value,
                                m.ShowLabelDropdown.value, m.ScreenRotationDropdown.value,
                                m.ShowAIBattleReportsDropdown.value, m.DisplayUnitType.value}),
              c.values);
    std::string expected = "OPTIONS";
    for (int v : c.values) expected += "|" + std::to_string(v);
    EXPECT_EQ(Read("options.txt"), expected + "|");
  }
  // A bad map style never reaches the map.
  Write("options.txt", "OPTIONS|0|0|-1|");
  MapManager::MAP_STYLE = 4;
  MenuManager m;
  m.LoadOptions();
  EXPECT_EQ(MapManager::MAP_STYLE, 0);
}

TEST_F(OptionsTest, EachSetterAppliesItsSwitchAndRewritesTheWholeLine) {
  menu.SaveOptions();
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|0|1|0|0|0|0|");

  struct Case {
    MenuDropdown MenuManager::*dropdown;
    void (MenuManager::*setter)();
    int value;
    const char* log;
    std::function<bool(const MenuManager&)> applied;
  };
  const Case cases[] = {
      {&MenuManager::CutsceneDropdown, &MenuManager::SetCutscenesOnOff, 1, "Turned Cutscenes OFF",
       [](const MenuManager& m) { return !m.ShowActionDisplay; }},
      {&MenuManager::MapStyleDropdown, &MenuManager::SetMapStyle, 5, nullptr,
       [](const MenuManager&) { return MapManager::MAP_STYLE == 5; }},
      {&MenuManager::EndTurnConfirmDropdown, &MenuManager::SetEndTurnConfirmation, 0,
       "ENABLED end turn confirmation", [](const MenuManager& m) { return m.EndTurnConfirmation; }},
      {&MenuManager::ShowLabelDropdown, &MenuManager::SetLabels, 1, "DISABLED map labels",
       [](const MenuManager&) { return !MapManager::SHOW_LABELS; }},
      {&MenuManager::ShowAIBattleReportsDropdown, &MenuManager::SetAIBattleReports, 1,
       "SKIP AI battle reports", [](const MenuManager& m) { return !m.ShowAIBattleReports; }},
      {&MenuManager::DisplayUnitType, &MenuManager::SetDisplayUnits, 1, "Use Imperial units",
       [](const MenuManager&) { return Utilities::USE_IMPERIAL; }},
      {&MenuManager::ScreenRotationDropdown, &MenuManager::SetScreenRotation, 1,
       "Screen mode set to PORTRAIT",
       [this](const MenuManager&) { return !rotations.empty() && rotations.back() == 1; }},
  };
  std::vector<int> values(8, 0);
  const std::vector<MenuDropdown MenuManager::*> order{&MenuManager::CutsceneDropdown,
                                                       &MenuManager::MusicDropdown,
                                                       &MenuManager::MapStyleDropdown,
                                                       &MenuManager::EndTurnConfirmDropdown,
                                                       &MenuManager::ShowLabelDropdown,
                                                       &MenuManager::ScreenRotationDropdown,
                                                       &MenuManager::ShowAIBattleReportsDropdown,
                                                       &MenuManager::DisplayUnitType};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log ? c.log : "map style");
    LogCapture log;
    (menu.*c.dropdown).value = c.value;
    (menu.*c.setter)();
    EXPECT_TRUE(c.applied(menu));
    if (c.log) {
      EXPECT_EQ(log.Count(c.log), 1);
    }
    for (size_t i = 0; i < order.size(); ++i) values[i] = (menu.*order[i]).value;
    std::string expected = "OPTIONS";
    for (int v : values) expected += "|" + std::to_string(v);
    EXPECT_EQ(Read("options.txt"), expected + "|");
  }
}

TEST_F(OptionsTest, MusicSettingSetsMusicAndTheMasterVolume) {
  struct Case {
    int value;
    bool enabled;
    float volume;
    const char* log;
  };
  const Case cases[] = {
      {2, false, 0.0f, "Turned music OFF (dropdown value 2)"},
      {1, false, 1.0f, "Turned music OFF, sound still ON"},
      {0, true, 1.0f, "Turned music and sound ON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    LogCapture log;
    menu.MusicDropdown.value = c.value;
    menu.SetAudioOnOff();
    EXPECT_EQ(MusicManager::MusicEnabled, c.enabled);
    EXPECT_EQ(musicPlaying, c.enabled);
    EXPECT_EQ(Audio::MasterVolume(), c.volume);
    EXPECT_EQ(log.Count(c.log), 1);
    EXPECT_EQ(Read("options.txt"), "OPTIONS|0|" + std::to_string(c.value) + "|0|1|0|0|0|0|");
  }
}

// A sparse file of three gigabytes costs no memory: its size is refused before it is read,
// and the options are the defaults.
TEST_F(OptionsTest, AHugeFileIsNotReadAndGivesTheDefaults) {
  Write("options.txt", "OPTIONS|1|1|2|1|1|1|1|1|");
  std::filesystem::resize_file(Folder() + "/options.txt", uintmax_t{3} << 30);
  LogCapture log;
  menu.LoadOptions();
  EXPECT_EQ(Values(), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(log.Count("Could not read the options file " + Folder() + "/options.txt"), 1);
}

TEST_F(OptionsTest, MenuStartWritesAMissingFileAndReadsAnExistingOne) {
  MapManager::MAP_STYLE = 4;
  menu.Start();
  // The dropdowns' own entries, which agree with the switches before any load.
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|0|1|0|0|0|0|");
  EXPECT_EQ(MapManager::MAP_STYLE, 4);  // writing the defaults sets no switch
  // The end-turn entry shown is the one in force: no question until the player asks for it.
  EXPECT_EQ(menu.EndTurnConfirmDropdown.value == 0, menu.EndTurnConfirmation);
  EXPECT_TRUE(rotations.empty());

  Write("options.txt", "OPTIONS|0|0|2|");
  MenuManager again;
  again.Start();
  EXPECT_EQ(MapManager::MAP_STYLE, 2);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|2|1|0|0|0|0|");
  EXPECT_EQ(again.SaveSlotLabel, std::vector<std::string>(MenuManager::SAVE_SLOTS, "Empty"));
}

// Options that cannot be written are told in one line in the words a failed save is told in
// (the log keeps the path and the system's reason), however many writes fail; the choices
// stay as the player made them, and a write that goes through again takes the line away.
TEST_F(OptionsTest, OptionsThatCannotBeKeptAreToldInOneLine) {
  const std::string path = Folder() + "/options.txt";
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
    const char* told;
    const char* reason;
  };
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const Case cases[] = {
      {"a folder in the file's place", [&] { std::filesystem::create_directory(path); },
       [&] { std::filesystem::remove(path); }, "Options not saved: a folder is in the way",
       "a folder is in the way"},
      {"a file in the data folder's place",
       [&] {
         std::filesystem::remove_all(Folder());
         std::ofstream(Folder()) << "not a folder";
       },
       [&] {
         std::filesystem::remove(Folder());
         std::filesystem::create_directories(Folder());
       },
       "Options not saved: its folder is missing", "its folder is not a folder"},
      // A shell's `ulimit -f 0`: not a byte of the line fits.
      {"a file-size limit",
       [&] {
         rlimit none = saved;
         none.rlim_cur = 0;
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
       },
       [&] { ::setrlimit(RLIMIT_FSIZE, &saved); }, "Options not saved: too large to save",
       "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(menu.OptionsAlert, "");
    c.block();
    LogCapture log;
    menu.CutsceneDropdown.value = 1;
    menu.SetCutscenesOnOff();
    menu.DisplayUnitType.value = 1;
    menu.SetDisplayUnits();
    c.unblock();
    EXPECT_EQ(menu.OptionsAlert, c.told);
    EXPECT_EQ(log.Count("Could not write the options file " + path + ": " + c.reason), 2);
    EXPECT_FALSE(menu.ShowActionDisplay);  // the choice holds for this run all the same
    EXPECT_TRUE(Utilities::USE_IMPERIAL);
    EXPECT_FALSE(Files::Exists(path));
    menu.CutsceneDropdown.value = 0;
    menu.SetCutscenesOnOff();
    EXPECT_EQ(menu.OptionsAlert, "");
    EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|0|1|0|0|0|1|");
    std::filesystem::remove(path);
  }
  std::signal(SIGXFSZ, handler);
}

TEST_F(OptionsTest, UnwiredSwitchesLandInTheMenusOwnCopiesAndWiredOnesInTheirOwners) {
  bool actionDisplay = true, endTurn = false, reports = true;
  menu.Targets.ShowActionDisplay = &actionDisplay;
  menu.Targets.EndTurnConfirmation = &endTurn;
  menu.Targets.ShowAIBattleReports = &reports;
  Write("options.txt", "OPTIONS|1|0|0|0|0|0|1|0|");
  menu.LoadOptions();
  EXPECT_FALSE(actionDisplay);
  EXPECT_TRUE(endTurn);
  EXPECT_FALSE(reports);
  EXPECT_TRUE(menu.ShowActionDisplay);  // untouched
}

// Each map style entry names what its style draws: the background the map shows for it,
// the front lines from style 3 on, and faded damage in styles 1 and 3.
TEST_F(OptionsTest, MapStyleEntriesNameWhatTheyDraw) {
  const std::vector<std::string>& entries = menu.MapStyleDropdown.options;
  ASSERT_EQ(entries.size(), 6u);
  for (int style = 0; style < 6; style++) {
    const std::string& e = entries[static_cast<size_t>(style)];
    SCOPED_TRACE(e);
    EXPECT_EQ(e.rfind(MapStyleColours(style % 3).Name, 0), 0u);
    EXPECT_EQ(e.find("front lines") != std::string::npos, style > 2);
    EXPECT_EQ(e.find("faded damage") != std::string::npos, style == 1 || style == 3);
  }
}

}  // namespace
}  // namespace ironstrait
