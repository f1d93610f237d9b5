#pragma once
// Screen layouts as data. A layout file (data/ui/<screen>.json) describes the interface
// tree of one screen: a canvas at the top, then panels, pictures, labels, buttons, toggles,
// dropdowns, sliders, scroll views, text fields, vertical lists and templates (objects
// kept hidden that code copies), each placed by its rect transform. Screen code binds to
// objects by name; a name the code needs and the layout lacks is logged with the layout
// file's name, and the screen goes on without it.
//
// File: {"canvas": {"referenceResolution": [1080, 1920], "match": 0.5}, "root": NODE}
// NODE: {"name": "EndTurnButton", "type": "button", "active": true, "tag": "...",
//        "anchorMin": [x, y], "anchorMax": [x, y], "offsetMin": [x, y], "offsetMax": [x, y],
//        "pivot": [x, y], "anchoredPosition": [x, y], "size": [w, h],
//        "fitHeight": false, "raycast": true, "clip": false,
//        "color": "#RRGGBB[AA]", "sprite": "name", "preserveAspect": false,
//        "text": "...", "fontSize": 48, "textColor": "#...", "align": "left|center|right",
//        "valign": "top|middle|bottom", "wrap": true, "rich": true, "bold": false,
//        "lineSpacing": 1 (a label's advance between lines, a fraction of the font's line),
//        "lineJoin": " · " (a separator a label breaks its line at when what follows would
//        not fit on it),
//        "textId": 5 (the interface text a label or a button's caption shows),
//        "interactable": true, "isOn": false, "options": ["a", {"text": "b", "image": "p"}],
//        "value": 0, "min": 0, "max": 1, "wholeNumbers": false,
//        "content": "Content", "scrollSensitivity": 120, "spacing": 0,
//        "padding": [left, right, top, bottom], "readOnly": false, "characterLimit": 200,
//        "placeholder": "...", "children": [NODE, ...]}
// Types: empty, panel, image, label, button, toggle, dropdown, slider, scroll, textfield,
// list. Widgets that need children (a button's "Label", a toggle's "Checkmark", a
// dropdown's caption "Label", a slider's "Fill" and "Handle", a text field's "Text" and
// "Placeholder", a scroll view's "Content") get plain ones unless the node gives its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

template <class T>
constexpr const char* UiTypeName() {
  if constexpr (std::is_same_v<T, Button>) return "button";
  if constexpr (std::is_same_v<T, Toggle>) return "toggle";
  if constexpr (std::is_same_v<T, Dropdown>) return "dropdown";
  if constexpr (std::is_same_v<T, Slider>) return "slider";
  if constexpr (std::is_same_v<T, ScrollView>) return "scroll view";
  if constexpr (std::is_same_v<T, TextField>) return "text field";
  if constexpr (std::is_same_v<T, Label>) return "label";
  if constexpr (std::is_same_v<T, Image>) return "image";
  if constexpr (std::is_same_v<T, RectTransform>) return "rect transform";
  if constexpr (std::is_same_v<T, VerticalList>) return "vertical list";
  if constexpr (std::is_same_v<T, Canvas>) return "canvas";
  return "component";
}

class Layout {
 public:
  // Builds the tree of a layout file under `parent` (the scene's root when null). On a
  // fault returns null and sets `error` to a message naming the file and the node.
  static std::unique_ptr<Layout> Load(Scene& scene, const std::string& path, std::string* error,
                                      SceneObject* parent = nullptr);
  static std::unique_ptr<Layout> FromText(Scene& scene, const std::string& text,
                                          const std::string& file, std::string* error,
                                          SceneObject* parent = nullptr);

  SceneObject* Root() const { return root_; }
  Canvas* GetCanvas() const { return root_ ? root_->GetComponent<Canvas>() : nullptr; }
  const std::string& File() const { return file_; }

  // The first object of this name anywhere in the layout, shown or hidden; logs and
  // returns null when there is none.
  SceneObject* FindObject(std::string_view name) const;
  // The component of type T on the object of this name; logs and returns null when the
  // object is missing or does not carry one.
  template <class T>
  T* Find(std::string_view name) const {
    SceneObject* o = FindObject(name);
    if (o == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Selectable, T>) NotePressed(name);
    T* c = o->GetComponent<T>();
    if (c == nullptr) {
      Log::Warning("Layout " + file_ + ": \"" + std::string(name) + "\" is not a " +
                   UiTypeName<T>());
      misses_.push_back("\"" + std::string(name) + "\" is not a " + UiTypeName<T>());
    }
    return c;
  }
  // What the look-ups so far asked for and did not find, in their order ("no object named
  // \"X\"", "\"X\" is not a Button"): a screen bound to the layout tells from it whether the
  // layout holds everything the screen needs.
  const std::vector<std::string>& Misses() const { return misses_; }
  // The controls looked up so far for a press (buttons, toggles, dropdowns, sliders, text
  // fields) that no press can reach, in their order: one the layout gives no size at its
  // reference resolution ("\"EndTurnButton\" has no size"), one that does not take the
  // pointer ("raycast" false), and a name that more objects share, of which the screen binds
  // only the first. A phone's only way to the control is a press on it.
  std::vector<std::string> PressFaults() const;

 private:
  SceneObject* root_ = nullptr;
  std::string file_;
  mutable std::vector<std::string> misses_;
  mutable std::vector<std::string> pressed_;  // each name once, in the order first asked for
  void NotePressed(std::string_view name) const;
};

// Parses "#RRGGBB" or "#RRGGBBAA".
bool ParseColour(std::string_view text, Colour& out);

}  // namespace ironstrait
