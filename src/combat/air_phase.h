#pragma once
// The air phase of a turn, the first thing an end of turn resolves: squadrons fly out to
// their targets, idle fighters patrol their bases, opposing patrols duel, patrols intercept
// the missions flown to them, the missions strike, paratroopers jump, aircraft over a
// location attack the troops moving in, and every survivor comes home with its losses.
// GameLogic::ResolveAir runs one AirPhase from start to end; the tables below live only
// for that call. Each step is public so a test can drive it on its own.
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ironstrait {

class AAR;
class Division;
class GameLogic;
class Location;
class Ship;
class Squadron;
class TaskForce;
class Unit;

class AirPhase {
 public:
  // What ground strikes may still destroy of one division in this phase.
  struct StrikeCap {
    int men = 0;
    int tanks = 0;
    int guns = 0;
  };

  explicit AirPhase(GameLogic& game);

  // Every step in its fixed order.
  void Run();

  // 1. Fuel, departure to the target, automatic patrols, intelligence.
  void SetUp();
  // 2. Opposing combat air patrols fight over each location.
  void FlyCombatAirPatrols();
  // 3. Patrols intercept the missions flown to the location they guard.
  void InterceptMissions();
  // 4. Half of every division is all that ground strikes may take this phase.
  void BuildStrikeCaps();
  // 5. Every squadron that can still fly its mission does, in slot order.
  void FlyMissions();
  void FlyMission(Squadron* s);
  // 6. The closing steps.
  void InterceptParadrops();
  void LandParatroopers();
  void StrikeMovingTroops();
  void ApplyLossesAndReturnToBase();

  // The missions, each for one squadron at its target.
  void FlyReconnaissance(Squadron* s);
  void FlyStrategicBombing(Squadron* s);
  void FlyGroundStrike(Squadron* s);
  // The ground strike's raid on the enemy squadrons based at or flying over the target.
  void RaidAirfields(Squadron* s);
  void FlyNavalStrike(Squadron* s);
  void FlyKamikaze(Squadron* s);
  void FlyMerchantStrike(Squadron* s);
  void LayMines(Squadron* s);
  void DropNuclearBomb(Squadron* s);

  // --- working state, by squadron slot or division slot ---
  std::vector<Location*> HomeBase;
  std::vector<int> AirLosses;
  std::vector<StrikeCap> Cap;

  // Strength less this phase's air losses; 0 for a squadron outside the tables.
  int OnHand(const Squadron* s) const;
  // At least one aircraft on hand and not grounded.
  bool CanFly(const Squadron* s) const;
  int LossesOf(const Squadron* s) const;
  void AddLosses(const Squadron* s, int n);
  Location* HomeOf(const Squadron* s) const;

  // FATE_LOSS when more than three quarters of the squadron are lost, else `otherwise`.
  int LossFate(const Squadron* s, int otherwise) const;

 private:
  GameLogic& game_;

  // The squadrons this phase moves: in their slot, in play, with a type and a place.
  Squadron* Active(size_t slot) const;
  // The slots of the active squadrons, in slot order, by the registry number of the place
  // they are over now. Places stand still within each step that meets opponents there, so a
  // step takes this once and looks only at the squadrons sharing a place.
  std::vector<std::vector<size_t>> SlotsByPlace() const;
  // The slots over place l in such a table; empty for a place no squadron is over.
  static std::span<const size_t> SlotsAt(const std::vector<std::vector<size_t>>& byPlace,
                                         const Location* l);
  // Of those, the slots of squadrons of another team than `team`, in slot order, made once per
  // place and team into `cache`: a side with tens of thousands of squadrons over one place
  // never walks all of its own for each of them.
  using OpponentSlots = std::map<std::pair<int, int>, std::vector<size_t>>;
  const std::vector<size_t>& OpponentsAt(const std::vector<std::vector<size_t>>& byPlace,
                                         OpponentSlots& cache, const Location* l, int team) const;
  // A division still in its registry slot, or nullptr: units removed earlier are skipped.
  Division* LiveDivision(Unit* u) const;
  // The division of order slot j when the order has this code and its division is in play.
  Division* OrderedDivision(size_t j, int code, Location** target) const;
  void Record(Squadron* s, AAR* r, int role, int fate, bool merchant = false);
  void History(AAR* r, const std::string& line);
  // A ship sunk from the air, into the casualty totals and its task force's report.
  void RecordSinking(TaskForce* t, Ship* ship);
  // The moving task force outruns the strike; logs its escape when it had been seen.
  bool Escapes(TaskForce* t, Squadron* s, bool detected);
  int Flak(TaskForce* t, Squadron* s, float q);
  // One naval-strike attack on T; false when T dived and no further attack is made.
  bool AttackShip(Squadron* s, TaskForce* t, bool submarineGroup, float F);
};

// The report of a location this turn, made on the way when missing; nullptr only for a
// place outside the registry's numbering.
AAR* AirReport(GameLogic& game, const Location* l);

// Same place by registry number; false when either is missing.
bool SamePlace(const Location* a, const Location* b);

// A fighter or fighter-bomber squadron.
bool IsFighter(const Squadron* s);

}  // namespace ironstrait
