// Per-nation rules: equipment, recovery, casualties, where the historical AI may go,
// new aircrews, paratroop transports and which orders start a war.
#include <algorithm>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "platform/random.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Both constants are positions in AircraftDictionary::AcType, and ParadropAircraft indexes with
// them directly. The catalogue must therefore hold at least 167 rows and keep these two in place.
constexpr int PARADROP_ALLIED_ROW = 164;  // "C-47 Skytrain"
constexpr int PARADROP_AXIS_ROW = 166;    // "L3Y Tina"

}  // namespace

// Most nations get a base plus a slope times the date factor x; Germany has a fixed value. At date
// 515, x is (515 / 481 - 1) / 0.14, about 0.505, so the US gets 1.1 + 0.25 x 0.505, about 1.23.
float Nations::EquipmentFactor(int n, int date) {
  // 0 up to January 1940, rising linearly to 1 at 481 x 1.14.
  float x = (static_cast<float>(date) / 481.0f - 1.0f) / 0.14f;
  // Without the clamp an early date would pull the result far below the base: date 0 gives x of
  // about -7.1 and a US factor of about -0.69.
  x = std::clamp(x, 0.0f, 1.0f);
  switch (n) {
    case JAPAN:
    case AUSTRALIA:
    case DUTCH:
    case NEW_ZEALAND:
    case PHILIPPINES:
    case CANADA:
    case FRANCE:
    case VICHY_FRANCE:
    case MEXICO:
      return 1.1f + 0.1f * x;
    case US:
      return 1.1f + 0.25f * x;
    case BRITAIN:
      return 1.15f + 0.15f * x;
    case USSR:
      return 1.0f + 0.25f * x;
    case GERMANY:
      return 1.3f;
    default:
      return 1.0f + 0.1f * x;
  }
}

// A coalition code gets the default, not the rate of its members: 102 gives 1.0, while nations 6
// and 7 give 4.0.
float Nations::ReinforcementRate(int n) {
  switch (n) {
    case JAPAN:
      return 1.6f;
    case US:
      return 1.3f;
    case BRITAIN:
      return 0.95f;
    case DUTCH:
    case MONGOLIA:
    case MENGJIANG:
    case RGC:
      return 0.9f;
    case NEW_ZEALAND:
      return 0.8f;
    case REPUBLIC_OF_CHINA:
    case COMMUNIST_CHINA:
      return 4.0f;
    case PHILIPPINES:
    case MANCHUKUO:
    case THAILAND:
      return 1.1f;
    case CANADA:
      return 0.7f;
    default:
      return 1.0f;
  }
}

// The 1.5 group spans both teams: GetTeam puts MENGJIANG and RGC with the Axis and the two other
// Chinese nations with the Allies.
float Nations::CasualtyModifier(int n) {
  switch (n) {
    case JAPAN:
    case MANCHUKUO:
      return 1.35f;
    case REPUBLIC_OF_CHINA:
    case COMMUNIST_CHINA:
    case MENGJIANG:
    case RGC:
      return 1.5f;
    default:
      return 1.0f;
  }
}

// DateInt takes the month first, then the year. RGC is not in the 1937 group and starts in
// December 1941 with the default.
int Nations::CampaignStartDate(int n) {
  switch (n) {
    case JAPAN:
    case REPUBLIC_OF_CHINA:
    case COMMUNIST_CHINA:
    case MANCHUKUO:
    case MENGJIANG:
      return Utilities::DateInt(7, 1937);
    case MONGOLIA:
    case USSR:
      return Utilities::DateInt(8, 1945);
    case FRANCE:
    case VICHY_FRANCE:
    case GERMANY:
      return Utilities::DateInt(9, 1939);
    case PETA:
      return Utilities::DateInt(10, 1943);
    case MEXICO:
      return Utilities::DateInt(7, 1942);
    default:
      return Utilities::DateInt(12, 1941);
  }
}

int Nations::GetPilotStartingExperience(int /*n*/, int /*date*/) {
  const int a = Random::Range(-2, 3);
  const int r = Random::Range(0, 100);
  // The upper bound of Range is excluded, so a is -2 to 2 and r is 0 to 99. With a = -2, r = 29
  // gives 25 and r = 30 gives 20; the two bands never overlap.
  return r < 30 ? 27 + a : 22 + a;
}

std::vector<int> Nations::AllowedRegions(int n) {
  using L = Location;
  switch (n) {
    case US:
      return {L::REGION_PHILIPPINES, L::REGION_NORTH_AMERICA, L::REGION_PACIFIC,
              L::REGION_NEWGUINEA,   L::REGION_AUSTRALIA,     L::REGION_INDONESIA,
              L::REGION_INDIA,       L::REGION_INDOCHINA,     L::REGION_ALEUTIANS,
              L::REGION_JAPAN};
    case AUSTRALIA:
    case NEW_ZEALAND:
      return {L::REGION_AUSTRALIA, L::REGION_INDONESIA, L::REGION_MALAYA, L::REGION_NEWGUINEA,
              L::REGION_JAPAN};
    case BRITAIN:
      return {L::REGION_INDIA, L::REGION_BURMA, L::REGION_INDOCHINA, L::REGION_MALAYA,
              L::REGION_JAPAN};
    case DUTCH:
      return {L::REGION_INDONESIA, L::REGION_AUSTRALIA, L::REGION_JAPAN};
    case REPUBLIC_OF_CHINA:
      return {L::REGION_CHINA, L::REGION_BURMA, L::REGION_MANCHURIA, L::REGION_INDOCHINA};
    case COMMUNIST_CHINA:
      return {L::REGION_CHINA, L::REGION_MANCHURIA};
    case PHILIPPINES:
      return {L::REGION_PHILIPPINES};
    case MANCHUKUO:
    case MONGOLIA:
    case MENGJIANG:
    case KOREA:
      return {L::REGION_MANCHURIA};
    case THAILAND:
    case FREE_THAI:
      return {L::REGION_BURMA, L::REGION_INDOCHINA};
    case USSR:
      return {L::REGION_MANCHURIA, L::REGION_JAPAN};
    case RGC:
      return {L::REGION_CHINA};
    case FRANCE:
    case VICHY_FRANCE:
    case VIET_MINH:
      return {L::REGION_INDOCHINA};
    case PETA:
      return {L::REGION_INDONESIA};
    case BURMA_AXIS:
      return {L::REGION_BURMA};
    default:
      // REGION_ANY is a wildcard that AllowedInLocation accepts for every location. Japan, Canada,
      // Germany and the coalition codes end up here.
      return {L::REGION_ANY};
  }
}

// Scans the list that AllowedRegions builds anew for each call. A US unit is refused in
// REGION_MALAYA, for example, because its list lacks that region.
bool Nations::AllowedInLocation(int n, const Location& l) {
  for (int region : AllowedRegions(n)) {
    if (region == Location::REGION_ANY || region == l.Region) return true;
  }
  return false;
}

const AircraftType* Nations::ParadropAircraft(int n, int /*DateInt*/) {
  return AircraftDictionary::AcType[GetTeam(n) == Teams::AXIS ? PARADROP_AXIS_ROW
                                                              : PARADROP_ALLIED_ROW];
}

// The early returns settle the cases in which no order type matters. After them the order type
// sets a pair of flags, and the relation between the two nations' teams selects one. Japan
// striking an Allied-held land location with the USSR as target reads war[1] and gets
// DIPLOMACY_AT_WAR.
int Nations::GetDiplomacyStateAfterOrder(int targetNation, int initiatingNation, int orderType,
                                         bool /*frontlineBase*/, const Location& location) {
  if (targetNation < 0 || initiatingNation < 0 || targetNation == initiatingNation)
    return DIPLOMACY_NEUTRAL;
  if (location.Ocean) return DIPLOMACY_NEUTRAL;
  const int initiatorTeam = GetTeam(initiatingNation);
  // From here on the location is on land and not held by the initiator's team, even when the
  // target nation belongs to that team.
  if (location.Team == initiatorTeam) return DIPLOMACY_NEUTRAL;
  const bool sameTeam = GetTeam(targetNation) == initiatorTeam;

  // {against the initiator's own team, against the other team}
  bool war[2] = {false, false};
  switch (orderType) {
    case Order::ORDER_MOVE_GROUND:
    case Order::ORDER_PARADROP:
    case Order::ORDER_MOVE_SEATRANSPORT:
    case Order::ORDER_CAP:
    case Order::ORDER_STRIKE:
    case Order::ORDER_NAVALSTRIKE:
    case Order::ORDER_KAMIKAZE:
    case Order::ORDER_RECON:
    case Order::ORDER_STRATEGICBOMBING:
    case Order::ORDER_BOMBARD:
    case Order::ORDER_CONVOYATTACK:
      war[0] = war[1] = true;
      break;
    // These moves bring war only with a target on the initiator's own team; against the other team
    // they leave the result neutral. Mines and midget submarines below work the other way round.
    case Order::ORDER_REBASE:
    case Order::ORDER_MOVE_SEA:
      war[0] = true;
      break;
    case Order::ORDER_LAY_MINES_AIR:
    case Order::ORDER_LAY_MINES_SEA:
    case Order::ORDER_MIDGET_SUB_ATTACK:
      war[1] = true;
      break;
    default:  // nuclear strikes, merchant strikes and unknown codes
      break;
  }
  return war[sameTeam ? 0 : 1] ? DIPLOMACY_AT_WAR : DIPLOMACY_NEUTRAL;
}

}  // namespace ironstrait
