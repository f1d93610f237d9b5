// A long game of the largest campaign played by the computer on both sides through the game
// program's own scenes and frame loop, screen and all: it must run to a victory or the turn
// limit without a crash, a stuck screen or a broken invariant, and the frame times are
// recorded (the slowest frames are the turns being resolved).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/game_logic.h"
#include "engine/order.h"
#include "frame_loop.h"
#include "game_scenes.h"
#include "platform/render/headless_backend.h"
#include "screen/ui_manager.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

TEST(LongComputerGame, TheLargestCampaignPlaysThroughTheFrameLoopToItsEnd) {
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  HeadlessWindow window({1920, 1080});
  SceneManager scenes;
  RegisterScenes(scenes, window);
  ASSERT_TRUE(scenes.Load("Menu"));
  // Nobody is the human player: the opponent plays the Axis, the friendly computer the Allies.
  GameLogic::PlayerCount = 1;
  GameLogic::PlayerTeam = {Teams::ALLIED, -1};
  GameLogic::PlayerNation = {Nations::NONE, -1};
  GameStart::Campaign = "Dravenmoor2";
  GameStart::Error.clear();
  const auto op = scenes.LoadAsync("Game");
  ASSERT_NE(op, nullptr);
  FrameLoop loop(window, scenes);
  loop.Paced = false;
  for (int i = 0; i < 200 && !op->IsDone(); i++) ASSERT_TRUE(loop.RunFrame());
  ASSERT_TRUE(op->IsDone());
  ASSERT_TRUE(GameStart::Error.empty()) << GameStart::Error;
  const auto driver = GameStart::Active.lock();
  ASSERT_NE(driver, nullptr);
  UIManager* ui = driver->Screen();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->Game, nullptr);
  const GameLogic& game = *ui->Game;
  // The player's part is two controls: end the turn as soon as it is theirs, and "Next"
  // through every page of the review, so each turn's reports are built and shown.
  const auto tap = [ui] {
    if (ui->EndTurnRoutineStep() == 1) return;
    if (ui->mode == UIManager::MODE_REVIEW)
      ui->ReviewNext();
    else
      ui->PassToNextPlayer();
  };

  constexpr int TURN_LIMIT = 60;
  constexpr int FRAME_LIMIT = 400 * TURN_LIMIT;
  std::vector<double> frameMs;
  int mostOrders = 0;
  int lastTurn = game.TurnNumber, framesThisTurn = 0;
  while (static_cast<int>(frameMs.size()) < FRAME_LIMIT && game.victor < 0 &&
         game.TurnNumber < TURN_LIMIT) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(loop.RunFrame());
    tap();
    const auto given = std::count_if(game.order.begin(), game.order.end(),
                                     [](const Order* o) { return o != nullptr; });
    mostOrders = std::max(mostOrders, static_cast<int>(given));
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (game.TurnNumber != lastTurn) {
      lastTurn = game.TurnNumber;
      framesThisTurn = 0;
    }
    // A turn that takes this many frames has stuck the screen.
    ASSERT_LT(++framesThisTurn, 400) << "turn " << game.TurnNumber;
  }
  EXPECT_TRUE(game.victor >= 0 || game.TurnNumber >= TURN_LIMIT)
      << "stopped at turn " << game.TurnNumber << " after " << frameMs.size() << " frames";

  // Both computer players commanded their forces.
  EXPECT_GT(mostOrders, 50);

  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2], slowest = sorted.back();
  RecordProperty("turns", game.TurnNumber);
  RecordProperty("frames", static_cast<int>(frameMs.size()));
  std::printf(
      "long computer game: %d turns, %zu frames, frame median %.2f ms, slowest %.1f ms, "
      "victor %d, most orders in a turn %d\n",
      game.TurnNumber, frameMs.size(), median, slowest, game.victor, mostOrders);
}

}  // namespace
}  // namespace ironstrait
