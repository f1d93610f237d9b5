#pragma once
// A game screen over a real campaign with units of our own choosing placed at quiet bases,
// for the tests of base selection, order mode, arrows and the panel texts.
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "screen/unit_menu_item.h"
#include "screen_fixture.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/warship_type.h"

namespace ironstrait::testing {

// The interface texts in the selected language, as the program's text table fills them.
inline void FillTexts() {
  LocalisationManager texts;
  texts.SetLanguage();
}

class SelectionTest : public ScreenTest {
 public:
  // A division type of the nation, moving in the given way (any way when -1).
  static const DivisionType* GroundType(int nation, int movement = -1, bool airborne = false) {
    for (int i = 0; i < DivisionDictionary::DvnType.size(); i++) {
      const DivisionType* t = DivisionDictionary::DvnType[i];
      if (!t || t->Nationality != nation || t->Airborne != airborne) continue;
      if (movement >= 0 && t->MovementType != movement) continue;
      if (t->MovementRadius <= 0) continue;
      return t;
    }
    return nullptr;
  }
  // The first aircraft row of the team and class (row 0 is the placeholder).
  static const AircraftType* AirType(int team, int cls) {
    for (int i = 1; i < AircraftDictionary::AcType.size(); i++) {
      const AircraftType* a = AircraftDictionary::AcType[i];
      if (a && a->Team == team && a->Class == cls && !a->Seaplane) return a;
    }
    return nullptr;
  }
  // The first ship row of the nation and hull class.
  static WarshipType* ShipType(int nation, int hull) {
    for (int i = 0; i < ShipDictionary::ShType.size(); i++) {
      WarshipType* w = ShipDictionary::ShType[i];
      if (w && w->Nationality == nation && w->Class == hull) return w;
    }
    return nullptr;
  }

 protected:
  // The screen opened and its first frame run: the game has started, the overview shows.
  void Play() {
    FillTexts();
    Open();
    s->Frame();
  }
  LocationManager& locations() { return *s->lman; }
  UnitManager& units() { return *s->uman; }

  // A land base of `team`, with sea access or not, emptied of every unit (and, when asked,
  // with a land route to another base of the same team, emptied too).
  Location* QuietBase(int team, bool coastal, bool withNeighbour = false) {
    for (Location* l : locations().location) {
      if (l->Ocean || l->Team != team || l->LandLocked == coastal) continue;
      if (withNeighbour && !Neighbour(l)) continue;
      Clear(l);
      if (withNeighbour) Clear(Neighbour(l));
      return l;
    }
    ADD_FAILURE() << "no base of team " << team;
    return nullptr;
  }
  Location* Neighbour(Location* l) {
    for (Location* n : l->LandRoute)
      if (n && !n->Ocean && n->Team == l->Team) return n;
    return nullptr;
  }
  void Clear(Location* l) {
    for (Division* d : units().dvn)
      if (d && d->Location == l) units().RemoveDivision(d);
    for (Squadron* q : units().sqn)
      if (q && q->Location == l) units().RemoveSquadron(q);
    for (TaskForce* t : units().tf)
      if (t && t->Location == l) units().RemoveTaskForce(t);
  }
  Division* AddDivision(Location* at, int nation, int strength, const DivisionType* type = nullptr,
                        const std::string& name = "") {
    if (!type) type = GroundType(nation);
    Division* d =
        UnitManager::New<Division>(name.empty() ? "Division " + std::to_string(next_++) : name, at,
                                   nation, type, strength, 0, 0, false, 0.0f);
    d->Team = Nations::GetTeam(nation);
    return units().AddDivision(d);
  }
  Squadron* AddSquadron(Location* at, int nation, const AircraftType* type, int strength,
                        const std::string& name = "") {
    Squadron* q =
        UnitManager::New<Squadron>(name.empty() ? "Squadron " + std::to_string(next_++) : name, at,
                                   nation, type, strength, 30.0f, false);
    return units().AddSquadron(q);
  }
  TaskForce* AddTaskForce(Location* at, int nation, WarshipType* type, int count,
                          WarshipType* type2 = nullptr, int count2 = 0) {
    TaskForce* t = UnitManager::New<TaskForce>("Task Force " + std::to_string(next_++), at, nation,
                                               type, count, type2, count2, nullptr, 0);
    return units().AddTaskForce(t);
  }

  // The list entries' texts and units, in display order.
  std::vector<std::string> EntryTexts() {
    std::vector<std::string> out;
    for (SceneObject* e : ui().ListEntries()) {
      SceneObject* t = e->FindDescendant("Text");
      Label* l = t ? t->GetComponent<Label>() : nullptr;
      out.push_back(l ? l->text : "");
    }
    return out;
  }
  std::vector<Unit*> EntryUnits() {
    std::vector<Unit*> out;
    for (SceneObject* e : ui().ListEntries()) {
      auto* item = e->GetComponent<UnitMenuItem>();
      out.push_back(item ? item->ShownUnit() : nullptr);
    }
    return out;
  }
  // Ticks the list entry of a unit, as a tap on its tick box does.
  void Tick(const Unit* u, bool on = true) {
    for (SceneObject* e : ui().ListEntries()) {
      auto* item = e->GetComponent<UnitMenuItem>();
      if (item && item->ShownUnit() == u) {
        ASSERT_NE(item->Tick(), nullptr);
        item->Tick()->OnPointerClick(click_);
        if (item->Tick()->isOn() != on) item->Tick()->OnPointerClick(click_);
        return;
      }
    }
    ADD_FAILURE() << "no entry for " << u->Name;
  }
  void Press(const char* name) {
    Button* b = button(name);
    ASSERT_NE(b, nullptr) << name;
    b->onClick.Invoke();
  }

 private:
  int next_ = 1;
  PointerEventData click_{};
};

}  // namespace ironstrait::testing
