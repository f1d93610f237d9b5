// The report's loss tallies and their text: ground, prisoner, aircraft, warship and merchant
// lines in their order, a sunk ship counted once however often it is reported (also in its
// task force's replay record), and which losses make a location worth reviewing.
#include <gtest/gtest.h>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "combat/aar.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/aircraft_type.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

// Drives one report through its loss-adding calls and reads back both the tallies and the text of
// TeamLosses and ToString. Tallies are kept per team, and the text is put together from them when
// asked for, so the order of lines does not follow the order of calls. Ships are also tracked by
// pointer, which is how a repeated sinking is recognised. The helpers build warships and task
// forces from catalogue rows, and the tests then report them as lost.
class AARLosses : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }

  // The first catalogue row of a warship class at or after row `from`.
  static WarshipType* FirstOfClass(int cls, int from = 0) {
    for (int i = from; i < ShipDictionary::ShType.size(); i++)
      if (ShipDictionary::ShType[i]->Class == cls) return ShipDictionary::ShType[i];
    // Null means that no row from `from` onwards has the class. The test that needs a carrier
    // after a destroyer asserts on this before it builds ships.
    return nullptr;
  }

  // The slot is stored in Index, the number under which tests later file the task force's replay
  // record.
  TaskForce* Force(int nationality, int slot) {
    TaskForce* t = UnitManager::New<TaskForce>(&sea, nationality);
    t->Index = slot;
    return t;
  }
  // No damage is applied here. The ship becomes a loss when a test passes it to the report; until
  // then it is just a member of its task force, if it has one.
  Ship* Sunk(WarshipType* cls, TaskForce* t, const std::string& name) {
    Ship* s = UnitManager::New<Ship>(cls, t, name, 20.0f);
    if (t) t->Ships.push_back(s);
    return s;
  }

  Location sea = testing::LandLocation("Coral Sea", 0);
  AAR r{nullptr};
};

// ToString keeps both side labels even when neither side has anything to list.
TEST_F(AARLosses, NothingLostGivesNoText) {
  EXPECT_EQ(r.TeamLosses(Teams::AXIS), "");
  EXPECT_EQ(r.TeamLosses(Teams::ALLIED), "");
  EXPECT_EQ(r.ToString(), "Japan:  - Allies: ");
}

// The men passed in include the prisoners, who are subtracted for the ground line: 9000 - 1000
// gives 8,000 men and a separate line for 1,000. Zero counts are left out, and a count of one
// takes the singular.
TEST_F(AARLosses, GroundLineCountsMenWithoutThePrisoners) {
  struct Case {
    int men, tanks, guns, prisoners;
    const char* expected;
  };
  const Case cases[] = {
      {9000, 3, 1, 1000, "\t8,000 men, 3 tanks, 1 gun\n\t1,000 men taken prisoner\n"},
      {1, 0, 0, 0, "\t1 man\n"},
      {0, 2, 14, 0, "\t2 tanks, 14 guns\n"},
      // Prisoners alone leave an empty ground line before theirs.
      {500, 0, 0, 500, "\t\n\t500 men taken prisoner\n"},
      {0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    AAR report(nullptr);
    report.AddLoss(Teams::ALLIED, c.men, c.tanks, c.guns, c.prisoners);
    EXPECT_EQ(report.TeamLosses(Teams::ALLIED), c.expected);
    EXPECT_EQ(report.TeamLosses(Teams::AXIS), "");
  }
}

// The type from row 40 is reported first but printed after row 3. Its two reports merge into one
// line, 2 + 1000 = 1,002, and the side's total is 1003.
TEST_F(AARLosses, AircraftLinesComeInCatalogueOrder) {
  const AircraftType* early = AircraftDictionary::AcType[3];
  const AircraftType* late = AircraftDictionary::AcType[40];
  r.AddLoss(Teams::AXIS, late, 2, false);
  r.AddLoss(Teams::AXIS, early, 1, false);
  r.AddLoss(Teams::AXIS, late, 1000, false);
  EXPECT_EQ(r.TeamLosses(Teams::AXIS), "\t1x \t" + early->Name + " (" + early->ClassName() +
                                           ")\n\t1,002x \t" + late->Name + " (" +
                                           late->ClassName() + ")\n");
  EXPECT_EQ(r.TotalAircraftLosses[Teams::AXIS], 1003);
  EXPECT_EQ(r.AircraftLosses[Teams::AXIS][40], 1002);
}

TEST_F(AARLosses, AircraftTypeOutsideTheCatalogueCountsInTheTotalOnly) {
  // The copy has equal values but another address, so row 3 staying at zero shows that a type is
  // matched to its row by identity. The total still takes 4 + 1 = 5, the null type included.
  const AircraftType stray = *AircraftDictionary::AcType[3];  // same values, not the row
  r.AddLoss(Teams::ALLIED, &stray, 4, false);
  r.AddLoss(Teams::ALLIED, nullptr, 1, false);
  EXPECT_EQ(r.TotalAircraftLosses[Teams::ALLIED], 5);
  EXPECT_EQ(r.AircraftLosses[Teams::ALLIED][3], 0);
  EXPECT_EQ(r.TeamLosses(Teams::ALLIED), "");
}

TEST_F(AARLosses, WarshipLinesComeByClassCarriersFirst) {
  WarshipType* destroyer = FirstOfClass(WarshipType::DESTROYER);
  ASSERT_NE(destroyer, nullptr);
  // A carrier row later in the catalogue than the destroyer still comes first.
  WarshipType* carrier = FirstOfClass(WarshipType::CARRIER, destroyer->DictionaryIndex + 1);
  ASSERT_NE(carrier, nullptr);
  TaskForce* t = Force(Nations::US, 3);
  r.AddLoss(Sunk(destroyer, t, "Hammann"));
  r.AddLoss(Sunk(carrier, t, "Yorktown"));
  r.AddLoss(Sunk(destroyer, t, "Sims"));
  // Row order alone would put the destroyer first, since its row precedes the carrier's. The two
  // destroyers share a row and so fold into one 2x line.
  EXPECT_EQ(r.TeamLosses(Teams::ALLIED),
            "\t1x \t" + carrier->Name + " Carrier \n\t2x \t" + destroyer->Name + " Destroyer \n");
  EXPECT_EQ(r.TotalShipLosses[Teams::ALLIED], 3);
  EXPECT_EQ(r.ShipTypeLosses[Teams::ALLIED][static_cast<size_t>(destroyer->DictionaryIndex)], 2);
}

TEST_F(AARLosses, MerchantLineClosesTheText) {
  // Added before the ground loss, yet printed after it.
  r.AddMerchantLoss(Teams::ALLIED, 3, 12000);
  r.AddLoss(Teams::ALLIED, 40, 0, 0, 0);
  EXPECT_EQ(r.TeamLosses(Teams::ALLIED), "\t40 men\n\t3x \tMerchant Ship (12,000 tons total)\n");
  EXPECT_EQ(r.ToString(), "Japan:  - Allies: \t40 men\n\t3x \tMerchant Ship (12,000 tons total)\n");
}

TEST_F(AARLosses, ASunkShipIsCountedOnce) {
  TaskForce* t = Force(Nations::JAPAN, 12);
  Ship* akagi = Sunk(FirstOfClass(WarshipType::CARRIER), t, "Akagi");
  r.AddLoss(akagi);
  // Cleared by hand so that the second report has to set the flag itself, even though it leaves
  // the tallies alone.
  r.Interesting = false;
  r.AddLoss(akagi);
  EXPECT_TRUE(r.Interesting);  // every report of a sinking marks the report
  EXPECT_EQ(r.TotalShipLosses[Teams::AXIS], 1);
  EXPECT_EQ(r.ShipTypeLosses[Teams::AXIS][static_cast<size_t>(akagi->Type->DictionaryIndex)], 1);
  EXPECT_EQ(r.ShipLosses, std::vector<Ship*>{akagi});
}

TEST_F(AARLosses, ASunkShipIsListedOnceInItsTaskForceRecord) {
  // Resolvers report a sinking both to the record and to the losses, in either order.
  for (bool recordFirst : {true, false}) {
    SCOPED_TRACE(recordFirst);
    AAR report(nullptr);
    TaskForce* t = Force(Nations::JAPAN, 12);
    Ship* kaga = Sunk(FirstOfClass(WarshipType::CARRIER), t, "Kaga");
    // The record has to exist before losses are filed under its slot, because filing a loss does
    // not create one.
    report.AddInvolvedTaskForce(t, t->Index, true, false, false, false, nullptr);
    if (recordFirst) report.AddInvolvedTaskForceLosses(kaga, t->Index);
    report.AddLoss(kaga);
    if (!recordFirst) report.AddInvolvedTaskForceLosses(kaga, t->Index);
    // A further report after both lists hold the ship must leave each with a single entry,
    // whichever call came first.
    report.AddLoss(kaga);
    ASSERT_EQ(report.InvolvedTaskForce.size(), 1u);
    EXPECT_EQ(report.InvolvedTaskForce[0]->ShipLosses, std::vector<Ship*>{kaga});
    EXPECT_EQ(report.ShipLosses, std::vector<Ship*>{kaga});
  }
}

TEST_F(AARLosses, ALossWithoutARecordIsTalliedAlone) {
  TaskForce* t = Force(Nations::BRITAIN, 5);
  Ship* ship = Sunk(FirstOfClass(WarshipType::DESTROYER), t, "Electra");
  // No record was made for slot 5, so this call changes nothing, and it must not stop the next one
  // from counting the ship.
  r.AddInvolvedTaskForceLosses(ship, 5);
  r.AddLoss(ship);
  EXPECT_TRUE(r.InvolvedTaskForce.empty());
  EXPECT_EQ(r.TotalShipLosses[Teams::ALLIED], 1);
}

// With no task force to give the side, it comes from the nationality of the ship's class.
TEST_F(AARLosses, AShipOutsideAnyTaskForceCountsForItsNationsSide) {
  WarshipType* destroyer = FirstOfClass(WarshipType::DESTROYER);
  Ship* drifting = Sunk(destroyer, nullptr, "Drifting");
  r.AddLoss(drifting);
  EXPECT_EQ(r.TotalShipLosses[static_cast<size_t>(Nations::GetTeam(destroyer->Nationality))], 1);
  EXPECT_EQ(r.ShipLosses.size(), 1u);
}

TEST_F(AARLosses, OnlyPositiveLossesMakeTheReportInteresting) {
  const AircraftType* zero = AircraftDictionary::AcType[3];
  // Each case makes a single call on a new report, so the flag can be traced to that call. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*add)(AAR&, const AircraftType*);
    bool interesting;
  };
  // Three prisoners are enough without any other ground loss. Five aircraft are not when the last
  // argument is true. A merchant loss sets the flag even with zero ships and zero tons, unlike the
  // ground and aircraft calls.
  const Case cases[] = {
      {"no ground loss", [](AAR& a, const AircraftType*) { a.AddLoss(0, 0, 0, 0, 0); }, false},
      {"one gun", [](AAR& a, const AircraftType*) { a.AddLoss(1, 0, 0, 1, 0); }, true},
      {"prisoners", [](AAR& a, const AircraftType*) { a.AddLoss(1, 0, 0, 0, 3); }, true},
      {"aircraft", [](AAR& a, const AircraftType* t) { a.AddLoss(0, t, 1, false); }, true},
      {"aircraft marked dull", [](AAR& a, const AircraftType* t) { a.AddLoss(0, t, 5, true); },
       false},
      {"no aircraft", [](AAR& a, const AircraftType* t) { a.AddLoss(0, t, 0, false); }, false},
      {"no merchants", [](AAR& a, const AircraftType*) { a.AddMerchantLoss(1, 0, 0); }, true},
      {"log line",
       [](AAR& a, const AircraftType*) { a.AddLogLine("Nothing", AAR::CATEGORY_GROUNDCOMBAT); },
       false},
      {"destroyed unit", [](AAR& a, const AircraftType*) { a.AddDestroyedUnit("X", 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AAR report(nullptr);
    c.add(report, zero);
    EXPECT_EQ(report.Interesting, c.interesting);
  }
}

// Names are appended to their own side's text in call order, so the Axis unit reported in between
// does not split the Allied lines.
TEST_F(AARLosses, DestroyedUnitsAreOneTabbedLineEach) {
  r.AddDestroyedUnit("2nd Battalion", Teams::ALLIED);
  r.AddDestroyedUnit("Yokosuka 5th SNLF", Teams::AXIS);
  r.AddDestroyedUnit("Sparrow Force", Teams::ALLIED);
  EXPECT_EQ(r.UnitsDestroyed[Teams::ALLIED], "\t2nd Battalion\n\tSparrow Force\n");
  EXPECT_EQ(r.UnitsDestroyed[Teams::AXIS], "\tYokosuka 5th SNLF\n");
}

// The tallies have two entries, for teams 0 and 1. Values such as 2, -1 and 5 must be turned away
// before they are used as an index, and asking for the text of team 2 gives an empty string.
TEST_F(AARLosses, ATeamOutsideBothSidesIsIgnored) {
  r.AddLoss(2, 100, 0, 0, 0);
  r.AddMerchantLoss(-1, 1, 100);
  r.AddDestroyedUnit("Ghost", 5);
  EXPECT_EQ(r.InfantryLosses, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(r.MerchantLosses, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(r.TeamLosses(2), "");
}

}  // namespace
}  // namespace ironstrait
