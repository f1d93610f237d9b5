#pragma once
// A land front in miniature for ground combat and the after-action report: places of known
// terrain and size with their land routes, divisions of exact men, tanks, guns, morale,
// experience and entrenchment in registry slots, the nations at war and a fresh report per
// place, at a fixed date and seed.
#include <string>

#include "combat/aar.h"
#include "registry_game.h"
#include "world/division_type.h"
#include "world/terrain_dictionary.h"

namespace ironstrait {

class Division;
class Location;

namespace testing {

class GroundGame {
 public:
  // Catalogue rows the fixtures use: a US infantry division, a Japanese infantry division.
  static constexpr int US_INFANTRY_ROW = 5;
  static constexpr int JAPANESE_INFANTRY_ROW = 2;

  explicit GroundGame(uint64_t seed = 7);

  RegistryGame world;
  GameLogic& game = world.game;
  // Open farmland, no snow: every factor 1 unless a test edits it.
  TerrainType terrain;
  // The US infantry row, unable to move or retreat by land.
  DivisionType immobile;

  // A land place held by `team`, of nation `nationality`, on the fixture terrain.
  Location* Place(const std::string& name, int team, int nationality, int size = 50);
  static void Road(Location* a, Location* b);

  // Numbers the places, puts them on the fixture terrain, sets every nation at war and makes
  // a fresh report per place, as the end of turn does before its resolvers.
  void Begin();

  // A division in the next free slot, with morale 80, experience 30 and no entrenchment.
  Division* Add(Location* at, int nationality, int men, int tanks = 0, int guns = 0,
                int row = US_INFANTRY_ROW, const std::string& name = "");

  AAR& Report(const Location* l);
  void Resolve();

 private:
  int named_ = 0;
};

}  // namespace testing
}  // namespace ironstrait
