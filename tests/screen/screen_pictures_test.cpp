// Pictures of the game screen for docs/: the map with the interface over it, in landscape
// and portrait, at the start of a campaign and on a page of the review. Written only when
// IRONSTRAIT_DOCS_PICTURES=1; otherwise the test checks that a frame draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_driver.h"
#include "platform/log.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/localisation_manager.h"

namespace ironstrait::testing {
namespace {

TEST(ScreenPictures, StartAndReviewInBothOrientations) {
  const bool write = std::getenv("IRONSTRAIT_DOCS_PICTURES") != nullptr;
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1280, 720, "landscape"}, Case{720, 1280, "portrait"}}) {
    SCOPED_TRACE(c.name);
    ResetAllStatics();
    UIManager::ResetStatics();
    LocalisationManager texts;
    texts.SetLanguage();
    const WindowSettings settings = ironstrait::testing::OffscreenWindowSettings(c.w, c.h);
    SdlWindow window(settings);
    ASSERT_TRUE(window.Ok()) << window.Error();
    auto& backend = static_cast<SdlBackend&>(window.Backend());
    backend.SetKeepFrames(true);
    Input input;
    {
      GameDriver driver;
      GameDriver::FrameInput = &input;
      ASSERT_TRUE(driver.StartCampaign("CoralSea", window).Ok);
      driver.BuildMap();
      auto draw = [&](const std::string& file) {
        input.BeginFrame();
        window.PumpEvents();
        driver.Frame();
        DrawList list;
        driver.DrawMap(backend.OutputSize(), list);
        ScreenPainter paint(list, backend);
        driver.DrawInterface(paint);
        backend.Render(list);
        if (write) {
          EXPECT_TRUE(backend.SaveScreenshot(file));
        }
      };
      const std::string base = std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/game_screen_";
      draw(base + c.name + "_start.png");
      draw(base + c.name + "_start.png");
      driver.Screen()->ConfirmEndTurn();
      for (int i = 0; i < 3; i++) draw(base + c.name + "_review.png");
      EXPECT_EQ(driver.Screen()->mode, UIManager::MODE_REVIEW);
      // The first location page, or the reinforcements page when nothing happened.
      draw(base + c.name + "_review.png");
    }
    GameDriver::FrameInput = nullptr;
    Log::Enabled = true;
  }
}

}  // namespace
}  // namespace ironstrait::testing
