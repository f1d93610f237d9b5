// The computer's task forces of special kinds: minelayers mine own or enemy waters,
// minesweepers clear own waters where mines have struck, submarines and midget-submarine
// carriers hunt convoys, and oilers sail to the task forces running short of supply.
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai/ai_naval.h"
#include "engine/order.h"
#include "platform/log.h"
#include "world/location.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

using ai_naval::Afloat;
using ai_naval::AtWar;
using ai_naval::CanMove;
using ai_naval::D;
using ai_naval::D100;
using ai_naval::DrawCandidate;

void AI::SeaMinelaying() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality)) continue;
    if (!t->HasMinelayer()) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    // The Allies mine the enemy's waters half of the time, the Axis less often; otherwise
    // their own.
    int target = team;
    if (team == Teams::ALLIED) {
      if (D100() < 50) target = Utilities::OtherTeam(team);
    } else if (team == Teams::AXIS) {
      if (D100() <= 29) target = Utilities::OtherTeam(team);
    }
    Location* L = DrawCandidate(RankedLocation, [&](size_t j, Location* c) {
      return c->Team == target && Run.EnemyNavalPower[j] == 0 && CanMove(t, c) &&
             NationCanReinforce(t->Nationality, c, TYPE_SEA);
    });
    if (!L) continue;
    AddOrderIfPossible(t, L, Order::ORDER_LAY_MINES_SEA);
    Log::Info(t->Name + " moving to deploy minefield at " + L->Name);
  }
}

void AI::Minesweeping() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality)) continue;
    if (!t->HasMineSweeper()) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    Location* L = DrawCandidate(RankedLocation, [&](size_t j, Location* c) {
      return c->Team == team && Run.EnemyNavalPower[j] == 0 &&
             c->MineThreat[c->Team == Teams::AXIS ? 0 : 1] > 0 && CanMove(t, c) &&
             NationCanReinforce(t->Nationality, c, TYPE_SEA);
    });
    if (!L) continue;
    AddOrderIfPossible(t, L, Order::ORDER_MOVE_SEA);
    Log::Info(t->Name + " moving to sweep for mines at " + L->Name);
  }
}

void AI::ConvoyAttacks() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    const bool midgets = t->MidgetSubsCarried() >= 1;
    if (!t->SubmarineGroup() && !midgets) continue;
    if (!AtWar(t)) continue;
    // Allied submarines go hunting half of the time, Axis ones one time in ten.
    if (t->Team == Teams::ALLIED) {
      if (D100() >= 50) continue;
    } else if (D100() > 9) {
      continue;
    }
    if (MissesOrders(*t, "receives no orders")) continue;
    Location* L = DrawCandidate(RankedLocation, [&](size_t, Location* c) {
      return c->Team != team && CanMove(t, c) && NationCanReinforce(t->Nationality, c, TYPE_SEA);
    });
    if (!L) continue;
    if (D100() <= 49 && midgets) {
      AddOrderIfPossible(t, L, Order::ORDER_MIDGET_SUB_ATTACK);
      Log::Info(t->Name + " launching midget subs to attack convoys near " + L->Name);
    } else {
      AddOrderIfPossible(t, L, Order::ORDER_CONVOYATTACK);
      Log::Info(t->Name + " moving to attack convoys near " + L->Name);
    }
  }
}

void AI::SubmarineDefaultConvoyAttacks() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (!t->SubmarineGroup() || !AtWar(t)) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    Location* here = t->Location;
    const int enemy = Utilities::OtherTeam(t->Team) == Teams::AXIS ? 0 : 1;
    if (here->MerchantTraffic[static_cast<size_t>(enemy)] > 0 &&
        (here->Ocean || here->Team != t->Team)) {
      AddOrderIfPossible(t, here, Order::ORDER_CONVOYATTACK);
      Log::Info(t->Name + " defaults to attack convoys near " + here->Name);
      // One submarine group a turn takes the default attack; the rest are not looked at.
      return;
    }
    Log::Info(t->Name + " not bothering to attack convoys at " + here->Name);
  }
}

void AI::OilersToTaskForcesShortOfSupply() {
  if (!units()) return;
  constexpr float SHORT_OF_SUPPLY = 50;
  constexpr int TRIES = 5;
  // Every task force of the side short of supply, the human player's among them.
  std::vector<TaskForce*> needy;
  for (TaskForce* t : units()->tf)
    if (Afloat(t) && t->Team == team && t->MinimumSupplyLevel() < SHORT_OF_SUPPLY)
      needy.push_back(t);
  if (needy.empty()) return;
  for (TaskForce* o : units()->tf) {
    if (needy.empty()) break;
    if (!Afloat(o) || o->Team != team || IsPlayerControlled(o->Nationality) || !o->HasOiler())
      continue;
    for (int attempt = 0; attempt < TRIES; attempt++) {
      const size_t k = static_cast<size_t>(D(static_cast<int>(needy.size())));
      TaskForce* n = needy[k];
      // A task force under way is met where it is going.
      Location* target = n->Order ? n->Order->Location : n->Location;
      if (!AddOrderIfPossible(o, target, Order::ORDER_MOVE_SEA)) continue;
      Log::Info(o->Name + " is moving to resupply " + n->Name + " at " +
                (target ? target->Name : std::string("nowhere")));
      needy.erase(needy.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    }
  }
}

}  // namespace ironstrait
