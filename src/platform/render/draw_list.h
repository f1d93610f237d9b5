#pragma once
// A frame as a list of drawing commands in screen pixels (y-down), in the order they are
// painted. The scene renderer writes the cameras' commands, the interface appends its own
// after them, and a backend paints the list: the SDL backend on a window, the headless
// backend by keeping it for tests to read.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/scene_components.h"

namespace ironstrait {

class PixelImage;

struct Vertex {
  Vector2 Position;  // pixels
  Rgba8 Color;
};

// A mask's shape on screen, for a masked picture.
struct MaskShape {
  std::string Picture;
  Vector2 Centre;
  Vector2 Size;
  float Angle = 0;
  float AlphaCutoff = 0.2f;
};

struct DrawCommand {
  enum class Kind {
    Clear,    // fill Rect with Color (a camera's background)
    Clip,     // later commands draw only inside Rect; an empty Rect lifts the clip
    Picture,  // a named picture at Centre, Size, Angle, mirrored by FlipX/FlipY, tinted
    Mesh,     // coloured triangles (lines, particles, filled shapes)
    Text,     // Text at Centre, anchored, PixelSize high
    Texture,  // a pixel image at Centre, Size, Angle, tinted
    Prepare,  // not painted: Picture at Size is to be shown soon (a camera's coming view),
              // so that a backend can rasterise it ahead
  };
  Kind kind = Kind::Clear;
  std::string Source;  // the scene object (or widget) it comes from, for tests and logs

  RectF Rect;       // Clear, Clip
  Rgba8 Color;      // Clear fill; Picture, Text and Texture tint
  Vector2 Centre;   // Picture, Texture: centre; Text: the anchor point
  Vector2 Size;     // Picture, Texture: pixels covered
  float Angle = 0;  // degrees, clockwise on screen
  bool FlipX = false, FlipY = false;

  std::string Picture;  // Picture: the picture's name
  MaskInteraction Masking = MaskInteraction::None;
  std::vector<MaskShape> Masks;  // Picture: the masks in force when Masking is set

  std::vector<Vertex> Vertices;  // Mesh
  std::vector<int> Indices;      // Mesh: three per triangle
  // Mesh from a line: the path's points and the full width at each, in pixels.
  std::vector<Vector2> Path;
  std::vector<float> Widths;

  std::string Text;  // Text (UTF-8)
  float PixelSize = 16;
  TextAnchor Anchor = TextAnchor::Centre;
  bool Bold = false;
  bool Outline = false;
  Rgba8 OutlineColor{0, 0, 0, 200};
  float WrapWidth = 0;  // pixels; 0 = one line

  std::shared_ptr<const PixelImage> Image;  // Texture
  bool Smooth = true;
};

using DrawList = std::vector<DrawCommand>;

// Builders for the commands the interface and the scene renderer append.
DrawCommand ClearCommand(RectF rect, Rgba8 color);
DrawCommand ClipCommand(RectF rect);
DrawCommand FillRectCommand(RectF rect, Rgba8 color);
// A polyline of given widths, mitred at the joins, with a one-pixel soft rim so thin
// lines read smoothly. Widths are per point (one value: the same all along).
DrawCommand LineCommand(const std::vector<Vector2>& points, const std::vector<float>& widths,
                        Rgba8 startColor, Rgba8 endColor, bool loop);
// The polyline `in` with the points left out that lie within `tolerance` pixels of the
// segment that then joins their neighbours; the first and last point always stay.
void ThinLine(const std::vector<Vector2>& in, float tolerance, std::vector<Vector2>& out);
// Calls `draw(points, closed)` with each stretch of the polyline `pts` (closed when `loop`)
// whose segments reach into `near`, in order along the line; `closed` is true when that is the
// whole ring. (A template: it runs for every line of every frame.)
template <class Draw>
void ForEachStretchNear(const std::vector<Vector2>& pts, bool loop, const RectF& near,
                        const Draw& draw) {
  const size_t n = pts.size();
  if (n < 2) return;
  const size_t segments = loop ? n : n - 1;
  auto nearView = [&](size_t s) {
    const Vector2 a = pts[s], b = pts[(s + 1) % n];
    return std::max(a.x, b.x) >= near.x && std::min(a.x, b.x) <= near.x + near.w &&
           std::max(a.y, b.y) >= near.y && std::min(a.y, b.y) <= near.y + near.h;
  };
  // A closed line starts its walk after a segment far from the view, so that no stretch
  // is cut in two where the ring closes; wholly near it, it stays closed.
  size_t start = 0;
  if (loop) {
    size_t far = segments;
    for (size_t s = 0; s < segments && far == segments; s++)
      if (!nearView(s)) far = s;
    if (far == segments) {
      draw(pts, true);
      return;
    }
    start = far + 1;
  }
  static thread_local std::vector<Vector2> stretch;
  stretch.clear();
  for (size_t k = 0; k < segments; k++) {
    const size_t s = (start + k) % n;
    if (nearView(s)) {
      if (stretch.empty()) stretch.push_back(pts[s]);
      stretch.push_back(pts[(s + 1) % n]);
    } else if (!stretch.empty()) {
      draw(stretch, false);
      stretch.clear();
    }
  }
  if (!stretch.empty()) draw(stretch, false);
}

}  // namespace ironstrait
