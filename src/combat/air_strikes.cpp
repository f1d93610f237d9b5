// Missions over land: reconnaissance, strategic bombing of industry, and ground strikes on
// the enemy's divisions with a raid on his airfields and damage to the base.
#include <algorithm>
#include <cmath>
#include <map>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/air_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Divisions of the other side at the squadron's target, in slot order.
std::vector<Division*> EnemyDivisions(const UnitManager& uman, const Squadron* s) {
  // Null slots and divisions out of play are passed over. The result may be empty, so a caller
  // that divides by its size has to guard against zero.
  std::vector<Division*> found;
  for (Division* d : uman.dvn)
    if (d && d->Exists && d->Team != s->Team && SamePlace(d->Location, s->Location))
      found.push_back(d);
  return found;
}

bool EnemyTaskForceAt(const UnitManager& uman, const Squadron* s) {
  for (const TaskForce* t : uman.tf)
    if (t && t->Exists && t->Team != s->Team && SamePlace(t->Location, s->Location)) return true;
  return false;
}

int Trunc(float x) {
  // NaN fails both comparisons, so it lands here and gives 0, as does anything at or below -2e9;
  // figures too large stop at 2,000,000,000. Other values lose their fraction: 7.9 becomes 7.
  if (!(x > -2e9f && x < 2e9f)) return x > 0 ? 2000000000 : 0;
  return static_cast<int>(x);
}

}  // namespace

// --- reconnaissance ---

void AirPhase::FlyReconnaissance(Squadron* s) {
  AAR* r = AirReport(game_, s->Location);
  History(r, Teams::GetDescriptor(s->Team) + " aircraft conduct reconnaissance");
  Record(s, r, ActionDisplaySquadron::ROLE_RECON, ActionDisplaySquadron::FATE_SUCCESS);
  const bool found = !EnemyDivisions(*game_.uman, s).empty() || EnemyTaskForceAt(*game_.uman, s);
  s->AddExperience(2);
  // A flight by the other side that finds nothing in a one-player game leaves the flag as it was.
  if (found || GameLogic::PlayerCount >= 2 || s->Team == GameLogic::PlayerTeam[0])
    r->Interesting = true;
}

// --- strategic bombing ---

void AirPhase::FlyStrategicBombing(Squadron* s) {
  Location* target = s->Location;
  AAR* r = AirReport(game_, target);
  const AircraftType& T = *s->Type;
  int g = 0;
  for (Division* d : EnemyDivisions(*game_.uman, s)) {
    r->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_DEFENDING);
    GameLimits::Sum(g, d->Guns);
  }
  // The guns of all enemy divisions here set the upper end of the draw: 700 guns give a figure
  // between 0 and 10, cut to a whole number.
  int f = Trunc(Random::Range(0.0f, static_cast<float>(g) / 70));
  // Flak never takes more aircraft than the squadron has.
  f = std::clamp(f, 0, std::max(0, s->Strength - LossesOf(s)));
  // Booked before OnHand is read below, so aircraft lost to flak drop no bombs.
  AddLosses(s, f);

  const float e = target->GetAirUnitEffectiveness();
  const float onHand = static_cast<float>(OnHand(s));
  // With a bomb load of 1000, effectiveness 1, base size 50 and 20 aircraft this is 1000 * (1 *
  // 0.5 * 20) / 100 = 100. The same figure divided by 5, here 20, goes to the base as damage.
  const int D = Trunc(T.BombLoad *
                      (e * (static_cast<float>(target->EffectiveBaseSize()) / 100) * onHand) / 100);
  const size_t owner = Teams::Slot(target->Team);
  GameLimits::Sum(game_.IndustryDamage[owner], D);
  GameLimits::Sum(r->IndustryDamage[owner], D);
  const float b = target->AddDamage(static_cast<float>(D) / 5);
  GameLimits::Count(s->BombTonnage, T.BombLoad * onHand * 2 * 0.001f);
  // A raid that did no damage and lost nothing earns no experience and writes no line, though its
  // tonnage is already counted. Flak losses alone are enough to have it reported.
  if (D <= 0 && f <= 0) return;

  s->AddExperience(2);
  static const char* const kFacilities[] = {"industrial facilities", "transportation facilities",
                                            "oil storage facilities", "military facilities",
                                            "supply depots"};
  std::string line = s->Name + " bombs " + kFacilities[Random::Range(0, 5)] +
                     " (industry damage: " + TextFormat::N0(D) + ", base damage " +
                     TextFormat::N0(b) + "%)";
  if (f > 0) line += ". " + TextFormat::N0(f) + "x " + T.Name + " are destroyed by flak";
  r->AddLogLine(line, AAR::CATEGORY_STRIKE);
  History(r, s->Team == Teams::ALLIED ? "Allied aircraft conduct strategic bombing"
                                      : "Axis aircraft conduct strategic bombing");
  r->Interesting = true;
  Record(s, r, ActionDisplaySquadron::ROLE_STRIKE, ActionDisplaySquadron::FATE_SUCCESS);
}

// --- ground strike ---

void AirPhase::FlyGroundStrike(Squadron* s) {
  Location* target = s->Location;
  AAR* r = AirReport(game_, target);
  const AircraftType& T = *s->Type;
  const float e = target->GetAirUnitEffectiveness();
  const float TI = static_cast<float>(game_.TimeIncrement);
  const std::string enemy = Teams::GetDescriptor(Utilities::OtherTeam(s->Team));
  const float d = LocationManager::DistanceBetween(HomeOf(s), target);
  // An unknown distance counts as out of reach.
  const float R = std::isfinite(d) ? 2000 / (d + 2000) : 0.0f;

  const std::vector<Division*> enemies = EnemyDivisions(*game_.uman, s);
  // The squadron attacks each division in turn with all it has left, so the losses are divided by
  // n to share one strike among them. The floor of 1 keeps n usable when no enemy is there.
  const float n = static_cast<float>(std::max<size_t>(enemies.size(), 1));
  int menTotal = 0, tanksTotal = 0, gunsTotal = 0, flakTotal = 0, struck = 0;
  float moraleTotal = 0;
  for (Division* V : enemies) {
    // 100 guns over 7 days fire 21 shots. A bomb load of 1000 gives a hitRange of 2 * 30 = 60, so
    // each shot has one chance in 60; a heavier load lowers the chance.
    const float shots = static_cast<float>(V->Guns) * 0.03f * TI;
    const int hitRange = 2 * static_cast<int>(std::floor(T.BombLoad / 100 + 20));
    int hits = 0;
    for (int k = 0; static_cast<float>(k) < shots; k++)
      if (Random::Range(0, hitRange) == 0) hits++;
    // Flak takes at most half of the aircraft on hand per division, rounded down, so a lone
    // aircraft is not shot down here. Of 5 hits, 3 fall before the attack and 2 after.
    const int h = std::min(hits, OnHand(s) / 2);
    // The larger half is shot down before the attack, the smaller after it.
    AddLosses(s, h - h / 2);

    // Read after the first flak losses, so X and K count the aircraft that reach the target.
    const float o = static_cast<float>(OnHand(s));
    float X;
    if (T.Class == AircraftType::LEVEL_BOMBER)
      X = Random::Range(0.8f, 1.2f) * T.BombLoad * o * 0.2f;
    else
      X = T.Maneuverability / 60 * Random::Range(0.6f, 1.4f) * T.BombLoad * o + T.Armament * o;
    const float u = Random::Range(0.8f, 1.2f);
    // Entrenchment of 100 takes 100 / 250, or 40%, off the attack.
    const float J = R * X * (1 - V->Entrenchment / 250) * e;
    int men = 0, guns = 0, tanks = 0;
    if (J > 1) {
      // K decides tank losses alone. Calibre enters squared, so doubling it makes the gun term
      // four times as large, and rockets add to the bomb load.
      const float K = R * u * ((T.Maneuverability + 40) / 100 * o) *
                      (T.BombLoad + 100 * static_cast<float>(T.Rockets) +
                       T.Armament * T.MaxWeaponCalibre * T.MaxWeaponCalibre / 20) *
                      0.1f * e;
      // With J = 20000, two divisions and 7 days, the men lost lie between 245 and 490. Guns and
      // tanks have a threshold as well, tested before the division by n.
      men = Trunc(J / n * Random::Range(0.5f, 1.0f) * TI * 0.007f);
      if (J / 500 > 1) guns = Trunc(J / (500 * n) * Random::Range(0.5f, 1.0f) * TI * 0.05f);
      if (K / 200 > 1) tanks = Trunc(K / (200 * n) * Random::Range(0.5f, 1.0f) * TI * 0.1f);
      s->AddExperience(1);
    }
    StrikeCap* cap = nullptr;
    if (V->Index >= 0 && static_cast<size_t>(V->Index) < Cap.size())
      cap = &Cap[static_cast<size_t>(V->Index)];
    // A division outside the cap table may lose nothing to strikes.
    men = std::max(0, std::min({men, V->Strength, cap ? cap->men : 0}));
    tanks = std::max(0, std::min({tanks, V->Armour, cap ? cap->tanks : 0}));
    guns = std::max(0, std::min({guns, V->Guns, cap ? cap->guns : 0}));
    // Cap outlives this call, so later squadrons find what is left: from a cap of 400 men, a
    // strike that takes 300 leaves 100 for the rest of the phase.
    if (cap) {
      cap->men -= men;
      cap->tanks -= tanks;
      cap->guns -= guns;
    }
    // Called while V->Strength still includes these men; AddGroundLosses on the next line lowers
    // it.
    const float m = V->MoraleLossFromCasualties(men, Unit::MORALE_LOSS_AIRSTRIKE);
    game_.AddGroundLosses(V, men, tanks, guns, 0);
    // The rest of the flak losses are booked now, so the next division in the loop faces a smaller
    // squadron, and LossFate below sees the full toll.
    AddLosses(s, h / 2);

    AAR* rV = AirReport(game_, V->Location);
    const bool ocean = V->Location->Ocean;
    if (rV) {
      rV->AddInvolvedDivision(
          V, ocean ? ActionDisplayDivision::ROLE_LEAVING : ActionDisplayDivision::ROLE_DEFENDING);
      rV->AddInvolvedDivisionLosses(V, men, tanks, guns);
    }
    Record(s, r,
           ocean ? ActionDisplaySquadron::ROLE_NAVALSTRIKE : ActionDisplaySquadron::ROLE_STRIKE,
           LossFate(s, ActionDisplaySquadron::FATE_SUCCESS));
    History(r, Teams::GetDescriptor(s->Team) + " aircraft strike " + enemy + " ground forces");
    GameLimits::Sum(menTotal, men);
    GameLimits::Sum(tanksTotal, tanks);
    GameLimits::Sum(gunsTotal, guns);
    GameLimits::Sum(flakTotal, h);
    moraleTotal += m;
    struck++;
    r->AddLoss(V->Team, men, tanks, guns, 0);
  }
  if (flakTotal > 0 || gunsTotal > 0 || tanksTotal > 0 || menTotal > 0) {
    std::string line =
        s->Name + " (" + TextFormat::N0(s->Strength) + "x " + T.Name + ") strikes " + enemy +
        " forces;\n\tCasualties: " + Utilities::GroundStr(menTotal, tanksTotal, gunsTotal, 100) +
        "\n\tMorale loss: " +
        TextFormat::N0(moraleTotal / static_cast<float>(std::max(struck, 1))) + "%";
    if (flakTotal > 0)
      line += "\n\t" + TextFormat::N0(flakTotal) + "x " + T.Name + " are destroyed by flak";
    r->AddLogLine(line, AAR::CATEGORY_STRIKE);
  }

  // The raid needs enemy-held land and is flown with the aircraft left after flak over the troops.
  if (target->Team != s->Team && !target->Ocean) RaidAirfields(s);

  // The load, effectiveness, base size and 20 aircraft of the bombing example give 10000 / 360 =
  // 27, then 0.27 points of damage. The cut to a whole number comes first, so a product below 360
  // does no harm.
  const float o = static_cast<float>(OnHand(s));
  target->AddDamage(
      static_cast<float>(Trunc(
          T.BombLoad * (e * (static_cast<float>(target->EffectiveBaseSize()) / 100) * o) / 360)) /
      100);
}

void AirPhase::RaidAirfields(Squadron* s) {
  Location* target = s->Location;
  AAR* r = AirReport(game_, target);
  const AircraftType& T = *s->Type;
  const float e = target->GetAirUnitEffectiveness();
  const float TI = static_cast<float>(game_.TimeIncrement);
  const std::string enemy = Teams::GetDescriptor(Utilities::OtherTeam(s->Team));
  const float o = static_cast<float>(OnHand(s));
  // Aircraft destroyed on the ground, by catalogue row.
  std::map<int, std::pair<int, const AircraftType*>> tally;
  for (size_t i = 0; i < game_.uman->sqn.size(); i++) {
    Squadron* A = game_.uman->sqn[i];
    // Squadrons on carriers are left out; the others qualify by flying over the target or by
    // having their home there.
    if (!A || !A->Exists || !A->Type || A->Carrier || A->Team == s->Team) continue;
    if (!SamePlace(A->Location, target) && !SamePlace(HomeOf(A), target)) continue;
    // A squadron that is grounded or has no order is hit over three times as hard as one that is
    // flying under orders.
    const float L = (!A->Order || A->Grounded) ? 1.3f : 0.4f;
    // The square root flattens numbers: four times the aircraft only double P. With 2000 in the
    // inner brackets, 20 aircraft, L = 1.3 and effectiveness 1, P is 200 * 1.3 * 0.04 = 10.4, and
    // over 7 days 3 to 7 aircraft are destroyed.
    const float P =
        L * std::sqrt((T.BombLoad + 10 * T.Maneuverability + 40 * T.Armament) * o) * 0.04f * e;
    int k = P > 0 ? Trunc(P * Random::Range(0.5f, 1.0f) * TI * 0.1f) : 0;
    // A raid never destroys a squadron's last aircraft.
    k = std::max(0, std::min(k, A->Strength - LossesOf(A) - 1));
    game_.AddAirLosses(A, k);
    r->AddLoss(A->Team, A->Type, k, false);
    // Squadrons of the same type share one entry, so the log names each type once with its total.
    auto& entry = tally[A->Type->DictionaryIndex];
    entry.first += k;
    entry.second = A->Type;
    Record(s, r, ActionDisplaySquadron::ROLE_STRIKE,
           LossFate(s, ActionDisplaySquadron::FATE_SUCCESS));
    History(r, Teams::GetDescriptor(s->Team) + " aircraft bomb " + enemy + " airfields");
  }
  GameLimits::Count(s->BombTonnage, T.BombLoad * o * 2 * 0.001f);
  std::string losses;
  for (const auto& [row, entry] : tally)
    if (entry.first > 0) losses += "\n\t" + TextFormat::N0(entry.first) + "x " + entry.second->Name;
  if (losses.empty()) return;
  const std::string airfield = target->Airfields.empty()
                                   ? enemy + " airfields in " + target->Name
                                   : target->Airfields[static_cast<size_t>(Random::Range(
                                         0, static_cast<int>(target->Airfields.size())))];
  r->AddLogLine(s->Name + " bombs " + airfield + " - losses: " + losses, AAR::CATEGORY_STRIKE);
}

}  // namespace ironstrait
