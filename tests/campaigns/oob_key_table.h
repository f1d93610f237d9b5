/*
 * Pairs campaign keys with the counts their order-of-battle files must yield, and supplies the
 * helpers that load a file and boil its entries down to comparable figures. LoadKey turns a key
 * into an OrderOfBattle; ListedShips, Tally and LocationNames then sum up its lists for comparison
 * with the KeyRow of that key. Tally returns the same Runs type that GroupRow stores, so expected
 * and loaded groups compare with ==, absent lists included. The one piece of shared state is the
 * table, built on the first call of KeyTable.
 */
#pragma once
// The campaign table of every order-of-battle key, shared by the tests of the files and of
// the units built from them: start-list sizes, ships written one by one and the
// reinforcement groups by form and nation, in dispatch order; and the place names a loaded
// file uses.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaigns/oob_reader.h"

namespace ironstrait::oob_table {

using D = OobDivisionEntry;
using S = OobSquadronEntry;
using T = OobTaskForceEntry;

// These must match the numbers the reader puts in Nationality, because Tally uses that field as
// half of its map key.
inline constexpr int JAPAN = 0;
inline constexpr int US = 1;
inline constexpr int BRITAIN = 3;
inline constexpr int MONGOLIA = 13;
inline constexpr int USSR = 14;

inline std::string DataFolder() { return std::string(IRONSTRAIT_SOURCE_DIR) + "/data/oob"; }

// An unknown key marks the running test as failed but does not stop it: LoadFile still runs with
// the empty path and its result is returned.
inline OrderOfBattle LoadKey(const std::string& key) {
  const std::string path = OobReader::FileForKey(key, DataFolder());
  EXPECT_FALSE(path.empty()) << key;
  return OobReader::LoadFile(path);
}

// Forces given by template or by class count add nothing here, since their ships are not written
// out in Ships.
inline int ListedShips(const std::vector<OobTaskForceEntry>& list) {
  int ships = 0;
  for (const OobTaskForceEntry& t : list) {
    if (t.Form == T::FORM_SHIP_BY_SHIP) ships += static_cast<int>(t.Ships.size());
  }
  return ships;
}

// How many entries of a list have each (form, nation); absent lists have no tally.
template <typename Entry>
std::optional<std::map<std::pair<int, int>, int>> Tally(
    const std::optional<std::vector<Entry>>& list) {
  // An absent list gives nullopt and an empty one gives an empty map, so the two stay unequal in a
  // comparison.
  if (!list) return std::nullopt;
  std::map<std::pair<int, int>, int> tally;
  // A new pair starts at 0, so the first entry of a kind counts 1. Repeats are already expanded,
  // so "3 × random task force" counts 3.
  for (const Entry& e : *list) ++tally[{e.Form, e.Nationality}];
  return tally;
}

using Runs = std::optional<std::map<std::pair<int, int>, int>>;

// The arrival is a month count from DateInt, so 1/1942 is 505. A Runs of nullopt means the group
// has no such list.
struct GroupRow {
  int arrival;
  Runs divisions;
  Runs squadrons;
  Runs task_forces;
  int ships;  // written one by one in the group's task forces
};

// Rows are filled by position, and four ints stand side by side, so two swapped numbers would
// still compile.
struct KeyRow {
  const char* key;
  int ground, air, naval, listed_ships;
  std::vector<GroupRow> groups;
};

inline const std::vector<KeyRow>& KeyTable() {
  const Runs none = std::nullopt;
  // Read Runs from the inside out: {form, nation}, then its count, then the map, then the
  // optional. The 1/1945 group of AsiaPacific thus expects 21 + 3 = 24 divisions, 17 squadrons and
  // no task force list. A last column of {} means no groups.
  static const std::vector<KeyRow> rows = {
      {"EntirePacific", 110, 103, 94, 90, {}},
      {"CoralSea", 30, 28, 11, 45, {}},
      {"CoralSea2", 49, 29, 14, 51, {}},
      {"Downfall", 66, 58, 18, 43, {}},
      {"Downfall3",
       81,
       81,
       80,
       289,
       // Stored in written order, not by date.
       {{OobReader::DateInt(8, 1945), Runs{{{{D::FORM_NAMED_FULL, BRITAIN}, 2}}}, none,
         Runs{{{{T::FORM_RANDOM, BRITAIN}, 2}}}, 0},
        {OobReader::DateInt(7, 1945), Runs{{{{D::FORM_NAMED_FULL, US}, 2}}}, none,
         Runs{{{{T::FORM_RANDOM, US}, 3}}}, 0}}},
      {"CentralPacific", 36, 26, 14, 0, {}},
      {"CentralPacific2", 49, 27, 29, 52, {}},
      {"ABDACOM",
       49,
       62,
       19,
       23,
       {{OobReader::DateInt(1, 1942), none, none, Runs{{{{T::FORM_SHIP_BY_SHIP, JAPAN}, 3}}}, 16}}},
      {"RisingSun", 121, 116, 62, 69, {}},
      {"Burma", 28, 24, 0, 0, {}},
      {"Dravenmoor", 148, 119, 81, 73, {}},
      {"Dravenmoor2",
       1141,
       249,
       127,
       98,
       {{OobReader::DateInt(1, 1942), none, none, Runs{{{{T::FORM_SHIP_BY_SHIP, BRITAIN}, 2}}},
         2}}},
      {"Dravenmoor2-1942", 1041, 237, 146, 35, {}},
      {"Burma2", 75, 16, 0, 0, {}},
      {"SinoJapanese", 55, 34, 7, 0, {}},
      {"Centrifugal2",
       74,
       68,
       22,
       22,
       {{OobReader::DateInt(1, 1942), none, none, Runs{{{{T::FORM_SHIP_BY_SHIP, JAPAN}, 3}}}, 16}}},
      {"Philippines", 25, 19, 8, 98, {}},
      {"Burma J", 29, 24, 0, 0, {}},
      {"Ketsugo", 82, 50, 19, 33, {}},
      {"Yamamoto2", 326, 114, 132, 50, {}},
      {"GreaterEastAsia", 152, 120, 77, 76, {}},
      {"IchiGo", 29, 8, 0, 0, {}},
      {"Dravenmoor1942", 85, 103, 54, 30, {}},
      {"Aleutians", 19, 17, 10, 29, {}},
      {"KhalkinGol", 23, 0, 0, 0, {}},
      {"IndianInvasion", 21, 16, 4, 21, {}},
      {"AugustStorm2", 18, 8, 0, 0, {}},
      {"LiberationDEI", 63, 44, 18, 21, {}},
      {"AsiaPacific",
       290,
       162,
       100,
       78,
       {{OobReader::DateInt(2, 1942), none, none, Runs{{{{T::FORM_SHIP_BY_SHIP, BRITAIN}, 2}}}, 2},
        {OobReader::DateInt(3, 1944), none, none, Runs{{{{T::FORM_EMPTY, BRITAIN}, 7}}}, 0},
        {OobReader::DateInt(8, 1944), none, none, Runs{{{{T::FORM_EMPTY, BRITAIN}, 7}}}, 0},
        {OobReader::DateInt(1, 1945),
         Runs{{{{D::FORM_RANDOM_TYPE, USSR}, 21}, {{D::FORM_RANDOM_TYPE, MONGOLIA}, 3}}},
         Runs{{{{S::FORM_RANDOM, USSR}, 17}}}, none, 0}}},
      {"AsiaPacific1942",
       254,
       138,
       63,
       30,
       {{OobReader::DateInt(3, 1944), none, none, Runs{{{{T::FORM_EMPTY, BRITAIN}, 7}}}, 0},
        {OobReader::DateInt(8, 1944), none, none, Runs{{{{T::FORM_EMPTY, BRITAIN}, 7}}}, 0},
        {OobReader::DateInt(1, 1945),
         Runs{{{{D::FORM_RANDOM_TYPE, USSR}, 21}, {{D::FORM_RANDOM_TYPE, MONGOLIA}, 3}}},
         Runs{{{{S::FORM_RANDOM, USSR}, 17}}}, none, 0}}},
  };
  return rows;
}

template <typename Entry>
void AddLocations(const std::vector<Entry>& list, std::set<std::string>& names) {
  // The set drops repeated names, so a place used by several entries appears once.
  for (const Entry& e : list) names.insert(e.Location);
}

inline std::set<std::string> LocationNames(const OrderOfBattle& oob) {
  std::set<std::string> names;
  AddLocations(oob.Divisions, names);
  AddLocations(oob.Squadrons, names);
  AddLocations(oob.TaskForces, names);
  // Reinforcements name places too. Their lists are optional, so each is tested before it is
  // dereferenced.
  for (const OobReinforcementGroup& g : oob.Groups) {
    if (g.Divisions) AddLocations(*g.Divisions, names);
    if (g.Squadrons) AddLocations(*g.Squadrons, names);
    if (g.TaskForces) AddLocations(*g.TaskForces, names);
  }
  return names;
}

}  // namespace ironstrait::oob_table
