#pragma once
// Shared set-up of the ship, task-force and generation tests: a clean ship list and
// catalogue counters for every test, a harbour to stand in, and hand-made warship classes
// whose values make the sums easy to follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait::testing {

// What a hand-made class needs to say; the rest takes plain values.
struct ClassSpec {
  std::string name = "Test-Class";
  int hullClass = WarshipType::DESTROYER;
  float speed = 30;
  float tonnage = 1000;
  float gunPower = 100;
  float torpedo = 0;
  float aa = 10;
  float asw = 0;
  bool submarine = false;
  int squadronCapacity = 0;
  std::vector<std::string> names = {"Alpha", "Bravo"};
  int mines = 0;
  int midgets = 0;
  int nationality = Nations::JAPAN;
  int team = Teams::AXIS;
};

inline WarshipType MakeClass(const ClassSpec& c) {
  return WarshipType(900, c.name, c.team, c.nationality, c.hullClass, c.speed, c.tonnage,
                     c.gunPower, "1x5\"", c.torpedo, c.aa, c.asw, c.submarine, c.squadronCapacity,
                     0, 9999999, 100, c.names, WarshipType::AIRCRAFTTYPE_ANY, c.mines, c.midgets,
                     18);
}

// The first catalogue row of a nation and hull class; fails the test when there is none.
inline WarshipType* FirstRow(int nationality, int hullClass) {
  for (WarshipType* w : ShipDictionary::ShType) {
    if (w->Nationality == nationality && w->Class == hullClass) return w;
  }
  ADD_FAILURE() << "no row of nation " << nationality << " and class " << hullClass;
  return ShipDictionary::ShType[0];
}

inline int Month(int month, int year) { return Utilities::DateInt(month, year); }

class NavalTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() { ResetAllStatics(); }

  Location harbour = LandLocation("Truk", 50);
};

}  // namespace ironstrait::testing
