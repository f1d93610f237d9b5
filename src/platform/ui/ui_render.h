#pragma once
// The toolkit over the renderer: text measured by the drawing backend's fonts, and the
// interface painted into a frame's draw list after the cameras.
#include "platform/render/backend.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_painter.h"

namespace ironstrait {

// Measures with the backend's fonts at the pixel size text is drawn (font size times the
// canvas scale, which the layout pass and the painter set), so wrapping and columns match
// the pixels.
class BackendTextMeasure : public TextMeasure {
 public:
  explicit BackendTextMeasure(RenderBackend& backend) : backend_(backend) {}
  float Width(std::string_view utf8, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override;

 private:
  RenderBackend& backend_;
};

class ScreenUiPainter : public UiPainter {
 public:
  ScreenUiPainter(ScreenPainter& painter, RenderBackend& backend)
      : painter_(painter), backend_(backend) {}
  void FillRect(const Rect& r, Colour c) override;
  bool DrawSprite(const std::string& sprite, const Rect& r, Colour tint) override;
  float SpriteAspect(const std::string& sprite) override;
  void DrawText(const std::string& utf8, float x, float top, float sizePixels, Colour colour,
                bool bold) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;

 private:
  ScreenPainter& painter_;
  RenderBackend& backend_;
};

}  // namespace ironstrait
