#pragma once
// Small maps for tests: places set down at exact kilometre positions with their routes,
// or the fixture map files under tests/data/maps, in a scene of their own.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/teams.h"

namespace ironstrait {
class GameLogic;
class UnitManager;
}  // namespace ironstrait

namespace ironstrait::testing {

// The folder of the fixture map files.
std::string FixtureMapFolder();

class FixtureMap {
 public:
  FixtureMap();

  Scene scene;
  SceneObject* locations = nullptr;  // the "Locations" object
  LocationManager* lman = nullptr;
  std::unique_ptr<SceneObject> marker;  // the marker template every place uses

  // A place at (xKm, yKm) from the map's origin; land unless `ocean`.
  Location* Add(const std::string& name, float xKm, float yKm, int team = 1, bool ocean = false);
  // A land route listed by `from` only; the registry makes it two-way.
  static void Land(Location* from, Location* to) { from->LandRoute.push_back(to); }
  // A sea route listed by `from` only.
  static void Sea(Location* from, Location* to) { from->TempSeaRoutes.push_back(to); }
  // Overrides the straight distance both ways, for tests at an exact range; the places are
  // numbered and the distance table laid out already.
  static void SetDistance(const Location* a, const Location* b, float km) {
    const size_t n = static_cast<size_t>(LocationManager::DistanceCount);
    const size_t i = static_cast<size_t>(a->LocationManagerIndex);
    const size_t j = static_cast<size_t>(b->LocationManagerIndex);
    LocationManager::Distance[i * n + j] = km;
    LocationManager::Distance[j * n + i] = km;
  }

  // Hands every added place, in order, to the registry and initialises it.
  void Initialise();

  // Loads a fixture map file by key into this scene and initialises the registry with it.
  MapLoadResult LoadKey(const std::string& key) { return LoadKeyFrom(FixtureMapFolder(), key); }
  MapLoadResult LoadKeyFrom(const std::string& folder, const std::string& key);

  Location* operator[](const std::string& name) const;

  // A unit registry in this scene, wired to the map's places and to `game` both ways.
  UnitManager* AddUnitManager(GameLogic& game);

 private:
  std::vector<Location*> added_;
};

// A land location outside any map, for the rules that read only its own fields.
Location LandLocation(const std::string& name, float infrastructure);

// The names of these places in order; "<null>" stands for an empty slot.
std::vector<std::string> NamesOf(const std::vector<Location*>& list);

}  // namespace ironstrait::testing
