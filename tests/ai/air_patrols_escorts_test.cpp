// The computer's fighter and basing passes: the own-base patrol that closes the first pass
// early, rebases to bases short of cover that replace a local patrol, what a base without
// spare fighter strength and what a carrier squadron may get, rebasing toward value (a
// carrier fighter's base charged though its rebase is refused), and escorts shared out
// against the attacks counted at each target. Draws are forced where a branch depends on them.
#include <gtest/gtest.h>

#include <vector>

#include "fleet_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using namespace testing::fleet;

// An own-base patrol drawn in the fourth step ends the pass: the fighter in the next slot,
// which would take a local patrol, is not visited. Without that draw it is.
TEST(FighterPatrols, AnOwnBasePatrolEndsThePass) {
  struct Case {
    const char* why;
    std::vector<double> draws;
    bool secondPatrols;
  };
  // First fighter: the caution draw (100: no local patrol), the reinforcing draw (99: none),
  // the patrol draw; with 50 it scans (no enemy) and makes the rebase draw (99: none). Second
  // fighter: caution 0 and d100 0 for a local patrol, then 99 against a reinforcing rebase.
  const Case cases[] = {
      {"own-base patrol drawn", {100, 99, 0, 0, 0, 99}, false},
      {"no own-base patrol", {100, 99, 50, 99, 0, 0, 99}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* rabaul = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER);
    Squadron* first = g.Sqn("1st Sentai", rabaul, Nations::JAPAN, zero);
    Squadron* second = g.Sqn("2nd Sentai", rabaul, Nations::JAPAN, zero);
    g.Begin();
    g.ai.Historical = false;
    g.ExcessAA(rabaul, 100000);
    Random::Script(c.draws);
    LogCapture log;
    g.ai.FighterPatrolsAndReinforcingRebases();
    EXPECT_EQ(FleetAIGame::CodeOf(first), c.secondPatrols ? 0 : Order::ORDER_CAP);
    EXPECT_EQ(FleetAIGame::TargetOf(first), c.secondPatrols ? nullptr : rabaul);
    EXPECT_EQ(FleetAIGame::CodeOf(second), c.secondPatrols ? Order::ORDER_CAP : 0);
    EXPECT_EQ(log.Count("AI: Ordering 1st Sentai to perform CAP over Rabaul"),
              c.secondPatrols ? 0 : 1);
    EXPECT_EQ(log.Count("AI: Ordering 2nd Sentai to perform local CAP over Rabaul"),
              c.secondPatrols ? 1 : 0);
  }
}

// A fighter with a local patrol that also finds a base short of cover leaves with the
// rebase; the fighter strength moves with it. A mistake keeps the patrol instead.
TEST(FighterPatrols, AReinforcingRebaseReplacesTheLocalPatrol) {
  struct Case {
    const char* why;
    double mistakeDraw;
    int code;
  };
  const Case cases[] = {{"rebased", 99, Order::ORDER_REBASE}, {"mistake", 10, Order::ORDER_CAP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* lae = g.Land("Lae", 500, 0, AX, Nations::JAPAN);
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER, 5000, 2, 5);
    Squadron* s = g.Sqn("1st Sentai", truk, Nations::JAPAN, zero, 10);  // 250 strength
    g.Begin();
    g.ai.Historical = false;
    g.ai.SetDifficulty(AI::EASY);
    g.ExcessAA(truk, 1000);
    g.ExcessAA(lae, -400);
    // Local patrol (caution 0, d100 0); the rebase draw; Lae's d100; the mistake draw. After a
    // mistake: the patrol and rebase steps pass over a squadron with an order.
    Random::Script({0, 0, 0, 0, c.mistakeDraw});
    LogCapture log;
    g.ai.FighterPatrolsAndReinforcingRebases();
    EXPECT_EQ(FleetAIGame::CodeOf(s), c.code);
    EXPECT_EQ(log.Count("AI: Ordering 1st Sentai to perform local CAP over Truk"), 1);
    const bool moved = c.code == Order::ORDER_REBASE;
    EXPECT_EQ(FleetAIGame::TargetOf(s), moved ? lae : truk);
    EXPECT_FLOAT_EQ(g.ExcessAAOf(truk), moved ? 750 : 1000);
    EXPECT_FLOAT_EQ(g.ExcessAAOf(lae), moved ? -150 : -400);
    EXPECT_EQ(log.Count("AI: Ordering 1st Sentai to rebase to Lae"), moved ? 1 : 0);
    EXPECT_EQ(log.Count("AI makes mistake - 1st Sentai fails to reinforce Lae"), moved ? 0 : 1);
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

// A mistake at the first base short of cover ends the reinforcing rebase: the next such base is
// not looked at, and the fighter goes on to the patrol step, here a patrol over its own base.
TEST(FighterPatrols, AMistakeEndsTheReinforcingRebase) {
  FleetAIGame g(AX);
  Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* lae = g.Land("Lae", 500, 0, AX, Nations::JAPAN);
  Location* kavieng = g.Land("Kavieng", 700, 0, AX, Nations::JAPAN);
  AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER, 5000, 2, 5);
  Squadron* s = g.Sqn("1st Sentai", truk, Nations::JAPAN, zero, 10);  // 250 strength
  g.Begin();
  g.ai.Historical = false;
  g.ai.SetDifficulty(AI::EASY);
  g.ExcessAA(truk, 1000);
  g.ExcessAA(lae, -400);
  g.ExcessAA(kavieng, -400);
  // No local patrol (caution 100); the rebase draw; Lae's d100; the mistake; the patrol draw.
  Random::Script({100, 0, 0, 10, 0});
  LogCapture log;
  g.ai.FighterPatrolsAndReinforcingRebases();
  EXPECT_EQ(FleetAIGame::CodeOf(s), Order::ORDER_CAP);
  EXPECT_EQ(FleetAIGame::TargetOf(s), truk);
  EXPECT_EQ(log.Count("AI makes mistake - 1st Sentai fails to reinforce Lae"), 1);
  EXPECT_EQ(log.CountPrefix("AI makes mistake - 1st Sentai fails to reinforce Kavieng"), 0);
  EXPECT_EQ(log.Count("AI: Ordering 1st Sentai to perform CAP over Truk"), 1);
  EXPECT_FLOAT_EQ(g.ExcessAAOf(truk), 1000);
  EXPECT_FLOAT_EQ(g.ExcessAAOf(kavieng), -400);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// A patrol over the enemy goes only to a place within the fighter's reach, strictly: the first
// enemy place in rank order is too far, the second lies at the distance the case sets against a
// reach of 1000 km.
TEST(FighterPatrols, PatrolsOverTheEnemyStayWithinReach) {
  struct Case {
    float km;
    bool patrols;
  };
  for (const Case c : {Case{999, true}, Case{1000, false}}) {
    SCOPED_TRACE(c.km);
    FleetAIGame g(AX);
    Location* rabaul = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    g.Land("Darwin", 5000, 0, AL, Nations::AUSTRALIA);
    Location* moresby = g.Land("Port Moresby", 800, 0, AL, Nations::AUSTRALIA);
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER, 1000);
    Squadron* s = g.Sqn("Tainan Ku", rabaul, Nations::JAPAN, zero);
    g.Begin();
    g.ai.Historical = false;
    g.ExcessAA(rabaul, 100000);
    testing::FixtureMap::SetDistance(rabaul, moresby, c.km);
    // No local patrol, no reinforcing rebase, no own-base patrol; then Port Moresby's two draws.
    // Out of reach it draws nothing, and the next draw, 99, is the rebase toward value's.
    if (c.patrols) {
      Random::Script({100, 99, 50, 0, 0});
    } else {
      Random::Script({100, 99, 50, 99, 0, 0});
    }
    LogCapture log;
    g.ai.FighterPatrolsAndReinforcingRebases();
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.patrols ? moresby : nullptr);
    EXPECT_EQ(log.Count("AI: Ordering Tainan Ku to perform CAP over Port Moresby"),
              c.patrols ? 1 : 0);
    EXPECT_EQ(Random::ScriptedRemaining(), c.patrols ? 0u : 2u);
  }
}

// A patrol over an enemy place within reach (at risk, so the second draw does not matter) is
// drawn on 19 or less; on 20 the place is passed over, and the next draw is the rebase toward
// value's.
TEST(FighterPatrols, APatrolOverTheEnemyIsDrawnOnNineteenOrLess) {
  for (const double draw : {19.0, 20.0}) {
    SCOPED_TRACE(draw);
    FleetAIGame g(AX);
    Location* rabaul = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* moresby = g.Land("Port Moresby", 800, 0, AL, Nations::AUSTRALIA);
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER, 1000);
    Squadron* s = g.Sqn("Tainan Ku", rabaul, Nations::JAPAN, zero);
    g.Begin();
    g.ai.Historical = false;
    g.ExcessAA(rabaul, 100000);
    g.AtRisk(moresby);
    const bool patrols = draw < 20;
    // No local patrol, no reinforcing rebase, no own-base patrol; then Port Moresby's draw and,
    // when it passes, the one against the place's risk; else the rebase draw (45: none).
    Random::Script({100, 99, 50, draw, 45});
    LogCapture log;
    g.ai.FighterPatrolsAndReinforcingRebases();
    EXPECT_EQ(FleetAIGame::TargetOf(s), patrols ? moresby : nullptr);
    EXPECT_EQ(log.Count("AI: Ordering Tainan Ku to perform CAP over Port Moresby"),
              patrols ? 1 : 0);
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

// A reinforcing rebase goes to a base, never to an ocean: an own ocean short of cover that
// ranks first is passed over for the own base after it.
TEST(FighterPatrols, AReinforcingRebaseNeverGoesToAnOcean) {
  FleetAIGame g(AL);
  Location* sea = g.Sea("Coral Sea", 0, 300);
  Location* brisbane = g.Land("Brisbane", 0, 0, AL, Nations::AUSTRALIA);
  Location* townsville = g.Land("Townsville", 500, 0, AL, Nations::AUSTRALIA);
  g.Land("Rabaul", 3000, 0, AX, Nations::JAPAN);
  AircraftType* kittyhawk = g.Aircraft("Kittyhawk", AircraftType::FIGHTER, 5000, 2, 5);
  Squadron* s = g.Sqn("75 Squadron", brisbane, Nations::AUSTRALIA, kittyhawk, 10);
  g.Begin();
  g.ai.Historical = false;
  ASSERT_EQ(sea->Team, AL);
  g.ExcessAA(brisbane, 1000);
  g.ExcessAA(sea, -400);
  g.ExcessAA(townsville, -400);
  // No local patrol (caution 100); the rebase draw; the ocean's d100; Townsville's d100; the
  // mistake draw.
  Random::Script({100, 0, 0, 0, NO_MISTAKE});
  LogCapture log;
  g.ai.FighterPatrolsAndReinforcingRebases();
  EXPECT_EQ(FleetAIGame::CodeOf(s), Order::ORDER_REBASE);
  EXPECT_EQ(FleetAIGame::TargetOf(s), townsville);
  EXPECT_EQ(log.Count("AI: Ordering 75 Squadron to rebase to Townsville"), 1);
  EXPECT_FLOAT_EQ(g.ExcessAAOf(sea), -400);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// Which steps a squadron reaches, counted by the draws it makes: a base without spare
// fighter strength gives only the local patrol; a carrier squadron skips the reinforcing
// rebase and the rebase toward value; a squadron of the other side gets nothing.
TEST(FighterPatrols, WhoReachesWhichStep) {
  struct Case {
    const char* why;
    int nation;
    bool carrier;
    float excess;
    std::vector<double> draws;
    int code;
    size_t left;  // draws the pass did not take
  };
  const Case cases[] = {
      // caution 0, d100 0: local patrol; the guard stops there.
      {"no spare strength: local patrol only", Nations::JAPAN, false, 100, {0, 0, 7, 7}, 101, 2},
      // caution 100; no reinforcing draw; patrol draw 50, no enemy in the scan; no rebase draw.
      {"carrier fighter", Nations::JAPAN, true, 100000, {100, 50, 7, 7}, 0, 2},
      // caution 100; reinforcing 99; patrol 50; rebase 99.
      {"land fighter", Nations::JAPAN, false, 100000, {100, 99, 50, 99, 7}, 0, 1},
      {"the human player's fighter", Nations::US, false, 100000, {7}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    const int holder = Nations::GetTeam(c.nation);
    Location* base = g.Land("Base", 0, 0, holder, c.nation);
    AircraftType* fighter = g.Aircraft("Fighter", AircraftType::FIGHTER);
    WarshipType* carrierClass =
        g.Class({.Class = WarshipType::CARRIER, .SquadronCapacity = 1, .MaxSquadronSize = 20});
    TaskForce* kido = g.Fleet("Kido Butai", base, c.nation, {carrierClass});
    Squadron* s = c.carrier ? g.Embark("Air Group", kido, c.nation, fighter, 10)
                            : g.Sqn("Air Group", base, c.nation, fighter, 10);
    g.Begin();
    g.ai.Historical = false;
    g.ExcessAA(base, c.excess);
    Random::Script(c.draws);
    g.ai.FighterPatrolsAndReinforcingRebases();
    EXPECT_EQ(FleetAIGame::CodeOf(s), c.code);
    EXPECT_EQ(Random::ScriptedRemaining(), c.left);
  }
}

// The rebase toward value takes any class: of five looks at own bases the most valuable
// acceptable one wins.
TEST(FighterPatrols, ABomberRebasesTowardTheMostValuableOwnBase) {
  FleetAIGame g(AX);
  Location* home = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* better = g.Land("Rabaul", 500, 0, AX, Nations::JAPAN);
  AircraftType* betty = g.Aircraft("Betty", AircraftType::LEVEL_BOMBER);
  Squadron* s = g.Sqn("701st Kokutai", home, Nations::JAPAN, betty, 10);
  g.Begin();
  g.ai.Historical = false;
  g.Value(home, 1);
  g.Value(better, 5);
  g.ExcessAA(home, 1000);
  // The rebase draw; the first look draws Rabaul and passes its two draws; the other four
  // look at Rabaul again and find it no better.
  Random::Script({0, 1, 0, 0, 1, 1, 1, 1});
  LogCapture log;
  g.ai.FighterPatrolsAndReinforcingRebases();
  EXPECT_EQ(FleetAIGame::CodeOf(s), Order::ORDER_REBASE);
  EXPECT_EQ(FleetAIGame::TargetOf(s), better);
  EXPECT_EQ(log.Count("AI: Ordering 701st Kokutai to rebase to Rabaul"), 1);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// Rebasing toward more valuable bases: a fighter goes only when its base spares it and
// charges its base alone; a carrier fighter's rebase is refused but its base is charged.
TEST(RebaseTowardValue, FightersChargeTheBaseTheyLeave) {
  struct Case {
    const char* why;
    int cls;
    bool carrier;
    float excess;
    bool rebased;
    float excessAfter;
    float excessThereAfter;
  };
  const Case cases[] = {
      {"spare fighter", AircraftType::FIGHTER, false, 100, true, 0, -50},
      {"fighter its base cannot spare", AircraftType::FIGHTER, false, 99, false, 99, -50},
      {"bomber whatever the cover", AircraftType::DIVE_BOMBER, false, -500, true, -500, -50},
      {"carrier fighter: refused, still charged", AircraftType::FIGHTER, true, 100, false, 0, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* better = g.Land("Rabaul", 500, 0, AX, Nations::JAPAN);
    AircraftType* type = g.Aircraft("Type", c.cls, 5000, 1);
    WarshipType* carrierClass =
        g.Class({.Class = WarshipType::CARRIER, .SquadronCapacity = 1, .MaxSquadronSize = 20});
    TaskForce* kido = g.Fleet("Kido Butai", home, Nations::JAPAN, {carrierClass});
    Squadron* s = c.carrier ? g.Embark("Air Group", kido, Nations::JAPAN, type, 10)
                            : g.Sqn("Air Group", home, Nations::JAPAN, type, 10);  // AA 100
    g.Begin();
    g.ai.Historical = false;
    g.Value(home, 1);
    g.Value(better, 5);
    g.ExcessAA(home, c.excess);
    g.ExcessAA(better, -50);
    std::vector<double> draws = {0};
    draws.insert(draws.end(), 10, 1);  // every look at Rabaul
    Random::Script(draws);
    LogCapture log;
    g.ai.RebaseTowardValuableBases();
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.rebased ? better : nullptr);
    EXPECT_FLOAT_EQ(g.ExcessAAOf(home), c.excessAfter);
    EXPECT_FLOAT_EQ(g.ExcessAAOf(better), c.excessThereAfter);
    const bool tried = c.rebased || c.carrier;
    EXPECT_EQ(log.Count("Air Group rebasing to Rabaul (more interesting)"), tried ? 1 : 0);
  }
}

// Rebasing toward a more valuable base: a base of another nation is open when that nation is
// at war, a base of the squadron's own nation always.
TEST(RebaseTowardValue, ABaseOfANationAtPeaceOnlyForItsOwnSquadrons) {
  struct Case {
    const char* why;
    int squadronNation;
    bool thaiAtWar;
    bool rebased;
  };
  const Case cases[] = {
      {"a Japanese squadron, Thailand at war", Nations::JAPAN, true, true},
      {"a Japanese squadron, Thailand at peace", Nations::JAPAN, false, false},
      {"a Thai squadron, Thailand at peace", Nations::THAILAND, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Saigon", 0, 0, AX, Nations::JAPAN);
    Location* bangkok = g.Land("Bangkok", 500, 0, AX, Nations::THAILAND);
    AircraftType* betty = g.Aircraft("Betty", AircraftType::LEVEL_BOMBER);
    Squadron* s = g.Sqn("Air Group", home, c.squadronNation, betty, 10);
    g.Begin();
    g.ai.Historical = false;
    if (!c.thaiAtWar) Nations::DiplomaticStatus[Nations::THAILAND] = Nations::DIPLOMACY_NEUTRAL;
    g.Value(home, 1);
    g.Value(bangkok, 5);
    std::vector<double> draws = {0};
    draws.insert(draws.end(), 10, 1);  // every look at Bangkok
    Random::Script(draws);
    g.ai.RebaseTowardValuableBases();
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.rebased ? bangkok : nullptr);
  }
}

// Escorts go where attacks were counted, one per attack: the count falls as they are given
// and the line says how many remain. Fighters and fighter-bombers escort, a fighter out of
// reach leaves the count for the next, dive bombers never escort.
TEST(Escorts, OneEscortPerCountedAttack) {
  struct Flier {
    int cls;
    float range;
  };
  struct Case {
    const char* why;
    int attacks;
    std::vector<Flier> fliers;
    std::vector<bool> escorts;
    int left;
  };
  const float near = 5000, far = 100;
  const int F = AircraftType::FIGHTER, FB = AircraftType::FIGHTER_BOMBER;
  const Case cases[] = {
      {"two attacks, four fighters",
       2,
       {{F, near}, {F, near}, {F, near}, {F, near}},
       {true, true, false, false},
       0},
      {"no attack counted", 0, {{F, near}, {F, near}}, {false, false}, 0},
      {"three attacks, two fighters", 3, {{F, near}, {FB, near}}, {true, true}, 1},
      {"out of reach passes its turn", 1, {{F, far}, {F, near}}, {false, true}, 0},
      {"dive bombers do not escort",
       1,
       {{AircraftType::DIVE_BOMBER, near}, {F, near}},
       {false, true},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* rabaul = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* moresby = g.Land("Port Moresby", 800, 0, AL, Nations::AUSTRALIA);
    std::vector<Squadron*> fliers;
    for (size_t i = 0; i < c.fliers.size(); i++) {
      AircraftType* t = g.Aircraft("Type", c.fliers[i].cls, c.fliers[i].range);
      fliers.push_back(g.Sqn("Sentai " + std::to_string(i), rabaul, Nations::JAPAN, t));
    }
    g.Begin();
    g.ai.Historical = false;
    g.Attacks(moresby, c.attacks);
    Random::Script(std::vector<double>(20, 0));  // no mistakes; every d2 passes
    LogCapture log;
    g.ai.Escorts();
    for (size_t i = 0; i < fliers.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(FleetAIGame::TargetOf(fliers[i]), c.escorts[i] ? moresby : nullptr);
    }
    EXPECT_EQ(g.AttacksOn(moresby), c.left);
    if (c.attacks == 2) {
      EXPECT_EQ(log.Count("AI: Ordering Sentai 1 to escort bombers over Port Moresby (0 "
                          "unescorted bombers remaining)"),
                1);
    }
  }
}

// A fighter whose nation may not fly over the target says so and escorts nothing there;
// a mistake leaves it without orders. With no mistake chance no mistake line is written.
TEST(Escorts, RefusedNationsAndMistakes) {
  struct Case {
    const char* why;
    int difficulty;
    double mistakeDraw;
    const char* line;
  };
  const Case cases[] = {
      {"Canadians fly only at home", AI::HARD, 0,
       "AI: Not ordering RCAF 1 to escort bombers over Rabaul (NationCanReinforce false)"},
      {"a mistake", AI::EASY, 39, "AI makes mistake - RCAF 1 fails to receive orders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AL);
    Location* home = g.Land("Vancouver", 0, 0, AL, Nations::CANADA);
    Location* rabaul = g.Land("Rabaul", 800, 0, AX, Nations::JAPAN);
    AircraftType* kitty = g.Aircraft("Kittyhawk", AircraftType::FIGHTER);
    Squadron* s = g.Sqn("RCAF 1", home, Nations::CANADA, kitty);
    g.Begin();
    g.ai.SetDifficulty(c.difficulty);
    g.Attacks(rabaul, 1);
    Random::Script({c.mistakeDraw, 0});
    LogCapture log;
    g.ai.Escorts();
    EXPECT_EQ(s->Order, nullptr);
    EXPECT_EQ(g.AttacksOn(rabaul), 1);
    EXPECT_EQ(log.Count(c.line), 1);
    if (c.difficulty == AI::HARD) {
      EXPECT_EQ(log.CountPrefix("AI makes mistake - "), 0);
    }
  }
}

}  // namespace
}  // namespace ironstrait
