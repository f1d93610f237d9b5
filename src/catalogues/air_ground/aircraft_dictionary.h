#pragma once
// The aircraft catalogue: every aircraft type squadrons can fly, one row per model and
// nation. Rows are built once, in row order, on first use and live for the whole run; a
// row's position is its identity in saved games, missions and the orders of battle, so the
// order never changes. Names are not unique: readers refer to rows by position.
#include <memory>

#include "catalogues/catalogue_table.h"
#include "world/aircraft_type.h"

namespace ironstrait {

class AircraftDictionary {
 public:
  // Read-only view of the table, used as AircraftDictionary::AcType[i].
  struct TableRows {
    static const std::vector<const AircraftType*>& View();
  };
  using Table = CatalogueTable<const AircraftType, 239, TableRows>;

  static constexpr Table AcType{};
};

}  // namespace ironstrait
