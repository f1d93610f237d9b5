#pragma once
// The director of the battle replay: one component on the replay object. Play builds a
// location's battle from its report's records (which scenes, the terrain, the ground figures
// scaled to the battle, the ships by tonnage into their slots); the per-frame step then runs
// the scene clock, moves the camera between scenes, makes each scene's aircraft when it
// starts, tells every figure when to act and plays the effect sounds. It reads only its
// copies of the records, draws only from the presentation stream and writes nothing back.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/action_display.h"
#include "platform/audio/audio.h"
#include "platform/render/components.h"
#include "platform/scene.h"
#include "replay/replay_figures.h"

namespace ironstrait {

class AircraftType;
class DivisionType;
class Location;
class Ship;
class WarshipType;

class ActionDisplay : public Component {
 public:
  static constexpr int SCENE_AIRCOMBAT = 0;
  static constexpr int SCENE_NAVALSTRIKE_ALLIEDSHIPS = 1;
  static constexpr int SCENE_NAVALSTRIKE_AXISSHIPS = 2;
  static constexpr int SCENE_NAVALCOMBAT = 3;
  static constexpr int SCENE_LANDCOMBAT = 4;
  static constexpr int SCENE_COUNT = 5;
  static constexpr float LERP_PERIOD = 0.5f;
  static constexpr int MAX_DISPLAY_SQNS = 1000;
  static constexpr int MAX_DISPLAY_SHIPS = 1000;
  static constexpr int MAX_DISPLAY_UNITS = 1000;
  // Ground figure templates: slots named here, every other slot a vehicle picture.
  static constexpr int LAND_AXIS_SQUAD = 0, LAND_ALLIED_SQUAD = 1, LAND_AXIS_GUN = 2,
                       LAND_ALLIED_GUN = 3, LAND_ALLIED_HORSE = 26, LAND_AXIS_HORSE = 27,
                       LAND_ALLIED_TRUCK = 28, LAND_AXIS_TRUCK = 29, LAND_BRITISH_SQUAD = 30,
                       LAND_CHINESE_SQUAD = 31, LAND_AUSTRALIAN_SQUAD = 32;

  // A task force's record as the replay keeps it: the ships it needs and who they are, so
  // nothing live is read after the hand-over. Ships are compared by identity only.
  struct ShipCopy {
    const Ship* Id = nullptr;
    const WarshipType* Type = nullptr;
    std::string Name, FullName;
  };
  struct TaskForceCopy {
    std::vector<ShipCopy> Ships, ShipLosses, ShipsThatHitMines;
    int Team = 0;
    bool Attack = false, Bombard = false, MerchantAttack = false;
    int Index = 0;
    std::string Name;
  };

  // --- inputs, set before Play ---
  // Copies of the report's records; the live squadron of a copy is cleared (what the replay
  // needs of it is kept beside it), so a replay never outlives what it points to.
  std::vector<ActionDisplaySquadron> DisplaySqn;
  std::vector<TaskForceCopy> DisplayTf;
  std::vector<ActionDisplayDivision> DisplayDvn;
  const ironstrait::Location* Location = nullptr;
  float Temperature = 0;
  float Weather = 0;
  int AttackingTeam = 1;
  int DateInt = 0;
  // Copies the three record lists into the inputs.
  void SetRecords(const std::vector<std::unique_ptr<ActionDisplaySquadron>>& squadrons,
                  const std::vector<std::unique_ptr<ActionDisplayTaskForce>>& taskForces,
                  const std::vector<std::unique_ptr<ActionDisplayDivision>>& divisions);

  // --- playing state ---
  bool PlayButton = false;
  bool Playing = false;
  float Timer = 0;
  float LerpTimer = 0;
  float DisplayTimePerScene = 3;
  int OldScene = 0;
  int CurrentScene = 0;
  bool SceneStarted = false;
  std::array<bool, SCENE_COUNT> ShowScene{};
  int LandUnitDestructionScene = SCENE_LANDCOMBAT;
  // The screen's layout in force: the replay camera widens in landscape.
  bool LandscapeLayout = false;

  // --- figure tables ---
  std::vector<SceneObject*> DisplaySqnObj;
  std::vector<ActionDisplayAircraft*> DisplaySqnAc;
  std::vector<SceneObject*> DisplayShObj;
  std::vector<ActionDisplayShip*> DisplayShSh;
  std::vector<SceneObject*> DisplayLandUnitObj;
  std::vector<ActionDisplayUnit*> DisplayLandUnit;

  // --- scene data ---
  Scene* World = nullptr;
  std::vector<const SceneObject*> AircraftType;  // by aircraft catalogue row
  std::vector<const SceneObject*> ShipType;      // by warship catalogue row
  std::vector<const SceneObject*> LandUnitType;  // by ground figure slot
  ironstrait::Camera* ActionCamera = nullptr;
  std::vector<Vector3> CameraPosition;
  std::vector<float> CameraPositionSize;
  float LandscapeCameraSizeFactor = 1.8f;
  Vector3 LandscapeCameraOffset{0, 0.45f, 0};
  Vector3 AxisForcePosition, AlliedForcePosition, CombatAxis{1, 0, 0};
  SceneObject* RootAlliedShipPosition = nullptr;
  SceneObject* RootJapaneseShipPosition = nullptr;
  std::vector<Vector3> AlliedShipPosition, JapaneseShipPosition;
  Vector3 ShipCombatAxis;
  std::vector<SceneObject*> TerrainImage;
  std::vector<SceneObject*> TerrainOverlay;
  std::vector<SceneObject*> TerrainRegular, TerrainDamaged, TerrainSnow, TerrainSnowDamaged;
  SceneObject* RainFX = nullptr;
  SceneObject* SnowFX = nullptr;
  SceneObject* GroundFX = nullptr;
  SceneObject* AlliedLanding = nullptr;
  SceneObject* JapaneseLanding = nullptr;
  SceneObject* AlliedShipping = nullptr;
  SceneObject* JapaneseShipping = nullptr;
  SceneObject* TempFX = nullptr;
  SceneObject* AircraftAudioObj = nullptr;
  SceneObject* FXAudioObj = nullptr;
  SceneObject* GroundCombatAudioObj = nullptr;
  SceneObject* HeavyGunsAudioObj = nullptr;
  SceneObject* TankAudioObj = nullptr;
  std::vector<AudioSource*> AircraftAudio, FXAudio;
  AudioSource* GroundCombatAudio = nullptr;
  AudioSource* HeavyGunsAudio = nullptr;
  AudioSource* TankAudio = nullptr;
  std::vector<std::shared_ptr<AudioClip>> BombSound, RocketSound;
  std::shared_ptr<AudioClip> KamikazeSound, NuclearSound;

  // --- operations ---
  // The creation-time set-up; runs once (on Awake, or on the first Play before it).
  void Setup();
  void Awake() override { Setup(); }
  void Update() override { Step(Scene::FrameDeltaTime()); }
  // One frame of the replay, `dt` seconds long.
  void Step(float dt);
  void ResetDisplay();
  void EndActionDisplay();
  void Play();
  int CalculateDisplayUnitCount(int raw, int groupsize) const;
  void StartScene(int s);
  void PlayFXAudio(const std::shared_ptr<AudioClip>& c, float delay, bool priority);
  void SkipActionDisplay();
  // The scene a squadron record's figure flies in; -1 for none.
  static int SceneOf(const ActionDisplaySquadron& r);

  // What the last Play worked out (read by tests and the log).
  struct Tallies {
    std::array<int, 2> Men{}, Guns{}, MenLost{}, GunsLost{}, Records{}, Squads{}, SquadsLost{},
        Trucks{}, TrucksLost{}, Horses{}, HorsesLost{}, VehicleFigures{}, GunFigures{};
    std::array<float, 2> Entrenchment{};
    float ScaleFactor = 1;
    bool GroundCombat = false;
  };
  const Tallies& LastTallies() const { return tallies_; }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ActionDisplay>(*this);
  }

 private:
  ActionDisplayUnit* CreateLandUnit(int slot, Vector3 position, int team);
  void PlaceCamera(Vector3 position, float size);
  void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
  }
  void StepAircraft(float dt, const std::array<bool, 2>& present);
  void StepShips(float dt);
  void StepGround(float dt);
  void PlaySound(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float delay);

  bool setUp_ = false;
  int landUnits_ = 0;
  int ships_ = 0;
  std::vector<bool> sqnTorpedoes_;  // whether each squadron record's live type carried them
  Tallies tallies_;
};

}  // namespace ironstrait
