#pragma once
// The interface widgets. Each is a component on an interface object (which carries a
// RectTransform); they hold the state screens read and write, fire their events, and are
// drawn by the interface painter. Children they use are found by name, so copies made
// from templates work on their own children.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_element.h"

namespace ironstrait {

// A picture or a plain coloured panel (no sprite). Tint multiplies the picture.
class Image : public Component {
 public:
  std::string sprite;  // picture name; empty draws a plain rectangle in `color`
  Colour color;
  bool preserveAspect = false;
  bool enabled = true;
  void Clear() { sprite.clear(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

// A text label. With `richText` the markup of TextLayout applies; without it tags show as
// they are written.
class Label : public Component {
 public:
  std::string text;
  Colour color{0.12f, 0.12f, 0.12f, 1};
  float fontSize = 48;
  bool wordWrap = true;
  bool richText = true;
  bool bold = false;
  // From one line's top to the next, as a fraction of the font's own line: below 1 sets
  // the lines closer (a list entry that must show several lines in little room).
  float lineSpacing = 1;
  // Where the text holds this separator (not empty), the line goes on past it only when what
  // follows, up to the next separator or line break, fits on the rest of the line; otherwise
  // the separator gives way to a line break, so that a part of a line wraps whole.
  std::string lineJoin;
  TextAlign align = TextAlign::Left;
  TextVAlign vAlign = TextVAlign::Top;
  bool enabled = true;
  // The interface text the label shows in the selected language (its id in the game's text
  // table), or -1 for a text of its own.
  int textId = -1;
  // A plate drawn behind the laid-out text (not the whole box), `backingPad` wider on every
  // side, so a text over a picture reads over any of it; it fades with the text. None while
  // its alpha is 0.
  Colour backing{0, 0, 0, 0};
  float backingPad = 12;

  void SetAlpha(float a) { color.a = a; }
  // The laid-out text for the label's current width (cached until text or size changes).
  const TextLayout& Layout(const TextMeasure& measure, float width) const;
  float PreferredHeight(float width) const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

 private:
  struct Cache {
    std::string text, lineJoin;
    float width = -1, fontSize = 0, scale = 0, lineSpacing = 1;
    bool wrap = false, rich = false, bold = false;
    const TextMeasure* measure = nullptr;
    TextLayout layout;
  };
  mutable Cache cache_;
};

// The plate behind an alert line over the map (the game screen's and the editor's): the
// interface's ink, nearly opaque, so that white text reads over sea, land and markers alike.
inline constexpr Colour ALERT_BACKING{0.12f, 0.16f, 0.21f, 0.82f};

// The text measurement the labels lay out with; the font code replaces the estimate.
const TextMeasure& UiTextMeasure();
void SetUiTextMeasure(TextMeasure* measure);  // nullptr restores the estimate
// The canvas scale the measure works at (the layout pass and the painter set it).
void SetUiTextScale(float scale);

// Selectable widgets: interactable, pressed look.
class Selectable : public UiElement {
 public:
  bool interactable = true;
  bool Pressed() const { return pressed_; }
  bool Handles(PointerEvent e) const override;
  void OnPointerDown(PointerEventData&) override { pressed_ = interactable; }
  void OnPointerUp(PointerEventData&) override { pressed_ = false; }
  void OnPointerExit(PointerEventData&) override { pressed_ = false; }

 protected:
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData&) override {
    if (interactable) onClick.Invoke();
  }
  std::unique_ptr<Component> Clone() const override;
};

// A tick box. Its child "Checkmark" shows while it is on.
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies when the value changes
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData&) override {
    if (interactable) SetIsOn(!isOn_);
  }
  void Start() override { SyncCheckmark(); }
  std::unique_ptr<Component> Clone() const override;

 private:
  void SyncCheckmark();
  bool isOn_ = false;
};

// A choice among entries, each with a text and an optional picture. The caption (child
// "Label", and child "Image" for the picture) shows the chosen entry; a click opens the
// entry list over the whole canvas, and choosing an entry sets the value and notifies.
class Dropdown : public Selectable {
 public:
  struct OptionData {
    std::string text;
    std::string image;
  };
  std::vector<OptionData> options;
  UiEvent<int> onValueChanged;
  // Height of one entry of the open list, interface units.
  float itemHeight = 120;

  int value() const { return value_; }
  // Clamped to the entries; notifies when it changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void ClearOptions();
  void AddOptions(const std::vector<OptionData>& more);
  void AddOptions(const std::vector<std::string>& texts);
  // Shows the chosen entry in the caption again (after entries were changed).
  void RefreshShownValue();
  // The caption's text, as shown.
  std::string CaptionText() const;
  // The text of entry i, or "" when there is none.
  std::string OptionText(int i) const;

  bool IsExpanded() const { return list_ != nullptr; }
  void Show();
  void Hide();
  // The dropdowns whose list is open, wherever they are (at most one, as a list covers the
  // screen until it is closed).
  static std::vector<Dropdown*> ExpandedDropdowns();
  // The open list, or nullptr while it is closed.
  SceneObject* ListObject() const { return list_; }

  void OnPointerClick(PointerEventData&) override;
  void OnDestroyList();
  std::unique_ptr<Component> Clone() const override;
  ~Dropdown() override;

 private:
  int value_ = 0;
  SceneObject* list_ = nullptr;  // the open list, under the canvas
};

// A value between bounds, set by pressing or dragging along the widget (left = min).
// Child "Fill" stretches to the value and child "Handle" sits on it.
class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  bool wholeNumbers = false;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetBounds(float min, float max);  // the value is clamped into the new bounds
  float value() const { return value_; }
  void SetValue(float v);  // clamped (rounded with wholeNumbers); notifies on change
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;

  bool Handles(PointerEvent e) const override;
  void OnPointerDown(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  std::unique_ptr<Component> Clone() const override;

 private:
  void SetFromPointer(const PointerEventData& d);
  float Clean(float v) const;
  float min_ = 0, max_ = 1, value_ = 0;
};

// Where a scroll view's thumb lies: its top, measured down from the view's top, and its
// height, both in interface units. Not shown when the content fits.
struct ScrollThumb {
  bool shown = false;
  float top = 0, height = 0;
  bool operator==(const ScrollThumb&) const = default;
};

// A vertically scrolling view: the object clips its content, a child whose height fits
// its entries and whose top is anchored to the view's top. The wheel and drags scroll it;
// drags that start on entries inside it reach it too.
//
// While the content overflows, the view shows that more lies beyond its edges: a thin bar
// at its right edge whose thumb stands for the part in view, and a fade into the view's
// colour at each edge that has more beyond it. The hint eases in when the content starts
// to overflow and out when it fits again.
class ScrollView : public UiElement {
 public:
  // Interface units moved per wheel notch.
  float scrollSensitivity = 120;
  UiEvent<float> onValueChanged;

  SceneObject* content() const;
  // Makes another object (a descendant of the view) the content; the old one stays as it is.
  void SetContent(SceneObject* object);
  // 1 at the top, 0 at the bottom; 1 when everything fits.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // How far the content can move: its height less the view's.
  float ScrollRange() const;

  bool Handles(PointerEvent e) const override;
  void OnBeginDrag(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;
  void OnEndDrag(PointerEventData& d) override;
  void OnScroll(Vector2 notches) override;

  // The scroll hint, in interface units and seconds; `scrollHint` false draws none.
  bool scrollHint = true;
  float hintWidth = 10;     // the bar's width
  float hintInset = 4;      // gap between the bar and the view's right edge
  float hintMinThumb = 48;  // a thumb never shrinks below a comfortable mark
  float hintFade = 48;      // depth of the fade at a cut edge
  float hintEaseTime = 0.2f;

  // The thumb for a view of `viewHeight` showing content of `contentHeight` moved up by
  // `offset` (0 at the top): its height is the viewed share of the view, never below
  // `minThumb`, and it runs from the view's top (at the top) to its bottom (at the end).
  static ScrollThumb Thumb(float viewHeight, float contentHeight, float offset, float minThumb);
  // This view's thumb now.
  ScrollThumb Thumb() const;
  // How much content lies above and below the view, interface units.
  float HiddenAbove() const;
  float HiddenBelow() const;
  // The hint's opacity, 0 (hidden) to 1, eased.
  float HintAlpha() const;
  // Moves the hint's opacity towards shown (content overflows) or hidden by `dt` seconds.
  // The first time the view has a size the hint takes its state at once, so a list that
  // opens overflowing shows its bar from its first frame.
  void TickHint(float dt);
  void Update() override { TickHint(Scene::FrameDeltaTime()); }

  std::string contentName = "Content";
  std::unique_ptr<Component> Clone() const override;

 private:
  void MoveBy(float dy);
  float ViewHeight() const;
  float ContentOffset() const;
  mutable SceneObject* content_ = nullptr;
  float hintProgress_ = 0;  // linear 0..1; HintAlpha eases it
  bool hintPlaced_ = false;
};

// A line of editable text. A press starts editing (the platform's text input: the
// on-screen keyboard on phones) with the caret at the end; typed text goes in at the caret,
// backspace and delete remove the character before or after it, left, right, home and end
// move it; return, or a press elsewhere, ends editing; escape restores the text it had and
// ends editing. Child "Text" shows the text, child "Placeholder" shows while empty.
class TextField : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  bool readOnly = false;
  size_t characterLimit = 200;  // bytes; 0 means no limit

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);  // notifies onValueChanged when it changes
  void SetTextWithoutNotify(const std::string& t);
  bool IsEditing() const { return editing_; }
  // The caret's place: a byte offset into text(), always at a character's start.
  size_t caret() const { return caret_; }
  // Starts editing as a press would (ignored when read-only or not interactable).
  void ActivateInputField();
  void DeactivateInputField();

  bool Handles(PointerEvent e) const override;
  void OnPointerClick(PointerEventData&) override { ActivateInputField(); }
  void OnFocusedInput(const Input& input) override;
  void OnFocusLost() override;
  void Start() override { SyncLabels(); }
  std::unique_ptr<Component> Clone() const override;

 private:
  void EndEdit();
  void SyncLabels();
  void Insert(const std::string& text);  // at the caret, as much as fits
  std::string text_;
  std::string original_;
  bool editing_ = false;
  size_t caret_ = 0;
};

// Stacks its active children from the top, each at its preferred height, across the
// full width less the padding; with fitHeight on its RectTransform the list takes the
// height of its entries.
class VerticalList : public Component {
 public:
  float spacing = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<VerticalList>(*this);
  }
};

// The text field's platform side: the on-screen keyboard and the IME's text input.
class TextInputService {
 public:
  virtual ~TextInputService() = default;
  virtual void Start(const Rect& screenRect) = 0;
  virtual void Stop() = 0;
  // The text on the system's clipboard, which Ctrl+V pastes into the field being edited.
  virtual std::string ClipboardText() const { return ""; }
};
void SetTextInputService(TextInputService* service);
TextInputService* GetTextInputService();

}  // namespace ironstrait
