// The game program's screen under SDL's offscreen driver, played with injected mouse clicks:
// the end-turn control (and the confirmation when it is on) ends the turn after one drawn
// frame, the review's next control steps to the next turn, and a hot-seat game hands over
// with its popup, which a click closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game_driver.h"
#include "platform/log.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/rect_transform.h"
#include "screen/map_camera.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/location.h"

namespace ironstrait::testing {
namespace {

class OffscreenScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    UIManager::ResetStatics();
    const WindowSettings settings = ironstrait::testing::OffscreenWindowSettings(1280, 720);
    // A case that sets up again lets go of the last game and its window in order.
    driver.reset();
    feed.reset();
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    GameDriver::FrameInput = &input;
  }
  void TearDown() override {
    driver.reset();
    feed.reset();
    window.reset();
    GameDriver::FrameInput = nullptr;
    Log::Enabled = true;
  }
  void Start() {
    driver = std::make_unique<GameDriver>();
    const CampaignSetupResult r = driver->StartCampaign("CoralSea", *window);
    ASSERT_TRUE(r.Ok) << r.Error;
  }
  UIManager& ui() { return *driver->Screen(); }
  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
    driver->Frame();
  }
  // A mouse click on the centre of a control: down in one frame, up in the next. A control
  // shown since the last frame is laid out by one more frame first.
  void Click(SceneObject* o, bool layOutFirst = false) {
    ASSERT_NE(o, nullptr);
    if (layOutFirst) Frame();
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name << " is hidden";
    ClickCentre(o->GetComponent<RectTransform>()->ScreenRect(), [this] { Frame(); });
  }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<GameDriver> driver;
};

TEST_F(OffscreenScreen, ClickingEndTurnResolvesAfterOneDrawnFrame) {
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    SetUp();
    UIManager::END_TURN_CONFIRMATION = confirm;
    Start();
    Frame();
    Frame();
    const Date before = ui().Game->date;
    Click(ui().EndTurnButton);  // the click lands in the frame of the release
    if (confirm) {
      EXPECT_TRUE(ui().EndTurnConfirmation->ActiveSelf());
      EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
      SceneObject* yes = ui().EndTurnConfirmation->FindDescendant("ConfirmEndTurnButton");
      Click(yes, true);
    }
    // The release's frame asked for the end; it is drawn saying so, and the next frame
    // resolves the turn.
    EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
    EXPECT_EQ(ui().SelectedText->text, "Resolving combat...");
    EXPECT_EQ(ui().Game->date, before);
    Frame();
    EXPECT_EQ(ui().EndTurnRoutineStep(), -1);
    EXPECT_EQ(ui().mode, UIManager::MODE_REVIEW);
    EXPECT_NE(ui().Game->date, before);

    // The review's next control, clicked until the next turn opens; each battle's replay
    // is skipped with its own control, which alone shows while it plays.
    for (int i = 0; i < 400 && ui().mode == UIManager::MODE_REVIEW; i++)
      Click(ui().AARSkipButton->ActiveSelf() ? ui().AARSkipButton : ui().ReviewNextButton);
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    EXPECT_TRUE(ui().EndTurnButton->ActiveSelf());
    TearDown();
  }
}

TEST_F(OffscreenScreen, HotSeatHandsOverWithThePopup) {
  GameLogic::PlayerCount = 2;
  GameLogic::PlayerTeam = {1, 0};
  Start();
  Frame();
  ASSERT_TRUE(ui().HotseatPopupObject->ActiveSelf());
  Click(ui().HotseatPopupObject->FindDescendant("HotseatPopupClose"), true);
  EXPECT_FALSE(ui().HotseatPopupObject->ActiveSelf());
  Click(ui().EndTurnButton);
  EXPECT_EQ(ui().Team, 0);
  EXPECT_TRUE(ui().HotseatPopupObject->ActiveSelf());
  EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
  Click(ui().HotseatPopupObject->FindDescendant("HotseatPopupClose"), true);
  Click(ui().EndTurnButton);
  EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
  Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_REVIEW);
}

}  // namespace
}  // namespace ironstrait::testing

namespace ironstrait::testing {
namespace {

// The map camera hears what the game screen's controls cover of the map: with a base's air
// tab open the shortcuts stand over the map's lower edge and cover it up to their top, none
// covers its upper edge; a caption among them that lets presses through covers nothing,
// while the same box taking presses over the map's upper half covers that edge down to its
// bottom.
TEST_F(OffscreenScreen, TheCameraKnowsWhatTheShortcutsCover) {
  Start();
  Frame();
  Location* base = nullptr;
  for (Location* l : driver->Locations())
    if (l && !l->Ocean && l->Team == ui().Team) base = l;
  ASSERT_NE(base, nullptr);
  ui().SelectBase(base);
  ui().TabAir();
  Frame();
  Frame();
  const MapCameraController* camera = ui().MapCameraControl;
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(ui().SelectAirButtons, nullptr);
  ASSERT_TRUE(ui().SelectAirButtons->ActiveInHierarchy());
  const float height = static_cast<float>(window->PixelSize().y);
  float shortcutsTop = 0;  // pixels, y up
  for (const auto& button : ui().SelectAirButtons->Children())
    if (button->ActiveSelf())
      shortcutsTop =
          std::max(shortcutsTop, height - button->GetComponent<RectTransform>()->ScreenRect().y);
  ASSERT_GT(shortcutsTop, 0);
  ASSERT_LT(shortcutsTop, height / 2);
  EXPECT_NEAR(camera->CoveredEdges[1], shortcutsTop, 1);
  EXPECT_EQ(camera->CoveredEdges[3], 0);

  // A caption among the shortcuts that stands over the map's upper part, from 50 to 250
  // pixels below the window's top.
  SceneObject* caption = ui().SelectAirButtons->AddChild("Caption");
  auto* rt = caption->AddComponent<RectTransform>();
  const float scale = rt->GetCanvas()->ScaleFactor();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 0};
  const float parentTop = ui().SelectAirButtons->GetComponent<RectTransform>()->ScreenRect().y;
  rt->anchoredPosition = {0, (parentTop - 250) / scale};
  rt->sizeDelta = {0, 200 / scale};
  rt->raycastTarget = false;
  Frame();
  Frame();
  EXPECT_NEAR(camera->CoveredEdges[1], shortcutsTop, 1);
  EXPECT_EQ(camera->CoveredEdges[3], 0);
  rt->raycastTarget = true;
  Frame();
  EXPECT_NEAR(rt->ScreenRect().y, 50, 1);
  EXPECT_NEAR(camera->CoveredEdges[1], shortcutsTop, 1);
  EXPECT_NEAR(camera->CoveredEdges[3], 250, 1);
}

}  // namespace
}  // namespace ironstrait::testing
