// The replay records a report collects: one record per squadron and role (a loss sticks),
// a record per paratroop transport, a division snapshot per role with losses shared by its
// records, a task-force record that follows the live ship list, and the nations involved.
#include <gtest/gtest.h>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "combat/aar.h"
#include "support/registry_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;
using SqnRecord = ActionDisplaySquadron;
using DvnRecord = ActionDisplayDivision;

// Checks what a report remembers about the units that took part, apart from its loss tallies.
// Squadron and division records are kept per unit and role, task-force records per slot, and a
// repeated call updates or keeps the existing record instead of adding another. Some fields are
// copied when the record is made, while a task force's ships are reached through a pointer to the
// live list. The same calls mark the unit's nation as involved, which the last test also asks of
// the game itself.
class AARReplayRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    // The location is added before Initialise, and the squadrons, divisions and task forces of the
    // tests are then placed on it.
    base = world.Land("Lae", Nations::JAPAN, Teams::AXIS);
    world.Initialise();
  }
  RegistryGame world;
  Location* base = nullptr;
  AAR r{nullptr};
};

TEST_F(AARReplayRecords, ASquadronHasOneRecordPerRoleAndALossSticks) {
  Squadron* s = world.NewSquadron(base, Nations::JAPAN, Teams::AXIS);
  s->Index = 17;
  r.AddInvolvedSquadron(s, 17, SqnRecord::ROLE_STRIKE, SqnRecord::FATE_SUCCESS, base, false);
  s->Strength = 5;  // the record keeps the strength it was made with
  r.AddInvolvedSquadron(s, 17, SqnRecord::ROLE_STRIKE, SqnRecord::FATE_LOSS, nullptr, false);
  // A success reported after the loss must not overwrite the fate, but its merchant flag is still
  // taken over. Fate and flag therefore merge by different rules.
  r.AddInvolvedSquadron(s, 17, SqnRecord::ROLE_STRIKE, SqnRecord::FATE_SUCCESS, nullptr, true);
  // The same squadron in another role gets a second record with its own fate, untouched by the
  // loss in the strike.
  r.AddInvolvedSquadron(s, 17, SqnRecord::ROLE_CAP, SqnRecord::FATE_ABORT, base, false);
  ASSERT_EQ(r.InvolvedSquadron.size(), 2u);
  const SqnRecord& strike = *r.InvolvedSquadron[0];
  EXPECT_EQ(strike.Fate, SqnRecord::FATE_LOSS);
  EXPECT_TRUE(strike.MerchantAttack);
  // The value from the first call, although the squadron was cut to 5 before the later ones. The
  // null base in those calls does not erase the stored one either.
  EXPECT_EQ(strike.Strength, 20);
  EXPECT_EQ(strike.Base, base);
  EXPECT_EQ(strike.s, s);
  EXPECT_EQ(strike.Type, s->Type);
  EXPECT_EQ(strike.Team, Teams::AXIS);
  EXPECT_EQ(r.InvolvedSquadron[1]->Role, SqnRecord::ROLE_CAP);
  EXPECT_EQ(r.InvolvedSquadron[1]->Fate, SqnRecord::FATE_ABORT);
  EXPECT_TRUE(r.NationInvolved[Nations::JAPAN]);
  EXPECT_FALSE(r.Interesting);
}

// The two calls differ only in fate and still give two records. No squadron stands behind a
// transport, hence index -1 and a null pointer, so there is nothing to merge on; side and nation
// come from the division carried.
TEST_F(AARReplayRecords, EveryParadropGetsItsOwnTransportRecord) {
  Division* d = world.NewDivision(base, Nations::US, Teams::ALLIED);
  d->Index = 4;
  const Date june1943 = Date::Make(1943, 6, 1);
  r.AddTransportSquadron(d, SqnRecord::FATE_SUCCESS, base, june1943);
  r.AddTransportSquadron(d, SqnRecord::FATE_LOSS, base, june1943);
  ASSERT_EQ(r.InvolvedSquadron.size(), 2u);
  for (const auto& record : r.InvolvedSquadron) {
    EXPECT_EQ(record->Index, -1);
    EXPECT_EQ(record->Strength, 25);
    EXPECT_EQ(record->Role, SqnRecord::ROLE_PARADROP);
    EXPECT_EQ(record->Team, Teams::ALLIED);
    EXPECT_EQ(record->s, nullptr);
    EXPECT_FALSE(record->MerchantAttack);
    EXPECT_EQ(record->Type, Nations::ParadropAircraft(Nations::US, 522));
  }
  EXPECT_EQ(r.InvolvedSquadron[1]->Fate, SqnRecord::FATE_LOSS);
  EXPECT_TRUE(r.NationInvolved[Nations::US]);
}

TEST_F(AARReplayRecords, ADivisionSnapshotPerRoleSharesItsLosses) {
  Division* d = world.NewDivision(base, Nations::AUSTRALIA, Teams::ALLIED);
  d->Index = 9;
  d->Strength = 12000;
  d->Armour = 10;
  d->Guns = 60;
  d->Entrenchment = 40;
  r.AddInvolvedDivision(d, DvnRecord::ROLE_DEFENDING);
  // Changed between the calls to show when each snapshot is taken: the defending record keeps
  // 12000, while the attacking one, made later, starts from 11000.
  d->Strength = 11000;
  r.AddInvolvedDivision(d, DvnRecord::ROLE_DEFENDING);  // already recorded in this role
  r.AddInvolvedDivision(d, DvnRecord::ROLE_ATTACKING);
  // Losses are filed by division and not by role, so both records receive both calls: 300 + 100
  // men, 2 + 0 tanks and 5 + 1 guns. The recorded strength is not reduced by them.
  r.AddInvolvedDivisionLosses(d, 300, 2, 5);
  r.AddInvolvedDivisionLosses(d, 100, 0, 1);
  ASSERT_EQ(r.InvolvedDivision.size(), 2u);
  const DvnRecord& first = *r.InvolvedDivision[0];
  EXPECT_EQ(first.Strength, 12000);
  EXPECT_EQ(first.Armour, 10);
  EXPECT_EQ(first.Guns, 60);
  EXPECT_EQ(first.Entrenchment, 40);
  EXPECT_EQ(first.Nationality, Nations::AUSTRALIA);
  EXPECT_EQ(first.Type, d->Type);
  EXPECT_EQ(r.InvolvedDivision[1]->Strength, 11000);
  for (const auto& record : r.InvolvedDivision) {
    EXPECT_EQ(record->Losses_Men, 400);
    EXPECT_EQ(record->Losses_Armour, 2);
    EXPECT_EQ(record->Losses_Guns, 6);
  }
}

// Filing losses does not create a division record, yet the nation is marked all the same.
TEST_F(AARReplayRecords, LossesOfAnUnrecordedDivisionOnlyMarkItsNation) {
  Division* d = world.NewDivision(base, Nations::DUTCH, Teams::ALLIED);
  r.AddInvolvedDivisionLosses(d, 50, 0, 0);
  EXPECT_TRUE(r.InvolvedDivision.empty());
  EXPECT_TRUE(r.NationInvolved[Nations::DUTCH]);
  EXPECT_FALSE(r.Interesting);
}

TEST_F(AARReplayRecords, ATaskForceRecordFollowsTheLiveShipList) {
  WarshipType* cls = ShipDictionary::ShType[10];
  TaskForce* t = UnitManager::New<TaskForce>(base, Nations::JAPAN);
  t->Index = 6;
  Ship* a = UnitManager::New<Ship>(cls, t, "Asashio", 20.0f);
  Ship* b = UnitManager::New<Ship>(cls, t, "Arashio", 20.0f);
  t->Ships = {a, b};
  const std::vector<Ship*> struckFirst{a};
  r.AddInvolvedTaskForce(t, 6, true, false, true, true, &struckFirst);
  const std::vector<Ship*> struckLater{a, b};
  // Flags build up over the calls: Bombard is added here, and Attack stays set although this call
  // passes false.
  r.AddInvolvedTaskForce(t, 6, false, true, false, false, &struckLater);
  r.AddInvolvedTaskForce(t, 6, false, false, false, false, nullptr);
  ASSERT_EQ(r.InvolvedTaskForce.size(), 1u);
  const ActionDisplayTaskForce& record = *r.InvolvedTaskForce[0];
  EXPECT_TRUE(record.Attack);
  EXPECT_TRUE(record.Bombard);
  EXPECT_TRUE(record.MerchantAttack);  // kept from the first call
  // The struck ships of each call are appended without removing repeats, {a} then {a, b}, and the
  // null list of the third call adds nothing.
  EXPECT_EQ(record.ShipsThatHitMines, (std::vector<Ship*>{a, a, b}));
  EXPECT_EQ(record.Team, Teams::AXIS);

  // A ship sunk afterwards leaves the task force and so the record's ships, and stays in
  // its losses.
  a->ApplyDamage(a->Type->Hitpoints + 1);
  // The slot number still leads to the record, although the sunk ship is no longer in the task
  // force's list.
  r.AddInvolvedTaskForceLosses(a, 6);
  EXPECT_EQ(*record.Ships, std::vector<Ship*>{b});
  EXPECT_EQ(record.ShipLosses, std::vector<Ship*>{a});
  EXPECT_TRUE(r.NationInvolved[Nations::JAPAN]);
}

TEST_F(AARReplayRecords, ATaskForceRecordWithoutMinesStartsWithAnEmptyList) {
  TaskForce* t = UnitManager::New<TaskForce>(base, Nations::US);
  r.AddInvolvedTaskForce(t, 2, false, false, false, false, nullptr);
  ASSERT_EQ(r.InvolvedTaskForce.size(), 1u);
  EXPECT_TRUE(r.InvolvedTaskForce[0]->ShipsThatHitMines.empty());
  EXPECT_TRUE(r.InvolvedTaskForce[0]->ShipLosses.empty());
  // Comparing addresses proves that the record points at the task force's own list, so the task
  // force must outlive any reading of that pointer.
  EXPECT_EQ(r.InvolvedTaskForce[0]->Ships, &t->Ships);
}

TEST(NationInvolved, ADivisionAnywhereOrALandPlaceCounts) {
  RegistryGame world;
  world.Land("Hong Kong", Nations::BRITAIN, Teams::ALLIED);
  Location* ocean = world.Sea("South China Sea");
  // The Dutch hold nothing but this ocean area and have no division, so the check below isolates
  // the rule that sea areas do not count.
  ocean->Nationality = Nations::DUTCH;
  world.Initialise();
  // Registered with the game explicitly, and placed at sea so that no American land place could
  // explain the result.
  world.registry.AddDivision(world.NewDivision(ocean, Nations::US, Teams::ALLIED));
  EXPECT_TRUE(world.game.IsNationInvolved(Nations::US));       // a division at sea
  EXPECT_TRUE(world.game.IsNationInvolved(Nations::BRITAIN));  // a land place
  EXPECT_FALSE(world.game.IsNationInvolved(Nations::DUTCH));   // only an ocean area
  EXPECT_FALSE(world.game.IsNationInvolved(Nations::THAILAND));
}

}  // namespace
}  // namespace ironstrait
