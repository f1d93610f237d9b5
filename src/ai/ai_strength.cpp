/*
 * Rebuilds the strength tables that the computer's planning reads, with one entry per ranked
 * location or division slot. The tables are sized and zeroed first, then divisions, squadrons and
 * task forces are added up at the rank of the place where they are, and last the own locations get
 * their excess: what stands there less what the place needs. The phases that give orders test and
 * reduce these excess figures, so this has to run before them; a second run wipes the invasion
 * allocations made in between.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {

namespace {

// Guards the two-element GroundStrength array, which is indexed by team.
bool IsTeam(int t) { return t == 0 || t == 1; }

}  // namespace

void AI::CalculateStrength() {
  const UnitManager* um = units();
  const size_t ranks = RankedLocation.size();
  auto rankOf = [&](const Unit& u) -> int {
    const int r = GetLocationRankedIndex(u.Location);
    // A unit at a place no ranking reached counts nowhere.
    if (r < 0 || static_cast<size_t>(r) >= ranks) return -1;
    return r;
  };

  Run.DivisionRating.assign(um ? um->dvn.size() : 0, 0.0f);
  Run.FriendlyGroundStrength.assign(ranks, 0.0f);
  Run.GroundStrength[0].assign(ranks, 0);
  Run.GroundStrength[1].assign(ranks, 0);
  Run.FriendlyAAStrength.assign(ranks, 0.0f);
  Run.FriendlyNavalPower.assign(ranks, 0.0f);
  Run.EnemyNavalPower.assign(ranks, 0.0f);
  Run.EnemySurfaceNavalPower.assign(ranks, 0.0f);
  Run.AttackCount.assign(ranks, 0);
  Run.InvasionAllocation.assign(ranks, 0.0f);
  ExcessStrength.assign(ranks, 0.0f);
  ExcessAA.assign(ranks, 0.0f);
  ExcessNavalPower.assign(ranks, 0.0f);
  // Without units the tables are still sized to the ranking and zero, so lookups by rank stay
  // within bounds.
  if (!um) return;

  // Division ratings: own divisions as they stand, everyone else's dug in.
  for (size_t k = 0; k < um->dvn.size(); k++) {
    const Division* d = um->dvn[k];
    if (!d) continue;
    const int r = rankOf(*d);
    if (r < 0) Log::Error(d->Name + " is at null location");
    // Armour and guns are converted into men: 10000 strength with 20 armour and 30 guns counts as
    // 10000 + 1000 + 300 = 11300.
    const int men = d->Strength + 50 * d->Armour + 10 * d->Guns;
    float rating = d->MoraleFactor() * static_cast<float>(men) * d->ExperienceFactor() *
                   Nations::EquipmentFactor(d->Nationality, GameLogic::DateStatic);
    if (d->Nationality == Nations::REPUBLIC_OF_CHINA ||
        d->Nationality == Nations::COMMUNIST_CHINA || d->Nationality == Nations::RGC)
      rating *= 0.75f;
    if (d->Team == team) {
      if (r >= 0) Run.FriendlyGroundStrength[static_cast<size_t>(r)] += static_cast<int>(rating);
    } else {
      rating *= d->EntrenchmentFactor();
    }
    Run.DivisionRating[k] = rating;
    // Many strong divisions at one place add up past what an int holds: the sum stops there.
    if (r >= 0 && IsTeam(d->Team)) {
      int& sum = Run.GroundStrength[static_cast<size_t>(d->Team)][static_cast<size_t>(r)];
      sum = GameLimits::SaturatingAdd(sum, static_cast<int64_t>(rating),
                                      std::numeric_limits<int>::max());
    }
  }

  for (const Squadron* s : um->sqn) {
    // A squadron without an aircraft type has no fighter strength to count.
    if (!s || s->Team != team || !s->Type) continue;
    const int r = rankOf(*s);
    if (r >= 0) Run.FriendlyAAStrength[static_cast<size_t>(r)] += s->AAStrength();
  }

  for (const TaskForce* t : um->tf) {
    if (!t) continue;
    const int r = rankOf(*t);
    if (r < 0) continue;
    const size_t at = static_cast<size_t>(r);
    const float power = t->TotalGunPower();
    if (t->Team == team) {
      Run.FriendlyNavalPower[at] += power;
    } else {
      Run.EnemyNavalPower[at] += power;
      // Submarine groups count toward the enemy's total naval power but not toward the surface
      // figure.
      if (!t->SubmarineGroup()) Run.EnemySurfaceNavalPower[at] += power;
    }
  }

  // What each own location needs against what stands there.
  Run.TotalExcessStrength = 0;
  const size_t enemy = static_cast<size_t>(IsTeam(OtherTeam) ? OtherTeam : (team + 1) % 2);
  for (size_t r = 0; r < ranks; r++) {
    const Location* l = RankedLocation[r];
    // Places of other teams keep the zero excess set above.
    if (!l || l->Team != team) continue;
    const float v = RankedLocationValue[r];
    const float own = Run.FriendlyGroundStrength[r];
    const float fighters = Run.FriendlyAAStrength[r];
    const size_t index = static_cast<size_t>(l->LocationManagerIndex);
    const int front = index < DistanceFromFrontline.size() ? DistanceFromFrontline[index] : 0;
    const int size = l->EffectiveBaseSize();
    // Each point of value asks for 1600 of ground strength: a place worth 5 needs 8000, so 9500
    // there leaves 1500 to spare.
    ExcessStrength[r] = own - 1600.0f * v;
    // A higher aggression product lowers the fighters held back: at value 4 a product of 100
    // reserves 6000, one of 200 only 3000.
    ExcessAA[r] = fighters - 1500.0f * v * 100.0f / (ScenarioAggression * AggressionFactor);
    if (!l->LandLocked) ExcessNavalPower[r] = Run.FriendlyNavalPower[r];
    // A small rear base without a supply role needs no garrison, nor does a speck of land.
    if (front >= 2 && size <= 49 && l->SupplyType == Location::SUPPLY_NONE) ExcessStrength[r] = own;
    if (l->Size < 11 || l->Ocean) ExcessStrength[r] = own;
    if (front >= 2 && size <= 39) ExcessAA[r] = fighters;
    if (size >= 61) ExcessAA[r] -= 3000.0f;
    // This comes after the exemptions so that enemy troops tie down even a small rear garrison:
    // 2000 own against 1500 enemy gives -1000.
    ExcessStrength[r] -= 2.0f * static_cast<float>(Run.GroundStrength[enemy][r]);
    if (l->Ocean) {
      Log::Info("AI: " + l->Name + " is not vulnerable");
      ExcessStrength[r] = own;
    }
    if (Log::Enabled)
      Log::Info(l->Name + " has excess strength " + TextFormat::Float(ExcessStrength[r]));
    // Shortfalls do not cancel surpluses: 500 at one place and -800 at another add 500 to the
    // total.
    if (Nations::InWar(l->Nationality))
      Run.TotalExcessStrength += std::max(0.0f, ExcessStrength[r]);
  }
}

}  // namespace ironstrait
