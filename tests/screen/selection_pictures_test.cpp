// Pictures of a selected base for docs/: its ground list with flags, ticks and the range
// circles, then the arrows of the orders given, in landscape and portrait. Written only
// when IRONSTRAIT_DOCS_PICTURES=1; otherwise the test checks that the frames draw and that
// the circle and the grown arrow are there to be drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_driver.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "screen/unit_menu_item.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {
namespace {

TEST(SelectionPictures, SelectedBaseAndItsOrderArrows) {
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
        if (write && !file.empty()) {
          EXPECT_TRUE(backend.SaveScreenshot(file));
        }
      };
      draw("");
      UIManager& ui = *driver.Screen();
      Location* base = nullptr;
      for (Location* l : driver.Locations())
        if (l->Name == "Port Moresby") base = l;
      ASSERT_NE(base, nullptr);
      ui.TabGround();
      ui.SelectBase(base);
      ASSERT_FALSE(ui.ListEntries().empty());
      // Tick the first own division.
      Division* ticked = nullptr;
      for (SceneObject* e : ui.ListEntries()) {
        auto* item = e->GetComponent<UnitMenuItem>();
        if (item && item->dvn && item->Tick()) {
          item->Tick()->SetIsOn(true);
          ticked = item->dvn;
          break;
        }
      }
      ASSERT_NE(ticked, nullptr);
      const std::string docs =
          std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/game_screen_selected_base_";
      draw("");
      draw(docs + c.name + ".png");
      EXPECT_TRUE(ui.RangeCircle->ActiveSelf());

      // A move along the road, then the arrows grow over a second of frames.
      ui.ModeOrder(Order::ORDER_MOVE_GROUND);
      ASSERT_FALSE(base->LandRoute.empty());
      ui.SelectBase(base->LandRoute.front());
      ASSERT_NE(ticked->Order, nullptr);
      for (int i = 0; i < 40; i++) draw("");
      draw(docs + "orders_" + c.name + ".png");
      // The order's arrow has grown to its full length in the map's draw list.
      const OrderArrowEntity* arrow = ticked->Order->UIArrow.front();
      EXPECT_TRUE(arrow->ArrowAnimator->Done());
      EXPECT_TRUE(arrow->gObj->GetComponent<LineRenderer>()->Enabled);
    }
    GameDriver::FrameInput = nullptr;
    Log::Enabled = true;
  }
}

}  // namespace
}  // namespace ironstrait::testing
