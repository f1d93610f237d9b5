/*
 * Walks the order table slot by slot and gathers a line of text for each broken rule, changing
 * nothing in the game. An order counts as the computer's when its pointer is in the Placed set of
 * one of the players' last runs, so the check fits only while those runs' orders stand. Whether an
 * order widens the war is judged by comparing the diplomatic state after it with the present
 * standing of both nations involved.
 */
#include "ai/ai_order_audit.h"

#include <unordered_set>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/unit.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Numbers outside the table go to GetDiplomaticStatus, so the array is indexed only within its
// bounds.
int StandingOf(int nation) {
  if (nation >= 0 && nation < Nations::NATION_COUNT)
    return Nations::DiplomaticStatus[static_cast<size_t>(nation)];
  return Nations::GetDiplomaticStatus(nation);
}

// Whether carrying the order out would bring a nation into the war: the unit's own, or the
// one holding the target.
bool RaisesStanding(const Order& o) {
  if (!o.Unit || !o.Location) return false;
  const int n = o.Location->EffectiveNationality();
  const int after =
      Nations::GetDiplomacyStateAfterOrder(n, o.Unit->Nationality, o.Type, false, *o.Location);
  // A place without a holder counts as neutral. The comparison is strict, so a nation already at
  // the resulting level is not reported.
  const int target = n < 0 ? Nations::DIPLOMACY_NEUTRAL : StandingOf(n);
  return StandingOf(o.Unit->Nationality) < after || target < after;
}

}  // namespace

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
      // The remaining checks read the unit, so the slot ends here.
      continue;
    }
    // Only the second and later orders fail to insert: a unit with three orders is reported twice.
    if (!ordered.insert(u).second) broken.push_back(u->Name + " holds more than one order");
    if (u->Order != o) broken.push_back(u->Name + " does not hold the order of " + where);
    const bool player = Utilities::IsPlayerControlled(u->Nationality, 0);
    const bool computer = placedByComputer(o);
    if (player && computer)
      broken.push_back(u->Name + " belongs to the human player but was ordered by the computer");
    if (!player && !computer)
      broken.push_back(u->Name + " holds an order no computer player gave through AddOrder");
    // Only the scripted surprise attacks of 7 December 1941 may open a war.
    const bool opening = game.date.Year == 1941 && game.date.Month == 12 && game.date.Day == 7;
    if (computer && !opening && RaisesStanding(*o))
      broken.push_back(u->Name + "'s order to " + (o->Location ? o->Location->Name : "nowhere") +
                       " would change a nation's diplomatic standing");
  }
  return broken;
}

}  // namespace ironstrait
