// Who takes the frame's input: a press on an interface object is the interface's, a press on
// bare map is not; an open window keeps every press from what lies beneath it (its own
// controls and what is drawn over it still answer); a text field being edited keeps the
// keyboard, including the key that ends the edit; Escape closes an open dropdown list first.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::UiHarness;

// The sample screen with a window over the top of its map area: a panel and a close button.
struct RoutingFixture {
  UiHarness ui;
  SceneObject* window = nullptr;
  int windowClicks = 0, endTurnClicks = 0;

  RoutingFixture() {
    SceneObject* map = ui.layout->FindObject("MapArea");
    window = map->AddChild("Window");
    auto* rt = window->AddComponent<RectTransform>();
    rt->anchorMin = {0.1f, 0.6f};
    rt->anchorMax = {0.9f, 0.9f};
    rt->sizeDelta = {0, 0};
    rt->raycastTarget = true;
    window->AddComponent<Image>();
    SceneObject* close = window->AddChild("WindowClose");
    auto* crt = close->AddComponent<RectTransform>();
    crt->anchorMin = {0.6f, 0.1f};
    crt->anchorMax = {0.9f, 0.4f};
    crt->sizeDelta = {0, 0};
    crt->raycastTarget = true;
    close->AddComponent<Image>();
    close->AddComponent<Button>()->onClick.AddListener([this] { windowClicks++; });
    ui.layout->Find<Button>("EndTurnButton")->onClick.AddListener([this] { endTurnClicks++; });
    ui.events.AddModal(window);
    ui.Frame();
  }
  Vector2 MapPoint() const {  // bare map, beside the window
    return {ui.size.x / 2, ui.size.y * 0.05f};
  }
};

TEST(InputRouting, PressesTheInterfaceTakesNeverReachTheMap) {
  struct Case {
    const char* what;
    bool windowOpen;
    const char* at;  // an object's centre, or nullptr for bare map
    bool taken;
    int windowClicks, endTurnClicks;
  };
  const Case cases[] = {
      {"bare map", false, nullptr, false, 0, 0},
      {"a button of the panel", false, "EndTurnButton", true, 0, 1},
      {"the open window's body", true, "Window", true, 0, 0},
      {"the open window's own button", true, "WindowClose", true, 1, 0},
      {"bare map beside the open window", true, nullptr, true, 0, 0},
      {"a button of the panel while the window is open", true, "EndTurnButton", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool finger : {false, true}) {
      SCOPED_TRACE(finger ? "finger" : "mouse");
      RoutingFixture f;
      f.window->SetActive(c.windowOpen);
      f.ui.Frame();
      const Vector2 at = c.at ? f.ui.Centre(c.at) : f.MapPoint();
      if (finger) {
        f.ui.PushFinger(SDL_FINGERDOWN, 7, at);
        f.ui.Frame();
        EXPECT_EQ(f.ui.events.PressTaken(7), c.taken);
        f.ui.PushFinger(SDL_FINGERUP, 7, at);
        f.ui.Frame();
        // The map reads the press when the finger lifts: the answer outlives the finger.
        EXPECT_EQ(f.ui.events.PressTaken(7), c.taken);
      } else {
        f.ui.Click(at);
        EXPECT_EQ(f.ui.events.PressTaken(PointerEventData::MOUSE_POINTER), c.taken);
      }
      EXPECT_EQ(f.windowClicks, c.windowClicks);
      EXPECT_EQ(f.endTurnClicks, c.endTurnClicks);
    }
  }
}

TEST(InputRouting, AListOpenedInAWindowAnswersOverIt) {
  RoutingFixture f;
  // The month dropdown's list is drawn at the end of the canvas, over the open window.
  auto* dropdown = f.ui.layout->Find<Dropdown>("MonthDropdown");
  ASSERT_NE(dropdown, nullptr);
  dropdown->Show();
  f.ui.Frame();
  ASSERT_TRUE(dropdown->IsExpanded());
  SceneObject* item = f.ui.layout->Root()->FindDescendant("Item 2");
  ASSERT_NE(item, nullptr);
  const Rect r = item->GetComponent<RectTransform>()->ScreenRect();
  f.ui.Click({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST(InputRouting, TheKeyboardIsTheInterfacesWhileAFieldEditsOrEscapeClosesAList) {
  RoutingFixture f;
  f.window->SetActive(false);
  auto* field = f.ui.layout->Find<TextField>("NameField");
  auto* dropdown = f.ui.layout->Find<Dropdown>("MonthDropdown");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool taken;
  };
  const std::vector<Step> steps = {
      {"a letter with nothing focused", [&] { f.ui.PushKey(SDL_KEYDOWN, SDLK_a); }, false},
      {"the tap that starts editing", [&] { f.ui.Tap(f.ui.Centre("NameField")); }, true},
      {"a letter typed into the field",
       [&] {
         f.ui.PushKey(SDL_KEYDOWN, SDLK_a);
         f.ui.PushText("a");
       },
       true},
      {"return, which ends the edit", [&] { f.ui.PushKey(SDL_KEYDOWN, SDLK_RETURN); }, true},
      {"return once the edit has ended", [&] { f.ui.PushKey(SDL_KEYDOWN, SDLK_RETURN); }, false},
      {"escape with a dropdown's list open",
       [&] {
         dropdown->Show();
         f.ui.PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
       },
       true},
      {"escape with nothing open", [&] { f.ui.PushKey(SDL_KEYDOWN, SDLK_ESCAPE); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    f.ui.Frame();
    EXPECT_EQ(f.ui.events.KeyboardTaken(), s.taken);
  }
  EXPECT_EQ(field->text(), "a");
  EXPECT_FALSE(field->IsEditing());
  EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace ironstrait
