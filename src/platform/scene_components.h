#pragma once
// The plain drawable components of the headless scene. They hold what a screen shows;
// the front end reads them when it draws, and tests read them to see what is shown.
#include <memory>
#include <string>

#include "platform/scene.h"

namespace ironstrait {

class SpriteRenderer : public Component {
 public:
  std::string Sprite;  // the sprite's name
  int SortingOrder = 0;
  Colour Color;
  bool Enabled = true;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<SpriteRenderer>(*this);
  }
};

class TextLabel : public Component {
 public:
  std::string Text;
  Colour Color;
  bool Enabled = true;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextLabel>(*this); }
};

}  // namespace ironstrait
