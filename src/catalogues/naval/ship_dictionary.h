#pragma once
// The warship classes. A row's position is its identity in saved games, mission files,
// loss tables and replay templates, so rows are never added, removed or reordered. Class
// names are not unique: readers that need a later row of a repeated name take it by
// position.
#include <vector>

#include "world/warship_type.h"

namespace ironstrait {

class ShipDictionary {
 public:
  // The table, used as ShipDictionary::ShType[i]; built in row order on first use. Only
  // each row's ExistingShips changes afterwards.
  class Table {
   public:
    static constexpr int Length = 282;

    // The row at position i, or nullptr for a position outside the table (a loaded file
    // may hold any number).
    WarshipType* operator[](int i) const;
    int size() const { return Length; }
    // Row order, for the readers that scan the whole table.
    WarshipType* const* begin() const;
    WarshipType* const* end() const;
  };

  static constexpr Table ShType{};

  // Program-start state: every class's count of ships built back to 0 (the rows stay).
  static void ResetStatics();

 private:
  struct Rows {
    std::vector<WarshipType> owned;
    std::vector<WarshipType*> view;
  };
  static Rows& Built();
  static inline Rows* built_ = nullptr;
};

}  // namespace ironstrait
