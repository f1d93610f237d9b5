#pragma once
// The window the pictures and the injected-input tests open under SDL's offscreen driver:
// `width` x `height` points, hidden, drawn by the software renderer at one pixel a point, so
// every run on every machine draws the same picture.
#include <SDL.h>

#include "platform/sdl/sdl_window.h"

namespace ironstrait::testing {

inline WindowSettings OffscreenWindowSettings(int width, int height) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  WindowSettings settings;
  settings.Width = width;
  settings.Height = height;
  settings.Software = true;
  settings.Visible = false;
  settings.HighDpi = false;
  return settings;
}

}  // namespace ironstrait::testing
