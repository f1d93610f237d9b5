/*
 * Answers for the screen, touch and clipboard by asking SDL or the window at the time of the call,
 * so these answers are not cached here. Orientation wishes go to the base class first, then
 * ApplyHint turns requested_ and allowed_ into SDL's hint, and on a desktop the window may be
 * reshaped too. Quitting is just an event put in SDL's queue, acted on by whoever reads that
 * queue.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace ironstrait {

namespace {
SDL_Window* Native(const SdlWindow& w) { return static_cast<SDL_Window*>(w.NativeWindow()); }
}  // namespace

Vector2i SdlDevice::ScreenSize() const { return window_.PixelSize(); }

RectF SdlDevice::SafeArea() const {
  const Vector2i s = window_.PixelSize();
  return {0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
}

ScreenOrientation SdlDevice::Orientation() const {
  if (IsMobile()) {
    // SDL gives a negative index when it cannot tell the display; the first display is then used.
    const int display = Native(window_) ? SDL_GetWindowDisplayIndex(Native(window_)) : 0;
    switch (SDL_GetDisplayOrientation(std::max(0, display))) {
      case SDL_ORIENTATION_PORTRAIT:
        return ScreenOrientation::Portrait;
      case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return ScreenOrientation::PortraitUpsideDown;
      case SDL_ORIENTATION_LANDSCAPE:
        return ScreenOrientation::LandscapeLeft;
      case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return ScreenOrientation::LandscapeRight;
      default:
        break;
    }
  }
  // Reached on desktops, and on phones whose display reports no known orientation.
  return OrientationFromShape(window_.PixelSize());
}

// One requested orientation becomes the whole hint. Otherwise the permitted ones are listed with
// spaces between, for example "LandscapeLeft LandscapeRight". If none is permitted, the hint set
// earlier stays as it was.
void SdlDevice::ApplyHint() {
  std::string hint;
  auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!hint.empty()) hint += ' ';
    hint += name;
  };
  switch (requested_) {
    case ScreenOrientation::Portrait:
      hint = "Portrait";
      break;
    case ScreenOrientation::PortraitUpsideDown:
      hint = "PortraitUpsideDown";
      break;
    case ScreenOrientation::LandscapeLeft:
      hint = "LandscapeLeft";
      break;
    case ScreenOrientation::LandscapeRight:
      hint = "LandscapeRight";
      break;
    default:
      // The slots of allowed_ are portrait, upside down, left, right; the landscape names are put
      // first in the hint.
      add(allowed_[2], "LandscapeLeft");
      add(allowed_[3], "LandscapeRight");
      add(allowed_[0], "Portrait");
      add(allowed_[1], "PortraitUpsideDown");
      break;
  }
  if (!hint.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
}

void SdlDevice::SetAutoRotation(bool portrait, bool upsideDown, bool left, bool right) {
  DeviceServices::SetAutoRotation(portrait, upsideDown, left, right);
  ApplyHint();
}

void SdlDevice::RequestOrientation(ScreenOrientation o) {
  // ApplyHint takes no argument and reads the stored request, so the base class has to take it in
  // first.
  DeviceServices::RequestOrientation(o);
  ApplyHint();
  if (IsMobile() || Native(window_) == nullptr) return;
  // A desktop window shows the orientation asked for by its shape.
  const bool wantPortrait =
      o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
  const bool wantLandscape =
      o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  int w = 0, h = 0;
  SDL_GetWindowSize(Native(window_), &w, &h);
  // A square window, or one already of the wanted shape, is left alone.
  if ((wantPortrait && w > h) || (wantLandscape && h > w)) {
    SDL_Rect usable{0, 0, h, w};
    const int display = SDL_GetWindowDisplayIndex(Native(window_));
    // When the usable area cannot be read, the swapped size itself stands in for it, which makes
    // the fit 1.
    if (SDL_GetDisplayUsableBounds(std::max(0, display), &usable) != 0) usable = {0, 0, h, w};
    // Keep the shape's proportions while fitting the display.
    const float fit =
        std::min({1.0f, static_cast<float>(usable.w) / h, static_cast<float>(usable.h) / w});
    // Width and height change places here. A 1600x800 window asked for portrait on a usable
    // 1920x1200 would be 800x1600; the fit is 1200/1600 = 0.75, giving 600x1200.
    window_.Resize(std::max(1, static_cast<int>(h * fit)), std::max(1, static_cast<int>(w * fit)));
  }
}

bool SdlDevice::TouchSupported() const { return SDL_GetNumTouchDevices() > 0; }

std::string SdlDevice::Platform() const { return SDL_GetPlatform(); }

std::string SdlDevice::Clipboard() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated this text for the caller, so it is freed once copied.
  SDL_free(text);
  return out;
}

bool SdlDevice::SetClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

void SdlDevice::Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  // SDL copies the event into its queue, so the local one may go out of scope.
  SDL_PushEvent(&e);
}

void SdlDevice::MoveToBackground() {
#ifdef __ANDROID__
  SDL_AndroidBackButton();
#else
  if (Native(window_)) SDL_MinimizeWindow(Native(window_));
#endif
}

bool SdlDevice::OpenWebAddress(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("Device: the browser could not be opened: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace ironstrait
