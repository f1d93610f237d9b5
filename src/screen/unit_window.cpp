/*
 * Turns a division, squadron or task force into the text, pictures and ship cards of its details
 * window. SetUnit drives the window: it finds the unit's kind, hides and empties the old panels,
 * then hands over to a Fill method, which takes its wording from the static describers and its
 * drawing from the picture functions before ShowPanel reveals the result. The describers touch no
 * widget, but those for divisions and tanks also read the shared game date. Widget pointers are
 * checked before use, so a layout may leave some out. The selected unit stays behind as a plain
 * pointer for a later rename.
 */
#include "screen/unit_window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "replay/replay_pictures.h"
#include "screen/ui_manager.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/game_settings.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/terrain_dictionary.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/vehicle_type.h"
#include "world/warship_type.h"
#include "world/weapon_type.h"

namespace ironstrait {

namespace {

// Read afresh on each call, so a change of culture shows in the next text built.
char DecimalSeparator() { return TextFormat::DeviceCulture == Culture::Spanish ? ',' : '.'; }

// Cuts towards zero without grouping: 7.9 gives "7" and -0.5 gives "0".
std::string Int(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }

std::string LocationName(const Unit& u) { return u.Location ? u.Location->Name : "unknown"; }

}  // namespace

std::string FormatN1(double value) {
  // NaN and infinity have no integer value to cast to, so they leave before the conversion below.
  if (std::isnan(value) || std::isinf(value)) return TextFormat::N0(value);
  const double tenths = TextFormat::RoundHalfEven(value * 10.0);
  const bool negative = tenths < 0;
  const long long t = static_cast<long long>(std::fabs(tenths));
  std::string whole = TextFormat::N0(static_cast<double>(t / 10));
  // The sign is put back by hand because the whole part was taken from the absolute value: -0.5
  // gives t = 5 and a whole part of 0, which would otherwise lose its minus.
  if (negative && t != 0) whole = "-" + whole;
  return whole + DecimalSeparator() + std::to_string(t % 10);
}

std::string FormatF0(double value) {
  if (std::isnan(value) || std::isinf(value)) return TextFormat::N0(value);
  const double r = TextFormat::RoundHalfEven(value);
  // A small negative such as -0.4 rounds to negative zero, which compares equal to 0 and prints
  // without a sign.
  if (r == 0) return "0";
  return std::to_string(static_cast<long long>(r));
}

// --- pictures: one drawing per kind of aircraft, hull and ground unit ---

std::string AircraftPicture(const AircraftType& a) {
  // The seaplane flag counts only for dive bombers, torpedo bombers and reconnaissance aircraft; a
  // fighter on floats still gets the fighter drawing. The name returned has no team ending, so the
  // caller must add "_axis" or "_allied".
  switch (a.Class) {
    case AircraftType::FIGHTER:
    case AircraftType::FIGHTER_BOMBER:
      return "units/details_fighter";
    case AircraftType::DIVE_BOMBER:
    case AircraftType::TORPEDO_BOMBER:
      return a.Seaplane ? "units/details_seaplane" : "units/details_light_bomber";
    case AircraftType::RECON:
      return a.Seaplane ? "units/details_seaplane" : "units/details_bomber";
    default:
      return "units/details_bomber";
  }
}

// Like AircraftPicture, returns a name without its team ending. A class not listed here falls back
// to the destroyer drawing.
std::string ShipPicture(const WarshipType& w) {
  switch (w.Class) {
    case WarshipType::CARRIER:
    case WarshipType::ESCORT_CARRIER:
      return "units/details_carrier";
    case WarshipType::BATTLESHIP:
    case WarshipType::BATTLECRUISER:
      return "units/details_battleship";
    case WarshipType::CRUISER:
    case WarshipType::LIGHT_CRUISER:
    case WarshipType::SEAPLANE_TENDER:
    case WarshipType::COMMERCE_RAIDER:
      return "units/details_cruiser";
    case WarshipType::SUBMARINE:
    case WarshipType::MIDGET_SUBMARINE:
      return "units/details_submarine";
    default:
      return "units/details_destroyer";
  }
}

namespace {

// Whether data/art holds the named picture, as the renderer finds it.
bool PictureOnDisk(const std::string& name) {
  if (name.empty()) return false;
  // Passing an error code makes a failed lookup count as "no such file" instead of throwing while
  // the window is being filled.
  std::error_code error;
  const std::string base = DataRoot::Path("art/" + name);
  return std::filesystem::is_regular_file(base + ".svg", error) ||
         std::filesystem::is_regular_file(base + ".png", error);
}

constexpr const char* INFANTRY = "units/details_infantry";
constexpr const char* AIRBORNE = "units/details_airborne";
constexpr const char* ARMOUR = "units/details_armour";
constexpr const char* PLAIN_TANK = "units/details_tank";

// The unit symbol of the division's kind, in its team's colour.
std::string KindPicture(const Division& d) {
  // Infantry stands for a missing type as well as for the ordinary case. Airborne is tested before
  // tank movement, so a division that is both shows the airborne symbol.
  std::string kind = INFANTRY;
  if (d.Type && d.Type->Airborne) {
    kind = AIRBORNE;
  } else if (d.Type && d.Type->MovementType == DivisionType::MOVEMENT_TANK) {
    kind = ARMOUR;
  }
  // Every team other than the Axis takes the allied colour.
  return kind + (d.Team == Teams::AXIS ? "_axis" : "_allied");
}

}  // namespace

std::vector<std::string> DetailsWindowPictures() {
  // Types that share a drawing add its name again, so the finished list can hold duplicates.
  std::vector<std::string> kinds = {INFANTRY, AIRBORNE, ARMOUR};
  for (const AircraftType* a : AircraftDictionary::AcType)
    if (a) kinds.push_back(AircraftPicture(*a));
  for (const WarshipType* w : ShipDictionary::ShType)
    if (w) kinds.push_back(ShipPicture(*w));
  std::vector<std::string> out;
  for (const std::string& kind : kinds)
    for (const char* team : {"_axis", "_allied"}) out.push_back(kind + team);
  // Added after the loop because the plain tank has a single drawing with no team ending.
  out.push_back(PLAIN_TANK);
  return out;
}

std::vector<std::string> DivisionPictureTable() {
  std::vector<std::string> table;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    // A negative number must be dropped before the cast below, where it would turn into an
    // enormous table size.
    if (!t || t->ImageIndex < 0) continue;
    const size_t i = static_cast<size_t>(t->ImageIndex);
    // Grows the table only as far as needed and leaves gaps empty: picture numbers 0 and 3 alone
    // give four entries, with "" at 1 and 2. Types sharing a number write the same name twice.
    if (table.size() <= i) table.resize(i + 1);
    table[i] = "units/divisions/division_" + std::to_string(t->ImageIndex);
  }
  return table;
}

std::string DivisionPicture(const Division& d, const std::vector<std::string>& groundImage) {
  // A division without a type gets -1, which fails the range check and so ends at the fallback
  // picture.
  const int index = d.Type ? d.Type->ImageIndex : -1;
  std::string name;
  if (index >= 0 && index < static_cast<int>(groundImage.size())) {
    name = groundImage[static_cast<size_t>(index)];
  }
  if (PictureOnDisk(name)) return name;
  const std::string fallback = KindPicture(d);
  // Logged on each call that falls back, so selecting the same division again repeats the line.
  // The bracketed part appears only when the table had a name whose file was not found.
  Log::Warning("The division " + d.Name + " has no picture for picture number " +
               std::to_string(index) + (name.empty() ? "" : " (" + name + " is missing)") +
               "; showing " + fallback + ".");
  return fallback;
}

std::string TankPicture(const VehicleType& v) {
  const std::string name = ReplayPictures::Ground(v.ActionDisplayIndex);
  if (PictureOnDisk(name)) return name;
  Log::Warning("The tank " + v.Name + " has no picture for ground figure slot " +
               std::to_string(v.ActionDisplayIndex) + "; showing the plain tank.");
  return PLAIN_TANK;
}

// --- ratings ---

namespace {
// The bounds must be given in falling order, since the first one passed decides. They are strict:
// a manoeuvrability of 70 is "Good" and 70.5 is "Excellent". Where the lowest bound is 0, a value
// of exactly 0 gets the last word, such as "None".
std::string Rate(float f, float excellent, float good, float average, float poor,
                 const char* otherwise) {
  if (f > excellent) return "Excellent";
  if (f > good) return "Good";
  if (f > average) return "Average";
  if (f > poor) return "Poor";
  return otherwise;
}
}  // namespace

std::string InfoWindowManager::GetManeuverRating(float m) {
  return Rate(m, 70, 64, 55, 40, "Very poor");
}
std::string InfoWindowManager::GetShipAARating(float f) {
  return Rate(f, 200, 100, 50, 30, "Very poor");
}
std::string InfoWindowManager::GetShipASWRating(float f) { return Rate(f, 120, 80, 40, 0, "No"); }
std::string InfoWindowManager::GetAircraftArmamentRating(float f) {
  return Rate(f, 15, 10, 7, 0, "None");
}
std::string InfoWindowManager::GetAircraftDefensiveArmamentRating(float f) {
  return Rate(f, 25, 16, 5, 0, "None");
}

// The index alone does not tell the kind, because the same number can occur in all three tables;
// the slot must also hold this very pointer. SetUnit bases its downcasts on the answer. The unit
// is dereferenced for its index, so it must still exist.
int InfoWindowManager::KindOf(const UnitManager* uman, const Unit* u) {
  if (!uman || !u || u->Index < 0) return KIND_NONE;
  const size_t i = static_cast<size_t>(u->Index);
  if (i < uman->dvn.size() && uman->dvn[i] == u) return KIND_DIVISION;
  if (i < uman->sqn.size() && uman->sqn[i] == u) return KIND_SQUADRON;
  if (i < uman->tf.size() && uman->tf[i] == u) return KIND_TASK_FORCE;
  return KIND_NONE;
}

// --- texts ---

std::string InfoWindowManager::TaskForceHeading(const TaskForce& t) {
  return Nations::GetNationality(t.Nationality) + " naval group" + " near " + LocationName(t);
}

// Goes through the whole list once per class, which keeps list order within a class without
// sorting. Ships that are null or have no type are left out, and both ShipCard and FillTaskForce
// rely on that when they dereference the type unchecked.
std::vector<const Ship*> InfoWindowManager::CardOrder(const TaskForce& t) {
  std::vector<const Ship*> out;
  for (int c = 0; c < WarshipType::CLASS_COUNT; c++)
    for (const Ship* s : t.Ships)
      if (s && s->Type && s->Type->Class == c) out.push_back(s);
  return out;
}

std::string InfoWindowManager::ShipCard(const Ship& s, const TaskForce& t) {
  const WarshipType& w = *s.Type;
  std::string out = s.Name + "\n" + w.Name + " " + WarshipType::FullClassString(w.Class) + "\n";
  out += "Displacement: " + TextFormat::N0(std::trunc(w.Tonnage)) + " tons\n";
  out += "Maximum speed: " + FormatN1(w.Speed) + " knots\n";
  out += w.ArmamentDescription + " guns";
  // The stored value is ten times the number of tubes printed, and a remainder is dropped: 45
  // prints 4.
  if (w.Torpedo > 0) out += ",\n   " + Int(w.Torpedo / 10) + " torpedo tubes";
  out += "\n";
  out += GetShipAARating(w.AA) + " AA, " + GetShipASWRating(w.ASW) + " ASW\n";
  if (w.Mines > 0) out += "Mines carried: " + TextFormat::N0(w.Mines) + "\n";
  if (w.SquadronCapacity > 0)
    out += "Air group capacity: " + std::to_string(w.SquadronCapacity) + " squadrons\n";
  const float hp = s.EffectiveHP();
  // Damage as a share of effective hit points. With none to divide by, the ratio is 0 and the ship
  // reads as undamaged.
  const float r = hp > 0 ? s.Damage / hp : 0;
  if (r > 0) {
    out += "Condition: " + FormatF0(r * 100.0) + "% damaged";
    const Location* l = t.Location;
    // A base of size 0 has no yard to repair at, and must not divide by zero.
    if (l && l->Team == t.Team && l->SupplyType != Location::SUPPLY_NONE && l->Size > 0) {
      // Each point of base size repairs 25 damage a month. Damage 60 at size 2 gives 60 / 50 =
      // 1.2, cut to 1 and raised to "2 months"; the added one keeps the text from ever reading
      // zero.
      const float months = s.Damage / (static_cast<float>(l->Size) * 25.0f);
      out += "\nRepairs in progress,\n   " + Int(std::trunc(months) + 1) + " months remaining";
    }
  } else {
    out += "Condition: Undamaged";
  }
  out += "\nCrew Experience: " + Squadron::GetExperienceString(s.Experience, true) + "\n";
  out += "Fuel & ammunition stores: " + s.GetSupplyString() + "\n";
  if (s.TotalKills() > 0 || s.MerchantKills > 0 || s.FlakKills > 0) {
    out += "Kills: \n   ";
    // The class code is also the index into ShipKills, so the kills come out in the same class
    // order as the ship cards.
    for (int c = 0; c < WarshipType::CLASS_COUNT; c++) {
      const int n = s.ShipKills[static_cast<size_t>(c)];
      if (n < 1) continue;
      out +=
          std::to_string(n) + " " + WarshipType::FullClassString(c) + (n > 1 ? "s\n   " : "\n   ");
    }
    if (s.MerchantKills > 0)
      out += std::to_string(s.MerchantKills) + " Merchant Ships (" +
             TextFormat::N0(s.MerchantTonnage) + " tons)\n";
    if (s.FlakKills > 0) out += std::to_string(s.FlakKills) + " Aircraft\n";
  }
  return out;
}

std::string InfoWindowManager::AircraftPerformance(const AircraftType& a) {
  std::string out = "\nCrew: " + std::to_string(a.Crew) + "\n";
  out += "Maximum speed: " + TextFormat::N0(a.Speed) + " knots\n";
  out += "Range: " + Utilities::DistanceString(a.Range) + "\n";
  out += "Maximum altitude: " + Utilities::AltitudeString(a.MaxAltitude) + "\n";
  out += "Maneuverability: " + GetManeuverRating(a.Maneuverability) + " (" +
         TextFormat::Float(a.Maneuverability) + ")\n";
  out += "Guns: " + a.ArmString + "\n";
  // The literal word "None" marks an aircraft without defensive guns, and its line is then left
  // out. The comparison is exact.
  if (a.ArmDefString != "None") out += "Defensive guns: " + a.ArmDefString + "\n";
  out += "Payload: " + Utilities::WeightString(a.BombLoad) + " bombs";
  // Rockets are joined with "and" because they add to the bombs; torpedoes and mines follow with
  // "or" as alternative loads. A load of zero leaves out its phrase.
  if (a.Rockets > 0) out += " and " + std::to_string(a.Rockets) + " rockets";
  if (a.TorpedoLoad > 0) out += " or " + Utilities::WeightString(a.TorpedoLoad) + " torpedoes";
  if (a.Mines > 0) out += " or " + std::to_string(a.Mines) + " sea mines\n";
  out += "\n\n";
  return out;
}

std::string InfoWindowManager::SquadronDescription(const Squadron& s) {
  // The squadron must have a type; FillSquadron checks this before calling, and other callers have
  // to do the same.
  const AircraftType& a = *s.Type;
  const std::string adjective = Nations::GetNationality(s.Nationality);
  std::string out;
  const Ship* carrier = s.Carrier;
  if (carrier) {
    out += adjective + (a.Seaplane ? " seaplane squadron" : " carrier squadron") + " aboard " +
           carrier->Name + ", " + (carrier->TaskForce ? carrier->TaskForce->Name : "") + "\n";
  } else {
    out += adjective + " squadron" + " based in " + LocationName(s) + "\n";
  }
  out += "Experience: " + Squadron::GetExperienceString(s.Experience, true) + "\n" + "\n";
  out += a.Name + " (x" + std::to_string(s.Strength) + ")\n";
  out += a.ClassName() + (a.Seaplane ? " (Seaplane)" : "") + "\n";
  // The carrier is tested before the seaplane flag, so a seaplane aboard a ship names that ship
  // instead of reading "Requires no infrastructure". A carrier without a type drops through to the
  // other two cases.
  if (carrier && carrier->Type)
    out += "Based on " + carrier->Type->Name + " " +
           WarshipType::FullClassString(carrier->Type->Class) + " " + carrier->Name + "\n";
  else if (a.Seaplane)
    out += "Requires no infrastructure\n";
  else
    out += "Requires " + Location::GetInfrastructureLevelDescription(a.RequiredBaseLevel) + "\n";
  out += AircraftPerformance(a);
  if (s.TotalKills > 0 || s.TotalShipKills > 0 || s.MerchantKills > 0) {
    out += "Kills: \n";
    for (int i = 0; i < AircraftType::AIRCRAFT_TYPE_COUNT; i++) {
      const int n = s.TypeKills[static_cast<size_t>(i)];
      if (n > 0)
        out += "    " + TextFormat::N0(n) + " " + AircraftType::ClassName(i) + (n == 1 ? "" : "s") +
               "\n";
    }
    for (int c = 0; c < WarshipType::CLASS_COUNT; c++) {
      const int n = s.ShipKills[static_cast<size_t>(c)];
      if (n > 0)
        out += "    " + TextFormat::N0(n) + " " + WarshipType::FullClassString(c) +
               (n == 1 ? "" : "s") + "\n";
    }
    if (s.MerchantTonnage > 0)
      out += "    " + TextFormat::N0(s.MerchantKills) + " Merchant Ships (" +
             TextFormat::N0(s.MerchantTonnage) + " tons)\n";
  }
  if (s.BombTonnage > 0) out += "Total bombs dropped: " + FormatN1(s.BombTonnage) + " tons\n";
  return out;
}

std::string InfoWindowManager::DivisionDescription(const Division& d, int timeIncrement) {
  // One date serves both the tank model and the equipment factor, so the text describes a single
  // moment of the game.
  const int date = GameInProgress::DateStatic;
  const VehicleType* v = d.Type ? d.Type->GetVehicle(date) : nullptr;
  const Location* l = d.Location;
  std::string out = "\n" + Nations::GetNationality(d.Nationality) + " ground forces" +
                    (l && l->Ocean ? " aboard transport ships" : "") + " in " + LocationName(d) +
                    "\n";
  const TerrainType* terrain = l ? l->TerrainOrFallback() : nullptr;
  out += "Local terrain: " + (terrain ? terrain->Name : std::string("Unknown")) + "\n" + "\n";
  if (d.Strength > 0) out += TextFormat::N0(d.Strength) + " infantry\n";
  if (d.Armour > 0)
    out += TextFormat::N0(d.Armour) + " " +
           LocalisationManager::GetString(LocalisationManager::TEXT_TANKS) + " (" +
           (v ? v->Name : std::string()) + ")\n";
  if (d.Guns > 0) out += TextFormat::N0(d.Guns) + " heavy guns\n";
  out += "\n";
  out += "Experience: " + d.GetExperienceString() + "\n";
  out += "Entrenchment: " + Int(d.Entrenchment) + "%\n";
  const float factor = d.Type ? d.Type->GetEquipmentFactor(date) : 1.0f;
  // Turns the factor into a signed percentage: 1.25 gives +25% and 0.9 gives -10%. Only the plus
  // is added by hand, and a division without a type shows +0%.
  const float e = (factor - 1.0f) * 100.0f;
  out += "Equipment modifier: " + std::string(e >= 0 ? "+" : "") + TextFormat::N0(e) + "%\n";
  out += LocalisationManager::GetString(LocalisationManager::TEXT_MORALE) + ": " +
         d.GetMoraleString() + "\n" + "\n";
  if (d.Type && d.Type->InfiniteSupply) {
    out += "This unit does not require supply lines.\n\n";
  } else {
    // Exactly 0 is out of supply, 1000 is still "Low" and 1001 is "Normal".
    const char* level = d.Supply == 0 ? "Out of supply" : d.Supply <= 1000 ? "Low" : "Normal";
    // The location keeps one supply line text per team slot; without a location the line stays
    // empty.
    const std::string line = l ? l->SupplyLineStr[static_cast<size_t>(Teams::Slot(d.Team))] : "";
    out += std::string("Supply level: ") + level + "\n" + "Supply line: " + line + "\n" + "\n";
  }
  if (d.Type && d.Type->Construction > 0) {
    // Scales with turn length and manpower, with 15000 men as the unit: Construction 1, a turn of
    // 2 days and 7500 men give 1 * (2 * 7500) / 15000 = 1.0 per turn.
    const float rate = d.Type->Construction *
                       (static_cast<float>(timeIncrement) * static_cast<float>(d.Strength)) /
                       15000.0f;
    out += "Increases local infrastructure level by " + FormatN1(rate) + " per turn\n";
  }
  out += "\n";
  return out;
}

std::string InfoWindowManager::VehicleDetails(const VehicleType& v) {
  // Opens with a line break so that TankDescription can put the model's name directly in front.
  std::string out = "\nSpeed: " + Utilities::DistanceString(v.Speed) +
                    "/h \nRange: " + Utilities::DistanceString(v.Range) +
                    "\nWeight: " + FormatN1(v.Weight) + " tons \nArmament:\n";
  for (const WeaponType* w : v.Weapons) {
    if (!w) continue;
    out += "    " + w->Name + " (" + TextFormat::Float(w->Calibre) + " mm, " +
           TextFormat::N0(w->RateOfFire) + " r/m)\n";
  }
  return out;
}

// An empty result also tells FillDivision to hide the tank picture. Any other result proves that
// the division has a type and a vehicle for the current date.
std::string InfoWindowManager::TankDescription(const Division& d) {
  if (d.Armour < 1 || !d.Type) return "";
  const VehicleType* v = d.Type->GetVehicle(GameInProgress::DateStatic);
  if (!v) return "";
  return v->Name + VehicleDetails(*v) + "\n";
}

// --- the window ---

void InfoWindowManager::ShowPanel(SceneObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  if (Scroller) Scroller->SetContent(panel);
}

void InfoWindowManager::SetUnit(Unit* u) {
  // Locks the name again on every selection, so editing switched on for one unit does not carry
  // over to the next.
  if (UnitNameField) UnitNameField->readOnly = true;
  SelectedUnit = u;
  SelectedKind = KindOf(uman, u);
  for (SceneObject* p : {TaskForceInfoItemParent, SquadronInfoItemParent, DivisionInfoItemParent})
    if (p) p->SetActive(false);
  if (TaskForceInfoItemParent && scene) {
    // Collected first: outside a frame a destroyed object leaves the list at once.
    std::vector<SceneObject*> cards;
    // The heading label lives under the same parent as the cards and is spared by its name;
    // renaming that object in the layout would get it destroyed here.
    for (const auto& c : TaskForceInfoItemParent->Children())
      if (c->Name != "TaskForceText") cards.push_back(c.get());
    for (SceneObject* c : cards) scene->Destroy(c);
  }
  if (UnitNameField && u) UnitNameField->SetTextWithoutNotify(u->Name);
  // Selecting null still does the clearing above: panels hidden, ship cards destroyed and the
  // selection emptied. The name field keeps its old text.
  if (!u) return;
  switch (SelectedKind) {
    case KIND_TASK_FORCE:
      FillTaskForce(*static_cast<TaskForce*>(u));
      break;
    case KIND_SQUADRON:
      FillSquadron(*static_cast<Squadron*>(u));
      break;
    case KIND_DIVISION:
      FillDivision(*static_cast<Division*>(u));
      break;
    // A unit that is in none of the registry tables shows its name but no panel.
    default:
      break;
  }
  if (Scroller) Scroller->SetVerticalNormalizedPosition(1);
}

void InfoWindowManager::FillTaskForce(TaskForce& t) {
  if (TaskForceText) TaskForceText->text = TaskForceHeading(t);
  if (TaskForceInfoItemParent && ShipItemTemplate && scene) {
    // Only adds cards; those of the previous task force must already be gone, or the two sets
    // would pile up.
    for (const Ship* s : CardOrder(t)) {
      SceneObject* card = scene->Instantiate(*ShipItemTemplate, TaskForceInfoItemParent);
      card->SetActive(true);
      if (SceneObject* text = card->FindDescendant("TaskForceText"))
        if (Label* l = text->GetComponent<Label>()) l->text = ShipCard(*s, t);
      if (SceneObject* holder = card->FindDescendant("ImageHolder"))
        if (SceneObject* pic = holder->FindDescendant("TaskForceImage"))
          if (Image* i = pic->GetComponent<Image>()) {
            // The type can be dereferenced here because CardOrder passes on only ships that have
            // one.
            i->sprite = ShipPicture(*s->Type) + (t.Team == Teams::AXIS ? "_axis" : "_allied");
            i->preserveAspect = true;
          }
    }
  }
  ShowPanel(TaskForceInfoItemParent);
}

void InfoWindowManager::FillSquadron(Squadron& s) {
  // Leaves before ShowPanel, so a squadron without a type shows no panel at all.
  if (!s.Type) return;
  if (SquadronText) SquadronText->text = SquadronDescription(s);
  if (SquadronImageParent) {
    // The colour comes from the aircraft type's team, whereas ship cards use the team of their
    // task force.
    SquadronImageParent->sprite =
        AircraftPicture(*s.Type) + (s.Type->Team == Teams::AXIS ? "_axis" : "_allied");
    SquadronImageParent->preserveAspect = true;
  }
  ShowPanel(SquadronInfoItemParent);
}

void InfoWindowManager::FillDivision(Division& d) {
  // Without a game attached, the construction rate assumes a turn of 2 days.
  if (DivisionText) DivisionText->text = DivisionDescription(d, game ? game->TimeIncrement : 2);
  if (DivisionImageParent) {
    DivisionImageParent->sprite = DivisionPicture(d, GroundImage);
    DivisionImageParent->preserveAspect = true;
  }
  ShowPanel(DivisionInfoItemParent);
  const std::string tank = TankDescription(d);
  if (DivisionText2) DivisionText2->text = tank;
  if (DivisionTankImageParent) {
    if (tank.empty()) {
      DivisionTankImageParent->Clear();
      // Hides the whole object that owns the picture, which is why the other branch has to switch
      // it on again for the next division with tanks.
      if (DivisionTankImageParent->Owner()) DivisionTankImageParent->Owner()->SetActive(false);
    } else {
      // Repeats the lookup made by TankDescription with the same date; its non-empty text is what
      // allows both dereferences without a check.
      const VehicleType* v = d.Type->GetVehicle(GameInProgress::DateStatic);
      DivisionTankImageParent->sprite = TankPicture(*v);
      DivisionTankImageParent->preserveAspect = true;
      if (DivisionTankImageParent->Owner()) DivisionTankImageParent->Owner()->SetActive(true);
    }
  }
}

// Writes the field's text into the unit as it stands, even when empty. SelectedUnit is not checked
// against the registry again, so the unit must outlive its selection.
void InfoWindowManager::SetUnitName() {
  if (!SelectedUnit || !UnitNameField) return;
  SelectedUnit->Name = UnitNameField->text();
  // Comes after the name is stored, so that the refresh finds the new one.
  if (ui) ui->RefreshAfterRename();
}

void InfoWindowManager::ToggleNameFieldInteractable() {
  if (UnitNameField) UnitNameField->readOnly = !UnitNameField->readOnly;
}

// Gathers the pointers first, as SetUnit does, because destroying while walking the child list
// could change it underfoot. Unlike SetUnit it spares no child.
void InfoWindowManager::ClearChildren(SceneObject* t) {
  if (!t || !scene) return;
  std::vector<SceneObject*> children;
  for (const auto& c : t->Children()) children.push_back(c.get());
  for (SceneObject* c : children) scene->Destroy(c);
}

void InfoWindowManager::ClearImage(Image* i) {
  if (i) i->Clear();
}

}  // namespace ironstrait
