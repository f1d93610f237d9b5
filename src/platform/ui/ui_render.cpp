/*
 * Adapts the interface's measuring and painting calls to the render backend and the screen
 * painter. Measuring asks the backend for pixel sizes and converts them to interface units, while
 * painting forwards rectangles that are already in pixels.
 */
#include "platform/ui/ui_render.h"

#include <algorithm>

namespace ironstrait {

namespace {
RectF ToRectF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

float BackendTextMeasure::Width(std::string_view utf8, float fontSize, bool bold) const {
  // Font size 20 at scale 1.5 is measured at 30 pixels, and a result of 90 pixels is returned as
  // 60 units. The floor keeps the division finite when the scale is zero.
  const float s = std::max(scale, 1e-3f);
  return backend_.MeasureText(utf8, fontSize * s, bold).x / s;
}

float BackendTextMeasure::LineHeight(float fontSize) const {
  const float s = std::max(scale, 1e-3f);
  // The height of a line of text as the fonts set it ("Ag" spans ascender to descender).
  return backend_.MeasureText("Ag", fontSize * s, false).y / s;
}

void ScreenUiPainter::FillRect(const Rect& r, Colour c) { painter_.FillRect(ToRectF(r), c); }

bool ScreenUiPainter::DrawSprite(const std::string& sprite, const Rect& r, Colour tint) {
  // The size lookup doubles as the existence test, so an unknown picture queues nothing.
  if (!backend_.PictureSize(sprite)) return false;
  painter_.Picture(sprite, ToRectF(r), tint);
  return true;
}

float ScreenUiPainter::SpriteAspect(const std::string& sprite) {
  const auto size = backend_.PictureSize(sprite);
  return size && size->y > 0 ? size->x / size->y : 0;
}

void ScreenUiPainter::DrawText(const std::string& utf8, float x, float top, float sizePixels,
                               Colour colour, bool bold) {
  painter_.Text(utf8, {x, top}, sizePixels, colour, TextAnchor::TopLeft, bold);
}

void ScreenUiPainter::PushClip(const Rect& r) { painter_.PushClip(ToRectF(r)); }
void ScreenUiPainter::PopClip() { painter_.PopClip(); }

}  // namespace ironstrait
