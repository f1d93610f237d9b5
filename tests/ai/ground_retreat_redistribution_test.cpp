// The computer's last ground phases: beaten divisions in enemy ground fall back to the
// largest own base next door (Japanese ones never); construction troops leave finished
// bases; spare divisions join an invasion under way next door; spare divisions drift to
// better own bases, those at sea only to threatened coasts; and spare divisions step toward
// the front by land or sail toward it. Mistakes leave the division where it is.
#include <gtest/gtest.h>

#include <vector>

#include "ground_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using testing::GroundAIGame;
constexpr int AX = Teams::AXIS;
constexpr int AL = Teams::ALLIED;
constexpr double NO_MISTAKE = 90;

// --- retreats ---

// A beaten division in enemy ground: who falls back, and where to.
TEST(Retreat, WeakDivisionsFallBackToTheLargestOwnNeighbour) {
  struct Case {
    const char* why;
    int aiTeam;
    int nation;
    float morale;
    bool inOwnGround;
    bool retreats;
  };
  const Case cases[] = {
      {"Australians at morale 30", AL, Nations::AUSTRALIA, 30, false, true},
      {"Australians at morale 31", AL, Nations::AUSTRALIA, 31, false, false},
      {"Australians on own ground", AL, Nations::AUSTRALIA, 10, true, false},
      {"Japanese never retreat", AX, Nations::JAPAN, 10, false, false},
      {"other Axis nations do", AX, Nations::THAILAND, 10, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GroundAIGame g(c.aiTeam);
    const int other = Utilities::OtherTeam(c.aiTeam);
    const int home = c.aiTeam == AL ? Nations::AUSTRALIA : Nations::THAILAND;
    Location* battle = g.Land("Kokoda", 0, 0, c.inOwnGround ? c.aiTeam : other, Nations::AUSTRALIA);
    Location* small = g.Land("Buna", 300, 0, c.aiTeam, home);
    Location* large = g.Land("Moresby", 0, 300, c.aiTeam, home);
    Location* enemy = g.Land("Lae", -300, 0, other, Nations::AUSTRALIA);
    small->Size = 20;
    large->Size = 60;
    enemy->Size = 80;
    for (Location* n : {small, large, enemy}) GroundAIGame::Road(battle, n);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    Division* d = g.Add("7th Division", battle, c.nation, infantry, 1200);
    d->Morale = c.morale;
    LogCapture log;
    g.ai.RetreatWeakDivisions();
    EXPECT_EQ(GroundAIGame::TargetOf(d), c.retreats ? large : nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(battle), c.retreats ? -1200.0f : 0.0f);
    if (c.retreats && c.aiTeam == AL) {
      EXPECT_EQ(log.Count("7th Division (Australia) retreating to Moresby from Kokoda "
                          "(SeaMove: False)"),
                1);
    }
  }
}

// Only a reachable own neighbour of some size will do; of equal sizes the first is taken.
TEST(Retreat, CandidatesAndTies) {
  {
    GroundAIGame g(AL);
    Location* battle = g.Land("Kokoda", 0, 0, AX, Nations::AUSTRALIA);
    Location* empty = g.Land("Clearing", 300, 0, AL, Nations::AUSTRALIA);
    Location* first = g.Land("Buna", 0, 300, AL, Nations::AUSTRALIA);
    Location* second = g.Land("Gona", 0, -300, AL, Nations::AUSTRALIA);
    empty->Size = 0;
    first->Size = second->Size = 40;
    for (Location* n : {empty, first, second}) GroundAIGame::Road(battle, n);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    Division* d = g.Add("7th Division", battle, Nations::AUSTRALIA, infantry, 1200);
    d->Morale = 5;
    g.ai.RetreatWeakDivisions();
    EXPECT_EQ(GroundAIGame::TargetOf(d), first);
  }
  // A neighbour of no size is no refuge.
  GroundAIGame h(AL);
  Location* cut = h.Land("Kokoda", 0, 0, AX, Nations::AUSTRALIA);
  Location* lone = h.Land("Clearing", 300, 0, AL, Nations::AUSTRALIA);
  lone->Size = 0;
  GroundAIGame::Road(cut, lone);
  DivisionType* t = h.Type("Infantry");
  h.Begin();
  Division* stuck = h.Add("7th Division", cut, Nations::AUSTRALIA, t, 1200);
  stuck->Morale = 5;
  h.ai.RetreatWeakDivisions();
  EXPECT_EQ(stuck->Order, nullptr);
  EXPECT_FLOAT_EQ(h.ExcessOf(cut), 0);
}

// A mistake keeps the division where it is, with its line; the excess is left as it was.
TEST(Retreat, AMistakenDivisionStays) {
  GroundAIGame g(AL);
  Location* battle = g.Land("Kokoda", 0, 0, AX, Nations::AUSTRALIA);
  Location* large = g.Land("Moresby", 0, 300, AL, Nations::AUSTRALIA);
  GroundAIGame::Road(battle, large);
  DivisionType* infantry = g.Type("Infantry");
  g.Begin();
  Division* d = g.Add("7th Division", battle, Nations::AUSTRALIA, infantry, 1200);
  d->Morale = 20;
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({39});
  LogCapture log;
  g.ai.RetreatWeakDivisions();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - 7th Division does not retreat to Moresby"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(battle), 0);
}

// --- construction redistribution ---

// Construction troops whose base has reached airport level move on.
TEST(ConstructionRedistribution, FinishedBasesAreLeft) {
  struct Case {
    const char* why;
    bool landlocked;
    bool coastalNeighbour;
    float infrastructure;
    double phaseRoll;
    const char* destination;  // null: stays
    const char* line;
  };
  const Case cases[] = {
      {"landlocked, a coastal neighbour", true, true, 80, NO_MISTAKE, "Coast",
       "1st Engineers moving to non-landlocked base at Coast"},
      {"landlocked all round: a random neighbour", true, false, 80, NO_MISTAKE, "Pass",
       "1st Engineers tries to leave landlocked base, moving to Pass"},
      {"coastal: the best-ranked own base built less", false, false, 80, NO_MISTAKE, "Valley",
       "1st Engineers moving to build underdeveloped base at Valley"},
      {"not finished yet", false, false, 79.9f, NO_MISTAKE, nullptr, nullptr},
      {"a mistake skips the phase", true, false, 80, 10, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GroundAIGame g;
    Location* hill = g.Land("Hill", 0, 0, AX, Nations::JAPAN);
    Location* valley = g.Land("Valley", 300, 0, AX, Nations::JAPAN);
    Location* pass = g.Land("Pass", 0, 300, AX, Nations::JAPAN);
    GroundAIGame::Road(hill, valley);
    GroundAIGame::Road(hill, pass);
    Location* coast = nullptr;
    if (c.coastalNeighbour) {
      coast = g.Land("Coast", -300, 0, AX, Nations::JAPAN);
      GroundAIGame::Road(hill, coast);
    }
    DivisionType* engineers = g.Type("Engineers", 2000, false, 1.0f);
    g.Begin();
    hill->LandLocked = c.landlocked;
    valley->LandLocked = pass->LandLocked = true;
    hill->InfrastructureLevel = c.infrastructure;
    valley->InfrastructureLevel = 20;
    pass->InfrastructureLevel = 30;
    if (coast) coast->InfrastructureLevel = 90;
    Division* e = g.Add("1st Engineers", hill, Nations::JAPAN, engineers, 0);
    g.ai.SetDifficulty(AI::EASY);
    Random::Script({c.phaseRoll, 1});  // the random neighbour: the second, Pass
    LogCapture log;
    g.ai.RedistributeConstructionTroops();
    const Location* expected = c.destination ? g.map[c.destination] : nullptr;
    EXPECT_EQ(GroundAIGame::TargetOf(e), expected);
    EXPECT_EQ(GroundAIGame::OrderTypeOf(e), expected ? Order::ORDER_MOVE_GROUND : 0);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1);
    } else {
      EXPECT_EQ(log.CountPrefix("1st Engineers"), 0);
    }
  }
}

// The best-ranked own place built less than a finished coastal base is a base, never an
// ocean, though the map gives the oceans a team and no infrastructure.
TEST(ConstructionRedistribution, OceansAreNoBasesToBuild) {
  GroundAIGame g(AL);
  Location* ocean = g.Sea("Coral Sea", 0, -600);
  Location* port = g.Land("Port", 0, 0, AL, Nations::AUSTRALIA);
  Location* town = g.Land("Town", 300, 0, AL, Nations::AUSTRALIA);
  g.Land("Enemy", 600, 0, AX, Nations::JAPAN);
  GroundAIGame::Road(port, town);
  DivisionType* engineers = g.Type("Engineers", 2000, false, 1.0f);
  g.Begin();
  ASSERT_EQ(ocean->Team, AL);
  ocean->InfrastructureLevel = 0;
  port->InfrastructureLevel = 90;
  town->InfrastructureLevel = 40;
  Division* e = g.Add("1st Engineers", port, Nations::AUSTRALIA, engineers, 0);
  LogCapture log;
  g.ai.RedistributeConstructionTroops();
  EXPECT_EQ(GroundAIGame::TargetOf(e), town);
  EXPECT_EQ(log.Count("1st Engineers moving to build underdeveloped base at Town"), 1);
  EXPECT_EQ(log.CountPrefix("1st Engineers moving to build underdeveloped base at Coral Sea"), 0);
}

// Away from a finished coastal base only the best-ranked base built less is tried: a move
// there that the turn engine refuses leaves the engineers where they are, and the next base
// in rank order is not asked.
TEST(ConstructionRedistribution, ARefusedMoveIsNotTriedElsewhere) {
  GroundAIGame g;
  Location* port = g.Land("Port", 0, 0, AX, Nations::JAPAN);
  Location* town = g.Land("Town", 300, 0, AX, Nations::JAPAN);
  Location* village = g.Land("Village", 0, 300, AX, Nations::JAPAN);
  g.Land("Enemy", 900, 0, AL, Nations::US);
  GroundAIGame::Road(port, town);
  GroundAIGame::Road(port, village);
  DivisionType* engineers = g.Type("Engineers", 2000, false, 1.0f);
  g.Begin();
  port->InfrastructureLevel = 90;
  town->InfrastructureLevel = 40;
  village->InfrastructureLevel = 30;
  Division* e = g.Add("1st Engineers", port, Nations::JAPAN, engineers, 0);
  g.BlockRoadForTheEngine(port, town);
  LogCapture log;
  g.ai.RedistributeConstructionTroops();
  EXPECT_EQ(e->Order, nullptr);
  EXPECT_EQ(log.Count("1st Engineers moving to build underdeveloped base at Town"), 1);
  EXPECT_EQ(log.CountPrefix("1st Engineers moving to build underdeveloped base at Village"), 0);
  EXPECT_EQ(g.game.OrderTableCount(), 0);
}

// --- joining battles ---

class JoinBattleTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *home = nullptr, *battle = nullptr, *quiet = nullptr;
  Division* d = nullptr;

  void SetUp() override {
    home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    quiet = g.Land("Quiet", 300, 0, AL, Nations::US);
    battle = g.Land("Battle", 0, 300, AL, Nations::US);
    GroundAIGame::Road(home, quiet);
    GroundAIGame::Road(home, battle);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    g.Value(quiet, 9);
    g.Value(battle, 3);
    g.Excess(home, 5000);
    d = g.Add("1st Division", home, Nations::JAPAN, infantry, 1000);
  }
};

// A spare division next to an invasion under way joins it; the place without one draws
// nobody, however valuable.
TEST_F(JoinBattleTest, SpareDivisionsJoinAnInvasionNextDoor) {
  g.ai.Run.InvasionAllocation[g.R(battle)] = 500;
  LogCapture log;
  g.ai.JoinBattles();
  EXPECT_EQ(GroundAIGame::TargetOf(d), battle);
  EXPECT_EQ(log.Count("1st Division moving to join battle at Battle (SeaMove: False)"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 4000);
}

TEST_F(JoinBattleTest, NoInvasionNoJoining) {
  g.ai.Run.InvasionAllocation[g.R(battle)] = -1;  // given up
  g.ai.JoinBattles();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 5000);
}

TEST_F(JoinBattleTest, AHomeThatCannotSpareKeepsItsDivision) {
  g.ai.Run.InvasionAllocation[g.R(battle)] = 500;
  g.Excess(home, 999);
  g.ai.JoinBattles();
  EXPECT_EQ(d->Order, nullptr);
}

// With a mistake the division gets no order and its home's excess is unchanged.
TEST_F(JoinBattleTest, AMistakeKeepsTheDivisionBack) {
  g.ai.Run.InvasionAllocation[g.R(battle)] = 500;
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({0});
  LogCapture log;
  g.ai.JoinBattles();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - 1st Division does not reinforce Battle"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(home), 5000);
}

// --- redistribution ---

// Ports and seas linked by sea routes: a division can sail between any two of them.
class RedistributionTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *sea = nullptr, *farSea = nullptr, *quietPort = nullptr, *threatenedPort = nullptr,
           *enemy = nullptr;
  DivisionType* infantry = nullptr;

  void SetUp() override {
    g.victory.Naval = true;
    sea = g.Sea("Coral Sea", 0, 0);
    farSea = g.Sea("Tasman Sea", 600, 0);
    quietPort = g.Land("Quiet Port", 0, 600, AX, Nations::JAPAN);
    threatenedPort = g.Land("Threatened Port", 600, 600, AX, Nations::JAPAN);
    enemy = g.Land("Enemy", 1200, 600, AL, Nations::US);
    for (Location* a : {sea, farSea, quietPort, threatenedPort})
      for (Location* b : {sea, farSea, quietPort, threatenedPort})
        if (a != b) testing::FixtureMap::Sea(a, b);
    infantry = g.Type("Infantry");
    g.Begin();
    g.Value(farSea, 60);
    g.Value(quietPort, 50);
    g.Value(threatenedPort, 10);
    g.ai.InNavalRange[g.R(threatenedPort)] = true;
  }
  // The draws that pick entries of the own-or-ocean list, one per entry, 100 in all.
  static std::vector<double> Draws(std::vector<double> picks) {
    while (picks.size() < 100) picks.push_back(picks.back());
    return picks;
  }
  int Entry(const Location* l) const {
    const std::vector<int>& list = g.ai.FriendlyOrOceanLocationIndex;
    for (size_t i = 0; i < list.size(); i++)
      if (list[i] == l->RankedIndex) return static_cast<int>(i);
    return -1;
  }
};

// A division at sea lands only on a threatened own coast, which counts five times its value
// and 50 more: 10 becomes 100 and beats an ocean of 60; a quiet port is never chosen.
TEST_F(RedistributionTest, FromTheSeaOnlyToThreatenedCoasts) {
  struct Case {
    const char* why;
    std::vector<const Location*> drawn;
    const Location* destination;  // null: stays
  };
  const Case cases[] = {
      {"threatened coast beats the far sea", {farSea, threatenedPort, quietPort}, threatenedPort},
      {"the far sea beats staying", {quietPort, farSea}, farSea},
      {"a quiet port is never a landing place", {quietPort}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    g.Excess(sea, 1000);
    Division* d = g.Add("1st Division", sea, Nations::JAPAN, infantry, 1000);
    std::vector<double> picks;
    for (const Location* l : c.drawn) picks.push_back(Entry(l));
    Random::Script(Draws(picks));
    LogCapture log;
    g.ai.RedistributeSurplusDivisions();
    EXPECT_EQ(GroundAIGame::TargetOf(d), c.destination);
    if (c.destination) {
      EXPECT_EQ(GroundAIGame::OrderTypeOf(d), Order::ORDER_MOVE_SEATRANSPORT);
      EXPECT_EQ(log.Count("1st Division moving to " + c.destination->Name + " (SeaMove: True)"), 1);
      EXPECT_FLOAT_EQ(g.ExcessOf(sea), 0);
    }
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
    if (d->Order) g.game.DeleteOrder(d->Order);
    g.uman->RemoveDivision(d);
  }
}

// From land: a more valuable own base draws the division; the sea only while its home is not
// at risk.
TEST_F(RedistributionTest, FromLandToBetterBasesOrToSea) {
  Division* d = g.Add("1st Division", quietPort, Nations::JAPAN, infantry, 1000);
  g.Excess(quietPort, 1000);
  g.Value(quietPort, 5);
  Random::Script(Draws({static_cast<double>(Entry(farSea))}));
  g.ai.RedistributeSurplusDivisions();
  EXPECT_EQ(GroundAIGame::TargetOf(d), farSea);

  g.Value(quietPort, 50);
  Division* e = g.Add("2nd Division", threatenedPort, Nations::JAPAN, infantry, 1000);
  g.Excess(threatenedPort, 1000);
  Random::Script(
      Draws({static_cast<double>(Entry(farSea)), static_cast<double>(Entry(quietPort))}));
  g.ai.RedistributeSurplusDivisions();
  EXPECT_EQ(GroundAIGame::TargetOf(e), quietPort);
}

// Pinned divisions, construction troops and divisions a home cannot spare draw nothing.
TEST_F(RedistributionTest, OnlySpareFightingDivisionsMove) {
  Division* pinned = g.Add("Garrison", quietPort, Nations::JAPAN, infantry, 0);
  pinned->AIStatic = true;
  g.Add("Engineers", quietPort, Nations::JAPAN, g.Type("Engineers", 2000, false, 1.0f), 0);
  Division* needed = g.Add("Needed", quietPort, Nations::JAPAN, infantry, 1000);
  g.Excess(quietPort, 999);
  g.Value(quietPort, 5);
  Random::Script({77});
  g.ai.RedistributeSurplusDivisions();
  EXPECT_EQ(pinned->Order, nullptr);
  EXPECT_EQ(needed->Order, nullptr);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u) << "no division drew a destination";
}

// --- toward the front ---

class TowardFrontTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *rear = nullptr, *middle = nullptr, *side = nullptr, *front = nullptr, *enemy = nullptr;
  DivisionType* infantry = nullptr;

  void SetUp() override {
    rear = g.Land("Rear", 0, 0, AX, Nations::JAPAN);
    middle = g.Land("Middle", 300, 0, AX, Nations::JAPAN);
    side = g.Land("Side", 0, 300, AX, Nations::JAPAN);
    front = g.Land("Front", 600, 0, AX, Nations::JAPAN);
    enemy = g.Land("Enemy", 900, 0, AL, Nations::US);
    GroundAIGame::Road(rear, middle);
    GroundAIGame::Road(rear, side);
    GroundAIGame::Road(middle, front);
    GroundAIGame::Road(front, enemy);
    infantry = g.Type("Infantry");
    g.Begin();
    g.Front(rear, 2);
    g.Front(middle, 1);
    g.Front(side, 1);
    g.Front(front, 0);
    g.Front(enemy, 0);
  }
};

// About half the spare divisions step one place toward the front: a draw of 49 or less.
TEST_F(TowardFrontTest, HalfTheSpareDivisionsStepForward) {
  struct Case {
    double draw;
    bool moves;
  };
  for (const Case& c : {Case{0, true}, Case{49, true}, Case{50, false}, Case{99, false}}) {
    SCOPED_TRACE(c.draw);
    g.Excess(rear, 10000);
    Division* d = g.Add("Division", rear, Nations::JAPAN, infantry, 1000);
    Random::Script({c.draw, NO_MISTAKE});
    g.ai.MoveTowardFrontline();
    // The first neighbour strictly nearer the front; an equally near one later is passed over.
    EXPECT_EQ(GroundAIGame::TargetOf(d), c.moves ? middle : nullptr);
    // The home is charged with the division's men, not its rating.
    EXPECT_FLOAT_EQ(g.ExcessOf(rear), c.moves ? 0 : 10000);
    if (d->Order) g.game.DeleteOrder(d->Order);
    g.uman->RemoveDivision(d);
  }
}

// A home that cannot spare the division's men draws no lot; a mistake forgets the move.
TEST_F(TowardFrontTest, SpareHomesAndMistakes) {
  g.Excess(rear, 9999);
  Division* d = g.Add("Division", rear, Nations::JAPAN, infantry, 1000);
  Random::Script({0});
  g.ai.MoveTowardFrontline();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);

  g.Excess(rear, 10000);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({0, 0});
  LogCapture log;
  g.ai.MoveTowardFrontline();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - forgets to move unit toward frontline"), 1);
}

// Sailing toward the front: the own coastal base nearest the enemy within sea-transport range.
class SailTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *homePort = nullptr, *forward = nullptr, *beyond = nullptr, *sea = nullptr;
  DivisionType* infantry = nullptr;

  void SetUp() override {
    g.victory.Naval = true;
    homePort = g.Land("Home Port", 0, 0, AX, Nations::JAPAN);
    forward = g.Land("Forward Port", 2000, 0, AX, Nations::JAPAN);
    beyond = g.Land("Beyond Port", 4000, 0, AX, Nations::JAPAN);
    sea = g.Sea("Open Sea", 500, 500);
    g.Land("Enemy", 4500, 0, AL, Nations::US);
    for (Location* a : {homePort, forward, beyond, sea})
      for (Location* b : {homePort, forward, beyond, sea})
        if (a != b) testing::FixtureMap::Sea(a, b);
    infantry = g.Type("Infantry");
    g.Begin();
    g.ai.DistanceToNearestEnemyBase[g.R(homePort)] = 4500;
    g.ai.DistanceToNearestEnemyBase[g.R(forward)] = 2500;
    g.ai.DistanceToNearestEnemyBase[g.R(beyond)] = 500;
  }
};

// One spare coastal division in ten sails (a draw below 10); every spare division at sea does.
TEST_F(SailTest, SomeCoastalDivisionsAndEveryOneAtSeaSail) {
  struct Case {
    const char* why;
    bool atSea;
    double draw;
    bool sails;
  };
  const Case cases[] = {
      {"coast, draw 9", false, 9, true},
      {"coast, draw 10", false, 10, false},
      {"at sea, draw 99", true, 99, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Location* at = c.atSea ? sea : homePort;
    g.Excess(at, 10000);
    Division* d = g.Add("1st Division", at, Nations::JAPAN, infantry, 1000);
    Random::Script({c.draw, NO_MISTAKE});
    LogCapture log;
    g.ai.SailTowardFrontline();
    // Beyond Port lies past the sea-transport range of 3500 km from the home port.
    EXPECT_EQ(GroundAIGame::TargetOf(d), c.sails ? forward : nullptr);
    if (c.sails) {
      EXPECT_EQ(GroundAIGame::OrderTypeOf(d), Order::ORDER_MOVE_SEATRANSPORT);
      EXPECT_FLOAT_EQ(g.ExcessOf(at), 0);
    }
    if (c.sails && !c.atSea) {
      EXPECT_EQ(log.Count("AI: 1st Division sailing towards frontline: Forward Port [4500->2500]"),
                1);
    }
    if (d->Order) g.game.DeleteOrder(d->Order);
    g.uman->RemoveDivision(d);
  }
}

// A mistake keeps the division ashore, its home's excess untouched.
TEST_F(SailTest, AMistakeForgetsToSail) {
  g.Excess(homePort, 10000);
  Division* d = g.Add("1st Division", homePort, Nations::JAPAN, infantry, 1000);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({9, 39});
  LogCapture log;
  g.ai.SailTowardFrontline();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - forgets to sail unit toward frontline"), 1);
  EXPECT_FLOAT_EQ(g.ExcessOf(homePort), 10000);
}

// A home at risk of invasion keeps its troops: no lot is drawn for them.
TEST_F(SailTest, AThreatenedHomeKeepsItsTroops) {
  g.ai.InNavalRange[g.R(homePort)] = true;
  g.Excess(homePort, 10000);
  Division* d = g.Add("1st Division", homePort, Nations::JAPAN, infantry, 1000);
  Random::Script({0});
  g.ai.SailTowardFrontline();
  EXPECT_EQ(d->Order, nullptr);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
}

// --- refused orders ---

// Every one of these phases books the division against its home before it orders, so a move
// the turn engine refuses (a road it no longer finds, a sea with no lane) still costs the home
// its rating, or for the moves toward the front its men; the division stays free.
TEST(RefusedOrders, AreBookedAgainstTheHomeAndLeaveTheDivisionFree) {
  {
    SCOPED_TRACE("retreat");
    GroundAIGame g(AL);
    Location* battle = g.Land("Kokoda", 0, 0, AX, Nations::AUSTRALIA);
    Location* moresby = g.Land("Moresby", 300, 0, AL, Nations::AUSTRALIA);
    moresby->Size = 60;
    GroundAIGame::Road(battle, moresby);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    Division* d = g.Add("7th Division", battle, Nations::AUSTRALIA, infantry, 1200);
    d->Morale = 10;
    g.BlockRoadForTheEngine(battle, moresby);
    g.ai.RetreatWeakDivisions();
    EXPECT_EQ(d->Order, nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(battle), -1200);
  }
  {
    SCOPED_TRACE("joining a battle");
    GroundAIGame g;
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* battle = g.Land("Battle", 300, 0, AL, Nations::US);
    GroundAIGame::Road(home, battle);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    g.Value(battle, 3);
    g.Excess(home, 5000);
    g.ai.Run.InvasionAllocation[g.R(battle)] = 500;
    Division* d = g.Add("1st Division", home, Nations::JAPAN, infantry, 1000);
    g.BlockRoadForTheEngine(home, battle);
    Random::Script({NO_MISTAKE});
    g.ai.JoinBattles();
    EXPECT_EQ(d->Order, nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(home), 4000);
  }
  {
    SCOPED_TRACE("redistribution");
    GroundAIGame g;
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* better = g.Land("Better", 300, 0, AX, Nations::JAPAN);
    g.Land("Enemy", 900, 0, AL, Nations::US);
    GroundAIGame::Road(home, better);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    g.Value(home, 1);
    g.Value(better, 5);
    g.Excess(home, 5000);
    Division* d = g.Add("1st Division", home, Nations::JAPAN, infantry, 1000);
    g.BlockRoadForTheEngine(home, better);
    Random::Script(std::vector<double>(100, 1));  // every draw picks Better
    g.ai.RedistributeSurplusDivisions();
    EXPECT_EQ(d->Order, nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(home), 4000);
  }
  {
    SCOPED_TRACE("a step toward the front");
    GroundAIGame g;
    Location* rear = g.Land("Rear", 0, 0, AX, Nations::JAPAN);
    Location* front = g.Land("Front", 300, 0, AX, Nations::JAPAN);
    g.Land("Enemy", 600, 0, AL, Nations::US);
    GroundAIGame::Road(rear, front);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    g.Front(rear, 1);
    g.Excess(rear, 25000);
    Division* d = g.Add("1st Division", rear, Nations::JAPAN, infantry, 1000, 10000);
    g.BlockRoadForTheEngine(rear, front);
    Random::Script({0, NO_MISTAKE});
    g.ai.MoveTowardFrontline();
    EXPECT_EQ(d->Order, nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(rear), 15000);
  }
  {
    SCOPED_TRACE("sailing toward the front, with no sea lane to sail");
    GroundAIGame g;
    Location* homePort = g.Land("Home Port", 0, 0, AX, Nations::JAPAN);
    Location* forward = g.Land("Forward Port", 2000, 0, AX, Nations::JAPAN);
    g.Land("Enemy", 2500, 0, AL, Nations::US);
    DivisionType* infantry = g.Type("Infantry");
    g.Begin();
    g.ai.DistanceToNearestEnemyBase[g.R(homePort)] = 2500;
    g.ai.DistanceToNearestEnemyBase[g.R(forward)] = 500;
    g.Excess(homePort, 25000);
    Division* d = g.Add("1st Division", homePort, Nations::JAPAN, infantry, 1000, 10000);
    Random::Script({0, NO_MISTAKE});
    LogCapture log;
    g.ai.SailTowardFrontline();
    EXPECT_EQ(log.Count("AI: 1st Division sailing towards frontline: Forward Port [2500->500]"), 1);
    EXPECT_EQ(d->Order, nullptr);
    EXPECT_FLOAT_EQ(g.ExcessOf(homePort), 15000);
  }
}

}  // namespace
}  // namespace ironstrait
