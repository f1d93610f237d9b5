/*
 * Holds the table of terrain values, with a normal and a snow set in each row. Terrain() builds
 * the table on its first call and returns the same array from then on, and GetTerrainType hands
 * out pointers into it. Those pointers stay valid while the program runs and must not be deleted.
 */
#include "world/terrain_dictionary.h"

#include <utility>

namespace ironstrait {

// Passes every value twice, so snow changes nothing for such a row: Jungle keeps mobility 0.5 in
// both sets.
TerrainType::TerrainType(TerrainDictionary::TerrainID ID, std::string Name,
                         float InfantryEffectiveness, float ArmourEffectiveness,
                         float GunEffectiveness, float Defence, float AirEffectiveness,
                         float Mobility)
    : TerrainType(ID, std::move(Name), InfantryEffectiveness, ArmourEffectiveness, GunEffectiveness,
                  Defence, AirEffectiveness, Mobility, InfantryEffectiveness, ArmourEffectiveness,
                  GunEffectiveness, Defence, AirEffectiveness, Mobility) {}

// Defence comes before air in the arguments but after it in the list below. All the values are
// floats, so swapping two compiles without complaint; for Jungle, 1.4 is defence and 0.8 is air.
TerrainType::TerrainType(TerrainDictionary::TerrainID ID, std::string Name,
                         float InfantryEffectiveness, float ArmourEffectiveness,
                         float GunEffectiveness, float Defence, float AirEffectiveness,
                         float Mobility, float InfantryEffectiveness_Snow,
                         float ArmourEffectiveness_Snow, float GunEffectiveness_Snow,
                         float Defence_Snow, float AirEffectiveness_Snow, float Mobility_Snow)
    : Name(std::move(Name)),
      ID(ID),
      InfantryEffectiveness(InfantryEffectiveness),
      ArmourEffectiveness(ArmourEffectiveness),
      GunEffectiveness(GunEffectiveness),
      AirEffectiveness(AirEffectiveness),
      Defence(Defence),
      Mobility(Mobility),
      InfantryEffectiveness_Snow(InfantryEffectiveness_Snow),
      ArmourEffectiveness_Snow(ArmourEffectiveness_Snow),
      GunEffectiveness_Snow(GunEffectiveness_Snow),
      AirEffectiveness_Snow(AirEffectiveness_Snow),
      Defence_Snow(Defence_Snow),
      Mobility_Snow(Mobility_Snow) {}

// Being local to the function, the table is ready even for a caller that runs during static
// initialisation. Swamps is the one row with its own snow values: armour rises from 0.2 to 0.6 and
// mobility from 0.5 to 0.8. Ocean is zero throughout, so its values must not be used as divisors.
const std::array<TerrainType, TerrainDictionary::TERRAIN_COUNT>& TerrainDictionary::Terrain() {
  using T = TerrainID;
  // Arguments: infantry, armour, gun, defence, air, mobility (defence before air).
  static const std::array<TerrainType, TERRAIN_COUNT> rows = {
      TerrainType(T::Jungle, "Jungle", 0.6f, 0.2f, 0.8f, 1.4f, 0.8f, 0.5f),
      TerrainType(T::Forest, "Forest", 0.8f, 0.6f, 0.8f, 1.35f, 0.9f, 0.8f),
      TerrainType(T::Savanna, "Dry bushland", 0.9f, 0.9f, 1.0f, 1.2f, 0.95f, 0.9f),
      TerrainType(T::Tundra, "Tundra", 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f),
      TerrainType(T::TemperateIsland, "Temperate island", 0.9f, 0.8f, 0.9f, 1.3f, 0.95f, 0.8f),
      TerrainType(T::TropicalIsland, "Tropical island", 0.9f, 0.8f, 0.9f, 1.3f, 0.95f, 0.8f),
      TerrainType(T::Farmland, "Farmland", 0.9f, 0.9f, 1.0f, 1.2f, 0.95f, 0.9f),
      TerrainType(T::Urban, "Urban", 0.8f, 0.7f, 0.9f, 1.4f, 0.9f, 0.6f),
      TerrainType(T::Desert, "Desert", 1.0f, 1.0f, 1.0f, 1.18f, 1.0f, 0.95f),
      // Frozen swamp is firm ground: it takes the forest values.
      TerrainType(T::Swamp, "Swamps", 0.6f, 0.2f, 0.8f, 1.4f, 0.8f, 0.5f, 0.8f, 0.6f, 0.8f, 1.35f,
                  0.9f, 0.8f),
      TerrainType(T::Ocean, "Ocean", 0, 0, 0, 0, 0, 0),
      TerrainType(T::Steppe, "Steppe", 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f),
  };
  return rows;
}

// Matches the stored ID, not the position, so the rows may be reordered freely. An id without a
// row gives null, which callers must test for.
const TerrainType* TerrainDictionary::GetTerrainType(int id) {
  for (const TerrainType& t : Terrain())
    if (static_cast<int>(t.ID) == id) return &t;
  return nullptr;
}

}  // namespace ironstrait
