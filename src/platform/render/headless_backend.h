#pragma once
// The backend with no pixels: it keeps each frame's draw list for tests to read, measures
// text with a fixed advance, and knows the pictures that exist in the art folder.
#include <string>

#include "platform/render/backend.h"
#include "platform/render/pictures.h"

namespace ironstrait {

class HeadlessBackend : public RenderBackend {
 public:
  explicit HeadlessBackend(Vector2i size = {1280, 720}) : size_(size) {}

  Vector2i OutputSize() const override { return size_; }
  void SetOutputSize(Vector2i size) { size_ = size; }
  void Render(const DrawList& list) override {
    last_ = list;
    ++frames_;
  }
  // Each character advances 0.6 of the height; lines are 1.2 heights apart.
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold,
                      float wrapWidth = 0) override;
  std::optional<Vector2> PictureSize(std::string_view name) override;
  // There are no pixels to write.
  using RenderBackend::SaveScreenshot;
  bool SaveScreenshot(const std::string&, std::string* why) override {
    if (why) *why = "nothing is painted without a window";
    return false;
  }

  const DrawList& LastFrame() const { return last_; }
  int FramesRendered() const { return frames_; }

 private:
  Vector2i size_;
  DrawList last_;
  int frames_ = 0;
};

// A window without a display, for headless runs of the game program.
class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(Vector2i size = {1280, 720}) : backend_(size) {}
  Vector2i PixelSize() const override { return backend_.OutputSize(); }
  float PixelDensity() const override { return 1; }
  float DotsPerInch() const override { return 96; }
  bool PumpEvents() override { return !closed_; }
  RenderBackend& Backend() override { return backend_; }
  void Resize(int width, int height) override { backend_.SetOutputSize({width, height}); }
  void SetTitle(const std::string&) override {}
  void Close() { closed_ = true; }
  HeadlessBackend& Headless() { return backend_; }

 private:
  HeadlessBackend backend_;
  bool closed_ = false;
};

}  // namespace ironstrait
