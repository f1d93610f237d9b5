#pragma once
// Plain 2D geometry shared by the renderer, its backends and the interface toolkit.
//
// Coordinates: the world is y-up (a larger y is further north); screen pixels are y-down
// from the window's top-left corner, as pointer positions arrive. Viewport rectangles are
// fractions of the screen measured from its bottom-left corner, y-up, like the world.
#include <cmath>
#include <cstdint>

#include "platform/scene.h"

namespace ironstrait {

struct Vector2 {
  float x = 0, y = 0;
  bool operator==(const Vector2&) const = default;
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector2i {
  int x = 0, y = 0;
  bool operator==(const Vector2i&) const = default;
};

// An axis-aligned rectangle: its lower corner (x, y) and its size. In pixels the "lower"
// corner is the top-left one, since pixels count down.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectF&) const = default;
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // The overlap of two rectangles (empty when they do not meet).
  RectF Intersect(const RectF& o) const {
    const float x0 = std::fmax(x, o.x), y0 = std::fmax(y, o.y);
    const float x1 = std::fmin(x + w, o.x + o.w), y1 = std::fmin(y + h, o.y + o.h);
    return RectF{x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
  }
};

// An 8-bit-per-channel colour, as pixels and backends hold it.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba8&) const = default;
};

inline uint8_t ToByte(float v) {
  const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<uint8_t>(std::lround(c * 255.0f));
}
inline Rgba8 ToRgba8(const Colour& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
inline Colour ToColour(Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// Channel-wise product (a tint applied to a colour).
inline Colour operator*(const Colour& a, const Colour& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Colour Lerp(const Colour& a, const Colour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Composition reads right to left.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Translation, then rotation by `degrees` anticlockwise, then scale (applied first).
  static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The anticlockwise angle of the x axis, in degrees.
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
  // Scale along the transformed x and y axes; y is negative when the map mirrors.
  Vector2 Scale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float det = a * d - b * c;
    return {sx, sx > 0 ? det / sx : 0};
  }
};

// The transform of an object in the world: its own position, rotation and scale, inside
// those of its parents.
Affine2D WorldTransform(const SceneObject& object);

}  // namespace ironstrait
