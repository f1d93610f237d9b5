#include "world/unit_manager.h"

#include <algorithm>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {

namespace {

// Every unit and ship built during a game, kept alive until the statics are reset.
struct Arena {
  std::vector<std::unique_ptr<Division>> divisions;
  std::vector<std::unique_ptr<Squadron>> squadrons;
  std::vector<std::unique_ptr<TaskForce>> taskForces;
  std::vector<std::unique_ptr<Ship>> ships;
};

Arena& TheArena() {
  static Arena arena;
  return arena;
}

template <class T>
T* KeepIn(std::vector<std::unique_ptr<T>>& store, std::unique_ptr<T> p) {
  if (!p) return nullptr;
  T* raw = p.get();
  store.push_back(std::move(p));
  return raw;
}

template <class T>
std::vector<T*> EmptyTable(int length) {
  return std::vector<T*>(static_cast<size_t>(std::max(length, 0)), nullptr);
}

// Clears every slot holding u and takes it out of play.
template <class T>
void TakeOutOfPlay(std::vector<T*>& table, T* u) {
  if (!u) return;
  for (T*& slot : table)
    if (slot == u) slot = nullptr;
  u->Exists = false;
  u->Order = nullptr;
}

template <class T>
int HighestOccupied(const std::vector<T*>& table) {
  for (int i = static_cast<int>(table.size()) - 1; i >= 0; i--)
    if (table[static_cast<size_t>(i)]) return i;
  return 0;
}

// From 0 to the count - 1, never past the table's end; -1 without a draw when that is empty.
template <class T>
int SlotBelowCount(const std::vector<T*>& table, int count) {
  const int top = std::min(count, static_cast<int>(table.size()));
  if (top <= 0) return -1;
  return Random::Range(0, top);
}

}  // namespace

UnitManager::UnitManager()
    : dvn(EmptyTable<Division>(MAX_DVNS)),
      sqn(EmptyTable<Squadron>(MAX_SQNS)),
      tf(EmptyTable<TaskForce>(MAX_TFS)) {}

void UnitManager::InitialiseUnits() {
  dvn = EmptyTable<Division>(MAX_DVNS);
  sqn = EmptyTable<Squadron>(MAX_SQNS);
  tf = EmptyTable<TaskForce>(MAX_TFS);
  Reinforcements.reset();
  ResetWarships();
  ScenarioErrors.clear();
  StartDivision.clear();
  StartSquadron.clear();
  StartTaskForce.clear();
}

bool UnitManager::HasFreeTaskForceSlot() const { return FreeSlot(tf) >= 0; }

Division* UnitManager::AddDivision(Division* d) {
  if (!d) return nullptr;
  const int i = FreeSlot(dvn);
  if (i < 0) return nullptr;
  dvn[static_cast<size_t>(i)] = d;
  d->Index = i;
  DvnCount = std::max(DvnCount, i);
  return d;
}

Squadron* UnitManager::AddSquadron(Squadron* s) {
  // A squadron whose type draw fell back to the placeholder never enters play; nor does
  // one without any type, which every reader of squadrons would trip over.
  if (!s || !s->Type || s->Type == AircraftDictionary::AcType[0]) return nullptr;
  const int i = FreeSlot(sqn);
  if (i < 0) return nullptr;
  sqn[static_cast<size_t>(i)] = s;
  s->Index = i;
  SqnCount = std::max(SqnCount, i);
  return s;
}

void UnitManager::EmbarkAirGroups(TaskForce* t) {
  // Copied: the list itself does not change, but an air group must never see it mid-edit.
  const std::vector<Ship*> ships = t->Ships;
  for (Ship* ship : ships) {
    if (!ship || !ship->Type) continue;
    for (int k = 0; k < ship->Type->SquadronCapacity; k++) AddCarrierSquadron(ship);
  }
}

TaskForce* UnitManager::AddTaskForce(TaskForce* t) {
  if (!t) return nullptr;
  if (t->Ships.empty()) {
    Log::Info("AddTaskForce " + t->Name + " aborting, taskforce is empty");
    return nullptr;
  }
  // Refuse before embarking: a full table must not leave air groups aboard ships of a task
  // force that never enters play.
  if (!HasFreeTaskForceSlot()) return nullptr;
  EmbarkAirGroups(t);
  const int i = FreeSlot(tf);
  tf[static_cast<size_t>(i)] = t;
  t->Index = i;
  TfCount = std::max(TfCount, i);
  return t;
}

TaskForce* UnitManager::PlaceTaskForce(TaskForce* t) {
  const int i = FreeSlot(tf);
  if (i < 0) {
    Log::Error("Not enough TF slots!");
    return nullptr;
  }
  tf[static_cast<size_t>(i)] = t;
  t->Index = i;
  TfCount = std::max(TfCount, i);
  return t;
}

Squadron* UnitManager::AddCarrierSquadron(Ship* Host) {
  // The group flies from the host's task force; a ship without class, task force or place
  // has no deck to put it on.
  if (!Host || !Host->Type || !Host->TaskForce || !Host->TaskForce->Location) return nullptr;
  // A full table refuses before anything is built or drawn.
  if (FreeSlot(sqn) < 0) return nullptr;

  int fighters = 0;
  for (const Squadron* s : sqn) {
    if (!s || s->Carrier != Host || !s->Type) continue;
    if (s->Type->Class == AircraftType::FIGHTER || s->Type->Class == AircraftType::FIGHTER_BOMBER)
      fighters++;
  }
  const WarshipType* cls = Host->Type;
  const int capacity = cls->SquadronCapacity;

  int kind;
  if (cls->Class == WarshipType::SEAPLANE_TENDER) {
    kind = Squadron::ANY_SQUADRON;
  } else if (capacity == 1) {
    kind = Random::Range(0, 100) < 50 ? Squadron::FIGHTER_SQUADRON : Squadron::ATTACKER_SQUADRON;
  } else {
    // Fighters until they make up half the capacity (rounded down), attack types after.
    kind = fighters >= capacity / 2 ? Squadron::ATTACKER_SQUADRON : Squadron::FIGHTER_SQUADRON;
  }

  TaskForce* host_tf = Host->TaskForce;
  Squadron* s = New<Squadron>(host_tf->Location, Host->Nationality, GameInProgress::DateStatic,
                              Host, kind, false, 0.0f);
  s->Team = host_tf->Team;
  Log::Info("Added " + (s->Type ? s->Type->Name : std::string()) + " squadron");
  Log::Info(Host->Name + " has " + std::to_string(fighters) + " figher squadrons out of " +
            std::to_string(capacity) + " total");

  if (cls->AircraftType != WarshipType::AIRCRAFTTYPE_ANY) {
    if (const AircraftType* fixed = AircraftDictionary::AcType[cls->AircraftType]) {
      s->Type = fixed;
      s->SetRandomName(fixed, true);
      s->Strength = std::min({fixed->MaxSquadronSize, s->Strength, cls->MaxSquadronSize});
    }
  }

  const int i = FreeSlot(sqn);
  sqn[static_cast<size_t>(i)] = s;
  s->Index = i;
  SqnCount = std::max(SqnCount, i);
  return s;
}

void UnitManager::RemoveDivision(Division* d) { TakeOutOfPlay(dvn, d); }
void UnitManager::RemoveSquadron(Squadron* s) { TakeOutOfPlay(sqn, s); }
void UnitManager::RemoveTaskForce(TaskForce* t) { TakeOutOfPlay(tf, t); }

void UnitManager::PrepareLoadedTables() {
  dvn = EmptyTable<Division>(MAX_DVNS);
  sqn = EmptyTable<Squadron>(MAX_SQNS);
  tf = EmptyTable<TaskForce>(MAX_TFS);
}

void UnitManager::RecountAfterLoad() {
  DvnCount = HighestOccupied(dvn);
  SqnCount = HighestOccupied(sqn);
  TfCount = HighestOccupied(tf);
}

int UnitManager::RandomDivisionSlot() const { return SlotBelowCount(dvn, DvnCount); }
int UnitManager::RandomSquadronSlot() const { return SlotBelowCount(sqn, SqnCount); }
int UnitManager::RandomTaskForceSlot() const { return SlotBelowCount(tf, TfCount); }

WarshipType* UnitManager::GetShipType(const std::string& Name) const {
  for (WarshipType* row : ShipDictionary::ShType)
    if (row && row->Name == Name) return row;
  Log::Error("Ship type '" + Name + "' not found!");
  return nullptr;
}

const TaskForceType* UnitManager::GetTaskForceType(const std::string& Name) {
  for (const TaskForceType* row : TaskForceDictionary::TFType)
    if (row && row->Name == Name) return row;
  Log::Error("Task force type '" + Name + "' not found!");
  return nullptr;
}

Division* UnitManager::Keep(std::unique_ptr<Division> d) {
  return KeepIn(TheArena().divisions, std::move(d));
}
Squadron* UnitManager::Keep(std::unique_ptr<Squadron> s) {
  return KeepIn(TheArena().squadrons, std::move(s));
}
TaskForce* UnitManager::Keep(std::unique_ptr<TaskForce> t) {
  return KeepIn(TheArena().taskForces, std::move(t));
}
Ship* UnitManager::Keep(std::unique_ptr<Ship> s) { return KeepIn(TheArena().ships, std::move(s)); }

void UnitManager::ResetStatics() {
  MAX_DVNS = GameLimits::UNIT_SLOTS;
  MAX_SQNS = GameLimits::UNIT_SLOTS;
  MAX_TFS = GameLimits::UNIT_SLOTS;
  Ships.clear();
  Arena& a = TheArena();
  a.divisions.clear();
  a.squadrons.clear();
  a.taskForces.clear();
  a.ships.clear();
}

}  // namespace ironstrait
