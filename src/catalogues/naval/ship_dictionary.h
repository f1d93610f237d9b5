#pragma once
// The warship classes. A row's position is its identity in saved games, mission files,
// loss tables and replay templates, so rows are never added, removed or reordered. Class
// names are not unique: readers that need a later row of a repeated name take it by
// position.
#include <atomic>
#include <vector>

#include "catalogues/catalogue_table.h"
#include "world/warship_type.h"

namespace ironstrait {

class ShipDictionary {
 public:
  // The table, used as ShipDictionary::ShType[i]; built in row order on first use, once, even
  // when threads look rows up at the same time (the sharing service's checks). Only each row's
  // ExistingShips changes afterwards, by the game's own thread.
  struct TableRows {
    static const std::vector<WarshipType*>& View();
  };
  using Table = CatalogueTable<WarshipType, 282, TableRows>;

  static constexpr Table ShType{};

  // Program-start state: every class's count of ships built back to 0 (the rows stay).
  static void ResetStatics();

 private:
  struct Rows {
    std::vector<WarshipType> owned;
    std::vector<WarshipType*> view;
  };
  static Rows& Built();
  static inline std::atomic<Rows*> built_ = nullptr;
};

}  // namespace ironstrait
