// The computer's first ground phases: construction troops go to undersized bases, cheapest
// first, and the phase stops once no construction division is free; paratroops drop once per
// place onto weakly held, nearly surrounded enemy ground; a threatened place near the front
// gets one division, from a place with surplus first, else from a place that matters less.
#include <gtest/gtest.h>

#include "ground_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using testing::GroundAIGame;
constexpr int AX = Teams::AXIS;
constexpr int AL = Teams::ALLIED;

// --- construction troops ---

class ConstructionTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *a = nullptr, *b = nullptr, *c = nullptr, *depot = nullptr;
  DivisionType* engineers = nullptr;

  void SetUp() override {
    a = g.Land("Base A", 0, 0, AX, Nations::JAPAN);
    b = g.Land("Base B", 300, 0, AX, Nations::JAPAN);
    c = g.Land("Base C", 600, 0, AX, Nations::JAPAN);
    depot = g.Land("Depot", 300, 300, AX, Nations::JAPAN);
    g.Land("Enemy", 900, 0, AL, Nations::US);
    GroundAIGame::Road(a, b);
    GroundAIGame::Road(b, c);
    GroundAIGame::Road(depot, a);
    GroundAIGame::Road(depot, b);
    GroundAIGame::Road(depot, c);
    engineers = g.Type("Engineers", 2000, false, 1.0f);
    g.Begin();
    // Value 2 asks for an infrastructure level of 25; the depot is finished.
    for (Location* l : {a, b, c}) {
      g.Value(l, 2);
      l->InfrastructureLevel = 10;
    }
    depot->InfrastructureLevel = 90;
  }
};

// The only construction division goes to the first undersized base; at the second the phase
// finds no free construction division at all and stops, so the third is never looked at.
TEST_F(ConstructionTest, StopsAtTheFirstBaseWithNoConstructionDivisionLeft) {
  Division* e = g.Add("1st Engineers", depot, Nations::JAPAN, engineers, 500);
  LogCapture log;
  g.ai.SendConstructionTroops();
  EXPECT_EQ(GroundAIGame::TargetOf(e), a);
  EXPECT_EQ(GroundAIGame::OrderTypeOf(e), Order::ORDER_MOVE_GROUND);
  EXPECT_EQ(log.Count("AI: Base A is undersized; target size is 25"), 1);
  EXPECT_EQ(log.Count("AI: Moving 1st Engineers to build infrastructure at Base A"), 1);
  EXPECT_EQ(log.Count("AI: Base B is undersized; target size is 25"), 1);
  EXPECT_EQ(log.CountPrefix("AI: Base C"), 0);
}

// Engineers already at the first undersized base are told to stay, which places no order: they
// are still free at the second base and are sent there; at the third nobody is left and the
// phase ends.
TEST_F(ConstructionTest, EngineersAtAnUndersizedBaseAreSentOnToTheNext) {
  Division* e = g.Add("1st Engineers", a, Nations::JAPAN, engineers, 500);
  LogCapture log;
  g.ai.SendConstructionTroops();
  EXPECT_EQ(GroundAIGame::TargetOf(e), b);
  EXPECT_EQ(GroundAIGame::OrderTypeOf(e), Order::ORDER_MOVE_GROUND);
  EXPECT_EQ(log.Count("AI: Moving 1st Engineers to build infrastructure at Base A"), 1);
  EXPECT_EQ(log.Count("AI: Moving 1st Engineers to build infrastructure at Base B"), 1);
  EXPECT_EQ(log.Count("AI: Base C is undersized; target size is 25"), 1);
  EXPECT_EQ(log.CountPrefix("AI: Moving 1st Engineers to build infrastructure at Base C"), 0);
  EXPECT_EQ(g.ai.GroundOrdersByKind[AI::GROUND_CONSTRUCTION], 1);
}

// A mistake forgets a base for the turn; the engineers then go to the next one.
TEST_F(ConstructionTest, AMistakeForgetsABase) {
  Division* e = g.Add("1st Engineers", depot, Nations::JAPAN, engineers, 500);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({10, 90, 90, 90});  // mistake at Base A only
  LogCapture log;
  g.ai.SendConstructionTroops();
  EXPECT_EQ(GroundAIGame::TargetOf(e), b);
  EXPECT_EQ(log.Count("AI makes mistake - forgets to send construction troops to Base A"), 1);
  EXPECT_EQ(log.CountPrefix("AI: Base A"), 0);
}

// A base whose infrastructure has reached its target needs nobody.
TEST_F(ConstructionTest, BasesAtTheirTargetAreLeftAlone) {
  Division* e = g.Add("1st Engineers", depot, Nations::JAPAN, engineers, 500);
  for (Location* l : {a, b, c}) l->InfrastructureLevel = 25;
  LogCapture log;
  g.ai.SendConstructionTroops();
  EXPECT_EQ(e->Order, nullptr);
  EXPECT_EQ(log.CountPrefix("AI: Base"), 0);
}

// Of two construction divisions the cheaper one goes: the base's own nation pays 40 % of the
// cost, which a far longer road can still outweigh; at equal cost the lower slot wins.
TEST_F(ConstructionTest, CheapestDivisionWinsWithTheOwnNationDiscount) {
  struct Case {
    const char* why;
    int firstNation;
    float firstX;  // km from the base
    int secondNation;
    float secondX;
    int winner;  // 0 or 1
  };
  const Case cases[] = {
      {"own nation wins at equal distance", Nations::GERMANY, 300, Nations::JAPAN, 300, 1},
      {"a far own-nation division loses", Nations::GERMANY, 300, Nations::JAPAN, 1500, 0},
      {"equal cost: the first slot", Nations::GERMANY, 300, Nations::GERMANY, 300, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    GroundAIGame h;
    Location* base = h.Land("Base", 0, 0, AX, Nations::JAPAN);
    Location* d1 = h.Land("Depot 1", k.firstX, 0, AX, Nations::JAPAN);
    Location* d2 = h.Land("Depot 2", -k.secondX, 0, AX, Nations::JAPAN);
    h.Land("Enemy", 0, 5000, AL, Nations::US);
    GroundAIGame::Road(base, d1);
    GroundAIGame::Road(base, d2);
    DivisionType* t = h.Type("Engineers", 5000, false, 1.0f);
    h.Begin();
    h.Value(base, 2);
    base->InfrastructureLevel = 10;
    d1->InfrastructureLevel = d2->InfrastructureLevel = 90;
    h.SetDistance(base, d1, k.firstX);
    h.SetDistance(base, d2, k.secondX);
    Division* first = h.Add("First", d1, k.firstNation, t, 100);
    Division* second = h.Add("Second", d2, k.secondNation, t, 100);
    h.ai.SendConstructionTroops();
    EXPECT_EQ(GroundAIGame::TargetOf(k.winner == 0 ? first : second), base);
    EXPECT_EQ((k.winner == 0 ? second : first)->Order, nullptr);
  }
}

// --- paratroops ---

class ParatroopTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *airfield = nullptr, *island = nullptr;
  DivisionType* airborne = nullptr;

  void SetUp() override {
    airfield = g.Land("Airfield", 0, 0, AX, Nations::JAPAN);
    island = g.Land("Island", 1000, 0, AL, Nations::US);
    airborne = g.Type("Paratroops", 500, true);
  }
};

// An enemy island without land neighbours, held by fewer than 1000 rating points, draws
// exactly one drop however many airborne divisions are in range.
TEST_F(ParatroopTest, OneDropPerPlaceAndTurn) {
  g.Begin();
  g.ai.Run.GroundStrength[AL][g.R(island)] = 999;
  Division* p1 = g.Add("1st Paratroops", airfield, Nations::JAPAN, airborne, 800);
  Division* p2 = g.Add("2nd Paratroops", airfield, Nations::JAPAN, airborne, 800);
  LogCapture log;
  g.ai.SendParatroops();
  EXPECT_EQ(GroundAIGame::TargetOf(p1), island);
  EXPECT_EQ(GroundAIGame::OrderTypeOf(p1), Order::ORDER_PARADROP);
  EXPECT_EQ(p2->Order, nullptr);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(island)], 1);
  EXPECT_EQ(log.Count("AI: Island is a potential target for paratroopers"), 1);
  EXPECT_EQ(log.Count("AI: Ordering 1st Paratroops to paradrop into Island"), 1);
}

// What makes a place a target, and which airborne divisions may jump.
TEST_F(ParatroopTest, TargetsAndJumpers) {
  struct Case {
    const char* why;
    int defenders;
    int hostileNeighbours;
    float supply;
    float distance;
    bool drop;
  };
  const Case cases[] = {
      {"weakly held", 999, 0, GameLogic::MAX_SUPPLY, 1000, true},
      {"one hostile neighbour is fine", 0, 1, GameLogic::MAX_SUPPLY, 1000, true},
      {"held by 1000", 1000, 0, GameLogic::MAX_SUPPLY, 1000, false},
      {"two hostile neighbours", 0, 2, GameLogic::MAX_SUPPLY, 1000, false},
      {"short of supply", 0, 0, GameLogic::MAX_SUPPLY - 1, 1000, false},
      {"at the edge of transport range", 0, 0, GameLogic::MAX_SUPPLY, 1200, true},
      {"beyond transport range", 0, 0, GameLogic::MAX_SUPPLY, 1201, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    GroundAIGame h;
    Location* field = h.Land("Airfield", 0, 0, AX, Nations::JAPAN);
    Location* target = h.Land("Target", 1000, 0, AL, Nations::US);
    for (int i = 0; i < k.hostileNeighbours; i++)
      GroundAIGame::Road(
          target, h.Land("Hostile " + std::to_string(i), 1000, 300.0f * (i + 1), AL, Nations::US));
    GroundAIGame::Road(target, h.Land("Friendly", 1000, -300, AX, Nations::JAPAN));
    DivisionType* t = h.Type("Paratroops", 500, true);
    h.Begin();
    h.SetDistance(field, target, k.distance);
    h.ai.Run.GroundStrength[AL][h.R(target)] = k.defenders;
    Division* p = h.Add("Paratroops", field, Nations::JAPAN, t, 800);
    p->Supply = k.supply;
    h.ai.SendParatroops();
    EXPECT_EQ(GroundAIGame::TargetOf(p) == target, k.drop);
    EXPECT_EQ(h.ai.Run.AttackCount[h.R(target)], k.drop ? 1 : 0);
  }
}

// A refused drop (a nation at peace may not jump on anyone) passes to the next division.
TEST_F(ParatroopTest, ARefusedDropTriesTheNextDivision) {
  g.Begin();
  Division* thai = g.Add("Thai Paratroops", airfield, Nations::THAILAND, airborne, 800);
  Division* japanese = g.Add("Japanese Paratroops", airfield, Nations::JAPAN, airborne, 800);
  Nations::DiplomaticStatus[Nations::THAILAND] = Nations::DIPLOMACY_NEUTRAL;
  g.ai.SendParatroops();
  EXPECT_EQ(thai->Order, nullptr);
  EXPECT_EQ(GroundAIGame::TargetOf(japanese), island);
  EXPECT_EQ(g.ai.Run.AttackCount[g.R(island)], 1);
}

// A mistake forgets the place: nothing is considered against it.
TEST_F(ParatroopTest, AMistakeForgetsThePlace) {
  g.Begin();
  Division* p = g.Add("1st Paratroops", airfield, Nations::JAPAN, airborne, 800);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({0});  // Airfield is own ground: only Island rolls
  LogCapture log;
  g.ai.SendParatroops();
  EXPECT_EQ(p->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - forgets to send paratroopers to Island"), 1);
  EXPECT_EQ(log.CountPrefix("AI: Island"), 0);
}

// --- front reinforcement ---

class FrontTest : public ::testing::Test {
 protected:
  GroundAIGame g;
  Location *front = nullptr, *rear = nullptr, *outpost = nullptr, *enemy = nullptr;
  DivisionType* infantry = nullptr;

  void SetUp() override {
    front = g.Land("Front", 0, 0, AX, Nations::JAPAN);
    rear = g.Land("Rear", -300, 0, AX, Nations::JAPAN);
    outpost = g.Land("Outpost", 0, 300, AX, Nations::JAPAN);
    enemy = g.Land("Enemy", 300, 0, AL, Nations::US);
    GroundAIGame::Road(front, rear);
    GroundAIGame::Road(front, outpost);
    GroundAIGame::Road(front, enemy);
    infantry = g.Type("Infantry", 2000);
    g.Begin();
    g.Value(front, 5);
    g.Value(rear, 1);
    g.Value(outpost, 1);
    g.Excess(front, -500);
    g.Front(front, 1);
    g.Front(rear, 2);
    g.Front(outpost, 2);
  }
};

// A place with surplus gives first; the order leaves the excess figures as they were.
TEST_F(FrontTest, SurplusGoesFirst) {
  g.Excess(rear, 3000);
  g.Excess(outpost, -100);
  Division* spare = g.Add("Spare Division", rear, Nations::JAPAN, infantry, 1000);
  LogCapture log;
  g.ai.ReinforceFrontline();
  EXPECT_EQ(GroundAIGame::TargetOf(spare), front);
  EXPECT_EQ(log.Count("Moving excess troops from Rear to reinforce higher priority base at Front "
                      "(SeaMove: False)"),
            1);
  EXPECT_FLOAT_EQ(g.ExcessOf(rear), 3000);
}

// Without surplus anywhere a place that matters less gives a division, when the move improves
// the balance; at most one division goes to each place.
TEST_F(FrontTest, ThenALessImportantPlace) {
  Division* first = g.Add("First Division", outpost, Nations::JAPAN, infantry, 200);
  Division* second = g.Add("Second Division", outpost, Nations::JAPAN, infantry, 200);
  LogCapture log;
  g.ai.ReinforceFrontline();
  EXPECT_EQ(GroundAIGame::TargetOf(first), front);
  EXPECT_EQ(second->Order, nullptr);
  EXPECT_EQ(log.Count("Moving troops from Outpost to reinforce higher priority base at Front "
                      "(SeaMove: False)"),
            1);
}

// Which places are reinforced at all.
TEST_F(FrontTest, OnlyDeficitsWithinTwoStepsOfTheFront) {
  struct Case {
    const char* why;
    float excess;
    int steps;
    bool reinforced;
  };
  const Case cases[] = {
      {"deficit at the front", -500, 0, true},
      {"deficit two steps back", -500, 2, true},
      {"deficit three steps back", -500, 3, false},
      {"no deficit", 0, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    GroundAIGame h;
    Location* f = h.Land("Front", 0, 0, AX, Nations::JAPAN);
    Location* r = h.Land("Rear", -300, 0, AX, Nations::JAPAN);
    h.Land("Enemy", 300, 0, AL, Nations::US);
    GroundAIGame::Road(f, r);
    DivisionType* t = h.Type("Infantry", 2000);
    h.Begin();
    h.Value(f, 5);
    h.Excess(f, k.excess);
    h.Front(f, k.steps);
    h.Front(r, 5);
    h.Excess(r, 3000);
    Division* spare = h.Add("Spare", r, Nations::JAPAN, t, 1000);
    h.ai.ReinforceFrontline();
    EXPECT_EQ(GroundAIGame::TargetOf(spare) == f, k.reinforced);
  }
}

// A refused order books the division's rating against its home, so it looks less spare to
// the places further down; an accepted one does not.
TEST_F(FrontTest, ARefusalIsBookedAgainstTheHome) {
  g.Excess(rear, 3000);
  Division* spare = g.Add("Spare Division", rear, Nations::JAPAN, infantry, 1000);
  // The road is cut after this turn's reach was worked out: the computer still thinks the
  // move possible, the turn engine finds no route.
  g.CutRoads();
  g.ai.ReinforceFrontline();
  EXPECT_EQ(spare->Order, nullptr);
  EXPECT_FLOAT_EQ(g.ExcessOf(rear), 2000);
}

// A mistake leaves the place without help this turn.
TEST_F(FrontTest, AMistakeForgetsThePlace) {
  g.Excess(rear, 3000);
  Division* spare = g.Add("Spare Division", rear, Nations::JAPAN, infantry, 1000);
  g.ai.SetDifficulty(AI::EASY);
  Random::Script({0});
  LogCapture log;
  g.ai.ReinforceFrontline();
  EXPECT_EQ(spare->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - forgets to reinforce Front"), 1);
}

}  // namespace
}  // namespace ironstrait
