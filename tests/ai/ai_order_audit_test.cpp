// The check of the computer's order table: a table of orders the computer placed is sound; an
// order of a computer-commanded unit that no computer player placed, and a computer order to a
// unit of the human player, and one that would bring a nation into the war, are reported.
#include "ai/ai_order_audit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_game.h"
#include "engine/order.h"

namespace ironstrait {
namespace {

class AIOrderAudit : public ::testing::Test {
 protected:
  testing::AIGame g;
  Location *a, *b;
  Division *axis, *player;
  void SetUp() override {
    a = g.Land("A", 0, 0, 0);
    b = g.Land("B", 300, 0, 1);
    g.map.Land(a, b);
    g.Initialise();
    const DivisionType* t = g.Type("Infantry", 500);
    axis = g.AddDivision("Axis Division", a, 0, t);
    player = g.AddDivision("Player Division", b, 1, t);
    GameLogic::PlayerTeam = {1, -1};
    GameLogic::PlayerNation = {-1, -1};
  }
  std::vector<std::string> Audit() {
    return AuditComputerOrders(g.game, {&g.opponent, &g.friendly});
  }
};

TEST_F(AIOrderAudit, ComputerAndPlayerOrdersAreSound) {
  ASSERT_TRUE(g.opponent.AddOrderIfPossible(axis, b, Order::ORDER_MOVE_GROUND));
  ASSERT_TRUE(g.game.AddOrder(player, a, Order::ORDER_MOVE_GROUND).Success);
  EXPECT_TRUE(Audit().empty());
}

TEST_F(AIOrderAudit, ReportsOrdersTheComputerDidNotPlace) {
  ASSERT_TRUE(g.game.AddOrder(axis, b, Order::ORDER_MOVE_GROUND).Success);
  EXPECT_EQ(Audit(), (std::vector<std::string>{
                         "Axis Division holds an order no computer player gave through AddOrder"}));
}

TEST_F(AIOrderAudit, ReportsComputerOrdersToThePlayersUnits) {
  ASSERT_TRUE(g.friendly.AddOrderIfPossible(player, a, Order::ORDER_MOVE_GROUND));
  EXPECT_EQ(Audit(),
            (std::vector<std::string>{
                "Player Division belongs to the human player but was ordered by the computer"}));
}

// A computer order that would bring a nation into the war is reported, except on the day of
// the scripted surprise attacks.
TEST_F(AIOrderAudit, ReportsOrdersThatWouldOpenAWar) {
  struct Case {
    int year, month, day;
    bool reported;
  };
  const Case cases[] = {{1943, 6, 1, true}, {1941, 12, 7, false}, {1941, 12, 8, true}};
  b->Nationality = Nations::US;
  ASSERT_TRUE(g.opponent.AddOrderIfPossible(axis, b, Order::ORDER_MOVE_GROUND));
  // The nation holding the target makes peace after the order was given.
  Nations::DiplomaticStatus[Nations::US] = Nations::DIPLOMACY_NEUTRAL;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    g.game.date = Date::Make(c.year, c.month, c.day);
    const std::vector<std::string> expected = {
        "Axis Division's order to B would change a nation's diplomatic standing"};
    EXPECT_EQ(Audit(), c.reported ? expected : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace ironstrait
