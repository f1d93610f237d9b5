/*
 * Turns each frame's mouse, finger and key state into calls on interface elements. Process drives
 * it: Press looks up a pointer's handlers and stores them, Move hovers and drags with them, and
 * Release sends the up, click and end of drag, then forgets them. Scene objects own the elements
 * and may go away between frames or during a callback, so stored objects and handlers are checked
 * with Alive or AliveElement before they are called. Raycast applies the modal rule, and pressing,
 * hovering, clicking and the wheel all go through it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

namespace {
// Not owned; Process sets it again at the start of each frame, so with several systems the one
// running is current.
EventSystem* gCurrent = nullptr;

// Compares addresses and never reads through object, which may point to something already
// destroyed. Keep it that way: Alive depends on it.
bool InTree(const SceneObject* root, const SceneObject* object) {
  if (root == object) return true;
  for (const auto& c : root->Children())
    if (InTree(c.get(), object)) return true;
  return false;
}

// Finds the deepest hit. Children come before their parent and later siblings before earlier ones,
// so a button wins over the panel holding it. A child may be hit outside its parent's rectangle
// unless the parent clips its children. An object without a RectTransform cannot be hit itself but
// still lets its children be tried.
SceneObject* HitTest(SceneObject* o, Vector2 screen, const Canvas& canvas) {
  if (!o->ActiveSelf() || o->IsDestroyed()) return nullptr;
  RectTransform* rt = o->GetComponent<RectTransform>();
  const Vector2 p = canvas.ScreenToCanvas(screen);
  const bool inside = rt != nullptr && rt->WorldRect().Contains(p);
  if (rt == nullptr || !rt->clipChildren || inside) {
    const auto& children = o->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (SceneObject* hit = HitTest(it->get(), screen, canvas)) return hit;
  }
  if (inside && EventSystem::TakesPointer(*o)) return o;
  return nullptr;
}

// An object counts as inside itself, and a null object is inside nothing.
bool Inside(const SceneObject* o, const SceneObject* holder) {
  for (; o != nullptr; o = o->Parent())
    if (o == holder) return true;
  return false;
}

// Whether the object belongs to a dropdown's open list, which answers wherever it opened.
bool InOpenList(const SceneObject* o) {
  for (const Dropdown* d : Dropdown::ExpandedDropdowns())
    if (Inside(o, d->ListObject())) return true;
  return false;
}

// The target comes first and its outermost parent last; UpdateHover depends on this order for its
// exits and enters.
std::vector<SceneObject*> Chain(SceneObject* target) {
  std::vector<SceneObject*> chain;
  for (SceneObject* o = target; o != nullptr; o = o->Parent()) chain.push_back(o);
  return chain;
}

template <class F>
void ForElements(SceneObject* o, EventSystem* events, F f) {
  (void)events;
  // Gathered before the first call, so a callback that adds a component does not upset the walk
  // over the component list.
  std::vector<UiElement*> elements;
  for (const auto& c : o->Components())
    if (auto* e = dynamic_cast<UiElement*>(c.get())) elements.push_back(e);
  for (UiElement* e : elements) f(e);
}
}  // namespace

EventSystem::EventSystem() { gCurrent = this; }
EventSystem::~EventSystem() {
  // A newer system may have become current in the meantime; its entry must stay.
  if (gCurrent == this) gCurrent = nullptr;
}
EventSystem* EventSystem::Current() { return gCurrent; }

void EventSystem::AddCanvas(SceneObject* canvasObject) {
  if (canvasObject == nullptr ||
      std::find(canvases_.begin(), canvases_.end(), canvasObject) != canvases_.end())
    return;
  canvases_.push_back(canvasObject);
}
// Drops the state of all pointers and the focus, not just what belonged to this canvas. No exit,
// release or focus-lost calls are made.
void EventSystem::RemoveCanvas(SceneObject* canvasObject) {
  std::erase(canvases_, canvasObject);
  pointers_.clear();
  pressTaken_.clear();
  focused_ = nullptr;
  focusedObject_ = nullptr;
}

// An object is looked at only once it is found in a live tree: a pointer kept from an
// earlier frame may name an object that is gone.
bool EventSystem::Alive(const SceneObject* object) const {
  if (object == nullptr) return false;
  // An object outside the registered canvases counts as gone, even if it still exists elsewhere.
  for (SceneObject* c : canvases_)
    if (InTree(c, object)) return !object->IsDestroyed();
  return false;
}

// The owner is checked first because its component list can be read only while it lives. The
// element itself is matched by address.
bool EventSystem::AliveElement(SceneObject* object, UiElement* element) const {
  if (element == nullptr || !Alive(object)) return false;
  for (const auto& c : object->Components())
    if (c.get() == element) return true;
  return false;
}

SceneObject* EventSystem::Raycast(Vector2 screen) const {
  // Sorted on a copy, higher orders first. The sort is stable, so canvases with equal orders are
  // tried in the order they were added.
  std::vector<SceneObject*> order = canvases_;
  std::stable_sort(order.begin(), order.end(), [](SceneObject* a, SceneObject* b) {
    const Canvas* ca = a->GetComponent<Canvas>();
    const Canvas* cb = b->GetComponent<Canvas>();
    return (ca ? ca->sortingOrder : 0) > (cb ? cb->sortingOrder : 0);
  });
  // The first canvas with a hit settles it. When the modal rule below refuses that hit, the answer
  // is nullptr and canvases further back are not tried.
  SceneObject* hit = nullptr;
  for (SceneObject* root : order) {
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (canvas == nullptr || !root->ActiveInHierarchy()) continue;
    if ((hit = HitTest(root, screen, *canvas)) != nullptr) break;
  }
  // An open window or popup keeps the pointer from everything else on the screen but the
  // lists its dropdowns open.
  if (hit != nullptr)
    if (const SceneObject* modal = OpenModal(); modal && !Inside(hit, modal) && !InOpenList(hit))
      return nullptr;
  return hit;
}

bool EventSystem::TakesPointer(const SceneObject& object) {
  const RectTransform* rt = object.GetComponent<RectTransform>();
  return rt != nullptr && rt->raycastTarget && object.ActiveInHierarchy() && !object.IsDestroyed();
}

EventSystem::Landing EventSystem::PressLanding(Vector2 screen) const {
  Landing l;
  l.target = Raycast(screen);
  // With a popup open, a press beside it has no target but is still taken. With none open, a press
  // on empty space is not.
  l.taken = l.target != nullptr || OpenModal() != nullptr;
  return l;
}

void EventSystem::AddModal(SceneObject* object) {
  if (object != nullptr && std::find(modals_.begin(), modals_.end(), object) == modals_.end())
    modals_.push_back(object);
}

// Hidden or destroyed modals stay in the list and are passed over, so a window that is hidden and
// shown again needs no second AddModal.
SceneObject* EventSystem::OpenModal() const {
  for (SceneObject* m : modals_)
    if (Alive(m) && m->ActiveInHierarchy()) return m;
  return nullptr;
}

bool EventSystem::PressTaken(long long pointerId) const {
  for (const auto& [id, taken] : pressTaken_)
    if (id == pointerId) return taken;
  // A pointer with no recorded press counts as not taken.
  return false;
}

bool EventSystem::IsPointerOverUI() const {
  // The mouse is tested at its last known position, while lifted fingers have already left
  // pointers_.
  if (mouseSeen_ && Raycast(mouse_) != nullptr) return true;
  for (const Pointer& p : pointers_)
    if (p.id != PointerEventData::MOUSE_POINTER && Raycast(p.screen) != nullptr) return true;
  return false;
}

bool EventSystem::IsPointerOverUI(long long pointerId) const {
  if (pointerId == PointerEventData::MOUSE_POINTER) return mouseSeen_ && Raycast(mouse_);
  for (const Pointer& p : pointers_)
    if (p.id == pointerId) return Raycast(p.screen) != nullptr;
  return false;
}

UiElement* EventSystem::Focused() const {
  // A focused element that has been destroyed or detached reads as no focus, so callers need no
  // check of their own.
  return AliveElement(focusedObject_, focused_) ? focused_ : nullptr;
}

void EventSystem::SetFocus(UiElement* element) {
  UiElement* old = Focused();
  if (old == element) return;
  // The new focus is in place before the old element hears of its loss, so Focused() called from
  // OnFocusLost gives the new one.
  focused_ = element;
  focusedObject_ = element ? element->Owner() : nullptr;
  if (old != nullptr) {
    old->events_ = this;
    old->OnFocusLost();
  }
}

// Walks from the object up through its parents and returns the first element that handles this
// kind, so a press on a label can reach the button around it. The object holding the Canvas is the
// last one asked. Finding nothing sets the owner to nullptr too.
UiElement* EventSystem::FindHandler(SceneObject* from, PointerEvent kind,
                                    SceneObject** owner) const {
  for (SceneObject* o = from; o != nullptr; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* e = dynamic_cast<UiElement*>(c.get());
      if (e != nullptr && e->Handles(kind)) {
        if (owner) *owner = o;
        return e;
      }
    }
    if (o->GetComponent<Canvas>() != nullptr) break;
  }
  if (owner) *owner = nullptr;
  return nullptr;
}

PointerEventData EventSystem::Data(const Pointer& p, SceneObject* forObject) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.screenPosition = p.screen;
  d.dragging = p.dragging;
  d.pressDuration = p.pressDuration;
  d.pressTarget = Alive(p.pressTarget) ? p.pressTarget : nullptr;
  const RectTransform* rt = forObject ? forObject->GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  // Without an object, or with one outside a canvas, positions are given in the first registered
  // canvas's coordinates.
  if (canvas == nullptr && !canvases_.empty()) canvas = canvases_.front()->GetComponent<Canvas>();
  if (canvas != nullptr) {
    d.position = canvas->ScreenToCanvas(p.screen);
    d.pressPosition = canvas->ScreenToCanvas(p.pressScreen);
    const Vector2 last = canvas->ScreenToCanvas(p.lastScreen);
    // Measured from lastScreen, so callers must leave lastScreen at the old position until the
    // callbacks have run.
    d.delta = {d.position.x - last.x, d.position.y - last.y};
  }
  return d;
}

EventSystem::Pointer* EventSystem::Find(long long id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

// Compares the old chain of hovered objects with the new one and tells just the difference. Moving
// between two buttons of one panel exits the first and enters the second, while the panel hears
// nothing because it is in both chains.
void EventSystem::UpdateHover(Pointer& p, SceneObject* target) {
  std::vector<SceneObject*> now = target ? Chain(target) : std::vector<SceneObject*>{};
  // Exits first, innermost first, for objects no longer under the pointer.
  for (SceneObject* o : p.hovered) {
    if (std::find(now.begin(), now.end(), o) != now.end() || !Alive(o)) continue;
    PointerEventData d = Data(p, o);
    ForElements(o, this, [&](UiElement* e) {
      e->events_ = this;
      e->OnPointerExit(d);
    });
  }
  // Enters run outermost first, so a parent knows of the pointer before its child does.
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    SceneObject* o = *it;
    if (std::find(p.hovered.begin(), p.hovered.end(), o) != p.hovered.end()) continue;
    PointerEventData d = Data(p, o);
    ForElements(o, this, [&](UiElement* e) {
      e->events_ = this;
      e->OnPointerEnter(d);
    });
  }
  p.hovered = std::move(now);
}

// With no target the new chain is empty, so every hovered object still alive gets its exit.
void EventSystem::ExitAll(Pointer& p) { UpdateHover(p, nullptr); }

void EventSystem::Press(Pointer& p) {
  p.pressed = true;
  p.dragging = false;
  p.pressScreen = p.screen;
  p.lastScreen = p.screen;
  p.pressDuration = 0;
  const Landing landing = PressLanding(p.screen);
  SceneObject* target = landing.target;
  const bool taken = landing.taken;
  // A pointer keeps one record. The old one is removed and the new one goes at the back, which
  // leaves the oldest press at the front for the trim below.
  std::erase_if(pressTaken_, [&](const auto& e) { return e.first == p.id; });
  pressTaken_.emplace_back(p.id, taken);
  // Fingers get new ids as they come: only the latest few presses are worth keeping.
  if (pressTaken_.size() > 16) pressTaken_.erase(pressTaken_.begin());
  UpdateHover(p, target);
  // A press anywhere but on the focused field ends its editing.
  if (Focused() != nullptr) {
    // A press on a child of the focused object also counts as on it.
    bool onFocused = false;
    for (SceneObject* o = target; o != nullptr; o = o->Parent())
      if (o == focusedObject_) onFocused = true;
    // Done before OnPointerDown below, so the old field has finished its editing when the newly
    // pressed element reacts.
    if (!onFocused) SetFocus(nullptr);
  }
  p.pressTarget = target;
  SceneObject* downOwner = nullptr;
  // The three kinds are looked up separately and may end at different objects: for a button in a
  // scrolling list, the click can go to the button and the drag to the list.
  UiElement* down = FindHandler(target, PointerEvent::Down, &downOwner);
  p.clickHandler = FindHandler(target, PointerEvent::Click, &p.clickHandlerObject);
  p.dragHandler = FindHandler(target, PointerEvent::Drag, &p.dragHandlerObject);
  // When nothing handles the press itself, the click handler stands in so that it still gets
  // OnPointerUp.
  p.pressHandler = down ? down : p.clickHandler;
  p.pressHandlerObject = down ? downOwner : p.clickHandlerObject;
  p.eligibleForClick = true;
  if (down != nullptr) {
    PointerEventData d = Data(p, downOwner);
    down->events_ = this;
    down->OnPointerDown(d);
  }
}

// An unpressed pointer just hovers. For a pressed one this decides when the press turns into a
// drag and then feeds the drag handler.
void EventSystem::Move(Pointer& p) {
  if (!p.pressed) {
    UpdateHover(p, Raycast(p.screen));
    p.lastScreen = p.screen;
    return;
  }
  if (!p.dragging && AliveElement(p.dragHandlerObject, p.dragHandler)) {
    const float dx = p.screen.x - p.pressScreen.x, dy = p.screen.y - p.pressScreen.y;
    // Measured from the press, not from the last frame, so slow movement adds up. At the default
    // 16, a move of 12 by 10 is about 15.6 and is still a press; 12 by 11 is about 16.3 and starts
    // the drag.
    if (std::sqrt(dx * dx + dy * dy) >= dragThresholdPixels) {
      p.dragging = true;
      // The drag starts from where the press was, so no movement is lost.
      const Vector2 now = p.lastScreen;
      p.lastScreen = p.pressScreen;
      PointerEventData d = Data(p, p.dragHandlerObject);
      p.dragHandler->events_ = this;
      p.dragHandler->OnBeginDrag(d);
      p.lastScreen = now;
      // A press that became a drag is never a click, even on an element that takes both.
      p.eligibleForClick = false;
      if (p.pressHandler != p.dragHandler) {
        // The pressed element lets go: this press is a drag, not a click.
        if (AliveElement(p.pressHandlerObject, p.pressHandler)) {
          PointerEventData u = Data(p, p.pressHandlerObject);
          p.pressHandler->events_ = this;
          p.pressHandler->OnPointerUp(u);
        }
        p.pressHandler = nullptr;
        p.pressHandlerObject = nullptr;
        p.eligibleForClick = false;
      }
      // The first OnDrag, sent below in this same frame, then covers the whole way too: a press at
      // 0 that had reached 12 and is now at 20 reports 20, not 8.
      p.lastScreen = p.pressScreen;
    }
  }
  // Asked again because OnBeginDrag may have destroyed the handler.
  if (p.dragging && AliveElement(p.dragHandlerObject, p.dragHandler)) {
    PointerEventData d = Data(p, p.dragHandlerObject);
    p.dragHandler->events_ = this;
    p.dragHandler->OnDrag(d);
  }
  // Moved on after the callbacks, since Data takes the delta from it.
  p.lastScreen = p.screen;
  // Hovering is judged after the drag moved what it moves: a finger dragging a list stays
  // on the entry that moves with it.
  UpdateHover(p, Raycast(p.screen));
}

// Ends a press in a fixed order: up, click, end of drag. Cancelling leaves out just the click, so
// a pressed button or a dragged list still gets to let go.
void EventSystem::Release(Pointer& p, bool cancelled) {
  if (!p.pressed) return;
  if (AliveElement(p.pressHandlerObject, p.pressHandler)) {
    PointerEventData d = Data(p, p.pressHandlerObject);
    p.pressHandler->events_ = this;
    p.pressHandler->OnPointerUp(d);
  }
  if (!cancelled && p.eligibleForClick && AliveElement(p.clickHandlerObject, p.clickHandler)) {
    // The handlers are compared, not the objects hit: pressing a button's label and releasing on
    // its edge is still a click, while sliding off the button is not.
    UiElement* under = FindHandler(Raycast(p.screen), PointerEvent::Click, nullptr);
    if (under == p.clickHandler) {
      PointerEventData d = Data(p, p.clickHandlerObject);
      p.clickHandler->events_ = this;
      p.clickHandler->OnPointerClick(d);
    }
  }
  if (p.dragging && AliveElement(p.dragHandlerObject, p.dragHandler)) {
    PointerEventData d = Data(p, p.dragHandlerObject);
    p.dragHandler->events_ = this;
    p.dragHandler->OnEndDrag(d);
  }
  // Cleared after the callbacks, which still see the dragging flag in their data. The hovered
  // chain stays for the next UpdateHover.
  p.pressed = false;
  p.dragging = false;
  p.pressHandler = p.clickHandler = p.dragHandler = nullptr;
  p.pressHandlerObject = p.clickHandlerObject = p.dragHandlerObject = nullptr;
}

void EventSystem::Process(const Input& input, float dt) {
  gCurrent = this;
  // Read before any input is handled, because a press or key this frame may end the editing.
  const bool editingBefore = Focused() != nullptr;
  // Runs before new presses are taken, so a press starts at 0 in its first frame.
  for (Pointer& p : pointers_)
    if (p.pressed) p.pressDuration += dt;

  // The mouse: one pointer, left button.
  if (input.MouseSeen()) {
    mouseSeen_ = true;
    mouse_ = input.MousePosition();
    Pointer* m = Find(PointerEventData::MOUSE_POINTER);
    if (m == nullptr) {
      pointers_.push_back(Pointer{});
      m = &pointers_.back();
      m->id = PointerEventData::MOUSE_POINTER;
      m->screen = m->lastScreen = mouse_;
    }
    const bool down = input.GetMouseButtonDown(Input::MOUSE_LEFT);
    const bool up = input.GetMouseButtonUp(Input::MOUSE_LEFT);
    const bool held = input.GetMouseButton(Input::MOUSE_LEFT);
    m->screen = mouse_;
    if (down && !m->pressed) Press(*m);
    Pointer& mp = *Find(PointerEventData::MOUSE_POINTER);
    // Moving comes before releasing, so a drag that ends this frame gets its last position before
    // OnEndDrag. A fresh press has lastScreen equal to screen and goes to the hover branch.
    if (mp.screen != mp.lastScreen)
      Move(mp);
    else
      UpdateHover(mp, Raycast(mp.screen));  // what lies under a still mouse may change
    // A button no longer held counts as released even if its up event never came. A down and up in
    // one frame have been pressed above and are released here, which still makes a click.
    if (up || (!held && mp.pressed)) Release(*Find(PointerEventData::MOUSE_POINTER), false);
    // A release and a new press in one frame: the press is the later one.
    if (down && up && held) Press(*Find(PointerEventData::MOUSE_POINTER));

    const Vector2 wheel = input.MouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) {
      // The wheel goes to what lies under the mouse or the nearest parent that handles scrolling,
      // whatever has the focus.
      if (UiElement* h = FindHandler(Raycast(mouse_), PointerEvent::Scroll, nullptr)) {
        h->events_ = this;
        h->OnScroll(wheel);
      }
    }
  }

  // Fingers: each its own pointer.
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    Pointer* p = Find(t.fingerId);
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A finger not seen before is pressed where it first appears, whatever its phase. If it has
    // already ended, it goes on to the release below, so a tap within one frame still clicks.
    if (p == nullptr) {
      pointers_.push_back(Pointer{});
      p = &pointers_.back();
      p->id = t.fingerId;
      p->screen = p->lastScreen = t.position;
      Press(*p);
      p = Find(t.fingerId);
      if (!ended) continue;
    }
    p->screen = t.position;
    if (p->screen.x != p->lastScreen.x || p->screen.y != p->lastScreen.y) Move(*p);
    p = Find(t.fingerId);
    if (ended) {
      Release(*p, t.phase == TouchPhase::Canceled);
      // A lifted finger hovers over nothing, so its objects get their exits before the pointer is
      // erased.
      ExitAll(*Find(t.fingerId));
      std::erase_if(pointers_, [&](const Pointer& q) { return q.id == t.fingerId; });
    }
  }
  // Fingers that vanished without an end (a lost event) are let go without a click.
  std::erase_if(pointers_, [&](Pointer& q) {
    // The mouse has no touch entry and must not be dropped for lacking one.
    if (q.id == PointerEventData::MOUSE_POINTER) return false;
    for (int i = 0; i < input.TouchCount(); ++i)
      if (input.GetTouch(i).fingerId == q.id) return false;
    Release(q, true);
    return true;
  });

  // Runs after the pointers, so when a press moves the focus, this frame's keys go to the newly
  // focused field.
  if (UiElement* f = Focused()) {
    f->events_ = this;
    f->OnFocusedInput(input);
  }
  keyboardTaken_ = editingBefore || Focused() != nullptr;
  // Escape closes an open dropdown list first, as every desktop program's does.
  if (!keyboardTaken_ && input.GetKeyDown("escape")) {
    // Hides each open list whose owner is alive. If there is none, Escape is left for the
    // shortcuts.
    for (Dropdown* d : Dropdown::ExpandedDropdowns()) {
      if (!Alive(d->Owner())) continue;
      d->Hide();
      keyboardTaken_ = true;
    }
  }
}

}  // namespace ironstrait

namespace ironstrait {

// Only the kinds someone listens to: a drag with no drag listener goes on to the parent.
bool PointerEvents::Handles(PointerEvent e) const {
  switch (e) {
    case PointerEvent::Down:
      return onDown.ListenerCount() > 0;
    case PointerEvent::Up:
      return onUp.ListenerCount() > 0;
    case PointerEvent::Click:
      return onClick.ListenerCount() > 0;
    // One listener on any part of a drag claims all of it. FindHandler is asked for Drag alone, so
    // an object listening just for the end of a drag must answer yes here as well.
    case PointerEvent::BeginDrag:
    case PointerEvent::Drag:
    case PointerEvent::EndDrag:
      return onBeginDrag.ListenerCount() + onDrag.ListenerCount() + onEndDrag.ListenerCount() > 0;
    // Scrolling ends up here, so the wheel passes on to a parent. Enter and exit are sent without
    // asking Handles.
    default:
      return false;
  }
}

}  // namespace ironstrait
