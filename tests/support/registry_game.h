#pragma once
// A game screen in miniature for the unit registry: a small map, the registry wired to it
// and to a game object with campaign settings, at a fixed date and seed. Units are built
// in the registry's arena in a line each.
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "fixture_map.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

class Division;
class Ship;
class Squadron;
class TaskForce;
class WarshipType;

namespace testing {

class RegistryGame {
 public:
  // June 1943: carriers and their aircraft of every navy are in service.
  static constexpr int JUNE_1943 = 12 * 43 + 6;

  // Resets every static, seeds the random source and sets the game date.
  explicit RegistryGame(int date = JUNE_1943, uint64_t seed = 7);

  FixtureMap map;
  UnitManager registry;
  GameLogic game;
  VictoryCondition victory;

  // A land place of a nation held by a team, spaced along a line; size and airfield given.
  Location* Land(const std::string& name, int nationality, int team, int size = 50,
                 float infrastructure = 60);
  Location* Sea(const std::string& name);
  // Numbers the places and links the registry; after it the places' fields may be edited
  // again (the set-up raises the infrastructure a little).
  void Initialise();

  // Units outside any slot.
  Division* NewDivision(Location* l, int nationality, int team);
  Squadron* NewSquadron(Location* l, int nationality, int team, int aircraftRow = 1);
  // A task force of named ships of the given classes, registered in the ship list only.
  TaskForce* NewTaskForce(Location* l, int nationality,
                          const std::vector<std::pair<WarshipType*, std::string>>& ships);

 private:
  float nextX_ = 0;
};

}  // namespace testing
}  // namespace ironstrait
