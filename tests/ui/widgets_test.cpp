// Widgets driven by injected SDL events: each fires its events as a screen expects, and
// setting a value "without notifying" fires nothing. Taps come as fingers with SDL's
// made-up mouse events beside them, so every tap here also proves that a touch gives one
// click and never a mouse click.
#include <gtest/gtest.h>

#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::UiHarness;

// A finger tap as SDL delivers it: the finger events and the mouse events made up from it.
void TouchTap(UiHarness& ui, Vector2 p) {
  ui.PushFinger(SDL_FINGERDOWN, 3, p);
  ui.PushMouseMotion(p, true);
  ui.PushMouseButton(SDL_MOUSEBUTTONDOWN, p, SDL_BUTTON_LEFT, true);
  ui.Frame();
  EXPECT_FALSE(ui.input.GetMouseButtonDown(Input::MOUSE_LEFT));
  EXPECT_TRUE(ui.input.PrimaryPointerPressedThisFrame());
  ui.PushFinger(SDL_FINGERUP, 3, p);
  ui.PushMouseButton(SDL_MOUSEBUTTONUP, p, SDL_BUTTON_LEFT, true);
  ui.Frame();
  EXPECT_FALSE(ui.input.GetMouseButtonUp(Input::MOUSE_LEFT));
}

// A label's line join stays where the part after it fits whole on the rest of the line and
// gives way to a line break where it would not; it holds wherever the text does not wrap.
// Measured with the fixed estimate at size 10: 5.5 a character, 3 a space, 12 a line, so
// "aaaa" is 22 wide and " · " 11.5.
TEST(LabelWidget, ALineJoinBreaksWhereThePartAfterItWouldWrap) {
  const EstimatedTextMeasure measure;
  struct Case {
    const char* text;
    float width;  // 0: no limit
    bool wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaaa · bbbb · cccc", 100, true, {"aaaa · bbbb · cccc"}},
      {"aaaa · bbbb · cccc", 60, true, {"aaaa · bbbb", "cccc"}},
      {"aaaa · bbbb · cccc", 40, true, {"aaaa", "bbbb", "cccc"}},
      // Each line of the text on its own; a part longer than a line still wraps in itself.
      {"aaaa · bbbb\ncccc · dddd", 60, true, {"aaaa · bbbb", "cccc · dddd"}},
      {"aaaa · bbbb bbbb bbbb", 60, true, {"aaaa", "bbbb bbbb", "bbbb"}},
      // A text without the join wraps as ever; a join at a line's start stays on it.
      {"aa bb cc dd ee ff gg", 40, true, {"aa bb cc", "dd ee ff", "gg"}},
      {" · aaaa", 40, true, {" · aaaa"}},
      {"aaaa · bbbb · cccc", 0, true, {"aaaa · bbbb · cccc"}},
      {"aaaa · bbbb · cccc", 40, false, {"aaaa · bbbb · cccc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    Label label;
    label.fontSize = 10;
    label.richText = false;
    label.wordWrap = c.wrap;
    label.lineJoin = " · ";
    label.text = c.text;
    const TextLayout& l = label.Layout(measure, c.width);
    std::vector<std::string> lines;
    for (const TextRun& r : l.runs) lines.push_back(r.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(l.lineCount, static_cast<int>(c.lines.size()));
    EXPECT_EQ(label.text, c.text);  // the text itself keeps its joins
  }
  // Without a join the separator is text like any other, and a line may start with it.
  Label plain;
  plain.fontSize = 10;
  plain.richText = false;
  plain.text = "aaaa · bbbb · cccc";
  ASSERT_EQ(plain.Layout(measure, 60).lineCount, 2);
  EXPECT_EQ(plain.Layout(measure, 60).runs[1].text, "· cccc");
}

TEST(ButtonWidget, ATapGivesOneClickAndNoMouseClick) {
  UiHarness ui;
  Button* b = ui.layout->Find<Button>("EndTurnButton");
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  ui.Frame();
  TouchTap(ui, ui.Centre("EndTurnButton"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.input.MouseSeen());
  // A press on the button's label reaches the button; a real mouse click counts too.
  const Rect label = ui.layout->FindObject("EndTurnButton")
                         ->FindChild("Label")
                         ->GetComponent<RectTransform>()
                         ->ScreenRect();
  ui.Click({label.x + 4, label.y + 4});
  EXPECT_EQ(clicks, 2);
  // Pressed on the button, released off it: no click.
  ui.PushFinger(SDL_FINGERDOWN, 4, ui.Centre("EndTurnButton"));
  ui.Frame();
  ui.PushFinger(SDL_FINGERUP, 4, {10, 10});
  ui.Frame();
  EXPECT_EQ(clicks, 2);
  // Not interactable: presses do nothing.
  b->interactable = false;
  ui.Tap(ui.Centre("EndTurnButton"));
  EXPECT_EQ(clicks, 2);
}

TEST(ButtonWidget, TwoFingersAreTwoPointers) {
  UiHarness ui;
  int ends = 0;
  ui.layout->Find<Button>("EndTurnButton")->onClick.AddListener([&] { ++ends; });
  Toggle* repeat = ui.layout->Find<Toggle>("RepeatToggle");
  ui.Frame();
  // One finger rests on the button while another taps the toggle, then the first lifts.
  ui.PushFinger(SDL_FINGERDOWN, 1, ui.Centre("EndTurnButton"));
  ui.Frame();
  ui.PushFinger(SDL_FINGERDOWN, 2, ui.Centre("RepeatToggle"));
  ui.Frame();
  ui.PushFinger(SDL_FINGERUP, 2, ui.Centre("RepeatToggle"));
  ui.Frame();
  EXPECT_TRUE(repeat->isOn());
  EXPECT_EQ(ends, 0);
  ui.PushFinger(SDL_FINGERUP, 1, ui.Centre("EndTurnButton"));
  ui.Frame();
  EXPECT_EQ(ends, 1);
  // A touch the system cancels (a call comes in) is let go without a click.
  ui.PushFinger(SDL_FINGERDOWN, 3, ui.Centre("EndTurnButton"));
  ui.Frame();
  ui.input.Reset();  // the finger vanishes without an up event
  ui.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ui.layout->Find<Button>("EndTurnButton")->Pressed());
}

TEST(ToggleWidget, NotifiesOnlyWhenAskedTo) {
  UiHarness ui;
  Toggle* t = ui.layout->Find<Toggle>("RepeatToggle");
  SceneObject* mark = ui.layout->FindObject("RepeatToggle")->FindChild("Checkmark");
  std::vector<bool> heard;
  t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  ui.Frame();
  TouchTap(ui, ui.Centre("RepeatToggle"));
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(mark->ActiveSelf());
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(mark->ActiveSelf());
  t->SetIsOn(false);  // no change, no event
  t->SetIsOn(true);
  ui.Tap(ui.Centre("RepeatToggle"));
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST(DropdownWidget, EntriesValueCaptionAndTheOpenList) {
  UiHarness ui;
  Dropdown* d = ui.layout->Find<Dropdown>("MonthDropdown");
  std::vector<int> heard;
  d->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

  d->SetValueWithoutNotify(3);
  EXPECT_EQ(d->value(), 3);
  EXPECT_EQ(d->CaptionText(), "April");
  EXPECT_TRUE(heard.empty());
  d->SetValue(3);   // unchanged
  d->SetValue(40);  // clamped to the last entry
  EXPECT_EQ(d->value(), 11);
  EXPECT_EQ(heard, std::vector<int>{11});

  // Entries with pictures; the caption follows only when refreshed or set.
  d->ClearOptions();
  d->AddOptions(
      std::vector<Dropdown::OptionData>{{"Japan", "flag_japan"}, {"United States", "flag_us"}});
  d->SetValueWithoutNotify(1);
  EXPECT_EQ(d->CaptionText(), "United States");
  EXPECT_EQ(d->OptionText(0), "Japan");
  EXPECT_EQ(d->OptionText(5), "");
  SceneObject* pic = ui.layout->FindObject("MonthDropdown")->FindChild("Image");
  EXPECT_TRUE(pic->ActiveSelf());
  EXPECT_EQ(pic->GetComponent<Image>()->sprite, "flag_us");
  d->options[1].text = "USA";
  EXPECT_EQ(d->CaptionText(), "United States");
  d->RefreshShownValue();
  EXPECT_EQ(d->CaptionText(), "USA");

  // A tap opens the list over everything; a tap on an entry picks it and closes the list.
  heard.clear();
  ui.Frame();
  ui.Tap(ui.Centre("MonthDropdown"));
  ASSERT_TRUE(d->IsExpanded());
  ui.Frame();
  ui.Tap(ui.Centre("Item 0"));
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_EQ(ui.layout->Root()->FindChild("MonthDropdown List"), nullptr);  // the list is gone
  // A tap outside the open list closes it and changes nothing.
  ui.Tap(ui.Centre("MonthDropdown"));
  ASSERT_TRUE(d->IsExpanded());
  ui.Tap({10, 10});
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(heard, std::vector<int>{0});
  // Not interactable: it does not open.
  d->interactable = false;
  ui.Tap(ui.Centre("MonthDropdown"));
  EXPECT_FALSE(d->IsExpanded());
}

TEST(DropdownWidget, TheOpenListStaysInsideTheWindow) {
  // Below the control when its entries fit there, else above, else as tall as the window
  // over the control; never past an edge.
  UiHarness ui;
  // A copy straight under the canvas, so that its anchors are the window's.
  SceneObject* copy =
      ui.scene.Instantiate(*ui.layout->FindObject("MonthDropdown"), ui.layout->Root());
  copy->Name = "WindowDropdown";
  Dropdown* d = copy->GetComponent<Dropdown>();
  RectTransform* rt = copy->GetComponent<RectTransform>();
  Canvas* canvas = ui.layout->GetCanvas();
  struct Case {
    float anchorY;  // the control's place, a fraction of the window's height from the bottom
    size_t entries;
    const char* where;  // below, above or over
  };
  for (const Case& c : {Case{0.9f, 3, "below"}, Case{0.1f, 3, "above"}, Case{0.5f, 40, "over"},
                        Case{0.05f, 40, "over"}, Case{0.95f, 40, "over"}}) {
    rt->anchorMin = rt->anchorMax = {0.5f, c.anchorY};
    d->ClearOptions();
    for (size_t i = 0; i < c.entries; i++) d->AddOptions(std::vector<std::string>{"Entry"});
    canvas->ForceUpdateLayout();
    d->Show();
    canvas->ForceUpdateLayout();
    SceneObject* list = ui.layout->Root()->FindChild("WindowDropdown List");
    ASSERT_NE(list, nullptr);
    const Rect view = list->FindChild("Viewport")->GetComponent<RectTransform>()->WorldRect();
    const Rect own = rt->WorldRect();
    const Vector2 size = canvas->Size();
    EXPECT_GE(view.y, -0.01f) << c.where;
    EXPECT_LE(view.yMax(), size.y + 0.01f) << c.where;
    const float wanted = d->itemHeight * static_cast<float>(c.entries);
    EXPECT_FLOAT_EQ(view.height, std::min(wanted, size.y)) << c.where;
    if (std::string(c.where) == "below") {
      EXPECT_FLOAT_EQ(view.yMax(), own.y);
    }
    if (std::string(c.where) == "above") {
      EXPECT_FLOAT_EQ(view.y, own.yMax());
    }
    d->Hide();
    ui.Frame();
  }
}

TEST(SliderWidget, BoundsValueAndChangeEvents) {
  UiHarness ui;
  Slider* s = ui.layout->Find<Slider>("RadiusSlider");
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  EXPECT_EQ(s->value(), 50);
  s->SetBounds(10, 20);  // the value comes into the new bounds, silently
  EXPECT_EQ(s->value(), 20);
  s->SetValueWithoutNotify(15);
  EXPECT_TRUE(heard.empty());
  s->wholeNumbers = true;
  s->SetValue(12.6f);
  EXPECT_EQ(s->value(), 13);
  s->SetValue(-5);
  EXPECT_EQ(s->value(), 10);
  EXPECT_EQ(heard, (std::vector<float>{13, 10}));

  // Pressing at three quarters, then dragging to the right end.
  heard.clear();
  ui.Frame();
  const Rect r = ui.ScreenRect("RadiusSlider");
  const Vector2 at{r.x + r.width * 0.75f, r.y + r.height / 2};
  ui.PushFinger(SDL_FINGERDOWN, 1, at);
  ui.Frame();
  EXPECT_EQ(s->value(), 18);  // 10 + 0.75 * 10, rounded
  ui.PushFinger(SDL_FINGERMOTION, 1, {r.x + r.width + 50, at.y});
  ui.Frame();
  ui.PushFinger(SDL_FINGERUP, 1, {r.x + r.width + 50, at.y});
  ui.Frame();
  EXPECT_EQ(s->value(), 20);
  EXPECT_EQ(heard, (std::vector<float>{18, 20}));
  // The fill follows the value.
  EXPECT_FLOAT_EQ(ui.layout->Find<RectTransform>("Fill")->anchorMax.x, 1.0f);
}

}  // namespace
}  // namespace ironstrait
