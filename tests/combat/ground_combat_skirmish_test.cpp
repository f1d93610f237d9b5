// The quieter parts of the land phase: Nationalists and Communists skirmishing where no Axis
// troops stand, the intelligence every division's presence gives its side, and digging in
// (only idle divisions on their own side's ground, by the campaign's turn length).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/ground_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"

namespace ironstrait {
namespace {

using testing::GroundGame;

constexpr int NATIONALIST_ROW = 23;
constexpr int COMMUNIST_ROW = 25;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class Skirmish : public ::testing::Test {
 protected:
  void SetUp() override {
    yanan = g.Place("Yan'an", Teams::ALLIED, Nations::COMMUNIST_CHINA);
    g.Begin();
  }
  GroundGame g;
  Location* yanan = nullptr;
};

TEST_F(Skirmish, EachSideLosesADrawnShareOfTheOthersMen) {
  Division* kmt =
      g.Add(yanan, Nations::REPUBLIC_OF_CHINA, 9000, 0, 0, NATIONALIST_ROW, "22nd Army");
  Division* red =
      g.Add(yanan, Nations::COMMUNIST_CHINA, 2000, 0, 0, COMMUNIST_ROW, "8th Route Army");
  const float kmtMorale = kmt->Morale;
  Random::Script({0.12, 0.09});  // the largest shares each side can draw
  g.Resolve();
  // The strengths the shares apply to are those before either side's losses.
  EXPECT_EQ(kmt->Strength, 9000 - 240);
  EXPECT_EQ(red->Strength, 2000 - 810);
  const AAR& report = g.Report(yanan);
  EXPECT_TRUE(Contains(report.GetLog(),
                       "\n22nd Army loses 240 men in skirmishes with Communist troops.\n"
                       "8th Route Army loses 810 men in skirmishes with Nationalist troops.\n"));
  EXPECT_EQ(report.InfantryLosses[Teams::ALLIED], 1050);
  EXPECT_TRUE(report.Interesting);
  EXPECT_LT(kmt->Morale, kmtMorale);
  EXPECT_EQ(report.HistoryString,
            std::vector<std::string>{"Nationalist and Communist troops skirmish over territory"});
  ASSERT_EQ(report.InvolvedDivision.size(), 2u);
  EXPECT_EQ(report.InvolvedDivision[0]->Role, ActionDisplayDivision::ROLE_SKIRMISHING);
  EXPECT_EQ(g.game.GroundCasualties[Teams::ALLIED], 1050);
}

TEST_F(Skirmish, NoDivisionLosesMoreThanHalfItsMen) {
  Division* small = g.Add(yanan, Nations::REPUBLIC_OF_CHINA, 301, 0, 0, NATIONALIST_ROW, "Sm");
  Division* empty = g.Add(yanan, Nations::COMMUNIST_CHINA, 0, 0, 0, COMMUNIST_ROW, "Empty");
  g.Add(yanan, Nations::COMMUNIST_CHINA, 8000, 0, 0, COMMUNIST_ROW);
  Random::Script({0.12, 0.09, 0.01});
  g.Resolve();
  EXPECT_EQ(small->Strength, 301 - 150);
  EXPECT_EQ(empty->Strength, 0);
  // A division without men still gets its line.
  EXPECT_TRUE(Contains(g.Report(yanan).GetLog(),
                       "Empty loses 0 men in skirmishes with Nationalist troops.\n"));
}

TEST_F(Skirmish, AxisTroopsTurnItIntoABattle) {
  g.Add(yanan, Nations::REPUBLIC_OF_CHINA, 9000, 0, 0, NATIONALIST_ROW);
  g.Add(yanan, Nations::COMMUNIST_CHINA, 2000, 0, 0, COMMUNIST_ROW);
  g.Add(yanan, Nations::JAPAN, 100, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  g.Resolve();
  const AAR& report = g.Report(yanan);
  EXPECT_TRUE(Contains(report.GetLog(), "Ground combat in Yan'an: "));
  EXPECT_FALSE(Contains(report.GetLog(), "skirmishes"));
  EXPECT_EQ(report.HistoryString.front(), Teams::GetDescriptor(Teams::AXIS) + " troops attack " +
                                              Teams::GetDescriptor(Teams::ALLIED) + " forces");
}

TEST(LandPhase, EveryDivisionTellsItsSideAboutWhereItStands) {
  GroundGame g;
  Location* rangoon = g.Place("Rangoon", Teams::ALLIED, Nations::BRITAIN);
  Location* bay = g.world.Sea("Bay of Bengal");
  g.Begin();
  const float allied = rangoon->IntelLevel[Teams::ALLIED];
  const float axisAtSea = bay->IntelLevel[Teams::AXIS];
  g.Add(rangoon, Nations::BRITAIN, 3000, 0, 0, 10);
  g.Add(rangoon, Nations::BRITAIN, 3000, 0, 0, 10);
  g.Add(bay, Nations::JAPAN, 5000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  g.Resolve();
  EXPECT_EQ(rangoon->IntelLevel[Teams::ALLIED], allied + 60);
  EXPECT_EQ(bay->IntelLevel[Teams::AXIS], axisAtSea + 30);  // at sea too
  // Men at sea are not present anywhere.
  EXPECT_EQ(g.game.ForcesPresent[Teams::AXIS][static_cast<size_t>(bay->LocationManagerIndex)], 0);
  EXPECT_EQ(g.game.ForcesPresent[Teams::ALLIED][static_cast<size_t>(rangoon->LocationManagerIndex)],
            6000);
  EXPECT_TRUE(g.Report(rangoon).HistoryString.empty());  // one side alone: no battle, no line
  EXPECT_EQ(g.Report(rangoon).GetLog().find("Ground combat"), std::string::npos);
}

TEST(LandPhase, OnlyIdleDivisionsOnTheirOwnGroundDigIn) {
  GroundGame g;
  Location* own = g.Place("Imphal", Teams::ALLIED, Nations::BRITAIN);
  Location* enemy = g.Place("Tamu", Teams::AXIS, Nations::BRITAIN);
  Location* sea = g.world.Sea("Bay of Bengal");
  g.Begin();
  g.world.victory.TimeIncrement = 3;  // the campaign's turn length, not the days of fighting
  g.game.TimeIncrement = 1;
  Division* idle = g.Add(own, Nations::BRITAIN, 3000, 0, 0, 10);
  Division* ordered = g.Add(own, Nations::BRITAIN, 3000, 0, 0, 10);
  Division* forward = g.Add(enemy, Nations::BRITAIN, 3000, 0, 0, 10);
  Division* shipped = g.Add(sea, Nations::BRITAIN, 3000, 0, 0, 10);
  Division* deep = g.Add(own, Nations::BRITAIN, 3000, 0, 0, 10);
  Order order;
  ordered->Order = &order;
  for (Division* d : {idle, ordered, forward, shipped}) d->Entrenchment = 50;
  deep->Entrenchment = 99.5f;
  Random::Script({1, 1, 0.3});  // idle: three increments of 0.3 to 1 each
  g.Resolve();
  EXPECT_FLOAT_EQ(idle->Entrenchment, 52.3f);
  EXPECT_EQ(ordered->Entrenchment, 0);
  EXPECT_EQ(forward->Entrenchment, 0);
  EXPECT_EQ(shipped->Entrenchment, 0);
  EXPECT_LE(deep->Entrenchment, 100);
  EXPECT_GE(deep->Entrenchment, 100);
}

TEST(LandPhase, BrokenRecordsAreLeftOutWithAWarning) {
  GroundGame g;
  Location* lae = g.Place("Lae", Teams::ALLIED, Nations::AUSTRALIA);
  Location* salamaua = g.Place("Salamaua", Teams::ALLIED, Nations::AUSTRALIA);
  g.Begin();
  salamaua->Team = 7;  // a loaded file's side that is neither
  Location stray = testing::LandLocation("Nowhere", 0);
  stray.LocationManagerIndex = lae->LocationManagerIndex;  // an index that is not its own
  Division* good = g.Add(lae, Nations::AUSTRALIA, 3000, 0, 0, 14);
  Division* lost = g.Add(&stray, Nations::JAPAN, 3000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* sideless = g.Add(lae, Nations::JAPAN, 3000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  sideless->Team = 4;
  Division* untyped = g.Add(lae, Nations::JAPAN, 3000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  untyped->Type = nullptr;
  g.Add(salamaua, Nations::AUSTRALIA, 3000, 0, 0, 14);
  g.Add(salamaua, Nations::JAPAN, 3000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  LogCapture log;
  g.Resolve();
  // None of the Japanese divisions can fight at Lae, and Salamaua has no holder to attack.
  EXPECT_EQ(good->Strength, 3000);
  EXPECT_EQ(lost->Strength, 3000);
  EXPECT_EQ(g.game.ForcesPresent[Teams::AXIS][static_cast<size_t>(lae->LocationManagerIndex)], 0);
  EXPECT_EQ(g.Report(lae).GetLog().find("Ground combat"), std::string::npos);
  EXPECT_EQ(g.Report(salamaua).GetLog().find("Ground combat"), std::string::npos);
  EXPECT_EQ(log.CountPrefix("Ground combat: division "), 3);
  EXPECT_EQ(log.Count("Ground combat: Salamaua is held by no side; no battle fought"), 1);
}

}  // namespace
}  // namespace ironstrait
