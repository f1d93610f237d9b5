#pragma once
// What the pointer sends to interface objects. The event system finds the topmost object
// under the pointer that the pointer can hit, then, for each kind of event, the nearest
// element on it or above it in the tree that takes that kind: a press on a button's label
// reaches the button, a drag that starts on a list entry reaches the scroll view around it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene.h"

namespace ironstrait {

class EventSystem;

struct PointerEventData {
  static constexpr long long MOUSE_POINTER = -1;
  long long pointerId = MOUSE_POINTER;  // a finger's id, or MOUSE_POINTER
  Vector2 position;                     // interface units of the target's canvas, y up
  Vector2 delta;                        // movement since the last event, interface units
  Vector2 pressPosition;                // where the press began
  Vector2 screenPosition;               // window pixels, y down
  bool dragging = false;
  float pressDuration = 0;             // seconds since the press began
  SceneObject* pressTarget = nullptr;  // the object hit when the press began
};

enum class PointerEvent { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

// Base of everything on an interface object that reacts to the pointer or the keyboard.
class UiElement : public Component {
 public:
  // Whether this element takes events of this kind (and so stops their search upwards).
  virtual bool Handles(PointerEvent) const { return false; }
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  // Wheel notches (y forward positive) while the pointer is over this element.
  virtual void OnScroll(Vector2 /*notches*/) {}
  // Keyboard focus (text fields): called with each frame's input while focused.
  virtual void OnFocusedInput(const Input&) {}
  virtual void OnFocusLost() {}

  // Set while an event system runs this element's handlers.
  EventSystem* Events() const { return events_; }

 private:
  friend class EventSystem;
  EventSystem* events_ = nullptr;
};

// Listeners of one event. Copies made for templates start without listeners, so a
// copied list entry never calls the template's handlers.
template <class... Args>
class UiEvent {
 public:
  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }
  void AddListener(std::function<void(Args...)> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    const auto copy = listeners_;  // a listener may add listeners
    for (const auto& f : copy) f(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

// Pointer events on any object, for screen code: set the ones to react to.
class PointerEvents : public UiElement {
 public:
  UiEvent<PointerEventData&> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;
  bool Handles(PointerEvent e) const override;
  void OnPointerEnter(PointerEventData& d) override { onEnter.Invoke(d); }
  void OnPointerExit(PointerEventData& d) override { onExit.Invoke(d); }
  void OnPointerDown(PointerEventData& d) override { onDown.Invoke(d); }
  void OnPointerUp(PointerEventData& d) override { onUp.Invoke(d); }
  void OnPointerClick(PointerEventData& d) override { onClick.Invoke(d); }
  void OnBeginDrag(PointerEventData& d) override { onBeginDrag.Invoke(d); }
  void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
  void OnEndDrag(PointerEventData& d) override { onEndDrag.Invoke(d); }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<PointerEvents>(*this);
  }
};

}  // namespace ironstrait
