/*
 * Turns SDL events into the game's own and feeds them to an Input. SdlInput registers itself with
 * the window, which then hands it events; TranslateSdlEvent decides from the event, the window's
 * size and its density alone, and what it accepts is fed on. The window and the input are held by
 * reference, and the destructor still calls the window, so the window must outlive this listener.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace ironstrait {

std::string SdlKeyName(int key) {
  std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(key));
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of non-ASCII names can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

namespace {
// Buttons other than these three give -1, which makes TranslateSdlEvent drop the event.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return Input::MOUSE_LEFT;
    case SDL_BUTTON_RIGHT:
      return Input::MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE:
      return Input::MOUSE_MIDDLE;
    default:
      return -1;
  }
}
void Modifiers(Uint16 mod, InputEvent& out) {
  out.ctrl = (mod & KMOD_CTRL) != 0;
  out.shift = (mod & KMOD_SHIFT) != 0;
  out.alt = (mod & KMOD_ALT) != 0;
}
}  // namespace

// The result is cleared first, yet it may be partly filled when false is returned, as for a key
// without a name. Use it after true only.
bool TranslateSdlEvent(const SDL_Event& e, Vector2 size, float density, InputEvent& out) {
  using K = InputEvent::Kind;
  out = InputEvent{};
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      out.kind = e.type == SDL_FINGERDOWN ? K::FingerDown
                 : e.type == SDL_FINGERUP ? K::FingerUp
                                          : K::FingerMotion;
      out.fingerId = static_cast<long long>(e.tfinger.fingerId);
      out.position = {e.tfinger.x * size.x, e.tfinger.y * size.y};
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      const int b = GameButton(e.button.button);
      if (b < 0) return false;
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseButtonDown : K::MouseButtonUp;
      out.button = b;
      // A mouse at point 400 with density 2 is reported at pixel 800.
      out.position = {static_cast<float>(e.button.x) * density,
                      static_cast<float>(e.button.y) * density};
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.kind = K::MouseMotion;
      out.position = {static_cast<float>(e.motion.x) * density,
                      static_cast<float>(e.motion.y) * density};
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // With flipped scrolling SDL reports the values reversed: a forward notch comes as -1 and is
      // turned back to 1 here.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.kind = K::Wheel;
      out.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      // Events pushed by hand may carry only the whole notches.
      if (out.wheel.x == 0 && e.wheel.x != 0) out.wheel.x = static_cast<float>(e.wheel.x) * flip;
      // Used when the precise value is 0, so a fraction such as 0.5 is not replaced by its whole
      // part.
      if (out.wheel.y == 0 && e.wheel.y != 0) out.wheel.y = static_cast<float>(e.wheel.y) * flip;
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
      out.key = SdlKeyName(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      Modifiers(e.key.keysym.mod, out);
      // The name is how the game identifies a key, so one SDL cannot name is left out.
      return !out.key.empty();
    case SDL_TEXTINPUT:
      out.kind = K::TextInput;
      out.text = e.text.text;
      return true;
    default:
      return false;
  }
}

SdlInput::SdlInput(SdlWindow& window, Input& input) : window_(window), input_(input) {
  window_.AddListener(this);
}
SdlInput::~SdlInput() { window_.RemoveListener(this); }

void SdlInput::OnSdlEvent(const SDL_Event& e) {
  // Read afresh for each event, so finger positions follow a window that was resized.
  const Vector2i px = window_.PixelSize();
  InputEvent ie;
  if (TranslateSdlEvent(e, {static_cast<float>(px.x), static_cast<float>(px.y)},
                        window_.PixelDensity(), ie))
    input_.Feed(ie);
}

}  // namespace ironstrait
