// Strength texts at each intelligence band, the division form with its vehicle, and the
// location list text.
#include <gtest/gtest.h>

#include "catalogues/air_ground/division_dictionary.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

// Intelligence picks the form: above 50 the exact counts, above 25 and up to 50 rounded bands, and
// at 25 or below a fixed phrase. Zero parts drop out of the exact form, and a count of one takes
// the singular.
TEST(Strength, GroundByBand) {
  struct Case {
    int men, armour, guns;
    float intel;
    std::string text;
  };
  // Band limits are strict: 5,001 men read "5,000+", while exactly 1,000 still read "<1,000" and
  // exactly 10 tanks are left out. The range form prints a men entry even for zero men when there
  // is armour. The hidden form looks at men alone, so 60 tanks and 60 guns without men give an
  // empty text.
  const Case cases[] = {
      {0, 0, 0, 100, ""},
      {1, 1, 1, 100, "1 man, 1 tank, 1 gun"},
      {0, 5, 3, 100, "5 tanks, 3 guns"},
      {0, 0, 2, 100, "2 guns"},
      {12345, 2, 0, 51, "12,345 men, 2 tanks"},
      {12000, 30, 5, 40, "10,000+ men, 20+ tanks"},
      {0, 60, 0, 40, "<1,000 men, 50+ tanks"},
      {5001, 11, 51, 50, "5,000+ men, 10+ tanks, 50+ guns"},  // 50 is still the range band
      {1000, 10, 21, 26, "<1,000 men, 20+ guns"},
      {0, 60, 60, 20, ""},
      {1, 0, 0, 20, "Unknown strength"},
      {100000, 0, 0, 25, "Unknown strength"},  // 25 is hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.men << "/" << c.armour << "/" << c.guns << " at " << c.intel);
    EXPECT_EQ(Utilities::GroundStr(c.men, c.armour, c.guns, c.intel), c.text);
  }
}

TEST(Strength, DivisionNamesItsVehicle) {
  ResetAllStatics();
  // The vehicle name depends on the game date, so the date must lie before 1942 for the Ha-Go
  // texts below to hold.
  GameLogic::DateStatic = Utilities::DateInt(12, 1941);
  LocalisationManager texts;
  texts.SetLanguage();  // English
  Location base;
  const DivisionType* type = DivisionDictionary::DvnType[43];  // SNLF: Ha-Go until 1942
  Random::Script({0});
  Division d("Test", &base, Nations::JAPAN, type, 2000, 3, 1, 30, 0.0f, false);
  EXPECT_EQ(Utilities::GroundStr(&d, 100), "2,000 men, 3 Type 95 Ha-Go, 1 gun");
  // The vehicle name has no plural, so it reads the same for one as for three.
  d.Armour = 1;
  d.Strength = 1;
  d.Guns = 0;
  EXPECT_EQ(Utilities::GroundStr(&d, 100), "1 man, 1 Type 95 Ha-Go");
  d.Strength = 6000;
  d.Armour = 25;
  d.Guns = 12;
  // In the range band the vehicle name gives way to plain "tanks": 25 reads "20+" and 12 guns read
  // "10+".
  EXPECT_EQ(Utilities::GroundStr(&d, 30), "5,000+ men, 20+ tanks, 10+ guns");
  EXPECT_EQ(Utilities::GroundStr(&d, 10), "Unknown strength");
  // Armour and guns are still 25 and 12 here, yet without men the hidden form is empty.
  d.Strength = 0;
  EXPECT_EQ(Utilities::GroundStr(&d, 10), "");
  EXPECT_EQ(Utilities::GroundStr(nullptr, 100), "");
}

TEST(Strength, AircraftAndShipsByBand) {
  struct Case {
    int count;
    float intel;
    std::string air, sea;
  };
  // Zero and negative counts give an empty text. Ships split the lowest aircraft band in two and
  // stop at "10+", so 21 reads "20+ aircraft" but "10+ ships".
  const Case cases[] = {
      {0, 100, "", ""},
      {-3, 40, "", ""},
      {1, 60, "1 aircraft", "1 ships"},
      {1500, 60, "1,500 aircraft", "1,500 ships"},
      {2, 40, "1-5 aircraft", "1-2 ships"},
      {3, 40, "1-5 aircraft", "3-5 ships"},
      {5, 40, "1-5 aircraft", "3-5 ships"},
      {6, 40, "5-10 aircraft", "5-10 ships"},
      {11, 40, "10-20 aircraft", "10+ ships"},
      {21, 40, "20+ aircraft", "10+ ships"},
      {21, 25, "Unknown number of aircraft", "Unknown number of ships"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " at " << c.intel);
    EXPECT_EQ(Utilities::AirStr(c.count, c.intel), c.air);
    EXPECT_EQ(Utilities::SeaStr(c.count, c.intel), c.sea);
  }
}

TEST(Strength, LocationLists) {
  Location a, b, c;
  a.Name = "Lae";
  b.Name = "Salamaua";
  c.Name = "Finschhafen";
  struct Case {
    std::vector<Location*> list;
    std::string text;
  };
  // Repeated locations are named once, in order of first appearance: Lae, Salamaua, Lae,
  // Finschhafen gives three names, with a comma before the joining word only from three names up.
  const Case cases[] = {
      {{}, ""},
      {{&a}, "Lae"},
      {{&a, &a}, "Lae"},
      {{&a, &b}, "Lae and Salamaua"},
      {{&a, &b, &a, &c}, "Lae, Salamaua, and Finschhafen"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(Utilities::LocationListString(k.list, "and"), k.text);
  }
}

TEST(Strength, ShipShuffleDrawsOncePerShip) {
  ResetAllStatics();
  std::vector<Ship*> none;
  Random::Script({});
  EXPECT_TRUE(Utilities::ShuffleShipList(none).empty());
  // These addresses are made up, so the shuffle may only move the pointers and must not read
  // through them.
  Ship* s[3] = {reinterpret_cast<Ship*>(0x10), reinterpret_cast<Ship*>(0x20),
                reinterpret_cast<Ship*>(0x30)};
  std::vector<Ship*> l(s, s + 3);
  Random::Script({2, 1, 2});
  // Comparing addresses shows that the caller's own vector is shuffled and returned, not a copy.
  EXPECT_EQ(&Utilities::ShuffleShipList(l), &l);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  // Taken as swap partners for positions 0, 1 and 2, the draws 2, 1, 2 exchange the two ends and
  // leave the middle ship in place.
  EXPECT_EQ(l, (std::vector<Ship*>{s[2], s[1], s[0]}));
}

}  // namespace
}  // namespace ironstrait
