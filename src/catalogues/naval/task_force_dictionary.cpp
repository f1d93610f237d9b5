/*
 * Holds the fixed list of task-force templates and turns it into the objects that callers read.
 * Each source row is constant data; the first call to TableRows::View goes through Built, which
 * converts the rows in order, reduces their months and years to date numbers, and then makes a
 * second list of pointers to the finished objects. Both lists live in one static object that is
 * not changed again, so a position in the view is also the row's position in the source table. Row
 * order matters, since several names repeat and a look-up by name takes the first match.
 */
#include "catalogues/naval/task_force_dictionary.h"

#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// A plain aggregate, so the whole table can be a compile-time constant, with rows filled by
// position. Nearly all columns are ints: swap two fields here, or two values in a row, and the
// code still compiles with another meaning. The array is declared with Table::Length entries, so a
// surplus row fails to compile, but a missing one leaves a zero-filled last entry with a null
// name.
struct TemplateRow {
  // Rows that share a name may hold different ships: row 7 has 2 cruisers, 4 destroyers and 3
  // destroyer escorts, row 8 the same without the escorts, and rows 20 and 21 differ too. Swapping
  // such a pair changes which group a saved name leads to.
  const char* name;
  // Written out in each row, not worked out from the nation: row 74 pairs VICHY_FRANCE with AXIS,
  // row 80 pairs FRANCE with ALLIED. Nothing here checks the two columns against each other.
  int team;
  int nationality;
  // Three slots, each a number of ships followed by their class. Row 33 reads 2 CARRIER, 2
  // BATTLESHIP, 8 DESTROYER: 12 ships, the largest group in the table. Unfilled slots have count 0
  // and come after the filled ones. Slots are not sorted by class: row 16 puts its battleship
  // before its escort carriers.
  int count1, class1, count2, class2, count3, class3;
  // Each month stands before its year. Many rows run from 1/1901 to 1/2001; a narrower pair
  // confines a template, as in row 18, from 1/1945 to 12/1945. Row 31 closes in 4/1943, the month
  // in which row 32 opens, so moving one of these dates without the other makes the two overlap or
  // leaves a gap.
  int introMonth, introYear, outroMonth, outroYear;
};

using N = Nations;
// These short names keep a row on one line. They take their values from Teams and WarshipType at
// compile time, so a renumbering there reaches the table with the next build.
constexpr int AXIS = Teams::AXIS;
constexpr int ALLIED = Teams::ALLIED;
// Belongs in the class half of a slot, and only beside a count of 0.
constexpr int NONE = WarshipType::NONE;
constexpr int CARRIER = WarshipType::CARRIER;
// Also used by the groups named after light carriers, rows 16 and 48, so the row name alone does
// not tell the class.
constexpr int ESCORT_CARRIER = WarshipType::ESCORT_CARRIER;
constexpr int BATTLESHIP = WarshipType::BATTLESHIP;
constexpr int BATTLECRUISER = WarshipType::BATTLECRUISER;
constexpr int SEAPLANE_TENDER = WarshipType::SEAPLANE_TENDER;
constexpr int CRUISER = WarshipType::CRUISER;
// Kept apart from CRUISER, which the names do not always show: row 46, a single cruiser, holds
// CRUISER, while rows 62, 66 and 74 say just cruiser and hold LIGHT_CRUISER.
constexpr int LIGHT_CRUISER = WarshipType::LIGHT_CRUISER;
constexpr int DESTROYER = WarshipType::DESTROYER;
constexpr int DESTROYER_ESCORT = WarshipType::DESTROYER_ESCORT;
constexpr int TORPEDO_BOAT = WarshipType::TORPEDO_BOAT;
constexpr int CORVETTE = WarshipType::CORVETTE;
constexpr int GUNBOAT = WarshipType::GUNBOAT;
constexpr int SUBMARINE = WarshipType::SUBMARINE;
constexpr int OILER = WarshipType::OILER;
constexpr int PATROL_BOAT = WarshipType::PATROL_BOAT;
constexpr int MINELAYER = WarshipType::MINELAYER;
constexpr int MINESWEEPER = WarshipType::MINESWEEPER;
constexpr int COMMERCE_RAIDER = WarshipType::COMMERCE_RAIDER;

// Name, team, nation, three (count, class) slots, first month and year, end month and
// year. Repeated rows weigh more in the random draw; the single-carrier rows open and
// close in the same month, so the draw never takes them.
// clang-format off
constexpr TemplateRow kRows[TaskForceDictionary::Table::Length] = {
      {"Japanese Destroyer Group", AXIS, N::JAPAN, 3, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 0
      {"Japanese Destroyer Group", AXIS, N::JAPAN, 3, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 1
      {"Japanese Destroyer Group", AXIS, N::JAPAN, 3, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 2
      {"Japanese Destroyer Escort Group", AXIS, N::JAPAN, 4, DESTROYER_ESCORT, 4, TORPEDO_BOAT, 0, NONE, 1, 1901, 1, 2001},  // 3
      {"Japanese Torpedo Boat Group", AXIS, N::JAPAN, 4, TORPEDO_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 4
      {"Japanese Light Cruiser-Destroyer Group", AXIS, N::JAPAN, 2, LIGHT_CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 5
      {"Japanese Light Cruiser-Destroyer Group", AXIS, N::JAPAN, 2, LIGHT_CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 6
      {"Japanese Cruiser-Destroyer Group", AXIS, N::JAPAN, 2, CRUISER, 4, DESTROYER, 3, DESTROYER_ESCORT, 1, 1901, 1, 2001},  // 7
      {"Japanese Cruiser-Destroyer Group", AXIS, N::JAPAN, 2, CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 8
      {"Japanese Battle Group", AXIS, N::JAPAN, 2, BATTLESHIP, 2, LIGHT_CRUISER, 4, DESTROYER, 1, 1901, 1, 2001},  // 9
      {"Japanese Submarine Group", AXIS, N::JAPAN, 3, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 10
      {"Japanese Submarine Group", AXIS, N::JAPAN, 3, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 11
      {"Japanese Submarine Group", AXIS, N::JAPAN, 3, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 12
      {"Kido Butai Carrier Division", AXIS, N::JAPAN, 2, CARRIER, 1, BATTLESHIP, 4, DESTROYER, 1, 1901, 1, 2001},  // 13
      {"Kido Butai Escort Carrier Division", AXIS, N::JAPAN, 2, ESCORT_CARRIER, 1, LIGHT_CRUISER, 2, DESTROYER, 1, 1901, 1, 2001},  // 14
      {"Japanese Support Carrier Group", AXIS, N::JAPAN, 1, ESCORT_CARRIER, 3, CRUISER, 3, DESTROYER_ESCORT, 1, 1901, 1, 2001},  // 15
      {"Japanese Light Carrier Battle Group", AXIS, N::JAPAN, 1, BATTLESHIP, 3, ESCORT_CARRIER, 3, DESTROYER, 6, 1943, 1, 2001},  // 16
      {"Japanese Single Carrier", AXIS, N::JAPAN, 1, CARRIER, 0, NONE, 0, NONE, 1, 1901, 1, 1901},  // 17
      {"Ten-Go Force", AXIS, N::JAPAN, 1, BATTLESHIP, 1, LIGHT_CRUISER, 6, DESTROYER, 1, 1945, 12, 1945},  // 18
      {"Japanese Seaplane Tender Group", AXIS, N::JAPAN, 1, SEAPLANE_TENDER, 2, DESTROYER, 3, DESTROYER_ESCORT, 1, 1901, 1, 2001},  // 19
      {"Japanese Coastal Defence Group", AXIS, N::JAPAN, 3, TORPEDO_BOAT, 3, DESTROYER_ESCORT, 3, MINESWEEPER, 1, 1901, 1, 2001},  // 20
      {"Japanese Coastal Defence Group", AXIS, N::JAPAN, 4, TORPEDO_BOAT, 2, MINELAYER, 4, CORVETTE, 1, 1901, 1, 2001},  // 21
      {"Japanese Gunboat Group", AXIS, N::JAPAN, 4, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 22
      {"US Destroyer Group", ALLIED, N::US, 6, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 23
      {"US Destroyer Group", ALLIED, N::US, 6, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 24
      {"US Light Cruiser-Destroyer Group", ALLIED, N::US, 2, LIGHT_CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 25
      {"US Cruiser-Destroyer Group", ALLIED, N::US, 1, CRUISER, 5, DESTROYER, 3, DESTROYER_ESCORT, 1, 1901, 1, 2001},  // 26
      {"US Attack Group", ALLIED, N::US, 5, CRUISER, 5, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 27
      {"US Battle Group", ALLIED, N::US, 2, BATTLESHIP, 2, LIGHT_CRUISER, 6, DESTROYER, 1, 1901, 1, 2001},  // 28
      {"US Battleship Division", ALLIED, N::US, 3, BATTLESHIP, 0, NONE, 0, NONE, 1, 1930, 1, 1940},  // 29
      {"US Escort Carrier Group", ALLIED, N::US, 2, ESCORT_CARRIER, 2, DESTROYER, 3, DESTROYER_ESCORT, 6, 1943, 1, 2001},  // 30
      {"US Small Carrier Group", ALLIED, N::US, 1, CARRIER, 3, LIGHT_CRUISER, 6, DESTROYER, 1, 1901, 4, 1943},  // 31
      {"US Large Carrier Group", ALLIED, N::US, 2, CARRIER, 2, CRUISER, 4, DESTROYER, 4, 1943, 1, 2001},  // 32
      {"US Carrier Battle Group", ALLIED, N::US, 2, CARRIER, 2, BATTLESHIP, 8, DESTROYER, 6, 1943, 1, 2001},  // 33
      {"US Submarine Group", ALLIED, N::US, 4, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 34
      {"US Submarine Group", ALLIED, N::US, 4, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 35
      {"US Submarine Group", ALLIED, N::US, 4, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 36
      {"US Single Carrier", ALLIED, N::US, 1, CARRIER, 0, NONE, 0, NONE, 1, 1901, 1, 1901},  // 37
      {"US Battlecruiser Group", ALLIED, N::US, 1, BATTLECRUISER, 1, CRUISER, 3, DESTROYER, 1, 1944, 1, 2001},  // 38
      {"US Seaplane Tender Group", ALLIED, N::US, 2, SEAPLANE_TENDER, 3, DESTROYER_ESCORT, 2, DESTROYER, 1, 1940, 1, 1945},  // 39
      {"US Escort Group", ALLIED, N::US, 6, DESTROYER_ESCORT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 40
      {"US Single Gunboat", ALLIED, N::US, 1, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 1942},  // 41
      {"British Destroyer Group", ALLIED, N::BRITAIN, 4, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 42
      {"British Cruiser-Destroyer Group", ALLIED, N::BRITAIN, 2, CRUISER, 3, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 43
      {"British Light Cruiser-Destroyer Group", ALLIED, N::BRITAIN, 1, LIGHT_CRUISER, 2, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 44
      {"British Carrier Battle Group", ALLIED, N::BRITAIN, 2, CARRIER, 2, BATTLESHIP, 6, DESTROYER, 8, 1944, 1, 2001},  // 45
      {"British Single Cruiser", ALLIED, N::BRITAIN, 1, CRUISER, 0, NONE, 0, NONE, 1, 1901, 1, 1943},  // 46
      {"Force Z", ALLIED, N::BRITAIN, 1, BATTLESHIP, 1, BATTLECRUISER, 4, DESTROYER, 1, 1941, 12, 1941},  // 47
      {"British Light Carrier Battle Group", ALLIED, N::BRITAIN, 1, ESCORT_CARRIER, 1, CRUISER, 3, DESTROYER, 1, 1901, 1, 2001},  // 48
      {"British Corvette-DE Group", ALLIED, N::BRITAIN, 2, DESTROYER_ESCORT, 2, CORVETTE, 0, NONE, 3, 1942, 1, 2001},  // 49
      {"British Gunboat", ALLIED, N::BRITAIN, 1, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 50
      {"Australian Destroyer Group", ALLIED, N::AUSTRALIA, 4, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 51
      {"Australian Light Cruiser-Destroyer Group", ALLIED, N::AUSTRALIA, 2, LIGHT_CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 52
      {"Australian Cruiser-Destroyer Group", ALLIED, N::AUSTRALIA, 1, CRUISER, 4, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 53
      {"Australian Corvette Group", ALLIED, N::AUSTRALIA, 3, CORVETTE, 0, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 54
      {"Australian Corvette-DE Group", ALLIED, N::AUSTRALIA, 3, CORVETTE, 2, DESTROYER_ESCORT, 0, NONE, 1, 1901, 1, 2001},  // 55
      {"Australian Gunboat", ALLIED, N::AUSTRALIA, 1, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 56
      {"Australian Minelayer", ALLIED, N::AUSTRALIA, 1, MINELAYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 57
      {"Dutch Destroyer Group", ALLIED, N::DUTCH, 2, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 58
      {"Dutch Destroyer-Cruiser Group", ALLIED, N::DUTCH, 1, LIGHT_CRUISER, 2, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 59
      {"Dutch Submarine Group", ALLIED, N::DUTCH, 2, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 60
      {"Dutch Minelayer", ALLIED, N::DUTCH, 1, MINELAYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 61
      {"New Zealand single cruiser", ALLIED, N::NEW_ZEALAND, 1, LIGHT_CRUISER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 62
      {"New Zealand Corvette Group", ALLIED, N::NEW_ZEALAND, 2, CORVETTE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 63
      {"Soviet Destroyer-Cruiser Group", ALLIED, N::USSR, 1, CRUISER, 3, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 64
      {"Soviet Submarine Group", ALLIED, N::USSR, 4, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 65
      {"Chinese single cruiser", ALLIED, N::REPUBLIC_OF_CHINA, 1, LIGHT_CRUISER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 66
      {"Thai Warship Group", AXIS, N::THAILAND, 1, DESTROYER, 2, GUNBOAT, 1, PATROL_BOAT, 1, 1901, 1, 2001},  // 67
      {"Manchukuo Warship Group", AXIS, N::MANCHUKUO, 2, DESTROYER, 4, GUNBOAT, 1, PATROL_BOAT, 1, 1901, 1, 2001},  // 68
      {"US Fleet Oiler", ALLIED, N::US, 1, OILER, 2, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 69
      {"Japanese Fleet Oiler", AXIS, N::JAPAN, 1, OILER, 2, DESTROYER_ESCORT, 0, NONE, 1, 1901, 1, 2001},  // 70
      {"Japanese Supply Force", AXIS, N::JAPAN, 2, OILER, 2, DESTROYER, 0, NONE, 1, 1901, 1, 2001},  // 71
      {"Japanese Patrol Boat Group", AXIS, N::JAPAN, 3, PATROL_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 72
      {"Japanese Minesweeper Group", AXIS, N::JAPAN, 4, MINESWEEPER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 73
      {"Vichy French Cruiser", AXIS, N::VICHY_FRANCE, 1, LIGHT_CRUISER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 74
      {"Vichy French Patrol Group", AXIS, N::VICHY_FRANCE, 2, PATROL_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 75
      {"Japanese Minelayer Group", AXIS, N::JAPAN, 2, MINELAYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 76
      {"Japanese Minesweeper Patrol", AXIS, N::JAPAN, 2, MINESWEEPER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 77
      {"US Minesweeper Group", ALLIED, N::US, 4, MINESWEEPER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 78
      {"US Minelayer Group", ALLIED, N::US, 3, MINELAYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 79
      {"French Destroyer", ALLIED, N::FRANCE, 1, DESTROYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 80
      {"German Commerce Raider", AXIS, N::GERMANY, 1, COMMERCE_RAIDER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 81
      {"German Submarine Group", AXIS, N::GERMANY, 3, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 82
      {"Mexican Gunboat", ALLIED, N::MEXICO, 1, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 83
      {"Dutch Gunboat", ALLIED, N::DUTCH, 1, GUNBOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 84
      {"Thai Submarine Group", AXIS, N::THAILAND, 2, SUBMARINE, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 85
      {"French Cruiser", ALLIED, N::FRANCE, 1, LIGHT_CRUISER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 86
      {"French Patrol Group", ALLIED, N::FRANCE, 2, PATROL_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 87
      {"Thai Minelayer", AXIS, N::THAILAND, 1, MINELAYER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 88
      {"Thai Torpedo Boat", AXIS, N::THAILAND, 1, TORPEDO_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 89
      {"Japanese Commerce Raider", AXIS, N::JAPAN, 1, COMMERCE_RAIDER, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 90
      {"Mexican Coastal Defence Battleship", ALLIED, N::MEXICO, 1, BATTLESHIP, 0, NONE, 0, NONE, 1, 1901, 1, 1938},  // 91
      {"Mexican Patrol Boat", ALLIED, N::MEXICO, 1, PATROL_BOAT, 0, NONE, 0, NONE, 1, 1901, 1, 2001},  // 92
      {"Canadian Light Cruiser", ALLIED, N::CANADA, 1, LIGHT_CRUISER, 0, NONE, 0, NONE, 3, 1945, 1, 2001},  // 93
};
// clang-format on

}  // namespace

// The local static makes the language run the lambda once: when several threads arrive together,
// one builds and the others wait. If building throws, nothing is kept and the next call starts
// again.
const TaskForceDictionary::Rows& TaskForceDictionary::Built() {
  static const Rows rows = [] {
    Rows r;
    r.owned.reserve(Table::Length);
    for (const TemplateRow& t : kRows) {
      // The arguments follow the order of the row's fields, with each month and year joined into
      // one number. For row 16 the start is DateInt(6, 1943) and the end DateInt(1, 2001).
      r.owned.emplace_back(t.name, t.team, t.nationality, t.count1, t.class1, t.count2, t.class2,
                           t.count3, t.class3, Utilities::DateInt(t.introMonth, t.introYear),
                           Utilities::DateInt(t.outroMonth, t.outroYear));
    }
    // A separate loop, because a pointer into a vector holds only until the vector reallocates.
    // With owned complete, entry i of view is the address of owned[i]; adding to owned after this
    // point could leave the whole view dangling.
    for (const TaskForceType& t : r.owned) r.view.push_back(&t);
    // The result is built in place or moved, and a moved vector hands over its buffer, so the
    // pointers in view still reach the rows. A copied Rows would have a view that points into the
    // original's rows.
    return r;
  }();
  return rows;
}

// Returns a reference into the static object, not a copy, so the list and its row pointers stay
// valid until the program's statics are destroyed.
const std::vector<const TaskForceType*>& TaskForceDictionary::TableRows::View() {
  return Built().view;
}

}  // namespace ironstrait
