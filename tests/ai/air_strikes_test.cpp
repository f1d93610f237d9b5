// The computer's strike passes: kamikaze only for a Japan out-produced from January 1943,
// at its own base only against surface ships; strikes on a landing counted for escorts;
// carrier aircraft striking ships where the carrier lies; ground strikes that try the next
// place when refused, strategic bombing only against an industry target; naval strikes
// counted even when refused; minelaying, reconnaissance and strategic bombing.
#include <gtest/gtest.h>

#include <vector>

#include "fleet_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using namespace testing::fleet;
const int DEC_1942 = Utilities::DateInt(12, 1942);
const int JAN_1943 = Utilities::DateInt(1, 1943);

// Who flies kamikaze, at the own base (pass 2) and against ships elsewhere (pass 8).
TEST(Kamikaze, OnlyAnOutproducedJapanFromJanuary1943) {
  struct Case {
    const char* why;
    int aiTeam;
    int nation;
    int date;
    int axisIndustry;
    bool surfaceShipsAtHome;
    bool atHome;  // pass 2 gives a kamikaze at the own base
    bool atSea;   // pass 8 gives a kamikaze on the enemy's ships
  };
  const Case cases[] = {
      {"January 1943, out-produced", AX, Nations::JAPAN, JAN_1943, 50, true, true, true},
      {"December 1942", AX, Nations::JAPAN, DEC_1942, 50, true, false, false},
      {"industry level with the enemy", AX, Nations::JAPAN, JAN_1943, 100, true, false, false},
      {"Thai aircraft", AX, Nations::THAILAND, JAN_1943, 50, true, false, false},
      {"only submarines at the base", AX, Nations::JAPAN, JAN_1943, 50, false, false, true},
      {"an Allied computer", AL, Nations::US, JAN_1943, 50, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (bool pass8 : {false, true}) {
      SCOPED_TRACE(pass8 ? "pass 8" : "pass 2");
      FleetAIGame g(c.aiTeam);
      const int foe = Utilities::OtherTeam(c.aiTeam);
      const int foeNation = c.aiTeam == AX ? Nations::US : Nations::JAPAN;
      Location* home = g.Land("Home", 0, 0, c.aiTeam, c.nation);
      Location* fleet = g.Land("Fleet", 500, 0, foe, foeNation);
      AircraftType* val = g.Aircraft("Val", AircraftType::DIVE_BOMBER);
      Squadron* s = g.Sqn("Air Group", home, c.nation, val);
      g.Begin();
      g.ai.Historical = false;
      GameLogic::DateStatic = c.date;
      g.game.IndustryScore[AX] = c.axisIndustry;
      g.game.IndustryScore[AL] = 100;
      g.EnemyShips(home, 500, !c.surfaceShipsAtHome);
      g.EnemyShips(fleet, 500);
      Random::Script(std::vector<double>(10, 0));
      if (pass8) {
        g.ai.NavalStrikes();
        EXPECT_EQ(FleetAIGame::CodeOf(s),
                  c.atSea ? Order::ORDER_KAMIKAZE : Order::ORDER_NAVALSTRIKE);
        EXPECT_EQ(FleetAIGame::TargetOf(s), fleet);
      } else {
        g.ai.KamikazeAtOwnBase();
        EXPECT_EQ(FleetAIGame::CodeOf(s), c.atHome ? Order::ORDER_KAMIKAZE : 0);
      }
    }
  }
}

// Pass 8's kamikaze draw: 59 or below is a kamikaze, above a naval strike.
TEST(Kamikaze, TheDrawOfPass8) {
  for (const auto& [draw, code] :
       {std::pair{59.0, Order::ORDER_KAMIKAZE}, std::pair{60.0, Order::ORDER_NAVALSTRIKE}}) {
    SCOPED_TRACE(draw);
    FleetAIGame g(AX);
    Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
    Location* fleet = g.Land("Fleet", 500, 0, AL, Nations::US);
    AircraftType* val = g.Aircraft("Val", AircraftType::DIVE_BOMBER);
    Squadron* s = g.Sqn("Air Group", home, Nations::JAPAN, val);
    g.Begin();
    GameLogic::DateStatic = JAN_1943;
    g.game.IndustryScore = {50, 100};
    g.EnemyShips(fleet, 500);
    // The squadron's d2, its mistake draw, the d2 at Fleet, then the kamikaze draw.
    Random::Script({0, 0, 0, draw});
    g.ai.Historical = false;
    g.ai.NavalStrikes();
    EXPECT_EQ(FleetAIGame::CodeOf(s), code);
  }
}

// A naval strike counts against its target whether or not the turn engine takes it, so an
// escort may fly over a place no bomber was sent to.
TEST(NavalStrikes, ARefusedStrikeIsStillCounted) {
  FleetAIGame g(AX);
  Location* home = g.Land("Home", 0, 0, AX, Nations::JAPAN);
  Location* lake = g.Land("Lake", 500, 0, AL, Nations::US);
  lake->LandLocked = true;  // a naval strike there is refused
  AircraftType* val = g.Aircraft("Val", AircraftType::DIVE_BOMBER);
  Squadron* bomber = g.Sqn("Bombers", home, Nations::JAPAN, val);
  AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER);
  Squadron* escort = g.Sqn("Escorts", home, Nations::JAPAN, zero);
  g.Begin();
  g.ai.Historical = false;
  g.EnemyShips(lake, 500);
  Random::Script(std::vector<double>(10, 0));
  LogCapture log;
  g.ai.NavalStrikes();
  EXPECT_EQ(bomber->Order, nullptr);
  EXPECT_EQ(g.AttacksOn(lake), 1);
  EXPECT_EQ(log.Count("AI: Ordering Bombers to attack ships at Lake"), 1);
  g.ai.Escorts();
  EXPECT_EQ(FleetAIGame::TargetOf(escort), lake);
  EXPECT_EQ(g.AttacksOn(lake), 0);
}

// Support of a landing: fighters cover it, other classes bomb the defences and count as an
// attack there; a mistake, or a place where the nation may not fly, gives nothing from it.
TEST(SupportLandings, FightersCoverBombersCount) {
  struct Case {
    const char* why;
    int cls;
    int difficulty;
    int code;
    int attacks;
    const char* line;
  };
  const Case cases[] = {
      {"fighter", AircraftType::FIGHTER, AI::HARD, Order::ORDER_CAP, 0,
       "AI: Ordering Air Group to protect troops landing in Buna"},
      {"dive bomber", AircraftType::DIVE_BOMBER, AI::HARD, Order::ORDER_STRIKE, 1,
       "AI: Ordering Air Group to bomb defences in Buna"},
      {"mistake", AircraftType::DIVE_BOMBER, AI::EASY, 0, 0,
       "AI makes mistake - Air Group fails to attack Buna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Solomon Sea", 200, 0);
    Location* quiet = g.Land("Lae", 300, 0, AL, Nations::AUSTRALIA);
    Location* buna = g.Land("Buna", 400, 0, AL, Nations::AUSTRALIA);
    AircraftType* type = g.Aircraft("Type", c.cls);
    Squadron* s = g.Sqn("Air Group", home, Nations::JAPAN, type);
    g.Begin();
    g.ai.Historical = false;
    g.ai.SetDifficulty(c.difficulty);
    g.Invading(sea, 500);  // an ocean is no landing
    g.Invading(buna, 500);
    // d3, then at Solomon Sea the d100 before the ocean test, at Buna the d100 and the mistake.
    Random::Script({0, 0, 0, 0});
    LogCapture log;
    g.ai.SupportLandings();
    EXPECT_EQ(FleetAIGame::CodeOf(s), c.code);
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.code ? buna : nullptr);
    EXPECT_EQ(g.AttacksOn(buna), c.attacks);
    EXPECT_EQ(g.AttacksOn(quiet), 0);
    EXPECT_EQ(log.Count(c.line), 1);
  }
}

// Carrier aircraft: enemy ships where the carrier lies are struck there, counted, without a
// log line; otherwise the first enemy fleet in reach. Dive and level bombers go half of the
// time, torpedo bombers always, fighters never.
TEST(CarrierNavalStrikes, ShipsWhereTheCarrierLiesComeFirst) {
  struct Case {
    const char* why;
    int cls;
    double classDraw;
    bool shipsHere;
    const char* target;  // null: no order
    int attacksHere;
  };
  const Case cases[] = {
      {"torpedo bombers, ships here", AircraftType::TORPEDO_BOMBER, 0, true, "Coral Sea", 1},
      {"torpedo bombers, ships elsewhere", AircraftType::TORPEDO_BOMBER, 0, false, "Noumea", 0},
      {"dive bombers pass their draw", AircraftType::DIVE_BOMBER, 49, true, "Coral Sea", 1},
      {"dive bombers fail it", AircraftType::DIVE_BOMBER, 50, true, nullptr, 0},
      {"level bombers fail it", AircraftType::LEVEL_BOMBER, 50, true, nullptr, 0},
      {"fighters never", AircraftType::FIGHTER, 0, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* sea = g.Sea("Coral Sea", 0, 0);
    Location* noumea = g.Land("Noumea", 500, 0, AL, Nations::FRANCE);
    WarshipType* carrier =
        g.Class({.Class = WarshipType::CARRIER, .SquadronCapacity = 1, .MaxSquadronSize = 20});
    TaskForce* kido = g.Fleet("Kido Butai", sea, Nations::JAPAN, {carrier});
    AircraftType* type = g.Aircraft("Type", c.cls, 300);  // with the carrier: 2100 km
    Squadron* s = g.Embark("Air Group", kido, Nations::JAPAN, type, 10);
    g.Begin();
    g.ai.Historical = false;
    if (c.shipsHere) g.EnemyShips(sea, 100);
    g.EnemyShips(noumea, 100);
    // The class draw where one is made, the mistake draw, then the scan's d100s.
    std::vector<double> draws = {c.classDraw, 0, 0, 0};
    if (c.cls == AircraftType::TORPEDO_BOMBER) draws.erase(draws.begin());
    Random::Script(draws);
    LogCapture log;
    g.ai.CarrierNavalStrikes();
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.target ? g.map[c.target] : nullptr);
    if (c.target) {
      EXPECT_EQ(FleetAIGame::CodeOf(s), Order::ORDER_NAVALSTRIKE);
    }
    EXPECT_EQ(g.AttacksOn(sea), c.attacksHere);
    EXPECT_EQ(g.AttacksOn(noumea), 0);
    EXPECT_EQ(log.CountPrefix("AI: Ordering Air Group"), c.target && !c.shipsHere ? 1 : 0);
  }
}

// Ground strikes: a refused strike tries the next place down the ranking; level bombers
// bomb industry only when the campaign sets an industry target for their side; a land-based
// fighter takes the pass's draws and is never ordered.
TEST(GroundStrikes, RefusalsIndustryTargetsAndFighters) {
  struct Case {
    const char* why;
    int cls;
    int industryTarget;
    double industryDraw;
    const char* target;
    int code;
  };
  const int L = AircraftType::LEVEL_BOMBER;
  const Case cases[] = {
      {"no industry target", L, 0, 0, "Port Moresby", Order::ORDER_STRIKE},
      {"industry target, draw 49", L, 1000, 49, "Port Moresby", Order::ORDER_STRATEGICBOMBING},
      {"industry target, draw 50", L, 1000, 50, "Port Moresby", Order::ORDER_STRIKE},
      {"dive bombers never bomb industry", AircraftType::DIVE_BOMBER, 1000, 0, "Port Moresby",
       Order::ORDER_STRIKE},
      {"land-based fighter", AircraftType::FIGHTER, 0, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* neutral = g.Land("Dili", 300, 0, AL, Nations::PHILIPPINES);
    Location* moresby = g.Land("Port Moresby", 600, 0, AL, Nations::AUSTRALIA);
    AircraftType* type = g.Aircraft("Type", c.cls);
    Squadron* s = g.Sqn("Air Group", home, Nations::JAPAN, type);
    g.Begin();
    g.ai.Historical = false;
    g.victory.AxisIndustryTarget = c.industryTarget;
    // A strike on a nation at peace is refused by the diplomacy guard.
    Nations::DiplomaticStatus[Nations::PHILIPPINES] = Nations::DIPLOMACY_NEUTRAL;
    std::vector<double> draws = {0, 0, 0};  // the squadron's d2, its mistake draw, d2 at Dili
    if (c.industryTarget) draws.push_back(c.industryDraw);
    draws.push_back(0);  // d2 at Port Moresby
    if (c.industryTarget) draws.push_back(c.industryDraw);
    Random::Script(draws);
    LogCapture log;
    g.ai.GroundStrikes();
    EXPECT_EQ(FleetAIGame::TargetOf(s), c.target ? moresby : nullptr);
    EXPECT_EQ(FleetAIGame::CodeOf(s), c.code);
    EXPECT_EQ(g.AttacksOn(neutral), 0);
    EXPECT_EQ(g.AttacksOn(moresby), c.target ? 1 : 0);
    EXPECT_EQ(log.Count("AI: Ordering Air Group to bomb Port Moresby"), c.target ? 1 : 0);
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

// Minelaying, reconnaissance and strategic bombing each take the first qualifying enemy
// place in reach; strategic bombing raises no count; oceans take no mines and no bombs but
// are scouted.
TEST(MinesReconAndStrategicBombing, FirstQualifyingPlace) {
  struct Case {
    const char* why;
    int cls;
    int mines;
    int code;
    const char* target;
  };
  const Case cases[] = {
      {"minelayer", AircraftType::LEVEL_BOMBER, 4, Order::ORDER_LAY_MINES_AIR, "Port Moresby"},
      {"recon", AircraftType::RECON, 0, Order::ORDER_RECON, "Coral Sea"},
      {"strategic bomber", AircraftType::LEVEL_BOMBER, 0, Order::ORDER_STRATEGICBOMBING,
       "Port Moresby"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Coral Sea", 300, 0);
    Location* moresby = g.Land("Port Moresby", 600, 0, AL, Nations::AUSTRALIA);
    AircraftType* type = g.Aircraft("Type", c.cls, 5000, 1, 0, c.mines);
    Squadron* s = g.Sqn("Air Group", g.map["Rabaul"], Nations::JAPAN, type);
    g.Begin();
    g.ai.Historical = false;
    // Reconnaissance asks whether an ocean's nation is at war as it asks of land; this one
    // is given a nation at war, so it is scouted.
    sea->Nationality = Nations::US;
    Random::Script(std::vector<double>(10, 0));
    if (c.code == Order::ORDER_LAY_MINES_AIR) g.ai.AerialMinelaying();
    if (c.code == Order::ORDER_RECON) g.ai.Reconnaissance();
    if (c.code == Order::ORDER_STRATEGICBOMBING) g.ai.StrategicBombing();
    EXPECT_EQ(FleetAIGame::CodeOf(s), c.code);
    EXPECT_EQ(FleetAIGame::TargetOf(s), g.map[c.target]);
    EXPECT_EQ(g.AttacksOn(moresby), 0);
    EXPECT_EQ(g.AttacksOn(sea), 0);
  }
}

}  // namespace
}  // namespace ironstrait
