/*
 * Carries out the acts of the replay's aircraft, ships and ground figures. A figure first gathers
 * its parts from its own children, in Start or, for ground figures, in Init; its acts then spawn
 * effect templates under it through the shared Spawn. Loaded flags, mode flags and State keep an
 * act from repeating when it is called again. For an aircraft, death and removal are separate
 * steps: Die lights the fire, and Explode later leaves a copy of it behind and destroys the
 * object.
 */
#include "replay/replay_figures.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/components.h"
#include "replay/replay_effects.h"
#include "world/aircraft_type.h"

namespace ironstrait {

namespace {

ParticleSystem* ParticlesOf(SceneObject* o) {
  return o ? o->GetComponent<ParticleSystem>() : nullptr;
}

// Restarts a particle effect with a new cycle length.
void Retime(ParticleSystem* p, float duration) {
  if (!p) return;
  p->Stop();
  p->Duration = duration;
  p->Play();
}

void Tint(SceneObject* o, Colour c) {
  if (auto* s = o->GetComponent<SpriteRenderer>()) s->Color = c;
  for (const auto& child : o->Children()) Tint(child.get(), c);
}

void SetShown(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// The rotation is added to the template's own, and the copy is switched on so that a template kept
// inactive still shows. Callers that use the result must allow for null.
SceneObject* ReplayFigureBase::Spawn(const SceneObject* effect, float rotation) {
  if (!effect || !World) return nullptr;
  SceneObject* copy = World->Instantiate(*effect, Owner());
  copy->LocalRotation += rotation;
  copy->SetActive(true);
  return copy;
}

bool ReplayFigureBase::Small() const { return Owner()->LocalScale.x < 0.7f; }

// --- aircraft ---

void ActionDisplayAircraft::Start() {
  RandomSeed = PresentationRandom::Range(0, 100);
  SceneObject* first = nullptr;
  for (const auto& child : Owner()->Children()) {
    if (child->ActiveSelf()) {
      first = child.get();
      break;
    }
  }
  if (!first || !World) return;
  // Copied only after the loop has ended, because the shadow joins the very list of children being
  // walked.
  ShadowObject = World->Instantiate(*first, Owner());
  ShadowObject->Name = "Shadow";
  ShadowObject->LocalScale =
      Vector3{first->LocalScale.x * 0.5f, first->LocalScale.y * 0.5f, first->LocalScale.z};
  Tint(ShadowObject, Colour{0, 0, 0, 0.25f});
  // The shadow lies under the aircraft in the drawing order.
  if (auto* s = ShadowObject->GetComponent<SpriteRenderer>()) s->SortingOrder -= 20;
  PlaceShadow();
}

// The offset is turned back by the figure's rotation and divided by its scale, which cancels what
// the figure's own transform does to it. At altitude 1.2, rotation 90 and scale 0.5 the offset (0,
// -1.2) becomes (-2.4, 0) here, which the figure turns and shrinks into 1.2 straight down. A
// figure that turns or is rescaled needs another call.
void ActionDisplayAircraft::PlaceShadow() {
  if (!ShadowObject) return;
  // The offset is wanted in the parent's axes; the shadow sits in the figure's, which are
  // turned and scaled.
  const SceneObject* self = Owner();
  const float dx = SHADOW_OFFSET.x * Altitude, dy = SHADOW_OFFSET.y * Altitude;
  const float rad = -self->LocalRotation * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float sx = self->LocalScale.x != 0 ? self->LocalScale.x : 1;
  const float sy = self->LocalScale.y != 0 ? self->LocalScale.y : 1;
  ShadowObject->LocalPosition = Vector3{(c * dx - s * dy) / sx, (s * dx + c * dy) / sy, 0.01f};
  ShadowObject->LocalRotation = -self->LocalRotation;
}

void ActionDisplayAircraft::Die() {
  if (State == STATE_DEAD) return;
  State = STATE_DEAD;
  ThisFireEffect = Spawn(Small() ? ZoomFireEffect : FireEffect);
}

// One load, tried in order: a torpedo when asked for and possible, then bombs, then a strafing run
// in their place. A missing torpedo template falls through to the bombs. Whichever is used clears
// BombsLoaded, so later calls return 0; the strafing here leaves GunsLoaded alone, so Strafe can
// still fire afterwards.
int ActionDisplayAircraft::DropBombs(bool UseTorpedoIfAvailable) {
  if (BombsLoaded && UseTorpedoIfAvailable && AcType && AcType->TorpedoLoad > 0 && TorpedoEffect) {
    BombsLoaded = false;
    Spawn(TorpedoEffect);
    return 1;
  }
  if (!BombsLoaded || !AcType) return 0;
  if (AcType->BombLoad > 0) {
    BombsLoaded = false;
    SceneObject* fx = Spawn(BombEffect);
    // One bomb for each full 300 of BombLoad, but at least one: 1000 gives 3 and a cycle length of
    // 3 * 0.075 + 0.075 = 0.3, while 200 still gives 1.
    const int n = std::max(1, static_cast<int>(AcType->BombLoad / 300));
    Retime(ParticlesOf(fx ? fx->FindChild("Bombs") : nullptr),
           static_cast<float>(n) * 0.075f + 0.075f);
    return n;
  }
  if (AcType->Armament > 0) {
    BombsLoaded = false;
    Spawn(Small() ? ZoomStrafeEffect : StrafeEffect, Direction == -1 ? 180.0f : 0.0f);
    return 1;
  }
  return 0;
}

bool ActionDisplayAircraft::Strafe() {
  if (!GunsLoaded || !StrafeEffect || !AcType || AcType->Armament <= 0) return false;
  GunsLoaded = false;
  Spawn(Small() ? ZoomStrafeEffect : StrafeEffect, Direction == -1 ? 180.0f : 0.0f);
  return true;
}

int ActionDisplayAircraft::FireRockets() {
  if (!RocketsLoaded || !AcType || AcType->Rockets <= 0) return 0;
  RocketsLoaded = false;
  SceneObject* fx = Spawn(RocketEffect, Direction == 1 ? 180.0f : 0.0f);
  // Half the rockets, rounded down but at least one: 5 give 2 and a cycle length of 0.575, and 1
  // still gives 1.
  const int n = std::max(1, AcType->Rockets / 2);
  const float duration = static_cast<float>(n) * 0.25f + 0.075f;
  if (fx) {
    const auto& kids = fx->Children();
    if (kids.size() > 0) Retime(ParticlesOf(kids[0].get()), duration);
    if (kids.size() > 1) Retime(ParticlesOf(kids[1].get()), duration);
  }
  return n;
}

void ActionDisplayAircraft::DropParatroopers() {
  if (!ParatroopersLoaded) return;
  ParatroopersLoaded = false;
  Spawn(ParatrooperEffect);
}

void ActionDisplayAircraft::DropMines() {
  if (!MinesLoaded) return;
  MinesLoaded = false;
  Spawn(MineEffect);
}

// Shares BombsLoaded with DropBombs, so an aircraft drops either this or its ordinary load, not
// both.
int ActionDisplayAircraft::DropNuclearBomb() {
  if (!BombsLoaded) return 0;
  BombsLoaded = false;
  Spawn(NuclearBombEffect);
  return 1;
}

int ActionDisplayAircraft::Explode() {
  SceneObject* self = Owner();
  SceneObject* parent = self->Parent();
  if (World && parent) {
    // The explosion is placed beside the figure, not under it, since the figure's children go with
    // it when it is destroyed.
    SceneObject* under = parent->FindChild("TemporaryEffects");
    if (!under) under = parent;
    if (ExplodeEffect) {
      SceneObject* fx = World->Instantiate(*ExplodeEffect, under);
      fx->LocalPosition = self->LocalPosition;
      fx->LocalRotation = self->LocalRotation;
      fx->SetActive(true);
    }
    // The burning trail outlives the aircraft: a copy takes its place in the effects
    // parent, stops emitting and lets its smoke drift out.
    if (ThisFireEffect && TempFX) {
      SceneObject* trail = World->Instantiate(*ThisFireEffect, TempFX);
      trail->LocalPosition = self->LocalPosition;
      if (auto* p = trail->GetComponent<ParticleSystem>()) p->Stop();
      for (const auto& child : trail->Children())
        if (auto* p = child->GetComponent<ParticleSystem>()) p->Stop();
    }
    ThisFireEffect = nullptr;
    ShadowObject = nullptr;
    // Between frames this removes the figure, and this component with it, at once: nothing
    // of it may be touched after.
    World->Destroy(self);
    return 1;
  }
  ThisFireEffect = nullptr;
  ShadowObject = nullptr;
  return 1;
}

// --- ships ---

void ActionDisplayShip::Start() {
  RandomSeed = PresentationRandom::Range(0, 100);
  // Spawned once and kept hidden; StartFlak and StopFlak only switch it on and off.
  FlakEffectObject = Spawn(FlakEffect);
  StopFlak();
  SinkEffectComponent = nullptr;
  const auto& kids = Owner()->Children();
  if (!kids.empty()) {
    for (const auto& child : kids.front()->Children()) {
      // The class needs its qualified name here, because the member SinkEffect hides it inside
      // this type.
      if (auto* sink = child->GetComponent<ironstrait::SinkEffect>()) {
        SinkEffectComponent = sink;
        break;
      }
    }
  }
}

bool ActionDisplayShip::Attack() {
  if (!AttackMode) return false;
  AttackMode = false;
  Spawn(Direction == 1 ? JapaneseAttackEffect : AlliedAttackEffect);
  return true;
}

bool ActionDisplayShip::Bombard() {
  if (!BombardMode) return false;
  BombardMode = false;
  Spawn(Direction == 1 ? JapaneseBombardEffect : AlliedBombardEffect);
  return true;
}

bool ActionDisplayShip::HitMine() {
  // Without a template nothing happens and the flag stays set, whereas Attack and Bombard clear
  // theirs and report true even when their effect is missing.
  if (!HitsMine || !MineHitEffect) return false;
  Spawn(MineHitEffect);
  HitsMine = false;
  return true;
}

bool ActionDisplayShip::Die() {
  if (State == STATE_DEAD) return false;
  State = STATE_DEAD;
  Spawn(ExplosionEffect);
  Spawn(SinkEffect);
  StopFlak();
  if (ParticleSystem* wake = ParticlesOf(Owner()->FindChild("Wake"))) wake->Stop();
  if (SinkEffectComponent) SinkEffectComponent->Sinking = true;
  return true;
}

void ActionDisplayShip::StartFlak() { SetShown(FlakEffectObject, true); }
void ActionDisplayShip::StopFlak() { SetShown(FlakEffectObject, false); }

// --- ground figures ---

void ActionDisplayUnit::Init() {
  RandomSeed = PresentationRandom::Range(0, 100);
  SceneObject* self = Owner();
  const auto& kids = self->Children();
  // The first two children are taken by position, fire then tracks, while the other parts are
  // found by name. Reordering a template's children would therefore change what StopFiring and
  // DisableTracks hide.
  if (kids.size() >= 1) {
    FireEffect = kids[0].get();
    Firing = true;
  }
  if (kids.size() >= 2) TrackEffect = kids[1].get();
  AliveAnimation = self->FindChild("Alive");
  FlakEffect = self->FindChild("Flak");
  EntrenchmentEffectsParent = self->FindChild("Entrenchment");
  // Immobile must be set before Init for this to take effect.
  if (Immobile) DisableTracks();
}

void ActionDisplayUnit::DisableTracks() { SetShown(TrackEffect, false); }

void ActionDisplayUnit::StopFiring() {
  if (!Firing) return;
  Firing = false;
  SetShown(FireEffect, false);
}

void ActionDisplayUnit::StartFiringFlak() {
  Log::Info(Owner()->Name + " firing!");
  SetShown(FlakEffect, true);
}

void ActionDisplayUnit::SetupEntrenchment(float EntrenchmentLevel) {
  if (!EntrenchmentEffectsParent) return;
  for (const auto& child : EntrenchmentEffectsParent->Children()) {
    // Draws run from 0 to 159, so a level of 80 shows each piece with about an even chance, 0
    // shows none and 160 or more shows all.
    const int draw = PresentationRandom::Range(0, 160);
    child->SetActive(static_cast<float>(draw) < EntrenchmentLevel);
  }
}

void ActionDisplayUnit::Die() {
  if (State == STATE_DESTROYED) return;
  State = STATE_DESTROYED;
  if (Firing) StopFiring();
  SetShown(FlakEffect, false);
  if (DestroyedFX) Spawn(DestroyedFX);
  if (AliveAnimation) {
    // Each soldier of the animation falls at a moment of its own within two seconds.
    const auto& kids = AliveAnimation->Children();
    ParticleSystem* p = kids.empty() ? nullptr : ParticlesOf(kids.front().get());
    if (p) {
      std::vector<Particle> live = p->GetParticles();
      for (Particle& particle : live)
        particle.RemainingLifetime = PresentationRandom::Range(0.0f, 2.0f);
      // The lifetimes were changed in a local list, so they count only once it is handed back.
      p->SetParticles(std::move(live));
    }
    // Animated figures keep their sprite untouched; only the others change picture or, lacking
    // one, go black.
    return;
  }
  auto* sprite = Owner()->GetComponent<SpriteRenderer>();
  if (!sprite) return;
  if (!DestroyedSprite.empty())
    sprite->Sprite = DestroyedSprite;
  else
    sprite->Color = Colour{0, 0, 0, 1};
}

}  // namespace ironstrait
