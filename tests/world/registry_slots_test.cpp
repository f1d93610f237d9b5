// The registry's slot tables: lowest-first slot search with holes refilled, counts that
// never fall, full tables, removal out of play, set-up for a new game, longer tables after
// a load with their recount, the draws below a count, and the class and template look-ups.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/registry_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;

class RegistrySlots : public ::testing::Test {
 protected:
  void SetUp() override {
    home = game.Land("Rabaul", Nations::JAPAN, Teams::AXIS);
    game.Initialise();
  }
  Division* Division_() { return game.NewDivision(home, Nations::JAPAN, Teams::AXIS); }

  RegistryGame game;
  Location* home = nullptr;
};

TEST_F(RegistrySlots, HolesAreRefilledWhileTheCountHoldsTheHighestSlot) {
  UnitManager& r = game.registry;
  std::vector<Division*> placed;
  for (int i = 0; i < 10; i++) {
    Division* d = r.AddDivision(Division_());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Index, i);
    placed.push_back(d);
  }
  EXPECT_EQ(r.DvnCount, 9);

  Order order;
  placed[3]->Order = &order;
  r.RemoveDivision(placed[3]);
  EXPECT_EQ(r.dvn[3], nullptr);
  // Out of play: no longer existing, no order, but its old slot number stays.
  EXPECT_FALSE(placed[3]->Exists);
  EXPECT_EQ(placed[3]->Order, nullptr);
  EXPECT_EQ(placed[3]->Index, 3);
  EXPECT_EQ(r.DvnCount, 9);

  Division* next = r.AddDivision(Division_());
  EXPECT_EQ(next->Index, 3);
  EXPECT_EQ(r.dvn[3], next);
  EXPECT_EQ(r.DvnCount, 9);
  EXPECT_EQ(r.AddDivision(Division_())->Index, 10);
  EXPECT_EQ(r.DvnCount, 10);
}

TEST_F(RegistrySlots, RemovalTakesEveryKindOutOfPlay) {
  UnitManager& r = game.registry;
  Squadron* s = r.AddSquadron(game.NewSquadron(home, Nations::JAPAN, Teams::AXIS));
  TaskForce* t = r.AddTaskForce(
      game.NewTaskForce(home, Nations::JAPAN, {{r.GetShipType("Fubuki-Class"), "Fubuki"}}));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(t, nullptr);
  Order order;
  s->Order = &order;
  t->Order = &order;
  r.RemoveSquadron(s);
  r.RemoveTaskForce(t);
  EXPECT_EQ(r.sqn[static_cast<size_t>(s->Index)], nullptr);
  EXPECT_EQ(r.tf[static_cast<size_t>(t->Index)], nullptr);
  for (const Unit* u : {static_cast<Unit*>(s), static_cast<Unit*>(t)}) {
    EXPECT_FALSE(u->Exists);
    EXPECT_EQ(u->Order, nullptr);
  }
}

TEST(RegistryFullTables, RefuseSilentlyAndLeaveTheIndex) {
  RegistryGame game;  // resets the statics first
  struct Restore {
    ~Restore() { UnitManager::MAX_DVNS = UnitManager::MAX_SQNS = UnitManager::MAX_TFS = 4000; }
  } restore;
  UnitManager::MAX_DVNS = 2;
  UnitManager::MAX_SQNS = 2;
  UnitManager::MAX_TFS = 2;
  Location* home = game.Land("Truk", Nations::JAPAN, Teams::AXIS);
  game.Initialise();
  UnitManager& r = game.registry;
  r.InitialiseUnits();
  ASSERT_EQ(r.dvn.size(), 2u);

  for (int i = 0; i < 2; i++) {
    r.AddDivision(game.NewDivision(home, Nations::JAPAN, Teams::AXIS));
    r.AddSquadron(game.NewSquadron(home, Nations::JAPAN, Teams::AXIS));
    r.AddTaskForce(game.NewTaskForce(
        home, Nations::JAPAN, {{r.GetShipType("Fubuki-Class"), "Fubuki " + std::to_string(i)}}));
  }
  Division* d = game.NewDivision(home, Nations::JAPAN, Teams::AXIS);
  Squadron* s = game.NewSquadron(home, Nations::JAPAN, Teams::AXIS);
  TaskForce* t = game.NewTaskForce(home, Nations::JAPAN, {{r.GetShipType("Fubuki-Class"), "Late"}});
  LogCapture log;
  EXPECT_EQ(r.AddDivision(d), nullptr);
  EXPECT_EQ(r.AddSquadron(s), nullptr);
  EXPECT_EQ(r.AddTaskForce(t), nullptr);
  EXPECT_EQ(d->Index, -1);
  EXPECT_EQ(s->Index, -1);
  EXPECT_EQ(t->Index, -1);
  for (const LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(r.DvnCount, 1);
  EXPECT_EQ(r.SqnCount, 1);
  EXPECT_EQ(r.TfCount, 1);
}

TEST_F(RegistrySlots, NullUnitsAreRefused) {
  UnitManager& r = game.registry;
  EXPECT_EQ(r.AddDivision(static_cast<Division*>(nullptr)), nullptr);
  EXPECT_EQ(r.AddSquadron(static_cast<Squadron*>(nullptr)), nullptr);
  EXPECT_EQ(r.AddTaskForce(static_cast<TaskForce*>(nullptr)), nullptr);
  EXPECT_EQ(r.AddCarrierSquadron(nullptr), nullptr);
  Squadron* typeless = game.NewSquadron(home, Nations::JAPAN, Teams::AXIS);
  typeless->Type = nullptr;
  EXPECT_EQ(r.AddSquadron(typeless), nullptr);
  EXPECT_EQ(r.sqn[0], nullptr);
}

TEST_F(RegistrySlots, InitialiseUnitsEmptiesAllButTheCounts) {
  UnitManager& r = game.registry;
  for (int i = 0; i < 3; i++) r.AddDivision(Division_());
  r.AddTaskForce(game.NewTaskForce(home, Nations::JAPAN, {{r.GetShipType("Fubuki-Class"), "A"}}));
  r.Reinforcements.emplace();
  r.StartDivision.push_back(Division_());
  r.StartSquadron.push_back(game.NewSquadron(home, Nations::JAPAN, Teams::AXIS));
  r.StartTaskForce.push_back(r.tf[0]);
  ASSERT_FALSE(UnitManager::Ships.empty());

  LogCapture log;
  r.InitialiseUnits();
  EXPECT_EQ(r.dvn.size(), 4000u);
  EXPECT_EQ(r.sqn.size(), 4000u);
  EXPECT_EQ(r.tf.size(), 4000u);
  EXPECT_EQ(std::count(r.dvn.begin(), r.dvn.end(), nullptr), 4000);
  EXPECT_EQ(std::count(r.tf.begin(), r.tf.end(), nullptr), 4000);
  EXPECT_FALSE(r.Reinforcements.has_value());
  EXPECT_TRUE(UnitManager::Ships.empty());
  EXPECT_EQ(log.Count("Cleared ship list. Count: 0"), 1);
  EXPECT_TRUE(r.StartDivision.empty());
  EXPECT_TRUE(r.StartSquadron.empty());
  EXPECT_TRUE(r.StartTaskForce.empty());
  EXPECT_EQ(r.DvnCount, 2);
  EXPECT_EQ(r.AddDivision(Division_())->Index, 0);
  EXPECT_EQ(r.DvnCount, 2);
}

// A load gets tables of the slot counts, whatever the earlier game's tables held; the slot
// search of the loaded game fills its holes and stops at the last slot.
TEST_F(RegistrySlots, LoadedTablesHaveTheSlotCounts) {
  UnitManager& r = game.registry;
  r.dvn.assign(5000, nullptr);  // an earlier table of another length is not kept
  r.PrepareLoadedTables();
  EXPECT_EQ(r.dvn.size(), static_cast<size_t>(GameLimits::UNIT_SLOTS));
  EXPECT_EQ(r.sqn.size(), static_cast<size_t>(GameLimits::UNIT_SLOTS));
  EXPECT_EQ(r.tf.size(), static_cast<size_t>(GameLimits::UNIT_SLOTS));
  EXPECT_EQ(UnitManager::MAX_DVNS, GameLimits::UNIT_SLOTS);

  // The load writes its units where the file says; every slot but 3800 is taken.
  for (size_t i = 0; i < r.dvn.size(); i++)
    if (i != 3800) r.dvn[i] = Division_();
  r.RecountAfterLoad();
  EXPECT_EQ(r.DvnCount, GameLimits::UNIT_SLOTS - 1);
  EXPECT_EQ(r.SqnCount, 0);
  EXPECT_EQ(r.TfCount, 0);

  Division* d = r.AddDivision(Division_());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Index, 3800);
  EXPECT_EQ(r.AddDivision(Division_()), nullptr);

  r.InitialiseUnits();
  EXPECT_EQ(r.dvn.size(), static_cast<size_t>(GameLimits::UNIT_SLOTS));
}

TEST_F(RegistrySlots, RecountFollowsTheHighestLoadedSlot) {
  UnitManager& r = game.registry;
  r.DvnCount = 50;  // an earlier game's count must not survive the load
  r.PrepareLoadedTables();
  r.sqn[17] = game.NewSquadron(home, Nations::JAPAN, Teams::AXIS);
  r.sqn[3] = game.NewSquadron(home, Nations::JAPAN, Teams::AXIS);
  r.RecountAfterLoad();
  EXPECT_EQ(r.SqnCount, 17);
  EXPECT_EQ(r.DvnCount, 0);
}

// Slot draws run from 0 to the count - 1: the highest filled slot, which the count names, is
// never drawn, and a count of 0 draws nothing at all.
TEST_F(RegistrySlots, SlotDrawsStayBelowTheCount) {
  UnitManager& r = game.registry;
  for (int i = 0; i < 5; i++) r.AddSquadron(game.NewSquadron(home, Nations::JAPAN, Teams::AXIS));
  ASSERT_EQ(r.SqnCount, 4);
  Random::Script({1e9, -5});
  EXPECT_EQ(r.RandomSquadronSlot(), 3);
  EXPECT_EQ(r.RandomSquadronSlot(), 0);

  // Over many draws every slot below the count comes up, and never the count itself.
  std::vector<int> seen(5, 0);
  for (int k = 0; k < 500; k++) {
    const int slot = r.RandomSquadronSlot();
    ASSERT_GE(slot, 0);
    ASSERT_LE(slot, 3);
    seen[static_cast<size_t>(slot)]++;
  }
  for (int i = 0; i <= 3; i++) EXPECT_GT(seen[static_cast<size_t>(i)], 0) << i;

  // A count past the table's end draws no slot past it.
  r.TfCount = static_cast<int>(r.tf.size()) + 10;
  Random::Script({1e9});
  EXPECT_EQ(r.RandomTaskForceSlot(), static_cast<int>(r.tf.size()) - 1);
  // An empty range: no slot, and the random source is not touched.
  r.DvnCount = 0;
  const uint64_t drawn = Random::DrawCount();
  EXPECT_EQ(r.RandomDivisionSlot(), -1);
  EXPECT_EQ(Random::DrawCount(), drawn);
}

TEST_F(RegistrySlots, ClassLookUpIsExactAndTakesTheFirstRow) {
  UnitManager& r = game.registry;
  LogCapture log;
  // "Chitose-Class" names an escort carrier row and, later, a seaplane tender row.
  WarshipType* chitose = r.GetShipType("Chitose-Class");
  ASSERT_NE(chitose, nullptr);
  EXPECT_EQ(chitose->DictionaryIndex, 103);
  EXPECT_EQ(ShipDictionary::ShType[136]->Name, "Chitose-Class");
  EXPECT_TRUE(log.Lines().empty());

  for (const char* missing : {"chitose-Class", "Chitose-Class ", "Yamato", ""}) {
    SCOPED_TRACE(missing);
    log.Clear();
    EXPECT_EQ(r.GetShipType(missing), nullptr);
    EXPECT_EQ(log.Count(std::string("Ship type '") + missing + "' not found!"), 1);
  }
}

TEST(RegistryTemplateLookUp, IsExactAndTakesTheFirstRow) {
  RegistryGame game;
  LogCapture log;
  // The catalogue repeats this template; the look-up gives the first row of the name.
  ASSERT_EQ(TaskForceDictionary::TFType[1]->Name, "Japanese Destroyer Group");
  EXPECT_EQ(UnitManager::GetTaskForceType("Japanese Destroyer Group"),
            TaskForceDictionary::TFType[0]);
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_EQ(UnitManager::GetTaskForceType("japanese Destroyer Group"), nullptr);
  EXPECT_EQ(log.Count("Task force type 'japanese Destroyer Group' not found!"), 1);
}

}  // namespace
}  // namespace ironstrait
