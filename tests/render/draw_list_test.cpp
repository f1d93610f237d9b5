// The scene renderer's draw list for a small scene of every drawable kind: what is drawn, in
// which order, where on screen and in which colour; what a camera leaves out (other object
// sets, hidden objects, off-screen sprites); and how viewports clip and order cameras.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/headless_backend.h"
#include "platform/render/scene_renderer.h"
#include "render/sample_scene.h"

namespace ironstrait {
namespace {

using Kind = DrawCommand::Kind;

DrawList Draw(Scene& scene,
              Vector2i size = {testing::SampleScene::WIDTH, testing::SampleScene::HEIGHT}) {
  HeadlessBackend backend(size);
  DrawList list;
  SceneRenderer::Build(scene, backend.OutputSize(), list);
  backend.Render(list);
  return backend.LastFrame();
}

std::vector<std::string> Sources(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawCommand& c : list)
    if (c.kind != Kind::Clip && c.kind != Kind::Clear) out.push_back(c.Source);
  return out;
}

TEST(SceneDrawList, SampleSceneInSortingOrderThenTreeOrder) {
  testing::SampleScene s;
  const DrawList list = Draw(s.scene);
  ASSERT_GE(list.size(), 3u);
  // The camera clips to its viewport and clears it first, and lifts the clip at the end.
  EXPECT_EQ(list[0].kind, Kind::Clip);
  EXPECT_EQ(list[0].Rect, (RectF{0, 0, 200, 100}));
  EXPECT_EQ(list[1].kind, Kind::Clear);
  EXPECT_EQ(list[1].Color, testing::SampleScene::OCEAN);
  EXPECT_EQ(list.back().kind, Kind::Clip);
  EXPECT_TRUE(list.back().Rect.Empty());
  // Order 0 in tree order (line, shading, ship), then the particles (1), the sprite (2), the
  // label (5). The replay's ship is in another object set.
  EXPECT_EQ(Sources(list),
            (std::vector<std::string>{"Line", "Shading", "Ship", "Smoke", "Sprite", "Label"}));
}

TEST(SceneDrawList, EachKindLandsWhereTheCameraPutsIt) {
  testing::SampleScene s;
  const DrawList list = Draw(s.scene);
  auto find = [&list](const std::string& source) -> const DrawCommand& {
    for (const DrawCommand& c : list)
      if (c.Source == source) return c;
    static DrawCommand none;
    ADD_FAILURE() << "nothing drawn for " << source;
    return none;
  };
  const DrawCommand& sprite = find("Sprite");
  EXPECT_EQ(sprite.kind, Kind::Picture);
  EXPECT_EQ(sprite.Picture, "shapes/square");
  EXPECT_EQ(sprite.Centre, (Vector2{40, 30}));
  EXPECT_EQ(sprite.Size, (Vector2{20, 20}));
  EXPECT_EQ(sprite.Color, (Rgba8{255, 0, 0, 255}));
  EXPECT_FALSE(sprite.FlipX);

  const DrawCommand& line = find("Line");
  EXPECT_EQ(line.kind, Kind::Mesh);
  // Its middle point lies on the straight line between its ends, so it is left out.
  EXPECT_EQ(line.Path, (std::vector<Vector2>{{20, 80}, {100, 80}}));
  EXPECT_EQ(line.Widths, (std::vector<float>{10, 10}));

  const DrawCommand& shading = find("Shading");
  EXPECT_EQ(shading.kind, Kind::Texture);
  EXPECT_EQ(shading.Centre, (Vector2{140, 30}));
  EXPECT_EQ(shading.Size, (Vector2{40, 40}));
  EXPECT_EQ(shading.Image, s.texture->Texture);

  const DrawCommand& ship = find("Ship");
  EXPECT_EQ(ship.Masking, MaskInteraction::VisibleInsideMask);
  ASSERT_EQ(ship.Masks.size(), 1u);
  EXPECT_EQ(ship.Masks[0].Picture, "shapes/half_left");
  EXPECT_EQ(ship.Masks[0].Centre, (Vector2{140, 80}));
  EXPECT_FLOAT_EQ(ship.Masks[0].AlphaCutoff, 0.5f);

  const DrawCommand& label = find("Label");
  EXPECT_EQ(label.kind, Kind::Text);
  EXPECT_EQ(label.Text, "Año 45°");
  EXPECT_EQ(label.Centre, (Vector2{100, 10}));
  EXPECT_FLOAT_EQ(label.PixelSize, 12);

  const DrawCommand& smoke = find("Smoke");
  EXPECT_EQ(smoke.kind, Kind::Mesh);
  EXPECT_EQ(smoke.Vertices.size(), 27u);  // three dots of a centre and eight rim points
  EXPECT_EQ(smoke.Vertices[0].Position, (Vector2{180, 10}));
}

TEST(SceneDrawList, TransformsTurnMirrorAndScaleSprites) {
  struct Case {
    const char* name;
    Vector3 scale;
    float rotation;
    Vector2 size;
    float angle;
    bool flip;
  };
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0, {20, 20}, 0, false},
      {"doubled", {2, 1, 1}, 0, {40, 20}, 0, false},
      {"mirrored", {-1, 1, 1}, 0, {20, 20}, 0, true},
      {"upside down mirror", {1, -1, 1}, 0, {20, 20}, 180, true},
      {"turned 90 anticlockwise", {1, 1, 1}, 90, {20, 20}, -90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::SampleScene s;
    s.sprite->Owner()->LocalScale = c.scale;
    s.sprite->Owner()->LocalRotation = c.rotation;
    const DrawList list = Draw(s.scene);
    const DrawCommand* sprite = nullptr;
    for (const DrawCommand& d : list)
      if (d.Source == "Sprite") sprite = &d;
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->Size.x, c.size.x, 1e-3);
    EXPECT_NEAR(sprite->Size.y, c.size.y, 1e-3);
    EXPECT_NEAR(std::fmod(sprite->Angle + 360.0f, 360.0f), std::fmod(c.angle + 360.0f, 360.0f),
                1e-3);
    EXPECT_EQ(sprite->FlipX, c.flip);
  }
}

TEST(SceneDrawList, HiddenDisabledAndOffScreenObjectsDrawNothing) {
  testing::SampleScene s;
  s.label->Enabled = false;
  s.masked->Owner()->SetActive(false);  // its mask goes with it
  s.sprite->Owner()->LocalPosition = {40, 0, 0};
  const DrawList list = Draw(s.scene);
  EXPECT_EQ(Sources(list), (std::vector<std::string>{"Line", "Shading", "Smoke"}));
}

TEST(SceneDrawList, CamerasDrawInDepthOrderInsideTheirViewports) {
  testing::SampleScene s;
  // A replay camera over the right half, drawn after the map camera, beyond the screen's
  // right edge by a quarter: only its on-screen part is clipped and cleared.
  SceneObject* cam = s.scene.Create("ReplayCamera");
  auto* replay = cam->AddComponent<Camera>();
  replay->Rect = {0.5f, 0, 0.75f, 1};
  replay->Depth = 1;
  replay->CullingMask = Layers::Bit(Layers::REPLAY);
  const DrawList list = Draw(s.scene);
  std::vector<RectF> clips;
  for (const DrawCommand& c : list)
    if (c.kind == Kind::Clip && !c.Rect.Empty()) clips.push_back(c.Rect);
  EXPECT_EQ(clips, (std::vector<RectF>{{0, 0, 200, 100}, {100, 0, 100, 100}}));
  // The replay's ship sits at the centre of the whole viewport, 150 px wide from x = 100.
  EXPECT_EQ(list[list.size() - 2].Source, "ReplayShip");
  EXPECT_EQ(list[list.size() - 2].Centre, (Vector2{175, 50}));
}

// A camera's coming views ask, once, for the pictures each will show at the size it will
// show them; the frame itself is drawn from where the camera is.
TEST(SceneDrawList, UpcomingViewsAskOnceForWhatTheyWillShow) {
  testing::SampleScene s;
  const DrawList plain = Draw(s.scene);
  const Vector3 at = s.camera->Owner()->LocalPosition;
  // Zoomed in twice on the red square, and far away where nothing is.
  s.camera->UpcomingViews = {{{-6, 2, -10}, 2.5f}, {{500, 500, -10}, 5}};
  const DrawList list = Draw(s.scene);
  std::vector<const DrawCommand*> prepared;
  DrawList drawn;
  for (const DrawCommand& c : list) {
    if (c.kind == Kind::Prepare)
      prepared.push_back(&c);
    else
      drawn.push_back(c);
  }
  // Every picture the first view shows, once each: the square, twice the size (the masked
  // square is the same picture at the same size).
  ASSERT_FALSE(prepared.empty());
  for (const DrawCommand* c : prepared) {
    EXPECT_EQ(c->Picture, "shapes/square") << c->Source;
    EXPECT_EQ(c->Size, (Vector2{40, 40})) << c->Source;
  }
  EXPECT_EQ(prepared.size(), 1u);
  EXPECT_EQ(Sources(drawn), Sources(plain));
  for (size_t i = 0; i < drawn.size() && i < plain.size(); i++)
    EXPECT_EQ(drawn[i].Centre, plain[i].Centre) << drawn[i].Source;
  // The camera is where it was, and the views are taken.
  EXPECT_EQ(s.camera->Owner()->LocalPosition, at);
  EXPECT_EQ(s.camera->OrthographicSize, 5);
  EXPECT_TRUE(s.camera->UpcomingViews.empty());
  for (const DrawCommand& c : Draw(s.scene)) EXPECT_NE(c.kind, Kind::Prepare);
}

TEST(SceneDrawList, NoCameraNoDrawing) {
  testing::SampleScene s;
  s.camera->Enabled = false;
  EXPECT_TRUE(Draw(s.scene).empty());
}

}  // namespace
}  // namespace ironstrait
