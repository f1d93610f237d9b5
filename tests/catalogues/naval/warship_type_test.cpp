// The naval type records: the warship class constructor keeps each argument in its field
// and derives hitpoints in single precision, the class codes map to their two texts and
// nothing outside 0-18 has a text, the hit-location tables, and the two look-ups by name
// (first row wins, exact bytes, a miss logs for ships and stays silent for templates).
#include "world/warship_type.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "session/reset_all_statics.h"
#include "world/nations.h"
#include "world/task_force_type.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

using W = WarshipType;

// Builds a warship record in which only the displacement and the ship names vary. The hullStrength
// argument ends up in Tonnage, and the constructor derives Hitpoints from it.
W Row(float hullStrength, std::vector<std::string> names = {"Test Ship"}) {
  // The arguments are positional, and many neighbours share a numeric type, so the compiler would
  // accept two of them swapped. The field-by-field test below ties each value to its place.
  return W(7, "Test-Class", Teams::ALLIED, Nations::US, W::DESTROYER, 35.5f, hullStrength, 125.0f,
           "5x5\"", 80.0f, 30.0f, 150.0f, false, 2, 430, 600, 158, std::move(names), 158, 12, 3, 9);
}

TEST(WarshipTypeRecord, ConstructorStoresEachArgumentInItsField) {
  const W w = Row(1500.0f, {"USS One", "USS Two"});
  EXPECT_EQ(w.DictionaryIndex, 7);
  EXPECT_EQ(w.Name, "Test-Class");
  EXPECT_EQ(w.Team, Teams::ALLIED);
  EXPECT_EQ(w.Nationality, Nations::US);
  EXPECT_EQ(w.Class, W::DESTROYER);
  EXPECT_FLOAT_EQ(w.Speed, 35.5f);
  EXPECT_FLOAT_EQ(w.Tonnage, 1500.0f);
  EXPECT_FLOAT_EQ(w.GunPower, 125.0f);
  EXPECT_EQ(w.ArmamentDescription, "5x5\"");
  EXPECT_FLOAT_EQ(w.Torpedo, 80.0f);
  EXPECT_FLOAT_EQ(w.AA, 30.0f);
  EXPECT_FLOAT_EQ(w.ASW, 150.0f);
  EXPECT_FALSE(w.Submarine);
  EXPECT_EQ(w.SquadronCapacity, 2);
  EXPECT_EQ(w.IntroDate, 430);
  EXPECT_EQ(w.OutroDate, 600);
  EXPECT_EQ(w.Crew, 158);
  EXPECT_EQ(w.ShipNames, (std::vector<std::string>{"USS One", "USS Two"}));
  EXPECT_EQ(w.AircraftType, 158);
  EXPECT_EQ(w.Mines, 12);
  EXPECT_EQ(w.MidgetSubmarines, 3);
  EXPECT_EQ(w.MaxSquadronSize, 9);
  // Set by no parameter.
  EXPECT_FLOAT_EQ(w.Range, 2500.0f);
  EXPECT_EQ(w.Nation, 0);
  EXPECT_EQ(w.ExistingShips, 0);
}

// Hitpoints are 12 x tons^0.7, computed in float.
TEST(WarshipTypeRecord, HitpointsFollowDisplacement) {
  struct Case {
    float tons;
    float hitpoints;
  };
  // For 2090 tons, 2090^0.7 is about 210.91, and 12 times that gives 2530.95. The exponent below
  // one makes hitpoints grow more slowly than tonnage: doubling the tons multiplies them by about
  // 1.62.
  const Case cases[] = {{1200, 1716.36f}, {2090, 2530.95f}, {73000, 30444.38f}, {46, 175.03f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tons);
    // The expected values are rounded to two decimals, so the tolerance is half a unit of the last
    // one.
    EXPECT_NEAR(Row(c.tons).Hitpoints, c.hitpoints, 0.005f);
  }
  // Bit for bit the single-precision formula, so every platform sinks the same ship.
  EXPECT_EQ(Row(2090).Hitpoints, 12.0f * std::pow(2090.0f, 0.7f));
}

TEST(WarshipTypeClassTexts, EveryCodeHasItsAbbreviationAndFullName) {
  struct Case {
    int code;
    const char* abbreviation;
    const char* full;
  };
  const Case cases[] = {{W::CARRIER, "CV", "Carrier"},
                        {W::ESCORT_CARRIER, "CVE", "Escort Carrier"},
                        {W::BATTLESHIP, "BB", "Battleship"},
                        {W::BATTLECRUISER, "BC", "Battlecruiser"},
                        {W::SEAPLANE_TENDER, "AV", "Seaplane Tender"},
                        {W::CRUISER, "CA", "Heavy Cruiser"},
                        {W::LIGHT_CRUISER, "CL", "Light Cruiser"},
                        {W::DESTROYER, "DD", "Destroyer"},
                        {W::DESTROYER_ESCORT, "DE", "Destroyer Escort"},
                        {W::TORPEDO_BOAT, "TB", "Torpedo Boat"},
                        {W::CORVETTE, "FS", "Corvette"},
                        {W::GUNBOAT, "PG", "Gunboat"},
                        {W::SUBMARINE, "SS", "Submarine"},
                        {W::OILER, "AO", "Fleet Oiler"},
                        {W::PATROL_BOAT, "PB", "Patrol Boat"},
                        {W::MINELAYER, "CM", "Minelayer"},
                        {W::MINESWEEPER, "AM", "Minesweeper"},
                        {W::COMMERCE_RAIDER, "HK", "Commerce Raider"},
                        {W::MIDGET_SUBMARINE, "SSM", "Midget Submarine"}};
  // This must stop the test on a mismatch, because the loop below indexes cases up to CLASS_COUNT
  // and would read past the end of a shorter table.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(W::CLASS_COUNT));
  for (int i = 0; i < W::CLASS_COUNT; ++i) {
    SCOPED_TRACE(i);
    // The codes must run from 0 without gaps in the order of the table. Inserting or reordering a
    // class code therefore fails here, even if its texts are right.
    EXPECT_EQ(cases[i].code, i);
    EXPECT_EQ(W::ClassString(i), cases[i].abbreviation);
    EXPECT_EQ(W::FullClassString(i), cases[i].full);
  }
}

TEST(WarshipTypeClassTexts, CodesOutsideTheTableHaveNoText) {
  // NONE is the code held by an unused template slot, and CLASS_COUNT is the first value past the
  // last real class. The other two lie far out on either side.
  for (int code : {W::NONE, W::CLASS_COUNT, -100, 1000}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(W::ClassString(code), "");
    EXPECT_EQ(W::FullClassString(code), "");
  }
}

TEST(WarshipTypeStatics, HitLocationTablesAndSupplyUse) {
  using V = std::vector<std::string>;
  // Copying each table into a vector lets one comparison check its length, order and wording
  // together. The carrier table has five entries and the other two have three, so an index must be
  // bounded by the table it is used on.
  EXPECT_EQ(V(W::CriticalHitLocations.begin(), W::CriticalHitLocations.end()),
            (V{"bridge", "magazine", "engine"}));
  EXPECT_EQ(V(W::SubmarineCriticalHitLocations.begin(), W::SubmarineCriticalHitLocations.end()),
            (V{"conning tower", "engine room", "torpedo room"}));
  EXPECT_EQ(V(W::CarrierCriticalHitLocations.begin(), W::CarrierCriticalHitLocations.end()),
            (V{"bridge", "aircraft parked on deck", "magazine", "fuel storage", "hangar deck"}));
  EXPECT_FLOAT_EQ(W::SUPPLY_USE_PER_TURN, 25.0f);
  EXPECT_EQ(W::AIRCRAFTTYPE_ANY, -1);
}

class NameLookUp : public ::testing::Test {
 protected:
  // Resetting on both sides keeps state left by earlier tests out of the look-ups, and state from
  // these look-ups out of later tests.
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
  // As a member of the fixture it is built anew for each test, before SetUp runs, and destroyed
  // after TearDown.
  LogCapture log;
};

TEST_F(NameLookUp, RepeatedClassNamesGiveTheLowestRow) {
  struct Case {
    const char* name;
    int row;
  };
  const Case cases[] = {{"S-Class", 49},     {"Clemson-Class", 35}, {"Fiji-Class", 65},
                        {"Auxiliary", 168},  {"Type C", 80},        {"Chitose-Class", 103},
                        {"Fubuki-Class", 1}, {"GenericShip", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const W* w = W::GetShipTypeByName(c.name);
    ASSERT_NE(w, nullptr);
    // DictionaryIndex identifies the row that was found. The name alone could not, since a later
    // row may bear the same one.
    EXPECT_EQ(w->DictionaryIndex, c.row);
    EXPECT_EQ(w->Name, c.name);
  }
  // Checked once after all the look-ups: a hit must not log anything.
  EXPECT_TRUE(log.Lines().empty());
}

// Names compare byte for byte: another case, a missing macron, a stray space or an
// ordinary space where the row has a no-break one all miss, and each miss is logged.
TEST_F(NameLookUp, AnythingButTheExactBytesMissesWithAnErrorLine) {
  // The last entry is the full text of a class code, which is not the name of any ship type, so
  // the look-up must not fall back on class texts.
  const char* misses[] = {"fiji-class", "Fuso-Class", "Fiji-Class ", "", "Battleship"};
  for (const char* name : misses) {
    SCOPED_TRACE(name);
    // Without this the lines would pile up, and the second name would already find two where
    // exactly one is expected.
    log.Clear();
    EXPECT_EQ(W::GetShipTypeByName(name), nullptr);
    // ASSERT guards the access to the first line below when nothing was logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // The name is appended exactly as requested, so a stray trailing space survives into the
    // message.
    EXPECT_EQ(log.Lines()[0].text, std::string("Unable to find ship type ") + name);
  }
}

TEST_F(NameLookUp, TemplatesByNameGiveTheFirstRowAndMissSilently) {
  const TaskForceType* t = TaskForceType::GetTaskForceTypeByName("Japanese Coastal Defence Group");
  ASSERT_NE(t, nullptr);
  // Row 20, not the later row of the same name with corvettes and minelayers.
  EXPECT_EQ(t->ShipClass,
            (std::array<int, 3>{W::TORPEDO_BOAT, W::DESTROYER_ESCORT, W::MINESWEEPER}));
  EXPECT_EQ(t->ShipCount, (std::array<int, 3>{3, 3, 3}));
  // Only the case differs from the name found above, so template names are matched as strictly as
  // ship names.
  EXPECT_EQ(TaskForceType::GetTaskForceTypeByName("japanese coastal defence group"), nullptr);
  EXPECT_EQ(TaskForceType::GetTaskForceTypeByName("Nothing Like It"), nullptr);
  // This covers the hit and both misses. A caller gets no trace of a failed template look-up other
  // than the nullptr.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TaskForceTypeRecord, ConstructorFillsTheThreeSlotsInOrder) {
  // After the nation the arguments alternate, count then class, once per slot. The second slot
  // pairs a class with zero ships to show that the constructor keeps such a slot as given instead
  // of turning its class into NONE.
  const TaskForceType t("Test Group", Teams::AXIS, Nations::JAPAN, 2, W::CRUISER, 0, W::DESTROYER,
                        0, W::NONE, 481, 504);
  EXPECT_EQ(t.Name, "Test Group");
  EXPECT_EQ(t.Team, Teams::AXIS);
  EXPECT_EQ(t.Nationality, Nations::JAPAN);
  EXPECT_EQ(t.ShipCount, (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(t.ShipClass, (std::array<int, 3>{W::CRUISER, W::DESTROYER, W::NONE}));
  EXPECT_EQ(t.IntroDate, 481);
  EXPECT_EQ(t.OutroDate, 504);
}

}  // namespace
}  // namespace ironstrait
