// Placing squadrons and task forces: the placeholder type and empty task forces are
// refused, a task force embarks its air groups (fighters until half the capacity, attack
// types after; a one-squadron deck draws; a tender takes any kind; a fixed type overrides
// the draw), and full tables refuse without leaving squadrons aboard unplaced ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/registry_game.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;

// A class of our own making: nation, hull code, deck size, and an optional fixed type.
WarshipType MakeClass(int nation, int hull, int capacity,
                      int aircraft = WarshipType::AIRCRAFTTYPE_ANY, int maxSquadron = 30) {
  return WarshipType(900, "Test-Class", Nations::GetTeam(nation), nation, hull, 30, 10000, 100,
                     "none", 0, 10, 0, false, capacity, 0, 9999, 1000,
                     {"Alpha", "Bravo", "Charlie", "Delta"}, aircraft, 0, 0, maxSquadron);
}

// The squadron kind each failed type draw reports, in order.
std::vector<int> KindsAskedFor(const LogCapture& log) {
  std::vector<int> kinds;
  const std::string key = "SquadronType=";
  for (const LogLine& line : log.Lines()) {
    const size_t at = line.text.find(key);
    if (line.text.starts_with("Error - no valid aircraft type found!") && at != std::string::npos)
      kinds.push_back(std::stoi(line.text.substr(at + key.size())));
  }
  return kinds;
}

class RegistryPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    port = game.Land("Pearl Harbor", Nations::US, Teams::ALLIED);
    game.Initialise();
  }
  // Classes outlive the test's ships, which keep pointing at them.
  WarshipType* Class(int nation, int hull, int capacity,
                     int aircraft = WarshipType::AIRCRAFTTYPE_ANY, int maxSquadron = 30) {
    classes.push_back(
        std::make_unique<WarshipType>(MakeClass(nation, hull, capacity, aircraft, maxSquadron)));
    return classes.back().get();
  }
  TaskForce* ForceOf(WarshipType* cls, int nation = Nations::US) {
    return game.NewTaskForce(port, nation, {{cls, "USS Test"}});
  }
  RegistryGame game;
  Location* port = nullptr;
  std::vector<std::unique_ptr<WarshipType>> classes;
};

TEST_F(RegistryPlacement, PlaceholderSquadronAndEmptyTaskForceAreRefused) {
  UnitManager& r = game.registry;
  LogCapture log;
  Squadron* placeholder = game.NewSquadron(port, Nations::US, Teams::ALLIED, 0);
  EXPECT_EQ(r.AddSquadron(placeholder), nullptr);
  EXPECT_EQ(placeholder->Index, -1);
  EXPECT_EQ(r.sqn[0], nullptr);
  EXPECT_TRUE(log.Lines().empty());

  TaskForce* empty = game.NewTaskForce(port, Nations::US, {});
  EXPECT_EQ(r.AddTaskForce(empty), nullptr);
  EXPECT_EQ(log.Count("AddTaskForce Test Force aborting, taskforce is empty"), 1);
  EXPECT_EQ(r.tf[0], nullptr);
}

// Hulls that no aircraft may use make every draw fail with a line that names the kind
// asked for, so the order of kinds shows; the placeholder they get counts as a fighter.
TEST_F(RegistryPlacement, AirGroupTakesFightersUntilHalfTheCapacity) {
  struct Case {
    int capacity;
    std::vector<int> kinds;
  };
  const int F = Squadron::FIGHTER_SQUADRON, A = Squadron::ATTACKER_SQUADRON;
  const Case cases[] = {
      {4, {F, F, A, A}}, {3, {F, A, A}}, {2, {F, A}}, {5, {F, F, A, A, A}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    TaskForce* t = ForceOf(Class(Nations::US, WarshipType::CRUISER, c.capacity));
    t->Team = Teams::ALLIED;
    const int before = game.registry.SqnCount;
    LogCapture log;
    ASSERT_EQ(game.registry.AddTaskForce(t), t);
    EXPECT_EQ(KindsAskedFor(log), c.kinds);
    // Each squadron reports the fighters that were aboard before it.
    for (int k = 0; k < c.capacity; k++)
      EXPECT_EQ(log.Count("USS Test has " + std::to_string(k) + " figher squadrons out of " +
                          std::to_string(c.capacity) + " total"),
                1);
    int aboard = 0;
    for (const Squadron* s : game.registry.sqn)
      if (s && s->Carrier == t->Ships[0]) {
        aboard++;
        EXPECT_EQ(s->Team, Teams::ALLIED);
        EXPECT_EQ(s->Location, port);
      }
    EXPECT_EQ(aboard, c.capacity);
    if (c.capacity > 0) {
      EXPECT_GT(game.registry.SqnCount, before);
    }
  }
}

TEST_F(RegistryPlacement, RealCarrierGetsTwoFightersThenAttackers) {
  TaskForce* t = ForceOf(Class(Nations::US, WarshipType::CARRIER, 4));
  ASSERT_EQ(game.registry.AddTaskForce(t), t);
  std::vector<int> classes;
  for (const Squadron* s : game.registry.sqn)
    if (s && s->Carrier == t->Ships[0]) classes.push_back(s->Type->Class);
  ASSERT_EQ(classes.size(), 4u);
  EXPECT_EQ(classes[0], AircraftType::FIGHTER);
  EXPECT_EQ(classes[1], AircraftType::FIGHTER);
  EXPECT_NE(classes[2], AircraftType::FIGHTER);
  EXPECT_NE(classes[3], AircraftType::FIGHTER);
  // The air groups took their slots before the task force took its own.
  EXPECT_EQ(t->Index, 0);
  EXPECT_EQ(game.registry.SqnCount, 3);
}

TEST_F(RegistryPlacement, OneSquadronDeckDrawsItsKindAndATenderTakesAny) {
  struct Case {
    int hull;
    std::vector<double> script;
    int kind;
  };
  const Case cases[] = {
      {WarshipType::CRUISER, {49}, Squadron::FIGHTER_SQUADRON},
      {WarshipType::CRUISER, {50}, Squadron::ATTACKER_SQUADRON},
      {WarshipType::CRUISER, {0}, Squadron::FIGHTER_SQUADRON},
      {WarshipType::CRUISER, {99}, Squadron::ATTACKER_SQUADRON},
      // No draw is made for a tender, whatever the script would give.
      {WarshipType::SEAPLANE_TENDER, {99}, Squadron::ANY_SQUADRON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script[0]);
    // Mexico flies nothing from a deck or a tender, so the kind shows in the error line.
    TaskForce* t = ForceOf(Class(Nations::MEXICO, c.hull, 1), Nations::MEXICO);
    LogCapture log;
    Random::Script(c.script);
    ASSERT_NE(game.registry.AddCarrierSquadron(t->Ships[0]), nullptr);
    EXPECT_EQ(KindsAskedFor(log), std::vector<int>{c.kind});
  }
}

TEST_F(RegistryPlacement, FixedTypeOfTheClassOverridesTheDraw) {
  // A Japanese cruiser's floatplane, with a deck for squadrons of at most 2 aircraft.
  Location* base = game.Land("Truk", Nations::JAPAN, Teams::AXIS);
  TaskForce* t = game.NewTaskForce(
      base, Nations::JAPAN, {{Class(Nations::JAPAN, WarshipType::CRUISER, 1, 153, 2), "Tone"}});
  t->Team = Teams::AXIS;
  LogCapture log;
  Squadron* s = game.registry.AddCarrierSquadron(t->Ships[0]);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Type, AircraftDictionary::AcType[153]);
  EXPECT_LE(s->Strength, 2);
  EXPECT_GE(s->Strength, 1);
  EXPECT_FALSE(s->Upgradeable);
  EXPECT_TRUE(s->Name.ends_with(" Kōkūtai")) << s->Name;
  EXPECT_EQ(s->Carrier, t->Ships[0]);
  EXPECT_EQ(s->Team, Teams::AXIS);
  EXPECT_EQ(s->Location, base);
  EXPECT_EQ(s->Index, 0);
  EXPECT_EQ(log.Count("Tone has 0 figher squadrons out of 1 total"), 1);
  EXPECT_EQ(log.CountPrefix("Added "), 1);
}

TEST_F(RegistryPlacement, ShipWithoutTaskForceOrPlaceGetsNoAirGroup) {
  Ship* loose = UnitManager::New<Ship>(Class(Nations::US, WarshipType::CARRIER, 2), nullptr,
                                       "USS Adrift", 20.0f);
  EXPECT_EQ(game.registry.AddCarrierSquadron(loose), nullptr);
  TaskForce* nowhere = game.NewTaskForce(nullptr, Nations::US, {{loose->Type, "USS Nowhere"}});
  EXPECT_EQ(game.registry.AddCarrierSquadron(nowhere->Ships[0]), nullptr);
  EXPECT_EQ(game.registry.sqn[0], nullptr);
}

// A task force refused for want of a slot must not leave its air groups in play.
TEST(RegistryPlacementFullTables, FullTaskForceTableLeavesNoSquadronAboard) {
  RegistryGame game;
  struct Restore {
    ~Restore() { UnitManager::MAX_TFS = UnitManager::MAX_SQNS = 4000; }
  } restore;
  UnitManager::MAX_TFS = 1;
  Location* port = game.Land("Pearl Harbor", Nations::US, Teams::ALLIED);
  game.Initialise();
  UnitManager& r = game.registry;
  r.InitialiseUnits();
  WarshipType destroyer = MakeClass(Nations::US, WarshipType::DESTROYER, 0);
  WarshipType carrier = MakeClass(Nations::US, WarshipType::CARRIER, 3);
  ASSERT_NE(r.AddTaskForce(game.NewTaskForce(port, Nations::US, {{&destroyer, "USS Ward"}})),
            nullptr);

  TaskForce* late = game.NewTaskForce(port, Nations::US, {{&carrier, "USS Ranger"}});
  LogCapture log;
  EXPECT_EQ(r.AddTaskForce(late), nullptr);
  EXPECT_EQ(late->Index, -1);
  EXPECT_EQ(std::count_if(r.sqn.begin(), r.sqn.end(), [](const Squadron* s) { return s; }), 0);
  EXPECT_TRUE(log.Lines().empty());

  // A full squadron table still lets a task force in, without its air groups, silently.
  UnitManager::MAX_TFS = 2;
  UnitManager::MAX_SQNS = 0;
  r.InitialiseUnits();
  TaskForce* bare = game.NewTaskForce(port, Nations::US, {{&carrier, "USS Wasp"}});
  log.Clear();
  EXPECT_EQ(r.AddCarrierSquadron(bare->Ships[0]), nullptr);
  EXPECT_EQ(r.AddTaskForce(bare), bare);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace ironstrait
