// The replay's figures carry out what the director asks: what they still have loaded, the
// effect each act spawns, the counts they report for the sounds, their deaths, and the
// sinking, self-removing and shaking effects.
#include "platform/render/components.h"
#include "replay/replay_effects.h"
#include "replay/replay_figures.h"
#include "replay_fixture.h"

namespace ironstrait::testing {
namespace {

class Figures : public ReplayTest {
 protected:
  // A figure from the replay's own template, started as the director's next frame would.
  template <class T>
  T* Make(const SceneObject* templ, float scale = 0.84f) {
    SceneObject* o = scene.Instantiate(*templ, d->Owner());
    o->LocalScale = {scale, scale, 1};
    auto* f = o->GetComponent<T>();
    f->World = &scene;
    return f;
  }
  ActionDisplayAircraft* Aircraft(const ironstrait::AircraftType* type) {
    auto* a =
        Make<ActionDisplayAircraft>(d->AircraftType[static_cast<size_t>(type->DictionaryIndex)]);
    a->AcType = type;
    a->Start();
    return a;
  }
  static int ChildrenNamed(const SceneObject* o, const std::string& name) {
    int n = 0;
    for (const auto& c : o->Children()) n += c->Name == name;
    return n;
  }
};

TEST_F(Figures, BombsAndRocketsCountByTheirLoads) {
  struct Case {
    float bombLoad;
    int rockets;
    int bombs, salvos;
  };
  const Case cases[] = {{299, 1, 1, 1}, {600, 8, 2, 4}, {1000, 3, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bombLoad);
    ironstrait::AircraftType type = *FirstAircraftOfClass(AircraftType::LEVEL_BOMBER);
    type.BombLoad = c.bombLoad;
    type.Rockets = c.rockets;
    ActionDisplayAircraft* a = Aircraft(&type);
    EXPECT_EQ(a->DropBombs(false), c.bombs);
    EXPECT_EQ(a->DropBombs(false), 0);  // once only
    EXPECT_EQ(a->FireRockets(), c.salvos);
    EXPECT_EQ(a->FireRockets(), 0);
    // The bombs' particle cycle stretches with their number.
    const SceneObject* fx = a->Owner()->FindChild("BombEffect");
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->FindChild("Bombs")->GetComponent<ParticleSystem>()->Duration,
                    c.bombs * 0.075f + 0.075f);
  }
}

TEST_F(Figures, TorpedoNeedsItsTemplateAndGunsAloneMakeAStrafingPass) {
  ironstrait::AircraftType torpedo = *FirstAircraftOfClass(AircraftType::TORPEDO_BOMBER);
  torpedo.TorpedoLoad = 800;
  torpedo.BombLoad = 800;
  ActionDisplayAircraft* a = Aircraft(&torpedo);
  EXPECT_EQ(a->DropBombs(true), 1);
  EXPECT_EQ(ChildrenNamed(a->Owner(), "TorpedoEffect"), 1);

  ActionDisplayAircraft* b = Aircraft(&torpedo);
  b->TorpedoEffect = nullptr;
  EXPECT_EQ(b->DropBombs(true), 2);  // bombs instead
  EXPECT_EQ(ChildrenNamed(b->Owner(), "BombEffect"), 1);

  ironstrait::AircraftType guns = *FirstAircraftOfClass(AircraftType::FIGHTER);
  guns.BombLoad = 0;
  guns.TorpedoLoad = 0;
  guns.Armament = 4;
  ActionDisplayAircraft* c = Aircraft(&guns);
  c->Direction = -1;
  EXPECT_EQ(c->DropBombs(true), 1);
  const SceneObject* pass = c->Owner()->FindChild("StrafeEffect");
  ASSERT_NE(pass, nullptr);
  EXPECT_FLOAT_EQ(pass->LocalRotation, 180);
  // The guns are a load of their own.
  EXPECT_TRUE(c->Strafe());
  EXPECT_FALSE(c->Strafe());

  guns.Armament = 0;
  ActionDisplayAircraft* unarmed = Aircraft(&guns);
  EXPECT_EQ(unarmed->DropBombs(false), 0);
  EXPECT_FALSE(unarmed->Strafe());
}

TEST_F(Figures, SmallAircraftUseTheZoomedEffectsAndDieOnce) {
  ironstrait::AircraftType fighter = *FirstAircraftOfClass(AircraftType::FIGHTER);
  auto* small = Make<ActionDisplayAircraft>(
      d->AircraftType[static_cast<size_t>(fighter.DictionaryIndex)], 0.42f);
  small->AcType = &fighter;
  small->TempFX = d->TempFX;  // as the director sets it
  small->Start();
  small->Die();
  ASSERT_NE(small->ThisFireEffect, nullptr);
  EXPECT_EQ(small->ThisFireEffect->Name, "ZoomFireEffect");
  SceneObject* fire = small->ThisFireEffect;
  small->Die();
  EXPECT_EQ(small->ThisFireEffect, fire);
  EXPECT_EQ(small->State, ActionDisplayAircraft::STATE_DEAD);
  // Its shadow is the visible picture at half size, dark and faint.
  ASSERT_NE(small->ShadowObject, nullptr);
  EXPECT_FLOAT_EQ(small->ShadowObject->LocalScale.x, 0.5f);
  EXPECT_FLOAT_EQ(small->ShadowObject->GetComponent<SpriteRenderer>()->Color.a, 0.25f);
  // Exploding leaves the burning trail with the replay's lingering effects.
  const size_t lingering = d->TempFX->Children().size();
  const size_t figures = d->Owner()->Children().size();
  EXPECT_EQ(small->Explode(), 1);  // between frames the figure goes at once
  EXPECT_EQ(d->TempFX->Children().size(), lingering + 1);
  EXPECT_EQ(d->Owner()->Children().size(), figures - 1);
}

TEST_F(Figures, ShipActsOnceEachAndSinks) {
  auto* s = Make<ActionDisplayShip>(d->ShipType[0], 1);
  s->Start();
  ASSERT_NE(s->FlakEffectObject, nullptr);
  EXPECT_FALSE(s->FlakEffectObject->ActiveSelf());
  s->AttackMode = s->BombardMode = s->HitsMine = true;
  EXPECT_TRUE(s->Attack());
  EXPECT_FALSE(s->Attack());
  EXPECT_TRUE(s->Bombard());
  EXPECT_FALSE(s->Bombard());
  EXPECT_TRUE(s->HitMine());
  EXPECT_FALSE(s->HitMine());
  ASSERT_NE(s->SinkEffectComponent, nullptr);
  s->SinkEffectComponent->Start();
  // Afloat, the hull is not cut by any mask (a mask in view cuts every masked picture).
  SpriteRenderer* hull = s->Owner()->FindDescendant("BottomLeft")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(hull->Mask, MaskInteraction::None);
  EXPECT_FALSE(s->SinkEffectComponent->SinkMask->Enabled);
  EXPECT_TRUE(s->Die());
  EXPECT_FALSE(s->Die());
  EXPECT_TRUE(s->SinkEffectComponent->Sinking);
  // Settles for two seconds, then only the mask keeps eating the hull.
  SinkEffect* sink = s->SinkEffectComponent;
  ASSERT_NE(sink->SinkMask, nullptr);
  const float cutoff = sink->SinkMask->AlphaCutoff;
  for (int k = 0; k < 60; k++) sink->Advance(1.0f / 30);
  const Vector3 at2 = sink->ShipTransform->LocalPosition;
  EXPECT_NEAR(at2.y, -0.04f, 1e-3);
  for (int k = 0; k < 30; k++) sink->Advance(1.0f / 30);
  EXPECT_EQ(sink->ShipTransform->LocalPosition, at2);
  EXPECT_NEAR(sink->SinkMask->AlphaCutoff, cutoff - 0.18f, 1e-3);
  EXPECT_TRUE(sink->SinkMask->Enabled);
  EXPECT_EQ(hull->Mask, MaskInteraction::VisibleOutsideMask);
}

TEST_F(Figures, GroundFigureEntrenchmentFiringAndDeath) {
  auto* u = Make<ActionDisplayUnit>(d->LandUnitType[ActionDisplay::LAND_AXIS_SQUAD], 1);
  u->Init();
  EXPECT_TRUE(u->Firing);
  ASSERT_NE(u->EntrenchmentEffectsParent, nullptr);
  auto shown = [&] {
    int n = 0;
    for (const auto& c : u->EntrenchmentEffectsParent->Children()) n += c->ActiveSelf();
    return n;
  };
  u->SetupEntrenchment(0);
  EXPECT_EQ(shown(), 0);
  u->SetupEntrenchment(160);
  EXPECT_EQ(shown(), static_cast<int>(u->EntrenchmentEffectsParent->Children().size()));
  u->StartFiringFlak();
  EXPECT_TRUE(u->FlakEffect->ActiveSelf());
  u->Die();
  EXPECT_EQ(u->State, ActionDisplayUnit::STATE_DESTROYED);
  EXPECT_FALSE(u->Firing);
  EXPECT_FALSE(u->FireEffect->ActiveSelf());
  EXPECT_FALSE(u->FlakEffect->ActiveSelf());
  EXPECT_EQ(u->Owner()->GetComponent<SpriteRenderer>()->Sprite, "replay/ground/infantry_fallen");

  // Without a wreck picture the figure turns black; a second death changes nothing.
  auto* gun = Make<ActionDisplayUnit>(d->LandUnitType[ActionDisplay::LAND_AXIS_GUN], 1);
  gun->Init();
  gun->DestroyedSprite.clear();
  gun->Die();
  EXPECT_EQ(gun->Owner()->GetComponent<SpriteRenderer>()->Color, (Colour{0, 0, 0, 1}));
  const size_t children = gun->Owner()->Children().size();
  gun->Die();
  EXPECT_EQ(gun->Owner()->Children().size(), children);
  // A gun never moves: its tracks are off from the start.
  EXPECT_FALSE(gun->TrackEffect->ActiveSelf());
}

TEST_F(Figures, AnimatedGroundFigureLetsItsParticlesGoWithinTwoSeconds) {
  SceneObject* o = scene.Create("Animated", d->Owner());
  o->AddComponent<SpriteRenderer>();
  SceneObject* alive = scene.Create("Alive", o);
  auto* p = scene.Create("Soldiers", alive)->AddComponent<ParticleSystem>();
  p->StartLifetimeMin = p->StartLifetimeMax = 30;
  p->Emit(20);
  auto* u = o->AddComponent<ActionDisplayUnit>();
  u->World = &scene;
  u->Init();
  u->Die();
  for (const Particle& particle : p->GetParticles()) {
    EXPECT_GE(particle.RemainingLifetime, 0);
    EXPECT_LE(particle.RemainingLifetime, 2);
  }
  EXPECT_EQ(o->GetComponent<SpriteRenderer>()->Color, (Colour{1, 1, 1, 1}));
}

TEST_F(Figures, SelfDestructAndCameraShake) {
  SceneObject* fx = scene.Create("Short");
  auto* sd = fx->AddComponent<SelfDestruct>();
  sd->TimeToLive = 0.1f;
  sd->World = &scene;
  SceneObject* cam = scene.Create("Shaken");
  cam->LocalPosition = {1, 2, 3};
  auto* shake = cam->AddComponent<CameraShake>();
  shake->World = &scene;
  shake->amplitude = 0.5f;
  LogCapture log;
  for (int k = 0; k < 6; k++) scene.Step();
  EXPECT_EQ(scene.Find("Short"), nullptr);
  // Both axes move together along the diagonal, about where it started.
  EXPECT_NEAR(cam->LocalPosition.x - 1, cam->LocalPosition.y - 2, 1e-5);
  EXPECT_FLOAT_EQ(cam->LocalPosition.z, 3);
  EXPECT_EQ(log.CountPrefix("Camera pos: "), 6);
}

}  // namespace
}  // namespace ironstrait::testing
