#pragma once
// The computer opponent. One instance plays the side opposite the human player, another the
// player's computer-controlled allies. Once per turn CalculateAIOrders values and ranks every
// location, rates the forces on the map and runs its phases in a fixed order; the only things
// it changes are orders (through GameLogic::AddOrder and DeleteOrder), the rank it stores in
// every location and lines in the diagnostic log.
//
// The phases live in files of their own: the frame, the guard and the mistakes in ai.cpp, the
// rankings in ai_rankings.cpp, the strength ratings in ai_strength.cpp, the December 1941
// opening in ai_opening.cpp, the ground phases in ai_construction.cpp, ai_invasion.cpp and
// ai_retreat.cpp, the air passes in ai_air_patrols.cpp and ai_air_strikes.cpp, the task-force
// steps in ai_task_forces.cpp and ai_naval_special.cpp.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/computer_player.h"

namespace ironstrait {

class Division;
class GameLogic;
class Location;
class LocationManager;
class Order;
class TaskForce;
class Unit;
class UnitManager;

// What one planning run works out and shares between its phases. Made afresh at the start of
// every run; nothing outside the opponent reads it.
struct AIRunState {
  // Per division slot: the division's combat rating; for other teams' divisions with their
  // entrenchment.
  std::vector<float> DivisionRating;
  // Per rank: the own divisions' ratings, each truncated before adding.
  std::vector<float> FriendlyGroundStrength;
  // Per team and rank: the truncated ratings of that team's divisions.
  std::array<std::vector<int>, 2> GroundStrength;
  // Per rank: fighter strength of own squadrons, gun power of own task forces, of every other
  // team's task forces, and of those that are not submarines only.
  std::vector<float> FriendlyAAStrength;
  std::vector<float> FriendlyNavalPower;
  std::vector<float> EnemyNavalPower;
  std::vector<float> EnemySurfaceNavalPower;
  // The positive ground surpluses of own locations whose nation is at war.
  float TotalExcessStrength = 0;
  // Per rank: attacks ordered against the location this turn.
  std::vector<int> AttackCount;
  // Per rank: ground strength ordered to attack it; -1 marks a target given up this turn.
  std::vector<float> InvasionAllocation;
  int InvasionCapacity = 0;
  int InvasionsPlanned = 0;
};

// The orders one run handed to the turn engine, for the runner's checks.
struct AIOrderTally {
  int Given = 0;     // AddOrder calls
  int Accepted = 0;  // of them, those it accepted
  // Every order AddOrder accepted in the run (a later one of the same unit replaces the first).
  std::unordered_set<const Order*> Placed;
  // The same orders in the sequence they were accepted.
  std::vector<const Order*> Sequence;
  // Wall-clock time of the run, for the runner's timing; never read by the game.
  double Milliseconds = 0;
};

class AI : public ComputerPlayer {
 public:
  // Unit kinds for NationCanReinforce.
  static constexpr int TYPE_GROUND = 1;
  static constexpr int TYPE_AIR = 2;
  static constexpr int TYPE_SEA = 3;
  // Difficulty levels.
  static constexpr int EASY = 0;
  static constexpr int MEDIUM = 1;
  static constexpr int HARD = 2;

  // The turn engine; the unit and location registries are reached through it. The opponent
  // reads the game through it and changes it only with AddOrder and DeleteOrder.
  GameLogic* Game = nullptr;

  // team, OtherTeam, ScenarioAggression, Difficulty, MistakeChance and Historical are the
  // port's settings (ComputerPlayer).

  // Per location (registry index): the value of each location to this side.
  std::vector<float> LocationValue;
  // Per location: land steps to the front, 0 to 18.
  std::vector<int> DistanceFromFrontline;
  // Per rank: an own land location at risk of invasion from the sea.
  std::vector<bool> InNavalRange;
  // Per rank: km from an own land location to the nearest land location of another team; 9999
  // for every other location.
  std::vector<float> DistanceToNearestEnemyBase;
  // Land locations held by another team.
  int HostileBaseCount = 0;
  // Every location, highest value first, and the value at each rank.
  std::vector<Location*> RankedLocation;
  std::vector<float> RankedLocationValue;
  // Lists of ranks, in rank order.
  std::vector<int> FriendlyLocationIndex;         // own land locations
  std::vector<int> FriendlyOrOceanLocationIndex;  // own land locations and oceans
  std::vector<int> EnemyLocationIndex;            // land locations not held by this side
  std::vector<int> EnemyOrOceanLocationIndex;     // those and oceans
  std::vector<int> OceanLocationIndex;            // oceans
  // Per rank: own ground strength, fighter strength and naval gun power over what the location
  // needs (negative: a deficit). Other teams' ranks hold 0.
  std::vector<float> ExcessStrength;
  std::vector<float> ExcessAA;
  std::vector<float> ExcessNavalPower;
  // Boldness by date, 0.1 to 2.
  float AggressionFactor = 1.0f;
  // Weight of the bonus for enemy locations bordering own territory.
  float AntiBorderGore = 1.0f;

  // Called with the name of every phase of a run as it begins, so the order can be followed.
  std::function<void(std::string_view)> Trace;
  // The orders of the last run.
  AIOrderTally LastRunOrders;

  // The ground orders placed since the game began, by the phase that gave them and by order
  // code, for the runner's report (a move to where a division stands places none). Attacks
  // later called off count under GROUND_CANCELLED as well as under GROUND_INVASION.
  enum GroundOrderKind {
    GROUND_CONSTRUCTION,
    GROUND_PARADROP,
    GROUND_REINFORCE,
    GROUND_INVASION,
    GROUND_STAGING,
    GROUND_CANCELLED,
    GROUND_RETREAT,
    GROUND_REBUILD,
    GROUND_JOIN,
    GROUND_REDISTRIBUTE,
    GROUND_FRONTLINE,
    GROUND_SAIL,
    GROUND_KIND_COUNT
  };
  static const char* GroundOrderKindName(int kind);
  std::array<int, GROUND_KIND_COUNT> GroundOrdersByKind{};
  // Indexed by Order::ORDER_MOVE_GROUND, ORDER_PARADROP and ORDER_MOVE_SEATRANSPORT (1 to 3).
  std::array<int, 4> GroundOrdersByCode{};

  // The scene start: the opposing team follows from this one.
  void Start();

  // One planning run: every order of this side for the coming turn.
  void CalculateAIOrders() override;
  // True when a draw of 0..99 falls below MistakeChance.
  bool MistakeMade();
  // The mistake draw for a unit about to be given its orders: on a botch it logs that the
  // unit gets none ("AI makes mistake - <name> <what>") and is passed over.
  bool MissesOrders(const Unit& u, std::string_view what);
  // Gives the order only when it changes no nation's diplomatic standing: a neutral's unit
  // never attacks and nobody attacks a neutral. True when the turn engine recorded it.
  bool AddOrderIfPossible(Unit* u, Location* b, int type);

  // --- rankings ---
  // Values and ranks every location.
  void UpdateRankings();
  // The location's rank; -1, with an error in the log, for one no ranking has reached.
  int GetLocationRankedIndex(const Location* l) const;
  // A random location from one of the rank lists; null when the list is empty.
  Location* GetRandomFriendlyBase() const;
  Location* GetRandomFriendlyOrOceanBase() const;
  Location* GetRandomEnemyBase() const;
  Location* GetRandomEnemyOrOceanBase() const;
  Location* GetRandomOceanBase() const;
  // The infrastructure level, 0 to 100, wanted at own base l whose ranked value is v.
  int CalculateTargetBaseSize(const Location* l, float v) const;

  // --- historical limits (with the construction phase) ---
  // Whether a nation's units of the given kind may be sent to l.
  bool NationCanReinforce(int UnitNationality, const Location* l, int UnitType) const;

  // The share of hitpoints left on a task force's afloat ships; none when no ship is afloat, so
  // that no threshold is ever met by a task force with nothing left to repair or risk.
  static std::optional<float> AfloatDamagePercentage(const TaskForce& t);

 protected:
  AIRunState Run;

  // The run itself, timed by CalculateAIOrders.
  void Plan();

  // --- the steps of a run, in the order CalculateAIOrders takes them ---
  // The date's boldness, when the campaign follows the historical war declarations.
  void UpdateAggressionFactor();
  // Deletes this side's orders of last turn, leaving the human player's and the other side's.
  void RemoveOwnOrders();
  // Division ratings, fighter and naval strength per location, and the excess figures.
  void CalculateStrength();
  // The scripted surprise attacks of 7 December 1941, for the Axis.
  void December1941Attacks();
  // Construction divisions to own bases whose infrastructure lags behind their value.
  void SendConstructionTroops();
  // Airborne divisions onto weakly held, almost surrounded enemy locations.
  void SendParatroops();
  // One division each to own locations near the front that lack strength.
  void ReinforceFrontline();
  // Seaborne and overland attacks on enemy locations, within this turn's capacity.
  void PlanInvasions();
  // Weak divisions in enemy-held locations fall back.
  void RetreatWeakDivisions();
  // Construction divisions whose base is built up move on.
  void RedistributeConstructionTroops();
  // Spare divisions join battles in neighbouring locations.
  void JoinBattles();
  // Surplus divisions move to locations that need them.
  void RedistributeSurplusDivisions();
  // Spare divisions move toward the front by land.
  void MoveTowardFrontline();
  // Spare divisions sail toward the front.
  void SailTowardFrontline();

  // --- the ground phases' own helpers ---
  // AddOrderIfPossible for a division, counted under its kind when it places an order.
  bool GiveGroundOrder(int kind, Division* d, Location* b, int type);
  // A division of this side without an order whose nation the human player does not command.
  bool IsFreeDivision(const Division* d) const;
  // The computer's movement test: below 0 the move is allowed (Utilities::MOVEMENT_LAND, or
  // MOVEMENT_SEA by sea transport), above 0 it is refused.
  int MovementTest(const Division* d, Location* dest, bool allowSea) const;
  // One target of the invasion loop, from its checks to its allocation passes.
  void PlanInvasionOf(int rank);
  // The division for one allocation pass: a direct attack, or a move to the staging base.
  struct InvasionChoice {
    Division* division = nullptr;
    int movement = 0;  // the movement test's answer for the chosen move
    bool staging = false;
  };
  InvasionChoice ChooseInvasionDivision(Location* target, Location* staging, float required,
                                        bool allowSea) const;
  // Calls the attack on the target off: its orders cancelled, the target given up this turn.
  void AbandonInvasion(int rank);
  // Targets the history books keep out of reach at this date.
  bool InvasionBanned(const Location* target) const;

  // The air phase: its eleven passes over the squadron table, in order.
  void AirPhase();
  void FighterPatrolsAndReinforcingRebases();  // pass 1
  void KamikazeAtOwnBase();                    // pass 2
  void SupportLandings();                      // pass 3
  void CarrierNavalStrikes();                  // pass 4
  void AerialMinelaying();                     // pass 5
  void Reconnaissance();                       // pass 6
  void GroundStrikes();                        // pass 7
  void NavalStrikes();                         // pass 8
  void RebaseTowardValuableBases();            // pass 9
  void StrategicBombing();                     // pass 10
  void Escorts();                              // pass 11

  // The task-force phase: its sixteen steps, in order.
  void TaskForcePhase();
  void CarrierReplenishment();             // step 1
  void HomeForSupplyOrRepair();            // step 2
  void BombardByChance();                  // step 3
  void RescueThreatenedTroops();           // step 4
  void InvasionSupport();                  // step 5
  void FurtherInvasionSupport();           // step 6
  void SeaMinelaying();                    // step 7
  void Minesweeping();                     // step 8
  void DefendOwnLocations();               // step 9
  void ConvoyAttacks();                    // step 10
  void ReturnToRearm();                    // step 11
  void BombardOnTheSpot();                 // step 12
  void MoveToValuableLocations();          // step 13
  void SailTowardFrontLineTaskForces();    // step 14
  void SubmarineDefaultConvoyAttacks();    // step 15
  void OilersToTaskForcesShortOfSupply();  // step 16

  // --- helpers the phases share ---
  // GameLogic::AddOrder, counted in LastRunOrders. The scripted opening calls it directly.
  bool GiveOrder(Unit* u, Location* b, int type);
  // The human player (player 0) commands the nation.
  static bool IsPlayerControlled(int nationality);
  const GameLogic& game() const { return *Game; }
  const UnitManager* units() const;
  const LocationManager* locations() const;

 private:
  void TraceStep(std::string_view step) const {
    if (Trace) Trace(step);
  }
  Location* PickFromList(const std::vector<int>& list) const;
};

}  // namespace ironstrait
