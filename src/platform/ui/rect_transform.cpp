/*
 * Places interface objects in canvas units, with the origin at the bottom left and y upward, and
 * converts to screen pixels with y downward. A pass starts at Canvas::ForceUpdateLayout and goes
 * down through LayOut, which resolves fitted heights, positions list entries, recurses and then
 * clamps scrolling. Heights come from below, as PreferredHeight asks labels and nested entries,
 * while rectangles come from above. PlacedRect repeats the placement for one object without
 * changing a transform.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/widgets.h"

namespace ironstrait {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
const Vector2 kOne{1, 1};

// Declared ahead because ClampScroll lays its content out again and LayOut calls ClampScroll.
void LayOut(SceneObject& object, const Rect& parentRect);

// A list child's height: what its content needs when it fits, else its own size.
float ChildHeight(SceneObject& child, float width) {
  RectTransform* rt = child.GetComponent<RectTransform>();
  if (rt == nullptr) return 0;
  if (rt->fitHeight) return PreferredHeight(child, width);
  return rt->sizeDelta.y;
}

// Overwrites the entries' anchors, pivot, size and position, and must run before they are laid
// out. With a list 200 wide and padding 10 left and 30 right, an entry gets sizeDelta.x -40 and
// position x -10, which Place turns into 10 to 170.
void PlaceListChildren(SceneObject& object, const VerticalList& list, const Rect& own) {
  float y = list.paddingTop;
  const float width = own.width - list.paddingLeft - list.paddingRight;
  for (const auto& c : object.Children()) {
    SceneObject& child = *c;
    // Hidden entries take neither height nor spacing, so the ones after them close up.
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    RectTransform* rt = child.GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    const float h = ChildHeight(child, width);
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-(list.paddingLeft + list.paddingRight), h};
    rt->anchoredPosition = {(list.paddingLeft - list.paddingRight) / 2, -y};
    y += h + list.spacing;
  }
}

// Runs after the children are placed, as it needs their rectangles. Content 500 high in a view of
// 300 may scroll from 0 to 200; content shorter than the view goes back to 0.
void ClampScroll(SceneObject& object) {
  ScrollView* view = object.GetComponent<ScrollView>();
  if (view == nullptr) return;
  SceneObject* content = view->content();
  if (content == nullptr) return;
  RectTransform* crt = content->GetComponent<RectTransform>();
  RectTransform* vrt = object.GetComponent<RectTransform>();
  if (crt == nullptr || vrt == nullptr) return;
  const float range = std::max(0.0f, crt->WorldRect().height - vrt->WorldRect().height);
  const float clamped = std::clamp(crt->anchoredPosition.y, 0.0f, range);
  if (clamped != crt->anchoredPosition.y) {
    crt->anchoredPosition.y = clamped;
    if (content->Parent() != nullptr) {
      RectTransform* prt = content->Parent()->GetComponent<RectTransform>();
      // Moving the content makes the rectangles below it stale, so that subtree is laid out again,
      // and just when the position really changed.
      LayOut(*content, prt ? prt->WorldRect() : vrt->WorldRect());
    }
  }
}

void LayOut(SceneObject& object, const Rect& parentRect) {
  Rect own = parentRect;
  if (RectTransform* rt = object.GetComponent<RectTransform>()) {
    if (rt->fitHeight) {
      // A first placement to learn the width, on which wrapped text's height depends.
      rt->Place(parentRect);
      // Place adds the anchors' span to sizeDelta.y, so it is taken off here. Stretched over a
      // parent 300 high and needing 120, the object gets -180, and 300 - 180 is 120.
      const float span = (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height;
      rt->sizeDelta.y = PreferredHeight(object, rt->WorldRect().width) - span;
    }
    rt->Place(parentRect);
    own = rt->WorldRect();
  }
  if (const VerticalList* list = object.GetComponent<VerticalList>())
    PlaceListChildren(object, *list, own);
  // An object without a rect transform hands its parent's rectangle on to its children.
  for (const auto& child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroyed()) LayOut(*child, own);
  ClampScroll(object);
}
}  // namespace

Vector2 RectTransform::offsetMin() const { return Sub(anchoredPosition, Mul(sizeDelta, pivot)); }
Vector2 RectTransform::offsetMax() const {
  return Add(anchoredPosition, Mul(sizeDelta, Sub(kOne, pivot)));
}
// Moves the lower left corner and holds the upper right. With pivot 0.5 and no size, setting 16
// gives size -16 and position 8, and offsetMax is still 8 - 8 = 0.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = Sub(v, offsetMin());
  sizeDelta = Sub(sizeDelta, offset);
  anchoredPosition = Add(anchoredPosition, Mul(offset, Sub(kOne, pivot)));
}
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = Sub(v, offsetMax());
  sizeDelta = Add(sizeDelta, offset);
  anchoredPosition = Add(anchoredPosition, Mul(offset, pivot));
}
// Each setter preserves the other corner, so sizeDelta ends as oMax - oMin whatever it held
// before.
void RectTransform::SetAnchorsAndOffsets(Vector2 aMin, Vector2 aMax, Vector2 oMin, Vector2 oMax) {
  anchorMin = aMin;
  anchorMax = aMax;
  SetOffsetMin(oMin);
  SetOffsetMax(oMax);
}

// The pivot point sits at the pivot's fraction between the anchors, plus anchoredPosition. In a
// parent 200 wide, stretched with sizeDelta.x -32 and pivot 0.5, the width is 168, the pivot lies
// at 100 and the left edge at 16.
void RectTransform::Place(const Rect& p) {
  const float ax0 = p.x + anchorMin.x * p.width, ax1 = p.x + anchorMax.x * p.width;
  const float ay0 = p.y + anchorMin.y * p.height, ay1 = p.y + anchorMax.y * p.height;
  const float w = (ax1 - ax0) + sizeDelta.x;
  const float h = (ay1 - ay0) + sizeDelta.y;
  const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
  const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
  rect_ = {px - pivot.x * w, py - pivot.y * h, w, h};
}

Canvas* RectTransform::GetCanvas() const {
  for (SceneObject* o = Owner(); o != nullptr; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

// Without a canvas above it, the rectangle comes back unscaled and unflipped.
Rect RectTransform::ScreenRect() const {
  const Canvas* c = GetCanvas();
  return c ? c->ToScreen(rect_) : rect_;
}

std::unique_ptr<Component> RectTransform::Clone() const {
  return std::make_unique<RectTransform>(*this);
}

// At least one pixel each way, so ScaleFactor never takes the logarithm of zero.
void Canvas::SetScreenSize(float w, float h) { screen_ = {std::max(w, 1.0f), std::max(h, 1.0f)}; }

// Blends the two ratios as logarithms, so doubling and halving weigh the same. A 2160 x 1920
// screen against 1080 x 1920 gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41.
float Canvas::ScaleFactor() const {
  const float lw = std::log2(screen_.x / std::max(referenceResolution.x, 1.0f));
  const float lh = std::log2(screen_.y / std::max(referenceResolution.y, 1.0f));
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, lw + (lh - lw) * m);
}

Vector2 Canvas::Size() const {
  const float s = ScaleFactor();
  return {screen_.x / s, screen_.y / s};
}

void Canvas::ForceUpdateLayout() {
  SceneObject* root = Owner();
  if (root == nullptr) return;
  const Vector2 size = Size();
  const Rect full{0, 0, size.x, size.y};
  // Shared by all canvases, so each sets its own scale before its labels are measured.
  SetUiTextScale(ScaleFactor());
  if (RectTransform* rt = root->GetComponent<RectTransform>()) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
  }
  LayOut(*root, full);
}

Rect Canvas::ToScreen(const Rect& r) const {
  const float s = ScaleFactor();
  // A rectangle's top edge becomes its y on screen. At scale 2 on a screen 1920 high, y 0 and
  // height 100 give 1920 - 200 = 1720.
  return {r.x * s, screen_.y - (r.y + r.height) * s, r.width * s, r.height * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
  const float s = ScaleFactor();
  return {p.x / s, (screen_.y - p.y) / s};
}

float PreferredHeight(SceneObject& object, float width) {
  if (const VerticalList* list = object.GetComponent<VerticalList>()) {
    float h = list->paddingTop + list->paddingBottom;
    int n = 0;
    const float inner = width - list->paddingLeft - list->paddingRight;
    for (const auto& c : object.Children()) {
      // The same filter as in PlaceListChildren; if the two differed, a fitted list would not
      // match its entries.
      if (!c->ActiveSelf() || c->IsDestroyed() || c->GetComponent<RectTransform>() == nullptr)
        continue;
      h += ChildHeight(*c, inner);
      ++n;
    }
    if (n > 1) h += list->spacing * static_cast<float>(n - 1);
    return h;
  }
  if (const Label* label = object.GetComponent<Label>()) return label->PreferredHeight(width);
  const RectTransform* rt = object.GetComponent<RectTransform>();
  if (rt == nullptr) return 0;
  if (!rt->fitHeight) return rt->sizeDelta.y;
  // A panel that fits its content (a list entry) is as tall as the labels stretched over its
  // height need, with their insets; without such a label it keeps its own height.
  float need = -1;
  for (const auto& c : object.Children()) {
    const RectTransform* crt = c->GetComponent<RectTransform>();
    const Label* label = c->GetComponent<Label>();
    if (!c->ActiveSelf() || c->IsDestroyed() || crt == nullptr || label == nullptr ||
        crt->fitHeight || crt->anchorMin.y != 0 || crt->anchorMax.y != 1)
      continue;
    const float w = width * (crt->anchorMax.x - crt->anchorMin.x) + crt->sizeDelta.x;
    // The label's sizeDelta.y is negative by its insets: one that needs 60 with 10 above and below
    // gives 60 + 20 = 80. The tallest wins.
    need = std::max(need, label->PreferredHeight(w) - crt->sizeDelta.y);
  }
  return need < 0 ? rt->sizeDelta.y : need;
}

// Collects the ancestors, then walks from the outermost inward, narrowing `placed` at each step.
Rect PlacedRect(SceneObject& object, Vector2 canvasSize) {
  std::vector<SceneObject*> chain;
  for (SceneObject* o = &object; o != nullptr; o = o->Parent()) chain.push_back(o);
  const Rect full{0, 0, canvasSize.x, canvasSize.y};
  Rect placed = full;
  // A canvas fills the screen, whatever its own placement says (a pass sets it so); each object
  // below it is placed in its parent as a pass would place it.
  for (size_t i = chain.size(); i-- > 0;) {
    SceneObject& o = *chain[i];
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (o.GetComponent<Canvas>() != nullptr) {
      placed = full;
      continue;
    }
    if (rt == nullptr || i + 1 == chain.size()) continue;
    const SceneObject* parent = chain[i + 1];
    if (const VerticalList* list = parent->GetComponent<VerticalList>()) {
      // Under the entries shown before it.
      const float width = placed.width - list->paddingLeft - list->paddingRight;
      float top = list->paddingTop;
      for (const auto& c : parent->Children()) {
        // Stops at the object itself, which is measured even when hidden.
        if (c.get() == &o) break;
        if (!c->ActiveSelf() || c->IsDestroyed() || c->GetComponent<RectTransform>() == nullptr)
          continue;
        top += ChildHeight(*c, width) + list->spacing;
      }
      const float height = ChildHeight(o, width);
      placed = {placed.x + list->paddingLeft, placed.yMax() - top - height, width, height};
      continue;
    }
    // A copy, so fitting the height here leaves the live transform as it was.
    RectTransform copy = *rt;
    if (copy.fitHeight) {
      copy.Place(placed);
      const float span = (copy.anchorMax.y - copy.anchorMin.y) * placed.height;
      copy.sizeDelta.y = PreferredHeight(o, copy.WorldRect().width) - span;
    }
    copy.Place(placed);
    placed = copy.WorldRect();
  }
  return placed;
}

}  // namespace ironstrait
