#pragma once
// The infantry weapon mixes that division types share: [0] Japanese, [1] and [2] US.
// Built once, on first use; a division type holds the same mix, never a copy.
#include "world/division_type.h"

namespace ironstrait {

class DivisionEquipmentDictionary {
 public:
  // Read-only view of the mixes, used as DivisionEquipmentDictionary::Equipment[i].
  class Table {
   public:
    static constexpr int Length = 3;

    // The mix at position i, or an empty mix pointer for a position outside the table.
    DivisionEquipmentMix operator[](int i) const;
    int size() const { return Length; }
  };

  static constexpr Table Equipment{};
};

}  // namespace ironstrait
