#pragma once
// Routes the frame's pointer and keyboard input to the interface: presses, releases,
// clicks, drags, hovering and the wheel for the mouse and for every finger, and typed
// text to the focused text field. A press and release on the same element is a click; a
// press that moves further than the drag threshold becomes a drag instead (the pressed
// button then gets its release and no click). Touches and the mouse are separate pointers.
#include <vector>

#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/ui/ui_element.h"

namespace ironstrait {

class Canvas;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Movement in window pixels before a press becomes a drag (about 2 mm on a phone).
  float dragThresholdPixels = 16;

  // Interface roots (objects with a Canvas) that take the pointer; higher sorting
  // orders are hit first.
  void AddCanvas(SceneObject* canvasObject);
  void RemoveCanvas(SceneObject* canvasObject);

  // One frame: feed after Input got its events and the layout pass has run.
  void Process(const Input& input, float deltaSeconds);

  // The topmost object under a window position that the pointer can hit, or nullptr.
  SceneObject* Raycast(Vector2 screenPixels) const;
  // Whether the pointer can hit this object itself where it stands: it is shown, not gone, and
  // a pointer target (labels and frames that leave it off let presses through to what lies
  // beneath, the map included). The hit test above and what asks which controls cover the map
  // both decide by this.
  static bool TakesPointer(const SceneObject& object);
  // Where a press at a window position goes: the object it lands on (nullptr for none), and
  // whether the interface takes it (it lands on an object, or a window or popup is open: such
  // a press is never the map's). Every press is routed by this, and a scripted click asks it
  // the same question before it clicks.
  struct Landing {
    SceneObject* target = nullptr;
    bool taken = false;
  };
  Landing PressLanding(Vector2 screenPixels) const;
  // Whether the mouse, or any finger on the screen, is over an interface object.
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(long long pointerId) const;

  UiElement* Focused() const;
  void SetFocus(UiElement* element);
  bool IsEditingText() const { return Focused() != nullptr; }

  // --- who takes the frame's input ---
  // Objects (windows, popups) that, while shown, take every press: only they and the lists
  // their dropdowns open answer the pointer, and a press anywhere else does nothing at all.
  void AddModal(SceneObject* object);
  // The modal object shown (the first added of those shown: add the topmost first), or
  // nullptr when none is.
  SceneObject* OpenModal() const;
  // Whether the interface took the latest press of this pointer: it landed on an interface
  // object, or a modal object was shown. Such a press is never the map's.
  bool PressTaken(long long pointerId) const;
  // Whether the last Process gave the keyboard to the interface: a text field was being
  // edited when it began or when it ended (so the key that ends an edit is the field's
  // too), or Escape closed an open dropdown list. Then no key of that frame is a shortcut.
  bool KeyboardTaken() const { return keyboardTaken_; }

  // The event system whose Process is running, or the last one made; widgets that are
  // told to take the focus from code ask it.
  static EventSystem* Current();

 private:
  struct Pointer {
    long long id = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 screen;
    Vector2 pressScreen;
    float pressDuration = 0;
    SceneObject* pressTarget = nullptr;
    SceneObject* pressHandlerObject = nullptr;
    SceneObject* clickHandlerObject = nullptr;
    SceneObject* dragHandlerObject = nullptr;
    UiElement* pressHandler = nullptr;
    UiElement* clickHandler = nullptr;
    UiElement* dragHandler = nullptr;
    std::vector<SceneObject*> hovered;  // the object under the pointer and its parents
    Vector2 lastScreen;
  };

  bool Alive(const SceneObject* object) const;
  bool AliveElement(SceneObject* object, UiElement* element) const;
  UiElement* FindHandler(SceneObject* from, PointerEvent kind, SceneObject** owner) const;
  PointerEventData Data(const Pointer& p, SceneObject* forObject) const;
  Pointer* Find(long long id);
  void Press(Pointer& p);
  void Move(Pointer& p);
  void Release(Pointer& p, bool cancelled);
  void UpdateHover(Pointer& p, SceneObject* target);
  void ExitAll(Pointer& p);

  std::vector<SceneObject*> canvases_;
  std::vector<Pointer> pointers_;
  SceneObject* focusedObject_ = nullptr;
  UiElement* focused_ = nullptr;
  bool mouseSeen_ = false;
  Vector2 mouse_;
  std::vector<SceneObject*> modals_;
  // Each pointer's latest press and whether the interface took it; kept after a finger
  // lifts, as the map reads it when the press ends.
  std::vector<std::pair<long long, bool>> pressTaken_;
  bool keyboardTaken_ = false;
};

}  // namespace ironstrait
