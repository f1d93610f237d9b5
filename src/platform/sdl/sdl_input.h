#pragma once
// SDL's events as the game's input. Mouse events that SDL makes up from touches are
// dropped (the touch itself arrives as a finger), and so are the touches it makes up from
// the mouse: a touch never also arrives as a mouse click, and a real mouse always takes
// the mouse path, so a touchscreen laptop keeps its mouse.
//
// Wheel: one notch is 1.0 on the vertical axis, forward (away from the user) positive,
// whatever the system's "natural scrolling" setting; smooth wheels and touchpads give
// fractions of a notch.
#include <SDL.h>

#include <functional>

#include "platform/input/input.h"

namespace ironstrait {

// The game's event for one SDL event; false when it is not input or is one of the
// made-up events above. Finger positions are scaled to `windowSize` (window pixels).
bool TranslateSdlEvent(const SDL_Event& event, Vector2 windowSize, InputEvent& out);

// SDL's name of a key in lower case ("a", "return", "keypad 1").
std::string SdlKeyName(SDL_Keycode key);

// Takes every waiting SDL event: input goes to `input` (call its BeginFrame first), the
// rest to `other` when given. Returns false once the window was asked to close.
bool PumpSdlEvents(Input& input, Vector2 windowSize,
                   const std::function<void(const SDL_Event&)>& other = {});

}  // namespace ironstrait
