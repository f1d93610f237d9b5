// The editor's unit commands: units take the first empty slot and refusals add nothing; a
// deleted unit's slot keeps its arrival month for the next unit stored there; moves, deletions and
// duplicates keep carriers and their squadrons together; the lists and type entries show what the
// tabs offer; the random passes respect sizes, landlocked bases and occupied ground.
#include "editor/editor_units.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "editor/mission_fixture.h"
#include "editor/unit_details.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/task_force_type.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

class EditorUnitsTest : public MissionTest {
 protected:
  EditorUnits units{content, [this](const std::string& a) { alerts.push_back(a); }};
  std::vector<std::string> alerts;

  Division* NewDivision(Location* at, int nation) {
    return units.AddDivision(UnitManager::New<Division>(at, nation, DivisionTypeOf(nation), 0.0f));
  }
  static int Count(const auto& table) {
    return static_cast<int>(std::count_if(table.begin(), table.end(), [](auto* u) { return u; }));
  }
  // A task force of the given classes in the editor's tables, its carriers' wings aboard.
  TaskForce* Group(Location* at, int nation, const std::vector<WarshipType*>& classes) {
    TaskForce* t = UnitManager::New<TaskForce>(at, nation);
    t->Team = Nations::GetTeam(nation);
    for (WarshipType* c : classes) {
      Ship* s = UnitManager::New<Ship>(c, t);
      t->Ships.push_back(s);
      UnitManager::AddShip(s);
    }
    const int slot =
        static_cast<int>(std::find(content.Units.tf.begin(), content.Units.tf.end(), nullptr) -
                         content.Units.tf.begin());
    t->Index = slot;
    content.Units.tf[static_cast<size_t>(slot)] = t;
    for (Ship* s : t->Ships)
      for (int k = 0; k < s->Type->SquadronCapacity; k++) units.AddCarrierSquadron(s);
    return t;
  }
  Location* Landlocked() {
    for (Location* l : content.location)
      if (!l->Ocean && l->LandLocked) return l;
    return nullptr;
  }
};

TEST_F(EditorUnitsTest, StoringTakesTheFirstEmptySlotAndRefusalsAddNothing) {
  Location* pearl = Include("Pearl Harbor");
  Location* sea = Include("Central Pacific Ocean");
  Division* a = NewDivision(pearl, Nations::US);
  Division* b = NewDivision(pearl, Nations::US);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Index, 0);
  EXPECT_EQ(b->Index, 1);
  units.Delete(EditorUnits::TAB_GROUND, {0});
  EXPECT_EQ(NewDivision(pearl, Nations::US)->Index, 0);

  Division* stateless = UnitManager::New<Division>(pearl, Nations::US, 0.0f);
  stateless->Nationality = -1;
  EXPECT_EQ(units.AddDivision(stateless), nullptr);
  EXPECT_TRUE(alerts.empty());

  struct Case {
    Squadron* squadron;
    const char* alert;
  };
  Squadron* placeholder = UnitManager::New<Squadron>("P", pearl, Nations::US,
                                                     AircraftDictionary::AcType[0], 10, 0, true);
  Squadron* afloat =
      UnitManager::New<Squadron>("Q", sea, Nations::US, AircraftOf(Nations::US, 504), 10, 0, true);
  const Case cases[] = {{placeholder, "No valid aircraft types available"},
                        {afloat, "Cannot create squadron in ocean"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    alerts.clear();
    EXPECT_EQ(units.AddSquadron(c.squadron), nullptr);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], c.alert);
  }

  Location* inland = Landlocked();
  ASSERT_NE(inland, nullptr);
  alerts.clear();
  const size_t ships = UnitManager::Ships.size();
  EXPECT_EQ(units.AddTaskForce(inland, TaskForceDictionary::TFType[0], Nations::US), nullptr);
  EXPECT_EQ(alerts, std::vector<std::string>{"Cannot create taskforce at landlocked base"});
  EXPECT_EQ(UnitManager::Ships.size(), ships);
  EXPECT_EQ(Count(content.Units.tf), 0);

  // A full table stores nothing more.
  content.Units.Reset();
  for (Division*& slot : content.Units.dvn) slot = a;
  EXPECT_EQ(NewDivision(pearl, Nations::US), nullptr);
}

// The arrival month belongs to the slot: a deletion (or a carrier removed from its task force,
// taking its wing) empties the slot and leaves the month, and the next unit stored there
// arrives in it, as its list entry tells.
TEST_F(EditorUnitsTest, AUnitAddedIntoAnEmptiedSlotTakesOverItsArrivalMonth) {
  Location* pearl = Include("Pearl Harbor");
  const int later = content.Settings.DateInt + 5;
  const std::string arrives = "Arrives " + Utilities::DateIntToText(later);
  auto division = [&]() -> Unit* { return NewDivision(pearl, Nations::US); };
  auto squadron = [&]() -> Unit* {
    return units.AddSquadron(UnitManager::New<Squadron>("VMF", pearl, Nations::US,
                                                        AircraftOf(Nations::US, 504), 10, 0, true));
  };
  auto destroyers = [&]() -> Unit* {
    return Group(pearl, Nations::US, {ShipClassOf(Nations::US, WarshipType::DESTROYER)});
  };
  // A carrier group; returns its first wing, whose slot the case empties.
  auto wing = [&]() -> Unit* {
    TaskForce* t = Group(pearl, Nations::US, {ShipClassOf(Nations::US, WarshipType::CARRIER)});
    for (Squadron* q : content.Units.sqn)
      if (q && q->Carrier && q->Carrier->TaskForce == t) return q;
    return nullptr;
  };
  UnitDetails details{content};
  struct Case {
    const char* name;
    int tab;  // the tab whose table and list the slot is in
    std::vector<int>* arrival;
    std::function<Unit*()> add, addAgain;
    std::function<void(Unit*)> empty;
  };
  const Case cases[] = {
      {"division deleted", EditorUnits::TAB_GROUND, &content.Units.DivisionArrivalDate, division,
       division, [&](Unit* u) { units.Delete(EditorUnits::TAB_GROUND, {u->Index}); }},
      {"squadron deleted", EditorUnits::TAB_AIR, &content.Units.SquadronArrivalDate, squadron,
       squadron, [&](Unit* u) { units.Delete(EditorUnits::TAB_AIR, {u->Index}); }},
      {"task force deleted", EditorUnits::TAB_SEA, &content.Units.TaskForceArrivalDate, destroyers,
       destroyers, [&](Unit* u) { units.Delete(EditorUnits::TAB_SEA, {u->Index}); }},
      {"wing deleted with its task force", EditorUnits::TAB_AIR, &content.Units.SquadronArrivalDate,
       wing, squadron,
       [&](Unit* u) {
         units.Delete(EditorUnits::TAB_SEA, {static_cast<Squadron*>(u)->Carrier->TaskForce->Index});
       }},
      {"carrier removed with its wing", EditorUnits::TAB_AIR, &content.Units.SquadronArrivalDate,
       wing, squadron,
       [&](Unit* u) {
         details.OpenUnitDetails(static_cast<Squadron*>(u)->Carrier->TaskForce);
         details.RemoveShipFromTaskforce(0);
         details.CloseUnitDetails();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content.Units.Reset();
    UnitManager::Ships.clear();
    Unit* first = c.add();
    ASSERT_NE(first, nullptr);
    const int slot = first->Index;
    (*c.arrival)[static_cast<size_t>(slot)] = later;
    c.empty(first);
    EXPECT_EQ((*c.arrival)[static_cast<size_t>(slot)], later);
    Unit* next = c.addAgain();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->Index, slot);
    EXPECT_EQ((*c.arrival)[static_cast<size_t>(slot)], later);
    const auto list = units.ListAt(c.tab, pearl);
    const auto entry = std::find_if(
        list.begin(), list.end(), [&](const EditorUnits::ListEntry& e) { return e.Slot == slot; });
    ASSERT_NE(entry, list.end());
    EXPECT_EQ(entry->ArrivalLine, arrives);
  }
}

// Deleting a task force takes its ships out of the ship list and its wings out of the tables.
TEST_F(EditorUnitsTest, DeletingATaskForceTakesItsShipsAndWings) {
  Location* pearl = Include("Pearl Harbor");
  TaskForce* kept = Group(pearl, Nations::US, {ShipClassOf(Nations::US, WarshipType::DESTROYER)});
  TaskForce* t = Group(pearl, Nations::US, {ShipClassOf(Nations::US, WarshipType::CARRIER)});
  ASSERT_GT(Count(content.Units.sqn), 0);
  Ship* carrier = t->Ships[0];
  units.Delete(EditorUnits::TAB_SEA, {t->Index});
  EXPECT_EQ(content.Units.tf[1], nullptr);
  EXPECT_EQ(Count(content.Units.sqn), 0);
  EXPECT_EQ(UnitManager::Ships, std::vector<Ship*>{kept->Ships[0]});
  EXPECT_EQ(carrier->TaskForce, nullptr);
}

TEST_F(EditorUnitsTest, MovesKeepWingsWithTheirCarrier) {
  Location* pearl = Include("Pearl Harbor");
  Location* midway = Include("Truk");
  TaskForce* t = Group(pearl, Nations::US, {ShipClassOf(Nations::US, WarshipType::CARRIER)});
  ASSERT_NE(content.Units.sqn[0], nullptr);
  Squadron* wing = content.Units.sqn[0];
  Squadron* ashore = units.AddSquadron(UnitManager::New<Squadron>(
      "VMF", pearl, Nations::US, AircraftOf(Nations::US, 504), 10, 0, true));
  units.Move(EditorUnits::TAB_AIR, {wing->Index, ashore->Index}, midway);
  EXPECT_EQ(wing->Location, pearl);
  EXPECT_EQ(ashore->Location, midway);
  units.Move(EditorUnits::TAB_SEA, {t->Index}, midway);
  EXPECT_EQ(t->Location, midway);
  EXPECT_EQ(wing->Location, midway);
  Division* d = NewDivision(pearl, Nations::US);
  units.Move(EditorUnits::TAB_GROUND, {d->Index}, midway);
  EXPECT_EQ(d->Location, midway);
}

TEST_F(EditorUnitsTest, DuplicatesCopyTheirUnit) {
  Location* pearl = Include("Pearl Harbor");
  Location* truk = Include("Truk");
  Division* d = NewDivision(pearl, Nations::US);
  d->Strength = 4321;
  d->Guns = 17;
  d->Morale = 55;
  d->AIStatic = true;
  units.Duplicate(EditorUnits::TAB_GROUND, {d->Index}, truk);
  const Division* copy = content.Units.dvn[1];
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Location, truk);
  EXPECT_EQ(copy->Type, d->Type);
  EXPECT_EQ(copy->Strength, 4321);
  EXPECT_EQ(copy->Guns, 17);
  EXPECT_EQ(copy->Morale, 55);
  EXPECT_TRUE(copy->AIStatic);

  TaskForce* t = Group(pearl, Nations::US,
                       {ShipClassOf(Nations::US, WarshipType::CARRIER),
                        ShipClassOf(Nations::US, WarshipType::DESTROYER)});
  const int wings = Count(content.Units.sqn);
  units.Duplicate(EditorUnits::TAB_SEA, {t->Index}, truk);
  const TaskForce* twin = content.Units.tf[1];
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Location, pearl);  // beside the original, not at the selected base
  ASSERT_EQ(twin->Ships.size(), 2u);
  for (size_t i = 0; i < 2; i++) {
    EXPECT_EQ(twin->Ships[i]->Type, t->Ships[i]->Type);
    EXPECT_EQ(twin->Ships[i]->TaskForce, twin);
  }
  EXPECT_EQ(twin->Type, nullptr);
  EXPECT_EQ(Count(content.Units.sqn), 2 * wings);
  EXPECT_EQ(UnitManager::Ships.size(), 4u);
}

// Allied entries come first, each team in slot order; the second line tells the arrival.
TEST_F(EditorUnitsTest, ListsShowAlliesFirstAndArrivals) {
  Location* manila = Include("Manila");
  Division* japanese = NewDivision(manila, Nations::JAPAN);
  Division* us = NewDivision(manila, Nations::US);
  Division* lateUs = NewDivision(manila, Nations::US);
  japanese->Team = Teams::AXIS;
  us->Team = lateUs->Team = Teams::ALLIED;
  content.Units.DivisionArrivalDate[1] = content.Settings.DateInt;
  content.Units.DivisionArrivalDate[2] = content.Settings.DateInt + 1;
  const auto list = units.ListAt(EditorUnits::TAB_GROUND, manila);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Slot, 1);
  EXPECT_EQ(list[0].ArrivalLine, "Present at mission start");
  EXPECT_EQ(list[1].Slot, 2);
  EXPECT_EQ(list[1].ArrivalLine, "Arrives January 1942");
  EXPECT_EQ(list[2].Slot, 0);
  EXPECT_TRUE(units.ListAt(EditorUnits::TAB_AIR, manila).empty());
}

TEST_F(EditorUnitsTest, AddUnitFromTheTypeEntries) {
  Location* pearl = Include("Pearl Harbor");
  const std::vector<std::string> ground =
      units.UnitTypeEntries(EditorUnits::TAB_GROUND, Nations::US);
  ASSERT_FALSE(ground.empty());
  units.AddUnit(EditorUnits::TAB_GROUND, Nations::US, ground.back(), pearl);
  ASSERT_NE(content.Units.dvn[0], nullptr);
  EXPECT_EQ(
      std::to_string(content.Units.dvn[0]->Type->Index) + ". " + content.Units.dvn[0]->Type->Name,
      ground.back());

  const std::vector<std::string> air = units.UnitTypeEntries(EditorUnits::TAB_AIR, Nations::US);
  ASSERT_GE(air.size(), 2u);
  EXPECT_EQ(air[0], "Any");
  EXPECT_EQ(std::count(air.begin(), air.end(), AircraftType::ClassName(AircraftType::TRANSPORT)),
            0);
  units.AddUnit(EditorUnits::TAB_AIR, Nations::US, AircraftType::ClassName(AircraftType::FIGHTER),
                pearl);
  ASSERT_NE(content.Units.sqn[0], nullptr);
  EXPECT_EQ(content.Units.sqn[0]->Type->Class, AircraftType::FIGHTER);

  const std::vector<std::string> sea = units.UnitTypeEntries(EditorUnits::TAB_SEA, Nations::US);
  ASSERT_FALSE(sea.empty());
  units.AddUnit(EditorUnits::TAB_SEA, Nations::US, sea[0], pearl);
  ASSERT_NE(content.Units.tf[0], nullptr);
  EXPECT_EQ(content.Units.tf[0]->Type->Name, sea[0]);
  for (const Ship* s : content.Units.tf[0]->Ships) EXPECT_EQ(s->TaskForce, content.Units.tf[0]);
  units.AddUnit(EditorUnits::TAB_SEA, Nations::US, "No such template", pearl);
  EXPECT_EQ(content.Units.tf[1], nullptr);
  EXPECT_TRUE(units.UnitTypeEntries(0, Nations::US).empty());
}

// A base of size 100 always draws its first division; a landlocked base never its second; no
// task force is placed on occupied ground, and occupied ground gets the occupier's units.
TEST_F(EditorUnitsTest, RandomPassesFollowTheRules) {
  Location* inland = Landlocked();
  ASSERT_NE(inland, nullptr);
  content.locationEnabled[static_cast<size_t>(inland->LocationManagerIndex)] = true;
  inland->Size = 100;
  for (int pass = 0; pass < 30; pass++) units.AddRandomLandUnits();
  EXPECT_EQ(Count(content.Units.dvn), 30);

  content.Units.Reset();
  Location* manila = Include("Manila");
  manila->Nationality = Nations::PHILIPPINES;
  manila->Team = Teams::AXIS;  // occupied
  manila->Size = 100;
  inland->Size = 0;
  for (int pass = 0; pass < 10; pass++) {
    units.AddRandomNavalUnits();
    units.AddRandomAirUnits();
  }
  EXPECT_EQ(Count(content.Units.tf), 0);
  ASSERT_EQ(Count(content.Units.sqn), 10);
  EXPECT_EQ(content.Units.sqn[0]->Nationality, manila->EffectiveNationality());
  EXPECT_EQ(content.Units.sqn[0]->Team, Teams::AXIS);
}

// A carrier's wings are fighters up to half its capacity (rounded down), attackers after; a
// class that names its own aircraft carries exactly that type.
TEST_F(EditorUnitsTest, CarrierWingsAreHalfFightersThenAttackers) {
  Location* pearl = Include("Pearl Harbor");
  WarshipType* carrier = nullptr;
  WarshipType* fixed = nullptr;
  for (WarshipType* w : ShipDictionary::ShType) {
    if (!w || w->SquadronCapacity < 1) continue;
    if (w->AircraftType == WarshipType::AIRCRAFTTYPE_ANY && w->Nationality == Nations::US &&
        w->Class == WarshipType::CARRIER && w->SquadronCapacity % 2 == 1 && !carrier)
      carrier = w;
    if (w->AircraftType != WarshipType::AIRCRAFTTYPE_ANY && !fixed) fixed = w;
  }
  if (!carrier)  // no odd capacity in the catalogue: an even one still shows the split
    for (WarshipType* w : ShipDictionary::ShType)
      if (w && w->AircraftType == WarshipType::AIRCRAFTTYPE_ANY && w->Nationality == Nations::US &&
          w->Class == WarshipType::CARRIER && w->SquadronCapacity >= 2 && !carrier)
        carrier = w;
  ASSERT_NE(carrier, nullptr);
  TaskForce* t = Group(pearl, Nations::US, {carrier});
  std::vector<int> kinds;  // in the order the wings were stored: 0 fighter, 1 other
  for (const Squadron* q : content.Units.sqn)
    if (q && q->Carrier == t->Ships[0])
      kinds.push_back(q->Type->Class == AircraftType::FIGHTER ? 0 : 1);
  std::vector<int> expected(static_cast<size_t>(carrier->SquadronCapacity), 1);
  std::fill(expected.begin(), expected.begin() + carrier->SquadronCapacity / 2, 0);
  EXPECT_EQ(kinds, expected) << carrier->Name << " carries " << carrier->SquadronCapacity;

  ASSERT_NE(fixed, nullptr);
  content.Units.Reset();
  TaskForce* f = Group(pearl, fixed->Nationality, {fixed});
  const AircraftType* type = AircraftDictionary::AcType[fixed->AircraftType];
  int wings = 0;
  for (const Squadron* q : content.Units.sqn) {
    if (!q || q->Carrier != f->Ships[0]) continue;
    wings++;
    EXPECT_EQ(q->Type, type);
    EXPECT_LE(q->Strength, std::min(type->MaxSquadronSize, fixed->MaxSquadronSize));
  }
  EXPECT_EQ(wings, fixed->SquadronCapacity);
}

// An air entry asks for a class: "Any" keeps the type the new squadron drew, a class the nation
// flies is redrawn until it comes, and a class it has none of stops after 100 redraws. Every
// draw is scripted to the same value, so each redraw takes the same number of draws.
TEST_F(EditorUnitsTest, AirEntriesRedrawUntilTheClassAtMostAHundredTimes) {
  Location* pearl = Include("Pearl Harbor");
  const int date = content.Settings.DateInt;
  auto flies = [&](int nation, int cls) {
    for (const AircraftType* a : AircraftDictionary::AcType)
      if (a && a->Nationality == nation && a->Class == cls && a->IntroDate <= date &&
          date < a->OutroDate)
        return true;
    return false;
  };
  int nation = -1, missingClass = -1;
  for (int n : {Nations::US, Nations::AUSTRALIA, Nations::REPUBLIC_OF_CHINA, Nations::JAPAN}) {
    for (int c = 0; c < AircraftType::AIRCRAFT_TYPE_COUNT && missingClass < 0; c++)
      if (c != AircraftType::TRANSPORT && !flies(n, c)) missingClass = c;
    if (missingClass >= 0) {
      nation = n;
      break;
    }
  }
  ASSERT_GE(nation, 0) << "every nation flies every class";
  // Draws scripted all to one value take the same path every time: 0 takes the first
  // candidate after every rarity roll fails, a large value the last one at once.
  auto drawsFor = [&](const std::string& entry, double value) {
    content.Units.Reset();
    const std::vector<double> same(200000, value);
    Random::Script(same);
    units.AddUnit(EditorUnits::TAB_AIR, nation, entry, pearl);
    const size_t used = same.size() - Random::ScriptedRemaining();
    Random::ClearScript();
    return used;
  };
  auto drawsOf = [&](const std::function<void()>& step, double value) {
    const std::vector<double> same(200000, value);
    Random::Script(same);
    step();
    const size_t used = same.size() - Random::ScriptedRemaining();
    Random::ClearScript();
    return used;
  };
  // "Any" asks for no redraw: the entry draws as much as the squadron built by hand.
  for (const double value : {0.0, 1e6}) {
    SCOPED_TRACE(value);
    const size_t any = drawsFor("Any", value);
    ASSERT_NE(content.Units.sqn[0], nullptr);
    const size_t construction = drawsOf(
        [&] { UnitManager::New<Squadron>(pearl, nation, date, true, false, -1.0f); }, value);
    EXPECT_EQ(any, construction);
  }
  const size_t any = drawsFor("Any", 0.0);
  const AircraftType* drawn = content.Units.sqn[0]->Type;
  Squadron* plain = UnitManager::New<Squadron>(pearl, nation, date, true, false, -1.0f);
  const size_t redraw = drawsOf(
      [&] { plain->SetRandomType(date, nullptr, Squadron::ANY_SQUADRON, true, false); }, 0.0);
  ASSERT_GT(redraw, 0u);

  const size_t none = drawsFor(AircraftType::ClassName(missingClass), 0.0);
  ASSERT_NE(content.Units.sqn[0], nullptr);
  EXPECT_EQ(none, any + 100 * redraw);
  EXPECT_EQ(content.Units.sqn[0]->Type, drawn);  // the last of the redraws stays
}

// The random naval pass places no task force of either Chinese nation, even at a coastal
// base of theirs that would always get one otherwise.
TEST_F(EditorUnitsTest, NoRandomTaskForceForTheChineseNations) {
  Location* port = Include("Manila");
  port->Size = 100;
  port->Team = Teams::ALLIED;
  struct Case {
    int nation;
    bool placed;
  };
  const Case cases[] = {
      {Nations::US, true}, {Nations::REPUBLIC_OF_CHINA, false}, {Nations::COMMUNIST_CHINA, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    content.Units.Reset();
    port->Nationality = c.nation;
    for (int pass = 0; pass < 20; pass++) units.AddRandomNavalUnits();
    EXPECT_EQ(Count(content.Units.tf) > 0, c.placed);
    EXPECT_EQ(units.AddTaskForce(port, c.nation) != nullptr, c.placed);
  }
}

}  // namespace
}  // namespace ironstrait::testing

#include "editor/editor_fixture.h"
#include "platform/ui/widgets.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/nations.h"

namespace ironstrait::testing {
namespace {

// The editor's own controls, as a player uses them: add a division from the type list, tick
// it, duplicate and delete, and edit it in the details panel.
TEST_F(EditorTest, ControlsDriveTheUnitCommands) {
  Open();
  ed().SelectBase(at("Centre"));
  click("GroundTabButton");
  ASSERT_FALSE(options("UnitTypeDropdown").empty());
  click("AddUnitButton");
  ASSERT_NE(ed().dvn[0], nullptr);
  EXPECT_EQ(ed().dvn[0]->Location, at("Centre"));
  s->Frame();
  SceneObject* grid = ed().UnitListItemGridTransform;
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Children().size(), 1u);
  ASSERT_NE(ed().ItemToggle[0], nullptr);
  ed().ItemToggle[0]->SetIsOn(true);
  EXPECT_EQ(ed().SelectedUnits, 1);
  EXPECT_TRUE(shown("OnScreenButtons"));
  click("DuplicateButton");
  ASSERT_NE(ed().dvn[1], nullptr);
  EXPECT_EQ(ed().dvn[1]->Type, ed().dvn[0]->Type);
  s->Frame();
  ASSERT_EQ(grid->Children().size(), 2u);

  // The details of the first entry.
  Button* details = grid->Children()[0]->FindDescendant("DetailsButton")->GetComponent<Button>();
  details->onClick.Invoke();
  EXPECT_TRUE(shown("UnitDetailsPanel"));
  EXPECT_TRUE(shown("UnitDetailsDivisionPanel"));
  EXPECT_FALSE(shown("UnitDetailsSquadronPanel"));
  TextField* men = find<TextField>("DivisionMenField");
  ASSERT_NE(men, nullptr);
  EXPECT_EQ(men->text(), std::to_string(ed().dvn[0]->Strength));
  men->onEndEdit.Invoke("-5");
  EXPECT_EQ(ed().dvn[0]->Strength, 0);
  men->onEndEdit.Invoke("2500");
  EXPECT_EQ(ed().dvn[0]->Strength, 2500);
  find<TextField>("UnitNameField")->onEndEdit.Invoke("Centre Guard");
  EXPECT_EQ(ed().dvn[0]->Name, "Centre Guard");
  click("UnitDetailsCloseButton");
  EXPECT_FALSE(shown("UnitDetailsPanel"));
  EXPECT_EQ(ed().SelectedUnit, nullptr);

  s->Frame();
  ed().ItemToggle[0]->SetIsOn(true);
  click("DeleteButton");
  EXPECT_EQ(ed().dvn[0], nullptr);
  EXPECT_NE(ed().dvn[1], nullptr);
}

// An empty unit list says why, and a base left out of the mission says so on a line beside its
// list (the mission file keeps none of its units), which leaves the entries the list's room.
TEST_F(EditorTest, UnitListsSayWhyTheyAreEmptyOrLeftOut) {
  Open();
  Location land, ocean, inland;
  land.Name = "Rabaul";
  ocean.Name = "Coral Sea";
  ocean.Ocean = true;
  inland.Name = "Kunming";
  inland.LandLocked = true;
  const std::string leftOut = MissionEditor::EXCLUDED_NOTICE;
  struct Case {
    int tab;
    const Location* base;
    bool included;
    int entries;
    std::string hint, notice;
  };
  const Case cases[] = {
      {MissionEditor::TAB_GROUND, &land, true, 0,
       "No divisions here yet: choose a type and press Add.", ""},
      {MissionEditor::TAB_AIR, &land, true, 0,
       "No squadrons here yet: choose a type and press Add.", ""},
      {MissionEditor::TAB_SEA, &land, true, 0,
       "No task forces here yet: choose a type and press Add.", ""},
      {MissionEditor::TAB_GROUND, &land, true, 2, "", ""},
      {MissionEditor::TAB_AIR, &ocean, true, 0,
       "No squadrons here. At sea they fly only from carriers: add a task force on the Sea "
       "tab.",
       ""},
      {MissionEditor::TAB_AIR, &ocean, true, 1, "", ""},
      {MissionEditor::TAB_SEA, &inland, true, 0, "A landlocked base takes no task forces.", ""},
      {MissionEditor::TAB_GROUND, &land, false, 0,
       "No divisions here yet: choose a type and press Add.", leftOut},
      {MissionEditor::TAB_SEA, &land, false, 3, "", leftOut},
      {MissionEditor::TAB_INFO, &land, false, 0, "", ""},
      {MissionEditor::TAB_GROUND, nullptr, true, 0, "", ""},
      {MissionEditor::TAB_GROUND, nullptr, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + (c.base ? " " + c.base->Name : " none") +
                 (c.included ? "" : " excluded"));
    EXPECT_EQ(MissionEditor::UnitListHintFor(c.tab, c.base, c.entries), c.hint);
    EXPECT_EQ(MissionEditor::ExcludedNoticeFor(c.tab, c.base, c.included), c.notice);
  }

  // On the screen: a division at the centre, then the centre left out of the mission.
  Location* centre = at("Centre");
  AddDivision(0, centre, 1, 5000);
  ed().SelectBase(centre);
  ed().TabGround();
  s->Frame();
  EXPECT_FALSE(shown("UnitListHint")) << "a listed included base needs no line";
  EXPECT_FALSE(shown("ExcludedNotice"));
  const VerticalList* grid = ed().UnitListItemGridTransform->GetComponent<VerticalList>();
  const float padding = grid->paddingTop;
  ed().locationEnabled[size_t(centre->LocationManagerIndex)] = false;
  ed().SelectBase(centre);
  s->Frame();
  ASSERT_TRUE(shown("ExcludedNotice"));
  EXPECT_EQ(find<Label>("ExcludedNoticeText")->text, leftOut);
  EXPECT_FALSE(shown("UnitListHint"));
  EXPECT_FLOAT_EQ(grid->paddingTop, padding) << "the entries keep the list's top";
  EXPECT_EQ(ed().UnitListItemGridTransform->Children().size(), 1u) << "its units still listed";
  // On the info tab the notice goes.
  ed().TabInfo();
  EXPECT_FALSE(shown("ExcludedNotice"));
  EXPECT_FLOAT_EQ(grid->paddingTop, padding);
}

}  // namespace
}  // namespace ironstrait::testing

namespace ironstrait::testing {
namespace {

// The nation dropdowns and the unit entries show the game's own flags; a rebuilt unit list
// is shown from its top however far the old one was scrolled.
TEST_F(EditorTest, FlagsShowAndARebuiltListStartsAtTheTop) {
  Open();
  const std::vector<std::string>& flags = UnitMenuItem::NationFlags();
  Dropdown* nations = find<Dropdown>("NationDropdown");
  ed().SetupNationDropdown(nations, true, true, true, true, MissionEditor::EITHER_TEAM);
  ASSERT_FALSE(nations->options.empty());
  for (const Dropdown::OptionData& o : nations->options) {
    SCOPED_TRACE(o.text);
    int n = 0;
    while (n < Nations::NATION_COUNT && Nations::GetName(n) != o.text) n++;
    ASSERT_LT(static_cast<size_t>(n), flags.size());
    EXPECT_FALSE(o.image.empty());
    EXPECT_EQ(o.image, flags[static_cast<size_t>(n)]);
  }
  for (const auto& o : find<Dropdown>("BaseNationDropdown")->options) EXPECT_FALSE(o.image.empty());

  Location* centre = at("Centre");
  for (int slot = 0; slot < 8; slot++) AddDivision(slot, centre, slot % 2, 1000);
  ed().SelectBase(centre);
  click("GroundTabButton");
  s->Frame();
  SceneObject* grid = ed().UnitListItemGridTransform;
  ASSERT_EQ(grid->Children().size(), 8u);
  for (const auto& entry : grid->Children()) {
    const Image* flag = entry->FindDescendant("Flag")->GetComponent<Image>();
    const UnitMenuItem* item = entry->GetComponent<UnitMenuItem>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->sprite, flags[static_cast<size_t>(item->dvn->Nationality)]);
  }
  auto* scroll = ed().UnitListPanel->GetComponent<ScrollView>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(0);
  s->Frame();
  ASSERT_LT(scroll->verticalNormalizedPosition(), 1);
  ed().SelectBase(centre);  // rebuilds the list
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
}

// A list entry fits its lines but stays a tap tall however few they are, so that the details
// button and the tick box of a short entry keep apart from the next entry's: the squadrons'
// and task forces' entries of three short lines, and an entry laid out with one line, in
// both orientations; an entry of many lines grows past the floor.
TEST_F(EditorTest, AShortListEntryIsStillATapTall) {
  constexpr float TAP = 132;  // 9 mm on a 6-inch phone, in units of the layouts' reference
  for (const char* layout : {"ui/editor.json", "ui/editor_portrait.json"}) {
    SCOPED_TRACE(layout);
    MissionEditor::ResetStatics();
    MissionEditor::MissionEditorEnabled = true;
    Open(EditorFixtureMaps(), layout);
    Location* centre = at("Centre");
    AddSquadron(0, centre, 1, 12);
    AddTaskForce(0, centre, 1);
    struct Case {
      const char* tab;
      std::string text;  // the entry's text laid out instead of its own, or "" to keep it
    };
    const Case cases[] = {{"AirTabButton", ""},
                          {"SeaTabButton", ""},
                          {"AirTabButton", "One line"},
                          {"AirTabButton", std::string(400, 'W')}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.tab) + " " + c.text.substr(0, 10));
      ed().SelectBase(centre);
      click(c.tab);
      s->Frame();
      SceneObject* grid = ed().UnitListItemGridTransform;
      ASSERT_EQ(grid->Children().size(), 1u);
      SceneObject* entry = grid->Children()[0].get();
      Label* text = entry->FindDescendant("Text")->GetComponent<Label>();
      if (!c.text.empty()) text->text = c.text;
      entry->GetComponent<RectTransform>()->GetCanvas()->ForceUpdateLayout();
      const Rect e = entry->GetComponent<RectTransform>()->WorldRect();
      EXPECT_GE(e.height, TAP - 0.5f) << text->text;
      // Its buttons stand inside it, clear of the entries above and below.
      for (const char* part : {"Toggle", "DetailsButton"}) {
        const Rect r = entry->FindDescendant(part)->GetComponent<RectTransform>()->WorldRect();
        EXPECT_GE(r.y, e.y - 0.5f) << part;
        EXPECT_LE(r.yMax(), e.yMax() + 0.5f) << part;
      }
      if (c.text.size() > 100) {
        EXPECT_GT(e.height, 3 * TAP);
      }
    }
    s.reset();
  }
}

// Escape in the editor: the details panel closes first; then order mode ends with the ticks
// kept; with nothing open it changes nothing.
TEST_F(EditorTest, EscapeClosesTheDetailsThenLeavesOrderMode) {
  Open();
  Location* centre = at("Centre");
  AddDivision(0, centre, 1, 1000);
  ed().SelectBase(centre);
  click("GroundTabButton");
  s->Frame();
  ed().ItemToggle[0]->SetIsOn(true);
  ed().AddOrder(MissionEditor::MISSIONEDITOR_MOVE);
  ed().OpenUnitDetails(ed().dvn[0]);
  ASSERT_TRUE(shown("UnitDetailsPanel"));
  ed().Back();
  EXPECT_FALSE(shown("UnitDetailsPanel"));
  s->Frame();
  ed().ItemToggle[0]->SetIsOn(true);
  ed().AddOrder(MissionEditor::MISSIONEDITOR_MOVE);
  ASSERT_EQ(ed().mode, UIManager::MODE_ORDER);
  ed().Back();
  EXPECT_EQ(ed().mode, UIManager::MODE_SELECT);
  EXPECT_FALSE(ed().OrderText->Owner()->ActiveSelf());
  EXPECT_TRUE(shown("OnScreenButtons"));
  ed().Back();
  EXPECT_EQ(ed().mode, UIManager::MODE_SELECT);
  EXPECT_EQ(ed().SelectedBase, centre);
}

}  // namespace
}  // namespace ironstrait::testing
