#pragma once
// Interface placement. Every interface object carries a RectTransform: its rectangle is
// placed inside its parent's by two anchors (fractions of the parent, y up from the
// bottom), a size beyond the anchors' span, a pivot and the pivot's offset from its anchor
// point. Offsets min and max are the rectangle's corners measured from the anchor corners;
// setting one keeps the other corner where it is. A Canvas at the top of the tree scales
// interface units to pixels so that a layout drawn for one reference resolution fits any
// screen, matching its width, its height or a blend of both.
#include <memory>

#include "platform/input/input.h"
#include "platform/scene.h"

namespace ironstrait {

// An axis-aligned rectangle: x, y its lower-left corner (y up) in interface units, or its
// top-left corner (y down) in pixels where a function says so.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};
  // The height follows the content: a label's text or a vertical list's entries.
  bool fitHeight = false;
  // Whether the pointer can hit this object (its own rectangle); widgets that react to
  // the pointer and pictures set it, labels leave it off so their parents get the press.
  bool raycastTarget = false;
  // Children are clipped to this rectangle, for drawing and for the pointer.
  bool clipChildren = false;

  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Anchors and offsets at once: offsets are measured from the anchor corners.
  void SetAnchorsAndOffsets(Vector2 aMin, Vector2 aMax, Vector2 oMin, Vector2 oMax);

  // The rectangle from the last layout pass, in the canvas's units, y up from the canvas's
  // lower-left corner.
  const Rect& WorldRect() const { return rect_; }
  // The same in window pixels, y down from the top-left corner.
  Rect ScreenRect() const;
  Canvas* GetCanvas() const;

  // Places this rectangle inside `parent` (the parent's world rectangle).
  void Place(const Rect& parent);

  std::unique_ptr<Component> Clone() const override;

 private:
  Rect rect_;
};

// The interface's root: a tree of RectTransforms under this object is laid out to the
// screen, scaled from the reference resolution.
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  // 0 matches the width, 1 the height; values between blend the two logarithmically.
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;
  // The scene the canvas lives in, for widgets that make and remove objects of their own
  // (an open dropdown's list). Set by the layout loader.
  Scene* scene = nullptr;

  void SetScreenSize(float widthPixels, float heightPixels);
  Vector2 ScreenSize() const { return screen_; }
  float ScaleFactor() const;
  // The canvas's size in interface units.
  Vector2 Size() const;

  // A layout pass over the whole tree now: anchors, vertical lists and heights that fit
  // their content. The frame loop runs one every frame; code that changed texts or lists
  // and needs the sizes at once (to scroll to the top) forces one.
  void ForceUpdateLayout();

  // Interface units (y up) to pixels (y down) and back.
  Rect ToScreen(const Rect& r) const;
  Vector2 ScreenToCanvas(Vector2 pixels) const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

 private:
  Vector2 screen_{1080, 1920};
};

// The preferred height of an object laid out at `width`: its label's text, its vertical
// list's entries, or else its own height.
float PreferredHeight(SceneObject& object, float width);

// The rectangle the object takes in a canvas of `canvasSize` units, as a layout pass places
// it, whether it and its parents are shown or hidden (a pass places only what is shown).
// Leaves every placement as it found it.
Rect PlacedRect(SceneObject& object, Vector2 canvasSize);

}  // namespace ironstrait
