#pragma once
// Drawing the interface. The painter is what a renderer offers the interface: filled
// rectangles, pictures, text runs and clipping, all in window pixels (y down). DrawCanvas
// walks a canvas's tree in order (later objects over earlier ones) and paints each shown
// element through it.
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/rect_transform.h"

namespace ironstrait {

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void FillRect(const Rect& pixels, Colour colour) = 0;
  // A named picture scaled into `pixels` (already fitted when its aspect is kept).
  // Returns false when there is no such picture; the rectangle is then left empty.
  virtual bool DrawSprite(const std::string& sprite, const Rect& pixels, Colour tint) = 0;
  // Width over height of a picture, or 0 when unknown.
  virtual float SpriteAspect(const std::string& sprite) = 0;
  // One run of text whose line top-left corner is at (x, top).
  virtual void DrawText(const std::string& utf8, float x, float top, float sizePixels,
                        Colour colour, bool bold) = 0;
  // Clipping nests: each new rectangle is cut to the ones before it.
  virtual void PushClip(const Rect& pixels) = 0;
  virtual void PopClip() = 0;
};

void DrawCanvas(const Canvas& canvas, UiPainter& painter);

// A painter that records what it is asked, for tests.
class RecordingPainter : public UiPainter {
 public:
  struct Command {
    enum class Kind { Fill, Sprite, Text, PushClip, PopClip } kind;
    Rect rect;
    Colour colour;
    std::string text;  // sprite name or the text run
    float size = 0;
  };
  std::vector<Command> commands;
  void FillRect(const Rect& r, Colour c) override {
    commands.push_back({Command::Kind::Fill, r, c, "", 0});
  }
  bool DrawSprite(const std::string& s, const Rect& r, Colour c) override {
    commands.push_back({Command::Kind::Sprite, r, c, s, 0});
    return true;
  }
  float SpriteAspect(const std::string&) override { return 1; }
  void DrawText(const std::string& t, float x, float top, float size, Colour c, bool) override {
    commands.push_back({Command::Kind::Text, {x, top, 0, 0}, c, t, size});
  }
  void PushClip(const Rect& r) override {
    commands.push_back({Command::Kind::PushClip, r, {}, "", 0});
  }
  void PopClip() override { commands.push_back({Command::Kind::PopClip, {}, {}, "", 0}); }
};

}  // namespace ironstrait
