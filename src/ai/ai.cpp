/*
 * Runs one turn of planning for a side and holds the order-giving helpers its phases share.
 * CalculateAIOrders clears the run's state and hands over to Plan, which drops the side's old
 * orders, ranks the locations, measures strength against those ranks, and then takes the ground,
 * air and task-force phases in turn. The phases pass results on through Run and the per-rank
 * tables, so their sequence matters. AddOrderIfPossible checks diplomacy and passes the order to
 * GiveOrder, which calls the turn engine and keeps the tally.
 */
#include "ai/ai.h"

#include <chrono>
#include <string>

#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// A nation's standing; anything that is not a nation stands as the table's lookup says.
int StandingOf(int nation) {
  // The range is tested before the cast, because a negative number turned into size_t would index
  // far past the table.
  if (nation >= 0 && nation < Nations::NATION_COUNT)
    return Nations::DiplomaticStatus[static_cast<size_t>(nation)];
  return Nations::GetDiplomaticStatus(nation);
}

}  // namespace

// Team 0 gets 1 and team 1 gets 0. A planning run does not set this itself.
void AI::Start() { OtherTeam = (team + 1) % 2; }

void AI::CalculateAIOrders() {
  // Both are cleared before the check on Game, so a run without a turn engine leaves an empty
  // tally and not the previous run's.
  Run = AIRunState{};
  LastRunOrders = AIOrderTally{};
  if (!Game) return;
  const auto started = std::chrono::steady_clock::now();
  Plan();
  LastRunOrders.Milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void AI::Plan() {
  Log::Info("Calculating AI orders");

  TraceStep("UpdateAggressionFactor");
  UpdateAggressionFactor();
  TraceStep("RemoveOwnOrders");
  // Old orders go first because later passes, such as RebaseTowardValuableBases and Escorts, pass
  // over a squadron that still holds one.
  RemoveOwnOrders();
  TraceStep("UpdateRankings");
  // When HostileBaseCount is 0 the run ends after this step, with last turn's orders already
  // deleted and no air or task-force phase.
  UpdateRankings();
  // A side that faces no land location held by anyone else has nothing to plan.
  if (HostileBaseCount == 0) return;

  // The strength figures are kept per rank, so they need this turn's ranking.
  TraceStep("CalculateStrength");
  CalculateStrength();
  TraceStep("December1941Attacks");
  December1941Attacks();

  TraceStep("SendConstructionTroops");
  SendConstructionTroops();
  TraceStep("SendParatroops");
  SendParatroops();
  TraceStep("ReinforceFrontline");
  ReinforceFrontline();

  TraceStep("PlanInvasions");
  PlanInvasions();

  TraceStep("RetreatWeakDivisions");
  RetreatWeakDivisions();
  TraceStep("RedistributeConstructionTroops");
  RedistributeConstructionTroops();
  TraceStep("JoinBattles");
  JoinBattles();
  TraceStep("RedistributeSurplusDivisions");
  RedistributeSurplusDivisions();
  TraceStep("MoveTowardFrontline");
  MoveTowardFrontline();
  TraceStep("SailTowardFrontline");
  SailTowardFrontline();

  AirPhase();
  TaskForcePhase();
}

void AI::AirPhase() {
  TraceStep("FighterPatrolsAndReinforcingRebases");
  FighterPatrolsAndReinforcingRebases();
  TraceStep("KamikazeAtOwnBase");
  KamikazeAtOwnBase();
  TraceStep("SupportLandings");
  SupportLandings();
  TraceStep("CarrierNavalStrikes");
  CarrierNavalStrikes();
  TraceStep("AerialMinelaying");
  AerialMinelaying();
  TraceStep("Reconnaissance");
  Reconnaissance();
  TraceStep("GroundStrikes");
  GroundStrikes();
  TraceStep("NavalStrikes");
  NavalStrikes();
  TraceStep("RebaseTowardValuableBases");
  RebaseTowardValuableBases();
  TraceStep("StrategicBombing");
  StrategicBombing();
  // Comes after the strikes because it uses up Run.AttackCount: a location with two attacks draws
  // at most two escorts.
  TraceStep("Escorts");
  Escorts();
}

void AI::TaskForcePhase() {
  TraceStep("CarrierReplenishment");
  CarrierReplenishment();
  TraceStep("HomeForSupplyOrRepair");
  HomeForSupplyOrRepair();
  TraceStep("BombardByChance");
  BombardByChance();
  TraceStep("RescueThreatenedTroops");
  RescueThreatenedTroops();
  TraceStep("InvasionSupport");
  InvasionSupport();
  TraceStep("FurtherInvasionSupport");
  FurtherInvasionSupport();
  TraceStep("SeaMinelaying");
  SeaMinelaying();
  TraceStep("Minesweeping");
  Minesweeping();
  TraceStep("DefendOwnLocations");
  DefendOwnLocations();
  TraceStep("ConvoyAttacks");
  ConvoyAttacks();
  TraceStep("ReturnToRearm");
  ReturnToRearm();
  TraceStep("BombardOnTheSpot");
  BombardOnTheSpot();
  TraceStep("MoveToValuableLocations");
  MoveToValuableLocations();
  TraceStep("SailTowardFrontLineTaskForces");
  SailTowardFrontLineTaskForces();
  TraceStep("SubmarineDefaultConvoyAttacks");
  SubmarineDefaultConvoyAttacks();
  TraceStep("OilersToTaskForcesShortOfSupply");
  OilersToTaskForcesShortOfSupply();
}

void AI::UpdateAggressionFactor() {
  // Without the historical declarations the factor keeps its present value, 1 unless something
  // else has set it.
  if (!Game->victory || !Game->victory->HistoricalWarDeclarations) return;
  const float date = static_cast<float>(GameLogic::DateStatic);
  float f = 0;
  float lower = 0;
  if (team == Teams::ALLIED) {
    // Allied boldness grows with time: 1.0 at the reference date, 1.5 when the date count is 15
    // higher, and the cap of 2.0 at 30 higher.
    f = (date - static_cast<float>(Utilities::DateInt(7, 1943))) / 30.0f + 1.0f;
    lower = 0.1f;
  } else {
    // The other side's boldness fades instead: 1.0 at its reference date, 0.5 when the count is 20
    // higher, and the floor of 0.25 from 30 higher on.
    f = (date - static_cast<float>(Utilities::DateInt(7, 1942))) / -40.0f + 1.0f;
    lower = 0.25f;
  }
  if (f < lower) f = lower;
  if (f > 2.0f) f = 2.0f;
  AggressionFactor = f;
  Log::Info("AI: Team is " + std::to_string(team) + ", aggression factor is " +
            TextFormat::Float(AggressionFactor));
}

void AI::RemoveOwnOrders() {
  // DeleteOrder frees the slot as it goes; a copy of the table keeps the walk steady.
  const std::vector<Order*> table = Game->order;
  for (Order* o : table) {
    // An order without a unit has no side to judge by, so it stays.
    if (!o || !o->Unit) continue;
    if (o->Unit->Team != team || IsPlayerControlled(o->Unit->Nationality)) continue;
    Game->DeleteOrder(o);
  }
}

bool AI::MistakeMade() {
  const int draw = Random::Range(0, 100);
  // A chance of 25 is met by the draws 0 to 24, a quarter of them; 0 is never met and 100 always
  // is.
  return MistakeChance > static_cast<float>(draw);
}

bool AI::MissesOrders(const Unit& u, std::string_view what) {
  // Each call draws afresh, so asking twice about one unit raises its chance of being passed over.
  if (!MistakeMade()) return false;
  Log::Info("AI makes mistake - " + u.Name + " " + std::string(what));
  return true;
}

bool AI::AddOrderIfPossible(Unit* u, Location* b, int type) {
  if (!u) return false;
  // A missing target is the turn engine's to refuse.
  if (!b) return GiveOrder(u, b, type);
  const int own = StandingOf(u->Nationality);
  const int n = b->EffectiveNationality();
  // A negative nationality counts as neutral and is not looked up.
  const int target = n < 0 ? Nations::DIPLOMACY_NEUTRAL : StandingOf(n);
  const int after = Nations::GetDiplomacyStateAfterOrder(n, u->Nationality, type, false, *b);
  // Both nations must already stand at or above the state the order leads to. If that state were
  // 2, standings of 2 and 2 would pass, while 2 and 1 would be turned down before the order
  // reaches the tally.
  if (own >= after && target >= after) return GiveOrder(u, b, type);
  return false;
}

bool AI::GiveOrder(Unit* u, Location* b, int type) {
  // Counted before the engine answers, so refused orders are included.
  LastRunOrders.Given++;
  const AddOrderResult r = Game->AddOrder(u, b, type);
  if (!r.Success) return false;
  LastRunOrders.Accepted++;
  // The unit's order is read after AddOrder has accepted it. The set lets each order into Sequence
  // once, so Accepted can exceed the length of Sequence.
  if (u && u->Order && LastRunOrders.Placed.insert(u->Order).second)
    LastRunOrders.Sequence.push_back(u->Order);
  return true;
}

bool AI::IsPlayerControlled(int nationality) {
  return Utilities::IsPlayerControlled(nationality, 0);
}

// Null without a turn engine; the air passes test for that and return.
const UnitManager* AI::units() const { return Game ? Game->uman : nullptr; }
const LocationManager* AI::locations() const { return Game ? Game->lman : nullptr; }

std::optional<float> AI::AfloatDamagePercentage(const TaskForce& t) {
  bool afloat = false;
  for (const Ship* s : t.Ships)
    if (s && !s->IsSunk()) afloat = true;
  // An empty list, or one of only null entries and sunk ships, gives no figure.
  if (!afloat) return std::nullopt;
  return t.DamagePercentage();
}

}  // namespace ironstrait
