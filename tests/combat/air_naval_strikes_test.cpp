// Missions against shipping: the doubled opening raid on Pearl Harbor, a kamikaze flight that
// finds no ships (and keeps its aircraft) or finds them (and is spent whole), and merchant
// strikes that do nothing over friendly or empty waters.
#include <gtest/gtest.h>

#include "combat/air_phase.h"
#include "engine/order.h"
#include "platform/log.h"
#include "support/air_game.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

// Every bomb hits a ship that never sinks, so each attacking aircraft leaves one hit line:
// the count of lines is the count of attackers.
int BombHits(const Date& date, int displayIncrement, bool sandbox, const std::string& place) {
  AirGame g;
  Location* home = g.Land("Kido Butai", 0);
  Location* target = g.Land(place, 1);
  g.Initialise();
  g.game.date = date;
  g.victory.DisplayTimeIncrement = displayIncrement;
  SandboxManager::SandboxEnabled = sandbox;
  AircraftType* kate = g.Aircraft("B5N Kate", AircraftType::TORPEDO_BOMBER);
  kate->BombLoad = 800;
  kate->Maneuverability = 700;
  g.AddTaskForce("Battle Force", target, 1, {g.Class(WarshipType::BATTLESHIP, 30000, 0, 1e9f)});
  Squadron* s = g.AddSquadron("Akagi air group", home, 0, kate, 5);
  s->Location = target;  // over the harbour
  AirPhase p(g.game);
  LogCapture log;
  p.FlyNavalStrike(s);
  const int hits = g.LogCount(target, "B5N Kate hits ");
  EXPECT_EQ(log.Count("PH ATTACK"), hits == 10 ? 1 : 0);
  SandboxManager::SandboxEnabled = false;
  return hits;
}

TEST(NavalStrike, PearlHarborOpeningRaidStrikesWithTwiceTheSquadron) {
  struct Case {
    Date date;
    int increment;
    bool sandbox;
    std::string place;
    int hits;
  };
  const Case cases[] = {
      {Date::Make(1941, 12, 9), 2, false, "Pearl Harbor", 10},   // the first turn
      {Date::Make(1941, 12, 15), 2, false, "Pearl Harbor", 10},  // 15 - 2 is still 13
      {Date::Make(1941, 12, 16), 2, false, "Pearl Harbor", 5},   // the turn after
      {Date::Make(1941, 12, 9), 2, true, "Pearl Harbor", 5},     // a sandbox
      {Date::Make(1942, 12, 9), 2, false, "Pearl Harbor", 5},
      {Date::Make(1941, 12, 9), 2, false, "Manila", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToIsoString() + " " + c.place + (c.sandbox ? " sandbox" : ""));
    EXPECT_EQ(BombHits(c.date, c.increment, c.sandbox, c.place), c.hits);
  }
}

class ShippingStrikeTest : public ::testing::Test {
 protected:
  ShippingStrikeTest() {
    home = game.Land("Kyushu", 0);
    target = game.Sea("Okinawa waters");
    game.Initialise();
    zeke = game.Aircraft("A6M5 Zero", AircraftType::FIGHTER);
  }
  AirGame game;
  Location* home = nullptr;
  Location* target = nullptr;
  AircraftType* zeke = nullptr;
};

// No ships to find: the flight says so, adds the weather when it is poor, and comes home
// with every aircraft.
TEST_F(ShippingStrikeTest, KamikazeWithoutShipsKeepsItsAircraft) {
  const std::string line =
      "Shinpu fails to locate " + Teams::GetDescriptor(1) + " ships near Okinawa waters";
  struct Case {
    float weather;
    std::string line;
  };
  const Case cases[] = {{70, line + "."}, {30, line + " due to poor weather."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weather);
    game.NewReports();
    target->WeatherQuality = c.weather;
    Squadron* s = game.AddSquadron("Shinpu", home, 0, zeke, 12);
    game.Order(s, target, Order::ORDER_KAMIKAZE);
    game.game.ResolveAir();
    EXPECT_EQ(game.LogCount(target, c.line), 1);
    EXPECT_EQ(s->Strength, 12);
    EXPECT_TRUE(s->Exists);
    EXPECT_EQ(s->Location, home);
    game.game.DeleteOrder(s->Order);
    game.uman->RemoveSquadron(s);
  }
}

TEST_F(ShippingStrikeTest, KamikazeThatFindsShipsIsSpentWhole) {
  game.AddTaskForce("TF 58", target, 1, {game.Class(WarshipType::CARRIER, 27000, 30, 1e9f)});
  Squadron* s = game.AddSquadron("Shinpu", home, 0, zeke, 12);
  game.Order(s, target, Order::ORDER_KAMIKAZE);
  game.game.ResolveAir();
  EXPECT_EQ(game.LogCount(target, "Shinpu (12x A6M5 Zero) launches kamikaze attacks on TF 58."), 1);
  EXPECT_EQ(game.LogCount(target, "No ships sunk."), 1);
  EXPECT_EQ(s->Strength, 0);
  EXPECT_FALSE(s->Exists);
  EXPECT_EQ(game.Report(target).UnitsDestroyed[0], "\tShinpu\n");
}

TEST_F(ShippingStrikeTest, MerchantStrikeOverOwnOrEmptyWatersDoesNothing) {
  AircraftType* recon = game.Aircraft("H8K Emily", AircraftType::RECON);
  recon->Armament = 20;
  recon->BombLoad = 1000;
  recon->Maneuverability = 50;
  struct Case {
    int owner;
    float merchants;
  };
  const Case cases[] = {{0, 500}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    game.NewReports();
    target->Team = c.owner;
    target->MerchantsRemaining = c.merchants;
    Squadron* s = game.AddSquadron("801 Ku", home, 0, recon, 10);
    s->Location = target;
    AirPhase p(game.game);
    const std::string before = game.Report(target).GetLog();
    p.FlyMerchantStrike(s);
    EXPECT_EQ(game.Report(target).GetLog(), before);
    EXPECT_EQ(s->MerchantKills, 0);
    EXPECT_FLOAT_EQ(target->MerchantsRemaining, c.merchants);
    game.uman->RemoveSquadron(s);
  }
}

TEST_F(ShippingStrikeTest, MerchantStrikeSinksTonnageAndCutsIndustry) {
  AircraftType* recon = game.Aircraft("H8K Emily", AircraftType::RECON);
  recon->Armament = 20;
  recon->BombLoad = 1000;
  recon->Maneuverability = 50;
  target->MerchantsRemaining = 500;
  game.game.TimeIncrement = 30;
  game.game.DisplayTimeIncrement = 0;  // a turn of no days must not divide by zero
  Squadron* s = game.AddSquadron("801 Ku", home, 0, recon, 20);
  s->Location = target;
  AirPhase p(game.game);
  p.FlyMerchantStrike(s);
  EXPECT_GT(s->MerchantKills, 0);
  EXPECT_EQ(game.Report(target).MerchantLosses[1], s->MerchantKills);
  EXPECT_EQ(game.Report(target).MerchantTonnageLosses[1], s->MerchantTonnage);
  EXPECT_GT(game.game.IndustryDamage[1], 0);
  EXPECT_GE(target->MerchantsRemaining, 0);
  EXPECT_LT(target->MerchantsRemaining, 500);
  EXPECT_EQ(game.LogCount(target, "801 Ku attacks " + Teams::GetDescriptor(1) +
                                      " merchant convoys near Okinawa waters."),
            1);
}

}  // namespace
}  // namespace ironstrait::testing
