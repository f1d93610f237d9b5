// The division-type record: the defaults its constructor fills in, the vehicle it fields in a
// month (first entry wins, end months exclusive, the nation's default when none covers it),
// its equipment factor and the movement ranges it reads from the campaign.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/air_ground/weapon_dictionary.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/nations.h"

namespace ironstrait {
namespace {

class DivisionTypeRecord : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }

  static DivisionType Make(int nation, DivisionEquipmentMix mix,
                           std::vector<VehicleUsage> vehicles) {
    return DivisionType(7, "Test Brigade", nation, 3000, 10, 12, 30, 4, 13, 1213, std::move(mix),
                        std::move(vehicles), 500, DivisionType::MOVEMENT_FOOT, false, 0, 20,
                        DivisionType::DEPLOYMENT_ANY, false, false, false, 0.1f);
  }
  static const VehicleType* V(const char* name) {
    return VehicleDictionary::GetVehicleTypeByName(name);
  }
};

TEST_F(DivisionTypeRecord, ValuesBeforeConstruction) {
  const DivisionType t;
  EXPECT_EQ(t.MaxStrength, 10000);
  EXPECT_TRUE(t.Breakthrough);
  EXPECT_EQ(t.MovementRadius, 5000.0f);
  EXPECT_EQ(t.Name, "Division");
  EXPECT_EQ(t.Rarity, 20.0f);
}

TEST_F(DivisionTypeRecord, ConstructorKeepsEveryArgument) {
  const DivisionType t(42, "Engineer Brigade", Nations::JAPAN, 3000, 5, 4, 25, 29, 100, 900,
                       nullptr, {}, 750, DivisionType::MOVEMENT_HORSE, true, 0.75f, 50,
                       DivisionType::DEPLOYMENT_ABROAD, true, false, true, -0.1f);
  EXPECT_EQ(t.Index, 42);
  EXPECT_EQ(t.Name, "Engineer Brigade");
  EXPECT_EQ(t.Nationality, Nations::JAPAN);
  EXPECT_EQ(t.MaxStrength, 3000);
  EXPECT_EQ(t.MaxArmour, 5);
  EXPECT_EQ(t.MaxGuns, 4);
  EXPECT_EQ(t.StartExperience, 25.0f);
  EXPECT_EQ(t.ImageIndex, 29);
  EXPECT_EQ(t.StartDate, 100);
  EXPECT_EQ(t.EndDate, 900);
  EXPECT_EQ(t.MovementRadius, 750.0f);
  EXPECT_EQ(t.MovementType, DivisionType::MOVEMENT_HORSE);
  EXPECT_TRUE(t.Airborne);
  EXPECT_EQ(t.Construction, 0.75f);
  EXPECT_EQ(t.Rarity, 50.0f);
  EXPECT_EQ(t.DeploymentType, DivisionType::DEPLOYMENT_ABROAD);
  EXPECT_TRUE(t.Hidden);
  EXPECT_FALSE(t.Breakthrough);
  EXPECT_TRUE(t.InfiniteSupply);
  EXPECT_EQ(t.EquipmentOffset, -0.1f);
}

// Without a weapon mix every man carries a rifle; without vehicles the type fields the
// M3 Stuart in every month.
TEST_F(DivisionTypeRecord, MissingMixAndVehiclesGetDefaults) {
  const DivisionType t = Make(Nations::US, nullptr, {});
  ASSERT_NE(t.Equipment, nullptr);
  ASSERT_EQ(t.Equipment->size(), 1u);
  EXPECT_EQ((*t.Equipment)[0].Proportion, 1.0f);
  EXPECT_EQ((*t.Equipment)[0].Weapon, WeaponDictionary::Type[0]);
  EXPECT_EQ((*t.Equipment)[0].Weapon->Name, "Rifle");
  ASSERT_EQ(t.Vehicle.size(), 1u);
  EXPECT_EQ(t.Vehicle[0].Vehicle, V("M3 Stuart"));
  EXPECT_EQ(t.Vehicle[0].StartDate, 0);
  EXPECT_EQ(t.Vehicle[0].EndDate, 9999999);

  // A mix that is given is shared, not copied.
  const DivisionType shared = Make(Nations::US, t.Equipment, {});
  EXPECT_EQ(shared.Equipment, t.Equipment);
}

TEST_F(DivisionTypeRecord, VehicleOfAMonth) {
  const std::vector<VehicleUsage> list = {{V("Type 94 Tankette"), 0, 100},
                                          {V("Type 97 Chi-Ha"), 50, 200},
                                          {V("Type 3 Chi-Nu"), 300, 400}};
  struct Case {
    int nation, date;
    const char* vehicle;
  };
  const Case cases[] = {
      {Nations::JAPAN, 0, "Type 94 Tankette"},
      {Nations::JAPAN, 75, "Type 94 Tankette"},  // two entries cover it: the earlier wins
      {Nations::JAPAN, 99, "Type 94 Tankette"},
      {Nations::JAPAN, 100, "Type 97 Chi-Ha"},  // the end month belongs to the next entry
      {Nations::JAPAN, 199, "Type 97 Chi-Ha"},
      {Nations::JAPAN, 200, "Type 95 Ha-Go"},  // none covers it: Japan's default
      {Nations::JAPAN, 300, "Type 3 Chi-Nu"},
      {Nations::JAPAN, 400, "Type 95 Ha-Go"},
      {Nations::JAPAN, -5, "Type 95 Ha-Go"},
      {Nations::US, 250, "M3 Stuart"},  // every other nation's default
      {Nations::GENERIC, 250, "M3 Stuart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const DivisionType t = Make(c.nation, nullptr, list);
    ASSERT_NE(t.GetVehicle(c.date), nullptr);
    EXPECT_EQ(t.GetVehicle(c.date)->Name, c.vehicle);
  }
}

// An entry whose vehicle the catalogue lacks yields no vehicle in its months; the attack
// value reports that.
TEST_F(DivisionTypeRecord, EntryWithMissingVehicleYieldsNone) {
  const DivisionType t = Make(Nations::US, nullptr, {{nullptr, 0, 100}});
  EXPECT_EQ(t.GetVehicle(50), nullptr);
  EXPECT_EQ(t.GetVehicle(100), V("M3 Stuart"));
}

TEST_F(DivisionTypeRecord, MovementRadiusIgnoresTheLocation) {
  const DivisionType t = Make(Nations::US, nullptr, {});
  Location ocean = testing::LandLocation("Coral Sea", 0);
  ocean.Ocean = true;
  const Location land = testing::LandLocation("Port Moresby", 40);
  EXPECT_EQ(t.GetMovementRadius(&ocean), 500.0f);
  EXPECT_EQ(t.GetMovementRadius(&land), 500.0f);
  EXPECT_EQ(t.GetMovementRadius(nullptr), 500.0f);
}

// The ranges are read when asked, so a later campaign's range reaches types built earlier.
TEST_F(DivisionTypeRecord, MovementRangesFollowTheCampaign) {
  const DivisionType* built = DivisionDictionary::DvnType[5];
  EXPECT_EQ(built->SeaMovementRadius(), 3500.0f);
  EXPECT_EQ(built->AirborneMovementRadius(), 1200.0f);
  Division::SEA_TRANSPORT_RANGE = 2000.0f;
  EXPECT_EQ(built->SeaMovementRadius(), 2000.0f);
  EXPECT_EQ(Make(Nations::US, nullptr, {}).SeaMovementRadius(), 2000.0f);
}

// The nation's factor of the month plus the row's own offset.
TEST_F(DivisionTypeRecord, EquipmentFactorAddsTheTypesOffset) {
  struct Case {
    int row, month;
    float factor;
  };
  const Case cases[] = {
      {5, 481, 1.1f},    // US, no offset
      {5, 600, 1.35f},   // the date factor is capped
      {6, 481, 1.02f},   // US marines, -0.08
      {103, 250, 1.3f},  // Germany at every date
      {103, 1212, 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_NEAR(DivisionDictionary::DvnType[c.row]->GetEquipmentFactor(c.month), c.factor,
                0.00001f);
  }
}

}  // namespace
}  // namespace ironstrait
