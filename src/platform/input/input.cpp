/*
 * Turns a stream of input events into state that can be queried for one frame. BeginFrame must
 * come first, then Feed for each event of the frame, then the getters. Held buttons and keys,
 * positions and the seen flags carry over between frames, while presses, releases, wheel, text and
 * event lists last for one.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace ironstrait {

namespace {
bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
bool ValidButton(int button) { return button >= 0 && button < Input::MOUSE_BUTTONS; }
}  // namespace

void Input::BeginFrame() {
  // An ended touch stays listed through the frame of its release, so readers can see the Ended
  // phase once.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (int b = 0; b < MOUSE_BUTTONS; ++b) mouseDown_[b] = mouseUp_[b] = false;
  wheel_ = {};
  fingerDownThisFrame_ = false;
  keysDown_.clear();
  keysUp_.clear();
  keyEvents_.clear();
  editEvents_.clear();
  text_.clear();
}

// Ended touches are skipped, so a finger id that comes down again within the frame of its release
// gets a new entry beside the old one.
Touch* Input::FindTouch(long long fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
  return nullptr;
}

void Input::Feed(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::FingerDown: {
      touchSeen_ = true;
      fingerDownThisFrame_ = true;
      if (Touch* t = FindTouch(e.fingerId)) {
        // A lost up event: the finger starts over.
        t->phase = TouchPhase::Began;
        t->position = e.position;
        t->deltaPosition = {};
        break;
      }
      touches_.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, {}});
      break;
    }
    case K::FingerMotion:
      if (Touch* t = FindTouch(e.fingerId)) {
        // Several motions in a frame add up: from x 10 to 14 and then 19, the delta is 4 + 5 = 9.
        t->deltaPosition.x += e.position.x - t->position.x;
        t->deltaPosition.y += e.position.y - t->position.y;
        t->position = e.position;
        // A touch that began this frame stays Began so the press is not missed.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case K::FingerUp:
      if (Touch* t = FindTouch(e.fingerId)) {
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      }
      break;
    case K::MouseButtonDown:
      mouseSeen_ = true;
      mousePosition_ = e.position;
      // An event for a button outside 0 to 2 still moves the pointer but sets no button state.
      if (ValidButton(e.button)) {
        mouseHeld_[e.button] = true;
        mouseDown_[e.button] = true;
      }
      break;
    case K::MouseButtonUp:
      mouseSeen_ = true;
      mousePosition_ = e.position;
      if (ValidButton(e.button)) {
        mouseHeld_[e.button] = false;
        // A click that starts and ends within one frame leaves both the down and up flags set,
        // with held false.
        mouseUp_[e.button] = true;
      }
      break;
    case K::MouseMotion:
      mouseSeen_ = true;
      mousePosition_ = e.position;
      break;
    case K::Wheel:
      wheel_.x += e.wheel.x;
      wheel_.y += e.wheel.y;
      break;
    case K::KeyDown:
      keyEvents_.push_back(e);
      editEvents_.push_back(e);
      // Repeats reach the event lists, for text fields, but do not count as a new press. A second
      // down event for a key already held is not one either.
      if (!e.repeat && !Contains(keysHeld_, e.key)) {
        keysHeld_.push_back(e.key);
        keysDown_.push_back(e.key);
      }
      break;
    case K::KeyUp:
      std::erase(keysHeld_, e.key);
      keysUp_.push_back(e.key);
      break;
    case K::TextInput:
      text_ += e.text;
      editEvents_.push_back(e);
      break;
  }
}

bool Input::GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
bool Input::GetMouseButtonDown(int button) const {
  return ValidButton(button) && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }

bool Input::PrimaryPointerPressedThisFrame() const {
  // The flag is needed because a finger that went down and up within this frame already has the
  // phase Ended, not Began.
  return fingerDownThisFrame_ || mouseDown_[MOUSE_LEFT];
}

bool Input::GetKey(const std::string& key) const { return Contains(keysHeld_, key); }
bool Input::GetKeyDown(const std::string& key) const { return Contains(keysDown_, key); }
bool Input::GetKeyUp(const std::string& key) const { return Contains(keysUp_, key); }

// Also forgets held keys and buttons and whether touch or mouse was ever seen.
void Input::Reset() { *this = Input(); }

}  // namespace ironstrait
