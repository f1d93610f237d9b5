/*
 * Turns three lists of weapon names and proportions into shared, read-only weapon mixes. The names
 * are resolved through WeaponDictionary when a valid position is first asked for, so the weapon
 * table is built on the way if nothing has used it yet. After that, each lookup hands out another
 * shared pointer to a stored mix.
 */
#include "catalogues/air_ground/division_equipment_dictionary.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "catalogues/air_ground/weapon_dictionary.h"

namespace ironstrait {

namespace {

struct Share {
  float proportion;
  const char* weapon;
};

// A name must match a weapon row exactly, because the lookup result is stored unchecked and is
// null on a miss. Proportions are kept as given, not normalised: the first mix adds up to 0.9986,
// the third to 1.
DivisionEquipmentMix Mix(std::initializer_list<Share> shares) {
  std::vector<DivisionEquipment> entries;
  for (const Share& s : shares) {
    entries.emplace_back(s.proportion, WeaponDictionary::GetWeaponTypeByName(s.weapon));
  }
  return std::make_shared<const std::vector<DivisionEquipment>>(std::move(entries));
}

const std::array<DivisionEquipmentMix, 3>& Built() {
  // clang-format off
  static const std::array<DivisionEquipmentMix, 3> mixes = {
      Mix({{0.9256f, "Type 99 Arisaka"}, {0.0302f, "Type 96"}, {0.027f, "Type 89 'Knee mortar'"},
           {0.0095f, "Type 92 machine gun"}, {0.0047f, "Type 38 75mm gun"}, {0.0016f, "Type 94 AT gun"}}),
      Mix({{0.303f, "M1 Garand"}, {0.6104f, "M1 Carbine"}, {0.0475f, "M1918 BAR"},
           {0.009f, "M1917 Browning"}, {0.0168f, "M1919 Browning"}, {0.0085f, "M2 mortar"},
           {0.0013f, "M1 75mm pack howitzer"}, {0.0013f, "M2A1 105mm howitzer"}, {0.002f, "M3A1 37mm AT gun"}}),
      Mix({{0.7499f, "M1903 Springfield"}, {0.1719f, "M1A1 Thompson"}, {0.021f, "M1918 BAR"},
           {0.0222f, "M1917 Browning"}, {0.0268f, "M1919 Browning"}, {0.004f, "M2 mortar"},
           {0.0015f, "M1 75mm pack howitzer"}, {0.0005f, "M2A1 105mm howitzer"}, {0.0022f, "M3A1 37mm AT gun"}}),
  };
  // clang-format on
  return mixes;
}

}  // namespace

DivisionEquipmentMix DivisionEquipmentDictionary::Table::operator[](int i) const {
  // Tested before Built() is called, so -1 or 3 never reaches the array.
  if (i < 0 || i >= Length) return nullptr;
  return Built()[static_cast<size_t>(i)];
}

}  // namespace ironstrait
