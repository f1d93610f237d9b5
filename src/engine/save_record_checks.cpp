#include "engine/save_record_checks.h"

#include <cstdint>
#include <sstream>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

bool IsTeam(int t) { return t == Teams::AXIS || t == Teams::ALLIED; }
bool IsNation(int n) { return n >= 0 && n < Nations::NATION_COUNT; }

template <class T>
bool InRange(const std::string& key, T value, T lo, T hi, std::string& error) {
  if (value >= lo && value <= hi) return true;
  std::ostringstream text;
  text << key << ": " << value << " is outside " << lo << " to " << hi;
  error = text.str();
  return false;
}

bool CheckNation(const std::string& where, int n, std::string& error) {
  if (IsNation(n)) return true;
  error = where + ".Nationality: must be a nation number";
  return false;
}

}  // namespace

bool CheckKillList(const std::string& text, int classes, const std::string& where,
                   std::string& error) {
  std::vector<int32_t> counts(static_cast<size_t>(classes));
  std::string why;
  if (DecodeKillList(text, counts.data(), classes, why)) return true;
  error = where + ": " + why;
  return false;
}

bool CheckLocationRecord(const LocationSave& l, const std::string& where, std::string& error) {
  using L = GameLimits;
  if (!IsTeam(l.Team)) {
    error = where + ".Team: must be 0 or 1";
    return false;
  }
  if (!IsNation(l.Nationality)) {
    error = where + ".Nationality: must be a nation number";
    return false;
  }
  if (l.SupplyType < -1 || l.SupplyType > Location::SUPPLY_SOURCE) {
    error = where + ".SupplyType: must be -1 to 2";
    return false;
  }
  if (!InRange(where + ".Damage", l.Damage, L::MIN_PERCENT, L::MAX_PERCENT, error) ||
      !InRange(where + ".Infrastructure", l.Infrastructure, L::MIN_PERCENT, L::MAX_PERCENT, error))
    return false;
  if (l.MinesPresent.size() < 2) {
    error = where + ".MinesPresent: must have 2 entries";
    return false;
  }
  if (l.MineThreat.size() < 2) {
    error = where + ".MineThreat: must have 2 entries";
    return false;
  }
  return true;
}

bool CheckDivisionRecord(const DivisionSave& d, const std::string& where, std::string& error) {
  using L = GameLimits;
  if (!CheckNation(where, d.Nationality, error)) return false;
  if (!DivisionDictionary::DvnType[d.TypeIndex]) {
    error = where + ".TypeIndex: no division type " + std::to_string(d.TypeIndex);
    return false;
  }
  return InRange(where + ".Strength", d.Strength, 0, L::MAX_DIVISION_STRENGTH, error) &&
         InRange(where + ".Armour", d.Armour, 0, L::MAX_DIVISION_ARMOUR, error) &&
         InRange(where + ".Guns", d.Guns, 0, L::MAX_DIVISION_GUNS, error);
}

bool CheckSquadronRecord(const SquadronSave& s, const std::string& where, std::string& error) {
  if (!CheckNation(where, s.Nationality, error)) return false;
  if (!AircraftDictionary::AcType[s.TypeIndex]) {
    error = where + ".TypeIndex: no aircraft type " + std::to_string(s.TypeIndex);
    return false;
  }
  if (!InRange(where + ".Strength", s.Strength, 0, GameLimits::MAX_SQUADRON_STRENGTH, error))
    return false;
  return CheckKillList(s.TypeKills, AircraftType::AIRCRAFT_TYPE_COUNT, where + ".TypeKills",
                       error) &&
         CheckKillList(s.ShipKills, WarshipType::CLASS_COUNT, where + ".ShipKills", error);
}

bool CheckTaskforceRecord(const TaskforceSave& t, const std::string& where, std::string& error) {
  return CheckNation(where, t.Nationality, error);
}

bool CheckShipRecord(const ShipSave& s, const std::string& where, std::string& error) {
  if (!ShipDictionary::ShType[s.TypeIndex]) {
    error = where + ".TypeIndex: no warship class " + std::to_string(s.TypeIndex);
    return false;
  }
  return CheckKillList(s.ShipKills, WarshipType::CLASS_COUNT, where + ".ShipKills", error);
}

bool CheckDiplomacy(const std::vector<int>& diplomacy, std::string& error) {
  if (diplomacy.size() > static_cast<size_t>(Nations::NATION_COUNT)) {
    error = "Diplomacy: has more than " + std::to_string(Nations::NATION_COUNT) + " entries";
    return false;
  }
  for (size_t n = 0; n < diplomacy.size(); n++)
    if (diplomacy[n] < 0 || diplomacy[n] >= Nations::DIPLOMACY_STATUS_COUNT) {
      error = "Diplomacy[" + std::to_string(n) + "]: must be 0 (neutral) or 1 (at war)";
      return false;
    }
  return true;
}

}  // namespace ironstrait
