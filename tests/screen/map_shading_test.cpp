// The front-line shading and the map styles: the fade at its edges (8 / 11.5 / 15 / 15.01
// pixels), the raised outer radius, cells split between neighbours, the transparent cell of
// a location held by no team, the redraw when a base changes hands, and which background and
// shading each map style shows, and the shading built again over a registry set up again.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.h"
#include "screen/front_line_shading.h"
#include "screen/map_camera.h"
#include "screen/map_manager.h"
#include "support/fixture_map.h"
#include "world/map_manager.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

// A square cell round a base at (100, 100) in texture pixels; the probe pixel lies on the
// base's row, `d` pixels to its right.
TEST(FrontLineShading, FadeEdges) {
  struct Case {
    float d;
    int alpha;  // -1: not written
  };
  const Case cases[] = {{0, 50}, {8, 50}, {11.5f, 25}, {14, 7}, {15, 0}, {15.01f, -1}, {30, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    VoronoiRegions v;
    PixelImage tx(256, 256);
    tx.Fill(Rgba8{0, 0, 0, 0});
    const std::vector<Vector2> cell{{60, 60}, {160, 60}, {160, 160}, {60, 160}};
    // Pixels sit on whole columns: move the base so the probe column is exactly d away.
    const Vector2 base{120.0f - c.d, 100};
    v.FillPolygon(tx, cell, VoronoiRegions::AXIS_COLOUR, base);
    const Rgba8 p = VoronoiRegions::PixelAt(tx, 120, 100);
    if (c.alpha < 0) {
      EXPECT_EQ(p, (Rgba8{0, 0, 0, 0}));
    } else {
      EXPECT_EQ(p.r, 200);
      EXPECT_EQ(p.a, c.alpha);
    }
  }
}

TEST(FrontLineShading, DegenerateCellsDrawNothing) {
  VoronoiRegions v;
  PixelImage tx(16, 16);
  tx.Fill(Rgba8{0, 0, 0, 0});
  v.FillPolygon(tx, {{1, 1}, {10, 10}}, VoronoiRegions::ALLIED_COLOUR, {5, 5});
  // Wholly outside the texture: rows clipped to nothing.
  v.FillPolygon(tx, {{1, 40}, {10, 40}, {10, 50}}, VoronoiRegions::ALLIED_COLOUR, {5, 45});
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++) EXPECT_EQ(tx.GetPixel(x, y).a, 0);
}

TEST(FrontLineShading, OuterRadiusIsRaisedAboveTheInner) {
  FixtureMap map;
  map.Add("A", 0, 0, 0);
  map.Initialise();
  VoronoiRegions* v = map.scene.Create("Shading")->AddComponent<VoronoiRegions>();
  v->lman = map.lman;
  v->innerThreshold = 20;
  v->Initialise();
  EXPECT_FLOAT_EQ(v->outerThreshold, 21);
}

TEST(FrontLineShading, CellsSplitTheLandAndFollowOwnership) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0, 0);
  Location* b = map.Add("B", 650, 650, 1);
  map.Add("Sea", 1300, 0, 1, true);
  Location* c = map.Add("C", 0, 650, 7);  // no team
  map.Initialise();
  SceneObject* o = map.scene.Create("Shading");
  o->AddComponent<TextureRenderer>();
  VoronoiRegions* v = o->AddComponent<VoronoiRegions>();
  v->lman = map.lman;
  v->innerThreshold = 30;
  v->outerThreshold = 60;
  v->Initialise();
  ASSERT_EQ(v->NonOceanLocations.size(), 3u);
  EXPECT_FLOAT_EQ(v->lbound, -1);
  EXPECT_FLOAT_EQ(v->rbound, 2);
  EXPECT_FLOAT_EQ(v->tbound, 2);
  EXPECT_FLOAT_EQ(v->bbound, -1);
  // The shading object covers the padded bounds.
  EXPECT_FLOAT_EQ(o->LocalPosition.x, 0.5f);
  EXPECT_FLOAT_EQ(o->LocalScale.x, 3);
  ASSERT_NE(o->GetComponent<TextureRenderer>()->Texture, nullptr);
  EXPECT_EQ(o->GetComponent<TextureRenderer>()->Texture, v->Texture);
  auto at = [&](const Location* l) {
    const size_t k =
        static_cast<size_t>(std::find(v->NonOceanLocations.begin(), v->NonOceanLocations.end(), l) -
                            v->NonOceanLocations.begin());
    const Vector2 p = v->baseTexturePositions[k];
    return VoronoiRegions::PixelAt(*v->Texture, static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at(a), VoronoiRegions::AXIS_COLOUR);
  EXPECT_EQ(at(b), VoronoiRegions::ALLIED_COLOUR);
  EXPECT_EQ(at(c).a, 0);
  // A base that changes hands is redrawn in its new colour, on a fresh texture.
  const auto before = v->Texture;
  a->Team = 1;
  v->DisplayVoronoiDiagram();
  EXPECT_NE(v->Texture, before);
  EXPECT_EQ(at(a), VoronoiRegions::ALLIED_COLOUR);
}

TEST(FrontLineShading, NothingBeforeInitialise) {
  VoronoiRegions v;
  v.DisplayVoronoiDiagram();
  EXPECT_EQ(v.Texture, nullptr);
}

TEST(MapStyle, BackgroundAndShadingByStyle) {
  struct Case {
    int style;
    const char* background;
    bool shading;
  };
  const Case cases[] = {{0, "Sea chart", false}, {1, "Relief", false}, {2, "Paper", false},
                        {3, "Sea chart", true},  {4, "Relief", true},  {5, "Paper", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    FixtureMap map;
    MapManager::MAP_STYLE = c.style;
    map.Add("A", 0, 0, 0);
    map.Add("B", 650, 0, 1);
    GameMap gm;
    gm.Prepare(map.scene, *map.lman);
    map.Initialise();
    gm.Place(map.scene, *map.lman, nullptr);
    Log::Enabled = true;
    LogCapture log;
    map.scene.Step();
    EXPECT_EQ(log.Count(std::string("Enabled map ") + c.background), 1);
    int shown = 0;
    for (const auto& child : gm.Manager->Owner()->Children())
      if (child->ActiveSelf()) {
        shown++;
        EXPECT_EQ(child->Name, c.background);
      }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gm.Shading->Owner()->ActiveSelf(), c.shading);
    EXPECT_EQ(gm.Shading->Initialized, c.shading);
  }
}

// A registry set up again once the screen stands (a saved game loads on the first frame)
// gets its front line over its own places, not the empty map the screen started with; a
// style without shading keeps it hidden.
TEST(MapStyle, ARegistrySetUpAgainIsShadedOverItsOwnPlaces) {
  for (const int style : {4, 1}) {
    SCOPED_TRACE(style);
    FixtureMap map;
    MapManager::MAP_STYLE = style;
    GameMap gm;
    gm.Prepare(map.scene, *map.lman);
    gm.Place(map.scene, *map.lman, nullptr);
    map.scene.Step();
    EXPECT_TRUE(gm.Shading->NonOceanLocations.empty());
    map.Add("A", 0, 0, 0);
    map.Add("Sea", 300, 300, 1, true);
    map.Add("B", 650, 0, 1);
    map.Initialise();
    EXPECT_EQ(gm.Shading->Owner()->ActiveSelf(), style > 2);
    EXPECT_EQ(gm.Shading->NonOceanLocations.size(), style > 2 ? 2u : 0u);
    EXPECT_EQ(gm.Shading->sites.size(), style > 2 ? 2u : 0u);
  }
  MapManager::MAP_STYLE = 0;
}

}  // namespace
}  // namespace ironstrait
