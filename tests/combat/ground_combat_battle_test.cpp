// A battle fought out day by day: the report it writes (byte for byte for a seeded fixture),
// where no battle is fought, a turn without days of fighting, divisions lost whole, a side
// without attack value, the damage the men lost do to the place, and the losses' way into
// the units and the casualty totals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "combat/ground_combat.h"
#include "platform/text_format.h"
#include "support/ground_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::GroundGame;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The whole report of the Milne Bay fixture at seed 7.
constexpr const char* GOLDEN_MILNE_BAY =
    "\n"
    "Weather in Milne Bay: Clear, 20°C.\n"
    "Air operations conducted with 98% effectiveness.\n"
    "\n"
    "Ground combat in Milne Bay: Axis assault.\n"
    "Terrain type: Jungle.\n"
    "Terrain modifiers: \n"
    "\tInfantry: -20%\n"
    "\tArmour: -60%\n"
    "\tArtillery: -30%\n"
    "\tDefences: +30%.\n"
    "Land area: 400 km².\n"
    "\tOvercrowding threshold: 12,000.\n"
    "Axis forces: 5,000 men, 30 guns.\n"
    "Axis combat effectiveness:\n"
    "\tMorale: -5%.\n"
    "\tExperience: +0%.\n"
    "\tEntrenchment: +0%.\n"
    "\tEquipment: +16%.\n"
    "\tAttacker: +0%.\n"
    "    Overall: +10%.\n"
    "Allied forces: 9,000 men, 10 tanks, 60 guns.\n"
    "Allied combat effectiveness:\n"
    "\tMorale: -5%.\n"
    "\tExperience: +0%.\n"
    "\tEntrenchment: +0%.\n"
    "\tEquipment: +26%.\n"
    "\tDefender: +80%.\n"
    "    Overall: +116%.\n"
    "Axis forces begin the attack...\n"
    "Axis losses in combat: 1,336 men, 3 guns.\n"
    "Allied losses in combat: 348 men.\n"
    "Combat damage to Milne Bay: 1%.\n";

// Milne Bay, August 1942 in spirit: an Australian garrison holds, a Japanese landing force
// attacks for three days.
struct MilneBay {
  explicit MilneBay(uint64_t seed = 7) : g(seed) {
    bay = g.Place("Milne Bay", Teams::ALLIED, Nations::AUSTRALIA);
    g.terrain.Name = "Jungle";
    g.terrain.InfantryEffectiveness = 0.8f;
    g.terrain.ArmourEffectiveness = 0.4f;
    g.terrain.GunEffectiveness = 0.7f;
    g.terrain.Defence = 1.3f;
    g.terrain.Mobility = 0.6f;
    g.Begin();
    g.game.TimeIncrement = 3;
    aussies = g.Add(bay, Nations::AUSTRALIA, 9000, 10, 60, 12, "7th Brigade Group");
    landing = g.Add(bay, Nations::JAPAN, 5000, 0, 30, 3, "Kure 5th SNLF");
  }
  GroundGame g;
  Location* bay = nullptr;
  Division* aussies = nullptr;
  Division* landing = nullptr;
};

TEST(GroundBattle, ASeededBattleWritesTheSameReportEveryTime) {
  // One fixture at a time: each starts the game's statics afresh.
  struct Outcome {
    std::string log;
    int aussies, landing;
  };
  auto fight = [] {
    MilneBay m;
    m.g.Resolve();
    EXPECT_TRUE(m.g.Report(m.bay).Interesting);
    return Outcome{m.g.Report(m.bay).GetLog(), m.aussies->Strength, m.landing->Strength};
  };
  const Outcome first = fight();
  const Outcome second = fight();
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.aussies, second.aussies);
  EXPECT_EQ(first.landing, second.landing);
  EXPECT_EQ(first.log, GOLDEN_MILNE_BAY);
}

TEST(GroundBattle, TheMenLostDamageThePlace) {
  MilneBay m;
  m.bay->Size = 9;
  m.g.game.TimeIncrement = 6;
  m.g.Resolve();
  const AAR& report = m.g.Report(m.bay);
  ASSERT_EQ(report.InfantryPOWs, (std::array<int, 2>{0, 0}));
  const int men = report.InfantryLosses[0] + report.InfantryLosses[1];
  const float d = static_cast<float>(men) / 2400.0f;
  ASSERT_GE(d, 1.5f);  // enough to show a whole percent
  // The line shows the men lost over 2,400; the place takes that scaled by its size.
  EXPECT_TRUE(
      Contains(report.GetLog(), "Combat damage to Milne Bay: " + TextFormat::N0(d) + "%.\n"));
  EXPECT_FLOAT_EQ(m.bay->Damage, d * 100.0f / 10.0f);
}

TEST(GroundBattle, LossesReachTheDivisionsReportAndTotals) {
  MilneBay m;
  m.g.Resolve();
  const AAR& report = m.g.Report(m.bay);
  EXPECT_EQ(report.InfantryLosses[Teams::ALLIED], 9000 - m.aussies->Strength);
  EXPECT_EQ(report.InfantryLosses[Teams::AXIS], 5000 - m.landing->Strength);
  EXPECT_EQ(report.GunLosses[Teams::AXIS], 30 - m.landing->Guns);
  const int axis = (5000 - m.landing->Strength) + (30 - m.landing->Guns);
  EXPECT_EQ(m.g.game.GroundCasualties[Teams::AXIS], axis);
  EXPECT_EQ(m.g.game.TotalCasualties[Teams::AXIS], axis);
  ASSERT_EQ(report.InvolvedDivision.size(), 2u);
  const ActionDisplayDivision& defender = *report.InvolvedDivision[0];
  EXPECT_EQ(defender.Role, ActionDisplayDivision::ROLE_DEFENDING);
  EXPECT_EQ(defender.Strength, 9000);  // the snapshot of the first day
  EXPECT_EQ(defender.Losses_Men, 9000 - m.aussies->Strength);
  EXPECT_EQ(report.InvolvedDivision[1]->Role, ActionDisplayDivision::ROLE_ATTACKING);
  EXPECT_TRUE(report.NationInvolved[Nations::JAPAN]);
  EXPECT_TRUE(report.NationInvolved[Nations::AUSTRALIA]);
  EXPECT_EQ(report.HistoryString, std::vector<std::string>{"Axis troops attack Allied forces"});
}

TEST(GroundBattle, GroundLossesAreTakenFromTheDivisionAndAddedToTheTotals) {
  GroundGame g;
  Location* l = g.Place("Lae", Teams::AXIS, Nations::JAPAN);
  g.Begin();
  Division* d = g.Add(l, Nations::JAPAN, 5000, 10, 20, GroundGame::JAPANESE_INFANTRY_ROW);
  g.game.AddGroundLosses(d, 1200, 4, 6, 700);
  g.game.AddGroundLosses(nullptr, 100, 1, 1, 1);
  EXPECT_EQ(d->Strength, 3800);
  EXPECT_EQ(d->Armour, 6);
  EXPECT_EQ(d->Guns, 14);
  EXPECT_EQ(g.game.TotalCasualties, (std::array<int, 2>{1200 + 12 + 6, 0}));
  EXPECT_EQ(g.game.GroundCasualties, (std::array<int, 2>{1218, 0}));
  EXPECT_EQ(g.game.TankCasualties, (std::array<int, 2>{4, 0}));
  EXPECT_EQ(g.game.PoWCasualties, (std::array<int, 2>{700, 0}));
}

TEST(GroundBattle, WithoutDaysOfFightingOnlyTheHeaderAndSummaryAreWritten) {
  MilneBay m;
  m.g.game.TimeIncrement = 0;
  m.g.Resolve();
  const AAR& report = m.g.Report(m.bay);
  const std::string log = report.GetLog();
  EXPECT_TRUE(Contains(log,
                       "Axis forces begin the attack...\n"
                       "Axis losses in combat: None.\n"
                       "Allied losses in combat: None.\n"
                       "Combat damage to Milne Bay: 0%.\n"));
  EXPECT_FALSE(Contains(log, "The battle concludes."));
  EXPECT_EQ(m.aussies->Strength, 9000);
  EXPECT_EQ(m.landing->Strength, 5000);
  EXPECT_FALSE(report.Interesting);
  EXPECT_TRUE(report.InvolvedDivision.empty());
  EXPECT_EQ(m.bay->Damage, 0);
}

TEST(GroundBattle, ADivisionLosingAllItsMenIsOverrunOrWipedOut) {
  struct Case {
    int holder;  // the side holding the place; the small division is Allied
    const char* line;
  };
  const Case cases[] = {
      {Teams::ALLIED, "Ghost Battalion is overrun after 0 days.\n"},
      {Teams::AXIS, "Ghost Battalion is wiped out after 0 days.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    GroundGame g;
    Location* l = g.Place("Rabaul", c.holder, Nations::AUSTRALIA);
    g.Begin();
    g.Add(l, Nations::JAPAN, 20000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
    Division* small = g.Add(l, Nations::AUSTRALIA, 110, 0, 0, 14, "Ghost Battalion");
    small->Morale = 0;  // would break on a later day, had it survived
    g.Resolve();
    const std::string log = g.Report(l).GetLog();
    EXPECT_TRUE(Contains(log, c.line));
    EXPECT_EQ(small->Strength, 0);
    EXPECT_FALSE(Contains(log, "retreats"));
    EXPECT_FALSE(Contains(log, "surrenders"));
    // The next day finds no Allied men left.
    EXPECT_TRUE(Contains(log, "The battle concludes.\n"));
    EXPECT_TRUE(Contains(log, "Allied losses in combat: 110 men.\n"));
  }
}

TEST(GroundBattle, ASideWithoutAttackValueEndsTheBattleWithoutLosses) {
  // Experience -20 makes the attack value 0, below it negative; not a number is a corrupt
  // division. None of them may divide the vulnerability or reach a casualty count.
  for (float experience : {-20.0f, -50.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(experience);
    MilneBay m;
    m.landing->Experience = experience;
    m.g.Resolve();
    const AAR& report = m.g.Report(m.bay);
    const std::string log = report.GetLog();
    EXPECT_TRUE(Contains(log, "Axis forces begin the attack...\nThe battle concludes.\n"));
    EXPECT_EQ(m.aussies->Strength, 9000);
    EXPECT_EQ(m.landing->Strength, 5000);
    EXPECT_EQ(m.landing->Guns, 30);
    EXPECT_FALSE(report.Interesting);
    // The checks of that day still ran: both divisions are in the replay, without losses.
    ASSERT_EQ(report.InvolvedDivision.size(), 2u);
    EXPECT_EQ(report.InvolvedDivision[1]->Losses_Men, 0);
  }
}

TEST(GroundBattle, AnOvercrowdedSideIsNamedInTheHeader) {
  MilneBay m;
  m.bay->LandArea = 0;  // room for 2,000 men
  m.g.game.TimeIncrement = 0;
  m.g.Resolve();
  const std::string log = m.g.Report(m.bay).GetLog();
  EXPECT_TRUE(Contains(log, "\tOvercrowding threshold: 2,000.\n"));
  EXPECT_TRUE(Contains(log, "Axis forces are overcrowded; casualty rate increased by +0%.\n"));
  EXPECT_TRUE(Contains(log, "Allied forces are overcrowded; casualty rate increased by +1%.\n"));
}

TEST(GroundBattle, SnowChangesTheTerrainLinesButNotTheDefenceOfTheDay) {
  MilneBay m;
  m.bay->SnowCovered = true;
  m.g.terrain.InfantryEffectiveness_Snow = 0.5f;
  m.g.terrain.Defence_Snow = 2.0f;
  m.g.game.TimeIncrement = 0;
  m.g.Resolve();
  const std::string log = m.g.Report(m.bay).GetLog();
  EXPECT_TRUE(Contains(log, "Terrain type: Jungle (snow covered).\n"));
  EXPECT_TRUE(Contains(log, "\tInfantry: -50%\n"));
  EXPECT_TRUE(Contains(log, "\tDefences: +100%.\n"));
}

}  // namespace
}  // namespace ironstrait
