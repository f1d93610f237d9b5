#pragma once
// Nation numbers, coalitions, and the diplomatic state of every nation. A coalition code
// (100 + index) may stand wherever a nation can be chosen and then means all its members.
#include <array>
#include <string>
#include <vector>

namespace ironstrait {

class AircraftType;
class Location;

class Nations {
 public:
  static constexpr int NATION_COUNT = 27;
  // Whether n is a nation of the table.
  static constexpr bool IsNation(int n) { return n >= 0 && n < NATION_COUNT; }

  // Not nations: no nation at all, and the nation of placeholder catalogue rows.
  static constexpr int NONE = -2;
  static constexpr int GENERIC = -1;

  static constexpr int JAPAN = 0;
  static constexpr int US = 1;
  static constexpr int AUSTRALIA = 2;
  static constexpr int BRITAIN = 3;
  static constexpr int DUTCH = 4;
  static constexpr int NEW_ZEALAND = 5;
  static constexpr int REPUBLIC_OF_CHINA = 6;
  static constexpr int COMMUNIST_CHINA = 7;
  static constexpr int PHILIPPINES = 8;
  static constexpr int CANADA = 9;
  static constexpr int MANCHUKUO = 10;
  static constexpr int THAILAND = 11;
  static constexpr int AZAD_HIND = 12;
  static constexpr int MONGOLIA = 13;
  static constexpr int USSR = 14;
  static constexpr int MENGJIANG = 15;
  static constexpr int RGC = 16;
  static constexpr int FRANCE = 17;
  static constexpr int VICHY_FRANCE = 18;
  static constexpr int GERMANY = 19;
  static constexpr int PETA = 20;
  static constexpr int FREE_THAI = 21;
  static constexpr int VIET_MINH = 22;
  static constexpr int KOREA = 23;
  static constexpr int MEXICO = 24;
  static constexpr int BURMA_AXIS = 25;
  static constexpr int PHILIPPINES_AXIS = 26;

  // Coalition indices; a coalition's code is 100 plus its index.
  static constexpr int COMMONWEALTH = 0;
  static constexpr int WESTERN_ALLIES = 1;
  static constexpr int CHINA = 2;
  static constexpr int COMMUNISTS = 3;
  static constexpr int AXIS_CHINA = 4;
  static constexpr int COALITION_COUNT = 5;
  static constexpr int CoalitionCode(int coalition) { return 100 + coalition; }

  // Members of each coalition, always 8 columns: short rows repeat a member, so a
  // membership test scans the whole row.
  static constexpr std::array<std::array<int, 8>, COALITION_COUNT> COALITIONS = {{
      {2, 5, 9, 3, 3, 3, 3, 3},
      {1, 2, 3, 4, 5, 8, 9, 17},
      {6, 7, 6, 6, 6, 6, 6, 6},
      {14, 13, 7, 22, 7, 7, 7, 7},
      {10, 15, 16, 16, 16, 16, 16, 16},
  }};

  // Diplomatic levels, ordered: a higher level is further into the war.
  static constexpr int DIPLOMACY_NEUTRAL = 0;
  static constexpr int DIPLOMACY_AT_WAR = 1;
  static constexpr int DIPLOMACY_STATUS_COUNT = 2;

  // The level of every nation, written in place by game set-up, diplomacy, loading and the
  // mission editor; never replaced.
  static inline std::array<int, NATION_COUNT> DiplomaticStatus{};
  // The levels at the end of game set-up.
  static inline std::array<int, NATION_COUNT> OldDiplomaticStatus{};

  // Name and adjective of a nation number or coalition code; empty for anything else.
  static std::string GetName(int n);
  static std::string GetNationality(int n);
  // The team of a nation number or coalition code; the Allies for anything else.
  static int GetTeam(int n);
  // Takes a coalition index (0 to 4), not a code; "Unknown" otherwise.
  static std::string GetCoalitionName(int n);
  // The nation that holds nation n's territory when the other team controls it.
  static int GetOccupiedNationality(int n);

  // False for every negative number and for numbers past the last nation.
  static bool InWar(int Target);
  // At war for NONE; neutral for any other value that is not a nation.
  static int GetDiplomaticStatus(int nation);
  // "neutral", "at war", or empty for another level; the team changes nothing.
  static std::string GetDiplomaticDescription(int level, int team);

  // Nation rules. Any value that is not one of the listed nations gets the common defaults.
  // Equipment rises from January 1940 to September 1945: base + slope x date factor.
  static float EquipmentFactor(int n, int date);
  static float ReinforcementRate(int n);
  static float CasualtyModifier(int n);
  // The month number in which the nation's war begins.
  static int CampaignStartDate(int n);
  // 20 to 24 with 70 % probability, 25 to 29 otherwise; draws two numbers.
  static int GetPilotStartingExperience(int n, int date);
  // Region codes of Location the historical AI may send the nation's units to.
  static std::vector<int> AllowedRegions(int n);
  static bool AllowedInLocation(int n, const Location& l);
  // The transport row that carries the nation's paratroops; the date changes nothing.
  static const AircraftType* ParadropAircraft(int n, int DateInt);
  // The diplomatic level that giving the order brings about. frontlineBase changes nothing.
  static int GetDiplomacyStateAfterOrder(int targetNation, int initiatingNation, int orderType,
                                         bool frontlineBase, const Location& location);

  // Both status tables back to all neutral.
  static void ResetStatics();
};

}  // namespace ironstrait
