/*
 * Builds, changes and lists the forces of the mission being edited, held in slot tables where a
 * unit's Index is its position. For divisions and squadrons, the forms taking a location choose a
 * nation, build a unit and pass it to the forms taking a finished unit, which refuse or store it.
 * A task force is built with its ships, then stored, and then given squadrons, since a carrier
 * squadron copies place, nation and team from its host's task force. Removal empties a slot
 * without shifting the others, so the slot numbers the list hands out still point at the same
 * units.
 */
#include "editor/editor_units.h"

#include <algorithm>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/task_force_type.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Returns the lowest empty slot, or -1 when the table is full. Gaps left by deletions are filled
// first: with 0, 1 and 3 taken, the next unit gets 2.
template <class T>
int FreeSlot(const std::vector<T*>& table) {
  for (size_t i = 0; i < table.size(); i++)
    if (!table[i]) return static_cast<int>(i);
  return -1;
}

// Sets Index and slot together, which keeps them equal. It writes into an existing slot and never
// grows the table; when the table is full the unit is left unstored and nullptr comes back.
template <class T>
T* Store(std::vector<T*>& table, T* unit) {
  const int slot = FreeSlot(table);
  if (slot < 0) return nullptr;
  unit->Index = slot;
  table[static_cast<size_t>(slot)] = unit;
  return unit;
}

// Gives nullptr for a slot out of range as well as for an empty one, so a ticked number that no
// longer names a unit is simply skipped.
template <class T>
T* At(const std::vector<T*>& table, int slot) {
  return slot >= 0 && static_cast<size_t>(slot) < table.size() ? table[static_cast<size_t>(slot)]
                                                               : nullptr;
}

// False for a place held by the other side from that of its own nationality, that is, an occupied
// one.
bool HeldByItsNation(const Location* l) { return l->Team == Nations::GetTeam(l->Nationality); }

}  // namespace

void EditorUnits::PrintShipList() const {
  std::string line = "SHIPLIST: ";
  for (const Ship* s : UnitManager::Ships)
    if (s) line += s->Name + ", ";
  Log::Info(line);
}

std::vector<Location*> EditorUnits::Included() const {
  std::vector<Location*> out;
  // A location beyond the end of locationEnabled counts as excluded.
  for (size_t i = 0; i < m.location.size(); i++)
    if (m.location[i] && i < m.locationEnabled.size() && m.locationEnabled[i])
      out.push_back(m.location[i]);
  return out;
}

Division* EditorUnits::AddDivision(Division* d) {
  if (!d || d->Nationality < 0) return nullptr;
  return Store(m.Units.dvn, d);
}

Squadron* EditorUnits::AddSquadron(Squadron* s) {
  if (!s || s->Nationality < 0) return nullptr;
  // The first catalogue entry stands for no usable aircraft, so a squadron that ended up with it
  // is refused.
  if (s->Type == AircraftDictionary::AcType[0]) {
    PostAlert("No valid aircraft types available");
    return nullptr;
  }
  // Carrier squadrons do not come through here: AddCarrierSquadron stores them itself, so a
  // carrier at sea can have its squadrons.
  if (s->Location && s->Location->Ocean) {
    PostAlert("Cannot create squadron in ocean");
    return nullptr;
  }
  return Store(m.Units.sqn, s);
}

TaskForce* EditorUnits::AddTaskForce(Location* l, const TaskForceType* t, int Nationality) {
  if (!l || Nationality < 0) return nullptr;
  if (l->LandLocked) {
    PostAlert("Cannot create taskforce at landlocked base");
    return nullptr;
  }
  // Refuse before any ship is built: it would stay in the ship list with no task force.
  if (FreeSlot(m.Units.tf) < 0) return nullptr;
  TaskForce* tf = UnitManager::New<TaskForce>(l, Nationality, Date(), t);
  if (tf->Ships.empty()) {
    Log::Info("Aborting creating task force at " + l->Name + " - not enough ships");
    return nullptr;
  }
  // Team and the ships' links to their task force must be in place before the squadron loop:
  // AddCarrierSquadron copies the team and refuses a ship that has no task force.
  tf->Team = Nations::GetTeam(Nationality);
  // Cannot fail, as a free slot was found above and nothing has been stored since.
  Store(m.Units.tf, tf);
  for (Ship* s : tf->Ships) s->TaskForce = tf;
  for (Ship* s : tf->Ships)
    for (int k = 0; k < s->Type->SquadronCapacity; k++) AddCarrierSquadron(s);
  return tf;
}

Squadron* EditorUnits::AddCarrierSquadron(Ship* Host) {
  if (!Host || !Host->Type || !Host->TaskForce || !Host->TaskForce->Location) return nullptr;
  if (FreeSlot(m.Units.sqn) < 0) return nullptr;
  // Called once per place aboard, this counts the fighters already stored for the ship and fills
  // the fighter half first. A capacity of 4 gives two fighter squadrons and then two attackers; 3
  // gives one and two, because the half rounds down; 1 gives a single attacker.
  int fighters = 0;
  for (const Squadron* s : m.Units.sqn)
    if (s && s->Carrier == Host && s->Type && s->Type->Class == AircraftType::FIGHTER) fighters++;
  const WarshipType* cls = Host->Type;
  const int kind = fighters < cls->SquadronCapacity / 2 ? Squadron::FIGHTER_SQUADRON
                                                        : Squadron::ATTACKER_SQUADRON;
  TaskForce* tf = Host->TaskForce;
  Squadron* s =
      UnitManager::New<Squadron>(tf->Location, tf->Nationality, Date(), Host, kind, false, 0.0f);
  s->Team = tf->Team;
  // A ship class tied to one aircraft overrides the random type, so name, strength and experience
  // are redone to match. Strength takes the smallest of three limits: 27 drawn, 24 for the
  // aircraft and 18 for the ship gives 18. If the catalogue has no such aircraft, the random type
  // stays.
  if (cls->AircraftType != WarshipType::AIRCRAFTTYPE_ANY) {
    if (const AircraftType* fixed = AircraftDictionary::AcType[cls->AircraftType]) {
      s->Type = fixed;
      s->SetRandomName(fixed, true);
      s->Strength = std::min({fixed->MaxSquadronSize, s->Strength, cls->MaxSquadronSize});
      s->Experience =
          static_cast<float>(Nations::GetPilotStartingExperience(tf->Nationality, Date()));
    }
  }
  return Store(m.Units.sqn, s);
}

// The order of the tests decides. A place held by its own nation always uses that nation, whatever
// the caller asked for; at an occupied place the caller's choice counts, and -1 falls back to the
// occupying nation, if there is one.
int EditorUnits::NationFor(const Location* l, int Nationality) {
  if (HeldByItsNation(l)) return l->Nationality;
  if (Nationality != -1) return Nationality;
  const int occupied = Nations::GetOccupiedNationality(l->Nationality);
  return occupied == Nations::NONE ? -1 : occupied;
}

Division* EditorUnits::AddDivision(Location* l, int Nationality) {
  if (!l) return nullptr;
  const int nation = NationFor(l, Nationality);
  if (nation < 0) return nullptr;
  Division* d = UnitManager::New<Division>(l, nation, -1.0f);
  // The team comes from whoever holds the place, not from the unit's nation.
  d->Team = l->Team;
  return AddDivision(d);
}

Squadron* EditorUnits::AddSquadron(Location* l, int Nationality) {
  if (!l) return nullptr;
  const int nation = NationFor(l, Nationality);
  if (nation < 0) return nullptr;
  // Tested before the squadron is built, so the refusal costs no unit and the alert is posted
  // once.
  if (l->Ocean) {
    PostAlert("Cannot create squadron in ocean");
    return nullptr;
  }
  Squadron* s = UnitManager::New<Squadron>(l, nation, Date(), true, false, -1.0f);
  s->Team = l->Team;
  s->Experience = static_cast<float>(Nations::GetPilotStartingExperience(nation, Date()));
  return AddSquadron(s);
}

TaskForce* EditorUnits::AddTaskForce(Location* l, int Nationality) {
  if (!l || l->LandLocked) return nullptr;
  // Unlike NationFor, the caller's nation wins here even at a place held by its own nation, and
  // the location's nation is used only for a negative value.
  const int nation = Nationality >= 0 ? Nationality : l->Nationality;
  if (nation == Nations::COMMUNIST_CHINA || nation == Nations::REPUBLIC_OF_CHINA) return nullptr;
  // An occupied port never receives a random task force, even when a nation is named.
  if (!HeldByItsNation(l)) return nullptr;
  // Checked before building, for the same reason as in the form that takes a template.
  if (FreeSlot(m.Units.tf) < 0) return nullptr;
  TaskForce* tf = UnitManager::New<TaskForce>(l, nation, Date());
  if (tf->Ships.empty()) return nullptr;
  tf->Team = Nations::GetTeam(nation);
  Store(m.Units.tf, tf);
  for (Ship* s : tf->Ships) s->TaskForce = tf;
  for (Ship* s : tf->Ships)
    for (int k = 0; k < s->Type->SquadronCapacity; k++) AddCarrierSquadron(s);
  return tf;
}

void EditorUnits::AddUnit(int tab, int n, const std::string& entry, Location* base) {
  if (!base) return;
  if (tab == TAB_GROUND) {
    // Reads back the number that UnitTypeEntries puts before the dot and uses it as the row in
    // DvnType, so a division type's Index has to match its row. Text that does not start with a
    // number makes stoi throw, and nothing is added.
    const std::string number = entry.substr(0, entry.find('.'));
    int row = -1;
    try {
      row = std::stoi(number);
    } catch (...) {
      return;
    }
    const DivisionType* type = DivisionDictionary::DvnType[row];
    if (!type) return;
    Division* d = AddDivision(UnitManager::New<Division>(base, n, type, -1.0f));
    if (d)
      Log::Info("Added " + d->Name + " at " + base->Name +
                " type: " + Nations::GetNationality(type->Nationality) + " " + type->Name);
  } else if (tab == TAB_AIR) {
    // Stays -1 for "Any" or an unknown name, and then the first type drawn is kept.
    int wanted = -1;
    for (int c = 0; c < AircraftType::AIRCRAFT_TYPE_COUNT && wanted < 0; c++)
      if (c != AircraftType::TRANSPORT && AircraftType::ClassName(c) == entry) wanted = c;
    Squadron* s = AddSquadron(UnitManager::New<Squadron>(base, n, Date(), true, false, -1.0f));
    // The squadron is already stored, and its type is redrawn until the class fits. After 100
    // tries the last draw stays, so a class that is never drawn cannot hang the editor.
    for (int tries = 0; s && wanted >= 0 && s->Type && s->Type->Class != wanted && tries < 100;
         tries++)
      s->SetRandomType(Date(), nullptr, Squadron::ANY_SQUADRON, true, false);
  } else if (tab == TAB_SEA) {
    for (const TaskForceType* t : TaskForceDictionary::TFType)
      if (t && t->Name == entry) {
        AddTaskForce(base, t, n);
        return;
      }
  }
}

void EditorUnits::Move(int tab, const std::vector<int>& ticked, Location* to) {
  if (!to) return;
  for (int slot : ticked) {
    if (tab == TAB_GROUND) {
      if (Division* d = At(m.Units.dvn, slot)) {
        Log::Info("Moving " + d->Name + " to " + to->Name);
        d->Location = to;
      }
    } else if (tab == TAB_AIR) {
      // A carrier's squadron goes where its carrier goes.
      if (Squadron* s = At(m.Units.sqn, slot); s && !s->Carrier) s->Location = to;
    } else if (tab == TAB_SEA) {
      if (TaskForce* t = At(m.Units.tf, slot)) {
        t->Location = to;
        // Carrier squadrons hold a Location of their own, so they are moved along with the task
        // force; left behind, they would be listed at the old base.
        for (Squadron* s : m.Units.sqn)
          if (s && s->Carrier && s->Carrier->TaskForce == t) s->Location = to;
      }
    }
  }
}

void EditorUnits::Delete(int tab, const std::vector<int>& ticked) {
  EditorUnitTables& u = m.Units;
  // Only the unit goes: the arrival month belongs to the slot, and the next unit stored there
  // takes it over.
  PrintShipList();
  for (int slot : ticked) {
    // Used as an index only after At has accepted the slot; a negative slot would turn into a huge
    // number here.
    const size_t at = static_cast<size_t>(slot);
    if (tab == TAB_GROUND && At(u.dvn, slot)) {
      u.dvn[at] = nullptr;
    } else if (tab == TAB_AIR && At(u.sqn, slot)) {
      u.sqn[at] = nullptr;
    } else if (tab == TAB_SEA && At(u.tf, slot)) {
      TaskForce* t = u.tf[at];
      // The squadrons go first, because they are found through their carrier's task force and that
      // link is cut in the loop below.
      for (Squadron*& s : u.sqn)
        if (s && s->Carrier && s->Carrier->TaskForce == t) s = nullptr;
      for (Ship* s : t->Ships) {
        Log::Info("Removing ship " + s->Name);
        // Ships are also in the global list, which the mission file reads, so emptying the task
        // force's slot alone would leave them there.
        std::erase(UnitManager::Ships, s);
        s->TaskForce = nullptr;
      }
      u.tf[at] = nullptr;
    }
  }
  PrintShipList();
}

// Base is where copies of divisions and squadrons go; a copied task force stays at the original's
// location and ignores it. Arrival months are not copied: a duplicate takes the month already set
// for the slot it lands in.
void EditorUnits::Duplicate(int tab, const std::vector<int>& ticked, Location* base) {
  for (int slot : ticked) {
    if (tab == TAB_GROUND) {
      const Division* from = At(m.Units.dvn, slot);
      if (!from || !base) continue;
      Division* d =
          AddDivision(UnitManager::New<Division>(base, from->Nationality, from->Type, -1.0f));
      if (!d) continue;
      Log::Info("Added duplicate " + d->Name + " at " + base->Name +
                " type: " + Nations::GetNationality(from->Nationality) + " " +
                (from->Type ? from->Type->Name : std::string()));
      // Building the division gave it values of its own; these lines replace them with the
      // original's.
      d->Experience = from->Experience;
      d->Strength = from->Strength;
      d->Armour = from->Armour;
      d->Guns = from->Guns;
      d->Entrenchment = from->Entrenchment;
      d->Morale = from->Morale;
      d->AIStatic = from->AIStatic;
      d->Team = from->Team;
    } else if (tab == TAB_AIR) {
      const Squadron* from = At(m.Units.sqn, slot);
      if (!from || !base) continue;
      Squadron* s = AddSquadron(
          UnitManager::New<Squadron>(base, from->Nationality, Date(), true, false, -1.0f));
      if (!s) continue;
      s->Type = from->Type;
      s->Experience = from->Experience;
      s->Strength = from->Strength;
      s->Team = from->Team;
      // Named last, once the copied type is set. The link to a carrier is not copied, so a carrier
      // squadron's duplicate stands at the base itself, but its name is still drawn as for a
      // carrier squadron.
      s->SetRandomName(from->Type, from->Carrier != nullptr);
    } else if (tab == TAB_SEA) {
      const TaskForce* from = At(m.Units.tf, slot);
      // The slot is checked first so that no ships enter the global list for a task force that
      // could not be stored.
      if (!from || FreeSlot(m.Units.tf) < 0) continue;
      TaskForce* t = UnitManager::New<TaskForce>(from->Location, from->Nationality);
      t->Team = from->Team;
      t->Experience = from->Experience;
      Store(m.Units.tf, t);
      // Ships are rebuilt one by one from the original's types and added to the global list. Their
      // squadrons are made new by AddCarrierSquadron, so aircraft, strength and experience can
      // differ from the original's.
      for (const Ship* original : from->Ships) {
        Ship* s = UnitManager::New<Ship>(original->Type, t);
        t->Ships.push_back(s);
        UnitManager::AddShip(s);
        for (int k = 0; k < s->Type->SquadronCapacity; k++) AddCarrierSquadron(s);
      }
      // Has to follow the loop, as the name is made from the ships just added.
      t->GenerateNameFromShips();
    }
  }
}

std::vector<EditorUnits::ListEntry> EditorUnits::ListAt(int tab, const Location* base) const {
  std::vector<ListEntry> out;
  auto list = [&](const auto& table, const std::vector<int>& arrival) {
    // The table is scanned once per team, which puts Allied units first and keeps slot order
    // within each team.
    for (const int team : {Teams::ALLIED, Teams::AXIS})
      for (size_t i = 0; i < table.size(); i++) {
        const auto* unit = table[i];
        if (!unit || unit->Location != base || unit->Team != team) continue;
        // A month equal to or before the mission's start counts as present. A slot never given a
        // month holds 0 and so reads as present too.
        const int month = i < arrival.size() ? arrival[i] : 0;
        out.push_back({static_cast<int>(i), team,
                       month > Date() ? "Arrives " + Utilities::DateIntToText(month)
                                      : std::string("Present at mission start")});
      }
  };
  if (!base) return out;
  if (tab == TAB_GROUND) list(m.Units.dvn, m.Units.DivisionArrivalDate);
  if (tab == TAB_AIR) list(m.Units.sqn, m.Units.SquadronArrivalDate);
  if (tab == TAB_SEA) list(m.Units.tf, m.Units.TaskForceArrivalDate);
  return out;
}

std::vector<std::string> EditorUnits::UnitTypeEntries(int tab, int nation) const {
  std::vector<std::string> out;
  if (tab == TAB_GROUND) {
    for (const DivisionType* t : DivisionDictionary::DvnType)
      if (t && t->Nationality == nation && !t->Hidden)
        out.push_back(std::to_string(t->Index) + ". " + t->Name);
  } else if (tab == TAB_AIR) {
    // Offered even when the nation has no class to list below it.
    out.push_back("Any");
    for (int c = 0; c < AircraftType::AIRCRAFT_TYPE_COUNT; c++) {
      if (c == AircraftType::TRANSPORT) continue;
      // A class is listed if the nation has at least one aircraft of it already introduced by the
      // mission's start month and able to fly from land. Types that fly only from ships do not
      // count, because squadrons added from this list stand at a base.
      const bool offered = std::any_of(
          AircraftDictionary::AcType.begin(), AircraftDictionary::AcType.end(),
          [&](const AircraftType* a) {
            return a && a->Nationality == nation && a->Class == c && a->IntroDate <= Date() &&
                   (a->Naval == AircraftType::LAND_BASED ||
                    a->Naval == AircraftType::CARRIER_OR_LAND_BASED ||
                    a->Naval == AircraftType::TENDER_OR_LAND_BASED);
          });
      if (offered) out.push_back(AircraftType::ClassName(c));
    }
  } else if (tab == TAB_SEA) {
    for (const TaskForceType* t : TaskForceDictionary::TFType)
      if (t && t->Nationality == nation && TaskForce::IsTaskForceViable(t, Date()))
        out.push_back(t->Name);
  }
  return out;
}

void EditorUnits::AddRandomLandUnits() {
  for (Location* l : Included()) {
    if (l->Ocean) continue;
    const int first = Random::Range(0, 100);
    // Size works as a percentage: at 30, draws of 0 to 29 add a division, and at 0 none is added.
    // The second draw below is independent of it, so a place can receive two divisions, one or
    // none.
    if (first < l->Size) AddDivision(l, l->EffectiveNationality());
    const int second = Random::Range(0, 100);
    // Drawn for landlocked places as well, which then discard it; elsewhere a draw of 0 to 9 adds
    // a division whatever the size.
    if (second <= 9 && !l->LandLocked) AddDivision(l, l->EffectiveNationality());
  }
}

void EditorUnits::AddRandomAirUnits() {
  for (Location* l : Included()) {
    if (l->Ocean) continue;
    const int draw = Random::Range(0, 100);
    // AddSquadron may still refuse, for want of a nation, an aircraft or a slot, so Size sets the
    // highest chance rather than the exact one.
    if (draw < l->Size) AddSquadron(l, l->EffectiveNationality());
  }
}

void EditorUnits::AddRandomNavalUnits() {
  for (Location* l : Included()) {
    if (l->Ocean || l->LandLocked) continue;
    const int draw = Random::Range(0, 100);
    // Occupied ports pass the draw like others but are turned down inside AddTaskForce, so only
    // ports held by their own nation gain a fleet.
    if (draw < l->Size) AddTaskForce(l, l->EffectiveNationality());
  }
}

}  // namespace ironstrait
