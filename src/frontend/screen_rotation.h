#pragma once
// Where the map and the interface lie on the screen. In portrait the interface takes the
// bottom 40 % and the map the rest; in landscape the interface takes the right half and the
// map the left half. The player's rotation option becomes the device's rotation permissions;
// on the game screen the device is polled and, when the layout orientation changes, six
// interface rectangles and the two cameras are re-anchored from fixed templates, each
// corrected for the screen's safe area.
#include <array>
#include <functional>

#include "platform/device/device.h"
#include "platform/render/components.h"
#include "platform/render/geometry.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace ironstrait {

// One orientation's placement of one interface rectangle.
struct RectTransformTemplate {
  Vector2 anchoredPosition;
  Vector2 anchorMax;
  Vector2 anchorMin;
  Vector2 offsetMax;
  Vector2 offsetMin;

  // Applies this placement to `r`, its anchors corrected for the current device's safe area.
  void ApplyTemplate(RectTransform& r) const;
};

class ScreenRotationManager : public Component {
 public:
  static constexpr int ORIENTATION_PORTRAIT = 0;
  static constexpr int ORIENTATION_LANDSCAPE = 1;
  static constexpr int SCREENROTATIONMODE_DYNAMIC = 0;
  static constexpr int SCREENROTATIONMODE_PORTRAIT = 1;
  static constexpr int SCREENROTATIONMODE_LANDSCAPE = 2;
  static inline int ScreenRotationMode = SCREENROTATIONMODE_DYNAMIC;
  static inline int DisplayOrientation = ORIENTATION_PORTRAIT;

  // Stores the mode and gives the device its rotation permissions.
  static void SetScreenRotationMode(int mode);
  static void ResetStatics() {
    ScreenRotationMode = SCREENROTATIONMODE_DYNAMIC;
    DisplayOrientation = ORIENTATION_PORTRAIT;
  }

  ScreenRotationManager();

  ScreenOrientation Orientation = ScreenOrientation::Unknown;
  // Reads the device's orientation; the platform's device unless set (a desktop window's
  // shape is its orientation).
  std::function<ScreenOrientation()> ReadOrientation;
  float CheckTimer = 0;
  float CheckInterval = 0.4f;

  // Index = layout orientation. The rectangles are the screen's; the optional ones may stay
  // null and are then left alone.
  std::array<RectTransformTemplate, 2> ImageTransformTemplates;
  RectTransform* ImageTransform = nullptr;
  std::array<RectTransformTemplate, 2> UITransformTemplates;
  RectTransform* UITransform = nullptr;
  std::array<RectTransformTemplate, 2> OnScreenTransformTemplates;
  RectTransform* OnScreenTransform = nullptr;
  std::array<RectTransformTemplate, 2> SwapObjectsTransformTemplates;
  RectTransform* SwapObjectsTransform = nullptr;
  std::array<RectTransformTemplate, 2> ActionDisplayTransformTemplates;
  RectTransform* ActionDisplayOverlayTransform = nullptr;
  std::array<RectTransformTemplate, 2> OutlineTransformTemplates;
  RectTransform* OutlineOverlayTransform = nullptr;
  std::array<RectF, 2> CameraTransformTempate;
  Camera* MapCamera = nullptr;
  std::array<RectF, 2> ActionCameraTransformTempate;
  Camera* ActionCamera = nullptr;

  // The screen's regions, taken from its layout by name: the interface's backdrop
  // "InterfaceImage", its panel ("InterfacePanel" on the game screen, "EditorPanel" in the
  // editor), the map's area "MapArea", the line between map and interface "OutlineOverlay" and,
  // on the game screen, the replay's overlay "ActionDisplayOverlay". A region the layout lacks
  // is logged and listed in the layout's Misses.
  void TakeGameScreenRegions(const Layout& layout);
  void TakeEditorRegions(const Layout& layout);

  // The game scene's start: a fixed mode asks the device for its orientation, then the
  // layout is read and applied.
  void Start() override;
  // The 0.4 s poll of the device.
  void Update() override;

  // The two cameras' viewports for the layout orientation in force (ChangeOrientation does
  // this with the rest).
  void ApplyCameraViewports();
  void ChangeOrientation();
  void UpdateOrientation();
  // A viewport in fractions of the screen, moved into the safe area.
  static RectF CorrectRectForSafeArea(RectF r);
  // The part of a viewport (in screen fractions) that lies on the screen.
  static RectF ClipToScreen(RectF r);
  // An anchor point in fractions of the screen, moved into the safe area.
  static Vector2 CorrectPointForSafeArea(Vector2 p);

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ScreenRotationManager>(*this);
  }
};

// Adapts a canvas's scaling to the screen's shape: tall phones match the width, everything
// wider matches the height.
class AspectRatioFixer : public Component {
 public:
  Canvas* Scaler = nullptr;  // the canvas on the same object when null
  void Start() override { UpdateAspectRatio(); }
  void UpdateAspectRatio();
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<AspectRatioFixer>(*this);
  }
};

}  // namespace ironstrait
