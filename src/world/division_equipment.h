#pragma once
// One share of a division's men and the weapon they carry.
#include "world/weapon_type.h"

namespace ironstrait {

struct DivisionEquipment {
  float Proportion = 0;  // share of the men, e.g. 0.9256 rifles per man
  const WeaponType* Weapon = nullptr;

  DivisionEquipment() = default;
  DivisionEquipment(float Proportion, const WeaponType* Weapon)
      : Proportion(Proportion), Weapon(Weapon) {}
};

}  // namespace ironstrait
