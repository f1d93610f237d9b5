// Cameras: viewports as screen fractions (beyond 0..1 too), world <-> screen conversion both
// ways, and which camera a pointer is over for hit tests.
#include <gtest/gtest.h>

#include "platform/render/components.h"
#include "platform/render/scene_renderer.h"

namespace ironstrait {
namespace {

TEST(Camera, ConvertsBetweenWorldAndScreenInItsViewport) {
  struct Case {
    const char* name;
    RectF rect;
    Vector3 position;
    Vector2 world;
    Vector2 pixel;
  };
  // A 400 x 200 screen; half-height 5 units.
  const Case cases[] = {
      {"whole screen, centre", {0, 0, 1, 1}, {0, 0, 0}, {0, 0}, {200, 100}},
      {"whole screen, up and right", {0, 0, 1, 1}, {0, 0, 0}, {2, 1}, {240, 80}},
      {"camera moved", {0, 0, 1, 1}, {10, -5, 0}, {10, -5}, {200, 100}},
      // The map above the interface in portrait: the top 60 % of the screen.
      {"top 60 %", {0, 0.4f, 1, 0.6f}, {0, 0, 0}, {0, 0}, {200, 60}},
      {"left half", {0, 0, 0.5f, 1}, {0, 0, 0}, {1, 0}, {120, 100}},
      // Beyond the screen: the projection keeps the whole rectangle, offsetting the view.
      {"offset past the right edge", {0.5f, 0, 1, 1}, {0, 0, 0}, {0, 0}, {400, 100}},
      {"offset below the bottom", {0, -0.5f, 1, 1}, {0, 0, 0}, {0, 0}, {200, 200}},
  };
  const Vector2i screen{400, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject o("Camera");
    o.LocalPosition = c.position;
    auto* cam = o.AddComponent<Camera>();
    cam->OrthographicSize = 5;
    cam->Rect = c.rect;
    const Vector2 p = cam->WorldToScreenPoint(c.world, screen);
    EXPECT_NEAR(p.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(p.y, c.pixel.y, 1e-3);
    const Vector2 back = cam->ScreenToWorldPoint(c.pixel, screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
}

TEST(Camera, PointerFindsTheTopmostCameraOfTheLayersAsked) {
  Scene scene;
  auto* map = scene.Create("Map")->AddComponent<Camera>();
  map->CullingMask = Layers::Bit(Layers::MAP);
  auto* replay = scene.Create("Replay")->AddComponent<Camera>();
  replay->Rect = {0.5f, 0, 0.5f, 1};
  replay->Depth = 2;
  replay->CullingMask = Layers::Bit(Layers::REPLAY);
  const Vector2i screen{100, 100};
  EXPECT_EQ(SceneRenderer::CameraAt(scene, {75, 50}, screen), replay);
  EXPECT_EQ(SceneRenderer::CameraAt(scene, {25, 50}, screen), map);
  EXPECT_EQ(SceneRenderer::CameraAt(scene, {75, 50}, screen, Layers::Bit(Layers::MAP)), map);
  EXPECT_EQ(SceneRenderer::CameraAt(scene, {150, 50}, screen), nullptr);
  replay->Enabled = false;
  EXPECT_EQ(SceneRenderer::CameraAt(scene, {75, 50}, screen), map);
}

TEST(Transforms, ChildrenFollowTheirParentsTurnScaleAndOwnAxes) {
  SceneObject parent("Parent");
  parent.LocalPosition = {10, 0, 0};
  parent.LocalRotation = 90;
  parent.LocalScale = {2, 2, 1};
  SceneObject* child = parent.AddChild("Child");
  child->LocalPosition = {1, 0, 0};
  // The parent's turn sends the child's offset north, doubled.
  const Vector3 w = child->WorldPosition();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  const Affine2D m = WorldTransform(*child);
  EXPECT_NEAR(m.tx, 10, 1e-5);
  EXPECT_NEAR(m.ty, 2, 1e-5);
  EXPECT_NEAR(m.RotationDegrees(), 90, 1e-3);
  // Translation in own axes: a turned object moving "forward" goes where it faces.
  SceneObject ship("Ship");
  ship.LocalRotation = 90;
  ship.Translate(3, 0);
  EXPECT_NEAR(ship.LocalPosition.x, 0, 1e-5);
  EXPECT_NEAR(ship.LocalPosition.y, 3, 1e-5);
  ship.Translate(0, 1);
  EXPECT_NEAR(ship.LocalPosition.x, -1, 1e-5);
}

}  // namespace
}  // namespace ironstrait
