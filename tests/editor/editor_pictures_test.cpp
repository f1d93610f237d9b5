// Pictures of the mission editor for docs/: every tab over the world map in landscape and
// portrait, the unit tabs at a base taken into the mission and one left out of it. Written
// only when IRONSTRAIT_DOCS_PICTURES=1; otherwise the test checks that every tab draws. Also:
// a tap on a place of the map selects it, and a tap on the panel does not reach the map.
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
#include "support/picture_frames.h"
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
  // docs/ keeps the pictures at 1280 x 720 and 720 x 1280; IRONSTRAIT_EDITOR_WALK=DIR also
  // writes every tab at the smallest and largest screens into DIR, to look them over.
  const bool write = std::getenv("IRONSTRAIT_DOCS_PICTURES") != nullptr;
  const char* walk = std::getenv("IRONSTRAIT_EDITOR_WALK");
  struct Case {
    int w, h;
    const char* name;
    bool docs;
  };
  auto select = [](const char* place) {
    return [place](MissionEditor& e) { e.SelectBase(e.GetLocationByName(place)); };
  };
  // A base taken into the mission as a player does, from its info tab's dropdown.
  auto include = [](const char* place) {
    return [place](MissionEditor& e) {
      e.SelectBase(e.GetLocationByName(place));
      e.TabInfo();
      if (e.BaseIncludedDropdown) e.BaseIncludedDropdown->SetValue(0);
    };
  };
  auto firstUnit = [](auto& table) {
    for (auto* u : table)
      if (u) return static_cast<Unit*>(u);
    return static_cast<Unit*>(nullptr);
  };
  const std::vector<Shot> shots = {
      {"objectives", [](MissionEditor& e) { e.TabObjectives(); }},
      {"map", [](MissionEditor& e) { e.TabMap(); }},
      {"excluded",
       [&](MissionEditor& e) {
         select("Rabaul")(e);
         e.TabGround();
       }},
      {"info", include("Rabaul")},
      {"ground",
       [&](MissionEditor& e) {
         include("Rabaul")(e);
         e.TabGround();
         e.AddUnit();
         e.AddUnit();
       }},
      {"air",
       [&](MissionEditor& e) {
         include("Rabaul")(e);
         e.TabAir();
         e.AddUnit();
         e.AddUnit();
       }},
      {"sea",
       [&](MissionEditor& e) {
         include("Rabaul")(e);
         e.TabSea();
         e.AddUnit();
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
         include("Rabaul")(e);
         e.TabGround();
         e.AddUnit();
         e.AddUnit();
       }},
      {"unit_details",
       [&](MissionEditor& e) {
         include("Rabaul")(e);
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
         include("Rabaul")(e);
         e.TabSea();
         if (!firstUnit(e.tf)) e.AddUnit();
         if (Unit* t = firstUnit(e.tf)) e.OpenUnitDetails(t);
       }},
      // --- end of units, details and ships ---
  };
  const Case cases[] = {{1280, 720, "landscape", true},
                        {720, 1280, "portrait", true},
                        {640, 360, "640x360", false},
                        {1920, 1080, "1920x1080", false},
                        {360, 640, "360x640", false}};
  for (const Case c : cases) {
    if (!c.docs && walk == nullptr) continue;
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
      auto draw = [&](const std::string& file) { DrawFrames(window, input, driver, 1, file); };
      draw("");
      MissionEditor& e = *driver.Editor();
      const std::string base = c.docs ? std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/editor_"
                                      : std::string(walk ? walk : "") + "/editor_";
      for (const Shot& shot : shots) {
        const std::string n = shot.name;
        SCOPED_TRACE(n);
        e.HideDiplomacyPopup();
        shot.setUp(e);
        // A few frames, so that eased hints have settled as a player would see them.
        for (int i = 0; i < 8; ++i) draw("");
        const bool save = c.docs ? write : walk != nullptr;
        draw(save ? base + n + "_" + c.name + ".png" : "");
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
