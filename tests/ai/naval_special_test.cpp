// The computer's task forces of special kinds: minelayers mine the enemy's or their own
// waters by their side's draw, minesweepers sail where mines have struck; submarines hunt
// convoys (the Axis only one turn in ten), midget-submarine carriers launch their boats, the
// first submarine group idle where enemy merchants sail attacks them there and ends the step;
// oilers sail to the task forces short of supply, met where they are going.
#include <gtest/gtest.h>

#include <vector>

#include "fleet_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using namespace testing::fleet;

// The side's draw decides whose waters a minelayer mines: the Allies the enemy's below 50,
// the Axis at 29 or below; only places without enemy ships, never an ocean.
TEST(SeaMinelaying, TheSidesDrawPicksTheWaters) {
  struct Case {
    const char* why;
    int aiTeam;
    double draw;
    bool enemyWaters;
    bool earlierOrder = false;  // replaced all the same
  };
  const Case cases[] = {
      {"Allies, 49", AL, 49, true},
      {"Allies, 50", AL, 50, false},
      {"Axis, 29", AX, 29, true},
      {"Axis, 30", AX, 30, false},
      {"Axis, 30, over an earlier order", AX, 30, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(c.aiTeam);
    const int foe = Utilities::OtherTeam(c.aiTeam);
    const int nation = c.aiTeam == AX ? Nations::JAPAN : Nations::US;
    const int foeNation = c.aiTeam == AX ? Nations::US : Nations::JAPAN;
    Location* guarded = g.Land("Guarded", 0, 0, c.aiTeam, nation);
    Location* home = g.Land("Home", 300, 0, c.aiTeam, nation);
    Location* sea = g.Sea("Sea", 600, 0);
    sea->Team = foe;
    Location* theirs = g.Land("Theirs", 900, 0, foe, foeNation);
    WarshipType* layer = g.Class({.Class = WarshipType::MINELAYER, .Mines = 50});
    TaskForce* t = g.Fleet("Minelayers", home, nation, {layer});
    g.Begin();
    g.ai.Historical = false;
    g.EnemyShips(guarded, 100);
    if (c.earlierOrder) {
      ASSERT_TRUE(g.game.AddOrder(t, theirs, Order::ORDER_BOMBARD).Success);
    }
    // The mistake draw, the side's draw, then the list's draw: its second entry, past the
    // enemy's ocean (a one-entry list takes its only one).
    Random::Script({NO_MISTAKE, c.draw, 1});
    LogCapture log;
    g.ai.SeaMinelaying();
    const Location* target = c.enemyWaters ? theirs : home;
    EXPECT_EQ(FleetAIGame::TargetOf(t), target);
    EXPECT_EQ(FleetAIGame::CodeOf(t), Order::ORDER_LAY_MINES_SEA);
    EXPECT_EQ(log.Count("Minelayers moving to deploy minefield at " + target->Name), 1);
  }
}

// Minesweepers go to own waters where mines have struck and no enemy ships lie, replacing
// an earlier order; a mistake, or no such place, leaves them be.
TEST(Minesweeping, OwnWatersWhereMinesStruck) {
  struct Case {
    const char* why;
    float threat;
    double mistakeDraw;
    bool sweeps;
  };
  const Case cases[] = {
      {"mines struck", 10, NO_MISTAKE, true},
      {"no mines", 0, NO_MISTAKE, false},
      {"a mistake", 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* mined = g.Land("Kavieng", 300, 0, AX, Nations::JAPAN);
    Location* contested = g.Land("Buka", 600, 0, AX, Nations::JAPAN);
    Location* elsewhere = g.Land("Buna", 900, 0, AL, Nations::AUSTRALIA);
    WarshipType* sweeper = g.Class({.Class = WarshipType::MINESWEEPER});
    TaskForce* t = g.Fleet("Sweepers", home, Nations::JAPAN, {sweeper});
    g.Begin();
    g.ai.Historical = false;
    g.ai.SetDifficulty(AI::EASY);
    mined->MineThreat[AX] = c.threat;
    contested->MineThreat[AX] = 10;
    g.EnemyShips(contested, 100);
    ASSERT_TRUE(g.game.AddOrder(t, elsewhere, Order::ORDER_BOMBARD).Success);
    Random::Script({c.mistakeDraw, 0});
    g.ai.Minesweeping();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.sweeps ? mined : elsewhere);
  }
}

// Convoy attacks: which task forces hunt, by side and draw; midget-submarine carriers launch
// their boats at 49 or below, otherwise they too attack with what they have.
TEST(ConvoyAttacks, WhoHuntsAndHow) {
  struct Case {
    const char* why;
    int aiTeam;
    bool submarines;
    int midgets;
    double sideDraw;
    double launchDraw;
    int code;
  };
  const int C = Order::ORDER_CONVOYATTACK, M = Order::ORDER_MIDGET_SUB_ATTACK;
  const Case cases[] = {
      {"Allied submarines, 49", AL, true, 0, 49, 0, C},
      {"Allied submarines, 50", AL, true, 0, 50, 0, 0},
      {"Axis submarines, 9", AX, true, 0, 9, 0, C},
      {"Axis submarines, 10", AX, true, 0, 10, 0, 0},
      {"midget carrier launches", AX, false, 2, 0, 49, M},
      {"midget carrier attacks itself", AX, false, 2, 0, 50, C},
      {"surface ships never", AX, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(c.aiTeam);
    const int nation = c.aiTeam == AX ? Nations::JAPAN : Nations::US;
    const int foeNation = c.aiTeam == AX ? Nations::US : Nations::JAPAN;
    Location* home = g.Land("Home", 0, 0, c.aiTeam, nation);
    Location* theirs = g.Land("Theirs", 600, 0, Utilities::OtherTeam(c.aiTeam), foeNation);
    WarshipType* boat =
        g.Class({.Class = c.submarines ? WarshipType::SUBMARINE : WarshipType::SEAPLANE_TENDER,
                 .Submarine = c.submarines,
                 .MidgetSubmarines = c.midgets});
    TaskForce* t = g.Fleet("Flotilla", home, nation, {boat});
    g.Begin();
    g.ai.Historical = false;
    Random::Script({c.sideDraw, NO_MISTAKE, 0, c.launchDraw});
    g.ai.ConvoyAttacks();
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.code);
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.code ? theirs : nullptr);
  }
}

// The default convoy attack of idle submarine groups: where the enemy's merchants sail at
// sea or off a foreign coast, not off their own shore; the first group to take it ends the
// step for the groups after it.
TEST(SubmarineDefaultConvoyAttacks, TheFirstGroupEndsTheStep) {
  FleetAIGame g(AX);
  Location* own = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* sea = g.Sea("Coral Sea", 300, 0);
  Location* foreign = g.Land("Noumea", 600, 0, AL, Nations::FRANCE);
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
  WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER});
  TaskForce* atHome = g.Fleet("I-1", own, Nations::JAPAN, {sub});
  TaskForce* surface = g.Fleet("Cruisers", sea, Nations::JAPAN, {cruiser});
  TaskForce* atSea = g.Fleet("I-2", sea, Nations::JAPAN, {sub});
  TaskForce* later = g.Fleet("I-3", foreign, Nations::JAPAN, {sub});
  g.Begin();
  for (Location* l : {own, sea, foreign}) l->MerchantTraffic[AL] = 40;
  Random::Script(std::vector<double>(5, NO_MISTAKE));
  LogCapture log;
  g.ai.SubmarineDefaultConvoyAttacks();
  EXPECT_EQ(atHome->Order, nullptr);
  EXPECT_EQ(log.Count("I-1 not bothering to attack convoys at Truk"), 1);
  EXPECT_EQ(surface->Order, nullptr);
  EXPECT_EQ(FleetAIGame::TargetOf(atSea), sea);
  EXPECT_EQ(FleetAIGame::CodeOf(atSea), Order::ORDER_CONVOYATTACK);
  EXPECT_EQ(log.Count("I-2 defaults to attack convoys near Coral Sea"), 1);
  EXPECT_EQ(later->Order, nullptr);
  EXPECT_EQ(log.CountPrefix("I-3"), 0);
  // Two mistake draws: I-1's and I-2's.
  EXPECT_EQ(Random::ScriptedRemaining(), 3u);
}

// An Axis submarine group hunts convoys far afield only on a draw of 9 or below; one that
// misses it still takes the default attack where it lies, and one that hunts is passed over.
TEST(SubmarineDefaultConvoyAttacks, AnAxisGroupThatMissedTheHuntAttacksWhereItLies) {
  for (const double sideDraw : {10.0, 9.0}) {
    SCOPED_TRACE(sideDraw);
    FleetAIGame g(AX);
    g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Coral Sea", 300, 0);
    Location* noumea = g.Land("Noumea", 600, 0, AL, Nations::FRANCE);
    WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
    TaskForce* t = g.Fleet("I-2", sea, Nations::JAPAN, {sub});
    g.Begin();
    g.ai.Historical = false;
    sea->MerchantTraffic[AL] = 40;
    // The hunt: the side's draw, the mistake draw, the list's draw (its first place, the sea
    // the group lies in, is of the other side too: an ocean of the map's Allied team),
    // the midget draw. Then the default attack's mistake draw.
    Random::Script({sideDraw, NO_MISTAKE, 1, 99, NO_MISTAKE});
    g.ai.ConvoyAttacks();
    const bool hunted = sideDraw < 10;
    EXPECT_EQ(FleetAIGame::TargetOf(t), hunted ? noumea : nullptr);
    LogCapture log;
    g.ai.SubmarineDefaultConvoyAttacks();
    EXPECT_EQ(FleetAIGame::CodeOf(t), Order::ORDER_CONVOYATTACK);
    EXPECT_EQ(FleetAIGame::TargetOf(t), hunted ? noumea : sea);
    EXPECT_EQ(log.Count("I-2 defaults to attack convoys near Coral Sea"), hunted ? 0 : 1);
  }
}

// A mistake passes over one group only: the next group is still looked at.
TEST(SubmarineDefaultConvoyAttacks, AMistakeLeavesTheNextGroupItsAttack) {
  FleetAIGame g(AX);
  Location* sea = g.Sea("Coral Sea", 0, 0);
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
  TaskForce* first = g.Fleet("I-1", sea, Nations::JAPAN, {sub});
  TaskForce* second = g.Fleet("I-2", sea, Nations::JAPAN, {sub});
  g.Begin();
  g.ai.SetDifficulty(AI::EASY);
  sea->MerchantTraffic[AL] = 40;
  Random::Script({10, NO_MISTAKE});
  LogCapture log;
  g.ai.SubmarineDefaultConvoyAttacks();
  EXPECT_EQ(first->Order, nullptr);
  EXPECT_EQ(log.Count("AI makes mistake - I-1 receives no orders"), 1);
  EXPECT_EQ(FleetAIGame::TargetOf(second), sea);
  EXPECT_EQ(FleetAIGame::CodeOf(second), Order::ORDER_CONVOYATTACK);
}

// Open sea is hunting ground whichever side the map gives it: an Allied group attacks the
// enemy's merchants in an ocean of the Allied team, though not off its own shore.
TEST(SubmarineDefaultConvoyAttacks, AnOceanOfTheGroupsOwnSideIsOpenSea) {
  FleetAIGame g(AL);
  Location* own = g.Land("Brisbane", 0, 0, AL, Nations::AUSTRALIA);
  Location* sea = g.Sea("Coral Sea", 300, 0);
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
  TaskForce* ashore = g.Fleet("S-37", own, Nations::US, {sub});
  TaskForce* atSea = g.Fleet("S-38", sea, Nations::US, {sub});
  g.Begin();
  ASSERT_EQ(sea->Team, AL);
  for (Location* l : {own, sea}) l->MerchantTraffic[AX] = 40;
  Random::Script({NO_MISTAKE, NO_MISTAKE});
  LogCapture log;
  g.ai.SubmarineDefaultConvoyAttacks();
  EXPECT_EQ(ashore->Order, nullptr);
  EXPECT_EQ(log.Count("S-37 not bothering to attack convoys at Brisbane"), 1);
  EXPECT_EQ(FleetAIGame::TargetOf(atSea), sea);
  EXPECT_EQ(FleetAIGame::CodeOf(atSea), Order::ORDER_CONVOYATTACK);
  EXPECT_EQ(log.Count("S-38 defaults to attack convoys near Coral Sea"), 1);
}

// No traffic of the enemy where the group lies: it passes, and the next group is looked at.
TEST(SubmarineDefaultConvoyAttacks, NoTrafficNoAttack) {
  FleetAIGame g(AX);
  Location* sea = g.Sea("Coral Sea", 0, 0);
  Location* other = g.Sea("Tasman Sea", 300, 0);
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
  TaskForce* idle = g.Fleet("I-1", sea, Nations::JAPAN, {sub});
  TaskForce* hunter = g.Fleet("I-2", other, Nations::JAPAN, {sub});
  g.Begin();
  sea->MerchantTraffic = {40, 0};  // only own merchants
  other->MerchantTraffic = {0, 40};
  g.ai.SubmarineDefaultConvoyAttacks();
  EXPECT_EQ(idle->Order, nullptr);
  EXPECT_EQ(FleetAIGame::TargetOf(hunter), other);
}

// The special steps order only own task forces the human player does not command.
TEST(NavalSpecialSteps, NeverTheOtherSideOrThePlayers) {
  for (bool players : {false, true}) {
    SCOPED_TRACE(players ? "the player's own" : "the other side's");
    FleetAIGame g(AX);
    Location* home = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Coral Sea", 300, 0);
    Location* theirs = g.Land("Noumea", 600, 0, AL, Nations::FRANCE);
    const int nation = players ? Nations::THAILAND : Nations::US;
    if (players) {
      // The player commands Thailand on the computer's side.
      GameLogic::PlayerTeam = {AX, -1};
      GameLogic::PlayerNation = {Nations::THAILAND, -1};
    }
    WarshipType* all = g.Class(
        {.Class = WarshipType::SUBMARINE, .Submarine = true, .Mines = 20, .MidgetSubmarines = 1});
    WarshipType* sweeper = g.Class({.Class = WarshipType::MINESWEEPER});
    WarshipType* oiler = g.Class({.Class = WarshipType::OILER});
    TaskForce* a = g.Fleet("Boats", players ? home : theirs, nation, {all});
    TaskForce* b = g.Fleet("Sweepers", players ? home : theirs, nation, {sweeper, oiler});
    TaskForce* needy = g.Fleet("Needy", sea, Nations::JAPAN, {sweeper});
    needy->Ships.front()->SupplyLevel = 10;
    g.Begin();
    g.ai.Historical = false;
    home->MineThreat[AX] = 10;
    for (Location* l : {home, sea, theirs}) l->MerchantTraffic = {40, 40};
    Random::Script(std::vector<double>(50, 0));
    g.ai.SeaMinelaying();
    g.ai.Minesweeping();
    g.ai.ConvoyAttacks();
    g.ai.SubmarineDefaultConvoyAttacks();
    g.ai.OilersToTaskForcesShortOfSupply();
    EXPECT_EQ(a->Order, nullptr);
    EXPECT_EQ(b->Order, nullptr);
  }
}

// Oilers: every task force of the side below supply 50 is a call, the player's included; an
// oiler sails to one drawn (to where it is going when it has an order) and the call is
// served; a refused order uses up one of five tries; with no call the step orders nothing.
TEST(Oilers, ServeTheTaskForcesShortOfSupply) {
  struct Case {
    const char* why;
    float needySupply;
    bool needyUnderWay;
    bool needyUnreachable;  // every try refused
    const char* target;
  };
  const Case cases[] = {
      {"served where it lies", 30, false, false, "Coral Sea"},
      {"met where it is going", 30, true, false, "Noumea"},
      {"supply 50 is no call", 50, false, false, nullptr},
      {"five refused tries", 30, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Coral Sea", 1000, 0);
    Location* noumea = g.Land("Noumea", 1500, 0, AL, Nations::FRANCE);
    Location* lake = g.Land("Lake", 2000, 0, AX, Nations::JAPAN);
    lake->LandLocked = true;
    WarshipType* oilerClass = g.Class({.Class = WarshipType::OILER});
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER});
    TaskForce* oiler = g.Fleet("Oilers", home, Nations::JAPAN, {oilerClass});
    TaskForce* needy = g.Fleet("Needy", c.needyUnreachable ? lake : sea, Nations::JAPAN, {cruiser});
    needy->Ships.front()->SupplyLevel = c.needySupply;
    g.Begin();
    g.ai.Historical = false;
    if (c.needyUnderWay) {
      ASSERT_TRUE(g.game.AddOrder(needy, noumea, Order::ORDER_BOMBARD).Success);
    }
    Random::Script(std::vector<double>(6, 0));
    LogCapture log;
    g.ai.OilersToTaskForcesShortOfSupply();
    EXPECT_EQ(FleetAIGame::TargetOf(oiler), c.target ? g.map[c.target] : nullptr);
    if (c.target) {
      EXPECT_EQ(log.Count(std::string("Oilers is moving to resupply Needy at ") + c.target), 1);
    }
    const size_t tries = c.needySupply < 50 ? (c.needyUnreachable ? 5 : 1) : 0;
    EXPECT_EQ(Random::ScriptedRemaining(), 6 - tries);
  }
}

// Each call is served once: with two oilers and one call the second oiler stays; an oiler
// short of supply itself is served by staying where it is.
TEST(Oilers, EachCallIsServedOnce) {
  FleetAIGame g(AX);
  Location* home = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* sea = g.Sea("Coral Sea", 1000, 0);
  WarshipType* oilerClass = g.Class({.Class = WarshipType::OILER});
  WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER});
  TaskForce* first = g.Fleet("Oilers 1", home, Nations::JAPAN, {oilerClass});
  TaskForce* second = g.Fleet("Oilers 2", home, Nations::JAPAN, {oilerClass});
  TaskForce* needy = g.Fleet("Needy", sea, Nations::JAPAN, {cruiser});
  needy->Ships.front()->SupplyLevel = 20;
  g.Begin();
  g.ai.Historical = false;
  Random::Script({0, 0});
  g.ai.OilersToTaskForcesShortOfSupply();
  EXPECT_EQ(FleetAIGame::TargetOf(first), sea);
  EXPECT_EQ(second->Order, nullptr);
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);

  // An oiler that is its own call: the move to where it lies cancels its order and serves it.
  FleetAIGame h(AX);
  Location* port = h.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* target = h.Land("Rabaul", 500, 0, AX, Nations::JAPAN);
  WarshipType* tanker = h.Class({.Class = WarshipType::OILER});
  TaskForce* self = h.Fleet("Oilers", port, Nations::JAPAN, {tanker});
  self->Ships.front()->SupplyLevel = 20;
  h.Begin();
  h.ai.Historical = false;
  Random::Script({0});
  LogCapture log;
  h.ai.OilersToTaskForcesShortOfSupply();
  EXPECT_EQ(self->Order, nullptr);
  EXPECT_EQ(log.Count("Oilers is moving to resupply Oilers at Truk"), 1);
  (void)target;
}

}  // namespace
}  // namespace ironstrait
