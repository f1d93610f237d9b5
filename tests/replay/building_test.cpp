// Building a battle's display from crafted records: the scenes marked, the figure counts and
// their fates at scale 1 and 5, the nations' squads, the trucks, the ships by tonnage into
// their slots, and the records that must not take the replay down.
#include <algorithm>
#include <cmath>

#include "catalogues/air_ground/vehicle_dictionary.h"
#include "replay_fixture.h"
#include "world/vehicle_type.h"

namespace ironstrait::testing {
namespace {

using AD = ActionDisplay;

// Each case plays one squadron on its own, so at most one scene may be marked. A strike on ships
// marks the enemy's ships, while an interceptor marks the scene of the strike it opposes: an Axis
// interceptor against a naval strike marks the Axis ships' scene, where the Allied strike appears.
TEST_F(ReplayTest, SquadronRolesMarkTheirScenes) {
  struct Case {
    int role, team;
    int scene;  // -1: none
  };
  const Case cases[] = {
      {Sqn::ROLE_CAP, Teams::AXIS, AD::SCENE_AIRCOMBAT},
      {Sqn::ROLE_CAP, Teams::ALLIED, AD::SCENE_AIRCOMBAT},
      {Sqn::ROLE_NAVALSTRIKE, Teams::AXIS, AD::SCENE_NAVALSTRIKE_ALLIEDSHIPS},
      {Sqn::ROLE_KAMIKAZE, Teams::AXIS, AD::SCENE_NAVALSTRIKE_ALLIEDSHIPS},
      {Sqn::ROLE_MINE_DROP, Teams::ALLIED, AD::SCENE_NAVALSTRIKE_AXISSHIPS},
      {Sqn::ROLE_NAVALSTRIKE, Teams::ALLIED, AD::SCENE_NAVALSTRIKE_AXISSHIPS},
      {Sqn::ROLE_INTERCEPT_NAVALSTRIKE, Teams::AXIS, AD::SCENE_NAVALSTRIKE_AXISSHIPS},
      {Sqn::ROLE_INTERCEPT_NAVALSTRIKE, Teams::ALLIED, AD::SCENE_NAVALSTRIKE_ALLIEDSHIPS},
      {Sqn::ROLE_STRIKE, Teams::AXIS, AD::SCENE_LANDCOMBAT},
      {Sqn::ROLE_NUCLEARSTRIKE, Teams::ALLIED, AD::SCENE_LANDCOMBAT},
      {Sqn::ROLE_INTERCEPT_STRIKE, Teams::AXIS, AD::SCENE_LANDCOMBAT},
      {Sqn::ROLE_RECON, Teams::ALLIED, AD::SCENE_LANDCOMBAT},
      {Sqn::ROLE_PARADROP, Teams::AXIS, AD::SCENE_LANDCOMBAT},
      {Sqn::ROLE_INTERCEPT_LANDING, Teams::AXIS, -1},
  };
  const AircraftType* type = FirstAircraftOfClass(AircraftType::FIGHTER);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "role " << c.role << " team " << c.team);
    // Ends the display of the case before. Without this the earlier squadron's scene would still
    // be marked and the exact match below would fail. The first pass calls it with nothing played
    // yet, so that must work too.
    d->EndActionDisplay();
    AddSqn(type, c.role, c.team);
    d->Play();
    // With c.scene at -1 no s is equal to it, so the same loop also checks that nothing at all is
    // marked.
    for (int s = 0; s < AD::SCENE_COUNT; s++) EXPECT_EQ(d->ShowScene[s], s == c.scene) << s;
    // SCENE_COUNT, one past the last scene, stands for "no scene" in CurrentScene.
    EXPECT_EQ(d->CurrentScene, c.scene < 0 ? AD::SCENE_COUNT : c.scene);
  }
}

TEST_F(ReplayTest, GroundShippingAndTaskForceRecordsMarkScenesAndSetPieces) {
  // A landing shows the landing craft and the surface scene; a task force that raided
  // shipping shows the enemy's merchants.
  AddDvn(3000, Teams::ALLIED, Dvn::ROLE_LANDING);
  // The merchants shown belong to the raider's enemy, so an Axis raid must switch on
  // AlliedShipping.
  AD::TaskForceCopy raid;
  raid.Team = Teams::AXIS;
  raid.MerchantAttack = true;
  d->DisplayTf.push_back(raid);
  d->Play();
  EXPECT_TRUE(d->ShowScene[AD::SCENE_NAVALCOMBAT]);
  EXPECT_TRUE(d->AlliedLanding->ActiveSelf());
  EXPECT_FALSE(d->JapaneseLanding->ActiveSelf());
  EXPECT_TRUE(d->AlliedShipping->ActiveSelf());
  // Men on one side only: no ground battle, so no ground scene and no battle effects.
  EXPECT_FALSE(d->ShowScene[AD::SCENE_LANDCOMBAT]);
  EXPECT_FALSE(d->GroundFX->ActiveSelf());
  EXPECT_EQ(d->CurrentScene, AD::SCENE_NAVALCOMBAT);
}

// The cases fit whole groups plus one for a count above 0, and 0 for none: 2,499 in groups of
// 2,500 gives 0 + 1 = 1, and 2,500 gives 1 + 1 = 2. The squad and vehicle numbers expected in the
// tests below follow from this.
TEST_F(ReplayTest, CountsFiguresByTheRuleAndNoneAtSea) {
  struct Case {
    int raw, group, count;
  };
  const Case cases[] = {{0, 2500, 0},    {1, 2500, 1},      {2499, 2500, 1},
                        {2500, 2500, 2}, {12500, 12500, 2}, {124, 125, 1}};
  for (const Case& c : cases) EXPECT_EQ(d->CalculateDisplayUnitCount(c.raw, c.group), c.count);
  land.Ocean = true;
  // On land the same call would give 5,000 / 2,500 + 1 = 3.
  EXPECT_EQ(d->CalculateDisplayUnitCount(5000, 2500), 0);
}

// The scale comes from both sides' men together. The cases fit one step per 40,000 men, held
// between 1 and 5: 60,000 + 20,000 gives 2, and 600,000 would give 15 but is cut to 5. A squad
// stands for 2,500 men times the scale, so at scale 2 the 60,000 make 60,000 / 5,000 + 1 = 13
// squads.
TEST_F(ReplayTest, ScaleFollowsTheMenInTheBattle) {
  struct Case {
    int axisMen, alliedMen;
    float scale;
    int axisSquads, alliedSquads;
  };
  const Case cases[] = {
      {2500, 2499, 1, 2, 1},        // at scale 1, squads of 2,500 men
      {20000, 20000, 1, 9, 9},      // 40,000 men is still scale 1
      {60000, 20000, 2, 13, 5},     // squads of 5,000
      {100000, 100000, 5, 9, 9},    // 200,000 men: squads of 12,500
      {300000, 300000, 5, 25, 25},  // cut to 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axisMen);
    d->EndActionDisplay();
    AddDvn(c.axisMen, Teams::AXIS);
    AddDvn(c.alliedMen, Teams::ALLIED, Dvn::ROLE_ATTACKING);
    d->Play();
    EXPECT_FLOAT_EQ(d->LastTallies().ScaleFactor, c.scale);
    EXPECT_EQ(d->LastTallies().Squads[Teams::AXIS], c.axisSquads);
    EXPECT_EQ(d->LastTallies().Squads[Teams::ALLIED], c.alliedSquads);
    // These divisions bring men only, so the squads must account for every ground figure.
    EXPECT_EQ(LandFigures(), c.axisSquads + c.alliedSquads);
  }
}

// Losses turn into doomed figures by the same count and group size as the living. At scale 1,
// 2,600 men lost is 2,600 / 2,500 + 1 = 2 squads and 20 vehicles lost is 20 / 25 + 1 = 1. In the
// second case the two sides' 200,000 men give scale 5, so 30,000 lost is 30,000 / 12,500 + 1 = 3
// squads and 130 vehicles is 130 / 125 + 1 = 2.
TEST_F(ReplayTest, LossesDoomTheFirstFiguresOfEachGroupAtScaleOneAndFive) {
  struct Case {
    int men, lost, armour, armourLost;
    int squads, doomedSquads, vehicles, doomedVehicles;
  };
  // Vehicle groups are 25 at scale 1 and 125 at scale 5.
  const Case cases[] = {{10000, 2600, 60, 20, 5, 2, 3, 1}, {100000, 30000, 600, 130, 9, 3, 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.men);
    d->EndActionDisplay();
    DivisionType armoured = *DivisionDictionary::DvnType[0];
    AddDvn(c.men, Teams::AXIS, Dvn::ROLE_DEFENDING, Nations::JAPAN, c.armour, 0, &armoured);
    // The losses go into the newest record, so they must be set before the Allied division is
    // added and before Play counts them.
    d->DisplayDvn.back().Losses_Men = c.lost;
    d->DisplayDvn.back().Losses_Armour = c.armourLost;
    AddDvn(c.men, Teams::ALLIED, Dvn::ROLE_ATTACKING);
    d->Play();
    int squads = 0, doomedSquads = 0, vehicles = 0, doomedVehicles = 0;
    for (SceneObject* o : d->DisplayLandUnitObj) {
      if (!o) continue;
      auto* u = o->GetComponent<ActionDisplayUnit>();
      // The Allied division is there to make up the total that sets the scale, so its squads are
      // left out of the counts.
      if (u->Team != Teams::AXIS) continue;
      const bool doomed = u->Fate == ActionDisplayUnit::FATE_DESTROYED;
      // Figures are named after their template slot. Slot 0 is LAND_AXIS_SQUAD, so any other Axis
      // figure here is a vehicle.
      if (o->Name == "Ground0") {
        squads++;
        doomedSquads += doomed;
      } else {
        vehicles++;
        doomedVehicles += doomed;
      }
    }
    EXPECT_EQ(squads, c.squads);
    EXPECT_EQ(doomedSquads, c.doomedSquads);
    EXPECT_EQ(vehicles, c.vehicles);
    EXPECT_EQ(doomedVehicles, c.doomedVehicles);
  }
}

TEST_F(ReplayTest, AlliedSquadsTakeTheirNationsPictures) {
  AddDvn(5000, Teams::AXIS);
  AddDvn(5000, Teams::ALLIED, Dvn::ROLE_ATTACKING, Nations::BRITAIN);
  AddDvn(2500, Teams::ALLIED, Dvn::ROLE_ATTACKING, Nations::AUSTRALIA);
  AddDvn(2500, Teams::ALLIED, Dvn::ROLE_ATTACKING, Nations::REPUBLIC_OF_CHINA);
  d->Play();
  // 10,000 Allied men make 5 squads: Australia 1.25 -> 1, Britain 2.5 -> 2 (halves to even),
  // China 1.25 -> 1; the one left over takes the common picture. Nations in number order.
  std::vector<std::string> allied;
  for (SceneObject* o : d->DisplayLandUnitObj)
    if (o && o->GetComponent<ActionDisplayUnit>()->Team == Teams::ALLIED) allied.push_back(o->Name);
  // Britain was recorded first but Australia's figure leads, so the order does not come from the
  // records. Rounding 2.5 up to 3 would use all five squads and leave none for the common picture,
  // Ground1.
  EXPECT_EQ(allied,
            (std::vector<std::string>{"Ground32", "Ground30", "Ground30", "Ground31", "Ground1"}));
}

TEST_F(ReplayTest, OneSidedBattleHasNoGroundCombatAndTeamWithoutMenHasNoShare) {
  // The Allies field no men: their nations' shares are 0 of 0, which must come out as 0.
  AddDvn(8000, Teams::AXIS);
  AddDvn(0, Teams::ALLIED, Dvn::ROLE_ATTACKING, Nations::BRITAIN);
  d->Play();
  // An enemy division on record is not enough: ground combat needs men on both sides.
  EXPECT_FALSE(d->LastTallies().GroundCombat);
  EXPECT_EQ(d->LastTallies().Squads[Teams::ALLIED], 0);
  // 8,000 / 2,500 + 1 = 4, all of them Axis.
  EXPECT_EQ(LandFigures(), 4);
  for (auto* u : d->DisplayLandUnit) {
    if (!u) continue;
    EXPECT_EQ(u->Role, ActionDisplayUnit::ROLE_DEFENDING);
    EXPECT_FALSE(u->Firing);
  }
  EXPECT_FALSE(d->GroundFX->ActiveSelf());
  // No frame is run here, so this covers the sounds that Play itself would start.
  EXPECT_TRUE(Played().empty());
}

// A single skirmishing record stands for both sides: its 4,000 men are counted for the Axis as
// well, which makes it ground combat with no Axis division recorded.
TEST_F(ReplayTest, SkirmishShowsBothSidesAndCountsAsGroundCombat) {
  AddDvn(4000, Teams::ALLIED, Dvn::ROLE_SKIRMISHING);
  d->Play();
  EXPECT_TRUE(d->LastTallies().GroundCombat);
  EXPECT_EQ(d->LastTallies().Men[Teams::AXIS], 4000);
  EXPECT_TRUE(d->ShowScene[AD::SCENE_LANDCOMBAT]);
  EXPECT_TRUE(d->GroundFX->ActiveSelf());
}

// A truck needs more than 100 men, and it is lost when strictly more than half of them are: of
// 1,000 men, 500 lost spares it and 501 does not.
TEST_F(ReplayTest, MotorisedDivisionsBringTrucksThatDieWithHalfTheirMen) {
  // A copy, so that the change of movement type does not reach the shared dictionary that other
  // tests read.
  DivisionType motorised = *DivisionDictionary::DvnType[0];
  motorised.MovementType = DivisionType::MOVEMENT_TRUCK;
  struct Case {
    int men, lost, trucks, trucksLost;
  };
  const Case cases[] = {{100, 0, 0, 0}, {101, 50, 1, 0}, {1000, 500, 1, 0}, {1000, 501, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.men);
    d->EndActionDisplay();
    AddDvn(c.men, Teams::ALLIED, Dvn::ROLE_DEFENDING, Nations::US, 0, 0, &motorised);
    d->DisplayDvn.back().Losses_Men = c.lost;
    d->Play();
    EXPECT_EQ(d->LastTallies().Trucks[Teams::ALLIED], c.trucks);
    EXPECT_EQ(d->LastTallies().TrucksLost[Teams::ALLIED], c.trucksLost);
  }
  // At sea no ground figure is made at all.
  land.Ocean = true;
  d->EndActionDisplay();
  AddDvn(5000, Teams::ALLIED, Dvn::ROLE_DEFENDING, Nations::US, 40, 40, &motorised);
  AddDvn(5000, Teams::AXIS, Dvn::ROLE_ATTACKING);
  d->Play();
  // On land the men alone would give three squads a side.
  EXPECT_EQ(LandFigures(), 0);
}

// Ships with chosen tonnages for the naval tests. The fixture owns the types and ships, and the
// records hold plain pointers to them. Since the vectors store unique_ptr, those pointers stay
// good as more are added.
class ReplayShips : public ReplayTest {
 protected:
  // A class of the catalogue's row (so its template exists) with a tonnage of our choosing.
  WarshipType* Class(int hullClass, float tonnage, const std::string& name) {
    classes.push_back(std::make_unique<WarshipType>(*FirstShipOfClass(hullClass)));
    classes.back()->Tonnage = tonnage;
    classes.back()->Name = name;
    return classes.back().get();
  }
  Ship* Make(WarshipType* type, const std::string& name) {
    ships.push_back(std::make_unique<Ship>(type, nullptr, name, 20.0f));
    return ships.back().get();
  }
  // The values go in by position: the ship, its type, then its name for both text fields.
  static AD::ShipCopy Copy(Ship* s) { return AD::ShipCopy{s, s->Type, s->Name, s->Name}; }
  // Declared before the ships, so destroyed after them: a Ship points to its type.
  std::vector<std::unique_ptr<WarshipType>> classes;
  std::vector<std::unique_ptr<Ship>> ships;
};

// Each side's ships are pooled from all its task forces, sunk ones included, and sorted by
// tonnage. So the Hiei, a loss in the second record, comes ahead of the first record's ships. The
// Axis figures fill the list first and the Allied ones follow.
TEST_F(ReplayShips, HeaviestShipsTakeTheFirstSlotsOfTheirSide) {
  WarshipType* dd = Class(WarshipType::DESTROYER, 2000, "DD");
  WarshipType* bb = Class(WarshipType::BATTLESHIP, 40000, "BB");
  WarshipType* ca = Class(WarshipType::CRUISER, 10000, "CA");
  WarshipType* ca2 = Class(WarshipType::CRUISER, 10000, "CA-equal");
  AD::TaskForceCopy first, second, allied;
  first.Team = second.Team = Teams::AXIS;
  allied.Team = Teams::ALLIED;
  first.Ships = {Copy(Make(dd, "Fubuki")), Copy(Make(ca, "Aoba"))};
  // Equal tonnage: the one met first (the earlier record) keeps its place.
  second.Ships = {Copy(Make(ca2, "Kako"))};
  second.ShipLosses = {Copy(Make(bb, "Hiei"))};
  allied.Ships = {Copy(Make(dd, "Allied DD"))};
  d->DisplayTf = {first, second, allied};
  d->Play();
  // Stops the test here if a figure is missing, since the checks below index up to 4.
  ASSERT_EQ(ShipFigures(), 5);
  std::vector<std::string> order;
  for (auto* s : d->DisplayShSh)
    if (s) order.push_back(s->ClassName);
  // ClassName is the type's name, not the ship's, which is why the two equal cruisers have types
  // with different names.
  EXPECT_EQ(order, (std::vector<std::string>{"BB", "CA", "CA-equal", "DD", "DD"}));
  // The sunk battleship is doomed; the Axis face one way and the Allies the other.
  EXPECT_EQ(d->DisplayShSh[0]->Fate, ActionDisplayShip::FATE_SUNK);
  EXPECT_EQ(d->DisplayShSh[1]->Fate, ActionDisplayShip::FATE_OK);
  EXPECT_EQ(d->DisplayShSh[0]->Direction, 1);
  EXPECT_EQ(d->DisplayShSh[4]->Direction, -1);
  EXPECT_FALSE(d->DisplayShObj[0]->FindDescendant("BottomLeft")->ActiveSelf());
  EXPECT_FALSE(d->DisplayShObj[4]->FindDescendant("TopRight")->ActiveSelf());
  // Slot k of the side, moved back along the ships' course.
  const Vector3 slot0 = d->JapaneseShipPosition[0];
  const Vector3 at = d->DisplayShObj[0]->LocalPosition;
  // Back along the course is minus for the Axis, with Direction 1, and plus for the Allies, with
  // Direction -1.
  EXPECT_NEAR(at.x, slot0.x - 1.2f * d->ShipCombatAxis.x, 1e-4);
  EXPECT_NEAR(at.y, slot0.y - 1.2f * d->ShipCombatAxis.y, 1e-4);
  // Figure 4 in the list is still slot 0 of its own side: slots are counted per side.
  const Vector3 allied0 = d->AlliedShipPosition[0];
  EXPECT_NEAR(d->DisplayShObj[4]->LocalPosition.x, allied0.x + 1.2f * d->ShipCombatAxis.x, 1e-4);
}

TEST_F(ReplayShips, LandingCraftKeepTheirSlotsAndFullSidesDropTheLightestShips) {
  WarshipType* dd = Class(WarshipType::DESTROYER, 2000, "DD");
  AD::TaskForceCopy tf;
  tf.Team = Teams::AXIS;
  // Three more ships than slots. With N slots, three of them kept for landing craft, N + 3 ships
  // make N - 3 figures and six ships are left out.
  const int count = static_cast<int>(d->JapaneseShipPosition.size()) + 3;
  for (int k = 0; k < count; k++) tf.Ships.push_back(Copy(Make(dd, "Ship " + std::to_string(k))));
  d->DisplayTf = {tf};
  AddDvn(3000, Teams::AXIS, Dvn::ROLE_LANDING);
  d->Play();
  // Slots 5, 7 and 10 are left to the landing craft; the ships beyond the slots are not shown.
  std::vector<int> used;
  for (auto* o : d->DisplayShObj) {
    if (!o) continue;
    // A figure does not tell its slot, so the slot is found again from its position, with the
    // shift back along the course taken into account.
    for (size_t k = 0; k < d->JapaneseShipPosition.size(); k++) {
      const Vector3 p = d->JapaneseShipPosition[k];
      if (std::abs(o->LocalPosition.x - (p.x - 1.2f * d->ShipCombatAxis.x)) < 1e-4 &&
          std::abs(o->LocalPosition.y - (p.y - 1.2f * d->ShipCombatAxis.y)) < 1e-4)
        used.push_back(static_cast<int>(k));
    }
  }
  std::vector<int> expected;
  for (int k = 0; k < static_cast<int>(d->JapaneseShipPosition.size()); k++)
    if (k != 5 && k != 7 && k != 10) expected.push_back(k);
  // Comparing the whole list also catches a slot used twice or filled out of order.
  EXPECT_EQ(used, expected);
}

// A ship that struck a mine stays in Ships and is listed again in ShipsThatHitMines. Both ships
// weigh the same, so they keep their recorded order and the mined one is figure 1. The record sets
// no attack, yet the surface scene is marked.
TEST_F(ReplayShips, MineStrikesAndSinkingsComeFromTheRecord) {
  WarshipType* dd = Class(WarshipType::DESTROYER, 2000, "DD");
  AD::TaskForceCopy tf;
  tf.Team = Teams::ALLIED;
  Ship* mined = Make(dd, "Mined");
  tf.Ships = {Copy(Make(dd, "Clear")), Copy(mined)};
  tf.ShipsThatHitMines = {Copy(mined)};
  d->DisplayTf = {tf};
  d->Play();
  EXPECT_TRUE(d->ShowScene[AD::SCENE_NAVALCOMBAT]);
  EXPECT_FALSE(d->DisplayShSh[0]->HitsMine);
  EXPECT_TRUE(d->DisplayShSh[1]->HitsMine);
}

TEST_F(ReplayTest, MissingTemplatesLeaveTheFigureOutWithALogLine) {
  LogCapture log;
  d->LandUnitType[ActionDisplay::LAND_AXIS_SQUAD] = nullptr;
  d->AircraftType[FirstAircraftOfClass(AircraftType::FIGHTER)->DictionaryIndex] = nullptr;
  AddDvn(5000, Teams::AXIS);
  AddDvn(5000, Teams::ALLIED, Dvn::ROLE_ATTACKING);
  AddSqn(FirstAircraftOfClass(AircraftType::FIGHTER), Sqn::ROLE_STRIKE, Teams::AXIS);
  d->Play();
  // Aircraft figures are made as the frames run, not in Play, so the missing aircraft template
  // shows up only now.
  RunToEnd();
  EXPECT_EQ(LandFigures(), 3);  // only the Allied squads
  EXPECT_EQ(d->DisplaySqnObj[0], nullptr);
  // One line for each figure left out: 5,000 Axis men would have made three squads.
  EXPECT_EQ(log.Count("Action display: no ground figure template in slot 0; figure left out"), 3);
  // One line for the whole replay: the missing figure is not tried again on each frame.
  EXPECT_EQ(log.Count("Action display: no aircraft template for squadron 0; figure left out"), 1);
}

TEST_F(ReplayTest, EndingADisplayClearsEveryLingeringEffect) {
  // Between frames each destruction happens at once: all of them must still go.
  SceneObject* temporary = d->Owner()->FindChild("TemporaryEffects");
  // Several effects per parent are needed to catch a clearing loop that steps forward by index
  // while the list shrinks: of five it would remove three and leave two.
  for (int k = 0; k < 5; k++) {
    scene.Create("Smoke", d->TempFX);
    scene.Create("Blast", temporary);
  }
  AddDvn(5000, Teams::AXIS);
  d->Play();
  // Makes sure there were figures to clear, so that the 0 at the end means something.
  ASSERT_GT(LandFigures(), 0);
  d->EndActionDisplay();
  EXPECT_TRUE(d->TempFX->Children().empty());
  EXPECT_TRUE(temporary->Children().empty());
  EXPECT_EQ(LandFigures(), 0);
}

TEST_F(ReplayTest, TemplatesCoverEveryCatalogueRowAndVehiclePicture) {
  for (size_t i = 0; i < d->AircraftType.size(); i++) EXPECT_NE(d->AircraftType[i], nullptr) << i;
  // The loop above looks only at the slots that exist and would pass on an empty list, so the size
  // is checked against the catalogue too.
  EXPECT_GE(static_cast<int>(d->AircraftType.size()), AircraftDictionary::AcType.size());
  EXPECT_GE(static_cast<int>(d->ShipType.size()), ShipDictionary::ShType.size());
  for (const VehicleType* v : VehicleDictionary::Type) {
    // Must stop the test rather than just note the failure, because the next line indexes with
    // this value.
    ASSERT_LT(v->ActionDisplayIndex, static_cast<int>(d->LandUnitType.size()));
    EXPECT_NE(d->LandUnitType[static_cast<size_t>(v->ActionDisplayIndex)], nullptr) << v->Name;
  }
  // Slots that need not belong to any vehicle row, such as the squads' pictures 0, 1 and 30 to 32,
  // so the loop above may not reach them.
  for (int slot : {0, 1, 2, 3, 26, 27, 28, 29, 30, 31, 32})
    EXPECT_NE(d->LandUnitType[static_cast<size_t>(slot)], nullptr) << slot;
}

}  // namespace
}  // namespace ironstrait::testing
