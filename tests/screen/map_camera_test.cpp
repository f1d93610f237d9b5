// The map camera: a drag moves the map with the finger and ignores jumps, a pinch zooms
// about its centre and starts on its second frame, the wheel zooms only over the map, the
// view stays on the map, the smooth move ends exactly on its target, the default view, and
// the highlight's pulse.
#include "screen/map_camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "screen/map_manager.h"
#include "support/fixture_map.h"

namespace ironstrait {
namespace {

// A camera over a landscape window of 1920 x 1080 (the map the left half) or a portrait
// one of 1080 x 1920 (the map the upper 60 %), with the map large enough not to clamp.
struct CameraRig {
  Scene scene;
  Input input;
  SceneObject* object = nullptr;
  Camera* camera = nullptr;
  MapCameraController* control = nullptr;

  explicit CameraRig(bool portrait = false, bool touch = false) {
    Log::Enabled = false;
    object = scene.Create("MapCamera");
    object->LocalPosition = {0, 0, -5};
    camera = object->AddComponent<Camera>();
    control = object->AddComponent<MapCameraController>();
    control->ScreenSize = portrait ? Vector2i{1080, 1920} : Vector2i{1920, 1080};
    control->DisplayOrientation = portrait ? MapCameraController::ORIENTATION_PORTRAIT
                                           : MapCameraController::ORIENTATION_LANDSCAPE;
    camera->Rect = portrait ? RectF{0, 0.4f, 1, 0.6f} : RectF{0, 0, 0.5f, 1};
    control->FrameInput = &input;
    control->UseTouch = touch;
    control->MapSize = {100, 100};
    scene.Step();  // the controller takes its camera
    Log::Enabled = true;
  }
  ~CameraRig() { Log::Enabled = true; }
  Vector2 Position() const { return {object->LocalPosition.x, object->LocalPosition.y}; }
  // Window pixels (top-left origin) to the map point under them.
  Vector2 WorldUnder(Vector2 pixel) const {
    return camera->ScreenToWorldPoint(pixel, control->ScreenSize);
  }
  void Frame(const std::vector<InputEvent>& events) {
    input.BeginFrame();
    for (const InputEvent& e : events) input.Feed(e);
    scene.Step();
  }
  static InputEvent Mouse(InputEvent::Kind kind, Vector2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.button = Input::MOUSE_LEFT;
    return e;
  }
  static InputEvent Finger(InputEvent::Kind kind, long long id, Vector2 at) {
    InputEvent e;
    e.kind = kind;
    e.fingerId = id;
    e.position = at;
    return e;
  }
};

using K = InputEvent::Kind;

TEST(MapCamera, MouseDragMovesTheMapWithThePointer) {
  for (float zoom : {2.0f, 4.0f, 8.0f}) {
    SCOPED_TRACE(zoom);
    CameraRig rig;
    rig.control->SetZoomLevel(zoom);
    const Vector2 start{400, 500}, end{460, 470};
    rig.Frame(
        {CameraRig::Mouse(K::MouseMotion, start), CameraRig::Mouse(K::MouseButtonDown, start)});
    const Vector2 grabbed = rig.WorldUnder(start);
    rig.Frame({CameraRig::Mouse(K::MouseMotion, end)});
    // The map point grabbed is under the pointer again: the map moved by the pointer's
    // distance, whatever the zoom.
    const Vector2 now = rig.WorldUnder(end);
    EXPECT_NEAR(now.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(now.y, grabbed.y, 1e-4f);
  }
}

TEST(MapCamera, TouchDragPansByTheFingersDistance) {
  CameraRig rig(false, true);
  rig.control->SetZoomLevel(3);
  rig.Frame({CameraRig::Finger(K::FingerDown, 7, {300, 600})});
  const Vector2 grabbed = rig.WorldUnder({300, 600});
  rig.Frame({CameraRig::Finger(K::FingerMotion, 7, {250, 640})});
  const Vector2 now = rig.WorldUnder({250, 640});
  EXPECT_NEAR(now.x, grabbed.x, 1e-4f);
  EXPECT_NEAR(now.y, grabbed.y, 1e-4f);
}

TEST(MapCamera, AJumpIsIgnoredButBecomesTheNewReference) {
  CameraRig rig;
  rig.control->SetZoomLevel(4);
  // The landscape window's shorter side is 1080, so scaled and window pixels agree.
  rig.Frame({CameraRig::Mouse(K::MouseMotion, {100, 500}),
             CameraRig::Mouse(K::MouseButtonDown, {100, 500})});
  const Vector2 before = rig.Position();
  rig.Frame({CameraRig::Mouse(K::MouseMotion, {300, 500})});  // exactly 200: a jump
  EXPECT_EQ(rig.Position(), before);
  EXPECT_EQ(rig.control->lastPanPosition.x, 300);
  rig.Frame({CameraRig::Mouse(K::MouseMotion, {310, 500})});  // a small step pans again
  EXPECT_LT(rig.Position().x, before.x);
  // 199 pixels is still a drag.
  const Vector2 mid = rig.Position();
  rig.Frame({CameraRig::Mouse(K::MouseMotion, {509, 500})});
  EXPECT_LT(rig.Position().x, mid.x);
}

TEST(MapCamera, PinchZoomsAboutItsCentreFromTheSecondFrame) {
  CameraRig rig(false, true);
  rig.control->SetZoomLevel(6);
  const Vector2 a{200, 400}, b{600, 600};
  const Vector2 centre{400, 500};
  const Vector2 under = rig.WorldUnder(centre);
  rig.Frame({CameraRig::Finger(K::FingerDown, 1, a), CameraRig::Finger(K::FingerDown, 2, b)});
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 6);  // the first frame only records
  EXPECT_TRUE(rig.control->wasZoomingLastFrame);
  // Spreading the fingers by 20 pixels on the line through them zooms in by 20 x 0.1.
  const Vector2 dir = (b - a) * (1.0f / std::hypot(b.x - a.x, b.y - a.y));
  rig.Frame({CameraRig::Finger(K::FingerMotion, 1, a - dir * 10),
             CameraRig::Finger(K::FingerMotion, 2, b + dir * 10)});
  EXPECT_NEAR(rig.control->ZoomLevel, 4, 1e-3f);
  const Vector2 after = rig.WorldUnder(centre);
  EXPECT_NEAR(after.x, under.x, 1e-4f);
  EXPECT_NEAR(after.y, under.y, 1e-4f);
}

TEST(MapCamera, PortraitTouchFromThePanelNeverPans) {
  CameraRig rig(true, true);
  rig.control->SetZoomLevel(4);
  const Vector2 before = rig.Position();
  // The lower 40 % of 1920 pixels starts at y 1152 from the top.
  rig.Frame({CameraRig::Finger(K::FingerDown, 3, {500, 1500})});
  rig.Frame({CameraRig::Finger(K::FingerMotion, 3, {500, 1300})});
  rig.Frame({CameraRig::Finger(K::FingerMotion, 3, {500, 1000})});  // up into the map
  rig.Frame({CameraRig::Finger(K::FingerMotion, 3, {520, 980})});
  EXPECT_EQ(rig.Position(), before);
  // A touch begun in the map pans.
  rig.Frame({CameraRig::Finger(K::FingerUp, 3, {520, 980})});
  rig.Frame({CameraRig::Finger(K::FingerDown, 4, {500, 600})});
  rig.Frame({CameraRig::Finger(K::FingerMotion, 4, {520, 620})});
  EXPECT_NE(rig.Position(), before);
}

TEST(MapCamera, WheelZoomsOnlyOverTheMap) {
  struct Case {
    Vector2 pointer;
    float notches;
    float size;
  };
  // Landscape: the map is the left half. Forward zooms in by 0.5 a notch.
  const Case cases[] = {{{400, 500}, 1, 3.5f},
                        {{400, 500}, -2, 5},
                        {{1400, 500}, 1, 4},
                        {{960, 500}, 1, 4},
                        {{959, 500}, 1, 3.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer.x);
    CameraRig rig;
    rig.control->SetZoomLevel(4);
    InputEvent wheel;
    wheel.kind = K::Wheel;
    wheel.wheel = {0, c.notches};
    rig.Frame({CameraRig::Mouse(K::MouseMotion, c.pointer), wheel});
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize, c.size);
    EXPECT_FLOAT_EQ(rig.control->ZoomLevel, c.size);
  }
}

TEST(MapCamera, ZoomStaysWithinItsBounds) {
  CameraRig rig;
  rig.control->SetZoomLevel(2.3f);
  rig.control->ZoomCamera(1, 0.5f);
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 2);
  rig.control->SetZoomLevel(1);
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 2);
  rig.control->SetZoomLevel(9);
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 8);
  EXPECT_FLOAT_EQ(rig.camera->OrthographicSize, 8);
  rig.control->ZoomCamera(0, 0.5f);  // no wheel, no change
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 8);
}

TEST(MapCamera, ClampKeepsTheViewOnTheMap) {
  CameraRig rig;
  rig.control->MapSize = {14, 8.52f};
  rig.control->SetZoomLevel(8);
  const std::pair<Vector2, Vector2> cases[] = {
      {{-20, 3}, {-6, 0.52f}}, {{20, -3}, {6, -0.52f}}, {{1, 0.1f}, {1, 0.1f}}};
  for (const auto& [at, kept] : cases) {
    rig.object->LocalPosition = {at.x, at.y, -5};
    rig.control->ClampPosition();
    EXPECT_NEAR(rig.object->LocalPosition.x, kept.x, 1e-5f);
    EXPECT_NEAR(rig.object->LocalPosition.y, kept.y, 1e-5f);
    EXPECT_EQ(rig.object->LocalPosition.z, -5);
  }
}

// Where the viewport reaches off the screen (left of it in landscape) or the interface covers
// the map's edge, the view may pass the map's edge by as much, so a place there can be
// brought into the open map; elsewhere the view keeps to the map.
TEST(MapCamera, ClampLetsCoveredEdgesBeDraggedClear) {
  struct Case {
    const char* what;
    RectF viewport;
    std::array<float, 4> covered;  // pixels: left, bottom, right, top
    Vector2 lowest, highest;       // the camera's reach at zoom 8 on a 14 x 8.52 map
  };
  // 1080 pixels high at zoom 8: 16 / 1080 world units a pixel.
  const float upp = 16.0f / 1080;
  const Case cases[] = {
      {"the map's own part of the screen", {0, 0, 0.5f, 1}, {}, {-6, -0.52f}, {6, 0.52f}},
      {"a viewport reaching left of the screen",
       {-0.2f, 0, 0.7f, 1},
       {},
       {-6 - 384 * upp, -0.52f},
       {6, 0.52f}},
      {"shortcuts over the lower edge, tabs over the upper",
       {0, 0, 0.5f, 1},
       {0, 300, 0, 150},
       {-6, -0.52f - 300 * upp},
       {6, 0.52f + 150 * upp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig;
    rig.camera->Rect = c.viewport;
    rig.control->MapSize = {14, 8.52f};
    rig.control->CoveredEdges = c.covered;
    rig.control->SetZoomLevel(8);
    for (const auto& [at, kept] :
         {std::pair{Vector2{-50, -50}, c.lowest}, std::pair{Vector2{50, 50}, c.highest}}) {
      rig.object->LocalPosition = {at.x, at.y, -5};
      rig.control->ClampPosition();
      EXPECT_NEAR(rig.object->LocalPosition.x, kept.x, 1e-3f);
      EXPECT_NEAR(rig.object->LocalPosition.y, kept.y, 1e-3f);
    }
  }
}

// What the interface covers of the map, for the camera's reach: a control that takes presses
// covers the nearer of the map's lower and upper edges up to its far side; one that lets
// presses through (a label, a frame), a hidden one, and one beside the map or only touching
// its part cover nothing; a clipping parent cuts what its children cover.
TEST(MapCamera, CoveredEdgesCountOnlyWhatAPressLandsOn) {
  struct Box {
    float x, y, w, h;  // pixels, y up from the window's lower-left corner
    bool takesPresses = true;
    bool shown = true;
    bool clips = false;
    int parent = -1;  // an earlier box of the case, else a control of its own
  };
  struct Case {
    const char* what;
    bool portrait;
    std::vector<Box> boxes;
    float bottom, top;  // pixels covered along the map's lower and upper edges
  };
  // Landscape 1920 x 1080: the map is x 0..960, y 0..1080. Portrait 1080 x 1920: y 768..1920.
  const Case cases[] = {
      {"a button over the lower half", false, {{100, 50, 200, 150}}, 200, 0},
      {"a button over the upper half", false, {{100, 900, 200, 100}}, 0, 180},
      {"just below the middle", false, {{0, 480, 100, 100}}, 580, 0},
      {"just above the middle", false, {{0, 500, 100, 100}}, 0, 580},
      {"a label that lets presses through", false, {{100, 50, 200, 150, false}}, 0, 0},
      {"a hidden button", false, {{100, 50, 200, 150, true, false}}, 0, 0},
      {"a button in the panel beside the map", false, {{960, 50, 200, 150}}, 0, 0},
      {"a panel button whose top meets the map's part", true, {{0, 668, 1080, 100}}, 0, 0},
      {"a tab row reaching 10 pixels into the map", true, {{0, 678, 1080, 100}}, 10, 0},
      {"a frame that takes no press round a button",
       false,
       {{0, 0, 960, 300, false}, {100, 50, 200, 150, true, true, false, 0}},
       200,
       0},
      {"a button cut by its clipping parent",
       false,
       {{0, 0, 960, 120, false, true, true}, {100, 50, 200, 150, true, true, false, 0}},
       120,
       0},
      {"buttons over both edges", false, {{0, 0, 300, 90}, {0, 1000, 300, 80}}, 90, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig(c.portrait);
    SceneObject* root = rig.scene.Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    const Vector2i px = rig.control->ScreenSize;
    canvas->referenceResolution = {static_cast<float>(px.x), static_cast<float>(px.y)};
    canvas->SetScreenSize(static_cast<float>(px.x), static_cast<float>(px.y));
    std::vector<SceneObject*> made;
    std::vector<const SceneObject*> controls;
    std::vector<Vector2> corner;  // each box's lower-left corner, for its children's offsets
    for (const Box& b : c.boxes) {
      SceneObject* parent = b.parent >= 0 ? made[static_cast<size_t>(b.parent)] : root;
      const Vector2 origin = b.parent >= 0 ? corner[static_cast<size_t>(b.parent)] : Vector2{};
      SceneObject* o = parent->AddChild("Box");
      auto* rt = o->AddComponent<RectTransform>();
      rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
      rt->anchoredPosition = {b.x - origin.x, b.y - origin.y};
      rt->sizeDelta = {b.w, b.h};
      rt->raycastTarget = b.takesPresses;
      rt->clipChildren = b.clips;
      o->SetActive(b.shown);
      made.push_back(o);
      corner.push_back({b.x, b.y});
      if (b.parent < 0) controls.push_back(o);
    }
    canvas->ForceUpdateLayout();
    const std::array<float, 4> covered = MapCoveredEdges(*rig.control, controls);
    EXPECT_FLOAT_EQ(covered[0], 0);
    EXPECT_FLOAT_EQ(covered[1], c.bottom);
    EXPECT_FLOAT_EQ(covered[2], 0);
    EXPECT_FLOAT_EQ(covered[3], c.top);
  }
}

TEST(MapCamera, SmoothMoveEasesAndEndsExactly) {
  CameraRig rig;
  rig.scene.DeltaTime = 0.125f;
  rig.control->SetZoomLevel(8);
  rig.object->LocalPosition = {0, 0, -5};
  rig.control->MoveCameraSmooth({4, 2, -5}, 1);  // below the pinch bounds on purpose
  std::vector<float> xs;
  for (int i = 0; i < 4; i++) {
    rig.Frame({});
    xs.push_back(rig.object->LocalPosition.x);
  }
  // t = 0.25: s = 3t² − 2t³ = 0.15625; halfway s = 0.5; eased both ends.
  EXPECT_NEAR(xs[0], 4 * 0.15625f, 1e-4f);
  EXPECT_NEAR(xs[1], 2, 1e-4f);
  EXPECT_LT(xs[0], xs[1] - xs[0]);
  EXPECT_FLOAT_EQ(xs[3], 4);  // the snap on the frame the timer runs out
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 1);
  EXPECT_FLOAT_EQ(rig.camera->OrthographicSize, 1);
  // Afterwards the move leaves the camera alone.
  rig.object->LocalPosition.x = 3;
  rig.Frame({});
  EXPECT_FLOAT_EQ(rig.object->LocalPosition.x, 3);
}

// A place under the controls over the map is brought into the open part, just inside it by
// the margin, with the smooth move; a place already in the open leaves the camera where it
// is. A move under way is judged where it will end.
TEST(MapCamera, BringIntoOpenMovesAPlaceOutFromUnderTheControls) {
  // 1080 pixels high at zoom 4: 8 / 1080 world units a pixel; the map's half 960 wide.
  const float upp = 8.0f / 1080;
  const float margin = 0.3f, m = margin / upp;
  struct Case {
    const char* what;
    std::array<float, 4> covered;  // pixels: left, bottom, right, top
    Vector2 at;                    // where the place stands, window pixels, y up
    Vector2 brought;               // and where it stands afterwards
    bool moving;                   // a move to (1, 1) under way
  };
  const Case cases[] = {
      {"in the open", {0, 300, 0, 150}, {480, 540}, {480, 540}, false},
      {"under the lower controls", {0, 300, 0, 150}, {300, 100}, {300, 300 + m}, false},
      {"under the upper controls", {0, 300, 0, 150}, {700, 1000}, {700, 930 - m}, false},
      {"off the window's left", {0, 300, 0, 150}, {-50, 540}, {m, 540}, false},
      {"a gap narrower than the margins", {0, 500, 0, 500}, {480, 100}, {480, 540}, false},
      {"under the lower controls, a move under way",
       {0, 300, 0, 150},
       {300, 100},
       {300, 300 + m},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig;
    rig.scene.DeltaTime = 0.125f;
    rig.control->SetZoomLevel(4);
    rig.control->CoveredEdges = c.covered;
    // The camera where the move ends, or where it stands.
    const Vector2 from = c.moving ? Vector2{1, 1} : Vector2{0, 0};
    if (c.moving) rig.control->MoveCameraSmooth({1, 1, -5}, 4);
    const Vector2 place{from.x + (c.at.x - 480) * upp, from.y + (c.at.y - 540) * upp};
    EXPECT_EQ(rig.control->BringIntoOpen(place, margin),
              c.at.x != c.brought.x || c.at.y != c.brought.y);
    for (int i = 0; i < 5; i++) rig.Frame({});
    const Vector2 shown = rig.camera->WorldToScreenPoint(place, rig.control->ScreenSize);
    EXPECT_NEAR(shown.x, c.brought.x, 0.5f);
    EXPECT_NEAR(1080 - shown.y, c.brought.y, 0.5f);
    EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 4);
  }
}

TEST(MapCamera, DisabledControllerIgnoresInput) {
  CameraRig rig;
  rig.control->SetZoomLevel(4);
  rig.control->Enabled = false;
  InputEvent wheel;
  wheel.kind = K::Wheel;
  wheel.wheel = {0, 1};
  rig.Frame({CameraRig::Mouse(K::MouseMotion, {400, 500}), wheel});
  EXPECT_FLOAT_EQ(rig.control->ZoomLevel, 4);
}

TEST(MapCamera, DefaultViewOfThePlaces) {
  struct Case {
    std::vector<Vector2> places;  // units
    int zoom;
    Vector2 centre;
  };
  const Case cases[] = {
      {{{3, -2}, {23, 5}}, 4, {13, 1.5f}},
      {{{1, 1}, {4, 2}}, 1, {2.5f, 1.5f}},
      {{}, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    testing::FixtureMap map;
    std::vector<Location*> ls;
    int i = 0;
    for (const Vector2& p : c.places)
      ls.push_back(map.Add("P" + std::to_string(i++), p.x * 650, p.y * 650));
    map.lman->location = ls;
    EXPECT_EQ(map.lman->GetDefaultCameraZoom(), c.zoom);
    const Vector3 home = map.lman->GetDefaultCameraPosition();
    EXPECT_NEAR(home.x, c.centre.x, 1e-4f);
    EXPECT_NEAR(home.y, c.centre.y, 1e-4f);
    EXPECT_EQ(home.z, -5);
  }
}

// The set-up fits the camera to the places it has just made: the bounds reach past the
// outermost ones (and never less than the widest zoom, so no zoom pins the view away from
// them), the camera goes to the default view and keeps it as home. Fitted again over other
// places (a saved game after the screen's empty start), nothing of the first fit stays.
TEST(MapCamera, TheSetUpFitsTheCameraToItsPlaces) {
  struct Case {
    std::vector<Vector2> places;  // units
    std::array<float, 2> mapSize;
    float defaultZoom, zoom;
    Vector2 home;
  };
  const Case cases[] = {
      {{{3, -2}, {23, 5}}, {24.5f, 8}, 4, 4, {13, 1.5f}},
      {{{1, 1}, {4, 2}}, {8, 8}, 1, 2, {2.5f, 1.5f}},
      {{{-9, 8}, {-5, -12}, {2, 0}}, {10.5f, 13.5f}, 4, 4, {-4, -4.0f / 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home.x);
    CameraRig rig;
    testing::FixtureMap empty;
    FitMapCamera(*rig.control, *empty.lman);
    testing::FixtureMap map;
    std::vector<Location*> ls;
    int i = 0;
    for (const Vector2& p : c.places)
      ls.push_back(map.Add("P" + std::to_string(i++), p.x * 650, p.y * 650));
    map.lman->location = ls;
    FitMapCamera(*rig.control, *map.lman);
    EXPECT_NEAR(rig.control->MapSize[0], c.mapSize[0], 1e-4f);
    EXPECT_NEAR(rig.control->MapSize[1], c.mapSize[1], 1e-4f);
    EXPECT_FLOAT_EQ(rig.control->DefaultZoomLevel, c.defaultZoom);
    EXPECT_FLOAT_EQ(rig.control->ZoomLevel, c.zoom);
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize, c.zoom);
    EXPECT_NEAR(rig.control->DefaultPosition.x, c.home.x, 1e-4f);
    EXPECT_NEAR(rig.control->DefaultPosition.y, c.home.y, 1e-4f);
    EXPECT_NEAR(rig.object->LocalPosition.x, c.home.x, 1e-4f);
    EXPECT_NEAR(rig.object->LocalPosition.y, c.home.y, 1e-4f);
    EXPECT_EQ(rig.object->LocalPosition.z, -5);
    // Zoomed all the way out, a drag still moves the view.
    rig.control->SetZoomLevel(8);
    const Vector3 before = rig.object->LocalPosition;
    rig.control->lastPanPosition = {400, 500, 0};
    rig.control->PanCamera({380, 520, 0});
    if (c.mapSize[0] > 8) {
      EXPECT_NE(rig.object->LocalPosition.x, before.x);
    }
  }
}

TEST(MapCamera, HighlightFadesInThenPulses) {
  const std::pair<float, float> cases[] = {{0, 0},
                                           {0.25f, 0.5f * (0.6f + 0.4f * std::sin(6 * 0.25f - 2))},
                                           {0.5f, 0.6f + 0.4f * std::sin(1.0f)},
                                           {2, 0.6f + 0.4f * std::sin(10.0f)}};
  for (const auto& [t, alpha] : cases) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(LocationHighlight::AlphaAt(t), alpha, 1e-5f);
  }
  for (float t = 0.5f; t < 5; t += 0.05f) {
    EXPECT_GE(LocationHighlight::AlphaAt(t), 0.2f - 1e-5f);
    EXPECT_LE(LocationHighlight::AlphaAt(t), 1.0f + 1e-5f);
  }
}

}  // namespace
}  // namespace ironstrait
