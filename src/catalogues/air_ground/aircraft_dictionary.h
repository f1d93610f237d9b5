#pragma once
// The aircraft catalogue: every aircraft type squadrons can fly, one row per model and
// nation. Rows are built once, in row order, on first use and live for the whole run; a
// row's position is its identity in saved games, missions and the orders of battle, so the
// order never changes. Names are not unique: readers refer to rows by position.
#include <memory>

#include "world/aircraft_type.h"

namespace ironstrait {

class AircraftDictionary {
 public:
  // Read-only view of the table, used as AircraftDictionary::AcType[i].
  class Table {
   public:
    static constexpr int Length = 239;

    // The row at position i, or nullptr for a position outside the table (a loaded file
    // may hold any number).
    const AircraftType* operator[](int i) const;
    int size() const { return Length; }
    // Row order, for the readers that scan the whole table.
    const AircraftType* const* begin() const;
    const AircraftType* const* end() const;
  };

  static constexpr Table AcType{};
};

}  // namespace ironstrait
