/*
 * Replays a battle as a row of short scenes with figures for ground units, ships and aircraft.
 * SetRecords copies the battle's records, Play counts them into figures and marks the scenes to
 * show, and Step moves the camera and the figures on by a time step. Ground and ship figures are
 * made in Play, but aircraft wait until the camera rests in their scene. The squadron records,
 * their torpedo flags, objects and figures are parallel lists that share one index.
 * EndActionDisplay destroys the figures and drops the squadron and division records, so it belongs
 * before the next battle's SetRecords.
 */
#include "replay/action_display.h"

#include <algorithm>
#include <cmath>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/division_type.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/vehicle_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

constexpr int AXIS = Teams::AXIS;
constexpr int ALLIED = Teams::ALLIED;
constexpr int SLOT_LIMIT = 64;  // more ground figure slots than any picture table holds

// Halves go to the even neighbour, whatever the floating-point environment says.
int RoundHalfEven(float v) {
  // Works from floor, so negative values follow the same rule: 2.5 gives 2, 3.5 gives 4 and -1.5
  // gives -2.
  const float f = std::floor(v);
  const float d = v - f;
  int n = static_cast<int>(f);
  if (d > 0.5f || (d == 0.5f && (n % 2 != 0))) n += 1;
  return n;
}

// A share of a team's men; a team without men gives every nation a share of 0, never a NaN.
float Share(int part, int whole) {
  if (whole <= 0) return 0;
  return static_cast<float>(part) / static_cast<float>(whole);
}

// The names and type are copied so that later text does not have to read the ship. Id keeps the
// pointer as the ship's identity: Play and Holds compare it, and SetRecords also reads the task
// force through it.
ActionDisplay::ShipCopy CopyShip(const Ship* s) {
  ActionDisplay::ShipCopy c;
  c.Id = s;
  if (!s) return c;
  c.Type = s->Type;
  c.Name = s->Name;
  c.FullName = s->FullName();
  return c;
}

// Ships match by pointer, so two ships of the same name stay distinct.
bool Holds(const std::vector<ActionDisplay::ShipCopy>& list, const Ship* s) {
  for (const auto& c : list)
    if (c.Id == s) return true;
  return false;
}

// Searches below the figure's "Sprites" child when it has one, otherwise below the figure itself.
// A figure without the named part is left as it is.
void ShowChild(SceneObject* figure, const char* name, bool shown) {
  SceneObject* sprites = figure->FindChild("Sprites");
  SceneObject* o = (sprites ? sprites : figure)->FindDescendant(name);
  if (o) o->SetActive(shown);
}

// Between frames a destruction happens at once and changes the list of children, so the
// children are gathered before any goes.
void DestroyChildren(Scene& world, SceneObject* parent) {
  std::vector<SceneObject*> doomed;
  for (const auto& c : parent->Children()) doomed.push_back(c.get());
  for (SceneObject* c : doomed) world.Destroy(c);
}

// Brings an angle into the range above -180 up to and including 180, so that it can be compared
// with signed limits: 350 becomes -10 and -190 becomes 170.
float Normalised180(float z) {
  z = std::fmod(z, 360.0f);
  if (z <= -180) z += 360;
  if (z > 180) z -= 360;
  return z;
}

}  // namespace

// Null records are skipped in all three lists. A squadron and its torpedo flag are pushed
// together, because StepAircraft looks both up by the same index.
void ActionDisplay::SetRecords(
    const std::vector<std::unique_ptr<ActionDisplaySquadron>>& squadrons,
    const std::vector<std::unique_ptr<ActionDisplayTaskForce>>& taskForces,
    const std::vector<std::unique_ptr<ActionDisplayDivision>>& divisions) {
  DisplaySqn.clear();
  sqnTorpedoes_.clear();
  for (const auto& r : squadrons) {
    if (!r) continue;
    ActionDisplaySquadron copy = *r;
    // The live squadron is read once, here, for the one thing the replay asks of it.
    const bool torpedoes = copy.s && copy.s->Type && copy.s->Type->TorpedoLoad > 0;
    copy.s = nullptr;
    copy.Base = nullptr;
    DisplaySqn.push_back(copy);
    sqnTorpedoes_.push_back(torpedoes);
  }
  DisplayTf.clear();
  for (const auto& r : taskForces) {
    if (!r) continue;
    TaskForceCopy c;
    if (r->Ships)
      for (const Ship* s : *r->Ships) c.Ships.push_back(CopyShip(s));
    for (const Ship* s : r->ShipLosses) c.ShipLosses.push_back(CopyShip(s));
    for (const Ship* s : r->ShipsThatHitMines) c.ShipsThatHitMines.push_back(CopyShip(s));
    c.Team = r->Team;
    c.Attack = r->Attack;
    c.Bombard = r->Bombard;
    c.MerchantAttack = r->MerchantAttack;
    c.Index = r->Index;
    // A task force's name is reached through one of its ships, first a surviving one, then a lost
    // one. When neither leads to a task force, the record's number stands in, as in "#3".
    const Ship* any = !c.Ships.empty()        ? c.Ships.front().Id
                      : !c.ShipLosses.empty() ? c.ShipLosses.front().Id
                                              : nullptr;
    c.Name = any && any->TaskForce ? any->TaskForce->Name : "#" + std::to_string(r->Index);
    DisplayTf.push_back(std::move(c));
  }
  DisplayDvn.clear();
  for (const auto& r : divisions)
    if (r) DisplayDvn.push_back(*r);
}

// Runs its body once, however often Play and EndActionDisplay call it. It reads the slot
// positions, terrain pictures and sound sources out of the scene objects, so those must be in
// place before the first call.
void ActionDisplay::Setup() {
  if (setUp_) return;
  setUp_ = true;
  // Ships sail along the ground battle's axis mirrored left to right.
  ShipCombatAxis = Vector3{-CombatAxis.x, CombatAxis.y, CombatAxis.z};
  ResetDisplay();
  if (static_cast<int>(AircraftType.size()) < AircraftDictionary::AcType.size())
    Log::Error("WARNING: Not enough aircraft types in ActionDisplay list!");
  if (static_cast<int>(ShipType.size()) < ShipDictionary::ShType.size())
    Log::Error("WARNING: Not enough ship types in ActionDisplay list!");
  // The order of the children is the order in which Play fills the slots, so the heaviest ship of
  // a side goes to the first child.
  AlliedShipPosition.clear();
  JapaneseShipPosition.clear();
  if (RootAlliedShipPosition)
    for (const auto& c : RootAlliedShipPosition->Children())
      AlliedShipPosition.push_back(c->LocalPosition);
  if (RootJapaneseShipPosition)
    for (const auto& c : RootJapaneseShipPosition->Children())
      JapaneseShipPosition.push_back(c->LocalPosition);
  if (SceneObject* terrains = Owner() ? Owner()->FindChild("Terrains") : nullptr) {
    TerrainImage.clear();
    for (const auto& c : terrains->Children()) TerrainImage.push_back(c.get());
  }
  // One object may carry several audio sources. They are gathered in component order, which is
  // also the order in which a free one is looked for.
  auto sources = [](SceneObject* o) {
    std::vector<AudioSource*> out;
    if (o)
      for (const auto& c : o->Components())
        if (auto* a = dynamic_cast<AudioSource*>(c.get())) out.push_back(a);
    return out;
  };
  AircraftAudio = sources(AircraftAudioObj);
  FXAudio = sources(FXAudioObj);
  auto single = [](SceneObject* o) { return o ? o->GetComponent<AudioSource>() : nullptr; };
  GroundCombatAudio = single(GroundCombatAudioObj);
  HeavyGunsAudio = single(HeavyGunsAudioObj);
  TankAudio = single(TankAudioObj);
}

// Forgets the aircraft and ship figures without destroying them, so EndActionDisplay destroys them
// first. Play does not reset ships_ itself, so the ship count starts from 0 through this call.
void ActionDisplay::ResetDisplay() {
  DisplaySqnObj.assign(MAX_DISPLAY_SQNS, nullptr);
  DisplaySqnAc.assign(MAX_DISPLAY_SQNS, nullptr);
  DisplayShObj.assign(MAX_DISPLAY_SHIPS, nullptr);
  DisplayShSh.assign(MAX_DISPLAY_SHIPS, nullptr);
  ships_ = 0;
  if (TempFX && World) DestroyChildren(*World, TempFX);
}

void ActionDisplay::EndActionDisplay() {
  Setup();
  if (World) {
    for (SceneObject*& o : DisplayLandUnitObj)
      if (o) World->Destroy(o), o = nullptr;
    for (SceneObject*& o : DisplaySqnObj)
      if (o) World->Destroy(o), o = nullptr;
    for (SceneObject*& o : DisplayShObj)
      if (o) World->Destroy(o), o = nullptr;
    if (SceneObject* temp = Owner() ? Owner()->FindChild("TemporaryEffects") : nullptr)
      DestroyChildren(*World, temp);
  }
  // The unit components belong to the objects destroyed above, so their pointers are cleared at
  // the same size.
  DisplayLandUnit.assign(DisplayLandUnit.size(), nullptr);
  landUnits_ = 0;
  // A new battle's records come with the next hand-over.
  DisplaySqn.clear();
  sqnTorpedoes_.clear();
  DisplayDvn.clear();
  ResetDisplay();
}

// Any non-zero number gets at least one figure, and a full group adds another: with a group size
// of 2500, 1 gives 1, 2499 gives 1 and 2500 gives 2. At an ocean location there are no ground
// figures, so the count is 0.
int ActionDisplay::CalculateDisplayUnitCount(int raw, int groupsize) const {
  if (raw == 0 || (Location && Location->Ocean) || groupsize <= 0) return 0;
  return raw / groupsize + 1;
}

// Ship attackers appear over the enemy's ships and interceptors over their own side's, so both
// meet in the same scene: an Axis naval strike and the Allied fighters against it share the Allied
// ships' scene. A role without a scene gives -1, and the squadron gets no figure.
int ActionDisplay::SceneOf(const ActionDisplaySquadron& r) {
  using S = ActionDisplaySquadron;
  switch (r.Role) {
    case S::ROLE_CAP:
      return SCENE_AIRCOMBAT;
    case S::ROLE_NAVALSTRIKE:
    case S::ROLE_KAMIKAZE:
    case S::ROLE_MINE_DROP:
      return r.Team == AXIS ? SCENE_NAVALSTRIKE_ALLIEDSHIPS : SCENE_NAVALSTRIKE_AXISSHIPS;
    case S::ROLE_INTERCEPT_NAVALSTRIKE:
      return r.Team == AXIS ? SCENE_NAVALSTRIKE_AXISSHIPS : SCENE_NAVALSTRIKE_ALLIEDSHIPS;
    case S::ROLE_STRIKE:
    case S::ROLE_NUCLEARSTRIKE:
    case S::ROLE_INTERCEPT_STRIKE:
    case S::ROLE_RECON:
    case S::ROLE_PARADROP:
      return SCENE_LANDCOMBAT;
    default:
      return -1;
  }
}

// Returns nullptr when the figure limit is reached or the template cannot be used, so callers
// check the result. Play must have sized both land unit lists to MAX_DISPLAY_UNITS before the
// first call, as the figure is stored by index.
ActionDisplayUnit* ActionDisplay::CreateLandUnit(int slot, Vector3 position, int team) {
  if (landUnits_ >= MAX_DISPLAY_UNITS || !World || !Owner()) return nullptr;
  const SceneObject* templ =
      slot >= 0 && slot < static_cast<int>(LandUnitType.size()) ? LandUnitType[slot] : nullptr;
  if (!templ) {
    Log::Warning("Action display: no ground figure template in slot " + std::to_string(slot) +
                 "; figure left out");
    return nullptr;
  }
  SceneObject* o = World->Instantiate(*templ, Owner());
  o->SetActive(true);
  o->LocalPosition = position;
  auto* unit = o->GetComponent<ActionDisplayUnit>();
  if (!unit) {
    Log::Warning("Action display: ground figure template " + templ->Name +
                 " has no figure component; figure left out");
    World->Destroy(o);
    return nullptr;
  }
  // World is set before Init runs. Team follows Init, and the callers set fate, role and
  // entrenchment after that.
  unit->World = World;
  DisplayLandUnitObj[static_cast<size_t>(landUnits_)] = o;
  DisplayLandUnit[static_cast<size_t>(landUnits_)] = unit;
  ++landUnits_;
  unit->Init();
  unit->Team = team;
  return unit;
}

void ActionDisplay::PlaceCamera(Vector3 position, float size) {
  if (!ActionCamera) return;
  ActionCamera->Owner()->LocalPosition = position;
  ActionCamera->OrthographicSize = size;
}

// Builds the replay from the copied records, and the order of the steps matters. Landings and
// shipping must be shown before the ships are placed, because they take up ship slots, and all
// scenes must be marked before the camera picks the first.
void ActionDisplay::Play() {
  Setup();
  using D = ActionDisplayDivision;
  using Q = ActionDisplaySquadron;
  Log::Info("Starting action display, date=" + std::to_string(DateInt));
  Playing = true;
  Timer = DisplayTimePerScene;

  // 2. Everything optional starts hidden.
  for (SceneObject* o :
       {GroundFX, AlliedLanding, JapaneseLanding, AlliedShipping, JapaneseShipping})
    Show(o, false);
  for (SceneObject* o : TerrainImage) Show(o, false);
  for (SceneObject* o : TerrainOverlay) Show(o, false);

  // 3. Terrain.
  const bool snow = Temperature < 0.5f;
  const bool damaged = Location && Location->Damage >= 50;
  const std::vector<SceneObject*>* set = nullptr;
  if (snow) {
    set = damaged ? &TerrainSnowDamaged : &TerrainSnow;
  } else {
    // Overlays appear only without snow, and are picked by comparing the object's name with the
    // location's overlay name.
    if (Location && !Location->TerrainOverlay.empty())
      for (SceneObject* o : TerrainOverlay)
        if (o && o->Name == Location->TerrainOverlay) Show(o, true);
    set = damaged ? &TerrainDamaged : &TerrainRegular;
  }
  // Without a location the first picture of the chosen set is used.
  const int terrain = Location ? Location->TerrainImageIndex : 0;
  if (terrain >= 0 && terrain < static_cast<int>(set->size()))
    Show((*set)[static_cast<size_t>(terrain)], true);
  else
    Log::Warning("Action display: no terrain picture " + std::to_string(terrain));

  // 4. Weather.
  if (Weather <= 30) {
    Show(SnowFX, snow);
    Show(RainFX, !snow);
  } else {
    Show(SnowFX, false);
    Show(RainFX, false);
  }

  // 5, 6. Scenes marked by the squadrons.
  ShowScene.fill(false);
  for (const Q& r : DisplaySqn) {
    const int s = SceneOf(r);
    if (s >= 0) ShowScene[static_cast<size_t>(s)] = true;
    // The merchant ships under attack belong to the other side, so an Axis raid shows Allied
    // shipping.
    if (r.MerchantAttack) Show(r.Team == AXIS ? AlliedShipping : JapaneseShipping, true);
  }

  // 7. Division tallies.
  Tallies t;
  std::array<int, Nations::NATION_COUNT> nationMen{};
  std::array<std::array<int, SLOT_LIMIT>, 2> armour{}, armourLost{};
  const bool ocean = Location && Location->Ocean;
  for (const D& r : DisplayDvn) {
    const int team = r.Team == AXIS ? AXIS : ALLIED;
    // Divisions still aboard ships take no part on land. They stay out of the ground tallies and
    // further down only bring up their side's shipping.
    if (r.Role != D::ROLE_ABOARD_SHIPS) {
      GameLimits::Sum(t.Men[team], r.Strength);
      GameLimits::Sum(t.Guns[team], r.Guns);
      GameLimits::Sum(t.MenLost[team], r.Losses_Men);
      GameLimits::Sum(t.GunsLost[team], r.Losses_Guns);
      t.Entrenchment[team] += r.Entrenchment;
      t.Records[team] += 1;
      if (Nations::IsNation(r.Nationality))
        GameLimits::Sum(nationMen[static_cast<size_t>(r.Nationality)], r.Strength);
      // The vehicle depends on the division type and the battle's date. Its display index picks
      // the figure slot, and armour without a usable slot is logged and not drawn.
      const VehicleType* vehicle = r.Type ? r.Type->GetVehicle(DateInt) : nullptr;
      const int slot = vehicle ? vehicle->ActionDisplayIndex : -1;
      if (slot >= 0 && slot < SLOT_LIMIT) {
        GameLimits::Sum(armour[team][static_cast<size_t>(slot)], r.Armour);
        GameLimits::Sum(armourLost[team][static_cast<size_t>(slot)], r.Losses_Armour);
      } else if (r.Armour > 0) {
        Log::Warning("Action display: no vehicle picture for division " + std::to_string(r.Index));
      }
      // A skirmishing division's strength also counts as men for the other side, so there is
      // ground combat even with no enemy division recorded. 1 - team works because the two team
      // values are 0 and 1. These men enter no nation's tally, so extra Allied figures fall back
      // to the general squad.
      if (r.Role == D::ROLE_SKIRMISHING) {
        ShowScene[SCENE_LANDCOMBAT] = true;
        GameLimits::Sum(t.Men[1 - team], r.Strength);
      }
      if (!ocean && r.Type) {
        const bool truck = r.Type->MovementType == DivisionType::MOVEMENT_TRUCK;
        const bool horse = r.Type->MovementType == DivisionType::MOVEMENT_HORSE;
        // The division's transport counts as lost when its losses exceed half its strength.
        // Dividing by 2.0f keeps the half: at strength 101 the limit is 50.5, so 51 men lost is
        // enough.
        const bool lost = r.Losses_Men > r.Strength / 2.0f;
        // Transport is counted per division, not by size: one truck or horse figure for a division
        // of more than 100 men.
        if (truck && r.Strength > 100) {
          t.Trucks[team] += 1;
          if (lost) t.TrucksLost[team] += 1;
        } else if (horse && r.Strength > 100) {
          t.Horses[team] += 1;
          if (lost) t.HorsesLost[team] += 1;
        }
      }
    }
    if (r.Role == D::ROLE_LANDING) {
      Show(team == ALLIED ? AlliedLanding : JapaneseLanding, true);
      ShowScene[SCENE_NAVALCOMBAT] = true;
    } else if (r.Role == D::ROLE_LEAVING || r.Role == D::ROLE_ABOARD_SHIPS) {
      Show(team == ALLIED ? AlliedShipping : JapaneseShipping, true);
      ShowScene[SCENE_NAVALCOMBAT] = true;
    }
  }

  // 8 - 10. Entrenchment, ground combat and the scale.
  for (int team : {AXIS, ALLIED})
    t.Entrenchment[team] = t.Records[team] > 0 ? t.Entrenchment[team] / t.Records[team] : 0;
  t.GroundCombat = t.Men[AXIS] > 0 && t.Men[ALLIED] > 0;
  if (t.GroundCombat) Log::Info("GroundCombat: TRUE");
  // The scale keeps big battles within a limited number of figures. 100000 men in all give 2.5, so
  // a squad figure stands for 6250 men and a vehicle or gun figure for 62. Up to 40000 men the
  // groups stay at 2500 and 25, and from 200000 on they stay at 12500 and 125.
  float scale = static_cast<float>(t.Men[AXIS] + t.Men[ALLIED]) / 40000.0f;
  scale = std::clamp(scale, 1.0f, 5.0f);
  t.ScaleFactor = scale;
  Log::Info("Scale Factor: " + std::to_string(scale));
  Log::Info(std::string("Combat? ") + (t.GroundCombat ? "True" : "False"));

  // 11 - 14. Figure counts.
  const int squadSize = static_cast<int>(std::floor(scale * 2500));
  const int vehicleGroup = static_cast<int>(std::floor(scale * 25));
  for (int team : {AXIS, ALLIED}) {
    t.Squads[team] = CalculateDisplayUnitCount(t.Men[team], squadSize);
    t.SquadsLost[team] = CalculateDisplayUnitCount(t.MenLost[team], squadSize);
  }
  Log::Info("Axis have " + std::to_string(t.Squads[AXIS]) + " squads, Allies " +
            std::to_string(t.Squads[ALLIED]));
  // The nations' shares are rounded one by one, so they need not add up to the team's squads. Two
  // equal nations in a team of 5 squads get 2 each, and the fifth figure is a general Allied one.
  std::array<int, Nations::NATION_COUNT> nationSquads{};
  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    const int team = Nations::GetTeam(n) == AXIS ? AXIS : ALLIED;
    const float share = Share(nationMen[static_cast<size_t>(n)], t.Men[team]);
    nationSquads[static_cast<size_t>(n)] =
        RoundHalfEven(share * static_cast<float>(t.Squads[team]));
    if (share > 0)
      Log::Info("    " + Nations::GetName(n) + " have " +
                std::to_string(nationSquads[static_cast<size_t>(n)]) + " squads");
  }
  std::array<std::array<int, SLOT_LIMIT>, 2> vehicles{}, vehiclesLost{};
  std::array<int, 2> guns{}, gunsLost{};
  for (int team : {AXIS, ALLIED}) {
    // Each vehicle slot is grouped separately, so a single vehicle of one kind still gets its own
    // figure beside a large force of another.
    for (int slot = 0; slot < SLOT_LIMIT; slot++) {
      vehicles[team][slot] = CalculateDisplayUnitCount(armour[team][slot], vehicleGroup);
      vehiclesLost[team][slot] = CalculateDisplayUnitCount(armourLost[team][slot], vehicleGroup);
      t.VehicleFigures[team] += vehicles[team][slot];
    }
    guns[team] = CalculateDisplayUnitCount(t.Guns[team], vehicleGroup);
    gunsLost[team] = CalculateDisplayUnitCount(t.GunsLost[team], vehicleGroup);
    t.GunFigures[team] = guns[team];
  }

  // 15, 16. Ground figures.
  DisplayLandUnitObj.assign(MAX_DISPLAY_UNITS, nullptr);
  DisplayLandUnit.assign(MAX_DISPLAY_UNITS, nullptr);
  landUnits_ = 0;
  // The combat axis turned by a quarter, used to spread the Axis squads across the line of attack.
  const Vector3 side{CombatAxis.y, -CombatAxis.x, 0};
  auto jitter = [](Vector3 centre) {
    const float x = PresentationRandom::Range(-0.6f, 0.6f);
    const float y = PresentationRandom::Range(-0.6f, 0.6f);
    return Vector3{centre.x + x, centre.y + y, centre.z};
  };
  auto forceOf = [&](int team) { return team == AXIS ? AxisForcePosition : AlliedForcePosition; };
  // Sets a squad's fate and stance. Only the attacker in a real ground battle advances; without
  // one both sides entrench, whichever team is named as the attacker.
  auto squad = [&](int team, int slot, Vector3 at, bool doomed) {
    ActionDisplayUnit* u = CreateLandUnit(slot, at, team);
    if (!u) return;
    if (doomed) u->Fate = ActionDisplayUnit::FATE_DESTROYED;
    if (t.GroundCombat && AttackingTeam == team)
      u->Role = ActionDisplayUnit::ROLE_ATTACKING;
    else
      u->SetupEntrenchment(t.Entrenchment[team]);
  };
  // Axis squads form a line, at most 0.2 along the combat axis and 0.6 to either side of it. The
  // first SquadsLost figures of the count are the doomed ones.
  for (int k = 0; k < t.Squads[AXIS]; k++) {
    const float a = PresentationRandom::Range(-0.2f, 0.2f);
    const float b = PresentationRandom::Range(-0.6f, 0.6f);
    const Vector3 at{AxisForcePosition.x + a * CombatAxis.x + b * side.x,
                     AxisForcePosition.y + a * CombatAxis.y + b * side.y, AxisForcePosition.z};
    squad(AXIS, LAND_AXIS_SQUAD, at, k < t.SquadsLost[AXIS]);
  }
  for (int k = 0; k < t.Squads[ALLIED]; k++) {
    const Vector3 at = jitter(AlliedForcePosition);
    int slot = LAND_ALLIED_SQUAD;
    // Takes one squad from the first Allied nation that has any left, in order of nation number,
    // and that nation decides the figure. Once the nations' squads are used up, the remaining
    // figures keep the general Allied squad.
    for (int n = 0; n < Nations::NATION_COUNT; n++) {
      if (Nations::GetTeam(n) != ALLIED || nationSquads[static_cast<size_t>(n)] <= 0) continue;
      nationSquads[static_cast<size_t>(n)] -= 1;
      if (n == Nations::BRITAIN || n == Nations::NEW_ZEALAND)
        slot = LAND_BRITISH_SQUAD;
      else if (n == Nations::REPUBLIC_OF_CHINA || n == Nations::COMMUNIST_CHINA ||
               n == Nations::USSR || n == Nations::MONGOLIA)
        slot = LAND_CHINESE_SQUAD;
      else if (n == Nations::AUSTRALIA)
        slot = LAND_AUSTRALIAN_SQUAD;
      break;
    }
    squad(ALLIED, slot, at, k < t.SquadsLost[ALLIED]);
  }
  auto moved = [](ActionDisplayUnit* u, Vector3 axis, float by) {
    if (u) u->Owner()->Translate(axis.x * by, axis.y * by);
  };
  // A vehicle's display index is used directly as an index into LandUnitType, the same table that
  // holds the squads, guns, trucks and horses.
  for (int slot = 0; slot < SLOT_LIMIT; slot++) {
    for (int team : {AXIS, ALLIED}) {
      for (int k = 0; k < vehicles[team][slot]; k++) {
        ActionDisplayUnit* u = CreateLandUnit(slot, jitter(forceOf(team)), team);
        if (!u) continue;
        if (k < vehiclesLost[team][slot]) u->Fate = ActionDisplayUnit::FATE_DESTROYED;
        if (team == AttackingTeam) {
          u->Role = ActionDisplayUnit::ROLE_ATTACKING;
          // Attacking vehicles start back from the line, faster ones further. The sign is the
          // opposite of their advance in StepGround, so they drive up to the line and past it.
          moved(u, CombatAxis, (team == AXIS ? -0.08f : 0.08f) * u->Speed);
        } else {
          u->DisableTracks();
          u->SetupEntrenchment(t.Entrenchment[team]);
        }
      }
    }
  }
  // Places guns, trucks and horses behind their side's line: negative offsets for the Axis,
  // positive for the Allies. Unless their side attacks, guns dig in, while trucks and horses keep
  // the stance they were created with.
  auto support = [&](int team, int slot, int count, int lost, float offset, bool entrench) {
    for (int k = 0; k < count; k++) {
      ActionDisplayUnit* u = CreateLandUnit(slot, jitter(forceOf(team)), team);
      if (!u) continue;
      moved(u, CombatAxis, offset);
      if (k < lost) u->Fate = ActionDisplayUnit::FATE_DESTROYED;
      if (team == AttackingTeam)
        u->Role = ActionDisplayUnit::ROLE_ATTACKING;
      else if (entrench)
        u->SetupEntrenchment(t.Entrenchment[team]);
    }
  };
  support(AXIS, LAND_AXIS_GUN, guns[AXIS], gunsLost[AXIS], -0.4f, true);
  support(ALLIED, LAND_ALLIED_GUN, guns[ALLIED], gunsLost[ALLIED], 0.4f, true);
  support(AXIS, LAND_AXIS_TRUCK, t.Trucks[AXIS], t.TrucksLost[AXIS], -0.4f, false);
  support(ALLIED, LAND_ALLIED_TRUCK, t.Trucks[ALLIED], t.TrucksLost[ALLIED], 0.4f, false);
  support(AXIS, LAND_AXIS_HORSE, t.Horses[AXIS], t.HorsesLost[AXIS], -0.6f, false);
  support(ALLIED, LAND_ALLIED_HORSE, t.Horses[ALLIED], t.HorsesLost[ALLIED], 0.6f, false);
  // This has to follow the creation of the last ground figure, or later ones would go on firing.
  if (!t.GroundCombat)
    for (ActionDisplayUnit* u : DisplayLandUnit)
      if (u) u->StopFiring();

  // 17. Task forces that raided shipping or struck mines.
  for (const TaskForceCopy& r : DisplayTf) {
    if (r.MerchantAttack) {
      Show(r.Team == ALLIED ? JapaneseShipping : AlliedShipping, true);
      ShowScene[SCENE_NAVALCOMBAT] = true;
    }
    if (!r.ShipsThatHitMines.empty()) ShowScene[SCENE_NAVALCOMBAT] = true;
  }

  // 18. The ground battle's effects and loops.
  if (t.GroundCombat) {
    Show(GroundFX, true);
    // The loop starts at a random place, so that replays do not open with the same sound. The
    // lower bound of 1 keeps the range from being empty for a clip without samples.
    if (GroundCombatAudio && GroundCombatAudio->clip) {
      const int samples = std::max(1, GroundCombatAudio->clip->samples());
      GroundCombatAudio->SetTimeSamples(PresentationRandom::Range(0, samples));
      GroundCombatAudio->Play();
    }
    const int attacker = AttackingTeam == AXIS ? AXIS : ALLIED;
    // Tank noise follows the attacker's vehicles, while the heavy guns below need just one vehicle
    // or gun figure on either side.
    if (TankAudio && t.VehicleFigures[attacker] >= 1) TankAudio->Play();
    const int heavy = t.VehicleFigures[AXIS] + t.VehicleFigures[ALLIED] + t.GunFigures[AXIS] +
                      t.GunFigures[ALLIED];
    if (HeavyGunsAudio && heavy >= 1) {
      const float length = HeavyGunsAudio->clip ? HeavyGunsAudio->clip->length() : 0.0f;
      HeavyGunsAudio->SetTime(PresentationRandom::Range(0.0f, length));
      HeavyGunsAudio->Play();
    }
    ShowScene[SCENE_LANDCOMBAT] = true;
  }

  // 19.
  for (const TaskForceCopy& r : DisplayTf)
    if (r.Attack || r.Bombard) ShowScene[SCENE_NAVALCOMBAT] = true;

  // 20. Ships, heaviest first, into each side's slots.
  Log::Info("Setting up ships...");
  std::array<int, 2> nextSlot{0, 0};
  // Each pass scans the surviving and lost ships for the heaviest not yet handled. Ships are
  // remembered by Id, so one that stands in both lists is drawn once. On equal tonnage the ship
  // found first wins, and ships without a type are passed over.
  std::vector<const Ship*> handled;
  while (true) {
    const TaskForceCopy* bestTf = nullptr;
    const ShipCopy* best = nullptr;
    for (const TaskForceCopy& r : DisplayTf) {
      for (const auto* list : {&r.Ships, &r.ShipLosses}) {
        for (const ShipCopy& s : *list) {
          if (!s.Type || std::find(handled.begin(), handled.end(), s.Id) != handled.end()) continue;
          if (!best || s.Type->Tonnage > best->Type->Tonnage) {
            best = &s;
            bestTf = &r;
          }
        }
      }
    }
    if (!best) break;
    // Marked before any of the checks below can skip the ship. Otherwise the next pass would pick
    // it again and the loop would not end.
    handled.push_back(best->Id);
    Log::Info("Biggest remaining ship is in TF " + bestTf->Name + " ship - " + best->FullName);
    const int team = bestTf->Team == AXIS ? AXIS : ALLIED;
    const std::vector<Vector3>& slots = team == AXIS ? JapaneseShipPosition : AlliedShipPosition;
    // A full side does not end the loop, because the other side may still have free slots for
    // lighter ships.
    if (nextSlot[team] >= static_cast<int>(slots.size())) {
      Log::Info("No room to add more ships to action display");
      continue;
    }
    if (ships_ >= MAX_DISPLAY_SHIPS) continue;
    Log::Info("Instantiating ship of type " + best->Type->Name + " in position " +
              std::to_string(nextSlot[team]));
    const int row = best->Type->DictionaryIndex;
    const SceneObject* templ =
        row >= 0 && row < static_cast<int>(ShipType.size()) ? ShipType[row] : nullptr;
    // A ship left out here or below uses up no slot, since nextSlot moves on only after a figure
    // has been placed.
    if (!templ || !World || !Owner()) {
      Log::Warning("Action display: no ship template for " + best->Type->Name + "; ship left out");
      continue;
    }
    SceneObject* o = World->Instantiate(*templ, Owner());
    o->SetActive(true);
    auto* sh = o->GetComponent<ActionDisplayShip>();
    if (!sh) {
      Log::Warning("Action display: ship template " + templ->Name + " has no ship figure");
      World->Destroy(o);
      continue;
    }
    sh->World = World;
    DisplayShObj[static_cast<size_t>(ships_)] = o;
    DisplayShSh[static_cast<size_t>(ships_)] = sh;
    ++ships_;
    sh->ClassName = best->Type->Name;
    sh->Direction = team == AXIS ? 1 : -1;
    ShowChild(o, "TopRight", team == AXIS);
    ShowChild(o, "BottomLeft", team != AXIS);
    sh->AttackMode = bestTf->Attack;
    sh->BombardMode = bestTf->Bombard;
    if (Holds(bestTf->ShipsThatHitMines, best->Id)) {
      Log::Info(best->Name + " will hit a mine");
      sh->HitsMine = true;
    }
    sh->Fate = Holds(bestTf->ShipLosses, best->Id) ? ActionDisplayShip::FATE_SUNK
                                                   : ActionDisplayShip::FATE_OK;
    o->LocalPosition = slots[static_cast<size_t>(nextSlot[team])];
    // Ships start 1.2 units behind their slot and sail towards it in StepShips at 0.09 a second,
    // which would take about 13 seconds.
    const float by = static_cast<float>(sh->Direction) * -1.2f;
    o->Translate(ShipCombatAxis.x * by, ShipCombatAxis.y * by);
    if (SceneObject* wake = o->FindChild("Wake"))
      if (auto* p = wake->GetComponent<ParticleSystem>()) p->Play();
    nextSlot[team] += 1;
    // Whether a set piece is in the way is read from the objects themselves, as shown or hidden by
    // the earlier steps.
    const bool setPiece = team == AXIS ? (JapaneseLanding && JapaneseLanding->ActiveSelf()) ||
                                             (JapaneseShipping && JapaneseShipping->ActiveSelf())
                                       : (AlliedLanding && AlliedLanding->ActiveSelf()) ||
                                             (AlliedShipping && AlliedShipping->ActiveSelf());
    // Slots count from 0. After an Axis ship in slot 4, c is 5, so with a set piece shown the next
    // ship goes to slot 6. On the Allied side a ship in slot 1 sends the next to slot 3.
    const int c = nextSlot[team];
    // The set pieces stand in these slots when they are shown.
    if (setPiece && (team == AXIS ? (c == 5 || c == 7 || c == 10) : (c == 2 || c == 7 || c == 10)))
      nextSlot[team] += 1;
  }

  // 21. Camera on the first scene.
  CurrentScene = SCENE_COUNT;
  for (int s = 0; s < SCENE_COUNT; s++) {
    if (ShowScene[static_cast<size_t>(s)]) {
      CurrentScene = s;
      break;
    }
  }
  if (CurrentScene < SCENE_COUNT && CurrentScene < static_cast<int>(CameraPosition.size()) &&
      CurrentScene < static_cast<int>(CameraPositionSize.size()))
    PlaceCamera(CameraPosition[static_cast<size_t>(CurrentScene)],
                CameraPositionSize[static_cast<size_t>(CurrentScene)]);
  // Where the camera will rest in each shown scene, so that the pictures it will see there
  // are rasterised before it arrives rather than on the way.
  if (ActionCamera) {
    ActionCamera->UpcomingViews.clear();
    const size_t cams = std::min(CameraPosition.size(), CameraPositionSize.size());
    for (size_t s = 0; s < cams && s < ShowScene.size(); s++) {
      if (!ShowScene[s]) continue;
      Vector3 pos = CameraPosition[s];
      float size = CameraPositionSize[s];
      // The same shift and scaling as in Step. The two must agree, or the views prepared here
      // would not be the ones the camera reaches.
      if (LandscapeLayout) {
        size *= LandscapeCameraSizeFactor;
        pos = Vector3{pos.x + LandscapeCameraOffset.x, pos.y + LandscapeCameraOffset.y,
                      pos.z + LandscapeCameraOffset.z};
      }
      ActionCamera->UpcomingViews.push_back(Camera::View{pos, size});
    }
  }
  tallies_ = t;
}

void ActionDisplay::SkipActionDisplay() {
  // The figures stay in the world after a skip; EndActionDisplay removes them.
  Timer = -1;
  SceneStarted = false;
  // A skip ends the replay whatever runs first in the frame.
  Playing = false;
}

void ActionDisplay::PlaySound(AudioSource* source, const std::shared_ptr<AudioClip>& clip,
                              float delay) {
  // A small random change of pitch keeps repeated clips from sounding identical.
  source->SetPitch(PresentationRandom::Range(0.9f, 1.1f));
  source->clip = clip;
  if (delay > 0)
    source->PlayDelayed(delay);
  else
    source->Play();
}

// Plays the clip on the first idle source among the first 13. When those are busy, an ordinary
// sound is dropped, while a priority sound stops a randomly chosen source and takes it over.
void ActionDisplay::PlayFXAudio(const std::shared_ptr<AudioClip>& c, float delay, bool priority) {
  if (!c) return;
  const size_t looked = std::min<size_t>(FXAudio.size(), 13);
  for (size_t i = 0; i < looked; i++) {
    if (!FXAudio[i]->isPlaying()) {
      PlaySound(FXAudio[i], c, delay);
      return;
    }
  }
  if (!priority || FXAudio.empty()) return;
  AudioSource* taken =
      FXAudio[static_cast<size_t>(PresentationRandom::Range(0, static_cast<int>(FXAudio.size())))];
  taken->Stop();
  PlaySound(taken, c, delay);
}

// Creates the scene's aircraft and switches the flak. Step calls it once per scene, after the
// camera has come to rest, because the aircraft are placed relative to the camera's position.
void ActionDisplay::StartScene(int s) {
  int busy = 0;
  const Vector3 camera = ActionCamera ? ActionCamera->Owner()->LocalPosition : Vector3{};
  for (size_t i = 0; i < DisplaySqn.size() && i < static_cast<size_t>(MAX_DISPLAY_SQNS); i++) {
    const ActionDisplaySquadron& r = DisplaySqn[i];
    if (SceneOf(r) != s || s == SCENE_NAVALCOMBAT) continue;
    const int row = r.Type ? r.Type->DictionaryIndex : -1;
    const SceneObject* templ =
        row >= 0 && row < static_cast<int>(AircraftType.size()) ? AircraftType[row] : nullptr;
    if (!templ || !World || !Owner()) {
      Log::Warning("Action display: no aircraft template for squadron " + std::to_string(r.Index) +
                   "; figure left out");
      continue;
    }
    SceneObject* o = World->Instantiate(*templ, Owner());
    o->SetActive(true);
    auto* ac = o->GetComponent<ActionDisplayAircraft>();
    if (!ac) {
      Log::Warning("Action display: aircraft template " + templ->Name + " has no figure");
      World->Destroy(o);
      continue;
    }
    // Stored under the record's own index, not packed together, so that StepAircraft finds the
    // record belonging to a figure. Squadrons left out keep a null entry.
    DisplaySqnObj[i] = o;
    DisplaySqnAc[i] = ac;
    // r.Type cannot be null here, since a template was found through its dictionary index.
    Log::Info("Sqn " + std::to_string(r.Index) + " (" + r.Type->Name + ") has role " +
              std::to_string(r.Role));
    ac->World = World;
    ac->AcType = r.Type;
    ac->Scene = s;
    ac->TempFX = TempFX;
    const int d = r.Team == AXIS ? 1 : -1;
    ShowChild(o, "TopRight", d == 1);
    ShowChild(o, "BottomLeft", d != 1);
    if (d == -1) ac->Direction = -1;
    // The distance is 5 to 7 units in the air combat scene and half that, 2.5 to 3.5, in the
    // others, where the figures are also drawn at half the size.
    float dist = PresentationRandom::Range(0.0f, 2.0f) + 5;
    if (s == SCENE_AIRCOMBAT) {
      o->LocalScale = Vector3{0.84f, 0.84f, 1};
      ac->Altitude = 3;
    } else {
      o->LocalScale = Vector3{0.42f, 0.42f, 1};
      dist *= 0.5f;
    }
    const float spread = PresentationRandom::Range(-0.5f, 1.8f);
    // Places the aircraft on a line sloping at 30 degrees (cosine 0.866, sine 0.5), Axis to the
    // upper left of the camera and Allies to the lower right. An Axis aircraft at distance 6
    // without spread starts 5.2 left of the camera and 3.25 above it.
    o->LocalPosition = Vector3{camera.x + (-d * 0.8660254f * dist + spread),
                               camera.y + (d * dist * 0.5f + 0.25f), camera.z - 1};
    if (r.Role == ActionDisplaySquadron::ROLE_KAMIKAZE) {
      o->LocalRotation -= 10;
      o->LocalScale = Vector3{0.35f, 0.35f, 1};
      o->Translate(0.2f, 0.2f);
    } else if (r.Role == ActionDisplaySquadron::ROLE_PARADROP) {
      o->Translate(0, -0.2f * d);
    } else if (r.Role == ActionDisplaySquadron::ROLE_NUCLEARSTRIKE) {
      o->Translate(0, -0.25f);
    }
    ac->Fate = r.Fate;
    // The sign of the speed carries the direction of flight, so StepAircraft needs no separate
    // case for the Allies.
    ac->Speed = (CurrentScene == SCENE_AIRCOMBAT ? 0.01f : 0.0066f) * static_cast<float>(d);
    if (r.Role == ActionDisplaySquadron::ROLE_KAMIKAZE &&
        r.Fate == ActionDisplaySquadron::FATE_SUCCESS)
      ac->Speed *= 1.4f;
    // Limits the engine sounds, as `busy` adds up over all aircraft of the scene. With idle
    // sources at the start, the second aircraft passes one busy source and the third two more,
    // making 3. The fourth raises it to 4 and stops looking, so three engines are heard.
    for (size_t j = 0; j < AircraftAudio.size(); j++) {
      AudioSource* source = AircraftAudio[j];
      if (!source->isPlaying()) {
        source->SetPitch(PresentationRandom::Range(0.9f, 1.1f));
        source->clip = ac->EngineSound;
        source->SetVolume(0.8f);
        source->Play();
        Log::Info("Playing source " + std::to_string(j));
        break;
      }
      busy += 1;
      if (busy > 3) break;
    }
  }
  // Turns flak on or off for the ships facing one way: direction 1 is the Axis, -1 the Allies. In
  // a naval strike scene the side under attack fires and the other falls silent.
  auto flak = [&](int direction, bool on) {
    for (ActionDisplayShip* sh : DisplayShSh)
      if (sh && sh->Direction == direction) on ? sh->StartFlak() : sh->StopFlak();
  };
  if (s == SCENE_NAVALSTRIKE_ALLIEDSHIPS) {
    flak(-1, true);
    flak(1, false);
  } else if (s == SCENE_NAVALSTRIKE_AXISSHIPS) {
    flak(-1, false);
    flak(1, true);
  } else {
    if (s == SCENE_LANDCOMBAT) {
      // A side's ground units fire flak when the enemy has at least one squadron in the strike
      // role. Reconnaissance, paradrops and nuclear strikes alone do not set it off.
      std::array<bool, 2> underAttack{false, false};
      for (const ActionDisplaySquadron& r : DisplaySqn)
        if (r.Role == ActionDisplaySquadron::ROLE_STRIKE)
          underAttack[r.Team == AXIS ? ALLIED : AXIS] = true;
      if (underAttack[ALLIED]) Log::Info("Allies start firing flak!");
      if (underAttack[AXIS]) Log::Info("Axis start firing flak!");
      for (ActionDisplayUnit* u : DisplayLandUnit)
        if (u && u->Team >= 0 && u->Team < 2 && underAttack[static_cast<size_t>(u->Team)])
          u->StartFiringFlak();
    }
    flak(-1, false);
    flak(1, false);
  }
}

// Runs the countdown, the camera and then the figures. While nothing plays it returns before
// touching any figure, apart from PlayButton, which starts a replay from here.
void ActionDisplay::Step(float dt) {
  if (PlayButton) {
    Play();
    PlayButton = false;
  }
  if (!Playing) return;
  Timer -= dt;
  LerpTimer -= dt;
  if (Timer < 0) {
    // Remembered as the starting point of the camera's move, before CurrentScene goes on to the
    // next marked scene.
    OldScene = CurrentScene;
    SceneStarted = false;
    CurrentScene += 1;
    if (CurrentScene >= SCENE_COUNT) {
      Playing = false;
      return;
    }
    Log::Info("Current Scene: " + std::to_string(CurrentScene));
    while (CurrentScene < SCENE_COUNT && !ShowScene[static_cast<size_t>(CurrentScene)])
      CurrentScene += 1;
    if (CurrentScene >= SCENE_COUNT) {
      Playing = false;
      return;
    }
    // Both timers start together, so the camera's move is taken out of the scene's own time.
    LerpTimer = LERP_PERIOD;
    Timer = DisplayTimePerScene;
  }
  const int cams = static_cast<int>(std::min(CameraPosition.size(), CameraPositionSize.size()));
  // Aircraft are created inside this block, so a scene without a camera position shows none.
  if (CurrentScene < cams && ActionCamera) {
    Vector3 pos;
    float size;
    const bool moving = LerpTimer > 0;
    const auto cur = static_cast<size_t>(CurrentScene);
    if (moving) {
      const auto old = static_cast<size_t>(std::clamp(OldScene, 0, cams - 1));
      float k = std::clamp(1 - LerpTimer / LERP_PERIOD, 0.0f, 1.0f);
      // Smooths the move so that it starts and ends gently: a quarter of the way through the time
      // the camera has covered about 0.16 of the distance, and at half time exactly half.
      k = 3 * k * k - 2 * k * k * k;
      const Vector3 a = CameraPosition[old], b = CameraPosition[cur];
      pos = Vector3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
      size = CameraPositionSize[old] + (CameraPositionSize[cur] - CameraPositionSize[old]) * k;
    } else {
      pos = CameraPosition[cur];
      size = CameraPositionSize[cur];
    }
    if (LandscapeLayout) {
      size *= LandscapeCameraSizeFactor;
      pos = Vector3{pos.x + LandscapeCameraOffset.x, pos.y + LandscapeCameraOffset.y,
                    pos.z + LandscapeCameraOffset.z};
    }
    PlaceCamera(pos, size);
    if (!moving && !SceneStarted) {
      SceneStarted = true;
      StartScene(CurrentScene);
    }
  }
  // Notes which sides have aircraft in this scene, so that fighters fire only with an enemy in the
  // air. It is taken before the aircraft move, so one that explodes in this step still counts for
  // the rest of it.
  std::array<bool, 2> present{false, false};
  for (size_t i = 0; i < DisplaySqn.size() && i < DisplaySqnAc.size(); i++) {
    const ActionDisplayAircraft* a = DisplaySqnAc[i];
    if (a && a->Scene == CurrentScene) present[DisplaySqn[i].Team == AXIS ? AXIS : ALLIED] = true;
  }
  StepAircraft(dt, present);
  StepShips(dt);
  StepGround(dt);
}

// Moves the aircraft and sets off their actions by progress across the picture instead of by time.
// Random seeds in the thresholds keep aircraft of one kind from acting at the same spot.
void ActionDisplay::StepAircraft(float dt, const std::array<bool, 2>& present) {
  using Q = ActionDisplaySquadron;
  const float cameraX = ActionCamera ? ActionCamera->Owner()->LocalPosition.x : 0.0f;
  for (size_t i = 0; i < DisplaySqn.size() && i < DisplaySqnAc.size(); i++) {
    ActionDisplayAircraft* A = DisplaySqnAc[i];
    if (!A) continue;
    const Q& R = DisplaySqn[i];
    SceneObject* o = A->Owner();
    const ironstrait::AircraftType* type = R.Type;
    const float seed = static_cast<float>(A->RandomSeed);
    float v = type ? type->Speed : 220.0f;
    // Slow types are brought halfway up to 220, so that they do not lag too far behind: 160
    // becomes 190. A missing type counts as 220.
    if (v < 220) v = v + (220 - v) * 0.5f;
    // A faster aircraft has a larger e and so acts earlier on its path. At speed 280, e is 2, and
    // with a seed of 100 its bombs fall once p passes -0.7.
    const float e = v / 140.0f;
    const float sigma = R.Team == AXIS ? 1.0f : -1.0f;
    // Progress is measured from the camera in the side's own direction: negative on the approach,
    // 0 level with the camera and positive beyond it, for both sides.
    const float p = (o->LocalPosition.x - cameraX) * sigma;
    A->Progress = p;
    bool gone = false;
    // Clears the figure's entries in both lists, so later steps pass it by. After this, A and o
    // must not be used again in this round, which is what the checks of `gone` ensure.
    auto explode = [&] {
      A->Explode();
      PlayFXAudio(KamikazeSound, 0, false);
      DisplaySqnObj[i] = nullptr;
      DisplaySqnAc[i] = nullptr;
      gone = true;
    };
    auto bombSounds = [&](int n) {
      // One sound per bomb, 0.1 seconds apart, so the third starts after 0.2 seconds.
      for (int k = 0; k < n && !BombSound.empty(); k++) {
        const int pick = PresentationRandom::Range(0, static_cast<int>(BombSound.size()));
        PlayFXAudio(BombSound[static_cast<size_t>(pick)], static_cast<float>(k) * 0.1f, false);
      }
    };
    if (R.Fate == Q::FATE_LOSS && p > seed * 0.01f - 1.5f) A->Die();
    const bool success = R.Fate == Q::FATE_SUCCESS;
    if (R.Role == Q::ROLE_STRIKE && success && type) {
      if (p > seed * 0.005f - e + 0.8f) {
        if (type->BombLoad > 0) {
          bombSounds(A->DropBombs(false));
        } else if (type->Armament > 0 && A->Strafe()) {
          PlayFXAudio(A->StrafeSound, 0, false);
        }
      }
      if (p > seed * 0.005f - e - 0.7f && type->Rockets >= 1) {
        const int n = A->FireRockets();
        for (int k = 0; k < n && !RocketSound.empty(); k++) {
          const int pick = PresentationRandom::Range(0, static_cast<int>(RocketSound.size()));
          PlayFXAudio(RocketSound[static_cast<size_t>(pick)], static_cast<float>(k) * 0.25f, false);
        }
      }
    }
    if (R.Role == Q::ROLE_PARADROP && success && p > seed * 0.005f - e - 0.8f)
      A->DropParatroopers();
    if (R.Role == Q::ROLE_MINE_DROP && success && p > seed * 0.01f - e + 0.6f) A->DropMines();
    if (R.Role == Q::ROLE_NAVALSTRIKE && success) {
      float threshold = seed * 0.005f - e;
      // Squadrons with torpedoes release 0.7 units earlier than those with bombs.
      if (i < sqnTorpedoes_.size() && sqnTorpedoes_[i]) threshold -= 0.7f;
      if (p > threshold) bombSounds(A->DropBombs(true));
    }
    if (R.Role == Q::ROLE_KAMIKAZE) {
      if (success) {
        const float r = seed * 0.01f;
        // The dive reaches height 0 exactly where the explosion is due. With a seed of 50, r is
        // 0.5, so at p = -2 the height is 1.5 and at p = 0.5 it is 0.
        A->Altitude = (r - p) * 0.6f;
        if (p > r) explode();
      } else {
        // A kamikaze that does not succeed sinks slowly, but this step never takes it below 0.05.
        A->Altitude = std::max(0.05f, A->Altitude - 0.3f * dt);
      }
    }
    if (gone) continue;
    // The one sound here played with priority, so that it is heard even when the searched sources
    // are busy.
    if (R.Role == Q::ROLE_NUCLEARSTRIKE && success && p > e - 4.2f && A->DropNuclearBomb() == 1)
      PlayFXAudio(NuclearSound, 0, true);
    // Strafe comes last in the condition because calling it does the firing. The tests before it
    // make sure that the fighter is near enough and has an enemy in the scene.
    if ((R.Role == Q::ROLE_CAP || R.Role == Q::ROLE_INTERCEPT_NAVALSTRIKE ||
         R.Role == Q::ROLE_INTERCEPT_STRIKE) &&
        p > -2 && present[R.Team == AXIS ? ALLIED : AXIS] && A->Scene == CurrentScene &&
        A->Strafe())
      PlayFXAudio(A->StrafeSound, 0, false);
    if (A->State == ActionDisplayAircraft::STATE_DEAD) {
      const float z = Normalised180(o->LocalRotation);
      // The nose drops at 20 degrees a second, clockwise down to -60 for the Axis and the other
      // way up to 40 for the Allies.
      if ((sigma > 0 && z > -60) || (sigma < 0 && z < 40)) o->LocalRotation += -20 * sigma * dt;
      // A fall from the air combat height of 3 takes 4 seconds before the wreck explodes.
      A->Altitude -= 0.75f * dt;
      if (A->Altitude <= 0) explode();
    }
    if (gone) continue;
    o->Translate(v * 0.9f * A->Speed * dt, 0);
    A->PlaceShadow();
  }
}

void ActionDisplay::StepShips(float dt) {
  for (ActionDisplayShip* S : DisplayShSh) {
    if (!S) continue;
    if (CurrentScene == SCENE_NAVALCOMBAT) {
      if (S->AttackMode && S->Attack()) PlayFXAudio(S->AttackSound, 0, false);
      if (S->BombardMode && S->Bombard()) PlayFXAudio(S->BombardSound, 0, false);
    }
    // The strike scene in which this ship's own side is the target.
    const int ownStrike =
        S->Direction == -1 ? SCENE_NAVALSTRIKE_ALLIEDSHIPS : SCENE_NAVALSTRIKE_AXISSHIPS;
    bool losses = CurrentScene == SCENE_NAVALCOMBAT;
    // A ship that attacks or bombards keeps its loss for the naval combat scene when that is
    // shown. Other ships may already be lost in the air strike on their side.
    if (CurrentScene == ownStrike)
      losses = !((S->AttackMode || S->BombardMode) && ShowScene[SCENE_NAVALCOMBAT]);
    if (losses) {
      const float seed = static_cast<float>(S->RandomSeed);
      // Timer counts down, so a larger seed means a later event. With a seed of 50 the mine goes
      // off once less than 4 seconds are left and the ship sinks below 3, which puts the mine
      // before the sinking.
      if (S->HitsMine && Timer < 5 - seed * 0.02f && S->HitMine()) {
        Log::Info(S->Owner()->Name + " hits mine!!");
        PlayFXAudio(S->DeathSound, 0, false);
      }
      if (S->Fate == ActionDisplayShip::FATE_SUNK && Timer < 4 - seed * 0.02f && S->Die())
        PlayFXAudio(S->DeathSound, 0, false);
    }
    // Ships keep sailing in every scene, seen or not, until they are dead.
    if (S->State != ActionDisplayShip::STATE_DEAD) {
      const float by = static_cast<float>(S->Direction) * 0.09f * dt;
      S->Owner()->Translate(ShipCombatAxis.x * by, ShipCombatAxis.y * by);
    }
  }
}

void ActionDisplay::StepGround(float dt) {
  for (size_t i = 0; i < DisplayLandUnit.size(); i++) {
    ActionDisplayUnit* u = DisplayLandUnit[i];
    if (!u) continue;
    // A fixed pace for each index, from 0.8 to 1.15, so that neighbouring figures do not advance
    // in step: index 0 gets 0.8, index 1 gets 0.95 and index 5 gets 1.15.
    const float g = static_cast<float>((3 * static_cast<int>(i)) % 8 + 16) / 20.0f;
    if (u->Role == ActionDisplayUnit::ROLE_ATTACKING && u->State == ActionDisplayUnit::STATE_OK &&
        !u->Immobile) {
      const float by = (u->Team == AXIS ? 0.01f : -0.01f) * u->Speed * dt * g;
      u->Owner()->Translate(CombatAxis.x * by, CombatAxis.y * by);
    }
    // Spreads the destruction over the scene whatever its length. The left side runs from 130 at
    // the start to -70 at the end, so a figure with seed 50 dies when 60 percent of the time is
    // left, and larger seeds die earlier.
    if (CurrentScene == LandUnitDestructionScene && u->Fate == ActionDisplayUnit::FATE_DESTROYED &&
        Timer * 200 / DisplayTimePerScene - 70 < static_cast<float>(u->RandomSeed))
      u->Die();
  }
}

}  // namespace ironstrait
