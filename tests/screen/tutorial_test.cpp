// The in-game tutorial on the tutorial campaign's screen: its sixteen boxes walked through
// with injected taps and the screen's own state, one box at a time; at most one advance a
// second; steps that wait at the tutorial's base ignore every other base; a lone man does
// not count as men; and no tutorial outside its campaign.
#include "screen/tutorial.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "screen_fixture.h"
#include "world/location.h"
#include "world/location_manager.h"

namespace ironstrait {
namespace {

class TutorialTest : public testing::ScreenTest {
 protected:
  void OpenTutorial() {
    GameLogic::Campaign = "Philippines";
    // Replays hide the interface, boxes included; the review's pages are what count here.
    UIManager::SHOW_ACTION_DISPLAY = false;
    Open();
    ui().FrameInput = &input;
    tutorial = ui().Tutorial;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->TutorialBox.size(), 16u);
    Frames(1);
  }
  // Frames without input; a second is 30 of them.
  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      input.BeginFrame();
      s->Frame();
    }
  }
  void Tap() {
    input.BeginFrame();
    InputEvent down;
    down.kind = InputEvent::Kind::MouseButtonDown;
    down.position = {10, 10};
    input.Feed(down);
    s->Frame();
    input.BeginFrame();
    InputEvent up = down;
    up.kind = InputEvent::Kind::MouseButtonUp;
    input.Feed(up);
    s->Frame();
  }
  Location* Base(const char* name) {
    for (Location* l : s->lman->location)
      if (l && l->Name == name) return l;
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
  // The boxes shown; exactly the current one while the tutorial runs.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (size_t i = 0; i < tutorial->TutorialBox.size(); i++)
      if (tutorial->TutorialBox[i]->ActiveSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  void SetMen(const char* text) { ui().SelectedUnitText->text = text; }

  Input input;
  LiveTutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, WalksThroughItsSixteenBoxes) {
  // The review's battle replays hide the interface, tutorial included, while they play;
  // the walk-through steps the review's pages without them.
  UIManager::SHOW_ACTION_DISPLAY = false;
  OpenTutorial();
  EXPECT_TRUE(shown("TutorialCanvas"));
  EXPECT_EQ(Shown(), std::vector<int>{0});
  Tap();  // within the first second: too early
  EXPECT_EQ(tutorial->TutorialIndex, 0);
  Frames(30);
  Tap();
  EXPECT_EQ(tutorial->TutorialIndex, 1);

  Location* marianas = Base(LiveTutorialManager::TUTORIAL_BASE);
  ASSERT_NE(marianas, nullptr);
  // Each step's action, then a second for the timer; the box index after it.
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"select the base", [&] { ui().SelectBase(marianas); }},
      {"ground tab and its divisions ticked",
       [&] {
         button("GroundTabButton")->onClick.Invoke();
         ui().SelectAll();
       }},
      {"the move order's control", [&] { button("MoveButton")->onClick.Invoke(); }},
      // The divisions stay ticked: the screen goes back to selection on its next frame, and
      // the tutorial still sees the cancel.
      {"the cancel control", [&] { button("CancelButton")->onClick.Invoke(); }},
      {"air tab", [&] { ui().tab = UIManager::TAB_AIR; }},
      {"details open", [&] { ui().InfoWindowObject->SetActive(true); }},
      {"details closed", [&] { ui().HideInfo(); }},
      {"a tap", [&] { Tap(); }},
      {"sea tab", [&] { ui().tab = UIManager::TAB_SEA; }},
      {"a tap", [&] { Tap(); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = tutorial->TutorialIndex;
    Frames(31);
    EXPECT_EQ(tutorial->TutorialIndex, before) << "nothing moves on by itself";
    step.act();
    Frames(2);
    EXPECT_EQ(tutorial->TutorialIndex, before + 1);
    EXPECT_EQ(Shown(), std::vector<int>{before + 1});
  }
  EXPECT_EQ(tutorial->TutorialIndex, 11);

  // The turn's end and its review drive the last steps. A battle's replay hides the
  // interface, the tutorial with it, until it ends; these steps watch the review alone.
  UIManager::SHOW_ACTION_DISPLAY = false;
  Frames(31);
  ui().SelectBase(nullptr);
  ui().ConfirmEndTurn();
  if (ui().EndTurnConfirmation && ui().EndTurnConfirmation->ActiveSelf()) ui().PassToNextPlayer();
  ASSERT_GT(FramesUntilReview(), 0);
  // A battle's replay hides the interface, the tutorial with it, until it is skipped.
  auto skipReplay = [&] {
    if (ui().AARSkipButton && ui().AARSkipButton->ActiveSelf()) {
      button("AARSkipButton")->onClick.Invoke();
      Frames(2);
    }
  };
  skipReplay();
  Frames(2);
  EXPECT_EQ(tutorial->TutorialIndex, 12) << "the review started";
  for (int expected : {13, 14}) {
    while (ui().mode == UIManager::MODE_REVIEW && tutorial->TutorialIndex < expected) {
      Frames(31);
      skipReplay();
      button("ReviewNextButton")->onClick.Invoke();
      Frames(2);
      skipReplay();
    }
    EXPECT_EQ(tutorial->TutorialIndex, expected);
  }
  while (ui().mode == UIManager::MODE_REVIEW) {
    button("ReviewNextButton")->onClick.Invoke();
    Frames(1);
  }
  Frames(31);
  // The next turn's news may wait for the player; the tutorial waits with it.
  for (int i = 0; i < 20 && tutorial->TutorialIndex < 15; i++) {
    if (ui().NewsPopup && ui().NewsPopupObject->ActiveSelf()) ui().NewsPopup->Hide();
    Frames(5);
  }
  EXPECT_EQ(tutorial->TutorialIndex, 15);
  Frames(31);
  Tap();
  EXPECT_EQ(tutorial->TutorialIndex, 16);
  EXPECT_TRUE(Shown().empty());
  Frames(31);
  Tap();
  EXPECT_EQ(tutorial->TutorialIndex, 16) << "after the last box nothing matches";
}

TEST_F(TutorialTest, AtMostOneAdvanceASecond) {
  OpenTutorial();
  Frames(30);
  Tap();
  ASSERT_EQ(tutorial->TutorialIndex, 1);
  Frames(31);
  // Base, ground tab and men all at once: box 1 moves on now, box 2 a second later.
  ui().SelectBase(Base(LiveTutorialManager::TUTORIAL_BASE));
  ui().tab = UIManager::TAB_GROUND;
  SetMen("5,000 men");
  Frames(1);
  EXPECT_EQ(tutorial->TutorialIndex, 2);
  Frames(25);
  EXPECT_EQ(tutorial->TutorialIndex, 2);
  Frames(6);
  EXPECT_EQ(tutorial->TutorialIndex, 3);
}

TEST_F(TutorialTest, OtherBasesAndALoneManDoNotCount) {
  OpenTutorial();
  Frames(30);
  Tap();
  Location* other = nullptr;
  for (Location* l : s->lman->location)
    if (l && l->Name != LiveTutorialManager::TUTORIAL_BASE) other = l;
  ASSERT_NE(other, nullptr);
  ui().SelectBase(other);
  ui().tab = UIManager::TAB_GROUND;
  SetMen("12,000 men");
  Frames(40);
  EXPECT_EQ(tutorial->TutorialIndex, 1);
  ui().SelectBase(Base(LiveTutorialManager::TUTORIAL_BASE));
  ui().tab = UIManager::TAB_GROUND;
  SetMen("1 man");
  Frames(40);
  EXPECT_EQ(tutorial->TutorialIndex, 2) << "the base counts, one man does not";
  // The control inside a box moves on whatever the step, once a second.
  button("TutorialNextButton")->onClick.Invoke();
  EXPECT_EQ(tutorial->TutorialIndex, 3);
  button("TutorialNextButton")->onClick.Invoke();
  EXPECT_EQ(tutorial->TutorialIndex, 3);
}

TEST_F(TutorialTest, HiddenOutsideTheTutorialCampaign) {
  Open();  // Coral Sea
  s->Frame();
  EXPECT_FALSE(shown("TutorialCanvas"));
}

}  // namespace
}  // namespace ironstrait
