#include "replay/replay_scene.h"

#include <array>
#include <string>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "platform/render/layers.h"
#include "replay/action_display.h"
#include "replay/replay_effects.h"
#include "replay/replay_figures.h"
#include "replay/replay_pictures.h"
#include "world/aircraft_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// One palette for the whole replay: the map's navy and sand, warm fire, pale smoke.
constexpr Colour kFire{1.0f, 0.62f, 0.22f, 1};
constexpr Colour kSmoke{0.32f, 0.31f, 0.30f, 0.8f};
constexpr Colour kPaleSmoke{0.78f, 0.76f, 0.72f, 0.6f};
constexpr Colour kWater{0.88f, 0.95f, 1.0f, 0.9f};
constexpr Colour kClear{1, 1, 1, 0};

SpriteRenderer* AddSprite(SceneObject* o, const std::string& picture, Vector2 size, int order) {
  auto* s = o->AddComponent<SpriteRenderer>();
  s->Sprite = picture;
  s->Size = size;
  s->SortingOrder = order;
  return s;
}

struct ParticleLook {
  std::string sprite{};
  float rate = 10, duration = 1, life = 1, speed = 1, size = 0.1f;
  float angle = 90, spread = 30, radius = 0;
  int burst = 0;
  bool looping = true;
  Vector3 gravity{0, 0, 0};
  Colour start{1, 1, 1, 1}, end{1, 1, 1, 0};
  float endSize = 1;
  int order = 10;
  bool world = true;
  bool playOnAwake = true;
};

ParticleSystem* AddParticles(SceneObject* o, const ParticleLook& l) {
  auto* p = o->AddComponent<ParticleSystem>();
  p->Sprite = l.sprite;
  p->EmissionRate = l.rate;
  p->Duration = l.duration;
  p->Looping = l.looping;
  p->PlayOnAwake = l.playOnAwake;
  p->BurstCount = l.burst;
  p->StartLifetimeMin = l.life * 0.7f;
  p->StartLifetimeMax = l.life;
  p->StartSpeedMin = l.speed * 0.6f;
  p->StartSpeedMax = l.speed;
  p->StartSizeMin = l.size * 0.7f;
  p->StartSizeMax = l.size;
  p->AngleDegrees = l.angle;
  p->SpreadDegrees = l.spread;
  p->ShapeRadius = l.radius;
  p->Gravity = l.gravity;
  p->StartColor = l.start;
  p->EndColor = l.end;
  // Only the soft dots swell: a picture shown at a new size is drawn again from its SVG, so
  // pictured particles keep the size they start with.
  p->EndSizeFactor = l.sprite.empty() ? l.endSize : 1.0f;
  p->SortingOrder = l.order;
  p->SimulateInWorldSpace = l.world;
  return p;
}

void SetLayer(SceneObject* o, int layer) {
  o->Layer = layer;
  for (const auto& c : o->Children()) SetLayer(c.get(), layer);
}

// The replay's clips live in their own folder under the sound folder; each is read once and
// kept under the name "replay_" + its file name. A missing or broken file is logged and
// leaves the clip out (its source stays silent).
std::shared_ptr<AudioClip> Clip(const char* name) {
  const std::string key = std::string("replay_") + name;
  if (auto known = Audio::Clip(key)) return known;
  const std::string path =
      Files::Join(Files::Join(Audio::SoundFolder, "replay"), std::string(name) + ".wav");
  const auto bytes = Files::ReadAllText(path);
  if (!bytes) {
    Log::Warning("Action display: no sound " + path);
    return nullptr;
  }
  std::string error;
  auto clip = ReadWav(key, *bytes, &error);
  if (!clip) {
    Log::Warning("Action display: " + path + ": " + error);
    return nullptr;
  }
  Audio::RegisterClip(clip);
  return clip;
}

// A short-lived effect removes itself after `seconds`.
void Expires(SceneObject* o, Scene& scene, float seconds) {
  auto* d = o->AddComponent<SelfDestruct>();
  d->TimeToLive = seconds;
  d->World = &scene;
}

class Builder {
 public:
  Builder(Scene& scene, SceneObject* root) : scene_(scene) {
    templates_ = scene.Create("Templates", root);
    templates_->SetActive(false);
  }

  SceneObject* Template(const std::string& name) { return scene_.Create(name, templates_); }

  // --- effects ---
  struct Effects {
    SceneObject *bomb, *fire, *zoomFire, *strafe, *zoomStrafe, *explode, *paratroopers, *rocket,
        *nuclear, *mine, *torpedo;
    SceneObject *shipExplosion, *sink, *flak, *mineHit, *alliedBombard, *japaneseBombard,
        *alliedAttack, *japaneseAttack;
    SceneObject *groundDeath, *groundFire, *dust, *groundFlak;
  };

  Effects MakeEffects() {
    Effects e{};
    e.bomb = Template("BombEffect");
    AddParticles(scene_.Create("Bombs", e.bomb), {.sprite = "replay/fx/bomb",
                                                  .rate = 14,
                                                  .duration = 0.15f,
                                                  .life = 0.9f,
                                                  .speed = 0.2f,
                                                  .size = 0.09f,
                                                  .angle = 270,
                                                  .spread = 10,
                                                  .looping = false,
                                                  .gravity = {0, -2.2f, 0},
                                                  .start = {1, 1, 1, 1},
                                                  .end = {1, 1, 1, 1}});
    AddParticles(scene_.Create("Blasts", e.bomb), {.sprite = "replay/fx/explosion",
                                                   .rate = 6,
                                                   .duration = 1.0f,
                                                   .life = 0.7f,
                                                   .speed = 0.05f,
                                                   .size = 0.16f,
                                                   .radius = 0.25f,
                                                   .looping = false,
                                                   .gravity = {0, 0, 0},
                                                   .start = {1, 1, 1, 1},
                                                   .end = kClear,
                                                   .endSize = 1.8f,
                                                   .order = 12});
    // Where the bombs land: the target lies about four figure heights below.
    e.bomb->Children()[1]->LocalPosition = {0.8f, -2.4f, 0};

    e.fire = Template("FireEffect");
    AddParticles(e.fire, {.rate = 30,
                          .life = 0.5f,
                          .speed = 0.3f,
                          .size = 0.22f,
                          .angle = 100,
                          .spread = 25,
                          .start = kFire,
                          .end = {0.3f, 0.3f, 0.3f, 0},
                          .endSize = 2.2f,
                          .order = 14});
    AddParticles(scene_.Create("Smoke", e.fire), {.rate = 16,
                                                  .life = 2.2f,
                                                  .speed = 0.25f,
                                                  .size = 0.25f,
                                                  .angle = 95,
                                                  .spread = 30,
                                                  .start = kSmoke,
                                                  .end = kClear,
                                                  .endSize = 3,
                                                  .order = 13});
    e.zoomFire = Template("ZoomFireEffect");
    AddParticles(e.zoomFire, {.rate = 30,
                              .life = 0.4f,
                              .speed = 0.15f,
                              .size = 0.11f,
                              .angle = 100,
                              .spread = 25,
                              .start = kFire,
                              .end = {0.3f, 0.3f, 0.3f, 0},
                              .endSize = 2.2f,
                              .order = 14});
    AddParticles(scene_.Create("Smoke", e.zoomFire), {.rate = 16,
                                                      .life = 1.6f,
                                                      .speed = 0.12f,
                                                      .size = 0.12f,
                                                      .angle = 95,
                                                      .spread = 30,
                                                      .start = kSmoke,
                                                      .end = kClear,
                                                      .endSize = 3,
                                                      .order = 13});

    auto tracer = [&](const char* name, float size, float speed) {
      SceneObject* t = Template(name);
      AddParticles(t, {.sprite = "replay/fx/tracer",
                       .rate = 30,
                       .duration = 0.5f,
                       .life = 0.35f,
                       .speed = speed,
                       .size = size,
                       .angle = 0,
                       .spread = 4,
                       .looping = false,
                       .start = {1, 0.92f, 0.6f, 1},
                       .end = {1, 0.6f, 0.2f, 0},
                       .order = 15,
                       .world = false});
      t->LocalPosition = {0.4f, 0, 0};
      return t;
    };
    e.strafe = tracer("StrafeEffect", 0.16f, 6);
    e.zoomStrafe = tracer("ZoomStrafeEffect", 0.08f, 3);

    e.explode = Template("ExplodeEffect");
    AddParticles(e.explode, {.sprite = "replay/fx/explosion",
                             .rate = 0,
                             .duration = 0.2f,
                             .life = 0.6f,
                             .speed = 0.3f,
                             .size = 0.22f,
                             .spread = 180,
                             .burst = 6,
                             .looping = false,
                             .end = kClear,
                             .endSize = 1.8f,
                             .order = 16});
    AddParticles(scene_.Create("Smoke", e.explode), {.rate = 0,
                                                     .duration = 0.2f,
                                                     .life = 2.0f,
                                                     .speed = 0.2f,
                                                     .size = 0.4f,
                                                     .spread = 180,
                                                     .burst = 8,
                                                     .looping = false,
                                                     .start = kSmoke,
                                                     .end = kClear,
                                                     .endSize = 2.5f,
                                                     .order = 15});
    Expires(e.explode, scene_, 3);

    e.paratroopers = Template("ParatrooperEffect");
    AddParticles(e.paratroopers, {.sprite = "replay/fx/parachute",
                                  .rate = 8,
                                  .duration = 1.2f,
                                  .life = 3.5f,
                                  .speed = 0.15f,
                                  .size = 0.14f,
                                  .angle = 270,
                                  .spread = 25,
                                  .looping = false,
                                  .gravity = {0, -0.05f, 0},
                                  .start = {1, 1, 1, 1},
                                  .end = {1, 1, 1, 0.6f},
                                  .order = 11});

    e.rocket = Template("RocketEffect");
    for (const char* n : {"Left", "Right"}) {
      SceneObject* side = scene_.Create(n, e.rocket);
      AddParticles(side, {.sprite = "replay/fx/rocket",
                          .rate = 8,
                          .duration = 0.5f,
                          .life = 0.6f,
                          .speed = 2.2f,
                          .size = 0.1f,
                          .angle = 180,
                          .spread = 5,
                          .looping = false,
                          .start = {1, 0.95f, 0.8f, 1},
                          .end = {1, 0.7f, 0.3f, 0.3f},
                          .order = 15,
                          .world = false});
      side->LocalPosition = {0, n[0] == 'L' ? 0.05f : -0.05f, 0};
    }

    e.nuclear = Template("NuclearBombEffect");
    AddParticles(e.nuclear, {.rate = 0,
                             .duration = 0.2f,
                             .life = 1.2f,
                             .speed = 0,
                             .size = 3.5f,
                             .burst = 1,
                             .looping = false,
                             .start = {1, 1, 0.9f, 1},
                             .end = kClear,
                             .endSize = 2,
                             .order = 30});
    AddParticles(scene_.Create("Cloud", e.nuclear), {.sprite = "replay/fx/mushroom",
                                                     .rate = 0,
                                                     .duration = 0.2f,
                                                     .life = 8,
                                                     .speed = 0.1f,
                                                     .size = 1.5f,
                                                     .spread = 5,
                                                     .burst = 1,
                                                     .looping = false,
                                                     .start = {1, 0.85f, 0.7f, 1},
                                                     .end = {0.6f, 0.55f, 0.5f, 0},
                                                     .endSize = 1.8f,
                                                     .order = 29});
    e.nuclear->Children().back()->LocalPosition = {0, -0.6f, 0};

    e.mine = Template("MineEffect");
    AddParticles(e.mine, {.sprite = "replay/fx/mine",
                          .rate = 5,
                          .duration = 0.8f,
                          .life = 1.2f,
                          .speed = 0.3f,
                          .size = 0.08f,
                          .angle = 270,
                          .spread = 15,
                          .looping = false,
                          .gravity = {0, -0.8f, 0},
                          .end = {1, 1, 1, 0.5f},
                          .order = 11});
    e.torpedo = Template("TorpedoEffect");
    AddParticles(e.torpedo, {.sprite = "replay/fx/torpedo",
                             .rate = 0,
                             .duration = 0.2f,
                             .life = 1.8f,
                             .speed = 0.5f,
                             .size = 0.14f,
                             .angle = 300,
                             .spread = 2,
                             .burst = 1,
                             .looping = false,
                             .gravity = {0, -0.25f, 0},
                             .end = {1, 1, 1, 0.4f},
                             .order = 11});
    AddParticles(scene_.Create("Splash", e.torpedo), {.sprite = "replay/fx/splash",
                                                      .rate = 10,
                                                      .duration = 0.3f,
                                                      .life = 0.8f,
                                                      .speed = 0.4f,
                                                      .size = 0.12f,
                                                      .spread = 25,
                                                      .looping = false,
                                                      .gravity = {0, -0.6f, 0},
                                                      .start = kWater,
                                                      .end = kClear,
                                                      .order = 12});
    e.torpedo->Children().back()->LocalPosition = {0.5f, -0.9f, 0};

    // Ships.
    e.shipExplosion = Template("ShipExplosion");
    AddParticles(e.shipExplosion, {.sprite = "replay/fx/explosion",
                                   .rate = 0,
                                   .duration = 0.2f,
                                   .life = 0.9f,
                                   .speed = 0.25f,
                                   .size = 0.24f,
                                   .spread = 70,
                                   .burst = 7,
                                   .looping = false,
                                   .end = kClear,
                                   .endSize = 2,
                                   .order = 16});
    e.sink = Template("SinkEffect");
    AddParticles(e.sink, {.rate = 12,
                          .life = 3,
                          .speed = 0.2f,
                          .size = 0.3f,
                          .angle = 95,
                          .spread = 20,
                          .start = kSmoke,
                          .end = kClear,
                          .endSize = 3,
                          .order = 13});
    AddParticles(scene_.Create("Fire", e.sink), {.rate = 14,
                                                 .life = 0.5f,
                                                 .speed = 0.1f,
                                                 .size = 0.14f,
                                                 .radius = 0.15f,
                                                 .start = kFire,
                                                 .end = kClear,
                                                 .order = 14});
    e.flak = Template("FlakEffect");
    AddParticles(e.flak, {.rate = 7,
                          .life = 1.1f,
                          .speed = 0.05f,
                          .size = 0.16f,
                          .radius = 0.9f,
                          .start = {0.25f, 0.25f, 0.25f, 0.9f},
                          .end = {0.5f, 0.5f, 0.5f, 0},
                          .endSize = 1.8f,
                          .order = 12});
    e.flak->LocalPosition = {0, 0.7f, 0};
    e.mineHit = Template("MineHitEffect");
    AddParticles(e.mineHit, {.sprite = "replay/fx/splash",
                             .rate = 0,
                             .duration = 0.2f,
                             .life = 1.4f,
                             .speed = 0.9f,
                             .size = 0.3f,
                             .spread = 12,
                             .burst = 12,
                             .looping = false,
                             .gravity = {0, -1.0f, 0},
                             .start = kWater,
                             .end = kClear,
                             .endSize = 1.6f,
                             .order = 15});
    auto guns = [&](const char* name, float angle, float speed) {
      SceneObject* t = Template(name);
      AddParticles(t, {.rate = 6,
                       .duration = 2.5f,
                       .life = 0.15f,
                       .speed = 0.02f,
                       .size = 0.09f,
                       .radius = 0.3f,
                       .looping = false,
                       .start = {1, 0.9f, 0.6f, 1},
                       .end = kClear,
                       .order = 15});
      AddParticles(scene_.Create("Shells", t), {.sprite = "replay/fx/tracer",
                                                .rate = 5,
                                                .duration = 2.5f,
                                                .life = 0.9f,
                                                .speed = speed,
                                                .size = 0.06f,
                                                .angle = angle,
                                                .spread = 8,
                                                .looping = false,
                                                .start = {1, 0.85f, 0.5f, 1},
                                                .end = {1, 0.6f, 0.3f, 0.5f},
                                                .order = 15});
      return t;
    };
    // The Axis line lies below the Allied one, so each side fires across; bombardments go
    // towards the land on the right.
    e.japaneseAttack = guns("JapaneseAttackEffect", 100, 5.0f);
    e.alliedAttack = guns("AlliedAttackEffect", 280, 5.0f);
    e.japaneseBombard = guns("JapaneseBombardEffect", 35, 5.5f);
    e.alliedBombard = guns("AlliedBombardEffect", 325, 5.5f);

    // Ground.
    e.groundDeath = Template("GroundDeath");
    AddParticles(e.groundDeath, {.sprite = "replay/fx/explosion",
                                 .rate = 0,
                                 .duration = 0.2f,
                                 .life = 0.5f,
                                 .speed = 0.2f,
                                 .size = 0.2f,
                                 .spread = 60,
                                 .burst = 3,
                                 .looping = false,
                                 .end = kClear,
                                 .endSize = 1.6f,
                                 .order = 16});
    AddParticles(scene_.Create("Smoke", e.groundDeath), {.rate = 6,
                                                         .life = 2.5f,
                                                         .speed = 0.15f,
                                                         .size = 0.18f,
                                                         .angle = 95,
                                                         .spread = 15,
                                                         .start = kSmoke,
                                                         .end = kClear,
                                                         .endSize = 3,
                                                         .order = 13});
    e.groundFire = Template("GroundFire");
    AddParticles(e.groundFire, {.rate = 3,
                                .life = 0.12f,
                                .speed = 0,
                                .size = 0.12f,
                                .radius = 0.05f,
                                .start = {1, 0.9f, 0.55f, 1},
                                .end = kClear,
                                .order = 9,
                                .world = false});
    e.dust = Template("Dust");
    AddParticles(e.dust, {.rate = 5,
                          .life = 1.2f,
                          .speed = 0.05f,
                          .size = 0.12f,
                          .radius = 0.05f,
                          .start = kPaleSmoke,
                          .end = kClear,
                          .endSize = 2.5f,
                          .order = 4});
    e.groundFlak = Template("Flak");
    AddParticles(e.groundFlak, {.rate = 3,
                                .life = 1.0f,
                                .speed = 0.05f,
                                .size = 0.12f,
                                .radius = 0.5f,
                                .start = {0.25f, 0.25f, 0.25f, 0.9f},
                                .end = {0.5f, 0.5f, 0.5f, 0},
                                .endSize = 1.8f,
                                .order = 12});
    e.groundFlak->LocalPosition = {0.2f, 1.2f, 0};
    return e;
  }

  // --- figures ---
  SceneObject* Aircraft(const std::string& picture, const Effects& e, Vector2 size) {
    SceneObject* t = Template(picture);
    AddSprite(scene_.Create("TopRight", t), picture, size, 20);
    SceneObject* left = scene_.Create("BottomLeft", t);
    AddSprite(left, picture, size, 20);
    left->LocalScale = {-1, 1, 1};  // the same drawing, flying the other way
    auto* a = t->AddComponent<ActionDisplayAircraft>();
    a->BombEffect = e.bomb;
    a->FireEffect = e.fire;
    a->ZoomFireEffect = e.zoomFire;
    a->StrafeEffect = e.strafe;
    a->ZoomStrafeEffect = e.zoomStrafe;
    a->ExplodeEffect = e.explode;
    a->ParatrooperEffect = e.paratroopers;
    a->RocketEffect = e.rocket;
    a->NuclearBombEffect = e.nuclear;
    a->MineEffect = e.mine;
    a->TorpedoEffect = e.torpedo;
    a->EngineSound = Clip(size.x > 1.3f ? "engine_heavy" : "engine");
    a->StrafeSound = Clip("guns");
    return t;
  }

  SceneObject* Ship(const std::string& picture, const Effects& e, Vector2 size) {
    SceneObject* t = Template(picture);
    SceneObject* sprites = scene_.Create("Sprites", t);
    SceneObject* hull = scene_.Create("Hull", sprites);
    auto* sink = hull->AddComponent<ironstrait::SinkEffect>();
    sink->SinkEffectMask = {"replay/fx/sink_mask"};
    // The Axis line steams down and to the left, the Allied line up and to the right.
    SceneObject* tr = scene_.Create("TopRight", hull);
    AddSprite(tr, picture, size, 8);
    tr->LocalScale = {-1, 1, 1};
    SceneObject* bl = scene_.Create("BottomLeft", hull);
    AddSprite(bl, picture, size, 8);
    SceneObject* mask = scene_.Create("Mask", sprites);
    auto* m = mask->AddComponent<SpriteMask>();
    m->Sprite = "replay/fx/sink_mask";
    m->Size = {size.x * 1.3f, size.y * 1.6f};
    m->AlphaCutoff = 1.0f;
    m->Enabled = false;  // the sinking switches it on
    SceneObject* wake = scene_.Create("Wake", t);
    AddParticles(wake, {.rate = 12,
                        .life = 1.4f,
                        .speed = 0.02f,
                        .size = 0.07f,
                        .radius = size.x * 0.3f,
                        .start = {1, 1, 1, 0.55f},
                        .end = kClear,
                        .endSize = 2.5f,
                        .order = 6,
                        .playOnAwake = false});
    wake->LocalPosition = {0, -size.y * 0.35f, 0};
    auto* s = t->AddComponent<ActionDisplayShip>();
    s->ExplosionEffect = e.shipExplosion;
    s->SinkEffect = e.sink;
    s->FlakEffect = e.flak;
    s->MineHitEffect = e.mineHit;
    s->AlliedBombardEffect = e.alliedBombard;
    s->JapaneseBombardEffect = e.japaneseBombard;
    s->AlliedAttackEffect = e.alliedAttack;
    s->JapaneseAttackEffect = e.japaneseAttack;
    s->AttackSound = Clip("naval_guns");
    s->BombardSound = Clip("naval_guns");
    s->DeathSound = Clip("ship_explosion");
    return t;
  }

  SceneObject* Ground(int slot, const Effects& e) {
    const std::string picture = ReplayPictures::Ground(slot);
    SceneObject* t = Template("Ground" + std::to_string(slot));
    const bool infantry = slot <= 1 || slot >= 30;
    const bool gun = slot == 2 || slot == 3;
    const bool soft = slot >= 26 && slot <= 29;
    const Vector2 size = infantry ? Vector2{0.45f, 0.3f}
                         : gun    ? Vector2{0.45f, 0.3f}
                         : soft   ? Vector2{0.48f, 0.32f}
                                  : Vector2{0.5f, 0.33f};
    auto* sprite = AddSprite(t, picture, size, 5);
    // Axis figures face the Allied side, down and to the right; the Allies face back.
    const bool axis = slot == 0 || slot == 2 || slot == 27 || slot == 29;
    sprite->Color = Colour{1, 1, 1, 1};
    SceneObject* fire = scene_.Instantiate(*e.groundFire, t);
    fire->Name = "Fire";
    fire->LocalPosition = {0.17f, 0.04f, 0};
    SceneObject* tracks = scene_.Instantiate(*e.dust, t);
    tracks->Name = "Tracks";
    tracks->LocalPosition = {0, -0.09f, 0};
    SceneObject* flak = scene_.Instantiate(*e.groundFlak, t);
    flak->SetActive(false);
    SceneObject* dig = scene_.Create("Entrenchment", t);
    for (int k = 0; k < 4; k++) {
      SceneObject* bag = scene_.Create("Sandbags", dig);
      AddSprite(bag, "replay/ground/sandbags", {0.2f, 0.08f}, 6);
      bag->LocalPosition = {(k - 1.5f) * 0.1f, -0.1f + (k % 2) * 0.015f, 0};
      bag->SetActive(false);
    }
    auto* u = t->AddComponent<ActionDisplayUnit>();
    u->DestroyedSprite = infantry ? "replay/ground/infantry_fallen" : "replay/ground/wreck";
    u->DestroyedFX = e.groundDeath;
    u->Speed = infantry ? 3 : gun ? 1 : soft ? 4 : 5;
    u->Immobile = gun;
    if (!axis) t->LocalScale = {-1, 1, 1};  // mirrored: facing the other way
    return t;
  }

 private:
  Scene& scene_;
  SceneObject* templates_;
};

Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

ActionDisplay* ReplayScene::Build(Scene& scene, SceneObject* parent) {
  SceneObject* root = scene.Create("AARActionDisplay", parent);
  root->LocalPosition = ORIGIN;
  Builder b(scene, root);
  auto* d = root->AddComponent<ActionDisplay>();
  d->World = &scene;

  // Camera: the whole screen, over the map, drawing the replay's objects only.
  SceneObject* camObj = scene.Create("ReplayCamera", root);
  auto* cam = camObj->AddComponent<Camera>();
  cam->Depth = 50;
  cam->CullingMask = Layers::Bit(Layers::REPLAY);
  cam->BackgroundColor = Colour{0.09f, 0.23f, 0.36f, 1};
  d->ActionCamera = cam;
  // The Axis lie below and the Allies above: Axis aircraft come in high from the left and
  // their bombs fall on the upper side, Allied aircraft come in low from the right onto the
  // lower side. Air battle over everything; the Allied fleet; the Axis fleet; both fleets;
  // the ground battle.
  d->CameraPosition = {
      {0, 0.4f, -10}, {-4.1f, 1.2f, -10}, {-3.1f, 0.6f, -10}, {-3.6f, 0, -10}, {3.9f, 0.2f, -10}};
  d->CameraPositionSize = {4.6f, 2.4f, 3.0f, 3.4f, 2.8f};
  // The replay fills the screen in either layout, so it needs no landscape correction.
  d->LandscapeCameraSizeFactor = 1.0f;
  d->LandscapeCameraOffset = Vector3{0, 0, 0};

  d->AxisForcePosition = {3.4f, -1.7f, 0};
  d->AlliedForcePosition = {4.4f, 0.7f, 0};
  d->CombatAxis = {0.385f, 0.923f, 0};

  // Terrain: a backdrop per family and set; the damaged sets add craters, the snowy ones a
  // pale cover and a cold tint.
  SceneObject* terrains = scene.Create("Terrains", root);
  const std::array<const char*, 6> families = {"tropical", "temperate", "dry",
                                               "city",     "ocean",     "northern"};
  std::array<std::array<SceneObject*, 6>, 4> sets{};
  for (int set = 0; set < 4; set++) {
    const bool damaged = set == 1 || set == 3;
    const bool snow = set >= 2;
    for (size_t f = 0; f < families.size(); f++) {
      SceneObject* o = scene.Create(
          std::string(families[f]) + (snow ? "_snow" : "") + (damaged ? "_damaged" : ""), terrains);
      auto* s = AddSprite(o, std::string("replay/terrain/") + families[f], {20.4f, 11.8f}, -100);
      if (snow) s->Color = Colour{0.86f, 0.9f, 0.98f, 1};
      if (snow) {
        SceneObject* cover = scene.Create("SnowCover", o);
        AddSprite(cover, "replay/terrain/snow_cover", {10.2f, 11.8f}, -99);
        cover->LocalPosition = {5.1f, 0, 0};
      }
      if (damaged) {
        SceneObject* craters = scene.Create("Craters", o);
        AddSprite(craters, "replay/terrain/craters", {6, 3.4f}, -98);
        craters->LocalPosition = {3.8f, 0, 0};
      }
      o->SetActive(false);
      sets[static_cast<size_t>(set)][f] = o;
    }
  }
  auto indexOf = [&](int i) {
    const std::string family = ReplayPictures::Terrain(i).substr(15);
    for (size_t f = 0; f < families.size(); f++)
      if (family == families[f]) return f;
    return size_t{0};
  };
  for (int i = 0; i < 17; i++) {
    d->TerrainRegular.push_back(sets[0][indexOf(i)]);
    d->TerrainDamaged.push_back(sets[1][indexOf(i)]);
    d->TerrainSnow.push_back(sets[2][indexOf(i)]);
    d->TerrainSnowDamaged.push_back(sets[3][indexOf(i)]);
  }

  // Set pieces.
  SceneObject* pieces = scene.Create("SetPieces", root);
  d->GroundFX = scene.Create("GroundFX", pieces);
  d->GroundFX->LocalPosition = {3.9f, -0.5f, 0};
  AddParticles(d->GroundFX, {.rate = 5,
                             .life = 4,
                             .speed = 0.06f,
                             .size = 0.5f,
                             .angle = 80,
                             .spread = 20,
                             .radius = 1.2f,
                             .start = {0.45f, 0.43f, 0.4f, 0.45f},
                             .end = kClear,
                             .endSize = 2.5f,
                             .order = 3});
  AddParticles(scene.Create("Shells", d->GroundFX), {.sprite = "replay/fx/explosion",
                                                     .rate = 3,
                                                     .life = 0.45f,
                                                     .speed = 0.02f,
                                                     .size = 0.12f,
                                                     .radius = 1.3f,
                                                     .end = kClear,
                                                     .endSize = 1.5f,
                                                     .order = 7});
  d->RainFX = scene.Create("RainFX", pieces);
  d->RainFX->LocalPosition = {0, 5.5f, 0};
  AddParticles(d->RainFX, {.sprite = "replay/fx/rain",
                           .rate = 220,
                           .life = 1.4f,
                           .speed = 8,
                           .size = 0.12f,
                           .angle = 255,
                           .spread = 2,
                           .radius = 9,
                           .start = {0.8f, 0.86f, 0.95f, 0.5f},
                           .end = {0.8f, 0.86f, 0.95f, 0.3f},
                           .order = 40});
  d->SnowFX = scene.Create("SnowFX", pieces);
  d->SnowFX->LocalPosition = {0, 5.5f, 0};
  AddParticles(d->SnowFX, {.sprite = "replay/fx/snow",
                           .rate = 120,
                           .life = 7,
                           .speed = 1.4f,
                           .size = 0.07f,
                           .angle = 260,
                           .spread = 15,
                           .radius = 9,
                           .start = {1, 1, 1, 0.9f},
                           .end = {1, 1, 1, 0.5f},
                           .order = 40});
  auto piece = [&](const char* name, const char* picture, Vector3 at, int count, bool axis) {
    SceneObject* o = scene.Create(name, pieces);
    o->LocalPosition = at;
    for (int k = 0; k < count; k++) {
      SceneObject* s = scene.Create("Vessel", o);
      AddSprite(s, picture, {0.7f, 0.24f}, 7);
      if (axis) s->LocalScale = {-1, 1, 1};
      s->LocalPosition = {(k % 3) * 0.75f - 0.75f, (k / 3) * (axis ? -0.3f : 0.3f), 0};
    }
    o->SetActive(false);
    return o;
  };
  d->JapaneseLanding =
      piece("JapaneseLanding", "replay/ships/landing_craft", {-2.2f, -2.9f, 0}, 5, true);
  d->AlliedLanding =
      piece("AlliedLanding", "replay/ships/landing_craft", {-5.0f, 2.9f, 0}, 5, false);
  d->JapaneseShipping =
      piece("JapaneseShipping", "replay/ships/merchant", {-1.4f, -3.5f, 0}, 3, true);
  d->AlliedShipping = piece("AlliedShipping", "replay/ships/merchant", {-6.0f, 3.6f, 0}, 3, false);

  // Ship slots: a line abreast per side, heaviest in the middle, then rows behind.
  d->RootJapaneseShipPosition = scene.Create("JapaneseShipPositions", root);
  d->RootAlliedShipPosition = scene.Create("AlliedShipPositions", root);
  const int columns[5] = {2, 1, 3, 0, 4};
  for (int k = 0; k < 16; k++) {
    const int row = k / 5, col = columns[k % 5];
    SceneObject* j = scene.Create("Slot" + std::to_string(k), d->RootJapaneseShipPosition);
    j->LocalPosition = Add({-3.6f, -1.2f, 0}, {(col - 2) * 1.0f + row * 0.45f, -row * 0.42f, 0});
    SceneObject* a = scene.Create("Slot" + std::to_string(k), d->RootAlliedShipPosition);
    a->LocalPosition = Add({-3.6f, 1.2f, 0}, {(col - 2) * 1.0f - row * 0.45f, row * 0.42f, 0});
  }

  scene.Create("TemporaryEffects", root);
  d->TempFX = scene.Create("TempFX", root);

  // Audio: an engine pool, an effect pool and the ground battle's three loops.
  d->AircraftAudioObj = scene.Create("AircraftAudio", root);
  for (int k = 0; k < 6; k++) d->AircraftAudioObj->AddComponent<AudioSource>();
  d->FXAudioObj = scene.Create("FXAudio", root);
  for (int k = 0; k < 16; k++) d->FXAudioObj->AddComponent<AudioSource>();
  auto loop = [&](const char* name, const char* clip, float volume) {
    SceneObject* o = scene.Create(name, root);
    auto* a = o->AddComponent<AudioSource>();
    a->clip = Clip(clip);
    a->loop = true;
    a->SetVolume(volume);
    return o;
  };
  d->GroundCombatAudioObj = loop("GroundCombatAudio", "ground_battle", 0.7f);
  d->HeavyGunsAudioObj = loop("HeavyGunsAudio", "heavy_guns", 0.6f);
  d->TankAudioObj = loop("TankAudio", "tanks", 0.5f);
  d->BombSound = {Clip("bomb_1"), Clip("bomb_2"), Clip("bomb_3")};
  d->RocketSound = {Clip("rocket_1"), Clip("rocket_2")};
  d->KamikazeSound = Clip("crash");
  d->NuclearSound = Clip("nuclear");

  // Templates.
  const Builder::Effects e = b.MakeEffects();
  std::vector<std::pair<std::string, SceneObject*>> aircraft;
  auto aircraftTemplate = [&](const std::string& picture) {
    for (auto& [name, t] : aircraft)
      if (name == picture) return t;
    const bool heavy = picture.find("heavy_bomber") != std::string::npos ||
                       picture.find("flying_boat") != std::string::npos;
    const bool twin = picture.find("bomber") != std::string::npos ||
                      picture.find("transport") != std::string::npos ||
                      picture.find("twin") != std::string::npos;
    const Vector2 size = heavy  ? Vector2{1.6f, 0.8f}
                         : twin ? Vector2{1.25f, 0.62f}
                                : Vector2{0.95f, 0.48f};
    SceneObject* t = b.Aircraft(picture, e, size);
    aircraft.emplace_back(picture, t);
    return t;
  };
  for (const ironstrait::AircraftType* type : AircraftDictionary::AcType)
    d->AircraftType.push_back(type ? aircraftTemplate(ReplayPictures::Aircraft(*type)) : nullptr);
  std::vector<std::pair<std::string, SceneObject*>> ships;
  for (const WarshipType* type : ShipDictionary::ShType) {
    if (!type) {
      d->ShipType.push_back(nullptr);
      continue;
    }
    const std::string picture = ReplayPictures::Ship(*type);
    SceneObject* t = nullptr;
    for (auto& [name, s] : ships)
      if (name == picture) t = s;
    if (!t) {
      const bool big = picture.find("carrier") != std::string::npos ||
                       picture.find("battleship") != std::string::npos;
      const bool mid = picture.find("cruiser") != std::string::npos ||
                       picture.find("auxiliary") != std::string::npos;
      const Vector2 size = big   ? Vector2{1.05f, 0.32f}
                           : mid ? Vector2{0.85f, 0.27f}
                                 : Vector2{0.6f, 0.2f};
      t = b.Ship(picture, e, size);
      ships.emplace_back(picture, t);
    }
    d->ShipType.push_back(t);
  }
  for (int slot = 0; slot <= 36; slot++)
    d->LandUnitType.push_back(ReplayPictures::Ground(slot).empty() ? nullptr : b.Ground(slot, e));

  SetLayer(root, Layers::REPLAY);
  root->SetActive(false);
  return d;
}

}  // namespace ironstrait
