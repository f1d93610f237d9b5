// Pictures of the game screen's windows for docs/: the unit details of a division, a
// squadron and a task force, the four pages of the statistics window and a tutorial box, in
// landscape and portrait. Written only when IRONSTRAIT_DOCS_PICTURES=1; otherwise the test
// checks that each window draws with its texts filled.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "pictures_fixture.h"
#include "world/division.h"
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
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1280, 720, "landscape"}, Case{720, 1280, "portrait"}}) {
    for (const char* campaign : {"CoralSea", "Philippines"}) {
      SCOPED_TRACE(std::string(c.name) + " " + campaign);
      PictureGame g;
      ASSERT_NO_FATAL_FAILURE(g.Start(c.w, c.h, campaign));
      // Two frames a window, the second kept as docs/window_<picture>_<orientation>.png.
      auto draw = [&](const std::string& picture, bool keep = true) {
        g.Draw(2, keep ? DocsPicture("window_" + picture + "_" + c.name + ".png") : "");
      };
      UIManager& ui = g.ui();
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
  }
}

}  // namespace
}  // namespace ironstrait::testing
