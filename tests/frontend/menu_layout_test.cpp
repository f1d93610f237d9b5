// The screen's layout follows its orientation: the rotation option becomes the device's
// permissions and requests, the poll maps the device's reading to a layout orientation
// (an unknown reading keeps the old one, a fixed mode wins over the device), the rectangles
// and viewports take the template of that orientation moved into the safe area, and a
// canvas matches width or height by the screen's shape.
#include <gtest/gtest.h>

#include "frontend/screen_rotation.h"
#include "platform/device/device.h"
#include "platform/scene.h"

namespace ironstrait::testing {
namespace {

using SRM = ScreenRotationManager;

class ScreenLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SRM::ResetStatics();
    auto d = std::make_unique<HeadlessDevice>();
    device = d.get();
    DeviceServices::SetCurrent(std::move(d));
  }
  void TearDown() override {
    DeviceServices::SetCurrent(nullptr);
    SRM::ResetStatics();
  }
  // A screen's worth of rectangles and cameras for the manager to place.
  struct Screen {
    Scene scene;
    RectTransform* image;
    RectTransform* ui;
    RectTransform* onScreen;
    RectTransform* swap;
    RectTransform* action;
    RectTransform* outline;
    Camera* map;
    Camera* replay;
    Screen() {
      image = scene.Create("Image")->AddComponent<RectTransform>();
      ui = scene.Create("UI")->AddComponent<RectTransform>();
      onScreen = scene.Create("OnScreen")->AddComponent<RectTransform>();
      swap = scene.Create("Swap")->AddComponent<RectTransform>();
      action = scene.Create("Action")->AddComponent<RectTransform>();
      outline = scene.Create("Outline")->AddComponent<RectTransform>();
      map = scene.Create("MapCamera")->AddComponent<Camera>();
      replay = scene.Create("ActionCamera")->AddComponent<Camera>();
    }
    void Wire(SRM& m, bool optional = true) {
      m.ImageTransform = image;
      m.UITransform = ui;
      m.OnScreenTransform = onScreen;
      m.OutlineOverlayTransform = outline;
      m.MapCamera = map;
      if (!optional) return;
      m.SwapObjectsTransform = swap;
      m.ActionDisplayOverlayTransform = action;
      m.ActionCamera = replay;
    }
  };
  HeadlessDevice* device = nullptr;
};

void ExpectVec(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

void ExpectRect(RectF got, RectF want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.w, want.w, 1e-4f);
  EXPECT_NEAR(got.h, want.h, 1e-4f);
}

// The rotation option turns into permissions and requests, in order.
TEST_F(ScreenLayoutTest, RotationModeSetsPermissionsAndRequests) {
  struct Case {
    int mode;
    bool portrait, landscape;
  };
  const Case cases[] = {{SRM::SCREENROTATIONMODE_PORTRAIT, true, false},
                        {SRM::SCREENROTATIONMODE_LANDSCAPE, false, true},
                        {SRM::SCREENROTATIONMODE_DYNAMIC, true, true},
                        {7, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SRM::SetScreenRotationMode(c.mode);
    EXPECT_EQ(SRM::ScreenRotationMode, c.mode);
    EXPECT_EQ(device->AutoRotationAllowed(ScreenOrientation::Portrait), c.portrait);
    EXPECT_EQ(device->AutoRotationAllowed(ScreenOrientation::PortraitUpsideDown), c.portrait);
    EXPECT_EQ(device->AutoRotationAllowed(ScreenOrientation::LandscapeLeft), c.landscape);
    EXPECT_EQ(device->AutoRotationAllowed(ScreenOrientation::LandscapeRight), c.landscape);
    // Every mode ends by letting the device turn among what it permits.
    EXPECT_EQ(device->RequestedOrientation(), ScreenOrientation::AutoRotation);
  }
}

// The poll's reading of the device, by mode; an unknown reading keeps the layout.
TEST_F(ScreenLayoutTest, PollMapsTheDeviceToALayoutOrientation) {
  struct Case {
    int mode;
    int before;
    ScreenOrientation device;
    int after;
  };
  const Case cases[] = {
      {SRM::SCREENROTATIONMODE_DYNAMIC, SRM::ORIENTATION_LANDSCAPE, ScreenOrientation::Portrait,
       SRM::ORIENTATION_PORTRAIT},
      {SRM::SCREENROTATIONMODE_DYNAMIC, SRM::ORIENTATION_LANDSCAPE,
       ScreenOrientation::PortraitUpsideDown, SRM::ORIENTATION_PORTRAIT},
      {SRM::SCREENROTATIONMODE_DYNAMIC, SRM::ORIENTATION_PORTRAIT,
       ScreenOrientation::LandscapeRight, SRM::ORIENTATION_LANDSCAPE},
      {SRM::SCREENROTATIONMODE_DYNAMIC, SRM::ORIENTATION_LANDSCAPE, ScreenOrientation::Unknown,
       SRM::ORIENTATION_LANDSCAPE},
      {SRM::SCREENROTATIONMODE_DYNAMIC, SRM::ORIENTATION_PORTRAIT, ScreenOrientation::Unknown,
       SRM::ORIENTATION_PORTRAIT},
      {SRM::SCREENROTATIONMODE_LANDSCAPE, SRM::ORIENTATION_PORTRAIT, ScreenOrientation::Portrait,
       SRM::ORIENTATION_LANDSCAPE},
      {SRM::SCREENROTATIONMODE_PORTRAIT, SRM::ORIENTATION_LANDSCAPE,
       ScreenOrientation::LandscapeLeft, SRM::ORIENTATION_PORTRAIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.device));
    SRM::ScreenRotationMode = c.mode;
    SRM::DisplayOrientation = c.before;
    SRM m;
    m.ReadOrientation = [&c] { return c.device; };
    m.CheckTimer = -1;
    m.UpdateOrientation();
    EXPECT_EQ(SRM::DisplayOrientation, c.after);
    EXPECT_FLOAT_EQ(m.CheckTimer, m.CheckInterval);
  }
}

// Fixed landscape on a device held upright: the scene's start asks for landscape, and the
// layout is landscape.
TEST_F(ScreenLayoutTest, FixedLandscapeOnAnUprightDeviceLaysOutLandscape) {
  device->orientation = ScreenOrientation::Portrait;
  SRM::ScreenRotationMode = SRM::SCREENROTATIONMODE_LANDSCAPE;
  Screen s;
  SRM m;
  s.Wire(m);
  m.Start();
  EXPECT_EQ(device->RequestedOrientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(SRM::DisplayOrientation, SRM::ORIENTATION_LANDSCAPE);
  ExpectVec(s.ui->anchorMin, {0.5f, 0}, "ui min");
  ExpectRect(s.map->Rect, {-0.2f, 0, 0.7f, 1});
}

// With the safe area the whole screen, every rectangle and viewport is exactly its template.
TEST_F(ScreenLayoutTest, TemplatesApplyAsTheyStandWithoutANotch) {
  struct Region {
    const char* name;
    RectTransform* Screen::*rect;
    Vector2 minP, maxP, oMinP, oMaxP, minL, maxL, oMinL, oMaxL;
  };
  const Region regions[] = {
      {"image",
       &Screen::image,
       {0, 0},
       {1, 0.4f},
       {0, -300},
       {0, 0},
       {0.5f, 0},
       {1, 1},
       {0, 0},
       {300, 0}},
      {"ui", &Screen::ui, {0, 0}, {1, 0.4f}, {0, 0}, {0, 0}, {0.5f, 0}, {1, 1}, {0, 0}, {0, -50}},
      {"on screen",
       &Screen::onScreen,
       {0, 0.4f},
       {1, 1},
       {0, 0},
       {0, 0},
       {0, 0},
       {0.5f, 1},
       {0, 0},
       {0, 0}},
      {"swap", &Screen::swap, {0, 0.4f}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}},
      {"action",
       &Screen::action,
       {0, 0},
       {1, 0.4f},
       {0, 0},
       {0, 0},
       {0.5f, 0},
       {1, 1},
       {0, 0},
       {0, -50}},
      {"outline",
       &Screen::outline,
       {0, 0.4f},
       {1, 0.4f},
       {-30, 1},
       {30, 3},
       {0.5f, 0},
       {0.5f, 1},
       {0, -30},
       {3, 30}},
  };
  for (const int o : {SRM::ORIENTATION_PORTRAIT, SRM::ORIENTATION_LANDSCAPE}) {
    SCOPED_TRACE(o);
    Screen s;
    SRM m;
    s.Wire(m);
    SRM::DisplayOrientation = o;
    m.ChangeOrientation();
    const bool p = o == SRM::ORIENTATION_PORTRAIT;
    for (const Region& r : regions) {
      SCOPED_TRACE(r.name);
      const RectTransform& t = *(s.*(r.rect));
      ExpectVec(t.anchorMin, p ? r.minP : r.minL, "anchorMin");
      ExpectVec(t.anchorMax, p ? r.maxP : r.maxL, "anchorMax");
      ExpectVec(t.offsetMin(), p ? r.oMinP : r.oMinL, "offsetMin");
      ExpectVec(t.offsetMax(), p ? r.oMaxP : r.oMaxL, "offsetMax");
    }
    // The map's viewport reaches past the screen's edges (to y = 1.05 in portrait, from
    // x = -0.2 in landscape) and keeps its whole rectangle for the renderer to clip; the
    // replay's (to x = 1.5) draws into its part on the screen.
    ExpectRect(s.map->Rect, p ? RectF{0, 0.35f, 1, 0.7f} : RectF{-0.2f, 0, 0.7f, 1});
    ExpectRect(s.replay->Rect, p ? RectF{0, 0, 1, 0.4f} : RectF{0.5f, 0, 0.5f, 1});
  }
}

// A notch: anchors and viewports are squeezed into the safe area.
TEST_F(ScreenLayoutTest, SafeAreaMovesAnchorsAndViewportsInside) {
  device->screenSize = {1000, 2000};
  device->safeArea = {50, 100, 900, 1800};  // 50 px each side, 100 px top and bottom
  ExpectVec(SRM::CorrectPointForSafeArea({0, 0}), {0.05f, 0.05f}, "lower left");
  ExpectVec(SRM::CorrectPointForSafeArea({1, 1}), {0.95f, 0.95f}, "upper right");
  ExpectRect(SRM::CorrectRectForSafeArea({0, 0.35f, 1, 0.7f}),
             {0.05f, (0.35f * 1800 + 100) / 2000, 0.9f, 0.7f * 0.9f});
  Screen s;
  SRM m;
  s.Wire(m);
  SRM::DisplayOrientation = SRM::ORIENTATION_PORTRAIT;
  m.ChangeOrientation();
  ExpectVec(s.ui->anchorMax, {0.95f, (0.4f * 1800 + 100) / 2000}, "ui max");
  // Offsets are interface units and stay as stored.
  ExpectVec(s.image->offsetMin(), {0, -300}, "image offsetMin");
}

// A screen without the replay overlay, the swap rectangle or the replay camera applies the
// rest and does not fail.
TEST_F(ScreenLayoutTest, OptionalRegionsMayBeAbsent) {
  Screen s;
  SRM m;
  s.Wire(m, false);
  SRM::DisplayOrientation = SRM::ORIENTATION_LANDSCAPE;
  m.ChangeOrientation();
  ExpectVec(s.onScreen->anchorMax, {0.5f, 1}, "on screen");
  ExpectRect(s.map->Rect, {-0.2f, 0, 0.7f, 1});
  ExpectRect(s.replay->Rect, {0, 0, 1, 1});  // untouched
}

// The poll runs every 0.4 s of frame time, and re-lays out only on a change.
TEST_F(ScreenLayoutTest, PollWaitsItsIntervalAndReLaysOutOnlyOnChange) {
  Scene scene;
  SceneObject* o = scene.Create("Rotation");
  auto* m = o->AddComponent<SRM>();
  ScreenOrientation reading = ScreenOrientation::Portrait;
  m->ReadOrientation = [&reading] { return reading; };
  RectTransform* ui = scene.Create("UI")->AddComponent<RectTransform>();
  m->UITransform = ui;
  scene.DeltaTime = 0.15f;
  scene.Step();  // the start lays out portrait; 0.25 s left of the interval
  EXPECT_EQ(SRM::DisplayOrientation, SRM::ORIENTATION_PORTRAIT);
  ui->anchorMin = {0.25f, 0.25f};  // a mark that only a re-layout clears
  reading = ScreenOrientation::LandscapeLeft;
  scene.Step();
  EXPECT_EQ(SRM::DisplayOrientation, SRM::ORIENTATION_PORTRAIT) << "before the interval";
  scene.Step();
  EXPECT_EQ(SRM::DisplayOrientation, SRM::ORIENTATION_LANDSCAPE);
  ExpectVec(ui->anchorMin, {0.5f, 0}, "landscape");
  ui->anchorMin = {0.25f, 0.25f};
  for (int i = 0; i < 10; ++i) scene.Step();
  ExpectVec(ui->anchorMin, {0.25f, 0.25f}, "no change, no re-layout");
}

// Tall phones match the width, anything from a ratio above 0.6 the height.
TEST_F(ScreenLayoutTest, AspectRatioChoosesWidthOrHeight) {
  struct Case {
    Vector2i size;
    float match;
  };
  const Case cases[] = {{{1080, 1920}, 0}, {{1200, 1920}, 1}, {{1152, 1920}, 0}, {{1920, 1080}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    device->screenSize = c.size;
    Scene scene;
    SceneObject* o = scene.Create("Canvas");
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    o->AddComponent<AspectRatioFixer>()->UpdateAspectRatio();
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.match);
  }
}

}  // namespace
}  // namespace ironstrait::testing
