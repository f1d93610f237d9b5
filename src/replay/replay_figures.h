#pragma once
// The figures of a battle replay: an aircraft, a ship and a ground figure. The director
// (ActionDisplay) decides when a figure acts; the figure carries the act out, spawning its
// effect templates as children, and reports how many bombs, salvos or hits it made so that
// the director can play as many sounds. Every draw comes from the presentation stream.
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/scene.h"

namespace ironstrait {

class AircraftType;
class SinkEffect;

// Shared by the figures: where they spawn their effects. The director sets it on every
// figure it makes; a figure without one spawns nothing.
struct ReplayFigureBase : Component {
  Scene* World = nullptr;
  // A copy of `effect` under this figure, or null when either is missing.
  SceneObject* Spawn(const SceneObject* effect, float rotation = 0);
  // A figure is small (the zoomed-out scenes) when its local scale's x is below 0.7.
  bool Small() const;
};

class ActionDisplayAircraft : public ReplayFigureBase {
 public:
  static constexpr int STATE_OK = 0;
  static constexpr int STATE_DEAD = 1;
  static constexpr int STATE_ABORT = 2;
  static constexpr Vector3 SHADOW_OFFSET{0, -1, 0};

  int State = STATE_OK;
  int RandomSeed = 0;
  float Progress = 0;
  float Speed = 0;
  int Fate = 0;
  int Direction = 1;
  int Scene = 0;
  float Altitude = 1.2f;
  bool BombsLoaded = true, GunsLoaded = true, ParatroopersLoaded = true, RocketsLoaded = true,
       MinesLoaded = true;
  const SceneObject* BombEffect = nullptr;
  const SceneObject* FireEffect = nullptr;
  const SceneObject* ZoomFireEffect = nullptr;
  const SceneObject* StrafeEffect = nullptr;
  const SceneObject* ZoomStrafeEffect = nullptr;
  const SceneObject* ExplodeEffect = nullptr;
  const SceneObject* ParatrooperEffect = nullptr;
  const SceneObject* RocketEffect = nullptr;
  const SceneObject* NuclearBombEffect = nullptr;
  const SceneObject* MineEffect = nullptr;
  const SceneObject* TorpedoEffect = nullptr;
  const ironstrait::AircraftType* AcType = nullptr;
  std::shared_ptr<AudioClip> EngineSound, StrafeSound;
  SceneObject* ShadowObject = nullptr;
  SceneObject* ThisFireEffect = nullptr;
  SceneObject* TempFX = nullptr;

  void Start() override;
  void Die();
  int DropBombs(bool UseTorpedoIfAvailable);
  bool Strafe();
  int FireRockets();
  void DropParatroopers();
  void DropMines();
  int DropNuclearBomb();
  // Leaves the explosion (and the burning trail) behind and destroys the figure.
  int Explode();
  // Puts the shadow below the figure by the altitude, in the figure's parent's axes.
  void PlaceShadow();

  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ActionDisplayAircraft>(*this);
    c->ShadowObject = nullptr;
    c->ThisFireEffect = nullptr;
    return c;
  }
};

class ActionDisplayShip : public ReplayFigureBase {
 public:
  static constexpr int STATE_OK = 0;
  static constexpr int STATE_DEAD = 1;
  static constexpr int STATE_ABORT = 2;
  static constexpr int FATE_SUNK = 0;
  static constexpr int FATE_OK = 1;

  std::string ClassName;
  int State = STATE_OK;
  int RandomSeed = 0;
  bool AttackMode = false, BombardMode = false, HitsMine = false;
  int Fate = FATE_OK;
  int Direction = 1;
  const SceneObject* ExplosionEffect = nullptr;
  const SceneObject* SinkEffect = nullptr;  // the sinking's splash and smoke
  const SceneObject* FlakEffect = nullptr;
  const SceneObject* MineHitEffect = nullptr;
  const SceneObject* AlliedBombardEffect = nullptr;
  const SceneObject* JapaneseBombardEffect = nullptr;
  const SceneObject* AlliedAttackEffect = nullptr;
  const SceneObject* JapaneseAttackEffect = nullptr;
  std::shared_ptr<AudioClip> AttackSound, BombardSound, DeathSound;
  SceneObject* FlakEffectObject = nullptr;
  ironstrait::SinkEffect* SinkEffectComponent = nullptr;

  void Start() override;
  bool Attack();
  bool Bombard();
  bool HitMine();
  bool Die();
  void StartFlak();
  void StopFlak();

  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ActionDisplayShip>(*this);
    c->FlakEffectObject = nullptr;
    c->SinkEffectComponent = nullptr;
    return c;
  }
};

class ActionDisplayUnit : public ReplayFigureBase {
 public:
  static constexpr int ROLE_ATTACKING = 0;
  static constexpr int ROLE_DEFENDING = 1;
  static constexpr int FATE_SURVIVE = 0;
  static constexpr int FATE_DESTROYED = 1;
  static constexpr int STATE_OK = 0;
  static constexpr int STATE_DESTROYED = 1;

  int RandomSeed = 0;
  float Speed = 1;
  int Team = 0;
  int Role = ROLE_DEFENDING;
  int Fate = FATE_SURVIVE;
  int State = STATE_OK;
  std::string DestroyedSprite;
  const SceneObject* DestroyedFX = nullptr;
  SceneObject* AliveAnimation = nullptr;  // found by name ("Alive") on the copy
  SceneObject* FireEffect = nullptr;
  bool Firing = false;
  bool Immobile = false;
  SceneObject* TrackEffect = nullptr;
  SceneObject* FlakEffect = nullptr;                 // found by name ("Flak") on the copy
  SceneObject* EntrenchmentEffectsParent = nullptr;  // found by name ("Entrenchment")

  void Init();
  void DisableTracks();
  void StopFiring();
  void StartFiringFlak();
  void SetupEntrenchment(float EntrenchmentLevel);
  void Die();

  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ActionDisplayUnit>(*this);
    c->AliveAnimation = c->FireEffect = c->TrackEffect = c->FlakEffect = nullptr;
    c->EntrenchmentEffectsParent = nullptr;
    return c;
  }
};

}  // namespace ironstrait
