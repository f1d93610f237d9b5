// The editor in the game program's window under SDL's offscreen driver, used with injected
// mouse clicks: the tab buttons, a dropdown opened and an entry chosen, the bulk occupation
// button, and a click on a place of the map that selects it and opens the info tab, where
// the base's inclusion is chosen from its dropdown.
#include <SDL.h>
#include <gtest/gtest.h>

#include "editor_driver.h"
#include "game_driver.h"
#include "platform/log.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/rect_transform.h"
#include "screen/map_camera.h"
#include "screen/unit_menu_item.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

class OffscreenEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    MissionEditor::ResetStatics();
    MissionEditor::MissionEditorEnabled = true;
    texts.SetLanguage();
    const WindowSettings settings = ironstrait::testing::OffscreenWindowSettings(1280, 720);
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    driver = std::make_unique<EditorDriver>();
    std::string error;
    ASSERT_TRUE(driver->Start(*window, &error)) << error;
    driver->BuildMap();
    Frame();
  }
  void TearDown() override {
    driver.reset();
    feed.reset();
    window.reset();
    MissionEditor::ResetStatics();
    Log::Enabled = true;
  }
  MissionEditor& ed() { return *driver->Editor(); }
  SceneObject* object(const char* name) { return ed().Owner()->FindDescendant(name); }
  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
    driver->Frame(&input);
  }
  void ClickAt(Vector2 at) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      PushLeftButton(type, at.x, at.y);
      Frame();
    }
  }
  // A click on the centre of a control, laid out by one frame first.
  void Click(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Frame();
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name << " is hidden";
    const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
    ClickAt({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Opens a dropdown and clicks its entry.
  void Choose(const char* dropdown, int entry) {
    Click(object(dropdown));
    SceneObject* list = ed().Owner()->FindDescendant(std::string(dropdown) + " List");
    ASSERT_NE(list, nullptr) << dropdown << " did not open";
    SceneObject* item = list->FindDescendant("Item " + std::to_string(entry));
    ASSERT_NE(item, nullptr);
    Click(item);
  }

  // A division added on the ground tab of the first land place in the mission, its list shown.
  void AddDivisionAtFirstLandBase() {
    Location* base = nullptr;
    for (Location* l : ed().location)
      if (l && ed().locationEnabled[size_t(l->LocationManagerIndex)] && !l->Ocean) {
        base = l;
        break;
      }
    ASSERT_NE(base, nullptr);
    ed().SelectBase(base);
    ed().TabGround();
    ed().AddUnit();
    Frame();
  }

  LocalisationManager texts;
  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<EditorDriver> driver;
};

TEST_F(OffscreenEditor, TabsDropdownsAndButtonsAnswerClicks) {
  EXPECT_EQ(ed().tab, MissionEditor::TAB_OBJECTIVES);
  Click(object("MapTabButton"));
  EXPECT_EQ(ed().tab, MissionEditor::TAB_MAP);
  const int australia =
      MissionEditor::GetNationIndexInDropdown(ed().BulkSetNationDropdown, Nations::AUSTRALIA);
  Choose("BulkSetNationDropdown", australia);
  EXPECT_EQ(ed().BulkSetNationDropdown->CaptionText(), Nations::GetName(Nations::AUSTRALIA));
  Click(object("BulkAxisButton"));
  Location* hobart = ed().GetLocationByName("Hobart");
  ASSERT_NE(hobart, nullptr);
  EXPECT_EQ(hobart->Team, Teams::AXIS);
  Click(object("ObjectivesTabButton"));
  EXPECT_EQ(ed().tab, MissionEditor::TAB_OBJECTIVES);
  // The start month lies below the objectives: scrolled into view, as a player would.
  ScrollView* overview = ed().OverviewScreen->GetComponent<ScrollView>();
  ASSERT_NE(overview, nullptr);
  Frame();
  const Rect view = ed().OverviewScreen->GetComponent<RectTransform>()->ScreenRect();
  auto inView = [&] {
    const Rect r = object("MonthDropdown")->GetComponent<RectTransform>()->ScreenRect();
    return r.y >= view.y && r.y + r.height <= view.y + view.height;
  };
  for (float v = 1; v >= 0 && !inView(); v -= 0.05f) overview->SetVerticalNormalizedPosition(v);
  ASSERT_TRUE(inView());
  // The open list shows the entries about the chosen one (December).
  Choose("MonthDropdown", 9);
  EXPECT_EQ(ed().DateInt, 12 * 41 + 10);
  EXPECT_EQ(ed().MonthDropdown->CaptionText(), "October");
}

TEST_F(OffscreenEditor, AClickOnAPlaceSelectsItAndItsDropdownsEditIt) {
  // The first place outside the mission whose marker is in view under its own position.
  const Camera* camera = driver->EditorScenePtr()->map.MapCamera;
  ASSERT_NE(camera, nullptr);
  Location* place = nullptr;
  Vector2 at;
  for (Location* l : ed().location) {
    const Vector3 p = l->Owner()->WorldPosition();
    at = camera->WorldToScreenPoint({p.x, p.y}, window->PixelSize());
    if (!ed().locationEnabled[size_t(l->LocationManagerIndex)] && !l->Ocean &&
        driver->PlaceAt(at) == l) {
      place = l;
      break;
    }
  }
  ASSERT_NE(place, nullptr);
  const size_t i = size_t(place->LocationManagerIndex);
  ClickAt(at);
  EXPECT_EQ(ed().SelectedBase, place);
  EXPECT_EQ(ed().tab, MissionEditor::TAB_INFO);
  EXPECT_EQ(ed().SelectedText->text, place->Name);
  Choose("BaseIncludedDropdown", 0);
  EXPECT_TRUE(ed().locationEnabled[i]);
  // A click on the panel is the panel's, not the map's.
  Click(object("InfoText"));
  EXPECT_EQ(ed().SelectedBase, place);
}

// A press held on a unit entry opens its details once the hold passes the threshold (0.3 s,
// nine frames at 30 a second); a tap opens nothing, and a press on the tick box is the tick
// box's. The "..." button at the entry's left opens the same details for a mouse.
TEST_F(OffscreenEditor, ALongPressOnAUnitEntryOpensItsDetails) {
  ASSERT_NO_FATAL_FAILURE(AddDivisionAtFirstLandBase());
  SceneObject* grid = ed().UnitListItemGridTransform;
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Children().size(), 1u);
  SceneObject* entry = grid->Children()[0].get();
  const Division* unit = entry->GetComponent<UnitMenuItem>()->dvn;
  ASSERT_NE(unit, nullptr);
  const Rect text = entry->FindDescendant("Text")->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 on{text.x + text.width / 3, text.y + text.height / 2};
  auto press = [&](Uint32 type, Vector2 at) {
    PushLeftButton(type, at.x, at.y);
    Frame();
  };
  auto details = [&] { return ed().UnitDetailsPanel->ActiveSelf(); };

  // A tap: nothing opens.
  press(SDL_MOUSEBUTTONDOWN, on);
  for (int i = 0; i < 3; ++i) Frame();
  press(SDL_MOUSEBUTTONUP, on);
  EXPECT_FALSE(details());

  // Held: not yet at the threshold, then open on the entry's unit.
  press(SDL_MOUSEBUTTONDOWN, on);
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_FALSE(details()) << "0.27 s is not a long press";
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(details());
  EXPECT_EQ(ed().SelectedUnit, unit);
  // Only the details panel opens and closes: the base's tabs and the new-unit controls stay.
  ASSERT_NE(ed().NewUnitParent, nullptr);
  ASSERT_NE(ed().TabButtonParent, nullptr);
  EXPECT_TRUE(ed().NewUnitParent->ActiveSelf());
  EXPECT_TRUE(ed().TabButtonParent->ActiveSelf());
  press(SDL_MOUSEBUTTONUP, on);
  ed().CloseUnitDetails();
  Frame();
  EXPECT_FALSE(details());
  EXPECT_TRUE(ed().NewUnitParent->ActiveSelf());
  EXPECT_TRUE(ed().TabButtonParent->ActiveSelf());

  // Held on the tick box: the box's press, not the entry's.
  entry = grid->Children()[0].get();
  const Rect box = entry->FindDescendant("Toggle")->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 onBox{box.x + box.width / 2, box.y + box.height / 2};
  press(SDL_MOUSEBUTTONDOWN, onBox);
  for (int i = 0; i < 15; ++i) Frame();
  press(SDL_MOUSEBUTTONUP, onBox);
  EXPECT_FALSE(details());

  // The button with the flag at the entry's left.
  Click(grid->Children()[0]->FindDescendant("DetailsButton"));
  EXPECT_TRUE(details());
  EXPECT_EQ(ed().SelectedUnit, unit);
}

// The map camera hears what the editor's controls cover of the map: in landscape the new-unit
// line stands in the panel and covers nothing, the order buttons of ticked units cover the
// map's upper edge down to their bottom, and nothing once they are gone.
TEST_F(OffscreenEditor, TheCameraKnowsWhatTheControlsOverTheMapCover) {
  ASSERT_NO_FATAL_FAILURE(AddDivisionAtFirstLandBase());
  Frame();
  const MapCameraController* camera = driver->EditorScenePtr()->map.CameraControl;
  ASSERT_NE(camera, nullptr);
  for (float c : camera->CoveredEdges) EXPECT_EQ(c, 0);
  ASSERT_NE(ed().ItemToggle[0], nullptr);
  ed().ItemToggle[0]->SetIsOn(true);
  Frame();
  Frame();
  const Rect buttons = object("OnScreenButtons")->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_EQ(camera->CoveredEdges[1], 0);
  EXPECT_NEAR(camera->CoveredEdges[3], buttons.y + buttons.height, 1);
  ed().ItemToggle[0]->SetIsOn(false);
  Frame();
  Frame();
  EXPECT_EQ(camera->CoveredEdges[3], 0);
}

}  // namespace
}  // namespace ironstrait::testing
