// The game program's scenes, driven headless through its frame loop: "Game" loads over
// several frames behind a filling loading bar while "Menu" keeps running, and once it is up
// every place of the campaign in the map's view has its marker at its own position with its
// name, over the land.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>

#include "frame_loop.h"
#include "game_scenes.h"
#include "platform/render/headless_backend.h"
#include "platform/render/scene_renderer.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/location.h"

namespace ironstrait {
namespace {

const DrawCommand* BySource(const DrawList& list, const std::string& source,
                            DrawCommand::Kind kind) {
  for (const DrawCommand& c : list)
    if (c.Source == source && c.kind == kind) return &c;
  return nullptr;
}

TEST(GameProgram, CampaignMapLoadsOverSeveralFramesWithEveryPlaceAtItsPosition) {
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  HeadlessWindow window({1280, 720});
  SceneManager scenes;
  RegisterScenes(scenes, window);
  ASSERT_TRUE(scenes.Load("Menu"));
  GameStart::Campaign = "CoralSea";
  GameStart::Error.clear();
  const auto op = scenes.LoadAsync("Game");
  ASSERT_NE(op, nullptr);
  FrameLoop loop(window, scenes);
  loop.Paced = false;
  loop.DrawWorld = [](Vector2i size, DrawList& list) {
    if (const auto game = GameStart::Active.lock()) game->DrawMap(size, list);
  };
  // The menu's interface, drawn as the program draws it while no game is up.
  loop.DrawInterface = [](ScreenPainter& paint) {
    if (GameStart::ActiveMenu) GameStart::ActiveMenu->Draw(paint);
  };

  float last = 0;
  int loadingFrames = 0;
  while (!op->IsDone() && loadingFrames < 100) {
    ASSERT_TRUE(loop.RunFrame());
    if (op->IsDone()) break;
    loadingFrames++;
    EXPECT_EQ(scenes.CurrentName(), "Menu");
    EXPECT_GE(op->Progress(), last);
    last = op->Progress();
    // The bar is drawn over the menu, as wide as the progress made.
    const DrawList& frame = window.Headless().LastFrame();
    const DrawCommand* bar = BySource(frame, "LoadingProgress", DrawCommand::Kind::Mesh);
    ASSERT_NE(bar, nullptr);
    bool title = false;
    for (const DrawCommand& c : frame)
      title = title || (c.kind == DrawCommand::Kind::Text && c.Text == "Main menu");
    std::string texts;
    for (const DrawCommand& c : frame)
      if (c.kind == DrawCommand::Kind::Text) texts += c.Text + "|";
    ASSERT_TRUE(title) << "the menu keeps drawing: " << texts;
  }
  EXPECT_TRUE(GameStart::Error.empty()) << GameStart::Error;
  EXPECT_GE(loadingFrames, 2);
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(scenes.CurrentName(), "Game");

  ASSERT_TRUE(loop.RunFrame());
  const DrawList& frame = window.Headless().LastFrame();
  EXPECT_EQ(BySource(frame, "LoadingProgress", DrawCommand::Kind::Mesh), nullptr);
  Scene& scene = *scenes.Current();
  const GameHost* host = scene.Find("Game")->GetComponent<GameHost>();
  ASSERT_NE(host, nullptr);
  const Camera* camera = host->Driver->Map().MapCamera;
  ASSERT_NE(camera, nullptr);
  const auto& places = host->Driver->Locations();
  ASSERT_GE(places.size(), 15u);
  const Vector2i screen = window.PixelSize();
  // The camera's viewport reaches past the screen's edge; the places to look for are those
  // on the screen.
  const RectF view = camera->PixelRect(screen).Intersect(
      RectF{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)});
  auto indexOf = [&frame](const std::string& source, Vector2 at) -> int {
    for (size_t i = 0; i < frame.size(); i++)
      if (frame[i].Source == source && frame[i].kind == DrawCommand::Kind::Picture &&
          std::abs(frame[i].Centre.x - at.x) < 0.01f && std::abs(frame[i].Centre.y - at.y) < 0.01f)
        return static_cast<int>(i);
    return -1;
  };
  int firstMarker = static_cast<int>(frame.size()), seen = 0;
  for (const Location* l : places) {
    SCOPED_TRACE(l->Name);
    const Vector3 p = l->Owner()->WorldPosition();
    const Vector2 want = camera->WorldToScreenPoint({p.x, p.y}, screen);
    if (want.x < view.x || want.x > view.x + view.w || want.y < view.y || want.y > view.y + view.h)
      continue;
    seen++;
    const char* icon = l->Ocean ? "Ocean" : l->Team == 0 ? "Axis" : "Allied";
    const int at = indexOf(icon, want);
    ASSERT_GE(at, 0);
    firstMarker = std::min(firstMarker, at);
    bool named = false;
    for (const DrawCommand& c : frame)
      if (c.kind == DrawCommand::Kind::Text && c.Source == "Label" && c.Text == l->Name) {
        named = true;
        EXPECT_GE(c.PixelSize, 12);
      }
    EXPECT_TRUE(named);
  }
  // (the landscape viewport's centre lies left of the screen's half, so part of the
  // default view lies off the screen's left edge)
  EXPECT_GE(seen, 6);
  // The land lies under the markers.
  int land = -1;
  for (size_t i = 0; i < frame.size() && land < 0; i++)
    if (frame[i].Source == "Land" && frame[i].kind == DrawCommand::Kind::Texture)
      land = static_cast<int>(i);
  ASSERT_GE(land, 0);
  EXPECT_LT(land, firstMarker);
}

TEST(GameProgram, FramesArePacedToTheRateAskedFor) {
  HeadlessWindow window({320, 200});
  SceneManager scenes;
  RegisterScenes(scenes, window);
  ASSERT_TRUE(scenes.Load("Menu"));
  FrameLoop loop(window, scenes);
  EXPECT_EQ(loop.TargetFrameRate, 30);
  loop.TargetFrameRate = 60;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 7; i++) ASSERT_TRUE(loop.RunFrame());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Seven frames at 60 a second take at least six periods (the first is not waited for).
  EXPECT_GE(seconds, 6.0 / 60 - 0.005);
  EXPECT_LT(seconds, 2.0);
  // Each frame stands for the time it took, which pacing holds near the period.
  EXPECT_NEAR(scenes.Current()->DeltaTime, 1.0f / 60, 0.01);
  EXPECT_NEAR(scenes.Current()->Time(), 7.0 / 60, 0.05);
  // A frame that took long counts as long (so an alert's seconds are the clock's), up to a
  // third of a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_GE(scenes.Current()->DeltaTime, 0.19f);
  EXPECT_LE(scenes.Current()->DeltaTime, FrameLoop::MAX_FRAME_SECONDS);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_FLOAT_EQ(scenes.Current()->DeltaTime, FrameLoop::MAX_FRAME_SECONDS);
  // A closed window ends the loop.
  window.Close();
  EXPECT_FALSE(loop.RunFrame());
}

TEST(GameProgram, UnknownCampaignIsReportedAndLeavesAnEmptyMap) {
  ResetAllStatics();
  HeadlessWindow window({640, 360});
  SceneManager scenes;
  RegisterScenes(scenes, window);
  GameStart::Campaign = "NoSuchSea";
  GameStart::Error.clear();
  ASSERT_TRUE(scenes.Load("Game"));
  EXPECT_NE(GameStart::Error.find("Unknown campaign NoSuchSea"), std::string::npos);
  FrameLoop loop(window, scenes);
  loop.Paced = false;
  EXPECT_TRUE(loop.RunFrame());
  GameStart::Error.clear();
}

}  // namespace
}  // namespace ironstrait
