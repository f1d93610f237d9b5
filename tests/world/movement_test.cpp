// The movement rules: each movement code at its edge, by land with and without a path
// finder, by sea transport, the combined and AI tests, and the task-force reach.
#include <gtest/gtest.h>

#include "catalogues/air_ground/division_dictionary.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/task_force.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;
using U = Utilities;

// A row of the line Home - Near (road) - Far (road), Island out at sea with no road, and an
// inland place; all held by the Allies but Enemy.
class MovementTest : public ::testing::Test {
 protected:
  MovementTest() {
    home = map.Add("Home", 0, 0);
    near = map.Add("Near", 400, 0);
    far = map.Add("Far", 800, 0);
    island = map.Add("Island", 0, 3000);
    inland = map.Add("Inland", -300, 0);
    enemy = map.Add("Enemy", 0, -300, Teams::AXIS);
    sea = map.Add("Sea", 0, 1500, Teams::AXIS, true);
    FixtureMap::Land(home, near);
    FixtureMap::Land(near, far);
    FixtureMap::Land(home, inland);
    FixtureMap::Land(home, enemy);
    FixtureMap::Sea(home, sea);
    FixtureMap::Sea(sea, island);
    map.Initialise();
    map.lman->CalculateAccessibility();
    game.lman = map.lman;
    GameLogic::GameLogicStatic = &game;
    inland->LandLocked = true;
    // 1000 km by land, 3500 km by sea; no draws needed.
    Random::Script({0});
    dvn = std::make_unique<Division>("Test", home, Nations::US, &type, 1000, 0, 0, 30, 0.0f, false);
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  }
  ~MovementTest() override { GameLogic::GameLogicStatic = nullptr; }

  void SetReach(Location* to, float km) {
    const int n = map.lman->AccessCount;
    map.lman->BaseAccessible
        [(static_cast<size_t>(home->LocationManagerIndex) * n + to->LocationManagerIndex) * 2 + 1] =
        km;
  }

  FixtureMap map;
  GameLogic game;
  VictoryCondition vic;
  DivisionType type = [] {
    DivisionType t;
    t.MovementRadius = 1000;
    return t;
  }();
  std::unique_ptr<Division> dvn;
  Location *home, *near, *far, *island, *inland, *enemy, *sea;
};

TEST_F(MovementTest, LandWithPathFinder) {
  // A road neighbour is in reach whatever its distance, and no route is kept.
  type.MovementRadius = 10;
  map.lman->LastCalculatedPath = {far};
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), near, &vic, map.lman), U::MOVEMENT_LAND);
  EXPECT_TRUE(map.lman->LastCalculatedPath.empty());

  // Two roads away: the search runs and keeps its route.
  type.MovementRadius = 1000;
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), far, &vic, map.lman), U::MOVEMENT_LAND);
  EXPECT_EQ(map.lman->LastCalculatedPath, (std::vector<Location*>{home, near, far}));

  // Exactly at the radius is out of range.
  type.MovementRadius = 800;
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), far, &vic, map.lman), U::ERROR_OUT_OF_RANGE_LAND);
  EXPECT_TRUE(map.lman->LastCalculatedPath.empty());

  // In range but no road leads there.
  type.MovementRadius = 5000;
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), island, &vic, map.lman), U::ERROR_NO_ROUTE);
  EXPECT_TRUE(map.lman->LastCalculatedPath.empty());
}

TEST_F(MovementTest, LandWithoutPathFinderReadsTheReachTable) {
  type.MovementRadius = 500;
  map.lman->LastCalculatedPath = {far};
  SetReach(far, 450);
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), far, &vic, nullptr), U::MOVEMENT_LAND);
  SetReach(far, 500);  // at the radius, and no road of its own
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), far, &vic, nullptr), U::ERROR_OUT_OF_RANGE_LAND);
  SetReach(near, 900);  // beyond the radius, but a road neighbour
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), near, &vic, nullptr), U::MOVEMENT_LAND);
  SetReach(near, -1);  // close, yet not reachable this turn
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), near, &vic, nullptr), U::ERROR_OTHER);
  EXPECT_EQ(map.lman->LastCalculatedPath, std::vector<Location*>{far});  // untouched

  // Without a game registry nothing is reachable.
  GameLogic::GameLogicStatic = nullptr;
  EXPECT_EQ(U::DivisionCanMoveByLand(dvn.get(), near, &vic, nullptr), U::ERROR_OTHER);
}

TEST_F(MovementTest, SeaChecksInOrder) {
  Division::SEA_TRANSPORT_RANGE = 3000;  // Island is exactly 3000 km away
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, nullptr), U::MOVEMENT_SEA);
  map.lman->LastCalculatedPath = {far};
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, map.lman), U::MOVEMENT_SEA);
  EXPECT_EQ(map.lman->LastCalculatedPath, (std::vector<Location*>{home, sea, island}));

  Division::SEA_TRANSPORT_RANGE = 2999;
  map.lman->LastCalculatedPath = {far};
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, map.lman), U::ERROR_OUT_OF_RANGE_SEA);
  EXPECT_EQ(map.lman->LastCalculatedPath, std::vector<Location*>{far});  // refused early
  // An oiler of the division's team adds 1500 km; one of the other team does not.
  home->OilersPresentThisTurn[Teams::AXIS] = 1;
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, nullptr), U::ERROR_OUT_OF_RANGE_SEA);
  home->OilersPresentThisTurn[Teams::ALLIED] = 1;
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, nullptr), U::MOVEMENT_SEA);

  // A landlocked destination is reported before range and scenario; a landlocked source first.
  vic.AllowNavalMoves = {true, false};
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), inland, &vic, nullptr),
            U::ERROR_DESTINATION_LANDLOCKED);
  home->LandLocked = true;
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), inland, &vic, nullptr), U::ERROR_SOURCE_LANDLOCKED);
  home->LandLocked = false;
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), island, &vic, nullptr),
            U::ERROR_NAVAL_MOVEMENT_BANNED);

  // No sea lane: the search fails.
  vic.AllowNavalMoves = {true, true};
  EXPECT_EQ(U::DivisionCanMoveBySea(dvn.get(), far, &vic, map.lman), U::ERROR_NO_ROUTE);
}

TEST_F(MovementTest, CombinedReportsTheLandCodeWhenTheSeaMoveFails) {
  type.MovementRadius = 500;
  SetReach(island, 3000);
  EXPECT_EQ(U::DivisionCanMove(dvn.get(), island, &vic, true, nullptr), U::MOVEMENT_SEA);
  EXPECT_EQ(U::DivisionCanMove(dvn.get(), island, &vic, false, nullptr),
            U::ERROR_OUT_OF_RANGE_LAND);
  vic.AllowNavalMoves = {false, false};
  EXPECT_EQ(U::DivisionCanMove(dvn.get(), island, &vic, true, nullptr), U::ERROR_OUT_OF_RANGE_LAND);
  EXPECT_EQ(U::DivisionCanMove(dvn.get(), near, &vic, true, nullptr), U::MOVEMENT_LAND);
}

TEST_F(MovementTest, AIRules) {
  SetReach(enemy, 300);
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), enemy, &vic, true, nullptr), U::MOVEMENT_LAND);
  dvn->AIStatic = true;
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), near, &vic, true, nullptr), U::ERROR_OTHER);
  dvn->AIStatic = false;

  // A neutral nation keeps to its own team's land.
  Nations::DiplomaticStatus[Nations::US] = Nations::DIPLOMACY_NEUTRAL;
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), enemy, &vic, true, nullptr), U::ERROR_NATION_BANNED);
  sea->Team = Teams::ALLIED;
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), sea, &vic, true, nullptr), U::ERROR_NATION_BANNED);
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), near, &vic, true, nullptr), U::MOVEMENT_LAND);
  Nations::DiplomaticStatus[Nations::US] = Nations::DIPLOMACY_AT_WAR;

  // Outside a naval campaign, sea transport only into the own team's places.
  vic.Naval = false;
  type.MovementRadius = 100;
  Division::SEA_TRANSPORT_RANGE = 5000;
  SetReach(enemy, 300);
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), enemy, &vic, true, nullptr), U::MOVEMENT_LAND);
  SetReach(island, 3000);
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), island, &vic, true, nullptr), U::MOVEMENT_SEA);
  island->Team = Teams::AXIS;
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), island, &vic, true, nullptr),
            U::ERROR_OUT_OF_RANGE_LAND);
  vic.Naval = true;
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), island, &vic, true, nullptr), U::MOVEMENT_SEA);
  vic.AllowNavalMoves = {true, false};
  EXPECT_EQ(U::AIDivisionCanMove(dvn.get(), island, &vic, true, nullptr),
            U::ERROR_OUT_OF_RANGE_LAND);
}

TEST_F(MovementTest, TaskForceReach) {
  TaskForce empty(home, Nations::US);  // no ships: 100000 km
  EXPECT_TRUE(U::AITaskforceCanMove(&empty, island));
  EXPECT_FALSE(U::AITaskforceCanMove(&empty, inland));
  EXPECT_FALSE(U::AITaskforceCanMove(nullptr, island));
  EXPECT_FALSE(U::NavalUnitCanMove(home, inland));
}

}  // namespace
}  // namespace ironstrait
