// The three weapon mixes: their entries in order, each share's weapon found in the weapon
// catalogue, and the totals of the shares.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/air_ground/division_equipment_dictionary.h"
#include "catalogues/air_ground/weapon_dictionary.h"
#include "session/reset_all_statics.h"

namespace ironstrait {
namespace {

// Compares the three weapon mixes in DivisionEquipmentDictionary::Equipment, entry by entry, with
// the table below. A mix is a list of shares, each a proportion and a pointer to a weapon, and
// that pointer must be the one the weapon catalogue returns for the name. The order of entries
// matters, because they are compared by position.
TEST(WeaponMixes, HoldTheirSharesInOrder) {
  ResetAllStatics();
  struct Share {
    float proportion;
    const char* weapon;
  };
  const std::vector<std::vector<Share>> mixes = {
      {{0.9256f, "Type 99 Arisaka"},
       {0.0302f, "Type 96"},
       {0.027f, "Type 89 'Knee mortar'"},
       {0.0095f, "Type 92 machine gun"},
       {0.0047f, "Type 38 75mm gun"},
       {0.0016f, "Type 94 AT gun"}},
      {{0.303f, "M1 Garand"},
       {0.6104f, "M1 Carbine"},
       {0.0475f, "M1918 BAR"},
       {0.009f, "M1917 Browning"},
       {0.0168f, "M1919 Browning"},
       {0.0085f, "M2 mortar"},
       {0.0013f, "M1 75mm pack howitzer"},
       {0.0013f, "M2A1 105mm howitzer"},
       {0.002f, "M3A1 37mm AT gun"}},
      {{0.7499f, "M1903 Springfield"},
       {0.1719f, "M1A1 Thompson"},
       {0.021f, "M1918 BAR"},
       {0.0222f, "M1917 Browning"},
       {0.0268f, "M1919 Browning"},
       {0.004f, "M2 mortar"},
       {0.0015f, "M1 75mm pack howitzer"},
       {0.0005f, "M2A1 105mm howitzer"},
       {0.0022f, "M3A1 37mm AT gun"}},
  };
  // The shares need not add up to 1: the first mix comes to 0.9986 and the second to 0.9998. Code
  // that draws a weapon by share has to allow for the small remainder.
  const float totals[] = {0.9986f, 0.9998f, 1.0f};
  ASSERT_EQ(DivisionEquipmentDictionary::Equipment.size(), 3);
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    const DivisionEquipmentMix mix = DivisionEquipmentDictionary::Equipment[m];
    ASSERT_NE(mix, nullptr);
    const std::vector<Share>& want = mixes[static_cast<size_t>(m)];
    // Stops on a length mismatch, because the loop below indexes the mix by the length of the
    // expected list.
    ASSERT_EQ(mix->size(), want.size());
    float total = 0;
    for (size_t e = 0; e < want.size(); ++e) {
      EXPECT_EQ((*mix)[e].Proportion, want[e].proportion);
      ASSERT_NE((*mix)[e].Weapon, nullptr) << want[e].weapon;
      // Pointer equality: the share must refer to the catalogue row itself.
      EXPECT_EQ((*mix)[e].Weapon, WeaponDictionary::GetWeaponTypeByName(want[e].weapon));
      total += (*mix)[e].Proportion;
    }
    // The tolerance absorbs the rounding of up to nine float additions, yet is smaller than one
    // step in the fourth decimal of a share.
    EXPECT_NEAR(total, totals[m], 0.00001f);
    // Built once: every read gives the same mix.
    EXPECT_EQ(DivisionEquipmentDictionary::Equipment[m], mix);
  }
  EXPECT_EQ(DivisionEquipmentDictionary::Equipment[-1], nullptr);
  EXPECT_EQ(DivisionEquipmentDictionary::Equipment[3], nullptr);
}

}  // namespace
}  // namespace ironstrait
