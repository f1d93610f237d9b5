#pragma once
// Quicker ways round the game screen: the keyboard shortcuts, received as named input
// actions and handed to the screen's own operations, and the long press on a unit-list
// entry that opens the details of its unit. The selection shortcuts, the task-force split
// and merge and the base stepping are operations of the screen's controller (shortcuts.cpp).
#include <functional>
#include <memory>
#include <string>

#include "platform/input/input_actions.h"
#include "platform/scene.h"
#include "platform/ui/ui_element.h"

namespace ironstrait {

class ScrollView;
class UIManager;
class Unit;

class HotkeyLinker : public Component {
 public:
  UIManager* ui = nullptr;
  // The bindings of the shortcut actions; loaded by Bind.
  InputActions Actions;

  // Loads the bindings file and binds the handlers; false (logged) when the file is bad.
  bool Bind(UIManager* controller, const std::string& bindingsFile);
  // One frame of the keyboard. While the interface has the keyboard (a text field being
  // edited) no key is a shortcut; while a window or popup is open only Escape acts.
  void Step(const Input& input, bool keyboardTaken, bool windowOpen = false);
  // Each frame: the screen's keyboard input, when a window feeds it.
  void Update() override;

  // The handlers, each acting only as its action starts.
  void SelectNextBase(const ActionContext& c);
  void SelectPreviousBase(const ActionContext& c);
  void SelectNextBaseInDirection(const ActionContext& c, float direction);
  void EndTurn(const ActionContext& c);
  void SelectAll(const ActionContext& c);
  void OnTab(const ActionContext& c, int tab);
  void SelectKind(const ActionContext& c, int tab, void (UIManager::*select)());
  void Order(const ActionContext& c, int n);
  void SwitchLanguage(const ActionContext& c);
  // Escape: the screen's Back (closes the window or popup on top, else leaves order mode).
  void Back(const ActionContext& c);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<HotkeyLinker>(); }

 private:
  // Binds a shortcut that stays still while a window or popup is open.
  void BindShortcut(const std::string& action, InputActions::Handler handler);
  bool windowOpen_ = false;
};

// The long press of one unit-list entry: a press held beyond the threshold opens the
// unit's details once; drags pass on to the list's scroll view.
class MouseHoldDetector : public UiElement {
 public:
  UIManager* ui = nullptr;
  // In the mission editor, which opens its own unit-details panel.
  std::function<void(Unit*)> missionEditor;
  bool hold = false;
  float holdThreshold = 0.3f;
  float holdTime = 0;
  bool windowOpened = false;
  ScrollView* ScrollRectParent = nullptr;

  // Finds the controller on the scene object "UI", when it is there and active; without it
  // the long press goes to `missionEditor`.
  void Bind(Scene& scene);
  // The list's scroll view, two levels up from the entry (entry, list grid, scroll view).
  void FindScrollView();
  void Start() override { FindScrollView(); }

  bool Handles(PointerEvent e) const override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void OnBeginDrag(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;
  void OnEndDrag(PointerEventData& d) override;
  // Counts the held time by the frame's length.
  void Tick(float dt);
  void Update() override { Tick(Scene::FrameDeltaTime()); }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MouseHoldDetector>(*this);
  }

 private:
  void Release();
};

}  // namespace ironstrait
