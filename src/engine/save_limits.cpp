/*
 * Checks a save's records against one table of allowed ranges and text lengths, and lists the
 * numeric ranges of that same table. Each Limits template passes the fields of one record type to
 * a visitor, so Checker and Collector read the same bounds and cannot drift apart. Checker keeps
 * the first fault it meets and descends into nested record lists through the LimitsFault
 * overloads, which extend the key path. Collector ignores the values and writes down the ranges.
 * SlotsFault adds what a per-field range cannot express: unit IDs must fit the game's tables and
 * not collide. SaveFileLimitsFault runs it only after the table has passed.
 */
#include "engine/save_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <type_traits>

#include "world/aircraft_type.h"
#include "world/game_limits.h"
#include "world/nations.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

using L = GameLimits;
using S = SaveLimits;

// The bounds are doubles because the visitors take lo and hi as double, which lets one comparison
// serve integer and floating-point fields alike without mixing signed and unsigned types.
constexpr double UNITS = static_cast<double>(MAX_FILE_UNITS);
constexpr double SHIPS = static_cast<double>(MAX_FILE_SHIPS);
constexpr double PLACES = static_cast<double>(MAX_FILE_LOCATIONS);
// Bounds are inclusive at both ends, so the last valid index is the count less one.
constexpr double LAST_NATION = Nations::NATION_COUNT - 1;
// A player's side: -1 for the whole team, a nation, or a coalition code (the loader also
// refuses the numbers between the nations and the coalitions); -2 (no nation) in a game that
// the computer plays on both sides.
constexpr double LAST_PLAYER_NATION = Nations::CoalitionCode(Nations::COALITION_COUNT - 1);
// Task forces of scheduled groups are numbered from -101 down, one per task force.
constexpr double LOWEST_TASK_FORCE = TaskforceSave::FIRST_SCHEDULED_ID - UNITS;

// --- the table: every field of every record, with its range or its longest text ---

template <class V>
void Limits(V& v, const LocationSave& r) {
  v.Text("Name", r.Name, S::MAX_PLACE_NAME);
  v.Number("Team", r.Team, 0, 1);
  v.Number("Index", r.Index, 0, PLACES);
  v.Number("IntelLevel0", r.IntelLevel0, 0, L::MAX_INTEL);
  v.Number("IntelLevel1", r.IntelLevel1, 0, L::MAX_INTEL);
  // The rate is optional: an absent one is not checked. Collect has to fill it in, or this range
  // would be missing from the list.
  if (r.GuerillaSpawnRate)
    v.List("GuerillaSpawnRate", *r.GuerillaSpawnRate, L::MIN_PERCENT, L::MAX_PERCENT);
  v.Number("Nationality", r.Nationality, 0, LAST_NATION);
  v.Number("Damage", r.Damage, L::MIN_PERCENT, L::MAX_PERCENT);
  v.Number("Infrastructure", r.Infrastructure, L::MIN_PERCENT, L::MAX_PERCENT);
  v.Number("SupplyType", r.SupplyType, -1, 2);
  v.List("MinesPresent", r.MinesPresent, 0, L::MAX_MINES);
  v.List("MineThreat", r.MineThreat, 0, L::MAX_MINE_THREAT);
}

template <class V>
void Limits(V& v, const DivisionSave& r) {
  // UNITS is only the ceiling for any file. For divisions present from the start, SlotsFault
  // narrows the ID to the slots the game really has.
  v.Number("ID", r.ID, DivisionSave::SCHEDULED_FRIENDLY_ID, UNITS);
  v.Text("Name", r.Name, S::MAX_UNIT_NAME);
  v.Number("LocationIndex", r.LocationIndex, 0, PLACES);
  v.Number("Nationality", r.Nationality, 0, LAST_NATION);
  v.Number("TypeIndex", r.TypeIndex, 0, UNITS);
  v.Number("Strength", r.Strength, 0, L::MAX_DIVISION_STRENGTH);
  v.Number("Armour", r.Armour, 0, L::MAX_DIVISION_ARMOUR);
  v.Number("Guns", r.Guns, 0, L::MAX_DIVISION_GUNS);
  v.Number("Experience", r.Experience, L::MIN_DIVISION_EXPERIENCE, L::MAX_EXPERIENCE);
  v.Number("Entrenchment", r.Entrenchment, L::MIN_ENTRENCHMENT, L::MAX_RATING);
  v.Number("TotalCasualties", r.TotalCasualties, 0, L::MAX_COUNT);
  v.Number("Morale", r.Morale, 0, L::MAX_RATING);
  v.Number("Supply", r.Supply, 0, L::MAX_DIVISION_SUPPLY);
  v.Number("ArrivalDate", r.ArrivalDate, 0, L::LAST_MONTH);
  v.Text("ArrivalMessage", r.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
}

template <class V>
void Limits(V& v, const SquadronSave& r) {
  v.Number("ID", r.ID, -1, UNITS);
  v.Text("Name", r.Name, S::MAX_UNIT_NAME);
  v.Number("LocationIndex", r.LocationIndex, 0, PLACES);
  v.Number("Nationality", r.Nationality, 0, LAST_NATION);
  v.Number("TypeIndex", r.TypeIndex, 0, UNITS);
  v.Number("Strength", r.Strength, 0, L::MAX_SQUADRON_STRENGTH);
  v.Number("CarrierIndex", r.CarrierIndex, -1, SHIPS);
  v.Number("Experience", r.Experience, 0, L::MAX_EXPERIENCE);
  v.Number("AircraftTypeCount", r.AircraftTypeCount, 0, AircraftType::AIRCRAFT_TYPE_COUNT);
  v.Number("TotalKills", r.TotalKills, 0, L::MAX_COUNT);
  // The class count given here sizes the decoded list, so it must be the same constant that caps
  // AircraftTypeCount above.
  v.Kills("TypeKills", r.TypeKills, AircraftType::AIRCRAFT_TYPE_COUNT);
  v.Number("ShipTypeCount", r.ShipTypeCount, 0, WarshipType::CLASS_COUNT);
  v.Number("TotalShipKills", r.TotalShipKills, 0, L::MAX_COUNT);
  v.Kills("ShipKills", r.ShipKills, WarshipType::CLASS_COUNT);
  v.Number("MerchantKills", r.MerchantKills, 0, L::MAX_COUNT);
  v.Number("MerchantTonnage", r.MerchantTonnage, 0, L::MAX_COUNT);
  v.Number("BombTonnage", r.BombTonnage, 0, L::MAX_COUNT);
  v.Number("ArrivalDate", r.ArrivalDate, 0, L::LAST_MONTH);
  v.Text("ArrivalMessage", r.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
}

template <class V>
void Limits(V& v, const TaskforceSave& r) {
  v.Number("ID", r.ID, LOWEST_TASK_FORCE, UNITS);
  v.Text("Name", r.Name, S::MAX_UNIT_NAME);
  v.Number("LocationIndex", r.LocationIndex, 0, PLACES);
  v.Number("Nationality", r.Nationality, 0, LAST_NATION);
  v.Text("Type", r.Type, S::MAX_PLACE_NAME);
  v.Number("ArrivalDate", r.ArrivalDate, 0, L::LAST_MONTH);
  v.Text("ArrivalMessage", r.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
}

template <class V>
void Limits(V& v, const ShipSave& r) {
  v.Number("TypeIndex", r.TypeIndex, 0, UNITS);
  v.Text("Name", r.Name, S::MAX_UNIT_NAME);
  // This is the same range as TaskforceSave's ID, so that a ship can point at a scheduled task
  // force with its negative number. The two lines have to change together.
  v.Number("TaskforceIndex", r.TaskforceIndex, LOWEST_TASK_FORCE, UNITS);
  v.Number("Damage", r.Damage, 0, L::MAX_SHIP_DAMAGE);
  v.Number("Experience", r.Experience, 0, L::MAX_SHIP_EXPERIENCE);
  v.Number("SupplyLevel", r.SupplyLevel, 0, L::MAX_PERCENT);
  v.Number("ShipTypeCount", r.ShipTypeCount, 0, WarshipType::CLASS_COUNT);
  v.Kills("ShipKills", r.ShipKills, WarshipType::CLASS_COUNT);
  v.Number("FlakKills", r.FlakKills, 0, L::MAX_COUNT);
  v.Number("MerchantKills", r.MerchantKills, 0, L::MAX_COUNT);
  v.Number("MerchantTonnage", r.MerchantTonnage, 0, L::MAX_COUNT);
  v.Number("ShipIndex", r.ShipIndex, -1, SHIPS);
}

template <class V>
void Limits(V& v, const SaveFile& f) {
  // The order of these calls decides which fault is reported when a file has several, since
  // Checker stops at the first.
  v.Text("CustomMissionName", f.CustomMissionName, S::MAX_MISSION_NAME);
  v.Text("CustomMissionDescription", f.CustomMissionDescription, S::MAX_MISSION_DESCRIPTION);
  v.Text("Game", f.Game, S::MAX_PLACE_NAME);
  v.Number("Version", f.Version, 0, 1000000);
  v.Text("CampaignName", f.CampaignName, S::MAX_PLACE_NAME);
  v.Number("Difficulty", f.Difficulty, 0, 2);
  v.Number("PlayerTeam", f.PlayerTeam, 0, 1);
  v.Number("PlayerNation", f.PlayerNation, Nations::NONE, LAST_PLAYER_NATION);
  v.Number("PlayerTeam2", f.PlayerTeam2, -1, 1);
  v.Number("PlayerNation2", f.PlayerNation2, Nations::NONE, LAST_PLAYER_NATION);
  v.Number("VictoryState", f.VictoryState, -1, 1);
  v.Number("AlliedAIAggression", f.AlliedAIAggression, 0, L::MAX_AGGRESSION);
  v.Number("AxisAIAggression", f.AxisAIAggression, 0, L::MAX_AGGRESSION);
  // A turn moves the calendar and scales production: at least a day, at most a year.
  v.Number("DisplayTimeIncrement", f.DisplayTimeIncrement, 1, 366);
  v.Number("TimeIncrement", f.TimeIncrement, 1, 366);
  v.Number("VictoryTimeout", f.VictoryTimeout, -1, L::LAST_MONTH);
  v.Number("TimeoutTeam", f.TimeoutTeam, 0, 1);
  v.Number("AxisBaseIndustry", f.AxisBaseIndustry, 0, L::MAX_BASE_INDUSTRY);
  v.Number("AlliedBaseIndustry", f.AlliedBaseIndustry, 0, L::MAX_BASE_INDUSTRY);
  v.Names("AxisMandatory", f.AxisMandatory);
  v.Names("AxisOptional", f.AxisOptional);
  v.Number("AxisOptionalsRequired", f.AxisOptionalsRequired, 0, L::MAX_OPTIONALS_REQUIRED);
  v.Names("AlliedMandatory", f.AlliedMandatory);
  v.Names("AlliedOptional", f.AlliedOptional);
  v.Number("AlliedOptionalsRequired", f.AlliedOptionalsRequired, 0, L::MAX_OPTIONALS_REQUIRED);
  v.Number("AlliedCasualtyTarget", f.AlliedCasualtyTarget, 0, L::MAX_TARGET);
  v.Number("AxisCasualtyTarget", f.AxisCasualtyTarget, 0, L::MAX_TARGET);
  v.Number("AlliedIndustryTarget", f.AlliedIndustryTarget, 0, L::MAX_TARGET);
  v.Number("AxisIndustryTarget", f.AxisIndustryTarget, 0, L::MAX_TARGET);
  v.Text("Date", f.Date, S::MAX_DATE_TEXT);
  v.Text("DateModified", f.DateModified, S::MAX_DATE_TEXT);
  v.Number("LocationCount", f.LocationCount, 0, PLACES);
  // Locations may be absent, and then there is nothing to walk. Unlike GuerillaSpawnRate, this
  // needs no help from Collect, because Collector::Records does nothing.
  if (f.Locations) v.Records("Locations", *f.Locations);
  v.Records("Divisions", f.Divisions);
  v.Records("Squadrons", f.Squadrons);
  v.Records("Taskforces", f.Taskforces);
  v.Records("Ships", f.Ships);
  v.List("IndustryScore", f.IndustryScore, 0, L::MAX_INDUSTRY_SCORE);
  // Saved points may be negative, so the range mirrors around zero, unlike those of the other
  // lists here.
  v.List("SavedIndustryPoints", f.SavedIndustryPoints, -L::MAX_INDUSTRY_POINTS,
         L::MAX_INDUSTRY_POINTS);
  v.List("SandboxIndustry", f.SandboxIndustry, 0, L::MAX_BASE_INDUSTRY);
  v.List("IndustryDamageTotal", f.IndustryDamageTotal, 0, L::MAX_INDUSTRY_DAMAGE);
  v.List("CasualtiesTotal", f.CasualtiesTotal, 0, L::MAX_COUNT);
  v.List("CasualtiesGround", f.CasualtiesGround, 0, L::MAX_COUNT);
  v.List("CasualtiesTanks", f.CasualtiesTanks, 0, L::MAX_COUNT);
  v.List("CasualtiesAircrew", f.CasualtiesAircrew, 0, L::MAX_COUNT);
  v.List("CasualtiesAircraft", f.CasualtiesAircraft, 0, L::MAX_COUNT);
  v.List("CasualtiesSailor", f.CasualtiesSailor, 0, L::MAX_COUNT);
  v.List("CasualtiesShips", f.CasualtiesShips, 0, L::MAX_COUNT);
  v.List("CasualtiesPOWs", f.CasualtiesPOWs, 0, L::MAX_COUNT);
  v.Lines("IntelLines", f.IntelLines, S::MAX_INTEL_LINE);
  v.List("Diplomacy", f.Diplomacy, 0, Nations::DIPLOMACY_STATUS_COUNT - 1);
}

// --- checking a record against the table: the first fault, with its key ---

// A whole number as it is written; another with the digits a float holds.
std::string Shown(double x) {
  // The size test keeps the cast inside int64_t. Infinity equals its own floor but fails that
  // test, and NaN fails the first one, so both go to the stream below.
  if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
  std::ostringstream text;
  // Nine significant digits are enough to tell any two floats apart: 0.1f is shown as 0.100000001,
  // so a value just past its bound does not look equal to it.
  text.precision(9);
  text << x;
  return text.str();
}

// Visitor that tests values. Once problem_ holds a fault, every later call returns without work,
// so the Limits functions can run straight through with no tests of their own.
class Checker {
 public:
  explicit Checker(std::string where) : where_(std::move(where)) {}
  const RecordProblem& Problem() const { return problem_; }

  template <class T>
  void Number(const char* key, T value, double lo, double hi) {
    if (!problem_.Ok()) return;
    const double x = static_cast<double>(value);
    // Written as a test for being inside, so that NaN, for which both comparisons are false, falls
    // through and is refused. A Difficulty of 3 gives "Difficulty: 3 is outside 0 to 2".
    if (x >= lo && x <= hi) return;
    Fail(RecordFault::OutOfRange, key, Shown(x) + " is outside " + Shown(lo) + " to " + Shown(hi));
  }
  // Length is counted in bytes, not characters, and a text of exactly the longest size passes.
  void Text(const char* key, const std::string& value, size_t longest) {
    if (!problem_.Ok() || value.size() <= longest) return;
    Fail(RecordFault::TooLarge, key,
         std::to_string(value.size()) + " bytes, at most " + std::to_string(longest));
  }
  template <class T>
  void List(const char* key, const std::vector<T>& values, double lo, double hi) {
    // The index goes into the key, so a fault names the exact entry. The temporary string lives
    // until the call ends, and Fail copies the key into the problem. An empty list passes.
    for (size_t i = 0; i < values.size() && problem_.Ok(); i++)
      Number((std::string(key) + "[" + std::to_string(i) + "]").c_str(), values[i], lo, hi);
  }
  void Names(const char* key, const std::vector<std::string>& names) {
    if (!problem_.Ok()) return;
    // The number of names is tested before any single name, so an overlong list is reported as a
    // whole.
    if (names.size() > SaveLimits::MAX_OBJECTIVES)
      return Fail(RecordFault::OutOfRange, key,
                  "more than " + std::to_string(SaveLimits::MAX_OBJECTIVES) + " names");
    Lines(key, names, SaveLimits::MAX_PLACE_NAME);
  }
  void Lines(const char* key, const std::vector<std::string>& lines, size_t longest) {
    for (size_t i = 0; i < lines.size() && problem_.Ok(); i++)
      Text((std::string(key) + "[" + std::to_string(i) + "]").c_str(), lines[i], longest);
  }
  void Kills(const char* key, const std::string& text, int classes) {
    if (!problem_.Ok()) return;
    // DecodeKillList writes through a bare pointer, so the buffer must have as many entries as the
    // class count passed with it.
    std::vector<int32_t> counts(static_cast<size_t>(classes));
    std::string why;
    if (!DecodeKillList(text, counts.data(), classes, why))
      return Fail(RecordFault::OutOfRange, key, why);
    // Decoding only proves that the text can be read. The counts still need their range, and a bad
    // one is reported under its class number, as in "ShipKills[4]".
    List(key, counts, 0, GameLimits::MAX_COUNT);
  }
  template <class Record>
  void Records(const char* key, const std::vector<Record>& list) {
    // The nested result replaces problem_ whole, which loses nothing because the loop runs only
    // while there is no fault. Its Field already carries the full path: where_ empty, key
    // "Divisions" and index 3 give the prefix "Divisions[3]", and the inner check then makes
    // "Divisions[3].Strength".
    for (size_t i = 0; i < list.size() && problem_.Ok(); i++)
      problem_ = LimitsFault(list[i], Key(key) + "[" + std::to_string(i) + "]");
  }

 private:
  std::string Key(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  void Fail(RecordFault kind, const char* key, const std::string& what) {
    // Overwrites whatever is there, so callers must have tested Ok first to keep the earliest
    // fault.
    problem_.Kind = kind;
    problem_.Field = Key(key);
    problem_.Message = problem_.Field + ": " + what;
  }

  std::string where_;
  RecordProblem problem_;
};

template <class Record>
RecordProblem Check(const Record& r, const std::string& where) {
  Checker c(where);
  Limits(c, r);
  return c.Problem();
}

// --- listing the table's numbers ---

class Collector {
 public:
  Collector(std::string record, std::vector<NumberRange>& out)
      : record_(std::move(record)), out_(out) {}

  // The value is ignored, so a default-made record serves. Collector needs the same set of methods
  // as Checker, because the Limits templates are compiled against both.
  template <class T>
  void Number(const char* key, T, double lo, double hi) {
    out_.push_back({record_, key, lo, hi});
  }
  void Text(const char*, const std::string&, size_t) {}
  template <class T>
  void List(const char* key, const std::vector<T>&, double lo, double hi) {
    // One range stands for all entries, so the key has no index here, unlike in Checker.
    out_.push_back({record_, key, lo, hi});
  }
  void Names(const char*, const std::vector<std::string>&) {}
  void Lines(const char*, const std::vector<std::string>&, size_t) {}
  void Kills(const char* key, const std::string&, int) {
    // Has to repeat the range that Checker::Kills applies to the decoded counts, as the table
    // itself passes only the class count.
    out_.push_back({record_, key, 0, static_cast<double>(GameLimits::MAX_COUNT)});
  }
  // Left empty because NumberRanges collects each nested record type by itself.
  template <class Record>
  void Records(const char*, const std::vector<Record>&) {}

 private:
  std::string record_;
  // A reference to the caller's vector, which several collectors fill in turn and which must
  // outlive them.
  std::vector<NumberRange>& out_;
};

template <class Record>
void Collect(const char* name, std::vector<NumberRange>& out) {
  Collector c(name, out);
  Record r;
  // Gives the optional list a value so that Limits reaches its range. The test is if constexpr
  // because the line must not be compiled for record types without this member.
  if constexpr (std::is_same_v<Record, LocationSave>) r.GuerillaSpawnRate.emplace();
  Limits(c, r);
}

}  // namespace

// Checker::Records picks these overloads by record type, so a new nested record needs one here as
// well as its Limits function.
RecordProblem LimitsFault(const LocationSave& r, const std::string& where) {
  return Check(r, where);
}
RecordProblem LimitsFault(const DivisionSave& r, const std::string& where) {
  return Check(r, where);
}
RecordProblem LimitsFault(const SquadronSave& r, const std::string& where) {
  return Check(r, where);
}
RecordProblem LimitsFault(const TaskforceSave& r, const std::string& where) {
  return Check(r, where);
}
RecordProblem LimitsFault(const ShipSave& r, const std::string& where) { return Check(r, where); }

std::string LimitsProblem(const LocationSave& r, const std::string& where) {
  return LimitsFault(r, where).Message;
}
std::string LimitsProblem(const DivisionSave& r, const std::string& where) {
  return LimitsFault(r, where).Message;
}
std::string LimitsProblem(const SquadronSave& r, const std::string& where) {
  return LimitsFault(r, where).Message;
}
std::string LimitsProblem(const TaskforceSave& r, const std::string& where) {
  return LimitsFault(r, where).Message;
}
std::string LimitsProblem(const ShipSave& r, const std::string& where) {
  return LimitsFault(r, where).Message;
}

RecordProblem SaveFileLimitsFault(const SaveFile& f) {
  RecordProblem problem = Check(f, "");
  // A default UnitSlots supplies the table sizes; a caller with other sizes can use SlotsFault
  // directly.
  if (problem.Ok()) problem = SlotsFault(f, UnitSlots{});
  return problem;
}

std::string SaveFileLimitsProblem(const SaveFile& f) { return SaveFileLimitsFault(f).Message; }

RecordProblem SlotsFault(const SaveFile& f, const UnitSlots& slots) {
  RecordProblem problem;
  auto fail = [&problem](std::string field, const std::string& what) {
    problem.Kind = RecordFault::OutOfRange;
    // The message is built before field is moved from; swapping these two lines would lose the key
    // from the text.
    problem.Message = field + what;
    problem.Field = std::move(field);
  };
  // One kind's records present from the start: their number first, so a file of too many
  // units says so rather than naming the first slot past the end.
  auto kind = [&problem, &fail](const char* list, const auto& records, int table) {
    // A fault from an earlier list stands, and the later lists are skipped.
    if (!problem.Ok()) return;
    size_t present = 0;
    // An ArrivalDate of 0 marks a unit present from the start. The comparison adds 1 or 0.
    for (const auto& r : records) present += r.ArrivalDate == 0;
    if (present > static_cast<size_t>(std::max(table, 0))) {
      fail(list, ": " + std::to_string(present) + " present from the start, the game holds " +
                     std::to_string(table));
      return;
    }
    // A negative table size counts as zero, here and above, so the cast cannot turn it into a huge
    // length.
    std::vector<bool> taken(static_cast<size_t>(std::max(table, 0)), false);
    for (size_t i = 0; i < records.size(); i++) {
      // Units that arrive later hold no slot yet, so their IDs are neither bounded nor compared
      // here.
      if (records[i].ArrivalDate != 0) continue;
      const int id = records[i].ID;
      const std::string field = std::string(list) + "[" + std::to_string(i) + "].ID";
      const std::string slot = ": slot " + std::to_string(id);
      // Must come before the lookup in taken, which the ID indexes. With a table of 3 and IDs 0,
      // 2, 2, the count passes, both range tests pass, and the third record fails as "slot 2 is
      // taken twice".
      if (id < 0 || id >= table) {
        fail(field, slot + " is outside 0 to " + std::to_string(table - 1));
        return;
      }
      if (taken[static_cast<size_t>(id)]) {
        fail(field, slot + " is taken twice");
        return;
      }
      taken[static_cast<size_t>(id)] = true;
    }
  };
  kind("Divisions", f.Divisions, slots.Divisions);
  kind("Squadrons", f.Squadrons, slots.Squadrons);
  kind("Taskforces", f.Taskforces, slots.TaskForces);
  // Only the upper end is tested: negative indexes belong to scheduled task forces, and their
  // lower bound is in the ShipSave table.
  for (size_t i = 0; i < f.Ships.size() && problem.Ok(); i++)
    if (f.Ships[i].TaskforceIndex >= slots.TaskForces)
      fail("Ships[" + std::to_string(i) + "].TaskforceIndex",
           ": " + std::to_string(f.Ships[i].TaskforceIndex) + " is beyond the " +
               std::to_string(slots.TaskForces) + " task-force slots");
  return problem;
}

std::string SlotsProblem(const SaveFile& f, const UnitSlots& slots) {
  return SlotsFault(f, slots).Message;
}

std::vector<NumberRange> NumberRanges() {
  std::vector<NumberRange> out;
  // Each record type with a Limits function needs its own line here, since Collector does not
  // descend into nested lists.
  Collect<SaveFile>("SaveFile", out);
  Collect<LocationSave>("LocationSave", out);
  Collect<DivisionSave>("DivisionSave", out);
  Collect<SquadronSave>("SquadronSave", out);
  Collect<TaskforceSave>("TaskforceSave", out);
  Collect<ShipSave>("ShipSave", out);
  return out;
}

}  // namespace ironstrait
