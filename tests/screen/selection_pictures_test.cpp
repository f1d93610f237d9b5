// Pictures of a selected base for docs/: its ground list with flags, ticks and the range
// circles, then the arrows of the orders given, in landscape and portrait. Written only
// when IRONSTRAIT_DOCS_PICTURES=1; otherwise the test checks that the frames draw and that
// the circle and the grown arrow are there to be drawn.
#include <gtest/gtest.h>

#include "pictures_fixture.h"
#include "platform/render/components.h"
#include "screen/unit_menu_item.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {
namespace {

TEST(SelectionPictures, SelectedBaseAndItsOrderArrows) {
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1280, 720, "landscape"}, Case{720, 1280, "portrait"}}) {
    SCOPED_TRACE(c.name);
    PictureGame g;
    ASSERT_NO_FATAL_FAILURE(g.Start(c.w, c.h, "CoralSea"));
    g.Draw(1, "");
    UIManager& ui = g.ui();
    Location* base = nullptr;
    for (Location* l : g.driver->Locations())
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
    const std::string docs = "game_screen_selected_base_";
    g.Draw(2, DocsPicture(docs + c.name + ".png"));
    EXPECT_TRUE(ui.RangeCircle->ActiveSelf());

    // A move along the road, then the arrows grow over a second of frames.
    ui.ModeOrder(Order::ORDER_MOVE_GROUND);
    ASSERT_FALSE(base->LandRoute.empty());
    ui.SelectBase(base->LandRoute.front());
    ASSERT_NE(ticked->Order, nullptr);
    g.Draw(41, DocsPicture(docs + "orders_" + c.name + ".png"));
    // The order's arrow has grown to its full length in the map's draw list.
    const OrderArrowEntity* arrow = ticked->Order->UIArrow.front();
    EXPECT_TRUE(arrow->ArrowAnimator->Done());
    EXPECT_TRUE(arrow->gObj->GetComponent<LineRenderer>()->Enabled);
  }
}

}  // namespace
}  // namespace ironstrait::testing
