// The production step between turns, in its fixed order: industry and supply, base repair,
// the replenishment of divisions with construction, morale and experience, the scheduled
// reinforcement groups, purchases, guerrillas, ownership, and the upkeep of air and naval
// units. Everything that arrives or is refilled is tallied in the arrivals reports.
#include <algorithm>
#include <cstdint>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "engine/screen_port.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/news_event.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

// The report stays owned by the list; callers get a borrowed pointer, or null when there is no
// location, its index is negative or the list is too short. They test for null and skip the tally,
// so a missing report never blocks a refill or an arrival.
AAR* ReportAt(const std::vector<std::unique_ptr<AAR>>& reports, const Location* l) {
  if (!l || l->LocationManagerIndex < 0) return nullptr;
  const size_t i = static_cast<size_t>(l->LocationManagerIndex);
  return i < reports.size() ? reports[i].get() : nullptr;
}

// One row per location index and one column per side, filled from each division's Strength.
// Divisions without a location or a side are skipped. Without a location manager the table is
// empty, so the range check below drops each division.
std::vector<std::array<int, 2>> BuildGroundStrength(const GameLogic& game) {
  std::vector<std::array<int, 2>> strength(game.lman ? game.lman->location.size() : 0,
                                           std::array<int, 2>{0, 0});
  if (!game.uman) return strength;
  for (const Division* d : game.uman->dvn) {
    if (!d || !d->Location || !IsSide(d->Team)) continue;
    const int i = d->Location->LocationManagerIndex;
    if (i < 0 || i >= static_cast<int>(strength.size())) continue;
    GameLimits::Sum(strength[static_cast<size_t>(i)][static_cast<size_t>(d->Team)], d->Strength);
  }
  return strength;
}

// Dividing by the rate makes a refill dearer for a nation that reinforces slowly: 100 points at a
// rate of 0.5 cost 200, at a rate of 2 they cost 50.
int ReplenishmentCost(int r, int nationality) {
  // Written as a negated test so that a rate that is not a number also takes the plain cost; a
  // test for rate <= 0 would let it through to the division.
  const float rate = Nations::ReinforcementRate(nationality);
  // A nation without a positive rate pays the plain cost rather than an infinite one.
  if (!(rate > 0)) return r;
  const float cost = static_cast<float>(r) / rate;
  return static_cast<int>(TextFormat::RoundHalfEven(cost));
}

namespace {

void PostNews(GameLogic& game, const std::string& message) {
  if (game.ui)
    game.ui->NewsQueue.emplace_back(GameLogic::DateStatic,
                                    std::vector<std::string>{message, message});
}

// HasArrivalNews must be asked first, since ArrivalMessage is dereferenced without a check of its
// own.
void PostArrivalNews(GameLogic& game, const Unit& u) {
  if (u.HasArrivalNews()) PostNews(game, *u.ArrivalMessage);
}

void ReplenishDivisions(GameLogic& game, const ProductionState& state) {
  if (!game.uman) return;
  for (Division* d : game.uman->dvn) {
    if (!d) continue;
    Location* l = d->Location;
    // Only a division standing in a location of its own side, with its nation at war, is refilled,
    // charged for and put to construction. Morale below is outside this condition and reaches
    // divisions that are cut off as well.
    if (l && l->Team == d->Team && IsSide(d->Team) && Nations::InWar(d->Nationality)) {
      const size_t team = static_cast<size_t>(d->Team);
      // Taken before Reinforce changes the division, so the report gets the gain alone: 9000 men
      // refilled to 9400 are booked as 400.
      const int men = d->Strength, tanks = d->Armour, guns = d->Guns;
      const int r = d->Reinforce(l->EffectiveBaseSize(), state.NetIndustry[team],
                                 static_cast<float>(game.TimeIncrement));
      // Charged whatever the purse holds: it may go negative.
      game.SavedIndustryPoints[team] -= ReplenishmentCost(r, d->Nationality);
      if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l))
        arrivals->AddLoss(d->Team, d->Strength - men, d->Armour - tanks, d->Guns - guns, 0);
      if (d->Type && d->Type->Construction > 0) {
        // Widened before multiplying, so a large strength over a long turn cannot overflow int.
        // The strength is the one after the refill. With 15000 men, a one-day turn and
        // Construction 0.5, the level rises by 0.5.
        const int64_t manDays = static_cast<int64_t>(d->Strength) * game.TimeIncrement;
        l->InfrastructureLevel = std::clamp(
            l->InfrastructureLevel + d->Type->Construction * static_cast<float>(manDays) / 15000,
            0.0f, 100.0f);
      }
    }
    d->AddMorale(static_cast<float>(game.TimeIncrement * 10) * 0.1f);
    // One point a turn however long the turn is, and none from 25 upwards; anything beyond that
    // has to come from elsewhere.
    if (d->Experience < 25 && Nations::InWar(d->Nationality)) d->Experience += 1;
  }
}

// The first friendly land location next to `planned`, else the first in the registry.
Location* FallbackBase(const GameLogic& game, const Location* planned, int team) {
  if (planned)
    for (Location* n : planned->LandRoute)
      if (n && n->Team == team && !n->Ocean) return n;
  // Registry order decides here, not distance, so the base may be far from the planned one. Null
  // means the side holds no land location.
  if (game.lman)
    for (Location* l : game.lman->location)
      if (l && l->Team == team && !l->Ocean) return l;
  return nullptr;
}

// The caller has checked that g.dvn is set. Invasion forces land whoever holds the place; other
// divisions need it in friendly hands.
void ArriveDivisions(GameLogic& game, const ReinforcementGroup& g) {
  for (Division* d : *g.dvn) {
    if (!d) continue;
    Location* l = d->Location;
    if (l && (g.InvasionForce || l->Team == d->Team)) {
      // A refused arrival leaves no trace: no intelligence, no report entry, no news.
      if (!game.uman || !game.uman->AddDivision(d)) continue;
      if (IsSide(d->Team)) l->IntelLevel[static_cast<size_t>(d->Team)] += 30;
      if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
        // AddLoss is used as a plain tally: in the arrivals reports the figures are what came in,
        // here the division's whole strength.
        arrivals->AddLoss(d->Team, d->Strength, d->Armour, d->Guns, 0);
        arrivals->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ATTACKING);
      }
    }
    // A division kept out by the enemy still has its news told.
    PostArrivalNews(game, *d);
  }
}

void ArriveSquadrons(GameLogic& game, const ReinforcementGroup& g) {
  for (Squadron* s : *g.sqn) {
    if (!s) continue;
    Location* planned = s->Location;
    // Copied up front because planned may be null, and the log line still needs a string.
    const std::string plannedName = planned ? planned->Name : "";
    if (planned && planned->Team == s->Team) {
      Utilities::Log("Reinforcements arrive: " + s->Name + " in " + plannedName);
      if (!game.uman || !game.uman->AddSquadron(s)) continue;
      if (IsSide(s->Team)) planned->IntelLevel[static_cast<size_t>(s->Team)] += 5;
      if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, planned)) {
        arrivals->AddLoss(s->Team, s->Type, s->Strength, false);
        arrivals->AddInvolvedSquadron(s, s->Index, ActionDisplaySquadron::ROLE_CAP,
                                      ActionDisplaySquadron::FATE_SUCCESS, s->Location, false);
      }
    } else {
      // Also reached when the squadron has no planned location at all; FallbackBase then goes
      // straight to the registry.
      Utilities::Log(s->Name + " unable to deploy; base held by enemy!");
      if (Location* base = FallbackBase(game, planned, s->Team)) {
        // The location must be changed before AddSquadron, so that the squadron is registered at
        // the base it really flies to. If no base is found it is not added, though its news is
        // still posted.
        s->Location = base;
        if (!game.uman || !game.uman->AddSquadron(s)) continue;
        if (IsSide(s->Team)) base->IntelLevel[static_cast<size_t>(s->Team)] += 5;
        Utilities::Log("Deploying to " + base->Name + " instead");
        if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, base))
          arrivals->AddLoss(s->Team, s->Type, s->Strength, false);
      }
    }
    PostArrivalNews(game, *s);
  }
}

// Unlike the other two arrivals, nothing here asks who holds the location: a task force is added
// even in a place of the other side, or with no location, in which case it gets no intelligence
// and no report entry.
void ArriveTaskForces(GameLogic& game, const ReinforcementGroup& g) {
  for (TaskForce* t : *g.tf) {
    if (!t) continue;
    Location* l = t->Location;
    Utilities::Log("Reinforcements arrive: " + t->Name + " in " + (l ? l->Name : "") + "(" +
                   std::to_string(t->TotalShipCount()) + " ships)");
    if (!game.uman || !game.uman->AddTaskForce(t)) {
      Utilities::Log(t->Name + " was not added, AddTaskForce returned null.");
      continue;
    }
    if (l && IsSide(t->Team)) l->IntelLevel[static_cast<size_t>(t->Team)] += 50;
    if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
      for (Ship* ship : t->Ships) arrivals->AddLoss(ship);
      arrivals->AddInvolvedTaskForce(t, t->Index, false, false, false, false, nullptr);
    }
    PostArrivalNews(game, *t);
  }
}

// Delivered groups stay in the list. Only the date window, as long as the displayed turn, decides
// whether a group arrives now, so date and DisplayTimeIncrement must already be those of this
// turn.
void ArriveScheduledGroups(GameLogic& game) {
  if (!game.uman || !game.uman->Reinforcements) return;
  for (const ReinforcementGroup& g : *game.uman->Reinforcements) {
    if (!Utilities::DateIntInLastTurn(g.ArrivalDate, game.date, game.DisplayTimeIncrement))
      continue;
    Utilities::Log("Reinforcements arrive!");
    if (g.dvn) ArriveDivisions(game, g);
    if (g.sqn) ArriveSquadrons(game, g);
    if (g.tf) ArriveTaskForces(game, g);
  }
}

// Ownership may have changed hands: each land location knows itself again, and its
// neighbours a little.
void IntelAfterOwnership(GameLogic& game) {
  if (!game.lman) return;
  for (Location* l : game.lman->location) {
    if (!l || l->Ocean || !IsSide(l->Team)) continue;
    const size_t t = static_cast<size_t>(l->Team);
    // Set rather than added, while neighbours gain 2 for each friendly location they touch: an
    // enemy place bordering three of them gains 6.
    l->IntelLevel[t] = 500;
    for (Location* n : l->LandRoute)
      if (n) n->IntelLevel[t] += 2;
  }
}

}  // namespace

// The steps share state and depend on their order: the industry scores feed ProductionState, which
// the refills and purchases then read, and ownership is settled before intelligence is handed out
// by owner.
void GameLogic::AddReinforcements() {
  CalculateIndustryScores();
  UpdateSupplyLines(true);

  ProductionState state;
  for (size_t t = 0; t < 2; t++)
    state.NetIndustry[t] = std::max(0, IndustryScore[t] - IndustryDamage[t]);

  // Counted before the refills and arrivals below, so the table holds the strength the turn began
  // with.
  state.GroundStrength = BuildGroundStrength(*this);
  // Bases mend one damage point a turn, whatever the turn's length.
  if (lman)
    for (Location* l : lman->location)
      if (l && l->Damage > 0) l->Damage -= std::min(l->Damage, 1.0f);

  ReplenishDivisions(*this, state);
  ArriveScheduledGroups(*this);
  if (victory && victory->RandomizedReinforcements) {
    RandomPurchases(*this, state);
    if (victory->Naval) RandomTaskForces(*this, state);
  }
  RaiseGuerrillas(*this);
  UpdateBaseOwnership();
  IntelAfterOwnership(*this);

  // Sized after arrivals and purchases, to match the ship registry as it stands now.
  // ReplenishSquadrons gets it first and SupplyAndRepairShips then takes the same counts, so the
  // two calls cannot be swapped.
  std::vector<int> airGroupCount(UnitManager::Ships.size(), 0);
  ReplenishSquadrons(*this, state, airGroupCount);
  SupplyAndRepairShips(*this, state, airGroupCount);
  CountOilers(*this);
  UpgradeAircraft(*this);

  if (uman) {
    for (Division* d : uman->dvn)
      if (d && d->tempPath) d->tempPath->clear();
    for (TaskForce* t : uman->tf)
      if (t && t->tempPath) t->tempPath->clear();
  }
}

}  // namespace ironstrait
