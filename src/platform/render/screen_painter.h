#pragma once
// Screen-space drawing for the interface: rectangles, pictures, text, lines and clipping,
// appended to a frame's draw list after the cameras' commands, in the order painted.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/backend.h"
#include "platform/render/draw_list.h"

namespace ironstrait {

class ScreenPainter {
 public:
  // Measures text through `backend`; commands go to `out`.
  ScreenPainter(DrawList& out, RenderBackend& backend) : out_(out), backend_(backend) {}
  // The list painted into, for a second scene drawn under the interface (the battle replay).
  DrawList& Commands() { return out_; }

  void FillRect(RectF rect, Colour color, std::string_view source = {});
  // A picture stretched over `rect` (mirrored when flipX/flipY), tinted.
  void Picture(std::string_view name, RectF rect, Colour tint = {}, std::string_view source = {},
               bool flipX = false, bool flipY = false, float angle = 0);
  // Text anchored at `at` (a point; the anchor says which part of the text sits there).
  void Text(std::string_view text, Vector2 at, float pixelSize, Colour color,
            TextAnchor anchor = TextAnchor::TopLeft, bool bold = false, float wrapWidth = 0,
            std::string_view source = {});
  void Line(const std::vector<Vector2>& points, float width, Colour color, bool loop = false,
            std::string_view source = {});
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold = false,
                      float wrapWidth = 0) {
    return backend_.MeasureText(text, pixelSize, bold, wrapWidth);
  }

  // Clips later drawing to `rect`, inside any clip already in force; PopClip restores it.
  void PushClip(RectF rect);
  void PopClip();

  DrawList& List() { return out_; }

 private:
  DrawList& out_;
  RenderBackend& backend_;
  std::vector<RectF> clips_;
};

}  // namespace ironstrait
