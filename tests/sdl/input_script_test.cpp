// Scripted sessions in the process: a script's lines are checked before anything runs, and
// text typed, pasted and rubbed out through SDL's own event queue reaches the text field being
// edited on the real menu, as a player's keyboard would put it there.
#include "input_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/mission_editor.h"
#include "editor_driver.h"
#include "frame_loop.h"
#include "game_scenes.h"
#include "platform/device/device.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "session/reset_all_statics.h"
#include "support/scratch_folder.h"
#include "world/localisation_manager.h"
#include "world/location.h"

namespace ironstrait {
namespace {

TEST(InputScriptLoad, RefusesALineItCannotPlayNamingIt) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"fly-to Tokyo", "line 1: unknown command \"fly-to\""},
      {"type", "line 1: type needs a text"},
      {"wait-text UploadText", "line 1: wait-text needs a text"},
      {"key", "line 1: key needs a name"},
      {"key backspace many", "line 1: \"many\" is not a number"},
      {"paste now", "line 1: too many arguments to paste"},
      {"# a comment\n\nkey backspace 3 4", "line 3: too many arguments to key"},
      {"expect-entries-shown UnitListPanel", "line 1: expect-entries-shown needs 1 numbers"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Load(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
  InputScript script;
  std::string error;
  EXPECT_TRUE(
      script.Load("key backspace\nkey backspace 40\ntype  two words \npaste\n"
                  "wait-text DownloadResult Successfully downloaded\n",
                  &error))
      << error;
}

// The real program's menu in an offscreen window, its frames run as the program runs them.
class InputScriptSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    texts.SetLanguage();
    // Under the offscreen driver the tests' environment names: hidden, drawn by the
    // software renderer at a pixel a point.
    WindowSettings settings;
    settings.Width = size.x;
    settings.Height = size.y;
    settings.Software = true;
    settings.Visible = false;
    settings.HighDpi = false;
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
    DeviceServices::SetCurrent(std::make_unique<SdlDevice>(*window));
    textInput = std::make_unique<SdlTextInput>();
    scenes = std::make_unique<SceneManager>();
    RegisterScenes(*scenes, *window);
    ASSERT_TRUE(scenes->Load("Menu"));
    feed = std::make_unique<SdlInput>(*window, input);
    GameDriver::FrameInput = &input;
    loop = std::make_unique<FrameLoop>(*window, *scenes);
    loop->FrameInput = &input;
    loop->Paced = false;
    loop->DrawInterface = [](ScreenPainter& paint) {
      if (const auto editor = GameStart::ActiveEditor.lock())
        editor->DrawInterface(paint);
      else if (GameStart::ActiveMenu)
        GameStart::ActiveMenu->Draw(paint);
    };
  }
  void TearDown() override {
    GameStart::ActiveEditor.reset();
    GameStart::Active.reset();
    loop.reset();
    feed.reset();
    scenes.reset();
    GameDriver::FrameInput = nullptr;
    textInput.reset();
    DeviceServices::SetCurrent(nullptr);
    window.reset();
  }
  // Plays the script to its end; the state it ended in, and the message of a failed check.
  InputScript::State Play(const std::string& text, std::string* message) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Load(text, &error)) << error;
    auto& backend = static_cast<SdlBackend&>(window->Backend());
    for (int frame = 0; frame < 3000; frame++) {
      if (!loop->RunFrame() || !AfterFrame(*scenes)) break;
      const InputScript::State state = script.Step(*scenes, *window, backend, message);
      if (state != InputScript::State::Running) return state;
    }
    return InputScript::State::Running;
  }

  Vector2i size{1280, 720};  // the window's points, set before SetUp
  LocalisationManager texts;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlTextInput> textInput;
  std::unique_ptr<SceneManager> scenes;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<FrameLoop> loop;
};

constexpr const char* OPEN_THE_EDITOR =
    "wait-scene Menu\n"
    "frames 2\n"
    "click MissionEditorButton\n"
    "wait-visible EditMissionButton\n"
    "frames 2\n"
    "click EditMissionButton\n"
    "wait-scene Game\n"
    "wait-visible MissionNameField 300\n"
    "frames 2\n";

constexpr const char* OPEN_THE_CODE_FIELD =
    "wait-scene Menu\n"
    "frames 2\n"
    "click MissionEditorButton\n"
    "wait-visible ShowDownloadPopupButton\n"
    "frames 2\n"
    "click ShowDownloadPopupButton\n"
    "wait-visible DownloadCode\n"
    "frames 2\n"
    "click DownloadCode\n";

TEST_F(InputScriptSession, TypedAndPastedTextGoesIntoTheFieldAndKeysRubItOut) {
  ASSERT_TRUE(DeviceServices::Current().SetClipboard("CDE"));
  std::string message;
  const InputScript::State state = Play(std::string(OPEN_THE_CODE_FIELD) +
                                            "type AB\n"
                                            "paste\n"
                                            "expect-text DownloadCode ABCDE\n"
                                            "key backspace 3\n"
                                            "expect-text DownloadCode AB\n"
                                            "type Z\n"
                                            "key return\n"
                                            "expect-text DownloadCode ABZ\n",
                                        &message);
  EXPECT_EQ(state, InputScript::State::Done) << message;
}

TEST_F(InputScriptSession, TextLongerThanOneEventArrivesWholeAndUncut) {
  // 20 characters of two bytes each, all the name takes: two events, cut between characters
  // (the first at 30 bytes, not 31), into the editor's mission name.
  std::string text;
  for (int i = 0; i < 20; i++) text += i % 2 ? "\xC3\xA9" : "\xC3\xBC";
  ASSERT_TRUE(DeviceServices::Current().SetClipboard(text));
  std::string message;
  const InputScript::State state = Play(std::string(OPEN_THE_EDITOR) +
                                            "click MissionNameField\n"
                                            "key backspace 60\n"
                                            "paste\n"
                                            "key return\n"
                                            "expect-text MissionNameField " +
                                            text + "\n",
                                        &message);
  EXPECT_EQ(state, InputScript::State::Done) << message;
  const auto editor = GameStart::ActiveEditor.lock();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->Editor()->MissionNameField, nullptr);
  EXPECT_EQ(editor->Editor()->MissionNameField->text(), text);
}

TEST_F(InputScriptSession, PastingAnEmptyClipboardFailsTheSession) {
  ASSERT_TRUE(DeviceServices::Current().SetClipboard(""));
  std::string message;
  const InputScript::State state = Play(std::string(OPEN_THE_CODE_FIELD) + "paste\n", &message);
  EXPECT_EQ(state, InputScript::State::Failed);
  EXPECT_EQ(message, "line 10 (paste): the clipboard is empty");
}

// A screenshot the script cannot write fails the session, saying why, as the command line's
// does: a folder in the picture's place is left as it was.
TEST_F(InputScriptSession, AScreenshotThatCannotBeWrittenFailsTheSession) {
  const testing::ScratchFolder scratch("ironstrait-script-shot");
  const std::filesystem::path& folder = scratch.Path();
  std::filesystem::create_directories(folder / "taken.png");
  static_cast<SdlBackend&>(window->Backend()).SetKeepFrames(true);  // as the program does
  std::string message;
  const InputScript::State state = Play(
      "wait-scene Menu\nframes 2\nscreenshot " + (folder / "taken.png").string() + "\n", &message);
  EXPECT_EQ(state, InputScript::State::Failed);
  EXPECT_EQ(message, "line 3 (screenshot): could not write " + (folder / "taken.png").string() +
                         ": a folder is in the way");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.png"));
}

// The entries check counts what shows whole within the list's part of the screen: the
// manual's one long text runs past its view, so not even one entry shows whole; an object in
// no scroll view is no list.
TEST_F(InputScriptSession, EntriesShownCountsOnlyWholeEntriesOfAList) {
  const std::string open =
      "wait-scene Menu\n"
      "frames 2\n"
      "click ManualButton\n"
      "wait-visible ManualScroller\n"
      "frames 2\n";
  struct Case {
    const char* check;
    InputScript::State state;
    const char* message;
  };
  const Case cases[] = {
      {"expect-entries-shown ManualScroller 0", InputScript::State::Done, ""},
      {"expect-entries-shown ManualText 1", InputScript::State::Failed,
       "line 6 (expect-entries-shown): ManualText shows 0 whole entries of 1, not 1"},
      {"expect-entries-shown ManualBackButton 1", InputScript::State::Failed,
       "line 6 (expect-entries-shown): ManualBackButton is no list that scrolls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    TearDown();
    SetUp();
    std::string message;
    EXPECT_EQ(Play(open + c.check + "\n", &message), c.state) << message;
    EXPECT_EQ(message, c.message);
  }
}

// A choice scrolls the open list to its entry as a player does with the wheel, clicks it and
// sees the list close on it; an entry the list lacks, or a control that is no dropdown, ends
// the session with a line saying so instead of a click on whatever lies there.
TEST_F(InputScriptSession, ChooseScrollsToItsEntryOrFailsSayingWhy) {
  const std::string open =
      "wait-scene Menu\n"
      "frames 2\n"
      "click CampaignButton\n"
      "wait-visible StartCampaignButton\n"
      "frames 2\n";
  const auto campaigns = [&]() -> const Dropdown* {
    const SceneObject* o = scenes->Current()
                               ? scenes->Current()->Root().FindDescendant("CampaignSelectDropdown")
                               : nullptr;
    return o ? o->GetComponent<Dropdown>() : nullptr;
  };
  std::string opened;
  ASSERT_EQ(Play(open, &opened), InputScript::State::Done) << opened;
  ASSERT_NE(campaigns(), nullptr);
  const int last = static_cast<int>(campaigns()->options.size()) - 1;
  ASSERT_GT(last, 0);
  struct Case {
    std::string choice;
    InputScript::State state;
    std::string message;
  };
  const Case cases[] = {
      {"choose CampaignSelectDropdown 0", InputScript::State::Done, ""},
      {"choose CampaignSelectDropdown " + std::to_string(last), InputScript::State::Done, ""},
      {"choose CampaignSelectDropdown " + std::to_string(last + 1), InputScript::State::Failed,
       "line 6 (choose): CampaignSelectDropdown shows no entry " + std::to_string(last + 1)},
      {"choose StartCampaignButton 0", InputScript::State::Failed,
       "line 6 (choose): StartCampaignButton is no dropdown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    TearDown();
    SetUp();
    std::string message;
    EXPECT_EQ(Play(open + c.choice + "\nframes 2\n", &message), c.state) << message;
    EXPECT_EQ(message, c.message);
    if (c.state != InputScript::State::Done) continue;
    const Dropdown* d = campaigns();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), std::stoi(c.choice.substr(c.choice.rfind(' ') + 1)));
  }
}

// A list that stays open after the click on its entry (here something laid over the open list
// takes the click, as a stray window would) fails the choice with a line saying so.
TEST_F(InputScriptSession, ChooseFailsWhenItsListStaysOpen) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(
      script.Load("wait-scene Menu\n"
                  "frames 2\n"
                  "click CampaignButton\n"
                  "wait-visible StartCampaignButton\n"
                  "frames 2\n"
                  "choose CampaignSelectDropdown 2\n"
                  "frames 2\n",
                  &error))
      << error;
  auto& backend = static_cast<SdlBackend&>(window->Backend());
  bool covered = false;
  std::string message;
  InputScript::State state = InputScript::State::Running;
  for (int frame = 0; frame < 3000 && state == InputScript::State::Running; frame++) {
    if (!loop->RunFrame() || !AfterFrame(*scenes)) break;
    SceneObject* list =
        covered ? nullptr : scenes->Current()->Root().FindDescendant("CampaignSelectDropdown List");
    if (list && list->Parent()) {
      SceneObject* cover = list->Parent()->AddChild("Cover");
      auto* rt = cover->AddComponent<RectTransform>();
      rt->anchorMin = {0, 0};
      rt->anchorMax = {1, 1};
      rt->sizeDelta = {0, 0};
      rt->raycastTarget = true;
      cover->AddComponent<Button>();
      covered = true;
    }
    state = script.Step(*scenes, *window, backend, &message);
  }
  EXPECT_TRUE(covered);
  EXPECT_EQ(state, InputScript::State::Failed);
  EXPECT_EQ(message,
            "line 6 (choose): CampaignSelectDropdown's list stayed open after the click on its "
            "entry 2");
}

}  // namespace
}  // namespace ironstrait

namespace ironstrait {
namespace {

// A marker on a control's lower edge, between two rows of pixels: the window's mouse moves by
// whole points, so the click lands on the row above, inside the control. click-base judges the
// marker where the click lands: there it calls the marker covered, and the click does open the
// control; a row lower it calls the marker clear, and the click selects the place. (Portrait
// editor, Guam included, the ground tab open: the nation dropdown stands on the map.)
TEST_F(InputScriptSession, ClickBaseJudgesAMarkerOnAControlsEdgeWhereTheClickLands) {
  TearDown();
  size = {720, 1280};
  SetUp();
  std::string message;
  ASSERT_EQ(Play(std::string(OPEN_THE_EDITOR) + "click-base Guam\n"
                                                "frames 2\n"
                                                "choose BaseIncludedDropdown 0\n"
                                                "frames 2\n"
                                                "tap GroundTabButton\n"
                                                "frames 2\n",
                 &message),
            InputScript::State::Done)
      << message;
  const auto editor = GameStart::ActiveEditor.lock();
  ASSERT_NE(editor, nullptr);
  MissionEditor& ed = *editor->Editor();
  ASSERT_NE(ed.NationDropdown, nullptr);
  ASSERT_TRUE(ed.NationDropdown->Owner()->ActiveInHierarchy());
  const Rect control = ed.NationDropdown->Owner()->GetComponent<RectTransform>()->ScreenRect();
  const float edge = control.y + control.height;  // its lower edge, pixels down from the top
  const Location* saipan = nullptr;
  for (const Location* l : editor->Locations())
    if (l && l->Name == "Saipan") saipan = l;
  ASSERT_NE(saipan, nullptr);
  const Camera* camera = editor->EditorScenePtr()->map.MapCamera;
  ASSERT_NE(camera, nullptr);
  const Vector2i px = window->PixelSize();
  // Moves the view so that Saipan's marker lies at `at` (pixels, y down).
  const auto put = [&](Vector2 at) {
    const Vector3 w = saipan->Owner()->WorldPosition();
    const Vector2 now = camera->WorldToScreenPoint({w.x, w.y}, px);
    const float upp = camera->WorldUnitsPerPixel(px);
    camera->Owner()->LocalPosition.x += (now.x - at.x) * upp;
    camera->Owner()->LocalPosition.y -= (now.y - at.y) * upp;
    const Vector2 moved = camera->WorldToScreenPoint({w.x, w.y}, px);
    ASSERT_NEAR(moved.x, at.x, 0.01f);
    ASSERT_NEAR(moved.y, at.y, 0.01f);
  };
  const float x = control.x + control.width / 2;
  const float lastRow = std::floor(edge);  // the lowest row of pixels a press opens it from

  // Between the control's edge and the next row: the click lands in the control.
  ASSERT_NO_FATAL_FAILURE(put({x, (edge + lastRow + 1) / 2}));
  EXPECT_EQ(Play("click-base Saipan\n", &message), InputScript::State::Failed);
  EXPECT_EQ(message.rfind("line 1 (click-base): the marker of Saipan is under ", 0), 0u) << message;
  EXPECT_EQ(Play("click-covered-base Saipan\nframes 2\n", &message), InputScript::State::Done)
      << message;
  EXPECT_TRUE(ed.NationDropdown->IsExpanded());
  EXPECT_EQ(ed.SelectedBase ? ed.SelectedBase->Name : "", "Guam");
  EXPECT_EQ(Play("key escape\nframes 2\n", &message), InputScript::State::Done) << message;
  ASSERT_FALSE(ed.NationDropdown->IsExpanded());

  // A row lower the click lands below the control, on the marker.
  ASSERT_NO_FATAL_FAILURE(put({x, lastRow + 1.5f}));
  EXPECT_EQ(Play("click-base Saipan\nframes 2\nexpect-text SelectedText Saipan\n", &message),
            InputScript::State::Done)
      << message;
  EXPECT_FALSE(ed.NationDropdown->IsExpanded());
}

}  // namespace
}  // namespace ironstrait
