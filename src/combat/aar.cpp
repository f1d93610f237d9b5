/*
 * Gathers what happened in one combat and turns it into text. Loss calls add to tallies kept per
 * team, with aircraft and ships also counted by catalogue row; TeamLosses reads the tallies back
 * and ToString joins both sides. Other calls list the squadrons, divisions and task forces that
 * took part. A division or task force has to be listed before losses can go on its record, since
 * the loss calls look the record up and do not create one. IsNationInvolved asks the unit and
 * location managers, not the report.
 */
#include "combat/aar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// Counts in report texts are whole numbers with thousands separators.
std::string Count(int n) { return TextFormat::N0(n); }

bool Holds(const std::vector<Ship*>& list, const Ship* s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

namespace {

// A team's tally by catalogue row. Most reports never see a loss, so the row is only sized to
// the catalogue when the team's first loss comes in.
std::vector<int>& TallyRow(std::vector<int>& row, int catalogueRows) {
  // An empty row means no loss so far, which is why readers also limit their loops by the row's
  // size.
  if (row.empty() && catalogueRows > 0) row.assign(static_cast<size_t>(catalogueRows), 0);
  return row;
}

}  // namespace

AAR::AAR(const Location* l) {
  if (!l) return;
  AddLogLine("Weather in " + l->Name + ": " + l->GetWeatherQualityDescription() + ", " +
                 Utilities::TemperatureString(l->Temperature),
             CATEGORY_INIT);
  const float e = l->GetAirUnitEffectiveness() * 100.0f;
  AddLogLine("Air operations conducted with " + TextFormat::N0(e) + "% effectiveness",
             CATEGORY_INIT);
}

void AAR::AddLogLine(const std::string& message, int LogCategory) {
  // The log is shown as rich text: the names in its lines come from files, shown as written.
  AddMarkedUpLogLine(TextFormat::PlainInMarkup(message), LogCategory);
}

// Adds the message unchanged, so a caller must already have escaped any names from files. A change
// of category puts in an extra newline, which shows as a blank line between the groups. "Port
// taken" gets a full stop and a newline, "Losses:" only the newline.
void AAR::AddMarkedUpLogLine(const std::string& message, int LogCategory) {
  if (LogCategory != CurrentCategory) {
    CurrentCategory = LogCategory;
    LogSB += '\n';
  }
  LogSB += message;
  // Calling back() on an empty string is undefined, hence the test.
  const char last = message.empty() ? '\0' : message.back();
  if (last == '.' || last == ':')
    LogSB += '\n';
  else
    LogSB += ".\n";
}

// Prisoners belong in both Infantry and POWs, because TeamLosses subtracts one from the other: 500
// and 120 give 380 in the ground line and 120 men taken prisoner.
void AAR::AddLoss(int Team, int Infantry, int Armour, int Guns, int POWs) {
  if (!Teams::IsTeam(Team)) {
    Log::Warning("AAR: ground loss for unknown team " + std::to_string(Team) + " ignored");
    return;
  }
  const size_t t = static_cast<size_t>(Team);
  // A place's losses add up the losses of every unit there: they stop at the bound.
  GameLimits::Sum(InfantryLosses[t], Infantry);
  GameLimits::Sum(ArmourLosses[t], Armour);
  GameLimits::Sum(GunLosses[t], Guns);
  GameLimits::Sum(InfantryPOWs[t], POWs);
  if (Infantry > 0 || Armour > 0 || Guns > 0 || POWs > 0) Interesting = true;
}

void AAR::AddLoss(int Team, const AircraftType* Type, int Quantity, bool Uninteresting) {
  // Uninteresting holds back only this flag; the loss is still counted below.
  if (Quantity > 0 && !Uninteresting) Interesting = true;
  if (!Teams::IsTeam(Team)) {
    Log::Warning("AAR: aircraft loss for unknown team " + std::to_string(Team) + " ignored");
    return;
  }
  const size_t t = static_cast<size_t>(Team);
  GameLimits::Sum(TotalAircraftLosses[t], Quantity);
  std::vector<int>& row = TallyRow(AircraftLosses[t], AircraftDictionary::AcType.size());
  // Without a type the loss stays in the team total alone, as it does when the search below finds
  // no match, so the total can exceed the sum of the rows.
  if (!Type) return;
  const int n = std::min(AircraftDictionary::AcType.size(), static_cast<int>(row.size()));
  // Each row is an object of its own, so a type found at its own position is found; any
  // other is looked for along the catalogue.
  const int own = Type->DictionaryIndex;
  // The index is only a first guess: without the range test and the pointer comparison, a loss
  // could land outside the row or on another type.
  if (own >= 0 && own < n && AircraftDictionary::AcType[own] == Type) {
    GameLimits::Sum(row[static_cast<size_t>(own)], Quantity);
    return;
  }
  for (int i = 0; i < n; i++) {
    if (AircraftDictionary::AcType[i] == Type) {
      GameLimits::Sum(row[static_cast<size_t>(i)], Quantity);
      return;
    }
  }
}

void AAR::AddLoss(Ship* s) {
  Interesting = true;
  // A ship counts once however often it is reported: a repeat stops here, before the tally and the
  // task-force record.
  if (!s || Holds(ShipLosses, s)) return;
  const TaskForce* t = s->TaskForce;
  // A ship outside any task force still counts, for the side of its nation.
  const int team = t ? t->Team : Nations::GetTeam(s->Nationality);
  if (Teams::IsTeam(team)) {
    const size_t tm = static_cast<size_t>(team);
    TotalShipLosses[tm] += 1;
    std::vector<int>& row = TallyRow(ShipTypeLosses[tm], ShipDictionary::ShType.size());
    // A ship with no type gets -1: it counts in the total but in no row.
    const int column = s->Type ? s->Type->DictionaryIndex : -1;
    if (column >= 0 && column < static_cast<int>(row.size())) row[static_cast<size_t>(column)] += 1;
  } else {
    Log::Warning("AAR: ship " + s->Name + " of unknown team " + std::to_string(team) +
                 " not tallied");
  }
  // Done for an unknown team too, so a second report of the ship does not warn again.
  ShipLosses.push_back(s);
  if (!t) return;
  // The record lists each sunk ship once, whether the resolver also reported the ship to the
  // record directly or not.
  ActionDisplayTaskForce* record = TaskForceRecord(t->Index);
  if (record && !Holds(record->ShipLosses, s)) record->ShipLosses.push_back(s);
}

void AAR::AddMerchantLoss(int Team, int Ships, int Tonnage) {
  Interesting = true;
  if (!Teams::IsTeam(Team)) {
    Log::Warning("AAR: merchant loss for unknown team " + std::to_string(Team) + " ignored");
    return;
  }
  GameLimits::Sum(MerchantLosses[static_cast<size_t>(Team)], Ships);
  GameLimits::Sum(MerchantTonnageLosses[static_cast<size_t>(Team)], Tonnage);
}

void AAR::AddDestroyedUnit(const std::string& name, int team) {
  if (!Teams::IsTeam(team)) {
    Log::Warning("AAR: destroyed unit " + name + " of unknown team " + std::to_string(team) +
                 " ignored");
    return;
  }
  UnitsDestroyed[static_cast<size_t>(team)] += "\t" + name + "\n";
}

// Gives tab-indented lines, or an empty string when the team is unknown or has lost nothing. The
// names kept by AddDestroyedUnit are not part of it.
std::string AAR::TeamLosses(int Team) const {
  if (!Teams::IsTeam(Team)) return "";
  const size_t t = static_cast<size_t>(Team);
  std::string s;
  if (InfantryLosses[t] > 0 || ArmourLosses[t] > 0 || GunLosses[t] > 0)
    s += "\t" +
         Utilities::GroundStr(InfantryLosses[t] - InfantryPOWs[t], ArmourLosses[t], GunLosses[t],
                              100) +
         "\n";
  if (InfantryPOWs[t] > 0) s += "\t" + Count(InfantryPOWs[t]) + " men taken prisoner\n";

  const std::vector<int>& aircraft = AircraftLosses[t];
  const int rows = std::min(AircraftDictionary::AcType.size(), static_cast<int>(aircraft.size()));
  for (int i = 0; i < rows; i++) {
    const int n = aircraft[static_cast<size_t>(i)];
    const AircraftType* row = AircraftDictionary::AcType[i];
    if (n > 0 && row) s += "\t" + Count(n) + "x \t" + row->Name + " (" + row->ClassName() + ")\n";
  }

  // Ships come grouped by class (carriers first), and in catalogue order within a class.
  const std::vector<int>& ships = ShipTypeLosses[t];
  const int classes = std::min(ShipDictionary::ShType.size(), static_cast<int>(ships.size()));
  // One pass over the catalogue per class gives the grouping without a sort.
  for (int c = 0; c < WarshipType::CLASS_COUNT; c++) {
    for (int i = 0; i < classes; i++) {
      const WarshipType* row = ShipDictionary::ShType[i];
      const int n = ships[static_cast<size_t>(i)];
      if (row && row->Class == c && n > 0)
        s += "\t" + Count(n) + "x \t" + row->Name + " " + WarshipType::FullClassString(c) + " \n";
    }
  }

  if (MerchantLosses[t] >= 1)
    s += "\t" + Count(MerchantLosses[t]) + "x \tMerchant Ship (" + Count(MerchantTonnageLosses[t]) +
         " tons total)\n";
  return s;
}

std::string AAR::ToString() const {
  // Loss text ends in a newline, so the Allied part starts on a new line only if the Axis side
  // lost something.
  return "Japan: " + TeamLosses(Teams::AXIS) + " - Allies: " + TeamLosses(Teams::ALLIED);
}

void AAR::MarkNation(int nationality) {
  if (nationality >= 0 && nationality < Nations::NATION_COUNT)
    NationInvolved[static_cast<size_t>(nationality)] = true;
}

// The list keeps ownership. Records sit behind unique_ptr, so a returned pointer survives further
// additions to the list.
ActionDisplayTaskForce* AAR::TaskForceRecord(int index) {
  for (const auto& r : InvolvedTaskForce)
    if (r->Index == index) return r.get();
  return nullptr;
}

// Index and role together identify a record, so a squadron in two roles is listed twice. A repeat
// call can only turn the fate to FATE_LOSS or set the merchant flag; the strength stays that of
// the first call.
void AAR::AddInvolvedSquadron(Squadron* s, int index, int role, int fate, Location* SqnBase,
                              bool merchant_attack) {
  if (!s) return;
  for (const auto& r : InvolvedSquadron) {
    if (r->Index == index && r->Role == role) {
      if (fate == ActionDisplaySquadron::FATE_LOSS) r->Fate = ActionDisplaySquadron::FATE_LOSS;
      if (merchant_attack) r->MerchantAttack = true;
      return;
    }
  }
  MarkNation(s->Nationality);
  InvolvedSquadron.push_back(std::make_unique<ActionDisplaySquadron>(
      s->Type, index, s->Strength, role, s->Team, fate, s, SqnBase, merchant_attack));
}

// There is no squadron behind this entry: it gets index -1, a null squadron and strength 25, and
// each call adds a new one. The aircraft type depends on the nation and the date.
void AAR::AddTransportSquadron(const Division* d, int fate, Location* SqnBase, const Date& date) {
  if (!d) return;
  MarkNation(d->Nationality);
  const AircraftType* transport =
      Nations::ParadropAircraft(d->Nationality, Utilities::DateInt(date.Month, date.Year));
  InvolvedSquadron.push_back(std::make_unique<ActionDisplaySquadron>(
      transport, -1, 25, ActionDisplaySquadron::ROLE_PARADROP, d->Team, fate, nullptr, SqnBase,
      false));
}

void AAR::AddInvolvedDivision(const Division* d, int role) {
  if (!d) return;
  for (const auto& r : InvolvedDivision)
    if (r->Index == d->Index && r->Role == role) return;
  MarkNation(d->Nationality);
  InvolvedDivision.push_back(
      std::make_unique<ActionDisplayDivision>(d->Strength, d->Armour, d->Guns, role, d->Team,
                                              d->Index, d->Type, d->Entrenchment, d->Nationality));
}

// The losses go on each record of the division, one per role: 40 men lost by a division listed in
// two roles appear as 40 on both, so adding up the records counts them twice.
void AAR::AddInvolvedDivisionLosses(const Division* d, int men, int armour, int guns) {
  if (!d) return;
  for (const auto& r : InvolvedDivision) {
    if (r->Index != d->Index) continue;
    GameLimits::Sum(r->Losses_Men, men);
    GameLimits::Sum(r->Losses_Armour, armour);
    GameLimits::Sum(r->Losses_Guns, guns);
  }
  MarkNation(d->Nationality);
}

void AAR::AddInvolvedTaskForce(TaskForce* t, int index, bool attack, bool bombard,
                               bool merchant_attack, bool /*hits_minefield*/,
                               const std::vector<Ship*>* ShipsThatHitMines) {
  if (!t) return;
  // A repeat call merges into the existing record: attack and bombard can be switched on but not
  // off, and mined ships are appended without a check for duplicates.
  if (ActionDisplayTaskForce* r = TaskForceRecord(index)) {
    r->Attack = r->Attack || attack;
    r->Bombard = r->Bombard || bombard;
    if (ShipsThatHitMines)
      r->ShipsThatHitMines.insert(r->ShipsThatHitMines.end(), ShipsThatHitMines->begin(),
                                  ShipsThatHitMines->end());
    return;
  }
  MarkNation(t->Nationality);
  InvolvedTaskForce.push_back(std::make_unique<ActionDisplayTaskForce>(
      &t->Ships, attack, bombard, t->Team, index, merchant_attack, ShipsThatHitMines));
}

// Touches only the record; team totals and ShipLosses of the report change through AddLoss.
void AAR::AddInvolvedTaskForceLosses(Ship* s, int index) {
  if (!s) return;
  ActionDisplayTaskForce* r = TaskForceRecord(index);
  // A ship already reported through AddLoss is not listed a second time.
  if (r && !Holds(r->ShipLosses, s)) r->ShipLosses.push_back(s);
}

// True if the nation has a division or holds a land location. Ocean locations are passed over,
// ships and squadrons are not looked at, and a manager that is null counts as having nothing.
bool GameLogic::IsNationInvolved(int n) const {
  if (uman)
    for (const Division* d : uman->dvn)
      if (d && d->Nationality == n) return true;
  if (lman)
    for (const Location* l : lman->location)
      if (l && !l->Ocean && l->Nationality == n) return true;
  return false;
}

}  // namespace ironstrait
