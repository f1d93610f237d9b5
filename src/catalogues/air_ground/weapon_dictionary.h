#pragma once
// The weapons of the ground forces, in row order. Vehicles and weapon mixes find their
// weapons here by name; no file stores a weapon row. Built once, on first use.
#include <string_view>

#include "catalogues/catalogue_table.h"
#include "world/weapon_type.h"

namespace ironstrait {

class WeaponDictionary {
 public:
  // Read-only view of the table, used as WeaponDictionary::Type[i].
  struct TableRows {
    static const std::vector<const WeaponType*>& View();
  };
  using Table = CatalogueTable<const WeaponType, 89, TableRows>;

  static constexpr Table Type{};

  // The first row whose name equals n exactly; nullptr, silently, when none does.
  static const WeaponType* GetWeaponTypeByName(std::string_view n);
};

}  // namespace ironstrait
