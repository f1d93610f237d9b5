// One engagement between two squadrons in the air, round by round, and the bookkeeping of
// aircraft lost. The engagement counts losses only; the air phase takes them from the
// squadrons at its end, while aircraft destroyed on the ground leave at once.
#include <algorithm>
#include <cmath>

#include "combat/aar.h"
#include "combat/air_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/game_limits.h"
#include "world/squadron.h"

namespace ironstrait {

namespace {

// Missions flown with a load, which slows the aircraft and keeps them lower.
bool CarriesLoad(int type) {
  // Missions outside this list, such as reconnaissance and kamikaze, are compared at full speed
  // and altitude.
  return type == Order::ORDER_STRIKE || type == Order::ORDER_NAVALSTRIKE ||
         type == Order::ORDER_LAY_MINES_AIR || type == Order::ORDER_MERCHANTSTRIKE;
}

std::string Count(int n) { return TextFormat::N0(n); }

}  // namespace

// Returns the aircraft lost as {attacker, defender} and leaves both Strength fields alone; the
// caller adds the counts to its own tally. The strengths passed in are those still on hand, so
// earlier losses count. Orders, Grounded, fuel, kills and experience of the squadrons do change
// here.
std::array<int, 2> GameLogic::AirCombat(Squadron* Attacker, int AttackerStrength,
                                        float AttackerHandicap, float AttackerRetreatThreshold,
                                        Squadron* Defender, int DefenderStrength,
                                        float DefenderHandicap, float DefenderRetreatThreshold,
                                        float DefenderEscapeChance, int AARcat) {
  std::array<int, 2> r{0, 0};
  // A squadron grounded by an earlier engagement gives {0, 0} here, so callers may go on through
  // their opponent lists without testing for it first.
  if (!Attacker || !Defender || Attacker->Grounded || Defender->Grounded || !Attacker->Type ||
      !Defender->Type)
    return r;
  const AircraftType& AT = *Attacker->Type;
  const AircraftType& DT = *Defender->Type;
  AAR* attackerReport = AirReport(*this, Attacker->Location);
  AAR* defenderReport = AirReport(*this, Defender->Location);
  // AirReport gives null for a squadron without a usable location; the line is then dropped and
  // the fight goes on.
  auto log = [AARcat](AAR* report, const std::string& line) {
    if (report) report->AddLogLine(line, AARcat);
  };
  // An engagement ends a squadron's mission: it loses its order and stays down this turn. The
  // order stays in the table, as a withdrawing task force's does, for the review and repeats.
  auto ground = [](Squadron* s) {
    s->Order = nullptr;
    s->Grounded = true;
  };

  // A defender on patrol or without an order cannot evade below, nor use the escape chance.
  const bool onMission = Defender->Order && Defender->Order->Type != Order::ORDER_CAP;
  // The dogfight rating. Speed 300 and manoeuvrability 40 give 600 + 140 = 740, before experience
  // and handicap scale it.
  const float RA = Attacker->GetExperienceModifier() * (2 * AT.Speed + 3.5f * AT.Maneuverability) *
                   AttackerHandicap;
  const float RD = Defender->GetExperienceModifier() * (2 * DT.Speed + 3.5f * DT.Maneuverability) *
                   DefenderHandicap;

  bool avoided = false;
  if (onMission) {
    float s = DT.Speed;
    float a = DT.MaxAltitude;
    // A loaded aircraft of speed 400 counts as 320 here. The reduction applies to evasion alone;
    // the ratings above use the full speed.
    if (CarriesLoad(Defender->Order->Type)) {
      s *= 0.8f;
      a *= 0.8f;
    }
    // Separate statements fix the order of the two draws. C++ does not fix the order of two calls
    // inside one expression, so joining them could change which side gets which number.
    const float defenderDraw = Random::Range(0.7f, 1.3f);
    const float attackerDraw = Random::Range(0.9f, 1.3f);
    if (s * defenderDraw > AT.Speed * attackerDraw) {
      log(defenderReport, Defender->Name + " evades " + Attacker->Name + " and continues mission");
      avoided = true;
    } else if (a > AT.MaxAltitude * Random::Range(1.0f, 1.3f)) {
      log(defenderReport,
          Attacker->Name + " is unable to reach altitude to engage " + Defender->Name);
      avoided = true;
    }
  }

  if (!avoided) {
    log(attackerReport, "Dogfight commences between " + Count(AttackerStrength) + "x " + AT.Name +
                            " and " + Count(DefenderStrength) + "x " + DT.Name);
    // The loss count at which the attacker thinks of leaving, held between 0 and its strength: 12
    // aircraft at a threshold of 0.5 give 6. A threshold of 1.0 gives the whole strength, and
    // since an abort also needs a survivor, such a squadron does not abort over losses.
    const int abortA = static_cast<int>(std::floor(
        std::min(std::max(static_cast<float>(AttackerStrength) * AttackerRetreatThreshold, 0.0f),
                 static_cast<float>(AttackerStrength))));
    const int abortD = static_cast<int>(std::floor(
        std::min(std::max(static_cast<float>(DefenderStrength) * DefenderRetreatThreshold, 0.0f),
                 static_cast<float>(DefenderStrength))));
    const bool escapeTest = DefenderEscapeChance > 0 && onMission;

    for (int round = 1;; round++) {
      // The bound is read again before each pass, so attackers lost during the round cost their
      // side passes: with 10 aircraft and 2 lost, the loop ends after i = 7.
      for (int i = 0; i < AttackerStrength - r[0]; i++) {
        const float a = Random::Range(0.7f, 1.0f);
        const float d = Random::Range(0.7f, 1.0f);
        // A pass comes to nothing unless the attacker wins the position. With ratings of 1000 and
        // 800 it nearly always does, as its lowest value, 700, meets a highest of 800.
        if (!(RA * a > RD * d)) continue;
        bool downed = false;
        if (AT.Armament * Attacker->GetExperienceModifier() >
            static_cast<float>(Random::Range(0, 50))) {
          r[1]++;
          downed = true;
          log(attackerReport, DT.Name + " shot down by " + AT.Name);
          Attacker->AddKill(DT);
        }
        // Return fire gets harder against fast attackers: speed 200 gives (0.55 - 0.04) * 100 =
        // 51, speed 400 gives 19.5. It is tried even when the defender was shot down in this same
        // pass, so one pass can cost both sides an aircraft.
        if ((110 / AT.Speed - AT.Speed / 5000) * 100 > static_cast<float>(Random::Range(0, 100)) &&
            DT.DefensiveArmament * Defender->GetExperienceModifier() >
                static_cast<float>(Random::Range(0, 40))) {
          r[0]++;
          log(attackerReport,
              AT.Name + " shot down by defensive gunner in " + (downed ? "downed " : "") + DT.Name);
          Defender->AddKill(AT);
        }
        if (r[1] >= DefenderStrength || r[0] >= AttackerStrength) break;
      }
      for (int j = 0; j < DefenderStrength - r[1]; j++) {
        const float d = Random::Range(0.6f, 1.0f);
        const float a = Random::Range(0.6f, 1.0f);
        // Against an attacker type without armament the defender needs no better position, and
        // each of its passes goes on to the firing test.
        if (!(RD * d > RA * a || AT.Armament == 0)) continue;
        bool downed = false;
        // The first pass runs even when the attacker passes ended with no attacker left, so
        // the count may reach one more than the attacker brought; the loss table takes it as
        // it is and AddAirLosses never removes more than the squadron holds.
        if (DT.Armament * Defender->GetExperienceModifier() >
            static_cast<float>(Random::Range(0, 50))) {
          r[0]++;
          downed = true;
          log(attackerReport, AT.Name + " shot down by " + DT.Name);
          Defender->AddKill(AT);
        }
        // The defender's speed decides whether the gunner gets a shot: at speed 400 about one draw
        // in four falls below 100, at speed 100 or less nearly all do.
        if (Random::Range(0.0f, DT.Speed) < 100 &&
            AT.DefensiveArmament * Attacker->GetExperienceModifier() >
                static_cast<float>(Random::Range(0, 40))) {
          r[1]++;
          log(attackerReport,
              DT.Name + " shot down by defensive gunner in " + (downed ? "downed " : "") + AT.Name);
          Attacker->AddKill(DT);
        }
        if (r[1] >= DefenderStrength || r[0] >= AttackerStrength) break;
      }

      bool over = false;
      // The random allowance makes the moment of leaving uncertain. A squadron with no survivors
      // does not abort; it gets the "destroyed" line further down.
      if (r[0] >= Random::Range(0, 3) + abortA && AttackerStrength - r[0] >= 1) {
        log(attackerReport, Attacker->Name + " aborts mission due to losses");
        ground(Attacker);
        over = true;
      }
      if (r[1] >= Random::Range(0, 3) + abortD && DefenderStrength - r[1] >= 1) {
        // The order is tested before ground() clears it, since it picks the wording. Swapping the
        // two would report each abort as an escape.
        if (Defender->Order)
          log(attackerReport, Defender->Name + " aborts mission due to losses");
        else
          log(attackerReport, Defender->Name + " escapes from " + Attacker->Name + " with " +
                                  Count(DefenderStrength - r[1]) + " aircraft remaining");
        ground(Defender);
        over = true;
      }
      if (escapeTest) {
        const int t = Random::Range(0, 100);
        // Slipping away ends the fight without grounding the defender, so it keeps its order and
        // can still fly its mission. A chance of 30 succeeds in about 30 of 100 rounds.
        if (static_cast<float>(t) < DefenderEscapeChance) {
          if (DefenderStrength - r[1] >= 1)
            log(attackerReport, Defender->Name + " escapes from " + Attacker->Name + " with " +
                                    Count(DefenderStrength - r[1]) + " aircraft remaining");
          over = true;
        }
      }
      // Fuel is counted in rounds and carries over from one engagement to the next, because
      // AirPhase::SetUp fills it once per phase. It also bounds the loop, as a squadron that runs
      // dry ends the fight.
      Attacker->FuelRemaining--;
      Defender->FuelRemaining--;
      if (Attacker->FuelRemaining == 1)
        log(attackerReport, Attacker->Name + " is low on fuel and ammunition");
      if (Defender->FuelRemaining == 1)
        log(attackerReport, Defender->Name + " is low on fuel and ammunition");
      if (Attacker->FuelRemaining < 1) {
        log(attackerReport, Attacker->Name + " aborts mission - out of fuel and ammunition");
        ground(Attacker);
        over = true;
      }
      if (Defender->FuelRemaining < 1) {
        log(defenderReport, Defender->Name + " aborts mission - out of fuel and ammunition");
        ground(Defender);
        over = true;
      }
      if (AttackerStrength - r[0] < 1) log(attackerReport, Attacker->Name + " destroyed");
      if (DefenderStrength - r[1] < 1) log(attackerReport, Defender->Name + " destroyed");
      if (AttackerStrength - r[0] < 1 || DefenderStrength - r[1] < 1) over = true;
      // A backstop for squadrons with very large fuel values. This exit skips the experience
      // awards below.
      if (round == 1001) return r;
      if (over) break;
    }
  }

  // Each side's draw is bounded by the aircraft it shot down. Avoided engagements come here too,
  // with both counts at zero.
  Attacker->AddExperience(Random::Range(0, r[1] + 1));
  Defender->AddExperience(Random::Range(0, r[0] + 1));
  return r;
}

// Takes aircraft from the squadron at once and adds them and their crews to the team's casualty
// totals. It writes nothing to a report, so the caller does that itself.
void GameLogic::AddAirLosses(Squadron* sqn, int losses) {
  if (!sqn) return;
  // Negative counts become zero and large ones stop at what the squadron holds: 15 losses asked of
  // 12 aircraft remove 12.
  const int n = losses < 0 ? 0 : std::max(0, std::min(losses, sqn->Strength));
  sqn->Strength -= n;
  const int crew = sqn->Type ? sqn->Type->Crew : 0;
  int killed = 0;
  for (int i = 0; i < n; i++) {
    // About four aircraft in ten lose the whole crew; for the others a random part of it dies.
    if (Random::Range(0, 100) < 40)
      killed += crew;
    else
      killed += Random::Range(0, crew + 1);
  }
  // Any team number other than 0 falls into the second entry, so the index stays inside the
  // tables.
  const size_t t = sqn->Team == 0 ? 0 : 1;
  GameLimits::Count(TotalCasualties[t], killed);
  GameLimits::Count(AircrewCasualties[t], killed);
  GameLimits::Count(AircraftCasualties[t], n);
}

}  // namespace ironstrait
