// The game object's life, the calendar and the turn cycle: opening a turn and resolving
// it, each step in its fixed place.
#include "engine/game_logic.h"

#include <cstdint>

#include "combat/aar.h"
#include "engine/computer_player.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {}  // namespace

GameLogic::GameLogic() : order(MAX_ORDERS, nullptr), owned_(MAX_ORDERS) {
  for (int i = 0; i < MAX_ORDERS; i++) freeSlots_.insert(freeSlots_.end(), i);
  GameLogicStatic = this;
}

GameLogic::~GameLogic() {
  // The game's saves end with it: one still being written is finished (a failure goes to the
  // log as it is settled), and nothing of them reaches the next game.
  TakeSaveOutcomes(true);
  if (GameLogicStatic == this) GameLogicStatic = nullptr;
}

void GameLogic::ResetStatics() { MapFolder = DataRoot::Path("maps"); }

void GameLogic::Update() {
  // A developer's switch: nothing in the game sets it.
  if (AIGo) {
    AIGo = false;
    if (ai) ai->CalculateAIOrders();
  }
}

// --- the calendar ---

void GameLogic::AdvanceTime() {
  date = date.AddDays(DisplayTimeIncrement);
  DateStatic = CalculateDateInt(0);
}

int GameLogic::CalculateDateInt(int offset) const {
  const Date d = date.AddDays(offset);
  return 12 * d.Year + d.Month - 22800;
}

bool GameLogic::DateInWindow(int targetDate, int startDate, int endDate) {
  return startDate < targetDate && targetDate <= endDate;
}

int GameLogic::GetLocationIndex(const Location* l) const {
  if (!lman || !l) return -1;
  for (size_t i = 0; i < lman->location.size(); i++)
    if (lman->location[i] == l) return static_cast<int>(i);
  return -1;
}

// --- opening a turn ---

void GameLogic::StartTurn(bool SkipAI, bool SkipFAI) {
  TraceStep("ClearOrders");
  ClearOrders();

  TraceStep("CalculateAccessibility");
  if (lman) lman->CalculateAccessibility();

  TraceStep("CountOilers");
  if (lman)
    for (Location* l : lman->location) {
      if (!l) continue;
      l->CapturedThisTurn = false;
      l->OilersPresentThisTurn = {0, 0};
    }
  // Oilers lengthen the reach of task forces and sea transports from where they lie.
  for (const Ship* s : UnitManager::Ships) {
    if (!s || s->IsSunk() || !s->Type || s->Type->Class != WarshipType::OILER) continue;
    const TaskForce* t = s->TaskForce;
    if (!t || !t->Location || !Teams::IsTeam(t->Team)) continue;
    t->Location->OilersPresentThisTurn[static_cast<size_t>(t->Team)]++;
  }

  if (AIEnabled && !SkipAI && ai) {
    TraceStep("CalculateAIOrders");
    ai->CalculateAIOrders();
  }
  if (FriendlyAI && victor < 0 && !SkipFAI && fai) {
    TraceStep("CalculateFriendlyAIOrders");
    fai->CalculateAIOrders();
  }
  if (FullIntel) {
    TraceStep("SetFullIntel");
    SetFullIntel();
  }

  TraceStep("RemoveMidgetSubmarines");
  RemoveMidgetSubmarines();
}

void GameLogic::RemoveMidgetSubmarines() {
  if (!uman) return;
  for (TaskForce* t : uman->tf) {
    if (!t) continue;
    std::erase_if(t->Ships, [](const Ship* s) {
      return s && s->Type && s->Type->Class == WarshipType::MIDGET_SUBMARINE;
    });
    if (t->Ships.empty()) {
      // A group that has spent its midget submarines leaves play; its order goes with it,
      // so no order of the table is left to a unit out of play.
      DeleteOrder(t->Order);
      uman->RemoveTaskForce(t);
    }
  }
}

// --- resolving a turn ---

void GameLogic::EndTurn() {
  Utilities::Log("======== End turn ===========");

  TraceStep("RecordOriginalTeams");
  if (lman)
    for (Location* l : lman->location)
      if (l) l->OriginalTeam = l->Team;

  TraceStep("AdvanceTime");
  AdvanceTime();

  TraceStep("NewReports");
  LocationAAR.clear();
  LocationReinforcementAAR.clear();
  if (lman) {
    for (Location* l : lman->location) {
      auto report = std::make_unique<AAR>(l);
      if (l) {
        report->DefendingTeam = l->Team;
        report->Temperature = l->Temperature;
        report->Weather = l->WeatherQuality;
      }
      LocationAAR.push_back(std::move(report));
    }
    for (Location* l : lman->location) LocationReinforcementAAR.push_back(std::make_unique<AAR>(l));
  }
  UpgradeString.clear();

  TraceStep("ResetIntelligenceAndMines");
  ResetIntelligenceAndMines();

  TraceStep("RenewMerchantTraffic");
  if (lman)
    for (Location* l : lman->location)
      if (l && Teams::IsTeam(l->Team))
        l->MerchantsRemaining = l->MerchantTraffic[static_cast<size_t>(l->Team)] * 4;
  NuclearWeaponsUsed = {0, 0};
  IndustryDamage = {0, 0};

  TraceStep("ResolveAir");
  ResolveAir();
  TraceStep("ResolveSea");
  ResolveSea();
  TraceStep("ResolveLand");
  ResolveLand();
  TraceStep("RemoveEmptyUnits");
  RemoveEmptyUnits();
  TraceStep("AddReinforcements");
  AddReinforcements();
  TraceStep("UpdateDiplomacy");
  UpdateDiplomacy();
  TraceStep("CheckVictoryConditions");
  CheckVictoryConditions();
  TraceStep("GenerateIntelligence");
  GenerateIntelligence();
  // A turn that produces a victor, and every turn after it, is not saved.
  if (victor < 0) {
    TraceStep("SaveGame");
    SaveGame();
  }
  TraceStep("AdvanceTurnNumber");
  TurnNumber++;
}

void GameLogic::ResetIntelligenceAndMines() {
  if (!lman) return;
  for (Location* l : lman->location)
    if (l) l->IntelLevel = {0, 0};
  for (Location* l : lman->location) {
    if (!l || l->Ocean) continue;
    if (Teams::IsTeam(l->Team)) {
      const size_t t = static_cast<size_t>(l->Team);
      // A later neighbour of the same team adds to the 500, so values above it arise.
      l->IntelLevel[t] = 500;
      for (Location* n : l->LandRoute)
        if (n) n->IntelLevel[t] += 2;
    } else {
      Log::Error("Location " + l->Name + " has no valid team: " + std::to_string(l->Team));
    }
    // Mines cannot be laid at ocean locations, so only these decay.
    for (size_t t = 0; t < 2; t++) {
      // Widened so a huge count from a loaded file cannot overflow.
      l->MinesPresent[t] = static_cast<int>(static_cast<int64_t>(l->MinesPresent[t]) * 95 / 100);
      l->MineThreat[t] = l->MineThreat[t] * 0.75f;
    }
  }
}

}  // namespace ironstrait
