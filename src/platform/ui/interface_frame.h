#pragma once
// One screen's interface in the frame loop: its canvases follow the screen's size, get a
// layout pass, take the frame's pointer and keyboard input, and are drawn over the cameras
// in sorting order. Text is measured with the drawing backend's fonts when one is given.
#include <memory>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_render.h"

namespace ironstrait {

class InterfaceFrame {
 public:
  explicit InterfaceFrame(RenderBackend* fonts = nullptr);
  ~InterfaceFrame();
  InterfaceFrame(const InterfaceFrame&) = delete;
  InterfaceFrame& operator=(const InterfaceFrame&) = delete;

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);

  // Sizes and lays out every canvas for a screen of `screen` pixels, then routes the input.
  void Update(const Input& input, float deltaSeconds, Vector2i screen);
  // Paints the shown canvases, lowest sorting order first.
  void Draw(ScreenPainter& painter, RenderBackend& backend);

  EventSystem& Events() { return events_; }

 private:
  std::vector<Canvas*> canvases_;
  EventSystem events_;
  std::unique_ptr<BackendTextMeasure> measure_;
};

}  // namespace ironstrait
