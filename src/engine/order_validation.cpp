// Giving, deleting and clearing orders. Every order enters the table through AddOrder,
// which applies the game's rules in a fixed order; the first rule that fails refuses the
// order with the text the player sees, and changes nothing.
#include <optional>

#include "engine/game_logic.h"
#include "engine/screen_port.h"
#include "platform/log.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// Leaves out ORDER_REBASE, which has no range limit. AddOrder reads sqn for each code listed here,
// so they must all lie between ORDER_REBASE and ORDER_LAY_MINES_AIR.
bool IsAirMission(int type) {
  switch (type) {
    case Order::ORDER_CAP:
    case Order::ORDER_STRIKE:
    case Order::ORDER_NAVALSTRIKE:
    case Order::ORDER_KAMIKAZE:
    case Order::ORDER_RECON:
    case Order::ORDER_STRATEGICBOMBING:
    case Order::ORDER_NUCLEARSTRIKE:
    case Order::ORDER_MERCHANTSTRIKE:
    case Order::ORDER_LAY_MINES_AIR:
      return true;
    default:
      return false;
  }
}

// Codes that need water at both ends. ORDER_MIDGET_SUB_ATTACK is absent because AddOrder checks
// its target and range separately and looks for no sea path.
bool IsSeaMove(int type) {
  switch (type) {
    case Order::ORDER_MOVE_SEATRANSPORT:
    case Order::ORDER_MOVE_SEA:
    case Order::ORDER_CONVOYATTACK:
    case Order::ORDER_BOMBARD:
    case Order::ORDER_LAY_MINES_SEA:
      return true;
    default:
      return false;
  }
}

// Open-ended at the top: a code added above ORDER_MOVE_SEA makes AddOrder treat the unit as a
// TaskForce.
bool IsTaskForceCode(int type) { return type >= Order::ORDER_MOVE_SEA; }

// Compares registry positions rather than pointers; a null on either side never matches.
bool SameLocation(const Location* a, const Location* b) {
  return a && b && a->LocationManagerIndex == b->LocationManagerIndex;
}

// The counts are indexed by team, so a unit of any team but 0 or 1, or one without a location,
// gets zero instead of an index out of bounds.
int OilersAt(const Unit* u) {
  if (!u->Location || (u->Team != 0 && u->Team != 1)) return 0;
  return u->Location->OilersPresentThisTurn[static_cast<size_t>(u->Team)];
}

AddOrderResult Refuse(std::string message) { return AddOrderResult(false, std::move(message)); }

}  // namespace

// Runs the rules from cheap checks to path searches, then sets the unit's path and hands over to
// RecordOrder. The unit and its standing order stay untouched until the last refusal is past, so a
// refused order leaves the earlier one in force.
AddOrderResult GameLogic::AddOrder(Unit* u, Location* b, int type) {
  if (!u || !b || !u->Location) return Refuse("No unit or target for this order.");
  Location* here = u->Location;
  const float distance = LocationManager::DistanceBetween(here, b);
  const bool ground = type >= Order::ORDER_MOVE_GROUND && type <= Order::ORDER_MOVE_SEATRANSPORT;
  const bool air = type >= Order::ORDER_REBASE && type <= Order::ORDER_LAY_MINES_AIR;
  // The code alone picks the cast, with no check of the unit's real class, so the caller must pass
  // a code that fits the unit. The ranges above depend on the numeric order of the Order
  // constants.
  Division* dvn = ground ? static_cast<Division*>(u) : nullptr;
  Squadron* sqn = air ? static_cast<Squadron*>(u) : nullptr;
  TaskForce* tf = IsTaskForceCode(type) ? static_cast<TaskForce*>(u) : nullptr;
  // The rules below read Type without testing it again, so this must stay ahead of them.
  if ((dvn && !dvn->Type) || (sqn && !sqn->Type)) return Refuse(u->Name + " cannot take orders");

  // 1-2: divisions that cannot attack out of enemy ground, or cannot move at all.
  if (type == Order::ORDER_MOVE_GROUND && here->Team != u->Team && b->Team != u->Team &&
      !dvn->Type->Breakthrough)
    return Refuse(u->Name + " cannot conduct breakthrough attacks");
  if ((type == Order::ORDER_MOVE_GROUND || type == Order::ORDER_MOVE_SEATRANSPORT) &&
      dvn->Type->MovementRadius == 0)
    return Refuse(u->Name + " cannot move from " + here->Name);

  // 3: the reach of an air mission; the message names the type's nominal range.
  if (IsAirMission(type)) {
    // The kamikaze doubling comes before the carrier allowance, which is therefore never doubled.
    // If Range times RANGE_FACTOR is 500, a kamikaze reaches 1000, or 1000 plus
    // CARRIER_TRAVEL_RANGE from a carrier.
    float reach = sqn->Type->Range * RANGE_FACTOR;
    if (type == Order::ORDER_KAMIKAZE) reach *= 2;
    if (sqn->Carrier) reach += AircraftType::CARRIER_TRAVEL_RANGE;
    if (distance > reach)
      return Refuse("Out of range!\n" + sqn->Type->Name + " has a maximum range of " +
                    Utilities::DistanceString(sqn->Type->Range));
  }
  if (type == Order::ORDER_STRATEGICBOMBING && b->Team == u->Team)
    return Refuse("Cannot order strategic bombing of own territory!");
  // Ocean is exempt from the ownership test, so convoys may be hunted in a sea location counted as
  // the unit's own.
  if (type == Order::ORDER_MERCHANTSTRIKE && !b->Ocean && b->Team == u->Team)
    return Refuse("Cannot order convoy attack in own territory!");

  // 6-11: rebasing, at any distance.
  if (type == Order::ORDER_REBASE) {
    if (sqn->Carrier) return Refuse("Cannot rebase carrier squadron!");
    if (b->Ocean) return Refuse("Cannot rebase to ocean!");
    if (b->Team != u->Team) return Refuse("Cannot rebase to hostile territory!");
    // Seaplanes skip both the capacity and the base level rules, but need a base that touches
    // water.
    if (!sqn->Type->Seaplane) {
      // The squadron's own pending rebase still counts here: it is deleted only on success.
      if (b->GetFreeAirbaseCapacity() < 1)
        return Refuse("Airbase is at capacity; only " + std::to_string(b->GetAirbaseCapacity()) +
                      " squadrons may be based at " + b->Name + ".");
      if (b->InfrastructureLevel < sqn->Type->RequiredBaseLevel)
        return Refuse("Cannot rebase there; " + sqn->Type->Name + " requires " +
                      Location::GetInfrastructureLevelDescription(sqn->Type->RequiredBaseLevel));
    } else if (b->LandLocked) {
      return Refuse(sqn->Type->Name + " cannot operate from a landlocked airbase");
    }
  }

  // 12-15: targets that must be on the water.
  if (type == Order::ORDER_CONVOYATTACK && b->LandLocked)
    return Refuse("Submarine cannot move over land!");
  if (type == Order::ORDER_NAVALSTRIKE && b->LandLocked)
    return Refuse("Cannot order naval strike at landlocked base!");
  if (type == Order::ORDER_LAY_MINES_AIR || type == Order::ORDER_LAY_MINES_SEA) {
    if (b->LandLocked) return Refuse("Cannot deploy sea mines on land!");
    if (b->Ocean) return Refuse("Mines can only be deployed in shallow water.");
  }

  // Reads dvn, which is set only for codes from ORDER_MOVE_GROUND to ORDER_MOVE_SEATRANSPORT;
  // ORDER_PARADROP must stay between them.
  if (type == Order::ORDER_PARADROP && distance > dvn->Type->AirborneMovementRadius())
    return Refuse("Out of range!\n" + dvn->Type->Name + " has a maximum range of " +
                  Utilities::DistanceString(dvn->Type->AirborneMovementRadius()));

  if (type == Order::ORDER_MIDGET_SUB_ATTACK) {
    if (b->LandLocked) return Refuse("Cannot attack landlocked base with submarines!");
    // Range depends on the oilers at the place of departure, not at the target.
    const float range = tf->Range(OilersAt(u));
    if (distance > range)
      return Refuse("Out of range!\n" + u->Name + " has a maximum range of " +
                    Utilities::DistanceString(range));
  }

  // 19-21: moves over the sea, and the sea path of a task force.
  std::optional<std::vector<Location*>> seaPath;
  // A division going by sea transport meets only the landlocked test here, since tf is null for
  // it; its route is judged later by DivisionCanMoveBySea.
  if (IsSeaMove(type)) {
    if (here->LandLocked || b->LandLocked) return Refuse("Unable to move to landlocked location");
    if (tf) {
      const float range = tf->Range(OilersAt(u));
      if (distance > range)
        return Refuse("Out of range!\nWarships can move a maximum of " +
                      Utilities::DistanceString(range) + " per turn.");
      Log::Info("Calculating path for " + u->Name + " to move to " + b->Name);
      std::vector<Location*> path;
      // Without a location manager the path stays empty, and the order is refused just as when no
      // route exists.
      if (lman) {
        lman->LastCalculatedPath.clear();
        path = lman->GetPath(here, b, u->Team, true, nullptr);
      }
      if (path.empty())
        return Refuse("Not possible to move from " + here->Name + " to " + b->Name + " by sea.");
      Log::Info("Path for " + u->Name + " to move to " + b->Name + " has length " +
                std::to_string(path.size()));
      // Held in a local until the remaining rules have passed, so that a later refusal does not
      // overwrite the path of the standing order.
      seaPath = std::move(path);
    }
  }

  // 22: a move to where the unit already is cancels its order.
  if ((type == Order::ORDER_REBASE || type == Order::ORDER_MOVE_GROUND ||
       type == Order::ORDER_MOVE_SEATRANSPORT || type == Order::ORDER_MOVE_SEA) &&
      SameLocation(b, here)) {
    if (seaPath) u->tempPath = std::move(seaPath);
    // Success here means that the unit is left with no order in the table, not that a new one was
    // recorded.
    if (auto it = unitSlot_.find(u); it != unitSlot_.end()) DeleteOrder(order[it->second]);
    return AddOrderResult(true, "");
  }

  if (type == Order::ORDER_NUCLEARSTRIKE) {
    // The unit's own standing strike is not counted, because the new order would replace it. With
    // a limit of 2 and two strikes standing, one of them this unit's, others is 1 and the strike
    // may be retargeted.
    int others = nuclearStrikes_;
    if (auto it = unitSlot_.find(u); it != unitSlot_.end())
      if (order[it->second]->Type == Order::ORDER_NUCLEARSTRIKE) others--;
    if (others >= NUCLEAR_STRIKES_PER_MONTH)
      return Refuse("A maximum of " + std::to_string(NUCLEAR_STRIKES_PER_MONTH) +
                    " nuclear strikes are authorized per month.\n");
  }

  // 24-28: the movement rules of divisions.
  if (type == Order::ORDER_MOVE_GROUND) {
    // The path stored in tempPath further down is whatever LastCalculatedPath holds after this
    // call, so no other path search may run in between. The same goes for the sea check below.
    const int code = Utilities::DivisionCanMoveByLand(dvn, b, victory, lman);
    if (code == Utilities::ERROR_OUT_OF_RANGE_LAND)
      return Refuse("Out of range!\n" + u->Name + " can only move " +
                    Utilities::DistanceString(dvn->Type->MovementRadius) + " by road.");
    if (code > 0) return Refuse("No valid route exists.");
  }
  if (type == Order::ORDER_MOVE_SEATRANSPORT) {
    const int code = Utilities::DivisionCanMoveBySea(dvn, b, victory, lman);
    if (code == Utilities::ERROR_OUT_OF_RANGE_SEA)
      return Refuse("Out of range!\n" + u->Name + " can only move " +
                    Utilities::DistanceString(dvn->Type->SeaMovementRadius()) + " by sea.");
    if (code == Utilities::ERROR_NAVAL_MOVEMENT_BANNED)
      return Refuse(Teams::GetName(u->Team) + " cannot transport troops by sea in this campaign.");
    if (code > 0) {
      Log::Info("Failed to add order with MovementResponseCode " + std::to_string(code));
      return Refuse("No valid route exists.");
    }
  }

  // Refuse before deleting the old order: a full table must not lose it, and a success
  // must always mean a recorded order.
  if (freeSlots_.empty() && !unitSlot_.contains(u))
    return Refuse("The order table is full; no more orders can be given this turn.");

  // The path the order follows, start and target included.
  if (type == Order::ORDER_MOVE_GROUND) {
    // AboardShips changes only now, after the last possible refusal. An empty calculated path
    // clears tempPath, and RecordOrder then draws a single direct arrow.
    dvn->AboardShips = false;
    if (lman && !lman->LastCalculatedPath.empty())
      u->tempPath = lman->LastCalculatedPath;
    else
      u->tempPath.reset();
  } else if (type == Order::ORDER_MOVE_SEATRANSPORT) {
    dvn->AboardShips = true;
    if (lman && !lman->LastCalculatedPath.empty())
      u->tempPath = lman->LastCalculatedPath;
    else
      u->tempPath.reset();
  } else if (seaPath) {
    u->tempPath = std::move(seaPath);
  } else {
    // Drops the path of an earlier order; RecordOrder would otherwise draw its arrows and take
    // Penultimate from it.
    u->tempPath.reset();
  }

  RecordOrder(u, b, type);
  return AddOrderResult(true, "");
}

// Expects tempPath to be set already, and either a free slot or an order of this unit to replace.
// Deleting the old order first returns its slot to freeSlots_, so even a full table has one to
// take.
void GameLogic::RecordOrder(Unit* u, Location* b, int type) {
  if (auto it = unitSlot_.find(u); it != unitSlot_.end()) DeleteOrder(order[it->second]);

  const int slot = *freeSlots_.begin();
  freeSlots_.erase(freeSlots_.begin());
  const size_t i = static_cast<size_t>(slot);
  // owned_ holds the object, while order, slotOf_ and unitSlot_ only find it by slot, order and
  // unit. All four change together here and are undone together in RetireOrder.
  owned_[i] = std::make_unique<Order>(u, b, type);
  Order* o = owned_[i].get();
  order[i] = o;
  slotOf_[o] = slot;
  unitSlot_[u] = slot;
  if (type == Order::ORDER_NUCLEARSTRIKE) nuclearStrikes_++;
  // A high-water mark of slot numbers, not a count of orders: RetireOrder does not lower it.
  if (slot > Order::OrderCount) Order::OrderCount = slot;

  // The player's computer-controlled allies show only their ground moves.
  const bool friendlyAIOrder = !Utilities::IsPlayerControlled(u->Nationality, 0) &&
                               u->Team == PlayerTeam[0] && PlayerCount == 1;
  const std::vector<Location*>* path =
      u->tempPath && !u->tempPath->empty() ? &*u->tempPath : nullptr;
  if (!(friendlyAIOrder && type > 99) && ui && u->Team != ui->OtherTeam) {
    o->UIArrow.clear();
    if (path) {
      // One arrow for each leg: a path A, B, C gives A to B with index 0 and B to C with index 1.
      // A path of one location draws nothing.
      for (size_t k = 0; k + 1 < path->size(); k++)
        if (OrderArrowEntity* a = ui->DrawArrow((*path)[k], (*path)[k + 1], u->Team,
                                                friendlyAIOrder, static_cast<int>(k)))
          o->UIArrow.push_back(a);
    } else if (OrderArrowEntity* a = ui->DrawArrow(u->Location, b, u->Team, friendlyAIOrder, 0)) {
      o->UIArrow.push_back(a);
    }
  }

  // The last stop before the target: B for a path A, B, C, the sole entry for a path of one, and
  // the unit's own location when there is no path.
  if (!path)
    o->Penultimate = u->Location;
  else if (path->size() >= 2)
    o->Penultimate = (*path)[path->size() - 2];
  else
    o->Penultimate = (*path)[0];
}

// Takes the order out of every index but keeps the object in retired_, so pointers to it stay
// valid until ClearOrders next runs.
void GameLogic::RetireOrder(int slot) {
  const size_t i = static_cast<size_t>(slot);
  Order* o = order[i];
  order[i] = nullptr;
  slotOf_.erase(o);
  // The entry goes only if it still names this slot, so a newer order of the same unit would keep
  // its own.
  if (auto it = unitSlot_.find(o->Unit); it != unitSlot_.end() && it->second == slot)
    unitSlot_.erase(it);
  if (o->Type == Order::ORDER_NUCLEARSTRIKE) nuclearStrikes_--;
  freeSlots_.insert(slot);
  retired_.push_back(std::move(owned_[i]));
}

// Accepts null, and an order already out of the table: slotOf_ then has no entry for it, so its
// slot is not freed twice.
void GameLogic::DeleteOrder(Order* o) {
  if (!o) return;
  if (ui)
    for (OrderArrowEntity* a : o->UIArrow) ui->ReleaseArrow(a);
  o->UIArrow.clear();
  if (auto it = slotOf_.find(o); it != slotOf_.end()) RetireOrder(it->second);
  // Cleared only when it still points to this order, so a link to another order survives.
  if (o->Unit && o->Unit->Order == o) o->Unit->Order = nullptr;
}

void GameLogic::ClearOrders() {
  // Orders deleted last turn are no longer read by anyone.
  retired_.clear();

  // Copies of what AddOrder needs, taken before the orders themselves are retired.
  struct Standing {
    Unit* unit;
    Location* target;
    int type;
  };
  std::vector<Standing> standing;
  const bool repeat = ui && ui->RepeatOrders;
  if (repeat) {
    for (const Order* o : order) {
      if (!o || !o->Unit || !o->Unit->Exists) continue;
      if (!Utilities::IsPlayerControlled(o->Unit->Nationality, 0)) continue;
      const int t = o->Type;
      // Moves and paradrops are given for one turn only and are not repeated.
      if (t == Order::ORDER_MOVE_GROUND || t == Order::ORDER_MOVE_SEA ||
          t == Order::ORDER_MOVE_SEATRANSPORT || t == Order::ORDER_PARADROP)
        continue;
      if (t == Order::ORDER_CAP && SameLocation(o->Location, o->Unit->Location)) continue;
      Log::Info("Preserving order for " + o->Unit->Name + " " + Order::GetDescription(t) + " " +
                (o->Location ? o->Location->Name : std::string()));
      standing.push_back({o->Unit, o->Location, t});
    }
  }

  // DeleteOrder sets the entry to null in place and does not resize the table, so the loop may go
  // on over it.
  for (Order* o : order)
    if (o) DeleteOrder(o);
  if (ui) ui->ReleaseAllArrows();

  // Repeated orders pass through all the rules again, against the situation as it is now. One that
  // no longer qualifies is dropped, and its refusal goes only to the log.
  for (const Standing& s : standing) {
    const AddOrderResult r = AddOrder(s.unit, s.target, s.type);
    Log::Info("Replacing order for " + s.unit->Name + " " + Order::GetDescription(s.type) + " " +
              (s.target ? s.target->Name : std::string()) + ": " + (r.Success ? "True" : "False") +
              ", " + r.Message);
  }
  Log::Info("Total order count is " + std::to_string(OrderTableCount()));
}

}  // namespace ironstrait
