#pragma once
// The map camera's controller and its small neighbours: panning by drag, zooming by pinch
// and wheel, keeping the view on the map, the smooth move to a base, and the pulsing
// highlight on the selected location.
//
// Screen positions here are pixels from the bottom-left corner, y up; the frame's input
// (top-left origin) is turned over as it is read.
#include <array>
#include <memory>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/scene.h"
#include "platform/ui/event_system.h"

namespace ironstrait {

class Location;

class MapCameraController : public Component {
 public:
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE = 1;
  // A scaled step this long or longer is a jump (a new touch far away, a lost frame).
  static constexpr float MAX_PAN_STEP = 200;
  // The fixed bounds SetZoomLevel keeps a zoom within.
  static constexpr float SET_ZOOM_MIN = 2;
  static constexpr float SET_ZOOM_MAX = 8;

  // A drag moves the map with the finger: one pixel of drag moves the view by one pixel
  // of map (times this factor), whatever the zoom and the screen's density.
  float PanSpeed = 1;
  float ZoomSpeedTouch = 0.1f;
  float ZoomSpeedMouse = 0.5f;
  float DefaultZoomLevel = 8;
  Vector3 DefaultPosition{-1, 0, -5};
  float ZoomLevel = 4;
  std::array<float, 2> ZoomBounds{2, 8};
  std::array<float, 2> MapSize{14, 8.52f};
  Vector3 originalTouchPosition;
  Vector3 lastPanPosition;
  long long panFingerId = 0;
  bool wasZoomingLastFrame = false;
  std::array<Vector2, 2> lastZoomPositions{};
  Camera* thisCamera = nullptr;
  SceneObject* thisTransform = nullptr;
  float CameraLerpTimer = 0;
  float CameraLerpPeriod = 0.5f;
  Vector3 CameraOldPosition, CameraNewPosition;
  float OldZoomLevel = 0, NewZoomLevel = 0;
  float ScreenScaleFactor = 1;

  // What the controller reads of the device: the frame's input, the window's pixels, the
  // layout's orientation, and whether to read touches (a touch device that is not a web
  // player) or the mouse.
  const Input* FrameInput = nullptr;
  Vector2i ScreenSize{1080, 1920};
  int DisplayOrientation = ORIENTATION_PORTRAIT;
  bool UseTouch = false;
  // Off while a window covers the map.
  bool Enabled = true;
  // The screen's interface: a press or a wheel it takes never moves the map.
  const EventSystem* Interface = nullptr;
  // Pixels of the map's part of the screen that the interface's controls cover along its
  // left, bottom, right and top edges (the game screen sets them every frame). The view may
  // pass the map's edge by as much, so a place under a control can be dragged out from under
  // it; the part of the camera's viewport off the screen counts as covered too.
  std::array<float, 4> CoveredEdges{};

  void Awake() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MapCameraController>(*this);
  }

  void MoveCameraSmooth(Vector3 Destination, float TargetZoomLevel);
  // The zoom the default view shows. The set-up opens the map at DefaultZoomLevel through
  // SetZoomLevel, so places lying close together (a default zoom of 1) open at 2.
  float DefaultViewZoom() const;
  // Smoothly back to the default view: the view the map opened with.
  void MoveCameraHome();
  void SetZoomLevel(float z);
  void PanCamera(Vector3 newPanPosition);
  void ZoomCamera(float offset, float speed);
  // Zooms by `offset` keeping the map point under `centre` (screen pixels, y up) in place.
  void ZoomCameraAbout(float offset, float speed, Vector2 centre);
  void ClampPosition();
  void HandleTouch();
  void HandleMouse();
  // Whether a screen point (pixels, y up) lies in the map's part of the screen.
  bool InMapArea(Vector2 p) const;
  // The map's part of the screen (pixels, y up): the left half in landscape, the upper 60 %
  // in portrait.
  RectF MapArea() const;
  // The world point under a screen point (pixels, y up).
  Vector2 ScreenToWorld(Vector2 p) const;
  // The part of the map no control covers (pixels, y up): the map's area less CoveredEdges,
  // within the window.
  RectF OpenArea() const;
  // Brings the world point `p` into the open part of the map, at least `margin` world units
  // inside its edges (or to its middle where it is narrower), with a smooth move at the
  // view's zoom; judged where a smooth move under way will end. False when `p` is already
  // there and the camera stays.
  bool BringIntoOpen(Vector2 p, float margin);

 private:
  void SmoothMoveStep(float dt);
  // Whether the interface took this pointer's press, or a window or popup is open.
  bool Taken(long long pointer) const;
  bool pressOnInterface_ = false;
  void ApplySize();
  Vector2 FlipY(Vector2 p) const { return {p.x, static_cast<float>(ScreenSize.y) - p.y}; }
};

// What the interface covers of the camera's map, as CoveredEdges holds it (pixels of the
// map's part of the screen along its left, bottom, right and top edges). Every object in the
// trees of `controls` that a press can land on (EventSystem::TakesPointer) and that overlaps
// the map's part covers the nearer of the map's lower and upper edges, from that edge to its
// own far side; a control merely touching the map's part covers nothing, and labels, frames
// and hidden objects cover nothing either: a press on them is the map's. Where a parent clips
// its children, only the part inside it counts. The game screen and the editor both ask this.
std::array<float, 4> MapCoveredEdges(const MapCameraController& camera,
                                     const std::vector<const SceneObject*>& controls);

// The pulsing highlight on the selected location: fades in over half a second, then
// pulses between 0.2 and 1.
class LocationHighlight : public Component {
 public:
  float tmr = 0;
  SceneObject* tfm = nullptr;
  SpriteRenderer* sp = nullptr;
  Colour c{1, 1, 1, 0};

  void Awake() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LocationHighlight>(*this);
  }
  void SetLocation(const Location* l);
  // The highlight's alpha `t` seconds after it was shown.
  static float AlphaAt(float t);
};

// Pins its object to a fixed local position when the scene starts.
class LocationFixer : public Component {
 public:
  Vector2 targetPosition;
  void Start() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LocationFixer>(*this);
  }
};

}  // namespace ironstrait
