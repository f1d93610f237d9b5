// Found by the whole-game soak: the warships' budget of a division's tanks and guns is taken
// before the troop moves, which can sink tanks and guns of their own; a division attacked at sea
// afterwards never loses more than it still has, and the casualty totals count only what it lost.
#include <gtest/gtest.h>

#include "support/sea_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

TEST(SoakSeaLosses, AttacksAtSeaTakeNoMoreThanTheTroopsStillHave) {
  testing::SeaGame g;
  g.Land("Betio", Nations::JAPAN, Teams::AXIS);
  Location* sea = g.Sea("Gilbert Sea");
  g.Begin();
  Division* d = g.Troops(sea, Nations::JAPAN, 10000, 10, 40, "38th Division");
  g.Fleet(sea, Nations::US,
          {g.Class({.Nationality = Nations::US, .GunPower = 1e5f, .Torpedo = 100})},
          "Strike Force");
  g.Phase().TakeNavalLossBudget();  // 5 tanks and 20 guns
  // What the troop moves left of the division's equipment.
  d->Armour = 2;
  d->Guns = 0;
  const int tanksLost = g.game.TankCasualties[Teams::AXIS];
  g.Phase().AttackDivisionsAtSea();
  EXPECT_EQ(d->Armour, 0);
  EXPECT_EQ(d->Guns, 0);
  EXPECT_EQ(g.game.TankCasualties[Teams::AXIS] - tanksLost, 2);
  bool found = false;
  for (const std::string& line : testing::LogLines(g.Report(sea)))
    found = found || line.starts_with(
                         "Strike Force attacks transport ships carrying 38th Division; "
                         "casualties: 5,000 men, 2 tanks (morale loss: ");
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace ironstrait
