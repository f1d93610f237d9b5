#pragma once
// The sea phase of a turn, and every movement the air phase leaves undone: task forces sail
// and are stopped by enemy fleets, fleets that meet fight, minefields strike and are swept,
// warships bombard, raid convoys and attack troopships, divisions move by land and sea and
// squadrons rebase. GameLogic::ResolveSea runs one SeaPhase from start to end; its working
// state (the sea-defence grid, the withdrawal flags, the naval loss budget) lives only for
// that call. Each step is public so a test can drive it on its own.
#include <array>
#include <string>
#include <vector>

#include "world/teams.h"

namespace ironstrait {

class AAR;
class Division;
class GameLogic;
class Location;
class Order;
class Ship;
class TaskForce;

class SeaPhase {
 public:
  // Losses warships may still inflict on one division this turn.
  struct NavalLossBudget {
    int men = 0;
    int tanks = 0;
    int guns = 0;
  };

  explicit SeaPhase(GameLogic& game);

  // Every step in its fixed order; each completes before the next starts.
  void Run();

  // 1. Which team holds which waters with warships, fixed before anything sails.
  void BuildSeaDefences();
  // 2. Task forces sail slot by slot, are stopped by enemy waters on the way, run the
  //    minefield where they arrive and launch midget submarines.
  void MoveTaskForces();
  // 3. Fleets, and submarines above all, see what is around them.
  void AddNavalIntelligence();
  // 4. The turn's torpedoes, then a battle wherever both teams have ships.
  void SetTorpedoAllowance();
  void FightNavalBattles();
  void FightNavalBattle(Location* L);
  // 5. Bombardment of land locations; takes the naval loss budget first.
  void TakeNavalLossBudget();
  void Bombard();
  // 6. Convoy raids and sea minelaying, in one pass over the task forces.
  void RaidConvoysAndLayMines();
  // 7. Troopships attacked as they leave port, and the port's minefield.
  void AttackDepartingTroopships();
  // 8. Sea transports, land moves and rebasing, in order-table order.
  void MoveOrderedUnits();
  // 9. Task forces at ocean locations attack enemy divisions carried there.
  void AttackDivisionsAtSea();
  // 10. Merchant ships of a location's holder lost to enemy mines.
  void SinkMerchantsOnMines();
  // 11. Every task force with sweepers clears enemy mines where it stands.
  void SweepMines();

  // One convoy raid and one minelaying by the task force of slot `slot`.
  void RaidConvoys(TaskForce* t, int slot);
  void LayMines(TaskForce* t, int slot);

  // --- working state ---
  // [location index][team]: the team held the location with warships when the phase began.
  std::vector<std::array<bool, 2>> SeaDefences;
  // Per task-force slot: the force dived, withdrew or retreated from a battle this turn.
  std::vector<bool> Withdrawn;
  // Per division slot; empty until the bombardment step takes it.
  std::vector<NavalLossBudget> Budget;

  bool Defended(const Location* l, int team) const;
  bool IsWithdrawn(int slot) const;

 private:
  GameLogic& game_;
  bool budgetTaken_ = false;

  void MoveTaskForce(TaskForce* t);
  void LaunchMidgetSubmarines(TaskForce* t);
  void MoveBySea(Division* d, Order* o);
  void MoveByLand(Division* d, const Order* o);
  // Whether a mine-laying or sweeping report is worth reviewing.
  bool MineWorkInteresting(const Location* L, int team) const;
  NavalLossBudget* BudgetOf(const Division* d);
};

// The report of a location this turn, or nullptr for a location outside the registry.
// Missing reports of registry locations are made on the way, so a step never writes to
// nothing.
AAR* SeaReport(GameLogic& game, Location* l);

// A sunk ship into the report and into its task force's replay record, each once.
void RecordShipSunk(AAR& R, Ship* ship, int taskForceSlot);

// Team number as an index of a per-team pair: anything other than the Axis is the Allies.
inline int TeamIndex(int team) { return Teams::Slot(team); }

// A loss worked out in floats, truncated to a whole count and kept within an int; nothing
// for a figure that is not above zero.
int WholeLoss(float v);

// The morale a division loses to warships' fire costing it `men`, as the whole percent a
// report line shows.
std::string MoraleFigure(Division* d, int men);

}  // namespace ironstrait
