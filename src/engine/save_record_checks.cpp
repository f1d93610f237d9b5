/*
 * Screens one record at a time for the loader and the editor. The range table is consulted first,
 * and only a record that passes goes on to the catalogue lookups, which index their arrays with
 * TypeIndex without any bound of their own. The record checks overwrite `error`, leaving it empty
 * on success, while the kill-list and diplomacy checks write it only on failure. Each check stops
 * at its first failure.
 */
#include "engine/save_record_checks.h"

#include <cstdint>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/save_limits.h"
#include "world/nations.h"

namespace ironstrait {

bool CheckKillList(const std::string& text, int classes, const std::string& where,
                   std::string& error) {
  // The decoded counts are scratch and thrown away; only the verdict and its reason are kept.
  // `classes` must not be negative, as the cast would turn it into an enormous size.
  std::vector<int32_t> counts(static_cast<size_t>(classes));
  std::string why;
  if (DecodeKillList(text, counts.data(), classes, why)) return true;
  error = where + ": " + why;
  return false;
}

bool CheckLocationRecord(const LocationSave& l, const std::string& where, std::string& error) {
  error = LimitsProblem(l, where);
  if (!error.empty()) return false;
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
  error = LimitsProblem(d, where);
  if (!error.empty()) return false;
  // An index within range can still land on an empty catalogue row, which the range table alone
  // would not catch.
  if (!DivisionDictionary::DvnType[d.TypeIndex]) {
    error = where + ".TypeIndex: no division type " + std::to_string(d.TypeIndex);
    return false;
  }
  return true;
}

bool CheckSquadronRecord(const SquadronSave& s, const std::string& where, std::string& error) {
  error = LimitsProblem(s, where);
  if (!error.empty()) return false;
  if (!AircraftDictionary::AcType[s.TypeIndex]) {
    error = where + ".TypeIndex: no aircraft type " + std::to_string(s.TypeIndex);
    return false;
  }
  return true;
}

bool CheckTaskforceRecord(const TaskforceSave& t, const std::string& where, std::string& error) {
  error = LimitsProblem(t, where);
  return error.empty();
}

bool CheckShipRecord(const ShipSave& s, const std::string& where, std::string& error) {
  error = LimitsProblem(s, where);
  if (!error.empty()) return false;
  if (!ShipDictionary::ShType[s.TypeIndex]) {
    error = where + ".TypeIndex: no warship class " + std::to_string(s.TypeIndex);
    return false;
  }
  return true;
}

bool CheckDiplomacy(const std::vector<int>& diplomacy, std::string& error) {
  // A shorter table, even an empty one, passes; only surplus entries are refused.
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
