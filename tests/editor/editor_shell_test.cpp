// The editor's shell: it comes up only when the menu asked for it, takes every place of the
// world map in order, opens a new mission on the mission tab in December 1941 with every
// nation at war; the tabs show their panels; selecting a base carries out a waiting order,
// keeps or resets the nation chosen, and fills the information text; the alert fades; the
// random mission names follow their draws.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/random.h"
#include "screen/ui_manager.h"
#include "world/game_settings.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait::testing {
namespace {

using Ed = MissionEditor;

TEST_F(EditorTest, StaysHiddenUnlessTheMenuAskedForIt) {
  // Undoes what SetUp switched on; it has to happen before the scene opens.
  MissionEditor::MissionEditorEnabled = false;
  // Opened by hand, because the fixture's Open also runs the first frame and the state before that
  // frame is checked here.
  s = std::make_unique<EditorScene>();
  std::string error;
  ASSERT_TRUE(s->Open(DataRoot::Path("ui/editor.json"), EditorFixtureMaps(), &error)) << error;
  EXPECT_FALSE(s->editor->Owner()->ActiveSelf());
  EXPECT_TRUE(s->editor->location.empty());
  s->Frame();
  // The frame must not start a mission: a new one would have set this to 504.
  EXPECT_EQ(GameInProgress::DateStatic, -1);
}

TEST_F(EditorTest, NewMissionTakesTheWorldMapInOrderAndStartsInDecember1941) {
  // Starts from neutral, so that the war found with every nation below can only come from opening
  // the mission.
  Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_NEUTRAL);
  Open();
  ASSERT_EQ(ed().location.size(), 8u);
  for (size_t i = 0; i < ed().location.size(); i++) {
    // The index has to match the position, since locationEnabled is looked up by
    // LocationManagerIndex.
    EXPECT_EQ(ed().location[i]->LocationManagerIndex, static_cast<int>(i));
    // One channel of one colour is compared for each side: entry 0 for the Axis player, entry 3
    // for the Allied AI.
    EXPECT_EQ(ed().location[i]->AxisPlayerColor.r, ed().TeamColour[0].r);
    EXPECT_EQ(ed().location[i]->AlliedAIColor.b, ed().TeamColour[3].b);
  }
  EXPECT_EQ(ed().location.front()->Name, "Centre");
  EXPECT_EQ(ed().MapCentre, at("Centre"));
  for (int status : Nations::DiplomaticStatus) EXPECT_EQ(status, Nations::DIPLOMACY_AT_WAR);
  // Dates count months as 12 * (year - 1900) + month, so December 1941 is 12 * 41 + 12 = 504.
  EXPECT_EQ(ed().DateInt, 504);
  EXPECT_EQ(GameInProgress::DateStatic, 504);
  // The time-out moves to the month after the start.
  EXPECT_EQ(find<Dropdown>("VictoryYearDropdown")
                ->OptionText(find<Dropdown>("VictoryYearDropdown")->value()),
            "1942");
  // Month entries count from 0. The month after 504 is 505 = 12 * 42 + 1, January 1942, so the
  // year moves on and the month is entry 0.
  EXPECT_EQ(find<Dropdown>("VictoryMonthDropdown")->value(), 0);
  EXPECT_EQ(ed().tab, Ed::TAB_OBJECTIVES);
  EXPECT_TRUE(shown("OverviewScreen"));
  EXPECT_EQ(ed().SelectedText->text, "Objectives");
  EXPECT_EQ(ed().SelectedBase, nullptr);
  EXPECT_FALSE(shown("UnitDetailsPanel"));
  // Only the start is compared, as the rest of the name is drawn at random.
  EXPECT_EQ(ed().MissionNameField->text().rfind("Operation ", 0), 0u);
  EXPECT_EQ(ed().dvn.size(), 4000u);
  EXPECT_EQ(ed().tf.size(), 4000u);
}

TEST_F(EditorTest, AMissionTextIsHandedToTheLoaderAtTheStart) {
  // Set before the first frame, which is when the editor hands the text over.
  MissionEditor::MissionSaveFileString = "MISSION|…";
  s = std::make_unique<EditorScene>();
  std::string error;
  ASSERT_TRUE(s->Open(DataRoot::Path("ui/editor.json"), EditorFixtureMaps(), &error)) << error;
  std::string loaded;
  // Hooked between opening the scene and its first frame; the fixture's Open would have run that
  // frame before the hook was in place.
  ed().LoadMissionHook = [&](const std::string& text) { loaded = text; };
  s->Frame();
  EXPECT_EQ(loaded, "MISSION|…");
  EXPECT_EQ(ed().tab, Ed::TAB_OBJECTIVES);
}

// Which panels each tab shows; the unit tabs keep the tab buttons.
TEST_F(EditorTest, TabsShowTheirPanels) {
  Open();
  ed().SelectBase(at("Lae"));
  struct Case {
    const char* button;
    int tab;
    bool tabs, overview, units, info, newUnit, map;
  };
  // The map and mission rows drop the selection and come last, so the check after the loop sees
  // the selection as the mission tab left it.
  const Case cases[] = {
      {"InfoTabButton", Ed::TAB_INFO, true, false, false, true, false, false},
      {"GroundTabButton", Ed::TAB_GROUND, true, false, true, false, true, false},
      {"AirTabButton", Ed::TAB_AIR, true, false, true, false, true, false},
      {"SeaTabButton", Ed::TAB_SEA, true, false, true, false, true, false},
      {"MapTabButton", Ed::TAB_MAP, false, false, false, false, false, true},
      {"ObjectivesTabButton", Ed::TAB_OBJECTIVES, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Selected anew for each row, so that every tab is entered with a base chosen whatever the row
    // before did.
    ed().SelectBase(at("Lae"));
    click(c.button);
    EXPECT_EQ(ed().tab, c.tab);
    EXPECT_EQ(shown("TabRow"), c.tabs);
    EXPECT_EQ(shown("OverviewScreen"), c.overview);
    EXPECT_EQ(shown("UnitListPanel"), c.units);
    EXPECT_EQ(shown("InfoTextObject"), c.info);
    EXPECT_EQ(shown("NewUnitControls"), c.newUnit);
    EXPECT_EQ(shown("MapOptionsObject"), c.map);
  }
  // The map and mission tabs drop the selection.
  EXPECT_EQ(ed().SelectedBase, nullptr);
  click("MapTabButton");
  EXPECT_EQ(ed().SelectedText->text, "Map Setup");
  // The nations offered are not consecutive, so an entry's position is not its nation number:
  // nation 12 is entry 4. Code that chooses a nation here has to look its entry up.
  EXPECT_EQ(
      options("BulkSetNationDropdown"),
      (std::vector<std::string>{Nations::GetName(0), Nations::GetName(1), Nations::GetName(2),
                                Nations::GetName(4), Nations::GetName(12), Nations::GetName(23)}));
}

TEST_F(EditorTest, UnitTabsListTheirKindsNationsAndPickTheBasesNation) {
  Open();
  ed().SelectBase(at("Lae"));
  click("GroundTabButton");
  const std::vector<std::string> ground = options("NationDropdown");
  ASSERT_FALSE(ground.empty());
  // Nobody has chosen a nation yet, so the caption comes from the base: Lae is Australian. The sea
  // tab has to arrive at the same nation from its own list.
  EXPECT_EQ(find<Dropdown>("NationDropdown")->CaptionText(), Nations::GetName(Nations::AUSTRALIA));
  click("SeaTabButton");
  EXPECT_EQ(find<Dropdown>("NationDropdown")->CaptionText(), Nations::GetName(Nations::AUSTRALIA));
}

TEST_F(EditorTest, SelectingABaseOfAnotherNationResetsTheNationChosen) {
  Open();
  std::vector<Location*> typeRebuilds;
  // Records the selected base at each rebuild of the unit types, which shows whether a selection
  // caused one.
  ed().SetupUnitDropdownHook = [&] { typeRebuilds.push_back(ed().SelectedBase); };
  ed().SelectBase(at("Lae"));
  click("GroundTabButton");
  Dropdown* nation = find<Dropdown>("NationDropdown");
  nation->SetValue(0);
  const std::string chosen = nation->CaptionText();
  // SetValue runs the dropdown's listener, which rebuilds the types, so those calls are dropped
  // before the selections are watched.
  typeRebuilds.clear();
  // Rabaul is Australian like Lae: the choice stays.
  ed().SelectBase(at("Rabaul"));
  EXPECT_EQ(nation->CaptionText(), chosen);
  EXPECT_TRUE(typeRebuilds.empty());
  // Centre is American.
  ed().SelectBase(at("Centre"));
  EXPECT_EQ(nation->CaptionText(), Nations::GetName(Nations::US));
  // The nation dropdown's own listener rebuilds the types too, so more than once is fine.
  EXPECT_FALSE(typeRebuilds.empty());
}

TEST_F(EditorTest, SelectingABaseOnTheMapOrMissionTabOpensTheInfoTab) {
  Open();
  click("MapTabButton");
  ed().SelectBase(at("Rabaul"));
  EXPECT_EQ(ed().tab, Ed::TAB_INFO);
  EXPECT_EQ(ed().SelectedText->text, "Rabaul");
  EXPECT_TRUE(shown("InfoTextObject"));
  EXPECT_FALSE(shown("OverviewScreen"));
}

TEST_F(EditorTest, TheMapCentreOrderWaitsForTheNextBase) {
  Open();
  click("MapTabButton");
  // The slider's listener applies the radius at once; no button is needed before the count
  // changes.
  find<Slider>("MapRadiusSlider")->SetValue(400);  // 160 km
  EXPECT_EQ(included(), 2);
  click("MapCentreButton");
  EXPECT_EQ(ed().mode, UIManager::MODE_ORDER);
  EXPECT_EQ(ed().OrderText->text, "Select a base...");
  EXPECT_TRUE(shown("OrderText"));
  ed().SelectBase(at("Seoul"));
  EXPECT_EQ(ed().MapCentre, at("Seoul"));
  EXPECT_EQ(ed().mode, UIManager::MODE_DEFAULT);
  EXPECT_FALSE(shown("OrderText"));
  // The radius is unchanged but is now measured from Seoul, which leaves one place in the mission,
  // the one at index 4.
  EXPECT_EQ(included(), 1);
  EXPECT_TRUE(ed().locationEnabled[4]);
  // The next selection is an ordinary one.
  ed().SelectBase(at("Centre"));
  // The order was used up by the first selection, so the centre stays where it was put.
  EXPECT_EQ(ed().MapCentre, at("Seoul"));
}

TEST_F(EditorTest, TheMoveOrderGoesToTheUnitCommandsWithTheBase) {
  Open();
  std::vector<Location*> moves;
  ed().MoveTickedUnitsHook = [&](Location* l) { moves.push_back(l); };
  ed().SelectBase(at("Centre"));
  // The waiting order is two fields, set here by hand in place of a button: which order it is, and
  // the mode that makes the next selection carry it out.
  ed().currentOrder = Ed::MISSIONEDITOR_MOVE;
  ed().mode = UIManager::MODE_ORDER;
  ed().SelectBase(at("Lae"));
  // The number of calls is left open; there must be at least one, and each must carry the newly
  // selected base, not Centre.
  ASSERT_FALSE(moves.empty());
  for (Location* l : moves) EXPECT_EQ(l, at("Lae"));
  EXPECT_EQ(ed().mode, UIManager::MODE_DEFAULT);
}

TEST_F(EditorTest, OceanAreasHideEveryBaseControlAndShowNoBaseLine) {
  Open();
  at("Coral Sea")->SnowCovered = true;
  ed().SelectBase(at("Coral Sea"));
  for (const char* name :
       {"BaseNationDropdown", "BaseSupplyDropdown", "BaseSideDropdown", "AlliedGuerrillaDropdown",
        "AxisGuerrillaDropdown", "BaseAlliedObjDropdown", "BaseAxisObjDropdown",
        "BaseNationDropdownLabel", "BaseAxisObjDropdownLabel"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(shown(name));
  }
  // Set again, so that the text is built with snow on whatever the selection did to the flag.
  at("Coral Sea")->SnowCovered = true;
  ed().SetupTabText(at("Coral Sea"));
  const std::string& text = ed().InfoText->text;
  EXPECT_EQ(text.rfind("Local terrain: Ocean; weather: ", 0), 0u) << text;
  EXPECT_EQ(text.find("Base size"), std::string::npos);
  // The first letter is left off, so the search catches both "Snow covered" and "snow covered".
  EXPECT_EQ(text.find("now covered"), std::string::npos);
  ed().SelectBase(at("Lae"));
  EXPECT_TRUE(shown("BaseNationDropdown"));
  EXPECT_TRUE(shown("BaseAxisObjDropdownLabel"));
}

TEST_F(EditorTest, InformationTextOfALandBaseWithForces) {
  Open();
  Location* lae = at("Lae");
  // The two fractions round in opposite directions, 12.4 to 12 and 27.6 to 28, so cutting off or
  // always rounding up would fail one of them.
  lae->Damage = 12.4f;
  lae->Temperature = 27.6f;
  lae->WeatherQuality = 80;
  lae->SnowCovered = false;
  AddDivision(3, lae, Teams::AXIS, 12000, 40, 60);
  AddSquadron(7, lae, Teams::ALLIED, 24);
  ed().SetupTabText(lae);
  // The whole text is compared, which fixes the order of the sides, the thousands separator and
  // the omission of kinds a side lacks: the Allied line has aircraft but no men, tanks or guns.
  EXPECT_EQ(ed().InfoText->text,
            "Base size 30 (12% damaged) - Controlled by " + Teams::GetName(Teams::ALLIED) +
                "\nLocal terrain: Jungle; weather: Clear, 28\u00B0C\n\n" +
                Teams::GetName(Teams::AXIS) +
                " forces present:\n12,000 men, 40 tanks, 60 guns\n\n" +
                Teams::GetName(Teams::ALLIED) + " forces present:\n24 aircraft");
  // Entry 0 counts the Axis units and entry 1 the Allied ones.
  EXPECT_EQ(ed().DivisionsAtSelectedLocation, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(ed().SquadronsAtSelectedLocation, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(ed().TaskForcesAtSelectedLocation, (std::array<int, 2>{0, 0}));
}

TEST_F(EditorTest, TabLabelsMarkKindsPresentIncludingLaterArrivals) {
  Open();
  Location* rabaul = at("Rabaul");
  ed().SetupTabText(rabaul);
  EXPECT_EQ(ed().GroundTabText->text, "Ground");
  AddDivision(0, rabaul, Teams::ALLIED, 5000);
  // 530 = 12 * 44 + 2 is February 1944, 26 months after the start at 504, yet the ground tab must
  // still be marked.
  ed().DivisionArrivalDate[0] = 530;  // arrives long after the start
  AddTaskForce(5, rabaul, Teams::AXIS);
  ed().SetupTabText(rabaul);
  EXPECT_EQ(ed().GroundTabText->text, "Ground *");
  EXPECT_EQ(ed().AirTabText->text, "Air");
  EXPECT_EQ(ed().SeaTabText->text, "Sea *");
  // A force of no ships reads "None".
  EXPECT_NE(ed().InfoText->text.find(Teams::GetName(Teams::AXIS) + " forces present:\nNone\n\n"),
            std::string::npos)
      << ed().InfoText->text;
  // With no base, the marks and the text of the last one must go.
  ed().SetupTabText(nullptr);
  EXPECT_EQ(ed().GroundTabText->text, "Ground");
  EXPECT_EQ(ed().InfoText->text, "");
}

TEST_F(EditorTest, SnowShowsOnLandOnly) {
  Open();
  Location* seoul = at("Seoul");
  seoul->SnowCovered = true;
  // Called directly, so the flag just set is what the text is built from.
  ed().SetupTabText(seoul);
  EXPECT_NE(ed().InfoText->text.find("Urban (snow covered); "), std::string::npos)
      << ed().InfoText->text;
}

TEST_F(EditorTest, AnAlertReplacesTheLastAndFadesOverItsLastSecond) {
  Open();
  ed().PostAlert("First");
  ed().AlertStep(1.0f);
  ed().PostAlert("Second");
  EXPECT_EQ(ed().AlertText->text, "Second");
  // The new alert gets its full 2.5 seconds, not what the first had left.
  EXPECT_FLOAT_EQ(ed().AlertTransparency, 2.5f);
  ed().AlertStep(1.0f);
  EXPECT_TRUE(shown("AlertText"));
  // 2.5 - 1 leaves 1.5 seconds, and the opacity is held at 1 while more than a second remains. The
  // next step leaves 0.5, which is then the opacity itself.
  EXPECT_FLOAT_EQ(ed().AlertText->color.a, 1.0f);
  ed().AlertStep(1.0f);
  EXPECT_NEAR(ed().AlertText->color.a, 0.5f, 1e-5);
  ed().AlertStep(1.0f);
  EXPECT_FALSE(shown("AlertText"));
  // The last step would take 0.5 down to -0.5; the count stops at 0 and the text is hidden.
  EXPECT_EQ(ed().AlertTransparency, 0);
}

// The draws are the adjective, the noun, the chance of a number and the number.
TEST(MissionNames, FollowTheirDraws) {
  struct Case {
    std::vector<double> draws;
    const char* name;
  };
  // The third draw decides on a number: 29 and 0 give one, 30 and 99 do not, so the limit lies
  // between 29 and 30. A fourth draw is scripted only where a number follows, and is used as it
  // stands, 0 included.
  const Case cases[] = {
      {{0, 0, 30}, "Operation Cold Fire"},
      {{29, 39, 99}, "Operation Active Shark"},
      {{3, 19, 29, 0}, "Operation Iron Fleet 0"},
      {{12, 33, 0, 199}, "Operation Red Storm 199"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Random::Script(c.draws);
    EXPECT_EQ(MissionEditor::GenerateRandomMissionName(), c.name);
    // Nothing left over shows that the name took every draw scripted for it, the number's
    // included.
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
  // The script is static state, so it is removed before other tests draw.
  Random::ClearScript();
}

TEST_F(EditorTest, TheMenuButtonLeavesWithoutSaving) {
  Open();
  int left = 0;
  // Stands in for the way back to the menu and counts the calls; one click must make exactly one.
  ed().OnReturnToMenu = [&] { left++; };
  click("EditorMenuButton");
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace ironstrait::testing
