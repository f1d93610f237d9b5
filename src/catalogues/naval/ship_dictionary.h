#pragma once
// The warship classes. A row's position is its identity in saved games, mission files,
// loss tables and replay templates, so rows are never added, removed or reordered.
#include <span>
#include <vector>

#include "world/warship_type.h"

namespace ironstrait {

class ShipDictionary {
 public:
  static constexpr int ROW_COUNT = 282;

  // All classes in row order, built on first use. Only each row's ExistingShips changes
  // afterwards.
  static std::span<WarshipType> ShType();

  // Program-start state: every class's count of ships built back to 0 (the rows stay).
  static void ResetStatics();

 private:
  static inline std::vector<WarshipType> rows_;
  static void Build();
};

}  // namespace ironstrait
