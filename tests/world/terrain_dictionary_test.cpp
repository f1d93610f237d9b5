// Terrain types: ids match rows, the two constructors store their arguments in the right
// fields (defence comes before air in the argument list), only frozen swamp differs from
// its plain values, and unknown ids and sea-region codes fall back as they should.
#include "world/terrain_dictionary.h"

#include <gtest/gtest.h>

namespace ironstrait {
namespace {

using TID = TerrainDictionary::TerrainID;

// Compares the terrain table with literal rows, then checks the snow values, the lookup limits,
// the defaults of an empty TerrainType and the sea-region names. The tests read fixed tables and
// change no shared state, so they need no fixture and can run in any order. Adding or moving a
// terrain row means changing the literal rows here, and also the numeric ids 9, 1 and 12 used
// further down.
TEST(TerrainDictionary, RowsInIdOrderWithTheirFactors) {
  struct Case {
    TID id;
    const char* name;
    // Air stands before defence here, unlike in the constructor's arguments. Jungle reads air 0.8
    // and defence 1.4, so a constructor that swapped the two would fail on that row.
    float infantry, armour, gun, air, defence, mobility;
  };
  const Case cases[] = {
      {TID::Jungle, "Jungle", 0.6f, 0.2f, 0.8f, 0.8f, 1.4f, 0.5f},
      {TID::Forest, "Forest", 0.8f, 0.6f, 0.8f, 0.9f, 1.35f, 0.8f},
      {TID::Savanna, "Dry bushland", 0.9f, 0.9f, 1.0f, 0.95f, 1.2f, 0.9f},
      {TID::Tundra, "Tundra", 1, 1, 1, 1, 1.2f, 1},
      {TID::TemperateIsland, "Temperate island", 0.9f, 0.8f, 0.9f, 0.95f, 1.3f, 0.8f},
      {TID::TropicalIsland, "Tropical island", 0.9f, 0.8f, 0.9f, 0.95f, 1.3f, 0.8f},
      {TID::Farmland, "Farmland", 0.9f, 0.9f, 1.0f, 0.95f, 1.2f, 0.9f},
      {TID::Urban, "Urban", 0.8f, 0.7f, 0.9f, 0.9f, 1.4f, 0.6f},
      {TID::Desert, "Desert", 1, 1, 1, 1, 1.18f, 0.95f},
      {TID::Swamp, "Swamps", 0.6f, 0.2f, 0.8f, 0.8f, 1.4f, 0.5f},
      {TID::Ocean, "Ocean", 0, 0, 0, 0, 0, 0},
      {TID::Steppe, "Steppe", 1, 1, 1, 1, 1.2f, 1},
  };
  // Has to stop the test on a mismatch, since the loop indexes the table by case number and would
  // run past the end of a shorter one.
  ASSERT_EQ(TerrainDictionary::Terrain().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const TerrainType* t = TerrainDictionary::GetTerrainType(static_cast<int>(c.id));
    ASSERT_NE(t, nullptr);
    // Compares addresses: the lookup must hand back the table's own row, not a copy. With the id
    // check below, this ties id, position and case together, for example Desert at 8 in all three.
    EXPECT_EQ(t, &TerrainDictionary::Terrain()[i]);
    EXPECT_EQ(static_cast<int>(t->ID), static_cast<int>(i));
    EXPECT_EQ(t->Name, c.name);
    EXPECT_EQ(t->InfantryEffectiveness, c.infantry);
    EXPECT_EQ(t->ArmourEffectiveness, c.armour);
    EXPECT_EQ(t->GunEffectiveness, c.gun);
    EXPECT_EQ(t->AirEffectiveness, c.air);
    EXPECT_EQ(t->Defence, c.defence);
    EXPECT_EQ(t->Mobility, c.mobility);
  }
}

TEST(TerrainDictionary, OnlyFrozenSwampDiffersFromThePlainValues) {
  for (const TerrainType& t : TerrainDictionary::Terrain()) {
    SCOPED_TRACE(t.Name);
    // Swamp is left out because its snow values differ; they are compared with forest's below.
    if (t.ID == TID::Swamp) continue;
    EXPECT_EQ(t.InfantryEffectiveness_Snow, t.InfantryEffectiveness);
    EXPECT_EQ(t.ArmourEffectiveness_Snow, t.ArmourEffectiveness);
    EXPECT_EQ(t.GunEffectiveness_Snow, t.GunEffectiveness);
    EXPECT_EQ(t.AirEffectiveness_Snow, t.AirEffectiveness);
    EXPECT_EQ(t.Defence_Snow, t.Defence);
    EXPECT_EQ(t.Mobility_Snow, t.Mobility);
  }
  // Row 9 is Swamps and row 1 is Forest. When frozen, swamp mobility rises from 0.5 to 0.8 and
  // armour from 0.2 to 0.6, while defence drops from 1.4 to 1.35.
  const TerrainType* swamp = TerrainDictionary::GetTerrainType(9);
  ASSERT_NE(swamp, nullptr);
  EXPECT_EQ(swamp->Name, "Swamps");
  EXPECT_EQ(swamp->Mobility, 0.5f);
  // Frozen swamp takes the forest values.
  const TerrainType* forest = TerrainDictionary::GetTerrainType(1);
  EXPECT_EQ(swamp->InfantryEffectiveness_Snow, forest->InfantryEffectiveness);
  EXPECT_EQ(swamp->ArmourEffectiveness_Snow, forest->ArmourEffectiveness);
  EXPECT_EQ(swamp->GunEffectiveness_Snow, forest->GunEffectiveness);
  EXPECT_EQ(swamp->AirEffectiveness_Snow, forest->AirEffectiveness);
  EXPECT_EQ(swamp->Defence_Snow, forest->Defence);
  EXPECT_EQ(swamp->Mobility_Snow, 0.8f);
}

TEST(TerrainDictionary, IdsOutsideTheTableHaveNoRow) {
  // Steppe holds the last id, 11, so 12 is the first one past the table and -1 the first one
  // before it.
  for (int id : {-1, 12, 100}) EXPECT_EQ(TerrainDictionary::GetTerrainType(id), nullptr) << id;
}

TEST(TerrainType, DefaultsBeforeAnyArgument) {
  const TerrainType t;
  EXPECT_EQ(t.Name, "Unknown");
  EXPECT_EQ(t.Defence, 1);
  EXPECT_EQ(t.Mobility_Snow, 1);
}

TEST(SeaRegion, NamesAndTheAnyRegionFallback) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {SeaRegion::REGION_ANY, "Any region"},
      {SeaRegion::REGION_MEDITERRANEAN, "Mediterranean Sea"},
      {SeaRegion::REGION_BLACKSEA, "Black Sea"},
      {SeaRegion::REGION_SUEZ, "Suez Canal"},
      {SeaRegion::REGION_PACIFIC, "Pacific Ocean"},
      {SeaRegion::REGION_SEA_OF_JAPAN, "Sea of Japan"},
      {SeaRegion::REGION_CORAL_SEA, "Coral Sea"},
      {13, "Any region"},
      {99, "Any region"},
      {-1, "Any region"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeaRegion::GetName(c.code), c.name) << c.code;
  // Fixes the highest code at 12, which makes 13 in the cases above the first code past the end.
  EXPECT_EQ(SeaRegion::REGION_CORAL_SEA, 12);
}

}  // namespace
}  // namespace ironstrait
