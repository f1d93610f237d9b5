// The computer's last ground phases, for the divisions the earlier ones left without orders:
// beaten divisions in enemy ground fall back, construction troops leave finished bases,
// spare divisions join a battle next door, drift to better own bases or take to the sea, and
// inch toward the front by land or sail toward it.
#include <string>

#include "ai/ai.h"
#include "ai/ai_ground.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

using ai_ground::Movement;

namespace {

// Divisions at or below this morale give up enemy ground.
constexpr float RETREAT_MORALE = 30;
// Draws can repeat, and one that hits an unfit place is spent too, so a division may see far fewer
// than 100 real choices.
constexpr int REDISTRIBUTION_DRAWS = 100;

}  // namespace

// The refuge is the adjoining own place with the largest effective base size that the division may
// enter and reach. Divisions that already carry an order are passed over, so an earlier phase's
// decision stands, and one that finds no refuge stays without an order.
void AI::RetreatWeakDivisions() {
  if (!units()) return;
  for (Division* d : units()->dvn) {
    if (!d || d->Order || d->Team != team || !d->Location) continue;
    // Morale of exactly 30 still counts as beaten, and a division on ground of its own team stays
    // however low its morale is.
    if (d->Location->Team == d->Team || !(d->Morale <= RETREAT_MORALE)) continue;
    if (IsPlayerControlled(d->Nationality)) continue;
    if (d->Nationality == Nations::JAPAN) continue;  // Japanese divisions never retreat
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;

    Location* best = nullptr;
    Movement bestMove;
    // With a start of zero and a strict comparison, a place of effective size 0 is never chosen,
    // and of two equal places the one earlier in LandRoute wins.
    int bestSize = 0;
    for (Location* n : d->Location->LandRoute) {
      if (!n || n->Team != d->Team) continue;
      if (!NationCanReinforce(d->Nationality, n, TYPE_GROUND)) continue;
      const Movement move{MovementTest(d, n, true)};
      if (!move.Allowed()) continue;
      if (n->EffectiveBaseSize() > bestSize) {
        best = n;
        bestSize = n->EffectiveBaseSize();
        bestMove = move;
      }
    }
    if (!best) continue;
    // The mistake is rolled once a refuge is known, so it only hits divisions that had somewhere
    // to go. A division that fails the roll gets no order and leaves ExcessStrength untouched.
    if (MistakeMade()) {
      Log::Info("AI makes mistake - " + d->Name + " does not retreat to " + best->Name);
      continue;
    }
    // The rating is taken off this place so that later checks against ExcessStrength[h] do not
    // count the division again. No surplus is required first: from 0, a rating of 400 leaves -400.
    ExcessStrength[h] -= Run.DivisionRating[d->Index];
    GiveGroundOrder(GROUND_RETREAT, d, best, bestMove.OrderType());
    Log::Info(d->Name + " (" + Nations::GetName(d->Nationality) + ") retreating to " + best->Name +
              " from " + d->Location->Name + ai_ground::SeaMoveTail(bestMove.BySea()));
  }
}

// One roll of MistakeMade covers the whole phase: if it comes up, no construction division moves
// this time, whereas RetreatWeakDivisions rolls for single divisions.
void AI::RedistributeConstructionTroops() {
  if (!units()) return;
  if (MistakeMade()) return;
  for (Division* d : units()->dvn) {
    if (!d || !ai_ground::IsConstruction(d) || d->Team != team || d->Order || !d->Location)
      continue;
    if (IsPlayerControlled(d->Nationality)) continue;
    Location* here = d->Location;
    if (here->InfrastructureLevel < Location::INFRASTRUCTURE_AIRPORT) continue;

    // A landlocked base is handled in two steps: the first neighbour that is not landlocked, then,
    // if no order came of that, a neighbour drawn by chance as a stepping stone.
    if (here->LandLocked) {
      for (Location* n : here->LandRoute) {
        if (!n || n->LandLocked) continue;
        GiveGroundOrder(GROUND_REBUILD, d, n, Order::ORDER_MOVE_GROUND);
        Log::Info(d->Name + " moving to non-landlocked base at " + n->Name);
        break;
      }
      if (!d->Order && !here->LandRoute.empty()) {
        // The index relies on the upper bound being exclusive: three routes must give 0, 1 or 2.
        // The test for an empty LandRoute has to come first, because an empty list has no valid
        // index to draw.
        const int pick = Random::Range(0, static_cast<int>(here->LandRoute.size()));
        Location* n = here->LandRoute[static_cast<size_t>(pick)];
        if (!n) continue;
        GiveGroundOrder(GROUND_REBUILD, d, n, Order::ORDER_MOVE_GROUND);
        Log::Info(d->Name + " tries to leave landlocked base, moving to " + n->Name);
      }
      continue;
    }
    // Only a base can be built up: the map gives the oceans a team too (and no infrastructure),
    // and a ground move into one is always refused, which would end the attempt every time.
    for (Location* l : RankedLocation) {
      if (!l || l->Ocean || l->Team != team) continue;
      // The first less developed base in ranking order wins, not the least developed one. From
      // level 80, with ranked levels 90, 45 and 10, the division heads for the 45. The strict
      // comparison also rules out the base it stands on.
      if (!(l->InfrastructureLevel < here->InfrastructureLevel)) continue;
      GiveGroundOrder(GROUND_REBUILD, d, l, Order::ORDER_MOVE_GROUND);
      Log::Info(d->Name + " moving to build underdeveloped base at " + l->Name);
      break;
    }
  }
}

// Candidates are land neighbours with an invasion allocation above zero, and the one with the
// highest ranked value is taken. Allocations have to be in place before this runs, or no division
// finds a battle to join.
void AI::JoinBattles() {
  if (!units()) return;
  for (Division* d : units()->dvn) {
    if (!d || !IsFreeDivision(d) || !ai_ground::IsFighting(d)) continue;
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
    // CalculateStrength fills DivisionRating by slot in the dvn list, so this lookup holds as long
    // as Index equals the slot.
    const float rating = Run.DivisionRating[d->Index];
    // The surplus must cover the entire rating. With a surplus of 1000 and ratings of 600 and 500,
    // the first division may go and leaves 400, so the second stays behind.
    if (!(ExcessStrength[h] >= rating)) continue;

    Location* best = nullptr;
    Movement bestMove;
    float bestValue = 0;
    for (Location* n : d->Location->LandRoute) {
      const int q = GetLocationRankedIndex(n);
      if (!ai_ground::ValidRank(q, RankedLocation.size()) || !(Run.InvasionAllocation[q] > 0))
        continue;
      if (!NationCanReinforce(d->Nationality, n, TYPE_GROUND)) continue;
      const Movement move{MovementTest(d, n, true)};
      if (!move.Allowed()) continue;
      if (RankedLocationValue[q] > bestValue) {
        best = n;
        bestValue = RankedLocationValue[q];
        bestMove = move;
      }
    }
    if (!best) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - " + d->Name + " does not reinforce " + best->Name);
      continue;
    }
    ExcessStrength[h] -= rating;
    GiveGroundOrder(GROUND_JOIN, d, best, bestMove.OrderType());
    Log::Info(d->Name + " moving to join battle at " + best->Name +
              ai_ground::SeaMoveTail(bestMove.BySea()));
  }
}

// Each division keeps the best of its random draws, which gives a better place but not necessarily
// the best one. FriendlyOrOceanLocationIndex holds ranks, so its entries index RankedLocation and
// the value table directly.
void AI::RedistributeSurplusDivisions() {
  if (!units()) return;
  const int choices = static_cast<int>(FriendlyOrOceanLocationIndex.size());
  for (Division* d : units()->dvn) {
    if (!d || !IsFreeDivision(d) || !ai_ground::IsFighting(d) || d->AIStatic) continue;
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
    const float rating = Run.DivisionRating[d->Index];
    if (!(ExcessStrength[h] >= rating)) continue;

    const bool atSea = d->Location->Ocean;
    Location* best = d->Location;
    // The present place sets the mark to beat: without a strictly higher draw the division stays
    // and no surplus is spent.
    float bestValue = RankedLocationValue[h];
    Movement bestMove;
    for (int draw = 0; draw < REDISTRIBUTION_DRAWS && choices > 0; draw++) {
      const int q = FriendlyOrOceanLocationIndex[static_cast<size_t>(Random::Range(0, choices))];
      if (q == h) continue;
      Location* D = RankedLocation[static_cast<size_t>(q)];
      if (!D || !NationCanReinforce(d->Nationality, D, TYPE_GROUND)) continue;
      const Movement move{MovementTest(d, D, true)};
      if (!move.Allowed()) continue;
      float value = RankedLocationValue[q];
      if (!atSea) {
        // A threatened coast keeps its troops ashore.
        if (D->Ocean && InNavalRange[h]) continue;
      } else if (!D->Ocean) {
        // From the sea only a threatened own coast is worth landing on.
        if (!InNavalRange[q]) continue;
        // Landing competes with plain ocean values, and the boost tips the choice: a coast worth
        // 10 counts as 100 and beats an ocean worth 60. bestValue then holds the scaled number,
        // which later draws must exceed.
        value = RankedLocationValue[q] * 5 + 50;
      }
      if (value > bestValue) {
        best = D;
        bestValue = value;
        bestMove = move;
      }
    }
    if (best == d->Location) continue;
    ExcessStrength[h] -= rating;
    GiveGroundOrder(GROUND_REDISTRIBUTE, d, best, bestMove.OrderType());
    Log::Info(d->Name + " moving to " + best->Name + ai_ground::SeaMoveTail(bestMove.BySea()));
  }
}

void AI::MoveTowardFrontline() {
  if (!units()) return;
  for (Division* d : units()->dvn) {
    if (!d || !IsFreeDivision(d)) continue;
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
    // This test and the deduction below both use Strength rather than the division's rating, so an
    // accepted move cannot push the surplus below zero.
    if (!(ExcessStrength[h] >= static_cast<float>(d->Strength))) continue;
    if (Random::Range(0, 100) > 49) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to move unit toward frontline");
      continue;
    }
    Location* choice = d->Location;
    for (Location* n : d->Location->LandRoute) {
      if (!n || n->LocationManagerIndex >= static_cast<int>(DistanceFromFrontline.size())) continue;
      if (!(DistanceFromFrontline[n->LocationManagerIndex] <
            DistanceFromFrontline[choice->LocationManagerIndex]))
        continue;
      if (n->Team != team || !NationCanReinforce(d->Nationality, n, TYPE_GROUND)) continue;
      if (!Movement{MovementTest(d, n, true)}.Allowed()) continue;
      // The new choice is also the mark for the next comparison, so the loop ends on the fit
      // neighbour nearest the front. From distance 4, neighbours at 3, 2 and 2 give the first of
      // the 2s.
      choice = n;
    }
    if (choice == d->Location) continue;
    ExcessStrength[h] -= static_cast<float>(d->Strength);
    GiveGroundOrder(GROUND_FRONTLINE, d, choice, Order::ORDER_MOVE_GROUND);
  }
}

void AI::SailTowardFrontline() {
  if (!units()) return;
  for (Division* d : units()->dvn) {
    if (!d || d->Order || d->Team != team || !d->Location) continue;
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size()) || InNavalRange[h] ||
        d->Location->LandLocked)
      continue;
    if (!(ExcessStrength[h] >= static_cast<float>(d->Strength))) continue;
    if (IsPlayerControlled(d->Nationality)) continue;
    const int draw = Random::Range(0, 100);
    // Ashore only draws below 10 go on, while a division already on an ocean goes on whatever the
    // draw.
    if (!(draw < 10 || d->Location->Ocean)) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to sail unit toward frontline");
      continue;
    }
    Location* best = d->Location;
    float bestDistance = DistanceToNearestEnemyBase[h];
    for (int v = 0; v < static_cast<int>(RankedLocation.size()); v++) {
      Location* L = RankedLocation[v];
      if (!L || L->LandLocked || !(L->Ocean || L->Team == team)) continue;
      if (!(LocationManager::DistanceBetween(d->Location, L) < Division::SEA_TRANSPORT_RANGE))
        continue;
      // The mark tightens with each nearer place: from 800, reachable places at 900, 600 and 400
      // end at 400. If nothing is nearer, the division stays and its strength remains in the
      // surplus.
      if (DistanceToNearestEnemyBase[v] < bestDistance) {
        best = L;
        bestDistance = DistanceToNearestEnemyBase[v];
      }
    }
    if (best == d->Location) continue;
    ExcessStrength[h] -= static_cast<float>(d->Strength);
    GiveGroundOrder(GROUND_SAIL, d, best, Order::ORDER_MOVE_SEATRANSPORT);
    Log::Info("AI: " + d->Name + " sailing towards frontline: " + best->Name + " [" +
              TextFormat::Float(DistanceToNearestEnemyBase[h]) + "->" +
              TextFormat::Float(bestDistance) + "]");
  }
}

}  // namespace ironstrait
