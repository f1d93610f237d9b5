// Divisions move by sea and by land, and squadrons rebase. Troopships can be attacked as
// they leave port, turned back by enemy-held waters on the way, and met at the beach by the
// fleet waiting there; land moves are not stopped here.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

constexpr int AXIS = Teams::AXIS;
constexpr int ALLIED = Teams::ALLIED;

std::string Desc(int team) { return Teams::GetDescriptor(team); }

// The unit of an order that still stands in its registry slot, or nullptr: a unit taken out
// of play earlier in the turn neither moves nor fights.
template <class T>
T* LiveUnit(const Order* o, const std::vector<T*>& table) {
  // The order's own destination is tested here too, so callers read o->Location and the unit's
  // Location without checking them again.
  if (!o || !o->Unit || !o->Unit->Exists || !o->Location) return nullptr;
  const int i = o->Unit->Index;
  // The Index may be stale, so it is range-checked first, and the slot must then hold this very
  // unit. A unit of another kind, or one whose slot has been given to someone else, fails the
  // comparison and yields nullptr.
  if (i < 0 || static_cast<size_t>(i) >= table.size()) return nullptr;
  T* u = table[static_cast<size_t>(i)];
  return u && static_cast<const Unit*>(u) == o->Unit && u->Location ? u : nullptr;
}

// Losses in whole units, each already capped at what the division has, so they can be subtracted
// without going below zero.
struct TroopLosses {
  int men, tanks, guns;
};

// What one attack on troopships takes: power P spread by three draws.
TroopLosses TroopshipLosses(const Division* d, float P, float lo, float hi, float tankDiv,
                            float gunDiv) {
  // Men, tanks and guns are drawn apart, so one attack can fall hard on one and lightly on
  // another. With P = 1200, tankDiv 60, gunDiv 40 and each draw at 0.5, WholeLoss is given 600 for
  // men, 10 for tanks and 15 for guns.
  const float r1 = Random::Range(lo, hi);
  const float r2 = Random::Range(lo, hi);
  const float r3 = Random::Range(lo, hi);
  return {std::min(WholeLoss(P * r1), d->Strength),
          std::min(WholeLoss(P * r2 / tankDiv), d->Armour),
          std::min(WholeLoss(P * r3 / gunDiv), d->Guns)};
}

}  // namespace

// Takes d->Location as the port being left, so it has to run before MoveOrderedUnits changes that
// location. Fleets strike first and mines follow, for divisions that are aboard ships.
void SeaPhase::AttackDepartingTroopships() {
  for (Order* o : game_.order) {
    if (!o || o->Type != Order::ORDER_MOVE_SEATRANSPORT) continue;
    Division* d = LiveUnit(o, game_.uman->dvn);
    if (!d) continue;
    Location* L = d->Location;
    // Cleared before the AboardShips test: a division ordered to sea gives up its entrenchment
    // even when it is not aboard and the rest is skipped.
    d->Entrenchment = 0;
    if (!d->AboardShips) continue;
    AAR* R = SeaReport(game_, L);
    const std::vector<TaskForce*>& forces = game_.uman->tf;
    // Without a report for the port no fleet attacks and no losses fall, but the mine hits after
    // the loop still apply.
    for (size_t slot = 0; R && slot < forces.size(); slot++) {
      TaskForce* t = forces[slot];
      // A force emptied in battle has nothing left to attack with.
      if (!t || !t->Exists || t->Location != L || t->Ships.empty() ||
          IsWithdrawn(static_cast<int>(slot)) || t->Team == d->Team)
        continue;
      // Each force that qualifies makes its own draw and attacks on 49 or less, so several forces
      // can strike the same division in turn, each against what the previous one left.
      if (!(Random::Range(0, 100) <= 49)) continue;
      R->AddInvolvedTaskForce(t, static_cast<int>(slot), true, false, false, false, nullptr);
      // Leaving port costs fewer men than arriving but more equipment. For guns and torpedoes
      // totalling 100, P is 300 here and the draws give 150 to 300 men and 2.5 to 5 tanks before
      // rounding; the attack in MoveBySea has P = 600 and gives 240 to 360 men but only 1.5 to
      // 2.25 tanks.
      const float P = 3 * t->TotalGunPower() + 3 * t->TotalTorpedo();
      const TroopLosses x = TroopshipLosses(d, P, 0.5f, 1.0f, 60, 40);
      // Worked out before AddGroundLosses, while the division still stands as it did when
      // attacked.
      const std::string morale = MoraleFigure(d, x.men);
      game_.AddGroundLosses(d, x.men, x.tanks, x.guns, 0);
      R->AddLoss(d->Team, x.men, x.tanks, x.guns, 0);
      // An attack that kills nobody gets no log line, though its force, its loss entry and its
      // history line are still recorded.
      if (x.men > 0) {
        R->AddLogLine(t->Name + " attacks transport ships carrying " + d->Name + " leaving " +
                          L->Name +
                          "; casualties: " + Utilities::GroundStr(x.men, x.tanks, x.guns, 100) +
                          " (morale loss: " + morale + "%)",
                      AAR::CATEGORY_NAVALINTERCEPT);
        R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_LEAVING);
      }
      // Troops leaving their own side's port are retreating; from an enemy port, departing.
      const bool alliedPort = L->Team == ALLIED;
      if (TeamIndex(t->Team) == ALLIED)
        R->HistoryString.push_back(
            Desc(ALLIED) +
            (alliedPort ? " fleet attacks retreating " : " fleet attacks departing ") + Desc(AXIS) +
            " forces");
      else
        R->HistoryString.push_back(
            Desc(AXIS) + (alliedPort ? " fleet attacks departing " : " fleet attacks retreating ") +
            Desc(ALLIED) + " forces");
    }
    game_.SimulateLandUnitMineHits(d, L);
  }
}

// Orders are carried out in list order, and LiveUnit is asked afresh for each, so a unit that has
// left its slot by then is passed over.
void SeaPhase::MoveOrderedUnits() {
  for (Order* o : game_.order) {
    if (!o) continue;
    switch (o->Type) {
      case Order::ORDER_MOVE_SEATRANSPORT:
        if (Division* d = LiveUnit(o, game_.uman->dvn)) MoveBySea(d, o);
        break;
      case Order::ORDER_MOVE_GROUND:
        if (Division* d = LiveUnit(o, game_.uman->dvn)) MoveByLand(d, o);
        break;
      case Order::ORDER_REBASE:
        // A rebase is a plain change of place: no path is walked, nothing can stop it and no
        // report is written.
        if (Squadron* q = LiveUnit(o, game_.uman->sqn)) q->Location = o->Location;
        break;
      default:
        break;
    }
  }
}

// Works in stages: walk the path until enemy waters stop it, place the division at the stop or the
// target, let the fleet there attack, then either send the division home or expose it to mines at
// the target.
void SeaPhase::MoveBySea(Division* d, Order* o) {
  // Kept because d->Location is overwritten below, while an intercepted division has to return
  // here.
  Location* O = d->Location;
  Location* T = o->Location;
  const int team = TeamIndex(d->Team);
  const int enemy = Utilities::OtherTeam(team);
  Utilities::Log(d->Name + " moving to " + T->Name + " by sea");

  Location* stop = T;
  Location* previous = O;
  bool intercepted = false;
  if (d->tempPath && d->tempPath->size() >= 3) {
    const std::vector<Location*>& path = *d->tempPath;
    Utilities::Log(d->Name + " has " + std::to_string(path.size()) + " bases in path");
    // Only the places between the two ends are tested, so a path of five entries checks 1, 2 and
    // 3. A defended target does not turn the troops back; its fleet meets them further down.
    for (size_t k = 1; k + 1 < path.size(); k++) {
      Location* p = path[k];
      if (!p) continue;
      Utilities::Log(d->Name + " passes through " + p->Name);
      // Raised before the Defended test, so the place where the troops are stopped yields
      // intelligence as well.
      p->IntelLevel[static_cast<size_t>(team)] += 1;
      if (!Defended(p, enemy)) {
        previous = p;
        continue;
      }
      Utilities::Log(d->Name + " is intercepted at " + p->Name);
      if (AAR* R = SeaReport(game_, p)) {
        R->HistoryString.push_back(Desc(team) + " troops intercepted by " + Desc(enemy) +
                                   " warships");
        R->AddLogLine(d->Name + " was en route to " + T->Name + " but is intercepted by " +
                          Desc(enemy) + " warships",
                      AAR::CATEGORY_NAVALINTERCEPT);
        R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ABOARD_SHIPS);
      }
      // The division stands at the place of interception while the fleet there attacks and is put
      // back to its origin at the end. On a path A, B, C, D with C defended, Termination becomes C
      // and Penultimate B; with B defended, Penultimate is the origin.
      d->Location = p;
      o->Termination = p;
      o->Penultimate = previous;
      stop = p;
      intercepted = true;
      break;
    }
  }

  if (!intercepted) {
    AAR* R = SeaReport(game_, T);
    if (T->Ocean) {
      if (R) {
        R->HistoryString.push_back(Desc(team) + " troops transported through " + T->Name);
        R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ABOARD_SHIPS);
      }
      d->Location = T;
    } else {
      if (R) R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_LANDING);
      d->Location = T;
      using LM = LocalisationManager;
      // Troops reaching a place their own side holds are reinforcements, otherwise forces: an
      // Allied division landing at an Axis-held place uses TEXT_ALLIED_FORCES.
      const bool alliedHeld = T->Team == ALLIED;
      const int text = team == ALLIED
                           ? (alliedHeld ? LM::TEXT_ALLIED_REINFORCEMENTS : LM::TEXT_ALLIED_FORCES)
                           : (alliedHeld ? LM::TEXT_AXIS_FORCES : LM::TEXT_AXIS_REINFORCEMENTS);
      if (R) R->HistoryString.push_back(LM::GetString(text) + " land in " + T->Name);
    }
  }

  // The fleet waiting where the troopships stop attacks them, with no chance to slip by.
  if (AAR* R = SeaReport(game_, stop)) {
    const std::vector<TaskForce*>& forces = game_.uman->tf;
    for (size_t slot = 0; slot < forces.size(); slot++) {
      TaskForce* t = forces[slot];
      // A force emptied in battle has nothing left to attack with.
      if (!t || !t->Exists || t->Location != stop || t->Ships.empty() ||
          IsWithdrawn(static_cast<int>(slot)) || t->Team == d->Team)
        continue;
      R->AddInvolvedTaskForce(t, static_cast<int>(slot), true, false, false, false, nullptr);
      const float P = 6 * t->TotalGunPower() + 6 * t->TotalTorpedo();
      const TroopLosses x = TroopshipLosses(d, P, 0.4f, 0.6f, 160, 140);
      const std::string morale = MoraleFigure(d, x.men);
      game_.AddGroundLosses(d, x.men, x.tanks, x.guns, 0);
      R->AddLoss(d->Team, x.men, x.tanks, x.guns, 0);
      if (x.men > 0)
        R->AddLogLine(t->Name + " attacks transport ships carrying " + d->Name +
                          "; casualties: " + Utilities::GroundStr(x.men, x.tanks, x.guns, 100) +
                          " (morale loss: " + morale + "%)",
                      AAR::CATEGORY_NAVALINTERCEPT);
      const int fleet = TeamIndex(t->Team);
      // The holder of the place chooses the wording: a fleet at a place of its own side meets
      // invaders, and elsewhere the troops are called reinforcements.
      if (stop->Team == t->Team)
        R->HistoryString.push_back(Desc(fleet) + " fleet intercepts invading " + Desc(team) +
                                   " forces");
      else
        R->HistoryString.push_back(Desc(fleet) + " fleet intercepts " + Desc(team) +
                                   " reinforcements");
      if (intercepted)
        R->AddLogLine(d->Name + " aborts mission and returns to " + O->Name,
                      AAR::CATEGORY_NAVALINTERCEPT);
    }
  }

  // The return home does not depend on a report, and an intercepted division is spared the mines,
  // which are met only on reaching the target.
  if (intercepted) {
    if (AAR* R = SeaReport(game_, O)) {
      R->HistoryString.push_back(Desc(team) + " troops return to base");
      R->AddLogLine(d->Name + " was en route to " + T->Name + " but was intercepted near " +
                        stop->Name + "; unit returns to " + O->Name + " to avoid destruction",
                    AAR::CATEGORY_NAVALINTERCEPT);
      R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_LEAVING);
    }
    d->Location = O;
  } else {
    game_.SimulateLandUnitMineHits(d, T);
  }
}

void SeaPhase::MoveByLand(Division* d, const Order* o) {
  Location* T = o->Location;
  Utilities::Log(d->Name + " moving to " + T->Name + " over land route");
  // Set before the report is fetched, so the move stands even when there is no report to tell of
  // it.
  d->Location = T;
  AAR* R = SeaReport(game_, T);
  if (!R) return;
  R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ATTACKING);
  // Any holder other than ALLIED counts as Axis here. An Axis division entering an Allied-held
  // place attacks it; entering any other place, it reinforces.
  const bool alliedHeld = T->Team == ALLIED;
  if (TeamIndex(d->Team) == ALLIED)
    R->HistoryString.push_back(alliedHeld ? Desc(ALLIED) + " reinforcements move to " + T->Name
                                          : Desc(ALLIED) + " ground forces attack " + T->Name);
  else
    R->HistoryString.push_back(alliedHeld ? Desc(AXIS) + " ground forces attack " + T->Name
                                          : Desc(AXIS) + " reinforcements move to " + T->Name);
}

}  // namespace ironstrait
