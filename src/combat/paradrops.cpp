// The closing steps of the air phase: enemy fighters fall on the transports of a paradrop,
// the paratroopers jump, aircraft over a location attack the troops ordered to move there,
// and then the phase's air losses are taken, destroyed squadrons leave play and every
// survivor returns to the base it flew from.
#include <algorithm>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/air_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// What a strike takes of a stock, never more than there is, never below nothing.
int Take(float x, int have) {
  // NaN fails both range tests and the x > 0 test, so it becomes 0. A float too large for an int
  // must not reach the cast, whose result would be undefined, so it becomes 2000000000 and the
  // next line cuts it to `have`.
  const int n = (x > -2e9f && x < 2e9f) ? static_cast<int>(x) : (x > 0 ? 2000000000 : 0);
  // The cast drops the fraction: 12.9 against a stock of 10 gives 10, against a stock of 50 gives
  // 12. A negative stock gives 0.
  return std::max(0, std::min(n, have));
}

std::string MoraleText(float m) { return TextFormat::N0(m); }

}  // namespace

// --- 1. fighters against paradrop transports ---

void AirPhase::InterceptParadrops() {
  // The index is built once for the whole pass, so it holds only while no squadron changes place.
  // The loop below moves none, and it still checks each slot's squadron before using it.
  const std::vector<std::vector<size_t>> byPlace = SlotsByPlace();
  for (size_t j = 0; j < game_.order.size(); j++) {
    Location* P = nullptr;
    // OrderedDivision also fills P with the order's target. Orders of another type yield no
    // division and are passed over.
    Division* D = OrderedDivision(j, Order::ORDER_PARADROP, &P);
    if (!D) continue;
    AAR* rP = AirReport(game_, P);
    for (const size_t i : SlotsAt(byPlace, P)) {
      // A squadron may intercept with a CAP order or with no order at all; an order of another
      // type keeps it out. It must also be an enemy fighter that can fly and stands at the target
      // itself.
      Squadron* S = Active(i);
      if (!S || !SamePlace(S->Location, P) || (S->Order && S->Order->Type != Order::ORDER_CAP) ||
          !IsFighter(S) || !CanFly(S) || S->Team == D->Team)
        continue;
      // Firepower grows with armament and with the aircraft on hand. Armament 2 with 10 aircraft
      // gives H = 600; draws of 0.5 then cost 300 men, 6 tanks and 6 guns, before the cap at what
      // the division has. Each squadron at the target makes its own attack on the same division.
      const float H = S->Type->Armament * static_cast<float>(OnHand(S)) * 30;
      const float u1 = Random::Range(0.4f, 0.6f);
      const float u2 = Random::Range(0.4f, 0.6f);
      const float u3 = Random::Range(0.4f, 0.6f);
      const int men = Take(u1 * H, D->Strength);
      const int tanks = Take(H * u2 / 50, D->Armour);
      const int guns = Take(H * u3 / 50, D->Guns);
      // Called before the losses are booked, so it works from the same strength that capped `men`.
      const float m = D->MoraleLossFromCasualties(men, Unit::MORALE_LOSS_AIRSTRIKE);
      game_.AddGroundLosses(D, men, tanks, guns, 0);
      if (rP) rP->AddLoss(D->Team, men, tanks, guns, 0);
      AAR* rS = AirReport(game_, S->Location);
      Record(S, rS,
             P->Ocean ? ActionDisplaySquadron::ROLE_INTERCEPT_NAVALSTRIKE
                      : ActionDisplaySquadron::ROLE_INTERCEPT_STRIKE,
             ActionDisplaySquadron::FATE_SUCCESS);
      rS->AddLogLine("Transport aircraft carrying " + D->Name + " intercepted by " + S->Name +
                         " (" + S->Type->Name + ") over " + P->Name +
                         "; casualties: " + Utilities::GroundStr(men, tanks, guns, 100) +
                         " (morale loss: " + MoraleText(m) + "%)",
                     AAR::CATEGORY_INTERCEPT);
      History(rS, Teams::GetDescriptor(S->Team) + " aircraft intercept " +
                      Teams::GetDescriptor(D->Team) + " paratroopers");
    }
  }
}

// --- 2. paratroopers land ---

void AirPhase::LandParatroopers() {
  for (size_t j = 0; j < game_.order.size(); j++) {
    Location* P = nullptr;
    Division* D = OrderedDivision(j, Order::ORDER_PARADROP, &P);
    if (!D) continue;
    // A division without men gets no landing report and no jump losses, but it is still placed at
    // the target below.
    if (D->Strength > 0) {
      AAR* rP = AirReport(game_, P);
      rP->AddInvolvedDivision(D, ActionDisplayDivision::ROLE_ATTACKING);
      // The replay shows two transport groups.
      rP->AddTransportSquadron(D, ActionDisplaySquadron::FATE_SUCCESS, D->Location, game_.date);
      // Both transport entries read D->Location as the place of departure, so they must be made
      // before the division is set down at P.
      rP->AddTransportSquadron(D, ActionDisplaySquadron::FATE_SUCCESS, D->Location, game_.date);
      // The jump costs 3 to 8 percent of the men, 10 to 25 percent of the guns and 10 to 50
      // percent of the tanks. These shares are taken from what the interception left.
      const float a = Random::Range(0.03f, 0.08f);
      const float g = Random::Range(0.1f, 0.25f);
      const float t = Random::Range(0.1f, 0.5f);
      // Fractions are dropped, so small stocks can come through whole: 3 guns lose none, as 3 x
      // 0.25 is below 1, while 8 tanks at a draw of 0.4 give 3.2 and lose 3.
      const int men = Take(a * static_cast<float>(D->Strength), D->Strength);
      const int guns = Take(g * static_cast<float>(D->Guns), D->Guns);
      const int tanks = Take(t * static_cast<float>(D->Armour), D->Armour);
      rP->AddLogLine("Paratroopers from " + D->Name + " land in " + P->Name,
                     AAR::CATEGORY_INTERCEPT);
      History(rP, Teams::GetDescriptor(D->Team) + " paratroopers land in " + P->Name);
      rP->Interesting = true;
      // Jump losses cost no morale.
      if (men > 0 || guns > 0 || tanks > 0) {
        game_.AddGroundLosses(D, men, tanks, guns, 0);
        rP->AddLogLine("Losses during jump: " + Utilities::GroundStr(men, tanks, guns, 100),
                       AAR::CATEGORY_INTERCEPT);
        rP->AddLoss(D->Team, men, tanks, guns, 0);
      }
    }
    // On the ground at the target before the sea phase and ground combat, whatever is left.
    D->Location = P;
  }
}

// --- 3. strikes on moving troops ---

void AirPhase::StrikeMovingTroops() {
  const std::vector<std::vector<size_t>> byPlace = SlotsByPlace();
  for (size_t j = 0; j < game_.order.size(); j++) {
    Location* P = nullptr;
    Division* D = OrderedDivision(j, Order::ORDER_MOVE_GROUND, &P);
    // The sea transport look-up runs only when the order is not a ground move, and it sets P anew
    // for that order. Both kinds then go through the same attack.
    if (!D) D = OrderedDivision(j, Order::ORDER_MOVE_SEATRANSPORT, &P);
    if (!D) continue;
    AAR* rP = AirReport(game_, P);
    for (const size_t i : SlotsAt(byPlace, P)) {
      Squadron* S = Active(i);
      if (!S) continue;
      // Squadrons on these three missions take no part. Any other order, or none, lets a squadron
      // attack, and unlike the paradrop interception it need not be a fighter.
      if (S->Order &&
          (S->Order->Type == Order::ORDER_KAMIKAZE ||
           S->Order->Type == Order::ORDER_NUCLEARSTRIKE || S->Order->Type == Order::ORDER_RECON))
        continue;
      if (!CanFly(S) || !SamePlace(S->Location, P) || S->Team == D->Team) continue;
      const AircraftType& T = *S->Type;
      const float o = static_cast<float>(OnHand(S));
      // A whole number that is added to maneuverability below, so an agile type depends less on
      // the luck of the draw than a clumsy one.
      const int f = Random::Range(0, 40);
      const float u1 = Random::Range(0.4f, 0.6f);
      const float u2 = Random::Range(0.4f, 0.6f);
      const float u3 = Random::Range(0.4f, 0.6f);
      float I = (T.Maneuverability + static_cast<float>(f)) / 5 * o *
                (T.Armament + T.BombLoad * T.Maneuverability / 1000);
      // Troops on the march suffer a third of what troops landing from ships suffer.
      if (!D->AboardShips) I = I / 3;
      const int men = Take(u1 * I / 30, D->Strength);
      const int tanks = Take(u2 * I / 600, D->Armour);
      const int guns = Take(u3 * I / 600, D->Guns);
      const float m = D->MoraleLossFromCasualties(men, Unit::MORALE_LOSS_AIRSTRIKE);
      game_.AddGroundLosses(D, men, tanks, guns, 0);
      if (rP) rP->AddLoss(D->Team, men, tanks, guns, 0);
      AAR* rS = AirReport(game_, S->Location);
      Record(S, rS,
             D->AboardShips ? ActionDisplaySquadron::ROLE_NAVALSTRIKE
                            : ActionDisplaySquadron::ROLE_STRIKE,
             ActionDisplaySquadron::FATE_SUCCESS);
      rS->AddLogLine(D->Name + " attacked by " + S->Name + " (" + T.Name +
                         (D->AboardShips ? ") while landing in " : ") while marching towards ") +
                         P->Name + "; casualties: " + Utilities::GroundStr(men, tanks, guns, 100) +
                         " (morale loss: " + MoraleText(m) + "%)",
                     AAR::CATEGORY_INTERCEPT);
      const std::string allied = Teams::GetDescriptor(Teams::ALLIED);
      const std::string axis = Teams::GetDescriptor(Teams::AXIS);
      std::string line;
      // The attacked division is the squadron's enemy, so the holder of P tells what the move is:
      // into land held by the squadron's own side it is an invasion, otherwise it is a
      // reinforcement.
      if (S->Team == Teams::ALLIED)
        line = P->Team == Teams::ALLIED
                   ? allied + " aircraft attack invading " +
                         LocalisationManager::GetString(LocalisationManager::TEXT_AXIS_FORCES)
                   : allied + " aircraft attack " + axis + " reinforcements";
      else
        line = P->Team == Teams::ALLIED
                   ? axis + " aircraft attack arriving " + allied + " reinforcements"
                   : axis + " aircraft attack invading " +
                         LocalisationManager::GetString(LocalisationManager::TEXT_ALLIED_FORCES);
      History(rS, line);
    }
  }
}

// --- 4. losses and return to base ---

void AirPhase::ApplyLossesAndReturnToBase() {
  // AirLosses and HomeBase share the squadron table's slot numbers. A slot without a home base is
  // passed over here and in the loop below.
  for (size_t j = 0; j < AirLosses.size(); j++) {
    Squadron* s = Active(j);
    if (!s || !HomeBase[j]) continue;
    // The report is looked up while the squadron still stands where it fought. After the return to
    // base the same call would find the base's report.
    AAR* r = AirReport(game_, s->Location);
    if (AirLosses[j] > 0) {
      game_.AddAirLosses(s, AirLosses[j]);
      // The tally keeps the full count even where it exceeds what the squadron had.
      if (r) r->AddLoss(s->Team, s->Type, AirLosses[j], false);
    }
    // Tested for every squadron with a home base, not just those with losses this phase, so one
    // already at zero strength leaves play too.
    if (s->Strength < 1) {
      if (r) r->AddDestroyedUnit(s->Name, s->Team);
      // Its order goes with it, so no later step acts on it.
      if (s->Order) game_.DeleteOrder(s->Order);
      game_.uman->RemoveSquadron(s);
    }
  }
  // The table is read afresh, since the loop above may have removed squadrons, and its present
  // size bounds the loop along with AirLosses.
  for (size_t j = 0; j < AirLosses.size() && j < game_.uman->sqn.size(); j++) {
    Squadron* s = game_.uman->sqn[j];
    if (s && HomeBase[j]) s->Location = HomeBase[j];
  }
}

}  // namespace ironstrait
