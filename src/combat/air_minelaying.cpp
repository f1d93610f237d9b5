// Sea mines laid from the air, and the nuclear strike, which devastates the target, every
// division there and the enemy's squadrons based there.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/air_phase.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Converting a double outside the int range is undefined in C++, so such values are replaced
// first. The negated test also catches NaN, which fails both comparisons and comes out as 0, as
// large negative values do.
int Truncate(double x) {
  if (!(x > -2e9 && x < 2e9)) return x > 0 ? 2000000000 : 0;
  return static_cast<int>(x);
}

}  // namespace

// Expects a squadron that passed Active and CanFly, with its Location already moved to the target
// by SetUp.
void AirPhase::LayMines(Squadron* s) {
  Location* target = s->Location;
  // Strength still includes aircraft shot down earlier in the phase, so a random part of those
  // losses is taken off the load. With 20 aircraft, j = 3, 2 mines each, effectiveness 0.8 and r =
  // 1, 0.8 * 2 * 17 = 27.2 gives 27 - 1 = 26 mines.
  const int j = Random::Range(0, LossesOf(s));
  const int r = Random::Range(0, 4);
  const float e = target->GetAirUnitEffectiveness();
  const int M = std::max(
      Truncate(e * static_cast<float>(s->Type->Mines) * static_cast<float>(s->Strength - j)) - r,
      0);
  // A squadron that lays nothing leaves no trace: no experience, replay record, history or log
  // line.
  if (M < 1) return;

  bool enemy = false;
  for (const Division* d : game_.uman->dvn)
    if (d && d->Exists && d->Team != s->Team && SamePlace(d->Location, target)) enemy = true;
  for (const TaskForce* t : game_.uman->tf)
    if (t && t->Exists && t->Team != s->Team && SamePlace(t->Location, target)) enemy = true;
  s->AddExperience(2);
  int& laid = target->MinesPresent[Teams::Slot(s->Team)];
  // The sum is made in 64 bits so that it cannot overflow before the limit cuts it back to a value
  // that fits an int.
  laid = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(laid) + M, GameLimits::MAX_MINES));
  AAR* report = AirReport(game_, target);
  // In a game with one player, mines laid by the other side where no opposing unit stands do not
  // mark the report as interesting. The report is used untested because Active lets through just
  // locations that AirReport can serve.
  if (enemy || GameLogic::PlayerCount >= 2 || s->Team == GameLogic::PlayerTeam[0])
    report->Interesting = true;
  Record(s, report, ActionDisplaySquadron::ROLE_MINE_DROP, ActionDisplaySquadron::FATE_SUCCESS);
  History(report, Teams::GetDescriptor(s->Team) + " aircraft lay sea mines");
  report->AddLogLine(s->Name + " lays " + TextFormat::N0(M) + " sea mines near " + target->Name,
                     AAR::CATEGORY_STRIKE);
}

void AirPhase::DropNuclearBomb(Squadron* s) {
  // One aircraft on hand is enough to deliver the bomb; the effects below do not grow with the
  // squadron's strength.
  if (OnHand(s) < 1) return;
  Location* target = s->Location;
  AAR* report = AirReport(game_, target);
  report->AddLogLine(s->Name + " drops nuclear bomb on " + target->Name, AAR::CATEGORY_STRIKE);
  History(report,
          Teams::GetDescriptor(s->Team) + " aircraft drops nuclear weapon on " + target->Name);
  Record(s, report, ActionDisplaySquadron::ROLE_NUCLEARSTRIKE, ActionDisplaySquadron::FATE_SUCCESS);
  // Counted under the team that holds the city, not the team that dropped the bomb.
  if (std::find(GameLogic::CriticalCities.begin(), GameLogic::CriticalCities.end(), target->Name) !=
      GameLogic::CriticalCities.end())
    game_.NuclearWeaponsUsed[Teams::Slot(target->Team)] += 1;
  target->AddDamage(1000);

  // Divisions of both teams are hit, the bomber's own included.
  for (Division* d : game_.uman->dvn) {
    if (!d || !d->Exists || !SamePlace(d->Location, target)) continue;
    // The cap at Strength turns each draw of 1.0 or more into total loss: of 10,000 men, a draw of
    // 0.85 kills 8,500 and one of 1.05 kills all 10,000 rather than 10,500.
    const int men =
        std::max(0, std::min(static_cast<int>(std::floor(Random::Range(0.8f, 1.1f) *
                                                         static_cast<float>(d->Strength))),
                             d->Strength));
    // Tanks and guns are lost entirely, whatever the draw for the men.
    const int armour = std::max(d->Armour, 0);
    const int guns = std::max(d->Guns, 0);
    d->MoraleLossFromCasualties(men, Unit::MORALE_LOSS_AIRSTRIKE);
    game_.AddGroundLosses(d, men, armour, guns, 0);
    if (AAR* here = AirReport(game_, d->Location)) {
      here->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_DEFENDING);
      here->AddInvolvedDivisionLosses(d, men, armour, guns);
      if (men > 0)
        here->AddLogLine("\t" + d->Name + " loses " + Utilities::GroundStr(men, armour, guns, 100),
                         AAR::CATEGORY_STRIKE);
    }
    report->AddLoss(d->Team, men, armour, guns, 0);
  }

  for (Squadron* A : game_.uman->sqn) {
    if (!A || !A->Exists || !A->Type || A->Carrier || A->Team == s->Team) continue;
    // SetUp moves squadrons on missions to their targets, so both the present place and the home
    // base are checked. This catches aircraft over the target as well as those based there but
    // away.
    if (!SamePlace(A->Location, target) && !SamePlace(HomeOf(A), target)) continue;
    // Aircraft without an order or grounded suffer most. With 12 aircraft and a draw of 1.0 they
    // lose 15, cut to 12 below, while a squadron on a mission loses 4.
    const float L = (!A->Order || A->Grounded) ? 1.3f : 0.4f;
    int k = static_cast<int>(
        std::floor(L * Random::Range(0.5f, 2.0f) * static_cast<float>(A->Strength)));
    // Aircraft already shot down this phase are still in Strength and come off at its end. Leaving
    // them out here keeps them from being lost twice: 12 aircraft with 3 such losses can lose at
    // most 9.
    k = std::max(0, std::min(k, A->Strength - LossesOf(A)));
    // Taken from Strength directly and not entered with AddLosses, which would deduct them a
    // second time at the end of the phase.
    game_.AddAirLosses(A, k);
    report->AddLoss(A->Team, A->Type, k, false);
    if (k > 0)
      report->AddLogLine("\t" + A->Name + " loses " + TextFormat::N0(k) + "x " + A->Type->Name,
                         AAR::CATEGORY_STRIKE);
  }
}

}  // namespace ironstrait
