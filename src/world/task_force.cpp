/*
 * Builds task forces from class counts or from existing ships, and works out their combined
 * figures. The constructors call Place first, then put each ship in Ships and register it with
 * UnitManager, and set the name last. The figures read every ship's Type without a test, so Ships
 * must hold neither null entries nor ships without a class. Sums start from zero, while the
 * lowest-value figures start from the first ship and need their own answer for an empty list.
 */
#include "world/task_force.h"

#include <utility>

#include "platform/log.h"
#include "platform/random.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/unit_manager.h"

namespace ironstrait {

// The parameter type is written with its namespace because the member Location hides the type's
// name inside the class. Team is derived from the nation here, so a later change of Nationality
// alone would leave it stale.
void TaskForce::Place(ironstrait::Location* loc, int nationality) {
  Location = loc;
  Nationality = nationality;
  Team = Nations::GetTeam(nationality);
}

TaskForce::TaskForce(ironstrait::Location* loc, int Nationality) { Place(loc, Nationality); }

TaskForce::TaskForce(std::string Name, ironstrait::Location* loc, int Nationality,
                     WarshipType* Type1, int Count1, WarshipType* Type2, int Count2,
                     WarshipType* Type3, int Count3) {
  Place(loc, Nationality);
  AddShips(Type1, Count1);
  AddShips(Type2, Count2);
  AddShips(Type3, Count3);
  // The parameter hides the member, hence this->. Anything logged while the ships were being built
  // shows the name held before this line.
  this->Name = std::move(Name);
}

TaskForce::TaskForce(std::string Name, ironstrait::Location* loc, int Nationality,
                     const TaskForceType* Type, WarshipType* Type1, int Count1, WarshipType* Type2,
                     int Count2, WarshipType* Type3, int Count3) {
  Place(loc, Nationality);
  this->Type = Type;
  // Passing false keeps the placeholder class out of the log; the constructor above goes through
  // AddShips, which reports it.
  BuildShips(Type1, Count1, false);
  BuildShips(Type2, Count2, false);
  BuildShips(Type3, Count3, false);
  this->Name = std::move(Name);
}

TaskForce::TaskForce(std::string Name, ironstrait::Location* loc, int Nationality,
                     const std::vector<Ship*>& TFShips) {
  Place(loc, Nationality);
  for (Ship* s : TFShips) {
    // Skipping null entries keeps Ships free of them, which every loop over the list relies on.
    if (s == nullptr) continue;
    // Only the ship's own back reference changes; a task force that listed the ship before is not
    // updated here.
    s->TaskForce = this;
    Ships.push_back(s);
    UnitManager::AddShip(s);
  }
  this->Name = std::move(Name);
}

void TaskForce::AddShips(WarshipType* Type, int num) { BuildShips(Type, num, true); }

void TaskForce::BuildShips(WarshipType* Type, int num, bool reportPlaceholder) {
  // Tested before the class, so an unused slot with count 0 and a null class passes silently,
  // while a null class with a positive count is logged.
  if (num < 1) return;
  // A ship without a class would break every aggregate; a caller that names no class gets
  // no ships.
  if (Type == nullptr) {
    Log::Error("No ship class given for " + Name + "; " + std::to_string(num) + " ships not added");
    return;
  }
  for (int i = 0; i < num; ++i) {
    // Type is the parameter, the ship class; the task force's template is this->Type, as the log
    // line below uses it.
    Ship* s = UnitManager::New<Ship>(Type, this);
    Ships.push_back(s);
    UnitManager::AddShip(s);
    if (reportPlaceholder && Type->DictionaryIndex == 0) {
      // The line names "none" for a missing location or template rather than reading it.
      Log::Error("GenericShip created in " + Name + " at " +
                 (Location != nullptr ? Location->Name : std::string("none")) +
                 " Nationality=" + std::to_string(Nationality) +
                 " TfType=" + (this->Type != nullptr ? this->Type->Name : std::string("none")));
    }
  }
}

float TaskForce::TotalGunPower() const {
  float total = 0;
  for (const Ship* s : Ships) {
    // Each ship is weighted by its own state before summing: gun power 40 with modifiers 0.5 and
    // 1.2 adds 24. Anti-submarine and torpedo power are weighted the same way.
    total += s->Type->GunPower * s->GetSupplyModifier() * s->ExperienceModifier();
  }
  return total;
}

float TaskForce::TotalAAPower() const {
  float total = 0;
  // Supply does not lower anti-aircraft power; only experience counts.
  for (const Ship* s : Ships) total += s->Type->AA * s->ExperienceModifier();
  return total;
}

float TaskForce::TotalASWPower() const {
  float total = 0;
  for (const Ship* s : Ships) {
    total += s->Type->ASW * s->GetSupplyModifier() * s->ExperienceModifier();
  }
  return total;
}

float TaskForce::TotalTorpedo() const {
  float total = 0;
  for (const Ship* s : Ships) {
    total += s->Type->Torpedo * s->GetSupplyModifier() * s->ExperienceModifier();
  }
  return total;
}

float TaskForce::TotalTonnage() const {
  float total = 0;
  for (const Ship* s : Ships) total += s->Type->Tonnage;
  return total;
}

float TaskForce::MaxSpeed() const {
  // Must return before front() is called, which is undefined on an empty vector.
  if (Ships.empty()) return 1000;
  float slowest = Ships.front()->Type->Speed;
  for (const Ship* s : Ships) {
    if (s->Type->Speed < slowest) slowest = s->Type->Speed;
  }
  return slowest;
}

float TaskForce::Range(int OilersAvailable) const {
  float shortest = NO_SHIP_RANGE;
  if (!Ships.empty()) {
    shortest = Ships.front()->Type->Range;
    for (const Ship* s : Ships) {
      if (s->Type->Range < shortest) shortest = s->Type->Range;
    }
  }
  // The bonus is flat, whatever the number of oilers: a shortest range of 6000 becomes 8500 with
  // one or with five.
  if (OilersAvailable > 0) shortest += OILER_RANGE;
  return shortest;
}

int TaskForce::AirWingCapacity() const {
  int total = 0;
  for (const Ship* s : Ships) total += s->Type->SquadronCapacity;
  return total;
}

bool TaskForce::SubmarineGroup() const {
  for (const Ship* s : Ships) {
    if (!s->Type->Submarine) return false;
  }
  return true;
}

bool TaskForce::HasOiler() const {
  for (const Ship* s : Ships) {
    if (s->Type->Class == WarshipType::OILER) return true;
  }
  return false;
}

bool TaskForce::HasMinelayer() const {
  for (const Ship* s : Ships) {
    // Decided by the mines a class carries, not by its class number, so a ship of another class
    // that carries mines counts as well.
    if (s->Type->Mines > 0) return true;
  }
  return false;
}

bool TaskForce::HasMineSweeper() const {
  for (const Ship* s : Ships) {
    const int c = s->Type->Class;
    if (c == WarshipType::MINESWEEPER || c == WarshipType::CORVETTE) return true;
  }
  return false;
}

bool TaskForce::HasBattleship() const {
  for (const Ship* s : Ships) {
    const int c = s->Type->Class;
    if (c == WarshipType::BATTLESHIP || c == WarshipType::BATTLECRUISER) return true;
  }
  return false;
}

int TaskForce::MidgetSubsCarried() const {
  int total = 0;
  for (const Ship* s : Ships) total += s->Type->MidgetSubmarines;
  return total;
}

float TaskForce::MinimumSupplyLevel() const {
  if (Ships.empty()) return 999;
  float lowest = Ships.front()->SupplyLevel;
  for (const Ship* s : Ships) {
    if (s->SupplyLevel < lowest) lowest = s->SupplyLevel;
  }
  return lowest;
}

std::string TaskForce::GetRandomShip(bool ASW, bool Torpedo) const {
  (void)Torpedo;
  // Nothing to draw from: a draw over no ships would name the first of none.
  if (Ships.empty()) return "none";
  const int count = static_cast<int>(Ships.size());
  for (int i = 0; i < RANDOM_SHIP_DRAWS; ++i) {
    // Draws are independent and may hit the same ship again, so a match can be missed: with one
    // suitable ship in ten, all 100 draws fail about once in 38,000 calls. Without ASW the first
    // draw is returned.
    const Ship* s = Ships[static_cast<size_t>(Random::Range(0, count))];
    if (!ASW || s->Type->ASW > 0) return s->Name;
  }
  return "unknown ship";
}

Ship* TaskForce::GetRandomCarrier() const {
  if (Ships.empty()) return nullptr;
  const int count = static_cast<int>(Ships.size());
  for (int i = 0; i < RANDOM_SHIP_DRAWS; ++i) {
    Ship* s = Ships[static_cast<size_t>(Random::Range(0, count))];
    // Null can come back even when a carrier is present, after 100 misses, so it does not prove
    // there is none.
    if (s->Type->SquadronCapacity >= 1) return s;
  }
  return nullptr;
}

float TaskForce::DamagePercentage() const {
  float left = 0;
  float full = 0;
  for (const Ship* s : Ships) {
    // A sunk ship is left out of both sums. The result is weighted by hitpoints, not a mean of the
    // ships' shares: 50 left of 100 and 250 left of 300 give 300 / 400 = 0.75.
    if (s->IsSunk()) continue;
    left += s->Type->Hitpoints - s->Damage;
    full += s->Type->Hitpoints;
  }
  // No ship afloat: nothing is left, rather than a share of nothing that compares false
  // with every threshold.
  if (full <= 0) return 0;
  return left / full;
}

}  // namespace ironstrait
