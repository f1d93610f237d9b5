/*
 * Implements the behaviour of labels, toggles, dropdowns, sliders, scroll views and text fields on
 * top of scene objects. Widgets find their parts by name among their descendants and push their
 * state into them, so a change of value goes through a setter that cleans it, updates the parts
 * and then tells listeners; the WithoutNotify setters leave out the last step. Text measuring, the
 * text input service and the register of dropdowns are shared by the whole program. Scrolling and
 * opening a dropdown depend on laid-out rectangles, so they force a layout before reading sizes
 * back.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "platform/ui/event_system.h"

namespace ironstrait {

namespace {
EstimatedTextMeasure kEstimate;
// Not owned, so an installed measure must outlive its use here. It is never null: SetUiTextMeasure
// turns null into the built-in estimate, and the functions below dereference it unchecked.
TextMeasure* gMeasure = &kEstimate;
TextInputService* gTextInput = nullptr;
// Dropdowns that have been asked to open. An address enters in Show and leaves in the destructor,
// not in Hide, so membership means that the object still exists, not that its list is open.
std::set<const Dropdown*> gLiveDropdowns;

Label* ChildLabel(SceneObject* o, std::string_view name) {
  if (o == nullptr) return nullptr;
  SceneObject* c = o->FindDescendant(name);
  return c ? c->GetComponent<Label>() : nullptr;
}
}  // namespace

const TextMeasure& UiTextMeasure() { return *gMeasure; }
void SetUiTextMeasure(TextMeasure* m) { gMeasure = m ? m : &kEstimate; }
// The scale is stored in the measure installed at this moment; installing another one does not
// carry it over.
void SetUiTextScale(float scale) { gMeasure->scale = scale; }
void SetTextInputService(TextInputService* s) { gTextInput = s; }
TextInputService* GetTextInputService() { return gTextInput; }

// Label

namespace {
// The text with each `join` kept where the part after it fits on the rest of its line, and a
// line break in its place where it does not.
std::string JoinOrBreak(const std::string& text, const std::string& join, const TextStyle& style,
                        float width, const TextMeasure& measure) {
  // Each existing line is rebuilt part by part, and the layout's line count shows whether a part
  // still fits. With the join " | ", the text "A | B | C" becomes "A | B\nC" when "A | B" takes
  // one line and adding " | C" makes two. The join is dropped where a break replaces it.
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line(text.data() + start, end - start);
    std::string built;
    int lines = 0;
    for (size_t p = 0;;) {
      const size_t q = line.find(join, p);
      const std::string_view part = line.substr(p, q == std::string_view::npos ? q : q - p);
      if (p == 0) {
        built = part;
        lines = LayOutText(built, style, width, measure).lineCount;
      } else {
        std::string joined = built + join;
        joined += part;
        const int n = LayOutText(joined, style, width, measure).lineCount;
        // A higher line count means the new part wrapped. An empty start, from a line that begins
        // with the join, keeps the join instead of opening with a blank line.
        if (n <= lines || built.empty()) {
          built = std::move(joined);
        } else {
          built += '\n';
          built += part;
          // Counted afresh, because a long part may wrap by itself and the next part must be
          // compared with that total.
          lines = LayOutText(built, style, width, measure).lineCount;
        }
      }
      if (q == std::string_view::npos) break;
      p = q + join.size();
    }
    out += built;
    if (end >= text.size()) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}
}  // namespace

const TextLayout& Label::Layout(const TextMeasure& measure, float width) const {
  // The returned reference points into this cache, so a later call with other inputs overwrites
  // what it refers to. The scale is compared as well as the measure's address, because one measure
  // gives different widths at different scales.
  Cache& c = cache_;
  if (c.measure != &measure || c.scale != measure.scale || c.width != width ||
      c.fontSize != fontSize || c.wrap != wordWrap || c.rich != richText || c.bold != bold ||
      c.lineSpacing != lineSpacing || c.lineJoin != lineJoin || c.text != text) {
    TextStyle style;
    style.fontSize = fontSize;
    style.wordWrap = wordWrap;
    style.richText = richText;
    style.bold = bold;
    style.lineSpacing = lineSpacing;
    style.align = align;
    // The test for an empty join is required: JoinOrBreak advances by the join's length and would
    // loop forever on an empty one.
    const bool joins =
        !lineJoin.empty() && wordWrap && width > 0 && text.find(lineJoin) != std::string::npos;
    c.layout = LayOutText(joins ? JoinOrBreak(text, lineJoin, style, width, measure) : text, style,
                          width, measure);
    c.measure = &measure;
    c.scale = measure.scale;
    c.width = width;
    c.fontSize = fontSize;
    c.wrap = wordWrap;
    c.rich = richText;
    c.bold = bold;
    c.lineSpacing = lineSpacing;
    c.lineJoin = lineJoin;
    c.text = text;
  }
  return c.layout;
}

float Label::PreferredHeight(float width) const { return Layout(UiTextMeasure(), width).height; }

// Selectable, Button, Toggle

bool Selectable::Handles(PointerEvent e) const {
  return e == PointerEvent::Down || e == PointerEvent::Up || e == PointerEvent::Click ||
         e == PointerEvent::Exit;
}

std::unique_ptr<Component> Button::Clone() const { return std::make_unique<Button>(*this); }

void Toggle::SetIsOn(bool on) {
  // Setting the current state again is silent. On a change the checkmark is updated before
  // listeners run, so they see the finished state.
  if (on == isOn_) return;
  isOn_ = on;
  SyncCheckmark();
  onValueChanged.Invoke(on);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  SyncCheckmark();
}
void Toggle::SyncCheckmark() {
  if (Owner() == nullptr) return;
  if (SceneObject* mark = Owner()->FindDescendant("Checkmark")) mark->SetActive(isOn_);
}
std::unique_ptr<Component> Toggle::Clone() const { return std::make_unique<Toggle>(*this); }

// Dropdown

namespace {
// One entry of an open dropdown list.
class DropdownItem : public UiElement {
 public:
  const Dropdown* owner = nullptr;
  int index = 0;
  bool Handles(PointerEvent e) const override { return e == PointerEvent::Click; }
  void OnPointerClick(PointerEventData&) override {
    // The owner is looked up by address before it is dereferenced, since the dropdown may have
    // been destroyed while its list remained.
    if (!gLiveDropdowns.contains(owner)) return;
    auto* d = const_cast<Dropdown*>(owner);
    const int chosen = index;
    // Listeners run here, while the list is still open. Choosing the entry that is already
    // selected notifies nobody but still closes the list.
    d->SetValue(chosen);
    d->Hide();  // removes this entry with the list: nothing of it is touched after
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<DropdownItem>(*this);
  }
};

// The transparent cover behind an open list: a press outside the list closes it.
class DropdownBlocker : public UiElement {
 public:
  const Dropdown* owner = nullptr;
  // The cover is a sibling of the list, not its parent, so a click that lands on the list does not
  // climb to it.
  bool Handles(PointerEvent e) const override { return e == PointerEvent::Click; }
  void OnPointerClick(PointerEventData&) override {
    if (gLiveDropdowns.contains(owner)) const_cast<Dropdown*>(owner)->Hide();
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<DropdownBlocker>(*this);
  }
};

RectTransform* AddRect(SceneObject* o) {
  auto* rt = o->GetComponent<RectTransform>();
  return rt ? rt : o->AddComponent<RectTransform>();
}
}  // namespace

Dropdown::~Dropdown() { gLiveDropdowns.erase(this); }

std::vector<Dropdown*> Dropdown::ExpandedDropdowns() {
  std::vector<Dropdown*> out;
  // The set is ordered by address, so the result does not follow the order in which lists were
  // opened.
  for (const Dropdown* d : gLiveDropdowns)
    if (d->IsExpanded()) out.push_back(const_cast<Dropdown*>(d));
  return out;
}

void Dropdown::SetValue(int v) {
  const int old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: with three options and value 2, SetValue(9) ends at 2 again and stays
  // silent.
  if (value_ != old) onValueChanged.Invoke(value_);
}
void Dropdown::SetValueWithoutNotify(int v) {
  const int n = static_cast<int>(options.size());
  // No options gives 0 as a special case, because clamping between 0 and -1 is undefined.
  value_ = n == 0 ? 0 : std::clamp(v, 0, n - 1);
  RefreshShownValue();
}
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  // The value stays the same, but a dropdown that was empty had value 0 with nothing to show, and
  // that index now names a real option.
  RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, ""});
  RefreshShownValue();
}
std::string Dropdown::OptionText(int i) const {
  if (i < 0 || i >= static_cast<int>(options.size())) return "";
  return options[static_cast<size_t>(i)].text;
}
void Dropdown::RefreshShownValue() {
  if (Owner() == nullptr) return;
  if (Label* caption = ChildLabel(Owner(), "Label")) caption->text = OptionText(value_);
  if (SceneObject* pic = Owner()->FindChild("Image")) {
    if (Image* img = pic->GetComponent<Image>()) {
      // The bound is tested because the value is 0 even when there are no options. A picture
      // object without a sprite is switched off below.
      img->sprite = value_ < static_cast<int>(options.size())
                        ? options[static_cast<size_t>(value_)].image
                        : std::string();
      pic->SetActive(!img->sprite.empty());
    }
  }
}
std::string Dropdown::CaptionText() const {
  // The label's own text wins, so a caption written directly into it is reported in place of the
  // option's text.
  const Label* caption = Owner() ? ChildLabel(Owner(), "Label") : nullptr;
  return caption ? caption->text : OptionText(value_);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!interactable) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  // Registered before any entry exists, since entries and the cover ignore clicks when their owner
  // is not in the set.
  gLiveDropdowns.insert(this);
  RectTransform* own = Owner()->GetComponent<RectTransform>();
  Canvas* canvas = own ? own->GetCanvas() : nullptr;
  if (canvas == nullptr) return;
  SceneObject* root = canvas->Owner();
  // The list lives at the end of the canvas so that it is drawn over everything.
  SceneObject* holder = root->AddChild(Owner()->Name + " List");
  list_ = holder;
  RectTransform* hrt = AddRect(holder);
  hrt->anchorMin = {0, 0};
  hrt->anchorMax = {1, 1};
  hrt->sizeDelta = {0, 0};
  // Added before the viewport: later siblings are painted over earlier ones, so the cover darkens
  // the canvas but not the list.
  SceneObject* blocker = holder->AddChild("Blocker");
  RectTransform* brt = AddRect(blocker);
  brt->anchorMin = {0, 0};
  brt->anchorMax = {1, 1};
  brt->sizeDelta = {0, 0};
  brt->raycastTarget = true;
  blocker->AddComponent<Image>()->color = {0, 0, 0, 0.25f};
  blocker->AddComponent<DropdownBlocker>()->owner = this;

  const Rect r = own->WorldRect();
  const Vector2 size = canvas->Size();
  // Below the control when the entries fit there, else above it, else as tall as the window
  // lets it be, over the control and inside the window's edges (it scrolls what is left).
  const float wanted = itemHeight * static_cast<float>(options.size());
  // With y up, a window 1000 high and a control from 100 to 150, a list of 240 would start at -140
  // below, so it goes above at 150. A list of 1200 is cut to 1000, fits on neither side and starts
  // at 0. Since h never exceeds the window height, the final clamp has a valid range.
  const float h = std::min(wanted, size.y);
  float y = r.y - h;
  if (y < 0) y = r.yMax() + h <= size.y ? r.yMax() : 0.0f;
  y = std::clamp(y, 0.0f, size.y - h);  // a control partly off the window keeps its list on it
  SceneObject* view = holder->AddChild("Viewport");
  RectTransform* vrt = AddRect(view);
  vrt->anchorMin = vrt->anchorMax = {0, 0};
  vrt->pivot = {0, 0};
  vrt->sizeDelta = {r.width, h};
  vrt->anchoredPosition = {r.x, y};
  vrt->raycastTarget = true;
  vrt->clipChildren = true;
  view->AddComponent<Image>()->color = {0.96f, 0.94f, 0.88f, 1};
  view->AddComponent<ScrollView>();
  SceneObject* content = view->AddChild("Content");
  RectTransform* crt = AddRect(content);
  // Pinned to the viewport's top edge with the pivot there, so anchoredPosition.y is the scrolled
  // distance that ScrollView reads and writes.
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  crt->sizeDelta = {0, 0};
  crt->fitHeight = true;
  content->AddComponent<VerticalList>();
  const Label* caption = ChildLabel(Owner(), "Label");
  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject* item = content->AddChild("Item " + std::to_string(i));
    RectTransform* irt = AddRect(item);
    irt->sizeDelta = {0, itemHeight};
    irt->raycastTarget = true;
    Image* bg = item->AddComponent<Image>();
    bg->color = static_cast<int>(i) == value_ ? Colour{0.80f, 0.74f, 0.58f, 1}
                                              : Colour{0.96f, 0.94f, 0.88f, 1};
    auto* di = item->AddComponent<DropdownItem>();
    di->owner = this;
    di->index = static_cast<int>(i);
    float textLeft = 24;
    if (!options[i].image.empty()) {
      SceneObject* pic = item->AddChild("Image");
      RectTransform* prt = AddRect(pic);
      prt->anchorMin = {0, 0};
      prt->anchorMax = {0, 1};
      prt->pivot = {0, 0.5f};
      // The anchors stretch the picture over the entry's height, so the negative height is an
      // inset. At itemHeight 50 the box is 40 by 40, starts at 16 and ends at 56; the text then
      // starts at 72.
      prt->sizeDelta = {itemHeight * 0.8f, -itemHeight * 0.2f};
      prt->anchoredPosition = {16, 0};
      Image* img = pic->AddComponent<Image>();
      img->sprite = options[i].image;
      img->preserveAspect = true;
      textLeft = itemHeight * 0.8f + 32;
    }
    SceneObject* text = item->AddChild("Label");
    RectTransform* trt = AddRect(text);
    trt->SetAnchorsAndOffsets({0, 0}, {1, 1}, {textLeft, 0}, {-16, 0});
    Label* l = text->AddComponent<Label>();
    l->text = options[i].text;
    // Option texts are shown literally, with no markup interpreted.
    l->richText = false;
    l->wordWrap = false;
    l->vAlign = TextVAlign::Middle;
    if (caption) {
      l->fontSize = caption->fontSize;
      l->color = caption->color;
    }
  }
  // The content's height comes from its entries, so the layout has to run before the scroll range
  // is read.
  canvas->ForceUpdateLayout();
  // Open on the chosen entry.
  if (ScrollView* sv = view->GetComponent<ScrollView>(); sv && options.size() > 1) {
    const float range = sv->ScrollRange();
    if (range > 0) {
      // Centres the chosen entry where the range allows. Ten entries of 40 in a view of 200 have a
      // range of 200; entry 5 gives 200 - 100 + 20 = 120, which is normalized position 0.4.
      const float offset =
          std::clamp(itemHeight * static_cast<float>(value_) - h / 2 + itemHeight / 2, 0.f, range);
      sv->SetVerticalNormalizedPosition(1 - offset / range);
    }
  }
}

void Dropdown::Hide() {
  if (list_ == nullptr) return;
  SceneObject* list = list_;
  // Cleared first, so a repeated Hide returns at the guard and IsExpanded is not left pointing at
  // a list that is going away.
  list_ = nullptr;
  list->SetActive(false);
  const RectTransform* own = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = own ? own->GetCanvas() : nullptr;
  // The closed list goes with the frame (at once between frames); without a scene it stays
  // as a hidden husk.
  if (canvas && canvas->scene) canvas->scene->Destroy(list);
}

std::unique_ptr<Component> Dropdown::Clone() const {
  auto copy = std::make_unique<Dropdown>(*this);
  // The open list belongs to the original; a copy that kept the pointer would close the original's
  // list from its own Hide.
  copy->list_ = nullptr;
  return copy;
}

// Slider

void Slider::SetBounds(float min, float max) {
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  // The value is fitted to the new bounds silently: 8 in 0..10 becomes 5 when the bounds change to
  // 0..5, and no listener is told.
  SetValueWithoutNotify(value_);
}
float Slider::Clean(float v) const {
  // This has to come before the clamp, which lets NaN through. Infinities also become the minimum,
  // even the positive one.
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  // Rounding can leave the bounds, so the result is clamped to the whole numbers inside them: with
  // 0.5..3.5, the value 3.5 rounds to 4 and comes back to 3.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(min_), std::floor(max_));
  return v;
}
void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}
void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  if (Owner() == nullptr) return;
  const float n = NormalizedValue();
  // The fill moves just its right anchor and so stretches with the value, while the handle has
  // both anchors on the same point and keeps its width.
  if (SceneObject* fill = Owner()->FindDescendant("Fill"))
    if (auto* rt = fill->GetComponent<RectTransform>()) rt->anchorMax.x = n;
  if (SceneObject* handle = Owner()->FindDescendant("Handle"))
    if (auto* rt = handle->GetComponent<RectTransform>()) rt->anchorMin.x = rt->anchorMax.x = n;
}
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
bool Slider::Handles(PointerEvent e) const {
  // Taking the drag kinds stops their search upwards, so dragging a slider inside a scroll view
  // does not scroll the view.
  return Selectable::Handles(e) || e == PointerEvent::Drag || e == PointerEvent::BeginDrag ||
         e == PointerEvent::EndDrag;
}
void Slider::SetFromPointer(const PointerEventData& d) {
  if (!interactable) return;
  const auto* rt = Owner()->GetComponent<RectTransform>();
  if (rt == nullptr || rt->WorldRect().width <= 0) return;
  const Rect r = rt->WorldRect();
  // On a slider 200 wide starting at x = 100 with bounds 0..10, a pointer at 150 gives 0.25 and so
  // 2.5. A pointer beyond either end gives that end's bound.
  const float t = std::clamp((d.position.x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(min_ + t * (max_ - min_));
}
void Slider::OnPointerDown(PointerEventData& d) {
  Selectable::OnPointerDown(d);
  SetFromPointer(d);
}
void Slider::OnDrag(PointerEventData& d) { SetFromPointer(d); }
std::unique_ptr<Component> Slider::Clone() const { return std::make_unique<Slider>(*this); }

// ScrollView

SceneObject* ScrollView::content() const {
  if (Owner() == nullptr) return nullptr;
  // A cached content must still be below this view (copies re-find their own).
  if (content_ != nullptr) {
    for (SceneObject* o = content_->Parent(); o != nullptr; o = o->Parent())
      if (o == Owner()) return content_->IsDestroyed() ? nullptr : content_;
    content_ = nullptr;
  }
  // A failed search leaves the cache null, so content added later is found on a following call.
  content_ = Owner()->FindDescendant(contentName);
  return content_;
}
void ScrollView::SetContent(SceneObject* object) {
  content_ = object;
  // The name is kept because a clone drops the pointer and finds its own content by name. The
  // pointer itself is honoured just while the object lies below this view.
  if (object != nullptr) contentName = object->Name;
}
float ScrollView::ScrollRange() const {
  SceneObject* c = content();
  const auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
  const auto* vrt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
  if (crt == nullptr || vrt == nullptr) return 0;
  return std::max(0.0f, crt->WorldRect().height - vrt->WorldRect().height);
}
float ScrollView::verticalNormalizedPosition() const {
  const float range = ScrollRange();
  SceneObject* c = content();
  // 1 is the top and 0 the end; content that fits reports the top.
  if (range <= 0 || c == nullptr) return 1;
  const float offset = c->GetComponent<RectTransform>()->anchoredPosition.y;
  return std::clamp(1 - offset / range, 0.0f, 1.0f);
}
void ScrollView::SetVerticalNormalizedPosition(float v) {
  SceneObject* c = content();
  if (c == nullptr) return;
  auto* crt = c->GetComponent<RectTransform>();
  if (crt == nullptr) return;
  if (!std::isfinite(v)) v = 1;
  // Read before the move, to decide at the end whether listeners hear of it.
  const float old = verticalNormalizedPosition();
  crt->anchoredPosition.y = (1 - std::clamp(v, 0.0f, 1.0f)) * ScrollRange();
  // Place the content now so that hits and reads in this frame see the new position.
  if (RectTransform* prt = c->Parent() ? c->Parent()->GetComponent<RectTransform>() : nullptr)
    crt->Place(prt->WorldRect());
  if (Canvas* canvas = crt->GetCanvas()) canvas->ForceUpdateLayout();
  // Read back after the layout, so listeners get the position that resulted and not the one
  // requested.
  const float now = verticalNormalizedPosition();
  if (now != old) onValueChanged.Invoke(now);
}
void ScrollView::MoveBy(float dy) {
  const float range = ScrollRange();
  SceneObject* c = content();
  if (range <= 0 || c == nullptr) return;
  // The offset may overshoot here, as the setter clamps it: with a range of 200, an offset of 180
  // moved by 50 gives -0.15, which becomes 0, the end.
  const float offset = c->GetComponent<RectTransform>()->anchoredPosition.y + dy;
  SetVerticalNormalizedPosition(1 - offset / range);
}
bool ScrollView::Handles(PointerEvent e) const {
  // Presses and clicks are not taken, so they can reach an element further up. The begin and end
  // of a drag are claimed although their handlers do nothing, which keeps the whole drag with this
  // view.
  return e == PointerEvent::BeginDrag || e == PointerEvent::Drag || e == PointerEvent::EndDrag ||
         e == PointerEvent::Scroll;
}
void ScrollView::OnBeginDrag(PointerEventData&) {}
// Dragging up (y grows) moves the content up, towards its end.
void ScrollView::OnDrag(PointerEventData& d) { MoveBy(d.delta.y); }
void ScrollView::OnEndDrag(PointerEventData&) {}
// A wheel turned forward shows what is above.
void ScrollView::OnScroll(Vector2 notches) { MoveBy(-notches.y * scrollSensitivity); }
std::unique_ptr<Component> ScrollView::Clone() const {
  auto copy = std::make_unique<ScrollView>(*this);
  copy->content_ = nullptr;
  // Back to the unplaced state, so the copy's first TickHint sets its hint at once from its own
  // content.
  copy->hintProgress_ = 0;
  copy->hintPlaced_ = false;
  return copy;
}

ScrollThumb ScrollView::Thumb(float viewHeight, float contentHeight, float offset, float minThumb) {
  // Written as negated comparisons so that NaN heights also give no thumb.
  if (!(viewHeight > 0) || !(contentHeight > viewHeight)) return {};
  const float range = contentHeight - viewHeight;
  // The thumb is to the view as the view is to the content. A view of 200 over content of 800 at
  // offset 300, with a minimum of 30, gives a height of 50 and a top of 150 * 0.5 = 75. A minimum
  // larger than the view is cut to the view.
  const float height =
      std::min(viewHeight, std::max(minThumb, viewHeight * viewHeight / contentHeight));
  const float along = std::isfinite(offset) ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
  return {true, (viewHeight - height) * along, height};
}
float ScrollView::ViewHeight() const {
  const auto* vrt = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr;
  return vrt ? vrt->WorldRect().height : 0;
}
float ScrollView::ContentOffset() const {
  SceneObject* c = content();
  const auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
  return crt ? std::clamp(crt->anchoredPosition.y, 0.0f, ScrollRange()) : 0;
}
ScrollThumb ScrollView::Thumb() const {
  const float range = ScrollRange();
  if (range <= 0) return {};
  const float view = ViewHeight();
  // View height plus scroll range is the content's height whenever the range is positive, which
  // the check above ensures.
  return Thumb(view, view + range, ContentOffset(), hintMinThumb);
}
float ScrollView::HiddenAbove() const { return ScrollRange() > 0 ? ContentOffset() : 0; }
float ScrollView::HiddenBelow() const { return std::max(0.0f, ScrollRange() - ContentOffset()); }
float ScrollView::HintAlpha() const {
  if (!scrollHint) return 0;
  const float t = std::clamp(hintProgress_, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);  // eased at both ends
}
void ScrollView::TickHint(float dt) {
  const bool overflows = ScrollRange() > 0;
  if (!hintPlaced_) {
    // Before the first layout the view has no height and overflow cannot be judged, so placing
    // waits. The first placing then jumps to its state without a fade.
    if (ViewHeight() <= 0) return;
    hintPlaced_ = true;
    hintProgress_ = overflows ? 1.0f : 0.0f;
    return;
  }
  // With an ease time of 0.2 s, a tick of 0.05 s moves a quarter of the way. An ease time of zero
  // finishes in one tick, and a negative dt moves nothing.
  const float step = hintEaseTime > 0 ? std::max(0.0f, dt) / hintEaseTime : 1.0f;
  hintProgress_ =
      overflows ? std::min(1.0f, hintProgress_ + step) : std::max(0.0f, hintProgress_ - step);
}

// TextField

namespace {
// In UTF-8 each byte after a character's first has the form 10xxxxxx; the caret and cutting code
// uses this to stay on character boundaries.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
size_t SequenceLength(char lead) {
  const unsigned char c = static_cast<unsigned char>(lead);
  return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}
// The longest start of `s` of at most `limit` bytes that ends on a whole character.
size_t CutAt(const std::string& s, size_t limit) {
  if (s.size() <= limit) return s.size();
  // s[cut] is the first byte to be dropped. If it is a continuation byte, the cut would split a
  // character, so it moves back to that character's lead: "aé" is three bytes, and limit 2 gives
  // 1.
  size_t cut = limit;
  while (cut > 0 && Continuation(s[cut])) --cut;
  return cut;
}
size_t PreviousChar(const std::string& s, size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && Continuation(s[at])) --at;
  return at;
}
size_t NextChar(const std::string& s, size_t at) {
  if (at >= s.size()) return s.size();
  // The minimum covers a sequence that is cut short at the end of the string.
  return std::min(s.size(), at + SequenceLength(s[at]));
}
// Typed text keeps printable characters only (no line breaks or control bytes).
std::string Printable(const std::string& t) {
  // Bytes from 0x80 up pass, which keeps multi-byte characters whole. The unsigned cast matters
  // where char is signed, as those bytes would otherwise be negative and be dropped.
  std::string out;
  for (char c : t)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}
}  // namespace

void TextField::SetText(const std::string& t) {
  const std::string old = text_;
  SetTextWithoutNotify(t);
  if (text_ != old) onValueChanged.Invoke(text_);
}
void TextField::SetTextWithoutNotify(const std::string& t) {
  // characterLimit counts bytes, and 0 means no limit. With limit 4, "abcé" is five bytes and
  // becomes "abc".
  text_ = t;
  // Never leave half a character at the cut.
  if (characterLimit > 0) text_.resize(CutAt(text_, characterLimit));
  // During an edit the caret stays where it was, moved back if the text got shorter or it now
  // falls inside a character. Otherwise it goes to the end.
  caret_ = editing_ ? std::min(caret_, text_.size()) : text_.size();
  while (caret_ > 0 && caret_ < text_.size() && Continuation(text_[caret_])) --caret_;
  SyncLabels();
}
bool TextField::Handles(PointerEvent e) const { return Selectable::Handles(e); }
void TextField::ActivateInputField() {
  if (readOnly || !interactable || editing_) return;
  EventSystem* events = Events() ? Events() : EventSystem::Current();
  // Set before the focus changes, so a nested activation returns at the guard. The text saved next
  // is what escape restores.
  editing_ = true;
  original_ = text_;
  caret_ = text_.size();
  if (events) events->SetFocus(this);
  if (gTextInput) {
    const auto* rt = Owner()->GetComponent<RectTransform>();
    gTextInput->Start(rt ? rt->ScreenRect() : Rect{});
  }
  SyncLabels();
}
void TextField::DeactivateInputField() {
  if (!editing_) return;
  EventSystem* events = Events() ? Events() : EventSystem::Current();
  if (events && events->Focused() == this)
    events->SetFocus(nullptr);  // calls OnFocusLost, which ends the edit
  else
    EndEdit();
}
void TextField::OnFocusLost() { EndEdit(); }
void TextField::EndEdit() {
  // Both the focus path and the direct path end here, and this guard lets onEndEdit fire once for
  // each edit.
  if (!editing_) return;
  editing_ = false;
  if (gTextInput) gTextInput->Stop();
  // Needs editing_ already cleared, since the placeholder of an empty field returns just when no
  // edit is running.
  SyncLabels();
  onEndEdit.Invoke(text_);
}
void TextField::OnFocusedInput(const Input& input) {
  if (!editing_) return;
  // A field that is disabled during an edit ends it and keeps what was typed so far.
  if (readOnly || !interactable) {
    DeactivateInputField();
    return;
  }
  // Text and keys are applied in the order they arrived, so a backspace between two typed letters
  // in one frame removes the first of them.
  for (const InputEvent& e : input.EditEvents()) {
    if (e.kind == InputEvent::Kind::TextInput) {
      Insert(e.text);
      continue;
    }
    if (e.kind != InputEvent::Kind::KeyDown) continue;
    if (e.key == "v" && e.ctrl) {
      if (gTextInput) Insert(gTextInput->ClipboardText());
    } else if (e.key == "backspace" && caret_ > 0) {
      const size_t from = PreviousChar(text_, caret_);
      const std::string t = text_.substr(0, from) + text_.substr(caret_);
      // Moved before SetText so that listeners already see the new caret: "abc" with the caret at
      // 2 becomes "ac" with the caret at 1.
      caret_ = from;
      SetText(t);
    } else if (e.key == "delete" && caret_ < text_.size()) {
      SetText(text_.substr(0, caret_) + text_.substr(NextChar(text_, caret_)));
    } else if (e.key == "left") {
      caret_ = PreviousChar(text_, caret_);
    } else if (e.key == "right") {
      caret_ = NextChar(text_, caret_);
    } else if (e.key == "home") {
      caret_ = 0;
    } else if (e.key == "end") {
      caret_ = text_.size();
    } else if (e.key == "return" || e.key == "keypad enter") {
      DeactivateInputField();
      return;
    } else if (e.key == "escape") {
      // Restored before the edit ends, so onEndEdit receives the original text; onValueChanged
      // also fires if the text had changed.
      SetText(original_);
      DeactivateInputField();
      return;
    }
  }
}
void TextField::Insert(const std::string& text) {
  // With limit 10 and 8 bytes present, a paste of 5 plain letters puts in 2. The comparison below
  // avoids an unsigned wrap when the text is already over the limit.
  std::string typed = Printable(text);
  // Only what fits goes in, cut at a whole character.
  if (characterLimit > 0)
    typed.resize(CutAt(typed, characterLimit > text_.size() ? characterLimit - text_.size() : 0));
  if (typed.empty()) return;
  const size_t at = caret_;
  // The old position is saved and the caret advanced before SetText, which limits the caret to the
  // new, longer text and then notifies.
  caret_ += typed.size();
  SetText(text_.substr(0, at) + typed + text_.substr(at));
}
void TextField::SyncLabels() {
  if (Owner() == nullptr) return;
  if (Label* l = ChildLabel(Owner(), "Text")) l->text = text_;
  if (SceneObject* p = Owner()->FindDescendant("Placeholder"))
    p->SetActive(text_.empty() && !editing_);
}
std::unique_ptr<Component> TextField::Clone() const {
  auto copy = std::make_unique<TextField>(*this);
  // The focus and the text input session stay with the original, so the copy must start outside an
  // edit.
  copy->editing_ = false;
  return copy;
}

}  // namespace ironstrait
