// What the painter is asked to draw: a picture kept to its aspect inside its box and
// tinted, a cleared picture drawing nothing, a label's alpha, a pressed button darker, a
// disabled one dimmed, and the clipping of a scroll view around its entries.
#include <gtest/gtest.h>

#include "platform/ui/layout.h"
#include "platform/ui/ui_painter.h"

namespace ironstrait {
namespace {

class WidePictures : public RecordingPainter {
 public:
  float SpriteAspect(const std::string&) override { return 2; }  // twice as wide as high
};

struct Drawn {
  Scene scene;
  std::unique_ptr<Layout> layout;
  WidePictures painter;
  explicit Drawn(const char* root) {
    std::string error;
    layout = Layout::FromText(scene, std::string(R"({"root": )") + root + "}", "d.json", &error);
    EXPECT_TRUE(layout) << error;
    layout->GetCanvas()->SetScreenSize(1080, 1920);
  }
  std::vector<RecordingPainter::Command> Paint() {
    painter.commands.clear();
    layout->GetCanvas()->ForceUpdateLayout();
    DrawCanvas(*layout->GetCanvas(), painter);
    return painter.commands;
  }
};

using Kind = RecordingPainter::Command::Kind;

TEST(Drawing, PicturesKeepTheirAspectTakeTheirTintAndClear) {
  Drawn d(R"({"name": "UI", "children": [
      {"name": "Flag", "type": "image", "sprite": "flags/japan", "preserveAspect": true,
       "color": "#FF000080", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
       "size": [400, 400]}]})");
  auto c = d.Paint();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].kind, Kind::Sprite);
  EXPECT_EQ(c[0].text, "flags/japan");
  EXPECT_EQ(c[0].rect, (Rect{0, 100, 400, 200}));  // centred in its 400 x 400 box
  EXPECT_FLOAT_EQ(c[0].colour.r, 1);
  EXPECT_NEAR(c[0].colour.a, 0.5f, 0.01f);
  d.layout->Find<Image>("Flag")->preserveAspect = false;
  EXPECT_EQ(d.Paint()[0].rect, (Rect{0, 0, 400, 400}));
  // Cleared, the picture leaves its colour as a plain box; transparent, nothing at all.
  d.layout->Find<Image>("Flag")->Clear();
  c = d.Paint();
  EXPECT_EQ(c[0].kind, Kind::Fill);
  d.layout->Find<Image>("Flag")->color.a = 0;
  EXPECT_TRUE(d.Paint().empty());
}

TEST(Drawing, LabelAlphaButtonsAndClipping) {
  Drawn d(R"({"name": "UI", "children": [
      {"name": "Alert", "type": "label", "text": "Refused", "color": "#FFFFFF",
       "anchorMin": [0, 0], "anchorMax": [1, 1]},
      {"name": "Go", "type": "button", "text": "Go", "color": "#808080",
       "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100]},
      {"name": "List", "type": "scroll", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
       "size": [0, 300]}]})");
  Label* alert = d.layout->Find<Label>("Alert");
  alert->SetAlpha(0.25f);
  auto c = d.Paint();
  ASSERT_EQ(c[0].kind, Kind::Text);
  EXPECT_EQ(c[0].text, "Refused");
  EXPECT_FLOAT_EQ(c[0].colour.a, 0.25f);
  alert->SetAlpha(0);
  c = d.Paint();
  EXPECT_NE(c[0].text, "Refused");  // fully faded: not drawn

  // The button's face: darker while pressed, half seen when it cannot be used.
  auto face = [&] {
    for (const auto& cmd : d.Paint())
      if (cmd.kind == Kind::Fill && cmd.rect.width == 200) return cmd.colour;
    return Colour{};
  };
  const float normal = face().r;
  PointerEventData press;
  d.layout->Find<Button>("Go")->OnPointerDown(press);
  EXPECT_LT(face().r, normal);
  d.layout->Find<Button>("Go")->OnPointerUp(press);
  d.layout->Find<Button>("Go")->interactable = false;
  EXPECT_FLOAT_EQ(face().a, 0.5f);

  // The scroll view clips what is inside it to its own box (and one-line labels to theirs).
  int pushes = 0, pops = 0, views = 0;
  for (const auto& cmd : d.Paint()) {
    if (cmd.kind == Kind::PushClip) ++pushes;
    if (cmd.kind == Kind::PushClip && cmd.rect == Rect{0, 810, 1080, 300}) ++views;
    if (cmd.kind == Kind::PopClip) ++pops;
  }
  EXPECT_EQ(views, 1);
  EXPECT_EQ(pushes, pops);
}

// A label's plate lies right behind its laid-out lines (not its whole box), a pad wider on
// every side, is drawn before them, and fades with them; none while the label has none.
TEST(Drawing, ALabelsPlateLiesBehindItsLinesAndFadesWithThem) {
  Drawn d(R"({"name": "UI", "children": [
      {"name": "Alert", "type": "label", "text": "Game not saved", "color": "#FFFFFF",
       "align": "center", "valign": "bottom", "anchorMin": [0, 0], "anchorMax": [1, 0],
       "pivot": [0.5, 0], "size": [0, 400]}]})");
  Label* alert = d.layout->Find<Label>("Alert");
  auto c = d.Paint();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].kind, Kind::Text);

  alert->backing = ALERT_BACKING;
  alert->SetAlpha(0.5f);
  c = d.Paint();
  ASSERT_EQ(c.size(), 2u);
  ASSERT_EQ(c[0].kind, Kind::Fill);
  ASSERT_EQ(c[1].kind, Kind::Text);
  const Rect plate = c[0].rect;
  const float scale = d.layout->GetCanvas()->ScaleFactor();
  const TextLayout& lines = alert->Layout(UiTextMeasure(), 1080 / scale);
  const float pad = alert->backingPad;
  ASSERT_EQ(lines.lineCount, 1);
  // From a pad left of the line's start to a pad past its end (the layout's width is where its
  // widest line ends).
  EXPECT_NEAR(plate.x, c[1].rect.x - pad * scale, 1);
  EXPECT_NEAR(plate.x + plate.width, (lines.width + pad) * scale, 1);
  EXPECT_NEAR(plate.height, (lines.height + 2 * pad) * scale, 1);
  EXPECT_LT(plate.width, 1080 / 2);                            // the line's width, not the box's
  EXPECT_NEAR(plate.x + plate.width / 2, 540, 1);              // centred under the centred line
  EXPECT_NEAR(plate.y + plate.height, 1920 + pad * scale, 1);  // the line sits at the foot
  EXPECT_FLOAT_EQ(c[0].colour.a, ALERT_BACKING.a * 0.5f);
  EXPECT_FLOAT_EQ(c[0].colour.r, ALERT_BACKING.r);
  alert->SetAlpha(0);
  EXPECT_TRUE(d.Paint().empty());
}

}  // namespace
}  // namespace ironstrait
