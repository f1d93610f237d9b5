// Task forces sail along their paths, are stopped by the first enemy-held waters on the way,
// run the minefield where they arrive, launch midget submarines, and lend their presence
// to the intelligence picture.
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// The arrival line of each moving order; other orders (the midget-submarine attack) do
// not move the task force at all.
bool ArrivalText(int type, std::string& suffix) {
  switch (type) {
    case Order::ORDER_MOVE_SEA:
      suffix = "";
      return true;
    case Order::ORDER_BOMBARD:
      suffix = " to perform naval bombardment";
      return true;
    case Order::ORDER_CONVOYATTACK:
      suffix = " to attack merchant shipping";
      return true;
    case Order::ORDER_LAY_MINES_SEA:
      suffix = " to lay minefield";
      return true;
    default:
      return false;
  }
}

}  // namespace

void SeaPhase::MoveTaskForces() {
  // The table may grow longer while we walk it: a midget-submarine group launched into a
  // later slot sails in this same pass.
  for (size_t i = 0; i < game_.uman->tf.size(); i++) {
    TaskForce* t = game_.uman->tf[i];
    if (!t || !t->Exists || !t->Order || !t->Location || !t->Order->Location) continue;
    MoveTaskForce(t);
    if (t->Order && t->Order->Type == Order::ORDER_MIDGET_SUB_ATTACK) LaunchMidgetSubmarines(t);
  }
}

void SeaPhase::MoveTaskForce(TaskForce* t) {
  Order* o = t->Order;
  Location* L = t->Location;
  Location* T = o->Location;
  const int team = TeamIndex(t->Team);
  const int other = Utilities::OtherTeam(team);

  if (T != L)
    if (AAR* R = SeaReport(game_, L))
      R->AddLogLine(t->Name + " leaves " + L->Name, AAR::CATEGORY_NAVALCOMBAT);

  // Only the waters between the ends are tested, so a move of one leg is never stopped.
  Location* stop = T;
  Location* previous = L;
  if (t->tempPath && t->tempPath->size() >= 3) {
    const std::vector<Location*>& path = *t->tempPath;
    for (size_t k = 1; k + 1 < path.size(); k++) {
      Location* p = path[k];
      if (!p) continue;
      p->IntelLevel[static_cast<size_t>(team)] += 1;
      if (Defended(p, other)) {
        stop = p;
        break;
      }
      previous = p;
    }
  }

  auto carryAircraft = [&](Location* to) {
    for (Squadron* q : game_.uman->sqn)
      if (q && q->InTaskForce(t)) q->Location = to;
  };

  if (stop != T) {
    t->Location = stop;
    o->Termination = stop;
    o->Penultimate = previous;
    carryAircraft(stop);
    if (AAR* R = SeaReport(game_, stop)) {
      R->AddLogLine(t->Name + " was en route to " + T->Name +
                        " but encounters enemy task force near " + stop->Name,
                    AAR::CATEGORY_NAVALCOMBAT);
      R->Interesting = true;
    }
    return;
  }

  std::string suffix;
  if (!ArrivalText(o->Type, suffix)) return;
  t->Location = T;
  carryAircraft(T);
  if (AAR* R = SeaReport(game_, T))
    R->AddLogLine(t->Name + " moves to " + T->Name + suffix, AAR::CATEGORY_NAVALCOMBAT);
  game_.SimulateMineHits(t);
}

void SeaPhase::LaunchMidgetSubmarines(TaskForce* t) {
  Location* here = t->Location;
  Location* T = t->Order->Location;
  if (AAR* R = SeaReport(game_, here))
    R->AddLogLine(t->Name + " launches midget submarine attack against " + T->Name,
                  AAR::CATEGORY_NAVALCOMBAT);
  int quantity = 0;
  for (const Ship* s : t->Ships)
    if (s && s->Type && s->Type->MidgetSubmarines >= 1)
      quantity += Random::Range(0, s->Type->MidgetSubmarines) + 1;
  TaskForce* group = game_.uman->AddMidgetSubTaskForce(here, t->Nationality, quantity);
  // A refused order leaves the group without one; it simply waits where it was launched.
  if (group) game_.AddOrder(group, T, Order::ORDER_CONVOYATTACK);
}

void SeaPhase::AddNavalIntelligence() {
  for (TaskForce* t : game_.uman->tf) {
    if (!t || !t->Exists || !t->Location) continue;
    float seen = 2;
    for (const Ship* s : t->Ships)
      if (s && s->Type && s->Type->Submarine) seen += 5;
    t->Location->IntelLevel[static_cast<size_t>(TeamIndex(t->Team))] += seen;
  }
}

}  // namespace ironstrait
