// A scroll view shows that it holds more than it shows: the thumb's size and place follow
// the content and view heights, nothing is drawn while the content fits, a fade marks each
// cut edge with more beyond it, and the hint eases in and out as the content changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/layout.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/widgets.h"

namespace ironstrait {
namespace {

TEST(ScrollHint, ThumbFollowsTheContentAndViewHeights) {
  struct Case {
    const char* what;
    float view, content, offset, minThumb;
    ScrollThumb thumb;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"fits exactly", 300, 300, 0, 48, {}},
      {"shorter than the view", 300, 120, 0, 48, {}},
      {"a view with no height", 0, 600, 0, 48, {}},
      {"twice the view, at the top", 300, 600, 0, 48, {true, 0, 150}},
      {"twice the view, half way", 300, 600, 150, 48, {true, 75, 150}},
      {"twice the view, at the end", 300, 600, 300, 48, {true, 150, 150}},
      {"past the end is the end", 300, 600, 900, 48, {true, 150, 150}},
      {"above the top is the top", 300, 600, -50, 48, {true, 0, 150}},
      {"no position is the top", 300, 600, nan, 48, {true, 0, 150}},
      {"long content keeps the least thumb", 300, 6000, 0, 48, {true, 0, 48}},
      {"long content at the end", 300, 6000, 5700, 48, {true, 252, 48}},
      {"least thumb taller than the view", 40, 600, 0, 48, {true, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScrollThumb t = ScrollView::Thumb(c.view, c.content, c.offset, c.minThumb);
    EXPECT_EQ(t.shown, c.thumb.shown);
    EXPECT_FLOAT_EQ(t.top, c.thumb.top);
    EXPECT_FLOAT_EQ(t.height, c.thumb.height);
  }
}

// A view 300 high on a canvas drawn at its reference size (one unit, one pixel), with a
// list of 100-high entries; `entries` of them shown.
struct HintedList {
  Scene scene;
  std::unique_ptr<Layout> layout;
  ScrollView* view = nullptr;
  SceneObject* content = nullptr;
  RecordingPainter painter;
  static constexpr Rect kView{0, 810, 1080, 300};

  explicit HintedList(int entries) {
    std::string entryNodes;
    for (int i = 0; i < 8; ++i)
      entryNodes += std::string(i ? "," : "") + R"({"name": "E)" + std::to_string(i) +
                    R"(", "type": "panel", "color": "#808080", "size": [0, 100]})";
    const std::string text = R"({"canvas": {"referenceResolution": [1080, 1920]}, "root":
      {"name": "UI", "children": [
        {"name": "List", "type": "scroll", "color": "#F6F1E4", "clip": true,
         "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 300],
         "children": [{"name": "Content", "type": "list", "fitHeight": true,
                       "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                       "children": [)" +
                             entryNodes + "]}]}]}}";
    std::string error;
    layout = Layout::FromText(scene, text, "hint.json", &error);
    EXPECT_TRUE(layout) << error;
    layout->GetCanvas()->SetScreenSize(1080, 1920);
    view = layout->Find<ScrollView>("List");
    content = layout->FindObject("Content");
    Show(entries);
  }
  void Show(int entries) {
    for (int i = 0; i < 8; ++i) content->FindChild("E" + std::to_string(i))->SetActive(i < entries);
    layout->GetCanvas()->ForceUpdateLayout();
  }
  // Fills drawn over the view after its entries: the fades and the bar.
  std::vector<RecordingPainter::Command> Hint() {
    painter.commands.clear();
    layout->GetCanvas()->ForceUpdateLayout();
    DrawCanvas(*layout->GetCanvas(), painter);
    std::vector<RecordingPainter::Command> after;
    bool popped = false;
    for (const auto& c : painter.commands) {
      if (c.kind == RecordingPainter::Command::Kind::PopClip)
        popped = true;
      else if (popped && c.kind == RecordingPainter::Command::Kind::Fill)
        after.push_back(c);
    }
    return after;
  }
  // The thumb: the last fill, a bar 10 wide ending 4 inside the view's right edge.
  static bool IsBar(const RecordingPainter::Command& c) {
    return std::fabs(c.rect.x - (1080 - 4 - 10)) < 0.01f && std::fabs(c.rect.width - 10) < 0.01f;
  }
};

TEST(ScrollHint, DrawnOnlyWhileTheContentOverflows) {
  HintedList fits(3);
  fits.view->TickHint(0);
  EXPECT_FLOAT_EQ(fits.view->HintAlpha(), 0);
  EXPECT_TRUE(fits.Hint().empty()) << "a list that fits shows no hint";

  HintedList list(6);  // 600 in a view of 300
  ASSERT_FLOAT_EQ(list.view->ScrollRange(), 300);
  list.view->TickHint(0);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 1) << "a list that opens overflowing shows its bar";
  auto hint = list.Hint();
  ASSERT_GE(hint.size(), 2u);
  // Track over the whole view, then the thumb: half the view, at the top.
  const auto& track = hint[hint.size() - 2];
  const auto& thumb = hint.back();
  EXPECT_TRUE(HintedList::IsBar(track) && HintedList::IsBar(thumb));
  EXPECT_EQ(track.rect.y, HintedList::kView.y);
  EXPECT_EQ(track.rect.height, 300);
  EXPECT_EQ(thumb.rect.y, HintedList::kView.y);
  EXPECT_EQ(thumb.rect.height, 150);
  EXPECT_GT(thumb.colour.a, track.colour.a);
  // At the top only the bottom edge fades, in the view's own colour, most opaque at the edge.
  std::vector<RecordingPainter::Command> fades(hint.begin(), hint.end() - 2);
  ASSERT_FALSE(fades.empty());
  for (const auto& f : fades) {
    EXPECT_GE(f.rect.y, HintedList::kView.y + 300 - 48 - 0.01f);
    EXPECT_FLOAT_EQ(f.colour.r, 0xF6 / 255.0f);
  }
  EXPECT_NEAR(fades.front().rect.y + fades.front().rect.height, HintedList::kView.y + 300, 0.01f);
  EXPECT_GT(fades.front().colour.a, fades.back().colour.a);

  // Scrolled to the end: the thumb sits at the bottom and only the top edge fades.
  list.view->SetVerticalNormalizedPosition(0);
  hint = list.Hint();
  EXPECT_EQ(hint.back().rect.y, HintedList::kView.y + 150);
  for (auto it = hint.begin(); it != hint.end() - 2; ++it)
    EXPECT_LE(it->rect.y + it->rect.height, HintedList::kView.y + 48 + 0.01f);

  // Half way: both edges fade.
  list.view->SetVerticalNormalizedPosition(0.5f);
  hint = list.Hint();
  EXPECT_EQ(hint.back().rect.y, HintedList::kView.y + 75);
  bool top = false, bottom = false;
  for (auto it = hint.begin(); it != hint.end() - 2; ++it) {
    top |= it->rect.y < HintedList::kView.y + 48;
    bottom |= it->rect.y > HintedList::kView.y + 300 - 48;
  }
  EXPECT_TRUE(top && bottom);

  list.view->scrollHint = false;
  EXPECT_TRUE(list.Hint().empty()) << "a view can go without the hint";
}

TEST(ScrollHint, EasesInAndOutAsTheContentChanges) {
  HintedList list(3);
  list.view->TickHint(0);
  ASSERT_FLOAT_EQ(list.view->HintAlpha(), 0);

  // Entries added: the bar eases in over the ease time, slowly at first.
  list.Show(6);
  list.view->TickHint(0.05f);
  const float early = list.view->HintAlpha();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.25f);
  ASSERT_FALSE(list.Hint().empty());
  EXPECT_NEAR(list.Hint().back().colour.a, 0.6f * early, 1e-4f);
  list.view->TickHint(0.05f);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 0.5f);
  list.view->TickHint(0.5f);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 1);

  // Entries removed: the bar fades out, its thumb filling the track, then nothing is drawn.
  list.Show(2);
  list.view->TickHint(0.1f);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 0.5f);
  const auto hint = list.Hint();
  ASSERT_EQ(hint.size(), 2u) << "no fades once everything is in view";
  EXPECT_EQ(hint.back().rect.height, 300);
  list.view->TickHint(0.1f);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 0);
  EXPECT_TRUE(list.Hint().empty());
}

// A view that has not been laid out yet waits to take its first state until it has a size,
// so a list shown later does not fade in from nothing.
TEST(ScrollHint, TakesItsFirstStateOnceTheViewHasASize) {
  HintedList list(6);
  RectTransform* rt = list.view->Owner()->GetComponent<RectTransform>();
  const Vector2 size = rt->sizeDelta;
  rt->sizeDelta = {0, 0};
  list.layout->GetCanvas()->ForceUpdateLayout();
  list.view->TickHint(1);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 0);
  rt->sizeDelta = size;
  list.layout->GetCanvas()->ForceUpdateLayout();
  list.view->TickHint(0);
  EXPECT_FLOAT_EQ(list.view->HintAlpha(), 1);
}

}  // namespace
}  // namespace ironstrait
