// Upkeep of air and naval units between turns: squadrons at friendly bases are refilled,
// ships use up supply and are resupplied and repaired in friendly ports, carriers with room
// receive new air groups, oilers refuel the task forces they sail with, and squadrons at
// friendly bases are now and then re-equipped with a newer aircraft type.
#include <algorithm>
#include <cstdint>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "combat/aar.h"
#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

constexpr int POINTS_PER_AIRCRAFT = 40;
constexpr int MIN_CARRIER_PORT_SIZE = 40;
constexpr int MIN_UPGRADE_BASE_SIZE = 20;

// The side test keeps a unit of no side from counting as at home in a place of no side, and lets
// callers use the team as an array index afterwards.
bool HeldBy(const Location* l, int team) { return l && IsSide(team) && l->Team == team; }

// Supply is refilled even for an undamaged ship, which then leaves without a log line. With
// infrastructure 4, a ship at 50 damage has 30 repaired and keeps 20. The repair stands even when
// there is no report to write to.
void RepairShip(Ship& ship, const Location& port, AAR* report) {
  ship.SupplyLevel = 100;
  // 7.5 damage points per point of infrastructure.
  const float repair = std::min(ship.Damage, port.InfrastructureLevel * 25 * 0.3f);
  if (!(repair > 0)) return;
  ship.Damage -= repair;
  if (!report) return;
  if (ship.Damage > 0)
    report->AddLogLine(ship.FullName() + " undergoing repairs (estimated time remaining: " +
                           TextFormat::N0(ship.Damage / repair) + " months)",
                       AAR::CATEGORY_ENDTURN);
  else
    report->AddLogLine("Repairs on " + ship.FullName() + " complete.", AAR::CATEGORY_ENDTURN);
}

// Makes one independent draw for each free place, so a carrier may gain several groups in one call
// or none. The caller passes a task force that has a location and a team that is a side, since
// both are used here unchecked.
void OfferAirGroups(GameLogic& game, const ProductionState& state, TaskForce& t, Ship& ship,
                    int freePlaces) {
  const Location* l = t.Location;
  for (int place = 0; place < freePlaces; place++) {
    if (l->EffectiveBaseSize() < MIN_CARRIER_PORT_SIZE) return;
    const int g = Random::Range(0, 120000);
    // Widened to 64 bits before multiplying, so that a large industry times a large base cannot
    // overflow.
    const int64_t offer = static_cast<int64_t>(state.NetIndustry[static_cast<size_t>(t.Team)]) *
                          l->EffectiveBaseSize();
    // With a turn of 30, industry 1000 and base size 50, the offer is 50000 and draws below about
    // 45000 of 120000 succeed, roughly 37%. Longer turns, more industry and larger bases raise the
    // chance; zero or negative industry never passes.
    if (!(static_cast<float>(g) / (static_cast<float>(game.TimeIncrement) * 0.03f) <
          static_cast<float>(offer)))
      continue;
    Squadron* s = game.uman->AddCarrierSquadron(&ship);
    if (!s) continue;
    if (AAR* report = ReportAt(game.LocationAAR, l))
      report->AddLogLine("Reinforcements: " + s->Name + " aboard " + ship.Name + "(" + t.Name + ")",
                         AAR::CATEGORY_ENDTURN);
    if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l))
      arrivals->AddLoss(t.Team, s->Type, s->Strength, false);
  }
}

// Every test must pass for `a` to replace `cur`: same side and nation, same naval kind, a fitting
// class, in service today, and newer by both dates.
bool IsUpgrade(const AircraftType& a, const AircraftType& cur, const Squadron& s,
               const Location& l) {
  if (a.Team != s.Team || a.Nationality != s.Nationality) return false;
  if (a.Naval != cur.Naval || a.Naval == AircraftType::SPECIAL) return false;
  // A torpedo bomber squadron based on land may move to another class, though never to fighters;
  // all others stay within their class.
  const bool landTorpedoBomber = cur.Class == AircraftType::TORPEDO_BOMBER && !s.Carrier;
  if (a.Class != cur.Class && !(landTorpedoBomber && a.Class != AircraftType::FIGHTER))
    return false;
  // The service period includes its first day and excludes its last.
  if (!(a.IntroDate <= GameLogic::DateStatic && GameLogic::DateStatic < a.OutroDate)) return false;
  if (!(a.IntroDate > cur.IntroDate && a.OutroDate > cur.OutroDate)) return false;
  // A newer level bomber may carry somewhat less, but must keep more than 60% of the load: from
  // 2000, anything above 1200 will do.
  if (a.Class == AircraftType::LEVEL_BOMBER && !(a.BombLoad > 0.6f * cur.BombLoad)) return false;
  if (a.Class == AircraftType::FIGHTER && !(a.Armament > 0)) return false;
  if (a.Seaplane != cur.Seaplane) return false;
  // A carrier's squadron skips the base-level test, so the place it lies in does not limit its
  // choice.
  return s.Carrier || a.RequiredBaseLevel <= l.InfrastructureLevel;
}

}  // namespace

// Besides refilling, this tallies squadrons per carrier into `airGroupCount`, which
// SupplyAndRepairShips reads to find free places. It must therefore run first, on a vector already
// sized and zeroed, because it only adds. The tally comes before the friendly-base test, so
// squadrons away from base are counted too.
void ReplenishSquadrons(GameLogic& game, const ProductionState& state,
                        std::vector<int>& airGroupCount) {
  if (!game.uman) return;
  for (Squadron* s : game.uman->sqn) {
    if (!s) continue;
    if (s->Carrier && s->Carrier->Index >= 0 &&
        s->Carrier->Index < static_cast<int>(airGroupCount.size()))
      airGroupCount[static_cast<size_t>(s->Carrier->Index)]++;
    Location* l = s->Location;
    if (!HeldBy(l, s->Team)) continue;
    const size_t team = static_cast<size_t>(s->Team);
    AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l);
    const float turn = static_cast<float>(game.TimeIncrement);
    // A squadron above its limit (a smaller carrier, a shared file) is cut back to it by the
    // refill; the aircraft it loses are never sold back for points, nor reported as arrivals.
    if (game.SavedIndustryPoints[team] > 0) {
      const int bought =
          std::max(0, s->Reinforce(l->EffectiveBaseSize(), state.NetIndustry[team], turn));
      // The purse only has to be above zero beforehand, so it can end in debt: 30 points less 5
      // aircraft leaves -170. Later squadrons of that side then get only the free refill.
      game.SavedIndustryPoints[team] -= POINTS_PER_AIRCRAFT * bought;
      if (arrivals) arrivals->AddLoss(s->Team, s->Type, bought, false);
    }
    // A second refill comes free, whatever the purse holds.
    const int free =
        std::max(0, s->Reinforce(l->EffectiveBaseSize(), state.NetIndustry[team], turn));
    if (arrivals) arrivals->AddLoss(s->Team, s->Type, free, false);
  }
}

// Uses up each ship's supply first and refills it in port afterwards, so a ship in a friendly port
// ends at 100. The other order would leave it short by a turn's use.
void SupplyAndRepairShips(GameLogic& game, const ProductionState& state,
                          const std::vector<int>& airGroupCount) {
  if (!game.uman) return;
  for (TaskForce* t : game.uman->tf) {
    if (!t || !t->Location) continue;
    Location* l = t->Location;
    const bool port = HeldBy(l, t->Team) && !l->Ocean &&
                      l->InfrastructureLevel >= Location::INFRASTRUCTURE_MEDIUM_AIRSTRIP;
    // A copy: new air groups join the registry, never this list, but the walk stays safe.
    const std::vector<Ship*> ships = t->Ships;
    for (Ship* ship : ships) {
      if (!ship || ship->IsSunk()) continue;
      ship->SupplyLevel = std::max(0.0f, ship->SupplyLevel - WarshipType::SUPPLY_USE_PER_TURN);
      if (port) RepairShip(*ship, *l, ReportAt(game.LocationAAR, l));
      if (!ship->Type || !IsSide(t->Team)) continue;
      // A ship whose index lies outside the tally counts as having no squadrons aboard.
      const int embarked = ship->Index >= 0 && ship->Index < static_cast<int>(airGroupCount.size())
                               ? airGroupCount[static_cast<size_t>(ship->Index)]
                               : 0;
      const int freePlaces = ship->Type->SquadronCapacity - embarked;
      if (freePlaces > 0) OfferAirGroups(game, state, *t, *ship, freePlaces);
    }
  }
}

// Clears the counters at every location, then lets each oiler afloat fill the ships of all its
// side's task forces at the same place, not just its own group. Supply is set rather than added,
// so a second oiler there raises only the count.
void CountOilers(GameLogic& game) {
  if (game.lman)
    for (Location* l : game.lman->location)
      if (l) l->OilersPresentThisTurn = {0, 0};
  if (!game.uman) return;
  for (const Ship* s : UnitManager::Ships) {
    if (!s || s->IsSunk() || !s->Type || s->Type->Class != WarshipType::OILER) continue;
    const TaskForce* oilerGroup = s->TaskForce;
    if (!oilerGroup || !oilerGroup->Exists || !oilerGroup->Location || !IsSide(oilerGroup->Team))
      continue;
    Location* l = oilerGroup->Location;
    l->OilersPresentThisTurn[static_cast<size_t>(oilerGroup->Team)]++;
    for (TaskForce* t : game.uman->tf)
      if (t && t->Location == l && t->Team == oilerGroup->Team)
        for (Ship* ship : t->Ships)
          if (ship) ship->SupplyLevel = 100;
  }
}

// A squadron must pass two draws, one for the chance to change at all and one against the rarity
// of the type picked. Failing either leaves it as it was, with no second pick in this call.
void UpgradeAircraft(GameLogic& game) {
  if (!game.uman) return;
  for (Squadron* s : game.uman->sqn) {
    if (!s || !s->Type || !s->Upgradeable) continue;
    const Location* l = s->Location;
    if (!HeldBy(l, s->Team) || l->EffectiveBaseSize() < MIN_UPGRADE_BASE_SIZE) continue;
    const float r = Random::Range(0.0f, 100.0f);
    const int64_t divisor = static_cast<int64_t>(game.TimeIncrement) * l->EffectiveBaseSize();
    // A turn of no length gives no chance rather than a division by zero.
    if (divisor <= 0 || !(r * 100 / static_cast<float>(divisor) < 2.4f)) continue;

    const AircraftType& cur = *s->Type;
    std::vector<const AircraftType*> candidates;
    for (const AircraftType* a : AircraftDictionary::AcType)
      if (a && IsUpgrade(*a, cur, *s, *l)) candidates.push_back(a);
    if (candidates.empty()) continue;
    // Each candidate is equally likely here; rarity counts only in the next draw.
    const AircraftType* pick =
        candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // Rarity 30 passes on draws of 31 to 99, and a rarity of 99 or more never passes.
    if (!(pick->Rarity < static_cast<float>(Random::Range(0, 100)))) continue;

    if (AAR* report = ReportAt(game.LocationAAR, l))
      report->AddLogLine(s->Name + " upgrades from " + cur.Name + " to " + pick->Name,
                         AAR::CATEGORY_ENDTURN);
    // With a single player, only that player's own side is told; with more, both sides' upgrades
    // go into the shared text.
    if (s->Team == GameLogic::PlayerTeam[0] || GameLogic::PlayerCount > 1)
      game.UpgradeString +=
          s->Name + " (" + l->Name + ") upgrades from " + cur.Name + " to " + pick->Name + ".\n";
    // Only the type changes; the squadron's strength is left alone.
    s->Type = pick;
  }
}

}  // namespace ironstrait
