// The path finder and the per-turn land reach of the location registry.
#include <algorithm>

#include "platform/log.h"
#include "world/location.h"
#include "world/location_manager.h"

namespace ironstrait {

// Rebuilds both reach tables from the current teams and land links, so the results go stale when
// either changes. Each location reaches at most three links out, passing only through places of
// its own team within ACCESS_RANGE_KM of the start.
void LocationManager::CalculateAccessibility() {
  const int n = static_cast<int>(location.size());
  AccessCount = n;
  // The entry for a pair sits at (from x n + to) x 2 + team slot; -1 means out of reach.
  BaseAccessible.assign(static_cast<size_t>(n) * n * 2, -1.0f);
  LandRouteExists.assign(static_cast<size_t>(n) * n, 0);
  for (int i = 0; i < n; i++) {
    BaseAccessible[(static_cast<size_t>(i) * n + i) * 2] = 0;
    BaseAccessible[(static_cast<size_t>(i) * n + i) * 2 + 1] = 0;
  }

  for (int i = 0; i < n; i++) {
    Location* s = location[i];
    auto d = [&](const Location* x) { return DistanceBetween(i, x->LocationManagerIndex); };
    auto mark = [&](const Location* x) {
      const size_t at = (static_cast<size_t>(i) * n + x->LocationManagerIndex) * 2;
      BaseAccessible[at] = BaseAccessible[at + 1] = d(x);
    };
    // Links to places outside the table have no row or column here and are passed over.
    for (Location* b : s->LandRoute) {
      if (!InTable(b)) continue;
      // Marking comes before the team test, so an enemy neighbour counts as reachable but is not
      // passed through. The stored distance is measured directly from the start, not summed along
      // the links.
      mark(b);
      LandRouteExists[static_cast<size_t>(i) * n + b->LocationManagerIndex] = 1;
      if (b->Team != s->Team || !(d(b) < ACCESS_RANGE_KM)) continue;
      for (Location* c : b->LandRoute) {
        if (!InTable(c)) continue;
        mark(c);
        if (c->Team != s->Team || !(d(c) < ACCESS_RANGE_KM)) continue;
        for (Location* e : c->LandRoute)
          if (InTable(e)) mark(e);
      }
    }
  }
}

float LocationManager::BaseAccessibleAt(int from, int to, int team) const {
  if (from < 0 || to < 0 || from >= AccessCount || to >= AccessCount) return -1;
  // With 10 locations, from 2 to 5 for team 1 reads entry (2 x 10 + 5) x 2 + 1 = 51. Any team
  // other than 0 uses the second slot.
  return BaseAccessible[(static_cast<size_t>(from) * AccessCount + to) * 2 + (team == 0 ? 0 : 1)];
}

bool LocationManager::LandRouteExistsAt(int from, int to) const {
  if (from < 0 || to < 0 || from >= AccessCount || to >= AccessCount) return false;
  return LandRouteExists[static_cast<size_t>(from) * AccessCount + to] != 0;
}

// An A* search over sea or land links, with distance to End as the estimate. The route includes
// both ends; Start equal to End gives a single entry. A forbidden End cannot be reached, while
// Start itself is not checked against the list.
std::vector<Location*> LocationManager::GetPath(Location* Start, Location* End, int Team,
                                                bool SeaMove,
                                                const std::vector<Location*>* Forbidden) {
  if (!InTable(Start) || !InTable(End)) {
    Log::Error(std::string("Path asked between places outside the map: ") +
               (Start ? Start->Name : "none") + " to " + (End ? End->Name : "none"));
    return {};
  }
  const std::vector<Location*> noneForbidden;
  const std::vector<Location*>& forbidden = Forbidden ? *Forbidden : noneForbidden;
  auto isForbidden = [&](const Location* l) {
    return std::find(forbidden.begin(), forbidden.end(), l) != forbidden.end();
  };

  const int n = static_cast<int>(location.size());
  std::vector<AStarLocation> nodes;
  // All nodes are created before any pointer to one is taken, because growth of the vector would
  // invalidate the open list and parent links.
  nodes.reserve(n);
  for (Location* l : location) nodes.emplace_back(l);
  std::vector<AStarLocation*> open;
  std::vector<unsigned char> onOpen(n, 0);
  std::vector<unsigned char> closed(n, 0);

  AStarLocation* startNode = &nodes[Start->LocationManagerIndex];
  open.push_back(startNode);
  onOpen[Start->LocationManagerIndex] = 1;

  for (int iteration = 0; !open.empty(); iteration++) {
    if (iteration == PathSearchLimit) {
      Log::Error("A* infinite loop!");
      return {};
    }
    // The earliest of equal nodes wins: a later one replaces the choice only when lower.
    size_t best = 0;
    for (size_t i = 1; i < open.size(); i++)
      if (open[i]->f < open[best]->f) best = i;
    AStarLocation* current = open[best];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
    const int ci = current->l->LocationManagerIndex;
    onOpen[ci] = 0;
    closed[ci] = 1;
    // The search stops when End is chosen as the lowest node, not when first seen, so a cheaper
    // way found meanwhile can still replace its parent.
    if (current->l == End) break;

    const std::vector<Location*>& routes = SeaMove ? current->l->SeaRoute : current->l->LandRoute;
    for (Location* next : routes) {
      // Only places of this table have a node; a stale link is never followed.
      if (!InTable(next) || isForbidden(next)) continue;
      // A land move crosses only places of its own team, but End may be held by the other side.
      if (!SeaMove && next->Team != Team && next != End) continue;
      const int ni = next->LocationManagerIndex;
      if (closed[ni]) continue;
      AStarLocation* node = &nodes[ni];
      // On land only End can incur this penalty, since other foreign places were skipped above. At
      // sea it steers routes away from foreign non-ocean places without barring them.
      const float penalty = (!next->Ocean && next->Team != Team) ? ENEMY_ENTRY_PENALTY : 0.0f;
      const float g = current->g + DistanceBetween(ci, ni) + penalty;
      const float h = DistanceBetween(End->LocationManagerIndex, ni);
      // Only a strictly cheaper earlier way is kept; on a tie the newer parent wins.
      if (onOpen[ni] && node->g < g) continue;
      node->g = g;
      node->h = h;
      node->f = g + h;
      next->f = node->f;
      node->parent = current;
      if (!onOpen[ni]) {
        open.push_back(node);
        onOpen[ni] = 1;
      }
    }
  }

  std::vector<Location*> route;
  for (AStarLocation* node = &nodes[End->LocationManagerIndex]; node != startNode;
       node = node->parent) {
    // Only the start node legitimately lacks a parent, so a null here means End was never reached.
    if (!node->parent) {
      const std::string startName =
          Start->TransformCached ? Start->TransformCached->Name : Start->Name;
      Log::Info("Failed to find path from " + startName + " to " + End->Name);
      return {};
    }
    route.push_back(node->l);
  }
  route.push_back(Start);
  std::reverse(route.begin(), route.end());
  // Written only on success; after a failed search it still holds the previous route.
  LastCalculatedPath = route;
  return route;
}

}  // namespace ironstrait
