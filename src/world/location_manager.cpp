/*
 * Builds and serves the table of a campaign's places. Initialise numbers the places by position,
 * fills a shared distance matrix from their scene positions and makes the land and sea links
 * two-way; the distance queries, the ocean waypoint search and the spanning tree then rely on that
 * numbering and matrix. The matrix is static, so one map is in force at a time, and distance
 * queries before Initialise or after ResetStatics give infinity. Links made by the spanning tree
 * land in TempSeaRoutes and reach SeaRoute when Initialise next runs.
 */
#include "world/location_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/log.h"
#include "world/location.h"
#include "world/terrain_dictionary.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// First occurrences kept, in order.
std::vector<Location*> WithoutRepeats(const std::vector<Location*>& list) {
  std::vector<Location*> out;
  out.reserve(list.size());
  for (Location* l : list)
    if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
  return out;
}

bool Contains(const std::vector<Location*>& list, const Location* l) {
  return std::find(list.begin(), list.end(), l) != list.end();
}

// A location with neither a cached object nor an owner counts as standing at the origin, and its
// distances are measured from there.
Vector3 PositionOf(const Location* l) {
  if (l->TransformCached) return l->TransformCached->WorldPosition();
  if (l->Owner()) return l->Owner()->WorldPosition();
  return Vector3{};
}

void TakeColours(Location& l, const std::array<Colour, 4>& colours) {
  l.AxisPlayerColor = colours[0];
  l.AlliedPlayerColor = colours[1];
  l.AxisAIColor = colours[2];
  l.AlliedAIColor = colours[3];
}

}  // namespace

// The count is cleared with the matrix, so DistanceBetween rejects every index instead of reading
// an empty vector.
void LocationManager::ResetStatics() {
  Distance.clear();
  DistanceCount = 0;
  PathSearchLimit = PATH_SEARCH_LIMIT;
}

// The number alone proves nothing, as an unregistered location still holds the default 0 or an old
// number; the slot must hold this very pointer.
bool LocationManager::InTable(const Location* l) const {
  if (!l) return false;
  const int i = l->LocationManagerIndex;
  return i >= 0 && i < static_cast<int>(location.size()) && location[i] == l;
}

void LocationManager::Initialise() {
  // A hole in the table would break every per-location matrix.
  std::erase(location, nullptr);
  const int n = static_cast<int>(location.size());

  for (int i = 0; i < n; i++) {
    if (PrepareMarker) PrepareMarker(*location[i]);
    location[i]->Initialise(uman);
    // A place readied after the screen gave its colours (a saved game's, made as it loads)
    // takes them too; left at their defaults its force icons would all be drawn white.
    if (TeamColours) TakeColours(*location[i], *TeamColours);
    // The number is the row and column in Distance and half of the InTable test, so it must be set
    // before the steps below. Each place starts as a land network of its own.
    location[i]->LocationManagerIndex = i;
    location[i]->LandNetworkID = i;
  }

  Log::Info("Location count: " + std::to_string(n));

  Distance.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0f);
  DistanceCount = n;

  // Gathers a place's land links from four sources: its own list, places that list it, its extra
  // names, and places whose extra names mean it. If only B lists A, A's pass finds the reverse
  // link and gains B.
  for (int j = 0; j < n; j++) {
    Location* lj = location[j];
    std::vector<Location*> work;
    for (Location* r : lj->LandRoute)
      if (r) work.push_back(r);
    for (int k = 0; k < n; k++) {
      Distance[static_cast<size_t>(j) * n + k] = CalculateDistanceBetween(lj, location[k]);
      // Reverse links are matched by identity: a stale entry for a place the campaign left
      // out must not pass for whichever location now holds its old number.
      for (Location* r : location[k]->LandRoute)
        if (r && r == lj) work.push_back(location[k]);
    }
    for (const std::string& name : lj->ExtraLandRoutes)
      if (Location* found = GetLocation(name)) work.push_back(found);
    for (int l = 0; l < n; l++)
      for (const std::string& name : location[l]->ExtraLandRoutes)
        if (GetLocation(name) == lj) work.push_back(location[l]);
    lj->LandRoute = WithoutRepeats(work);
  }

  // The pass above already made links between table entries two-way, so what is reported here is a
  // link to a place outside the table that does not link back. The link is logged but kept.
  for (int j = 0; j < n; j++) {
    Location* lj = location[j];
    for (Location* b : lj->LandRoute) {
      if (!b) continue;
      if (!Contains(b->LandRoute, lj))
        Log::Error("Unreciprocated route from " + lj->Name + " to " + b->Name);
    }
  }

  for (int j = 0; j < n; j++) {
    Location* lj = location[j];
    for (int r : lj->SeaRegion)
      if (r == SeaRegion::REGION_ANY && !lj->LandLocked)
        Log::Error(lj->Name + " has invalid sea region!");
  }

  // Sea links to anything outside this table (a missing entry, or a place the campaign
  // left out) are dropped: the path finder numbers its nodes by table position.
  for (Location* l : location)
    std::erase_if(l->TempSeaRoutes, [this](const Location* r) { return !InTable(r); });
  // Appends while it scans, so a link can be added twice: if only B lists A, A gains B, and B's
  // turn then sees that new entry and adds A again. WithoutRepeats below drops the second copy.
  for (int j = 0; j < n; j++)
    for (int k = 0; k < n; k++)
      if (Contains(location[k]->TempSeaRoutes, location[j]))
        location[j]->TempSeaRoutes.push_back(location[k]);
  for (Location* l : location) l->SeaRoute = WithoutRepeats(l->TempSeaRoutes);
  if (RegistryReady) RegistryReady();
}

void LocationManager::SetTeamColours(const std::array<Colour, 4>& colours) {
  TeamColours = colours;
  for (Location* l : location)
    if (l) TakeColours(*l, colours);
}

// An empty name never matches, even a place that has no name, and is logged like an unknown one.
Location* LocationManager::GetLocation(const std::string& n) const {
  if (!n.empty())
    for (Location* l : location)
      if (l && l->Name == n) return l;
  Log::Error("Location not found: " + n);
  return nullptr;
}

float LocationManager::DistanceBetween(int a, int b) {
  if (a < 0 || b < 0 || a >= DistanceCount || b >= DistanceCount) {
    Log::Error("Distance asked between locations " + std::to_string(a) + " and " +
               std::to_string(b) + " outside the map of " + std::to_string(DistanceCount));
    return std::numeric_limits<float>::infinity();
  }
  return Distance[static_cast<size_t>(a) * DistanceCount + b];
}

float LocationManager::DistanceBetween(const Location* a, const Location* b) {
  if (!a || !b) return std::numeric_limits<float>::infinity();
  return DistanceBetween(a->LocationManagerIndex, b->LocationManagerIndex);
}

// Measures from the scene at the moment of the call, height included, whereas DistanceBetween
// reads the values stored by Initialise.
float LocationManager::CalculateDistanceBetween(const Location* a, const Location* b) {
  const Vector3 p = PositionOf(a);
  const Vector3 q = PositionOf(b);
  const float dx = p.x - q.x;
  const float dy = p.y - q.y;
  const float dz = p.z - q.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) * Utilities::Units2KM;
}

// Neither argument is read, so every pair passes.
bool LocationManager::CanMoveBetweenSeaRegions(const Location*, const Location*) { return true; }

Location* LocationManager::GetOceanBaseInPath(const Location* l1, const Location* l2) const {
  if (!l1 || !l2) return nullptr;
  // A detour may cost just under 300 km more than the direct way: with 1000 km direct, 1299 passes
  // and 1300 does not. Each hit lowers the limit, so the shortest detour wins and a tie keeps the
  // earlier place.
  float limit = DistanceBetween(l1, l2) + 300.0f;
  Location* best = nullptr;
  for (Location* l : location) {
    if (!l || !l->Ocean) continue;
    // The end points are skipped because an ocean end would add nothing to the direct distance and
    // so pass as its own waypoint.
    if (l->LocationManagerIndex == l1->LocationManagerIndex ||
        l->LocationManagerIndex == l2->LocationManagerIndex)
      continue;
    const float s = DistanceBetween(l1, l) + DistanceBetween(l, l2);
    if (s < limit) {
      best = l;
      limit = s;
    }
  }
  return best;
}

// An unknown name changes nothing beyond the error logged by GetLocation.
void LocationManager::SetIntelLevelIfExists(const std::string& name, int team, int intel) {
  Location* l = GetLocation(name);
  if (!l) return;
  // Every team other than the Axis is the Allies.
  l->IntelLevel[team == 0 ? 0 : 1] = static_cast<float>(intel);
}

// Needs the distances from Initialise; without them every link would be infinitely long and the
// tree would follow list order.
void LocationManager::CreateOptimizedConnections() {
  std::vector<Location*> sea;
  for (Location* l : location)
    if (l && !l->LandLocked) sea.push_back(l);
  GenerateMinimumSpanningTree(sea);
}

// Grows the tree from the first location, each time taking the shortest candidate that reaches a
// place not yet connected.
void LocationManager::GenerateMinimumSpanningTree(const std::vector<Location*>& seaLocations) {
  if (seaLocations.empty()) return;
  struct Link {
    float distance;
    long long order;  // equal distances: the earlier candidate first, so runs repeat
    Location* a;
    Location* b;
    bool operator>(const Link& o) const {
      return distance != o.distance ? distance > o.distance : order > o.order;
    }
  };
  std::priority_queue<Link, std::vector<Link>, std::greater<Link>> candidates;
  long long order = 0;
  std::vector<Location*> connected{seaLocations.front()};
  auto isConnected = [&](const Location* l) { return Contains(connected, l); };
  for (size_t i = 1; i < seaLocations.size(); i++)
    candidates.push({DistanceBetween(seaLocations.front(), seaLocations[i]), order++,
                     seaLocations.front(), seaLocations[i]});
  // A list that repeats a location can never connect every entry; running out of
  // candidates ends the tree instead of looping for ever.
  while (connected.size() < seaLocations.size() && !candidates.empty()) {
    const Link link = candidates.top();
    candidates.pop();
    // The target may have been joined by a shorter link since this one was queued. With A-B 100,
    // B-C 150, A-C 300 and D at 500 from all, A-C comes up after C is joined and is skipped.
    if (isConnected(link.b)) continue;
    connected.push_back(link.b);
    ConnectLocations(link.a, link.b);
    for (Location* l : seaLocations)
      if (!isConnected(l)) candidates.push({DistanceBetween(link.b, l), order++, link.b, l});
  }
}

// Adds both directions without looking for an existing link; repeats are removed when Initialise
// builds SeaRoute.
void LocationManager::ConnectLocations(Location* locA, Location* locB) {
  if (!locA || !locB) return;
  locA->TempSeaRoutes.push_back(locB);
  locB->TempSeaRoutes.push_back(locA);
}

namespace {

Vector3 DefaultViewPlace(const Location* l) {
  const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner();
  return o ? o->WorldPosition() : Vector3{};
}

}  // namespace

Vector3 LocationManager::GetDefaultCameraPosition() const {
  float x = 0, y = 0;
  int n = 0;
  for (const Location* l : location) {
    if (!l) continue;
    const Vector3 p = DefaultViewPlace(l);
    x += p.x;
    y += p.y;
    n++;
  }
  // An empty map has no mean; the origin is its middle.
  if (n == 0) return {0, 0, -5};
  return {x / static_cast<float>(n), y / static_cast<float>(n), -5};
}

int LocationManager::GetDefaultCameraZoom() const {
  // Starting the bounds at 0 is what keeps the origin inside the box. Places from x 40 to 104 and
  // y -10 to 20 give sides of 104 and 30, so 20.8 and a zoom of 20; an empty map gives 1.
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const Location* l : location) {
    if (!l) continue;
    const Vector3 p = DefaultViewPlace(l);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const float e = 0.2f * std::max(x1 - x0, y1 - y0);
  return std::max(static_cast<int>(e), 1);
}

void LocationManager::ResetIconColours() {
  for (Location* l : location)
    if (l) l->SetIconColour(Colour{1, 1, 1, 1});
}

}  // namespace ironstrait
