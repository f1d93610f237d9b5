#pragma once
// One scheduled arrival of units on a date. The turn engine delivers them; the unit
// registry only holds the list (UnitManager::Reinforcements).
namespace ironstrait {

class ReinforcementGroup {
 public:
};

}  // namespace ironstrait
