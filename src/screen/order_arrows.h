#pragma once
// The shapes drawn on the map for orders and reach: an arrow's line with its head, and the
// ring of a range circle.
#include <memory>

#include "platform/render/components.h"
#include "platform/scene.h"

namespace ironstrait {

// An arrow's shape on its line renderer: a shaft, a step out to the head, and a point.
class LineRendererArrow : public Component {
 public:
  static constexpr float HEAD_LENGTH = 0.4f;  // scene units
  static constexpr float SHAFT_WIDTH = 0.4f;  // relative to the head's width
  float PercentHead = 0.4f;
  Vector3 ArrowOrigin;
  Vector3 ArrowTarget;
  LineRenderer* cachedLineRenderer = nullptr;

  void UpdateArrow();
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<LineRendererArrow>(*this);
    c->cachedLineRenderer = nullptr;
    return c;
  }
};

// A ring of `radius` kilometres drawn with `segments` straight pieces.
class RangeCircleRenderer : public Component {
 public:
  LineRenderer* lr = nullptr;
  int segments = 4;
  float radius = 2;  // km

  void SetupCircle(Vector3 CentrePos);
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<RangeCircleRenderer>(*this);
    c->lr = nullptr;
    return c;
  }
};

// Marks a circle object; it has no behaviour of its own.
class CircleRenderer : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<CircleRenderer>(*this);
  }
};

}  // namespace ironstrait
