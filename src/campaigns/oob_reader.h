#pragma once
// The orders of battle as data: the reader of the campaign files under data/oob and the
// plain entry records it produces. Nothing here builds a unit; the campaign builder walks
// the records in order and calls one unit constructor per record, so the record order is
// the order of construction (and of the random draws those constructors make).
//
// File layout (UTF-8; '#' lines and blank lines are ignored):
//
//   Ground units:                     start list of divisions
//   - <location> · <NATION> — <entry>; <entry>; ...
//   Air units:                        start list of squadrons
//   Naval units:                      start list of task forces
//   Group 0 — arrives 1/1942          a reinforcement group (", may arrive in hostile
//   Ground units: none                territory" may follow the date); inside a group each
//   Air units: none                   list is either written out or "none" (no list at
//   Naval units:                      all, which differs from an empty one)
//   - ...
//
// Every entry line is one run of consecutive entries sharing location and nation. The
// entry forms and what each record holds are documented beside the records below.
//
// Catalogue rows are only known here to be plain non-negative numbers; whoever resolves
// them checks them against the catalogue's length.
//
// Failures never stop a load: a malformed line is reported (kept in Errors and logged) as
// an error naming the file and the line number and skipped as a whole, and the rest of the
// file is read.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_root.h"

namespace ironstrait {

// One ground entry: one Division constructor call.
struct OobDivisionEntry {
  // `random type`: a type drawn for the game date.
  static constexpr int FORM_RANDOM_TYPE = 0;
  // `<type name> [i]`: row i, everything else drawn, generated name.
  static constexpr int FORM_TYPE = 1;
  // `"<name>" (<type name> [i])` with optional `experience X`, `entrenchment E`, `static`.
  static constexpr int FORM_NAMED = 2;
  // `"<name>" (<type name> [i], S/A/G)` with the same optional suffixes: exact strength,
  // armour and guns.
  static constexpr int FORM_NAMED_FULL = 3;

  int Form = FORM_RANDOM_TYPE;
  std::string Location;  // exact text for the location look-up
  int Nationality = 0;   // a Nations number
  std::string Name;      // FORM_NAMED, FORM_NAMED_FULL
  std::string TypeName;  // the row's name as written; only a reading aid
  int TypeRow = -1;      // row of DivisionDictionary.DvnType, taken by position
  int Strength = 0;      // FORM_NAMED_FULL
  int Armour = 0;
  int Guns = 0;
  float Experience = -1;    // -1: not written, the constructor draws
  float Entrenchment = -1;  // -1: not written, the constructor draws
  bool AIStatic = false;    // `static`
  int Line = 0;             // line of the file, for diagnostics
};

// One air entry: one Squadron constructor call.
struct OobSquadronEntry {
  // `random aircraft for M/YYYY` with an optional list `(naval allowed, prototypes
  // allowed, experience X)` of any of those items.
  static constexpr int FORM_RANDOM = 0;
  // `"<name>" (<aircraft type> [i] ×N)` with optional `, experience X`, `, not upgradeable`.
  static constexpr int FORM_NAMED = 1;

  int Form = FORM_RANDOM;
  std::string Location;
  int Nationality = 0;
  std::string Name;      // FORM_NAMED
  std::string TypeName;  // FORM_NAMED: reading aid only
  int TypeRow = -1;      // FORM_NAMED: row of AircraftDictionary.AcType
  int Strength = 0;      // FORM_NAMED: aircraft
  int Date = 0;          // FORM_RANDOM: a DateInt
  bool CanBeNaval = false;
  bool AllowPrototypes = false;
  float Experience = -1;  // -1: not written
  bool Upgradeable = true;
  int Line = 0;
};

// One ship written by name (or `unnamed`) in a ship-by-ship task force.
struct OobShipEntry {
  std::string ClassName;  // looked up by name unless ClassRow is set
  int ClassRow = -1;      // `<class> [i]`: row of ShipDictionary.ShType by position
  std::string Name;       // empty when Unnamed
  bool Unnamed = false;   // the ship draws a name from its class
  float Experience = -1;  // `(experience X)` after the ship; -1 when not written
};

// A `c × <class>` pair of a class-count task force.
struct OobClassCount {
  std::string ClassName;
  int Count = 0;
};

// One naval entry: one TaskForce constructor call.
struct OobTaskForceEntry {
  // `empty task force`: no ships, no template, the default name.
  static constexpr int FORM_EMPTY = 0;
  // `random task force for M/YYYY`.
  static constexpr int FORM_RANDOM = 1;
  // `<task-force type> for M/YYYY`: full template, name made from the ships.
  static constexpr int FORM_TEMPLATE = 2;
  // `"<name>" (<task-force type>, M/YYYY)`.
  static constexpr int FORM_NAMED_TEMPLATE = 3;
  // `"<name>" (<task-force type>, c1 × <class>, ...)`: one to three pairs.
  static constexpr int FORM_CLASS_COUNT = 4;
  // `"<name>" (<class>: "<ship>", unnamed, ...; <class> [i]: ...)`.
  static constexpr int FORM_SHIP_BY_SHIP = 5;

  int Form = FORM_EMPTY;
  std::string Location;
  int Nationality = 0;
  std::string Name;                        // the named forms
  std::string TemplateName;                // FORM_TEMPLATE, FORM_NAMED_TEMPLATE, FORM_CLASS_COUNT
  int Date = 0;                            // FORM_RANDOM, FORM_TEMPLATE, FORM_NAMED_TEMPLATE
  std::vector<OobClassCount> ClassCounts;  // FORM_CLASS_COUNT, in written order
  std::vector<OobShipEntry> Ships;         // FORM_SHIP_BY_SHIP, in written order
  int Line = 0;
};

// A scheduled arrival. A list that is absent (written "none") is nullopt, which the
// builder hands over as no list at all.
struct OobReinforcementGroup {
  int ArrivalDate = 0;  // a DateInt
  bool CanArriveInHostileTerritory = false;
  std::optional<std::vector<OobDivisionEntry>> Divisions;
  std::optional<std::vector<OobSquadronEntry>> Squadrons;
  std::optional<std::vector<OobTaskForceEntry>> TaskForces;
  int Line = 0;
};

// Everything one file holds. `n ×` repeats are already expanded, so every list has one
// record per unit, in construction order.
struct OrderOfBattle {
  std::vector<OobDivisionEntry> Divisions;
  std::vector<OobSquadronEntry> Squadrons;
  std::vector<OobTaskForceEntry> TaskForces;
  std::vector<OobReinforcementGroup> Groups;
  // Lines reported and skipped (a file that could not be read counts as one).
  int ErrorCount = 0;
  // Their messages, one line each, naming the file and the line, as the player is shown them.
  std::vector<std::string> Errors;
  // The first list header the file leaves out ("'Naval units:' of group 1"), empty when the
  // start lists and every group write all three. The game reads such a file as it stands (a
  // list left out is empty, or absent in a group); the start-up check of the install's own
  // files refuses it, since a file cut short at a line's end reads that way.
  std::string MissingList;
};

class OobReader {
 public:
  // The campaign keys with an order of battle, in the order the builder compares them.
  static constexpr int KEY_COUNT = 30;
  static const std::array<std::string_view, KEY_COUNT> CampaignKeys;

  // No list may hold more units than the registry has slots for one kind.
  static constexpr int MAX_ENTRIES_PER_LIST = 4000;
  // No class-count pair may ask for more ships than this.
  static constexpr int MAX_SHIPS_PER_CLASS = 100;

  // The file of a campaign key inside `folder`: the key with blanks written as '_', plus
  // ".txt". Empty for a key that has no order of battle (compared exactly, case and
  // blanks included).
  static std::string FileForKey(std::string_view key,
                                const std::string& folder = DataRoot::Path("oob"));

  // Reads one order-of-battle file. A file that cannot be read logs an error and gives
  // empty lists.
  static OrderOfBattle LoadFile(const std::string& path);
  // The same for text already in memory; `file` names it in the error lines.
  static OrderOfBattle ParseText(std::string_view text, std::string_view file);

  // Nations number of a constant name as written in the files ("JAPAN" 0, "US" 1 ...);
  // nullopt for a name that is not one.
  static std::optional<int> NationNumber(std::string_view name);
  // 12 × year + month − 22800; December 1941 is 504.
  static constexpr int DateInt(int month, int year) { return month + 12 * year - 22800; }
};

}  // namespace ironstrait
