#pragma once
// The division-type catalogue: every kind of ground unit of every nation, in row order. A
// row's position is its identity in saved games, missions, the orders of battle and the
// mission editor, so the order never changes. Built once, on first use; names repeat, so
// readers refer to rows by position.
#include "world/division_type.h"

namespace ironstrait {

class DivisionDictionary {
 public:
  // Read-only view of the table, used as DivisionDictionary::DvnType[i].
  class Table {
   public:
    static constexpr int Length = 137;

    // The row at position i, or nullptr for a position outside the table (a loaded file
    // may hold any number).
    const DivisionType* operator[](int i) const;
    int size() const { return Length; }
    // Row order, for the readers that scan the whole table.
    const DivisionType* const* begin() const;
    const DivisionType* const* end() const;
  };

  static constexpr Table DvnType{};
};

}  // namespace ironstrait
