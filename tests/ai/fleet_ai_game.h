#pragma once
// A miniature theatre for the computer's air passes and task-force steps: a small map laid
// out in kilometres with a sea lane between every two coastal places, the unit registry and
// game wired together, one computer player, and the per-turn figures the rankings and
// strength ratings would leave (rank order = table order, values, excess, naval power,
// ground strength, invasions, attack counts) set by hand, so each test states only the
// numbers its pass reads. Squadrons and task forces fly and sail types made to measure.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai.h"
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

class FleetAIGame {
 public:
  static constexpr int JUNE_1943 = 12 * 43 + 6;

  // The computer plays `aiTeam`; the human player the other side.
  explicit FleetAIGame(int aiTeam = Teams::AXIS) {
    Random::Seed(5);
    uman = map.AddUnitManager(game);
    game.victory = &victory;
    game.ai = &ai;
    game.date = Date::Make(1943, 6, 1);
    GameLogic::DateStatic = JUNE_1943;
    GameLogic::RANGE_FACTOR = 1.0f;
    GameLogic::PlayerCount = 1;
    GameLogic::PlayerTeam = {Utilities::OtherTeam(aiTeam), -1};
    GameLogic::PlayerNation = {-1, -1};
    ai.team = aiTeam;
    ai.OtherTeam = Utilities::OtherTeam(aiTeam);
    ai.Game = &game;
    // Neither side out-produces the other unless a test says so.
    game.IndustryScore = {100, 100};
    victory.Naval = false;
    victory.AllowNavalMoves = {true, true};
    Division::SEA_TRANSPORT_RANGE = 3500;
  }

  FixtureMap map;
  UnitManager* uman = nullptr;
  GameLogic game;
  VictoryCondition victory;
  FleetTestAI ai;

  Location* Land(const std::string& name, float xKm, float yKm, int team, int nationality) {
    Location* l = map.Add(name, xKm, yKm, team);
    l->Name = name;
    l->Nationality = nationality;
    l->OriginalTeam = team;
    l->uman = uman;
    placed_.push_back(l);
    return l;
  }
  Location* Sea(const std::string& name, float xKm, float yKm) {
    Location* l = map.Add(name, xKm, yKm, Teams::ALLIED, true);
    l->Name = name;
    l->Nationality = Nations::NONE;
    l->uman = uman;
    placed_.push_back(l);
    return l;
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
    map.Initialise();
    for (Location* l : map.lman->location) l->uman = uman;
    map.lman->CalculateAccessibility();
    for (int n = 0; n < Nations::NATION_COUNT; n++)
      Nations::DiplomaticStatus[static_cast<size_t>(n)] = Nations::DIPLOMACY_AT_WAR;
    const std::vector<Location*>& all = map.lman->location;
    const size_t n = all.size();
    ai.RankedLocation = all;
    ai.RankedLocationValue.assign(n, 0.0f);
    ai.LocationValue.assign(n, 0.0f);
    ai.DistanceFromFrontline.assign(n, 0);
    ai.InNavalRange.assign(n, false);
    ai.DistanceToNearestEnemyBase.assign(n, 9999.0f);
    ai.ExcessStrength.assign(n, 0.0f);
    ai.ExcessAA.assign(n, 0.0f);
    ai.ExcessNavalPower.assign(n, 0.0f);
    AIRunState& run = ai.Run;
    run.FriendlyGroundStrength.assign(n, 0.0f);
    run.GroundStrength[0].assign(n, 0);
    run.GroundStrength[1].assign(n, 0);
    run.FriendlyAAStrength.assign(n, 0.0f);
    run.FriendlyNavalPower.assign(n, 0.0f);
    run.EnemyNavalPower.assign(n, 0.0f);
    run.EnemySurfaceNavalPower.assign(n, 0.0f);
    run.AttackCount.assign(n, 0);
    run.InvasionAllocation.assign(n, 0.0f);
    run.DivisionRating.assign(static_cast<size_t>(UnitManager::MAX_DVNS), 0.0f);
    ai.FriendlyLocationIndex.clear();
    ai.FriendlyOrOceanLocationIndex.clear();
    for (size_t r = 0; r < n; r++) {
      all[r]->RankedIndex = static_cast<int>(r);
      const bool ownLand = !all[r]->Ocean && all[r]->Team == ai.team;
      if (ownLand) ai.FriendlyLocationIndex.push_back(static_cast<int>(r));
      if (ownLand || all[r]->Ocean) ai.FriendlyOrOceanLocationIndex.push_back(static_cast<int>(r));
    }
  }

  // Per-rank figures of a place, by the place.
  static size_t R(const Location* l) { return static_cast<size_t>(l->RankedIndex); }
  void Value(const Location* l, float v) { ai.RankedLocationValue[R(l)] = v; }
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

  static const Location* TargetOf(const Unit* u) { return u->Order ? u->Order->Location : nullptr; }
  static int CodeOf(const Unit* u) { return u->Order ? u->Order->Type : 0; }

 private:
  std::vector<std::unique_ptr<AircraftType>> aircraft_;
  std::deque<WarshipType> classes_;
  std::vector<Location*> placed_;
};

}  // namespace ironstrait::testing
