#pragma once
// The one table of what a saved game or mission file may hold: the range of every number and
// the length of every text. A game's own writers never leave it, so a file outside it came
// from elsewhere. The loader refuses such a file before it touches the game, the game save and
// the editor check what they write against it (no slot is written that would then be
// refused), the mission lists and slot labels leave such a file out, and the sharing service
// stores only missions inside it. Numbers within these ranges are ones the rules compute with
// safely; the counters that grow over a game stop at their bounds.
#include <cstddef>
#include <string>

#include "engine/record_fault.h"
#include "engine/save_file.h"
#include "world/game_limits.h"

namespace ironstrait {

struct SaveLimits {
  // Names as a player can type them: the unit details window's and the editor's name fields
  // take 40 bytes; the campaigns' own unit names run to 44 ("11th Indian Infantry Division
  // 'Golden Katar'"), and a saved game carries them.
  static constexpr size_t MAX_UNIT_NAME = 64;
  static constexpr size_t MAX_MISSION_NAME = 40;
  static constexpr size_t MAX_MISSION_DESCRIPTION = 400;
  // The editor's arrival-message field takes 120 bytes; the campaigns' own news texts are
  // longer, and a saved game carries them.
  static constexpr size_t MAX_ARRIVAL_MESSAGE = 400;
  // Names of places, campaigns and task-force templates (the maps' longest are far shorter),
  // the date texts and the lines of the intelligence report.
  static constexpr size_t MAX_PLACE_NAME = 100;
  static constexpr size_t MAX_DATE_TEXT = 40;
  static constexpr size_t MAX_INTEL_LINE = 2000;
  // Objectives named by one list.
  static constexpr size_t MAX_OBJECTIVES = 1000;
};

// Why `f` holds a number outside its range or a text longer than its limit, naming the key
// ("Divisions[3].Experience: 250 is outside -20 to 100"), or units that do not fit the unit
// registry's slots (SlotsProblem with GameLimits::UNIT_SLOTS); empty when everything fits.
// Reads only `f` and constants, so any thread may run it on a record of its own.
std::string SaveFileLimitsProblem(const SaveFile& f);
// The same with its kind and the value it concerns.
RecordProblem SaveFileLimitsFault(const SaveFile& f);

// The slots of each kind a registry holds.
struct UnitSlots {
  int Divisions = GameLimits::UNIT_SLOTS;
  int Squadrons = GameLimits::UNIT_SLOTS;
  int TaskForces = GameLimits::UNIT_SLOTS;
};
// Why the units of `f` present from the start (arrival date 0) would not go back into tables
// of `slots`: more of a kind than there are slots ("Divisions: 4100 present from the start,
// the game holds 4000"), a slot outside the table ("Divisions[17].ID: slot 4095 is outside 0
// to 3999"), a slot named twice, or a ship naming a task-force slot past the table. Empty when
// they fit. Scheduled units wait outside the slots and may be more.
std::string SlotsProblem(const SaveFile& f, const UnitSlots& slots);
RecordProblem SlotsFault(const SaveFile& f, const UnitSlots& slots);

// The same for one record, `where` naming it ("Divisions[3]"); the editor skips a record that
// fails, where the loader refuses the file.
std::string LimitsProblem(const LocationSave& r, const std::string& where);
std::string LimitsProblem(const DivisionSave& r, const std::string& where);
std::string LimitsProblem(const SquadronSave& r, const std::string& where);
std::string LimitsProblem(const TaskforceSave& r, const std::string& where);
std::string LimitsProblem(const ShipSave& r, const std::string& where);
RecordProblem LimitsFault(const LocationSave& r, const std::string& where);
RecordProblem LimitsFault(const DivisionSave& r, const std::string& where);
RecordProblem LimitsFault(const SquadronSave& r, const std::string& where);
RecordProblem LimitsFault(const TaskforceSave& r, const std::string& where);
RecordProblem LimitsFault(const ShipSave& r, const std::string& where);

// Every key of the table with a number, with its range as text ("-20 to 100"): the check that
// no numeric field of the records is left without one, and what the documentation lists.
struct NumberRange {
  std::string Record;  // "SaveFile", "DivisionSave", ...
  std::string Key;
  double Lowest, Highest;
};
std::vector<NumberRange> NumberRanges();

}  // namespace ironstrait
