// The order of the sea phase, the sea-defence grid, the bookkeeping of a sunk ship, and the
// report look-up every step of the phase shares.
#include "combat/sea_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "combat/aar.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

void GameLogic::ResolveSea() {
  SeaPhase phase(*this);
  phase.Run();
}

// Only the casualty tallies change here; the ship is not taken out of its task force. A lost
// submarine with a crew of 50 adds 50 to both the total and the sailor count, and 1 to the ships.
void GameLogic::AddSeaLoss(TaskForce* tf, Ship* ship) {
  // The type supplies the crew figure, so a ship without one is not counted at all.
  if (!tf || !ship || !ship->Type) return;
  const size_t team = static_cast<size_t>(TeamIndex(tf->Team));
  // A submarine takes its whole crew down with it; a surface ship saves some of its men.
  const int crew = ship->Type->Submarine ? ship->Type->Crew : Random::Range(0, ship->Type->Crew);
  GameLimits::Count(TotalCasualties[team], crew);
  GameLimits::Count(SailorCasualties[team], crew);
  GameLimits::Count(ShipCasualties[team], 1);
}

AAR* SeaReport(GameLogic& game, Location* l) {
  if (!l) return nullptr;
  const int i = l->LocationManagerIndex;
  if (i < 0) return nullptr;
  const size_t idx = static_cast<size_t>(i);
  // A slot can be missing in two ways, beyond the end of the list or present but empty, and both
  // lead to a new report.
  if (idx >= game.LocationAAR.size() || !game.LocationAAR[idx]) {
    // Only a registry location may get a report, and only at its own position.
    if (!game.lman || idx >= game.lman->location.size() || game.lman->location[idx] != l)
      return nullptr;
    // The list only ever grows here. Slots opened on the way stay empty until asked for, and
    // report pointers handed out earlier stay good, because the list holds owning pointers and the
    // reports themselves do not move.
    if (game.LocationAAR.size() <= idx) game.LocationAAR.resize(idx + 1);
    Log::Warning("No report for " + l->Name + " this turn; a new one is made");
    game.LocationAAR[idx] = std::make_unique<AAR>(l);
    game.LocationAAR[idx]->DefendingTeam = l->Team;
    game.LocationAAR[idx]->Temperature = l->Temperature;
    game.LocationAAR[idx]->Weather = l->WeatherQuality;
  }
  return game.LocationAAR[idx].get();
}

// Written as "not above zero" so that NaN gives 0 as well.
int WholeLoss(float v) {
  if (!(v > 0)) return 0;
  // The largest int rounds up to 2147483648 as a float, so this test catches every value the cast
  // could not hold. Below it, 3.9 becomes 3.
  if (v >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(std::floor(v));
}

// Ask for the figure before the men are taken off the division, as ApplyShipfireLosses does.
std::string MoraleFigure(Division* d, int men) {
  return TextFormat::N0(d->MoraleLossFromCasualties(men, Unit::MORALE_LOSS_BOMBARDMENT));
}

void RecordShipSunk(AAR& R, Ship* ship, int taskForceSlot) {
  // The report's loss adder also puts the ship into its task force's record; adding it there
  // a second time would show the sinking twice in the replay.
  R.AddLoss(ship);
  for (const auto& record : R.InvolvedTaskForce) {
    // Only the first record of the slot is examined. If the force has no record in this report,
    // nothing is added to the replay.
    if (record->Index != taskForceSlot) continue;
    const auto& lost = record->ShipLosses;
    if (std::find(lost.begin(), lost.end(), ship) == lost.end())
      R.AddInvolvedTaskForceLosses(ship, taskForceSlot);
    break;
  }
}

SeaPhase::SeaPhase(GameLogic& game) : game_(game) {
  const size_t locations = game.lman ? game.lman->location.size() : 0;
  SeaDefences.assign(locations, {false, false});
  const size_t slots = game.uman ? game.uman->tf.size() : 0;
  // At least MAX_TFS flags are kept even when the table is shorter, so a slot added to it during
  // the phase still has one.
  Withdrawn.assign(std::max(slots, static_cast<size_t>(UnitManager::MAX_TFS)), false);
}

void SeaPhase::Run() {
  if (!game_.lman || !game_.uman) {
    Log::Error("Sea phase skipped: no map or unit registry");
    return;
  }
  // Must come before any sailing: the grid shows who held which waters at the start, and forces
  // that leave or arrive later do not change it.
  BuildSeaDefences();
  MoveTaskForces();
  AddNavalIntelligence();
  SetTorpedoAllowance();
  FightNavalBattles();
  // Taken after the battles and before the first shelling. Bombard and AttackDivisionsAtSea both
  // draw on it, so taking it again between them would let warships exceed the half.
  TakeNavalLossBudget();
  Bombard();
  // Follows the battles because a force marked as withdrawn there neither raids nor lays mines.
  RaidConvoysAndLayMines();
  AttackDepartingTroopships();
  MoveOrderedUnits();
  AttackDivisionsAtSea();
  SinkMerchantsOnMines();
  SweepMines();
}

// A location outside the registry or beyond the grid counts as undefended.
bool SeaPhase::Defended(const Location* l, int team) const {
  if (!l || l->LocationManagerIndex < 0) return false;
  const size_t i = static_cast<size_t>(l->LocationManagerIndex);
  return i < SeaDefences.size() && SeaDefences[i][static_cast<size_t>(TeamIndex(team))];
}

bool SeaPhase::IsWithdrawn(int slot) const {
  // The sign is tested before the cast, since a negative slot would turn into a huge index.
  return slot >= 0 && static_cast<size_t>(slot) < Withdrawn.size() &&
         Withdrawn[static_cast<size_t>(slot)];
}

void SeaPhase::BuildSeaDefences() {
  for (TaskForce* t : game_.uman->tf) {
    if (!t || !t->Exists || t->Ships.empty() || !t->Location) continue;
    // A force ordered away defends nothing, even before it sails.
    if (t->Order && t->Order->Location != t->Location) continue;
    const int i = t->Location->LocationManagerIndex;
    if (i < 0 || static_cast<size_t>(i) >= SeaDefences.size()) continue;
    // One force is enough, and both teams may hold the same waters at once.
    SeaDefences[static_cast<size_t>(i)][static_cast<size_t>(TeamIndex(t->Team))] = true;
  }
  for (size_t i = 0; i < game_.lman->location.size(); i++) {
    const Location* l = game_.lman->location[i];
    if (!l || i >= SeaDefences.size()) continue;
    Utilities::Log("Sea Defences at " + l->Name + ": " + TextFormat::Bool(SeaDefences[i][0]) +
                   ", " + TextFormat::Bool(SeaDefences[i][1]));
  }
}

// With two players every report counts, and with one player so does any work by that player's
// team. Otherwise the work is the other side's, and it counts only if an enemy division or task
// force stands at L.
bool SeaPhase::MineWorkInteresting(const Location* L, int team) const {
  if (GameLogic::PlayerCount >= 2 || team == GameLogic::PlayerTeam[0]) return true;
  const int other = Utilities::OtherTeam(TeamIndex(team));
  for (const Division* d : game_.uman->dvn)
    if (d && d->Exists && d->Location == L && d->Team == other) return true;
  for (const TaskForce* t : game_.uman->tf)
    if (t && t->Exists && t->Location == L && t->Team == other) return true;
  return false;
}

}  // namespace ironstrait
