/*
 * Fills a panel with the details of one selected division, squadron or task force and carries
 * edits back to that unit. Opening a unit makes it the selection, resets the panel and builds the
 * type lists for its nationality. The setters then act on the selection and change no unit when
 * none of their kind is selected. Arrival months live in the mission's tables, found through the
 * unit's index. List choices come back as entry text or as a position, so the form and order of
 * the entries matter to the setters.
 */
#include "editor/unit_details.h"

#include <algorithm>
#include <charconv>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/vehicle_type.h"

namespace ironstrait {

namespace {

// The text as a whole number, or nothing.
std::optional<long long> WholeNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "-5" is accepted, while "12 men", an empty text or a
  // value too large for long long yields nothing.
  if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// Clamping happens before the value is narrowed to int, so 5000000000 becomes the limit instead of
// wrapping, and a negative number becomes 0.
int Held(long long value, int most) {
  return static_cast<int>(std::clamp<long long>(value, 0, most));
}

// The number before the first dot is what SetDvnType reads back to find the type, so it has to
// stay at the front. The date only decides which vehicle an armoured type names.
std::string DivisionEntry(const DivisionType& t, int date) {
  std::string entry = std::to_string(t.Index) + ". " + t.Name;
  if (t.MaxArmour > 0)
    if (const VehicleType* v = t.GetVehicle(date)) entry += "\n(" + v->Name + ")";
  return entry;
}

}  // namespace

// SetShipType recognises a class by comparing this exact text, so the list and the search must
// both build it here.
std::string UnitDetails::ClassEntry(const WarshipType& w) {
  return w.Name + " " + WarshipType::ClassString(w.Class);
}

// Gives null without a selection, for a negative index or for a slot beyond the table, so callers
// test the result. The pointer leads into a vector and should be used at once, since growing the
// table would invalidate it.
int* UnitDetails::ArrivalSlot() {
  if (!SelectedUnit || SelectedUnit->Index < 0) return nullptr;
  const size_t i = static_cast<size_t>(SelectedUnit->Index);
  std::vector<int>* table = nullptr;
  if (SelectedDivision) table = &m.Units.DivisionArrivalDate;
  if (SelectedSquadron) table = &m.Units.SquadronArrivalDate;
  if (SelectedTaskForce) table = &m.Units.TaskForceArrivalDate;
  return table && i < table->size() ? &(*table)[i] : nullptr;
}

// Callers pass one of d, s and t, the same object as target, and null for the others; ArrivalSlot
// and Reopen rely on this. The panel is replaced whole, so lists from the previous unit do not
// linger, and callers add their own entries afterwards.
void UnitDetails::Select(Unit* target, Division* d, Squadron* s, TaskForce* t) {
  Log::Info("Opening unit details for " + target->Name);
  SelectedUnit = target;
  SelectedDivision = d;
  SelectedSquadron = s;
  SelectedTaskForce = t;
  panel = Panel{};
  panel.Name = target->Name;
  panel.Experience = target->Experience;
  panel.ArrivalMessage = target->ArrivalMessage.value_or("");
}

// Only the selection is cleared; the panel keeps its last contents.
void UnitDetails::CloseUnitDetails() {
  SelectedUnit = nullptr;
  SelectedDivision = nullptr;
  SelectedSquadron = nullptr;
  SelectedTaskForce = nullptr;
}

// Opening a unit selects the same one again and leaves the other two pointers null, so at most one
// of these branches runs.
void UnitDetails::Reopen() {
  if (SelectedDivision) OpenUnitDetails(SelectedDivision);
  if (SelectedSquadron) OpenUnitDetails(SelectedSquadron);
  if (SelectedTaskForce) OpenUnitDetails(SelectedTaskForce);
}

void UnitDetails::OpenUnitDetails(Division* d) {
  if (!d) return;
  Select(d, d, nullptr, nullptr);
  const int date = m.Settings.DateInt;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    if (!t || t->Nationality != d->Nationality) continue;
    // Taken before the push, the size of the list is the position this type is about to get.
    if (t == d->Type) panel.DivisionTypeEntry = static_cast<int>(panel.DivisionTypeEntries.size());
    panel.DivisionTypeEntries.push_back(DivisionEntry(*t, date));
  }
  panel.Men = std::to_string(d->Strength);
  panel.Vehicles = std::to_string(d->Armour);
  panel.Guns = std::to_string(d->Guns);
  ShowArrival();
}

void UnitDetails::OpenUnitDetails(Squadron* s) {
  if (!s) return;
  Select(s, nullptr, s, nullptr);
  const int date = m.Settings.DateInt;
  // This list and the panel's aircraft entries are filled side by side, so a position in one is
  // the same position in the other; SetSqnAcType depends on it.
  SqnAcTypeDropdownList.clear();
  for (const AircraftType* a : AircraftDictionary::AcType) {
    // Both service dates are inclusive: a type with an OutroDate of 504 is still offered at 504.
    if (!a || a->Nationality != s->Nationality || a->IntroDate > date || a->OutroDate < date ||
        a->Class == AircraftType::TRANSPORT)
      continue;
    if (a == s->Type) panel.AircraftEntry = static_cast<int>(SqnAcTypeDropdownList.size());
    SqnAcTypeDropdownList.push_back(a);
    panel.AircraftEntries.push_back(a->Name);
  }
  ShowArrival();
}

void UnitDetails::OpenUnitDetails(TaskForce* t) {
  if (!t) return;
  Select(t, nullptr, nullptr, t);
  const int date = m.Settings.DateInt;
  std::vector<const WarshipType*> classes;
  for (const WarshipType* w : ShipDictionary::ShType)
    if (w && w->Nationality == t->Nationality && w->IntroDate <= date && w->OutroDate >= date)
      classes.push_back(w);
  // A ship's own class is always listed, so every row shows its ship's class.
  for (const Ship* s : t->Ships)
    if (s->Type && std::find(classes.begin(), classes.end(), s->Type) == classes.end())
      classes.push_back(s->Type);
  // The entries are written only after the ships' own classes have joined the list, so positions
  // in it and in the panel agree.
  for (const WarshipType* w : classes) panel.ClassEntries.push_back(ClassEntry(*w));
  // Rows follow the order of the task force's ships, and the ship setters and
  // RemoveShipFromTaskforce take that row number as their index.
  for (const Ship* s : t->Ships) {
    const auto at = std::find(classes.begin(), classes.end(), s->Type);
    panel.Ships.push_back({s->Name, static_cast<int>(at - classes.begin())});
  }
  ShowArrival();
}

// Without an arrival slot the slider keeps the panel's initial value, and the label is made from
// the slider in either case.
void UnitDetails::ShowArrival() {
  if (const int* arrival = ArrivalSlot()) panel.ArrivalSlider = static_cast<float>(*arrival);
  panel.ArrivalLabel = Utilities::DateIntToText(static_cast<int>(panel.ArrivalSlider));
}

void UnitDetails::SetUnitName(const std::string& text) {
  if (SelectedUnit) SelectedUnit->Name = text;
}

// The label text is returned even when no unit is selected.
std::string UnitDetails::SetUnitXP(float value) {
  if (SelectedUnit) SelectedUnit->Experience = value;
  return TextFormat::N0(value);
}

// The unit keeps its current type, and the lists for the new nation are built when its details are
// next opened.
void UnitDetails::SetUnitNationality(int nation) {
  if (!SelectedUnit || nation < 0 || nation >= Nations::NATION_COUNT) return;
  SelectedUnit->Nationality = nation;
  Log::Info("Set unit nationality to " + Nations::GetName(nation));
}

// The slider's fraction is dropped, so 505.9 is stored and labelled as month 505.
void UnitDetails::SetUnitArrivalDate(float value) {
  if (!SelectedUnit) return;
  const int month = static_cast<int>(value);
  panel.ArrivalLabel = Utilities::DateIntToText(month);
  if (int* arrival = ArrivalSlot()) *arrival = month;
}

// An empty text is stored as a message that is present but empty, which the panel shows just like
// no message at all.
void UnitDetails::SetUnitArrivalMessage(const std::string& text) {
  if (SelectedUnit) SelectedUnit->ArrivalMessage = text;
}

void UnitDetails::SetDvnType(const std::string& entry) {
  Division* d = SelectedDivision;
  if (!d) return;
  // "12. Name" is cut to "12"; a text without a dot is tried whole, and one that gives no number
  // leaves the type as it was.
  const std::optional<long long> row = WholeNumber(entry.substr(0, entry.find('.')));
  if (!row || *row < 0 || *row > DivisionDictionary::DvnType.size()) return;
  if (const DivisionType* t = DivisionDictionary::DvnType[static_cast<int>(*row)]) d->Type = t;
}

// Text that is no whole number leaves the strength alone, while a number outside the range is
// moved to its nearer end: "-5" stores 0.
void UnitDetails::SetUnitMen(const std::string& text) {
  Division* d = SelectedDivision;
  if (const auto v = WholeNumber(text); d && v)
    d->Strength = Held(*v, GameLimits::MAX_DIVISION_STRENGTH);
}

void UnitDetails::SetUnitVehicles(const std::string& text) {
  Division* d = SelectedDivision;
  if (const auto v = WholeNumber(text); d && v)
    d->Armour = Held(*v, GameLimits::MAX_DIVISION_ARMOUR);
}

void UnitDetails::SetUnitGuns(const std::string& text) {
  Division* d = SelectedDivision;
  if (const auto v = WholeNumber(text); d && v) d->Guns = Held(*v, GameLimits::MAX_DIVISION_GUNS);
}

std::string UnitDetails::SetUnitMorale(float value) {
  if (Division* d = SelectedDivision) d->Morale = value;
  return TextFormat::N0(value);
}

std::string UnitDetails::SetUnitEntrenchment(float value) {
  if (Division* d = SelectedDivision) d->Entrenchment = value;
  return TextFormat::N0(value);
}

void UnitDetails::SetUnitAIStatic(bool on) {
  if (Division* d = SelectedDivision) d->AIStatic = on;
}

std::string UnitDetails::SetSqnStrength(float value) {
  if (Squadron* s = SelectedSquadron) s->Strength = static_cast<int>(value);
  return TextFormat::N0(value);
}

// The position refers to the list built when the squadron was last opened; one outside it is
// ignored.
void UnitDetails::SetSqnAcType(int position) {
  Squadron* s = SelectedSquadron;
  if (s && position >= 0 && static_cast<size_t>(position) < SqnAcTypeDropdownList.size())
    s->Type = SqnAcTypeDropdownList[static_cast<size_t>(position)];
}

void UnitDetails::SetShipName(int index, const std::string& name) {
  TaskForce* t = SelectedTaskForce;
  if (t && index >= 0 && static_cast<size_t>(index) < t->Ships.size())
    t->Ships[static_cast<size_t>(index)]->Name = name;
}

// Searches the whole ship dictionary, not just the classes in the panel, and takes the first whose
// text matches. Without a match the ship keeps its class.
void UnitDetails::SetShipType(int index, const std::string& entry) {
  TaskForce* t = SelectedTaskForce;
  if (!t || index < 0 || static_cast<size_t>(index) >= t->Ships.size()) return;
  Log::Info("Setting ship " + std::to_string(index) + " in TF " + t->Name + " to " + entry);
  for (WarshipType* w : ShipDictionary::ShType) {
    if (!w || ClassEntry(*w) != entry) continue;
    Log::Info("Found match: " + w->Name);
    Ship* s = t->Ships[static_cast<size_t>(index)];
    s->Type = w;
    Log::Info("New type: " + w->Name);
    return;
  }
}

void UnitDetails::RemoveShipFromTaskforce(int index) {
  TaskForce* t = SelectedTaskForce;
  Log::Info("RemoveShipFromTaskforce " + std::to_string(index));
  if (!t || index < 0 || static_cast<size_t>(index) >= t->Ships.size()) return;
  Ship* s = t->Ships[static_cast<size_t>(index)];
  Log::Info("Deleting " + s->FullName());
  // The squadrons aboard go with their carrier; their slots keep their arrival months.
  for (Squadron*& q : m.Units.sqn)
    if (q && q->Carrier == s) q = nullptr;
  // Later ships move up one place, so with three ships, removing row 1 turns row 2 into row 1.
  // Reopen then rebuilds the rows to fit the new indices.
  t->Ships.erase(t->Ships.begin() + index);
  s->TaskForce = nullptr;
  std::erase(UnitManager::Ships, s);
  Reopen();
}

// The new ship copies the class of the last ship. Failing that, it takes the nation's first class
// in the dictionary whatever its service dates, and if there is none, nothing is added.
void UnitDetails::AddShipToTaskforce() {
  TaskForce* t = SelectedTaskForce;
  if (!t) return;
  WarshipType* cls = t->Ships.empty() ? nullptr : t->Ships.back()->Type;
  if (!cls)
    for (WarshipType* w : ShipDictionary::ShType)
      if (w && w->Nationality == t->Nationality) {
        cls = w;
        break;
      }
  if (!cls) return;
  Ship* s = UnitManager::New<Ship>(cls, t);
  // The ship is entered both in its task force and in the UnitManager, the two places
  // RemoveShipFromTaskforce takes it out of.
  t->Ships.push_back(s);
  UnitManager::AddShip(s);
  Reopen();
}

}  // namespace ironstrait
