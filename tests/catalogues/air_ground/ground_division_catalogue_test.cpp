// The division-type catalogue: 137 rows in their fixed order with every row's name and
// nation, the rows other parts of the game name by number in full, the make-up every other
// row meets, and the guarantee the random type draw relies on (a drawable type for every
// nation in every month it can fight).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/air_ground/division_equipment_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/air_ground/weapon_dictionary.h"
#include "session/reset_all_statics.h"
#include "world/division_type.h"
#include "world/nations.h"

namespace ironstrait {
namespace {

// Holds every row of the static division catalogue against tables written out in the tests. The
// fixture resets the static state around each test, and its helpers turn a condition on a row into
// a list of row numbers that can be compared with the expected list in one step. Because whole
// lists are compared, a row that gains a property fails just as one that loses it does. Several
// tests look at the same field from different sides, so a change to one row can need edits in more
// than one table here.
class DivisionCatalogue : public ::testing::Test {
 protected:
  // The dictionaries are reached through static members, which outlive a single test. The same
  // reset therefore runs before and after each one, so that no test depends on which tests ran
  // earlier.
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }

  // Dereferences without a null check, so the index must lie in 0 to 136. The lookup yields a null
  // pointer for -1 and 137, as the first test shows.
  static const DivisionType& Row(int i) { return *DivisionDictionary::DvnType[i]; }
  // The rows whose field matches, in row order.
  template <class Pred>
  static std::vector<int> RowsWhere(Pred pred) {
    std::vector<int> rows;
    for (const DivisionType* t : DivisionDictionary::DvnType) {
      // Stores the row's own Index, not its place in the loop. The two agree only because
      // EveryRowSitsAtItsIndexWithItsNameAndNation holds; if rows were out of place, the lists
      // compared elsewhere would come out in a different order.
      if (pred(*t)) rows.push_back(t->Index);
    }
    return rows;
  }
  // Both ends are included: Span(1, 4) gives 1, 2, 3, 4. When first is greater than last the loop
  // does not run and the list is empty.
  static std::vector<int> Span(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
  }
  // Concatenates the parts and sorts them, since RowsWhere answers in catalogue order and vectors
  // compare element by element. Duplicates are kept, so the parts must not overlap: a row named in
  // two parts would appear twice and never match a list from the catalogue.
  static std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    std::sort(v.begin(), v.end());
    return v;
  }
};

// Rows are told apart by number, not by name: "Infantry Division" alone stands for rows 1, 2, 5, 8
// and 56. A new row belongs at the end, because an insertion would shift the numbers that every
// other table in these tests uses.
TEST_F(DivisionCatalogue, EveryRowSitsAtItsIndexWithItsNameAndNation) {
  struct Entry {
    int index;
    const char* name;
    int nation;
  };
  const Entry entries[] = {{0, "Division", Nations::GENERIC},
                           {1, "Infantry Division", Nations::JAPAN},
                           {2, "Infantry Division", Nations::JAPAN},
                           {3, "Independent Mixed Brigade", Nations::JAPAN},
                           {4, "Tank Regiment", Nations::JAPAN},
                           {5, "Infantry Division", Nations::US},
                           {6, "Marine Division", Nations::US},
                           {7, "Armoured Battalion", Nations::US},
                           {8, "Infantry Division", Nations::BRITAIN},
                           {9, "Indian Infantry Division", Nations::BRITAIN},
                           {10, "Infantry Brigade", Nations::BRITAIN},
                           {11, "Armoured Brigade", Nations::BRITAIN},
                           {12, "Division", Nations::AUSTRALIA},
                           {13, "Division", Nations::AUSTRALIA},
                           {14, "Infantry Brigade", Nations::AUSTRALIA},
                           {15, "Armoured Regiment", Nations::AUSTRALIA},
                           {16, "Infantry Regiment", Nations::DUTCH},
                           {17, "Marine Regiment", Nations::US},
                           {18, "Division", Nations::NEW_ZEALAND},
                           {19, "Infantry Brigade", Nations::NEW_ZEALAND},
                           {20, "Infantry Brigade", Nations::US},
                           {21, "Indian Infantry Brigade", Nations::BRITAIN},
                           {22, "Infantry Brigade", Nations::REPUBLIC_OF_CHINA},
                           {23, "Division", Nations::REPUBLIC_OF_CHINA},
                           {24, "Infantry Battalion", Nations::COMMUNIST_CHINA},
                           {25, "Division", Nations::COMMUNIST_CHINA},
                           {26, "Volunteer Fighting Corps", Nations::JAPAN},
                           {27, "Division", Nations::JAPAN},
                           {28, "Independent Mixed Brigade", Nations::JAPAN},
                           {29, "Division", Nations::PHILIPPINES},
                           {30, "Division", Nations::CANADA},
                           {31, "Division", Nations::MANCHUKUO},
                           {32, "Division", Nations::THAILAND},
                           {33, "Division", Nations::AZAD_HIND},
                           {34, "Brigade", Nations::CANADA},
                           {35, "Cavalry Division", Nations::MENGJIANG},
                           {36, "Cavalry Division", Nations::MONGOLIA},
                           {37, "Rifle Division", Nations::USSR},
                           {38, "Tank Division", Nations::USSR},
                           {39, "Regiment", Nations::MANCHUKUO},
                           {40, "Cavalry Brigade", Nations::MANCHUKUO},
                           {41, "Naval Construction Brigade", Nations::US},
                           {42, "Engineer Brigade", Nations::JAPAN},
                           {43, "SNLF", Nations::JAPAN},
                           {44, "Parachute Infantry Regiment", Nations::US},
                           {45, "Yokosuka SNLF", Nations::JAPAN},
                           {46, "Division", Nations::REPUBLIC_OF_CHINA},
                           {47, "Engineer Regiment", Nations::AUSTRALIA},
                           {48, "Battalion, Royal Engineers", Nations::BRITAIN},
                           {49, "Construction Unit", Nations::REPUBLIC_OF_CHINA},
                           {50, "Infantry Brigade", Nations::JAPAN},
                           {51, "Infantry Brigade", Nations::JAPAN},
                           {52, "AA Regiment", Nations::JAPAN},
                           {53, "Garrison Force", Nations::JAPAN},
                           {54, "Garrison Force", Nations::BRITAIN},
                           {55, "Garrison Force", Nations::US},
                           {56, "Infantry Division", Nations::RGC},
                           {57, "Infantry Brigade", Nations::RGC},
                           {58, "Garrison Force", Nations::DUTCH},
                           {59, "Garrison Force", Nations::AUSTRALIA},
                           {60, "Brigade", Nations::USSR},
                           {61, "Garrison Force", Nations::USSR},
                           {62, "Tank Brigade", Nations::USSR},
                           {63, "Tank Regiment", Nations::NEW_ZEALAND},
                           {64, "Corps", Nations::REPUBLIC_OF_CHINA},
                           {65, "Garrison Force", Nations::REPUBLIC_OF_CHINA},
                           {66, "Brigade", Nations::MONGOLIA},
                           {67, "Gurkha Brigade", Nations::BRITAIN},
                           {68, "Brigade", Nations::PHILIPPINES},
                           {69, "Garrison Force", Nations::PHILIPPINES},
                           {70, "Cavalry Brigade", Nations::AUSTRALIA},
                           {71, "Cavalry Corps", Nations::REPUBLIC_OF_CHINA},
                           {72, "Cavalry Brigade", Nations::US},
                           {73, "Cavalry Regiment", Nations::DUTCH},
                           {74, "Cavalry Regiment", Nations::PHILIPPINES},
                           {75, "Cavalry Division", Nations::USSR},
                           {76, "Fortress", Nations::BRITAIN},
                           {77, "Fortress", Nations::JAPAN},
                           {78, "Artillery Regiment", Nations::JAPAN},
                           {79, "Cavalry Brigade", Nations::JAPAN},
                           {80, "Cavalry Brigade", Nations::THAILAND},
                           {81, "Indian Mountain Gun Regiment", Nations::BRITAIN},
                           {82, "Field Artillery Regiment", Nations::US},
                           {83, "Battalion", Nations::NEW_ZEALAND},
                           {84, "Battalion", Nations::AUSTRALIA},
                           {85, "Battalion", Nations::BRITAIN},
                           {86, "Battalion", Nations::DUTCH},
                           {87, "Engineer Brigade", Nations::USSR},
                           {88, "Malay Battalion", Nations::BRITAIN},
                           {89, "AA Regiment", Nations::BRITAIN},
                           {90, "Indian Battalion", Nations::BRITAIN},
                           {91, "Tank Battalion", Nations::THAILAND},
                           {92, "Field Regiment", Nations::AUSTRALIA},
                           {93, "Artillery Regiment", Nations::USSR},
                           {94, "Brigade", Nations::THAILAND},
                           {95, "Brigade", Nations::FRANCE},
                           {96, "Brigade", Nations::VICHY_FRANCE},
                           {97, "Battalion", Nations::FRANCE},
                           {98, "Battalion", Nations::VICHY_FRANCE},
                           {99, "Artillery Regiment", Nations::FRANCE},
                           {100, "Artillery Regiment", Nations::VICHY_FRANCE},
                           {101, "Marine Raider Battalion", Nations::US},
                           {102, "Infantry Brigade", Nations::GERMANY},
                           {103, "Panzer Brigade", Nations::GERMANY},
                           {104, "Armoured Regiment", Nations::AUSTRALIA},
                           {105, "Armoured Regiment", Nations::AUSTRALIA},
                           {106, "Papuan Infantry Battalion", Nations::AUSTRALIA},
                           {107, "Battalion", Nations::PETA},
                           {108, "Burma Rifles", Nations::BRITAIN},
                           {109, "Tank Brigade", Nations::REPUBLIC_OF_CHINA},
                           {110, "Artillery Regiment", Nations::REPUBLIC_OF_CHINA},
                           {111, "Guerrilla Force", Nations::PHILIPPINES},
                           {112, "Guerrilla Unit", Nations::JAPAN},
                           {113, "Militia Force", Nations::AUSTRALIA},
                           {114, "Brigade", Nations::FREE_THAI},
                           {115, "Brigade", Nations::VIET_MINH},
                           {116, "Brigade", Nations::KOREA},
                           {117, "Division", Nations::REPUBLIC_OF_CHINA},
                           {118, "Brigade", Nations::AUSTRALIA},
                           {119, "Brigade", Nations::MEXICO},
                           {120, "Cavalry Brigade", Nations::MEXICO},
                           {121, "Brigade", Nations::COMMUNIST_CHINA},
                           {122, "Brigade", Nations::BURMA_AXIS},
                           {123, "Battalion", Nations::BURMA_AXIS},
                           {124, "Guards Tank Corps", Nations::USSR},
                           {125, "Brigade", Nations::PHILIPPINES_AXIS},
                           {126, "Battalion", Nations::PHILIPPINES_AXIS},
                           {127, "Brigade", Nations::AZAD_HIND},
                           {128, "Indian Parachute Brigade", Nations::BRITAIN},
                           {129, "King's African Rifles", Nations::BRITAIN},
                           {130, "Guards Division", Nations::RGC},
                           {131, "Tank Battalion", Nations::FRANCE},
                           {132, "Tank Battalion", Nations::VICHY_FRANCE},
                           {133, "Tank Brigade", Nations::CANADA},
                           {134, "Guards Division", Nations::MANCHUKUO},
                           {135, "Division", Nations::DUTCH},
                           {136, "Commando", Nations::BRITAIN}};
  // Both sizes are settled before the loop, fatally, because the loop uses the table's numbers to
  // index the catalogue. With 137 entries against 137 rows, a row added to only one side is
  // noticed here.
  ASSERT_EQ(DivisionDictionary::DvnType.size(), 137);
  ASSERT_EQ(std::size(entries), 137u);
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.index);
    const DivisionType* t = DivisionDictionary::DvnType[e.index];
    // Fatal rather than a plain expectation, as the next three checks read through the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Index, e.index);
    EXPECT_EQ(t->Name, e.name);
    EXPECT_EQ(t->Nationality, e.nation);
  }
  // An index just outside either end yields a null pointer instead of reading beyond the rows.
  EXPECT_EQ(DivisionDictionary::DvnType[-1], nullptr);
  EXPECT_EQ(DivisionDictionary::DvnType[137], nullptr);
  // Ties the iterators to the size: the other tests walk the catalogue with range-for, so this is
  // what shows that such a walk covers 137 rows, no more and no fewer.
  EXPECT_EQ(DivisionDictionary::DvnType.end() - DivisionDictionary::DvnType.begin(), 137);
}

// One expected entry of a row's vehicle list. The start month is included and the end month is
// not, so {HAGO, 0, 533} followed by an entry from 533 changes vehicle in month 533 with no
// overlap.
struct Usage {
  const char* vehicle;
  int start, end;
};

// The rows named by number elsewhere, and the typical rows, exactly as they are meant.
TEST_F(DivisionCatalogue, RowsNamedByNumberHoldTheirValues) {
  constexpr int FOOT = DivisionType::MOVEMENT_FOOT, TANK = DivisionType::MOVEMENT_TANK;
  // In the mix column this marks a row that has a single-weapon rifle mix instead of one of the
  // numbered shared mixes. Zero cannot serve as the marker, since mix 0 is a real one.
  constexpr int NONE = -1;
  // The rows below fill this aggregate by position, so the order of the fields is part of the
  // table. Moving a field, or adding one in the middle, means changing every row; neighbouring
  // numbers of the same type would otherwise trade places without a compile error.
  struct Full {
    int index, men, armour, guns;
    float experience;
    int image, start, end, mix;
    std::vector<Usage> vehicles;  // empty: the row names none
    float radius;
    int movement;
    bool airborne;
    float rarity;
    bool breakthrough, infinite;
    float offset;
  };
  const char* HAGO = "Type 95 Ha-Go";
  const char* UC = "Universal Carrier";
  // Leaves months 516 to 521 uncovered: the first entry ends before 516 counts and the second
  // starts at 522. Rows 20 and 44 use it, and VehicleHandOverMonths shows what GetVehicle answers
  // inside the hole.
  const std::vector<Usage> GAP = {{"M3 Lee", 0, 516}, {"M4 Sherman", 522, 999999}};
  // Row 121 is the one with an empty vehicle list. Construction, deployment and the hidden flag
  // have no column, because all rows chosen here share the same values for them; a row such as 41,
  // whose construction value is 1.2, would need a column of its own.
  const Full rows[] = {
      {0,
       10000,
       0,
       0,
       20,
       0,
       13,
       1213,
       NONE,
       {{"M3 Stuart", 0, 9999999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       0},
      {1,
       19190,
       0,
       110,
       32,
       0,
       13,
       527,
       0,
       {{HAGO, 0, 533}, {"Type 4 Ke-Nu", 533, 99999}},
       500,
       FOOT,
       false,
       40,
       false,
       false,
       0},
      {5,
       14200,
       20,
       120,
       35,
       11,
       13,
       1213,
       NONE,
       {{"M3 Lee", 0, 522}, {"M4 Sherman", 522, 999999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       0},
      {8,
       14300,
       10,
       175,
       40,
       3,
       13,
       1213,
       NONE,
       {{"Grant I", 0, 99999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       0},
      {20, 3200, 0, 20, 40, 11, 13, 1213, NONE, GAP, 500, FOOT, false, 20, false, false, 0},
      {21,
       3270,
       0,
       25,
       20,
       7,
       13,
       1213,
       NONE,
       {{UC, 0, 99999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       -0.1f},
      {26,
       15000,
       0,
       0,
       3,
       14,
       546,
       1213,
       NONE,
       {{"Type 94 Tankette", 0, 99999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       -0.2f},
      {34,
       3200,
       0,
       35,
       35,
       19,
       13,
       1213,
       NONE,
       {{"Valentine III", 0, 522}, {"M4 Sherman", 522, 999999}},
       500,
       FOOT,
       false,
       20,
       false,
       false,
       0},
      {43,
       2400,
       12,
       15,
       45,
       27,
       13,
       1213,
       0,
       {{HAGO, 0, 506}, {"Type 2 Ka-Mi", 506, 99999}},
       500,
       FOOT,
       false,
       50,
       false,
       false,
       0.1f},
      {44, 3200, 0, 20, 45, 25, 517, 1213, NONE, GAP, 500, FOOT, true, 60, false, false, 0.1f},
      {76,
       3450,
       0,
       44,
       30,
       35,
       13,
       1213,
       0,
       {{"Valentine III", 0, 99999}},
       0,
       FOOT,
       false,
       100,
       false,
       false,
       0},
      {78,
       1420,
       0,
       45,
       30,
       53,
       13,
       1213,
       0,
       {{HAGO, 0, 99999}},
       250,
       FOOT,
       false,
       45,
       false,
       false,
       0},
      {81,
       1120,
       0,
       33,
       29,
       55,
       13,
       1213,
       NONE,
       {{UC, 0, 99999}},
       500,
       FOOT,
       false,
       85,
       false,
       false,
       -0.1f},
      {89,
       1040,
       0,
       36,
       22,
       59,
       13,
       1213,
       0,
       {{UC, 0, 99999}},
       250,
       FOOT,
       false,
       65,
       false,
       false,
       -0.1f},
      {90,
       920,
       0,
       6,
       20,
       61,
       0,
       1213,
       0,
       {{UC, 0, 99999}},
       500,
       FOOT,
       false,
       65,
       false,
       false,
       -0.1f},
      {92,
       1150,
       0,
       32,
       32,
       62,
       13,
       1213,
       NONE,
       {{UC, 0, 99999}},
       500,
       FOOT,
       false,
       65,
       false,
       false,
       0},
      {103,
       2890,
       64,
       16,
       38,
       70,
       250,
       9999999,
       NONE,
       {{"Panzer III", 0, 516}, {"Panzer IV", 516, 9999999}},
       1000,
       TANK,
       false,
       50,
       true,
       false,
       0},
      {111,
       2650,
       0,
       0,
       24,
       77,
       13,
       1213,
       NONE,
       {{"M3 Stuart", 0, 99999}},
       500,
       FOOT,
       false,
       100,
       true,
       true,
       0},
      {112,
       2230,
       0,
       0,
       21,
       80,
       13,
       1213,
       NONE,
       {{HAGO, 0, 99999}},
       500,
       FOOT,
       false,
       100,
       true,
       true,
       0},
      {113,
       2150,
       0,
       0,
       25,
       78,
       13,
       1213,
       NONE,
       {{"M3 Stuart", 0, 99999}},
       500,
       FOOT,
       false,
       100,
       true,
       true,
       0},
      {115,
       2750,
       0,
       0,
       23,
       79,
       13,
       1213,
       NONE,
       {{"M3 Stuart", 0, 99999}},
       500,
       FOOT,
       false,
       20,
       true,
       true,
       0},
      {121, 2920, 0, 0, 15, 13, 13, 1213, NONE, {}, 500, FOOT, false, 20, true, true, 0},
      {136,
       980,
       0,
       12,
       60,
       96,
       13,
       1213,
       NONE,
       {{UC, 0, 99999}},
       500,
       FOOT,
       true,
       80,
       false,
       true,
       0},
  };
  for (const Full& r : rows) {
    SCOPED_TRACE(r.index);
    const DivisionType& t = Row(r.index);
    EXPECT_EQ(t.MaxStrength, r.men);
    EXPECT_EQ(t.MaxArmour, r.armour);
    EXPECT_EQ(t.MaxGuns, r.guns);
    // Floating-point fields are compared exactly here and below. Whole numbers such as 32 are
    // exact anyway, but an offset like -0.1f matches only if the row holds the very same float,
    // not one that came out of a calculation with a rounding error.
    EXPECT_EQ(t.StartExperience, r.experience);
    EXPECT_EQ(t.ImageIndex, r.image);
    EXPECT_EQ(t.StartDate, r.start);
    EXPECT_EQ(t.EndDate, r.end);
    // A marked row is checked by content, one entry whose weapon is named "Rifle". A numbered mix
    // is checked by identity instead.
    if (r.mix == NONE) {
      ASSERT_EQ(t.Equipment->size(), 1u);
      EXPECT_EQ((*t.Equipment)[0].Weapon->Name, "Rifle");
    } else {
      // Compares the pointers, so the row must refer to the very mix object held in the equipment
      // dictionary. A separate mix with equal weapons and proportions would fail.
      EXPECT_EQ(t.Equipment, DivisionEquipmentDictionary::Equipment[r.mix]);
    }
    // A row that names no vehicle still has a list of one entry, the M3 Stuart from 0 to 9999999,
    // so the default is found in the data itself. Row 0 has the same values but spells them out in
    // the table.
    const std::vector<Usage> want =
        r.vehicles.empty() ? std::vector<Usage>{{"M3 Stuart", 0, 9999999}} : r.vehicles;
    // Must stop the test on a mismatch, since the loop below indexes both lists up to the expected
    // length.
    ASSERT_EQ(t.Vehicle.size(), want.size());
    for (size_t v = 0; v < want.size(); ++v) {
      // Compares with the entry that the vehicle dictionary finds under the name, so the row must
      // point to the catalogue's own vehicle. VehicleLists separately checks that no pointer is
      // null.
      EXPECT_EQ(t.Vehicle[v].Vehicle, VehicleDictionary::GetVehicleTypeByName(want[v].vehicle));
      EXPECT_EQ(t.Vehicle[v].StartDate, want[v].start);
      EXPECT_EQ(t.Vehicle[v].EndDate, want[v].end);
    }
    EXPECT_EQ(t.MovementRadius, r.radius);
    EXPECT_EQ(t.MovementType, r.movement);
    EXPECT_EQ(t.Airborne, r.airborne);
    EXPECT_EQ(t.Construction, 0.0f);
    EXPECT_EQ(t.Rarity, r.rarity);
    EXPECT_EQ(t.DeploymentType, DivisionType::DEPLOYMENT_ANY);
    EXPECT_FALSE(t.Hidden);
    EXPECT_EQ(t.Breakthrough, r.breakthrough);
    EXPECT_EQ(t.InfiniteSupply, r.infinite);
    EXPECT_EQ(t.EquipmentOffset, r.offset);
  }
}

TEST_F(DivisionCatalogue, RowsPerNation) {
  // Rows are appended in catalogue order, so the lists come out ascending and the expected ones
  // must be written that way too.
  std::map<int, std::vector<int>> byNation;
  for (const DivisionType* t : DivisionDictionary::DvnType)
    byNation[t->Nationality].push_back(t->Index);
  // Holds the same facts as the nation column of the first test, grouped the other way round.
  // Comparing maps also compares their keys, so a nation that gains its first row or loses its
  // last one fails. The lists add up to 137, one place for each row.
  const std::map<int, std::vector<int>> want = {
      {Nations::GENERIC, {0}},
      {Nations::JAPAN, {1, 2, 3, 4, 26, 27, 28, 42, 43, 45, 50, 51, 52, 53, 77, 78, 79, 112}},
      {Nations::BRITAIN,
       {8, 9, 10, 11, 21, 48, 54, 67, 76, 81, 85, 88, 89, 90, 108, 128, 129, 136}},
      {Nations::AUSTRALIA, {12, 13, 14, 15, 47, 59, 70, 84, 92, 104, 105, 106, 113, 118}},
      {Nations::US, {5, 6, 7, 17, 20, 41, 44, 55, 72, 82, 101}},
      {Nations::REPUBLIC_OF_CHINA, {22, 23, 46, 49, 64, 65, 71, 109, 110, 117}},
      {Nations::USSR, {37, 38, 60, 61, 62, 75, 87, 93, 124}},
      {Nations::DUTCH, {16, 58, 73, 86, 135}},
      {Nations::PHILIPPINES, {29, 68, 69, 74, 111}},
      {Nations::NEW_ZEALAND, {18, 19, 63, 83}},
      {Nations::MANCHUKUO, {31, 39, 40, 134}},
      {Nations::THAILAND, {32, 80, 91, 94}},
      {Nations::FRANCE, {95, 97, 99, 131}},
      {Nations::VICHY_FRANCE, {96, 98, 100, 132}},
      {Nations::COMMUNIST_CHINA, {24, 25, 121}},
      {Nations::CANADA, {30, 34, 133}},
      {Nations::RGC, {56, 57, 130}},
      {Nations::AZAD_HIND, {33, 127}},
      {Nations::MONGOLIA, {36, 66}},
      {Nations::GERMANY, {102, 103}},
      {Nations::MEXICO, {119, 120}},
      {Nations::BURMA_AXIS, {122, 123}},
      {Nations::PHILIPPINES_AXIS, {125, 126}},
      {Nations::MENGJIANG, {35}},
      {Nations::PETA, {107}},
      {Nations::FREE_THAI, {114}},
      {Nations::VIET_MINH, {115}},
      {Nations::KOREA, {116}},
  };
  EXPECT_EQ(byNation, want);
}

// Movement kinds and their ranges: tanks 800 km (the panzer brigade 1000), horse 800 or 750,
// foot 500 but for the garrisons, anti-aircraft and two artillery rows (250) and the forts (0).
TEST_F(DivisionCatalogue, MovementKindsAndRanges) {
  // These 13 rows all carry armour as well, but not the other way round: row 5 has 20 in armour
  // and still moves on foot. Having tanks does not put a row in this list.
  const std::vector<int> tank = {4, 7, 11, 15, 38, 62, 63, 103, 104, 105, 109, 124, 133};
  const std::vector<int> horse800 = {35, 36, 40};
  const std::vector<int> horse750 = Join({Span(70, 75), {79, 80, 120}});
  // Artillery is not a rule for the short range: rows 78 and 82 are here, while the gun rows 81
  // and 92 keep the usual 500.
  const std::vector<int> foot250 = {52, 53, 54, 55, 58, 59, 61, 65, 69, 78, 82, 89};
  const std::vector<int> forts = {76, 77};
  EXPECT_EQ(RowsWhere([](const DivisionType& t) {
              return t.MovementType == DivisionType::MOVEMENT_TANK;
            }),
            tank);
  // Horse rows are listed by range above, and joined here because they share one movement kind.
  EXPECT_EQ(RowsWhere([](const DivisionType& t) {
              return t.MovementType == DivisionType::MOVEMENT_HORSE;
            }),
            Join({horse800, horse750}));
  EXPECT_TRUE(RowsWhere([](const DivisionType& t) {
                return t.MovementType == DivisionType::MOVEMENT_TRUCK;
              }).empty());
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    SCOPED_TRACE(t->Index);
    // Defined inside the loop because it captures the current row pointer by value; one made
    // before the loop could not follow t.
    auto in = [t](const std::vector<int>& v) {
      return std::count(v.begin(), v.end(), t->Index) > 0;
    };
    // Starts from the usual foot range, and the lists then replace it. A row in none of the lists
    // must therefore have exactly 500. No row stands in two lists, so the order of these lines
    // does not affect the result. Row 103 is the single exception inside its list, 1000 instead of
    // 800.
    float radius = 500;
    if (in(tank)) radius = t->Index == 103 ? 1000 : 800;
    if (in(horse800)) radius = 800;
    if (in(horse750)) radius = 750;
    if (in(foot250)) radius = 250;
    if (in(forts)) radius = 0;
    EXPECT_EQ(t->MovementRadius, radius);
  }
  // The number is what remains of the whole: 137 rows less 13 on tanks and 12 on horses is 112.
  // Since the three kinds fill the catalogue, no row can hold some other movement value. Of the
  // 112, 12 have range 250, two have 0 and 98 have 500.
  EXPECT_EQ(RowsWhere([](const DivisionType& t) {
              return t.MovementType == DivisionType::MOVEMENT_FOOT;
            }).size(),
            112u);
}

TEST_F(DivisionCatalogue, AbilitiesBelongToTheirRows) {
  EXPECT_EQ(RowsWhere([](const DivisionType& t) { return t.Airborne; }),
            (std::vector<int>{44, 45, 128, 136}));
  // Overlaps with the supply list below but is not the same: rows 111, 112, 113, 115 and 121 have
  // both abilities, row 103 only breaks through, and row 136 only has infinite supply.
  EXPECT_EQ(RowsWhere([](const DivisionType& t) { return t.Breakthrough; }),
            (std::vector<int>{103, 111, 112, 113, 115, 121}));
  EXPECT_EQ(RowsWhere([](const DivisionType& t) { return t.InfiniteSupply; }),
            (std::vector<int>{111, 112, 113, 115, 121, 136}));
  EXPECT_TRUE(RowsWhere([](const DivisionType& t) { return t.Hidden; }).empty());
  EXPECT_TRUE(RowsWhere([](const DivisionType& t) {
                return t.DeploymentType != DivisionType::DEPLOYMENT_ANY;
              }).empty());
  // Rows missing from this map must have exactly 0, so giving any other row a construction value
  // fails until it is added here.
  const std::map<int, float> construction = {{41, 1.2f}, {42, 0.75f}, {47, 1},
                                             {48, 1},    {49, 0.3f},  {87, 0.8f}};
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    const auto it = construction.find(t->Index);
    EXPECT_EQ(t->Construction, it == construction.end() ? 0.0f : it->second) << t->Index;
  }
}

TEST_F(DivisionCatalogue, EstablishmentRanges) {
  // 28 rows carry armour and the other 109 have none. Infantry rows such as 5 and 8 are among
  // them, with 20 and 10.
  const std::vector<int> tanks = {4,  5,  6,  7,  8,  11,  15,  17,  18,  27,  28,  32,  38,  43,
                                  46, 51, 62, 63, 91, 103, 104, 105, 109, 124, 130, 131, 132, 133};
  EXPECT_EQ(RowsWhere([](const DivisionType& t) { return t.MaxArmour > 0; }), tanks);
  // The low marks begin far above any real value and the high marks at 0, so the first row that
  // counts replaces them. A new field needs the same care: a low mark started at 0 would stay
  // there.
  int menLo = 1 << 30, menHi = 0, armourLo = 1 << 30, armourHi = 0, gunsLo = 1 << 30, gunsHi = 0,
      imageLo = 1 << 30, imageHi = 0;
  float expLo = 1000, expHi = 0;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    menLo = std::min(menLo, t->MaxStrength);
    menHi = std::max(menHi, t->MaxStrength);
    // Rows without armour are left out of the minimum, otherwise it would be 0 and say nothing
    // about the rows that have some. Guns get no such filter, which is why their expected minimum
    // is 0.
    if (t->MaxArmour > 0) armourLo = std::min(armourLo, t->MaxArmour);
    armourHi = std::max(armourHi, t->MaxArmour);
    gunsLo = std::min(gunsLo, t->MaxGuns);
    gunsHi = std::max(gunsHi, t->MaxGuns);
    expLo = std::min(expLo, t->StartExperience);
    expHi = std::max(expHi, t->StartExperience);
    imageLo = std::min(imageLo, t->ImageIndex);
    imageHi = std::max(imageHi, t->ImageIndex);
  }
  // Only the extremes are fixed here. Some belong to rows spelled out in
  // RowsNamedByNumberHoldTheirValues: 175 guns is row 8, experience 3 is row 26 and image 96 is
  // row 136. Changing one of those rows moves a limit here as well.
  EXPECT_EQ(menLo, 850);
  EXPECT_EQ(menHi, 29550);
  EXPECT_EQ(armourLo, 6);
  EXPECT_EQ(armourHi, 185);
  EXPECT_EQ(gunsLo, 0);
  EXPECT_EQ(gunsHi, 175);
  EXPECT_EQ(expLo, 3.0f);
  EXPECT_EQ(expHi, 62.0f);
  EXPECT_EQ(imageLo, 0);
  EXPECT_EQ(imageHi, 96);
}

// Every row serves from January 1901 to January 2001 but these.
TEST_F(DivisionCatalogue, ServiceMonths) {
  // Months are counted so that January 1901 is 13: years since 1900 times 12, plus the month from
  // 1 to 12. December 1941 is 41 * 12 + 12 = 504. The second number is the first month out of
  // service. Rows 1 and 27 meet at 527, so one of them is in service in every month from 13 to
  // 1212. Row 88, with 0 and 0, has no month at all.
  const std::map<int, std::pair<int, int>> special = {
      {1, {13, 527}},        {26, {546, 1213}},     {27, {527, 1213}}, {44, {517, 1213}},
      {45, {498, 508}},      {46, {13, 457}},       {49, {529, 1213}}, {124, {529, 1213}},
      {70, {13, 517}},       {73, {13, 517}},       {74, {13, 517}},   {75, {13, 517}},
      {72, {13, 505}},       {88, {0, 0}},          {90, {0, 1213}},   {101, {511, 1213}},
      {102, {250, 9999999}}, {103, {250, 9999999}}, {117, {505, 1213}}};
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    SCOPED_TRACE(t->Index);
    const auto it = special.find(t->Index);
    // Rows outside the map must have exactly the usual pair, so a row with any other service time
    // has to be entered above.
    const std::pair<int, int> want =
        it == special.end() ? std::pair<int, int>{13, 1213} : it->second;
    EXPECT_EQ(t->StartDate, want.first);
    EXPECT_EQ(t->EndDate, want.second);
  }
}

TEST_F(DivisionCatalogue, RarityBands) {
  std::map<int, float> want;
  // Gives every row the common value first; the bands then overwrite their own rows. The order
  // matters, because run the other way round this loop would wipe the bands out.
  for (const DivisionType* t : DivisionDictionary::DvnType) want[t->Index] = 20;
  // The band of 100 differs in kind from the rest: EveryNationHasADrawableTypeInEveryMonth counts
  // only rows below 100, so a row moved into it no longer helps its nation there.
  const std::map<float, std::vector<int>> bands = {
      {40, {1, 2, 3, 4, 6, 27, 41, 46, 117}},
      {45, {52, 64, 78}},
      {50, {33, 42, 43, 103}},
      {60, {38, 44, 45, 49, 62, 124}},
      {65, {48, 67, 83, 84, 85, 86, 89, 90, 92, 110, 131, 132}},
      {70, {15, 104, 105, 128, 129, 130, 133}},
      {75, {47, 70, 71, 72, 73, 74, 75, 79, 82}},
      {80, {63, 134, 135, 136}},
      {85, {80, 81, 88, 109}},
      {100, {76, 77, 106, 108, 111, 112, 113}}};
  for (const auto& [rarity, rows] : bands) {
    for (int r : rows) want[r] = rarity;
  }
  int twenty = 0;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    EXPECT_EQ(t->Rarity, want[t->Index]) << t->Index;
    if (t->Rarity == 20) ++twenty;
  }
  // A cross-check on the band table: the ten bands name 65 rows, and 137 - 65 = 72. A row that
  // changes between 20 and another value changes this number as well as its band.
  EXPECT_EQ(twenty, 72);
}

TEST_F(DivisionCatalogue, EquipmentOffsets) {
  std::map<int, float> want;
  // Four groups cover 25 rows; the other 112 are expected to have exactly 0. The lists must stay
  // apart, since a row named twice would silently keep the value of the later group.
  for (int r : {12, 43, 44, 45, 46, 117, 118}) want[r] = 0.1f;
  for (int r : {6, 17, 101}) want[r] = -0.08f;
  for (int r : {9, 21, 41, 42, 47, 81, 87, 88, 89, 90, 106, 108}) want[r] = -0.1f;
  for (int r : {26, 49, 52}) want[r] = -0.2f;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    const auto it = want.find(t->Index);
    EXPECT_EQ(t->EquipmentOffset, it == want.end() ? 0.0f : it->second) << t->Index;
  }
}

// Mix 0 and mix 2 are shared by their rows; every other row carries a rifle mix of its own,
// and mix 1 serves no row.
TEST_F(DivisionCatalogue, WeaponMixesOfTheRows) {
  // A part in single braces, such as {16}, is a list holding the one number 16, not sixteen zeros.
  // Join sorts the result, so a new row may be put in any part.
  const std::vector<int> mix0 = Join({Span(1, 4),
                                      {16},
                                      Span(27, 29),
                                      Span(31, 33),
                                      {35, 36, 39, 40, 42, 43, 45},
                                      Span(50, 58),
                                      {68, 69},
                                      Span(76, 80),
                                      {85},
                                      Span(88, 91),
                                      {94, 96, 98, 100, 107, 120, 127, 130, 132, 134}});
  const std::vector<int> mix2 = {17, 41, 47, 48, 101};
  // Checks the expected list before it is used: 49 rows here and 5 for mix 2 leave 137 - 54 = 83,
  // the number expected at the end of the test.
  ASSERT_EQ(mix0.size(), 49u);
  const DivisionEquipmentMix m0 = DivisionEquipmentDictionary::Equipment[0];
  const DivisionEquipmentMix m1 = DivisionEquipmentDictionary::Equipment[1];
  const DivisionEquipmentMix m2 = DivisionEquipmentDictionary::Equipment[2];
  // These comparisons ask whether a row points to the shared mix object itself, not whether its
  // contents are equal.
  EXPECT_EQ(RowsWhere([&](const DivisionType& t) { return t.Equipment == m0; }), mix0);
  EXPECT_EQ(RowsWhere([&](const DivisionType& t) { return t.Equipment == m2; }), mix2);
  EXPECT_TRUE(RowsWhere([&](const DivisionType& t) { return t.Equipment == m1; }).empty());
  std::set<const void*> ownMixes;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    // What is left after the two shared mixes must be a mix with one entry, at proportion 1, with
    // the first weapon of the weapon dictionary.
    if (t->Equipment == m0 || t->Equipment == m2) continue;
    SCOPED_TRACE(t->Index);
    ASSERT_EQ(t->Equipment->size(), 1u);
    EXPECT_EQ((*t->Equipment)[0].Proportion, 1.0f);
    EXPECT_EQ((*t->Equipment)[0].Weapon, WeaponDictionary::Type[0]);
    // Collects addresses, and a set keeps each one once. If two rows shared a rifle mix the set
    // would hold fewer than 83, so the final count proves that each of these rows has a mix object
    // separate from the others.
    ownMixes.insert(t->Equipment.get());
  }
  EXPECT_EQ(ownMixes.size(), 83u);
}

// 84 rows field one vehicle for good, 50 hand over between two or three, three name none and
// get the M3 Stuart; every list starts at month 0 and every vehicle is in the catalogue.
TEST_F(DivisionCatalogue, VehicleLists) {
  int one = 0, several = 0, entries = 0;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    SCOPED_TRACE(t->Index);
    // Both limits are fatal; the lower one is needed before the first entry is read. The upper one
    // also gives the count of entries at the end its meaning.
    ASSERT_GE(t->Vehicle.size(), 1u);
    ASSERT_LE(t->Vehicle.size(), 3u);
    // Month 0 lies before the usual service start of 13, so the first vehicle is already in place
    // when a row enters service.
    EXPECT_EQ(t->Vehicle[0].StartDate, 0);
    for (const VehicleUsage& u : t->Vehicle) EXPECT_NE(u.Vehicle, nullptr);
    // These are the three rows of Communist China. They name no vehicle and hold the default entry
    // instead. The continue keeps them out of the counts below, so 84 + 50 + 3 makes up the 137
    // rows.
    if (t->Index == 24 || t->Index == 25 || t->Index == 121) {
      ASSERT_EQ(t->Vehicle.size(), 1u);
      EXPECT_EQ(t->Vehicle[0].Vehicle->Name, "M3 Stuart");
      EXPECT_EQ(t->Vehicle[0].EndDate, 9999999);
      continue;
    }
    entries += static_cast<int>(t->Vehicle.size());
    if (t->Vehicle.size() == 1) {
      ++one;
      // Three spellings of an open end occur in the rows. They all lie far beyond month 1212, the
      // last one in which an ordinary row serves, so they act alike.
      EXPECT_TRUE(t->Vehicle[0].EndDate == 99999 || t->Vehicle[0].EndDate == 999999 ||
                  t->Vehicle[0].EndDate == 9999999);
    } else {
      ++several;
    }
  }
  EXPECT_EQ(one, 84);
  EXPECT_EQ(several, 50);
  // The 84 single lists leave 195 - 84 = 111 entries for 50 rows. With two or three entries each,
  // that makes 39 rows with two vehicles and 11 with three.
  EXPECT_EQ(entries, 195);
}

// The months a type changes tanks, with the end months exclusive, and the gap of the US rows
// from December 1942 to May 1943 that the US default fills.
TEST_F(DivisionCatalogue, VehicleHandOverMonths) {
  struct Case {
    int row, month;
    const char* vehicle;
  };
  // The cases stand on both sides of a change, such as 532 and 533 for row 1. GetVehicle goes by
  // the vehicle list and not by the row's service time: row 1 leaves service at 527 and still
  // answers for 533, and row 44 answers for 516 although it enters service at 517.
  const Case cases[] = {
      {20, 515, "M3 Lee"},
      {20, 516, "M3 Stuart"},
      {20, 521, "M3 Stuart"},
      {20, 522, "M4 Sherman"},
      {44, 516, "M3 Stuart"},
      {55, 518, "M3 Stuart"},
      {72, 519, "M3 Stuart"},
      {82, 521, "M3 Stuart"},
      {4, 510, "Type 97 Chi-Ha"},
      {4, 511, "Type 97 Shinhōtō Chi-Ha"},
      {4, 546, "Type 97 Shinhōtō Chi-Ha"},
      {4, 547, "Type 3 Chi-Nu"},
      {1, 532, "Type 95 Ha-Go"},
      {1, 533, "Type 4 Ke-Nu"},
      {5, 521, "M3 Lee"},
      {5, 522, "M4 Sherman"},
      {43, 505, "Type 95 Ha-Go"},
      {43, 506, "Type 2 Ka-Mi"},
      {103, 515, "Panzer III"},
      {103, 516, "Panzer IV"},
      {34, 521, "Valentine III"},
      {34, 522, "M4 Sherman"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " at " + std::to_string(c.month));
    // Fatal, because the next line reads the name through the pointer. The months in the hole also
    // pass through here, so GetVehicle must answer with a vehicle there and not with null.
    ASSERT_NE(Row(c.row).GetVehicle(c.month), nullptr);
    EXPECT_EQ(Row(c.row).GetVehicle(c.month)->Name, c.vehicle);
  }
  // No other row leaves a month uncovered before its list's open end.
  const std::set<int> gapRows = {20, 44, 55, 72, 82};
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    if (gapRows.count(t->Index)) continue;
    // Begins at the second entry and compares it with the one before, so lists with one vehicle
    // have nothing to check. Equality rules out an overlap as well as a hole, and it also requires
    // the entries to be in order of time.
    for (size_t v = 1; v < t->Vehicle.size(); ++v) {
      EXPECT_EQ(t->Vehicle[v].StartDate, t->Vehicle[v - 1].EndDate) << t->Index;
    }
  }
}

// Each vehicle goes to the nations that fielded it.
TEST_F(DivisionCatalogue, VehiclesServeTheirNations) {
  // Two views of the same walk: the set holds each nation once per vehicle, while the vector gets
  // one number for every list entry that uses the vehicle.
  std::map<std::string, std::set<int>> users;
  std::map<std::string, std::vector<int>> rows;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    for (const VehicleUsage& u : t->Vehicle) {
      users[u.Vehicle->Name].insert(t->Nationality);
      rows[u.Vehicle->Name].push_back(t->Index);
    }
  }
  const std::set<int> commonwealth = {Nations::BRITAIN, Nations::AUSTRALIA, Nations::NEW_ZEALAND,
                                      Nations::CANADA};
  for (const char* v :
       {"Stuart I", "Grant I", "Valentine III", "Matilda II", "Universal Carrier"}) {
    // Limits who may field these vehicles without demanding that all four nations do. The
    // comparisons with a whole set further down are stricter: there the nations must match
    // exactly.
    for (int n : users[v]) EXPECT_TRUE(commonwealth.count(n)) << v << " nation " << n;
  }
  EXPECT_EQ(users["LVT(A)-4"], std::set<int>{Nations::US});
  // Together with the line above this leaves only rows 6, 17 and 101 as possible users, the US
  // rows with "Marine" in their name. Renaming one of them can therefore break this check.
  for (int r : rows["LVT(A)-4"]) EXPECT_NE(Row(r).Name.find("Marine"), std::string::npos) << r;
  // One entry in the whole catalogue uses this vehicle, so a second row would fail even if it
  // belonged to the same nation.
  EXPECT_EQ(rows["CV-35"].size(), 1u);
  EXPECT_EQ(users["CV-35"], std::set<int>{Nations::REPUBLIC_OF_CHINA});
  EXPECT_EQ(users["Vickers Mark E"], std::set<int>{Nations::THAILAND});
  EXPECT_EQ(users["Panzer III"], std::set<int>{Nations::GERMANY});
  EXPECT_EQ(users["Panzer IV"], std::set<int>{Nations::GERMANY});
  for (const char* v : {"FT-17", "FT-17 m.31"}) {
    for (int n : users[v]) EXPECT_TRUE(n == Nations::FRANCE || n == Nations::VICHY_FRANCE) << v;
  }
  for (const char* v : {"T-34", "T-34-85", "IS-2", "BT-5"}) {
    for (int n : users[v]) EXPECT_TRUE(n == Nations::USSR || n == Nations::MONGOLIA) << v;
  }
  // Kept apart from the other Soviet vehicles because the Republic of China may field this one
  // too.
  for (int n : users["T-26"]) {
    EXPECT_TRUE(n == Nations::USSR || n == Nations::MONGOLIA || n == Nations::REPUBLIC_OF_CHINA);
  }
  for (const char* v : {"Type 97 Chi-Ha", "Type 97 Shinhōtō Chi-Ha", "Type 4 Ke-Nu", "Type 2 Ka-Mi",
                        "Type 3 Chi-Nu"}) {
    EXPECT_EQ(users[v], std::set<int>{Nations::JAPAN}) << v;
  }
  // Asks only that these nations are among the users; others may be as well, unlike in the exact
  // comparisons above.
  EXPECT_TRUE(users["Type 92 Armoured Car"].count(Nations::JAPAN));
  EXPECT_TRUE(users["Type 92 Armoured Car"].count(Nations::MANCHUKUO));
  EXPECT_TRUE(users["Type 94 Tankette"].count(Nations::RGC));
  // Looks the name up with count, since the square brackets used above would add an empty entry
  // for a vehicle that no row fields.
  EXPECT_EQ(users.count("Churchill IV"), 0u);
}

// The random type draw never ends without a drawable row: every nation has a row in service
// below rarity 100 in every month from October 1920 to December 2000.
TEST_F(DivisionCatalogue, EveryNationHasADrawableTypeInEveryMonth) {
  for (int nation = 0; nation < Nations::NATION_COUNT; ++nation) {
    // Starts at 250 because both German rows enter service in that month, and ends with 1212
    // because the usual end month, 1213, is already out of service.
    for (int month = 250; month <= 1212; ++month) {
      bool found = false;
      for (const DivisionType* t : DivisionDictionary::DvnType) {
        // Five nations rest on a single row: Mengjiang on 35, PETA on 107, Free Thai on 114, Viet
        // Minh on 115 and Korea on 116. Raising one of these to rarity 100, or shortening its
        // service, leaves its nation without a candidate and fails here.
        found = found || (t->Nationality == nation && t->StartDate <= month && month < t->EndDate &&
                          t->Rarity < 100);
      }
      ASSERT_TRUE(found) << "nation " << nation << " month " << month;
    }
  }
}

TEST_F(DivisionCatalogue, DrawCandidatesOfAFewNations) {
  // Applies the same month test as above but leaves out rarity, so rows of rarity 100 are included
  // in these lists.
  auto candidates = [](int nation, int month) {
    return RowsWhere([=](const DivisionType& t) {
      return t.Nationality == nation && t.StartDate <= month && month < t.EndDate;
    });
  };
  for (int month : {250, 504, 1212})
    EXPECT_EQ(candidates(Nations::GERMANY, month), (std::vector<int>{102, 103}));
  // One month before both German rows start, which shows that the start month is the first in
  // which they serve.
  EXPECT_TRUE(candidates(Nations::GERMANY, 249).empty());
  // Row 88 never serves, so only a number brings it into play.
  for (int month : {0, 504, 1212}) {
    const std::vector<int> british = candidates(Nations::BRITAIN, month);
    EXPECT_EQ(std::count(british.begin(), british.end(), 88), 0) << month;
  }
  // Uses no month, so it gives all rows of the nation whether or not they are in service. All
  // three have the usual service months, and with rarities 20, 20 and 70 each stays below 100.
  EXPECT_EQ(RowsWhere([](const DivisionType& t) { return t.Nationality == Nations::CANADA; }),
            (std::vector<int>{30, 34, 133}));
}

}  // namespace
}  // namespace ironstrait
