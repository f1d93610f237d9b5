// The menu screen played with injected mouse clicks under SDL's offscreen driver: a start
// writes the game-start settings and the game screen comes up with them (a new campaign as
// each kind of team entry, a sandbox with its settings, a saved game continued from its
// slot); an empty slot cannot be continued; a new game over a kept save asks first; the
// desktop fixes the rotation and hides its option; quitting leaves the loop; the tutorial
// and the chat link answer their buttons.
#include "frontend/menu_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/save_file.h"
#include "frontend/music_manager.h"
#include "frontend/screen_rotation.h"
#include "game_driver.h"
#include "menu_window_fixture.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/device/device.h"
#include "platform/sdl/sdl_window.h"
#include "screen/ui_manager.h"
#include "world/division.h"
#include "world/map_file.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {
namespace {

// A device that remembers every orientation it was asked for.
class RecordingDevice : public HeadlessDevice {
 public:
  std::vector<ScreenOrientation> requests;
  void RequestOrientation(ScreenOrientation o) override {
    requests.push_back(o);
    HeadlessDevice::RequestOrientation(o);
  }
};

class MenuScreenTest : public MenuWindowTest {
 protected:
  void SetUp() override {
    MenuWindowTest::SetUp();
    UIManager::ResetStatics();
    auto d = std::make_unique<RecordingDevice>();
    device = d.get();
    DeviceServices::SetCurrent(std::move(d));
  }
  // The menu as the program brings it up: its layout, the controller bound to it, start-up.
  void OpenMenu(bool portrait = false, int fixedRotation = SRM::SCREENROTATIONMODE_LANDSCAPE) {
    if (!window) OpenWindow(portrait);
    LoadMenu(portrait);
    screen->FixedRotationMode = fixedRotation;
    if (screen->Tutorial) screen->Tutorial->FrameInput = &input;
    screen->LoadGameScene = [this] {
      loads++;
      driver = std::make_unique<GameDriver>();
      opened = driver->Open(*window);
    };
    screen->LeaveApplication = [this] { quits++; };
    screen->MenuMusic = menuMusic;
    StartMenu();
  }
  void CloseMenu() override {
    driver.reset();
    MenuWindowTest::CloseMenu();
  }
  std::string SlotText(int slot) {
    SceneObject* o = Object("SaveSlot" + std::to_string(slot));
    SceneObject* caption = o ? o->FindChild("Label") : nullptr;
    return caption ? caption->GetComponent<Label>()->text : "<none>";
  }
  // A saved game in `slot`, as the game screen writes it at the end of a turn.
  void SaveGameInSlot(int slot) {
    OpenMenu();
    Click("CampaignButton");
    Choose("CampaignSelectDropdown", 3);  // Coral Sea
    Choose("TeamSelectDropdown", 1);
    Click("StartCampaignButton");
    Click("SaveSlot" + std::to_string(slot));
    ASSERT_TRUE(opened.Ok) << opened.Error;
    driver->Frame();
    const SaveResult saved = SaveGameToSlot(*driver->Screen()->Game);
    ASSERT_TRUE(saved.Ok) << saved.Error;
    loads = 0;
  }

  RecordingDevice* device = nullptr;
  std::unique_ptr<GameDriver> driver;
  CampaignSetupResult opened;
  int loads = 0;
  int quits = 0;
  std::shared_ptr<AudioClip> menuMusic;
};

// A new Coral Sea campaign as each kind of team entry: the settings handed over, the slot
// panel warning of the overwrite, and the game screen up as the chosen side.
TEST_F(MenuScreenTest, NewCampaignHandsTheTeamOverToTheGameScreen) {
  struct Case {
    int entry;
    int team, nation, count;
  };
  const Case cases[] = {
      {0, 0, -1, 1}, {1, 1, -1, 1}, {2, 1, -1, 2}, {3, Nations::GetTeam(1), 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    OpenMenu();
    loads = 0;
    EXPECT_TRUE(Shown("MenuPanel"));
    Click("CampaignButton");
    EXPECT_TRUE(Shown("IntroPanel"));
    EXPECT_FALSE(Shown("MenuPanel"));
    Choose("CampaignSelectDropdown", 3);
    EXPECT_TRUE(Shown("Coral Sea")) << "the campaign's description";
    EXPECT_FALSE(Shown("ABDACOM"));
    Choose("TeamSelectDropdown", c.entry);
    EXPECT_FALSE(Text("SelectedNationDescription").empty());
    EXPECT_EQ(Text("SelectedNationDescription"), screen->mm.SelectedNationDescription);
    if (c.entry == 3) {
      EXPECT_EQ(Text("SelectedNationDescription").rfind("You will control the forces of ", 0), 0u);
    }
    Choose("CampaignDifficultyDropdown", 2);
    Click("StartCampaignButton");
    EXPECT_TRUE(Shown("SaveSlotPanel"));
    EXPECT_EQ(Text("SaveSlotHeading"), "Select Save Slot");
    EXPECT_TRUE(Shown("OverwriteWarning"));
    EXPECT_EQ(loads, 0) << "a start waits for its slot";
    Click("SaveSlot4");
    ASSERT_EQ(loads, 1);
    EXPECT_TRUE(Shown("LoadingOverlay"));
    EXPECT_TRUE(GameLogic::NewGame);
    EXPECT_FALSE(SandboxManager::SandboxEnabled);
    EXPECT_EQ(GameLogic::Campaign, "CoralSea2");
    EXPECT_EQ(GameLogic::Difficulty, 2);
    EXPECT_EQ(GameLogic::SaveSlot, 4);
    EXPECT_EQ(GameLogic::PlayerTeam[0], c.team);
    EXPECT_EQ(GameLogic::PlayerNation[0], c.nation);
    EXPECT_EQ(GameLogic::PlayerCount, c.count);
    if (c.count == 2) {
      EXPECT_EQ(GameLogic::PlayerTeam[1], 0);
    }
    ASSERT_TRUE(opened.Ok) << opened.Error;
    ASSERT_NE(driver->Screen(), nullptr);
    driver->Frame();
    EXPECT_TRUE(driver->Screen()->GameStarted);
    EXPECT_EQ(driver->Screen()->Team, c.team);
    EXPECT_FALSE(GameDriver::LeaveRequested);
  }
}

TEST_F(MenuScreenTest, SandboxHandsItsSettingsOver) {
  OpenMenu();
  Click("SandboxButton");
  EXPECT_TRUE(Shown("SandboxPanel"));
  Choose("SandboxSelectDropdown", 0);  // Solomon Islands
  Choose("SandboxTeamSelectDropdown", 0);
  Choose("SandboxMonthSelectDropdown", 4);
  Choose("AxisIndustryDropdown", 2);
  Choose("AlliedSeaDropdown", 3);
  Click("StartSandboxButton");
  EXPECT_TRUE(Shown("OverwriteWarning"));
  Click("SaveSlot2");
  ASSERT_EQ(loads, 1);
  EXPECT_TRUE(SandboxManager::SandboxEnabled);
  EXPECT_TRUE(GameLogic::NewGame);
  EXPECT_EQ(GameLogic::Campaign, "CoralSea2");
  EXPECT_EQ(SandboxManager::StartMonth, 5);
  EXPECT_EQ(SandboxManager::AxisIndustry, 750);
  EXPECT_EQ(SandboxManager::AlliedSea, 3);
  EXPECT_EQ(GameLogic::PlayerTeam[0], 0);
  EXPECT_EQ(GameLogic::SaveSlot, 2);
  ASSERT_TRUE(opened.Ok) << opened.Error;
  driver->Frame();
  EXPECT_TRUE(driver->Screen()->GameStarted);
  // The sandbox's forces are generated for both sides.
  int divisions[2] = {0, 0};
  for (const Division* d : driver->Screen()->UnitMan->dvn)
    if (d && d->Exists && d->Team >= 0 && d->Team < 2) divisions[d->Team]++;
  EXPECT_GT(divisions[0], 0);
  EXPECT_GT(divisions[1], 0);
}

// A saved game: its slot is labelled and valid, Continue loads it and the game screen plays
// it; an empty slot does nothing.
TEST_F(MenuScreenTest, ContinueLoadsASavedGameAndRefusesAnEmptySlot) {
  SaveGameInSlot(1);
  OpenMenu();  // the menu reads the slots again as it comes back
  EXPECT_TRUE(screen->mm.ValidSave[1]);
  EXPECT_EQ(SlotText(1), screen->mm.SaveSlotLabel[1]);
  EXPECT_NE(SlotText(1).find("Coral Sea"), std::string::npos) << SlotText(1);
  EXPECT_EQ(SlotText(0), "Empty");
  Click("ContinueButton");
  EXPECT_EQ(Text("SaveSlotHeading"), "Load Game");
  EXPECT_FALSE(Shown("OverwriteWarning"));
  Click("SaveSlot0");  // empty
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(Shown("LoadingOverlay"));
  // A key left over from another start must not decide the continued game's map.
  GameLogic::Campaign = "Philippines";
  Click("SaveSlot1");
  ASSERT_EQ(loads, 1);
  EXPECT_FALSE(GameLogic::NewGame);
  ASSERT_TRUE(opened.Ok) << opened.Error;
  EXPECT_FALSE(driver->Locations().empty()) << "the saved places are up before the map is built";
  Scene scratch;
  const MapLoadResult coralSea =
      MapFile::LoadByKey(GameLogic::MapFolder, "CoralSea2", scratch, nullptr, nullptr);
  ASSERT_TRUE(coralSea.Ok);
  EXPECT_DOUBLE_EQ(driver->CentralLongitude(), coralSea.CentralLongitude);
  EXPECT_EQ(GameLogic::LoadFile, SaveSlotPath(1).value_or("?"));
  EXPECT_EQ(GameLogic::SaveSlot, 1);
  ASSERT_TRUE(opened.Ok) << opened.Error;
  driver->Frame();
  EXPECT_TRUE(driver->Screen()->GameStarted);
  EXPECT_FALSE(GameDriver::LeaveRequested) << "the save loaded";
  EXPECT_EQ(driver->Screen()->Team, 1);
}

// A new game on a slot that holds a kept save asks first; keeping it loads nothing.
TEST_F(MenuScreenTest, NewGameOverAKeptSaveAsksFirst) {
  SaveGameInSlot(3);
  OpenMenu();
  Click("CampaignButton");
  // The tutorial opens locked on the Allies, described at once.
  EXPECT_EQ(Text("SelectedNationDescription"), "You will control all Allied nations.");
  EXPECT_FALSE(Object("TeamSelectDropdown")->GetComponent<Dropdown>()->interactable);
  Click("StartCampaignButton");
  Click("SaveSlot3");
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(Shown("OverwritePopup"));
  Click("OverwriteNoButton");
  EXPECT_FALSE(Shown("OverwritePopup"));
  EXPECT_EQ(loads, 0);
  Click("SaveSlot3");
  Click("OverwriteYesButton");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameLogic::SaveSlot, 3);
  EXPECT_EQ(GameLogic::Campaign, "Philippines");
}

// The desktop fixes its rotation whatever the options file says, and hides the option; a
// phone leaves it to the player.
TEST_F(MenuScreenTest, DesktopFixesTheRotationAndHidesItsOption) {
  Write("options.txt", "OPTIONS|0|0|0|0|0|1|0|0|");
  OpenMenu(false, SRM::SCREENROTATIONMODE_LANDSCAPE);
  EXPECT_EQ(SRM::ScreenRotationMode, SRM::SCREENROTATIONMODE_LANDSCAPE);
  for (const ScreenOrientation o : device->requests)
    EXPECT_NE(o, ScreenOrientation::Portrait) << "the file's portrait never reaches the device";
  EXPECT_EQ(device->requests.back(), ScreenOrientation::AutoRotation);
  Click("OptionsButton");
  EXPECT_TRUE(Shown("OptionsPanel"));
  EXPECT_FALSE(Shown("ScreenRotationDropdown"));
  EXPECT_FALSE(Shown("ScreenRotationOptionLabel"));
  EXPECT_TRUE(Shown("MusicDropdown"));

  OpenMenu(false, -1);
  EXPECT_EQ(SRM::ScreenRotationMode, SRM::SCREENROTATIONMODE_PORTRAIT);
  Click("OptionsButton");
  EXPECT_TRUE(Shown("ScreenRotationDropdown"));
  Choose("ScreenRotationDropdown", 2);
  EXPECT_EQ(SRM::ScreenRotationMode, SRM::SCREENROTATIONMODE_LANDSCAPE);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|0|0|0|0|0|2|0|0|");
}

// The options panel's dropdowns reach the switches and the file.
TEST_F(MenuScreenTest, OptionChangesReachTheSwitchesAndTheFile) {
  OpenMenu();
  Click("OptionsButton");
  Choose("CutsceneDropdown", 1);
  Choose("DisplayUnitType", 1);
  EXPECT_FALSE(screen->mm.ShowActionDisplay);
  EXPECT_EQ(Read("options.txt"), "OPTIONS|1|0|0|1|0|0|0|1|");
  Click("OptionsBackButton");
  EXPECT_TRUE(Shown("MenuPanel"));
}

// Options the menu cannot keep (a folder in the file's place) are told once on the options
// panel, in the title's place on an alert's plate, in both orientations; each further change
// that cannot be kept leaves the one line, and the first that is kept takes it away.
TEST_F(MenuScreenTest, OptionsThatCannotBeKeptAreToldOnTheOptionsPanel) {
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    const std::string path = Folder() + "/options.txt";
    std::filesystem::create_directory(path);
    ReopenWindow(portrait);
    OpenMenu(portrait);
    Click("OptionsButton");
    Frame();
    EXPECT_TRUE(Shown("OptionsAlert"));
    EXPECT_FALSE(Shown("OptionsPanelTitle"));
    EXPECT_EQ(Text("OptionsAlert"), "Options not saved: a folder is in the way");
    EXPECT_GT(Object("OptionsAlert")->GetComponent<Label>()->backing.a, 0.5f);
    Choose("CutsceneDropdown", 1);
    EXPECT_EQ(Text("OptionsAlert"), "Options not saved: a folder is in the way");
    EXPECT_FALSE(screen->mm.ShowActionDisplay);
    std::filesystem::remove(path);
    Choose("DisplayUnitType", 1);
    EXPECT_FALSE(Shown("OptionsAlert"));
    EXPECT_TRUE(Shown("OptionsPanelTitle"));
    EXPECT_EQ(Read("options.txt"), "OPTIONS|1|0|0|1|0|0|0|1|");
    std::filesystem::remove(path);
  }
}

TEST_F(MenuScreenTest, QuitTutorialChatAndVersion) {
  OpenMenu();
  EXPECT_EQ(Text("VersionText"), "Dravenmoor " + DeviceServices::ApplicationVersion());
  Click("ChatButton");
  EXPECT_EQ(device->opened, std::vector<std::string>{DiscordLink::INVITATION});
  Click("TutorialButton");
  EXPECT_TRUE(Shown("TutorialObject"));
  Image* picture = Object("TutorialImage")->GetComponent<Image>();
  EXPECT_EQ(picture->sprite, "menu/tutorial_1");
  for (int i = 2; i <= 4; ++i) {
    Click("TutorialImage");
    EXPECT_EQ(picture->sprite, "menu/tutorial_" + std::to_string(i));
  }
  Click("TutorialImage");
  EXPECT_FALSE(Shown("TutorialObject"));
  EXPECT_TRUE(Shown("MenuPanel"));
  EXPECT_EQ(quits, 0);
  Click("QuitButton");
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(device->inBackground);
  device->platform = "Android";
  Click("QuitButton");
  EXPECT_EQ(quits, 1) << "Android keeps the application, in the background";
  EXPECT_TRUE(device->inBackground);
}

// The hooks the custom missions and the editor fill: their panels open, and the editor's
// start hands over its mission text.
TEST_F(MenuScreenTest, CustomMissionAndEditorHooks) {
  OpenMenu();
  int editorLoads = 0;
  screen->LoadGameScene = [&] { editorLoads++; };
  int customs = 0;
  screen->OnShowCustomMissions = [&](MenuScreen&) { customs++; };
  bool editorEnabled = false;
  std::string missionText = "?";
  screen->SetMissionEditorStart = [&](bool enabled, const std::string& text) {
    editorEnabled = enabled;
    missionText = text;
  };
  Click("CustomMissionsButton");
  EXPECT_EQ(customs, 1);
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  Click("CustomMissionPanelBackButton");
  Click("MissionEditorButton");
  EXPECT_TRUE(Shown("MissionEditorPanel"));
  screen->StartMissionEditor();
  EXPECT_TRUE(editorEnabled);
  EXPECT_EQ(missionText, "");
  EXPECT_EQ(editorLoads, 1);
  EXPECT_TRUE(Shown("LoadingOverlay"));
  SaveFile mission;
  mission.CustomMission = true;
  mission.CustomMissionName = "Mission A";
  mission.Locations = std::vector<LocationSave>{LocationSave{}};
  const std::string text = SaveFileToText(mission);
  Write("mission_a.dvm", text);
  Write("broken.dvm", "{\"CustomMissionName\": \"Cut short");
  screen->MissionEditorFiles = {"mission_a.dvm", "../outside.dvm", "broken.dvm", "gone.dvm"};
  screen->MissionEditorChoice = 1;
  screen->StartMissionEditor();
  EXPECT_EQ(missionText, text);
  // A name reaching outside the data folder, a mission that no longer parses and one that is
  // gone hand nothing over and open nothing (no new mission in their place), each logged.
  for (int choice : {2, 3, 4}) {
    SCOPED_TRACE(choice);
    LogCapture log;
    missionText = "unchanged";
    screen->MissionEditorChoice = choice;
    screen->StartMissionEditor();
    EXPECT_EQ(missionText, "unchanged");
    EXPECT_EQ(editorLoads, 2);
    EXPECT_EQ(log.CountPrefix(choice == 2 ? "Not a mission file name" : "Cannot "), 1);
  }
}

// The menu's music follows the music option, at start-up and when the option changes.
TEST_F(MenuScreenTest, MenuMusicFollowsTheMusicOption) {
  struct Case {
    const char* options;
    bool playing;
    float volume;
  };
  const Case cases[] = {{"OPTIONS|0|0|0|0|0|0|0|0|", true, 1},
                        {"OPTIONS|0|1|0|0|0|0|0|0|", false, 1},
                        {"OPTIONS|0|2|0|0|0|0|0|0|", false, 0},
                        {nullptr, true, 1}};
  menuMusic = MakeTone("menu theme", 330, 2.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options ? c.options : "no options file");
    std::filesystem::remove(Folder() + "/options.txt");
    if (c.options) Write("options.txt", c.options);
    MusicManager::ResetStatics();
    Audio::ResetStatics();
    OpenMenu();
    ASSERT_NE(screen->MusicPlayer, nullptr);
    EXPECT_EQ(screen->MusicPlayer->isPlaying(), c.playing);
    EXPECT_TRUE(screen->MusicPlayer->loop);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), c.volume);
  }
  // Turning the music off in the options pauses it; on again, it plays on.
  Click("OptionsButton");
  Choose("MusicDropdown", 1);
  EXPECT_FALSE(screen->MusicPlayer->isPlaying());
  Choose("MusicDropdown", 0);
  EXPECT_TRUE(screen->MusicPlayer->isPlaying());
}

// The game screen takes the layout of the orientation in force: the window's shape when the
// device decides, the fixed mode otherwise. Its music starts from our tracks when music is on.
TEST_F(MenuScreenTest, GameScreenFollowsTheLayoutOrientationAndPlaysItsMusic) {
  OpenWindow(false);  // a landscape window
  struct Case {
    int mode;
    bool music;
    float panelTop;  // the interface panel's upper anchor
  };
  const Case cases[] = {{SRM::SCREENROTATIONMODE_DYNAMIC, true, 1.0f},
                        {SRM::SCREENROTATIONMODE_PORTRAIT, false, 0.4f},
                        {SRM::SCREENROTATIONMODE_LANDSCAPE, true, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto sound = std::make_unique<HeadlessAudioBackend>();
    HeadlessAudioBackend* log = sound.get();
    Audio::SetBackend(std::move(sound));
    Audio::SoundFolder = DataRoot::Path("sound");
    SRM::ScreenRotationMode = c.mode;
    MusicManager::MusicEnabled = c.music;
    GameLogic::NewGame = true;
    GameLogic::Campaign = "CoralSea2";
    driver = std::make_unique<GameDriver>();
    const CampaignSetupResult r = driver->Open(*window);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(SRM::DisplayOrientation,
              c.panelTop < 1 ? SRM::ORIENTATION_PORTRAIT : SRM::ORIENTATION_LANDSCAPE);
    SceneObject* panel = driver->Screen()->Owner()->FindDescendant("InterfacePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->anchorMax.y, c.panelTop);
    int tracks = 0;
    for (const auto& q : log->Log())
      if (q.action == "play" && (q.clip == "march" || q.clip == "nocturne")) tracks++;
    EXPECT_EQ(tracks, c.music ? 1 : 0);
    driver.reset();
    Audio::SetBackend(nullptr);
  }
}

// Each panel in both orientations keeps every control inside the screen and at least a
// touch target tall. Each picture is written to a folder of its own (removed after it), and to
// docs/menu_*.png when IRONSTRAIT_DOCS_PICTURES is set.
TEST_F(MenuScreenTest, PanelsFitTheScreenInBothOrientations) {
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    ReopenWindow(portrait);
    OpenMenu(portrait);
    struct Panel {
      const char* name;
      std::function<void()> show;
    };
    const Panel panels[] = {
        {"main", [this] { screen->ShowMenu(); }},
        {"campaigns", [this] { screen->ShowCampaignSelect(); }},
        {"sandbox", [this] { screen->ShowSandboxSetup(); }},
        {"options", [this] { screen->ShowOptions(); }},
        {"manual", [this] { screen->ShowManual(); }},
        {"save_slots", [this] { screen->StartCampaign(); }},
        {"tutorial", [this] { screen->StartTutorial(); }},
    };
    for (const Panel& p : panels) {
      SCOPED_TRACE(p.name);
      p.show();
      Frame();
      Frame();
      ExpectControlsFitTheScreen();
      Draw(std::string("menu_") + (portrait ? "portrait_" : "landscape_") + p.name + ".png");
    }
  }
}

}  // namespace
}  // namespace ironstrait::testing
