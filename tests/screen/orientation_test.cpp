// The game program's screen takes its regions and cameras from the orientation templates at
// start and again when the window turns: the interface panel and its backdrop, the map's
// area, the map camera's whole viewport (past the screen's edge), the canvas's match by the
// screen's ratio, and the replay's landscape camera correction, which is on in landscape
// only.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/screen_rotation.h"
#include "game_driver.h"
#include "platform/log.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "replay/action_display.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"

namespace ironstrait::testing {
namespace {

using SRM = ScreenRotationManager;

class OrientationScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    UIManager::ResetStatics();
    SRM::ResetStatics();
  }
  void Start(int width, int height) {
    window = std::make_unique<SdlWindow>(OffscreenWindowSettings(width, height));
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    DeviceServices::SetCurrent(std::make_unique<SdlDevice>(*window));
    GameDriver::FrameInput = &input;
    driver = std::make_unique<GameDriver>();
    const CampaignSetupResult r = driver->StartCampaign("CoralSea", *window);
    ASSERT_TRUE(r.Ok) << r.Error;
  }
  void TearDown() override {
    driver.reset();
    DeviceServices::SetCurrent(nullptr);
    feed.reset();
    window.reset();
    GameDriver::FrameInput = nullptr;
    SRM::ResetStatics();
    Log::Enabled = true;
  }
  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
    driver->Frame();
  }
  float CanvasMatch() {
    SceneObject* root = driver->GameScene()->Root().FindDescendant("GameCanvas");
    const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
    EXPECT_NE(canvas, nullptr);
    return canvas ? canvas->matchWidthOrHeight : -1;
  }
  RectTransform& Rect(const char* name) {
    SceneObject* o = driver->GameScene()->Root().FindDescendant(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<RectTransform>();
  }
  static void ExpectVec(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  }
  void ExpectLayout(bool portrait) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    EXPECT_EQ(SRM::DisplayOrientation,
              portrait ? SRM::ORIENTATION_PORTRAIT : SRM::ORIENTATION_LANDSCAPE);
    const RectTransform& panel = Rect("InterfacePanel");
    ExpectVec(panel.anchorMin, portrait ? Vector2{0, 0} : Vector2{0.5f, 0}, "panel min");
    ExpectVec(panel.anchorMax, portrait ? Vector2{1, 0.4f} : Vector2{1, 1}, "panel max");
    ExpectVec(panel.offsetMax(), portrait ? Vector2{0, 0} : Vector2{0, -50}, "panel top");
    const RectTransform& backdrop = Rect("InterfaceImage");
    ExpectVec(backdrop.offsetMin(), portrait ? Vector2{0, -300} : Vector2{0, 0}, "backdrop");
    ExpectVec(backdrop.offsetMax(), portrait ? Vector2{0, 0} : Vector2{300, 0}, "backdrop");
    ExpectVec(Rect("MapArea").anchorMax, portrait ? Vector2{1, 1} : Vector2{0.5f, 1}, "map");
    ExpectVec(Rect("OutlineOverlay").anchorMin, portrait ? Vector2{0, 0.4f} : Vector2{0.5f, 0},
              "outline");
    const RectF view = driver->Map().MapCamera->Rect;
    const RectF want = portrait ? RectF{0, 0.35f, 1, 0.7f} : RectF{-0.2f, 0, 0.7f, 1};
    EXPECT_NEAR(view.x, want.x, 1e-4f);
    EXPECT_NEAR(view.y, want.y, 1e-4f);
    EXPECT_NEAR(view.w, want.w, 1e-4f);
    EXPECT_NEAR(view.h, want.h, 1e-4f);
    EXPECT_EQ(driver->Screen()->ReplayDirector->LandscapeLayout, !portrait);
  }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<GameDriver> driver;
};

TEST_F(OrientationScreen, TheTemplatesPlaceTheScreenAndFollowTheWindowsTurn) {
  Start(1280, 720);
  Frame();
  ExpectLayout(false);
  window->Resize(720, 1280);
  // The next poll, within 0.4 s of frames, lays the screen out for portrait.
  for (int i = 0; i < 15; i++) Frame();
  ExpectLayout(true);
  window->Resize(1280, 720);
  for (int i = 0; i < 15; i++) Frame();
  ExpectLayout(false);
}

// A portrait tablet is wider than a phone: its canvas matches the height (the portrait layout
// file matches the width), so the panel keeps its proportions.
TEST_F(OrientationScreen, APortraitTabletMatchesTheHeight) {
  Start(900, 1280);
  Frame();
  ExpectLayout(true);
  EXPECT_FLOAT_EQ(CanvasMatch(), 1);
  TearDown();
  Start(720, 1280);
  Frame();
  EXPECT_FLOAT_EQ(CanvasMatch(), 0);
}

}  // namespace
}  // namespace ironstrait::testing
