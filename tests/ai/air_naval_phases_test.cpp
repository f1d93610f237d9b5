// The air and task-force phases in one piece on a busy little theatre: at hard difficulty
// they write no mistake line at all, at easy difficulty they do, and either way they order
// only the computer's own units.
#include <gtest/gtest.h>

#include <string>

#include "fleet_ai_game.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using namespace testing::fleet;

// Builds one theatre twice, once at hard and once at easy difficulty, and runs the air phase and
// then the task-force phase over it. Nothing is shared between the two runs: game, units, orders
// and log are made anew inside the loop. The draws are seeded rather than scripted, so the checks
// are on bounds and ownership, not on which unit gets which order.
TEST(AirAndNavalPhases, MistakesOnlyBelowHardAndOnlyOwnUnits) {
  for (int difficulty : {AI::HARD, AI::EASY}) {
    SCOPED_TRACE(difficulty);
    FleetAIGame g(AX);
    Location* truk = g.Land("Truk", 0, 0, AX, Nations::JAPAN);
    Location* rabaul = g.Land("Rabaul", 800, 0, AX, Nations::JAPAN);
    Location* sea = g.Sea("Coral Sea", 1200, 0);
    Location* buna = g.Land("Buna", 1500, 0, AL, Nations::AUSTRALIA);
    Location* moresby = g.Land("Port Moresby", 1700, 200, AL, Nations::AUSTRALIA);
    AircraftType* zero = g.Aircraft("Zero", AircraftType::FIGHTER, 2000, 2, 5);
    AircraftType* betty = g.Aircraft("Betty", AircraftType::LEVEL_BOMBER, 3000, 1, 0, 2);
    AircraftType* kate = g.Aircraft("Kate", AircraftType::TORPEDO_BOMBER, 1000);
    AircraftType* recon = g.Aircraft("Mavis", AircraftType::RECON, 3000);
    AircraftType* p40 = g.Aircraft("P-40", AircraftType::FIGHTER, 1000, 2, 5);
    WarshipType* carrier = g.Class({.Class = WarshipType::CARRIER,
                                    .GunPower = 200,
                                    .SquadronCapacity = 2,
                                    .MaxSquadronSize = 20});
    WarshipType* cruiser = g.Class({.Class = WarshipType::CRUISER, .GunPower = 400});
    WarshipType* sub = g.Class({.Class = WarshipType::SUBMARINE, .Submarine = true});
    WarshipType* layer = g.Class({.Class = WarshipType::MINELAYER, .Mines = 40});
    WarshipType* sweeper = g.Class({.Class = WarshipType::MINESWEEPER});
    WarshipType* oiler = g.Class({.Class = WarshipType::OILER});
    for (int i = 0; i < 6; i++) {
      const std::string n = std::to_string(i);
      // Odd numbers go to Truk and even ones to Rabaul, so each base holds three Zero squadrons.
      g.Sqn("Zero " + n, i % 2 ? truk : rabaul, Nations::JAPAN, zero);
      g.Sqn("Betty " + n, truk, Nations::JAPAN, betty);
      g.Sqn("Mavis " + n, rabaul, Nations::JAPAN, recon);
      g.Sqn("P-40 " + n, moresby, Nations::AUSTRALIA, p40);
    }
    TaskForce* kido = g.Fleet("Kido Butai", truk, Nations::JAPAN, {carrier, cruiser});
    // Needs the carrier in this fleet: its class takes 2 squadrons of up to 20, so one of 8 fits.
    g.Embark("Kate", kido, Nations::JAPAN, kate, 8);
    g.Fleet("Cruisers", rabaul, Nations::JAPAN, {cruiser, cruiser});
    g.Fleet("I-Boats", sea, Nations::JAPAN, {sub});
    g.Fleet("Layers", truk, Nations::JAPAN, {layer});
    g.Fleet("Sweepers", rabaul, Nations::JAPAN, {sweeper});
    g.Fleet("Tankers", truk, Nations::JAPAN, {oiler});
    TaskForce* dry = g.Fleet("Dry", rabaul, Nations::JAPAN, {cruiser});
    dry->Ships.front()->SupplyLevel = 30;
    g.Fleet("Task Force 17", moresby, Nations::US, {cruiser});
    // Places and units are set up before Begin, the values the passes read after it.
    g.Begin();
    g.ai.Historical = false;
    g.ai.SetDifficulty(difficulty);
    g.Value(truk, 2);
    g.Value(rabaul, 3);
    g.Value(buna, 1);
    // Truk has fighter strength to spare and Rabaul is short of it, the pair of conditions a
    // reinforcing rebase needs.
    g.ExcessAA(truk, 500);
    g.ExcessAA(rabaul, -200);
    g.ExcessNaval(truk, 2000);
    g.ExcessNaval(rabaul, 2000);
    g.Troops(rabaul, AX, 800);
    g.Troops(buna, AL, 300);
    g.Troops(buna, AX, 600);
    g.Invading(buna, 600);
    g.Attacks(buna, 1);
    g.EnemyShips(moresby, 400);
    rabaul->MineThreat[AX] = 10;
    // Reseeded in each run, so both difficulties start from the same sequence of draws.
    Random::Seed(3);
    LogCapture log;
    g.ai.AirPhase();
    g.ai.TaskForcePhase();
    int own = 0;
    for (Order* o : g.game.order) {
      // Slots in the order list can be null, so this test must come before Unit is read.
      if (!o) continue;
      EXPECT_EQ(o->Unit->Team, AX) << o->Unit->Name;
      own++;
    }
    // Keeps the ownership check from passing on an empty list; the computer has 26 units here, 19
    // squadrons and 7 task forces.
    EXPECT_GT(own, 10);
    if (difficulty == AI::HARD) {
      EXPECT_EQ(log.CountPrefix("AI makes mistake - "), 0);
    } else {
      EXPECT_GT(log.CountPrefix("AI makes mistake - "), 0);
    }
  }
}

}  // namespace
}  // namespace ironstrait
