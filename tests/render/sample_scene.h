#pragma once
// One small scene with an object of every drawable kind, on a 200 x 100 pixel screen, shared
// by the headless draw-list test and the SDL pixel tests. The map camera looks at the world
// origin with a half-height of 5 units, so one unit is 10 pixels and the world point (x, y)
// lands on pixel (100 + 10x, 50 - 10y).
#include <memory>

#include "platform/render/components.h"
#include "platform/render/layers.h"

namespace ironstrait::testing {

struct SampleScene {
  static constexpr int WIDTH = 200, HEIGHT = 100;
  static constexpr Rgba8 OCEAN{20, 40, 80, 255};

  Scene scene;
  Camera* camera = nullptr;
  SpriteRenderer* sprite = nullptr;     // red-tinted square at (-6, 2), 2 x 2 units
  LineRenderer* line = nullptr;         // green, from (-8, -3) to (0, -3), 1 unit wide
  TextureRenderer* texture = nullptr;   // 4 x 4 units at (4, 2): left half yellow, right cyan
  SpriteRenderer* masked = nullptr;     // white square at (4, -3), 2 x 2, inside its mask
  SpriteMask* mask = nullptr;           // the left half of the same square
  TextLabel* label = nullptr;           // "Año 45°" at (0, 4)
  ParticleSystem* particles = nullptr;  // three dots at (8, 4), no emission

  SampleScene() {
    SceneObject* cam = scene.Create("MapCamera");
    camera = cam->AddComponent<Camera>();
    camera->OrthographicSize = 5;
    camera->BackgroundColor = ToColour(OCEAN);
    camera->CullingMask = Layers::Bit(Layers::MAP);

    SceneObject* s = scene.Create("Sprite");
    s->Layer = Layers::MAP;
    s->LocalPosition = {-6, 2, 0};
    sprite = s->AddComponent<SpriteRenderer>();
    sprite->Sprite = "shapes/square";
    sprite->Size = {2, 2};
    sprite->Color = Colour{1, 0, 0, 1};
    sprite->SortingOrder = 2;

    SceneObject* l = scene.Create("Line");
    l->Layer = Layers::MAP;
    line = l->AddComponent<LineRenderer>();
    line->Positions = {{-8, -3, 0}, {-4, -3, 0}, {0, -3, 0}};
    line->WidthMultiplier = 1;
    line->StartColor = line->EndColor = Colour{0, 1, 0, 1};

    SceneObject* t = scene.Create("Shading");
    t->Layer = Layers::MAP;
    t->LocalPosition = {4, 2, 0};
    texture = t->AddComponent<TextureRenderer>();
    texture->Size = {4, 4};
    texture->Smooth = false;
    for (int y = 0; y < TextureRenderer::SIZE; y++)
      for (int x = 0; x < TextureRenderer::SIZE; x++)
        texture->Texture->SetPixel(x, y,
                                   x < 128 ? Rgba8{255, 255, 0, 255} : Rgba8{0, 255, 255, 255});
    texture->Texture->Apply();

    SceneObject* m = scene.Create("Ship");
    m->Layer = Layers::MAP;
    m->LocalPosition = {4, -3, 0};
    masked = m->AddComponent<SpriteRenderer>();
    masked->Sprite = "shapes/square";
    masked->Size = {2, 2};
    masked->Mask = MaskInteraction::VisibleInsideMask;
    SceneObject* mo = m->AddChild("Waterline");
    mo->Layer = Layers::MAP;
    mask = mo->AddComponent<SpriteMask>();
    mask->Sprite = "shapes/half_left";
    mask->Size = {2, 2};
    mask->AlphaCutoff = 0.5f;

    SceneObject* x = scene.Create("Label");
    x->Layer = Layers::MAP;
    x->LocalPosition = {0, 4, 0};
    label = x->AddComponent<TextLabel>();
    label->Text = "Año 45°";
    label->FontSize = 1.2f;
    label->SortingOrder = 5;

    SceneObject* p = scene.Create("Smoke");
    p->Layer = Layers::MAP;
    p->LocalPosition = {8, 4, 0};
    particles = p->AddComponent<ParticleSystem>();
    particles->PlayOnAwake = false;
    particles->SortingOrder = 1;
    std::vector<Particle> three(3);
    for (int i = 0; i < 3; i++) {
      three[static_cast<size_t>(i)].Position = {8.0f + static_cast<float>(i) * 0.5f, 4, 0};
      three[static_cast<size_t>(i)].StartSize = 0.4f;
      three[static_cast<size_t>(i)].StartColor = Colour{1, 1, 1, 1};
    }
    particles->SetParticles(three);

    // An object of the replay's set: the map camera must not draw it.
    SceneObject* r = scene.Create("ReplayShip");
    r->Layer = Layers::REPLAY;
    auto* rs = r->AddComponent<SpriteRenderer>();
    rs->Sprite = "shapes/square";
  }
};

}  // namespace ironstrait::testing
