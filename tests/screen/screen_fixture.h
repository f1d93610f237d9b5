#pragma once
// A game screen over a real campaign, stepped frame by frame without a window.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "screen/game_screen_scene.h"
#include "session/reset_all_statics.h"
#include "world/location_manager.h"
#include "world/unit.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {

inline std::string ScreenLayout() { return DataRoot::Path("ui/game_screen.json"); }

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    UIManager::ResetStatics();
    GameLogic::Campaign = "CoralSea";
  }
  void TearDown() override { Log::Enabled = true; }

  // Creates the screen; `beforeFirstFrame` may change the campaign's settings first.
  void Open(const std::function<void(GameScreenScene&)>& beforeFirstFrame = {},
            const std::string& layout = ScreenLayout()) {
    s = std::make_unique<GameScreenScene>();
    std::string error;
    ASSERT_TRUE(s->Open(layout, &error, 400)) << error;
    std::string missing;
    for (const std::string& m : s->ui->MissingReferences()) missing += m + " ";
    EXPECT_EQ(missing, "");
    if (beforeFirstFrame) beforeFirstFrame(*s);
  }
  UIManager& ui() { return *s->ui; }
  Button* button(const char* name) { return s->layout->Find<Button>(name); }
  bool shown(const char* name) {
    SceneObject* o = s->layout->FindObject(name);
    return o && o->ActiveSelf();
  }
  int OrdersOfTeam(int team) {
    int n = 0;
    for (const Order* o : s->game.order)
      if (o && o->Unit && o->Unit->Team == team) n++;
    return n;
  }
  // Frames until the review is reached (at most `limit`); the frames stepped.
  int FramesUntilReview(int limit = 5) {
    for (int i = 1; i <= limit; i++) {
      s->Frame();
      if (ui().mode == UIManager::MODE_REVIEW) return i;
    }
    return -1;
  }
  // Presses the review's next control until the turn opens again; the pages seen.
  std::vector<int> PagesUntilNextTurn(int limit = 500) {
    std::vector<int> pages{ui().ReviewIndex};
    while (ui().mode == UIManager::MODE_REVIEW && limit-- > 0) {
      button("ReviewNextButton")->onClick.Invoke();
      if (ui().mode == UIManager::MODE_REVIEW) pages.push_back(ui().ReviewIndex);
    }
    return pages;
  }
  // The end of turn's save is written on the writer's thread: frames go on, never waiting for
  // it, until the screen has told what became of it (for at most a minute).
  void FramesUntilSaveTold() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (s->game.SaveUntold() && std::chrono::steady_clock::now() < until) {
      s->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(s->game.SaveUntold());
  }

  std::unique_ptr<GameScreenScene> s;
};

}  // namespace ironstrait::testing
