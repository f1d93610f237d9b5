/*
 * Turns each painting call into one command at the end of the shared draw list, so call order is
 * paint order. Rectangles, pictures and text that could not show are dropped before a command is
 * built. Clips are commands too, affecting what follows them, while a private stack remembers the
 * enclosing clips so that each push can be matched by a pop.
 */
#include "platform/render/screen_painter.h"

namespace ironstrait {

void ScreenPainter::FillRect(RectF rect, Colour color, std::string_view source) {
  if (rect.Empty() || color.a <= 0) return;
  DrawCommand c = FillRectCommand(rect, ToRgba8(color));
  c.Source = source;
  out_.push_back(std::move(c));
}

void ScreenPainter::Picture(std::string_view name, RectF rect, Colour tint, std::string_view source,
                            bool flipX, bool flipY, float angle) {
  if (name.empty() || rect.Empty() || tint.a <= 0) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Picture;
  c.Source = source;
  c.Picture = name;
  // The command is placed by its middle: a rect at (10, 20) sized 100 by 40 gives centre (60, 40).
  c.Centre = {rect.x + rect.w / 2, rect.y + rect.h / 2};
  c.Size = {rect.w, rect.h};
  c.Angle = angle;
  c.FlipX = flipX;
  c.FlipY = flipY;
  c.Color = ToRgba8(tint);
  out_.push_back(std::move(c));
}

void ScreenPainter::Text(std::string_view text, Vector2 at, float pixelSize, Colour color,
                         TextAnchor anchor, bool bold, float wrapWidth, std::string_view source) {
  if (text.empty() || pixelSize <= 0 || color.a <= 0) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.Source = source;
  c.Text = text;
  // Here Centre carries the anchor point, which need not be the text's middle.
  c.Centre = at;
  c.PixelSize = pixelSize;
  c.Color = ToRgba8(color);
  c.Anchor = anchor;
  c.Bold = bold;
  c.WrapWidth = wrapWidth;
  out_.push_back(std::move(c));
}

void ScreenPainter::Line(const std::vector<Vector2>& points, float width, Colour color, bool loop,
                         std::string_view source) {
  const Rgba8 c8 = ToRgba8(color);
  DrawCommand c = LineCommand(points, {width}, c8, c8, loop);
  c.Source = source;
  out_.push_back(std::move(c));
}

void ScreenPainter::PushClip(RectF rect) {
  // Stored already intersected, so the top entry alone accounts for every enclosing clip.
  const RectF clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
  clips_.push_back(clip);
  // An empty clip would lift clipping altogether; a zero-size one off screen hides all.
  out_.push_back(ClipCommand(clip.Empty() ? RectF{-10, -10, 1, 1} : clip));
}

void ScreenPainter::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // Popping the outermost clip sends an empty rectangle, which lifts clipping.
  out_.push_back(ClipCommand(clips_.empty() ? RectF{} : clips_.back()));
}

}  // namespace ironstrait
