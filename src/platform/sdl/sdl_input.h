#pragma once
// SDL's events as the game's input. Mouse events that SDL makes up from touches are
// dropped (the touch itself arrives as a finger), and so are the touches it makes up from
// the mouse: a touch never also arrives as a mouse click, and a real mouse always takes
// the mouse path, so a touchscreen laptop keeps its mouse.
//
// Positions are drawable pixels (window points times the pixel density), as the
// renderer draws. Wheel: one notch is 1.0 on the vertical axis, forward (away from the
// user) positive, whatever the system's "natural scrolling" setting; smooth wheels and
// touchpads give fractions of a notch.
#include <string>

#include "platform/input/input.h"
#include "platform/sdl/sdl_window.h"

namespace ironstrait {

// The game's event for one SDL event; false when it is not input or is one of the
// made-up events above. Finger positions (fractions of the window) are scaled to
// `pixelSize`, mouse positions (window points) by `density`.
bool TranslateSdlEvent(const SDL_Event& event, Vector2 pixelSize, float density, InputEvent& out);

// SDL's name of a key in lower case ("a", "return", "keypad 1").
std::string SdlKeyName(int sdlKeycode);

// Feeds the window's events to an input state while it lives. The frame loop calls
// input.BeginFrame() before the window pumps its events.
class SdlInput : public SdlEventListener {
 public:
  SdlInput(SdlWindow& window, Input& input);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  void OnSdlEvent(const SDL_Event& event) override;

 private:
  SdlWindow& window_;
  Input& input_;
};

}  // namespace ironstrait
