// The computer's invasions: enemy places taken in order of value, each weighed against the
// industry's capacity for landings, diplomacy, the history books, its worth and the balance
// of forces, then attacked by divisions with strength to spare, straight away or by way of
// a staging base next door.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

using ai_ground::Movement;

namespace {

// Upper limit on division choices for one target. Staging moves and refused orders use up a pass
// as well, so fewer than five divisions may end up attacking.
constexpr int MAX_ALLOCATION_PASSES = 5;
// The capacity follows the industry up to here, far past what a campaign's industry gives
// (a few hundred). A target whose orders all fail is planned again and counts again, so an
// industry of millions would have the planner try one target hundreds of thousands of times
// in a single turn.
constexpr int MAX_INVASIONS_PER_TURN = 1000;
// Marker stored in Run.InvasionAllocation beside real strengths: 0 means still to be planned,
// above 0 is the strength sent, and this negative value takes the target out of the search for the
// turn.
constexpr float GIVEN_UP = -1.0f;

// The lists are matched against Location::Name letter by letter, so renaming a place in the map
// data lifts its ban.
constexpr std::array<std::string_view, 5> kAxisBannedDecember1941 = {
    "Rangoon", "Singapore", "Chittagong", "Calcutta", "Manila"};
constexpr std::array<std::string_view, 11> kAxisBannedBefore1943 = {
    "Darwin",   "Cairns", "Townsville", "Brisbane",   "Sydney", "Melbourne",
    "Adelaide", "Perth",  "Auckland",   "Wellington", "Ceylon"};
constexpr std::array<std::string_view, 7> kAlliedBannedBefore1944 = {
    "Tokyo", "Okinawa", "Osaka", "Hiroshima", "Nagasaki", "Sendai", "Aomori"};

template <size_t N>
bool Named(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string F(float v) { return TextFormat::Float(v); }

}  // namespace

// With Historical off nothing is banned. The Axis lists overlap in time: in December 1941 both
// Rangoon and Darwin are barred, from January 1942 Rangoon is open, and Darwin follows in January
// 1943. A side other than the Axis is held to the Allied list until January 1944.
bool AI::InvasionBanned(const Location* target) const {
  if (!Historical) return false;
  if (team == Teams::AXIS) {
    if (Game->date.Year == 1941 && Game->date.Month == 12 &&
        Named(kAxisBannedDecember1941, target->Name))
      return true;
    if (GameLogic::DateStatic < Utilities::DateInt(1, 1943) &&
        Named(kAxisBannedBefore1943, target->Name))
      return true;
    return false;
  }
  return GameLogic::DateStatic < Utilities::DateInt(1, 1944) &&
         Named(kAlliedBannedBefore1944, target->Name);
}

void AI::PlanInvasions() {
  const int ranks = static_cast<int>(RankedLocation.size());
  Run.InvasionAllocation.assign(static_cast<size_t>(ranks), 0.0f);
  Run.InvasionsPlanned = 0;

  // A tenth of the industry score, rounded down and kept between 2 and 1000: a score of 15 gives
  // 2, one of 259 gives 25. A first mistake would halve that 25 to 12; a second, independent one
  // sets it to 1 whatever came before.
  Run.InvasionCapacity =
      std::min(std::max(Game->IndustryScore[team] / 10, 2), MAX_INVASIONS_PER_TURN);
  Log::Info("AI: Industrial capacity can support " + std::to_string(Run.InvasionCapacity) +
            " invasions");
  if (MistakeMade()) {
    Run.InvasionCapacity /= 2;
    Log::Info("AI: Mistake made - only planning " + std::to_string(Run.InvasionCapacity) +
              " invasions");
  }
  if (MistakeMade()) {
    Run.InvasionCapacity = 1;
    Log::Info("AI: Mistake made - only planning 1 invasion");
  }
  Log::Info("AI: Planning invasions...");

  // Each round starts again at the top of the ranking and takes the first place whose allocation
  // is still 0. It ends because every call to PlanInvasionOf either makes that allocation non-zero
  // or raises InvasionsPlanned, and once the capacity is reached each remaining target is given
  // up.
  for (;;) {
    int r = -1;
    for (int k = 0; k < ranks; k++) {
      const Location* l = RankedLocation[k];
      if (l && l->Team != team && !l->Ocean && Run.InvasionAllocation[k] == 0 &&
          RankedLocationValue[k] > 0) {
        r = k;
        break;
      }
    }
    if (r < 0) break;
    PlanInvasionOf(r);
  }
  Log::Info("AI: Total invasions planned: " + std::to_string(Run.InvasionsPlanned));
}

// Runs in three stages: refusals that cost nothing, an estimate of the strength required, then a
// loop that picks divisions and orders them. Leaving through giveUp marks the target and touches
// neither orders nor InvasionsPlanned.
void AI::PlanInvasionOf(int r) {
  Location* target = RankedLocation[r];
  const auto giveUp = [&](const std::string& why) {
    Run.InvasionAllocation[r] = GIVEN_UP;
    Log::Info(why);
  };
  Log::Info("AI: Allocating forces to attack " + target->Name);

  if (Run.InvasionsPlanned >= Run.InvasionCapacity)
    return giveUp("AI: Aborting... already at invasion capacity this turn!");
  if (Nations::GetDiplomaticStatus(target->Nationality) < Nations::DIPLOMACY_AT_WAR)
    return giveUp("AI: Aborting... not at war with that nation yet");
  if (InvasionBanned(target)) return giveUp("AI: Aborting... ahistorical to invade this turn!");
  if (target->Size + target->StrategicValue < 1)
    return giveUp("AI: Aborting... target has no strategic value");
  const int defenders = Run.GroundStrength[OtherTeam][r];
  const int own = Run.GroundStrength[team][r];
  // Gives up when own troops number more than four times the defenders: against 3000, 12001 is
  // enough and 12000 is not. With no defenders a single own soldier suffices. The 64-bit product
  // keeps large strengths from overflowing.
  if (4 * static_cast<int64_t>(defenders) < own)
    return giveUp("AI: Already winning in " + target->Name + ", no need to send more forces there");

  bool ownNeighbour = false;
  Location* staging = nullptr;
  // The first own neighbour in LandRoute order becomes the staging base. ownNeighbour is kept
  // separately because staging may be cleared below while the reduction in required strength still
  // applies.
  for (Location* n : target->LandRoute) {
    if (!n || n->Team != team) continue;
    if (!staging) staging = n;
    ownNeighbour = true;
  }
  // With landings allowed on any coast a coastal target needs no staging base.
  if (!target->LandLocked && Game->victory && Game->victory->Naval) {
    staging = nullptr;
  } else if (!staging) {
    return giveUp("AI: No staging base available for attack on " + target->Name + ", aborting");
  }

  const int x = Random::Range(-10, 10);
  // A base size of 5 with x at 2 gives 42000, and an own neighbour brings that to 16800. A low x
  // can make the figure negative, which is dealt with further down.
  float required = static_cast<float>((target->EffectiveBaseSize() + x) * 6000);
  if (ownNeighbour) {
    Log::Info("AI: Friendly base adjacent - required strength reduced");
    required *= 0.4f;
  } else if (team == Teams::AXIS && Historical &&
             GameLogic::DateStatic < Utilities::DateInt(12, 1942)) {
    required *= 0.5f;  // the early offensives met little resistance
  }
  const float intel = target->IntelLevel[team];
  if (defenders != 0) {
    // The better the intelligence, the closer the estimate: 20000 defenders add 20000 with intel
    // above 40 and 14000 with intel from just above 0 to 40. With no intel they add a flat 11000,
    // whatever their number.
    if (intel > 40) {
      required += static_cast<float>(defenders);
      Log::Info("AI: Intel about ground forces changes required strength by " +
                std::to_string(defenders - 10000));
    } else if (intel > 0) {
      const int h = static_cast<int>(static_cast<float>(defenders) * 0.5f);
      required += static_cast<float>(h + 4000);
      Log::Info("AI: Intel about ground forces changes required strength by " +
                std::to_string(h - 5000));
    } else {
      required += 11000.0f;
    }
    // An aggression product of 150 leaves the figure unchanged, 300 halves it and 100 raises it by
    // half. Undefended targets skip this scaling.
    required = required * 150.0f / (ScenarioAggression * AggressionFactor);
    if (MistakeMade()) {
      const int y = Random::Range(0, 100);
      if (y < 50) {
        required *= 0.5f;
        Log::Info("AI makes mistake - required strength halved");
      } else {
        required *= 2.0f;
        Log::Info("AI makes mistake - required strength doubled");
      }
    }
  } else {
    required /= 10.0f;
    Log::Info("AI: No defenders present, reducing required attack strength");
  }
  Log::Info("AI: Required Strength: " + F(required) + " (intel: " + F(intel) + ")");
  // Negative estimates become 0 before own troops are subtracted; otherwise a low x alone could
  // pass for having enough troops there. With 16800 required, 5000 own troops leave 11800 to find,
  // while 20000 give -3200 and end the attempt.
  required = std::max(required, 0.0f) - static_cast<float>(own);
  if (required < 0) return giveUp("AI: Already have enough troops there, skipping allocations");

  bool allowSea = true;
  // The fleet is considered only when there is some intel on the target. The threshold is drawn
  // anew for each attempt, so the same fleet may stop one landing and not another.
  if (intel > 0) {
    const int fleetThreshold = Random::Range(500, 4000);
    if (Run.EnemyNavalPower[r] > static_cast<float>(fleetThreshold)) {
      Log::Info("AI: Enemy fleet too large for naval invasion!");
      if (MistakeMade())
        Log::Info("AI makes mistake - invasion can proceed despite fleet presence");
      else
        allowSea = false;
    }
  }
  // A quick bound on the spare strength of the whole side. Whether single divisions can really get
  // there is left to ChooseInvasionDivision.
  if (required > Run.TotalExcessStrength) return giveUp("AI: Too hard! Looking elsewhere...");

  // Counted before a division has been found; AbandonInvasion takes it off again if the search
  // comes up empty.
  Run.InvasionsPlanned += 1;
  Log::Info("AI: Planning attack on " + target->Name);
  // With 30000 required and divisions rated 12000, accepted attacks bring the allocation to 12000,
  // 24000 and 36000, and the loop stops after three passes.
  for (int pass = 0; pass < MAX_ALLOCATION_PASSES && Run.InvasionAllocation[r] < required; pass++) {
    const InvasionChoice choice = ChooseInvasionDivision(target, staging, required, allowSea);
    // This can happen on a later pass too, and then the attack orders already given for this
    // target are withdrawn with it.
    if (!choice.division) return AbandonInvasion(r);
    Division* d = choice.division;
    const Movement move{choice.movement};
    // Needs no rank test, since ChooseInvasionDivision returns only divisions whose location has a
    // valid rank.
    const int home = GetLocationRankedIndex(d->Location);
    const float rating = Run.DivisionRating[d->Index];
    // The rating is taken from the home once for the attempt and once more for an order
    // given, as the planners always have.
    if (choice.staging) {
      Log::Info("AI: Ordering " + d->Name + " to move to staging area at " + staging->Name +
                ai_ground::SeaMoveTail(move.BySea()));
      // A staging move leaves InvasionAllocation alone, because the division is not yet attacking
      // the target.
      const bool ok = GiveGroundOrder(GROUND_STAGING, d, staging, move.OrderType());
      ExcessStrength[home] -= rating;
      if (ok)
        ExcessStrength[home] -= rating;
      else
        Log::Info("   Failed to order; ");
      continue;
    }
    Log::Info("AI: Ordering " + d->Name + " to attack " + target->Name + " from " +
              d->Location->Name + ai_ground::SeaMoveTail(move.BySea()));
    const bool ok = GiveGroundOrder(GROUND_INVASION, d, target, move.OrderType());
    ExcessStrength[home] -= rating;
    Log::Info("Allocated: " + F(Run.InvasionAllocation[r]) + " Required: " + F(required));
    if (ok) {
      Run.InvasionAllocation[r] += rating;
      ExcessStrength[home] -= rating;
      Log::Info("Allocated: " + F(Run.InvasionAllocation[r]) + " Required: " + F(required));
    } else {
      Log::Info("   Failed to order; ");
    }
  }
  // One attack per target, however many divisions were sent. Abandoned targets return earlier and
  // are not counted.
  Run.AttackCount[r] += 1;
}

// One scan over all divisions that returns the choice together with its movement code, so the
// caller can derive the order type without repeating the test. An empty division means nobody
// suits.
AI::InvasionChoice AI::ChooseInvasionDivision(Location* target, Location* staging, float required,
                                              bool allowSea) const {
  InvasionChoice best;
  if (!units()) return best;
  float bestScore = -9999999.0f;
  for (Division* d : units()->dvn) {
    if (!d || !IsFreeDivision(d) || !ai_ground::IsFighting(d) || !(d->Morale > 20)) continue;
    const int h = GetLocationRankedIndex(d->Location);
    if (!ai_ground::ValidRank(h, RankedLocation.size())) continue;
    const float rating = Run.DivisionRating[d->Index];
    // The home must have at least this division's rating to spare, so that its departure does not
    // leave the place short.
    if (!(ExcessStrength[h] >= rating)) continue;
    if (!NationCanReinforce(d->Nationality, target, TYPE_GROUND)) continue;

    // Strength counts for a division and distance against it; required is the same for all and
    // does not change their order. A rating of 12000 at distance 500 earns 10500 before required
    // is taken off, less than the 10700 of a rating of 11000 at distance 100.
    const float score =
        rating - required - 3.0f * LocationManager::DistanceBetween(d->Location, target);
    // A staging candidate is only provisional: any later division that can move replaces it.
    if (best.division && best.staging) {
      if (!NationCanReinforce(d->Nationality, staging, TYPE_GROUND)) continue;
    } else if (!(score > bestScore)) {
      continue;
    }
    const Movement direct{MovementTest(d, target, allowSea)};
    if (direct.Allowed()) {
      best = {d, direct.code, false};
      bestScore = score;
      continue;
    }
    // Tried only when the direct move is refused. Sea transport is allowed here even if a fleet
    // bars the landing, and a division already at the staging base has nothing to gain from this
    // move.
    if (staging && d->Location != staging &&
        NationCanReinforce(d->Nationality, staging, TYPE_GROUND)) {
      const Movement toStaging{MovementTest(d, staging, true)};
      if (toStaging.Allowed()) {
        best = {d, toStaging.code, true};
        bestScore = score;
      }
    }
  }
  return best;
}

// Withdraws every computer-controlled order of this side that points at the target, whichever
// phase gave it, paradrops included. Moves to a staging base point elsewhere and stay in force.
void AI::AbandonInvasion(int r) {
  Location* target = RankedLocation[r];
  Log::Info("AI: Couldn't find any suitable divisions! Aborting attack on " + target->Name);
  // Gives the loop an empty list to run over when there are no units, without copying the real
  // one.
  static const std::vector<Division*> kNone;
  for (Division* d : units() ? units()->dvn : kNone) {
    if (!d || d->Team != team || IsPlayerControlled(d->Nationality)) continue;
    if (!d->Order || d->Order->Location != target) continue;
    Log::Info("AI: Cancelling order for " + d->Name + " to attack " + target->Name);
    const int home = GetLocationRankedIndex(d->Location);
    // These divisions did not all come through ChooseInvasionDivision, so their home may have no
    // rank.
    if (ai_ground::ValidRank(home, RankedLocation.size()))
      ExcessStrength[home] += Run.DivisionRating[d->Index];
    Game->DeleteOrder(d->Order);
    GroundOrdersByKind[GROUND_CANCELLED]++;
    // Clearing the pointer makes the division free again for IsFreeDivision, and so for the next
    // target or phase.
    d->Order = nullptr;
  }
  // The mark keeps PlanInvasions from picking this target again, and the lower count frees its
  // slot for another one.
  Run.InvasionAllocation[r] = GIVEN_UP;
  Run.InvasionsPlanned -= 1;
}

}  // namespace ironstrait
