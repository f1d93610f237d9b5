#pragma once
// What a drawing backend offers: paint a frame's draw list, measure text, know pictures,
// and write what it showed to a PNG. The SDL backend (platform/sdl) paints a window; the
// headless backend (headless_backend.h) records lists for tests and has no pixels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"

namespace ironstrait {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The drawable size in pixels.
  virtual Vector2i OutputSize() const = 0;
  // Paints the list on a fresh frame and shows it.
  virtual void Render(const DrawList& list) = 0;
  // The size in pixels that Text with this height takes (one line, or wrapped when
  // wrapWidth > 0).
  virtual Vector2 MeasureText(std::string_view text, float pixelSize, bool bold,
                              float wrapWidth = 0) = 0;
  // A picture's own size (an SVG's view box, a PNG's pixels); nothing when it is missing.
  virtual std::optional<Vector2> PictureSize(std::string_view name) = 0;
  // Writes the last painted frame as a PNG: the picture is made whole in memory, then written
  // beside its place and renamed over it, so a write that fails (a full disk, a file-size
  // limit) keeps the picture that was there. False when it failed, `why` then saying why in
  // a few words ("File too large", "a folder is in the way").
  virtual bool SaveScreenshot(const std::string& path, std::string* why) = 0;
  bool SaveScreenshot(const std::string& path) { return SaveScreenshot(path, nullptr); }
};

// The window the game runs in. The frame loop asks it for events each frame.
class Window {
 public:
  virtual ~Window() = default;
  // Drawable pixels (larger than the window's points on a high-density display).
  virtual Vector2i PixelSize() const = 0;
  // Drawable pixels per window point (1 on an ordinary display).
  virtual float PixelDensity() const = 0;
  // Pixels per inch of the display, for physical sizes (touch targets, text on a phone).
  virtual float DotsPerInch() const = 0;
  // Handles pending events; false once the window was asked to close.
  virtual bool PumpEvents() = 0;
  virtual RenderBackend& Backend() = 0;
  // Asks for a new size in window points (a portrait or landscape test window).
  virtual void Resize(int width, int height) = 0;
  virtual void SetTitle(const std::string& title) = 0;
};

}  // namespace ironstrait
