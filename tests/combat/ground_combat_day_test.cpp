// One day of fighting on its own: the day ends the battle, adding nothing, when a side has
// no men; a remnant of 100 men or fewer facing more than twice its combat power is lost
// whole, one man more and it is not; losses never exceed what a division has.
#include <gtest/gtest.h>

#include <vector>

#include "combat/ground_combat.h"
#include "support/ground_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::GroundGame;

class OneDay : public ::testing::Test {
 protected:
  void SetUp() override {
    rabaul = g.Place("Rabaul", Teams::ALLIED, Nations::AUSTRALIA);
    g.Begin();
  }
  // The day's men lost per division of `list`, from fresh tables.
  std::vector<int> Fight(const std::vector<Division*>& list, bool* over = nullptr) {
    const size_t n = static_cast<size_t>(UnitManager::MAX_DVNS);
    men.assign(n, 0);
    tanks.assign(n, 0);
    guns.assign(n, 0);
    const bool ended = GroundCombat::Simulate1DayGroundCombat(list, rabaul, men, tanks, guns);
    if (over) *over = ended;
    std::vector<int> lost;
    for (const Division* d : list) lost.push_back(men[static_cast<size_t>(d->Index)]);
    return lost;
  }
  GroundGame g;
  Location* rabaul = nullptr;
  std::vector<int> men, tanks, guns;
};

TEST_F(OneDay, ASideWithoutMenEndsTheBattle) {
  Division* alone = g.Add(rabaul, Nations::AUSTRALIA, 9000, 10, 50, 12);
  Division* empty = g.Add(rabaul, Nations::JAPAN, 0, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* away = g.Add(g.world.map.lman->location[0], Nations::JAPAN, 5000, 0, 0,
                         GroundGame::JAPANESE_INFANTRY_ROW);
  away->Location = nullptr;  // listed, but no longer at the place: it does not count
  bool over = false;
  EXPECT_EQ(Fight({alone, empty, away}, &over), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(over);
  EXPECT_EQ(tanks[static_cast<size_t>(alone->Index)], 0);
}

TEST_F(OneDay, LossesStayWithinWhatADivisionHas) {
  Division* aus = g.Add(rabaul, Nations::AUSTRALIA, 9000, 3, 2, 12);
  Division* jp = g.Add(rabaul, Nations::JAPAN, 30000, 2, 400, GroundGame::JAPANESE_INFANTRY_ROW);
  bool over = true;
  const std::vector<int> lost = Fight({aus, jp}, &over);
  EXPECT_FALSE(over);
  EXPECT_GT(lost[0], 0);
  EXPECT_LE(lost[0], 9000);
  EXPECT_GT(lost[1], 0);
  EXPECT_LE(tanks[static_cast<size_t>(aus->Index)], 3);
  EXPECT_LE(guns[static_cast<size_t>(aus->Index)], 2);
  EXPECT_LE(tanks[static_cast<size_t>(jp->Index)], 2);
  // Fighting a day changes nobody: the caller applies the losses.
  EXPECT_EQ(aus->Strength, 9000);
}

TEST_F(OneDay, ARemnantOfAHundredMenFacingTwiceItsPowerIsLostWhole) {
  // The weak side's men stay 3,000 in all, split between a body and a probe, so every
  // probe size meets the same casualty rate and power ratio.
  g.Add(rabaul, Nations::AUSTRALIA, 20000, 0, 0, 12);
  Division* body = g.Add(rabaul, Nations::JAPAN, 0, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* probe = g.Add(rabaul, Nations::JAPAN, 0, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  std::vector<Division*> list(g.world.registry.dvn.begin(), g.world.registry.dvn.begin() + 3);
  int firstSpared = -1;
  for (int s = 60; s <= 400 && firstSpared < 0; s++) {
    probe->Strength = s;
    body->Strength = 3000 - s;
    const int lost = Fight(list)[2];
    ASSERT_GT(lost, 0);
    if (lost < s)
      firstSpared = s;
    else
      EXPECT_EQ(lost, s);
    if (lost < s) {
      // The first probe that is spared keeps 101 men: the cut is at 100 left, inclusive.
      EXPECT_EQ(s - lost, 101);
    }
  }
  EXPECT_GT(firstSpared, 101);
}

TEST_F(OneDay, TheStrongerSideNeverLosesARemnantWhole) {
  Division* small = g.Add(rabaul, Nations::AUSTRALIA, 60, 0, 0, 14);
  g.Add(rabaul, Nations::AUSTRALIA, 20000, 0, 0, 12);
  Division* jp = g.Add(rabaul, Nations::JAPAN, 3000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  const std::vector<int> lost = Fight({small, g.world.registry.dvn[1], jp});
  EXPECT_LT(lost[0], 60);
}

}  // namespace
}  // namespace ironstrait
