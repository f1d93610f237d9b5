// Pictures of the game screen's windows for docs/: the unit details of a division, a
// squadron and a task force, the four pages of the statistics window and a tutorial box, in
// landscape and portrait. Written only when IRONSTRAIT_DOCS_PICTURES=1; otherwise the test
// checks that each window draws with its texts filled.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game_driver.h"
#include "platform/log.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {
namespace {

template <class T>
T* FirstOwn(const std::vector<T*>& table, int team, size_t minShips = 0) {
  for (T* u : table) {
    if (!u || u->Team != team) continue;
    if constexpr (std::is_same_v<T, TaskForce>)
      if (u->Ships.size() < minShips) continue;
    return u;
  }
  return nullptr;
}

TEST(WindowPictures, EachWindowInBothOrientations) {
  const bool write = std::getenv("IRONSTRAIT_DOCS_PICTURES") != nullptr;
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1280, 720, "landscape"}, Case{720, 1280, "portrait"}}) {
    for (const char* campaign : {"CoralSea", "Philippines"}) {
      SCOPED_TRACE(std::string(c.name) + " " + campaign);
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
        ASSERT_TRUE(driver.StartCampaign(campaign, window).Ok);
        driver.BuildMap();
        auto draw = [&](const std::string& picture, bool keep = true) {
          for (int i = 0; i < 2; i++) {
            input.BeginFrame();
            window.PumpEvents();
            driver.Frame();
            DrawList list;
            driver.DrawMap(backend.OutputSize(), list);
            ScreenPainter paint(list, backend);
            driver.DrawInterface(paint);
            backend.Render(list);
          }
          if (write && keep) {
            EXPECT_TRUE(backend.SaveScreenshot(std::string(IRONSTRAIT_SOURCE_DIR) +
                                               "/docs/window_" + picture + "_" + c.name + ".png"));
          }
        };
        UIManager& ui = *driver.Screen();
        draw("start", false);
        if (std::string(campaign) == "Philippines") {
          ASSERT_NE(ui.Tutorial, nullptr);
          EXPECT_EQ(ui.Tutorial->TutorialIndex, 0);
          draw("tutorial");
        } else {
          UnitManager& units = *ui.UnitMan;
          Division* d = FirstOwn(units.dvn, ui.Team);
          Squadron* s = FirstOwn(units.sqn, ui.Team);
          TaskForce* t = FirstOwn(units.tf, ui.Team, 2);
          ASSERT_TRUE(d && s && t);
          ui.ShowInfo(d);
          EXPECT_FALSE(ui.InfoWindow->DivisionText->text.empty());
          draw("unit_division");
          ui.ShowInfo(s);
          draw("unit_squadron");
          ui.ShowInfo(t);
          draw("unit_taskforce");
          ui.HideInfo();
          ui.ShowStats();
          draw("stats_intelligence");
          ui.StatsWindow->ShowStatistics();
          EXPECT_FALSE(ui.StatsWindow->BodyText->text.empty());
          draw("stats_fame");
          ui.StatsWindow->ShowDiplomacy();
          draw("stats_diplomacy");
          ui.StatsWindow->ShowEncyclopedia();
          EXPECT_FALSE(ui.StatsWindow->EncyclopediaText->text.empty());
          draw("stats_encyclopedia");
          ui.StatsWindow->SetEncyclopediaMode(StatisticsWindowManager::ENCYCLOPEDIA_SHIPS);
          draw("stats_encyclopedia_ships");
          ui.HideStats();
        }
      }
      GameDriver::FrameInput = nullptr;
      Log::Enabled = true;
    }
  }
}

}  // namespace
}  // namespace ironstrait::testing
