#pragma once
// The window the pictures and the injected-input tests open under SDL's offscreen driver:
// `width` x `height` points, hidden, drawn by the software renderer at one pixel a point, so
// every run on every machine draws the same picture. Clicks reach it as SDL events, the way a
// player's mouse gives them.
#include <SDL.h>

#include "platform/sdl/sdl_window.h"
#include "platform/ui/rect_transform.h"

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

// The left button pressed (SDL_MOUSEBUTTONDOWN) or let go (SDL_MOUSEBUTTONUP) at `x`, `y`.
inline void PushLeftButton(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(x);
  e.button.y = static_cast<int>(y);
  SDL_PushEvent(&e);
}

// A left-button click on the centre of `r`: pressed in one frame, released in the next, with
// `frame` run after each event is queued.
template <class StepFrame>
void ClickCentre(const Rect& r, StepFrame&& frame) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    PushLeftButton(type, r.x + r.width / 2, r.y + r.height / 2);
    frame();
  }
}

}  // namespace ironstrait::testing
