#pragma once
// One scheduled arrival of units on a date. The turn engine delivers them; the unit
// registry only holds the list (UnitManager::Reinforcements).
#include <optional>
#include <utility>
#include <vector>

namespace ironstrait {

class Division;
class Squadron;
class TaskForce;

class ReinforcementGroup {
 public:
  // The month number whose first day brings the group.
  int ArrivalDate = 0;
  // Each kind is unset when the group brings none of it.
  std::optional<std::vector<Division*>> dvn;
  std::optional<std::vector<Squadron*>> sqn;
  std::optional<std::vector<TaskForce*>> tf;
  // Its divisions may land where the other team holds the ground.
  bool InvasionForce = false;

  ReinforcementGroup() = default;
  ReinforcementGroup(int d, std::optional<std::vector<Division*>> dvn,
                     std::optional<std::vector<Squadron*>> sqn,
                     std::optional<std::vector<TaskForce*>> tf, bool CanArriveInHostileTerritory)
      : ArrivalDate(d),
        dvn(std::move(dvn)),
        sqn(std::move(sqn)),
        tf(std::move(tf)),
        InvasionForce(CanArriveInHostileTerritory) {}
};

}  // namespace ironstrait
