// The pointer over a list: a scroll view scrolls by the wheel and by a drag that starts on
// an entry (the entry's tick box then gets no click); a long press and a drag are told
// apart; exits reach the entry the pointer leaves; the test whether the pointer is over
// the interface; content swaps keep the position rules (1 = top).
#include <gtest/gtest.h>

#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::AddFromTemplate;
using testing::UiHarness;

struct ListFixture {
  UiHarness ui;
  ScrollView* view = nullptr;
  SceneObject* grid = nullptr;
  ListFixture() {
    view = ui.layout->Find<ScrollView>("UnitList");
    grid = ui.layout->FindObject("ItemGrid");
    for (int i = 0; i < 20; ++i) AddFromTemplate(ui, "UnitItem", grid, "Item " + std::to_string(i));
    ui.Frame();
  }
  // Entry i's centre in pixels.
  Vector2 Entry(int i) { return ui.Centre("Item " + std::to_string(i)); }
};

// What an entry heard, in order.
struct Recorder {
  std::vector<std::string> events;
  PointerEvents* Attach(SceneObject* o, bool drags = false) {
    auto* pe = o->AddComponent<PointerEvents>();
    pe->onDown.AddListener([this](PointerEventData&) { events.push_back("down"); });
    pe->onUp.AddListener([this](PointerEventData&) { events.push_back("up"); });
    pe->onExit.AddListener([this](PointerEventData&) { events.push_back("exit"); });
    pe->onClick.AddListener([this](PointerEventData& d) {
      events.push_back(d.pressDuration > 0.3f ? "click after hold" : "click");
    });
    if (drags) {
      pe->onBeginDrag.AddListener([this](PointerEventData&) { events.push_back("begin drag"); });
      pe->onDrag.AddListener([this](PointerEventData&) { events.push_back("drag"); });
      pe->onEndDrag.AddListener([this](PointerEventData&) { events.push_back("end drag"); });
    }
    return pe;
  }
};

TEST(ScrollViewWidget, PositionIsOneAtTheTopAndClamps) {
  ListFixture f;
  const float range = f.view->ScrollRange();
  // 20 entries of 130 with 8 between and 8 around, in a view 624 high.
  EXPECT_NEAR(range, 8 + 20 * 130 + 19 * 8 + 8 - 624, 0.5f);
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 1);
  f.view->SetVerticalNormalizedPosition(0);
  f.ui.Frame();
  // The last entry's bottom now sits on the view's bottom edge, less the padding.
  const Rect viewRect = f.ui.ScreenRect("UnitList");
  EXPECT_NEAR(f.ui.ScreenRect("Item 19").y + 130 + 8, viewRect.y + viewRect.height, 0.5f);
  f.view->SetVerticalNormalizedPosition(-3);
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 0);
  // Removing entries pulls a scrolled list back into range at the next layout pass.
  for (int i = 2; i < 20; ++i) f.grid->FindChild("Item " + std::to_string(i))->SetActive(false);
  f.ui.Frame();
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 1);
  EXPECT_NEAR(f.ui.ScreenRect("Item 0").y, viewRect.y + 8, 0.5f);
}

TEST(ScrollViewWidget, ScrollsByTheWheelOverIt) {
  ListFixture f;
  const float range = f.view->ScrollRange();
  f.ui.PushMouseMotion(f.Entry(1));
  f.ui.Frame();
  f.ui.PushWheel(-2);  // two notches towards the user: further down the list
  f.ui.Frame();
  EXPECT_NEAR(f.view->verticalNormalizedPosition(), 1 - 2 * 130 / range, 1e-4f);
  f.ui.PushWheel(5);
  f.ui.Frame();
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 1);
  // Made-up wheel events from a touch are dropped; a wheel away from the list is not its.
  f.ui.PushWheel(-1, true);
  f.ui.Frame();
  f.ui.PushMouseMotion(f.ui.Centre("EndTurnButton"));
  f.ui.PushWheel(-1);
  f.ui.Frame();
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 1);
}

TEST(ScrollViewWidget, ADragThatStartsOnAnEntryScrollsTheListAndClicksNothing) {
  ListFixture f;
  SceneObject* entry = f.grid->FindChild("Item 2");
  Toggle* tick = entry->FindChild("Tick")->GetComponent<Toggle>();
  Recorder heard;
  heard.Attach(entry);
  const float range = f.view->ScrollRange();
  // Press on the tick box, then drag 300 pixels up in three moves.
  const Rect tickRect = entry->FindChild("Tick")->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 start{tickRect.x + tickRect.width / 2, tickRect.y + tickRect.height / 2};
  f.ui.PushFinger(SDL_FINGERDOWN, 9, start);
  f.ui.Frame();
  for (int step = 1; step <= 3; ++step) {
    f.ui.PushFinger(SDL_FINGERMOTION, 9, {start.x, start.y - 100.0f * step});
    f.ui.Frame();
  }
  f.ui.PushFinger(SDL_FINGERUP, 9, {start.x, start.y - 300});
  f.ui.Frame();
  // The content moved with the finger, the whole way (the threshold loses nothing).
  EXPECT_NEAR(f.view->verticalNormalizedPosition(), 1 - 300 / range, 1e-4f);
  EXPECT_FALSE(tick->isOn());
  // The tick box took the press (it is the nearest that takes one); the entry hears no click.
  EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "click"), 0);
}

TEST(PointerEvents, ALongPressAndADragAreToldApart) {
  ListFixture f;
  SceneObject* entry = f.grid->FindChild("Item 1");
  Recorder heard;
  heard.Attach(entry);
  const Vector2 p = f.Entry(1);

  // Held still for 0.4 s: no drag, and the click that ends it knows how long it was held.
  f.ui.PushFinger(SDL_FINGERDOWN, 1, p);
  f.ui.Frame(0.1f);
  for (int i = 0; i < 3; ++i) f.ui.Frame(0.1f);
  f.ui.PushFinger(SDL_FINGERMOTION, 1, {p.x + 5, p.y});  // a tremble below the threshold
  f.ui.Frame(0.1f);
  f.ui.PushFinger(SDL_FINGERUP, 1, {p.x + 5, p.y});
  f.ui.Frame(0.1f);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"down", "up", "click after hold", "exit"}));
  EXPECT_FLOAT_EQ(f.view->verticalNormalizedPosition(), 1);

  // A quick drag sideways off the entry: the entry lets go (up, exit) with no click, and
  // the list takes the drag.
  heard.events.clear();
  f.ui.PushFinger(SDL_FINGERDOWN, 2, p);
  f.ui.Frame(0.05f);
  f.ui.PushFinger(SDL_FINGERMOTION, 2, {p.x, p.y - 40});
  f.ui.Frame(0.05f);
  f.ui.PushFinger(SDL_FINGERMOTION, 2, {2000, p.y - 40});
  f.ui.Frame(0.05f);
  f.ui.PushFinger(SDL_FINGERUP, 2, {2000, p.y - 40});
  f.ui.Frame(0.05f);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"down", "up", "exit"}));
  EXPECT_LT(f.view->verticalNormalizedPosition(), 1);
}

TEST(PointerEvents, AnEntryThatTakesDragsCanHandThemOnToItsList) {
  ListFixture f;
  SceneObject* entry = f.grid->FindChild("Item 3");
  Recorder heard;
  PointerEvents* pe = heard.Attach(entry, true);
  // The entry hands its drags to the scroll view, as the unit lists' long-press entries do.
  pe->onBeginDrag.AddListener([&](PointerEventData& d) { f.view->OnBeginDrag(d); });
  pe->onDrag.AddListener([&](PointerEventData& d) { f.view->OnDrag(d); });
  pe->onEndDrag.AddListener([&](PointerEventData& d) { f.view->OnEndDrag(d); });
  const Vector2 p = f.Entry(3);
  f.ui.PushMouseMotion(p);
  f.ui.PushMouseButton(SDL_MOUSEBUTTONDOWN, p);
  f.ui.Frame();
  f.ui.PushMouseMotion({p.x, p.y - 200});
  f.ui.Frame();
  f.ui.PushMouseButton(SDL_MOUSEBUTTONUP, {p.x, p.y - 200});
  f.ui.Frame();
  EXPECT_EQ(heard.events,
            (std::vector<std::string>{"down", "begin drag", "drag", "up", "end drag"}));
  EXPECT_NEAR(f.view->verticalNormalizedPosition(), 1 - 200 / f.view->ScrollRange(), 1e-4f);
}

TEST(PointerOverInterface, TrueOverPanelsAndFalseOverTheMap) {
  ListFixture f;
  EventSystem& events = f.ui.events;
  EXPECT_FALSE(events.IsPointerOverUI());  // no pointer yet
  f.ui.PushMouseMotion({500, 300});  // the map area has no picture: it lets the pointer through
  f.ui.Frame();
  EXPECT_FALSE(events.IsPointerOverUI());
  f.ui.PushMouseMotion(f.Entry(0));
  f.ui.Frame();
  EXPECT_TRUE(events.IsPointerOverUI());
  EXPECT_TRUE(events.IsPointerOverUI(PointerEventData::MOUSE_POINTER));
  // A finger on the map while the mouse rests on the panel.
  f.ui.PushFinger(SDL_FINGERDOWN, 5, {500, 300});
  f.ui.Frame();
  EXPECT_FALSE(events.IsPointerOverUI(5));
  // Entries scrolled out of the view are clipped: the pointer over the strip above the
  // view, where they now are, is over the panel but not over an entry.
  f.view->SetVerticalNormalizedPosition(0);
  SceneObject* hit = events.Raycast({100, f.ui.ScreenRect("UnitList").y - 10});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name, "Panel");
}

TEST(ScrollViewWidget, ContentCanBeSwapped) {
  UiHarness ui;
  ScrollView* view = ui.layout->Find<ScrollView>("UnitList");
  SceneObject* grid = ui.layout->FindObject("ItemGrid");
  SceneObject* page = ui.scene.Create("Page", ui.layout->FindObject("UnitList"));
  RectTransform* rt = page->AddComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 2000};
  grid->SetActive(false);
  view->SetContent(page);
  ui.Frame();
  EXPECT_EQ(view->content(), page);
  EXPECT_NEAR(view->ScrollRange(), 2000 - 624, 0.5f);
  view->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(rt->anchoredPosition.y, (2000 - 624) / 2.0f, 0.5f);
}

}  // namespace
}  // namespace ironstrait
