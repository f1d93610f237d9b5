#pragma once
// A miniature theatre for the computer's air passes and task-force steps (see
// ai_test_game.h), with a sea lane between every two coastal places and the air and naval
// figures set by hand: excess, naval power, ground strength, invasions, attack counts. Squadrons
// and task forces fly and sail types made to measure.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai_test_game.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "support/fixture_map.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait::testing {

// The opponent with its run state and its air and naval passes in reach of the tests.
class FleetTestAI : public AI {
 public:
  using AI::AerialMinelaying;
  using AI::AirPhase;
  using AI::BombardByChance;
  using AI::BombardOnTheSpot;
  using AI::CarrierNavalStrikes;
  using AI::CarrierReplenishment;
  using AI::ConvoyAttacks;
  using AI::DefendOwnLocations;
  using AI::Escorts;
  using AI::FighterPatrolsAndReinforcingRebases;
  using AI::FurtherInvasionSupport;
  using AI::GroundStrikes;
  using AI::HomeForSupplyOrRepair;
  using AI::InvasionSupport;
  using AI::KamikazeAtOwnBase;
  using AI::Minesweeping;
  using AI::MoveToValuableLocations;
  using AI::NavalStrikes;
  using AI::OilersToTaskForcesShortOfSupply;
  using AI::RebaseTowardValuableBases;
  using AI::Reconnaissance;
  using AI::RescueThreatenedTroops;
  using AI::ReturnToRearm;
  using AI::Run;
  using AI::SailTowardFrontLineTaskForces;
  using AI::SeaMinelaying;
  using AI::StrategicBombing;
  using AI::SubmarineDefaultConvoyAttacks;
  using AI::SupportLandings;
  using AI::TaskForcePhase;
};

// What a warship class brings to the computer's reckoning.
struct Hull {
  int Class = WarshipType::DESTROYER;
  float GunPower = 100;
  float Range = 8000;
  bool Submarine = false;
  int SquadronCapacity = 0;
  int MaxSquadronSize = 0;
  int AircraftType = WarshipType::AIRCRAFTTYPE_ANY;
  int Mines = 0;
  int MidgetSubmarines = 0;
};

class FleetAIGame : public AITestGame<FleetTestAI> {
 public:
  explicit FleetAIGame(int aiTeam = Teams::AXIS) : AITestGame(aiTeam) {
    GameLogic::RANGE_FACTOR = 1.0f;
    GameLogic::PlayerCount = 1;
    // Neither side out-produces the other unless a test says so.
    game.IndustryScore = {100, 100};
  }

  // Lays a sea lane between every two coastal places, numbers the places, puts every nation
  // at war and lays out the per-turn figures: the table order is the rank order, every value,
  // excess, strength and count starts at 0, every own land place is in the friendly lists.
  void Begin() {
    std::vector<Location*> coast;
    for (Location* l : placed_)
      if (!l->LandLocked) coast.push_back(l);
    for (Location* a : coast)
      for (Location* b : coast)
        if (a != b) FixtureMap::Sea(a, b);
    BeginTables();
    const std::vector<Location*>& all = map.lman->location;
    const size_t n = all.size();
    ai.ExcessAA.assign(n, 0.0f);
    ai.ExcessNavalPower.assign(n, 0.0f);
    ai.Run.FriendlyAAStrength.assign(n, 0.0f);
    ai.Run.FriendlyNavalPower.assign(n, 0.0f);
    ai.Run.EnemySurfaceNavalPower.assign(n, 0.0f);
    ai.FriendlyLocationIndex.clear();
    for (size_t r = 0; r < n; r++)
      if (!all[r]->Ocean && all[r]->Team == ai.team)
        ai.FriendlyLocationIndex.push_back(static_cast<int>(r));
  }

  // Per-rank figures of a place, by the place.
  void ExcessAA(const Location* l, float v) { ai.ExcessAA[R(l)] = v; }
  float ExcessAAOf(const Location* l) const { return ai.ExcessAA[R(l)]; }
  void ExcessNaval(const Location* l, float v) { ai.ExcessNavalPower[R(l)] = v; }
  float ExcessNavalOf(const Location* l) const { return ai.ExcessNavalPower[R(l)]; }
  void AtRisk(const Location* l) { ai.InNavalRange[R(l)] = true; }
  void EnemyShips(const Location* l, float power, bool submarinesOnly = false) {
    ai.Run.EnemyNavalPower[R(l)] = power;
    if (!submarinesOnly) ai.Run.EnemySurfaceNavalPower[R(l)] = power;
  }
  void OwnShips(const Location* l, float power) { ai.Run.FriendlyNavalPower[R(l)] = power; }
  void Troops(const Location* l, int teamOf, int strength) {
    ai.Run.GroundStrength[static_cast<size_t>(teamOf)][R(l)] = strength;
  }
  void Invading(const Location* l, float allocated) { ai.Run.InvasionAllocation[R(l)] = allocated; }
  void Attacks(const Location* l, int count) { ai.Run.AttackCount[R(l)] = count; }
  int AttacksOn(const Location* l) const { return ai.Run.AttackCount[R(l)]; }
  void NearestEnemy(const Location* l, float km) { ai.DistanceToNearestEnemyBase[R(l)] = km; }

  // An aircraft type of one class, reaching `range` km; its fighter strength per aircraft is
  // 10 x armament + manoeuvrability.
  AircraftType* Aircraft(const std::string& name, int cls, float range = 5000, float armament = 1,
                         float maneuverability = 0, int mines = 0) {
    auto t = std::make_unique<AircraftType>();
    t->Name = name;
    t->Class = cls;
    t->Range = range;
    t->Armament = armament;
    t->Maneuverability = maneuverability;
    t->Mines = mines;
    t->RequiredBaseLevel = 0;
    aircraft_.push_back(std::move(t));
    return aircraft_.back().get();
  }

  // A squadron in the next free slot.
  Squadron* Sqn(const std::string& name, Location* at, int nationality, const AircraftType* type,
                int strength = 10) {
    Squadron* s = UnitManager::New<Squadron>(name, at, nationality, type, strength, 50.0f, false);
    s->Team = Nations::GetTeam(nationality);
    s->Nationality = nationality;
    uman->AddSquadron(s);
    return s;
  }

  // A warship class of our own measure, copied from a catalogue row.
  WarshipType* Class(const Hull& h) {
    classes_.push_back(*ShipDictionary::ShType[1]);
    WarshipType& w = classes_.back();
    w.Class = h.Class;
    w.GunPower = h.GunPower;
    w.Range = h.Range;
    w.Submarine = h.Submarine;
    w.SquadronCapacity = h.SquadronCapacity;
    w.MaxSquadronSize = h.MaxSquadronSize;
    w.AircraftType = h.AircraftType;
    w.Mines = h.Mines;
    w.MidgetSubmarines = h.MidgetSubmarines;
    w.Hitpoints = 1000;
    return &w;
  }

  // A task force of one ship per class in the next free slot, with no air group embarked.
  TaskForce* Fleet(const std::string& name, Location* at, int nationality,
                   const std::vector<WarshipType*>& classes) {
    std::vector<Ship*> ships;
    for (size_t i = 0; i < classes.size(); i++)
      ships.push_back(
          UnitManager::New<Ship>(classes[i], nullptr, name + " " + std::to_string(i), 50.0f));
    TaskForce* t = UnitManager::New<TaskForce>(name, at, nationality, ships);
    t->Team = Nations::GetTeam(nationality);
    t->Nationality = nationality;
    for (size_t i = 0; i < uman->tf.size(); i++)
      if (!uman->tf[i]) {
        uman->tf[i] = t;
        t->Index = static_cast<int>(i);
        break;
      }
    return t;
  }

  // A squadron embarked on the task force's first ship.
  Squadron* Embark(const std::string& name, TaskForce* t, int nationality, const AircraftType* type,
                   int strength) {
    Squadron* s = Sqn(name, t->Location, nationality, type, strength);
    s->Carrier = t->Ships.front();
    return s;
  }

  static int CodeOf(const Unit* u) { return u->Order ? u->Order->Type : 0; }

 private:
  std::vector<std::unique_ptr<AircraftType>> aircraft_;
  std::deque<WarshipType> classes_;
};

// What the fleet tests name at their top, brought in with `using namespace testing::fleet`:
// the game and its hull measure, the two sides short, and a roll above every mistake chance.
namespace fleet {
using testing::FleetAIGame;
using testing::Hull;
inline constexpr int AX = Teams::AXIS;
inline constexpr int AL = Teams::ALLIED;
inline constexpr double NO_MISTAKE = 99;
}  // namespace fleet

}  // namespace ironstrait::testing
