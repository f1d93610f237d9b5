// The aircraft catalogue: its shape, the rows other parts of the game take by position, and
// the make-up that every row must meet (nations and classes, basing, airfields, rarity,
// loads, squadron sizes, crews, guns and service dates).
#include "catalogues/air_ground/aircraft_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/order.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using A = AircraftType;

// Short names for the three larger airfield levels, kept as float because they are compared with
// RequiredBaseLevel and used as keys in CountBy's float maps. Rows that need none of the three
// hold the plain value 10, so 10 and these three cover the whole column.
constexpr float MEDIUM = Location::INFRASTRUCTURE_MEDIUM_AIRSTRIP;
constexpr float LARGE = Location::INFRASTRUCTURE_LARGE_AIRSTRIP;
constexpr float AIRPORT = Location::INFRASTRUCTURE_AIRPORT;

// Dereferences the lookup without a null test, so it takes only positions 0 to 238. Positions
// outside the table yield a null pointer and must be read through AcType directly, as
// PositionOutsideTableHasNoRow does.
const AircraftType& Row(int i) { return *AircraftDictionary::AcType[i]; }

// The month comes first, so DI(9, 1940) is September 1940. The result is a plain integer that the
// tests compare with the IntroDate and OutroDate columns.
int DI(int month, int year) { return Utilities::DateInt(month, year); }

// How many rows hold each value of a column.
template <typename F>
std::map<float, int> CountBy(F column) {
  // Each value is cast to float so that integer, code and float columns share one map type. Row 0
  // is counted too, so the counts expected from this helper add up to 239. A comparison with a
  // whole map also fails when a value turns up that the map does not list.
  std::map<float, int> counts;
  for (const AircraftType* t : AircraftDictionary::AcType) counts[static_cast<float>(column(*t))]++;
  return counts;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. Rows come out
// in table order, which TableShape ties to DictionaryIndex, so expected lists must be written in
// ascending order.
std::vector<int> RowsWhere(bool (*test)(const AircraftType&)) {
  std::vector<int> rows;
  for (const AircraftType* t : AircraftDictionary::AcType)
    if (test(*t)) rows.push_back(t->DictionaryIndex);
  return rows;
}

// The gun-power scale over a gun text such as "2x 20mm cannons, 4x 7.7mm MGs": 2 per rifle-
// calibre gun, 3 per heavy machine gun, 6 per 20 mm, 8 per 30 or 37 mm, 10 per 57 mm. -1 when
// a gun is off the scale. Also gives the calibre of the largest gun (7.7 for rifle calibre
// or no guns).
struct Guns {
  // The defaults describe an aircraft without guns: no power, rifle calibre as the floor for the
  // largest gun, and a text that was understood. A calibre off the scale is reported through power
  // and a malformed text through parsed, so callers check both.
  float power = 0;
  float largest = 7.7f;
  bool parsed = true;
};

// Splits the text at each comma and space, then cuts every part into count, calibre and kind. For
// "2x 20mm cannons, 4x 7.7mm MGs" the first part gives 2 guns at 6 each, which is 12, and the
// second gives 4 at 2 each, which is 8, so power is 20 and largest is 20.
Guns ReadGuns(const std::string& text) {
  Guns g;
  if (text == "None") return g;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(", ", pos);
    // The last part has no separator after it, so it runs to the end of the text. The next
    // position then lies two past the end, which stops the loop.
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(pos, end - pos);
    pos = end + 2;
    const size_t x = part.find("x ");
    const size_t mm = part.find("mm ");
    // Both markers must be present and in this order before the cuts below are made. Once they
    // are, the "mm" starts at least two characters after the "x", so the length mm - x - 2 cannot
    // go below zero.
    if (x == std::string::npos || mm == std::string::npos || mm < x) {
      g.parsed = false;
      return g;
    }
    // In "4x 7.7mm MGs" x is 1 and mm is 6, so the count is the text before position 1, the
    // calibre is the 3 characters from position 3, and the kind starts at position 9. The standard
    // conversions throw if the count or calibre does not begin with a number.
    const int count = std::stoi(part.substr(0, x));
    const float calibre = std::stof(part.substr(x + 2, mm - x - 2));
    const std::string kind = part.substr(mm + 3);
    // An unknown kind clears parsed but does not stop the reading, so the power and calibre of the
    // remaining guns are still worked out.
    if (kind != "MG" && kind != "MGs" && kind != "cannon" && kind != "cannons") g.parsed = false;
    // Stays at -1 when no calibre below matches, which marks the gun as off the scale. The exact
    // float comparisons hold because a text such as "12.7" converts to the same float as the
    // literal 12.7f.
    float each = -1;
    if (calibre >= 7.5f && calibre <= 7.92f) each = 2;
    if (calibre == 12.7f || calibre == 13) each = 3;
    if (calibre == 20) each = 6;
    if (calibre == 30 || calibre == 37) each = 8;
    if (calibre == 57) each = 10;
    // Once power is -1 it stays there. Without the second test, a later part would add to the
    // marker: -1 plus two rifle-calibre guns would read as a plausible 3.
    if (each < 0 || g.power < 0) {
      g.power = -1;
    } else {
      g.power += count * each;
    }
    // Rifle calibres never replace the starting 7.7, so a text with 7.62 mm or 7.92 mm guns still
    // reports 7.7, the value the catalogue column uses for them.
    if (calibre > 7.92f && calibre > g.largest) g.largest = calibre;
  }
  return g;
}

// Checks the properties the other tests lean on: a fixed length, no null inside the table, and an
// index column equal to the position. The last of these lets lists of DictionaryIndex values serve
// as lists of positions.
TEST(AircraftCatalogue, TableShape) {
  EXPECT_EQ(AircraftDictionary::Table::Length, 239);
  EXPECT_EQ(AircraftDictionary::AcType.size(), 239);
  EXPECT_EQ(AircraftDictionary::AcType.end() - AircraftDictionary::AcType.begin(), 239);
  for (int i = 0; i < 239; ++i) {
    SCOPED_TRACE(i);
    // This has to be an ASSERT, since the next line dereferences the same entry through Row and a
    // null would crash the run instead of failing the test.
    ASSERT_NE(AircraftDictionary::AcType[i], nullptr);
    EXPECT_EQ(Row(i).DictionaryIndex, i);
    EXPECT_EQ(AircraftDictionary::AcType.begin()[i], AircraftDictionary::AcType[i]);
  }
  // Built once: every read hands out the same row.
  EXPECT_EQ(AircraftDictionary::AcType[35], AircraftDictionary::AcType[35]);
}

// A position read from a file may be anything; outside the table there is no row.
TEST(AircraftCatalogue, PositionOutsideTableHasNoRow) {
  // The table runs from 0 to 238, so -1 and 239 are the nearest positions outside it. The two
  // integer extremes catch a bounds check that does arithmetic on the index and overflows.
  for (int i : {-1, 239, 240, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(AircraftDictionary::AcType[i], nullptr);
  }
}

TEST(AircraftCatalogue, ColumnsCommonToEveryRow) {
  for (const AircraftType* t : AircraftDictionary::AcType) {
    SCOPED_TRACE(t->DictionaryIndex);
    EXPECT_FALSE(t->Prototype);
    EXPECT_EQ(t->DeploymentType, A::DEPLOYMENT_ANY);
    EXPECT_EQ(t->Fuel, 8);
    // Strictly less, because the outro month is excluded from service: equal dates would leave a
    // type with no month in which it could fly.
    EXPECT_LT(t->IntroDate, t->OutroDate);
    // Row 0 is a placeholder of the GENERIC nation with no gun texts of its own, so the team and
    // gun text rules cover real aircraft only. Its team is checked separately after the loop.
    if (t->DictionaryIndex > 0) {
      EXPECT_EQ(t->Team, Nations::GetTeam(t->Nationality));
      EXPECT_NE(t->ArmString, "");
      EXPECT_NE(t->ArmDefString, "");
    }
  }
  // RowsGivenInFull expects 0 for the same field, so the placeholder carries the value of a real
  // side. Code that counts Axis rows must therefore leave row 0 out explicitly.
  EXPECT_EQ(Row(0).Team, Teams::AXIS);
}

// Every column of the placeholder and of the rows the rest of the game names by position.
TEST(AircraftCatalogue, RowsGivenInFull) {
  // The cases below are filled in by position, so the order of these fields is part of the data.
  // Moving a field, or swapping two neighbours of the same type, would shift the expected numbers
  // without a compile error.
  struct Case {
    int row;
    const char* name;
    int nation, team, cls, naval, intro, outro;
    float base_level;
    bool seaplane;
    int size;
    // Where a row follows the gun-power scale, armament and defensive can be worked out from the
    // texts at the end of the case. The Tomahawk has 4 guns of 12.7 mm and 2 of 7.62 mm, so 4 x 3
    // + 2 x 2 = 16. The L3Y is an exception, with a defensive value of 14 against the text "None".
    float rarity, speed, range, agility, armament, defensive, bombs, torpedo;
    int rockets, mines, crew;
    // Normally the calibre of the largest forward gun, not of the rear guns: the B-29 has twelve
    // 12.7 mm guns in its rear text and still holds 7.7 here. Rows 2 and 136 differ, holding 20
    // and 13 with no forward guns.
    float calibre, ceiling;
    const char* guns;
    const char* rear_guns;
  };
  const Case cases[] = {
      {0,
       "GenericAircraft",
       Nations::GENERIC,
       0,
       A::FIGHTER,
       0,
       0,
       999999,
       10,
       false,
       25,
       20,
       250,
       1000,
       50,
       4,
       0,
       100,
       0,
       0,
       0,
       1,
       7.7f,
       11000,
       "",
       ""},
      {1,
       "D3A1 Val",
       Nations::JAPAN,
       Teams::AXIS,
       A::DIVE_BOMBER,
       A::CARRIER_OR_LAND_BASED,
       DI(5, 1940),
       DI(12, 1942),
       10,
       false,
       22,
       20,
       205,
       1473,
       70,
       4,
       2,
       250,
       0,
       0,
       0,
       2,
       7.7f,
       10500,
       "2x 7.7mm MGs",
       "1x 7.7mm MG"},
      {2,
       "G4M1 Betty",
       Nations::JAPAN,
       Teams::AXIS,
       A::LEVEL_BOMBER,
       A::LAND_BASED,
       DI(8, 1940),
       DI(12, 1943),
       MEDIUM,
       false,
       25,
       20,
       230,
       2852,
       30,
       0,
       14,
       1000,
       858,
       0,
       0,
       7,
       20,
       8950,
       "None",
       "1x 20mm cannon, 4x 7.7mm MGs"},
      {7,
       "F4F-3 Wildcat",
       Nations::US,
       Teams::ALLIED,
       A::FIGHTER,
       A::CARRIER_OR_LAND_BASED,
       DI(9, 1940),
       DI(7, 1942),
       10,
       false,
       18,
       20,
       286,
       1360,
       62,
       12,
       0,
       80,
       0,
       0,
       0,
       1,
       12.7f,
       12000,
       "4x 12.7mm MGs",
       "None"},
      {20,
       "PBY-5A Catalina",
       Nations::US,
       Teams::ALLIED,
       A::RECON,
       A::LAND_BASED,
       DI(10, 1936),
       DI(3, 1947),
       10,
       true,
       12,
       20,
       169,
       4030,
       22,
       0,
       10,
       1814,
       1600,
       0,
       4,
       10,
       7.7f,
       4800,
       "None",
       "5x 7.62mm MGs"},
      {35,
       "B-29 Superfortress",
       Nations::US,
       Teams::ALLIED,
       A::LEVEL_BOMBER,
       A::LAND_BASED,
       DI(4, 1944),
       DI(6, 1960),
       AIRPORT,
       false,
       25,
       20,
       310,
       5230,
       10,
       0,
       36,
       9000,
       0,
       0,
       12,
       11,
       7.7f,
       9710,
       "None",
       "12x 12.7mm MGs"},
      {136,
       "M6A1 Seiran",
       Nations::JAPAN,
       Teams::AXIS,
       A::DIVE_BOMBER,
       A::SPECIAL,
       DI(10, 1944),
       DI(5, 1950),
       10,
       true,
       3,
       20,
       256,
       1188,
       55,
       0,
       3,
       500,
       800,
       0,
       0,
       2,
       13,
       9900,
       "None",
       "1x 13mm MG"},
      {138,
       "E13A Jake",
       Nations::JAPAN,
       Teams::AXIS,
       A::RECON,
       A::TENDER_BASED,
       DI(1, 1941),
       DI(5, 1950),
       10,
       true,
       12,
       50,
       203,
       2089,
       50,
       0,
       2,
       250,
       0,
       0,
       0,
       2,
       7.7f,
       8730,
       "None",
       "1x 7.7mm MG"},
      {153,
       "F1M2 Pete",
       Nations::JAPAN,
       Teams::AXIS,
       A::RECON,
       A::TENDER_OR_LAND_BASED,
       DI(1, 1936),
       DI(9, 1943),
       10,
       true,
       12,
       50,
       200,
       1042,
       60,
       4,
       2,
       120,
       0,
       0,
       0,
       2,
       7.7f,
       9440,
       "2x 7.7mm MGs",
       "1x 7.7mm MG"},
      {158,
       "OS2U-3 Kingfisher",
       Nations::US,
       Teams::ALLIED,
       A::RECON,
       A::TENDER_OR_LAND_BASED,
       DI(1, 1938),
       DI(12, 1943),
       10,
       true,
       6,
       80,
       149,
       1461,
       54,
       2,
       2,
       295,
       0,
       0,
       0,
       2,
       7.7f,
       5500,
       "1x 7.62mm MGs",
       "1x 7.62mm MGs"},
      {164,
       "C-47 Skytrain",
       Nations::US,
       Teams::ALLIED,
       A::TRANSPORT,
       A::SPECIAL,
       DI(1, 1942),
       DI(5, 1944),
       10,
       false,
       25,
       20,
       195,
       2600,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       2,
       7.7f,
       8000,
       "None",
       "None"},
      {166,
       "L3Y Tina",
       Nations::JAPAN,
       Teams::AXIS,
       A::TRANSPORT,
       A::LAND_BASED,
       DI(9, 1935),
       DI(4, 1943),
       10,
       false,
       25,
       20,
       202,
       4400,
       18,
       0,
       14,
       0,
       0,
       0,
       0,
       7,
       7.7f,
       9200,
       "None",
       "None"},
      {178,
       "P-40B/C Tomahawk",
       Nations::US,
       Teams::ALLIED,
       A::FIGHTER,
       A::LAND_BASED,
       DI(11, 1941),
       DI(5, 1942),
       10,
       false,
       25,
       110,
       305,
       1300,
       62,
       16,
       0,
       200,
       0,
       0,
       0,
       1,
       12.7f,
       8900,
       "4x 12.7mm MGs, 2x 7.62mm MGs",
       "None"},
      {231,
       "Walrus Mk. I",
       Nations::BRITAIN,
       Teams::ALLIED,
       A::RECON,
       A::TENDER_BASED,
       DI(8, 1940),
       DI(12, 1950),
       10,
       true,
       4,
       100,
       117,
       970,
       42,
       2,
       2,
       220,
       0,
       0,
       0,
       2,
       7.7f,
       5600,
       "1x 7.62mm MG",
       "1x 7.62mm MG"},
  };
  for (const Case& c : cases) {
    // Names the row in any failure below. The checks are EXPECTs, so one run reports every wrong
    // column of every case and not just the first.
    SCOPED_TRACE(c.row);
    const AircraftType& t = Row(c.row);
    EXPECT_EQ(t.Name, c.name);
    EXPECT_EQ(t.Nationality, c.nation);
    EXPECT_EQ(t.Team, c.team);
    EXPECT_EQ(t.Class, c.cls);
    EXPECT_EQ(t.Naval, c.naval);
    EXPECT_EQ(t.IntroDate, c.intro);
    EXPECT_EQ(t.OutroDate, c.outro);
    EXPECT_EQ(t.RequiredBaseLevel, c.base_level);
    EXPECT_EQ(t.Seaplane, c.seaplane);
    EXPECT_EQ(t.MaxSquadronSize, c.size);
    EXPECT_EQ(t.Rarity, c.rarity);
    EXPECT_EQ(t.Speed, c.speed);
    EXPECT_EQ(t.Range, c.range);
    EXPECT_EQ(t.Maneuverability, c.agility);
    EXPECT_EQ(t.Armament, c.armament);
    EXPECT_EQ(t.DefensiveArmament, c.defensive);
    EXPECT_EQ(t.BombLoad, c.bombs);
    EXPECT_EQ(t.TorpedoLoad, c.torpedo);
    EXPECT_EQ(t.Rockets, c.rockets);
    EXPECT_EQ(t.Mines, c.mines);
    EXPECT_EQ(t.Crew, c.crew);
    // An exact float comparison. It holds for 7.7 and 12.7 because the case field is itself a
    // float, where a double 7.7 would not compare equal to the stored value.
    EXPECT_EQ(t.MaxWeaponCalibre, c.calibre);
    EXPECT_EQ(t.MaxAltitude, c.ceiling);
    EXPECT_EQ(t.ArmString, c.guns);
    EXPECT_EQ(t.ArmDefString, c.rear_guns);
  }
}

// The rows the campaign orders of battle take by position, with the name and nation each
// position must hold.
TEST(AircraftCatalogue, RowsTakenByTheOrdersOfBattle) {
  struct Case {
    int row;
    const char* name;
    // The name alone would not notice two rows changing places: "PBY-5A Catalina" stands at 20 for
    // the US, at 21 for Australia and at 148 for the Dutch.
    int nation;
  };
  const Case cases[] = {
      {1, "D3A1 Val", Nations::JAPAN},
      {2, "G4M1 Betty", Nations::JAPAN},
      {3, "P-40E Warhawk", Nations::US},
      {4, "SBD Dauntless", Nations::US},
      {6, "Ki-43-Ic Oscar", Nations::JAPAN},
      {7, "F4F-3 Wildcat", Nations::US},
      {8, "P-39F Airacobra", Nations::US},
      {9, "Ki-45 Nick", Nations::JAPAN},
      {10, "P-40E Kittyhawk", Nations::AUSTRALIA},
      {11, "Hurricane Mk. II", Nations::BRITAIN},
      {12, "CA-3 Wirraway", Nations::AUSTRALIA},
      {13, "Beaufort Mk. V", Nations::AUSTRALIA},
      {14, "B5N2 Kate", Nations::JAPAN},
      {15, "Blenheim Mk. I", Nations::BRITAIN},
      {17, "B-339D Buffalo", Nations::DUTCH},
      {18, "G3M2 Nell", Nations::JAPAN},
      {19, "B-339E Buffalo", Nations::BRITAIN},
      {20, "PBY-5A Catalina", Nations::US},
      {21, "PBY-5A Catalina", Nations::AUSTRALIA},
      {22, "B-17D Flying Fortress", Nations::US},
      {23, "P-38G Lightning", Nations::US},
      {24, "Beaufighter Mk. Ic", Nations::AUSTRALIA},
      {29, "B-24D Liberator", Nations::US},
      {32, "Ki-61 Tony", Nations::JAPAN},
      {34, "P-51D Mustang", Nations::US},
      {35, "B-29 Superfortress", Nations::US},
      {36, "Spitfire Mk.Vc", Nations::AUSTRALIA},
      {38, "P-40B Tomahawk", Nations::US},
      {39, "A6M3 Zero", Nations::JAPAN},
      {40, "H6K4 Mavis", Nations::JAPAN},
      {41, "H8K2 Emily", Nations::JAPAN},
      {42, "P-47D Thunderbolt", Nations::US},
      {43, "B-25C Mitchell", Nations::US},
      {44, "Hudson Mk. II", Nations::AUSTRALIA},
      {46, "Ki-27b Nate", Nations::JAPAN},
      {47, "F4F-4 Wildcat", Nations::US},
      {49, "A6M2 Zero", Nations::JAPAN},
      {50, "B-339E Buffalo", Nations::AUSTRALIA},
      {51, "Martin 139WH-3", Nations::DUTCH},
      {52, "Ki-51 Sonia", Nations::JAPAN},
      {53, "Ki-48 Lily", Nations::JAPAN},
      {55, "P-36 Hawk", Nations::DUTCH},
      {61, "Hudson Mk. II", Nations::NEW_ZEALAND},
      {62, "P-40E Kittyhawk", Nations::NEW_ZEALAND},
      {70, "P-38L Lightning", Nations::US},
      {76, "Beaufighter Mk. X", Nations::BRITAIN},
      {79, "Fulmar Mk. II", Nations::BRITAIN},
      {80, "Vildebeest Mk. III", Nations::BRITAIN},
      {81, "Vildebeest Mk. III", Nations::NEW_ZEALAND},
      {83, "Wellington Mk. Ic", Nations::BRITAIN},
      {84, "Ki-21 Sally", Nations::JAPAN},
      {85, "Gladiator Mk. I", Nations::REPUBLIC_OF_CHINA},
      {87, "A-29 Hudson", Nations::REPUBLIC_OF_CHINA},
      {88, "BF2C Goshawk", Nations::REPUBLIC_OF_CHINA},
      {89, "SB 2M-100", Nations::REPUBLIC_OF_CHINA},
      {90, "A5M Claude", Nations::JAPAN},
      {91, "I-16 Type 10", Nations::REPUBLIC_OF_CHINA},
      {97, "F2A-3 Buffalo", Nations::US},
      {98, "P-26A Peashooter", Nations::PHILIPPINES},
      {99, "P-26A Peashooter", Nations::REPUBLIC_OF_CHINA},
      {100, "B-26B Marauder", Nations::US},
      {103, "A-20G Havoc", Nations::AUSTRALIA},
      {111, "P-40E Kittyhawk", Nations::CANADA},
      {112, "PBY-5A Canso", Nations::CANADA},
      {117, "Ki-30 Ann", Nations::JAPAN},
      {138, "E13A Jake", Nations::JAPAN},
      {139, "CA-7 Wirraway", Nations::AUSTRALIA},
      {142, "Ki-44 Tojo", Nations::JAPAN},
      {145, "B-17E Flying Fortress", Nations::US},
      {147, "Do 24K", Nations::DUTCH},
      {148, "PBY-5A Catalina", Nations::DUTCH},
      {149, "Catalina Mk. I", Nations::BRITAIN},
      {153, "F1M2 Pete", Nations::JAPAN},
      {154, "A-24 Banshee", Nations::US},
      {155, "P-35A", Nations::US},
      {158, "OS2U-3 Kingfisher", Nations::US},
      {159, "J2F Duck", Nations::US},
      {160, "Ki-46 II Dinah", Nations::JAPAN},
      {170, "Singapore Mk. III", Nations::NEW_ZEALAND},
      {178, "P-40B/C Tomahawk", Nations::US},
      {179, "OS2U-3 Kingfisher", Nations::AUSTRALIA},
      {183, "T.IVa", Nations::DUTCH},
      {184, "Audax Mk. I", Nations::BRITAIN},
      {185, "B-18A Bolo", Nations::US},
      {186, "DB-3", Nations::REPUBLIC_OF_CHINA},
      {187, "I-15bis", Nations::REPUBLIC_OF_CHINA},
      {188, "P-36A Hawk", Nations::US},
      {190, "Potez 25", Nations::VICHY_FRANCE},
      {192, "M.S.406", Nations::VICHY_FRANCE},
      {193, "Hawk III", Nations::THAILAND},
      {194, "Ki-21 Sally", Nations::THAILAND},
      {197, "Ki-27b Nate", Nations::MANCHUKUO},
      {222, "Wapiti Mk. IIA", Nations::BRITAIN},
  };
  // Guards the list itself, so an entry dropped or added by accident fails here. The number has to
  // change together with the list.
  EXPECT_EQ(std::size(cases), 93u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).Name, c.name);
    EXPECT_EQ(Row(c.row).Nationality, c.nation);
  }
}

// Rows by nation and by class; row 0 stands outside every nation.
TEST(AircraftCatalogue, MakeUpByNationAndClass) {
  struct Case {
    int nation;
    int rows;
    // Indexed by the value of the Class column, so the numbers must stand in the order of the
    // class constants. Each line adds up to its row count, as for Japan: 23 + 8 + 4 + 9 + 1 + 2 +
    // 5 = 52.
    int by_class[A::AIRCRAFT_TYPE_COUNT];
  };
  const Case cases[] = {
      {Nations::JAPAN, 52, {23, 8, 4, 9, 1, 2, 5}},
      {Nations::US, 49, {27, 5, 3, 9, 1, 0, 4}},
      {Nations::BRITAIN, 28, {13, 1, 3, 3, 0, 3, 5}},
      {Nations::AUSTRALIA, 25, {11, 2, 0, 6, 0, 4, 2}},
      {Nations::USSR, 20, {13, 0, 0, 4, 0, 2, 1}},
      {Nations::REPUBLIC_OF_CHINA, 16, {10, 2, 0, 4, 0, 0, 0}},
      {Nations::DUTCH, 10, {5, 0, 0, 2, 0, 0, 3}},
      {Nations::NEW_ZEALAND, 10, {3, 1, 2, 2, 0, 0, 2}},
      {Nations::THAILAND, 7, {4, 1, 0, 2, 0, 0, 0}},
      {Nations::CANADA, 5, {2, 0, 0, 0, 0, 1, 2}},
      {Nations::PHILIPPINES, 5, {5, 0, 0, 0, 0, 0, 0}},
      {Nations::GERMANY, 5, {3, 0, 0, 1, 0, 1, 0}},
      {Nations::VICHY_FRANCE, 2, {1, 0, 0, 0, 0, 1, 0}},
      {Nations::MEXICO, 2, {1, 0, 0, 0, 0, 0, 1}},
      {Nations::FRANCE, 1, {1, 0, 0, 0, 0, 0, 0}},
      {Nations::MANCHUKUO, 1, {1, 0, 0, 0, 0, 0, 0}},
  };
  // Adds up the rows actually found, not the expected counts. A row whose nation is missing from
  // the cases is never counted, and the total then falls short of 238, which is the table length
  // less row 0.
  int listed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Nations::GetName(c.nation));
    int rows = 0;
    int by_class[A::AIRCRAFT_TYPE_COUNT] = {};
    for (const AircraftType* t : AircraftDictionary::AcType) {
      if (t->DictionaryIndex == 0 || t->Nationality != c.nation) continue;
      ++rows;
      // The class is about to index by_class, so a value out of range must end the test here. With
      // an EXPECT the run would go on and write outside the array.
      ASSERT_GE(t->Class, 0);
      ASSERT_LT(t->Class, A::AIRCRAFT_TYPE_COUNT);
      by_class[t->Class]++;
    }
    EXPECT_EQ(rows, c.rows);
    for (int k = 0; k < A::AIRCRAFT_TYPE_COUNT; ++k) EXPECT_EQ(by_class[k], c.by_class[k]) << k;
    listed += rows;
  }
  // No row belongs to a nation outside the table.
  EXPECT_EQ(listed, 238);
  // Row 0 holds the Axis team value too, so without the index test the count would be 68. The 67
  // agrees with the cases above: Japan 52, Thailand 7, Germany 5, Vichy France 2 and Manchukuo 1.
  int axis = 0;
  for (const AircraftType* t : AircraftDictionary::AcType)
    if (t->DictionaryIndex > 0 && t->Team == Teams::AXIS) ++axis;
  EXPECT_EQ(axis, 67);
}

// Basing codes, carrier squadron sizes and the two rows never drawn at random.
TEST(AircraftCatalogue, Basing) {
  const std::map<float, int> want = {{A::LAND_BASED, 189},         {A::CARRIER_BASED, 9},
                                     {A::TENDER_BASED, 2},         {A::CARRIER_OR_LAND_BASED, 32},
                                     {A::TENDER_OR_LAND_BASED, 5}, {A::SPECIAL, 2}};
  EXPECT_EQ(CountBy([](const A& t) { return t.Naval; }), want);
  EXPECT_EQ(RowsWhere([](const A& t) { return t.Naval == A::SPECIAL; }),
            (std::vector<int>{136, 164}));

  // Counts the usual squadron size beside the total for each side, because a few rows depart from
  // it: 14 of 15 Japanese rows have 22 aircraft and 15 of 17 US and British rows have 18. The two
  // totals make up the 32 carrier-or-land rows counted above.
  int japanese = 0, japanese_22 = 0, western = 0, western_18 = 0;
  for (const AircraftType* t : AircraftDictionary::AcType) {
    SCOPED_TRACE(t->DictionaryIndex);
    if (t->Naval == A::CARRIER_OR_LAND_BASED) {
      const bool jp = t->Nationality == Nations::JAPAN;
      const bool west = t->Nationality == Nations::US || t->Nationality == Nations::BRITAIN;
      EXPECT_TRUE(jp || west);
      // A bool adds 1 or 0, so each of these lines counts the rows for which its condition holds.
      japanese += jp;
      japanese_22 += jp && t->MaxSquadronSize == 22;
      western += west;
      western_18 += west && t->MaxSquadronSize == 18;
    }
    if (t->Naval == A::CARRIER_BASED) {
      EXPECT_TRUE(t->Nationality == Nations::US || t->Nationality == Nations::BRITAIN);
      EXPECT_TRUE(t->MaxSquadronSize == 18 || t->MaxSquadronSize == 25);
    }
  }
  EXPECT_EQ(japanese, 15);
  EXPECT_EQ(japanese_22, 14);
  EXPECT_EQ(western, 17);
  EXPECT_EQ(western_18, 15);
}

// Seaplanes: land-based flying boats are all recon types; every tender type is a
// floatplane; the one seaplane fighter is the Rufe; none needs a big squadron.
TEST(AircraftCatalogue, Seaplanes) {
  int flying_boats = 0, seaplanes = 0;
  for (const AircraftType* t : AircraftDictionary::AcType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // Must come before the skip below. A tender type wrongly marked as no seaplane would otherwise
    // be passed over and never reported.
    if (t->Naval == A::TENDER_BASED || t->Naval == A::TENDER_OR_LAND_BASED) {
      EXPECT_TRUE(t->Seaplane);
    }
    if (!t->Seaplane) continue;
    ++seaplanes;
    EXPECT_GE(t->MaxSquadronSize, 3);
    EXPECT_LE(t->MaxSquadronSize, 18);
    EXPECT_NE(t->Naval, A::CARRIER_BASED);
    EXPECT_NE(t->Naval, A::CARRIER_OR_LAND_BASED);
    if (t->Naval == A::LAND_BASED) {
      EXPECT_EQ(t->Class, A::RECON);
      ++flying_boats;
    }
    // Two rows have the SPECIAL code, but the other one, the C-47 at 164, is not a seaplane and
    // has already been skipped.
    if (t->Naval == A::SPECIAL) {
      EXPECT_EQ(t->DictionaryIndex, 136);
    }
  }
  // The total can be checked from the basing counts. With carrier codes ruled out above, 14
  // land-based flying boats, 2 tender types, 5 tender-or-land types and the one special row make
  // 22.
  EXPECT_EQ(seaplanes, 22);
  EXPECT_EQ(flying_boats, 14);
  EXPECT_EQ(RowsWhere([](const A& t) { return t.Seaplane && t.Class == A::FIGHTER; }),
            (std::vector<int>{137}));
  EXPECT_EQ(Row(137).Name, "A6M2-N Rufe");
}

TEST(AircraftCatalogue, RequiredAirfields) {
  // The four counts add up to 239, so no other level is in use. The lists that follow name the 6
  // LARGE and 7 AIRPORT rows, then the bombers and fighters that depart from what is usual for
  // their class.
  EXPECT_EQ(CountBy([](const A& t) { return t.RequiredBaseLevel; }),
            (std::map<float, int>{{10, 182}, {MEDIUM, 44}, {LARGE, 6}, {AIRPORT, 7}}));
  EXPECT_EQ(RowsWhere([](const A& t) { return t.RequiredBaseLevel == LARGE; }),
            (std::vector<int>{22, 29, 66, 145, 161, 217}));
  EXPECT_EQ(RowsWhere([](const A& t) { return t.RequiredBaseLevel == AIRPORT; }),
            (std::vector<int>{35, 45, 133, 134, 135, 172, 205}));
  EXPECT_EQ(
      RowsWhere([](const A& t) { return t.Class == A::LEVEL_BOMBER && t.RequiredBaseLevel == 10; }),
      (std::vector<int>{186, 216, 226}));
  EXPECT_EQ(
      RowsWhere([](const A& t) { return t.Class == A::FIGHTER && t.RequiredBaseLevel == MEDIUM; }),
      (std::vector<int>{23, 69, 70, 107}));
  // The four class counts checked below, 32 + 6 + 2 + 4, make up all 44 MEDIUM rows, so no other
  // class has a row at this level.
  int by_class[A::AIRCRAFT_TYPE_COUNT] = {};
  for (const AircraftType* t : AircraftDictionary::AcType)
    if (t->RequiredBaseLevel == MEDIUM) by_class[t->Class]++;
  EXPECT_EQ(by_class[A::LEVEL_BOMBER], 32);
  EXPECT_EQ(by_class[A::FIGHTER_BOMBER], 6);
  EXPECT_EQ(by_class[A::RECON], 2);
  EXPECT_EQ(by_class[A::FIGHTER], 4);
}

// Rarity is 20 except in these rows; a roll (0 to 99) never accepts 100 or more.
TEST(AircraftCatalogue, Rarity) {
  // Keyed by row, with the entries written in order of rarity. A row that gains or loses a special
  // rarity needs its entry changed here, because every row not listed is held to exactly 20.
  const std::map<int, float> rare = {
      {6, 5},    {25, 5},   {39, 5},   {49, 5},   {26, 10},   {71, 10},  {145, 10}, {173, 25},
      {174, 25}, {199, 30}, {200, 30}, {27, 40},  {211, 40},  {102, 50}, {103, 50}, {138, 50},
      {153, 50}, {181, 50}, {106, 60}, {137, 60}, {140, 60},  {154, 70}, {159, 70}, {186, 70},
      {180, 75}, {158, 80}, {179, 80}, {189, 80}, {231, 100}, {178, 110}};
  for (const AircraftType* t : AircraftDictionary::AcType) {
    SCOPED_TRACE(t->DictionaryIndex);
    // Uses find so that a missing row can be told apart from a listed one and given the default of
    // 20.
    const auto it = rare.find(t->DictionaryIndex);
    EXPECT_EQ(t->Rarity, it == rare.end() ? 20.0f : it->second);
  }
  EXPECT_EQ(RowsWhere([](const A& t) { return t.Rarity >= 100; }), (std::vector<int>{178, 231}));
}

// Torpedoes, rockets, mines, squadron sizes and crews as the catalogue's tallies give them.
TEST(AircraftCatalogue, LoadsSizesAndCrews) {
  EXPECT_EQ(CountBy([](const A& t) { return t.TorpedoLoad; }),
            (std::map<float, int>{
                {0, 202}, {728, 1}, {760, 1}, {800, 15}, {858, 5}, {900, 4}, {1600, 11}}));
  for (const AircraftType* t : AircraftDictionary::AcType) {
    // Tested in one direction only, since other classes carry torpedoes as well: the G4M1, a level
    // bomber, has a load of 858 and the PBY-5A, a recon type, has 1600.
    if (t->Class == A::TORPEDO_BOMBER) {
      EXPECT_GT(t->TorpedoLoad, 0) << t->DictionaryIndex;
    }
  }

  EXPECT_EQ(CountBy([](const A& t) { return t.Rockets; }),
            (std::map<float, int>{{0, 222}, {4, 1}, {6, 1}, {8, 15}}));
  // The tallies say that a value occurs once but not where. This line and the similar ones below
  // tie the single rocket and mine counts to their rows, so two rows cannot trade values
  // unnoticed.
  EXPECT_EQ(Row(26).Rockets, 6);
  EXPECT_EQ(Row(104).Rockets, 4);

  EXPECT_EQ(CountBy([](const A& t) { return t.Mines; }),
            (std::map<float, int>{{0, 222}, {1, 7}, {2, 1}, {4, 7}, {8, 1}, {12, 1}}));
  EXPECT_EQ(Row(180).Mines, 2);
  EXPECT_EQ(Row(161).Mines, 8);
  EXPECT_EQ(Row(35).Mines, 12);

  EXPECT_EQ(CountBy([](const A& t) { return t.MaxSquadronSize; }),
            (std::map<float, int>{
                {3, 3}, {4, 2}, {6, 2}, {12, 13}, {15, 1}, {18, 24}, {22, 15}, {25, 179}}));

  // Crews of 1 to 3 are counted by exact size and anything larger goes under key 4, so the 46
  // there means four or more. Row 166, the L3Y transport with a crew of 7, is the one large crew
  // allowed outside the level bomber and recon classes.
  std::map<int, int> crews;
  for (const AircraftType* t : AircraftDictionary::AcType) {
    SCOPED_TRACE(t->DictionaryIndex);
    EXPECT_GE(t->Crew, 1);
    EXPECT_LE(t->Crew, 11);
    if (t->Crew >= 4) {
      EXPECT_TRUE(t->Class == A::LEVEL_BOMBER || t->Class == A::RECON || t->DictionaryIndex == 166);
      crews[4]++;
    } else {
      crews[t->Crew]++;
    }
  }
  EXPECT_EQ(crews, (std::map<int, int>{{1, 123}, {2, 45}, {3, 25}, {4, 46}}));
}

// Armament and defensive armament follow the gun-power scale of their gun texts except in
// the listed rows; the heaviest calibre follows the forward guns.
TEST(AircraftCatalogue, GunPowerScale) {
  // Mismatches are collected and compared with a fixed list, so the test fails both when a new row
  // leaves the scale and when a listed row comes to fit it. In either case the list has to be
  // updated with the data.
  std::vector<int> armament_off, defensive_off;
  // Sets keep each distinct text once, with "None" counting as one. A variant spelling that still
  // parses to the same power would slip past the scale check but raise the size expected below.
  std::set<std::string> guns, rear_guns;
  for (const AircraftType* t : AircraftDictionary::AcType) {
    if (t->DictionaryIndex == 0) continue;
    SCOPED_TRACE(t->DictionaryIndex);
    const Guns forward = ReadGuns(t->ArmString);
    const Guns rear = ReadGuns(t->ArmDefString);
    EXPECT_TRUE(forward.parsed) << t->ArmString;
    EXPECT_TRUE(rear.parsed) << t->ArmDefString;
    // A gun off the scale gives -1, and ValueRanges keeps both armament columns at 0 or above, so
    // such a row always lands in these lists.
    if (forward.power != t->Armament) armament_off.push_back(t->DictionaryIndex);
    if (rear.power != t->DefensiveArmament) defensive_off.push_back(t->DictionaryIndex);
    guns.insert(t->ArmString);
    rear_guns.insert(t->ArmDefString);
  }
  EXPECT_EQ(armament_off, (std::vector<int>{39, 49, 126, 130, 134, 142, 227}));
  EXPECT_EQ(defensive_off, (std::vector<int>{41, 161, 166, 171, 182}));
  EXPECT_EQ(guns.size(), 47u);
  EXPECT_EQ(rear_guns.size(), 38u);
  // Checks the reader itself on known texts, apart from the catalogue: 6 x 3 = 18, and 2 x 6 + 4 x
  // 2 = 20.
  EXPECT_EQ(ReadGuns("6x 12.7mm MGs").power, 18);
  EXPECT_EQ(ReadGuns("2x 20mm cannons, 4x 7.7mm MGs").power, 20);

  EXPECT_EQ(CountBy([](const A& t) { return t.MaxWeaponCalibre; }),
            (std::map<float, int>{
                {7.7f, 117}, {12.7f, 61}, {13, 1}, {20, 51}, {30, 4}, {37, 4}, {57, 1}}));
  EXPECT_EQ(Row(136).MaxWeaponCalibre, 13);
  EXPECT_EQ(Row(141).MaxWeaponCalibre, 57);
  // Otherwise the heaviest calibre is that of the largest forward gun, rifle calibre
  // counting as 7.7: these rows carry a heavier gun than their forward texts name.
  EXPECT_EQ(RowsWhere([](const A& t) {
              return ReadGuns(t.ArmString.empty() ? "None" : t.ArmString).largest !=
                     t.MaxWeaponCalibre;
            }),
            (std::vector<int>{2, 126, 136}));
}

TEST(AircraftCatalogue, ValueRanges) {
  struct Range {
    const char* column;
    // A plain function pointer, so each column is read by a small lambda without captures. The
    // integer date columns are cast to float on both sides of the comparison, so any rounding
    // would be the same for each.
    float (*get)(const A&);
    float low, high;
  };
  const Range ranges[] = {
      {"Speed", [](const A& t) { return t.Speed; }, 112, 540},
      {"Range", [](const A& t) { return t.Range; }, 130, 7150},
      {"Maneuverability", [](const A& t) { return t.Maneuverability; }, 0, 80},
      {"Armament", [](const A& t) { return t.Armament; }, 0, 36},
      {"DefensiveArmament", [](const A& t) { return t.DefensiveArmament; }, 0, 48},
      {"BombLoad", [](const A& t) { return t.BombLoad; }, 0, 9000},
      {"MaxAltitude", [](const A& t) { return t.MaxAltitude; }, 4245, 14300},
      {"IntroDate", [](const A& t) { return static_cast<float>(t.IntroDate); },
       static_cast<float>(DI(2, 1929)), static_cast<float>(DI(3, 1949))},
      {"OutroDate", [](const A& t) { return static_cast<float>(t.OutroDate); },
       static_cast<float>(DI(12, 1937)), static_cast<float>(DI(4, 1999))},
  };
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.column);
    // The starting values lie beyond the expected bounds in the wrong direction, so the first row
    // read replaces both.
    float low = 1e9f, high = -1e9f;
    // Starts at 1 because the placeholder's service dates are 0 and 999999, which would stand as
    // the extremes in place of real months.
    for (int i = 1; i < 239; ++i) {
      low = std::min(low, r.get(Row(i)));
      high = std::max(high, r.get(Row(i)));
    }
    // Equality, not a limit: some row must actually reach each bound. The 9000 for BombLoad, for
    // example, is the load of the B-29 in row 35. Changing the row that holds an extreme means
    // changing the range as well.
    EXPECT_EQ(low, r.low);
    EXPECT_EQ(high, r.high);
  }
  EXPECT_EQ(RowsWhere([](const A& t) { return t.Maneuverability == 0; }), (std::vector<int>{164}));
}

// Names do not identify rows: 31 names stand in 70 rows, never twice for one nation.
TEST(AircraftCatalogue, RepeatedNamesBelongToDifferentNations) {
  // Nations are appended in table order, so each list runs parallel to the row positions of its
  // name. The Mustang's rows 34, 58, 64, 94 and 237 match its five nations one for one at the end
  // of this test.
  std::map<std::string, std::vector<int>> nations_by_name;
  for (const AircraftType* t : AircraftDictionary::AcType)
    nations_by_name[t->Name].push_back(t->Nationality);
  int names = 0, rows = 0;
  for (const auto& [name, nations] : nations_by_name) {
    if (nations.size() < 2) continue;
    ++names;
    rows += static_cast<int>(nations.size());
    // A set drops duplicates, so the sizes agree only if no nation appears twice under the name.
    // Name and nation together therefore identify a row.
    EXPECT_EQ(std::set<int>(nations.begin(), nations.end()).size(), nations.size()) << name;
  }
  EXPECT_EQ(names, 31);
  EXPECT_EQ(rows, 70);
  EXPECT_EQ(RowsWhere([](const A& t) { return t.Name == "P-51D Mustang"; }),
            (std::vector<int>{34, 58, 64, 94, 237}));
  EXPECT_EQ(nations_by_name["P-51D Mustang"],
            (std::vector<int>{Nations::US, Nations::AUSTRALIA, Nations::NEW_ZEALAND,
                              Nations::REPUBLIC_OF_CHINA, Nations::PHILIPPINES}));
}

// In service from the first month up to, not including, the month it leaves.
TEST(AircraftCatalogue, ServiceIncludesIntroAndExcludesOutro) {
  const AircraftType& wildcat = Row(7);
  // A half-open window over the two date columns. When one type leaves in the month its successor
  // arrives, exactly one of them is in service that month.
  const auto in_service = [](const AircraftType& t, int d) {
    return t.IntroDate <= d && d < t.OutroDate;
  };
  // Probes both sides of each boundary for a type in service from September 1940 and out in July
  // 1942: the month before, the first month, the last month, and the month of leaving.
  EXPECT_FALSE(in_service(wildcat, DI(8, 1940)));
  EXPECT_TRUE(in_service(wildcat, DI(9, 1940)));
  EXPECT_TRUE(in_service(wildcat, DI(6, 1942)));
  EXPECT_FALSE(in_service(wildcat, DI(7, 1942)));
}

// What the catalogue's rows may fly, across the whole table.
TEST(AircraftCatalogue, MissionsAcrossTheTable) {
  EXPECT_EQ(RowsWhere([](const A& t) { return t.CapableOfMission(Order::ORDER_NUCLEARSTRIKE); }),
            (std::vector<int>{35}));
  // The 17 equals the number of rows with a nonzero Mines column in LoadsSizesAndCrews, 239 less
  // the 222 that hold 0. A change to the mine loads is likely to need both tests updated.
  EXPECT_EQ(
      RowsWhere([](const A& t) { return t.CapableOfMission(Order::ORDER_LAY_MINES_AIR); }).size(),
      17u);
  // The transports carry nothing to strike with.
  EXPECT_FALSE(Row(164).CapableOfMission(Order::ORDER_STRIKE));
  EXPECT_FALSE(Row(166).CapableOfMission(Order::ORDER_NAVALSTRIKE));
}

}  // namespace
}  // namespace ironstrait
