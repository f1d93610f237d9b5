// The warship class catalogue: its shape and row identity, the make-up every row meets
// (nations, classes and teams, submarines, air groups, squadron sizes, mines, midget
// submarines, service dates), the ship-name pools and their exact texts, the rows that
// other parts of the game take by position or by name, and the per-class ship counter.
#include "catalogues/naval/ship_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "platform/log.h"
#include "session/reset_all_statics.h"
#include "world/aircraft_type.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using N = Nations;
using W = WarshipType;

// Holds the warship class catalogue to its expected content, reading ShipDictionary::ShType by
// range loop or by row number. This helper dereferences at once, and ShType gives null outside 0
// to 281, so it may only be given a valid row. The shape test underpins the rest, since they take
// DictionaryIndex to be the row number. Several totals are reached by two routes, so adding or
// moving a class usually means changing several tables together. Only the counter test at the end
// writes to the rows, and it resets the statics before and after doing so.
const WarshipType& Row(int i) { return *ShipDictionary::ShType[i]; }
// Month comes first, then year. The result is the month number in which IntroDate and OutroDate
// are held, so dates compare as plain ints.
int DI(int month, int year) { return Utilities::DateInt(month, year); }

// Takes a plain function pointer, so a lambda passed in must capture nothing. The row numbers come
// back in catalogue order.
std::vector<int> RowsWhere(bool (*test)(const WarshipType&)) {
  std::vector<int> rows;
  for (const WarshipType* t : ShipDictionary::ShType) {
    if (test(*t)) rows.push_back(t->DictionaryIndex);
  }
  return rows;
}

TEST(ShipCatalogueShape, RowsSitAtTheirOwnIndex) {
  ASSERT_EQ(ShipDictionary::ShType.size(), 282);
  int position = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    EXPECT_EQ(t->DictionaryIndex, position);
    // Joins three views of a row: its place in the iteration, the index stored in it, and the
    // index operator. Code that saves DictionaryIndex and later uses it to fetch the row depends
    // on all three agreeing.
    EXPECT_EQ(t, ShipDictionary::ShType[position]);
    ++position;
  }
  EXPECT_EQ(position, 282);
  // A loaded file may name any row number.
  for (int outside : {-1, 282, 100000}) EXPECT_EQ(ShipDictionary::ShType[outside], nullptr);
}

// Every row's derived values: hitpoints from displacement, the one range, no ship yet.
TEST(ShipCatalogueShape, DerivedValuesOfEveryRow) {
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // Compared exactly, so the catalogue must compute this with the same float expression. The
    // power makes hitpoints grow more slowly than size: row 22 has about 61 times the tonnage of
    // row 0 but only about 18 times its hitpoints.
    EXPECT_EQ(t->Hitpoints, 12.0f * std::pow(t->Tonnage, 0.7f));
    EXPECT_FLOAT_EQ(t->Range, 2500.0f);
    // Nation and Nationality are separate fields. This one is 0 in every catalogue row, while
    // Nationality holds the country that the make-up tests count by.
    EXPECT_EQ(t->Nation, 0);
    EXPECT_GT(t->Speed, 0.0f);
    EXPECT_GT(t->Crew, 0);
    EXPECT_FALSE(t->ArmamentDescription.empty());
  }
  // The loop only repeats the formula, so a wrong tonnage would pass it. These figures pin actual
  // results: 1200 to the power 0.7 is about 143.03, and 12 times that is 1716.36. Rows 22 and 240
  // do the same for a very large and a very small hull.
  EXPECT_NEAR(Row(0).Hitpoints, 1716.36f, 0.005f);
  EXPECT_NEAR(Row(22).Hitpoints, 30444.38f, 0.005f);
  EXPECT_NEAR(Row(240).Hitpoints, 175.03f, 0.005f);
}

TEST(ShipCatalogueMakeUp, RowsPerNationAndClass) {
  struct Case {
    int nation;
    int rows;
    // A class constant is the column number, so a new class placed among the existing ones moves
    // the columns after it in each line of the table.
    std::array<int, W::CLASS_COUNT> perClass;  // CV, CVE, BB ... SSM
  };
  // clang-format off
  const Case cases[] = {
      {N::JAPAN, 130, {11, 13, 5, 0, 6, 9, 10, 16, 6, 2, 0, 1, 14, 6, 3, 13, 5, 9, 1}},
      {N::US, 69, {5, 6, 10, 1, 2, 6, 5, 12, 2, 0, 0, 1, 12, 1, 0, 3, 3, 0, 0}},
      {N::BRITAIN, 25, {3, 1, 4, 1, 0, 2, 2, 7, 1, 0, 2, 1, 1, 0, 0, 0, 0, 0, 0}},
      {N::AUSTRALIA, 11, {0, 0, 0, 0, 0, 1, 2, 4, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0}},
      {N::THAILAND, 9, {0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 1, 0, 1, 1, 0, 0, 0}},
      {N::DUTCH, 8, {0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0}},
      {N::USSR, 5, {0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
      {N::FRANCE, 5, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
      {N::MANCHUKUO, 4, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
      {N::VICHY_FRANCE, 4, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
      {N::MEXICO, 4, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0}},
      {N::NEW_ZEALAND, 3, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {N::GERMANY, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
      {N::GENERIC, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {N::REPUBLIC_OF_CHINA, 1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {N::CANADA, 1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // clang-format on
  std::map<int, std::array<int, W::CLASS_COUNT>> found;
  for (const WarshipType* t : ShipDictionary::ShType) {
    // The class is about to be used as an array index, and std::array does not check its
    // subscript, so a value out of range has to stop the test first.
    ASSERT_GE(t->Class, 0);
    ASSERT_LT(t->Class, W::CLASS_COUNT);
    // The map creates an array of zeros the first time a nation turns up, so counting needs no
    // set-up.
    found[t->Nationality][t->Class]++;
  }
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(N::GetName(c.nation) + " " + std::to_string(c.nation));
    // A listed nation with no rows at all also gets an array of zeros here, so it shows up as a
    // mismatch and not as an error of its own.
    EXPECT_EQ(found[c.nation], c.perClass);
    int sum = 0;
    for (int n : found[c.nation]) sum += n;
    // Checks the table against itself: the classes of a nation must add up to its row count, as
    // Japan's nineteen columns add up to 130.
    EXPECT_EQ(sum, c.rows);
    total += c.rows;
    // Removing each nation once it is checked leaves only those that the table does not list,
    // which is what the final check looks for.
    found.erase(c.nation);
  }
  EXPECT_EQ(total, 282);
  EXPECT_TRUE(found.empty()) << "rows of a nation the table does not list";
}

TEST(ShipCatalogueMakeUp, EachRowSidesWithItsNation) {
  // Vichy France is listed apart from France, so the two French navies fall on opposite sides.
  const std::set<int> axis = {N::JAPAN, N::THAILAND, N::MANCHUKUO, N::VICHY_FRANCE, N::GERMANY};
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // Row 0 belongs to no real nation, so its team is checked by itself after the loop.
    if (t->DictionaryIndex == 0) continue;
    EXPECT_EQ(t->Team, axis.count(t->Nationality) ? Teams::AXIS : Teams::ALLIED);
    // The first check uses the list written out here, the second the game's own rule. Both are
    // needed to notice a nation that changes side in Nations while the catalogue stays as it was,
    // or the reverse.
    EXPECT_EQ(t->Team, N::GetTeam(t->Nationality));
  }
  // The placeholder row has no nation and sits with the Axis.
  EXPECT_EQ(Row(0).Name, "GenericShip");
  EXPECT_EQ(Row(0).Nationality, N::GENERIC);
  EXPECT_EQ(Row(0).Team, Teams::AXIS);
  EXPECT_EQ(Row(0).ShipNames, std::vector<std::string>{"Default Ship"});
}

TEST(ShipCatalogueMakeUp, SubmarineFlagMarksExactlyTheSubmarineClasses) {
  int submarines = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    const bool submarineClass = t->Class == W::SUBMARINE || t->Class == W::MIDGET_SUBMARINE;
    // Works in both directions: a submarine without the flag fails, and so does a surface ship
    // with it.
    EXPECT_EQ(t->Submarine, submarineClass);
    submarines += t->Submarine;
  }
  // Agrees with the class table: 32 rows in its thirteenth column and 1 in its last.
  EXPECT_EQ(submarines, 33);
}

// Fixed air groups name aircraft rows by position; each must be the aircraft the class
// really carried, of the right kind of ship.
TEST(ShipCatalogueAirGroups, FixedAircraftRows) {
  struct Case {
    // A position in AircraftDictionary::AcType, not in the ship catalogue. An aircraft inserted
    // before row 231 would leave one or more classes pointing at the wrong aircraft, and the name
    // comparison below is what reveals it.
    int aircraftRow;
    const char* aircraft;
    int classRows;
    int nation;
    std::set<int> classes;
  };
  const Case cases[] = {
      {136, "M6A1 Seiran", 1, N::JAPAN, {W::SUBMARINE}},
      {138, "E13A Jake", 5, N::JAPAN, {W::CRUISER, W::LIGHT_CRUISER}},
      {153, "F1M2 Pete", 6, N::JAPAN, {W::BATTLESHIP, W::CRUISER, W::LIGHT_CRUISER}},
      {158,
       "OS2U-3 Kingfisher",
       13,
       N::US,
       {W::CRUISER, W::LIGHT_CRUISER, W::BATTLESHIP, W::BATTLECRUISER, W::SEAPLANE_TENDER}},
      {231, "Walrus Mk. I", 1, N::BRITAIN, {W::BATTLESHIP}},
  };
  int fixed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft);
    const AircraftType* a = AircraftDictionary::AcType[c.aircraftRow];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name, c.aircraft);
    int rows = 0, tenders = 0;
    for (const WarshipType* t : ShipDictionary::ShType) {
      // Walks the whole ship catalogue for each aircraft, so a class of the wrong nation or type
      // that names this aircraft is caught as well as a missing one.
      if (t->AircraftType != c.aircraftRow) continue;
      SCOPED_TRACE(t->DictionaryIndex);
      ++rows;
      EXPECT_EQ(t->Nationality, c.nation);
      EXPECT_TRUE(c.classes.count(t->Class));
      tenders += t->Class == W::SEAPLANE_TENDER;
    }
    EXPECT_EQ(rows, c.classRows);
    // Only the Kingfisher's class list admits a seaplane tender, and one row may use it.
    EXPECT_LE(tenders, 1);
    fixed += rows;
  }
  // The five expected counts, 1 + 5 + 6 + 13 + 1, make 26. The last check of this test counts all
  // rows with a fixed aircraft directly and also expects 26, so no row can name a sixth type.
  EXPECT_EQ(fixed, 26);
  EXPECT_EQ(Row(133).AircraftType, 136);
  EXPECT_EQ(Row(4).AircraftType, 138);
  EXPECT_EQ(Row(22).AircraftType, 153);
  EXPECT_EQ(Row(116).AircraftType, 158);  // the Alaska-Class
  EXPECT_EQ(Row(153).AircraftType, 158);  // the seaplane tender
  EXPECT_EQ(Row(11).AircraftType, 231);
  EXPECT_EQ(RowsWhere([](const W& t) { return t.AircraftType != W::AIRCRAFTTYPE_ANY; }).size(),
            26u);
}

TEST(ShipCatalogueAirGroups, SquadronCapacities) {
  std::map<int, int> perCapacity;
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    perCapacity[t->SquadronCapacity]++;
    // A fixed type means one squadron, except the Myoko-Class, whose ships carry none.
    if (t->AircraftType != W::AIRCRAFTTYPE_ANY) {
      // Row 79 names an aircraft yet has room for no squadron, so a fixed aircraft type does not
      // by itself mean that aircraft are aboard. Test the capacity too.
      EXPECT_EQ(t->SquadronCapacity, t->DictionaryIndex == 79 ? 0 : 1);
    }
  }
  // Comparing the whole map also rules out any capacity not listed, such as 7 or a negative one.
  // The counts add up to 282, one for each row.
  EXPECT_EQ(perCapacity,
            (std::map<int, int>{{0, 211}, {1, 37}, {2, 11}, {3, 13}, {4, 6}, {5, 3}, {6, 1}}));
  // A set would merge equal names, but the map above already fixes three rows with capacity 5, so
  // three names here mean three different classes.
  std::set<std::string> five;
  for (const WarshipType* t : ShipDictionary::ShType) {
    if (t->SquadronCapacity == 5) five.insert(t->Name);
    if (t->SquadronCapacity == 6) {
      EXPECT_EQ(t->Name, "Midway-Class");
    }
  }
  EXPECT_EQ(five, (std::set<std::string>{"Yorktown-Class", "Essex-Class", "Wasp-Class"}));
  EXPECT_EQ(Row(79).Name, "Myōkō-Class");
  EXPECT_EQ(Row(79).AircraftType, 138);
}

// Squadrons aboard are capped below 18 only on escort carriers and on the big-gun ships
// whose floatplanes are fixed.
TEST(ShipCatalogueAirGroups, SmallerSquadronsOnlyWhereTheyBelong) {
  int smaller = 0, escortCarriers = 0, smallerEscortCarriers = 0, gunShips = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // Depends on the fixed aircraft as well as the class: a battleship that names no aircraft type
    // is not counted. That leaves 24 of the 26 fixed rows, without the submarine in row 133 and
    // the tender in row 153.
    const bool gunShip = t->AircraftType != W::AIRCRAFTTYPE_ANY &&
                         (t->Class == W::CRUISER || t->Class == W::LIGHT_CRUISER ||
                          t->Class == W::BATTLESHIP || t->Class == W::BATTLECRUISER);
    escortCarriers += t->Class == W::ESCORT_CARRIER;
    gunShips += gunShip;
    // 18 is the ordinary squadron size, so rows that have it need no reason and are passed over.
    if (t->MaxSquadronSize == 18) continue;
    ++smaller;
    // The lower limit is reached by row 79, whose size is 2 although its capacity is 0.
    EXPECT_GE(t->MaxSquadronSize, 2);
    EXPECT_LE(t->MaxSquadronSize, 16);
    smallerEscortCarriers += t->Class == W::ESCORT_CARRIER;
    // Ties size to class. Zuihō with 15 and Chitose with 14 name no fixed aircraft, so they pass
    // only by being classed as escort carriers.
    EXPECT_TRUE(t->Class == W::ESCORT_CARRIER || gunShip);
  }
  // Made up of 18 escort carriers and 23 big-gun ships, which are the 24 counted below less the
  // one that keeps 18. Two of the 20 escort carriers keep 18 as well.
  EXPECT_EQ(smaller, 41);
  EXPECT_EQ(escortCarriers, 20);
  EXPECT_EQ(smallerEscortCarriers, 18);
  EXPECT_EQ(gunShips, 24);  // all but the King George V-Class, which keeps 18
  EXPECT_EQ(Row(11).MaxSquadronSize, 18);
}

TEST(ShipCatalogueMakeUp, MinesAndMidgetSubmarines) {
  std::map<int, int> mineRows;
  for (const WarshipType* t : ShipDictionary::ShType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // A minelayer must carry at least 12 mines. Other classes may carry some, but each such row is
    // collected and has to match the short list below.
    if (t->Class == W::MINELAYER) {
      EXPECT_GE(t->Mines, 12);
      EXPECT_LE(t->Mines, 650);
    } else if (t->Mines > 0) {
      mineRows[t->DictionaryIndex] = t->Mines;
    }
  }
  // The 20 minelayers and the 4 other rows in the list make 24, so the three checks here stand or
  // fall together.
  EXPECT_EQ(RowsWhere([](const W& t) { return t.Mines > 0; }).size(), 24u);
  EXPECT_EQ(RowsWhere([](const W& t) { return t.Class == W::MINELAYER; }).size(), 20u);
  EXPECT_EQ(mineRows, (std::map<int, int>{{24, 40}, {42, 48}, {44, 16}, {235, 50}}));
  // The largest load, equal to the upper limit set in the loop.
  EXPECT_EQ(Row(216).Mines, 650);
  EXPECT_EQ(Row(237).Mines, 423);

  std::map<int, int> midgets;
  for (const WarshipType* t : ShipDictionary::ShType) {
    if (t->MidgetSubmarines > 0) midgets[t->DictionaryIndex] = t->MidgetSubmarines;
  }
  // Names every carrier of midget submarines with its number: one on the Type C in row 80, eight
  // on each of the other three rows.
  EXPECT_EQ(midgets, (std::map<int, int>{{80, 1}, {103, 8}, {134, 8}, {135, 8}}));
}

TEST(ShipCatalogueDates, CommonestStartAndEndMonths) {
  const int may1935 = DI(5, 1935), may1950 = DI(5, 1950);
  std::map<int, int> starts, ends;
  int both = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    starts[t->IntroDate]++;
    ends[t->OutroDate]++;
    both += t->IntroDate == may1935 && t->OutroDate == may1950;
  }
  // 84 rows start in the first month and 98 end in the second, but only 40 do both. So 44 rows
  // that start in May 1935 end at another time, and 58 that end in May 1950 start at another time.
  EXPECT_EQ(starts[may1935], 84);
  EXPECT_EQ(ends[may1950], 98);
  EXPECT_EQ(both, 40);
  // The strict comparison means that no other month may even tie with the commonest one. The
  // second loop asks the same of the end months.
  for (const auto& [month, n] : starts) {
    if (month != may1935) {
      EXPECT_LT(n, 84) << month;
    }
  }
  for (const auto& [month, n] : ends) {
    if (month != may1950) {
      EXPECT_LT(n, 98) << month;
    }
  }
}

TEST(ShipCatalogueDates, ServiceSpans) {
  // Raw month numbers rather than calendar months.
  EXPECT_EQ(Row(193).IntroDate, 250);
  // Works as an open end: the number lies far beyond any calendar month used here, so a row with
  // it never goes out of service.
  EXPECT_EQ(Row(193).OutroDate, 9999999);
  EXPECT_EQ(Row(235).IntroDate, 0);
  EXPECT_EQ(Row(235).OutroDate, 9999999);
  EXPECT_EQ(Row(0).IntroDate, DI(5, 1901));
  EXPECT_EQ(Row(0).OutroDate, DI(1, 2001));
  // Starts above any date in the catalogue, even 9999999, so the first row examined replaces it.
  int earliest = 1 << 30, latest = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    const int i = t->DictionaryIndex;
    SCOPED_TRACE(i);
    // Row 247 has its dates the wrong way round for the ordering check below, and gets a check of
    // its own after the loop.
    if (i == 247) continue;
    EXPECT_LT(t->IntroDate, t->OutroDate);
    // These two rows satisfy the ordering check but must stay out of the extremes, where their
    // 9999999 would become the latest date.
    if (i == 193 || i == 235) continue;
    earliest = std::min(earliest, t->IntroDate);
    latest = std::max(latest, t->OutroDate);
  }
  EXPECT_EQ(earliest, DI(1, 1900));
  // Row 279 supplies this date, which lies decades after the May 1950 end that is commonest in the
  // catalogue.
  EXPECT_EQ(latest, DI(9, 2024));
  // The Ikoma-Class opens after it closes, so no month passes the service test.
  const WarshipType& ikoma = Row(247);
  EXPECT_EQ(ikoma.IntroDate, DI(10, 1945));
  EXPECT_EQ(ikoma.OutroDate, DI(9, 1945));
  // The service test includes the first month and excludes the last. For the Ikoma-Class, October
  // 1945 passes the first half but is not before September 1945, and September fails the first
  // half, so no month satisfies both.
  for (int month = 0; month < DI(1, 2100); ++month) {
    ASSERT_FALSE(ikoma.IntroDate <= month && month < ikoma.OutroDate) << month;
  }
}

TEST(ShipCatalogueNames, PoolSizes) {
  // clang-format off
  const int counts[282] = {
      1, 19, 6, 3, 4, 17, 2, 7, 3, 2, 2, 5, 2, 3, 6, 4, 6, 3, 7, 3, 177, 12, 2, 48, 83, 29, 4,
      4, 22, 3, 20, 56, 2, 19, 4, 51, 2, 15, 4, 7, 2, 2, 3, 4, 12, 2, 1, 4, 93, 22, 18, 1, 11,
      3, 3, 6, 4, 10, 6, 10, 9, 3, 1, 2, 1, 3, 1, 5, 5, 2, 2, 7, 13, 8, 4, 47, 3, 2, 2, 4, 11,
      2, 2, 2, 2, 10, 13, 10, 13, 2, 8, 3, 1, 10, 2, 7, 2, 1, 6, 12, 39, 1, 1, 2, 1, 1, 1, 2,
      18, 14, 6, 1, 9, 4, 2, 1, 2, 1, 2, 8, 5, 5, 5, 8, 4, 2, 1, 2, 2, 1, 2, 1, 1, 3, 1, 1, 2,
      4, 1, 1, 62, 8, 18, 6, 8, 3, 3, 9, 10, 6, 8, 10, 3, 3, 4, 56, 8, 4, 8, 71, 82, 20, 29, 2,
      2, 3, 27, 1, 81, 55, 3, 3, 2, 2, 4, 4, 14, 4, 5, 8, 2, 1, 2, 2, 2, 1, 2, 1, 30, 19, 7, 3,
      1, 40, 2, 10, 1, 3, 21, 6, 6, 6, 17, 1, 6, 13, 2, 1, 1, 1, 2, 1, 2, 1, 10, 14, 2, 6, 3,
      1, 2, 1, 2, 4, 1, 9, 1, 2, 11, 3, 1, 1, 2, 22, 33, 1, 2, 1, 1, 2, 250, 1, 3, 1, 4, 1, 9,
      2, 1, 9, 9, 12, 1, 1, 2, 4, 1, 1, 2, 1, 2, 2, 2, 4, 2, 2, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1,
      10, 1, 14, 2, 9, 1,
  };
  // clang-format on
  int total = 0, one = 0, two = 0;
  for (const WarshipType* t : ShipDictionary::ShType) {
    const int i = t->DictionaryIndex;
    SCOPED_TRACE(i);
    const int n = static_cast<int>(t->ShipNames.size());
    EXPECT_EQ(n, counts[i]);
    // A pool may not be empty, which is what lets other tests read ShipNames[0] without asking
    // first.
    EXPECT_GE(n, 1);
    // The upper limit is reached by row 240, whose 250 names are numbered.
    EXPECT_LE(n, 250);
    for (const std::string& name : t->ShipNames) EXPECT_FALSE(name.empty());
    total += n;
    one += n == 1;
    two += n == 2;
  }
  // These three totals follow from the counts array, so a changed pool alters both. Adding a ship
  // to a pool of one, for example, raises the total to 2692, lowers the pools of one to 62 and
  // raises the pools of two to 63.
  EXPECT_EQ(total, 2691);
  EXPECT_EQ(one, 63);
  EXPECT_EQ(two, 62);
}

// A pool names each ship once, save for three names that stand twice on purpose.
TEST(ShipCatalogueNames, RepeatsWithinAPool) {
  for (const WarshipType* t : ShipDictionary::ShType) {
    std::map<std::string, int> seen;
    // Counts each name within one pool only. The map is made afresh for each row, so a name used
    // by two classes does not count as a repeat here.
    for (const std::string& name : t->ShipNames) seen[name]++;
    std::map<std::string, int> repeated;
    for (const auto& [name, n] : seen) {
      if (n > 1) repeated[name] = n;
    }
    SCOPED_TRACE(t->DictionaryIndex);
    if (t->DictionaryIndex == 20) {
      // 177 entries but 175 different names, because two of them occur twice. The pool's size is
      // therefore not the number of distinct ships.
      EXPECT_EQ(t->ShipNames.size(), 177u);
      EXPECT_EQ(seen.size(), 175u);
      EXPECT_EQ(repeated,
                (std::map<std::string, int>{{"USS Stephen Potter", 2}, {"USS Melvin", 2}}));
    } else if (t->DictionaryIndex == 72) {
      EXPECT_EQ(repeated, (std::map<std::string, int>{{"HMS Scout", 2}}));
    } else {
      EXPECT_TRUE(repeated.empty());
    }
  }
}

TEST(ShipCatalogueNames, NamesSharedBetweenClasses) {
  std::map<std::string, std::set<int>> rowsOf;
  for (const WarshipType* t : ShipDictionary::ShType) {
    // Holds a set of rows for each name, so a name that stands twice in one pool still counts as a
    // single row and is not taken for a shared one.
    for (const std::string& name : t->ShipNames) rowsOf[name].insert(t->DictionaryIndex);
  }
  int shared = 0;
  for (const auto& [name, rows] : rowsOf) shared += rows.size() > 1;
  EXPECT_EQ(shared, 87);
  // A ship name does not identify a class: this one is found in rows 5 and 20.
  EXPECT_EQ(rowsOf["USS Preston"], (std::set<int>{5, 20}));
  EXPECT_EQ(rowsOf["Chitose"], (std::set<int>{103, 136}));
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  // compare() cuts the range off at the end of the string, so a name shorter than the prefix, even
  // an empty one, compares as different and does not throw.
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Each navy's style: the prefix its ships bear, or bare names where the navy used none.
TEST(ShipCatalogueNames, EachNavyStyle) {
  for (const WarshipType* t : ShipDictionary::ShType) {
    const int i = t->DictionaryIndex;
    // Left empty, this means that the row's names must be bare. Nations without a case of their
    // own, and the exceptions below, end up that way.
    std::vector<std::string> prefixes;
    switch (t->Nationality) {
      case N::US:
        // Rows 217 to 222 are the American classes with bare names, such as "Salmon" in row 217.
        // The range goes by row number, so it must move if rows are inserted before it.
        if (i < 217 || i > 222) prefixes = {"USS "};
        break;
      case N::BRITAIN:
        // Two rows under Britain bear the prefix of the Indian navy. The space that ends each
        // prefix matters as well, since it makes the prefix end at a whole word.
        prefixes = {(i == 174 || i == 175) ? "HMIS " : "HMS "};
        break;
      case N::AUSTRALIA:
        prefixes = {"HMAS "};
        break;
      case N::DUTCH:
        // The two Dutch classes Krakatau and Prinz Van Oranje have bare names.
        if (i != 238 && i != 239) prefixes = {"HNLMS "};
        break;
      case N::NEW_ZEALAND:
        prefixes = {"HMNZS "};
        break;
      case N::CANADA:
        prefixes = {"HMCS "};
        break;
      case N::THAILAND:
        prefixes = {"HTMS "};
        break;
      case N::MEXICO:
        // Two styles are accepted for one nation: a proper prefix, or numbers that begin with a
        // letter, such as "G20" in row 276.
        prefixes = {"ARM ", "G"};
        break;
      default:
        break;
    }
    for (const std::string& name : t->ShipNames) {
      SCOPED_TRACE(std::to_string(i) + " " + name);
      if (prefixes.empty()) {
        // Bare names: no navy prefix of another service slipped in.
        for (const char* p : {"USS ", "HMS ", "HMAS ", "HNLMS ", "HTMS ", "HMIS "}) {
          EXPECT_FALSE(StartsWith(name, p));
        }
        continue;
      }
      // One matching prefix is enough, which matters only for Mexico, the one nation with two.
      EXPECT_TRUE(std::any_of(prefixes.begin(), prefixes.end(),
                              [&](const std::string& p) { return StartsWith(name, p); }));
    }
  }
  EXPECT_EQ(Row(217).ShipNames[0], "Salmon");
  EXPECT_EQ(Row(276).ShipNames[0], "G20");
}

// Texts are kept to the byte, odd characters and stray spaces included.
TEST(ShipCatalogueNames, ExactTexts) {
  // The two UTF-8 bytes of a no-break space. They need a literal of their own, because a hex
  // escape reads on through any hex digits that follow, and the B and a of "Bay" are hex digits.
  const std::string nbsp = "\xC2\xA0";
  const std::vector<std::string>& escorts = Row(23).ShipNames;
  int withNoBreakSpace = 0;
  // Adds one for each name that contains the character. With the total fixed at 3 and three names
  // found below, no other name in this pool can hold one.
  for (const std::string& name : escorts) withNoBreakSpace += name.find(nbsp) != std::string::npos;
  EXPECT_EQ(withNoBreakSpace, 3);
  for (const char* bay : {"Kasaan", "Liscombe", "Natoma"}) {
    const std::string plain = std::string("USS ") + bay + " Bay";
    const std::string exact = std::string("USS ") + bay + nbsp + "Bay";
    EXPECT_EQ(std::count(escorts.begin(), escorts.end(), exact), 1) << bay;
    // The two spellings look alike on screen, so this makes sure that the version with an ordinary
    // space is absent. A search typed with a normal space will not find these ships.
    EXPECT_EQ(std::count(escorts.begin(), escorts.end(), plain), 0) << bay;
  }
  // A typographic apostrophe, written here as an escape and typed directly in the table of full
  // rows further down. Both must give the same bytes, so the source has to be read and compiled as
  // UTF-8.
  EXPECT_EQ(Row(20).ShipNames[0], "USS O\u2019Bannon");
  EXPECT_EQ(Row(219).ShipNames, std::vector<std::string>{"Argonaut "});
  EXPECT_EQ(std::count(Row(205).ShipNames.begin(), Row(205).ShipNames.end(), " L-8"), 1);
  EXPECT_EQ(Row(6).ShipNames[0], "Fus\u014d");
  EXPECT_EQ(Row(9).ShipNames[0], "Sh\u014dkaku");
  const std::vector<std::string>& midgets = Row(240).ShipNames;
  ASSERT_EQ(midgets.size(), 250u);
  // Names count from 1 and positions from 0, so "No. 1" is at position 0. The size is asserted
  // first because this loop indexes up to 249.
  for (int n = 1; n <= 250; ++n) EXPECT_EQ(midgets[n - 1], "No. " + std::to_string(n));
}

TEST(ShipCatalogueLookUps, RepeatedClassNames) {
  struct Case {
    const char* name;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"V-Class", {15, 122}},
      {"Tribal-Class", {29, 53}},
      {"Clemson-Class", {35, 249, 254}},
      {"S-Class", {49, 72, 140}},
      {"Fiji-Class", {65, 281}},
      {"Type C", {80, 169}},
      {"Unryū-Class", {91, 279}},
      {"Chitose-Class", {103, 136}},
      {"Tachibana-Class", {109, 280}},
      {"Q-Class", {124, 125}},
      {"Bathurst-Class", {155, 174}},
      {"Flower-Class", {163, 164}},
      {"Auxiliary", {168, 236}},
      {"24-Class", {191, 192}},
      {"No. 1-Class", {194, 198}},
      {"Marne-Class", {208, 256}},
      {"Arras-Class", {209, 257}},
      {"Bougainville-Class", {210, 258}},
      {"Duguay-Trouin-Class", {211, 259}},
      {"Wickes-Class", {250, 255}},
  };
  std::map<std::string, std::vector<int>> rowsOf;
  for (const WarshipType* t : ShipDictionary::ShType) rowsOf[t->Name].push_back(t->DictionaryIndex);
  // Built from the catalogue and compared whole with the table, so a newly repeated name fails
  // just as a vanished one does.
  std::map<std::string, std::vector<int>> repeated;
  for (const auto& [name, rows] : rowsOf) {
    if (rows.size() > 1) repeated[name] = rows;
  }
  std::map<std::string, std::vector<int>> expected;
  for (const Case& c : cases) expected[c.name] = c.rows;
  EXPECT_EQ(repeated, expected);
  // Has to exist before the look-ups so that it catches whatever they log. A name that is found,
  // even a repeated one, must leave the log empty.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WarshipType* first = W::GetShipTypeByName(c.name);
    ASSERT_NE(first, nullptr);
    // The look-up gives the lowest row, so the later rows of a repeated name cannot be reached by
    // name and have to be taken by position.
    EXPECT_EQ(first->DictionaryIndex, c.rows.front());
  }
  EXPECT_TRUE(log.Lines().empty());
}

// The rows the orders of battle take by position are the classes they mean.
TEST(ShipCatalogueLookUps, RowsTakenByPosition) {
  struct Case {
    int row;
    const char* name;
    int nation;
    int hullClass;
  };
  // Three of these names are repeated, and a look-up would give another class: "S-Class" finds row
  // 49, "Type C" row 80 and "Auxiliary" row 168. Checking nation and class as well as name shows
  // that the position still means the intended row.
  const Case cases[] = {{72, "S-Class", N::BRITAIN, W::DESTROYER},
                        {159, "Type D", N::JAPAN, W::DESTROYER_ESCORT},
                        {169, "Type C", N::JAPAN, W::DESTROYER_ESCORT},
                        {236, "Auxiliary", N::GERMANY, W::COMMERCE_RAIDER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).Name, c.name);
    EXPECT_EQ(Row(c.row).Nationality, c.nation);
    EXPECT_EQ(Row(c.row).Class, c.hullClass);
  }
  EXPECT_EQ(Row(72).ShipNames[0], "HMS Tenedos");
}

// Every class name the campaign orders of battle look up finds the row of its nation.
TEST(ShipCatalogueLookUps, ClassNamesOfTheOrdersOfBattle) {
  struct Case {
    const char* name;
    int row;
    int nation;
  };
  // clang-format off
  const Case cases[] = {
    {"Fubuki-Class", 1, N::JAPAN}, {"Omaha-Class", 2, N::US}, {"Mogami-Class", 4, N::JAPAN},
    {"Mahan-Class", 5, N::US}, {"Fusō-Class", 6, N::JAPAN}, {"New Orleans-Class", 7, N::US},
    {"Yorktown-Class", 8, N::US}, {"Shōkaku-Class", 9, N::JAPAN}, {"Zuihō-Class", 10, N::JAPAN},
    {"King George V-Class", 11, N::BRITAIN}, {"Renown-Class", 12, N::BRITAIN},
    {"E-Class", 13, N::BRITAIN}, {"V-Class", 15, N::AUSTRALIA},
    {"County-Class", 17, N::AUSTRALIA}, {"Colorado-Class", 19, N::US},
    {"Fletcher-Class", 20, N::US}, {"Akizuki-Class", 21, N::JAPAN},
    {"Yamato-Class", 22, N::JAPAN}, {"Casablanca-Class", 23, N::US}, {"Type B", 25, N::JAPAN},
    {"Takao-Class", 26, N::JAPAN}, {"South Dakota-Class", 27, N::US},
    {"Tribal-Class", 29, N::AUSTRALIA}, {"Yūgumo-Class", 30, N::JAPAN},
    {"Benson-Class", 31, N::US}, {"Sydney-Class", 32, N::AUSTRALIA},
    {"Kagerō-Class", 33, N::JAPAN}, {"Kongō-Class", 34, N::JAPAN}, {"Clemson-Class", 35, N::US},
    {"Essex-Class", 37, N::US}, {"Tennessee-Class", 40, N::US}, {"Kuma-Class", 42, N::JAPAN},
    {"Illustrious-Class", 43, N::BRITAIN}, {"Mutsuki-Class", 44, N::JAPAN},
    {"Lexington-Class", 45, N::US}, {"Akagi-Class", 46, N::JAPAN}, {"Agano-Class", 47, N::JAPAN},
    {"Kaichū VII-Class", 50, N::JAPAN}, {"Soryū-Class", 51, N::JAPAN}, {"Sims-Class", 52, N::US},
    {"Katori-Class", 54, N::JAPAN}, {"Nagara-Class", 55, N::JAPAN},
    {"Akatsuki-Class", 56, N::JAPAN}, {"Asashio-Class", 57, N::JAPAN},
    {"Hatsuharu-Class", 58, N::JAPAN}, {"Shiratsuyu-Class", 59, N::JAPAN},
    {"Kamikaze-Class", 60, N::JAPAN}, {"Taiyo-Class", 61, N::JAPAN},
    {"Kaiyō-Class", 62, N::JAPAN}, {"Hiyō-Class", 63, N::JAPAN}, {"Ryujo-Class", 64, N::JAPAN},
    {"Exeter-Class", 66, N::BRITAIN}, {"Northampton-Class", 68, N::US},
    {"Pennsylvania-Class", 69, N::US}, {"Nevada-Class", 70, N::US},
    {"Brooklyn-Class", 71, N::US}, {"Bagley-Class", 73, N::US}, {"Gridley-Class", 74, N::US},
    {"New Mexico-Class", 76, N::US}, {"Aoba-Class", 77, N::JAPAN},
    {"Furutaka-Class", 78, N::JAPAN}, {"Myōkō-Class", 79, N::JAPAN}, {"Type C", 80, N::JAPAN},
    {"Tone-Class", 81, N::JAPAN}, {"Ise-Class", 82, N::JAPAN}, {"Nagato-Class", 83, N::JAPAN},
    {"Tenryu-Class", 84, N::JAPAN}, {"Minekaze-Class", 88, N::JAPAN},
    {"St. Louis-Class", 89, N::US}, {"Farragut-Class", 90, N::US}, {"Unryū-Class", 91, N::JAPAN},
    {"Benham-Class", 93, N::US}, {"Pensacola-Class", 94, N::US},
    {"North Carolina-Class", 96, N::US}, {"Hōshō-Class", 101, N::JAPAN},
    {"Ryūhō-Class", 102, N::JAPAN}, {"Chitose-Class", 103, N::JAPAN},
    {"Ōyodo-Class", 106, N::JAPAN}, {"Modified Kuma-Class", 107, N::JAPAN},
    {"Matsu-Class", 108, N::JAPAN}, {"Tachibana-Class", 109, N::JAPAN},
    {"Wakatake-Class", 110, N::JAPAN}, {"Shimakaze-Class", 111, N::JAPAN},
    {"Sangamon-Class", 113, N::US}, {"Portland-Class", 118, N::US},
    {"Atlanta-Class", 119, N::US}, {"Wasp-Class", 129, N::US}, {"Hermes-Class", 132, N::BRITAIN},
    {"I-400-Class", 133, N::JAPAN}, {"Kamikawa Maru-Class", 137, N::JAPAN},
    {"Kaga-Class", 138, N::JAPAN}, {"Hiryū-Class", 139, N::JAPAN},
    {"Ro-100-Class", 142, N::JAPAN}, {"Type A", 143, N::JAPAN}, {"I-201-Class", 145, N::JAPAN},
    {"Type L3", 146, N::JAPAN}, {"Type L4", 147, N::JAPAN}, {"Kaidai III-Class", 148, N::JAPAN},
    {"Kaidai V-Class", 149, N::JAPAN}, {"Lapwing-Class", 153, N::US},
    {"Bathurst-Class", 155, N::AUSTRALIA}, {"Ōtori-Class", 156, N::JAPAN},
    {"Chidori-Class", 157, N::JAPAN}, {"Mikura-Class", 158, N::JAPAN},
    {"Ukuru-Class", 162, N::JAPAN}, {"Auxiliary", 168, N::JAPAN},
    {"Grimsby-Class", 171, N::AUSTRALIA}, {"Asama-Class", 172, N::JAPAN},
    {"Shimushu-Class", 177, N::JAPAN}, {"Cimarron-Class", 188, N::US},
    {"Notoro-Class", 190, N::JAPAN}, {"No. 1-Class", 194, N::JAPAN},
    {"No. 31-Class", 195, N::JAPAN}, {"Hatsutaka-Class", 197, N::JAPAN},
    {"W-1-Class", 199, N::JAPAN}, {"W-13-Class", 200, N::JAPAN}, {"W-7-Class", 201, N::JAPAN},
    {"W-19-Class", 202, N::JAPAN}, {"Yakumo-Class", 203, N::JAPAN},
    {"Izumo-Class", 206, N::JAPAN}, {"Natsushima-Class", 214, N::JAPAN},
    {"Sokuten-Class", 215, N::JAPAN}, {"Hashima-Class", 223, N::JAPAN},
    {"Le Fantasque-Class", 235, N::FRANCE}, {"Bungaree-Class", 237, N::AUSTRALIA},
    {"Krakatau-Class", 238, N::DUTCH}, {"Prinz Van Oranje-Class", 239, N::DUTCH},
    {"Town-Class", 241, N::AUSTRALIA}, {"Yamashio Maru-Class", 252, N::JAPAN},
    {"Kumano Maru-Class", 253, N::JAPAN}, {"Kamoi-Class", 277, N::JAPAN},
    {"Etorofu-Class", 278, N::JAPAN}
  };
  // clang-format on
  ASSERT_EQ(std::size(cases), 132u);
  // Placed ahead of the loop so that the check after it covers all the look-ups.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WarshipType* t = W::GetShipTypeByName(c.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->DictionaryIndex, c.row);
    // Matters most for names that several navies share: "Bathurst-Class" has to find the
    // Australian row 155 and not row 174, and "V-Class" the Australian row 15.
    EXPECT_EQ(t->Nationality, c.nation);
  }
  EXPECT_TRUE(log.Lines().empty());
}

// The rows whose every value is fixed, checked field by field.
TEST(ShipCatalogueRows, FullyGivenRows) {
  struct Case {
    int row;
    // In table order, with hull standing for the tonnage. An aircraft of -1 is the value of a row
    // with no fixed type, and intro and outro are month numbers, given raw for rows 193 and 235.
    float speed, hull, gun, torpedo, aa, asw;
    int capacity, aircraft, maxSquadron, mines, midgets, crew, intro, outro, names;
    const char* firstName;
    const char* armament;
  };
  // clang-format off
  const Case cases[] = {
      {0, 20.0f, 1200.0f, 32.0f, 0.0f, 10.0f, 100.0f, 0, -1, 18, 0, 0, 100, DI(5, 1901), DI(1, 2001), 1, "Default Ship", "2x4\""},
      {1, 38.0f, 2090.0f, 150.0f, 90.0f, 12.0f, 90.0f, 0, -1, 18, 0, 0, 219, DI(5, 1935), DI(5, 1950), 19, "Akebono", "6x5\""},
      {20, 36.5f, 2050.0f, 173.0f, 100.0f, 90.0f, 260.0f, 0, -1, 18, 0, 0, 329, DI(7, 1942), DI(5, 1950), 177, "USS O’Bannon", "5x5\", 6x40mm, 7x20mm"},
      {72, 33.0f, 905.0f, 100.0f, 40.0f, 20.0f, 20.0f, 0, -1, 18, 0, 0, 109, DI(5, 1935), DI(1, 1943), 13, "HMS Tenedos", "4x5\""},
      {2, 35.0f, 7050.0f, 468.0f, 60.0f, 40.0f, 0.0f, 0, -1, 18, 0, 0, 458, DI(5, 1935), DI(7, 1942), 6, "USS Detroit", "12x6\", 4x3\""},
      {4, 37.0f, 13660.0f, 860.0f, 120.0f, 60.0f, 0.0f, 1, 138, 3, 0, 0, 850, DI(5, 1935), DI(11, 1944), 4, "Mogami", "10x8\", 8x5\", 4x40mm"},
      {7, 32.7f, 10110.0f, 776.0f, 0.0f, 80.0f, 0.0f, 1, 158, 4, 0, 0, 708, DI(5, 1935), DI(5, 1950), 7, "USS New Orleans", "9x8\", 8x5\""},
      {79, 33.7f, 13500.0f, 860.0f, 120.0f, 60.0f, 0.0f, 0, 138, 2, 0, 0, 773, DI(5, 1935), DI(5, 1950), 4, "Ashigara", "10x8\", 8x5\""},
      {11, 28.3f, 43786.0f, 2433.0f, 0.0f, 256.0f, 0.0f, 1, 231, 18, 0, 0, 1422, DI(5, 1935), DI(5, 1950), 5, "HMS Prince of Wales", "10x14\", 16x5.25\""},
      {22, 27.5f, 73000.0f, 3696.0f, 0.0f, 210.0f, 0.0f, 1, 153, 6, 0, 0, 2767, DI(1, 1942), DI(5, 1950), 2, "Yamato", "9x18\", 12x6\", 12x5\""},
      {12, 31.5f, 36660.0f, 1688.0f, 20.0f, 80.0f, 0.0f, 0, -1, 18, 0, 0, 953, DI(5, 1935), DI(5, 1950), 2, "HMS Repulse", "6x15\", 20x4\", 2x3\""},
      {8, 32.5f, 20100.0f, 200.0f, 0.0f, 150.0f, 0.0f, 5, -1, 18, 0, 0, 2217, DI(5, 1935), DI(1, 1943), 3, "USS Yorktown", "8x5\""},
      {9, 34.2f, 29800.0f, 100.0f, 0.0f, 208.0f, 0.0f, 4, -1, 18, 0, 0, 1660, DI(5, 1935), DI(10, 1944), 2, "Shōkaku", "4x5\""},
      {170, 33.0f, 45000.0f, 450.0f, 0.0f, 392.0f, 0.0f, 6, -1, 18, 0, 0, 2540, DI(9, 1945), DI(5, 1991), 3, "USS Midway", "18x5\""},
      {10, 28.0f, 11443.0f, 100.0f, 0.0f, 112.0f, 0.0f, 2, -1, 15, 0, 0, 785, DI(5, 1935), DI(10, 1944), 2, "Zuiho", "4x5\""},
      {23, 20.0f, 8319.0f, 105.0f, 0.0f, 128.0f, 0.0f, 3, -1, 9, 0, 0, 916, DI(6, 1943), DI(5, 1950), 48, "USS Kasaan\xC2\xA0" "Bay", "1x5\", 16x40mm"},
      {103, 28.9f, 11370.0f, 200.0f, 0.0f, 66.0f, 0.0f, 2, -1, 14, 0, 8, 800, DI(11, 1943), DI(5, 1950), 2, "Chitose", "8x5\""},
      {134, 22.0f, 10930.0f, 150.0f, 0.0f, 30.0f, 0.0f, 1, -1, 18, 0, 8, 634, DI(11, 1939), DI(5, 1950), 1, "Mizuho", "6x5\""},
      {153, 14.0f, 950.0f, 18.0f, 0.0f, 4.0f, 0.0f, 1, 158, 18, 0, 0, 72, DI(12, 1940), DI(12, 1942), 3, "USS Avocet", "2x3\""},
      {24, 21.0f, 1525.0f, 9.0f, 100.0f, 15.0f, 0.0f, 0, -1, 18, 40, 0, 60, DI(12, 1941), DI(5, 1950), 83, "USS Silversides", "1x3\""},
      {80, 23.5f, 2181.0f, 25.0f, 80.0f, 10.0f, 0.0f, 0, -1, 18, 0, 1, 101, DI(5, 1935), DI(5, 1950), 11, "I-16", "1x5\""},
      {133, 18.7f, 6670.0f, 25.0f, 80.0f, 35.0f, 0.0f, 1, 136, 18, 0, 0, 94, DI(12, 1944), DI(5, 1950), 3, "I-400", "1x5\""},
      {240, 23.0f, 46.0f, 9.0f, 20.0f, 0.0f, 0.0f, 0, -1, 18, 0, 0, 2, DI(5, 1935), DI(5, 1950), 250, "No. 1", "No"},
      {158, 19.5f, 970.0f, 76.51f, 0.0f, 28.0f, 60.0f, 0, -1, 18, 0, 0, 150, DI(10, 1943), DI(5, 1950), 8, "Mikura", "3x4.7\", 1x3.2\""},
      {159, 17.6f, 752.0f, 54.42f, 0.0f, 20.0f, 90.0f, 0, -1, 18, 0, 0, 160, DI(2, 1944), DI(1, 1960), 71, "CD-2", "2x4.7\", 1x3.2\""},
      {169, 16.5f, 757.0f, 44.1f, 0.0f, 12.0f, 90.0f, 0, -1, 18, 0, 0, 160, DI(2, 1944), DI(1, 1960), 55, "CD-1", "2x4.7\""},
      {156, 30.5f, 1043.0f, 44.18f, 30.0f, 11.0f, 40.0f, 0, -1, 18, 0, 0, 129, DI(10, 1936), DI(5, 1950), 8, "Ōtori", "2x4.7\""},
      {155, 15.0f, 1025.0f, 9.0f, 0.0f, 7.0f, 30.0f, 0, -1, 18, 0, 0, 85, DI(12, 1940), DI(6, 1959), 56, "HMAS Cootamundra", "1x3\""},
      {167, 20.0f, 2875.0f, 144.0f, 0.0f, 70.0f, 20.0f, 0, -1, 18, 0, 0, 243, DI(2, 1936), DI(12, 1945), 1, "USS Charleston", "4x6\""},
      {188, 18.0f, 7470.0f, 100.0f, 0.0f, 40.0f, 0.0f, 0, -1, 18, 0, 0, 304, DI(3, 1939), DI(9, 1970), 30, "USS Cimarron", "4x5\""},
      {194, 22.0f, 1290.0f, 44.18f, 0.0f, 12.0f, 20.0f, 0, -1, 18, 0, 0, 148, DI(3, 1940), DI(9, 1945), 2, "Patrol Boat No. 1", "2x4.7\""},
      {216, 16.5f, 6345.0f, 100.0f, 0.0f, 4.0f, 0.0f, 0, -1, 18, 650, 0, 98, DI(2, 1938), DI(1, 1950), 2, "Tatsumiya Maru", "4x5\""},
      {237, 11.0f, 3155.0f, 41.0f, 0.0f, 10.0f, 0.0f, 0, -1, 18, 423, 0, 175, DI(6, 1941), DI(8, 1946), 1, "HMAS Bungaree", "2x4\", 1x3\""},
      {199, 20.0f, 610.0f, 53.18f, 0.0f, 4.0f, 20.0f, 0, -1, 18, 0, 0, 97, DI(6, 1923), DI(9, 1945), 6, "W-1", "2x4.7\", 1x3\""},
      {236, 17.0f, 9200.0f, 216.0f, 40.0f, 40.0f, 0.0f, 0, -1, 18, 0, 0, 349, DI(9, 1937), DI(12, 1943), 2, "Thor", "6x6\""},
      {193, 18.0f, 1178.0f, 16.0f, 60.0f, 16.0f, 0.0f, 0, -1, 18, 0, 0, 48, 250, 9999999, 40, "U-511", "1x105mm"},
      {235, 37.0f, 2569.0f, 151.0f, 90.0f, 24.0f, 40.0f, 0, -1, 18, 50, 0, 266, 0, 9999999, 1, "Le Triomphant", "5x5.5\""},
      {247, 34.0f, 17760.0f, 300.0f, 0.0f, 141.0f, 20.0f, 4, -1, 18, 0, 0, 1595, DI(10, 1945), DI(9, 1945), 2, "Ikoma", "12x5\""},
      {279, 34.0f, 17425.0f, 300.0f, 0.0f, 141.0f, 20.0f, 3, -1, 18, 0, 0, 1500, DI(9, 1945), DI(9, 2024), 2, "Kasagi", "12x5\""},
      {281, 32.0f, 8530.0f, 560.0f, 60.0f, 55.0f, 0.0f, 0, -1, 18, 0, 0, 733, DI(3, 1945), DI(5, 1950), 1, "HMCS Uganda", "12x6\", 8x4\""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const WarshipType& t = Row(c.row);
    // The float fields are allowed a few units in the last place, unlike the ints below, which
    // must match exactly.
    EXPECT_FLOAT_EQ(t.Speed, c.speed);
    EXPECT_FLOAT_EQ(t.Tonnage, c.hull);
    EXPECT_FLOAT_EQ(t.GunPower, c.gun);
    EXPECT_FLOAT_EQ(t.Torpedo, c.torpedo);
    EXPECT_FLOAT_EQ(t.AA, c.aa);
    EXPECT_FLOAT_EQ(t.ASW, c.asw);
    EXPECT_EQ(t.SquadronCapacity, c.capacity);
    EXPECT_EQ(t.AircraftType, c.aircraft);
    EXPECT_EQ(t.MaxSquadronSize, c.maxSquadron);
    EXPECT_EQ(t.Mines, c.mines);
    EXPECT_EQ(t.MidgetSubmarines, c.midgets);
    EXPECT_EQ(t.Crew, c.crew);
    EXPECT_EQ(t.IntroDate, c.intro);
    EXPECT_EQ(t.OutroDate, c.outro);
    EXPECT_EQ(static_cast<int>(t.ShipNames.size()), c.names);
    EXPECT_EQ(t.ShipNames[0], c.firstName);
    // A text of its own, from which gun power cannot be read back: rows 169 and 194 both say
    // 2x4.7", but their gun power is 44.1 and 44.18. Change one and the other does not follow.
    EXPECT_EQ(t.ArmamentDescription, c.armament);
  }
}

// The count of ships built is the one value that changes; the reset of all statics puts
// every row back to none.
TEST(ShipCatalogueCounter, ResetClearsEveryCount) {
  // Tests that ran earlier in the same process may have raised a count, so this one clears them
  // before it asserts that all are zero.
  ResetAllStatics();
  for (const WarshipType* t : ShipDictionary::ShType) ASSERT_EQ(t->ExistingShips, 0);
  // Writes through the catalogue's own pointer, so the change is seen by every user of the row
  // until the next reset.
  ShipDictionary::ShType[20]->ExistingShips = 5;
  // The last row is marked as well as one near the start, so a reset that stops short of the end
  // of the table is noticed.
  ShipDictionary::ShType[281]->ExistingShips = 1;
  ResetAllStatics();
  for (const WarshipType* t : ShipDictionary::ShType) EXPECT_EQ(t->ExistingShips, 0);
  // The rows themselves stay where they were.
  EXPECT_EQ(ShipDictionary::ShType[20]->Name, "Fletcher-Class");
}

}  // namespace
}  // namespace ironstrait
