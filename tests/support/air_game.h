#pragma once
// A game in miniature for the air phase: a small map laid out in kilometres, the unit
// registry and the game object wired together, this turn's reports made, at a fixed date
// and seed. Aircraft types, divisions, squadrons and task forces are hand-made so a test
// states only the numbers it checks; units go straight into the registry's slots.
#include <memory>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "engine/game_logic.h"
#include "fixture_map.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait::testing {

class AirGame {
 public:
  // 15 June 1943, far from the opening raid of the war.
  explicit AirGame(uint64_t seed = 11);

  FixtureMap map;
  UnitManager* uman = nullptr;
  GameLogic game;
  VictoryCondition victory;

  // Places with fair weather (20 °C, clear skies), spaced along a line 300 km apart.
  Location* Land(const std::string& name, int team);
  Location* Sea(const std::string& name);
  // Numbers the places and makes this turn's empty reports.
  void Initialise();
  void NewReports();

  // An aircraft type of one class; every combat value 0 unless set afterwards.
  AircraftType* Aircraft(const std::string& name, int cls);
  // A warship class of the given tonnage, speed and hitpoints, without guns or AA.
  WarshipType* Class(int hullClass, float tonnage, float speed, float hitpoints);

  Squadron* AddSquadron(const std::string& name, Location* l, int team, const AircraftType* type,
                        int strength, float experience = 0);
  Division* AddDivision(const std::string& name, Location* l, int team, int men, int tanks = 0,
                        int guns = 0);
  TaskForce* AddTaskForce(const std::string& name, Location* l, int team,
                          const std::vector<WarshipType*>& ships);

  // Gives the order through the turn engine; the test fails when it is refused.
  void Order(Unit* u, Location* target, int type);

  AAR& Report(const Location* l);
  // Lines of the report's log that contain `text`.
  int LogCount(const Location* l, const std::string& text);

 private:
  float nextX_ = 0;
  std::vector<std::unique_ptr<AircraftType>> aircraft_;
  std::vector<std::unique_ptr<WarshipType>> classes_;
  std::unique_ptr<DivisionType> divisionType_;
};

}  // namespace ironstrait::testing
