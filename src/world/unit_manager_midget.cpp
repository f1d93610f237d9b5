// Midget submarine groups launched from their mother ships, and the split of a task force
// into one task force per ship.
#include <string>
#include <vector>

#include "catalogues/naval/ship_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

TaskForce* UnitManager::AddMidgetSubTaskForce(Location* l, int Nationality, int Quantity) {
  if (!l || l->LandLocked) return nullptr;
  // Refuse before any submarine is built: they would stay in the ship list as ghosts.
  if (!HasFreeTaskForceSlot()) {
    Log::Error("Not enough TF slots!");
    return nullptr;
  }

  TaskForce* t = New<TaskForce>(l, Nationality);
  t->Name = "Midget Submarine Group " + std::to_string(Random::Range(10, 99));
  Log::Info("Adding " + t->Name + " at " + l->Name + " (Nat=" + std::to_string(Nationality) + ")");

  std::vector<WarshipType*> classes;
  for (WarshipType* w : ShipDictionary::ShType)
    if (w && w->Class == WarshipType::MIDGET_SUBMARINE && w->Nationality == Nationality)
      classes.push_back(w);
  if (classes.empty()) return nullptr;

  WarshipType* pick =
      classes[static_cast<size_t>(Random::Range(0, static_cast<int>(classes.size())))];
  t->AddShips(pick, Quantity);
  if (t->Ships.empty()) {
    Log::Info("Aborting creating TF " + t->Name + " at " + l->Name + " - not enough ships");
    return nullptr;
  }
  t->Team = Nations::GetTeam(Nationality);
  return PlaceTaskForce(t);
}

void UnitManager::SplitTaskForce(TaskForce* t) {
  if (!t) return;
  // A ship that finds no free slot stays where it is rather than leaving play unregistered.
  std::vector<Ship*> stays;
  const std::vector<Ship*> ships = t->Ships;
  for (Ship* ship : ships) {
    if (!ship) continue;
    const int slot = FreeSlot(tf);
    if (slot < 0) {
      stays.push_back(ship);
      continue;
    }
    // Each ship sails under its own class's flag.
    const int nat = ship->Type ? ship->Type->Nationality : ship->Nationality;
    TaskForce* own = New<TaskForce>(t->Location, nat);
    own->Name = ship->Name;
    own->Type = nullptr;
    own->Team = t->Team;
    own->Ships.push_back(ship);
    tf[static_cast<size_t>(slot)] = own;
    own->Index = slot;  // a split does not raise the count
    ship->TaskForce = own;
  }
  t->Ships = stays;
  if (stays.empty()) RemoveTaskForce(t);
}

}  // namespace ironstrait
