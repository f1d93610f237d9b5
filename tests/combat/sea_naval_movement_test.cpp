// Task forces sail along their paths: a one-leg move always arrives, the first enemy-held
// waters of a longer path stop it, the sea-defence grid is the one of the phase's start,
// midget submarines launch from wherever the carrier ends, naval presence lifts
// intelligence, and a sunk ship costs its team sailors.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/random.h"
#include "support/sea_game.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::SeaGame;
using testing::ShipClass;

// Truk (Axis), two sea areas, Tulagi (Allied), in a line; a destroyer class of each side.
struct Theatre {
  SeaGame g;
  Location* truk = nullptr;
  Location* seaA = nullptr;
  Location* seaB = nullptr;
  Location* tulagi = nullptr;
  WarshipType* axisDD = nullptr;
  WarshipType* alliedDD = nullptr;

  Theatre() {
    truk = g.Land("Truk", Nations::JAPAN, Teams::AXIS);
    seaA = g.Sea("Sea A");
    seaB = g.Sea("Sea B");
    tulagi = g.Land("Tulagi", Nations::BRITAIN, Teams::ALLIED);
    g.Begin();
    axisDD = g.Class({});
    alliedDD = g.Class({.Nationality = Nations::US});
  }

  void Sail() {
    g.Phase().BuildSeaDefences();
    g.Phase().MoveTaskForces();
  }
};

class NavalMovement : public ::testing::Test, public Theatre {};

TEST(NavalMoves, OneLegMoveReachesDefendedTarget) {
  // Without a path, and with the two ends only.
  for (bool withPath : {false, true}) {
    SCOPED_TRACE(withPath);
    Theatre w;
    std::vector<Location*> path;
    if (withPath) path = {w.truk, w.tulagi};
    w.g.Fleet(w.tulagi, Nations::US, {w.alliedDD}, "Defenders");
    TaskForce* t = w.g.Fleet(w.truk, Nations::JAPAN, {w.axisDD}, "Striking Force");
    w.g.Give(t, w.tulagi, Order::ORDER_MOVE_SEA, path);
    w.Sail();
    EXPECT_EQ(t->Location, w.tulagi);
    EXPECT_EQ(t->Order->Termination, nullptr);
    EXPECT_EQ(testing::CountLines(w.g.Report(w.truk), "Striking Force leaves Truk."), 1);
    EXPECT_EQ(testing::CountLines(w.g.Report(w.tulagi), "Striking Force moves to Tulagi."), 1);
  }
}

// Each order type that sails says why it came.
TEST(NavalMoves, ArrivalLineNamesThePurpose) {
  struct Case {
    int type;
    std::string line;
  };
  const Case cases[] = {
      {Order::ORDER_MOVE_SEA, "F moves to Tulagi."},
      {Order::ORDER_BOMBARD, "F moves to Tulagi to perform naval bombardment."},
      {Order::ORDER_CONVOYATTACK, "F moves to Tulagi to attack merchant shipping."},
      {Order::ORDER_LAY_MINES_SEA, "F moves to Tulagi to lay minefield."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Theatre w;
    TaskForce* t = w.g.Fleet(w.truk, Nations::JAPAN, {w.axisDD}, "F");
    w.g.Give(t, w.tulagi, c.type, {w.truk, w.seaA, w.tulagi});
    w.Sail();
    EXPECT_EQ(t->Location, w.tulagi);
    EXPECT_EQ(testing::CountLines(w.g.Report(w.tulagi), c.line), 1);
  }
}

TEST(NavalMoves, StopsAtFirstEnemyWaters) {
  // Enemy fleets at both waters, or only at the second.
  for (bool defendA : {true, false}) {
    SCOPED_TRACE(defendA);
    Theatre w;
    if (defendA) w.g.Fleet(w.seaA, Nations::US, {w.alliedDD});
    w.g.Fleet(w.seaB, Nations::US, {w.alliedDD});
    TaskForce* t = w.g.Fleet(w.truk, Nations::JAPAN, {w.axisDD}, "Raiders");
    Squadron* aboard = w.g.NewSquadron(w.truk, Nations::JAPAN, Teams::AXIS);
    aboard->Carrier = t->Ships[0];
    w.g.registry.AddSquadron(aboard);
    Location* stop = defendA ? w.seaA : w.seaB;
    // The stopped force takes no mine hits there.
    stop->MinesPresent[Teams::ALLIED] = 400;
    w.g.Give(t, w.tulagi, Order::ORDER_CONVOYATTACK, {w.truk, w.seaA, w.seaB, w.tulagi});
    w.Sail();

    EXPECT_EQ(t->Location, stop);
    EXPECT_EQ(aboard->Location, stop);
    EXPECT_EQ(t->Order->Termination, stop);
    EXPECT_EQ(t->Order->Penultimate, defendA ? w.truk : w.seaA);
    EXPECT_EQ(w.seaA->IntelLevel[Teams::AXIS], 1);
    EXPECT_EQ(w.seaB->IntelLevel[Teams::AXIS], defendA ? 0 : 1);
    EXPECT_EQ(w.tulagi->IntelLevel[Teams::AXIS], 0);
    EXPECT_EQ(stop->MinesPresent[Teams::ALLIED], 400);
    const AAR& R = w.g.Report(stop);
    EXPECT_EQ(testing::CountLines(R,
                                  "Raiders was en route to Tulagi but encounters enemy task "
                                  "force near " +
                                      stop->Name + "."),
              1);
    EXPECT_TRUE(R.Interesting);
    EXPECT_EQ(testing::CountLines(w.g.Report(w.truk), "Raiders leaves Truk."), 1);
    EXPECT_EQ(w.g.Report(w.tulagi).GetLog().find("Raiders"), std::string::npos);
  }
}

// Waters count as defended only by fleets that stay: one ordered away defends nothing even
// before it sails, an empty one defends nothing, and one ordered to its own place defends
// it and still arrives there, minefield and all.
TEST_F(NavalMovement, SeaDefenceGridIsFixedBeforeAnyoneSails) {
  TaskForce* axis = g.Fleet(truk, Nations::JAPAN, {axisDD}, "Axis Force");
  g.Give(axis, tulagi, Order::ORDER_MOVE_SEA, {truk, seaA, seaB, tulagi});
  TaskForce* leaving = g.Fleet(seaA, Nations::US, {alliedDD}, "Leaving");
  g.Give(leaving, tulagi, Order::ORDER_MOVE_SEA, {seaA, seaB, tulagi});
  g.Fleet(seaB, Nations::US, {}, "Empty");
  TaskForce* staying = g.Fleet(tulagi, Nations::US, {alliedDD}, "Staying");
  g.Give(staying, tulagi, Order::ORDER_MOVE_SEA);
  tulagi->MinesPresent[Teams::AXIS] = 50;

  g.Phase().BuildSeaDefences();
  EXPECT_FALSE(g.Phase().Defended(seaA, Teams::ALLIED));
  EXPECT_FALSE(g.Phase().Defended(seaB, Teams::ALLIED));
  EXPECT_TRUE(g.Phase().Defended(tulagi, Teams::ALLIED));
  EXPECT_FALSE(g.Phase().Defended(truk, Teams::AXIS));

  g.Phase().MoveTaskForces();
  EXPECT_EQ(axis->Location, tulagi);
  const AAR& R = g.Report(tulagi);
  EXPECT_EQ(testing::CountLines(R, "Staying moves to Tulagi."), 1);
  EXPECT_EQ(R.GetLog().find("Staying leaves"), std::string::npos);
  // The minefield run records every force it visits.
  bool recorded = false;
  for (const auto& rec : R.InvolvedTaskForce) recorded |= rec->Index == staying->Index;
  EXPECT_TRUE(recorded);
}

TEST_F(NavalMovement, GridLogLines) {
  g.Fleet(seaA, Nations::US, {alliedDD});
  LogCapture log;
  g.Phase().BuildSeaDefences();
  EXPECT_EQ(log.Count("Sea Defences at Sea A: False, True"), 1);
  EXPECT_EQ(log.Count("Sea Defences at Truk: False, False"), 1);
}

// A carrier launches from wherever its move leaves it; without carrying ships no group is
// made, though the launch is reported.
TEST(NavalMoves, MidgetSubmarinesLaunchWhereTheCarrierEnds) {
  struct Case {
    bool blocked;
    bool carries;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.blocked << c.carries);
    Theatre w;
    WarshipType* carrier =
        w.g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true, .MidgetSubmarines = 2});
    if (c.blocked) w.g.Fleet(w.seaA, Nations::US, {w.alliedDD});
    TaskForce* t =
        w.g.Fleet(w.truk, Nations::JAPAN, {c.carries ? carrier : w.axisDD}, "I-16 Group");
    w.g.Give(t, w.tulagi, Order::ORDER_MIDGET_SUB_ATTACK, {w.truk, w.seaA, w.tulagi});
    Random::Script({1});  // the carrier's launch: 2 midget submarines
    w.Sail();
    Location* from = c.blocked ? w.seaA : w.truk;
    EXPECT_EQ(t->Location, from);
    EXPECT_EQ(testing::CountLines(w.g.Report(from),
                                  "I-16 Group launches midget submarine attack against Tulagi."),
              1);
    TaskForce* group = nullptr;
    for (TaskForce* x : w.g.registry.tf)
      if (x && x != t && x->Team == Teams::AXIS) group = x;
    if (!c.carries) {
      EXPECT_EQ(group, nullptr);
      continue;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->TotalShipCount(), 2);
    for (const Ship* s : group->Ships) EXPECT_EQ(s->Type->Class, WarshipType::MIDGET_SUBMARINE);
  }
}

TEST_F(NavalMovement, PresenceLiftsIntelligence) {
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
  g.Fleet(seaA, Nations::JAPAN, {axisDD, sub, sub});
  g.Fleet(seaB, Nations::JAPAN, {});
  g.Fleet(seaB, Nations::US, {alliedDD});
  g.Phase().AddNavalIntelligence();
  EXPECT_EQ(seaA->IntelLevel[Teams::AXIS], 12);
  EXPECT_EQ(seaB->IntelLevel[Teams::AXIS], 2);
  EXPECT_EQ(seaB->IntelLevel[Teams::ALLIED], 2);
}

// A submarine goes down with all hands; a surface ship loses a drawn part of its crew.
TEST_F(NavalMovement, SunkShipCostsSailors) {
  WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true, .Crew = 60});
  WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Crew = 800});
  TaskForce* t = g.Fleet(seaA, Nations::JAPAN, {sub, cruiser});
  Ship* s = t->Ships[0];
  Ship* c = t->Ships[1];
  g.game.AddSeaLoss(t, s);
  EXPECT_EQ(g.game.SailorCasualties[Teams::AXIS], 60);
  Random::Script({799});
  g.game.AddSeaLoss(t, c);
  EXPECT_EQ(g.game.SailorCasualties[Teams::AXIS], 60 + 799);
  EXPECT_EQ(g.game.TotalCasualties[Teams::AXIS], 60 + 799);
  EXPECT_EQ(g.game.ShipCasualties[Teams::AXIS], 2);
  g.game.AddSeaLoss(nullptr, c);
  EXPECT_EQ(g.game.ShipCasualties[Teams::AXIS], 2);
  EXPECT_EQ(g.game.ShipCasualties[Teams::ALLIED], 0);
}

}  // namespace
}  // namespace ironstrait
