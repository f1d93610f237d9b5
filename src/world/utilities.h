#pragma once
// Small helpers every part of the game shares: month numbers, measurement and count texts,
// player and coalition tests, headings, the diagnostic log line and list shuffles.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace ironstrait {

class Division;
class Location;
class LocationManager;
class Ship;
class TaskForce;
struct VictoryCondition;

class Utilities {
 public:
  // Movement codes: below 0 the move is allowed and says how, above 0 it is refused and
  // says why.
  static constexpr int MOVEMENT_LAND = -1;
  static constexpr int MOVEMENT_SEA = -2;
  static constexpr int ERROR_OUT_OF_RANGE_LAND = 1;
  static constexpr int ERROR_OUT_OF_RANGE_SEA = 2;
  static constexpr int ERROR_SOURCE_LANDLOCKED = 3;
  static constexpr int ERROR_DESTINATION_LANDLOCKED = 4;
  static constexpr int ERROR_OTHER = 5;
  static constexpr int ERROR_NO_ROUTE = 6;
  static constexpr int ERROR_NAVAL_MOVEMENT_BANNED = 7;
  static constexpr int ERROR_OTHER_SEA_REGION = 8;
  static constexpr int ERROR_NATION_BANNED = 9;
  // Extra sea-transport reach when an oiler of the division's team is at its location.
  static constexpr float OILER_SEA_RANGE_BONUS = 1500.0f;

  // Kilometres per unit of distance in the map's scene.
  static inline float Units2KM = 650.0f;
  // Show temperatures, distances, altitudes and weights in imperial units.
  static inline bool USE_IMPERIAL = false;

  // Month numbers: 12 * (year - 1900) + month, so December 1941 is 504.
  static int DateInt(int month, int year);
  // "December 1941": the English month name, a blank and the year in plain digits.
  // "January" to "December" for 1 to 12; empty for anything else. The screen's month names.
  static std::string MonthName(int m);
  static std::string DateIntToText(int i);
  // The first day of the month at 00:00.
  static Date IntToDate(int d);
  // Whether the first day of month d lies in (current_date - time_increment days,
  // current_date].
  static bool DateIntInLastTurn(int d, const Date& current_date, int time_increment);

  // Measurements, in "N0" of the device's culture, metric or imperial by USE_IMPERIAL.
  static std::string TemperatureString(float tempC);
  static std::string DistanceString(float km);
  static std::string AltitudeString(float m);
  static std::string WeightString(float kg);

  static std::string Int2Ordinal(int num);
  static std::string Pluralize(const std::string& noun);
  static std::string CountStr(int c, const std::string& item);
  static std::string PercentStr(float p);
  static std::string PercentChangeStr(float p);
  static std::string StringList(const std::vector<std::string>& s);
  static bool Contains(std::span<const int> arr, int val);

  // Whether a nation is commanded by the given human player (0 or 1).
  static bool IsPlayerControlled(int nationality, int player);
  // Whether nation n is c itself (c below 100) or a member of coalition code c.
  static bool NationInCoalition(int n, int c);
  static int OtherTeam(int t);

  // Degrees from +y toward +x, in [0, 360); z is ignored.
  static float CalculateHeading(const Vector3& direction);

  // Movement rules. The per-turn reach tables always come from the game's own registry;
  // a path finder, when given, runs the route search and keeps the route in its
  // LastCalculatedPath. Without a game registry nothing is reachable.
  static bool LandRouteExists(const Location* a, const Location* b);
  static int DivisionCanMoveByLand(const Division* dvn, Location* dest, const VictoryCondition* vic,
                                   LocationManager* pathfinder);
  static int DivisionCanMoveBySea(const Division* dvn, Location* dest, const VictoryCondition* vic,
                                  LocationManager* pathfinder);
  static int DivisionCanMove(const Division* dvn, Location* dest, const VictoryCondition* vic,
                             bool AllowSea, LocationManager* pathfinder);
  static int AIDivisionCanMove(const Division* dvn, Location* dest, const VictoryCondition* vic,
                               bool AllowSea, LocationManager* pathfinder);
  static bool AITaskforceCanMove(const TaskForce* t, const Location* dest);
  static bool NavalUnitCanMove(const Location* origin, const Location* dest);

  // Strength texts by the viewer's intelligence: exact above 50, a range above 25, hidden
  // at 25 or less.
  static std::string GroundStr(int men, int armour, int guns, float intel);
  static std::string GroundStr(const Division* d, float intel);
  static std::string AirStr(int Strength, float intel);
  static std::string SeaStr(int Strength, float intel);
  // The names, repeats removed: "A", "A and B", "A, B, and C" for the joiner "and".
  static std::string LocationListString(const std::vector<Location*>& l, const std::string& joiner);
  static std::vector<Ship*>& ShuffleShipList(std::vector<Ship*>& l);

  // One line to the diagnostic log.
  static void Log(const std::string& s);

  static void ResetStatics();
};

class IListExtensions {
 public:
  // Shuffles in place: each position i in turn swaps with a drawn position from i to the
  // end. Lists of 0 or 1 items draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& ts) {
    const int n = static_cast<int>(ts.size());
    for (int i = 0; i < n - 1; ++i) {
      const int j = Random::Range(i, n);
      using std::swap;
      swap(ts[i], ts[j]);
    }
  }
};

}  // namespace ironstrait
