#pragma once
// The working state of one production step between turns, and the sub-steps that the
// reinforcement step runs in its fixed order. Each sub-step lives with its own rules
// (purchases.cpp, upkeep.cpp); only the production step calls them.
#include <array>
#include <memory>
#include <vector>

namespace ironstrait {

class AAR;
class GameLogic;
class Location;

// Computed once at the start of the step, before anything arrives.
struct ProductionState {
  // Industry left after this turn's damage, never below 0, by team.
  std::array<int, 2> NetIndustry{0, 0};
  // Men of each team standing at each location, by registry position.
  std::vector<std::array<int, 2>> GroundStrength;
};

// The report of a location in one of the game's per-location report tables; null when the
// location has no report there (a table built for another map, or no location).
AAR* ReportAt(const std::vector<std::unique_ptr<AAR>>& reports, const Location* l);

// Men of each team at each location, from the registry as it stands.
std::vector<std::array<int, 2>> BuildGroundStrength(const GameLogic& game);

// True for the two side numbers a per-team array can be indexed by.
inline bool IsSide(int team) { return team == 0 || team == 1; }

// Points a refill of cost r costs the nation: r over its reinforcement rate, halves to even.
int ReplenishmentCost(int r, int nationality);
// Points a bought division costs at a location of the nation, before truncation.
float DivisionPrice(int nationality);

void RandomPurchases(GameLogic& game, const ProductionState& state);
void RandomTaskForces(GameLogic& game, const ProductionState& state);
void RaiseGuerrillas(GameLogic& game);
void ReplenishSquadrons(GameLogic& game, const ProductionState& state,
                        std::vector<int>& airGroupCount);
void SupplyAndRepairShips(GameLogic& game, const ProductionState& state,
                          const std::vector<int>& airGroupCount);
void CountOilers(GameLogic& game);
void UpgradeAircraft(GameLogic& game);

}  // namespace ironstrait
