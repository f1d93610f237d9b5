// The unit-details panel: men, vehicles and guns take whole numbers only and are held at 0 or
// more (and within what a saved game holds); the type lists keep showing a unit's own type or
// class; ship rows rename, reclass, remove (with the wings aboard) and add ships; the arrival
// month goes into the slot's table; a nation change keeps the unit's team, type and ships.
#include "editor/unit_details.h"

#include <gtest/gtest.h>

#include "editor/mission_fixture.h"
#include "world/game_limits.h"

namespace ironstrait::testing {
namespace {

// The panel works on the same content as the test, so a unit placed in content.Units is the one
// its setters write to. Both helpers fill slot 0 by hand, so a test can have one division and one
// group at a time.
class UnitDetailsTest : public MissionTest {
 protected:
  UnitDetails details{content};

  Division* Dvn(Location* at) {
    Division* d = UnitManager::New<Division>("Test", at, Nations::US, DivisionTypeOf(Nations::US),
                                             1000, 10, 20, false, 0.0f);
    // Index must name the slot the division sits in, since its arrival month is later looked for
    // at DivisionArrivalDate[0].
    d->Index = 0;
    content.Units.dvn[0] = d;
    return d;
  }
  TaskForce* Group(Location* at, int nation, const std::vector<WarshipType*>& classes) {
    TaskForce* t = UnitManager::New<TaskForce>(at, nation);
    t->Name = "Group";
    t->Team = Nations::GetTeam(nation);
    t->Index = 0;
    content.Units.tf[0] = t;
    // A ship goes into two lists: the group's own, which gives the panel its rows, and
    // UnitManager's, which the removal test expects to be emptied as well.
    for (WarshipType* c : classes) {
      Ship* s = UnitManager::New<Ship>(c, t);
      t->Ships.push_back(s);
      UnitManager::AddShip(s);
    }
    return t;
  }
};

TEST_F(UnitDetailsTest, MenVehiclesAndGunsAreWholeNumbersOfZeroOrMore) {
  Division* d = Dvn(Include("Manila"));
  details.OpenUnitDetails(d);
  EXPECT_EQ(details.panel.Men, "1000");
  struct Case {
    const char* text;
    int expected;
  };
  // The rows run in order and an expected value is what the field holds after that row, so their
  // order matters. "7" stores 7; then " 9", "3.5" and the long negative are refused and leave 7
  // standing. A leading space, a decimal point or a trailing letter is enough for a refusal.
  const Case cases[] = {
      {"500", 500}, {"0", 0}, {"-20", 0}, {"abc", 0}, {"", 0},
      {"12x", 0},   {"7", 7}, {" 9", 7},  {"3.5", 7}, {"-99999999999999999999", 7}};
  using Setter = void (UnitDetails::*)(const std::string&);
  const std::pair<Setter, int Division::*> fields[] = {
      {&UnitDetails::SetUnitMen, &Division::Strength},
      {&UnitDetails::SetUnitVehicles, &Division::Armour},
      {&UnitDetails::SetUnitGuns, &Division::Guns}};
  for (const auto& [set, field] : fields) {
    // Each run starts from 0 so that "unchanged" reads as the last accepted value.
    d->*field = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      (details.*set)(c.text);
      EXPECT_EQ(d->*field, c.expected);
    }
  }
  // Too large for a 32-bit int, yet made of digits only, so it is cut to the limit instead of
  // being refused like the long negative above.
  details.SetUnitMen("99999999999");
  EXPECT_EQ(d->Strength, GameLimits::MAX_DIVISION_STRENGTH);
  details.SetUnitGuns("99999999999");
  EXPECT_EQ(d->Guns, GameLimits::MAX_DIVISION_GUNS);
}

TEST_F(UnitDetailsTest, FieldSettersWriteIntoTheUnit) {
  Division* d = Dvn(Include("Manila"));
  details.OpenUnitDetails(d);
  details.SetUnitName("Philippine Scouts");
  // The returned label is rounded, 41.6 to "42", while the unit keeps the exact 41.6.
  EXPECT_EQ(details.SetUnitXP(41.6f), "42");
  EXPECT_EQ(details.SetUnitMorale(70), "70");
  EXPECT_EQ(details.SetUnitEntrenchment(12), "12");
  details.SetUnitAIStatic(true);
  details.SetUnitArrivalMessage("They have landed.");
  // The fraction is dropped: 2.7 months ahead is stored as 2. The label February 1942 puts the
  // mission's own month at December 1941.
  details.SetUnitArrivalDate(content.Settings.DateInt + 2.7f);
  EXPECT_EQ(d->Name, "Philippine Scouts");
  EXPECT_FLOAT_EQ(d->Experience, 41.6f);
  EXPECT_EQ(d->Morale, 70);
  EXPECT_EQ(d->Entrenchment, 12);
  EXPECT_TRUE(d->AIStatic);
  EXPECT_EQ(d->ArrivalMessage, "They have landed.");
  EXPECT_EQ(content.Units.DivisionArrivalDate[0], content.Settings.DateInt + 2);
  EXPECT_EQ(details.panel.ArrivalLabel, "February 1942");

  // An entry starts with the type's index, and the text before the first '.' is what ties it to a
  // type. A text without a number there changes nothing.
  const std::string entry = details.panel.DivisionTypeEntries.back();
  details.SetDvnType(entry);
  EXPECT_EQ(std::to_string(d->Type->Index), entry.substr(0, entry.find('.')));
  const DivisionType* kept = d->Type;
  details.SetDvnType("no number. Nothing");
  EXPECT_EQ(d->Type, kept);

  // A nation change keeps the team and the type.
  const int team = d->Team;
  details.SetUnitNationality(Nations::PHILIPPINES);
  EXPECT_EQ(d->Nationality, Nations::PHILIPPINES);
  EXPECT_EQ(d->Team, team);
  EXPECT_EQ(d->Type, kept);
  details.CloseUnitDetails();
  EXPECT_EQ(details.SelectedUnit, nullptr);
  // With the panel closed no unit is selected, so this month must go nowhere and the slot keeps
  // the one stored earlier.
  details.SetUnitArrivalDate(600);
  EXPECT_EQ(content.Units.DivisionArrivalDate[0], content.Settings.DateInt + 2);
}

// A squadron whose type is out of service shows the first listed type and keeps its own until
// another is chosen.
TEST_F(UnitDetailsTest, SquadronTypesAndStrength) {
  const int date = content.Settings.DateInt;
  const AircraftType* retired = nullptr;
  for (const AircraftType* a : AircraftDictionary::AcType)
    if (a && a->Nationality == Nations::US && a->OutroDate < date && a->DictionaryIndex > 0)
      retired = a;
  ASSERT_NE(retired, nullptr);
  Squadron* s =
      UnitManager::New<Squadron>("Old", Include("Manila"), Nations::US, retired, 12, 20.0f, true);
  // Slot 3 rather than 0 shows that the arrival table is addressed by the squadron's Index: date +
  // 4 must turn up at SquadronArrivalDate[3].
  s->Index = 3;
  content.Units.sqn[3] = s;
  details.OpenUnitDetails(s);
  ASSERT_FALSE(details.SqnAcTypeDropdownList.empty());
  EXPECT_EQ(details.panel.AircraftEntry, 0);
  EXPECT_EQ(s->Type, retired);
  for (const AircraftType* a : details.SqnAcTypeDropdownList) {
    EXPECT_NE(a->Class, AircraftType::TRANSPORT);
    EXPECT_LE(a->IntroDate, date);
  }
  details.SetSqnAcType(static_cast<int>(details.SqnAcTypeDropdownList.size()) - 1);
  EXPECT_EQ(s->Type, details.SqnAcTypeDropdownList.back());
  details.SetSqnAcType(9999);
  EXPECT_EQ(s->Type, details.SqnAcTypeDropdownList.back());
  // Label and field differ here: 17.8 is shown as "18", but the stored strength loses its fraction
  // and becomes 17.
  EXPECT_EQ(details.SetSqnStrength(17.8f), "18");
  EXPECT_EQ(s->Strength, 17);
  details.SetUnitArrivalDate(static_cast<float>(date + 4));
  EXPECT_EQ(content.Units.SquadronArrivalDate[3], date + 4);
}

TEST_F(UnitDetailsTest, ShipRows) {
  Location* pearl = Include("Pearl Harbor");
  WarshipType* carrierClass = ShipClassOf(Nations::US, WarshipType::CARRIER);
  WarshipType* destroyerClass = ShipClassOf(Nations::US, WarshipType::DESTROYER);
  TaskForce* t = Group(pearl, Nations::US, {carrierClass, destroyerClass});
  Squadron* wing = UnitManager::New<Squadron>("VF-2", pearl, Nations::US,
                                              AircraftOf(Nations::US, 504), 18, 30.0f, true);
  // The Carrier link puts the wing aboard the ship in row 0, so removing that row must also clear
  // squadron slot 5.
  wing->Carrier = t->Ships[0];
  wing->Index = 5;
  content.Units.sqn[5] = wing;
  details.OpenUnitDetails(t);
  ASSERT_EQ(details.panel.Ships.size(), 2u);
  for (size_t i = 0; i < 2; i++) {
    const UnitDetails::ShipRow& row = details.panel.Ships[i];
    EXPECT_EQ(row.Name, t->Ships[i]->Name);
    EXPECT_EQ(details.panel.ClassEntries[static_cast<size_t>(row.ClassEntry)],
              UnitDetails::ClassEntry(*t->Ships[i]->Type));
  }

  details.SetShipName(1, "USS Renamed");
  EXPECT_EQ(t->Ships[1]->Name, "USS Renamed");
  details.SetShipType(1, UnitDetails::ClassEntry(*carrierClass));
  EXPECT_EQ(t->Ships[1]->Type, carrierClass);
  EXPECT_EQ(t->Ships[1]->Name, "USS Renamed");
  details.SetShipType(1, "Nothing XX");
  EXPECT_EQ(t->Ships[1]->Type, carrierClass);

  // Removing a carrier removes the wing aboard it.
  Ship* first = t->Ships[0];
  // The ship is still read through first after this call, so the removal has to detach it without
  // freeing it.
  details.RemoveShipFromTaskforce(0);
  EXPECT_EQ(content.Units.sqn[5], nullptr);
  EXPECT_EQ(first->TaskForce, nullptr);
  EXPECT_EQ(std::count(UnitManager::Ships.begin(), UnitManager::Ships.end(), first), 0);
  EXPECT_EQ(details.panel.Ships.size(), 1u);
  // The remaining ship has moved up to row 0, so the same call removes it. The emptied group keeps
  // its slot.
  details.RemoveShipFromTaskforce(0);
  details.RemoveShipFromTaskforce(7);  // no such row
  EXPECT_EQ(content.Units.tf[0], t);
  EXPECT_TRUE(t->Ships.empty());
  EXPECT_TRUE(UnitManager::Ships.empty());

  // An empty task force takes the nation's first class; the next ship repeats the last one.
  details.AddShipToTaskforce();
  ASSERT_EQ(t->Ships.size(), 1u);
  // The expected class is the nation's first in dictionary order, whatever its service dates.
  WarshipType* firstClass = nullptr;
  for (WarshipType* w : ShipDictionary::ShType)
    if (w && w->Nationality == Nations::US) {
      firstClass = w;
      break;
    }
  EXPECT_EQ(t->Ships[0]->Type, firstClass);
  // Reclassing first tells the two rules apart: the next ship copies the destroyer instead of
  // going back to the nation's first class.
  details.SetShipType(0, UnitDetails::ClassEntry(*destroyerClass));
  details.AddShipToTaskforce();
  ASSERT_EQ(t->Ships.size(), 2u);
  EXPECT_EQ(t->Ships[1]->Type, destroyerClass);
  EXPECT_EQ(t->Ships[1]->Index, 1);
  EXPECT_EQ(details.panel.Ships.size(), 2u);
}

// A nation without a class in service still lists its ships' own classes.
TEST_F(UnitDetailsTest, RowsShowTheirShipsOwnClassOutOfService) {
  // Months are counted as 12 times the years since 1900 plus the month: 12 * 30 + 1 = 361, January
  // 1930. It is set before the panel opens so that the class list is made for that date.
  content.Settings.DateInt = 12 * (1930 - 1900) + 1;
  WarshipType* destroyer = ShipClassOf(Nations::US, WarshipType::DESTROYER);
  TaskForce* t = Group(Include("Pearl Harbor"), Nations::US, {destroyer});
  details.OpenUnitDetails(t);
  ASSERT_EQ(details.panel.Ships.size(), 1u);
  EXPECT_EQ(details.panel.ClassEntries[static_cast<size_t>(details.panel.Ships[0].ClassEntry)],
            UnitDetails::ClassEntry(*destroyer));
  const int team = t->Team;
  details.SetUnitNationality(Nations::BRITAIN);
  EXPECT_EQ(t->Team, team);
  EXPECT_EQ(t->Ships.size(), 1u);
}

}  // namespace
}  // namespace ironstrait::testing
