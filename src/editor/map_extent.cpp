// What the editor sets on the map itself: which places belong to the mission (a circle about
// a centre, then base by base), each base's side, nation, supply and guerrilla rates, the
// objectives of each side and how many of the optional ones must be held, the occupation
// presets, and every nation's diplomatic status. It also keeps the markers in step with the
// editor's units and numbers the included places, the numbering the mission file uses.
#include <algorithm>

#include "editor/mission_editor.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

// Accepts null, so callers can pass icon slots or a popup the layout did not supply without
// testing them first.
void SetShown(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Drops each occurrence and keeps the order of the rest. A place that is not in the list leaves it
// unchanged, so UpdateBaseOwnership can call this on all four objective lists without asking which
// one holds the base.
void Remove(std::vector<Location*>& list, const Location* l) {
  list.erase(std::remove(list.begin(), list.end(), l), list.end());
}

// The marker of one place as the editor shows it: the owner's icon and the forces of each
// side when the place is in the mission; only the neutral mark when it is not. The editor
// never shows supply warnings or unknown forces.
void ShowMarker(Location& l, const MissionEditor::MarkerForces& m) {
  if (m.Included) {
    l.SetTeamIcon(l.Team);
  } else {
    for (SceneObject* o : l.icon) SetShown(o, false);
  }
  // These calls run for excluded places too: UpdateLocations hands over a cleared record for them,
  // so forces shown earlier are taken off the marker.
  l.SetLandForcesPresent(m.Divisions[Teams::ALLIED], m.Divisions[Teams::AXIS], -1);
  l.SetAirForcesPresent(m.Air[Teams::ALLIED], m.Air[Teams::AXIS], -1);
  l.SetNavalForcesPresent(m.Naval[Teams::ALLIED], m.Naval[Teams::AXIS], -1);
  l.SetupForceIconType(2000, 2000, false, Teams::ALLIED, m.Included);
}

// The most optional objectives a side can be asked to hold: all but one, so that the side
// keeps a choice; a single optional objective is required as it is.
int MostOptionalsRequired(int optionals) { return std::max(1, optionals - 1); }

}  // namespace

// Redraws the circle and overwrites the whole of locationEnabled, so bases included or excluded by
// hand lose that choice whenever the slider or the centre changes. locationEnabled must already be
// as long as location, because it is written by index here before UpdateLocations resizes it.
void MissionEditor::UpdateMapBounds() {
  // Without a slider the value 1000 stands in, which gives a radius of 1000 * 1000 / 1000 = 1000
  // km.
  const float v = MapRadiusSlider ? MapRadiusSlider->value() : 1000.0f;
  // The slider is squared so that its short end gives fine control over small maps:
  // 100 is 10 km, 1000 is 1000 km, 4000 is 16000 km.
  const float radius = v * v / 1000.0f;
  for (size_t i = 0; i < location.size(); i++) {
    Location* l = location[i];
    // The comparison is strict, so a place exactly on the radius is left out. With no centre no
    // place is included.
    locationEnabled[i] =
        MapCentre != nullptr && LocationManager::CalculateDistanceBetween(MapCentre, l) < radius;
    l->Temperature = l->AverageTemperature;
  }
  UpdateLocations();
}

// Rebuilds the markers and the numbering from the unit tables and locationEnabled, keeping nothing
// from the last run. Call it after any change to a unit's place, a place's side or its inclusion,
// or the map and the numbers go stale.
void MissionEditor::UpdateLocations() {
  const size_t n = location.size();
  Markers.assign(n, MarkerForces{});
  // Resizing keeps the flags already set; a slot added here starts excluded and without a number.
  locationEnabled.resize(n, false);
  locationIndexInCampaign.resize(n, -1);
  // A unit counts at its place only when that place is one of the map's.
  auto slotOf = [this, n](const Location* l) -> int {
    if (!l) return -1;
    const int i = l->LocationManagerIndex;
    // The index alone is not proof: the pointer at that position must be this very place,
    // otherwise a unit would be counted on some other place's marker.
    if (i < 0 || size_t(i) >= n || location[size_t(i)] != l) return -1;
    return i;
  };
  // Squadrons and task forces are tallied aside because the marker only records whether a side has
  // some, while for divisions it holds the number itself.
  std::vector<std::array<int, 2>> squadrons(n, {0, 0}), taskForces(n, {0, 0});
  for (const auto& d : dvn) {
    const int i = d ? slotOf(d->Location) : -1;
    if (i >= 0) Markers[size_t(i)].Divisions[size_t(Teams::Slot(d->Team))]++;
  }
  for (const auto& s : sqn) {
    const int i = s ? slotOf(s->Location) : -1;
    if (i >= 0) squadrons[size_t(i)][size_t(Teams::Slot(s->Team))]++;
  }
  for (const auto& f : tf) {
    const int i = f ? slotOf(f->Location) : -1;
    if (i >= 0) taskForces[size_t(i)][size_t(Teams::Slot(f->Team))]++;
  }
  int next = 0;
  for (size_t i = 0; i < n; i++) {
    // Included places are numbered without gaps in map order and the others get -1. Flags of true,
    // false, true give 0, -1, 1, so including one more place shifts the numbers of those after it.
    locationIndexInCampaign[i] = locationEnabled[i] ? next++ : -1;
    MarkerForces& m = Markers[i];
    m.Included = locationEnabled[i];
    if (m.Included) {
      for (int t = 0; t < 2; t++) {
        m.Air[size_t(t)] = squadrons[i][size_t(t)] > 0;
        m.Naval[size_t(t)] = taskForces[i][size_t(t)] > 0;
      }
    } else {
      // Divisions were counted straight into the marker before inclusion was looked at, so an
      // excluded place has to have them cleared again.
      m.Divisions = {0, 0};
    }
    ShowMarker(*location[i], m);
  }
}

// Writes the whole set of base controls back to the selected base, whichever one changed. The
// controls must therefore already show this base, which SetupBaseControls sees to on selection;
// otherwise another base's settings would be copied onto it.
void MissionEditor::UpdateBaseOwnership() {
  Location* base = SelectedBase;
  if (!base) return;
  const int i = base->LocationManagerIndex;
  if (i >= 0 && size_t(i) < locationEnabled.size() && location[size_t(i)] == base)
    locationEnabled[size_t(i)] = BaseIncludedDropdown && BaseIncludedDropdown->value() == 0;
  // The dropdown entry is used directly as the team number, and the next one as the supply type,
  // so the order of their options must follow those numberings.
  if (BaseSideDropdown) base->Team = BaseSideDropdown->value();
  if (BaseSupplyDropdown) base->SupplyType = BaseSupplyDropdown->value();
  // An ocean area's nation dropdown is hidden, so it keeps its nationality.
  if (!base->Ocean && BaseNationDropdown)
    base->Nationality = GetSelectedDropdownNation(BaseNationDropdown);

  // The base leaves all four lists before it is added again. Without this, each change of any
  // control would add it once more, and a move from optional to mandatory would leave it in both.
  for (auto* list : {&AlliedOptional, &AlliedMandatory, &AxisOptional, &AxisMandatory})
    Remove(*list, base);
  // Entry 0 is no objective, 1 optional and 2 mandatory, the same numbers SetupBaseControls shows.
  // The sides are handled separately, so one base can be an objective for both.
  auto add = [base](const Dropdown* d, std::vector<Location*>& optional,
                    std::vector<Location*>& mandatory) {
    const int entry = d ? d->value() : 0;
    if (entry == 1) optional.push_back(base);
    if (entry == 2) mandatory.push_back(base);
  };
  add(BaseAlliedObjDropdown, AlliedOptional, AlliedMandatory);
  add(BaseAxisObjDropdown, AxisOptional, AxisMandatory);
  // This has to follow the additions, because the choices offered depend on the new lengths of the
  // optional lists.
  SetupOptionalObjectiveDropdowns();

  const int axis =
      DropdownValueToGuerrillaRate(AxisGuerrillaDropdown ? AxisGuerrillaDropdown->value() : 0);
  const int allied =
      DropdownValueToGuerrillaRate(AlliedGuerrillaDropdown ? AlliedGuerrillaDropdown->value() : 0);
  // SetupBaseControls reads this pair by Teams::AXIS and Teams::ALLIED, so the order of the two
  // values has to agree with those constants.
  base->GuerrillaSpawnRate = {static_cast<float>(axis), static_cast<float>(allied)};

  base->SetupSupplyIcon();
  base->SetupDamageIcon();
  UpdateLocations();
}

// Each entry is a step of 20, so entry 3 gives a rate of 60.
int MissionEditor::DropdownValueToGuerrillaRate(int v) { return 20 * v; }

// Rounds up to the next step: 45 shows as entry 3. Anything above 60 shows as entry 4. Since
// UpdateBaseOwnership writes the entry back, changing any control of a base whose rate is 45 turns
// that rate into 60.
int MissionEditor::GuerrillaRateToDropdownValue(float r) {
  if (r == 0) return 0;
  if (r <= 20) return 1;
  if (r <= 40) return 2;
  if (r <= 60) return 3;
  return 4;
}

// Rebuilds each side's list of numbers from its count of optional objectives and pulls the stored
// requirement into the new range.
void MissionEditor::SetupOptionalObjectiveDropdowns() {
  auto setup = [](Dropdown* d, int N, int& required) {
    if (d) d->ClearOptions();
    // With no optional objective there is nothing to choose: the empty control shows dimmed.
    if (d) d->interactable = N > 0;
    if (N == 0) {
      required = 0;
      if (d) d->RefreshShownValue();
      return;
    }
    const int most = MostOptionalsRequired(N);
    std::vector<std::string> numbers;
    for (int k = 1; k <= most; k++) numbers.push_back(std::to_string(k));
    // With 4 optional objectives the choices are 1 to 3, so a stored 5 becomes 3, and a 0 left
    // from having none becomes 1.
    required = std::clamp(required, 1, most);
    if (d) {
      d->AddOptions(numbers);
      // Entry 0 stands for 1, hence the subtraction. Setting it silently keeps
      // SetOptionalsRequired from running in the middle of the rebuild.
      d->SetValueWithoutNotify(required - 1);
      d->RefreshShownValue();
    }
  };
  setup(AlliedOptionalsRequiredDropdown, static_cast<int>(AlliedOptional.size()),
        AlliedOptionalsRequired);
  setup(AxisOptionalsRequiredDropdown, static_cast<int>(AxisOptional.size()),
        AxisOptionalsRequired);
}

// The reverse of the setup above: entry 2 means 3 required. Both sides are read again whichever
// control changed.
void MissionEditor::SetOptionalsRequired() {
  auto take = [](const Dropdown* d, int N, int& required) {
    // Handled apart because MostOptionalsRequired gives 1 even for no objectives, and the clamp
    // would then demand one that does not exist.
    if (N == 0) {
      required = 0;
      return;
    }
    required = std::clamp((d ? d->value() : 0) + 1, 1, MostOptionalsRequired(N));
  };
  take(AlliedOptionalsRequiredDropdown, static_cast<int>(AlliedOptional.size()),
       AlliedOptionalsRequired);
  take(AxisOptionalsRequiredDropdown, static_cast<int>(AxisOptional.size()), AxisOptionalsRequired);
}

// --- occupation ---

void MissionEditor::BulkSetOccupied(int team) {
  // Places are matched by nationality, not by the side now holding them, and those outside the
  // mission change too.
  const int nation = GetSelectedDropdownNation(BulkSetNationDropdown);
  for (Location* l : location)
    if (l->Nationality == nation) l->Team = team;
  UpdateLocations();
}

void MissionEditor::BulkSetAlliedOccupied() { BulkSetOccupied(Teams::ALLIED); }
void MissionEditor::BulkSetAxisOccupied() { BulkSetOccupied(Teams::AXIS); }

// Resets each place to its nation's usual side before applying the exceptions, so sides chosen by
// hand are lost. Nationalities stay as they are.
void MissionEditor::Set1941Occupations() {
  for (Location* l : location) {
    l->Team = Nations::GetTeam(l->Nationality);
    if (l->Nationality == Nations::KOREA) l->Team = Teams::AXIS;
    if (l->Nationality == Nations::AZAD_HIND) l->Team = Teams::ALLIED;
  }
  UpdateLocations();
}

// Each entry must match a place's Name exactly, letter case included, because GetLocationByName
// compares whole strings.
const std::vector<std::string>& MissionEditor::Axis1942Places() {
  static const std::vector<std::string> places = {"Lae",
                                                  "Rabaul",
                                                  "Peking",
                                                  "Tsingyuen",
                                                  "Tientsin",
                                                  "Alor Star",
                                                  "Kota Baharu",
                                                  "Kuala Lumpur",
                                                  "Mersing",
                                                  "Singapore",
                                                  "Victoria Point",
                                                  "Mergui",
                                                  "Tavoy",
                                                  "Moulmein",
                                                  "Rangoon",
                                                  "Toungoo",
                                                  "Magwe",
                                                  "Akyab",
                                                  "Meiktila",
                                                  "Mandalay",
                                                  "Mawlaik",
                                                  "Lashio",
                                                  "Port Blair",
                                                  "Palembang",
                                                  "Madang",
                                                  "Salamua",
                                                  "Kokoda",
                                                  "Gasmata",
                                                  "Manus Island",
                                                  "Cape Gloucester",
                                                  "Kavieng",
                                                  "Nauru",
                                                  "Wake Island",
                                                  "Makin",
                                                  "Tarawa",
                                                  "Guam",
                                                  "Bougainville",
                                                  "Shortland Islands",
                                                  "New Georgia",
                                                  "Santa Isabel",
                                                  "Guadalcanal",
                                                  "Tulagi",
                                                  "Goodenough Island",
                                                  "Sandakan",
                                                  "Tarakan",
                                                  "Labuan",
                                                  "Brunei",
                                                  "Kuching"};
  return places;
}

// Works from broad to narrow: the nation's side, then exceptions for whole nations, then single
// places by name. The named places must come last, since the loop sets every Team afresh and would
// undo them.
void MissionEditor::Set1942Occupations() {
  for (Location* l : location) {
    l->Team = Nations::GetTeam(l->Nationality);
    const int n = l->Nationality;
    if (n == Nations::DUTCH || n == Nations::PHILIPPINES || n == Nations::KOREA)
      l->Team = Teams::AXIS;
    if (n == Nations::AZAD_HIND) l->Team = Teams::ALLIED;
  }
  // A name the map lacks is skipped; the rest still apply.
  for (const std::string& name : Axis1942Places())
    if (Location* l = GetLocationByName(name)) l->Team = Teams::AXIS;
  UpdateLocations();
}

// Returns the first match in map order, so with two places of the same name the later one cannot
// be reached this way.
Location* MissionEditor::GetLocationByName(const std::string& name) const {
  for (Location* l : location)
    if (l->Name == name) return l;
  return nullptr;
}

// --- diplomacy ---

void MissionEditor::ShowDiplomacyPopup() {
  SetShown(DiplomacyPopup, true);
  // The nation list must be filled before the status is read, because the status shown is that of
  // the nation selected in it.
  SetupNationDropdown(DiplomacyNationDropdown, true, true, true, true, EITHER_TEAM);
  SelectNationToEditDiplomacy();
  SetupDiplomacyList();
}

void MissionEditor::HideDiplomacyPopup() { SetShown(DiplomacyPopup, false); }

// Shows the stored status silently; a notification would call SetDiplomacyLevel merely because
// another nation was picked. The nation number indexes the table directly, so the dropdown must
// yield a valid one.
void MissionEditor::SelectNationToEditDiplomacy() {
  const int nation = GetSelectedDropdownNation(DiplomacyNationDropdown);
  if (DiplomacyStatusDropdown)
    DiplomacyStatusDropdown->SetValueWithoutNotify(Nations::DiplomaticStatus[size_t(nation)]);
}

// Stores the entry number itself as the status. The table belongs to Nations rather than to the
// editor, so the change is seen by whatever else reads it.
void MissionEditor::SetDiplomacyLevel() {
  const int nation = GetSelectedDropdownNation(DiplomacyNationDropdown);
  if (DiplomacyStatusDropdown)
    Nations::DiplomaticStatus[size_t(nation)] = DiplomacyStatusDropdown->value();
  SetupDiplomacyList();
}

// Lists only nations that take part, through a unit in the tables or an included place, grouped by
// status. Units count here wherever they stand, even at an excluded place.
void MissionEditor::SetupDiplomacyList() {
  std::array<bool, Nations::NATION_COUNT> present{};
  auto mark = [&present](int n) {
    if (Nations::IsNation(n)) present[size_t(n)] = true;
  };
  for (const auto& d : dvn)
    if (d) mark(d->Nationality);
  for (const auto& s : sqn)
    if (s) mark(s->Nationality);
  for (const auto& f : tf)
    if (f) mark(f->Nationality);
  for (size_t i = 0; i < location.size(); i++)
    if (i < locationEnabled.size() && locationEnabled[i]) mark(location[i]->Nationality);
  std::string text = "Status:\n";
  for (int status = 0; status < Nations::DIPLOMACY_STATUS_COUNT; status++) {
    std::string names;
    for (int n = 0; n < Nations::NATION_COUNT; n++)
      if (present[size_t(n)] && Nations::DiplomaticStatus[size_t(n)] == status)
        names += "    " + Nations::GetName(n) + "\n";
    // A status that no present nation has is left out together with its heading.
    if (names.empty()) continue;
    text += GetDiplomacyDescription(status) + names + "\n";
  }
  if (DiplomacyList) DiplomacyList->text = text;
}

// The heading brings its own line break, so a group reads "At War" followed by one indented nation
// per line. An unknown status has no heading, yet its nations would still be listed.
std::string MissionEditor::GetDiplomacyDescription(int j) {
  if (j == 0) return "Neutral\n";
  if (j == 1) return "At War\n";
  return "";
}

}  // namespace ironstrait
