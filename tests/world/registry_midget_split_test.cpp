// Midget submarine groups (numbering, refusals, an empty group, a full table refused before
// any submarine is built) and splitting a task force into one task force per ship (names,
// slots, nations, the count left alone, the old force out of play, and ships that find no
// free slot staying where they were).
#include <gtest/gtest.h>

#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/registry_game.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;

class RegistryMidgetGroups : public ::testing::Test {
 protected:
  // Both places are Australian and Allied, so a group that comes out Japanese and Axis must have
  // taken its nation and team from the call, not from where it lies. LandLocked is set by hand
  // after Initialise, and the refusal test relies on that difference between the two.
  void SetUp() override {
    harbour = game.Land("Sydney", Nations::AUSTRALIA, Teams::ALLIED);
    inland = game.Land("Alice Springs", Nations::AUSTRALIA, Teams::ALLIED);
    game.Initialise();
    inland->LandLocked = true;
  }
  RegistryGame game;
  Location* harbour = nullptr;
  Location* inland = nullptr;
};

TEST_F(RegistryMidgetGroups, GroupOfTheNationsMidgetClassIsRegistered) {
  LogCapture log;
  TaskForce* t = game.registry.AddMidgetSubTaskForce(harbour, Nations::JAPAN, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Name.starts_with("Midget Submarine Group ")) << t->Name;
  EXPECT_EQ(log.Count("Adding " + t->Name + " at Sydney (Nat=0)"), 1);
  ASSERT_EQ(t->Ships.size(), 3u);
  for (const Ship* s : t->Ships) {
    EXPECT_EQ(s->Type->Class, WarshipType::MIDGET_SUBMARINE);
    EXPECT_EQ(s->TaskForce, t);
    // The ship list is indexed by Ship::Index, so each submarine must sit at the position it
    // carries, and its TaskForce pointer must lead back to the group that lists it.
    EXPECT_EQ(UnitManager::Ships[static_cast<size_t>(s->Index)], s);
  }
  // The team is the nation's, not the harbour's owner's; no air group goes with it.
  EXPECT_EQ(t->Team, Teams::AXIS);
  EXPECT_EQ(t->Nationality, Nations::JAPAN);
  EXPECT_EQ(t->Location, harbour);
  EXPECT_EQ(game.registry.tf[0], t);
  EXPECT_EQ(game.registry.sqn[0], nullptr);
}

TEST_F(RegistryMidgetGroups, GroupNumberSpansTenToNinetyEight) {
  // The scripted draw is held to 10..98 before it goes into the name: 0 becomes 10, 10 and 98 pass
  // unchanged, and 1000 becomes 98. The number is read back from behind the fixed prefix, so this
  // parsing depends on that exact text. The four rounds share one game, and their groups pile up
  // in its table.
  for (double draw : {0.0, 10.0, 98.0, 1000.0}) {
    SCOPED_TRACE(draw);
    Random::Script({draw});
    TaskForce* t = game.registry.AddMidgetSubTaskForce(harbour, Nations::JAPAN, 1);
    ASSERT_NE(t, nullptr);
    const int number = std::stoi(t->Name.substr(std::string("Midget Submarine Group ").size()));
    EXPECT_EQ(number, draw < 10 ? 10 : draw > 98 ? 98 : static_cast<int>(draw));
  }
}

TEST_F(RegistryMidgetGroups, RefusalsAndTheirLines) {
  LogCapture log;
  // The landlocked refusal comes before the group is announced, which is why the log is still
  // empty here. The refusals for a missing class and for a bad quantity come later and leave an
  // "Adding" line behind.
  EXPECT_EQ(game.registry.AddMidgetSubTaskForce(inland, Nations::JAPAN, 2), nullptr);
  EXPECT_TRUE(log.Lines().empty());

  // No midget class of the nation: the group is announced, then dropped.
  EXPECT_EQ(game.registry.AddMidgetSubTaskForce(harbour, Nations::US, 2), nullptr);
  EXPECT_EQ(log.CountPrefix("Adding Midget Submarine Group "), 1);
  EXPECT_EQ(log.CountPrefix("Aborting creating TF"), 0);

  for (int quantity : {0, -2}) {
    SCOPED_TRACE(quantity);
    log.Clear();
    EXPECT_EQ(game.registry.AddMidgetSubTaskForce(harbour, Nations::JAPAN, quantity), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("Adding Midget Submarine Group "));
    // The group number is random, so the name is cut from the first line: 7 skips "Adding ", and
    // the length runs up to " at ". "Adding Midget Submarine Group 42 at Sydney" gives "Midget
    // Submarine Group 42", which the second line must repeat.
    const std::string name = log.Lines()[0].text.substr(7, log.Lines()[0].text.find(" at ") - 7);
    EXPECT_EQ(log.Lines()[1].text,
              "Aborting creating TF " + name + " at Sydney - not enough ships");
  }
  // None of the four refusals may leave a trace: no slot is taken and no ship is listed, even
  // where the group had already been announced.
  EXPECT_EQ(game.registry.tf[0], nullptr);
  EXPECT_TRUE(UnitManager::Ships.empty());
}

TEST(RegistryMidgetGroupsFullTable, RefusedBeforeAnySubmarineIsBuilt) {
  RegistryGame game;
  // MAX_TFS is static and would carry over into later tests. A destructor puts it back even when
  // an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { UnitManager::MAX_TFS = 4000; }
  } restore;
  UnitManager::MAX_TFS = 0;
  Location* harbour = game.Land("Diego Suarez", Nations::FRANCE, Teams::ALLIED);
  game.Initialise();
  game.registry.InitialiseUnits();
  LogCapture log;
  EXPECT_EQ(game.registry.AddMidgetSubTaskForce(harbour, Nations::JAPAN, 2), nullptr);
  EXPECT_EQ(log.Count("Not enough TF slots!"), 1);
  EXPECT_TRUE(UnitManager::Ships.empty());
}

class RegistrySplitting : public ::testing::Test {
 protected:
  void SetUp() override {
    sea = game.Sea("Tasman Sea");
    game.Initialise();
  }
  // Looks the class up in this game's own registry, so it can only be used after SetUp has
  // initialised the game.
  WarshipType* Class(const char* name) { return game.registry.GetShipType(name); }
  RegistryGame game;
  Location* sea = nullptr;
};

TEST_F(RegistrySplitting, ThreeShipsBecomeThreeTaskForcesInTheLowestFreeSlots) {
  UnitManager& r = game.registry;
  TaskForce* first =
      r.AddTaskForce(game.NewTaskForce(sea, Nations::US, {{Class("Fletcher-Class"), "USS Other"}}));
  TaskForce* t = game.NewTaskForce(sea, Nations::US,
                                   {{Class("Fletcher-Class"), "USS Fletcher"},
                                    {Class("Fletcher-Class"), "USS Radford"},
                                    {Class("Fletcher-Class"), "USS Jenkins"}});
  t->Team = Teams::ALLIED;
  ASSERT_EQ(r.AddTaskForce(t), t);
  ASSERT_EQ(t->Index, 1);
  r.RemoveTaskForce(first);  // a hole below
  ASSERT_EQ(r.TfCount, 1);
  // The order lives on the test's stack and is only lent to the force. The split has to drop the
  // pointer, which is checked below.
  Order order;
  t->Order = &order;
  // The split empties t->Ships, so the ships are copied first, in their order: ship k is later
  // expected in slots[k].
  const std::vector<Ship*> ships = t->Ships;
  const size_t listed = UnitManager::Ships.size();

  r.SplitTaskForce(t);
  // Slot 0 is the hole; slot 1 is still the old force's while the ships move; then 2 and 3.
  const int slots[] = {0, 2, 3};
  for (size_t k = 0; k < ships.size(); k++) {
    SCOPED_TRACE(k);
    TaskForce* own = r.tf[static_cast<size_t>(slots[k])];
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name, ships[k]->Name);
    EXPECT_EQ(own->Index, slots[k]);
    EXPECT_EQ(own->Ships, std::vector<Ship*>{ships[k]});
    EXPECT_EQ(ships[k]->TaskForce, own);
    EXPECT_EQ(own->Type, nullptr);
    EXPECT_EQ(own->Team, Teams::ALLIED);
    EXPECT_EQ(own->Location, sea);
  }
  // The old slot is freed only after the last ship has moved, which is why no ship lands in it.
  // TfCount stays at 1 although three forces now stand in the table, so after a split it does not
  // tell how many slots are filled.
  EXPECT_EQ(r.tf[1], nullptr);
  EXPECT_TRUE(t->Ships.empty());
  // The old force leaves play; the count is not raised by the split.
  EXPECT_FALSE(t->Exists);
  EXPECT_EQ(t->Order, nullptr);
  EXPECT_EQ(t->Index, 1);
  EXPECT_EQ(r.TfCount, 1);
  EXPECT_EQ(UnitManager::Ships.size(), listed);
}

TEST_F(RegistrySplitting, OneShipAndNoShip) {
  UnitManager& r = game.registry;
  TaskForce* single =
      r.AddTaskForce(game.NewTaskForce(sea, Nations::US, {{Class("Fletcher-Class"), "USS Kidd"}}));
  // Even a lone ship moves to a new force. The old one still holds slot 0 while the ship moves, so
  // the new force takes slot 1 and slot 0 is emptied afterwards.
  r.SplitTaskForce(single);
  ASSERT_NE(r.tf[1], nullptr);
  EXPECT_EQ(r.tf[1]->Name, "USS Kidd");
  EXPECT_EQ(r.tf[0], nullptr);

  TaskForce* empty = game.NewTaskForce(sea, Nations::US, {});
  r.tf[0] = empty;  // placed directly, as a merge leaves it
  // With no ships there is nothing to move, so slot 2 stays empty, but the old force must still
  // give up its slot and leave play.
  r.SplitTaskForce(empty);
  EXPECT_EQ(r.tf[0], nullptr);
  EXPECT_EQ(r.tf[2], nullptr);
  EXPECT_FALSE(empty->Exists);
}

TEST_F(RegistrySplitting, MixedNationsSplitByEachShipsClass) {
  UnitManager& r = game.registry;
  TaskForce* t = game.NewTaskForce(
      sea, Nations::US,
      {{Class("Fletcher-Class"), "USS Nicholas"}, {Class("Fiji-Class"), "HMS Fiji"}});
  t->Team = Teams::ALLIED;
  ASSERT_EQ(r.AddTaskForce(t), t);
  r.SplitTaskForce(t);
  ASSERT_NE(r.tf[1], nullptr);
  ASSERT_NE(r.tf[2], nullptr);
  // Nationality follows the class of each ship, so the Fiji turns British although the old force
  // was American. The team is copied from the old force, so both stay Allied.
  EXPECT_EQ(r.tf[1]->Nationality, Nations::US);
  EXPECT_EQ(r.tf[2]->Nationality, Nations::BRITAIN);
  EXPECT_EQ(r.tf[1]->Team, Teams::ALLIED);
  EXPECT_EQ(r.tf[2]->Team, Teams::ALLIED);
}

TEST_F(RegistrySplitting, AirGroupsSailWithTheirShip) {
  UnitManager& r = game.registry;
  TaskForce* t = game.NewTaskForce(
      sea, Nations::US,
      {{Class("Yorktown-Class"), "USS Hornet"}, {Class("Fletcher-Class"), "USS Hughes"}});
  ASSERT_EQ(r.AddTaskForce(t), t);
  Ship* hornet = t->Ships[0];
  r.SplitTaskForce(t);
  TaskForce* own = hornet->TaskForce;
  ASSERT_NE(own, t);
  int aboard = 0;
  // Registering the force filled the squadron table with the carrier's air group. After the split
  // the full capacity must count as being in the new force, with none left behind in the old one.
  for (const Squadron* s : r.sqn)
    if (s && s->InTaskForce(own)) aboard++;
  EXPECT_EQ(aboard, Class("Yorktown-Class")->SquadronCapacity);
}

// Without a free slot a ship stays in its task force, which then stays in play.
TEST(RegistrySplittingFullTable, ShipsWithoutASlotStayWhereTheyWere) {
  RegistryGame game;
  struct Restore {
    ~Restore() { UnitManager::MAX_TFS = 4000; }
  } restore;
  UnitManager::MAX_TFS = 2;
  Location* sea = game.Sea("Java Sea");
  game.Initialise();
  UnitManager& r = game.registry;
  r.InitialiseUnits();
  WarshipType* cls = r.GetShipType("Fletcher-Class");
  TaskForce* t = game.NewTaskForce(sea, Nations::US,
                                   {{cls, "USS Edwards"}, {cls, "USS Pope"}, {cls, "USS Ford"}});
  ASSERT_EQ(r.AddTaskForce(t), t);
  Ship* edwards = t->Ships[0];
  // Two slots serve three ships. The old force holds slot 0, so the first ship takes slot 1 and
  // the other two find nothing free. They keep their order and their TaskForce pointer, and the
  // old force keeps its slot.
  r.SplitTaskForce(t);
  ASSERT_NE(r.tf[1], nullptr);
  EXPECT_EQ(r.tf[1]->Ships, std::vector<Ship*>{edwards});
  EXPECT_EQ(r.tf[0], t);
  ASSERT_EQ(t->Ships.size(), 2u);
  EXPECT_EQ(t->Ships[0]->Name, "USS Pope");
  EXPECT_EQ(t->Ships[1]->Name, "USS Ford");
  for (const Ship* s : t->Ships) EXPECT_EQ(s->TaskForce, t);
  EXPECT_TRUE(t->Exists);
}

}  // namespace
}  // namespace ironstrait
