/*
 * Joins a unit registry, a game and a map so that each can reach the others, and makes places and
 * units for them. The New methods only build a unit and hand it back; entering it in the registry
 * is left to the test, which can so check that step itself.
 */
#include "registry_game.h"

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait::testing {

RegistryGame::RegistryGame(int date, uint64_t seed) {
  // FixtureMap has reset every static already; the registry was built after it.
  Random::Seed(seed);
  GameLogic::DateStatic = date;
  registry.lman = map.lman;
  registry.game = &game;
  game.lman = map.lman;
  game.uman = &registry;
  game.victory = &victory;
  map.lman->uman = &registry;
}

Location* RegistryGame::Land(const std::string& name, int nationality, int team, int size,
                             float infrastructure) {
  Location* l = map.Add(name, nextX_, 0, team);
  // Shared with Sea, which puts its places at y = 300. Calling Land, Sea, Land gives (0, 0), (300,
  // 300) and (600, 0) in kilometres.
  nextX_ += 300;
  l->Name = name;
  l->Nationality = nationality;
  l->OriginalTeam = team;
  l->Size = size;
  l->InfrastructureLevel = infrastructure;
  return l;
}

Location* RegistryGame::Sea(const std::string& name) {
  Location* l = map.Add(name, nextX_, 300, Teams::ALLIED, true);
  nextX_ += 300;
  l->Name = name;
  return l;
}

void RegistryGame::Initialise() { map.Initialise(); }

Division* RegistryGame::NewDivision(Location* l, int nationality, int team) {
  Division* d = UnitManager::New<Division>(l, nationality, 0.0f);
  d->Team = team;
  return d;
}

Squadron* RegistryGame::NewSquadron(Location* l, int nationality, int team, int aircraftRow) {
  // The row indexes the catalogue directly, so it must be an existing one. The squadron has
  // strength 20 and experience 10.
  Squadron* s = UnitManager::New<Squadron>(
      "Test Squadron", l, nationality, AircraftDictionary::AcType[aircraftRow], 20, 10.0f, true);
  s->Team = team;
  return s;
}

TaskForce* RegistryGame::NewTaskForce(
    Location* l, int nationality, const std::vector<std::pair<WarshipType*, std::string>>& ships) {
  std::vector<Ship*> built;
  // One ship per pair, in the order given, so a class may be repeated under different names.
  // Unlike the two methods above, this one sets no team afterwards.
  for (const auto& [cls, name] : ships)
    built.push_back(UnitManager::New<Ship>(cls, nullptr, name, 20.0f));
  return UnitManager::New<TaskForce>("Test Force", l, nationality, built);
}

}  // namespace ironstrait::testing
