// Broken divisions: none breaks on the first day; an attacker falls back to a friendly,
// enemy-free neighbour of a nation at war whenever it can, a holder only on a lucky draw;
// a division that cannot retreat surrenders whole (a Japanese one rarely, and is otherwise
// destroyed quietly or fights on); the history lines count the divisions that left.
//
// The random draws are scripted in the order the battle takes them: per day and per
// division in slot order, the experience draw, then, for a broken division from the second
// day on, the breaking draw and the draws of its retreat or surrender.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "support/ground_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

using testing::GroundGame;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

constexpr double KEEP = 50;    // an experience draw; its outcome does not matter here
constexpr double BREAKS = 24;  // the breaking draw above a morale of 0
constexpr double NOT_CHOSEN = 99;

// Kokoda is held by the Axis; its neighbour Port Moresby is Allied and free of Axis troops.
class Retreat : public ::testing::Test {
 protected:
  void SetUp() override {
    kokoda = g.Place("Kokoda", Teams::AXIS, Nations::JAPAN);
    moresby = g.Place("Port Moresby", Teams::ALLIED, Nations::AUSTRALIA);
    GroundGame::Road(kokoda, moresby);
    g.Begin();
  }
  GroundGame g;
  Location* kokoda = nullptr;
  Location* moresby = nullptr;
};

TEST_F(Retreat, NoDivisionBreaksOnTheFirstDay) {
  g.game.TimeIncrement = 1;
  g.Add(kokoda, Nations::JAPAN, 10000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* broken = g.Add(kokoda, Nations::US, 10000);
  broken->Morale = 0;
  Random::Script({KEEP, KEEP});  // only the experience draws come on day 0
  g.Resolve();
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  EXPECT_EQ(broken->Location, kokoda);
  EXPECT_GT(broken->Strength, 0);
  EXPECT_FALSE(Contains(g.Report(kokoda).GetLog(), "retreats"));
  EXPECT_FALSE(Contains(g.Report(kokoda).GetLog(), "surrenders"));
}

TEST_F(Retreat, ABrokenAttackerFallsBackWhereverItCan) {
  g.Add(kokoda, Nations::JAPAN, 10000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* broken = g.Add(kokoda, Nations::US, 10000, 0, 0, GroundGame::US_INFANTRY_ROW,
                           "32nd Infantry Division");
  broken->Morale = 0;
  // No draw decides whether an attacker may go; the neighbour not being chosen still leaves
  // it as the fallback.
  Random::Script({KEEP, KEEP, KEEP, KEEP, BREAKS, NOT_CHOSEN});
  g.Resolve();
  EXPECT_EQ(broken->Location, moresby);
  const AAR& report = g.Report(kokoda);
  EXPECT_TRUE(Contains(report.GetLog(), "32nd Infantry Division retreats to Port Moresby.\n"));
  // Its losses of the day still count where it fought.
  EXPECT_EQ(report.InfantryLosses[Teams::ALLIED], 10000 - broken->Strength);
  EXPECT_EQ(
      report.HistoryString,
      (std::vector<std::string>{Teams::GetDescriptor(Teams::ALLIED) + " troops attack " +
                                    Teams::GetDescriptor(Teams::AXIS) + " forces",
                                "1 " + Teams::GetDescriptor(Teams::ALLIED) + " unit retreats"}));
}

TEST_F(Retreat, TwoRetreatsAreCountedInOneHistoryLine) {
  g.Add(kokoda, Nations::JAPAN, 20000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* a = g.Add(kokoda, Nations::US, 8000);
  Division* b = g.Add(kokoda, Nations::US, 8000);
  a->Morale = b->Morale = 0;
  Random::Script({KEEP, KEEP, KEEP, KEEP, KEEP, BREAKS, NOT_CHOSEN, KEEP, BREAKS, 0});
  g.Resolve();
  EXPECT_EQ(a->Location, moresby);
  EXPECT_EQ(b->Location, moresby);
  EXPECT_EQ(g.Report(kokoda).HistoryString.back(),
            "2 " + Teams::GetDescriptor(Teams::ALLIED) + " units retreat");
}

TEST_F(Retreat, NeighboursThatDoNotQualifyLeaveOnlySurrender) {
  struct Case {
    const char* what;
    void (*spoil)(Location* neighbour, GroundGame& g);
  };
  const Case cases[] = {
      {"held by the enemy", [](Location* n, GroundGame&) { n->Team = Teams::AXIS; }},
      {"enemy troops there",
       [](Location* n, GroundGame& g) {
         g.Add(n, Nations::JAPAN, 500, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
       }},
      {"a neutral nation's",
       [](Location* n, GroundGame&) {
         Nations::DiplomaticStatus[static_cast<size_t>(n->Nationality)] =
             Nations::DIPLOMACY_NEUTRAL;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GroundGame game;
    Location* here = game.Place("Kokoda", Teams::AXIS, Nations::JAPAN);
    Location* there = game.Place("Port Moresby", Teams::ALLIED, Nations::AUSTRALIA);
    GroundGame::Road(here, there);
    game.Begin();
    game.Add(here, Nations::JAPAN, 10000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
    Division* broken = game.Add(here, Nations::US, 10000);
    broken->Morale = 0;
    c.spoil(there, game);
    Random::Script({KEEP, KEEP, KEEP, KEEP, BREAKS});
    game.Resolve();
    EXPECT_EQ(broken->Location, here);
    EXPECT_EQ(broken->Strength, 0);
    EXPECT_TRUE(Contains(game.Report(here).GetLog(), " surrenders after 1 days; "));
  }
}

TEST_F(Retreat, ABrokenHolderNeedsADrawOfAtMost59ForEachNeighbour) {
  struct Case {
    double draw;
    bool retreats;
  };
  for (const Case c : {Case{59, true}, Case{60, false}}) {
    SCOPED_TRACE(c.draw);
    GroundGame game;
    Location* buna = game.Place("Buna", Teams::ALLIED, Nations::AUSTRALIA);
    Location* gona = game.Place("Gona", Teams::ALLIED, Nations::AUSTRALIA);
    GroundGame::Road(buna, gona);
    game.Begin();
    Division* holder = game.Add(buna, Nations::US, 10000);
    game.Add(buna, Nations::JAPAN, 10000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
    holder->Morale = 0;
    if (c.retreats)
      Random::Script({KEEP, KEEP, KEEP, BREAKS, c.draw, NOT_CHOSEN, KEEP});
    else
      Random::Script({KEEP, KEEP, KEEP, BREAKS, c.draw, KEEP});
    game.Resolve();
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
    EXPECT_EQ(holder->Location, c.retreats ? gona : buna);
    EXPECT_EQ(holder->Strength == 0, !c.retreats);  // no way out: it surrenders
  }
}

TEST_F(Retreat, ADivisionThatCannotMoveSurrendersWhole) {
  g.Add(kokoda, Nations::JAPAN, 12000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW);
  Division* fort =
      g.Add(kokoda, Nations::US, 10000, 20, 40, GroundGame::US_INFANTRY_ROW, "Fort Garrison");
  fort->Type = &g.immobile;
  fort->Morale = 0;
  Random::Script({KEEP, KEEP, KEEP, KEEP, BREAKS});
  g.Resolve();
  EXPECT_EQ(fort->Location, kokoda);
  EXPECT_EQ(fort->Strength, 0);
  EXPECT_EQ(fort->Armour, 0);
  EXPECT_EQ(fort->Guns, 0);

  const AAR& report = g.Report(kokoda);
  const int prisoners = report.InfantryPOWs[Teams::ALLIED];
  EXPECT_GT(prisoners, 0);
  EXPECT_EQ(report.InfantryLosses[Teams::ALLIED], 10000);
  EXPECT_EQ(report.ArmourLosses[Teams::ALLIED], 20);
  EXPECT_EQ(report.GunLosses[Teams::ALLIED], 40);
  EXPECT_EQ(g.game.PoWCasualties[Teams::ALLIED], prisoners);
  const std::string log = report.GetLog();
  EXPECT_TRUE(Contains(log, "Fort Garrison surrenders after 1 days; " + TextFormat::N0(prisoners) +
                                " men taken prisoner.\n"));
  // The summary counts the men lost in the fighting and the prisoners apart.
  EXPECT_TRUE(Contains(log, ". " + TextFormat::N0(prisoners) + " men taken prisoner.\n"));
  EXPECT_FALSE(Contains(g.Report(kokoda).GetLog(), "retreats"));
}

TEST_F(Retreat, AJapaneseDivisionRarelySurrenders) {
  struct Case {
    const char* what;
    std::vector<double> draws;  // the surrender draw, then the last-stand draw
    bool surrenders, destroyed;
  };
  const Case cases[] = {
      {"one in a hundred surrenders", {0}, true, false},
      {"destroyed to the last man", {1, 29}, false, true},
      {"fights on", {1, 30}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GroundGame game;
    Location* buna = game.Place("Buna", Teams::ALLIED, Nations::AUSTRALIA);  // no neighbours
    game.Begin();
    game.Add(buna, Nations::AUSTRALIA, 12000, 0, 0, 12);
    Division* jp = game.Add(buna, Nations::JAPAN, 10000, 0, 0, GroundGame::JAPANESE_INFANTRY_ROW,
                            "Nankai Detachment");
    jp->Morale = 0;
    std::vector<double> script{KEEP, KEEP, KEEP, KEEP, BREAKS};
    script.insert(script.end(), c.draws.begin(), c.draws.end());
    Random::Script(script);
    LogCapture log;
    game.Resolve();
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
    const AAR& report = game.Report(buna);
    EXPECT_EQ(Contains(report.GetLog(), "Nankai Detachment surrenders after 1 days"), c.surrenders);
    EXPECT_EQ(log.CountPrefix("Nankai Detachment quietly destroyed at Buna, "),
              c.destroyed ? 1 : 0);
    EXPECT_EQ(jp->Strength == 0, c.surrenders || c.destroyed);
    EXPECT_EQ(report.InfantryPOWs[Teams::AXIS] > 0, c.surrenders);
    if (c.destroyed) {
      // The last stand is no surrender: every man counts as lost in the fighting.
      EXPECT_EQ(report.InfantryLosses[Teams::AXIS], 10000);
      EXPECT_TRUE(Contains(report.GetLog(), "Axis losses in combat: 10,000 men.\n"));
    }
  }
}

}  // namespace
}  // namespace ironstrait
