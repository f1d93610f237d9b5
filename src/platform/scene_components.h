#pragma once
// The plain drawable components of the scene: a sprite and a world-space text label. They
// hold what a screen shows; the renderer reads them when it draws (render/components.h
// holds the other kinds), and tests read them to see what is shown.
#include <memory>
#include <string>

#include "platform/render/geometry.h"
#include "platform/scene.h"

namespace ironstrait {

// How a sprite meets the sprite masks: not at all, shown only inside them, or only outside.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
 public:
  std::string Sprite;  // the picture's name (data/art/NAME.svg or .png); empty draws nothing
  int SortingOrder = 0;
  Colour Color;  // tint, multiplied into the picture
  bool Enabled = true;
  // World units covered before the object's scale (a negative scale mirrors the picture).
  Vector2 Size{1, 1};
  MaskInteraction Mask = MaskInteraction::None;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<SpriteRenderer>(*this);
  }
};

enum class TextAnchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// Text placed in the world: its height is FontSize world units (times the object's
// vertical scale), anchored at the object's position.
class TextLabel : public Component {
 public:
  std::string Text;
  Colour Color;
  bool Enabled = true;
  float FontSize = 0.3f;
  TextAnchor Anchor = TextAnchor::Centre;
  bool Bold = false;
  // A dark rim a pixel wide around the glyphs, so labels read over any background.
  bool Outline = false;
  Colour OutlineColor{0, 0, 0, 0.8f};
  int SortingOrder = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextLabel>(*this); }
};

}  // namespace ironstrait
