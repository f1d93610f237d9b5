#pragma once
// The frame's input: touches, the mouse, the wheel and the keyboard, fed by a backend (SDL,
// or a test) as plain events and read by the interface, the map camera and the shortcuts.
//
// Positions are window pixels with the origin at the top-left corner, y growing downwards.
// The wheel axis counts notches: one notch of a wheel turned forward (away from the user)
// gives +1 on the vertical axis; high-resolution wheels give fractions of a notch.
//
// A touch never also arrives as a mouse click: the backend drops the mouse events a system
// makes up from touches. The mouse path stays live beside touches, so a touchscreen
// laptop keeps its mouse.
#include <string>
#include <vector>

#include "platform/render/geometry.h"

namespace ironstrait {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  long long fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;  // window pixels
  Vector2 deltaPosition;
};

// Key names are SDL's key names in lower case: "a", "1", "return", "tab", "left",
// "keypad 1", "f1", "space", "escape", "backspace".
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMotion,
    FingerUp,
    MouseButtonDown,
    MouseButtonUp,
    MouseMotion,
    Wheel,
    KeyDown,
    KeyUp,
    TextInput
  };
  Kind kind = Kind::MouseMotion;
  long long fingerId = 0;
  int button = 0;  // 0 left, 1 right, 2 middle
  Vector2 position;
  Vector2 wheel;  // notches; +y forward
  std::string key;
  bool repeat = false;  // a key held down and repeating
  bool ctrl = false, shift = false, alt = false;
  std::string text;  // TextInput: UTF-8
};

class Input {
 public:
  static constexpr int MOUSE_LEFT = 0;
  static constexpr int MOUSE_RIGHT = 1;
  static constexpr int MOUSE_MIDDLE = 2;
  static constexpr int MOUSE_BUTTONS = 3;

  // Starts a frame: touches that ended are dropped, the others turn stationary, and the
  // per-frame presses, releases, wheel and text are cleared. Events fed after this belong
  // to the new frame.
  void BeginFrame();
  void Feed(const InputEvent& event);

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th touch, in the order the fingers went down; i must be below TouchCount().
  const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return mousePosition_; }
  // Notches turned this frame (x: tilt or horizontal wheel, y: forward positive).
  Vector2 MouseScrollDelta() const { return wheel_; }
  // A finger touched down or the left mouse button was pressed in this frame.
  bool PrimaryPointerPressedThisFrame() const;

  bool GetKey(const std::string& key) const;
  bool GetKeyDown(const std::string& key) const;
  bool GetKeyUp(const std::string& key) const;
  // Key-down events of this frame in order, repeats included (text fields use them).
  const std::vector<InputEvent>& KeyEvents() const { return keyEvents_; }
  // Text typed this frame (UTF-8), in order.
  const std::string& TextTyped() const { return text_; }
  // Key-down and typed-text events of this frame in the order they came (text editing).
  const std::vector<InputEvent>& EditEvents() const { return editEvents_; }

  // Whether any touch was ever seen; the map camera reads it to pick its gestures.
  bool TouchSeen() const { return touchSeen_; }
  // Whether a mouse event was ever seen (phones have none; the pointer there is a finger).
  bool MouseSeen() const { return mouseSeen_; }

  void Reset();

 private:
  Touch* FindTouch(long long fingerId);

  std::vector<Touch> touches_;
  bool mouseHeld_[MOUSE_BUTTONS] = {};
  bool mouseDown_[MOUSE_BUTTONS] = {};
  bool mouseUp_[MOUSE_BUTTONS] = {};
  Vector2 mousePosition_;
  Vector2 wheel_;
  bool fingerDownThisFrame_ = false;
  bool touchSeen_ = false;
  bool mouseSeen_ = false;
  std::vector<std::string> keysHeld_;
  std::vector<std::string> keysDown_;
  std::vector<std::string> keysUp_;
  std::vector<InputEvent> keyEvents_;
  std::vector<InputEvent> editEvents_;
  std::string text_;
};

}  // namespace ironstrait
