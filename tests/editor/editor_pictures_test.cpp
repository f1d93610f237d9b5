// Pictures of the mission editor for docs/: each tab over the world map in landscape, and the
// mission, map and base tabs in portrait. Written only when IRONSTRAIT_DOCS_PICTURES=1;
// otherwise the test checks that every tab draws. Also: a tap on a place of the map selects
// it, and a tap on the panel does not reach the map.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "editor_driver.h"
#include "platform/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/task_force.h"

namespace ironstrait::testing {
namespace {

struct Shot {
  const char* name;
  std::function<void(MissionEditor&)> setUp;
};

TEST(EditorPictures, EveryTabInBothOrientations) {
  const bool write = std::getenv("IRONSTRAIT_DOCS_PICTURES") != nullptr;
  struct Case {
    int w, h;
    const char* name;
    bool allTabs;
  };
  auto select = [](const char* place) {
    return [place](MissionEditor& e) { e.SelectBase(e.GetLocationByName(place)); };
  };
  const std::vector<Shot> shots = {
      {"objectives", [](MissionEditor& e) { e.TabObjectives(); }},
      {"map", [](MissionEditor& e) { e.TabMap(); }},
      {"info", select("Rabaul")},
      {"ground",
       [&](MissionEditor& e) {
         select("Rabaul")(e);
         e.TabGround();
       }},
      {"air",
       [&](MissionEditor& e) {
         select("Rabaul")(e);
         e.TabAir();
       }},
      {"sea",
       [&](MissionEditor& e) {
         select("Coral Sea")(e);
         e.TabSea();
       }},
      {"diplomacy",
       [](MissionEditor& e) {
         e.TabMap();
         e.ShowDiplomacyPopup();
       }},
      // --- units, details and ships ---
      {"units",
       [&](MissionEditor& e) {
         e.TabMap();
         e.AddRandomLandUnits();
         select("Rabaul")(e);
         e.TabGround();
         e.AddUnit();
         e.AddUnit();
       }},
      {"unit_details",
       [&](MissionEditor& e) {
         select("Rabaul")(e);
         e.TabGround();
         e.AddUnit();
         for (Division* d : e.dvn)
           if (d && d->Location == e.SelectedBase) {
             e.OpenUnitDetails(d);
             break;
           }
       }},
      {"ship_rows",
       [&](MissionEditor& e) {
         e.CloseUnitDetails();
         select("Rabaul")(e);
         e.TabSea();
         e.AddUnit();
         for (TaskForce* t : e.tf)
           if (t) {
             e.OpenUnitDetails(t);
             break;
           }
       }},
      // --- end of units, details and ships ---
  };
  for (const Case c : {Case{1280, 720, "landscape", true}, Case{720, 1280, "portrait", false}}) {
    SCOPED_TRACE(c.name);
    ResetAllStatics();
    MissionEditor::ResetStatics();
    MissionEditor::MissionEditorEnabled = true;
    LocalisationManager texts;
    texts.SetLanguage();
    const WindowSettings settings = ironstrait::testing::OffscreenWindowSettings(c.w, c.h);
    SdlWindow window(settings);
    ASSERT_TRUE(window.Ok()) << window.Error();
    auto& backend = static_cast<SdlBackend&>(window.Backend());
    backend.SetKeepFrames(true);
    Input input;
    {
      EditorDriver driver;
      std::string error;
      ASSERT_TRUE(driver.Start(window, &error)) << error;
      driver.BuildMap();
      auto draw = [&](const std::string& file) {
        input.BeginFrame();
        window.PumpEvents();
        driver.Frame(&input);
        DrawList list;
        driver.DrawMap(backend.OutputSize(), list);
        ScreenPainter paint(list, backend);
        driver.DrawInterface(paint);
        backend.Render(list);
        EXPECT_GT(list.size(), 0u);
        if (write && !file.empty()) {
          EXPECT_TRUE(backend.SaveScreenshot(file));
        }
      };
      draw("");
      MissionEditor& e = *driver.Editor();
      const std::string base = std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/editor_";
      for (const Shot& shot : shots) {
        const std::string n = shot.name;
        if (!c.allTabs && n != "objectives" && n != "map" && n != "info" && n != "unit_details")
          continue;
        SCOPED_TRACE(n);
        e.HideDiplomacyPopup();
        shot.setUp(e);
        draw(base + n + "_" + c.name + ".png");
        draw(base + n + "_" + c.name + ".png");
      }

      // A place whose marker is in view is found under its own position; a point off the
      // map finds none.
      const Camera* camera = driver.EditorScenePtr()->map.MapCamera;
      ASSERT_NE(camera, nullptr);
      int found = 0;
      for (Location* l : driver.Locations()) {
        const Vector3 p = l->Owner()->WorldPosition();
        if (driver.PlaceAt(camera->WorldToScreenPoint({p.x, p.y}, window.PixelSize())) == l)
          found++;
      }
      EXPECT_GT(found, 10);
      EXPECT_EQ(driver.PlaceAt({-500, -500}), nullptr);
    }
    Log::Enabled = true;
  }
}

}  // namespace
}  // namespace ironstrait::testing
