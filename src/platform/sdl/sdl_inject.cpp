/*
 * Builds SDL events by hand and pushes them onto SDL's queue, so a call returns before the game
 * has seen its input. Mouse positions are turned from drawable pixels into whole window points,
 * and finger positions into fractions of the window. TranslateSdlEvent undoes both, so the two
 * sides must be changed together.
 */
#include "platform/sdl/sdl_inject.h"

#include <SDL.h>

#include <algorithm>

namespace ironstrait {

namespace {

// The touch device the script's fingers belong to (SDL's own ids are never this small).
constexpr SDL_TouchID SCRIPT_TOUCH = 7;

Uint32 WindowId(const SdlWindow& window) {
  return SDL_GetWindowID(static_cast<SDL_Window*>(window.NativeWindow()));
}

// The fraction is cut off, not rounded, and the floor on density avoids dividing by zero.
int Points(float px, float density) { return static_cast<int>(px / std::max(density, 0.01f)); }

}  // namespace

// Goes through the same Points as the pushed events and scales back: at density 2, x = 101 becomes
// point 50 and is read as 100.
Vector2 SdlInjector::MouseLandsAt(float x, float y) const {
  const float density = window_.PixelDensity();
  return {static_cast<float>(Points(x, density)) * density,
          static_cast<float>(Points(y, density)) * density};
}

void SdlInjector::MouseMove(float x, float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = WindowId(window_);
  // This must not be SDL_TOUCH_MOUSEID, or TranslateSdlEvent would drop the event as made up from
  // a touch.
  e.motion.which = 0;
  e.motion.x = Points(x, window_.PixelDensity());
  e.motion.y = Points(y, window_.PixelDensity());
  SDL_PushEvent(&e);
}

void SdlInjector::MouseButton(float x, float y, bool down, int button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = WindowId(window_);
  e.button.which = 0;
  e.button.button = static_cast<Uint8>(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = Points(x, window_.PixelDensity());
  e.button.y = Points(y, window_.PixelDensity());
  SDL_PushEvent(&e);
}

void SdlInjector::Wheel(float x, float y, float notches) {
  // The wheel event built below is given no position, so the pointer is moved there first.
  MouseMove(x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = WindowId(window_);
  e.wheel.which = 0;
  // Half a notch is cut to 0 here; preciseY keeps the 0.5, and TranslateSdlEvent looks at that
  // first.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.preciseY = notches;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void SdlInjector::Touch(long long finger, float x, float y, Finger phase) {
  const Vector2i size = window_.PixelSize();
  SDL_Event e{};
  e.type = phase == Finger::Down ? SDL_FINGERDOWN
           : phase == Finger::Up ? SDL_FINGERUP
                                 : SDL_FINGERMOTION;
  e.tfinger.touchId = SCRIPT_TOUCH;
  e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
  // A window of no size gives 0 instead of a division by zero. In one 800 pixels wide, x = 400
  // becomes 0.5.
  e.tfinger.x = size.x > 0 ? x / static_cast<float>(size.x) : 0;
  e.tfinger.y = size.y > 0 ? y / static_cast<float>(size.y) : 0;
  e.tfinger.pressure = phase == Finger::Up ? 0.0f : 1.0f;
  e.tfinger.windowID = WindowId(window_);
  SDL_PushEvent(&e);
}

bool SdlInjector::Key(const std::string& name, bool down) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  // An unknown name pushes nothing.
  if (key == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = WindowId(window_);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&e);
  return true;
}

void SdlInjector::Text(const std::string& utf8) {
  // An event carries at most 31 bytes: longer text goes as several, each cut at a whole
  // character, as the system sends a long paste.
  constexpr size_t ROOM = sizeof(SDL_TextInputEvent::text) - 1;
  for (size_t at = 0; at < utf8.size();) {
    size_t n = std::min(ROOM, utf8.size() - at);
    // Steps back while the first byte left out is a continuation byte (10xxxxxx). With 30 plain
    // letters followed by a two-byte character, the cut moves from 31 to 30 and that character
    // opens the next event.
    while (n > 0 && at + n < utf8.size() &&
           (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80)
      n--;
    // Malformed text with no character start to cut at would loop here for ever; the rest is
    // dropped instead.
    if (n == 0) break;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = WindowId(window_);
    utf8.copy(e.text.text, n, at);
    SDL_PushEvent(&e);
    at += n;
  }
}

}  // namespace ironstrait
