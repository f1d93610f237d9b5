#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace ironstrait {

DrawCommand ClearCommand(RectF rect, Rgba8 color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clear;
  c.Rect = rect;
  c.Color = color;
  return c;
}

DrawCommand ClipCommand(RectF rect) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clip;
  c.Rect = rect;
  return c;
}

DrawCommand FillRectCommand(RectF rect, Rgba8 color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Mesh;
  c.Vertices = {{{rect.x, rect.y}, color},
                {{rect.x + rect.w, rect.y}, color},
                {{rect.x + rect.w, rect.y + rect.h}, color},
                {{rect.x, rect.y + rect.h}, color}};
  c.Indices = {0, 1, 2, 0, 2, 3};
  return c;
}

namespace {

Vector2 Normalised(Vector2 v) {
  const float l = v.Length();
  return l > 0 ? Vector2{v.x / l, v.y / l} : Vector2{0, 0};
}

Rgba8 WithAlpha(Rgba8 c, float share) {
  c.a = static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * std::clamp(share, 0.0f, 1.0f)));
  return c;
}

Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

DrawCommand LineCommand(const std::vector<Vector2>& input, const std::vector<float>& widths,
                        Rgba8 startColor, Rgba8 endColor, bool loop) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Mesh;
  // Repeated points make no direction; keep the first of each run, with its width.
  std::vector<Vector2>& pts = c.Path;
  std::vector<float>& w = c.Widths;
  pts.reserve(input.size());
  w.reserve(input.size());
  for (size_t i = 0; i < input.size(); i++) {
    const float wi = widths.empty() ? 1.0f : widths[std::min(i, widths.size() - 1)];
    if (!pts.empty() && (input[i] - pts.back()).Length() < 1e-3f) continue;
    pts.push_back(input[i]);
    w.push_back(std::max(0.0f, wi));
  }
  if (loop && pts.size() > 2 && (pts.front() - pts.back()).Length() < 1e-3f) {
    pts.pop_back();
    w.pop_back();
  }
  const size_t n = pts.size();
  if (n < 2) return c;
  const bool closed = loop && n > 2;

  // Distance share along the line, for the colour gradient (scratch kept between calls: a
  // frame may draw thousands of lines).
  static thread_local std::vector<float> along;
  along.assign(n + 1, 0);
  for (size_t i = 1; i <= n; i++) {
    if (i == n && !closed) break;
    along[i] = along[i - 1] + (pts[i % n] - pts[i - 1]).Length();
  }
  const float total = closed ? along[n] : along[n - 1];

  auto segNormal = [&](size_t a, size_t b) {
    const Vector2 d = Normalised(pts[b] - pts[a]);
    return Vector2{-d.y, d.x};
  };
  // Four vertices per point across the line: outer rim, core edge, core edge, outer rim.
  // The rim fades to nothing over one pixel, which smooths the edges without a GPU.
  auto addPoint = [&](size_t i, float share) {
    Vector2 normal, miter;
    float miterScale = 1;
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    const size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    if (hasPrev && hasNext) {
      const Vector2 n0 = segNormal(prev, i), n1 = segNormal(i, next);
      miter = Normalised(n0 + n1);
      if (miter.Length() == 0) miter = n1;
      const float dot = miter.x * n1.x + miter.y * n1.y;
      // Sharp turns would send the mitre far out: cap it at four half-widths.
      miterScale = dot > 0.25f ? 1.0f / dot : 4.0f;
      normal = miter;
    } else {
      normal = hasNext ? segNormal(i, next) : segNormal(prev, i);
    }
    const float half = w[i] / 2;
    const float core = std::max(half - 0.5f, 0.0f);
    const float outer = half + 0.5f;
    // A line thinner than a pixel draws its core fainter instead of thinner.
    const float coreAlpha = half < 0.5f ? std::max(w[i], 0.0f) : 1.0f;
    const Rgba8 col = Mix(startColor, endColor, share);
    const Vector2 p = pts[i];
    const Vector2 nn = normal * miterScale;
    c.Vertices.push_back({p + nn * outer, WithAlpha(col, 0)});
    c.Vertices.push_back({p + nn * core, WithAlpha(col, coreAlpha)});
    c.Vertices.push_back({p - nn * core, WithAlpha(col, coreAlpha)});
    c.Vertices.push_back({p - nn * outer, WithAlpha(col, 0)});
  };
  const size_t rows = closed ? n + 1 : n;
  c.Vertices.reserve(rows * 4);
  c.Indices.reserve((rows - 1) * 18);
  for (size_t i = 0; i < n; i++) addPoint(i, total > 0 ? along[i] / total : 0);
  if (closed) addPoint(0, 1);  // the closing point carries the end colour
  for (size_t i = 0; i + 1 < rows; i++) {
    // A step in width over less than half a pixel (an arrow's shaft meeting its head) needs
    // no strip of its own: the rows either side of it meet edge to edge.
    if ((pts[(i + 1) % n] - pts[i]).Length() < 0.5f) continue;
    const int a = static_cast<int>(i * 4), b = static_cast<int>((i + 1) * 4);
    for (int k = 0; k < 3; k++) {
      c.Indices.insert(c.Indices.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
    }
  }
  return c;
}

namespace {

// The most points one segment of a thinned line replaces (bounds the work on long straights).
constexpr size_t THIN_SPAN = 12;

// Whether every point strictly between pts[from] and pts[to] lies within `tol` of the
// segment joining them.
bool WithinSegment(const std::vector<Vector2>& pts, size_t from, size_t to, float tol) {
  const Vector2 a = pts[from], d = pts[to] - a;
  const float len2 = d.x * d.x + d.y * d.y;
  for (size_t k = from + 1; k < to; k++) {
    const Vector2 v = pts[k] - a;
    const float t = len2 > 0 ? std::clamp((v.x * d.x + v.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector2 off = v - d * t;
    if (off.x * off.x + off.y * off.y > tol * tol) return false;
  }
  return true;
}

}  // namespace

void ThinLine(const std::vector<Vector2>& in, float tolerance, std::vector<Vector2>& out) {
  out.clear();
  if (in.size() <= 2) {
    out = in;
    return;
  }
  size_t a = 0;
  out.push_back(in[0]);
  while (a + 1 < in.size()) {
    size_t j = a + 1;
    while (j + 1 < in.size() && j + 1 - a <= THIN_SPAN && WithinSegment(in, a, j + 1, tolerance))
      j++;
    out.push_back(in[j]);
    a = j;
  }
}

}  // namespace ironstrait
