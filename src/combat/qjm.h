#pragma once
// The ground-combat model.
namespace ironstrait {

class QJM {
 public:
  // Men beyond which a location counts as overcrowded, whatever its land area.
  static inline int OVERCROWDING_THRESHOLD = 100000;
};

}  // namespace ironstrait
