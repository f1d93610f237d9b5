/*
 * Builds a scene holding a parent object for places and a registry component that manages them.
 * Places gather in a private list and reach the registry only through Initialise, whether added by
 * hand or loaded from a map file. AddUnitManager then ties units, places and game together with
 * plain pointers, so the game object must live as long as they are used.
 */
#include "fixture_map.h"

#include "engine/game_logic.h"
#include "session/reset_all_statics.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait::testing {

// The fixture maps sit in tests/data of the source tree (found by its path, not by this
// file's name, which a compiler cache may write relative to the build folder).
std::string FixtureMapFolder() { return std::string(IRONSTRAIT_SOURCE_DIR) + "/tests/data/maps"; }

FixtureMap::FixtureMap() : marker(MapFile::MakeMarkerTemplate()) {
  // Runs before anything is created in the scene. Statics a test needs must be set after its map
  // is built, or they are lost here.
  ResetAllStatics();
  locations = scene.Create("Locations");
  lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
  lman->LocationParent = locations;
}

Location* FixtureMap::Add(const std::string& name, float xKm, float yKm, int team, bool ocean) {
  SceneObject* object = locations->AddChild(name);
  // Callers think in kilometres while the scene has its own units, hence the division.
  object->LocalPosition = Vector3{xKm / Utilities::Units2KM, yKm / Utilities::Units2KM, 0};
  Location* l = object->AddComponent<Location>();
  l->Team = team;
  l->Ocean = ocean;
  l->TerrainImage = ocean ? "Ocean" : "TropicalCoast";
  l->TerrainTypeID =
      ocean ? TerrainDictionary::TerrainID::Ocean : TerrainDictionary::TerrainID::Jungle;
  l->SeaRegion = {SeaRegion::REGION_PACIFIC};
  l->ForceIconTemplate = marker.get();
  l->MarkerScene = &scene;
  added_.push_back(l);
  return l;
}

void FixtureMap::Initialise() {
  // Replaces the registry's whole list, so a place added later is unknown to it until this runs
  // again.
  lman->location = added_;
  lman->Initialise();
}

MapLoadResult FixtureMap::LoadKeyFrom(const std::string& folder, const std::string& key) {
  MapLoadResult r = MapFile::LoadByKey(folder, key, scene, locations, marker.get());
  // On failure the earlier places and the registry's list stay as they were, and the caller learns
  // of it from the result. On success the loaded places replace any added by hand in the list.
  if (r.Ok) {
    added_ = r.Locations;
    Initialise();
  }
  return r;
}

Location* FixtureMap::operator[](const std::string& name) const {
  // Either the location's own name or its scene object's name will do, as Add passes the name only
  // to the object. With duplicates the first one added wins.
  for (Location* l : added_)
    if (l->Name == name || (l->Owner() && l->Owner()->Name == name)) return l;
  return nullptr;
}

UnitManager* FixtureMap::AddUnitManager(GameLogic& game) {
  UnitManager* uman = scene.Create("UnitManager")->AddComponent<UnitManager>();
  uman->lman = lman;
  uman->game = &game;
  lman->uman = uman;
  game.lman = lman;
  game.uman = uman;
  return uman;
}

Location LandLocation(const std::string& name, float infrastructure) {
  Location l;
  l.Name = name;
  l.InfrastructureLevel = infrastructure;
  l.Terrain = TerrainDictionary::GetTerrainType(0);
  return l;
}

std::vector<std::string> NamesOf(const std::vector<Location*>& list) {
  std::vector<std::string> out;
  for (const Location* l : list) out.push_back(l ? l->Name : "<null>");
  return out;
}

}  // namespace ironstrait::testing
