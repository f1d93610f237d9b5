// Supply lines and industry: which locations each team can supply from its sources over
// land and by sea between ports, the supply and morale of divisions that follow from it,
// and each team's industrial capacity with the turn's income.
#include <algorithm>

#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// Fixed-point passes are bounded: a map whose values never settle still ends.
constexpr int MAX_SUPPLY_PASSES = 1000;
// Supply a division cut off from its lines loses per turn, and the morale it is held to
// once it is nearly out.
constexpr float SUPPLY_DRAIN = 1000.0f;
constexpr float LOW_SUPPLY = 100.0f;
constexpr float CUT_OFF_MORALE = 30.0f;

// A location with an enemy task force in it is blockaded.
std::vector<bool> Blockades(const GameLogic& game) {
  const std::vector<Location*>& locations = game.lman->location;
  std::vector<bool> blockaded(locations.size(), false);
  if (!game.uman) return blockaded;
  for (const TaskForce* t : game.uman->tf) {
    if (!t || !t->Location || t->Team == t->Location->Team) continue;
    const int i = t->Location->LocationManagerIndex;
    if (i >= 0 && i < static_cast<int>(blockaded.size())) blockaded[static_cast<size_t>(i)] = true;
  }
  return blockaded;
}

bool IsBlockaded(const std::vector<bool>& blockaded, const Location* l) {
  const int i = l->LocationManagerIndex;
  return i >= 0 && i < static_cast<int>(blockaded.size()) && blockaded[static_cast<size_t>(i)];
}

// One pass of one side; true when any value changed.
bool SpreadSupply(const std::vector<Location*>& locations, const std::vector<bool>& blockaded,
                  int side) {
  const size_t s = static_cast<size_t>(side);
  bool changed = false;
  for (Location* l : locations) {
    if (!l || l->Team != side) continue;
    const float t = l->SupplyThroughput[s];
    if (!(t > 0)) continue;
    // Over land the line keeps its strength; a holder of the other side receives it but,
    // not being of this side, passes nothing on.
    for (Location* n : l->LandRoute) {
      if (!n || !(n->SupplyThroughput[s] < t)) continue;
      n->SupplyThroughput[s] = t;
      n->SupplyLineStr[s] = l->SupplyLineStr[s] + " - " + n->Name;
      changed = true;
    }
    const bool harbour =
        l->SupplyType == Location::SUPPLY_PORT || l->SupplyType == Location::SUPPLY_SOURCE;
    if (l->LandLocked || IsBlockaded(blockaded, l) || !harbour) continue;
    // Each sea hop halves the line.
    const float bySea = t * 0.5f;
    for (Location* p : locations) {
      if (!p || p->Team != side || IsBlockaded(blockaded, p) || p->LandLocked ||
          p->SupplyType != Location::SUPPLY_PORT || !(p->SupplyThroughput[s] < bySea))
        continue;
      p->SupplyThroughput[s] = bySea;
      p->SupplyLineStr[s] = l->SupplyLineStr[s] + " (port) - " + p->Name;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

void GameLogic::UpdateSupplyLines(bool SubtractSupplyUsage) {
  if (!lman) return;
  const std::vector<Location*>& locations = lman->location;
  const std::vector<bool> blockaded = Blockades(*this);

  for (Location* l : locations) {
    if (!l) continue;
    l->SupplyThroughput = {0, 0};
    l->SupplyLineStr = {"", ""};
  }

  const bool offMap = victory && victory->OffMapSupply;
  for (Location* l : locations) {
    if (!l || !IsSide(l->Team)) continue;
    const bool source =
        l->SupplyType == Location::SUPPLY_SOURCE ||
        (l->SupplyType == Location::SUPPLY_PORT && !IsBlockaded(blockaded, l) && offMap);
    if (!source) continue;
    l->SupplyThroughput[static_cast<size_t>(l->Team)] = 1;
    l->SupplyLineStr[static_cast<size_t>(l->Team)] = l->Name;
  }

  for (int pass = 0; pass < MAX_SUPPLY_PASSES; pass++) {
    bool changed = SpreadSupply(locations, blockaded, Teams::AXIS);
    changed = SpreadSupply(locations, blockaded, Teams::ALLIED) || changed;
    if (!changed) break;
  }

  for (Location* l : locations) {
    if (!l) continue;
    for (size_t t = 0; t < 2; t++) {
      if (l->SupplyThroughput[t] == 0) l->SupplyLineStr[t] = "No supply line";
      l->InterdictionPower[t] = 0;
    }
  }

  if (!SubtractSupplyUsage || !uman) return;
  for (Division* d : uman->dvn) {
    if (!d) continue;
    const Location* l = d->Location;
    const bool onLine =
        l && IsSide(d->Team) && l->SupplyThroughput[static_cast<size_t>(d->Team)] > 0;
    if (onLine) {
      d->Supply = MAX_SUPPLY;
    } else if (!(l && l->Ocean) && !(d->Type && d->Type->InfiniteSupply)) {
      d->Supply = std::max(0.0f, d->Supply - SUPPLY_DRAIN);
    }
    if (d->Supply < LOW_SUPPLY) d->Morale = std::min(d->Morale, CUT_OFF_MORALE);
    d->AboardShips = false;
  }
}

void GameLogic::CalculateIndustryScores() {
  for (int& points : SavedIndustryPoints) points = std::max(points, -2000);

  if (DynamicIndustry && lman) {
    if (SandboxManager::SandboxEnabled) {
      std::array<float, 2> share{0, 0};
      int total = 0;
      for (const Location* l : lman->location) {
        if (!l || !Nations::InWar(l->Nationality) || !IsSide(l->Team)) continue;
        share[static_cast<size_t>(l->Team)] += static_cast<float>(l->EffectiveBaseSize());
        total += l->Size;
      }
      if (total > 0) {
        const std::array<int, 2> setting{SandboxManager::AxisIndustry,
                                         SandboxManager::AlliedIndustry};
        for (size_t t = 0; t < 2; t++)
          IndustryScore[t] = static_cast<int>((share[t] / static_cast<float>(total) * 2 + 0.25f) *
                                              static_cast<float>(setting[t]));
      } else {
        IndustryScore = {500, 500};
      }
    } else if (victory) {
      int axis = victory->AxisIndustry + 80;
      for (const Location* l : lman->location)
        if (l && l->Team == Teams::AXIS)
          axis += static_cast<int>(static_cast<float>(l->EffectiveBaseSize()) * 0.5f);
      IndustryScore[Teams::AXIS] = axis;
      const float u = Random::Range(25.0f, 45.0f);
      // The score grows every turn on a map that never ends: it stops at its limit.
      IndustryScore[Teams::ALLIED] = GameLimits::SaturatingAdd(
          IndustryScore[Teams::ALLIED],
          static_cast<int>(victory->IndustryImprovementRate *
                           (u * static_cast<float>(TimeIncrement)) * 0.03f),
          GameLimits::MAX_INDUSTRY_SCORE);
    }
  }

  for (size_t t = 0; t < 2; t++) {
    const int64_t income = static_cast<int64_t>(TimeIncrement) *
                           (static_cast<int64_t>(IndustryScore[t]) - IndustryDamage[t]);
    if (income > 0)
      SavedIndustryPoints[t] = GameLimits::SaturatingAdd(SavedIndustryPoints[t], income,
                                                         GameLimits::MAX_INDUSTRY_POINTS);
  }

  UpdateWeather();
}

}  // namespace ironstrait
