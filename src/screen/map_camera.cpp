/*
 * Turns drags, pinches and wheel steps into pan and zoom of an orthographic camera, runs eased
 * moves and measures how much of the map the interface covers. Update handles input before the
 * move, so a move still running overwrites what the input did that frame. ZoomLevel is the wanted
 * size; ApplySize copies it to the camera, and ClampPosition has to follow, since its limits
 * depend on the zoom. Positions are handled with y up here, while the camera's and controls'
 * rectangles have y down and are converted. The highlight and the fixer at the end only place and
 * tint their own objects.
 */
#include "screen/map_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "world/location.h"

namespace ironstrait {

namespace {

Vector3 PlaceOf(const Location* l) {
  // A null location counts as the origin.
  if (!l) return {};
  const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner();
  return o ? o->WorldPosition() : Vector3{};
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// --- the camera ---------------------------------------------------------------------------

void MapCameraController::Awake() {
  Log::Warning("INITIALIZING MAP CAMERA");
  thisTransform = Owner();
  thisCamera = Owner() ? Owner()->GetComponent<Camera>() : nullptr;
  if (thisCamera) thisCamera->OrthographicSize = ZoomLevel;
  // Relates the shorter side of the window to 1080 pixels: 1920 x 1080 gives 1, 3840 x 2160 gives
  // 2.
  ScreenScaleFactor = static_cast<float>(std::min(ScreenSize.x, ScreenSize.y)) / 1080.0f;
  // A window of no size would divide every drag by zero.
  if (ScreenScaleFactor <= 0) ScreenScaleFactor = 1;
}

void MapCameraController::Update() {
  if (!Enabled) return;
  // Without input a move in progress still advances; with Enabled off, its timer stands still too.
  if (FrameInput) {
    if (UseTouch)
      HandleTouch();
    else
      HandleMouse();
  }
  SmoothMoveStep(Scene::FrameDeltaTime());
}

void MapCameraController::ApplySize() {
  if (thisCamera) thisCamera->OrthographicSize = ZoomLevel;
}

// Gives the map's share of the window with y up: the left half in landscape, otherwise the upper
// 60 percent. A 1000 x 2000 portrait window gives y from 800 to 2000.
RectF MapCameraController::MapArea() const {
  const float w = static_cast<float>(ScreenSize.x), h = static_cast<float>(ScreenSize.y);
  if (DisplayOrientation == ORIENTATION_LANDSCAPE) return RectF{0, 0, 0.5f * w, h};
  return RectF{0, 0.4f * h, w, 0.6f * h};
}

// Tests only the line between map and panel, so a point beyond the window's outer edges can still
// pass.
bool MapCameraController::InMapArea(Vector2 p) const {
  if (DisplayOrientation == ORIENTATION_LANDSCAPE)
    return p.x < 0.5f * static_cast<float>(ScreenSize.x);
  return p.y > 0.4f * static_cast<float>(ScreenSize.y);
}

Vector2 MapCameraController::ScreenToWorld(Vector2 p) const {
  if (!thisCamera) return {};
  // Callers pass y up, so the point is flipped back for the camera.
  return thisCamera->ScreenToWorldPoint(FlipY(p), ScreenSize);
}

RectF MapCameraController::OpenArea() const {
  const RectF area = MapArea();
  // CoveredEdges runs left, bottom, right, top. With a map area of y 800 to 2000, 100 covered
  // below and 50 above, the open part is y 900 to 1950. The size stops at zero when the covers
  // meet.
  const float x0 = std::max(area.x + CoveredEdges[0], 0.0f);
  const float y0 = std::max(area.y + CoveredEdges[1], 0.0f);
  const float x1 = std::min(area.x + area.w - CoveredEdges[2], static_cast<float>(ScreenSize.x));
  const float y1 = std::min(area.y + area.h - CoveredEdges[3], static_cast<float>(ScreenSize.y));
  return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool MapCameraController::BringIntoOpen(Vector2 p, float margin) {
  if (!thisCamera || !thisTransform || ScreenSize.x <= 0 || ScreenSize.y <= 0) return false;
  // The view as it stands, or as the move under way leaves it.
  const bool moving = CameraLerpTimer > 0;
  // Measuring from the destination of a running move avoids correcting for a view that is about to
  // change.
  const Vector3 at = moving ? CameraNewPosition : thisTransform->LocalPosition;
  const float zoom = moving ? NewZoomLevel : ZoomLevel;
  const float size = thisCamera->OrthographicSize;
  // Rescales today's units per pixel to the zoom the move ends at: going from size 4 to 2 halves
  // them.
  const float upp = size > 0 ? thisCamera->WorldUnitsPerPixel(ScreenSize) * zoom / size : 0;
  if (!(upp > 0)) return false;
  const RectF v = thisCamera->PixelRect(ScreenSize);  // top-left origin
  const Vector2 centre{v.x + v.w / 2, static_cast<float>(ScreenSize.y) - (v.y + v.h / 2)};
  // Projects the world point by its distance from the camera, counted in pixels from the
  // viewport's centre.
  const Vector2 on{centre.x + (p.x - at.x) / upp, centre.y + (p.y - at.y) / upp};  // y up
  const RectF open = OpenArea();
  const float m = margin / upp;
  // How far the point must move on the screen along one axis to stand `m` inside [lo, hi].
  auto shift = [m](float x, float lo, float hi) {
    // When two margins don't fit, the point goes to the middle of the open strip. Otherwise it
    // moves just far enough: in 0 to 100 with m = 10, a point at 95 shifts by -5.
    if (hi - lo < 2 * m) return (lo + hi) / 2 - x;
    if (x < lo + m) return lo + m - x;
    if (x > hi - m) return hi - m - x;
    return 0.0f;
  };
  const float dx = shift(on.x, open.x, open.x + open.w);
  const float dy = shift(on.y, open.y, open.y + open.h);
  if (dx == 0 && dy == 0) return false;
  // The map moves with the point: the camera goes the other way.
  const Vector3 to{at.x - dx * upp, at.y - dy * upp, at.z};
  if (moving) {
    // Only the destination changes, so the running move keeps its start, timer and final zoom.
    CameraNewPosition = to;
  } else {
    MoveCameraSmooth(to, ZoomLevel);
  }
  return true;
}

bool MapCameraController::Taken(long long pointer) const {
  return Interface && (Interface->PressTaken(pointer) || Interface->OpenModal());
}

void MapCameraController::HandleTouch() {
  const Input& in = *FrameInput;
  // One finger held by the interface, or an open modal, cancels the pinch. Clearing the flag makes
  // the next free frame record new positions instead of zooming by the distance covered meanwhile.
  if (in.TouchCount() == 2 && (Taken(in.GetTouch(0).fingerId) || Taken(in.GetTouch(1).fingerId))) {
    wasZoomingLastFrame = false;
    return;
  }
  if (in.TouchCount() == 2) {
    const Vector2 a = FlipY(in.GetTouch(0).position), b = FlipY(in.GetTouch(1).position);
    // The first frame of a pinch has nothing to compare with and only records. Afterwards, fingers
    // spreading from 200 to 230 pixels give an offset of 30, which zooms in.
    if (wasZoomingLastFrame) {
      const float now = Length(a - b);
      const float before = Length(lastZoomPositions[0] - lastZoomPositions[1]);
      ZoomCameraAbout(now - before, ZoomSpeedTouch, (a + b) * 0.5f);
    }
    lastZoomPositions = {a, b};
    wasZoomingLastFrame = true;
    return;
  }
  wasZoomingLastFrame = false;
  if (in.TouchCount() != 1) return;
  const Touch& t = in.GetTouch(0);
  const Vector2 p = FlipY(t.position);
  if (t.phase == TouchPhase::Began) {
    originalTouchPosition = lastPanPosition = Vector3{p.x, p.y, 0};
    panFingerId = t.fingerId;
    // Decided once when the finger lands, so a drag begun on the interface doesn't start panning
    // when it slides onto the map.
    pressOnInterface_ = Taken(t.fingerId);
  } else if (t.phase == TouchPhase::Moved && t.fingerId == panFingerId && !pressOnInterface_) {
    const float w = static_cast<float>(ScreenSize.x), h = static_cast<float>(ScreenSize.y);
    // Portrait checks both where the finger is and where it started; otherwise only the start
    // counts.
    const bool pans = DisplayOrientation == ORIENTATION_PORTRAIT
                          ? p.y > 0.4f * h && originalTouchPosition.y > 0.4f * h
                          : originalTouchPosition.x < 0.5f * w;
    if (pans) PanCamera(Vector3{p.x, p.y, 0});
  }
}

void MapCameraController::HandleMouse() {
  const Input& in = *FrameInput;
  const Vector2 p = FlipY(in.MousePosition());
  const bool inMap = InMapArea(p);
  constexpr long long MOUSE = PointerEventData::MOUSE_POINTER;
  if (in.GetMouseButtonDown(Input::MOUSE_LEFT)) pressOnInterface_ = Taken(MOUSE);
  if (inMap && !pressOnInterface_) {
    // The frame of the press only records the starting point; dragging begins with the next one.
    if (in.GetMouseButtonDown(Input::MOUSE_LEFT))
      lastPanPosition = Vector3{p.x, p.y, 0};
    else if (in.GetMouseButton(Input::MOUSE_LEFT))
      PanCamera(Vector3{p.x, p.y, 0});
  }
  // The wheel belongs to the map only over it: over the panel, or a window or popup over
  // the map, it scrolls what is there.
  const bool wheelTaken =
      Interface && (Interface->IsPointerOverUI(MOUSE) || Interface->OpenModal());
  if (inMap && !wheelTaken) ZoomCamera(in.MouseScrollDelta().y, ZoomSpeedMouse);
}

void MapCameraController::PanCamera(Vector3 newPanPosition) {
  // Old minus new, because the camera moves against the drag to make the map follow it. Dividing
  // by the scale factor gives MAX_PAN_STEP the same meaning at every window size.
  const Vector2 d{(lastPanPosition.x - newPanPosition.x) / ScreenScaleFactor,
                  (lastPanPosition.y - newPanPosition.y) / ScreenScaleFactor};
  if (Length(d) < MAX_PAN_STEP && thisTransform) {
    // Back to window pixels, then one pixel of map per pixel of drag.
    const float upp = thisCamera ? thisCamera->WorldUnitsPerPixel(ScreenSize) : 0;
    const float step = ScreenScaleFactor * PanSpeed * upp;
    Vector3 pos = thisTransform->LocalPosition;
    pos.x += d.x * step;
    pos.y += d.y * step;
    thisTransform->LocalPosition = pos;
  }
  ClampPosition();
  // Recorded even when the step was too long to apply, so a jump is dropped once and panning
  // resumes from the new point.
  lastPanPosition = newPanPosition;
}

void MapCameraController::ZoomCamera(float offset, float speed) {
  if (offset == 0) return;
  const float current = thisCamera ? thisCamera->OrthographicSize : ZoomLevel;
  // A positive offset shrinks the visible area and so zooms in.
  const float size = std::clamp(current - offset * speed, ZoomBounds[0], ZoomBounds[1]);
  ZoomLevel = size;
  ApplySize();
  ClampPosition();
}

void MapCameraController::ZoomCameraAbout(float offset, float speed, Vector2 centre) {
  if (offset == 0) return;
  if (!thisCamera || !thisTransform) {
    ZoomCamera(offset, speed);
    return;
  }
  // Has to be read before the size changes, as the shift below is the difference between the two
  // readings.
  const Vector2 before = ScreenToWorld(centre);
  const float size =
      std::clamp(thisCamera->OrthographicSize - offset * speed, ZoomBounds[0], ZoomBounds[1]);
  ZoomLevel = size;
  ApplySize();
  // Shift the view so the map point between the fingers stays between them.
  const Vector2 after = ScreenToWorld(centre);
  thisTransform->LocalPosition.x += before.x - after.x;
  thisTransform->LocalPosition.y += before.y - after.y;
  // Comes last, so at the map's edge the limits win over keeping the point between the fingers.
  ClampPosition();
}

void MapCameraController::ClampPosition() {
  if (!thisTransform) return;
  Vector3 p = thisTransform->LocalPosition;
  // Zoomed out beyond the map size, the lower limit exceeds the upper one. std::clamp is undefined
  // for that, while this still returns one of the limits.
  auto clamp = [](float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  };
  // The view keeps to the map; where the viewport's edge lies off the screen or under the
  // interface, it may go past the map's edge by as much, so every place can be brought out
  // into the open part of the map.
  std::array<float, 4> reach{};  // left, bottom, right, top, in world units
  if (thisCamera && ScreenSize.x > 0 && ScreenSize.y > 0) {
    const float upp = thisCamera->WorldUnitsPerPixel(ScreenSize);
    const RectF v = thisCamera->PixelRect(ScreenSize);  // top-left origin
    const float sh = static_cast<float>(ScreenSize.y);
    const RectF area = MapArea();  // bottom-left origin
    const float vLeft = v.x, vRight = v.x + v.w, vBottom = sh - (v.y + v.h), vTop = sh - v.y;
    const float openLeft = area.x + CoveredEdges[0], openBottom = area.y + CoveredEdges[1];
    const float openRight = area.x + area.w - CoveredEdges[2];
    const float openTop = area.y + area.h - CoveredEdges[3];
    // If the viewport begins at y 800 and the open part at 900, the camera may go 100 pixels'
    // worth of world units further down.
    reach = {std::max(0.0f, openLeft - vLeft) * upp, std::max(0.0f, openBottom - vBottom) * upp,
             std::max(0.0f, vRight - openRight) * upp, std::max(0.0f, vTop - openTop) * upp};
  }
  // With MapSize 10, ZoomLevel 4 and no reach, x stays within -6 and 6; a right reach of 1 extends
  // that to 7.
  p.x = clamp(p.x, ZoomLevel - MapSize[0] - reach[0], MapSize[0] - ZoomLevel + reach[2]);
  p.y = clamp(p.y, ZoomLevel - MapSize[1] - reach[1], MapSize[1] - ZoomLevel + reach[3]);
  thisTransform->LocalPosition = p;
}

void MapCameraController::SetZoomLevel(float z) {
  ZoomLevel = std::clamp(z, SET_ZOOM_MIN, SET_ZOOM_MAX);
  // Looks up the camera and transform itself, so it also works before Awake has run.
  if (!thisCamera && Owner()) thisCamera = Owner()->GetComponent<Camera>();
  if (!thisTransform) thisTransform = Owner();
  ApplySize();
  ClampPosition();
}

void MapCameraController::MoveCameraSmooth(Vector3 Destination, float TargetZoomLevel) {
  // Stores the move without touching the view. Called during another move, it starts from wherever
  // the camera is now. The destination isn't limited here; each step clamps the position.
  CameraNewPosition = Destination;
  CameraLerpTimer = CameraLerpPeriod;
  CameraOldPosition = thisTransform ? thisTransform->LocalPosition : Vector3{};
  OldZoomLevel = ZoomLevel;
  NewZoomLevel = TargetZoomLevel;
}

float MapCameraController::DefaultViewZoom() const {
  return std::clamp(DefaultZoomLevel, SET_ZOOM_MIN, SET_ZOOM_MAX);
}

void MapCameraController::MoveCameraHome() { MoveCameraSmooth(DefaultPosition, DefaultViewZoom()); }

void MapCameraController::SmoothMoveStep(float dt) {
  // Remembered before the timer drops, so the landing branch below runs once, although the timer
  // goes on falling below zero.
  const bool wasRunning = CameraLerpTimer > 0;
  CameraLerpTimer -= dt;
  if (CameraLerpTimer > 0) {
    const float t = std::clamp(1 - CameraLerpTimer / CameraLerpPeriod, 0.0f, 1.0f);
    // Eases in and out: t = 0.25 gives about 0.156, t = 0.5 gives 0.5, and both ends have zero
    // slope.
    const float s = 3 * t * t - 2 * t * t * t;
    if (thisTransform)
      thisTransform->LocalPosition =
          Vector3{CameraOldPosition.x + (CameraNewPosition.x - CameraOldPosition.x) * s,
                  CameraOldPosition.y + (CameraNewPosition.y - CameraOldPosition.y) * s,
                  CameraOldPosition.z + (CameraNewPosition.z - CameraOldPosition.z) * s};
    ZoomLevel = (1 - s) * OldZoomLevel + s * NewZoomLevel;
    ApplySize();
    ClampPosition();
  } else if (wasRunning) {
    // Sets the exact target, since the last eased step normally stops short of it.
    if (thisTransform) thisTransform->LocalPosition = CameraNewPosition;
    ZoomLevel = NewZoomLevel;
    ApplySize();
    ClampPosition();
  }
}

// --- what the interface covers of the map -----------------------------------------------

std::array<float, 4> MapCoveredEdges(const MapCameraController& camera,
                                     const std::vector<const SceneObject*>& controls) {
  // Measures covers only from below and above; left and right are returned as zero.
  const RectF area = camera.MapArea();  // pixels, y up
  const float sh = static_cast<float>(camera.ScreenSize.y);
  float bottom = 0, top = 0;
  // `clip` is the part of the window (pixels, y up) the object's clipping parents leave.
  const auto cover = [&](const auto& self, const SceneObject& o, RectF clip) -> void {
    // Skipping an object here skips its children as well.
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
      const Rect r = rt->ScreenRect();  // pixels, y down
      const float x0 = std::max(r.x, clip.x), x1 = std::min(r.x + r.width, clip.x + clip.w);
      // Converts to y up: in a window 2000 high, a control at y 1800 with height 200 spans 0 to
      // 200.
      const float y0 = std::max(sh - (r.y + r.height), clip.y);
      const float y1 = std::min(sh - r.y, clip.y + clip.h);
      // Objects that don't take the pointer cover nothing themselves, but their children are still
      // examined.
      if (EventSystem::TakesPointer(o) && x1 > area.x && x0 < area.x + area.w && y1 > area.y &&
          y0 < area.y + area.h && x1 > x0 && y1 > y0) {
        // The middle of the visible part picks the side. For a map area of y 800 to 2000, a bar
        // from 800 to 900 has its middle below 1400 and covers 100 at the bottom.
        if ((y0 + y1) / 2 < area.y + area.h / 2)
          bottom = std::max(bottom, std::min(y1, area.y + area.h) - area.y);
        else
          top = std::max(top, area.y + area.h - std::max(y0, area.y));
      }
      // clip is a copy, so narrowing it affects this object's children but not its siblings.
      if (rt->clipChildren) clip = RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    for (const auto& c : o.Children()) self(self, *c, clip);
  };
  const RectF everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
  // The walk checks each object's own switch only, so inactive parents above the starting control
  // are ruled out here.
  for (const SceneObject* o : controls)
    if (o && o->ActiveInHierarchy()) cover(cover, *o, everywhere);
  return {0, bottom, 0, top};
}

// --- the highlight and the fixer ---------------------------------------------------------

void LocationHighlight::Awake() {
  tfm = Owner();
  sp = Owner() ? Owner()->GetComponent<SpriteRenderer>() : nullptr;
  c = Colour{1, 1, 1, 0};
  if (sp) sp->Color = c;
}

float LocationHighlight::AlphaAt(float t) {
  // Ramps up over the first 0.5, then pulses between 0.2 and 1. At t = 0.25 it is 0.5 * (0.6 + 0.4
  // * sin(-0.5)), about 0.2.
  const float fade = t < 0.5f ? 2 * t : 1;
  return fade * (0.6f + 0.4f * std::sin(6 * t - 2));
}

void LocationHighlight::Update() {
  tmr += Scene::FrameDeltaTime();
  c = Colour{1, 1, 1, AlphaAt(tmr)};
  if (sp) sp->Color = c;
}

void LocationHighlight::SetLocation(const Location* l) {
  if (!tfm) tfm = Owner();
  if (!sp && Owner()) sp = Owner()->GetComponent<SpriteRenderer>();
  const Vector3 p = PlaceOf(l);
  // Keeps the sprite's own z, and so its depth, while taking x and y from the location.
  if (tfm) tfm->LocalPosition = Vector3{p.x, p.y, tfm->LocalPosition.z};
  // Restarting the timer makes the highlight fade in again at each new place.
  tmr = 0;
  c = Colour{1, 1, 1, 0};
  if (sp) sp->Color = c;
}

void LocationFixer::Start() {
  // Uses only x and y of the target and puts z at 0.
  if (Owner()) Owner()->LocalPosition = Vector3{targetPosition.x, targetPosition.y, 0};
}

}  // namespace ironstrait
