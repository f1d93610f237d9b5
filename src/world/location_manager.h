#pragma once
// The registry of the current campaign's locations: one table in a fixed order whose
// positions are the locations' identities, the distance matrix, two-way routes, look-ups
// by name, the path finder and the per-turn land reach.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ironstrait {

class Location;
class UnitManager;

// One node of a path search.
struct AStarLocation {
  float f = 0;
  float g = 0;
  float h = 0;
  AStarLocation* parent = nullptr;
  Location* l = nullptr;

  explicit AStarLocation(Location* loc) : l(loc) {}
};

class LocationManager : public Component {
 public:
  // Searches give up after this many iterations.
  static constexpr int PATH_SEARCH_LIMIT = 10000;
  // The cap in force; tests lower it to reach the cap on a small map.
  static inline int PathSearchLimit = PATH_SEARCH_LIMIT;
  // Land reach passes only through own locations closer than this to the source, in km.
  static constexpr float ACCESS_RANGE_KM = 1200;
  // Cost in km of entering a land location of another team.
  static constexpr float ENEMY_ENTRY_PENALTY = 200;

  SceneObject* LocationParent = nullptr;
  std::vector<Location*> location;
  std::array<Location*, 2> TeamCapital{nullptr, nullptr};

  // Straight distances in km, row-major N x N, for the whole program until the next
  // set-up. Read through DistanceBetween.
  static inline std::vector<float> Distance;
  static inline int DistanceCount = 0;

  // The last route found, start first; empty when the last successful search is unset.
  std::vector<Location*> LastCalculatedPath;
  bool Initialised = false;
  UnitManager* uman = nullptr;

  // Land reach per [from, to, team], flat: (from * N + to) * 2 + team. -1 = not reachable.
  std::vector<float> BaseAccessible;
  // Direct land routes per [from, to], flat: from * N + to.
  std::vector<unsigned char> LandRouteExists;
  // N of the two per-turn matrices (0 until CalculateAccessibility has run).
  int AccessCount = 0;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LocationManager>(*this);
  }

  void Initialise();
  // --- the map's markers ---
  // Run on every location just before it is readied, so the screen can hand it the marker
  // template and its pictures; unset without a drawn map.
  std::function<void(Location&)> PrepareMarker;
  // Run when Initialise has set the table up, so the screen can draw over the new places
  // (its front-line shading); unset without a drawn map.
  std::function<void()> RegistryReady;
  // Every marker's team icons back to white.
  void ResetIconColours();
  // The map's default view: the mean position of every place (ocean areas too) at z -5,
  // and a zoom of a fifth of the larger side of the box round the places and the origin,
  // truncated, at least 1.
  Vector3 GetDefaultCameraPosition() const;
  int GetDefaultCameraZoom() const;
  // The side colours the screen draws with, pushed in by the screen: the Axis player, the
  // Allied player, the Axis computer, the Allied computer. Every location takes them, and
  // so does every location readied later (a saved game's places, made as it loads).
  void SetTeamColours(const std::array<Colour, 4>& colours);
  // The colours pushed in last; none until the screen has pushed any.
  std::optional<std::array<Colour, 4>> TeamColours;

  // The first location named exactly `n`; logs "Location not found: " and returns null.
  Location* GetLocation(const std::string& n) const;

  // Km between two registry positions; an index outside the matrix logs an error and
  // gives infinity, so no range test passes on an unknown distance.
  static float DistanceBetween(int a, int b);
  static float DistanceBetween(const Location* a, const Location* b);
  // Km from the two locations' positions in the scene.
  static float CalculateDistanceBetween(const Location* a, const Location* b);
  static bool CanMoveBetweenSeaRegions(const Location* a, const Location* b);

  Location* GetOceanBaseInPath(const Location* l1, const Location* l2) const;
  void SetIntelLevelIfExists(const std::string& name, int team, int intel);

  // Joins every location with sea access by a shortest spanning tree of sea links; a tool
  // for preparing map data.
  void CreateOptimizedConnections();
  void GenerateMinimumSpanningTree(const std::vector<Location*>& seaLocations);
  static void ConnectLocations(Location* locA, Location* locB);

  // Whether a route entry is a location of this table (a link to a place the campaign
  // left out is not).
  bool InTable(const Location* l) const;

  void CalculateAccessibility();
  float BaseAccessibleAt(int from, int to, int team) const;
  bool LandRouteExistsAt(int from, int to) const;

  // The route from Start to End, both included, or an empty list when there is none.
  std::vector<Location*> GetPath(Location* Start, Location* End, int Team, bool SeaMove,
                                 const std::vector<Location*>* Forbidden = nullptr);

  static void ResetStatics();
};

}  // namespace ironstrait
