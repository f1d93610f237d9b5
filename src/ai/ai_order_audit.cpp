#include "ai/ai_order_audit.h"

#include <unordered_set>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "world/unit.h"
#include "world/utilities.h"

namespace ironstrait {

std::vector<std::string> AuditComputerOrders(const GameLogic& game,
                                             const std::vector<const AI*>& players) {
  std::vector<std::string> broken;
  auto placedByComputer = [&players](const Order* o) {
    for (const AI* p : players)
      if (p && p->LastRunOrders.Placed.count(o)) return true;
    return false;
  };
  std::unordered_set<const Unit*> ordered;
  for (size_t slot = 0; slot < game.order.size(); slot++) {
    const Order* o = game.order[slot];
    if (!o) continue;
    const std::string where = "order slot " + std::to_string(slot);
    const Unit* u = o->Unit;
    if (!u) {
      broken.push_back(where + " has no unit");
      continue;
    }
    if (!ordered.insert(u).second) broken.push_back(u->Name + " holds more than one order");
    if (u->Order != o) broken.push_back(u->Name + " does not hold the order of " + where);
    const bool player = Utilities::IsPlayerControlled(u->Nationality, 0);
    const bool computer = placedByComputer(o);
    if (player && computer)
      broken.push_back(u->Name + " belongs to the human player but was ordered by the computer");
    if (!player && !computer)
      broken.push_back(u->Name + " holds an order no computer player gave through AddOrder");
  }
  return broken;
}

}  // namespace ironstrait
