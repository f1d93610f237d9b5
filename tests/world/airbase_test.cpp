// Airfield occupancy: squadrons present, arriving and departing by rebase, the free places
// and the capacity text; and air effectiveness in extreme weather.
#include <gtest/gtest.h>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/order.h"
#include "platform/log.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

// Two fields and a registry of squadrons. Only `here` is given the registry, so the tests put
// their questions to `here` and use `there` as the other end of a rebase.
class AirbaseTest : public ::testing::Test {
 protected:
  AirbaseTest() {
    // Clears static state, so no test depends on what ran before it.
    ResetAllStatics();
    here.LocationManagerIndex = 0;
    there.LocationManagerIndex = 1;
    here.uman = &uman;
  }
  // A squadron in the next slot; with a rebase order when `to` is given.
  Squadron& Add(Location* at, Location* to = nullptr, bool seaplane = false,
                bool embarked = false) {
    // Held by pointer, so the references handed out and the registry's entries stay good when the
    // vector grows.
    units.push_back(std::make_unique<Squadron>("Sqn", at, Nations::US,
                                               AircraftDictionary::AcType[7], 10, 50.0f, true));
    Squadron& s = *units.back();
    if (seaplane) s.Type = AircraftDictionary::AcType[158];
    // The squadron keeps `at` as its location; only the carrier marks it as embarked.
    if (embarked) s.Carrier = &host;
    if (to) {
      orders.push_back(std::make_unique<Order>());
      orders.back()->Type = Order::ORDER_REBASE;
      orders.back()->Location = to;
      s.Order = orders.back().get();
    }
    // Slots follow the order of adding: the first squadron goes in slot 0.
    uman.sqn[units.size() - 1] = &s;
    return s;
  }

  Location here = testing::LandLocation("Here", 30);  // capacity 4
  Location there = testing::LandLocation("There", 30);
  UnitManager uman;
  // A copy of the class entry, declared before `host` because `host` is built with its address.
  WarshipType hostClass = *ShipDictionary::ShType[0];
  Ship host{&hostClass, nullptr, "Host", 50.0f};
  std::vector<std::unique_ptr<Squadron>> units;
  std::vector<std::unique_ptr<Order>> orders;
};

TEST_F(AirbaseTest, EmptyField) {
  ASSERT_EQ(here.GetAirbaseCapacity(), 4);
  EXPECT_EQ(here.GetFreeAirbaseCapacity(), 4);
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "0/4");
}

// Arrivals hold a place before they land: 3 present and 1 arriving fill all 4, leaving 0 free.
TEST_F(AirbaseTest, PresentArrivingAndDeparting) {
  for (int i = 0; i < 3; ++i) Add(&here);
  Add(&there, &here);
  EXPECT_EQ(here.GetFreeAirbaseCapacity(), 0);
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "4/4 (3 present, 1 arriving)");
}

// Places taken are present less departing plus arriving. One squadron that is leaving takes 1 - 1
// = 0; with three more it is 4 - 1 = 3, and two arrivals make it 5 of 4.
TEST_F(AirbaseTest, DepartingSquadronFreesItsPlace) {
  Add(&here, &there);
  EXPECT_EQ(here.GetFreeAirbaseCapacity(), 4);
  for (int i = 0; i < 3; ++i) Add(&here);
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "3/4 (4 present, 1 departing)");
  Add(&there, &here);
  Add(&there, &here);
  EXPECT_EQ(here.GetFreeAirbaseCapacity(), -1);  // over-committed shows below zero
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "5/4 (4 present, 2 arriving, 1 departing)");
}

// Of the three squadrons based here only the plain one counts, giving 1. The seaplane flying in is
// counted as an arrival all the same, giving 2.
TEST_F(AirbaseTest, SeaplanesAndEmbarkedSquadronsTakeNoPlaceButTheirRebasesCount) {
  Add(&here, nullptr, true);
  Add(&here, nullptr, false, true);
  Add(&here);
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "1/4");
  Add(&there, &here, true);
  EXPECT_EQ(here.GetAirbaseCapacityDescription(), "2/4 (1 present, 1 arriving)");
}

TEST_F(AirbaseTest, NoRegistryWarnsAndGivesThePlainCapacity) {
  Location alone = testing::LandLocation("Alone", 30);
  LogCapture log;
  EXPECT_EQ(alone.GetFreeAirbaseCapacity(), 4);
  // Checked before the description is asked for, so the single warning belongs to the free
  // capacity call alone.
  EXPECT_EQ(log.Count("Location has null reference to uman"), 1);
  EXPECT_EQ(alone.GetAirbaseCapacityDescription(), "0/4");
}

TEST(AirEffectiveness, NeverNegative) {
  struct Case {
    float temperature, weather;
  };
  // Pairs cold and hot extremes with the worst and best weather used here, plus one mild case.
  const Case cases[] = {{-40, 0}, {60, 100}, {-30, 100}, {20, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperature);
    Location l;
    l.Temperature = c.temperature;
    l.WeatherQuality = c.weather;
    EXPECT_GE(l.GetAirUnitEffectiveness(), 0.0f);
  }
  Location mild;
  mild.Temperature = 20;
  mild.WeatherQuality = 70;
  // Comes to 215 / 220, about 0.977; the tolerance allows for float rounding.
  EXPECT_NEAR(mild.GetAirUnitEffectiveness(), (170 + 84 - 39) / 220.0f, 1e-5f);
  Location frozen;
  frozen.Temperature = -40;
  frozen.WeatherQuality = 0;
  // The worst pair must give exactly zero, which is stricter than the bound checked in the loop.
  EXPECT_FLOAT_EQ(frozen.GetAirUnitEffectiveness(), 0.0f);
}

}  // namespace
}  // namespace ironstrait
