/*
 * Scores each location on the map for one side and turns the scores into a priority list, best
 * first. The passes depend on their order: base value, land neighbours, distance to the front,
 * then sea lanes, each working on what the earlier ones left in LocationValue. Up to that point
 * the tables are addressed by map index; the ranking at the end fills tables addressed by rank,
 * and lists of ranks sorted by kind of location. The random pickers draw from those lists, so they
 * give nothing useful until a ranking has been completed.
 */
#include <algorithm>
#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

constexpr float NO_ENEMY_KM = 9999.0f;
// Used when the side holds no location at all; a distance this large brings the worth term close
// to zero.
constexpr float NO_OWN_KM = 999999.0f;
// Values at or below this are never preferred to others when ranking.
constexpr float RANKING_FLOOR = -500.0f;

std::string Num(float v) { return TextFormat::Float(v); }

}  // namespace

void AI::UpdateRankings() {
  const LocationManager* lm = locations();
  if (!lm) return;
  const std::vector<Location*>& map = lm->location;
  const size_t n = map.size();
  const bool naval = Game->victory && Game->victory->Naval;
  const float seaRange = Division::SEA_TRANSPORT_RANGE;
  auto km = [&map](size_t a, size_t b) {
    return LocationManager::DistanceBetween(map[a]->LocationManagerIndex,
                                            map[b]->LocationManagerIndex);
  };
  auto ownLand = [this](const Location* l) { return l->Team == team && !l->Ocean; };
  auto heldByOther = [this](const Location* l) { return l->Team != team && !l->Ocean; };

  LocationValue.assign(n, 0.0f);
  DistanceFromFrontline.assign(n, 18);
  DistanceToNearestEnemyBase.assign(n, NO_ENEMY_KM);
  std::vector<bool> atRisk(n, false);
  std::vector<float> nearestEnemy(n, NO_ENEMY_KM);

  // Base values: an enemy location by its worth and its nearness to own territory, an own one
  // by its supply role, held down by a bold scenario or date.
  for (size_t i = 0; i < n; i++) {
    const Location& l = *map[i];
    LocationValue[i] = 0;
    DistanceFromFrontline[i] = 18;
    nearestEnemy[i] = NO_ENEMY_KM;
    // Oceans take this branch whatever their team, so they start at distance 0 and seed the
    // frontline spread below. The value they get here is replaced later.
    if (!ownLand(&l)) {
      DistanceFromFrontline[i] = 0;
      // A flag, not a count: three own neighbours earn the same 45 points as one.
      int adjacent = 0;
      for (const Location* k : l.LandRoute)
        if (k && k->Team == team) adjacent = 1;
      float d = NO_OWN_KM;
      const Location* nearest = nullptr;
      for (size_t j = 0; j < n; j++) {
        if (map[j]->Team != team) continue;
        const float dj = km(i, j);
        if (!nearest || dj < d) {
          d = dj;
          nearest = map[j];
        }
      }
      // Distances under 700 km count as 700, and a land route takes off 200, so c is at least 500.
      // With a worth of 100 and no own neighbour, the value is about 268 at c = 700 and 320 at c =
      // 500.
      float c = std::max(d, 700.0f);
      if (nearest && Utilities::LandRouteExists(&l, nearest)) c -= 200.0f;
      // Damage is a percentage and the result is cut to a whole number: size 10 at 25 damage
      // counts as 7.
      const int size = static_cast<int>((1.0f - l.Damage / 100.0f) * static_cast<float>(l.Size));
      const float worth = static_cast<float>(10 * l.SupplyType + l.StrategicValue + size + 20);
      LocationValue[i] =
          45.0f * static_cast<float>(adjacent) + worth * 4000000.0f / (c * c + 1000000.0f);
      if (!Nations::InWar(l.Nationality)) LocationValue[i] *= 0.1f;
    } else {
      // Restarted for each own location, so it ends as the number of hostile bases and not as a
      // sum over all own locations.
      HostileBaseCount = 0;
      for (size_t j = 0; j < n; j++) {
        if (!heldByOther(map[j])) continue;
        HostileBaseCount++;
        const float dj = km(i, j);
        nearestEnemy[i] = std::min(nearestEnemy[i], dj);
        if (!map[j]->LandLocked && dj < 2.0f * seaRange) atRisk[i] = true;
      }
      // Supply type 2 gives 800 before the division; if the two factors multiply to 2, the value
      // is 400, and 80 when not at risk. Neither factor may be zero.
      LocationValue[i] = static_cast<float>(2 + 3 * l.SupplyType) * 100.0f /
                         (ScenarioAggression * AggressionFactor);
      if (!atRisk[i]) {
        if (Log::Enabled) Log::Info("AI: " + l.Name + " is not at risk of invasion, priority -80%");
        LocationValue[i] *= 0.2f;
      }
      if (Log::Enabled)
        Log::Info(l.Name + " has DistanceToNearestEnemyBase " + Num(nearestEnemy[i]));
    }
  }

  // Neighbourhood: own locations gain a little from the enemy next door; enemy locations
  // surrounded by own territory gain a lot, which straightens the front.
  for (size_t i = 0; i < n; i++) {
    const Location& l = *map[i];
    if (LocationValue[i] < 0)
      Log::Error("Negative value calculated for " + l.Name + "; v=" + Num(LocationValue[i]) +
                 " team=" + std::to_string(l.Team));
    if (l.Team == team) {
      float sum = 0;
      // LocationValue is filled by position in the map vector but read here by
      // LocationManagerIndex, so the two must agree. Values change in place, so an enemy neighbour
      // earlier in the table already carries its border bonus.
      for (const Location* k : l.LandRoute)
        if (k && k->Team != team)
          sum += LocationValue[static_cast<size_t>(k->LocationManagerIndex)];
      LocationValue[i] += 0.01f * sum;
    } else {
      int b = 0;
      int f = 0;
      for (const Location* k : l.LandRoute) {
        if (!k) continue;
        b++;
        if (k->Team == team) f++;
      }
      // With four neighbours, three of them own, and AntiBorderGore at 2, the value is multiplied
      // by 2.5.
      if (b > 0 && f > 0)
        LocationValue[i] *= 1.0f + AntiBorderGore * static_cast<float>(f) / static_cast<float>(b);
    }
  }

  Log::Info("Calculating frontline distances");
  // Each pass carries distances at least one land route farther from the zeros set above, so eight
  // passes settle anything up to eight steps away. Own land with no route to the front stays at
  // 18.
  for (int pass = 0; pass < 8; pass++)
    for (size_t j = 0; j < n; j++)
      for (const Location* k : map[j]->LandRoute)
        if (k)
          DistanceFromFrontline[j] =
              std::min(DistanceFromFrontline[j],
                       DistanceFromFrontline[static_cast<size_t>(k->LocationManagerIndex)] + 1);

  // Rear locations count for less the farther back they lie; an ocean is worth what it lies
  // near: the enemy's coasts within a sea transport's reach.
  for (size_t i = 0; i < n; i++) {
    const Location& l = *map[i];
    // In a naval scenario each coast is a front, so its value escapes the division below.
    if (!l.LandLocked && naval) DistanceFromFrontline[i] = 0;
    // Distance 0 is left out, which also avoids dividing by zero.
    if (DistanceFromFrontline[i] >= 1) {
      if (Log::Enabled)
        Log::Info(l.Name + " is " + std::to_string(DistanceFromFrontline[i]) +
                  " bases from frontline");
      LocationValue[i] /= static_cast<float>(DistanceFromFrontline[i]);
    }
    if (l.Ocean) {
      // Starts afresh at 10 points for each enemy coast in reach, so three of them make 30.
      LocationValue[i] = 0;
      atRisk[i] = false;
      for (size_t j = 0; j < n; j++)
        if (heldByOther(map[j]) && !map[j]->LandLocked && km(i, j) < seaRange)
          LocationValue[i] += 10.0f;
    }
  }

  // Sea lanes: oceans near valued oceans gain, in two passes.
  for (const float add : {3.0f, 1.0f})
    for (size_t i = 0; i < n; i++) {
      if (!map[i]->Ocean) continue;
      // Values rise in place: an ocean lifted above zero counts at once for those after it in the
      // table, so a lane can spread beyond its first neighbours within one pass.
      for (size_t j = 0; j < n; j++)
        if (map[j]->Ocean && LocationValue[j] > 0 && km(i, j) < seaRange) LocationValue[i] += add;
    }

  // Leaving here keeps the ranked lists of the previous run, though the values and distances above
  // are already new.
  if (HostileBaseCount == 0) return;

  RankedLocation.assign(n, nullptr);
  RankedLocationValue.assign(n, 0.0f);
  InNavalRange.assign(n, false);
  FriendlyLocationIndex.clear();
  FriendlyOrOceanLocationIndex.clear();
  EnemyLocationIndex.clear();
  EnemyOrOceanLocationIndex.clear();
  OceanLocationIndex.clear();
  std::vector<bool> taken(n, false);
  for (size_t r = 0; r < n; r++) {
    // An index of n means nothing has been chosen yet.
    size_t e = n;
    for (size_t i = 0; i < n; i++) {
      if (taken[i] || !(LocationValue[i] > RANKING_FLOOR)) continue;
      // The strict comparison leaves ties to the location that comes first in the table.
      if (e == n || LocationValue[i] > LocationValue[e]) e = i;
    }
    // Nothing left above the floor: the rest follow in table order, each ranked once.
    if (e == n)
      for (size_t i = 0; i < n && e == n; i++)
        if (!taken[i]) e = i;
    Location* l = map[e];
    RankedLocation[r] = l;
    if (Log::Enabled)
      Log::Info("Priority " + std::to_string(r) + ": " + l->Name + " v" + Num(LocationValue[e]));
    const int rank = static_cast<int>(r);
    RankedLocationValue[r] = LocationValue[e];
    // Stored on the location itself, where GetLocationRankedIndex reads it back.
    l->RankedIndex = rank;
    // Moves from map index e to rank r. Only own land was tested for risk, so oceans and enemy
    // land get false here and the 9999 default below.
    InNavalRange[r] = atRisk[e];
    DistanceToNearestEnemyBase[r] = nearestEnemy[e];
    taken[e] = true;
    // Oceans belong to both mixed lists. Ranks are added in rising order, so each list runs from
    // highest priority to lowest.
    if (l->Ocean) {
      FriendlyOrOceanLocationIndex.push_back(rank);
      EnemyOrOceanLocationIndex.push_back(rank);
      OceanLocationIndex.push_back(rank);
    } else if (l->Team == team) {
      FriendlyLocationIndex.push_back(rank);
      FriendlyOrOceanLocationIndex.push_back(rank);
    } else {
      EnemyLocationIndex.push_back(rank);
      EnemyOrOceanLocationIndex.push_back(rank);
    }
  }
}

// Returns -1 for a null or unranked location, so callers must check before using the result as an
// index.
int AI::GetLocationRankedIndex(const Location* l) const {
  if (!l) {
    Log::Error("Error: location '<none>'not in ranked list");
    return -1;
  }
  if (l->RankedIndex == -1) Log::Error("Error: location '" + l->Name + "'not in ranked list");
  return l->RankedIndex;
}

Location* AI::PickFromList(const std::vector<int>& list) const {
  if (list.empty()) return nullptr;
  const int i = Random::Range(0, static_cast<int>(list.size()));
  const int rank = list[static_cast<size_t>(i)];
  // Guards the table lookup against a rank that RankedLocation does not hold.
  if (rank < 0 || static_cast<size_t>(rank) >= RankedLocation.size()) return nullptr;
  return RankedLocation[static_cast<size_t>(rank)];
}

Location* AI::GetRandomFriendlyBase() const { return PickFromList(FriendlyLocationIndex); }
Location* AI::GetRandomFriendlyOrOceanBase() const {
  return PickFromList(FriendlyOrOceanLocationIndex);
}
Location* AI::GetRandomEnemyBase() const { return PickFromList(EnemyLocationIndex); }
Location* AI::GetRandomEnemyOrOceanBase() const { return PickFromList(EnemyOrOceanLocationIndex); }
Location* AI::GetRandomOceanBase() const { return PickFromList(OceanLocationIndex); }

int AI::CalculateTargetBaseSize(const Location* l, float v) const {
  const float strategic =
      l ? std::clamp(static_cast<float>(l->StrategicValue) * 0.6f, 0.0f, 100.0f) : 0.0f;
  // A value of 3 and a strategic value of 50 give 30 + 30 + 5 = 65; without a location it would be
  // 35. The strategic share is capped at 100 before the sum.
  const float t = v * 10.0f + strategic + 5.0f;
  // Held in range before it becomes a whole number, so no value is out of an int's reach.
  if (!(t >= 0.0f)) return 0;
  if (t >= 100.0f) return 100;
  return static_cast<int>(t);
}

}  // namespace ironstrait
