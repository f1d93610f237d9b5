#pragma once
// A game screen in miniature for the turn engine: a small map laid out in kilometres, the
// unit registry, the screen state with its arrow pool, two computer players that plan
// nothing and the game object wired as the game session wires them, at a fixed date and seed. Units
// are put straight into registry slots with hand-made types, so each test states only the numbers
// it checks.
#include <memory>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "platform/random.h"
#include "session/game_screen.h"
#include "support/fixture_map.h"
#include "support/idle_computer_player.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait::testing {

class EngineGame {
 public:
  static constexpr int JUNE_1943 = 12 * 43 + 6;

  explicit EngineGame(int arrows = 64) {
    Random::Seed(3);
    uman = map.AddUnitManager(game);
    game.ui = &screen;
    game.ai = &ai;
    game.fai = &fai;
    game.victory = &victory;
    screen.CreateArrowPool(map.scene, nullptr, arrows);
    screen.Team = 1;
    screen.OtherTeam = 0;
    GameLogic::RANGE_FACTOR = 0.65f;
    GameLogic::PlayerTeam = {1, -1};
    game.date = Date::Make(1943, 6, 1);
    GameLogic::DateStatic = JUNE_1943;
  }

  FixtureMap map;
  UnitManager* uman = nullptr;
  GameScreen screen;
  IdleComputerPlayer ai;
  IdleComputerPlayer fai;
  GameLogic game;
  VictoryCondition victory;

  Location* Land(const std::string& name, float xKm, float yKm, int team) {
    Location* l = map.Add(name, xKm, yKm, team);
    l->Name = name;
    l->uman = uman;
    return l;
  }
  Location* Sea(const std::string& name, float xKm, float yKm) {
    Location* l = map.Add(name, xKm, yKm, 1, true);
    l->Name = name;
    l->uman = uman;
    return l;
  }
  // Numbers the places and computes this turn's land reach, as a turn start does.
  void Initialise() {
    map.Initialise();
    for (Location* l : map.lman->location) l->uman = uman;
    map.lman->CalculateAccessibility();
  }

  // Overrides the straight distance both ways, for tests at an exact range.
  static void SetDistance(const Location* a, const Location* b, float km) {
    FixtureMap::SetDistance(a, b, km);
  }

  // A division type of its own, kept for the whole test.
  DivisionType* Type(const std::string& name, float movementRadius, bool breakthrough = true) {
    auto t = std::make_unique<DivisionType>();
    t->Name = name;
    t->MovementRadius = movementRadius;
    t->Breakthrough = breakthrough;
    divisionTypes_.push_back(std::move(t));
    return divisionTypes_.back().get();
  }
  AircraftType* Aircraft(const std::string& name, float range, bool seaplane = false,
                         float requiredBaseLevel = 10) {
    auto t = std::make_unique<AircraftType>();
    t->Name = name;
    t->Range = range;
    t->Seaplane = seaplane;
    t->RequiredBaseLevel = requiredBaseLevel;
    t->MaxSquadronSize = 25;
    aircraftTypes_.push_back(std::move(t));
    return aircraftTypes_.back().get();
  }
  WarshipType* Class(int hullClass, float range) {
    classes_.push_back(std::make_unique<WarshipType>(
        900, "Test-Class", 0, 0, hullClass, 30, 1000, 100, "1x5\"", 0, 10, 0,
        hullClass == WarshipType::SUBMARINE || hullClass == WarshipType::MIDGET_SUBMARINE, 0, 0,
        9999999, 100, std::vector<std::string>{"Alpha", "Bravo"}, WarshipType::AIRCRAFTTYPE_ANY, 0,
        0, 18));
    classes_.back()->Range = range;
    return classes_.back().get();
  }

  Division* AddDivision(const std::string& name, Location* l, int team, const DivisionType* type) {
    Division* d =
        UnitManager::New<Division>(name, l, team == 0 ? 0 : 1, type, 10000, 0, 0, false, 30.0f);
    d->Team = team;
    d->Nationality = team == 0 ? 0 : 1;  // Japan, or the United States
    uman->AddDivision(d);
    return d;
  }
  Squadron* AddSquadron(const std::string& name, Location* l, int team, const AircraftType* type) {
    Squadron* s = UnitManager::New<Squadron>(name, l, team == 0 ? 0 : 1, type, 20, 10.0f, true);
    s->Team = team;
    s->Nationality = team == 0 ? 0 : 1;
    Place(uman->sqn, s);
    return s;
  }
  TaskForce* AddTaskForce(const std::string& name, Location* l, int team,
                          const std::vector<WarshipType*>& ships) {
    std::vector<Ship*> built;
    for (WarshipType* c : ships) built.push_back(UnitManager::New<Ship>(c, nullptr, "Ship", 20.0f));
    TaskForce* t = UnitManager::New<TaskForce>(name, l, team == 0 ? 0 : 1, built);
    t->Team = team;
    t->Nationality = team == 0 ? 0 : 1;
    Place(uman->tf, t);
    return t;
  }

 private:
  // Straight into the lowest free slot: these hand-made units need no air groups or checks.
  template <class T>
  static void Place(std::vector<T*>& table, T* u) {
    for (size_t i = 0; i < table.size(); i++)
      if (!table[i]) {
        table[i] = u;
        u->Index = static_cast<int>(i);
        return;
      }
  }

  std::vector<std::unique_ptr<DivisionType>> divisionTypes_;
  std::vector<std::unique_ptr<AircraftType>> aircraftTypes_;
  std::vector<std::unique_ptr<WarshipType>> classes_;
};

}  // namespace ironstrait::testing
