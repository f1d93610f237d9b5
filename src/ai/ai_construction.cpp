// The computer's first ground phases: construction troops to bases that lag behind their
// importance, paratroops onto weakly held places that are nearly surrounded, and one
// division to each threatened place near the front.
#include <cmath>

#include "ai/ai.h"
#include "ai/ai_ground.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

using ai_ground::Movement;

namespace {

float Km(const Location* a, const Location* b) { return LocationManager::DistanceBetween(a, b); }

// How badly a division fits a place that needs strength: the closer its rating comes to
// filling the gap and the nearer it stands, the lower.
float FitCost(float rating, float excess, const Location* from, const Location* to) {
  return std::fabs(rating + excess) + 2.0f * Km(from, to);
}

constexpr float NO_COST = 999999.0f;
// A division of the place's own nation costs this share of a foreign one.
constexpr float OWN_NATION_DISCOUNT = 0.4f;

}  // namespace

bool AI::IsFreeDivision(const Division* d) const {
  return d && d->Team == team && !d->Order && !IsPlayerControlled(d->Nationality);
}

bool AI::GiveGroundOrder(int kind, Division* d, Location* b, int type) {
  if (!AddOrderIfPossible(d, b, type)) return false;
  // A move to where the division stands is accepted as an order to stay and places none.
  if (!d->Order) return true;
  GroundOrdersByKind[static_cast<size_t>(kind)]++;
  if (type >= Order::ORDER_MOVE_GROUND && type <= Order::ORDER_MOVE_SEATRANSPORT)
    GroundOrdersByCode[static_cast<size_t>(type)]++;
  return true;
}

const char* AI::GroundOrderKindName(int kind) {
  static constexpr const char* kNames[GROUND_KIND_COUNT] = {
      "construction", "paradrop", "reinforce", "invade",       "stage",     "cancelled",
      "retreat",      "rebuild",  "join",      "redistribute", "frontline", "sail"};
  return kind >= 0 && kind < GROUND_KIND_COUNT ? kNames[kind] : "";
}

int AI::MovementTest(const Division* d, Location* dest, bool allowSea) const {
  return Utilities::AIDivisionCanMove(d, dest, Game->victory, allowSea, nullptr);
}

void AI::SendConstructionTroops() {
  if (!units()) return;
  for (int m = 0; m < static_cast<int>(RankedLocation.size()); m++) {
    Location* L = RankedLocation[m];
    if (!L || L->Team != team || L->Ocean) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to send construction troops to " + L->Name);
      continue;
    }
    const int target = CalculateTargetBaseSize(L, RankedLocationValue[m]);
    if (L->InfrastructureLevel >= static_cast<float>(target)) continue;
    Log::Info("AI: " + L->Name + " is undersized; target size is " + std::to_string(target));

    float bestCost = NO_COST;
    Division* best = nullptr;
    Movement bestMove;
    int candidates = 0;
    for (Division* c : units()->dvn) {
      if (!c || !IsFreeDivision(c) || !ai_ground::IsConstruction(c)) continue;
      float cost = FitCost(Run.DivisionRating[c->Index], ExcessStrength[m], c->Location, L);
      if (c->Nationality == L->Nationality) cost *= OWN_NATION_DISCOUNT;
      candidates++;
      if (!(cost < bestCost)) continue;
      if (!NationCanReinforce(c->Nationality, L, TYPE_GROUND)) continue;
      const Movement move{MovementTest(c, L, true)};
      if (!move.Allowed()) continue;
      best = c;
      bestCost = cost;
      bestMove = move;
    }
    if (best) {
      Log::Info("AI: Moving " + best->Name + " to build infrastructure at " + L->Name);
      // Engineers already at L are told to stay, which the turn engine takes as no order:
      // they are still free, and the next undersized base may call them away.
      GiveGroundOrder(GROUND_CONSTRUCTION, best, L, bestMove.OrderType());
    }
    // Every construction division has work already: the bases further down can wait.
    if (candidates == 0) return;
  }
}

void AI::SendParatroops() {
  if (!units()) return;
  for (int m = 0; m < static_cast<int>(RankedLocation.size()); m++) {
    Location* L = RankedLocation[m];
    if (!L || L->Team == team || L->Ocean) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to send paratroopers to " + L->Name);
      continue;
    }
    int hostileNeighbours = 0;
    for (const Location* n : L->LandRoute)
      if (n && n->Team != team) hostileNeighbours++;
    if (hostileNeighbours > 1 || Run.GroundStrength[OtherTeam][m] > 999) continue;
    Log::Info("AI: " + L->Name + " is a potential target for paratroopers");

    for (Division* d : units()->dvn) {
      if (!d || !IsFreeDivision(d) || !d->Type || !d->Type->Airborne) continue;
      if (d->Supply != GameLogic::MAX_SUPPLY) continue;
      if (!(Km(d->Location, L) <= Division::AIRBORNE_TRANSPORT_RANGE)) continue;
      Log::Info("AI: Ordering " + d->Name + " to paradrop into " + L->Name);
      if (GiveGroundOrder(GROUND_PARADROP, d, L, Order::ORDER_PARADROP)) {
        Run.AttackCount[m] += 1;
        break;  // one drop per place and turn
      }
    }
  }
}

void AI::ReinforceFrontline() {
  if (!units()) return;
  for (int m = 0; m < static_cast<int>(RankedLocation.size()); m++) {
    Location* L = RankedLocation[m];
    if (!L || !(ExcessStrength[m] < 0)) continue;
    if (DistanceFromFrontline[L->LocationManagerIndex] > 2) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to reinforce " + L->Name);
      continue;
    }

    // First a division whose own place can spare it, then one from a place that matters less.
    float bestCost = NO_COST;
    Division* best = nullptr;
    Movement bestMove;
    std::string prefix = "Moving excess troops from ";
    for (Division* d : units()->dvn) {
      if (!d || !IsFreeDivision(d) || !ai_ground::IsFighting(d)) continue;
      const int h = GetLocationRankedIndex(d->Location);
      if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
      const float rating = Run.DivisionRating[d->Index];
      if (!(ExcessStrength[h] > rating)) continue;
      float cost = FitCost(rating, ExcessStrength[m], d->Location, L);
      if (d->Nationality == L->Nationality) cost *= OWN_NATION_DISCOUNT;
      if (!(cost < bestCost)) continue;
      if (!NationCanReinforce(d->Nationality, L, TYPE_GROUND)) continue;
      const Movement move{MovementTest(d, L, true)};
      if (!move.Allowed()) continue;
      best = d;
      bestCost = cost;
      bestMove = move;
    }
    if (!best) {
      prefix = "Moving troops from ";
      bestCost = NO_COST;
      for (Division* d : units()->dvn) {
        if (!d || !IsFreeDivision(d) || !ai_ground::IsFighting(d)) continue;
        const int h = GetLocationRankedIndex(d->Location);
        if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
        const float rating = Run.DivisionRating[d->Index];
        if (!(RankedLocationValue[h] < RankedLocationValue[m])) continue;
        if (!(ExcessStrength[m] < ExcessStrength[h] - rating)) continue;
        const float cost = FitCost(rating, ExcessStrength[m], d->Location, L);
        if (!(cost < bestCost)) continue;
        if (!NationCanReinforce(d->Nationality, L, TYPE_GROUND)) continue;
        const Movement move{MovementTest(d, L, true)};
        if (!move.Allowed()) continue;
        best = d;
        bestCost = cost;
        bestMove = move;
      }
    }
    if (!best) continue;

    Log::Info(prefix + best->Location->Name + " to reinforce higher priority base at " + L->Name +
              ai_ground::SeaMoveTail(bestMove.BySea()));
    // The division's home is booked only when the order fails, so that it looks less spare
    // to the places further down the list.
    const int home = GetLocationRankedIndex(best->Location);
    if (!GiveGroundOrder(GROUND_REINFORCE, best, L, bestMove.OrderType()))
      ExcessStrength[home] -= Run.DivisionRating[best->Index];
  }
}

}  // namespace ironstrait
