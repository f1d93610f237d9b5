// The weapon catalogue: its 89 rows in order, the kind runs and their value ranges, the rows
// that vehicles and weapon mixes name, the derived lethality figures, and the name look-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogues/air_ground/weapon_dictionary.h"
#include "session/reset_all_statics.h"
#include "world/weapon_type.h"

namespace ironstrait {
namespace {

// Checks the rows that WeaponDictionary::Type serves by position and the WeaponType records those
// rows are. The catalogue tests share this fixture, which resets all statics on both sides of each
// test, and they reach rows by index, by iterator distance and through GetWeaponTypeByName. The
// tests named WeaponTypeRecord leave the dictionary alone: they construct a record of their own or
// call a static function, so they need no fixture. Many values are pinned twice, once as the
// extreme of a kind's run and once row by row, so an edit to one weapon can need changes in both
// tables.
class WeaponCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  // The second reset keeps a catalogue test from handing its state to whichever test runs next in
  // the same process, including one that does not reset for itself.
  void TearDown() override { ResetAllStatics(); }
};

TEST_F(WeaponCatalogue, HoldsEveryRowInOrder) {
  // The position in this list is the row number. A weapon inserted in the middle moves every later
  // row, and with it the run bounds and row numbers that the other tests use. "Rifle" is row 0,
  // and the two "37mm L/21 SA 18" entries are rows 80 and 88.
  const std::vector<std::string> names = {"Rifle",
                                          "Type 99 Arisaka",
                                          "Lee-Enfield SMLE Mk. III",
                                          "M1903 Springfield",
                                          "Hanyang 88",
                                          "M1 Garand",
                                          "M1 Carbine",
                                          "Geweer M.95",
                                          "M1A1 Thompson",
                                          "Owen gun",
                                          "Austen Mk.I",
                                          "Sten Mk.II",
                                          "M1918 BAR",
                                          "Lewis gun",
                                          "Bren gun",
                                          "Type 96",
                                          "ZB-26",
                                          "Type 91 machine gun",
                                          "Type 92 machine gun",
                                          "Type 92 heavy machine gun",
                                          "Type 97 machine gun",
                                          "M1917 Browning",
                                          "M1919 Browning",
                                          "Browning M2HB",
                                          "Vickers gun",
                                          "Besa machine gun",
                                          "Ckm wz.30 machine gun",
                                          "DT machine gun",
                                          "DShK",
                                          "MG34",
                                          "Breda M37",
                                          "Reibel machine gun",
                                          "ML 2-inch mortar",
                                          "Stokes mortar",
                                          "M2 mortar",
                                          "Type 89 'Knee mortar'",
                                          "Type 99 81mm mortar",
                                          "Type 11 80mm mortar",
                                          "QF 2-Pounder AT gun",
                                          "M3A1 37mm AT gun",
                                          "Type 94 AT gun",
                                          "Type 30 AT gun",
                                          "QF 25-Pounder",
                                          "QF 25-Pounder Short",
                                          "M1 75mm pack howitzer",
                                          "M2A1 105mm howitzer",
                                          "155mm howitzer 'Long Tom'",
                                          "Type 38 75mm gun",
                                          "Type 91 10cm gun",
                                          "37mm gun M6",
                                          "75mm gun M3",
                                          "75mm howitzer M3",
                                          "76mm gun M1",
                                          "90mm gun M3",
                                          "3-inch gun M7",
                                          "Type 97 57mm gun",
                                          "Type 1 47mm gun",
                                          "Type 3 75mm gun",
                                          "Type 94 37mm gun",
                                          "QF 2-Pounder",
                                          "QF 3-Pounder",
                                          "QF 6-Pounder",
                                          "QF 75mm",
                                          "QF 17-Pounder",
                                          "45mm 20K",
                                          "76mm F-34",
                                          "76mm ZiS-5",
                                          "76mm ZiS-3",
                                          "85mm ZiS-S-53",
                                          "122mm D25-T",
                                          "2cm KwK 30",
                                          "3.7cm KwK 36",
                                          "5cm KwK 38",
                                          "7.5cm KwK 37",
                                          "7.5cm KwK 40",
                                          "7.5cm KwK 42",
                                          "8.8cm KwK 36",
                                          "8.8cm KwK 43",
                                          "Cannone da 47/32",
                                          "Breda M35",
                                          "37mm L/21 SA 18",
                                          "37mm L/40",
                                          "45mm SA 35",
                                          "75mm ABS SA 35",
                                          "47mm Model 1931",
                                          "Bofors wz.37",
                                          "M-13 Rocket x24",
                                          "75mm obice da 75/18",
                                          "37mm L/21 SA 18"};
  // Guards the list itself before the loop indexes it. A lost comma would make the compiler join
  // two neighbouring literals into one name, leaving 88 entries and a read past the end at row 88.
  ASSERT_EQ(names.size(), 89u);
  ASSERT_EQ(WeaponDictionary::Type.size(), 89);
  for (int i = 0; i < 89; ++i) {
    SCOPED_TRACE(i);
    // An ASSERT, not an EXPECT: the next line dereferences the pointer, so a null row has to end
    // the test here.
    ASSERT_NE(WeaponDictionary::Type[i], nullptr);
    EXPECT_EQ(WeaponDictionary::Type[i]->Name, names[static_cast<size_t>(i)]);
  }
  // An index outside the table must give null rather than a stray read. The two probes are the
  // nearest misses on either side: -1 lies just below row 0, and 89 is one past the last row.
  EXPECT_EQ(WeaponDictionary::Type[-1], nullptr);
  EXPECT_EQ(WeaponDictionary::Type[89], nullptr);
  // Ties the iterators to the index operator, since a range loop over the catalogue has to visit
  // the same number of rows that indexing reaches.
  EXPECT_EQ(WeaponDictionary::Type.end() - WeaponDictionary::Type.begin(), 89);
}

// Kinds come in contiguous runs, and each run keeps its values within the ranges of its kind;
// the extremes of every run are reached.
TEST_F(WeaponCatalogue, KindRunsStayWithinTheirRanges) {
  // Both first and last belong to the run. Each Lo and Hi pair is the exact minimum and maximum
  // found in that run, not a loose limit.
  struct Run {
    int kind, first, last;
    float rofLo, rofHi, calLo, calHi, mvLo, mvHi, accLo, accHi, relLo, relHi;
  };
  // The eight runs meet without gap or overlap: 8 rifles, 4 submachine guns, 5 light and 15 heavy
  // machine guns, 6 mortars, 4 anti-tank guns, 7 field guns and 40 vehicle weapons make 89. A row
  // added to one kind shifts the bounds of each run after it.
  const Run runs[] = {
      {WeaponType::RIFLE, 0, 7, 10, 62, 6.5f, 7.92f, 607, 853, 0.8f, 0.9f, 0.8f, 0.9f},
      {WeaponType::SMG, 8, 11, 500, 700, 9, 11.43f, 285, 366, 0.5f, 0.5f, 0.8f, 0.95f},
      {WeaponType::LMG, 12, 16, 450, 500, 6.5f, 7.92f, 735, 860, 0.7f, 0.75f, 0.8f, 0.8f},
      {WeaponType::HMG, 17, 31, 450, 800, 6.5f, 13.2f, 724, 890, 0.75f, 0.8f, 0.75f, 0.8f},
      {WeaponType::MORTAR, 32, 37, 2, 18, 50, 81, 50, 200, 0.7f, 0.8f, 0.8f, 0.9f},
      {WeaponType::AT_GUN, 38, 41, 22, 28, 37, 37, 700, 884, 0.9f, 0.9f, 0.9f, 0.9f},
      {WeaponType::FIELD_GUN, 42, 48, 0.66f, 5, 75, 155, 375, 853, 0.8f, 0.95f, 0.9f, 0.95f},
      {WeaponType::VEHICLE_WEAPON, 49, 88, 2, 240, 20, 132, 200, 1200, 0.9f, 0.9f, 0.9f, 0.9f},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.kind);
    std::vector<const WeaponType*> rows;
    for (int i = run.first; i <= run.last; ++i) rows.push_back(WeaponDictionary::Type[i]);
    // Takes a pointer to member so that one lambda can check five different float fields. It holds
    // rows by reference, which is sound because it is called only within the loop pass that owns
    // that vector.
    auto range = [&rows](float WeaponType::*field, float lo, float hi) {
      // Starts from the first row, not from zero: a minimum that began at 0 would stay there, as
      // the fields are positive. This needs a run with at least one row, and the shortest here has
      // four.
      float mn = rows[0]->*field, mx = rows[0]->*field;
      for (const WeaponType* w : rows) {
        mn = std::min(mn, w->*field);
        mx = std::max(mx, w->*field);
      }
      // Equality on both ends does two jobs: no row may lie outside the range, and some row must
      // sit on each limit. Raising the M1 Carbine's rate from 62 to 65, for example, makes the
      // rifle maximum 65 and fails against 62.
      EXPECT_FLOAT_EQ(mn, lo);
      EXPECT_FLOAT_EQ(mx, hi);
    };
    for (const WeaponType* w : rows) {
      EXPECT_EQ(w->Type, run.kind) << w->Name;
      // This factor is the same in all the runs, so it never sets one weapon apart from another.
      EXPECT_EQ(w->RelativeIncapacitatingEffect, 1.0f) << w->Name;
    }
    range(&WeaponType::RateOfFire, run.rofLo, run.rofHi);
    range(&WeaponType::Calibre, run.calLo, run.calHi);
    range(&WeaponType::MuzzleVelocity, run.mvLo, run.mvHi);
    range(&WeaponType::Accuracy, run.accLo, run.accHi);
    range(&WeaponType::Reliability, run.relLo, run.relHi);
  }
}

// The rows that vehicles and weapon mixes name carry exactly the values they were built from.
TEST_F(WeaponCatalogue, NamedRowsHoldTheirValues) {
  // Pairs a row number with a name, so a weapon that keeps its values but changes its place still
  // fails.
  struct Row {
    int index;
    const char* name;
    int kind;
    float rof, calibre, velocity, accuracy, reliability;
  };
  // One-letter aliases for the kinds, local to this test, which keep each table entry on one line.
  constexpr int R = WeaponType::RIFLE, S = WeaponType::SMG, L = WeaponType::LMG,
                H = WeaponType::HMG, M = WeaponType::MORTAR, A = WeaponType::AT_GUN,
                F = WeaponType::FIELD_GUN, V = WeaponType::VEHICLE_WEAPON;
  const Row rows[] = {
      {0, "Rifle", R, 24, 7.7f, 750, 0.9f, 0.8f},
      {1, "Type 99 Arisaka", R, 24, 7.7f, 730, 0.9f, 0.9f},
      {3, "M1903 Springfield", R, 24, 7.62f, 853, 0.9f, 0.9f},
      {5, "M1 Garand", R, 60, 7.62f, 853, 0.9f, 0.85f},
      {6, "M1 Carbine", R, 62, 7.62f, 607, 0.9f, 0.85f},
      {8, "M1A1 Thompson", S, 600, 11.43f, 285, 0.5f, 0.8f},
      {12, "M1918 BAR", L, 500, 7.62f, 860, 0.75f, 0.8f},
      {14, "Bren gun", L, 500, 7.7f, 743, 0.75f, 0.8f},
      {15, "Type 96", L, 450, 6.5f, 735, 0.75f, 0.8f},
      {17, "Type 91 machine gun", H, 450, 6.5f, 730, 0.8f, 0.8f},
      {18, "Type 92 machine gun", H, 450, 6.5f, 730, 0.8f, 0.8f},
      {19, "Type 92 heavy machine gun", H, 450, 13.2f, 800, 0.8f, 0.8f},
      {20, "Type 97 machine gun", H, 500, 7.7f, 724, 0.75f, 0.8f},
      {21, "M1917 Browning", H, 450, 7.62f, 853, 0.8f, 0.8f},
      {22, "M1919 Browning", H, 600, 7.62f, 850, 0.8f, 0.8f},
      {23, "Browning M2HB", H, 450, 12.7f, 890, 0.8f, 0.8f},
      {24, "Vickers gun", H, 450, 7.7f, 750, 0.8f, 0.75f},
      {25, "Besa machine gun", H, 550, 7.92f, 823, 0.8f, 0.75f},
      {27, "DT machine gun", H, 550, 7.62f, 850, 0.8f, 0.8f},
      {28, "DShK", H, 600, 12.7f, 850, 0.8f, 0.8f},
      {29, "MG34", H, 800, 7.92f, 765, 0.8f, 0.8f},
      {30, "Breda M37", H, 460, 8, 800, 0.8f, 0.8f},
      {31, "Reibel machine gun", H, 450, 7.5f, 830, 0.8f, 0.8f},
      {34, "M2 mortar", M, 12, 60, 158, 0.8f, 0.9f},
      {35, "Type 89 'Knee mortar'", M, 18, 50, 50, 0.7f, 0.9f},
      {39, "M3A1 37mm AT gun", A, 25, 37, 884, 0.9f, 0.9f},
      {40, "Type 94 AT gun", A, 28, 37, 700, 0.9f, 0.9f},
      {44, "M1 75mm pack howitzer", F, 3, 75, 381, 0.9f, 0.9f},
      {45, "M2A1 105mm howitzer", F, 2, 105, 472, 0.9f, 0.9f},
      {47, "Type 38 75mm gun", F, 5, 75, 510, 0.8f, 0.9f},
      {49, "37mm gun M6", V, 25, 37, 450, 0.9f, 0.9f},
      {50, "75mm gun M3", V, 20, 75, 619, 0.9f, 0.9f},
      {51, "75mm howitzer M3", V, 6, 75, 381, 0.9f, 0.9f},
      {55, "Type 97 57mm gun", V, 18, 57, 355, 0.9f, 0.9f},
      {56, "Type 1 47mm gun", V, 20, 47, 810, 0.9f, 0.9f},
      {57, "Type 3 75mm gun", V, 10, 75, 680, 0.9f, 0.9f},
      {58, "Type 94 37mm gun", V, 20, 37, 575, 0.9f, 0.9f},
      {59, "QF 2-Pounder", V, 22, 40, 792, 0.9f, 0.9f},
      {60, "QF 3-Pounder", V, 15, 47, 560, 0.9f, 0.9f},
      {61, "QF 6-Pounder", V, 15, 57, 853, 0.9f, 0.9f},
      {64, "45mm 20K", V, 15, 45, 760, 0.9f, 0.9f},
      {65, "76mm F-34", V, 9, 76, 680, 0.9f, 0.9f},
      {68, "85mm ZiS-S-53", V, 10, 85, 792, 0.9f, 0.9f},
      {69, "122mm D25-T", V, 4, 122, 806, 0.9f, 0.9f},
      {72, "5cm KwK 38", V, 15, 50, 685, 0.9f, 0.9f},
      {74, "7.5cm KwK 40", V, 12, 75, 750, 0.9f, 0.9f},
      {80, "37mm L/21 SA 18", V, 15, 37, 600, 0.9f, 0.9f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const WeaponType* w = WeaponDictionary::Type[r.index];
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name, r.name);
    EXPECT_EQ(w->Type, r.kind);
    // These compare floats exactly, without a tolerance. That holds while the record stores the
    // numbers as they are given; a conversion or scaling on the way in could change the last bit
    // and fail here.
    EXPECT_EQ(w->RateOfFire, r.rof);
    EXPECT_EQ(w->Calibre, r.calibre);
    EXPECT_EQ(w->MuzzleVelocity, r.velocity);
    EXPECT_EQ(w->Accuracy, r.accuracy);
    EXPECT_EQ(w->Reliability, r.reliability);
    // Compares pointers, so the look-up has to return the catalogue's own row and not an equal
    // copy. Row 80 can stand in this table because it is the first holder of its name; row 88
    // could not.
    EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName(r.name), w);
  }
}

// The only repeated name is row 80's, repeated with all its values in row 88; the look-up
// always finds the first.
TEST_F(WeaponCatalogue, RepeatedNameResolvesToItsFirstRow) {
  const WeaponType* first = WeaponDictionary::Type[80];
  const WeaponType* second = WeaponDictionary::Type[88];
  EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName("37mm L/21 SA 18"), first);
  EXPECT_EQ(second->Name, first->Name);
  EXPECT_EQ(second->Type, first->Type);
  // Rate and calibre are not compared directly. The index covers them, being a product of rate,
  // targets per strike, range factor, accuracy and reliability, and equal inputs run through the
  // same arithmetic give exactly equal results.
  EXPECT_EQ(second->GetTLI(), first->GetTLI());
  EXPECT_EQ(second->MuzzleVelocity, first->MuzzleVelocity);
  EXPECT_EQ(second->Accuracy, first->Accuracy);
  EXPECT_EQ(second->Reliability, first->Reliability);

  for (int i = 0; i < 89; ++i) {
    // Row 88 is left out because its name resolves to row 80. Any other row must resolve to
    // itself: if row i shared a name with an earlier row j, the first-match look-up would return j
    // and the comparison would fail.
    if (i == 88) continue;
    EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName(WeaponDictionary::Type[i]->Name),
              WeaponDictionary::Type[i])
        << "row " << i << " shares its name with an earlier row";
  }
}

TEST_F(WeaponCatalogue, LookUpComparesNamesExactly) {
  EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName("Rifle"), WeaponDictionary::Type[0]);
  // Near misses show that the look-up neither folds case nor trims spaces at either end. A name
  // that is not found gives null, so a caller must test the result before using it.
  for (const char* miss : {"rifle", "Rifle ", " Rifle", "", "Bazooka"}) {
    SCOPED_TRACE(miss);
    EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName(miss), nullptr);
  }
}

// Targets per strike and range factor come from calibre and muzzle velocity, whatever the
// table passes; the lethality index is their product with rate, accuracy and reliability.
TEST_F(WeaponCatalogue, DerivedLethalityFigures) {
  const WeaponType* rifle = WeaponDictionary::Type[0];
  EXPECT_EQ(rifle->TargetsPerStrike, 1.0f);
  EXPECT_NEAR(rifle->RangeFactor, 1.4568f, 0.0001f);
  // Worked through for row 0: 24 * 1 * 1.4568 * 0.9 * 0.8 is about 25.17, and the index is 60
  // times that, 1510.4.
  EXPECT_NEAR(rifle->GetTLI(), 1510.4f, 0.1f);
  // The second index is the first on a smaller scale: 1510.4 / 4000 is about 0.378.
  EXPECT_FLOAT_EQ(rifle->GetOLI(), rifle->GetTLI() / 4000.0f);

  // One row on each side of the point where calibre begins to count: 37 mm gives 131.35 targets,
  // while the 12.7 mm of the Browning M2HB still gives 1.
  EXPECT_NEAR(WeaponDictionary::GetWeaponTypeByName("37mm gun M6")->TargetsPerStrike, 131.35f,
              0.001f);
  EXPECT_EQ(WeaponDictionary::GetWeaponTypeByName("Browning M2HB")->TargetsPerStrike, 1.0f);
}

TEST(WeaponTypeRecord, TargetsPerStrikeFollowTheCalibreNotTheArgument) {
  struct Case {
    float passed, calibre, expected;
  };
  // The expected figures above 1 equal calibre * (0.15 * calibre - 2): 20 gives 20 * 1, 37 gives
  // 37 * 3.55 = 131.35, and 75 gives 75 * 9.25 = 693.75. At 13.8 the same sum is 0.966, yet 1 is
  // expected, so 1 acts as the floor. The passed values, among them 0, -3 and 9999, leave no trace
  // in the result.
  const Case cases[] = {{0, 7.7f, 1}, {500, 7.7f, 1},   {-3, 13.8f, 1},
                        {1, 20, 20},  {1, 37, 131.35f}, {9999, 75, 693.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calibre);
    const WeaponType w("Test", WeaponType::VEHICLE_WEAPON, 10, c.passed, 1, c.calibre, 500, 0.9f,
                       0.9f);
    EXPECT_NEAR(w.TargetsPerStrike, c.expected, 0.001f);
  }
}

TEST(WeaponTypeRecord, ValuesBeforeConstruction) {
  const WeaponType w;
  EXPECT_EQ(w.Name, "");
  EXPECT_EQ(w.Type, 1);
  EXPECT_EQ(w.RateOfFire, 12.0f);
  EXPECT_EQ(w.TargetsPerStrike, 1.0f);
  EXPECT_EQ(w.Calibre, 7.7f);
  EXPECT_EQ(w.MuzzleVelocity, 750.0f);
  // This default is not worked out from the other defaults. Row 0 of the catalogue has the same
  // calibre of 7.7 and velocity of 750, and its range factor is 1.4568, so 2.2 is a plain starting
  // value.
  EXPECT_EQ(w.RangeFactor, 2.2f);
  EXPECT_EQ(w.Accuracy, 0.9f);
  EXPECT_EQ(w.Reliability, 0.8f);
}

TEST(WeaponTypeRecord, RangeFactorFromRange) {
  // Both figures fit one plus a square root. At 100 that is 1 + 10 = 11; at 0 the remaining 0.0316
  // is the root of 0.001, so a range of zero still gives slightly more than 1.
  EXPECT_NEAR(WeaponType::RangeFactorFromRange(0), 1.0316f, 0.0001f);
  EXPECT_NEAR(WeaponType::RangeFactorFromRange(100), 11.0f, 0.0001f);
}

TEST(WeaponTypeRecord, KindNames) {
  struct Case {
    int kind;
    const char* text;
  };
  // The function takes a plain int, so it is also tried with 0, 10 and -1, and must return for any
  // number instead of using it unchecked as an index.
  const Case cases[] = {{1, "Rifle"},
                        {2, "Submachine gun"},
                        {3, "Light machine gun"},
                        {4, "Heavy machine gun"},
                        {5, "Mortar"},
                        {6, "Melee"},
                        {7, ""},
                        {8, ""},
                        {9, ""},
                        {0, ""},
                        {10, ""},
                        {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(WeaponType::GetTypeName(c.kind), c.text) << c.kind;
}

}  // namespace
}  // namespace ironstrait
