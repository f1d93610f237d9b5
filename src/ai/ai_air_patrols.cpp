// The computer's fighter and basing passes: patrols over own bases and over the enemy,
// fighters rebased to bases short of cover, squadrons moved to more valuable bases, and the
// fighters left over sent to escort the strikes planned this turn.
#include <string>

#include "ai/ai.h"
#include "ai/ai_air.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/unit_manager.h"

namespace ironstrait {

using ai_air::ClassOf;
using ai_air::D;
using ai_air::D100;
using ai_air::Flies;
using ai_air::ValidRank;
using ai_air::WithinReach;

void AI::FighterPatrolsAndReinforcingRebases() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || IsPlayerControlled(s->Nationality)) continue;
    const int h = GetLocationRankedIndex(s->Location);
    if (!ValidRank(h, ranks)) continue;
    const bool own = s->Team == team;
    const bool atOwnBase = own && s->Location->Team == s->Team;
    const bool fighter = ClassOf(s) == AircraftType::FIGHTER;

    // Local patrol: a cautious side keeps its fighters over home, above all where the enemy
    // could land.
    if (atOwnBase && fighter) {
      const float caution = Random::Range(0.0f, ScenarioAggression * AggressionFactor * 0.5f + 50);
      if (caution < 30 && (D100() < 30 || InNavalRange[h])) {
        Log::Info("AI: Ordering " + s->Name + " to perform local CAP over " + s->Location->Name);
        AddOrderIfPossible(s, s->Location, Order::ORDER_CAP);
      }
    }

    // The rest is for squadrons at an own base with fighter strength to spare.
    if (!atOwnBase || !(ExcessAA[h] > s->AAStrength())) continue;

    // Reinforcing rebase of a spare fighter to an own base short of cover. It does not look
    // at the squadron's order, so it replaces the local patrol.
    if (!s->Carrier && fighter && D100() <= 39) {
      for (size_t j = 0; j < ranks; j++) {
        Location* L = RankedLocation[j];
        if (!L || L->Team != team || !(ExcessAA[j] < 0)) continue;
        if (!(D100() < 30 || InNavalRange[j])) continue;
        if (L->Ocean || L == s->Location) continue;
        if (MistakeMade()) {
          Log::Info("AI makes mistake - " + s->Name + " fails to reinforce " + L->Name);
          break;
        }
        const bool allowed =
            NationCanReinforce(s->Nationality, L, TYPE_AIR) &&
            (L->Nationality == s->Nationality ||
             (Nations::GetDiplomaticStatus(L->Nationality) >= Nations::DIPLOMACY_AT_WAR &&
              Nations::GetDiplomaticStatus(s->Nationality) >= Nations::DIPLOMACY_AT_WAR));
        if (!allowed) continue;
        const float aa = s->AAStrength();
        ExcessAA[static_cast<size_t>(h)] -= aa;
        ExcessAA[j] += aa;
        Log::Info("AI: Ordering " + s->Name + " to rebase to " + L->Name);
        AddOrderIfPossible(s, L, Order::ORDER_REBASE);
        break;
      }
    }

    // Patrol of a fighter still without orders, over its own base or over the enemy.
    if (!s->Order && fighter) {
      if (D100() < 20) {
        Log::Info("AI: Ordering " + s->Name + " to perform CAP over " + s->Location->Name);
        AddOrderIfPossible(s, s->Location, Order::ORDER_CAP);
        // The own-base patrol closes this pass for every squadron after it; the later passes
        // still see them.
        return;
      }
      for (size_t j = 0; j < ranks; j++) {
        Location* L = RankedLocation[j];
        if (!L || L->Team == team || !WithinReach(s, L)) continue;
        if (D100() > 19) continue;
        if (!(D100() < 30 || InNavalRange[j])) continue;
        if (!NationCanReinforce(s->Nationality, L, TYPE_AIR)) continue;
        Log::Info("AI: Ordering " + s->Name + " to perform CAP over " + L->Name);
        AddOrderIfPossible(s, L, Order::ORDER_CAP);
        break;
      }
    }

    // Rebase toward value: five looks at own bases, the most valuable acceptable one wins.
    if (!s->Carrier && !s->Order && D100() <= 39) {
      int best = h;
      const int choices = static_cast<int>(FriendlyLocationIndex.size());
      for (int draw = 0; draw < 5 && choices > 0; draw++) {
        const int c = FriendlyLocationIndex[static_cast<size_t>(D(choices))];
        if (!ValidRank(c, ranks)) continue;
        Location* L = RankedLocation[static_cast<size_t>(c)];
        if (!L || !NationCanReinforce(s->Nationality, L, TYPE_AIR)) continue;
        if (!Nations::InWar(L->Nationality) || !Nations::InWar(s->Nationality)) continue;
        if (L->Team != team) continue;
        if (!(RankedLocationValue[static_cast<size_t>(c)] >
              RankedLocationValue[static_cast<size_t>(best)]))
          continue;
        if (!(ExcessAA[static_cast<size_t>(h)] > s->AAStrength())) continue;
        if (D100() > 49) continue;
        if (!(D100() < 30 || InNavalRange[static_cast<size_t>(c)])) continue;
        best = c;
      }
      if (best != h) {
        Location* to = RankedLocation[static_cast<size_t>(best)];
        Log::Info("AI: Ordering " + s->Name + " to rebase to " + to->Name);
        AddOrderIfPossible(s, to, Order::ORDER_REBASE);
      }
    }
  }
}

void AI::RebaseTowardValuableBases() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  const int choices = static_cast<int>(FriendlyLocationIndex.size());
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Order || IsPlayerControlled(s->Nationality) || s->Team != team) continue;
    const int h = GetLocationRankedIndex(s->Location);
    if (!ValidRank(h, ranks)) continue;
    const bool fighter = ClassOf(s) == AircraftType::FIGHTER;
    if (fighter && !(s->AAStrength() <= ExcessAA[static_cast<size_t>(h)])) continue;
    if (D100() > 49) continue;

    float v = RankedLocationValue[static_cast<size_t>(h)];
    Location* best = s->Location;
    for (int draw = 0; draw < 10 && choices > 0; draw++) {
      const int c = FriendlyLocationIndex[static_cast<size_t>(D(choices))];
      if (!ValidRank(c, ranks)) continue;
      Location* L = RankedLocation[static_cast<size_t>(c)];
      if (!L || L->Team != team || L->Ocean) continue;
      if (!NationCanReinforce(s->Nationality, L, TYPE_AIR)) continue;
      if (L->Nationality != s->Nationality &&
          Nations::GetDiplomaticStatus(L->Nationality) < Nations::DIPLOMACY_AT_WAR)
        continue;
      if (!(RankedLocationValue[static_cast<size_t>(c)] > v)) continue;
      best = L;
      v = RankedLocationValue[static_cast<size_t>(c)];
    }
    if (best == s->Location) continue;
    // Only the base left behind is charged; a carrier fighter's rebase is refused by the
    // turn engine, yet its base is charged all the same.
    if (fighter) ExcessAA[static_cast<size_t>(h)] -= s->AAStrength();
    AddOrderIfPossible(s, best, Order::ORDER_REBASE);
    Log::Info(s->Name + " rebasing to " + best->Name + " (more interesting)");
  }
}

void AI::Escorts() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || IsPlayerControlled(s->Nationality) || s->Team != team || s->Order) continue;
    const int cls = ClassOf(s);
    if (cls != AircraftType::FIGHTER && cls != AircraftType::FIGHTER_BOMBER) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks && j < Run.AttackCount.size(); j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      if (D(2) != 0) continue;
      if (Run.AttackCount[j] < 1) continue;
      if (!NationCanReinforce(s->Nationality, L, TYPE_AIR)) {
        Log::Info("AI: Not ordering " + s->Name + " to escort bombers over " + L->Name +
                  " (NationCanReinforce false)");
        continue;
      }
      if (!WithinReach(s, L)) continue;
      AddOrderIfPossible(s, L, Order::ORDER_CAP);
      Run.AttackCount[j]--;
      Log::Info("AI: Ordering " + s->Name + " to escort bombers over " + L->Name + " (" +
                std::to_string(Run.AttackCount[j]) + " unescorted bombers remaining)");
      break;
    }
  }
}

}  // namespace ironstrait
