// The map the mission is played on: the circle of included places for a radius, the base
// settings written to the selected place only, the objective lists and how many optional
// objectives must be held (from 1 to all but one of them, 1 of a single one), the markers and
// numbering of included places, the occupation presets and the diplomacy text.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/render/components.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

std::vector<std::string> Names(const std::vector<Location*>& list) {
  std::vector<std::string> out;
  for (const Location* l : list) out.push_back(l->Name);
  return out;
}

// The fixture's places lie on the equator 0, 1, 5, 10, 30, 30, 90 and 90 degrees of
// longitude from Centre: 0, 111, 556, 1111, 3298, 3298, 9010 and 9010 km by chord. The slider
// value v gives a radius of v * v / 1000 km.
TEST_F(EditorTest, TheInclusionCircleTakesThePlacesWithinItsRadius) {
  Open();
  click("MapTabButton");
  struct Case {
    float v;
    int count;
  };
  const Case cases[] = {
      {100, 1},   // 10 km: the centre alone
      {330, 1},   // 108.9 km
      {340, 2},   // 115.6 km
      {745, 2},   // 555.0 km: Rabaul lies just outside
      {750, 3},   // 562.5 km
      {1000, 3},  // 1000 km
      {1100, 4},  // 1210 km
      {1900, 6},  // 3610 km
      {3000, 6},  // 9000 km
      {4000, 8},  // 16000 km
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    find<Slider>("MapRadiusSlider")->SetValue(c.v);
    EXPECT_EQ(included(), c.count);
    EXPECT_TRUE(ed().locationEnabled[0]);
  }
}

TEST_F(EditorTest, TheRadiusUndoesPerBaseChoicesAndResetsTemperatures) {
  Open();
  Location* lae = at("Lae");
  Location* imphal = at("Imphal");
  ed().SelectBase(imphal);
  choose("BaseIncludedDropdown", 0);
  ed().SelectBase(lae);
  choose("BaseIncludedDropdown", 1);
  EXPECT_FALSE(ed().locationEnabled[1]);
  EXPECT_TRUE(ed().locationEnabled[5]);
  lae->Temperature = 99;
  ed().MapRadiusSlider->SetValue(999);
  EXPECT_TRUE(ed().locationEnabled[1]);
  EXPECT_FALSE(ed().locationEnabled[5]);
  EXPECT_EQ(lae->Temperature, lae->AverageTemperature);
}

TEST_F(EditorTest, TheWorldMapsNewMissionIsTheCircleAboutItsFirstPlace) {
  Open(DataRoot::Path("maps"));
  ASSERT_EQ(ed().location.size(), 336u);
  EXPECT_EQ(ed().MapCentre->Name, "Tokyo");
  EXPECT_TRUE(ed().locationEnabled[0]);
  EXPECT_TRUE(ed().locationEnabled[size_t(at("Osaka")->LocationManagerIndex)]);
  EXPECT_FALSE(ed().locationEnabled[size_t(at("Okinawa")->LocationManagerIndex)]);
  EXPECT_FALSE(ed().locationEnabled[size_t(at("Singapore")->LocationManagerIndex)]);
  ed().MapRadiusSlider->SetValue(100);
  EXPECT_EQ(included(), 1);
  ed().MapRadiusSlider->SetValue(4000);
  EXPECT_EQ(included(), 336);
}

TEST_F(EditorTest, IncludedPlacesAreNumberedInMapOrder) {
  Open();
  ed().MapRadiusSlider->SetValue(1100);  // Centre, Lae, Rabaul, Coral Sea
  EXPECT_EQ(ed().locationIndexInCampaign, (std::vector<int>{0, 1, 2, 3, -1, -1, -1, -1}));
  ed().SelectBase(at("Lae"));
  choose("BaseIncludedDropdown", 1);
  EXPECT_EQ(ed().locationIndexInCampaign, (std::vector<int>{0, -1, 1, 2, -1, -1, -1, -1}));
  ed().SelectBase(at("Batavia"));
  choose("BaseIncludedDropdown", 0);
  EXPECT_EQ(ed().locationIndexInCampaign, (std::vector<int>{0, -1, 1, 2, -1, -1, 3, -1}));
}

TEST_F(EditorTest, MarkersShowForcesOfIncludedPlacesOnly) {
  Open();
  Location* lae = at("Lae");
  Location* seoul = at("Seoul");  // outside the first circle
  AddDivision(0, lae, Teams::AXIS, 8000);
  AddDivision(1, lae, Teams::AXIS, 8000);
  AddSquadron(0, lae, Teams::ALLIED, 12);
  AddDivision(2, seoul, Teams::ALLIED, 8000);
  AddTaskForce(9, seoul, Teams::AXIS);
  ed().UpdateLocations();
  const auto& m = ed().Markers[1];
  EXPECT_TRUE(m.Included);
  EXPECT_EQ(m.Divisions, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(m.Air, (std::array<bool, 2>{false, true}));
  ASSERT_NE(lae->JapaneseArmyObject, nullptr);
  EXPECT_TRUE(lae->JapaneseArmyObject->ActiveSelf());
  EXPECT_FALSE(lae->AlliedArmyObject->ActiveSelf());
  EXPECT_TRUE(lae->AlliedAirObject->ActiveSelf());
  EXPECT_FALSE(lae->NeutralObject->ActiveSelf());
  // Excluded: the neutral mark alone, whatever stands there.
  const auto& x = ed().Markers[4];
  EXPECT_FALSE(x.Included);
  EXPECT_EQ(x.Divisions, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(x.Naval, (std::array<bool, 2>{false, false}));
  EXPECT_TRUE(seoul->NeutralObject->ActiveSelf());
  EXPECT_FALSE(seoul->AlliedArmyObject->ActiveSelf());
  EXPECT_FALSE(seoul->JapaneseNavyObject->ActiveSelf());
  for (SceneObject* icon : seoul->icon) EXPECT_FALSE(icon->ActiveSelf());
  // No supply warning anywhere.
  for (Location* l : {lae, seoul}) {
    ASSERT_NE(l->AlliedSupplyOverlaySpriteRenderer, nullptr);
    EXPECT_EQ(l->AlliedSupplyOverlaySpriteRenderer->Sprite, "");
    EXPECT_EQ(l->AxisSupplyOverlaySpriteRenderer->Sprite, "");
  }
}

TEST_F(EditorTest, BaseSettingsGoToTheSelectedPlaceOnly) {
  Open();
  Location* lae = at("Lae");
  Location* rabaul = at("Rabaul");
  const int rabaulTeam = rabaul->Team, rabaulNation = rabaul->Nationality;
  ed().SelectBase(lae);
  choose("BaseSideDropdown", Teams::AXIS);
  choose("BaseSupplyDropdown", 2);
  choose("BaseNationDropdown",
         MissionEditor::GetNationIndexInDropdown(ed().BaseNationDropdown, Nations::JAPAN));
  choose("AxisGuerrillaDropdown", 3);
  choose("AlliedGuerrillaDropdown", 1);
  EXPECT_EQ(lae->Team, Teams::AXIS);
  EXPECT_EQ(lae->SupplyType, 2);
  EXPECT_EQ(lae->Nationality, Nations::JAPAN);
  EXPECT_EQ(lae->GuerrillaSpawnRate, (std::array<float, 2>{60, 20}));
  EXPECT_EQ(rabaul->Team, rabaulTeam);
  EXPECT_EQ(rabaul->Nationality, rabaulNation);
  EXPECT_EQ(rabaul->GuerrillaSpawnRate, (std::array<float, 2>{0, 0}));
  // Selecting the place again shows what was set.
  ed().SelectBase(rabaul);
  ed().SelectBase(lae);
  EXPECT_EQ(ed().BaseSideDropdown->value(), Teams::AXIS);
  EXPECT_EQ(ed().BaseSupplyDropdown->value(), 2);
  EXPECT_EQ(ed().BaseNationDropdown->CaptionText(), Nations::GetName(Nations::JAPAN));
  EXPECT_EQ(ed().AxisGuerrillaDropdown->value(), 3);
}

TEST_F(EditorTest, OceanAreasKeepTheirNation) {
  Open();
  Location* sea = at("Coral Sea");
  const int nation = sea->Nationality;
  ed().SelectBase(sea);
  ed().BaseNationDropdown->SetValueWithoutNotify(3);
  ed().UpdateBaseOwnership();
  EXPECT_EQ(sea->Nationality, nation);
}

TEST_F(EditorTest, WithoutABaseTheBaseSettingsDoNothing) {
  Open();
  std::vector<int> teams;
  for (Location* l : ed().location) teams.push_back(l->Team);
  ed().BaseSideDropdown->SetValueWithoutNotify(0);
  ed().BaseAlliedObjDropdown->SetValueWithoutNotify(2);
  ed().UpdateBaseOwnership();
  for (size_t i = 0; i < teams.size(); i++) EXPECT_EQ(ed().location[i]->Team, teams[i]);
  EXPECT_TRUE(ed().AlliedMandatory.empty());
}

TEST(GuerrillaRates, ConvertBetweenRatesAndEntries) {
  struct Case {
    float rate;
    int entry;
  };
  const Case cases[] = {{0, 0},  {0.5f, 1}, {20, 1}, {20.5f, 2}, {30, 2},
                        {40, 2}, {60, 3},   {61, 4}, {80, 4},    {500, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(MissionEditor::GuerrillaRateToDropdownValue(c.rate), c.entry);
  }
  for (int v = 0; v <= 4; v++) EXPECT_EQ(MissionEditor::DropdownValueToGuerrillaRate(v), 20 * v);
}

TEST_F(EditorTest, AGuerrillaRateBetweenStepsIsWrittenBackAtTheNextStep) {
  Open();
  Location* lae = at("Lae");
  lae->GuerrillaSpawnRate = {0, 30};
  ed().SelectBase(lae);
  EXPECT_EQ(ed().AlliedGuerrillaDropdown->value(), 2);
  choose("BaseSupplyDropdown", 1);
  EXPECT_EQ(lae->GuerrillaSpawnRate[Teams::ALLIED], 40);
}

TEST_F(EditorTest, ObjectivesGoToEachSidesListsAtTheirEnds) {
  Open();
  Location* lae = at("Lae");
  Location* rabaul = at("Rabaul");
  ed().SelectBase(rabaul);
  choose("BaseAlliedObjDropdown", 1);
  ed().SelectBase(lae);
  choose("BaseAlliedObjDropdown", 1);
  choose("BaseAxisObjDropdown", 2);
  EXPECT_EQ(Names(ed().AlliedOptional), (std::vector<std::string>{"Rabaul", "Lae"}));
  EXPECT_EQ(Names(ed().AxisMandatory), (std::vector<std::string>{"Lae"}));
  EXPECT_TRUE(ed().AlliedMandatory.empty());
  EXPECT_TRUE(ed().AxisOptional.empty());
  // Mandatory moves Lae out of the optional list, to the end of the other.
  choose("BaseAlliedObjDropdown", 2);
  EXPECT_EQ(Names(ed().AlliedOptional), (std::vector<std::string>{"Rabaul"}));
  EXPECT_EQ(Names(ed().AlliedMandatory), (std::vector<std::string>{"Lae"}));
  // Entry 0 takes it off both of that side's lists, and leaves the other side's alone.
  choose("BaseAlliedObjDropdown", 0);
  EXPECT_TRUE(ed().AlliedMandatory.empty());
  EXPECT_EQ(Names(ed().AlliedOptional), (std::vector<std::string>{"Rabaul"}));
  EXPECT_EQ(Names(ed().AxisMandatory), (std::vector<std::string>{"Lae"}));
  // A base on both lists of a side shows as optional.
  ed().AlliedMandatory.push_back(rabaul);
  ed().SelectBase(rabaul);
  EXPECT_EQ(ed().BaseAlliedObjDropdown->value(), 1);
  ed().SelectBase(lae);
  EXPECT_EQ(ed().BaseAxisObjDropdown->value(), 2);
  EXPECT_EQ(ed().BaseAlliedObjDropdown->value(), 0);
}

// A side can be asked to hold from one to all but one of its optional objectives, so it keeps a
// choice; a count above that, as a file may bring, comes down to it. A single optional
// objective offers "1" and is required.
TEST_F(EditorTest, RequiredOptionalObjectivesRunFromOneToAllButOne) {
  Open();
  struct Case {
    int optionals;
    int requiredBefore;
    std::vector<std::string> offered;
    int requiredAfter;
  };
  const Case cases[] = {
      {0, 1, {}, 0},         {1, 0, {"1"}, 1},      {1, 1, {"1"}, 1},      {2, 2, {"1"}, 1},
      {3, 3, {"1", "2"}, 2}, {3, 7, {"1", "2"}, 2}, {3, 2, {"1", "2"}, 2}, {3, 0, {"1", "2"}, 1},
  };
  const char* places[] = {"Centre", "Lae", "Rabaul"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.optionals) + " optional, " + std::to_string(c.requiredBefore) +
                 " required");
    ed().AxisOptional.clear();
    for (int i = 0; i < c.optionals; i++) ed().AxisOptional.push_back(at(places[i]));
    ed().AxisOptionalsRequired = c.requiredBefore;
    ed().SetupOptionalObjectiveDropdowns();
    EXPECT_EQ(options("AxisOptionalsRequiredDropdown"), c.offered);
    EXPECT_EQ(ed().AxisOptionalsRequired, c.requiredAfter);
    EXPECT_EQ(ed().AxisOptionalsRequiredDropdown->interactable, c.optionals > 0)
        << "an empty count shows dimmed";
    if (c.requiredAfter > 0) {
      EXPECT_EQ(ed().AxisOptionalsRequiredDropdown->value(), c.requiredAfter - 1);
    }
  }
  // Of three, choosing the last entry requires two, the first one.
  choose("AxisOptionalsRequiredDropdown", 1);
  EXPECT_EQ(ed().AxisOptionalsRequired, 2);
  choose("AxisOptionalsRequiredDropdown", 0);
  EXPECT_EQ(ed().AxisOptionalsRequired, 1);
  EXPECT_EQ(ed().AlliedOptionalsRequired, 0);
}

TEST_F(EditorTest, MarkingTheOnlyOptionalObjectiveOffersOne) {
  Open();
  ed().SelectBase(at("Rabaul"));
  choose("BaseAlliedObjDropdown", 1);
  EXPECT_EQ(options("AlliedOptionalsRequiredDropdown"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ed().AlliedOptionalsRequired, 1);
  choose("BaseAlliedObjDropdown", 0);
  EXPECT_TRUE(options("AlliedOptionalsRequiredDropdown").empty());
  EXPECT_EQ(ed().AlliedOptionalsRequired, 0);
}

TEST_F(EditorTest, BulkOccupationSetsEveryPlaceOfTheNation) {
  Open();
  click("MapTabButton");
  choose("BulkSetNationDropdown",
         MissionEditor::GetNationIndexInDropdown(ed().BulkSetNationDropdown, Nations::AUSTRALIA));
  click("BulkAxisButton");
  EXPECT_EQ(at("Lae")->Team, Teams::AXIS);
  EXPECT_EQ(at("Rabaul")->Team, Teams::AXIS);
  EXPECT_EQ(at("Centre")->Team, Teams::ALLIED);
  click("BulkAlliedButton");
  EXPECT_EQ(at("Lae")->Team, Teams::ALLIED);
  EXPECT_EQ(at("Rabaul")->Team, Teams::ALLIED);
}

TEST_F(EditorTest, OccupationPresets) {
  Open();
  for (Location* l : ed().location) l->Team = Teams::IsTeam(l->Team) ? 1 - l->Team : l->Team;
  struct Case {
    const char* button;
    std::vector<std::pair<const char*, int>> teams;
  };
  const Case cases[] = {
      {"Occupations1941Button",
       {{"Centre", Teams::ALLIED},
        {"Lae", Teams::ALLIED},
        {"Rabaul", Teams::ALLIED},
        {"Seoul", Teams::AXIS},
        {"Imphal", Teams::ALLIED},
        {"Batavia", Teams::ALLIED},
        {"Tokyo", Teams::AXIS}}},
      // Lae and Rabaul by name, the Dutch and Korea by nation.
      {"Occupations1942Button",
       {{"Centre", Teams::ALLIED},
        {"Lae", Teams::AXIS},
        {"Rabaul", Teams::AXIS},
        {"Seoul", Teams::AXIS},
        {"Imphal", Teams::ALLIED},
        {"Batavia", Teams::AXIS},
        {"Tokyo", Teams::AXIS}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.button);
    for (const auto& [name, team] : c.teams) EXPECT_EQ(at(name)->Team, team) << name;
  }
  // Nationality and inclusion stay as they were.
  EXPECT_EQ(at("Lae")->Nationality, Nations::AUSTRALIA);
  EXPECT_EQ(included(), 3);
  EXPECT_EQ(MissionEditor::Axis1942Places().size(), 48u);
  EXPECT_EQ(ed().GetLocationByName("Guadalcanal"), nullptr);
}

TEST_F(EditorTest, DiplomacyTextListsTheMissionsNationsByStatus) {
  Open();
  ed().MapRadiusSlider->SetValue(1000);            // Centre (US), Lae and Rabaul (Australia)
  AddDivision(0, at("Tokyo"), Teams::AXIS, 5000);  // Japan, by its unit alone
  click("MapTabButton");
  click("DiplomacyButton");
  EXPECT_TRUE(shown("DiplomacyPopup"));
  EXPECT_EQ(ed().DiplomacyList->text, "Status:\nAt War\n    " + Nations::GetName(0) + "\n    " +
                                          Nations::GetName(1) + "\n    " + Nations::GetName(2) +
                                          "\n\n");
  choose("DiplomacyNationDropdown",
         MissionEditor::GetNationIndexInDropdown(ed().DiplomacyNationDropdown, Nations::US));
  EXPECT_EQ(ed().DiplomacyStatusDropdown->value(), Nations::DIPLOMACY_AT_WAR);
  choose("DiplomacyStatusDropdown", Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::US], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(ed().DiplomacyList->text, "Status:\nNeutral\n    " + Nations::GetName(1) +
                                          "\n\nAt War\n    " + Nations::GetName(0) + "\n    " +
                                          Nations::GetName(2) + "\n\n");
  // A nation outside the mission changes status without showing.
  choose("DiplomacyNationDropdown",
         MissionEditor::GetNationIndexInDropdown(ed().DiplomacyNationDropdown, Nations::DUTCH));
  choose("DiplomacyStatusDropdown", Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::DUTCH], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(ed().DiplomacyList->text.find(Nations::GetName(Nations::DUTCH)), std::string::npos);
  click("DiplomacyCloseButton");
  EXPECT_FALSE(shown("DiplomacyPopup"));
  EXPECT_EQ(MissionEditor::GetDiplomacyDescription(2), "");
}

}  // namespace
}  // namespace ironstrait::testing
