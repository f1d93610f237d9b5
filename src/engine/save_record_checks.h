#pragma once
// The checks of one record of a saved game or mission file that do not depend on the rest of
// the file: every value against the table of save_limits.h, the catalogue rows, the kill lists
// and the diplomacy table. The
// game's loader refuses a whole file on the first failure; the mission editor skips the one
// record. Both word the failure the same way: `where` names the record ("Divisions[3]") and
// the message goes on with the field ("Divisions[3].TypeIndex: no division type 999").
#include <string>
#include <vector>

#include "engine/save_file.h"

namespace ironstrait {

bool CheckLocationRecord(const LocationSave& l, const std::string& where, std::string& error);
bool CheckDivisionRecord(const DivisionSave& d, const std::string& where, std::string& error);
bool CheckSquadronRecord(const SquadronSave& s, const std::string& where, std::string& error);
bool CheckTaskforceRecord(const TaskforceSave& t, const std::string& where, std::string& error);
bool CheckShipRecord(const ShipSave& s, const std::string& where, std::string& error);
// At most one entry per nation, each neutral or at war.
bool CheckDiplomacy(const std::vector<int>& diplomacy, std::string& error);
// A kill list of `classes` counts, each followed by ",".
bool CheckKillList(const std::string& text, int classes, const std::string& where,
                   std::string& error);

}  // namespace ironstrait
