/*
 * Turns the rotation option into device permissions and places the interface and cameras for
 * portrait or landscape. SetScreenRotationMode stores the mode; UpdateOrientation, polled from
 * Update, combines it with the device's orientation into DisplayOrientation, and a change there
 * makes ChangeOrientation apply the templates of that index. Mode and layout orientation are
 * static, so all managers share them. Regions taken from a layout after Start stay unplaced until
 * ChangeOrientation runs again.
 */
#include "frontend/screen_rotation.h"

#include <string>

#include "platform/log.h"
#include "platform/scene.h"

namespace ironstrait {

namespace {

// Takes each minimum before its maximum, the reverse of the struct's field order, so the fields
// are assigned by name.
RectTransformTemplate Placement(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                                Vector2 offsetMax) {
  RectTransformTemplate t;
  t.anchorMin = anchorMin;
  t.anchorMax = anchorMax;
  t.offsetMin = offsetMin;
  t.offsetMax = offsetMax;
  return t;
}

}  // namespace

// Reads p as a fraction of the safe area and returns a fraction of the whole screen. On a screen
// 1000 wide with a safe area 800 wide starting at 100, x = 0 becomes 0.1 and x = 1 becomes 0.9.
Vector2 ScreenRotationManager::CorrectPointForSafeArea(Vector2 p) {
  const DeviceServices& device = DeviceServices::Current();
  const RectF s = device.SafeArea();
  const Vector2i screen = device.ScreenSize();
  // Without a screen size there is nothing to divide by, so the point stays as it is.
  if (screen.x <= 0 || screen.y <= 0) return p;
  const float w = static_cast<float>(screen.x);
  const float h = static_cast<float>(screen.y);
  return {(p.x * s.w + s.x) / w, (p.y * s.h + s.y) / h};
}

RectF ScreenRotationManager::ClipToScreen(RectF r) { return r.Intersect(RectF{0, 0, 1, 1}); }

RectF ScreenRotationManager::CorrectRectForSafeArea(RectF r) {
  const DeviceServices& device = DeviceServices::Current();
  const RectF s = device.SafeArea();
  const Vector2i screen = device.ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) return r;
  const float w = static_cast<float>(screen.x);
  const float h = static_cast<float>(screen.y);
  // The position is scaled and shifted, the size only scaled: with a safe area 800 wide on a
  // screen of 1000, a width of 0.5 becomes 0.4.
  return {(r.x * s.w + s.x) / w, (r.y * s.h + s.y) / h, r.w * s.w / w, r.h * s.h / h};
}

void RectTransformTemplate::ApplyTemplate(RectTransform& r) const {
  r.anchoredPosition = anchoredPosition;
  // Offsets are kept as stored: setting the anchors first, then both corners, leaves the
  // rectangle exactly at the template's place whatever it was before.
  const Vector2 aMax = ScreenRotationManager::CorrectPointForSafeArea(anchorMax);
  const Vector2 aMin = ScreenRotationManager::CorrectPointForSafeArea(anchorMin);
  r.SetAnchorsAndOffsets(aMin, aMax, offsetMin, offsetMax);
}

// Leaves the layout alone; the next UpdateOrientation picks up the new mode.
void ScreenRotationManager::SetScreenRotationMode(int mode) {
  ScreenRotationMode = mode;
  DeviceServices& device = DeviceServices::Current();
  if (mode == SCREENROTATIONMODE_PORTRAIT) {
    device.SetAutoRotation(true, true, false, false);
    // The fixed orientation is requested first and autorotation last, so the request left standing
    // lets the device turn between the two permitted orientations.
    device.RequestOrientation(ScreenOrientation::Portrait);
    device.RequestOrientation(ScreenOrientation::AutoRotation);
  } else if (mode == SCREENROTATIONMODE_LANDSCAPE) {
    device.SetAutoRotation(false, false, true, true);
    device.RequestOrientation(ScreenOrientation::LandscapeLeft);
    device.RequestOrientation(ScreenOrientation::AutoRotation);
  } else {
    device.SetAutoRotation(true, true, true, true);
    device.RequestOrientation(ScreenOrientation::AutoRotation);
  }
}

ScreenRotationManager::ScreenRotationManager() {
  constexpr int P = ORIENTATION_PORTRAIT;
  constexpr int L = ORIENTATION_LANDSCAPE;
  // Anchors are fractions of the safe area, and offsets move the corners from there. The backdrop
  // reaches 300 units past the bottom in portrait and past the right side in landscape, while the
  // panel below stays within its anchors.
  ImageTransformTemplates[P] = Placement({0, 0}, {1, 0.4f}, {0, -300}, {0, 0});
  ImageTransformTemplates[L] = Placement({0.5f, 0}, {1, 1}, {0, 0}, {300, 0});
  UITransformTemplates[P] = Placement({0, 0}, {1, 0.4f}, {0, 0}, {0, 0});
  UITransformTemplates[L] = Placement({0.5f, 0}, {1, 1}, {0, 0}, {0, -50});
  OnScreenTransformTemplates[P] = Placement({0, 0.4f}, {1, 1}, {0, 0}, {0, 0});
  OnScreenTransformTemplates[L] = Placement({0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  // These objects cover the map's area in portrait but the interface's half in landscape.
  SwapObjectsTransformTemplates[P] = Placement({0, 0.4f}, {1, 1}, {0, 0}, {0, 0});
  SwapObjectsTransformTemplates[L] = Placement({0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  ActionDisplayTransformTemplates[P] = Placement({0, 0}, {1, 0.4f}, {0, 0}, {0, 0});
  ActionDisplayTransformTemplates[L] = Placement({0.5f, 0}, {1, 1}, {0, 0}, {0, -50});
  // The anchors coincide across the line, so its thickness comes from the offsets alone: from 1 to
  // 3 is 2 units in portrait, from 0 to 3 is 3 in landscape. Its ends run 30 units past the
  // anchors.
  OutlineTransformTemplates[P] = Placement({0, 0.4f}, {1, 0.4f}, {-30, 1}, {30, 3});
  OutlineTransformTemplates[L] = Placement({0.5f, 0}, {0.5f, 1}, {0, -30}, {3, 30});
  // Viewports are x, y, width and height. In portrait this one spans 0.35 to 1.05, which puts its
  // centre at 0.7, the middle of the map's area from 0.4 to 1. In landscape it ends at 0.5, where
  // the interface begins.
  CameraTransformTempate[P] = {0, 0.35f, 1, 0.7f};
  CameraTransformTempate[L] = {-0.2f, 0, 0.7f, 1};
  ActionCameraTransformTempate[P] = {0, 0, 1, 0.4f};
  // Runs from 0.5 to 1.5; ClipToScreen cuts the width to 0.5 when the safe area is the whole
  // screen.
  ActionCameraTransformTempate[L] = {0.5f, 0, 1, 1};
}

void ScreenRotationManager::Start() {
  DeviceServices& device = DeviceServices::Current();
  if (ScreenRotationMode == SCREENROTATIONMODE_PORTRAIT)
    device.RequestOrientation(ScreenOrientation::Portrait);
  else if (ScreenRotationMode == SCREENROTATIONMODE_LANDSCAPE)
    device.RequestOrientation(ScreenOrientation::LandscapeLeft);
  UpdateOrientation();
  // UpdateOrientation lays out only on a change, and the static DisplayOrientation may already
  // hold the right value from an earlier manager. This call places the new regions in that case
  // too.
  ChangeOrientation();
}

void ScreenRotationManager::Update() {
  CheckTimer -= Scene::FrameDeltaTime();
  if (CheckTimer < 0) UpdateOrientation();
}

void ScreenRotationManager::UpdateOrientation() {
  const int before = DisplayOrientation;
  // Restarted here rather than in Update, so a direct call also puts off the next poll.
  CheckTimer = CheckInterval;
  Orientation = ReadOrientation ? ReadOrientation() : DeviceServices::Current().Orientation();
  // A reading that is neither portrait nor landscape, such as Unknown, matches neither branch and
  // keeps the last layout.
  if (ScreenRotationMode == SCREENROTATIONMODE_DYNAMIC) {
    if (Orientation == ScreenOrientation::Portrait ||
        Orientation == ScreenOrientation::PortraitUpsideDown)
      DisplayOrientation = ORIENTATION_PORTRAIT;
    else if (Orientation == ScreenOrientation::LandscapeLeft ||
             Orientation == ScreenOrientation::LandscapeRight)
      DisplayOrientation = ORIENTATION_LANDSCAPE;
  } else if (ScreenRotationMode == SCREENROTATIONMODE_PORTRAIT) {
    DisplayOrientation = ORIENTATION_PORTRAIT;
  } else {
    DisplayOrientation = ORIENTATION_LANDSCAPE;
  }
  if (DisplayOrientation != before) ChangeOrientation();
}

// Keeps plain pointers to the layout's rectangles, so these must outlive their use here.
void ScreenRotationManager::TakeGameScreenRegions(const Layout& layout) {
  ImageTransform = layout.Find<RectTransform>("InterfaceImage");
  UITransform = layout.Find<RectTransform>("InterfacePanel");
  OnScreenTransform = layout.Find<RectTransform>("MapArea");
  // The battle replay draws where the interface stands (the right half, or the bottom 40 % in
  // portrait) while the map beside it shows the place.
  ActionDisplayOverlayTransform = layout.Find<RectTransform>("ActionDisplayOverlay");
  OutlineOverlayTransform = layout.Find<RectTransform>("OutlineOverlay");
}

// Leaves the replay overlay's pointer as it was; while that is null, ChangeOrientation skips it.
void ScreenRotationManager::TakeEditorRegions(const Layout& layout) {
  ImageTransform = layout.Find<RectTransform>("InterfaceImage");
  UITransform = layout.Find<RectTransform>("EditorPanel");
  OnScreenTransform = layout.Find<RectTransform>("MapArea");
  OutlineOverlayTransform = layout.Find<RectTransform>("OutlineOverlay");
}

void ScreenRotationManager::ChangeOrientation() {
  // Anything but landscape counts as portrait, so the index always fits the two-entry arrays.
  const int o =
      DisplayOrientation == ORIENTATION_LANDSCAPE ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
  Log::Info("Screen rotation mode is " + std::to_string(ScreenRotationMode));
  Log::Info(o == ORIENTATION_LANDSCAPE ? "Changing display orientation to LANDSCAPE"
                                       : "Changing display orientation to PORTRAIT");
  if (ImageTransform) ImageTransformTemplates[o].ApplyTemplate(*ImageTransform);
  if (UITransform) UITransformTemplates[o].ApplyTemplate(*UITransform);
  if (OnScreenTransform) OnScreenTransformTemplates[o].ApplyTemplate(*OnScreenTransform);
  if (SwapObjectsTransform) SwapObjectsTransformTemplates[o].ApplyTemplate(*SwapObjectsTransform);
  if (ActionDisplayOverlayTransform)
    ActionDisplayTransformTemplates[o].ApplyTemplate(*ActionDisplayOverlayTransform);
  if (OutlineOverlayTransform) OutlineTransformTemplates[o].ApplyTemplate(*OutlineOverlayTransform);
  ApplyCameraViewports();
}

void ScreenRotationManager::ApplyCameraViewports() {
  const int o =
      DisplayOrientation == ORIENTATION_LANDSCAPE ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
  // The map's viewport reaches past the screen's edges (above the top in portrait, left of
  // the screen in landscape) and keeps its whole rectangle: the renderer shows the part on
  // the screen, so the view's centre stands where the viewport puts it.
  if (MapCamera) MapCamera->Rect = CorrectRectForSafeArea(CameraTransformTempate[o]);
  // The replay's scenes are framed for the part of its viewport on the screen, so its camera
  // draws its whole view there.
  if (ActionCamera)
    ActionCamera->Rect = ClipToScreen(CorrectRectForSafeArea(ActionCameraTransformTempate[o]));
}

void AspectRatioFixer::UpdateAspectRatio() {
  const Vector2i screen = DeviceServices::Current().ScreenSize();
  if (screen.y <= 0) return;
  const float ratio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  Log::Info("Aspect ratio: " + std::to_string(ratio));
  // An assigned Scaler wins over the owner's own canvas; with neither, nothing is changed.
  Canvas* canvas = Scaler ? Scaler : (Owner() ? Owner()->GetComponent<Canvas>() : nullptr);
  // A 1080 by 2400 screen has ratio 0.45 and matches the width; 1920 by 1080 has 1.78 and matches
  // the height.
  if (canvas) canvas->matchWidthOrHeight = ratio > 0.6f ? 1.0f : 0.0f;
}

}  // namespace ironstrait
