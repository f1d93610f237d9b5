/*
 * Answers questions about a nation number: its names, its team, who takes over its territory and
 * whether it is at war. Names come from constant tables through one lookup that accepts both
 * nation numbers and coalition codes, while teams and occupiers are decided by switches with a
 * default. The war queries read the shared static DiplomaticStatus array, which other code writes
 * directly, so each checks its index before reading. ResetStatics puts that array and its
 * companion snapshot back to neutral.
 */
#include "world/nations.h"

#include "world/teams.h"

namespace ironstrait {

namespace {

struct NationRow {
  const char* name;
  const char* adjective;
};

// Rows are found by nation number, so their order must follow the constants in the header. A
// missing last row would still compile and leave null pointers, which GetName would turn into a
// std::string.
constexpr NationRow NATION_ROWS[Nations::NATION_COUNT] = {
    {"Japan", "Japanese"},
    {"USA", "US"},
    {"Australia", "Australian"},
    {"Britain", "British"},
    {"Netherlands", "Dutch"},
    {"New Zealand", "New Zealand"},
    {"Republic of China", "Nationalist Chinese"},
    {"Communist China", "Communist Chinese"},
    {"Philippines", "Philippine"},
    {"Canada", "Canadian"},
    {"Manchukuo", "Manchurian"},
    {"Thailand", "Thai"},
    {"Azad Hind", "Nationalist Indian"},
    {"Mongolia", "Mongolian"},
    {"USSR", "Soviet"},
    {"Mengjiang", "Inner Mongolian"},
    {"Collaborationist China", "Collaborationist Chinese"},
    {"France", "French"},
    {"Vichy France", "Vichy French"},
    {"Germany", "German"},
    {"PETA", "Collaborationist Indonesian"},
    {"Free Thailand", "Free Thai"},
    {"Viet Minh", "Viet Minh"},
    {"Korea", "Korean"},
    {"Mexico", "Mexican"},
    {"Burma", "Burmese"},
    {"Second Philippine Republic", "Collaborationist Philippine"},
};

constexpr NationRow COALITION_ROWS[Nations::COALITION_COUNT] = {
    {"Commonwealth", "Commonwealth"},
    {"Western Allies", "Western Allied"},
    {"China", "Chinese"},
    {"Communists", "Communist"},
    {"Axis-aligned China", "Axis-aligned Chinese"},
};

// Indexed by plain coalition index, unlike COALITION_ROWS, which is reached through codes. The
// wording differs too: index 2 is "Chinese Forces" here and "China" there.
constexpr const char* COALITION_NAMES[Nations::COALITION_COUNT] = {"Commonwealth", "Western Allies",
                                                                   "Chinese Forces", "Communists",
                                                                   "Axis-aligned Chinese Forces"};

// The row of a nation number or coalition code, or nullptr for any other value.
const NationRow* RowOf(int n) {
  if (n >= 0 && n < Nations::NATION_COUNT) return &NATION_ROWS[n];
  // Code 102 passes this test and becomes row 2, China; 105 is already past the end.
  if (n >= Nations::CoalitionCode(0) && n < Nations::CoalitionCode(Nations::COALITION_COUNT))
    return &COALITION_ROWS[n - Nations::CoalitionCode(0)];
  return nullptr;
}

}  // namespace

std::string Nations::GetName(int n) {
  const NationRow* row = RowOf(n);
  return row ? row->name : "";
}

std::string Nations::GetNationality(int n) {
  const NationRow* row = RowOf(n);
  return row ? row->adjective : "";
}

// Of the coalition codes only 104 is Axis; 100 to 103 reach the default.
int Nations::GetTeam(int n) {
  switch (n) {
    case JAPAN:
    case MANCHUKUO:
    case THAILAND:
    case AZAD_HIND:
    case MENGJIANG:
    case RGC:
    case VICHY_FRANCE:
    case GERMANY:
    case PETA:
    case BURMA_AXIS:
    case PHILIPPINES_AXIS:
    case CoalitionCode(AXIS_CHINA):
      return Teams::AXIS;
    default:
      return Teams::ALLIED;
  }
}

std::string Nations::GetCoalitionName(int n) {
  if (n < 0 || n >= COALITION_COUNT) return "Unknown";
  return COALITION_NAMES[n];
}

// The result is always on the team opposite to GetTeam(n). The mapping need not reverse: THAILAND
// gives FREE_THAI, but FREE_THAI takes the default and gives JAPAN.
int Nations::GetOccupiedNationality(int n) {
  switch (n) {
    case THAILAND:
      return FREE_THAI;
    case AZAD_HIND:
      return BRITAIN;
    case MANCHUKUO:
      return COMMUNIST_CHINA;
    case PETA:
      return DUTCH;
    case DUTCH:
      return PETA;
    case RGC:
      return REPUBLIC_OF_CHINA;
    case MENGJIANG:
      return COMMUNIST_CHINA;
    case VICHY_FRANCE:
      return VIET_MINH;
    case KOREA:
      return JAPAN;
    case BURMA_AXIS:
      return BRITAIN;
    case REPUBLIC_OF_CHINA:
    case COMMUNIST_CHINA:
      return RGC;
    default:
      return GetTeam(n) == Teams::ALLIED ? JAPAN : US;
  }
}

bool Nations::InWar(int Target) {
  // Past the last nation there is no entry to read: such a number is not at war.
  if (Target < 0 || Target >= NATION_COUNT) return false;
  return DiplomaticStatus[Target] > DIPLOMACY_NEUTRAL;
}

int Nations::GetDiplomaticStatus(int nation) {
  // NONE is negative, so this test must come before the range check, which would report it as
  // neutral. InWar makes no such exception and returns false for NONE.
  if (nation == NONE) return DIPLOMACY_AT_WAR;
  // GENERIC, coalition codes and other non-nations have no entry; they read as neutral.
  if (nation < 0 || nation >= NATION_COUNT) return DIPLOMACY_NEUTRAL;
  return DiplomaticStatus[nation];
}

std::string Nations::GetDiplomaticDescription(int level, int /*team*/) {
  if (level == DIPLOMACY_NEUTRAL) return "neutral";
  if (level == DIPLOMACY_AT_WAR) return "at war";
  return "";
}

void Nations::ResetStatics() {
  DiplomaticStatus.fill(DIPLOMACY_NEUTRAL);
  OldDiplomaticStatus.fill(DIPLOMACY_NEUTRAL);
}

}  // namespace ironstrait
