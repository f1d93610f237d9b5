// The place names on the map never cross: where places crowd together the more important one
// keeps its name and the others fade theirs out (their markers stay), zooming in brings
// names back, the selected or reviewed place is always named, the labels switch still
// turns every name off, and the placement is only worked out again when the zoom or the
// set of shown markers changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/components.h"
#include "platform/scene_components.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen/ui_manager.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/map_manager.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

// A map whose places carry the game's marker, seen through a square 1080-pixel camera.
struct LabelMap {
  struct Reset {
    Reset() { ResetAllStatics(); }
  } reset;
  FixtureMap map;
  Scene uiScene;
  SceneObject* markerTemplate = nullptr;
  UIManager* ui = nullptr;
  Camera* camera = nullptr;
  MapCameraController* control = nullptr;
  MapLabelLayout* labels = nullptr;

  LabelMap() {
    SceneObject* holder = uiScene.Create("Templates");
    holder->SetActive(false);
    markerTemplate = BuildMarkerTemplate(uiScene, holder);
    map.lman->PrepareMarker = [this](Location& l) { PrepareMarker(l, markerTemplate); };
    ui = uiScene.Create("UI")->AddComponent<UIManager>();
    SceneObject* cam = map.scene.Create("MapCamera");
    camera = cam->AddComponent<Camera>();
    control = cam->AddComponent<MapCameraController>();
    control->ScreenSize = {1080, 1080};
  }
  ~LabelMap() { ResetAllStatics(); }
  // A place at (x, y) in world units.
  Location* Add(const std::string& name, float x, float y, int size = 50, bool ocean = false) {
    Location* l = map.Add(name, x * Utilities::Units2KM, y * Utilities::Units2KM, 1, ocean);
    l->Size = size;
    return l;
  }
  void Ready() {
    map.Initialise();
    labels = map.scene.Create("MapLabels")->AddComponent<MapLabelLayout>();
    labels->lman = map.lman;
    labels->ui = ui;
    labels->MapCamera = camera;
    labels->CameraControl = control;
  }
  void Zoom(float z) {
    camera->OrthographicSize = z;
    labels->LateUpdate();
  }
  // Frames enough for every fade to end.
  void Settle() {
    for (int i = 0; i < 30; i++) labels->LateUpdate();
  }
  std::vector<const Location*> ShownNames() const {
    std::vector<const Location*> shown;
    for (const Location* l : map.lman->location)
      if (labels->Shown(l)) shown.push_back(l);
    return shown;
  }
};

bool Cross(const MapLabelLayout::Box& a, const MapLabelLayout::Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Every pair of shown names, reported by name when two cross.
void ExpectNoCrossing(const LabelMap& m) {
  const std::vector<const Location*> shown = m.ShownNames();
  for (size_t i = 0; i < shown.size(); i++)
    for (size_t j = i + 1; j < shown.size(); j++)
      EXPECT_FALSE(Cross(m.labels->LabelBox(shown[i]), m.labels->LabelBox(shown[j])))
          << shown[i]->Name << " crosses " << shown[j]->Name;
}

// Luzon's crowd: four places a few tenths of a unit apart, Manila an objective.
struct Crowd : LabelMap {
  Location *luzon, *baguio, *bataan, *manila, *far;
  Crowd() {
    luzon = Add("Luzon", 0.0f, 0.35f, 60);
    baguio = Add("Baguio", -0.1f, 0.45f, 20);
    bataan = Add("Bataan", -0.35f, 0.05f, 30);
    manila = Add("Manila", 0.0f, 0.0f, 40);
    far = Add("Truk", 6.0f, 0.0f, 10);
    Ready();
    manila->SetAlliedObjective(true);
  }
};

TEST(MapLabels, CrowdedPlacesKeepTheMostImportantNameAndNeverCross) {
  Crowd m;
  m.Zoom(8);
  m.Settle();
  ExpectNoCrossing(m);
  EXPECT_TRUE(m.labels->Shown(m.manila));  // the objective, though not the biggest
  EXPECT_TRUE(m.labels->Shown(m.far));     // alone, so named whatever its size
  EXPECT_FALSE(m.labels->Shown(m.baguio));
  EXPECT_LT(m.ShownNames().size(), m.map.lman->location.size());
  // A hidden name is drawn at no opacity; its marker stays.
  EXPECT_EQ(m.baguio->LabelText->Color.a, 0.0f);
  EXPECT_TRUE(m.baguio->ForceIconObject->ActiveInHierarchy());
  EXPECT_TRUE(m.baguio->LabelText->Owner()->ActiveInHierarchy());
  EXPECT_EQ(m.manila->LabelText->Color.a, 1.0f);
}

TEST(MapLabels, ZoomingInBringsNamesBackWithoutCrossing) {
  Crowd m;
  size_t last = 0;
  // 1 is closer than the wheel goes, as the reinforcement page's smooth move may be.
  for (float z : {8.0f, 4.0f, 2.0f, 1.0f}) {
    SCOPED_TRACE(z);
    m.Zoom(z);
    m.Settle();
    ExpectNoCrossing(m);
    EXPECT_GE(m.ShownNames().size(), last);
    last = m.ShownNames().size();
    EXPECT_TRUE(m.labels->Shown(m.manila));
  }
  // Close enough, every place is named.
  EXPECT_EQ(last, m.map.lman->location.size());

  // And back out: the crowd thins again.
  m.Zoom(8);
  m.Settle();
  EXPECT_LT(m.ShownNames().size(), last);
  ExpectNoCrossing(m);
}

// Names keep a readable size on screen, whatever the zoom.
TEST(MapLabels, NamesKeepTheirSizeOnScreen) {
  Crowd m;
  const float px = MapLabelLayout::LABEL_SCREEN_SHARE * 1080;
  for (float z : {8.0f, 2.0f}) {
    SCOPED_TRACE(z);
    m.Zoom(z);
    const float ppu = 1080 / (2 * z);
    EXPECT_NEAR(m.manila->LabelText->FontSize * ppu, px, 0.01f);
    const MapLabelLayout::Box b = m.labels->LabelBox(m.manila);
    EXPECT_GT(b.y1 - b.y0, px);
    EXPECT_LT(b.y1 - b.y0, px * 1.4f);
  }
}

// Two places whose names must cross: which one keeps its name.
TEST(MapLabels, ThePairsMoreImportantPlaceKeepsItsName) {
  struct Side {
    int size;
    bool objective;
    bool ocean;
  };
  struct Case {
    const char* what;
    Side first, second;
    bool firstKeeps;
  };
  const Case cases[] = {
      {"bigger base", {80, false, false}, {20, false, false}, true},
      {"bigger base second", {20, false, false}, {80, false, false}, false},
      {"objective over size", {100, false, false}, {10, true, false}, false},
      {"land over sea", {10, false, true}, {10, false, false}, false},
      {"equal: the registry's order", {50, false, false}, {50, false, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelMap m;
    Location* a = m.Add("Alpha", 0, 0, c.first.size, c.first.ocean);
    Location* b = m.Add("Bravo", 0.05f, 0.02f, c.second.size, c.second.ocean);
    m.Ready();
    if (c.first.objective) a->SetAxisObjective(true);
    if (c.second.objective) b->SetAxisObjective(true);
    m.Zoom(4);
    EXPECT_EQ(m.labels->Shown(a), c.firstKeeps);
    EXPECT_EQ(m.labels->Shown(b), !c.firstKeeps);
  }
}

TEST(MapLabels, TheSelectedAndTheReviewedPlaceAreAlwaysNamed) {
  Crowd m;
  m.Zoom(8);
  ASSERT_FALSE(m.labels->Shown(m.baguio));
  m.ui->SelectedBase = m.baguio;
  m.labels->LateUpdate();
  EXPECT_TRUE(m.labels->Shown(m.baguio));
  EXPECT_FALSE(m.labels->Shown(m.luzon));  // its neighbour makes room
  m.Settle();
  // The others still avoid the pinned name and each other.
  ExpectNoCrossing(m);

  m.ui->SelectedBase = nullptr;
  m.ui->mode = UIManager::MODE_REVIEW;
  m.ui->ReviewIndex = m.bataan->LocationManagerIndex;
  m.labels->LateUpdate();
  EXPECT_TRUE(m.labels->Shown(m.bataan));
  // The review's own pages (reinforcements, intelligence) name no place.
  m.ui->ReviewIndex = -2;
  m.labels->LateUpdate();
  ExpectNoCrossing(m);
}

TEST(MapLabels, TheLabelsSwitchStillTurnsEveryNameOff) {
  LabelMap m;
  MapManager::SHOW_LABELS = false;
  Location* lone = m.Add("Truk", 0, 0);
  m.Add("Ponape", 5, 0);
  m.Ready();
  m.Zoom(2);
  m.Settle();
  EXPECT_TRUE(m.ShownNames().empty());
  for (const Location* l : m.map.lman->location) {
    const SceneObject* label = l->ForceIconObject->FindChild("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->ActiveInHierarchy()) << l->Name;
  }
  EXPECT_TRUE(lone->ForceIconObject->ActiveInHierarchy());
}

TEST(MapLabels, PlacementRunsOnlyWhenZoomOrShownMarkersChange) {
  Crowd m;
  m.Zoom(8);
  const int first = m.labels->Passes();
  m.Settle();
  EXPECT_EQ(m.labels->Passes(), first);
  // A pan moves the view, not the names' room.
  m.camera->Owner()->LocalPosition = {3, 1, -5};
  m.labels->LateUpdate();
  EXPECT_EQ(m.labels->Passes(), first);
  m.Zoom(7.5f);
  EXPECT_EQ(m.labels->Passes(), first + 1);
  // A marker taken off the map gives its room to the others.
  m.Zoom(8);
  m.Settle();
  const int before = m.labels->Passes();
  ASSERT_TRUE(m.labels->Shown(m.manila));
  m.manila->ForceIconObject->SetActive(false);
  m.labels->LateUpdate();
  EXPECT_EQ(m.labels->Passes(), before + 1);
  EXPECT_FALSE(m.labels->Shown(m.manila));
  EXPECT_TRUE(m.labels->Shown(m.luzon));
  // A place becoming an objective counts as a change.
  m.manila->ForceIconObject->SetActive(true);
  m.labels->LateUpdate();
  const int again = m.labels->Passes();
  m.baguio->SetAlliedObjective(true);
  m.labels->LateUpdate();
  EXPECT_EQ(m.labels->Passes(), again + 1);
}

// A name that gains or loses its room fades over a quarter second, eased at both ends.
TEST(MapLabels, NamesFadeInAndOutEased) {
  Crowd m;
  m.Zoom(8);
  m.Settle();
  ASSERT_FALSE(m.labels->Shown(m.baguio));
  ASSERT_TRUE(m.labels->Shown(m.manila));
  // Selecting Baguio names it; Manila, just under it, gives way.
  m.ui->SelectedBase = m.baguio;
  std::vector<float> in, out;
  for (int i = 0; i < 10; i++) {
    m.labels->LateUpdate();
    in.push_back(m.baguio->LabelText->Color.a);
    out.push_back(m.manila->LabelText->Color.a);
  }
  ASSERT_FALSE(m.labels->Shown(m.manila));
  // 1/30 s frames: the fade takes 7.5 of them, slower than linear at the start.
  EXPECT_GT(in[0], 0.0f);
  EXPECT_LT(in[0], 1.0f / 7.5f);
  for (size_t i = 1; i < in.size(); i++) {
    EXPECT_GT(in[i], in[i - 1] - 1e-6f);
    EXPECT_NEAR(in[i] + out[i], 1.0f, 1e-5f);  // the same curve both ways
  }
  EXPECT_LT(in[6], 1.0f);
  EXPECT_EQ(in[8], 1.0f);
  EXPECT_EQ(out[8], 0.0f);
}

// The editor removes places and readies them again: a fade under way never reaches a marker
// that is gone, and the placement is worked out again for the registry as it stands.
TEST(MapLabels, APlaceRemovedMidFadeIsForgotten) {
  Crowd m;
  m.Zoom(8);
  m.Settle();
  m.ui->SelectedBase = m.baguio;
  m.labels->LateUpdate();  // Baguio fading in, Manila out
  const int passes = m.labels->Passes();
  auto& list = m.map.lman->location;
  list.erase(std::find(list.begin(), list.end(), m.manila));
  m.map.scene.Destroy(m.manila->Owner());
  m.labels->LateUpdate();
  EXPECT_EQ(m.labels->Passes(), passes + 1);
  m.Settle();
  EXPECT_TRUE(m.labels->Shown(m.baguio));
  ExpectNoCrossing(m);
}

// A place readied again gets a new marker: its name is placed like any other, not left
// drawn in full over its neighbours.
TEST(MapLabels, APlaceReadiedAgainHasItsNewNamePlaced) {
  Crowd m;
  m.Zoom(8);
  m.Settle();
  ASSERT_FALSE(m.labels->Shown(m.baguio));
  const TextLabel* old = m.baguio->LabelText;
  m.baguio->Initialise(nullptr);
  ASSERT_NE(m.baguio->LabelText, old);
  m.Settle();
  EXPECT_FALSE(m.labels->Shown(m.baguio));
  EXPECT_EQ(m.baguio->LabelText->Color.a, 0.0f);
  ExpectNoCrossing(m);
}

// The real World map at its zoom limits, in both orientations: no two shown names cross.
TEST(MapLabels, TheWorldMapShowsNoCrossingNamesAtAnyZoom) {
  LabelMap m;
  const MapLoadResult r =
      m.map.LoadKeyFrom(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps", "World");
  ASSERT_TRUE(r.Ok) << r.Error;
  m.Ready();
  for (const Vector2i screen : {Vector2i{960, 1080}, Vector2i{1080, 1152}}) {
    m.control->ScreenSize = screen;
    size_t last = 0;
    for (float z : {8.0f, 5.0f, 2.0f}) {
      SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(z));
      m.Zoom(z);
      ExpectNoCrossing(m);
      EXPECT_GT(m.ShownNames().size(), last);
      last = m.ShownNames().size();
    }
  }
}

}  // namespace
}  // namespace ironstrait
