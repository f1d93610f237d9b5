#pragma once
// The weapons of the ground forces, in row order. Vehicles and weapon mixes find their
// weapons here by name; no file stores a weapon row. Built once, on first use.
#include <string_view>

#include "world/weapon_type.h"

namespace ironstrait {

class WeaponDictionary {
 public:
  // Read-only view of the table, used as WeaponDictionary::Type[i].
  class Table {
   public:
    static constexpr int Length = 89;

    // The row at position i, or nullptr for a position outside the table.
    const WeaponType* operator[](int i) const;
    int size() const { return Length; }
    const WeaponType* const* begin() const;
    const WeaponType* const* end() const;
  };

  static constexpr Table Type{};

  // The first row whose name equals n exactly; nullptr, silently, when none does.
  static const WeaponType* GetWeaponTypeByName(std::string_view n);
};

}  // namespace ironstrait
