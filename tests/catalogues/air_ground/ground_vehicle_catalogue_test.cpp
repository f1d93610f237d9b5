// The vehicle catalogue: all 30 rows with their armament, the combat value each gets from
// Initialise, the look-ups and the per-nation default; and the vehicle record's lethality
// rules that those values rest on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/air_ground/weapon_dictionary.h"
#include "platform/log.h"
#include "session/reset_all_statics.h"
#include "world/nations.h"
#include "world/vehicle_type.h"

namespace ironstrait {
namespace {

// The fixture tests hold the program-wide vehicle catalogue against a table of expected rows,
// while the plain tests build their own weapons and vehicles as locals and so need no reset. Both
// lead to one calculation: a vehicle's weapons give its lethality, and that, with weight, range
// and the light flag, gives its combat value. The catalogue is shared static state, so the fixture
// resets it before and after each of its tests. Combat values stay 0 until they are worked out,
// which is why a test that expects one calls Initialise or UpdateOLI first.
class VehicleCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

// Rows are filled by position, so the field order here must match the braces in the table. Several
// neighbouring fields are plain numbers, and swapping two of them would still compile.
struct VehicleRow {
  const char* name;
  float speed, range, weight, ammunition;
  int picture;
  // Names rather than pointers, resolved in the test body against the catalogue as it stands after
  // the reset. Order and repeats count: the M3 Stuart lists its M1919 three times because it
  // carries three.
  std::vector<std::string> weapons;
  bool light;
  // Rounded to one decimal, so it can only be compared with a tolerance.
  float oli;
};

// Row order is catalogue order, since the tests pair entry i here with Type[i]. The table is built
// on the first call and lives until the program ends, so the returned reference stays valid.
const std::vector<VehicleRow>& Rows() {
  // These strings are locals, but the static rows hold copies of them, so nothing dangles after
  // the return.
  const std::string M1919 = "M1919 Browning", M2HB = "Browning M2HB", T97 = "Type 97 machine gun",
                    BESA = "Besa machine gun", DT = "DT machine gun", MG34 = "MG34";
  static const std::vector<VehicleRow> rows = {
      {"M3 Stuart", 58, 160, 15.2f, 147, 9, {"37mm gun M6", M1919, M1919, M1919}, false, 93.1f},
      {"Stuart I", 58, 160, 15.2f, 147, 9, {"37mm gun M6", M1919, M1919, M1919}, false, 93.1f},
      {"Grant I", 42, 293, 27, 46, 19, {"75mm gun M3", "37mm gun M6", M1919, M1919}, false, 270.6f},
      {"M3 Lee", 42, 293, 27, 46, 8, {"75mm gun M3", "37mm gun M6", M1919, M1919}, false, 270.6f},
      {"M4 Sherman", 40, 180, 30.29f, 90, 4, {"75mm gun M3", M2HB, M1919, M1919}, false, 436.5f},
      {"M4A2 Sherman", 40, 180, 30.52f, 90, 4, {"75mm gun M3", M2HB, M1919, M1919}, false, 437.0f},
      {"Type 97 Chi-Ha", 38, 210, 15.8f, 120, 11, {"Type 97 57mm gun", T97, T97}, false, 135.0f},
      {"Type 97 Shinhōtō Chi-Ha",
       38,
       210,
       18,
       120,
       11,
       {"Type 1 47mm gun", T97, T97},
       false,
       183.4f},
      {"Type 95 Ha-Go", 45, 209, 7.4f, 120, 10, {"Type 94 37mm gun", T97, T97}, false, 73.3f},
      {"Type 4 Ke-Nu", 40, 240, 8.4f, 94, 35, {"Type 97 57mm gun", T97, T97}, false, 126.2f},
      {"Valentine III", 24, 140, 16, 120, 6, {"QF 2-Pounder", BESA}, false, 84.9f},
      {"Matilda II", 26, 257, 25, 93, 5, {"QF 2-Pounder", BESA}, false, 118.8f},
      {"T-26", 31, 240, 9.6f, 122, 7, {"45mm 20K", DT}, false, 116.7f},
      {"T-34", 53, 330, 26.5f, 76, 13, {"76mm F-34", DT, DT}, false, 422.0f},
      {"T-34-85", 53, 300, 32, 60, 14, {"85mm ZiS-S-53", DT, DT}, false, 607.7f},
      {"IS-2", 37, 240, 46, 93, 34, {"122mm D25-T", "DShK", DT, DT, DT}, false, 832.8f},
      {"BT-5", 72, 200, 11.5f, 122, 15, {"45mm 20K", DT}, false, 161.7f},
      {"Type 92 Armoured Car",
       40,
       200,
       3.9f,
       2000,
       36,
       {"Type 92 heavy machine gun", T97},
       true,
       10.6f},
      {"Churchill IV", 24, 90, 40.7f, 84, 12, {"QF 6-Pounder", BESA, BESA}, false, 177.9f},
      {"CV-35", 42, 110, 2.7f, 1200, 17, {"Breda M37", "Breda M37"}, false, 6.8f},
      {"Type 2 Ka-Mi", 37, 170, 12.3f, 120, 16, {"Type 94 37mm gun", T97, T97}, false, 66.8f},
      {"Type 3 Chi-Nu", 39, 210, 21, 125, 18, {"Type 3 75mm gun", T97}, false, 343.7f},
      {"Vickers Mark E", 35, 160, 7.3f, 50, 20, {"QF 3-Pounder", "Vickers gun"}, false, 63.2f},
      {"FT-17", 7, 60, 6.5f, 120, 21, {"37mm L/21 SA 18"}, false, 15.2f},
      {"FT-17 m.31", 7, 60, 6.8f, 120, 22, {"37mm L/21 SA 18", "Reibel machine gun"}, false, 16.8f},
      {"LVT(A)-4", 32, 240, 15.6f, 46, 23, {"75mm howitzer M3", M2HB}, false, 106.1f},
      {"Panzer III", 40, 165, 23, 120, 24, {"5cm KwK 38", MG34, MG34}, false, 163.5f},
      {"Panzer IV", 42, 200, 22.3f, 87, 25, {"7.5cm KwK 40", MG34, MG34}, false, 388.9f},
      {"Universal Carrier", 48, 240, 3.3f, 6000, 33, {"Bren gun", "Vickers gun"}, false, 15.2f},
      {"Type 94 Tankette", 40, 200, 3.4f, 2000, 36, {"Type 91 machine gun"}, true, 4.4f},
  };
  return rows;
}

TEST_F(VehicleCatalogue, HoldsEveryRowWithItsArmament) {
  ASSERT_EQ(VehicleDictionary::Type.size(), 30);
  // Must stop the test on failure, because the loop indexes this table up to 29 without a bounds
  // check.
  ASSERT_EQ(Rows().size(), 30u);
  for (int i = 0; i < 30; ++i) {
    const VehicleRow& want = Rows()[static_cast<size_t>(i)];
    SCOPED_TRACE(want.name);
    const VehicleType* v = VehicleDictionary::Type[i];
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Name, want.name);
    // Exact float comparison: a catalogue figure has to give the very same float as the literal in
    // the table, with no rounding slack.
    EXPECT_EQ(v->Speed, want.speed);
    EXPECT_EQ(v->Range, want.range);
    EXPECT_EQ(v->Weight, want.weight);
    EXPECT_EQ(v->MainGunAmmunition, want.ammunition);
    EXPECT_EQ(v->ActionDisplayIndex, want.picture);
    EXPECT_EQ(v->LightVehicle, want.light);
    EXPECT_FALSE(v->Immobile);
    // A mismatch ends the test here, before the loop below could index past the end of the
    // vehicle's own list.
    ASSERT_EQ(v->Weapons.size(), want.weapons.size());
    for (size_t w = 0; w < want.weapons.size(); ++w) {
      EXPECT_EQ(v->Weapons[w], WeaponDictionary::GetWeaponTypeByName(want.weapons[w]))
          << want.weapons[w];
      // Without this, a name the weapon catalogue lacks could pass unnoticed, as null on both
      // sides compares equal.
      EXPECT_NE(v->Weapons[w], nullptr);
    }
    // Coming back to the same pointer also proves the name unique: if two rows shared one, the
    // look-up could return only one of them and the other row would fail.
    EXPECT_EQ(VehicleDictionary::GetVehicleTypeByName(want.name), v);
  }
  // Indexing just outside 0 to 29 yields null, so callers can test the result instead of the
  // index.
  EXPECT_EQ(VehicleDictionary::Type[-1], nullptr);
  EXPECT_EQ(VehicleDictionary::Type[30], nullptr);
}

// Every combat value is 0 until the first campaign set-up; Initialise then gives every row its
// value to the tenth, and running it again changes nothing.
TEST_F(VehicleCatalogue, InitialiseGivesEveryRowItsCombatValue) {
  for (const VehicleType* v : VehicleDictionary::Type) EXPECT_EQ(v->OLI, 0.0f) << v->Name;

  VehicleDictionary::Initialise();
  std::vector<float> first;
  for (int i = 0; i < 30; ++i) {
    const VehicleRow& want = Rows()[static_cast<size_t>(i)];
    // Half a tenth either way: the M3 Stuart's 93.1 accepts about 93.05 to 93.15.
    EXPECT_NEAR(VehicleDictionary::Type[i]->OLI, want.oli, 0.05f) << want.name;
    EXPECT_EQ(VehicleDictionary::Type[i]->GetOLI(), VehicleDictionary::Type[i]->OLI);
    first.push_back(VehicleDictionary::Type[i]->OLI);
  }

  // The second run is compared exactly with the first, so a calculation that built on the previous
  // value instead of replacing it would fail.
  VehicleDictionary::Initialise();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(VehicleDictionary::Type[i]->OLI, first[size_t(i)]);

  // A new game of the same run starts from the program-start values again.
  ResetAllStatics();
  EXPECT_EQ(VehicleDictionary::Type[0]->OLI, 0.0f);
}

TEST_F(VehicleCatalogue, RepeatedValuesStayDistinctRows) {
  VehicleDictionary::Initialise();
  const VehicleType* stuart = VehicleDictionary::GetVehicleTypeByName("M3 Stuart");
  const VehicleType* stuartI = VehicleDictionary::GetVehicleTypeByName("Stuart I");
  // The two share every figure and the picture, so only the pointers can show that they are
  // separate rows.
  ASSERT_NE(stuart, stuartI);
  EXPECT_EQ(stuart->OLI, stuartI->OLI);
  EXPECT_EQ(stuart->ActionDisplayIndex, stuartI->ActionDisplayIndex);
  const VehicleType* grant = VehicleDictionary::GetVehicleTypeByName("Grant I");
  const VehicleType* lee = VehicleDictionary::GetVehicleTypeByName("M3 Lee");
  EXPECT_EQ(grant->OLI, lee->OLI);
  // Here the picture is the one figure that differs, 19 against 8, and it has no influence on the
  // combat value.
  EXPECT_NE(grant->ActionDisplayIndex, lee->ActionDisplayIndex);
}

TEST_F(VehicleCatalogue, LookUpComparesNamesExactly) {
  EXPECT_EQ(VehicleDictionary::GetVehicleTypeByName("M3 Stuart"), VehicleDictionary::Type[0]);
  // The near misses include a change of case, a trailing space and plain o in place of ō, so the
  // look-up neither folds, trims nor transliterates.
  for (const char* miss : {"m3 stuart", "M3 Stuart ", "", "Type 97 Shinhoto Chi-Ha"}) {
    EXPECT_EQ(VehicleDictionary::GetVehicleTypeByName(miss), nullptr) << miss;
  }
}

TEST_F(VehicleCatalogue, DefaultVehicleIsTheHaGoForJapanOnly) {
  EXPECT_EQ(VehicleDictionary::GetDefaultVehicleForNation(Nations::JAPAN)->Name, "Type 95 Ha-Go");
  // Manchukuo gets the general default, not Japan's, and so do numbers such as 999: the function
  // answers with a vehicle for each value tried here.
  for (int n :
       {1, Nations::GERMANY, Nations::MANCHUKUO, Nations::GENERIC, Nations::NONE, 104, 999}) {
    EXPECT_EQ(VehicleDictionary::GetDefaultVehicleForNation(n)->Name, "M3 Stuart") << n;
  }
}

// A weapon at or below 20 mm counts in full; the guns above it share one gun's weight.
TEST(VehicleTypeRecord, HeavyGunsCountAsOneAverageGun) {
  const WeaponType gun37("37", WeaponType::VEHICLE_WEAPON, 25, 1, 1, 37, 450, 0.9f, 0.9f);
  const WeaponType gun75("75", WeaponType::VEHICLE_WEAPON, 20, 1, 1, 75, 619, 0.9f, 0.9f);
  const WeaponType mg("MG", WeaponType::HMG, 600, 1, 1, 7.62f, 850, 0.8f, 0.8f);
  const WeaponType cannon20("20", WeaponType::VEHICLE_WEAPON, 240, 1, 1, 20, 830, 0.9f, 0.9f);

  const VehicleType oneGun("A", 40, 200, 10, 100, 0, {&gun37, &mg, &mg, &mg}, false);
  EXPECT_FLOAT_EQ(oneGun.GetTLI(), gun37.GetTLI() + 3 * mg.GetTLI());

  const VehicleType twoGuns("B", 40, 200, 10, 100, 0, {&gun75, &gun37, &mg}, false);
  // Each of the two heavy guns adds half its lethality: guns worth 100 and 60 would add 80, not
  // 160. The machine gun is left out of the average and adds its full value.
  EXPECT_FLOAT_EQ(twoGuns.GetTLI(), gun75.GetTLI() / 2 + gun37.GetTLI() / 2 + mg.GetTLI());

  // Exactly 20 mm is not a heavy gun.
  const VehicleType light("C", 40, 200, 10, 100, 0, {&cannon20, &mg}, false);
  EXPECT_FLOAT_EQ(light.GetTLI(), cannon20.GetTLI() + mg.GetTLI());

  // With no weapons there are no heavy guns to average over. Dividing by that count would give
  // NaN, which fails the comparison with 0.
  const VehicleType unarmed("D", 40, 200, 10, 100, 0, {}, false);
  EXPECT_EQ(unarmed.GetTLI(), 0.0f);
}

// With no range the mobility term vanishes, so a light vehicle's value is exactly half.
TEST(VehicleTypeRecord, LightVehicleHalvesOnlyTheWeightTerm) {
  const WeaponType mg("MG", WeaponType::HMG, 450, 1, 1, 6.5f, 730, 0.8f, 0.8f);
  VehicleType heavy("H", 40, 0, 3.4f, 2000, 0, {&mg}, false);
  VehicleType light("L", 40, 0, 3.4f, 2000, 0, {&mg}, true);
  heavy.UpdateOLI();
  light.UpdateOLI();
  // Guards the next check, which would also hold if both values were 0.
  EXPECT_GT(heavy.OLI, 0.0f);
  EXPECT_FLOAT_EQ(light.OLI, heavy.OLI / 2);

  // With range the mobility term is the same for both.
  VehicleType heavyRanged("H", 40, 200, 3.4f, 2000, 0, {&mg}, false);
  VehicleType lightRanged("L", 40, 200, 3.4f, 2000, 0, {&mg}, true);
  heavyRanged.UpdateOLI();
  lightRanged.UpdateOLI();
  // The shared mobility term cancels in the subtraction. With a weight term of 4 and mobility of
  // 2, the values are 6 and 4, a gap of 2, the same as 4 less 2 without range. The tolerance
  // covers the rounding of the larger sums.
  EXPECT_NEAR(heavyRanged.OLI - lightRanged.OLI, heavy.OLI - light.OLI, 0.001f);
}

// A vehicle without its armament cannot be rated: it is logged and adds nothing, never a
// crash or a made-up value.
TEST(VehicleTypeRecord, IncompleteArmamentGivesNoValue) {
  const WeaponType mg("MG", WeaponType::HMG, 450, 1, 1, 6.5f, 730, 0.8f, 0.8f);
  struct Case {
    const char* name;
    std::vector<const WeaponType*> weapons;
  };
  // The null stands first in one case and last in another, so checking a single position is not
  // enough.
  const Case cases[] = {
      {"Unarmed", {}}, {"Missing gun", {nullptr, &mg}}, {"Missing MG", {&mg, nullptr}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VehicleType v(c.name, 40, 200, 10, 100, 0, c.weapons, false);
    // A non-zero start shows that UpdateOLI writes the 0 itself and does not merely leave an old
    // value standing.
    v.OLI = 55;
    // Has to exist before UpdateOLI runs to catch its message. A new one for each case keeps the
    // expected count at exactly one.
    LogCapture log;
    v.UpdateOLI();
    EXPECT_EQ(v.OLI, 0.0f);
    EXPECT_EQ(
        log.Count(std::string("Vehicle ") + c.name + " has no complete weapon list, its OLI is 0"),
        1);
  }
}

// The empty weapon list means that a default record, if rated as it is, takes the same path as the
// unarmed vehicle above and stays at 0.
TEST(VehicleTypeRecord, ValuesBeforeConstruction) {
  const VehicleType v;
  EXPECT_EQ(v.Name, "Default Vehicle");
  EXPECT_EQ(v.OLI, 0.0f);
  EXPECT_FALSE(v.Immobile);
  EXPECT_TRUE(v.Weapons.empty());
}

}  // namespace
}  // namespace ironstrait
