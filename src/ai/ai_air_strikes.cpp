// The computer's strike passes: kamikaze at the own base when the war is being lost, support
// of landings under way, carrier and land-based strikes on ships, aerial mines,
// reconnaissance, ground strikes and strategic bombing. Every attack on another side's
// location is counted there, so the escort pass knows where bombers fly without cover.
#include <string>

#include "ai/ai.h"
#include "ai/ai_air.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/log.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

using ai_air::ClassOf;
using ai_air::D;
using ai_air::D100;
using ai_air::Flies;
using ai_air::ValidRank;
using ai_air::WithinReach;

namespace {

// From January 1943 a Japan out-produced by its enemy turns to kamikaze.
bool LateWar() { return GameLogic::DateStatic > Utilities::DateInt(12, 1942); }

}  // namespace

// Only Japanese squadrons on the Axis side get through, and only while the Axis industry score is
// strictly below the other side's; equal scores do not count as losing. The target is the
// squadron's own location, so no reach test is needed. A squadron that already holds an order is
// not skipped here, unlike in the other passes below.
void AI::KamikazeAtOwnBase() {
  if (!units()) return;
  const bool losing =
      team == Teams::AXIS && Game->IndustryScore[static_cast<size_t>(team)] <
                                 Game->IndustryScore[static_cast<size_t>(OtherTeam)];
  if (!losing || !LateWar()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Team != team || s->Nationality != Nations::JAPAN) continue;
    if (IsPlayerControlled(s->Nationality)) continue;
    const int h = GetLocationRankedIndex(s->Location);
    // A location without a rank has no entry in the Run tables, so this test must come before h is
    // used as an index.
    if (!ValidRank(h, ranks)) continue;
    if (!(Run.EnemySurfaceNavalPower[static_cast<size_t>(h)] > 0)) continue;
    // A draw of 29 or less goes on to the order; with 30 or more the squadron is left as it is.
    if (D100() > 29) continue;
    Log::Info("AI: Ordering " + s->Name + " to perform kamikaze attack at " + s->Location->Name);
    AddOrderIfPossible(s, s->Location, Order::ORDER_KAMIKAZE);
  }
}

// Reads Run.InvasionAllocation as PlanInvasions leaves it: above 0 where attack orders were
// accepted, 0 or -1 elsewhere. PlanInvasions must therefore run first on the same ranking. A
// squadron walks down the ranking and takes at most one target.
void AI::SupportLandings() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Team != team || s->Order) continue;
    // Carrier squadrons need one more lucky draw than land-based ones. Those that drop out keep no
    // order, so another pass can still take them.
    if (s->Carrier && D(2) != 0) continue;
    if (D(3) != 0) continue;
    if (IsPlayerControlled(s->Nationality)) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team || !(Run.InvasionAllocation[j] > 0)) continue;
      if (!WithinReach(s, L)) continue;
      if (D100() > 49) continue;
      if (L->Ocean) continue;
      if (MistakeMade()) {
        Log::Info("AI makes mistake - " + s->Name + " fails to attack " + L->Name);
        // A mistake ends the whole search for this squadron, whereas a failed draw or reach test
        // only moves on to the next location.
        break;
      }
      if (!NationCanReinforce(s->Nationality, L, TYPE_AIR)) continue;
      if (ClassOf(s) == AircraftType::FIGHTER) {
        Log::Info("AI: Ordering " + s->Name + " to protect troops landing in " + L->Name);
        AddOrderIfPossible(s, L, Order::ORDER_CAP);
      } else {
        Log::Info("AI: Ordering " + s->Name + " to bomb defences in " + L->Name);
        AddOrderIfPossible(s, L, Order::ORDER_STRIKE);
        // Only bombing is counted. A fighter on ORDER_CAP is cover itself, not an attack that
        // needs an escort.
        Run.AttackCount[j]++;
      }
      break;
    }
  }
}

// Each carrier squadron first looks for enemy ships where it lies, and only if there are none does
// it walk down the ranking. The strike on the spot needs no draw, war or reach test; a strike
// elsewhere needs all three.
void AI::CarrierNavalStrikes() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Team != team || s->Order || !s->Carrier) continue;
    const int cls = ClassOf(s);
    if (cls == AircraftType::FIGHTER) continue;
    bool strikes = false;
    // Dive and level bombers go on with a draw below 50, torpedo bombers without a draw. For the
    // remaining classes the flag stays false, which takes them out of this pass.
    if (cls == AircraftType::DIVE_BOMBER || cls == AircraftType::LEVEL_BOMBER)
      strikes = D100() < 50;
    else if (cls == AircraftType::TORPEDO_BOMBER)
      strikes = true;
    if (!strikes || IsPlayerControlled(s->Nationality)) continue;
    const int h = GetLocationRankedIndex(s->Location);
    if (!ValidRank(h, ranks)) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    // Enemy ships where the carrier lies come first.
    if (Run.EnemyNavalPower[static_cast<size_t>(h)] > 0) {
      // The squadron is finished after this attempt, accepted or not, so it is not also sent down
      // the ranking.
      AddOrderIfPossible(s, s->Location, Order::ORDER_NAVALSTRIKE);
      Run.AttackCount[static_cast<size_t>(h)]++;
      continue;
    }
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L) continue;
      // The draw is made afresh for each location. A good target is passed over on 50 or more,
      // which spreads the strikes instead of sending all of them to the highest-ranked ships.
      if (D100() > 49) continue;
      if (!(Run.EnemyNavalPower[j] > 0)) continue;
      if (Nations::GetDiplomaticStatus(L->Nationality) != Nations::DIPLOMACY_AT_WAR) continue;
      if (!WithinReach(s, L)) continue;
      Log::Info("AI: Ordering " + s->Name + " to attack ships in " + L->Name);
      AddOrderIfPossible(s, L, Order::ORDER_NAVALSTRIKE);
      break;
    }
  }
}

void AI::AerialMinelaying() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    // What the type can carry decides here, not its class: whatever has at least one mine
    // qualifies.
    if (!Flies(s) || s->Team != team || s->Order || s->Type->Mines < 1) continue;
    if (IsPlayerControlled(s->Nationality)) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      // Only a draw of 0 lets a location through, so a squadron may well reach the end of the
      // ranking without an order.
      if (D(6) != 0) continue;
      if (L->Ocean || !Nations::InWar(L->Nationality) || !WithinReach(s, L)) continue;
      // The result is not looked at: the first location to pass the tests is the only one tried.
      AddOrderIfPossible(s, L, Order::ORDER_LAY_MINES_AIR);
      Log::Info("AI: Ordering " + s->Name + " to drop mines at " + L->Name);
      break;
    }
  }
}

void AI::Reconnaissance() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Team != team || s->Order || ClassOf(s) != AircraftType::RECON) continue;
    if (IsPlayerControlled(s->Nationality)) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      if (D(6) != 0) continue;
      // Ocean locations stay in the running here, while the minelaying pass rules them out.
      if (!WithinReach(s, L) || !Nations::InWar(L->Nationality)) continue;
      AddOrderIfPossible(s, L, Order::ORDER_RECON);
      Log::Info("AI: Ordering " + s->Name + " to recon " + L->Name);
      break;
    }
  }
}

void AI::GroundStrikes() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  const VictoryCondition* v = Game->victory;
  // True when the victory condition sets an industry target for the computer's own side. Without a
  // victory condition it is false and no strike below turns into strategic bombing.
  const bool industryTarget = v && ((team == Teams::ALLIED && v->AlliedIndustryTarget > 0) ||
                                    (team == Teams::AXIS && v->AxisIndustryTarget > 0));
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || s->Team != team || s->Order) continue;
    const int cls = ClassOf(s);
    if (s->Carrier && cls == AircraftType::FIGHTER) continue;
    if (D(2) != 0) continue;
    if (IsPlayerControlled(s->Nationality)) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      if (D(2) != 0) continue;
      // A land-based fighter comes this far and finds nothing to bomb.
      if (!WithinReach(s, L) || cls == AircraftType::FIGHTER) continue;
      int code = Order::ORDER_STRIKE;
      if (industryTarget) {
        const int draw = D100();
        // With an industry target, a level bomber drawing 49 goes for strategic bombing and one
        // drawing 50 flies an ordinary strike. Other classes use up a draw too but keep
        // ORDER_STRIKE.
        if (draw <= 49 && cls == AircraftType::LEVEL_BOMBER) code = Order::ORDER_STRATEGICBOMBING;
      }
      // A refused strike tries the next location down the ranking.
      if (!AddOrderIfPossible(s, L, code)) continue;
      Log::Info("AI: Ordering " + s->Name + " to bomb " + L->Name);
      // Reached only once the order was accepted, unlike the count in NavalStrikes.
      Run.AttackCount[j]++;
      break;
    }
  }
}

void AI::NavalStrikes() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  const bool outproduced = Game->IndustryScore[static_cast<size_t>(team)] <
                           Game->IndustryScore[static_cast<size_t>(OtherTeam)];
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || IsPlayerControlled(s->Nationality) || s->Team != team || s->Order) continue;
    // Every class but FIGHTER takes part, carrier squadrons and recon aircraft included, as long
    // as they have no order yet.
    if (ClassOf(s) == AircraftType::FIGHTER) continue;
    if (D(2) != 0) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      if (D(2) != 0) continue;
      if (!(Run.EnemyNavalPower[j] > 0) || !Nations::InWar(L->Nationality)) continue;
      if (!WithinReach(s, L)) continue;
      int code = Order::ORDER_NAVALSTRIKE;
      // The && chain makes the draw only for an out-produced Axis, but before the date and the
      // nationality are looked at. Moving D100 within the chain changes how often it is called.
      if (outproduced && team == Teams::AXIS && D100() <= 59 && LateWar() &&
          s->Nationality == Nations::JAPAN)
        code = Order::ORDER_KAMIKAZE;
      // Counted whether or not the turn engine takes it, so an escort may fly over a target
      // no bomber was sent to.
      AddOrderIfPossible(s, L, code);
      Run.AttackCount[j]++;
      Log::Info("AI: Ordering " + s->Name + " to attack ships at " + L->Name);
      break;
    }
  }
}

// Takes squadrons still without an order, so its place among the passes decides how many bombers
// are left for it. Fighters and fighter-bombers are ruled out; the first target that passes the
// tests ends the search.
void AI::StrategicBombing() {
  if (!units()) return;
  const size_t ranks = RankedLocation.size();
  for (Squadron* s : units()->sqn) {
    if (!Flies(s) || IsPlayerControlled(s->Nationality) || s->Team != team || s->Order) continue;
    const int cls = ClassOf(s);
    if (cls == AircraftType::FIGHTER || cls == AircraftType::FIGHTER_BOMBER) continue;
    if (D(2) != 0) continue;
    if (MissesOrders(*s, "fails to receive orders")) continue;
    for (size_t j = 0; j < ranks; j++) {
      Location* L = RankedLocation[j];
      if (!L || L->Team == team) continue;
      // Two draws thin out this pass: one for the squadron above, and this one for each location
      // it looks at.
      if (D(2) != 0) continue;
      if (L->Ocean || !Nations::InWar(L->Nationality) || !WithinReach(s, L)) continue;
      AddOrderIfPossible(s, L, Order::ORDER_STRATEGICBOMBING);
      Log::Info("AI: Ordering " + s->Name + " to bomb " + L->Name);
      break;
    }
  }
}

}  // namespace ironstrait
