#pragma once
// The twelve terrain types of land locations and their combat and mobility factors, with a
// second set of factors for snow-covered ground.
#include <array>
#include <string>

#include "world/sea_region.h"

namespace ironstrait {

struct TerrainType;

class TerrainDictionary {
 public:
  enum class TerrainID : int {
    Jungle = 0,
    Forest = 1,
    Savanna = 2,
    Tundra = 3,
    TemperateIsland = 4,
    TropicalIsland = 5,
    Farmland = 6,
    Urban = 7,
    Desert = 8,
    Swamp = 9,
    Ocean = 10,
    Steppe = 11,
  };

  static constexpr int TERRAIN_COUNT = 12;

  // The rows in id order, built on first use and never changed; row i has ID i.
  static const std::array<TerrainType, TERRAIN_COUNT>& Terrain();

  // The first row whose ID equals id; nullptr for an id outside the table.
  static const TerrainType* GetTerrainType(int id);
};

struct TerrainType {
  std::string Name = "Unknown";
  TerrainDictionary::TerrainID ID = TerrainDictionary::TerrainID::Jungle;
  float InfantryEffectiveness = 1;
  float ArmourEffectiveness = 1;
  float GunEffectiveness = 1;
  float AirEffectiveness = 1;  // nothing reads it
  float Defence = 1;
  float Mobility = 1;
  float InfantryEffectiveness_Snow = 1;
  float ArmourEffectiveness_Snow = 1;
  float GunEffectiveness_Snow = 1;
  float AirEffectiveness_Snow = 1;
  float Defence_Snow = 1;
  float Mobility_Snow = 1;

  TerrainType() = default;
  // Note the argument order: Defence comes before AirEffectiveness. Snow factors copy the
  // plain ones.
  TerrainType(TerrainDictionary::TerrainID ID, std::string Name, float InfantryEffectiveness,
              float ArmourEffectiveness, float GunEffectiveness, float Defence,
              float AirEffectiveness, float Mobility);
  TerrainType(TerrainDictionary::TerrainID ID, std::string Name, float InfantryEffectiveness,
              float ArmourEffectiveness, float GunEffectiveness, float Defence,
              float AirEffectiveness, float Mobility, float InfantryEffectiveness_Snow,
              float ArmourEffectiveness_Snow, float GunEffectiveness_Snow, float Defence_Snow,
              float AirEffectiveness_Snow, float Mobility_Snow);
};

}  // namespace ironstrait
