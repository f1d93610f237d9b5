// The computer's fleet as a fighting force: carriers short of aircraft and task forces short
// of supply or badly damaged go home, fleets bombard enemy troops where they lie, rush to
// troops threatened by enemy ships, support invasions (carriers standing off with escorts),
// defend own waters, go home to rearm, move to more valuable places and sail for the front.
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai/ai_naval.h"
#include "catalogues/air_ground/aircraft_dictionary.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

using ai_naval::Afloat;
using ai_naval::AtWar;
using ai_naval::CanMove;
using ai_naval::D;
using ai_naval::D100;
using ai_naval::DrawCandidate;
using ai_naval::ValidRank;

namespace {

// Draws of a random own place for a carrier's stand-off and for a fleet going home to rearm.
constexpr int BASE_DRAWS = 30;
// Draws for a more valuable place, taken from the whole ranking with repetition.
constexpr int VALUE_DRAWS = 60;
// Beyond this a carrier is strong enough to stand at the invaded place itself.
constexpr float CARRIER_STANDOFF_POWER = 3000;

// The aircraft a task force's flight decks are built for: each afloat ship's squadron slots
// at the squadron size of its class, or of the aircraft it must carry when that is smaller.
int RequiredAircraft(const TaskForce& t) {
  // A class size of 18, an aircraft limit of 12 and a capacity of 4 squadrons give 12 * 4 = 48 for
  // that ship. A negative AircraftType means no particular aircraft is prescribed, so the class
  // size stands.
  int required = 0;
  for (const Ship* ship : t.Ships) {
    if (!ship || !ship->Type || ship->IsSunk()) continue;
    const WarshipType& w = *ship->Type;
    int size = w.MaxSquadronSize;
    if (w.AircraftType >= 0) {
      const AircraftType* a = AircraftDictionary::AcType[w.AircraftType];
      if (a && a->MaxSquadronSize < size) size = a->MaxSquadronSize;
    }
    required += size * w.SquadronCapacity;
  }
  return required;
}

// Gun power per task-force slot; it does not change while the computer plans.
std::vector<float> GunPowerBySlot(const std::vector<TaskForce*>& tfs) {
  // Empty slots keep a power of 0, so the result can be indexed with the same i as the task force
  // list.
  std::vector<float> power(tfs.size(), 0.0f);
  for (size_t i = 0; i < tfs.size(); i++)
    if (tfs[i]) power[i] = tfs[i]->TotalGunPower();
  return power;
}

}  // namespace

// Embarked aircraft are first summed per task force, then compared with what the decks are built
// for. A force that is too empty goes to the largest own base it can reach, by effective size,
// rather than to the nearest.
void AI::CarrierReplenishment() {
  if (!units()) return;
  const std::vector<TaskForce*>& tfs = units()->tf;
  // The aircraft embarked on each task force, by slot.
  std::vector<int> present(tfs.size(), 0);
  for (const Squadron* s : units()->sqn) {
    if (!s || !s->Carrier || !s->Carrier->TaskForce) continue;
    const TaskForce* host = s->Carrier->TaskForce;
    // The slot must really hold this host before it is used as an index, or the aircraft would be
    // credited to another task force.
    if (host->Index >= 0 && static_cast<size_t>(host->Index) < tfs.size() &&
        tfs[static_cast<size_t>(host->Index)] == host)
      GameLimits::Sum(present[static_cast<size_t>(host->Index)], s->Strength);
  }
  for (size_t i = 0; i < tfs.size(); i++) {
    TaskForce* t = tfs[i];
    if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality)) continue;
    const int required = RequiredAircraft(*t);
    // Forces without aircraft capacity drop out here, which also keeps the division below from
    // dividing by zero.
    if (required == 0) continue;
    const float share = static_cast<float>(present[i]) / static_cast<float>(required);
    Log::Info(t->Name + " has " + TextFormat::Float(share) + " of required aircraft");
    if (t->Order) continue;
    // The threshold is drawn afresh for each force: a share below 0.2 always sends it home, 0.6 or
    // more never does, and 0.4 does so on some draws. Forces in like condition therefore need not
    // leave together.
    if (!(share < Random::Range(0.2f, 0.6f))) continue;
    Location* best = nullptr;
    int bestSize = 0;
    for (Location* L : RankedLocation) {
      if (!L || L->Team != t->Team || L->LandLocked || !CanMove(t, L)) continue;
      if (L->EffectiveBaseSize() > bestSize) {
        best = L;
        bestSize = L->EffectiveBaseSize();
      }
    }
    if (!best) continue;
    AddOrderIfPossible(t, best, Order::ORDER_MOVE_SEA);
    Log::Info(t->Name + " returning to " + best->Name + " for repairs and aircraft replenishment");
  }
}

// Two independent reasons send a force home, low supply or heavy damage, and the goal is the
// nearest own base with an infrastructure level of at least 20 that it can reach.
void AI::HomeForSupplyOrRepair() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality)) continue;
    float supply = 100;
    // The worst supplied ship decides for the whole force: levels of 90, 85 and 35 give 35, which
    // is below 40.
    for (const Ship* ship : t->Ships)
      if (ship && ship->SupplyLevel < supply) supply = ship->SupplyLevel;
    const bool unsupplied = supply < 40;
    // With nothing afloat there is no share of hitpoints to judge.
    const std::optional<float> damage = AfloatDamagePercentage(*t);
    // The figure is a share that sends the force home when it falls below half. An empty optional
    // is no reason to leave, but low supply still is.
    if (!unsupplied && !(damage && *damage < 0.5f)) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - " + t->Name + " fails to return home for resupply");
      continue;
    }
    Location* nearest = nullptr;
    // Also the limit of the search: a base 9999 or farther away is never picked.
    float nearestKm = 9999;
    for (Location* L : RankedLocation) {
      if (!L || L->Team != t->Team || L->LandLocked || L->InfrastructureLevel < 20) continue;
      if (!CanMove(t, L)) continue;
      const float km = LocationManager::DistanceBetween(t->Location, L);
      if (km < nearestKm) {
        nearest = L;
        nearestKm = km;
      }
    }
    if (!nearest) continue;
    AddOrderIfPossible(t, nearest, Order::ORDER_MOVE_SEA);
    Log::Info("AI: " + t->Name + " returning to " + nearest->Name +
              (unsupplied ? " for refuel and resupply" : " for repairs"));
  }
}

// Forces already lying where enemy troops stand bombard them on a roll of 29 or less. One that
// fails the roll can still get the same order from BombardOnTheSpot, which asks the same questions
// without a roll.
void AI::BombardByChance() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (!AtWar(t)) continue;
    const int h = GetLocationRankedIndex(t->Location);
    if (!ValidRank(h, ranks)) continue;
    if (D100() > 29) continue;
    if (Run.GroundStrength[static_cast<size_t>(OtherTeam)][static_cast<size_t>(h)] < 1) continue;
    AddOrderIfPossible(t, t->Location, Order::ORDER_BOMBARD);
  }
}

// For each place where own troops face enemy ships without any friendly naval power, up to three
// task forces are picked one after another. The naval totals are not updated here, so the need is
// judged on the figures from before the phase.
void AI::RescueThreatenedTroops() {
  if (!units()) return;
  const std::vector<TaskForce*>& tfs = units()->tf;
  const std::vector<float> power = GunPowerBySlot(tfs);
  const size_t ranks = RankedLocation.size();
  for (size_t j = 0; j < ranks; j++) {
    Location* L = RankedLocation[j];
    if (!L || L->LandLocked) continue;
    if (Run.GroundStrength[static_cast<size_t>(team)][j] < 1) continue;
    if (!(Run.EnemyNavalPower[j] > 0) || Run.FriendlyNavalPower[j] != 0) continue;
    // A force picked in one round drops out of the next through its Order. The rounds end early
    // when no force qualifies.
    for (int selection = 0; selection < 3; selection++) {
      TaskForce* chosen = nullptr;
      float bestScore = 999999;
      for (size_t i = 0; i < tfs.size(); i++) {
        TaskForce* t = tfs[i];
        if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality) || t->Order)
          continue;
        const int h = GetLocationRankedIndex(t->Location);
        // The surplus must be strictly greater than the force's own power. With forces of 400 and
        // 300 and a surplus of 700, either may leave; a lone force of 400 with a surplus of 400
        // may not.
        if (!ValidRank(h, ranks) || !(ExcessNavalPower[static_cast<size_t>(h)] > power[i]))
          continue;
        if (!CanMove(t, L) || !NationCanReinforce(t->Nationality, L, TYPE_SEA)) continue;
        // Power offsets distance one for one, and the lowest score wins: 800 power at distance 500
        // scores -300 and beats 200 power at distance 100, which scores -100.
        const float score = LocationManager::DistanceBetween(t->Location, L) - power[i];
        if (score < bestScore) {
          chosen = t;
          bestScore = score;
        }
      }
      if (!chosen) break;
      AddOrderIfPossible(chosen, L, Order::ORDER_MOVE_SEA);
      Log::Info("AI: Ordering " + chosen->Name + " to rescue troops at " + L->Name);
    }
  }
}

// Each enemy or contested place is first judged worth support or not, then gets the strongest free
// task force that can go there. A gun force sails straight to the landing; a force with an air
// wing may stand off and may draw escorts after it.
void AI::InvasionSupport() {
  if (!units()) return;
  const std::vector<TaskForce*>& tfs = units()->tf;
  const std::vector<float> power = GunPowerBySlot(tfs);
  const size_t ranks = RankedLocation.size();
  const std::vector<int>& axis = Run.GroundStrength[Teams::AXIS];
  const std::vector<int>& allied = Run.GroundStrength[Teams::ALLIED];
  const std::vector<int>& mine = Run.GroundStrength[static_cast<size_t>(team)];
  const std::vector<int>& theirs = Run.GroundStrength[static_cast<size_t>(OtherTeam)];
  for (size_t j = 0; j < ranks; j++) {
    Location* L = RankedLocation[j];
    if (!L || L->LandLocked || !Nations::InWar(L->Nationality)) continue;
    if (Nations::GetDiplomaticStatus(L->Nationality) < Nations::DIPLOMACY_AT_WAR) continue;
    bool wanted = Run.InvasionAllocation[j] > 0;
    // Without an allocation, a place of another team still has a chance of one in 25. That roll
    // comes before the battle test, so a contested foreign place can qualify either way.
    if (!wanted && L->Team != team) wanted = D(25) == 0;
    if (!wanted && allied[j] >= 1 && axis[j] >= 1) {
      // A battle ashore: join it by chance, more readily when it is going badly.
      wanted = D(3) == 0;
      // The second roll counts only when the enemy is stronger ashore. The chance of joining a
      // losing battle is then 1/3 + 2/3 * 1/2 = 2/3, against 1/3 otherwise.
      if (!wanted) wanted = D(2) == 0 && theirs[j] > mine[j];
    }
    if (!wanted) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - fails to send task force to " + L->Name);
      continue;
    }

    TaskForce* chosen = nullptr;
    float G = 0;
    for (size_t i = 0; i < tfs.size(); i++) {
      TaskForce* t = tfs[i];
      if (!Afloat(t) || t->Team != team || IsPlayerControlled(t->Nationality) || !AtWar(t))
        continue;
      if (t->Location == L || !CanMove(t, L) || !NationCanReinforce(t->Nationality, L, TYPE_SEA))
        continue;
      if (t->Location->Team != team) {
        // From another side's waters only toward a place worth more than where it lies.
        const int here = GetLocationRankedIndex(t->Location);
        if (!ValidRank(here, ranks) ||
            !(RankedLocationValue[static_cast<size_t>(here)] < RankedLocationValue[j]))
          continue;
      }
      // G holds the power of the best force so far, so the strongest one wins and a force without
      // gun power is never chosen.
      if (t->Order || !(power[i] > G)) continue;
      chosen = t;
      G = power[i];
    }
    if (!chosen) continue;
    const int h = GetLocationRankedIndex(chosen->Location);
    // The force is leaving, so its power comes off the surplus of its present waters before any
    // order is given.
    if (ValidRank(h, ranks)) ExcessNavalPower[static_cast<size_t>(h)] -= G;

    if (chosen->AirWingCapacity() < 1) {
      Log::Info("AI: " + chosen->Name + " moving to support invasion of " + L->Name);
      // A gun force will stand at the landing itself, so its power is added to the surplus there.
      ExcessNavalPower[j] += G;
      AddOrderIfPossible(chosen, L, Order::ORDER_BOMBARD);
      continue;
    }

    // A carrier force stands off at an own place or an ocean within its aircraft's travel,
    // unless it is strong enough to stand at the landing itself.
    Location* B = L;
    // A weaker carrier force stands off only on a roll of 59 or less; on a higher roll it goes to
    // the landing like a strong one. B also stays at L when none of the draws finds a fitting
    // place.
    if (D100() <= 59 && G < CARRIER_STANDOFF_POWER) {
      for (int draw = 0; draw < BASE_DRAWS; draw++) {
        Location* c = GetRandomFriendlyOrOceanBase();
        // The team test applies to oceans as well, so an ocean assigned to another team is no
        // stand-off place.
        if (c && c->Team == chosen->Team &&
            LocationManager::DistanceBetween(c, L) < AircraftType::CARRIER_TRAVEL_RANGE) {
          B = c;
          break;
        }
      }
    }
    Log::Info("AI: " + chosen->Name + " moving to " + B->Name + " to support invasion of " +
              L->Name);
    AddOrderIfPossible(chosen, B, Order::ORDER_BOMBARD);

    // Escorts: other task forces meet the carriers at B, or follow them from where they lie.
    for (TaskForce* e : tfs) {
      if (!Afloat(e)) continue;
      if (D100() > 49) continue;
      // Forces without an air wing must pass a second, harder roll, so carriers join far more
      // readily than gun forces.
      if (e->AirWingCapacity() < 1 && D100() > 19) continue;
      if (e == chosen || e->Team != chosen->Team || e->Order || IsPlayerControlled(e->Nationality))
        continue;
      // Half of the remaining forces head for the meeting place from wherever they are. The other
      // half go only if they lie with the chosen force, and then in seven cases out of eight.
      if (D(2) == 0) {
        AddOrderIfPossible(e, B, Order::ORDER_BOMBARD);
        Log::Info("AI: " + e->Name + " moving to rendezvous with " + chosen->Name + " at " +
                  B->Name);
      } else if (e->Location == chosen->Location && D(8) >= 1 && !e->Order) {
        AddOrderIfPossible(e, B, Order::ORDER_BOMBARD);
        Log::Info("AI: " + e->Name + " following " + chosen->Name + " to " + B->Name);
      }
    }
  }
}

// Adds further forces to places that already have an invasion allocation. Each force picks its own
// target, so several may end up at the same landing and others may get none.
void AI::FurtherInvasionSupport() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (D100() > 59 || !AtWar(t)) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    // The condition needs both the rank j, for the allocation, and the place c. It uses c without
    // a null test and so relies on DrawCandidate to pass real places.
    Location* L = DrawCandidate(RankedLocation, [&](size_t j, Location* c) {
      return c->Team != team && Run.InvasionAllocation[j] > 0 && CanMove(t, c) &&
             NationCanReinforce(t->Nationality, c, TYPE_SEA);
    });
    if (!L) continue;
    AddOrderIfPossible(t, L, Order::ORDER_BOMBARD);
    Log::Info(t->Name + " also moving to support invasion of " + L->Name);
  }
}

// Works like FurtherInvasionSupport with the sides turned round: targets are own places with enemy
// naval power, and the order is a plain sea move because the ground belongs to the own team.
void AI::DefendOwnLocations() {
  if (!units()) return;
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (D100() > 39 || !AtWar(t)) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    Location* L = DrawCandidate(RankedLocation, [&](size_t j, Location* c) {
      return c->Team == team && Run.EnemyNavalPower[j] > 0 && CanMove(t, c) &&
             NationCanReinforce(t->Nationality, c, TYPE_SEA);
    });
    if (!L) continue;
    AddOrderIfPossible(t, L, Order::ORDER_MOVE_SEA);
    Log::Info(t->Name + " moving to defend " + L->Name);
  }
}

// Applies to forces away from own waters at a place where enemy troops stand. Those that roll
// above 59 stay without an order and remain open to BombardOnTheSpot.
void AI::ReturnToRearm() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (t->Location->Team == t->Team) continue;
    const int h = GetLocationRankedIndex(t->Location);
    if (!ValidRank(h, ranks)) continue;
    if (D100() > 59) continue;
    if (Run.GroundStrength[static_cast<size_t>(OtherTeam)][static_cast<size_t>(h)] < 1) continue;
    // The first drawn base of the own team is taken, without weighing distance or size. A null
    // draw ends the search at once, while a base of another team costs one draw.
    for (int draw = 0; draw < BASE_DRAWS; draw++) {
      Location* L = GetRandomFriendlyBase();
      if (!L) break;
      if (L->Team != team) continue;
      AddOrderIfPossible(t, L, Order::ORDER_MOVE_SEA);
      Log::Info(t->Name + " returning to " + L->Name + " to rearm");
      break;
    }
  }
}

// No chance is involved: a force at war that is still without an order and lies where enemy troops
// stand is told to bombard. Run before the other phases, it would take forces they could have
// used.
void AI::BombardOnTheSpot() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (!AtWar(t)) continue;
    const int h = GetLocationRankedIndex(t->Location);
    if (!ValidRank(h, ranks)) continue;
    if (Run.GroundStrength[static_cast<size_t>(OtherTeam)][static_cast<size_t>(h)] < 1) continue;
    AddOrderIfPossible(t, t->Location, Order::ORDER_BOMBARD);
  }
}

// Forces with nothing else to do drift toward places that hold own troops and rank higher than
// where they lie. Random draws stand in for a full search, so the result is better but not always
// the best.
void AI::MoveToValuableLocations() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  const std::vector<int>& mine = Run.GroundStrength[static_cast<size_t>(team)];
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t) || t->Team != team || t->Order || IsPlayerControlled(t->Nationality)) continue;
    if (!AtWar(t)) continue;
    const int h = GetLocationRankedIndex(t->Location);
    if (!ValidRank(h, ranks)) continue;
    if (MissesOrders(*t, "receives no orders")) continue;
    // Waters at risk of invasion are worth holding; elsewhere any place with own troops will do.
    float v =
        InNavalRange[static_cast<size_t>(h)] ? RankedLocationValue[static_cast<size_t>(h)] : 0;
    Location* best = t->Location;
    for (int draw = 0; draw < VALUE_DRAWS && ranks > 0; draw++) {
      const size_t r = static_cast<size_t>(D(static_cast<int>(ranks)));
      Location* L = RankedLocation[r];
      if (!L || !CanMove(t, L) || !NationCanReinforce(t->Nationality, L, TYPE_SEA)) continue;
      if (!(RankedLocationValue[r] > v) || mine[r] < 1) continue;
      best = L;
      v = RankedLocationValue[r];
    }
    if (best == t->Location) continue;
    AddOrderIfPossible(t, best, Order::ORDER_MOVE_SEA);
    Log::Info(t->Name + " moving from " + t->Location->Name + " to " + best->Name +
              " (more interesting)");
  }
}

// Concerns forces whose present place is not in naval range. They go to the own or ocean place
// within their range that lies nearest to an enemy base.
void AI::SailTowardFrontLineTaskForces() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (TaskForce* t : units()->tf) {
    if (!Afloat(t)) continue;
    const int h = GetLocationRankedIndex(t->Location);
    if (!ValidRank(h, ranks) || InNavalRange[static_cast<size_t>(h)]) continue;
    if (t->Order || t->Team != team || IsPlayerControlled(t->Nationality)) continue;
    if (D100() > 49) continue;
    if (MistakeMade()) {
      Log::Info("AI makes mistake - forgets to sail TF toward frontline");
      continue;
    }
    // Kept apart from d, which shrinks during the search, so that the log can show both the old
    // and the new distance.
    const float from = DistanceToNearestEnemyBase[static_cast<size_t>(h)];
    float d = from;
    // The range is worked out once, with the oilers in company counted in, and limits the whole
    // search.
    const float range = t->Range(ai_naval::OilersWith(t));
    Location* best = t->Location;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->LandLocked || !(L->Team == team || L->Ocean)) continue;
      if (!(LocationManager::DistanceBetween(t->Location, L) < range)) continue;
      // Only a strict gain counts, so a force that is already as near as it can get stays where it
      // is and receives no order.
      if (DistanceToNearestEnemyBase[j] < d) {
        best = L;
        d = DistanceToNearestEnemyBase[j];
      }
    }
    if (best == t->Location) continue;
    AddOrderIfPossible(t, best, Order::ORDER_MOVE_SEA);
    Log::Info("AI: " + t->Name + " sailing towards frontline: " + best->Name + " [" +
              TextFormat::Float(from) + "->" + TextFormat::Float(d) + "]");
  }
}

}  // namespace ironstrait
