// Removal of destroyed units: divisions worn down to a remnant, squadrons without aircraft
// and task forces without ships leave play, and the air groups of sunk carriers move to a
// friendly carrier with room at the same place or are written off.
#include <vector>

#include "combat/aar.h"
#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "world/division.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// A division with this many men or fewer no longer fights as a unit.
constexpr int REMNANT_STRENGTH = 20;

bool ValidShipIndex(const Ship* s, const std::vector<int>& places) {
  return s && s->Index >= 0 && s->Index < static_cast<int>(places.size());
}

// Air-group places still free on every afloat carrier that takes any squadron.
std::vector<int> FreeAirGroupPlaces(const UnitManager& uman) {
  std::vector<int> places(UnitManager::Ships.size(), 0);
  for (size_t i = 0; i < UnitManager::Ships.size(); i++) {
    const Ship* s = UnitManager::Ships[i];
    if (s && !s->IsSunk() && s->Type && s->Type->SquadronCapacity > 0 &&
        s->Type->AircraftType == WarshipType::AIRCRAFTTYPE_ANY)
      places[i] = s->Type->SquadronCapacity;
  }
  for (const Squadron* q : uman.sqn)
    if (q && q->Carrier && q->Strength > 0 && ValidShipIndex(q->Carrier, places))
      places[static_cast<size_t>(q->Carrier->Index)]--;
  return places;
}

Ship* NewHost(const Squadron& q, const std::vector<int>& places) {
  if (!q.Location) return nullptr;
  for (Ship* h : UnitManager::Ships) {
    if (!ValidShipIndex(h, places) || places[static_cast<size_t>(h->Index)] <= 0) continue;
    const TaskForce* t = h->TaskForce;
    if (!t || !t->Exists || !t->Location || t->Team != q.Team) continue;
    if (t->Location->LocationManagerIndex == q.Location->LocationManagerIndex) return h;
  }
  return nullptr;
}

}  // namespace

void GameLogic::RemoveEmptyUnits() {
  if (!uman) return;
  for (size_t i = 0; i < uman->dvn.size(); i++) {
    Division* d = uman->dvn[i];
    if (!d) continue;
    d->Index = static_cast<int>(i);
    if (d->Strength > REMNANT_STRENGTH) continue;
    if (AAR* report = ReportAt(LocationAAR, d->Location))
      report->AddDestroyedUnit(d->Name, d->Team);
    uman->RemoveDivision(d);
  }

  std::vector<int> places = FreeAirGroupPlaces(*uman);
  for (size_t i = 0; i < uman->sqn.size(); i++) {
    Squadron* q = uman->sqn[i];
    if (!q) continue;
    q->Index = static_cast<int>(i);
    AAR* report = ReportAt(LocationAAR, q->Location);
    if (q->Strength < 1) {
      // Its aircraft were counted as losses when they were shot down.
      if (report) report->AddDestroyedUnit(q->Name, q->Team);
      uman->RemoveSquadron(q);
      continue;
    }
    Ship* sunk = q->Carrier;
    if (!sunk || !sunk->IsSunk()) continue;
    if (Ship* host = NewHost(*q, places)) {
      if (report)
        report->AddLogLine(
            q->Name + " rebases to " + host->Name + " after sinking of " + sunk->Name,
            AAR::CATEGORY_ENDTURN);
      q->Carrier = host;
      places[static_cast<size_t>(host->Index)]--;
      continue;
    }
    if (report) {
      report->AddLoss(q->Team, q->Type, q->Strength, true);
      report->AddDestroyedUnit(q->Name, q->Team);
    }
    AddAirLosses(q, q->Strength);
    uman->RemoveSquadron(q);
  }

  for (size_t i = 0; i < uman->tf.size(); i++) {
    TaskForce* t = uman->tf[i];
    if (!t) continue;
    t->Index = static_cast<int>(i);
    if (t->TotalShipCount() >= 1) continue;
    if (AAR* report = ReportAt(LocationAAR, t->Location))
      report->AddDestroyedUnit(t->Name, t->Team);
    uman->RemoveTaskForce(t);
  }
}

}  // namespace ironstrait
