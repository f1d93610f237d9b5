// What keeps the map's frame cheap without changing what it shows: markers out of view are
// switched off and come back as their place nears the view (a marker the game hid stays
// hidden, and the names keep their placement), lines wholly off the screen are left out of
// the draw list, a large image mostly off the screen paints the same pixels, and an
// outlined name fading out is drawn at its opacity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/components.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene_components.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "screen/map_camera.h"
#include "screen/map_manager.h"
#include "screen/map_markers.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

// --- markers out of view --------------------------------------------------------------------

struct CulledMap {
  struct Reset {
    Reset() { ResetAllStatics(); }
  } reset;
  FixtureMap map;
  Scene templates;
  SceneObject* markerTemplate = nullptr;
  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  MapCameraController* control = nullptr;
  MapMarkerCuller* culler = nullptr;
  MapLabelLayout* labels = nullptr;
  Location *here, *near, *far;

  CulledMap() {
    SceneObject* holder = templates.Create("Templates");
    holder->SetActive(false);
    markerTemplate = BuildMarkerTemplate(templates, holder);
    map.lman->PrepareMarker = [this](Location& l) { PrepareMarker(l, markerTemplate); };
    here = Add("Rabaul", 0, 0);
    near = Add("Kavieng", 0.3f, 0.1f);
    far = Add("Midway", 30, 0);
    map.Initialise();
    cameraObject = map.scene.Create("MapCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 2;
    control = cameraObject->AddComponent<MapCameraController>();
    control->ScreenSize = {1080, 1080};
    culler = map.scene.Create("Culler")->AddComponent<MapMarkerCuller>();
    culler->MapCamera = camera;
    culler->CameraControl = control;
    culler->lman = map.lman;
    labels = map.scene.Create("Labels")->AddComponent<MapLabelLayout>();
    labels->lman = map.lman;
    labels->MapCamera = camera;
    labels->CameraControl = control;
    labels->Culler = culler;
  }
  ~CulledMap() { ResetAllStatics(); }
  Location* Add(const std::string& name, float x, float y) {
    return map.Add(name, x * Utilities::Units2KM, y * Utilities::Units2KM);
  }
  void Frame() {
    culler->LateUpdate();
    labels->LateUpdate();
  }
  void LookAt(float x, float y) { cameraObject->LocalPosition = {x, y, -5}; }
};

TEST(MapMarkerCulling, MarkersOutOfViewAreOffUntilTheirPlaceNearsTheView) {
  CulledMap m;
  m.Frame();
  EXPECT_TRUE(m.here->ForceIconObject->ActiveSelf());
  EXPECT_TRUE(m.near->ForceIconObject->ActiveSelf());
  EXPECT_FALSE(m.far->ForceIconObject->ActiveSelf());
  EXPECT_TRUE(m.culler->Culled(m.far->ForceIconObject));
  // Just beyond the view's edge (the view reaches 2 units, the margin nearly 2 more),
  // a place keeps its marker so its name can reach in.
  m.LookAt(27.5f, 0);
  m.Frame();
  EXPECT_TRUE(m.far->ForceIconObject->ActiveSelf());
  EXPECT_FALSE(m.here->ForceIconObject->ActiveSelf());
  m.LookAt(0, 0);
  m.Frame();
  EXPECT_TRUE(m.here->ForceIconObject->ActiveSelf());
  EXPECT_FALSE(m.far->ForceIconObject->ActiveSelf());
}

TEST(MapMarkerCulling, AMarkerTheGameHidStaysHidden) {
  CulledMap m;
  m.Frame();
  m.near->ForceIconObject->SetActive(false);
  m.Frame();
  EXPECT_FALSE(m.near->ForceIconObject->ActiveSelf());
  EXPECT_FALSE(m.culler->Culled(m.near->ForceIconObject));
  // Panned away and back, it is still the game's to show.
  m.LookAt(30, 0);
  m.Frame();
  m.LookAt(0, 0);
  m.Frame();
  EXPECT_FALSE(m.near->ForceIconObject->ActiveSelf());
  EXPECT_FALSE(m.labels->Shown(m.near));
}

// Culling follows the pan, the names' placement does not: a culled place keeps its room.
TEST(MapMarkerCulling, NamesKeepTheirPlacementAcrossAPan) {
  CulledMap m;
  m.Frame();
  const bool hereShown = m.labels->Shown(m.here), nearShown = m.labels->Shown(m.near);
  ASSERT_NE(hereShown, nearShown);  // the two names cross at this zoom
  const int passes = m.labels->Passes();
  m.LookAt(30, 0);
  m.Frame();
  EXPECT_FALSE(m.here->ForceIconObject->ActiveSelf());
  EXPECT_EQ(m.labels->Passes(), passes);
  EXPECT_EQ(m.labels->Shown(m.here), hereShown);
  EXPECT_EQ(m.labels->Shown(m.near), nearShown);
  EXPECT_TRUE(m.labels->Shown(m.far));
  m.LookAt(0, 0);
  m.Frame();
  EXPECT_EQ(m.labels->Shown(m.here), hereShown);
  // Back in view, a shown name is drawn at once, not faded in again.
  EXPECT_EQ(m.here->LabelText->Color.a, hereShown ? 1.0f : 0.0f);
}

// --- lines off the screen -----------------------------------------------------------------

// A 200 x 100 screen, ten pixels a unit: the view reaches 10 units left and right, 5 up
// and down.
TEST(MapLineCulling, LinesWhollyOffTheScreenAreLeftOut) {
  struct Case {
    const char* what;
    Vector3 a, b;
    float width;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", {-2, 0, 0}, {2, 1, 0}, 0.1f, true},
      {"right of the view", {11, 0, 0}, {15, 1, 0}, 0.1f, false},
      {"above the view", {-3, 6, 0}, {3, 9, 0}, 0.1f, false},
      {"across the view, both ends outside", {-20, 0, 0}, {20, 0, 0}, 0.1f, true},
      {"outside, but wide enough to reach in", {10.5f, -1, 0}, {10.5f, 1, 0}, 2.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    scene.Create("Camera")->AddComponent<Camera>();
    auto* line = scene.Create("Route")->AddComponent<LineRenderer>();
    line->Positions = {c.a, c.b};
    line->WidthMultiplier = c.width;
    line->StartColor = line->EndColor = Colour{0, 1, 0, 1};
    DrawList list;
    SceneRenderer::Build(scene, {200, 100}, list);
    int meshes = 0;
    for (const DrawCommand& d : list)
      if (d.kind == DrawCommand::Kind::Mesh && d.Source == "Route") meshes++;
    EXPECT_EQ(meshes, c.drawn ? 1 : 0);
  }
}

// --- through SDL ------------------------------------------------------------------------

class MapDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.Width = 200;
    settings.Height = 100;
    settings.Visible = false;
    settings.HighDpi = false;
    settings.Software = true;
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
  }
  SdlBackend& Paint(Scene& scene) {
    auto& backend = static_cast<SdlBackend&>(window->Backend());
    backend.SetKeepFrames(true);
    DrawList list;
    SceneRenderer::Build(scene, backend.OutputSize(), list);
    backend.Render(list);
    return backend;
  }
  static Camera* BlackCamera(Scene& scene) {
    Camera* c = scene.Create("Camera")->AddComponent<Camera>();
    c->BackgroundColor = Colour{0, 0, 0, 1};
    return c;
  }
  std::unique_ptr<SdlWindow> window;
};

bool Near(Rgba8 got, Rgba8 want, int tolerance = 12) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

// An image eighty times the screen's size, its four quarters meeting at pixel (50, 50):
// only its visible part is copied, and it lands where the whole image would.
TEST_F(MapDrawing, ALargeImageMostlyOffTheScreenPaintsItsVisiblePartInPlace) {
  Scene scene;
  BlackCamera(scene);
  SceneObject* o = scene.Create("Land");
  o->LocalPosition = {-5, 0, 0};
  auto* t = o->AddComponent<TextureRenderer>();
  t->Texture = std::make_shared<PixelImage>(8, 8);
  const Rgba8 lowLeft{255, 255, 0, 255}, lowRight{0, 255, 255, 255}, upLeft{255, 0, 255, 255},
      upRight{255, 255, 255, 255};
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++)
      t->Texture->SetPixel(x, y, y < 4 ? (x < 4 ? lowLeft : lowRight) : (x < 4 ? upLeft : upRight));
  t->Texture->Apply();
  t->Size = {80, 40};
  t->Smooth = false;
  t->Color = Colour{1, 1, 1, 1};
  SdlBackend& b = Paint(scene);
  struct Case {
    int x, y;
    Rgba8 want;
  };
  const Case cases[] = {{2, 2, upLeft},    {47, 47, upLeft},   {53, 47, upRight},
                        {197, 2, upRight}, {47, 53, lowLeft},  {53, 53, lowRight},
                        {2, 97, lowLeft},  {197, 97, lowRight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    const Rgba8 got = b.LastFramePixel(c.x, c.y);
    EXPECT_TRUE(Near(got, c.want)) << int{got.r} << " " << int{got.g} << " " << int{got.b};
  }
}

// A name at half opacity shows half as bright over black; at none it is not drawn.
TEST_F(MapDrawing, AnOutlinedNameFadesWithItsOpacity) {
  auto brightest = [this](float alpha) {
    Scene scene;
    BlackCamera(scene);
    auto* label = scene.Create("Label")->AddComponent<TextLabel>();
    label->Text = "Rabaul";
    label->FontSize = 4;
    label->Bold = true;
    label->Outline = true;
    label->Color = Colour{1, 1, 1, alpha};
    SdlBackend& b = Paint(scene);
    int most = 0;
    for (int y = 0; y < 100; y++)
      for (int x = 0; x < 200; x++) most = std::max(most, int{b.LastFramePixel(x, y).r});
    return most;
  };
  const int full = brightest(1), half = brightest(0.5f), none = brightest(0);
  EXPECT_GT(full, 240);
  EXPECT_NEAR(half, full / 2, 16);
  EXPECT_EQ(none, 0);
}

}  // namespace
}  // namespace ironstrait
