// The review's battle replay: with replays on, a reviewed battle plays with the interface
// hidden and the skip control and title shown; the skip brings the interface back on the
// next frame and hides the replay; with replays off the report is shown alone.
#include <gtest/gtest.h>

#include "combat/aar.h"
#include "replay/action_display.h"
#include "screen_fixture.h"
#include "world/location.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

class ReviewReplay : public ScreenTest {
 protected:
  // A resolved turn whose only interesting place holds a ground battle of both sides.
  void OpenBattle() {
    Open();
    s->Frame();
    button("EndTurnButton")->onClick.Invoke();
    ASSERT_EQ(FramesUntilReview(), 2);
    for (size_t i = 0; i < s->game.LocationAAR.size(); i++)
      s->game.LocationAAR[i] = std::make_unique<AAR>(s->lman->location[i]);
    AAR& r = *s->game.LocationAAR[3];
    r.Interesting = true;
    r.NationInvolved.fill(true);
    r.Temperature = 20;
    r.Weather = 60;
    r.InvolvedDivision.push_back(std::make_unique<ActionDisplayDivision>(
        6000, 0, 0, ActionDisplayDivision::ROLE_DEFENDING, Teams::AXIS, 1, nullptr, 10.0f, 0));
    r.InvolvedDivision.push_back(std::make_unique<ActionDisplayDivision>(
        6000, 0, 0, ActionDisplayDivision::ROLE_ATTACKING, Teams::ALLIED, 2, nullptr, 0.0f, 1));
    ui().ReviewIndex = -1;
  }
};

TEST_F(ReviewReplay, ReviewedBattlePlaysWithTheInterfaceHiddenUntilSkipped) {
  UIManager::SHOW_ACTION_DISPLAY = true;
  OpenBattle();
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, 3);
  ASSERT_NE(ui().ReplayDirector, nullptr);
  EXPECT_GT(ui().ReplayDirector->Timer, 0);
  EXPECT_TRUE(ui().AARActionDisplay->ActiveSelf());
  s->Frame();
  EXPECT_FALSE(ui().UICanvas->ActiveSelf());
  EXPECT_TRUE(ui().AARSkipButton->ActiveSelf());
  EXPECT_EQ(ui().ActionDisplayTitle->text, s->lman->location[3]->Name);
  // Both sides' squads are on the field.
  int figures = 0;
  for (auto* u : ui().ReplayDirector->DisplayLandUnit) figures += u != nullptr;
  EXPECT_EQ(figures, 6);

  button("AARSkipButton")->onClick.Invoke();
  s->Frame();
  EXPECT_TRUE(ui().UICanvas->ActiveSelf());
  EXPECT_FALSE(ui().AARSkipButton->ActiveSelf());
  EXPECT_FALSE(ui().AARActionDisplay->ActiveSelf());
  EXPECT_FALSE(ui().ReplayDirector->Playing);
  // Many frames later it stays over.
  for (int k = 0; k < 10; k++) s->Frame();
  EXPECT_TRUE(ui().UICanvas->ActiveSelf());
}

TEST_F(ReviewReplay, ReplayEndsByItselfAndIsOffWhenSwitchedOff) {
  UIManager::SHOW_ACTION_DISPLAY = true;
  OpenBattle();
  ui().ReviewNext();
  int frames = 0;
  while (ui().ReplayDirector->Timer > 0 && frames < 300) {
    s->Frame();
    frames++;
  }
  // One scene (the ground battle) of three seconds at 30 frames a second.
  EXPECT_NEAR(frames, 91, 2);
  s->Frame();
  EXPECT_TRUE(ui().UICanvas->ActiveSelf());

  UIManager::SHOW_ACTION_DISPLAY = false;
  OpenBattle();
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, 3);
  EXPECT_LE(ui().ReplayDirector->Timer, 0);
  EXPECT_FALSE(ui().AARActionDisplay->ActiveSelf());
  s->Frame();
  EXPECT_TRUE(ui().UICanvas->ActiveSelf());
  UIManager::SHOW_ACTION_DISPLAY = true;
}

}  // namespace
}  // namespace ironstrait::testing
