#pragma once
// Input put into SDL's event queue as the system would put it: a mouse, a touch screen and a
// keyboard worked by a script instead of a hand. Scripted sessions of the game program and the
// end-to-end tests play through these, so what they exercise is the path a player's input
// takes. Positions are drawable pixels, as the renderer draws and the game's input reports.
#include <string>

#include "platform/sdl/sdl_window.h"

namespace ironstrait {

class SdlInjector {
 public:
  explicit SdlInjector(const SdlWindow& window) : window_(window) {}

  void MouseMove(float x, float y);
  // Where the game reads a mouse put at (x, y): SDL carries the mouse in whole points, so a
  // click aimed between pixels lands on the point's corner. A check of what a click will hit
  // asks here, so it looks where the click lands.
  Vector2 MouseLandsAt(float x, float y) const;
  // The left button (or another: 1 left, 2 middle, 3 right) pressed or let go at (x, y).
  void MouseButton(float x, float y, bool down, int button = 1);
  // Notches of the wheel, forward positive, with the pointer at (x, y).
  void Wheel(float x, float y, float notches);
  // A finger of the touch screen put down, moved or lifted at (x, y).
  enum class Finger { Down, Move, Up };
  void Touch(long long finger, float x, float y, Finger phase);
  // A key by SDL's name ("a", "return", "left", "f12"); false when SDL knows no such key.
  bool Key(const std::string& name, bool down);
  // Text typed on the keyboard, or handed over whole by an on-screen keyboard's paste: what
  // the system sends to a text field that is being edited (UTF-8).
  void Text(const std::string& utf8);

 private:
  const SdlWindow& window_;
};

}  // namespace ironstrait
