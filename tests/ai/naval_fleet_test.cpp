// The computer's fleet as a fighting force: carriers short of aircraft sail for the largest
// own port in reach, task forces short of supply or badly damaged for the nearest port with
// a harbour (even over an earlier order), threatened troops are rescued by up to three task
// forces, invasions are supported by the strongest free task force (a carrier standing off
// with its escorts), fleets bombard enemy troops where they lie or go home to rearm, and
// task forces away from the threatened coast sail toward the front.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "fleet_ai_game.h"
#include "platform/log.h"
#include "platform/text_format.h"

namespace ironstrait {
namespace {

using namespace testing::fleet;

// A carrier task force with aircraft embarked goes home when its share of the aircraft it
// needs falls below a draw between 0.2 and 0.6: to the largest own port it can reach, the
// better-ranked of equal ones.
TEST(CarrierReplenishment, ShortOfAircraftSailsForTheLargestPort) {
  struct Case {
    const char* why;
    int aircraft;  // of 40 required
    double draw;
    bool home;
  };
  const Case cases[] = {
      {"30 % against 0.31", 12, 0.31, true},
      {"30 % against 0.30", 12, 0.30, false},
      {"10 % against the lowest draw", 4, 0.2, true},
      {"60 % against the highest draw", 24, 0.6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* small = g.Land("Kavieng", 300, 0, AX, Nations::JAPAN);
    Location* large = g.Land("Rabaul", 600, 0, AX, Nations::JAPAN);
    Location* equal = g.Land("Palau", 900, 0, AX, Nations::JAPAN);
    Location* far = g.Land("Kure", 20000, 0, AX, Nations::JAPAN);
    Location* inland = g.Land("Inland", 500, 300, AX, Nations::JAPAN);
    inland->LandLocked = true;
    truk->Size = 10;
    small->Size = 30;
    large->Size = equal->Size = 60;
    far->Size = inland->Size = 95;
    WarshipType* carrier = g.Class({.Class = WarshipType::CARRIER,
                                    .Range = 8000,
                                    .SquadronCapacity = 2,
                                    .MaxSquadronSize = 20});
    TaskForce* kido = g.Fleet("Kido Butai", truk, Nations::JAPAN, {carrier});
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER);
    g.Embark("Air Group", kido, Nations::JAPAN, zero, c.aircraft);
    g.Begin();
    Random::Script({c.draw});
    LogCapture log;
    g.ai.CarrierReplenishment();
    EXPECT_EQ(FleetAIGame::TargetOf(kido), c.home ? large : nullptr);
    EXPECT_EQ(log.Count("Kido Butai returning to Rabaul for repairs and aircraft replenishment"),
              c.home ? 1 : 0);
  }
}

// The aircraft a flight deck needs: the class's squadron size, or the smaller one of the
// aircraft it must carry; a sunk carrier needs none; a task force that needs none draws
// nothing and writes nothing.
TEST(CarrierReplenishment, TheAircraftRequired) {
  int row = -1;
  for (int i = 1; i < AircraftDictionary::AcType.size(); i++) {
    const AircraftType* a = AircraftDictionary::AcType[i];
    if (a && a->MaxSquadronSize > 0 && a->MaxSquadronSize < 20) {
      row = i;
      break;
    }
  }
  ASSERT_GE(row, 0);
  const int smaller = AircraftDictionary::AcType[row]->MaxSquadronSize;
  struct Case {
    const char* why;
    int aircraftRow;
    bool sunk;
    int required;  // 0: no line at all
  };
  const Case cases[] = {
      {"any aircraft", WarshipType::AIRCRAFTTYPE_ANY, false, 40},
      {"a smaller type", row, false, 2 * smaller},
      {"sunk", WarshipType::AIRCRAFTTYPE_ANY, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    WarshipType* carrier = g.Class({.Class = WarshipType::CARRIER,
                                    .SquadronCapacity = 2,
                                    .MaxSquadronSize = 20,
                                    .AircraftType = c.aircraftRow});
    TaskForce* kido = g.Fleet("Kido Butai", truk, Nations::JAPAN, {carrier});
    if (c.sunk) kido->Ships.front()->Damage = 5000;
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER);
    g.Embark("Air Group", kido, Nations::JAPAN, zero, 4);
    g.Begin();
    Random::Script({0.6});
    LogCapture log;
    g.ai.CarrierReplenishment();
    if (c.required == 0) {
      EXPECT_EQ(log.CountPrefix("Kido Butai has "), 0);
      EXPECT_EQ(Random::ScriptedRemaining(), 1u);
    } else {
      const float share = 4.0f / static_cast<float>(c.required);
      EXPECT_EQ(log.Count("Kido Butai has " + TextFormat::Float(share) + " of required aircraft"),
                1);
    }
  }
}

// Short of supply or badly damaged: home to the nearest own port with a harbour, replacing
// an earlier order, unless a mistake is drawn or no such port is in reach.
TEST(HomeForSupplyOrRepair, TheNearestHarbour) {
  struct Case {
    const char* why;
    float supply;
    float damage;  // of 1000 hitpoints
    double mistakeDraw;
    float harbour;     // infrastructure of the ports
    const char* line;  // null: keeps its order
  };
  const Case cases[] = {
      {"supply 35", 35, 0, NO_MISTAKE, 50, "AI: Force returning to Rabaul for refuel and resupply"},
      {"damaged to 40 %", 100, 600, NO_MISTAKE, 50, "AI: Force returning to Rabaul for repairs"},
      {"supply 40, half its hitpoints", 40, 500, NO_MISTAKE, 50, nullptr},
      {"sunk: nothing afloat to repair", 100, 5000, NO_MISTAKE, 50, nullptr},
      {"a mistake", 35, 0, 10, 50, nullptr},
      {"no harbour", 35, 0, NO_MISTAKE, 19.9f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* sea = g.Sea("Bismarck Sea", 0, 0);
    Location* far = g.Land("Truk", 1500, 0, AX, Nations::JAPAN);
    Location* near = g.Land("Rabaul", 600, 0, AX, Nations::JAPAN);
    Location* target = g.Land("Buna", 900, 300, AL, Nations::AUSTRALIA);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER});
    TaskForce* t = g.Fleet("Force", sea, Nations::JAPAN, {cruiser});
    t->Ships.front()->SupplyLevel = c.supply;
    t->Ships.front()->Damage = c.damage;
    g.Begin();
    g.ai.SetDifficulty(AI::EASY);
    far->InfrastructureLevel = near->InfrastructureLevel = c.harbour;
    ASSERT_TRUE(g.game.AddOrder(t, target, Order::ORDER_BOMBARD).Success);
    Random::Script({c.mistakeDraw});
    LogCapture log;
    g.ai.HomeForSupplyOrRepair();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.line ? near : target);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1);
    }
    if (c.mistakeDraw < 40) {
      EXPECT_EQ(log.Count("AI makes mistake - Force fails to return home for resupply"), 1);
    }
  }
}

// Own troops on a coast where enemy ships lie and no own ships: up to three task forces, the
// nearest and strongest first, are sent to rescue them; a task force whose port cannot spare
// its guns stays.
TEST(RescueThreatenedTroops, UpToThreeTaskForces) {
  FleetAIGame g(AX);
  Location* buna = g.Land("Buna", 0, 0, AX, Nations::JAPAN);
  const std::vector<float> km = {300, 600, 900, 1200, 150};
  std::vector<TaskForce*> fleets;
  WarshipType* destroyer = g.Class({.Class = WarshipType::DESTROYER});
  for (size_t i = 0; i < km.size(); i++) {
    Location* port = g.Land("Port " + std::to_string(i), km[i], 0, AX, Nations::JAPAN);
    fleets.push_back(g.Fleet("Force " + std::to_string(i), port, Nations::JAPAN, {destroyer}));
  }
  g.Begin();
  g.ai.Historical = false;
  g.Troops(buna, AX, 500);
  g.EnemyShips(buna, 300);
  for (size_t i = 0; i + 1 < km.size(); i++) g.ExcessNaval(fleets[i]->Location, 100000);
  g.ExcessNaval(fleets.back()->Location, 100);  // the nearest cannot be spared
  LogCapture log;
  g.ai.RescueThreatenedTroops();
  const std::vector<bool> sent = {true, true, true, false, false};
  for (size_t i = 0; i < fleets.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FleetAIGame::TargetOf(fleets[i]), sent[i] ? buna : nullptr);
    EXPECT_EQ(FleetAIGame::CodeOf(fleets[i]), sent[i] ? Order::ORDER_MOVE_SEA : 0);
  }
  EXPECT_EQ(log.CountPrefix("AI: Ordering Force "), 3);
  EXPECT_EQ(log.Count("AI: Ordering Force 0 to rescue troops at Buna"), 1);
  // The excess is left as it was.
  EXPECT_FLOAT_EQ(g.ExcessNavalOf(fleets[0]->Location), 100000);
}

// Own ships already there, no enemy ships, or no own troops: nobody is sent.
TEST(RescueThreatenedTroops, OnlyWhereTroopsFaceShipsAlone) {
  struct Case {
    const char* why;
    int troops;
    float enemy;
    float own;
  };
  const Case cases[] = {
      {"own ships there", 500, 300, 50}, {"no enemy ships", 500, 0, 0}, {"no troops", 0, 300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* buna = g.Land("Buna", 0, 0, AX, Nations::JAPAN);
    Location* port = g.Land("Rabaul", 300, 0, AX, Nations::JAPAN);
    WarshipType* destroyer = g.Class({.Class = WarshipType::DESTROYER});
    TaskForce* t = g.Fleet("Force", port, Nations::JAPAN, {destroyer});
    g.Begin();
    g.ai.Historical = false;
    g.Troops(buna, AX, c.troops);
    g.EnemyShips(buna, c.enemy);
    g.OwnShips(buna, c.own);
    g.ExcessNaval(port, 100000);
    g.ai.RescueThreatenedTroops();
    EXPECT_EQ(t->Order, nullptr);
  }
}

// A surface task force supports an invasion by bombarding the place, and its guns are
// counted there instead of at home.
TEST(InvasionSupport, TheStrongestSurfaceForceBombards) {
  FleetAIGame g(AX);
  Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
  Location* guadalcanal = g.Land("Guadalcanal", 1000, 0, AL, Nations::US);
  WarshipType* weak = g.Class({.Class = WarshipType::DESTROYER, .GunPower = 10});
  WarshipType* strong = g.Class({.Class = WarshipType::BATTLESHIP, .GunPower = 1000});
  TaskForce* destroyers = g.Fleet("Destroyers", truk, Nations::JAPAN, {weak});
  TaskForce* battleships = g.Fleet("Battleships", truk, Nations::JAPAN, {strong});
  g.Begin();
  g.ai.Historical = false;
  g.Invading(guadalcanal, 500);
  g.ExcessNaval(truk, 5000);
  Random::Script({NO_MISTAKE});
  LogCapture log;
  g.ai.InvasionSupport();
  const float G = battleships->TotalGunPower();
  EXPECT_EQ(FleetAIGame::TargetOf(battleships), guadalcanal);
  EXPECT_EQ(FleetAIGame::CodeOf(battleships), Order::ORDER_BOMBARD);
  EXPECT_EQ(destroyers->Order, nullptr);
  EXPECT_FLOAT_EQ(g.ExcessNavalOf(truk), 5000 - G);
  EXPECT_FLOAT_EQ(g.ExcessNavalOf(guadalcanal), G);
  EXPECT_EQ(log.Count("AI: Battleships moving to support invasion of Guadalcanal"), 1);
}

// A carrier task force stands off at an own place within its aircraft's travel of the
// landing, or at the landing itself when it is strong or the draws find none; escorts at its
// port follow it, those elsewhere come only by the rendezvous draw.
TEST(InvasionSupport, CarriersStandOffWithEscorts) {
  struct Case {
    const char* why;
    float carrierGuns;
    double standOffDraw;
    std::vector<double> picks;  // rank draws of the stand-off search
    const char* standOff;
    double farRendezvous;  // the far escort's d2
    bool farComes;
  };
  const std::vector<double> misses(30, 0);  // Truk each time: too far from the landing
  const Case cases[] = {
      {"strong: at the landing", 4000, 0, {}, "Guadalcanal", 1, false},
      {"stand-off drawn at Rabaul", 100, 0, {0, 1}, "Rabaul", 1, false},
      {"no stand-off found", 100, 0, misses, "Guadalcanal", 1, false},
      {"no stand-off drawn", 100, 60, {}, "Guadalcanal", 1, false},
      {"far escort meets it", 100, 60, {}, "Guadalcanal", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 2000, 0, AX, Nations::JAPAN);
    Location* guadalcanal = g.Land("Guadalcanal", 2500, 0, AL, Nations::US);
    WarshipType* carrier = g.Class({.Class = WarshipType::CARRIER,
                                    .GunPower = c.carrierGuns,
                                    .SquadronCapacity = 1,
                                    .MaxSquadronSize = 20});
    WarshipType* destroyer = g.Class({.Class = WarshipType::DESTROYER, .GunPower = 10});
    TaskForce* kido = g.Fleet("Kido Butai", truk, Nations::JAPAN, {carrier});
    TaskForce* escort = g.Fleet("Escort", truk, Nations::JAPAN, {destroyer});
    TaskForce* distant = g.Fleet("Distant", rabaul, Nations::JAPAN, {destroyer});
    g.Begin();
    g.ai.Historical = false;
    g.Invading(guadalcanal, 500);
    std::vector<double> draws = {NO_MISTAKE, c.standOffDraw};
    draws.insert(draws.end(), c.picks.begin(), c.picks.end());
    // The escort loop: the carrier's own d100; the escort's d100s, d2 = 1 and d8 = 1 to
    // follow; the distant force's d100s and its d2.
    for (double d : {0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0}) draws.push_back(d);
    draws.push_back(c.farRendezvous);
    Random::Script(draws);
    LogCapture log;
    g.ai.InvasionSupport();
    const Location* B = g.map[c.standOff];
    EXPECT_EQ(FleetAIGame::TargetOf(kido), B);
    EXPECT_EQ(FleetAIGame::CodeOf(kido), Order::ORDER_BOMBARD);
    EXPECT_EQ(
        log.Count("AI: Kido Butai moving to " + B->Name + " to support invasion of Guadalcanal"),
        1);
    EXPECT_EQ(FleetAIGame::TargetOf(escort), B);
    EXPECT_EQ(log.Count("AI: Escort following Kido Butai to " + B->Name), 1);
    EXPECT_EQ(FleetAIGame::TargetOf(distant), c.farComes ? B : nullptr);
    EXPECT_EQ(log.Count("AI: Distant moving to rendezvous with Kido Butai at " + B->Name),
              c.farComes ? 1 : 0);
    // The carrier's guns leave home and are not counted at the landing.
    EXPECT_FLOAT_EQ(g.ExcessNavalOf(guadalcanal), 0);
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

// A carrier task force stands off unless its guns reach 3000: at exactly 3000 it is staged at
// the landing itself and draws no stand-off place; just below, it stands off.
TEST(InvasionSupport, CarriersOfThreeThousandGunsStandAtTheLanding) {
  for (const float guns : {3000.0f, 2999.0f}) {
    SCOPED_TRACE(guns);
    FleetAIGame g(AX);
    g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 2000, 0, AX, Nations::JAPAN);
    Location* guadalcanal = g.Land("Guadalcanal", 2500, 0, AL, Nations::US);
    WarshipType* carrier = g.Class({.Class = WarshipType::CARRIER,
                                    .GunPower = guns,
                                    .SquadronCapacity = 1,
                                    .MaxSquadronSize = 20});
    TaskForce* kido = g.Fleet("Kido Butai", g.map["Truk"], Nations::JAPAN, {carrier});
    // Full supply and experience 20 leave the class's guns as they are.
    kido->Ships.front()->SupplyLevel = 100;
    kido->Ships.front()->Experience = 20;
    ASSERT_EQ(kido->TotalGunPower(), guns);
    g.Begin();
    g.ai.Historical = false;
    g.Invading(guadalcanal, 500);
    // The mistake draw, the stand-off draw; then Rabaul drawn from the own-or-ocean list (its
    // second entry); the escort loop's draw for the carrier itself.
    Random::Script({NO_MISTAKE, 0, 1, 0});
    g.ai.InvasionSupport();
    EXPECT_EQ(FleetAIGame::TargetOf(kido), guns < 3000 ? rabaul : guadalcanal);
    EXPECT_EQ(Random::ScriptedRemaining(), guns < 3000 ? 0u : 1u);
  }
}

// A task force's order on one draw: its nation, whether that nation is at peace, the step's
// draw and the mistake draw, and whether it is sent.
struct SailCase {
  const char* why;
  int nation;
  bool atPeace;
  double draw;
  double mistakeDraw;
  bool sent;
};

// Further invasion support: a task force without orders, at war, on a draw of 59 or below,
// bombards a place of the other side where an invasion is under way and that it can reach and
// may sail to; a mistake, a nation at peace or one that may not sail there leaves it be.
TEST(FurtherInvasionSupport, ToAnInvasionUnderWay) {
  const SailCase cases[] = {
      {"draw 59", Nations::US, false, 59, NO_MISTAKE, true},
      {"draw 60", Nations::US, false, 60, NO_MISTAKE, false},
      {"a nation at peace", Nations::US, true, 0, NO_MISTAKE, false},
      {"a mistake", Nations::US, false, 0, 10, false},
      {"Canadians sail only at home", Nations::CANADA, false, 0, NO_MISTAKE, false},
  };
  for (const SailCase& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AL);
    Location* pearl = g.Land("Pearl Harbor", 0, 0, AL, Nations::US);
    Location* midway = g.Land("Midway", 1000, 0, AL, Nations::US);
    Location* tulagi = g.Land("Tulagi", 2000, 0, AX, Nations::JAPAN);
    Location* far = g.Land("Far Atoll", 20000, 0, AX, Nations::JAPAN);
    Location* guadalcanal = g.Land("Guadalcanal", 2100, 0, AX, Nations::JAPAN);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Range = 8000});
    TaskForce* t = g.Fleet("Task Force 64", pearl, c.nation, {cruiser});
    g.Begin();
    g.ai.SetDifficulty(AI::EASY);
    // The historical limits only where the case is about them.
    g.ai.Historical = c.nation == Nations::CANADA;
    if (c.atPeace) Nations::DiplomaticStatus[c.nation] = Nations::DIPLOMACY_NEUTRAL;
    g.Invading(midway, 500);  // an own place is no invasion of ours
    g.Invading(far, 500);     // out of reach
    g.Invading(guadalcanal, 500);
    (void)tulagi;  // no invasion there
    Random::Script({c.draw, c.mistakeDraw, 0});
    LogCapture log;
    g.ai.FurtherInvasionSupport();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.sent ? guadalcanal : nullptr);
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.sent ? Order::ORDER_BOMBARD : 0);
    EXPECT_EQ(log.Count("Task Force 64 also moving to support invasion of Guadalcanal"),
              c.sent ? 1 : 0);
    EXPECT_EQ(log.Count("AI makes mistake - Task Force 64 receives no orders"),
              c.mistakeDraw < 40 ? 1 : 0);
  }
}

// Defence of own waters: on a draw of 39 or below a task force sails to an own place where
// enemy ships lie, in reach and open to its nation.
TEST(DefendOwnLocations, ToOwnWatersWithEnemyShips) {
  const SailCase cases[] = {
      {"draw 39", Nations::JAPAN, false, 39, NO_MISTAKE, true},
      {"draw 40", Nations::JAPAN, false, 40, NO_MISTAKE, false},
      {"a nation at peace", Nations::JAPAN, true, 0, NO_MISTAKE, false},
      {"a mistake", Nations::JAPAN, false, 0, 10, false},
      {"Thai ships stay out of Japanese ports", Nations::THAILAND, false, 0, NO_MISTAKE, false},
  };
  for (const SailCase& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* kavieng = g.Land("Kavieng", 900, 0, AX, Nations::JAPAN);
    Location* buna = g.Land("Buna", 1200, 0, AL, Nations::AUSTRALIA);
    Location* far = g.Land("Far Atoll", 20000, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 1000, 0, AX, Nations::JAPAN);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Range = 8000});
    TaskForce* t = g.Fleet("Force", truk, c.nation, {cruiser});
    g.Begin();
    g.ai.SetDifficulty(AI::EASY);
    g.ai.Historical = c.nation == Nations::THAILAND;
    if (c.atPeace) Nations::DiplomaticStatus[c.nation] = Nations::DIPLOMACY_NEUTRAL;
    (void)kavieng;            // no enemy ships there
    g.EnemyShips(buna, 300);  // not ours to defend
    g.EnemyShips(far, 300);   // out of reach
    g.EnemyShips(rabaul, 300);
    Random::Script({c.draw, c.mistakeDraw, 0});
    LogCapture log;
    g.ai.DefendOwnLocations();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.sent ? rabaul : nullptr);
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.sent ? Order::ORDER_MOVE_SEA : 0);
    EXPECT_EQ(log.Count("Force moving to defend Rabaul"), c.sent ? 1 : 0);
  }
}

// The list a step draws its target from holds the first eleven places in rank order that fit,
// never a twelfth; one of them is drawn.
TEST(DefendOwnLocations, TheListHoldsElevenPlaces) {
  struct Case {
    double draw;
    int place;  // of the thirteen that fit, counted from 0 in rank order
  };
  const Case cases[] = {{0, 0}, {10, 10}, {11, 10}, {99, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    std::vector<Location*> ports;
    for (int i = 0; i < 13; i++)
      ports.push_back(g.Land("Port " + std::to_string(i), 100.0f * (i + 1), 0, AX, Nations::JAPAN));
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Range = 8000});
    TaskForce* t = g.Fleet("Force", truk, Nations::JAPAN, {cruiser});
    g.Begin();
    for (Location* p : ports) g.EnemyShips(p, 300);
    Random::Script({0, NO_MISTAKE, c.draw});
    g.ai.DefendOwnLocations();
    EXPECT_EQ(FleetAIGame::TargetOf(t), ports[static_cast<size_t>(c.place)]);
  }
}

// Moves to more valuable places: of 60 looks at random ranks, the most valuable place in reach
// with own troops wins, and it must be worth more than the task force's own waters when those
// are at risk of invasion (else more than nothing).
TEST(MoveToValuableLocations, TheMostValuablePlaceWithOwnTroops) {
  struct Case {
    const char* why;
    bool homeAtRisk;
    float homeValue;
    double mistakeDraw;
    bool atPeace;
    const char* to;  // null: stays
    int nation = Nations::JAPAN;
  };
  const Case cases[] = {
      {"home waters not at risk", false, 8, NO_MISTAKE, false, "Buna"},
      {"home at risk, worth 6", true, 6, NO_MISTAKE, false, "Buna"},
      {"home at risk, worth 7", true, 7, NO_MISTAKE, false, nullptr},
      {"home at risk, worth 4", true, 4, NO_MISTAKE, false, "Buna"},
      {"a mistake", false, 0, 10, false, nullptr},
      {"a nation at peace", false, 0, NO_MISTAKE, true, nullptr},
      {"Vichy French ships sail only at home", false, 0, NO_MISTAKE, false, nullptr,
       Nations::VICHY_FRANCE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 1000, 0, AX, Nations::JAPAN);
    Location* lae = g.Land("Lae", 1500, 0, AX, Nations::JAPAN);
    Location* buna = g.Land("Buna", 1700, 0, AL, Nations::AUSTRALIA);
    Location* far = g.Land("Far Atoll", 20000, 0, AX, Nations::JAPAN);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Range = 8000});
    TaskForce* t = g.Fleet("Force", truk, c.nation, {cruiser});
    g.Begin();
    g.ai.SetDifficulty(AI::EASY);
    if (c.atPeace) Nations::DiplomaticStatus[Nations::JAPAN] = Nations::DIPLOMACY_NEUTRAL;
    g.Value(truk, c.homeValue);
    if (c.homeAtRisk) g.AtRisk(truk);
    g.Value(rabaul, 5);
    g.Value(lae, 9);  // no own troops
    g.Value(buna, 7);
    g.Value(far, 20);  // out of reach
    for (Location* l : {truk, rabaul, buna, far}) g.Troops(l, AX, 500);
    // The mistake draw, then the looks: Lae, Far Atoll, Rabaul, Buna, then Rabaul again.
    std::vector<double> draws = {c.mistakeDraw, 2, 4, 1, 3};
    draws.resize(61, 1);
    Random::Script(draws);
    LogCapture log;
    g.ai.MoveToValuableLocations();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.to ? g.map[c.to] : nullptr);
    if (c.to) {
      EXPECT_EQ(FleetAIGame::CodeOf(t), Order::ORDER_MOVE_SEA);
      EXPECT_EQ(log.Count(std::string("Force moving from Truk to ") + c.to + " (more interesting)"),
                1);
    }
    EXPECT_EQ(log.Count("AI makes mistake - Force receives no orders"), c.mistakeDraw < 40 ? 1 : 0);
    EXPECT_EQ(Random::ScriptedRemaining(), c.atPeace ? 61u : c.mistakeDraw < 40 ? 60u : 0u);
  }
}

// Bombardment of enemy troops where the task force lies: by chance early on, always later;
// a task force in the enemy's waters beside enemy troops may instead go home to rearm.
TEST(Bombardment, EnemyTroopsWhereTheFleetLies) {
  struct Case {
    const char* why;
    int enemyTroops;
    double draw;
    int byChance;   // code after the chance bombardment
    int rearm;      // code after the rearming step
    int onTheSpot;  // code after the last bombardment step
  };
  const int B = Order::ORDER_BOMBARD, M = Order::ORDER_MOVE_SEA;
  const Case cases[] = {
      {"troops, draw 29", 500, 29, B, B, B},
      {"troops, draw 30: rearms", 500, 30, 0, M, M},
      {"troops, draw 60: bombards later", 500, 60, 0, 0, B},
      {"no troops", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* home = g.Land("Rabaul", 0, 0, AX, Nations::JAPAN);
    Location* buna = g.Land("Buna", 300, 0, AL, Nations::AUSTRALIA);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER});
    TaskForce* t = g.Fleet("Force", buna, Nations::JAPAN, {cruiser});
    g.Begin();
    g.ai.Historical = false;
    g.Troops(buna, AL, c.enemyTroops);
    // The chance draw; the rearming draw and the own base drawn (the only one).
    Random::Script({c.draw, c.draw, 0});
    g.ai.BombardByChance();
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.byChance);
    g.ai.ReturnToRearm();
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.rearm);
    if (c.rearm == M) {
      EXPECT_EQ(FleetAIGame::TargetOf(t), home);
    }
    g.ai.BombardOnTheSpot();
    EXPECT_EQ(FleetAIGame::CodeOf(t), c.onTheSpot);
  }
}

// Sailing toward the front: a task force at a coast at risk of invasion stays; another sails
// to the own coast or ocean in range nearest the enemy, unless a mistake is drawn.
TEST(SailTowardFrontLine, ThreatenedCoastsKeepTheirFleets) {
  struct Case {
    const char* why;
    bool atRisk;
    double mistakeDraw;
    bool sails;
  };
  const Case cases[] = {
      {"away from the threat", false, NO_MISTAKE, true},
      {"at risk of invasion", true, NO_MISTAKE, false},
      {"a mistake", false, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FleetAIGame g(AX);
    Location* kure = g.Land("Kure", 0, 0, AX, Nations::JAPAN);
    Location* truk = g.Land("Truk", 2000, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 3000, 0, AX, Nations::JAPAN);
    Location* beyond = g.Land("Far Port", 9000, 0, AX, Nations::JAPAN);
    g.Land("Port Moresby", 3500, 0, AL, Nations::AUSTRALIA);
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .Range = 4000});
    TaskForce* t = g.Fleet("Force", kure, Nations::JAPAN, {cruiser});
    g.Begin();
    g.ai.Historical = false;
    g.ai.SetDifficulty(AI::EASY);
    g.NearestEnemy(kure, 3500);
    g.NearestEnemy(truk, 1500);
    g.NearestEnemy(rabaul, 500);
    g.NearestEnemy(beyond, 100);  // out of range
    if (c.atRisk) g.AtRisk(kure);
    Random::Script({0, c.mistakeDraw});
    LogCapture log;
    g.ai.SailTowardFrontLineTaskForces();
    EXPECT_EQ(FleetAIGame::TargetOf(t), c.sails ? rabaul : nullptr);
    EXPECT_EQ(log.Count("AI: Force sailing towards frontline: Rabaul [3500->500]"),
              c.sails ? 1 : 0);
    EXPECT_EQ(Random::ScriptedRemaining(), c.atRisk ? 2u : 0u);
  }
}

}  // namespace
}  // namespace ironstrait
