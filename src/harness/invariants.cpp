#include "harness/invariants.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/game_logic.h"
#include "engine/order.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

class Report {
 public:
  explicit Report(size_t limit) : limit_(limit) {}
  bool Full() const { return lines_.size() >= limit_; }
  void Add(std::string line) {
    if (!Full()) lines_.push_back(std::move(line));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  size_t limit_;
  std::vector<std::string> lines_;
};

std::string Num(float v) { return std::to_string(v); }

// A quantity that must be a number and, when `nonNegative`, not below zero.
void CheckValue(Report& r, const std::string& who, const char* field, float v, bool nonNegative) {
  if (std::isnan(v) || std::isinf(v)) {
    r.Add(who + ": " + field + " is not a number (" + Num(v) + ")");
  } else if (nonNegative && v < 0) {
    r.Add(who + ": " + field + " is negative (" + Num(v) + ")");
  }
}

void CheckCount(Report& r, const std::string& who, const char* field, int v) {
  if (v < 0) r.Add(who + ": " + field + " is negative (" + std::to_string(v) + ")");
}

// The division rules give experience no lower bound (a start experience of 0 with the draw of
// -1 starts at -1); squadron and ship experience is kept within 0 to 100.
template <class T>
void CheckSlots(Report& r, const char* kind, const std::vector<T*>& table,
                bool experienceNonNegative) {
  for (size_t i = 0; i < table.size() && !r.Full(); i++) {
    const T* u = table[i];
    if (!u) continue;
    const std::string who = std::string(kind) + " slot " + std::to_string(i) + " (" + u->Name + ")";
    if (u->Index != static_cast<int>(i)) r.Add(who + ": Index is " + std::to_string(u->Index));
    if (!u->Exists) r.Add(who + ": out of play but still in its slot");
    if (!u->Location) r.Add(who + ": stands nowhere");
    CheckValue(r, who, "experience", u->Experience, experienceNonNegative);
  }
}

// Every unit in a slot of the three tables, with the slot's name for messages.
template <class F>
void ForEachSlotted(const UnitManager& uman, F f) {
  for (size_t i = 0; i < uman.dvn.size(); i++)
    if (uman.dvn[i]) f(static_cast<const Unit*>(uman.dvn[i]), "division slot " + std::to_string(i));
  for (size_t i = 0; i < uman.sqn.size(); i++)
    if (uman.sqn[i]) f(static_cast<const Unit*>(uman.sqn[i]), "squadron slot " + std::to_string(i));
  for (size_t i = 0; i < uman.tf.size(); i++)
    if (uman.tf[i]) f(static_cast<const Unit*>(uman.tf[i]), "task force slot " + std::to_string(i));
}

// An order may stay in its slot after its unit let go of it (a fleet that withdrew, a squadron
// that aborted, a unit taken out of play): the table is cleared when the next turn opens. So
// the rules are that no unit has two orders in the table and that the order a unit holds is in
// the table and names that unit.
void CheckOrders(Report& r, const GameLogic& game) {
  std::unordered_map<const Order*, size_t> slotOf;
  std::unordered_map<const Unit*, size_t> unitSlot;
  int occupied = 0;
  for (size_t i = 0; i < game.order.size() && !r.Full(); i++) {
    const Order* o = game.order[i];
    if (!o) continue;
    occupied++;
    const std::string who = "order slot " + std::to_string(i);
    const auto [seen, fresh] = slotOf.emplace(o, i);
    if (!fresh) r.Add(who + ": the same order also fills slot " + std::to_string(seen->second));
    if (!o->Unit) {
      r.Add(who + ": has no unit");
      continue;
    }
    const auto [other, first] = unitSlot.emplace(o->Unit, i);
    if (!first && other->second != i)
      r.Add(who + ": " + o->Unit->Name + " also has the order in slot " +
            std::to_string(other->second));
  }
  if (occupied != game.OrderTableCount())
    r.Add("order table: " + std::to_string(occupied) + " slots filled but " +
          std::to_string(game.OrderTableCount()) + " counted");
  if (!game.uman) return;
  ForEachSlotted(*game.uman, [&](const Unit* u, const std::string& where) {
    if (!u->Order || r.Full()) return;
    if (!slotOf.count(u->Order))
      r.Add(where + " (" + u->Name + "): holds an order that is in no slot of the table");
    else if (u->Order->Unit != u)
      r.Add(where + " (" + u->Name + "): holds the order of another unit");
  });
}

void CheckForces(Report& r, const UnitManager& uman) {
  for (size_t i = 0; i < uman.dvn.size() && !r.Full(); i++) {
    const Division* d = uman.dvn[i];
    if (!d) continue;
    const std::string who = "division slot " + std::to_string(i) + " (" + d->Name + ")";
    CheckCount(r, who, "strength", d->Strength);
    CheckCount(r, who, "armour", d->Armour);
    CheckCount(r, who, "guns", d->Guns);
    CheckValue(r, who, "supply", d->Supply, true);
    CheckValue(r, who, "morale", d->Morale, false);
    CheckValue(r, who, "entrenchment", d->Entrenchment, false);
  }
  for (size_t i = 0; i < uman.sqn.size() && !r.Full(); i++) {
    const Squadron* s = uman.sqn[i];
    if (s)
      CheckCount(r, "squadron slot " + std::to_string(i) + " (" + s->Name + ")", "strength",
                 s->Strength);
  }
}

void CheckShips(Report& r, const UnitManager& uman) {
  const std::vector<Ship*>& list = UnitManager::Ships;
  for (size_t i = 0; i < list.size() && !r.Full(); i++) {
    if (!list[i]) {
      r.Add("ship list entry " + std::to_string(i) + ": empty");
    } else if (list[i]->Index != static_cast<int>(i)) {
      r.Add("ship list entry " + std::to_string(i) + " (" + list[i]->Name + "): Index is " +
            std::to_string(list[i]->Index));
    }
  }
  // Which task force in play lists each ship.
  std::unordered_map<const Ship*, const TaskForce*> listedIn;
  std::unordered_set<const TaskForce*> inPlay;
  for (size_t i = 0; i < uman.tf.size() && !r.Full(); i++) {
    const TaskForce* t = uman.tf[i];
    if (!t) continue;
    inPlay.insert(t);
    const std::string who = "task force slot " + std::to_string(i) + " (" + t->Name + ")";
    for (const Ship* s : t->Ships) {
      if (!s) {
        r.Add(who + ": an empty entry in its ship list");
        continue;
      }
      const std::string ship = who + ", ship " + s->Name;
      const auto [other, fresh] = listedIn.emplace(s, t);
      if (!fresh) r.Add(ship + ": also listed by " + other->second->Name);
      if (s->IsSunk()) r.Add(ship + ": sunk but still listed");
      if (s->TaskForce != t) r.Add(ship + ": belongs to another task force");
      CheckValue(r, ship, "damage", s->Damage, true);
      CheckValue(r, ship, "experience", s->Experience, true);
      CheckValue(r, ship, "supply", s->SupplyLevel, true);
    }
  }
  // A ship afloat whose task force is in play sails in it; midget submarines alone leave their
  // carrier's list at the start of every turn, after one turn of service.
  for (const Ship* s : list) {
    if (r.Full()) break;
    if (!s || s->IsSunk() || !s->TaskForce || !inPlay.count(s->TaskForce)) continue;
    if (s->Type && s->Type->Class == WarshipType::MIDGET_SUBMARINE) continue;
    if (!listedIn.count(s))
      r.Add("ship " + s->Name + ": afloat, but missing from the list of " + s->TaskForce->Name);
  }
}

void CheckPlaces(Report& r, const GameLogic& game) {
  if (!game.lman) return;
  for (const Location* l : game.lman->location) {
    if (r.Full()) break;
    if (!l) {
      r.Add("location registry: an empty entry");
    } else if (l->Team != 0 && l->Team != 1) {
      r.Add("location " + l->Name + ": held by team " + std::to_string(l->Team));
    }
  }
}

}  // namespace

std::vector<std::string> Invariants::Check(const GameLogic& game, size_t limit) {
  Report r(limit);
  if (game.uman) {
    CheckSlots(r, "division", game.uman->dvn, false);
    CheckSlots(r, "squadron", game.uman->sqn, true);
    CheckSlots(r, "task force", game.uman->tf, true);
  }
  CheckOrders(r, game);
  if (game.uman) {
    CheckForces(r, *game.uman);
    CheckShips(r, *game.uman);
  }
  CheckPlaces(r, game);
  return r.Take();
}

}  // namespace ironstrait
