// The mission panels of the menu screen played with injected mouse clicks under SDL's
// offscreen driver: a custom mission chosen, given a side and started through the slot
// panel; the editor list opening, deleting (after the question) and uploading the file it
// shows; the download popup's states against the real sharing service on 127.0.0.1; and the
// panels' controls inside the screen in both orientations, pictured in docs/missions_*.png
// when IRONSTRAIT_DOCS_PICTURES is set.
#include "frontend/mission_panels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/game_logic.h"
#include "frontend/screen_rotation.h"
#include "menu_fixture.h"
#include "platform/data_root.h"
#include "platform/device/device.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_painter.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/interface_frame.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "share_service.h"

namespace ironstrait::testing {
namespace {

using SRM = ScreenRotationManager;

std::string MissionText(const std::string& name, const std::string& description) {
  SaveFile f;
  f.CustomMission = true;
  f.CustomMissionName = name;
  f.CustomMissionDescription = description;
  f.CampaignName = "Philippines";
  f.Date = "12/08/1941 00:00:00";
  f.DateModified = "12/24/2026 18:30:00";
  LocationSave japan, usa;
  japan.Nationality = 0;
  usa.Nationality = 1;
  f.Locations = std::vector<LocationSave>{japan, usa};
  return SaveFileToText(f);
}

// A mission the game's loader takes whole: a campaign's own record marked as a mission.
std::string PlayableMission(const std::string& name, const std::string& description) {
  std::string text;
  {
    GameSession g;
    const CampaignSetupResult r = g.StartCampaign("Philippines");
    EXPECT_TRUE(r.Ok) << r.Error;
    SaveFile f = BuildSaveFile(g.game, Date{2026, 12, 24, 18, 30, 0});
    f.CustomMission = true;
    f.CustomMissionName = name;
    f.CustomMissionDescription = description;
    text = SaveFileToText(f);
  }
  const std::string folder = Files::DataFolder();
  ResetAllStatics();
  Files::SetDataFolder(folder);
  return text;
}

class MissionPanelsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    SRM::ResetStatics();
    DeviceServices::SetCurrent(std::make_unique<HeadlessDevice>());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  void TearDown() override {
    CloseMenu();
    feed.reset();
    window.reset();
    DeviceServices::SetCurrent(nullptr);
    SRM::ResetStatics();
    MenuTest::TearDown();
  }
  void OpenMenu(bool portrait = false) {
    CloseMenu();
    feed.reset();
    window.reset();
    WindowSettings settings;
    settings.Width = portrait ? 720 : 1280;
    settings.Height = portrait ? 1280 : 720;
    settings.Software = true;
    settings.Visible = false;
    settings.HighDpi = false;
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    scene = std::make_unique<Scene>();
    std::string error;
    layout = Layout::Load(
        *scene, DataRoot::Path(portrait ? "ui/menu_portrait.json" : "ui/menu.json"), &error);
    ASSERT_NE(layout, nullptr) << error;
    screen = layout->Root()->AddComponent<MenuScreen>();
    screen->Bind(*layout);
    panels = layout->Root()->AddComponent<MissionPanels>();
    panels->Attach(*screen, *layout);
    panels->Sharing->SetClipboard = [this](const std::string& t) {
      clipboard = t;
      return true;
    };
    screen->FixedRotationMode =
        portrait ? SRM::SCREENROTATIONMODE_PORTRAIT : SRM::SCREENROTATIONMODE_LANDSCAPE;
    screen->LoadGameScene = [this] { loads++; };
    screen->SetMissionEditorStart = [this](bool enabled, const std::string& text) {
      if (enabled) editorText = text;
    };
    frame = std::make_unique<InterfaceFrame>(&window->Backend());
    frame->AddCanvas(layout->GetCanvas());
    screen->Startup();
    Frame();
  }
  void CloseMenu() {
    frame.reset();
    layout.reset();
    scene.reset();
    screen = nullptr;
    panels = nullptr;
  }
  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
    frame->Update(input, 1.0f / 30, window->PixelSize());
    scene->DeltaTime = 1.0f / 30;
    scene->Step();
  }
  SceneObject* Object(const std::string& name) {
    SceneObject* o = layout->Root()->FindDescendant(name);
    if (!o && layout->GetCanvas()) o = layout->GetCanvas()->Owner()->FindDescendant(name);
    return o;
  }
  void Click(const std::string& name) {
    Frame();
    SceneObject* o = Object(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->ActiveInHierarchy()) << name << " is hidden";
    const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<int>(r.x + r.width / 2);
      e.button.y = static_cast<int>(r.y + r.height / 2);
      SDL_PushEvent(&e);
      Frame();
    }
  }
  void Choose(const std::string& dropdown, int entry) {
    Click(dropdown);
    Click("Item " + std::to_string(entry));
    ASSERT_EQ(Object(dropdown)->GetComponent<Dropdown>()->value(), entry) << dropdown;
  }
  bool Shown(const std::string& name) {
    SceneObject* o = Object(name);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const std::string& name) {
    SceneObject* o = Object(name);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  std::vector<std::string> Entries(const std::string& dropdown) {
    std::vector<std::string> out;
    for (const auto& o : Object(dropdown)->GetComponent<Dropdown>()->options) out.push_back(o.text);
    return out;
  }
  // Frames until the request under way is answered, bounded in time.
  void FramesUntilAnswered() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (panels->Sharing->Busy() && std::chrono::steady_clock::now() < until) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(panels->Sharing->Busy());
    Frame();
  }
  void Draw(const std::string& file) {
    auto& backend = static_cast<SdlBackend&>(window->Backend());
    backend.SetKeepFrames(true);
    Frame();
    DrawList list;
    SceneRenderer::Build(*scene, backend.OutputSize(), list);
    ScreenPainter paint(list, backend);
    frame->Draw(paint, backend);
    backend.Render(list);
    EXPECT_TRUE(backend.SaveScreenshot(::testing::TempDir() + file));
    if (std::getenv("IRONSTRAIT_DOCS_PICTURES")) {
      EXPECT_TRUE(backend.SaveScreenshot(std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/" + file));
    }
  }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Layout> layout;
  std::unique_ptr<InterfaceFrame> frame;
  MenuScreen* screen = nullptr;
  MissionPanels* panels = nullptr;
  std::string clipboard;
  std::string editorText = "<not opened>";
  int loads = 0;
};

TEST_F(MissionPanelsTest, ACustomMissionIsChosenAndStartedThroughTheSlots) {
  Write("Attu.dvm", MissionText("Attu", "Retake the island."));
  Write("Wake.dvm", MissionText("Wake Island", "Hold the atoll\nuntil relieved."));
  OpenMenu();
  Click("CustomMissionsButton");
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  EXPECT_FALSE(Shown("MenuPanel"));
  EXPECT_EQ(Entries("CustomMissionDropdown"),
            (std::vector<std::string>{"< Select a mission >", "Attu", "Wake Island"}));
  Choose("CustomMissionDropdown", 2);
  EXPECT_EQ(Text("CustomMissionDate"), "8 December 1941");
  EXPECT_EQ(Text("CustomMissionDescription"), "Hold the atoll\nuntil relieved.");
  EXPECT_EQ(Entries("CustomMissionTeamSelectDropdown"),
            (std::vector<std::string>{"Axis", "Allies", "Both sides [hotseat]", "Japan", "USA"}));
  // Chosen through the widgets' own change events.
  Object("CustomMissionTeamSelectDropdown")->GetComponent<Dropdown>()->SetValue(4);
  Object("CustomMissionDifficultyDropdown")->GetComponent<Dropdown>()->SetValue(0);
  Click("PlayCustomMissionButton");
  EXPECT_TRUE(Shown("SaveSlotPanel"));
  EXPECT_FALSE(Shown("CustomMissionPanel"));
  EXPECT_EQ(Text("SaveSlotHeading"), "Select Save Slot");
  EXPECT_FALSE(Shown("OverwriteWarning"));
  Click("SaveSlot1");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/Wake.dvm");
  EXPECT_EQ(GameLogic::PlayerNation[0], 1);
  EXPECT_EQ(GameLogic::Difficulty, 0);
}

TEST_F(MissionPanelsTest, TheEditorListOpensAndDeletesTheFileItShows) {
  Write("Attu.dvm", MissionText("Attu", ""));
  Write("Wake.dvm", MissionText("Wake Island", ""));
  OpenMenu();
  Click("MissionEditorButton");
  EXPECT_TRUE(Shown("MissionEditorPanel"));
  Choose("MissionEditorDropdown", 2);
  EXPECT_EQ(Text("SelectedMissionDetails").rfind("File: Wake.dvm\nCreated: ", 0), 0u);
  Click("EditMissionButton");
  EXPECT_EQ(editorText, MissionText("Wake Island", ""));

  OpenMenu();
  Click("MissionEditorButton");
  Choose("MissionEditorDropdown", 1);
  Click("DeleteMissionButton");
  EXPECT_TRUE(Shown("DeleteMissionPopup"));
  EXPECT_EQ(Text("DeleteMissionQuestion"), "Delete the mission \"Attu\"? This cannot be undone.");
  Click("DeleteMissionNoButton");
  EXPECT_FALSE(Shown("DeleteMissionPopup"));
  EXPECT_TRUE(Files::Exists(Folder() + "/Attu.dvm"));
  Click("DeleteMissionButton");
  Click("DeleteMissionYesButton");
  EXPECT_FALSE(Files::Exists(Folder() + "/Attu.dvm"));
  EXPECT_EQ(Entries("MissionEditorDropdown"),
            (std::vector<std::string>{"Create New Campaign", "Wake Island"}));
  EXPECT_EQ(Text("SelectedMissionDetails"), "");
}

TEST_F(MissionPanelsTest, UploadAndTheDownloadPopupAgainstTheService) {
  const std::string text = PlayableMission("Wake Island", "Hold the atoll.");
  Write("Wake.dvm", text);
  share::ServiceSettings settings;
  settings.Port = 0;
  settings.StorePath = ":memory:";
  share::ShareService service(settings);
  service.LogSink = [](const std::string&) {};
  ASSERT_TRUE(service.Start()) << service.Error();
  OpenMenu();
  panels->Sharing->BaseAddress = "http://127.0.0.1:" + std::to_string(service.Port()) + "/";

  Click("MissionEditorButton");
  Choose("MissionEditorDropdown", 1);
  Click("UploadMissionButton");
  EXPECT_EQ(Text("UploadText"), "Uploading...");
  EXPECT_FALSE(Object("UploadMissionButton")->GetComponent<Button>()->interactable);
  FramesUntilAnswered();
  ASSERT_TRUE(IsValidShareCode(clipboard)) << Text("UploadText");
  EXPECT_EQ(Text("UploadText"),
            "Mission uploaded. Share code: " + clipboard + "\n(copied to clipboard)");
  EXPECT_TRUE(Object("UploadMissionButton")->GetComponent<Button>()->interactable);

  Click("ShowDownloadPopupButton");
  EXPECT_TRUE(Shown("DownloadPopup"));
  EXPECT_TRUE(Shown("DownloadButton"));
  EXPECT_FALSE(Shown("PlayDownloadedButton"));
  TextField* field = Object("DownloadCode")->GetComponent<TextField>();
  field->SetText("ABCD");
  Click("DownloadButton");
  EXPECT_EQ(Text("DownloadResult"), "Invalid code");
  field->SetText(clipboard);
  Click("DownloadButton");
  FramesUntilAnswered();
  EXPECT_EQ(Text("DownloadResult"), "Successfully downloaded Wake Island");
  EXPECT_FALSE(Shown("DownloadButton"));
  EXPECT_TRUE(Shown("PlayDownloadedButton"));
  EXPECT_EQ(Read("download_" + clipboard + ".dvm"), text);

  Click("PlayDownloadedButton");
  EXPECT_FALSE(Shown("DownloadPopup"));
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  EXPECT_EQ(Object("CustomMissionDropdown")->GetComponent<Dropdown>()->value(), 2);
  EXPECT_EQ(Text("CustomMissionDescription"), "Hold the atoll.");
}

TEST_F(MissionPanelsTest, PanelsFitTheScreenInBothOrientations) {
  Write("Wake.dvm", MissionText("Wake Island",
                                "Hold the atoll against the landing force until the relief "
                                "task force arrives from Pearl Harbor."));
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    OpenMenu(portrait);
    const Vector2i size = window->PixelSize();
    const float tap = 132 * layout->GetCanvas()->ScaleFactor() - 0.5f;
    struct Panel {
      const char* name;
      std::function<void()> show;
    };
    const Panel shown[] = {
        {"custom",
         [this] {
           screen->ShowCustomMissions();
           panels->Missions->ChooseCustomMission(1);
           panels->Refresh();
         }},
        {"editor",
         [this] {
           screen->ShowMissionEditorPanel();
           panels->Missions->ChooseMissionEditorMission(1);
           panels->Sharing->UploadText =
               "Mission uploaded. Share code: K7W2Q\n(copied to clipboard)";
           panels->Refresh();
         }},
        {"delete",
         [this] {
           panels->Missions->DeleteSelectedCustomMission();
           panels->Refresh();
         }},
        {"download",
         [this] {
           panels->Missions->CancelDeleteMission();
           panels->Sharing->ShowDownloadPopup();
           panels->Sharing->DownloadResult = "Successfully downloaded Wake Island";
           panels->Sharing->DownloadButtonVisible = false;
           panels->Sharing->PlayDownloadedButtonVisible = true;
           panels->Refresh();
           Object("DownloadCode")->GetComponent<TextField>()->SetText("K7W2Q");
         }},
    };
    for (const Panel& p : shown) {
      SCOPED_TRACE(p.name);
      p.show();
      Frame();
      Frame();
      std::vector<SceneObject*> stack{layout->Root()};
      int controls = 0;
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveSelf()) continue;
        for (const auto& c : o->Children()) stack.push_back(c.get());
        const bool control = o->GetComponent<Button>() || o->GetComponent<Dropdown>() ||
                             o->GetComponent<TextField>();
        if (!control) continue;
        controls++;
        const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, -0.5f) << o->Name;
        EXPECT_GE(r.y, -0.5f) << o->Name;
        EXPECT_LE(r.x + r.width, size.x + 0.5f) << o->Name;
        EXPECT_LE(r.y + r.height, size.y + 0.5f) << o->Name;
        EXPECT_GE(r.height, tap) << o->Name;
      }
      EXPECT_GT(controls, 0);
      Draw(std::string("missions_") + (portrait ? "portrait_" : "landscape_") + p.name + ".png");
    }
  }
}

}  // namespace
}  // namespace ironstrait::testing
