// The game program's scenes, driven headless through its frame loop: "Game" loads over
// several frames behind a filling loading bar while "Menu" keeps running, and once it is up
// every place of the campaign has its marker at its own position and its name beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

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
    // The main panel's heading: the title band's name may end in an ellipsis under the
    // headless window's rough text widths.
    bool title = false;
    for (const DrawCommand& c : frame)
      title = title || (c.kind == DrawCommand::Kind::Text && c.Text == "Main menu");
    ASSERT_TRUE(title) << "the menu keeps drawing";
  }
  EXPECT_TRUE(GameStart::Error.empty()) << GameStart::Error;
  EXPECT_GE(loadingFrames, 3);
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(scenes.CurrentName(), "Game");

  ASSERT_TRUE(loop.RunFrame());
  const DrawList& frame = window.Headless().LastFrame();
  EXPECT_EQ(BySource(frame, "LoadingProgress", DrawCommand::Kind::Mesh), nullptr);
  Scene& scene = *scenes.Current();
  Camera* camera = SceneRenderer::Cameras(scene).front();
  const GameHost* host = scene.Find("Game")->GetComponent<GameHost>();
  ASSERT_NE(host, nullptr);
  const auto& places = host->Driver->Locations();
  ASSERT_GE(places.size(), 15u);
  const Vector2i screen = window.PixelSize();
  for (const Location* l : places) {
    SCOPED_TRACE(l->Name);
    const DrawCommand* marker = BySource(frame, l->Name, DrawCommand::Kind::Picture);
    ASSERT_NE(marker, nullptr);
    const Vector3 p = l->Owner()->WorldPosition();
    const Vector2 want = camera->WorldToScreenPoint({p.x, p.y}, screen);
    EXPECT_NEAR(marker->Centre.x, want.x, 0.01);
    EXPECT_NEAR(marker->Centre.y, want.y, 0.01);
    EXPECT_TRUE(marker->Centre.x > 0 && marker->Centre.x < screen.x && marker->Centre.y > 0 &&
                marker->Centre.y < screen.y);
    EXPECT_EQ(marker->Picture, l->Ocean                                 ? "markers/ocean"
                               : l->SupplyType == Location::SUPPLY_PORT ? "markers/port"
                                                                        : "markers/base");
    const DrawCommand* label = BySource(frame, l->Name + " label", DrawCommand::Kind::Text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, l->Name);
    EXPECT_GE(label->PixelSize, 12);
  }
  // The land lies under everything else.
  const DrawCommand* land = BySource(frame, "Land", DrawCommand::Kind::Texture);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(frame[2].Source, "Land");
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
  EXPECT_FLOAT_EQ(scenes.Current()->DeltaTime, 1.0f / 60);
  EXPECT_NEAR(scenes.Current()->Time(), 7.0 / 60, 1e-5);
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
