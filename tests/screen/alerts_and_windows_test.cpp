// The alert line fades on the frame clock, the news popup shows queued news one item at a time
// and only in the default mode, the mode follows the ticked units, and the windows take the
// map camera while they are open.
#include <gtest/gtest.h>

#include <cmath>

#include "screen_fixture.h"
#include "world/division.h"
#include "world/location.h"

namespace ironstrait::testing {
namespace {

using AlertsAndWindows = ScreenTest;

// 2.5 seconds of alert: opaque for 1.5 s, then fading over the last second, then hidden.
// Frames are 1/30 s (in single precision the 75th frame leaves a sliver of time, so the line
// goes on the 76th); the engine's own alerts come the same way as the screen's.
TEST_F(AlertsAndWindows, AlertFadesOnTheFrameClock) {
  Open();
  s->Frame();
  s->game.ui->PostAlert("Supply lines cut");  // as the turn engine posts it
  SceneObject* line = s->layout->FindObject("AlertText");
  struct Step {
    int frames;  // since the alert
    float alpha;
    bool visible;
  };
  const Step steps[] = {{1, 1, true},          {45, 1, true},  {60, 0.5f, true},
                        {74, 1.0f / 30, true}, {76, 0, false}, {90, 0, false}};
  int done = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.frames);
    for (; done < st.frames; done++) s->Frame();
    EXPECT_NEAR(ui().AlertText->color.a, st.alpha, 1e-3);
    EXPECT_EQ(line->ActiveSelf(), st.visible);
    EXPECT_EQ(ui().AlertText->text, "Supply lines cut");
  }
}

TEST_F(AlertsAndWindows, NewAlertReplacesTheOldAndRestartsItsTime) {
  Open();
  s->Frame();
  ui().PostAlert("First");
  for (int i = 0; i < 60; i++) s->Frame();
  ui().PostAlert("Second");
  EXPECT_EQ(ui().AlertText->text, "Second");
  for (int i = 0; i < 74; i++) s->Frame();
  EXPECT_TRUE(s->layout->FindObject("AlertText")->ActiveSelf());
  s->Frame();
  s->Frame();
  EXPECT_FALSE(s->layout->FindObject("AlertText")->ActiveSelf());
}

// Three news items come one after the other, each after the previous popup was closed, and
// never while units are ticked or the review runs.
TEST_F(AlertsAndWindows, NewsShowsOneItemAtATimeInTheDefaultMode) {
  Open();
  s->Frame();
  auto news = [](const char* m) { return NewsEvent(0, m); };
  ui().NewsQueue = {news("One"), news("Two"), news("Three")};
  ui().SelectedUnits = 1;  // a unit is ticked
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
  EXPECT_FALSE(shown("NewsPopupObject"));
  EXPECT_EQ(ui().NewsQueue.size(), 3u);
  ui().SelectedUnits = 0;
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  for (const char* expected : {"One", "Two", "Three"}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(shown("NewsPopupObject"));
    EXPECT_EQ(ui().NewsPopup->Text->text, expected);
    s->Frame();  // stays until closed
    EXPECT_EQ(ui().NewsPopup->Text->text, expected);
    button("NewsPopupClose")->onClick.Invoke();
    s->Frame();
  }
  EXPECT_FALSE(shown("NewsPopupObject"));
  EXPECT_TRUE(ui().NewsQueue.empty());

  ui().NewsQueue = {news("Late")};
  ui().mode = UIManager::MODE_REVIEW;
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_REVIEW);  // the mode rule never leaves the review
  EXPECT_FALSE(shown("NewsPopupObject"));
}

// Order mode falls back to the default mode once no unit is ticked, on the next frame.
TEST_F(AlertsAndWindows, ModeFollowsTheTickedUnits) {
  Open();
  s->Frame();
  ui().mode = UIManager::MODE_ORDER;
  ui().SelectedUnits = 2;
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_ORDER);
  EXPECT_TRUE(shown("CancelButton"));
  ui().SelectedUnits = 0;
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  EXPECT_FALSE(shown("CancelButton"));
}

// Unit details open for an own unit, or an enemy one where intelligence is above 50.
TEST_F(AlertsAndWindows, UnitDetailsNeedIntelOnEnemyUnits) {
  Open();
  s->Frame();
  Division* enemy = nullptr;
  for (Division* d : s->uman->dvn)
    if (d && d->Exists && d->Location && d->Team == ui().OtherTeam) enemy = d;
  ASSERT_NE(enemy, nullptr);
  struct Case {
    float intel;
    bool opens;
  };
  for (const Case c : {Case{50, false}, Case{50.5f, true}}) {
    SCOPED_TRACE(c.intel);
    enemy->Location->IntelLevel[static_cast<size_t>(ui().Team)] = c.intel;
    ui().ShowInfo(enemy);
    EXPECT_EQ(shown("InfoWindowObject"), c.opens);
    EXPECT_EQ(ui().MapCameraControlEnabled, !c.opens);
    if (!c.opens) {
      EXPECT_EQ(ui().AlertText->text, "Not enough intel to show details about this unit");
    }
    button("InfoCloseButton")->onClick.Invoke();
    EXPECT_FALSE(shown("InfoWindowObject"));
    EXPECT_TRUE(ui().MapCameraControlEnabled);
  }
  button("StatsWindowButton")->onClick.Invoke();
  EXPECT_TRUE(shown("StatsWindowObject"));
  EXPECT_FALSE(ui().MapCameraControlEnabled);
  button("StatsCloseButton")->onClick.Invoke();
  EXPECT_TRUE(ui().MapCameraControlEnabled);
}

}  // namespace
}  // namespace ironstrait::testing
