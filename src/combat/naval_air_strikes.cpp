// Missions against shipping: naval strikes on the enemy's task forces (doubled on the
// opening raid on Pearl Harbor), kamikaze attacks that spend the whole squadron on the
// largest task force found, and strikes on merchant traffic that cut the enemy's industry.
#include <algorithm>
#include <cmath>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/air_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// Each ending starts with a space because it is appended straight to the ship's full name. The
// burning-out ending must stay last, since torpedo sinkings leave it out by shortening the range
// drawn.
const char* const kSinkings[] = {" sinks from battle damage", " magazine explodes",
                                 " floods rapidly and capsizes", " abandoned due to heavy damage",
                                 " abandoned due to uncontrollable fires"};

// A torpedoed ship does not burn out: only the first four endings.
std::string SinkingLine(const Ship* ship, bool torpedo) {
  // The upper bound of an integer Range is not drawn, so 4 gives indexes 0 to 3 and 5 reaches the
  // last ending.
  return ship->FullName() + kSinkings[Random::Range(0, torpedo ? 4 : 5)];
}

// A random ship of T, then `tries` further draws that replace it when heavier, half the time.
Ship* PickShip(const TaskForce* T, int tries) {
  // Needs a task force with at least one ship; the callers test Ships.empty() before each attack.
  const int n = T->TotalShipCount();
  Ship* ship = T->Ships[static_cast<size_t>(Random::Range(0, n))];
  for (int i = 0; i < tries; i++) {
    Ship* other = T->Ships[static_cast<size_t>(Random::Range(0, n))];
    // An empty or typeless first draw counts as lighter than any typed ship, so a later draw can
    // replace it. More tries lean the choice further towards heavy ships without making it
    // certain.
    if (other && other->Type &&
        (!ship || !ship->Type || other->Type->Tonnage > ship->Type->Tonnage) &&
        Random::Range(0, 100) < 50)
      ship = other;
  }
  // The result can still be null or have no Type if no later draw replaced it, so callers must
  // check before using it.
  return ship;
}

// Keeps the cast to int in range. Values of 2e9 or more become 2000000000, while NaN and values of
// -2e9 or less become 0. The test is written as a negated range so that NaN takes this branch too.
int Floor(double x) {
  if (!(x > -2e9 && x < 2e9)) return x > 0 ? 2000000000 : 0;
  return static_cast<int>(std::floor(x));
}

}  // namespace

// The ship is still read for the report after AddSeaLoss, so that call must leave the object
// alive. Callers build the sinking line before coming here.
void AirPhase::RecordSinking(TaskForce* t, Ship* ship) {
  game_.AddSeaLoss(t, ship);
  if (AAR* r = AirReport(game_, t->Location)) {
    r->AddLoss(ship);
    r->AddInvolvedTaskForceLosses(ship, t->Index);
  }
}

// A task force can slip away only if its order names a destination other than where it stands. A
// true result means the squadron gets no attack on it, whether or not it had been seen.
bool AirPhase::Escapes(TaskForce* t, Squadron* s, bool detected) {
  if (!t->Order || t->Ships.empty() || !t->Order->Location ||
      SamePlace(t->Order->Location, t->Location))
    return false;
  const int z = Random::Range(0, 100);
  // The roll is 0 to 99, so a top speed of 30 escapes on rolls 0 to 29, a 30 percent chance.
  if (!(t->MaxSpeed() > static_cast<float>(z))) return false;
  // An escape is logged only for a force that was seen; otherwise the report would reveal ships
  // the squadron never found.
  if (detected)
    if (AAR* r = AirReport(game_, t->Location))
      r->AddLogLine(t->Name + " escapes before " + s->Name + " arrives", AAR::CATEGORY_STRIKE);
  return true;
}

// Returns the number of aircraft shot down without limiting it to the squadron's size, so callers
// must cap it. q sets the intensity: 0.3 against a naval strike, 0.8 against kamikazes.
int AirPhase::Flak(TaskForce* t, Squadron* s, float q) {
  int destroyed = 0;
  for (Ship* ship : t->Ships) {
    if (!ship || !ship->Type) continue;
    // Rounding up gives any ship with a positive product at least one shot. With AA 12, both
    // modifiers at 1 and q 0.3, the product 3.6 becomes 4 shots.
    const int shots = static_cast<int>(
        std::ceil(ship->Type->AA * ship->ExperienceModifier() * ship->GetSupplyModifier() * q));
    // Against the bare ratio, not a percentage: about one shot in a hundred tells.
    for (int k = 0; k < shots; k++)
      if (static_cast<float>(Random::Range(0, 100)) < 5 / (s->Experience + 50)) {
        destroyed++;
        GameLimits::Count(ship->FlakKills, 1);
      }
  }
  return destroyed;
}

// --- naval strike ---

void AirPhase::FlyNavalStrike(Squadron* s) {
  Location* target = s->Location;
  AAR* r = AirReport(game_, target);
  const std::string enemy = Teams::GetDescriptor(Utilities::OtherTeam(s->Team));
  // F acts twice: it multiplies the number of attack runs below and the torpedo hit chance in
  // AttackShip.
  float F = 1.0f;
  // The increment is taken off the current day before the date test, so with 7 days the test holds
  // up to day 20 of the month.
  const int dti = game_.victory ? game_.victory->DisplayTimeIncrement : game_.DisplayTimeIncrement;
  // The opening raid of the war in the Pacific falls on ships at their moorings.
  if (target->Name == "Pearl Harbor" && game_.date.Day - dti <= 13 && game_.date.Month == 12 &&
      game_.date.Year == 1941 && !SandboxManager::SandboxEnabled) {
    Log::Info("PH ATTACK");
    F = 2.0f;
  }
  bool anyDetected = false;
  for (size_t slot = 0; slot < game_.uman->tf.size(); slot++) {
    TaskForce* T = game_.uman->tf[slot];
    if (!T || !T->Exists || T->Team == s->Team || !SamePlace(T->Location, target)) continue;
    r->AddInvolvedTaskForce(T, T->Index, false, false, false, false, nullptr);
    const bool sub = T->SubmarineGroup();
    const int d = Random::Range(0, 100);
    const float i = target->IntelLevel[Teams::Slot(s->Team)];
    bool detected;
    if (sub) {
      // At intel 0 the threshold is 15 * 6 = 90, so a submarine group is found on rolls 0 to 89.
      // One ordered to attack convoys risks a second roll if the first misses it.
      detected = static_cast<float>(d) < (i + 15) * 30 * 0.2f;
      if (!detected && T->Order && T->Order->Type == Order::ORDER_CONVOYATTACK)
        detected = static_cast<float>(Random::Range(0, 100)) < (i + 20) * 30 * 0.5f;
    } else {
      // At intel 0 the threshold is already 60 * 9 = 540, above any roll, so a surface force there
      // avoids attack only through Escapes.
      detected = static_cast<float>(d) < (i + 60) * 30 * 0.3f;
    }
    if (Escapes(T, s, detected)) detected = false;
    if (!detected) continue;
    anyDetected = true;

    // Flak is capped at the aircraft on hand, because losses from task forces met earlier in this
    // loop already count against the squadron.
    const int k = std::min(Flak(T, s, 0.3f), OnHand(s));
    AddLosses(s, k);
    const int losses = LossesOf(s);
    // Some of the aircraft lost still get their attack in. With strength 20, 4 losses and F 1, the
    // draw of 0 to 3 gives 17 to 20 runs; F 2 doubles that before truncation.
    const int A =
        losses < 1
            ? static_cast<int>(F * static_cast<float>(s->Strength))
            : static_cast<int>(F * static_cast<float>(s->Strength - Random::Range(0, losses)));
    if (!T->Ships.empty()) {
      r->AddLogLine(s->Name + " attacks " + T->Name, AAR::CATEGORY_STRIKE);
      if (k > 0)
        r->AddLogLine(TextFormat::N0(k) + "x " + s->Type->Name + " are destroyed by flak",
                      AAR::CATEGORY_STRIKE);
      // Ships is tested again before each run because a sinking may have emptied the force. A
      // false result means the submarines dived, which ends the attack on this force but not on
      // later ones.
      for (int a = 0; a < A && !T->Ships.empty(); a++)
        if (!AttackShip(s, T, sub, F)) break;
    }
    Record(s, r, ActionDisplaySquadron::ROLE_NAVALSTRIKE,
           LossFate(s, ActionDisplaySquadron::FATE_SUCCESS));
    History(r, Teams::GetDescriptor(s->Team) + " aircraft strike " + enemy + " fleet");
  }
  // Forces that escaped count as not detected, so this line can follow an escape message.
  if (!anyDetected)
    r->AddLogLine(s->Name + " fails to locate " + enemy + " ships near " + target->Name,
                  AAR::CATEGORY_STRIKE);
}

// One run against one ship: guns, then bombs, then torpedo, as far as the aircraft carries them.
// It returns at the first sinking, so a ship is not recorded as lost twice. False is returned only
// when a submarine group dives.
bool AirPhase::AttackShip(Squadron* s, TaskForce* T, bool submarineGroup, float F) {
  AAR* r = AirReport(game_, s->Location);
  const AircraftType& AT = *s->Type;
  Ship* ship = PickShip(T, 6);
  // A draw without a usable ship wastes this run but lets the next one go ahead.
  if (!ship || !ship->Type) return true;
  const WarshipType& W = *ship->Type;
  auto sunk = [&](bool torpedo) {
    s->AddExperience(2);
    s->AddKill(W);
    r->AddLogLine(SinkingLine(ship, torpedo), AAR::CATEGORY_STRIKE);
    RecordSinking(T, ship);
  };

  if (AT.Armament > 0) {
    const int a = Random::Range(0, 100);
    const int p = Random::Range(0, 120);
    // Compared with a roll of 0 to 119: maneuverability 20 gives reach 30, a 25 percent chance,
    // and 15 against a submarine, or 12.5 percent.
    int reach = static_cast<int>(AT.Maneuverability + 10);
    if (W.Submarine) reach /= 2;
    float damage = 0;
    if (p < reach) damage = (a == 0 ? 2.0f : 1.0f) * Random::Range(0.3f, 0.7f) * AT.Armament * 60;
    if (ship->ApplyDamage(damage)) {
      s->AddExperience(2);
      s->AddKill(W);
      // Strafing is logged only when it sinks the ship; lesser gun damage is applied without a
      // line.
      r->AddLogLine(AT.Name + " strafes " + ship->FullName(), AAR::CATEGORY_STRIKE);
      r->AddLogLine(SinkingLine(ship, false), AAR::CATEGORY_STRIKE);
      RecordSinking(T, ship);
      return true;
    }
  }
  if (AT.BombLoad > 0) {
    // A percentage chance, raised by load and maneuverability and cut by the ship's speed. Load
    // 240, maneuverability 30 and speed 30 give (16 + 3 + 180 - 150) / 32, about 1.5 percent
    // before the modifiers. A negative result cannot hit.
    float w = (AT.BombLoad / 120 * 8 + 3 + AT.Maneuverability * 6 - W.Speed * 5) * 0.0625f * 0.5f;
    if (W.Submarine) w *= AT.Range / 10000 + 0.3f;
    w *= s->GetExperienceModifier();
    const bool critical = Random::Range(0, 100) < 20;
    const float factor = critical ? 6.0f : 1.0f;
    float damage = 0;
    if (Random::Range(0.0f, 100.0f) < w) {
      const bool axis = s->Team == Teams::AXIS;
      std::string bomb;
      float base;
      // The load picks the damage class, and the side changes only the bomb's name. A load of 200
      // has base 801, so a hit does about 400 to 801 damage and a critical one six times that.
      if (AT.BombLoad < 100) {
        bomb = axis ? "50kg bomb" : "100lb bomb";
        base = 401;
      } else if (AT.BombLoad < 250) {
        bomb = axis ? "100kg bomb" : "250lb bomb";
        base = 801;
      } else {
        bomb = axis ? "250kg bomb" : "500lb bomb";
        base = 2001;
      }
      damage = factor * base * Random::Range(0.5f, 1.0f);
      if (critical)
        r->AddLogLine(AT.Name + " hits " + ship->GetHitLocation() + " of " + ship->FullName() +
                          " with " + bomb,
                      AAR::CATEGORY_STRIKE);
      else
        r->AddLogLine(AT.Name + " hits " + ship->FullName() + " with " + bomb,
                      AAR::CATEGORY_STRIKE);
    }
    if (ship->ApplyDamage(damage)) {
      sunk(false);
      return true;
    }
  }
  if (AT.TorpedoLoad > 0 && !W.Submarine) {
    const bool critical = Random::Range(0, 100) < 20;
    const float factor = critical ? 3.0f : 1.0f;
    float damage = 0;
    // Maneuverability 50 against speed 20 gives 10 out of 120 at F 1 and no experience bonus, and
    // 20 out of 120 at F 2. Ships faster than 30 plus a fifth of the maneuverability cannot be
    // hit.
    if (static_cast<float>(Random::Range(0, 120)) <
        F * ((AT.Maneuverability * 0.2f + 30 - W.Speed) * 0.5f) * s->GetExperienceModifier()) {
      // Torpedo damage has no random spread but grows with the turn's TimeIncrement: load 1000 at
      // increment 5 does 2000, or 6000 on a critical hit.
      damage = factor * AT.TorpedoLoad * 8 * static_cast<float>(game_.TimeIncrement) * 0.05f;
      r->AddLogLine(AT.Name + (critical ? " scores critical hit on " : " hits ") +
                        ship->FullName() + " with torpedo",
                    AAR::CATEGORY_STRIKE);
    }
    if (ship->ApplyDamage(damage)) {
      sunk(true);
      return true;
    }
  }
  // Reached only when the chosen ship survived the run, so a sinking never triggers a dive.
  if (submarineGroup && Random::Range(0, 100) < 10) {
    r->AddLogLine(T->Name + " dives to evade attacking aircraft", AAR::CATEGORY_STRIKE);
    return false;
  }
  return true;
}

// --- kamikaze ---

void AirPhase::FlyKamikaze(Squadron* s) {
  Location* target = s->Location;
  const std::string enemy = Teams::GetDescriptor(Utilities::OtherTeam(s->Team));
  TaskForce* chosen = nullptr;
  float best = 0;
  for (size_t slot = 0; slot < game_.uman->tf.size(); slot++) {
    TaskForce* T = game_.uman->tf[slot];
    if (!T || !T->Exists || T->Team == s->Team || !SamePlace(T->Location, target)) continue;
    // Only a force heavier than the best one found so far is rolled for. The result is the
    // heaviest force detected, the first one wins a tie, and one with no tonnage is never chosen.
    if (!(T->TotalTonnage() > best)) continue;
    const bool sub = T->SubmarineGroup();
    const int d = Random::Range(0, 100);
    const float i = T->Location->IntelLevel[Teams::Slot(s->Team)];
    // Unlike the naval strike, detection scales with air effectiveness. At intel 0 and
    // effectiveness 0.05 the threshold is 21 for submarines and 52.5 for surface ships.
    bool detected = static_cast<float>(d) <
                    T->Location->GetAirUnitEffectiveness() * ((i + (sub ? 30.0f : 75.0f)) * 14);
    if (Escapes(T, s, detected)) detected = false;
    if (detected) {
      chosen = T;
      best = T->TotalTonnage();
    }
  }
  AAR* r = AirReport(game_, target);
  if (!chosen) {
    std::string line = s->Name + " fails to locate " + enemy + " ships near " + target->Name;
    if (target->WeatherQuality < 40) line += " due to poor weather";
    r->AddLogLine(line, AAR::CATEGORY_STRIKE);
    return;
  }
  TaskForce* T = chosen;
  if (AAR* rT = AirReport(game_, T->Location))
    rT->AddInvolvedTaskForce(T, T->Index, false, false, false, false, nullptr);
  // Flak can take at most half the aircraft on hand, rounded down, so at least half always get
  // through.
  const int k = std::min(Flak(T, s, 0.8f), OnHand(s) / 2);
  AddLosses(s, k);
  // OnHand is read again after the flak losses are booked, then up to k - 1 of those aircraft are
  // added back as still diving on the target.
  const int A = OnHand(s) + Random::Range(0, k);
  bool anySunk = false;
  if (!T->Ships.empty()) {
    r->AddLogLine(s->Name + " (" + TextFormat::N0(A) + "x " + s->Type->Name +
                      ") launches kamikaze attacks on " + T->Name,
                  AAR::CATEGORY_STRIKE);
    if (k > 0)
      r->AddLogLine(TextFormat::N0(k) + "x " + s->Type->Name + " are destroyed by flak",
                    AAR::CATEGORY_STRIKE);
    for (int a = 0; a < A && !T->Ships.empty(); a++) {
      Ship* ship = PickShip(T, 4);
      // About 35 in 100 dives hit. A miss or an empty draw uses up the aircraft without a log
      // line.
      if (!ship || Random::Range(0, 100) >= 35) continue;
      const bool sank = ship->ApplyDamage(static_cast<float>(Random::Range(5000, 10000)));
      r->AddLogLine(ship->FullName() + " hit by " + s->Type->Name + " kamikaze ",
                    AAR::CATEGORY_STRIKE);
      if (sank) {
        anySunk = true;
        r->AddLogLine(SinkingLine(ship, false), AAR::CATEGORY_STRIKE);
        RecordSinking(T, ship);
      }
    }
  }
  if (!anySunk) r->AddLogLine("No ships sunk", AAR::CATEGORY_STRIKE);
  // Must come before the final write-off below, so that LossFate judges the flak losses and not
  // the whole squadron being spent.
  Record(s, r, ActionDisplaySquadron::ROLE_KAMIKAZE,
         LossFate(s, ActionDisplaySquadron::FATE_SUCCESS));
  History(r, Teams::GetDescriptor(s->Team) + " kamikazes attack " + enemy + " fleet");
  // Every aircraft of the squadron is spent.
  AddLosses(s, s->Strength - LossesOf(s));
}

// --- merchant strike ---

void AirPhase::FlyMerchantStrike(Squadron* s) {
  Location* target = s->Location;
  // Returns without touching the report when there is no traffic left or the location belongs to
  // the squadron's own side.
  if (!(target->MerchantsRemaining > 0) || target->Team == s->Team) return;
  const AircraftType& AT = *s->Type;
  const float e = target->GetAirUnitEffectiveness();
  const float TI = static_cast<float>(game_.TimeIncrement);
  const float o = static_cast<float>(s->Strength - Random::Range(0, LossesOf(s)));
  // Merchants are not modelled ship by ship: guns, bombs and torpedoes each give one total for all
  // the aircraft, scaled by time and air effectiveness.
  const float G =
      AT.Armament > 0 ? Random::Range(0.3f, 0.7f) * o * AT.Armament * 40 * TI * 0.1f * e : 0;
  // Follows the hit formula of AttackShip with a fixed 50 in place of five times the ship's speed,
  // which treats merchants as ships of speed 10. The 30 - 10 in the torpedo term agrees.
  const float B =
      AT.BombLoad > 0
          ? (AT.BombLoad / 120 * 8 + 3 + AT.Maneuverability * 6 - 50) * 0.0625f *
                (Random::Range(0.3f, 0.7f) * (AT.BombLoad * 8 + 1) * TI * 0.1f * 0.01f) * o * e
          : 0;
  const float T =
      AT.TorpedoLoad > 0
          ? AT.TorpedoLoad * 7 * ((AT.Maneuverability * 0.2f + 30 - 10) / 120) * TI * 0.1f * o * e
          : 0;
  const float m = target->MerchantsRemaining * 0.01f;
  const float value = G + B + T;
  // Between 15 and 30 percent of value times the traffic share m. Value 10000 with 50 merchants
  // remaining gives 750 to 1500 tons.
  double budget = std::floor(value * (m * (Random::Range(0.5f, 1.0f) * 0.3f)));
  int ships = 0;
  long long tonnage = 0;
  // Ships of 3000 to 12900 tons are drawn until the budget is used up, and the last may overshoot
  // it, so a budget of 750 still sinks one whole ship. The limit of 1000 ships ends the loop and
  // keeps the tonnage within an int.
  while (budget >= 1 && ships < 1000) {
    const int tons = Random::Range(30, 130) * 100;
    tonnage += tons;
    ships++;
    budget -= tons;
  }
  // A strike that sinks nothing leaves no record, log line or industry damage.
  if (tonnage <= 0) return;
  const int enemyTeam = Utilities::OtherTeam(s->Team);
  const size_t enemySlot = Teams::Slot(enemyTeam);
  const std::string enemy = Teams::GetDescriptor(enemyTeam);
  AAR* r = AirReport(game_, target);
  Record(s, r, ActionDisplaySquadron::ROLE_NAVALSTRIKE, ActionDisplaySquadron::FATE_SUCCESS, true);
  const int tons = static_cast<int>(tonnage);
  r->AddMerchantLoss(enemyTeam, ships, tons);
  r->Interesting = true;
  History(r, Teams::GetDescriptor(s->Team) + " aircraft attack " + enemy + " merchant convoys");
  r->AddLogLine(s->Name + " attacks " + enemy + " merchant convoys near " + target->Name,
                AAR::CATEGORY_STRIKE);
  // A turn of no days would divide by zero; it counts as one day.
  const int days = std::max(game_.DisplayTimeIncrement, 1);
  // Industry damage comes from value, not from the tonnage drawn. Value 10000, m 0.5 and 7 days
  // give 5000 / 140, about 35.7, of which 35 is scored.
  const float I = m * value / (static_cast<float>(days) * 400 * 0.05f);
  const int lost = Floor(I);
  r->AddLogLine("Total sunk: " + TextFormat::N0(ships) + " merchant ships (" +
                    TextFormat::N0(tons) + " tons). " + enemy +
                    " industry score this turn is reduced by " + TextFormat::N0(lost),
                AAR::CATEGORY_STRIKE);
  GameLimits::Count(s->MerchantKills, ships);
  GameLimits::Count(s->MerchantTonnage, tons);
  GameLimits::Sum(game_.IndustryDamage[enemySlot], lost);
  GameLimits::Sum(r->IndustryDamage[enemySlot], lost);
  // Takes off the unrounded figure, so 50 merchants less 35.7 leaves about 14.3, and later strikes
  // here find a smaller share. The floor at zero makes the entry test stop further strikes.
  target->MerchantsRemaining = std::max(target->MerchantsRemaining - I, 0.0f);
}

}  // namespace ironstrait
