// The aircraft type record: the constructor keeps every argument in its own field, the
// class texts, which air orders a type may fly, and the range the order rules measure.
#include "world/aircraft_type.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_logic.h"
#include "engine/order.h"
#include "session/reset_all_statics.h"

namespace ironstrait {
namespace {

// A type with the given class and loads; everything else is an ordinary fighter.
AircraftType Loaded(int cls, float armament, float bomb, float torpedo, int mines = 0,
                    int index = 1) {
  return AircraftType(index, "Test", 0, 0, cls, AircraftType::LAND_BASED, 300, 1000, 50, armament,
                      0, bomb, torpedo, 500, 520, "", "None", 1, false, 0, 0, mines);
}

// Without the full constructor a record holds the declared initial values, which differ
// from the constructor's own defaults (ceiling 8000 against 11000, fuel 0 against 8).
TEST(AircraftTypeRecord, DeclaredInitialValues) {
  const AircraftType t;
  EXPECT_EQ(t.Speed, 250);
  EXPECT_EQ(t.Range, 1000);
  EXPECT_EQ(t.Maneuverability, 50);
  EXPECT_EQ(t.Armament, 4);
  EXPECT_EQ(t.BombLoad, 100);
  EXPECT_FLOAT_EQ(t.MaxWeaponCalibre, 7.7f);
  EXPECT_EQ(t.Crew, 1);
  EXPECT_EQ(t.MaxAltitude, 8000);
  EXPECT_EQ(t.Rarity, 20);
  EXPECT_EQ(t.MaxSquadronSize, 25);
  EXPECT_EQ(t.OutroDate, 999999);
  EXPECT_EQ(t.Fuel, 0);
  EXPECT_EQ(t.RequiredBaseLevel, 0);
  EXPECT_EQ(t.DefensiveArmament, 0);
  EXPECT_EQ(t.IntroDate, 0);
  EXPECT_FALSE(t.Seaplane);
  EXPECT_FALSE(t.Prototype);
  EXPECT_EQ(t.Name, "");
  EXPECT_EQ(t.ArmString, "");
  EXPECT_EQ(t.ArmDefString, "");
}

// Every positional argument lands in its own field: each gets a distinct value, so two
// swapped parameters show up. Negative and zero values are kept as given.
TEST(AircraftTypeRecord, ConstructorStoresEveryArgumentUnchanged) {
  const AircraftType t(17, "Name", 3, 1, 6, 4, 101, 102, 103, 104, -105, 106, 0, 520, 530, "Guns",
                       "Rear guns", 7, true, 2, 11, 12, 13, 14, 115, 116, 117, 118, true);
  EXPECT_EQ(t.DictionaryIndex, 17);
  EXPECT_EQ(t.Name, "Name");
  EXPECT_EQ(t.Nationality, 3);
  EXPECT_EQ(t.Team, 1);
  EXPECT_EQ(t.Class, 6);
  EXPECT_EQ(t.Naval, 4);
  EXPECT_EQ(t.Speed, 101);
  EXPECT_EQ(t.Range, 102);
  EXPECT_EQ(t.Maneuverability, 103);
  EXPECT_EQ(t.Armament, 104);
  EXPECT_EQ(t.DefensiveArmament, -105);
  EXPECT_EQ(t.BombLoad, 106);
  EXPECT_EQ(t.TorpedoLoad, 0);
  EXPECT_EQ(t.IntroDate, 520);
  EXPECT_EQ(t.OutroDate, 530);
  EXPECT_EQ(t.ArmString, "Guns");
  EXPECT_EQ(t.ArmDefString, "Rear guns");
  EXPECT_EQ(t.Crew, 7);
  EXPECT_TRUE(t.Prototype);
  EXPECT_EQ(t.DeploymentType, 2);
  EXPECT_EQ(t.Rockets, 11);
  EXPECT_EQ(t.Mines, 12);
  EXPECT_EQ(t.Fuel, 13);
  EXPECT_EQ(t.MaxSquadronSize, 14);
  EXPECT_EQ(t.Rarity, 115);
  EXPECT_EQ(t.MaxWeaponCalibre, 116);
  EXPECT_EQ(t.MaxAltitude, 117);
  EXPECT_EQ(t.RequiredBaseLevel, 118);
  EXPECT_TRUE(t.Seaplane);
}

// A row that gives only the columns up to the defensive guns takes the catalogue defaults.
TEST(AircraftTypeRecord, ConstructorDefaultsFromCrewOn) {
  const AircraftType t(5, "Short", 0, 0, 0, 0, 250, 1000, 50, 4, 0, 100, 0, 500, 520, "", "");
  EXPECT_EQ(t.Crew, 1);
  EXPECT_FALSE(t.Prototype);
  EXPECT_EQ(t.DeploymentType, AircraftType::DEPLOYMENT_ANY);
  EXPECT_EQ(t.Rockets, 0);
  EXPECT_EQ(t.Mines, 0);
  EXPECT_EQ(t.Fuel, 8);
  EXPECT_EQ(t.MaxSquadronSize, 25);
  EXPECT_EQ(t.Rarity, 20);
  EXPECT_FLOAT_EQ(t.MaxWeaponCalibre, 7.7f);
  EXPECT_EQ(t.MaxAltitude, 11000);
  EXPECT_EQ(t.RequiredBaseLevel, 10);
  EXPECT_FALSE(t.Seaplane);
}

// Transports and codes outside the table have no class word.
TEST(AircraftTypeRecord, ClassNames) {
  struct Case {
    int cls;
    const char* text;
  };
  const Case cases[] = {{AircraftType::FIGHTER, "Fighter"},
                        {AircraftType::DIVE_BOMBER, "Dive Bomber"},
                        {AircraftType::TORPEDO_BOMBER, "Torpedo Bomber"},
                        {AircraftType::LEVEL_BOMBER, "Level Bomber"},
                        {AircraftType::TRANSPORT, ""},
                        {AircraftType::FIGHTER_BOMBER, "Fighter Bomber"},
                        {AircraftType::RECON, "Recon Aircraft"},
                        {AircraftType::AIRCRAFT_TYPE_COUNT, ""},
                        {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    EXPECT_EQ(AircraftType::ClassName(c.cls), c.text);
    EXPECT_EQ(Loaded(c.cls, 0, 0, 0).ClassName(), c.text);
  }
}

// Which air orders each kind of type may fly; loads count only when strictly above zero.
TEST(AircraftTypeCapability, OrdersByClassAndLoad) {
  const AircraftType fighter = Loaded(AircraftType::FIGHTER, 12, 0, 0);
  const AircraftType fighter_bomber = Loaded(AircraftType::FIGHTER_BOMBER, 8, 500, 0);
  const AircraftType torpedo_only = Loaded(AircraftType::TORPEDO_BOMBER, 0, 0, 800);
  const AircraftType unarmed_recon = Loaded(AircraftType::RECON, 0, 0, 0);
  const AircraftType level_bomber = Loaded(AircraftType::LEVEL_BOMBER, 0, 2000, 0, 1);
  const AircraftType dive_bomber = Loaded(AircraftType::DIVE_BOMBER, 4, 250, 0);
  const AircraftType transport = Loaded(AircraftType::TRANSPORT, 0, 0, 0);
  struct Case {
    const char* what;
    const AircraftType& type;
    int order;
    bool capable;
  };
  const Case cases[] = {
      {"fighter patrols", fighter, Order::ORDER_CAP, true},
      {"fighter strafes", fighter, Order::ORDER_STRIKE, true},
      {"fighter is no strategic bomber", fighter, Order::ORDER_STRATEGICBOMBING, false},
      {"fighter-bomber patrols", fighter_bomber, Order::ORDER_CAP, true},
      {"fighter-bomber is no strategic bomber", fighter_bomber, Order::ORDER_STRATEGICBOMBING,
       false},
      {"torpedo bomber bombs strategically", torpedo_only, Order::ORDER_STRATEGICBOMBING, true},
      {"torpedo alone makes a naval strike", torpedo_only, Order::ORDER_NAVALSTRIKE, true},
      {"torpedo alone makes no ground strike", torpedo_only, Order::ORDER_STRIKE, false},
      {"torpedo bomber does not patrol", torpedo_only, Order::ORDER_CAP, false},
      {"zero loads strike nothing", unarmed_recon, Order::ORDER_STRIKE, false},
      {"zero loads strike no ships", unarmed_recon, Order::ORDER_NAVALSTRIKE, false},
      {"recon hunts merchants", unarmed_recon, Order::ORDER_MERCHANTSTRIKE, true},
      {"bomber does not hunt merchants", level_bomber, Order::ORDER_MERCHANTSTRIKE, false},
      {"level bomber bombs strategically", level_bomber, Order::ORDER_STRATEGICBOMBING, true},
      {"dive bomber bombs strategically", dive_bomber, Order::ORDER_STRATEGICBOMBING, true},
      {"one mine is enough", level_bomber, Order::ORDER_LAY_MINES_AIR, true},
      {"no mines, no minelaying", dive_bomber, Order::ORDER_LAY_MINES_AIR, false},
      {"anything may ram", transport, Order::ORDER_KAMIKAZE, true},
      {"anything may rebase", transport, Order::ORDER_REBASE, true},
      {"anything may scout", transport, Order::ORDER_RECON, true},
      {"ground codes are not refused", transport, Order::ORDER_MOVE_GROUND, true},
      {"sea codes are not refused", transport, Order::ORDER_MOVE_SEA, true},
      {"unknown codes are not refused", transport, 999, true},
      {"transport may not patrol", transport, Order::ORDER_CAP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.type.CapableOfMission(c.order), c.capable);
  }
}

// The atomic bomb goes with the catalogue position alone, not with the type's values.
TEST(AircraftTypeCapability, NuclearStrikeOnlyAtPosition35) {
  const AircraftType at35 = Loaded(AircraftType::LEVEL_BOMBER, 0, 9000, 0, 12, 35);
  const AircraftType copy = Loaded(AircraftType::LEVEL_BOMBER, 0, 9000, 0, 12, 34);
  const AircraftType fighter_at35 = Loaded(AircraftType::FIGHTER, 12, 0, 0, 0, 35);
  EXPECT_TRUE(at35.CapableOfMission(Order::ORDER_NUCLEARSTRIKE));
  EXPECT_FALSE(copy.CapableOfMission(Order::ORDER_NUCLEARSTRIKE));
  EXPECT_TRUE(fighter_at35.CapableOfMission(Order::ORDER_NUCLEARSTRIKE));
}

class AircraftTypeRange : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

// The order rules measure against the nominal range times the campaign's factor; an
// embarked squadron adds the carrier's travel on top.
TEST_F(AircraftTypeRange, ScaledByTheCampaignFactor) {
  AircraftType t = Loaded(AircraftType::FIGHTER, 12, 0, 0);
  t.Range = 600;
  GameLogic::RANGE_FACTOR = 0.65f;
  EXPECT_FLOAT_EQ(t.ScaledRange(), 390);
  EXPECT_FLOAT_EQ(t.ScaledRange() + AircraftType::CARRIER_TRAVEL_RANGE, 2190);
  EXPECT_EQ(t.Range, 600);
  GameLogic::RANGE_FACTOR = 1;
  EXPECT_FLOAT_EQ(t.ScaledRange(), 600);
}

}  // namespace
}  // namespace ironstrait
