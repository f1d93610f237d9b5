#pragma once
// The division-type catalogue: every kind of ground unit of every nation, in row order. A
// row's position is its identity in saved games, missions, the orders of battle and the
// mission editor, so the order never changes. Built once, on first use; names repeat, so
// readers refer to rows by position.
#include "catalogues/catalogue_table.h"
#include "world/division_type.h"

namespace ironstrait {

class DivisionDictionary {
 public:
  // Read-only view of the table, used as DivisionDictionary::DvnType[i].
  struct TableRows {
    static const std::vector<const DivisionType*>& View();
  };
  using Table = CatalogueTable<const DivisionType, 137, TableRows>;

  static constexpr Table DvnType{};
};

}  // namespace ironstrait
