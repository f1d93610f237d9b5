// The panel's texts word for word: the overview's victory conditions and casualty tallies,
// the selected base's information and the unit tabs' labels, with golden copies for a fixed
// game beside this file; the victory sentence's branches; the tab switches; month names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "selection_fixture.h"
#include "session/reset_all_statics.h"
#include "world/location_manager.h"
#include "world/sandbox_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {
namespace {

// Compares with the golden copy; IRONSTRAIT_WRITE_GOLDEN=1 rewrites the copy instead, for a
// deliberate change of the texts (review the difference before committing it).
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(IRONSTRAIT_SOURCE_DIR) + "/tests/screen/golden/" + name;
  // Only the exact value "1" rewrites the copy; an unset variable, "0" or "true" goes on to the
  // comparison. Rewriting returns before any expectation, so such a run says nothing about whether
  // the text was right.
  if (const char* w = std::getenv("IRONSTRAIT_WRITE_GOLDEN"); w && std::string(w) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  // Writing and reading are both binary, so line ends are compared byte for byte, with no
  // translation by the platform.
  std::ifstream f(path, std::ios::binary);
  // A fatal assertion in a helper leaves only the helper. A test that checks two copies still goes
  // on to the second when the first is missing.
  ASSERT_TRUE(f.good()) << "no golden copy " << path;
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(actual, ss.str()) << name;
}

class PanelTexts : public SelectionTest {
 protected:
  // Looks the condition up through `s` on each call. A reference kept across another `SetUp` would
  // belong to the earlier game, so fetch it again after a restart.
  VictoryCondition& victory() { return *s->game.victory; }
  // A victory condition with nothing set but what a case asks for.
  void Plain() {
    VictoryCondition& v = victory();
    // The numbers of optional bases required and `TimeoutTeam` keep the campaign's values here, so
    // a case that turns on a territory victory or a time-out sets its own.
    v.AlliedTerritoryVictory = v.AxisTerritoryVictory = false;
    v.AlliedMandatory.clear();
    v.AlliedOptional.clear();
    v.AxisMandatory.clear();
    v.AxisOptional.clear();
    v.AlliedIndustryTarget = v.AxisIndustryTarget = 0;
    v.AlliedCasualtyTarget = v.AxisCasualtyTarget = 0;
    // With -1 the text carries no "by" or "survive until" part, as the "nothing to do" case shows.
    v.VictoryTimeout = -1;
  }
  Location* Named(int i) { return locations().location[static_cast<size_t>(i)]; }

  // A victory condition's case: set up on the plain condition of a fresh game, then the
  // whole text it gives.
  struct VictoryCase {
    const char* what;
    std::function<void(GameLogic&, VictoryCondition&)> setup;
    std::string text;
  };
  // Runs `SetUp` by hand for each case, on top of the framework's own call before the test body,
  // so one case's casualties or victor do not carry over to the next. The order matters: `Plain`
  // edits the condition of the game in play, and the case's setup comes last because `Plain` would
  // wipe its targets.
  void ExpectVictoryTexts(const std::vector<VictoryCase>& cases) {
    for (const VictoryCase& c : cases) {
      SCOPED_TRACE(c.what);
      SetUp();
      Play();
      Plain();
      c.setup(s->game, victory());
      EXPECT_EQ(ui().GetVictoryConditionText(), c.text);
    }
  }
};

// The fixed game: the campaign at its first turn, nothing changed.
TEST_F(PanelTexts, OverviewOfTheOpeningTurnMatchesItsGoldenCopy) {
  Play();
  ui().UpdateOverviewText();
  ExpectGolden("overview_coral_sea.txt", ui().OverviewText->text);
}

TEST_F(PanelTexts, BaseInformationMatchesItsGoldenCopy) {
  Play();
  Location* base = locations().GetLocation("Port Moresby");
  // Fatal, because the lines below need a real base: selecting null would clear the texts, and the
  // comparison would then fail for a misleading reason.
  ASSERT_NE(base, nullptr);
  ui().SelectBase(base);
  ExpectGolden("info_port_moresby.txt", ui().InfoText->text);
  // The three labels share one copy, joined by "|", so a unit mark on the wrong tab shows up as
  // well as a missing one.
  ExpectGolden("tabs_port_moresby.txt", ui().GroundTabText->text + "|" + ui().AirTabText->text +
                                            "|" + ui().SeaTabText->text);
}

TEST_F(PanelTexts, VictorySentencesFollowTheConditions) {
  const std::vector<VictoryCase> cases = {
      {"nothing to do", [](GameLogic&, VictoryCondition&) {}, "Allies need to \n\nJapan needs to "},
      {"industry and casualties",
       [](GameLogic& g, VictoryCondition& v) {
         v.AlliedIndustryTarget = 5000;
         // Damage is counted under the side that suffers it, so the Axis slot works towards the
         // Allied target: 5,000 - 1,200 leaves 3,800. Casualties follow the same rule below:
         // 100,000 - 2,500 leaves 97,500 for Japan.
         g.IndustryDamageTotal[Teams::AXIS] = 1200;
         v.AxisCasualtyTarget = 100000;
         g.TotalCasualties[Teams::ALLIED] = 2500;
       },
       "Allies need to cause 3,800 more points of damage to Axis industry\n\nJapan needs to "
       "cause 97,500 more Allied casualties"},
      {"casualty target passed",
       [](GameLogic& g, VictoryCondition& v) {
         v.AlliedCasualtyTarget = 1000;
         g.TotalCasualties[Teams::AXIS] = 1500;
       },
       "Allies need to cause -500 more Axis casualties\n\nJapan needs to "},
      {"time-out won by the Axis",
       [](GameLogic&, VictoryCondition& v) {
         // The month comes first, then the year. A time-out won by the Axis shows on both sides: a
         // "by" deadline for the Allies and a "survive until" aim for Japan, joined by "or" when
         // Japan has another aim.
         v.VictoryTimeout = Utilities::DateInt(8, 1943);
         v.TimeoutTeam = Teams::AXIS;
         v.AxisCasualtyTarget = 10;
       },
       "Allies need to  by August 1943\n\nJapan needs to cause 10 more Allied casualties or "
       "survive until August 1943"},
      {"time-out, Axis with nothing else",
       [](GameLogic&, VictoryCondition& v) {
         v.VictoryTimeout = Utilities::DateInt(8, 1943);
         // Without a casualty target there is nothing to join to, so "survive until" follows
         // "needs to" directly, with no "or".
         v.TimeoutTeam = Teams::AXIS;
       },
       "Allies need to  by August 1943\n\nJapan needs to survive until August 1943"},
  };
  ExpectVictoryTexts(cases);
}

TEST_F(PanelTexts, TerritorySentencesListWhatIsMissing) {
  Play();
  Plain();
  Location* a = Named(0);
  Location* b = Named(1);
  Location* c = Named(2);
  VictoryCondition& v = victory();
  v.AlliedTerritoryVictory = true;
  v.AxisTerritoryVictory = true;
  // With all three bases in Axis hands, the Allies miss both mandatory bases and their one
  // optional, so each part of their sentence appears.
  a->Team = b->Team = c->Team = Teams::AXIS;
  v.AlliedMandatory = {a, b};
  v.AlliedOptional = {c};
  v.AlliedOptionalsRequired = 1;
  v.AxisMandatory = {};
  v.AxisOptional = {a, b, c};
  v.AxisOptionalsRequired = 4;  // more than there are: never reached
  // Japan holds three of its optionals and needs four, so 4 - 3 = 1 is still asked for, but no
  // base is left to name and the list after "of" is empty.
  EXPECT_EQ(ui().GetVictoryConditionText(), "Allies need to capture " + a->Name + " and " +
                                                b->Name + " plus at least 1 of " + c->Name +
                                                "\n\nJapan needs to capture at least 1 of ");
  // No mandatory base missing but too few optionals: straight to "at least".
  a->Team = b->Team = Teams::ALLIED;
  v.AxisOptionalsRequired = 3;
  // The fixed words take 37 characters, so 40 covers them and the first three letters of the
  // base's name. Japan's sentence stays out of this comparison.
  EXPECT_EQ(ui().GetVictoryConditionText().substr(0, 40),
            ("Allies need to capture at least 1 of " + c->Name).substr(0, 40));
  // Everything held: the achievement replaces the whole text.
  c->Team = Teams::ALLIED;
  EXPECT_EQ(ui().GetVictoryConditionText(),
            Teams::GetName(Teams::ALLIED) +
                " have achieved all victory conditions (all required territory captured)");
}

TEST_F(PanelTexts, AchievementsAndSurrenderReplaceTheText) {
  // The campaign names Japan as the Axis side's nation; the Allies have none.
  const std::vector<VictoryCase> cases = {
      {"Axis industry destroyed",
       [](GameLogic& g, VictoryCondition& v) {
         v.AlliedIndustryTarget = 100;
         // Damage equal to the target is enough: 100 of 100 counts as achieved.
         g.IndustryDamageTotal[Teams::AXIS] = 100;
       },
       "Allies have achieved all victory conditions (Japanese industrial capacity destroyed)"},
      {"time limit reached",
       [](GameLogic&, VictoryCondition& v) {
         // The limit is set to the game's own `DateStatic`, so reaching the date is enough; it
         // need not have passed.
         v.VictoryTimeout = GameLogic::DateStatic;
         v.TimeoutTeam = Teams::ALLIED;
       },
       "Allies have survived until time limit."},
      {"surrender after the bomb",
       [](GameLogic& g, VictoryCondition&) {
         g.victor = Teams::ALLIED;
         // The count stands in the slot of the side that was hit: the Axis slot gives an Allied
         // attack in the text.
         g.NuclearWeaponsUsed[Teams::AXIS] = 1;
       },
       "Japan surrenders following Allied nuclear attack."},
      {"sandbox", [](GameLogic&, VictoryCondition&) { SandboxManager::SandboxEnabled = true; },
       "Sandbox mode - capture all hostile bases to win."},
  };
  // The sandbox case sets a static flag, not a field of the game, and stands last in the table, so
  // no other case runs after it.
  ExpectVictoryTexts(cases);
}

TEST_F(PanelTexts, StatisticsNameTheCapturedOnlyWhenThereAreAny) {
  Play();
  // In these pairs the first number is the Axis side's and the second the Allies'.
  s->game.GroundCasualties = {12000, 3400};
  s->game.PoWCasualties = {0, 1500};
  s->game.TotalCasualties = {12500, 5000};
  const std::string t = ui().GetStatisticsText();
  // The line end straight after "soldiers" is part of the search, so a "(0 captured)" would make
  // it fail.
  EXPECT_NE(t.find("Axis casualties and losses:\n\t12,000 soldiers\n"), std::string::npos);
  EXPECT_NE(t.find("Allied casualties and losses:\n\t3,400 soldiers (1,500 captured)\n"),
            std::string::npos);
  // `rfind` from position 0 can match only at the very start, which makes this a "begins with"
  // check.
  EXPECT_EQ(t.rfind("Total Japanese casualties: <indent=14em>12,500</indent>\n", 0), 0u);
}

// Each tally stands on its own line under its own word, each side's from its own slot.
TEST_F(PanelTexts, StatisticsListEachLossUnderItsOwnWord) {
  Play();
  // Every value is different: the thousands give the side and the last digit the tally, so 2,004
  // can only be Allied air crew and any swap is visible.
  s->game.GroundCasualties = {1001, 2001};
  s->game.TankCasualties = {1002, 2002};
  s->game.AircraftCasualties = {1003, 2003};
  s->game.AircrewCasualties = {1004, 2004};
  s->game.ShipCasualties = {1005, 2005};
  s->game.SailorCasualties = {1006, 2006};
  // The total is printed from its own field, not added up: the six Axis tallies above would sum to
  // 6,021, while the text gives 1,007.
  s->game.TotalCasualties = {1007, 2007};
  EXPECT_EQ(ui().GetStatisticsText(),
            "Total Japanese casualties: <indent=14em>1,007</indent>\n"
            "Total Allied casualties: <indent=14em>2,007</indent>\n"
            "\n"
            "Axis casualties and losses:\n\t1,001 soldiers\n\t1,002 tanks\n\t1,003 aircraft\n"
            "\t1,004 air crew\n\t1,005 warships\n\t1,006 sailors\nTotal losses: 1,007 men\n"
            "\n"
            "Allied casualties and losses:\n\t2,001 soldiers\n\t2,002 tanks\n\t2,003 aircraft\n"
            "\t2,004 air crew\n\t2,005 warships\n\t2,006 sailors\nTotal losses: 2,007 men\n");
}

TEST_F(PanelTexts, TabLabelsMarkTabsWithUnitsAndInfoLinesFollowTheBase) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  // Without a land route the "Road connections" line is left out altogether.
  base->LandRoute.clear();
  // At this level the Allies still read the Axis mines as "Unknown" and get no list of Axis
  // forces.
  base->IntelLevel[Teams::ALLIED] = 60;
  AddDivision(base, Nations::US, 5000);
  ui().SelectBase(base);
  EXPECT_EQ(ui().GroundTabText->text, "Ground *");
  EXPECT_EQ(ui().AirTabText->text, "Air");
  EXPECT_EQ(ui().SeaTabText->text, "Sea");
  // A reference to the live text, not a copy: it follows the next `SelectBase`.
  const std::string& info = ui().InfoText->text;
  EXPECT_EQ(info.find("Road connections"), std::string::npos);
  EXPECT_NE(info.find("Axis mines: Unknown\n"), std::string::npos);
  EXPECT_EQ(info.find("Axis forces present"), std::string::npos);
  // Checks the end of the text. Were the text shorter than the expected tail, the unsigned
  // subtraction would wrap and `substr` would throw.
  EXPECT_EQ(info.substr(info.size() - std::string("Allied forces present:\n5,000 men").size()),
            "Allied forces present:\n5,000 men");
  // A land-locked base has no convoy and no mines lines; strength 0 reads None.
  base->LandLocked = true;
  for (Division* d : units().dvn)
    if (d && d->Location == base) d->Strength = 0;
  // Selecting the same base again rebuilds the text with the changed values.
  ui().SelectBase(base);
  EXPECT_EQ(ui().InfoText->text.find("convoy"), std::string::npos);
  EXPECT_EQ(ui().InfoText->text.find("mines"), std::string::npos);
  EXPECT_EQ(ui().InfoText->text.substr(ui().InfoText->text.size() - 4), "None");
  // Selecting nothing is allowed: it empties the information and takes the unit mark off the tab.
  ui().SelectBase(nullptr);
  EXPECT_EQ(ui().GroundTabText->text, "Ground");
  EXPECT_EQ(ui().InfoText->text, "");
}

TEST_F(PanelTexts, TabSwitchesShowTheirPanelsAndTintTheOthers) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  ui().SelectBase(base);
  // The order must match the `TAB_` numbers, since the index is compared with `ui().tab` below.
  const char* tabs[] = {"InfoTabButton", "GroundTabButton", "AirTabButton", "SeaTabButton"};
  // The colours are taken once, before any press. Each tint is measured against them, so a tab
  // left unchosen twice must still be at 0.5, not 0.25.
  std::array<Colour, 4> base4;
  for (int i = 0; i < 4; i++)
    base4[static_cast<size_t>(i)] = s->layout->Find<Image>(tabs[i])->color;
  for (int chosen = 3; chosen >= 0; chosen--) {
    SCOPED_TRACE(chosen);
    Press(tabs[chosen]);
    EXPECT_EQ(ui().tab, chosen);
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    EXPECT_EQ(shown("UnitListPanel"), chosen != UIManager::TAB_INFO);
    EXPECT_EQ(shown("InfoTextObject"), chosen == UIManager::TAB_INFO);
    EXPECT_EQ(shown("SelectButtons"), chosen != UIManager::TAB_INFO);
    // On the information tab the whole `SelectButtons` group is hidden, so the groups inside it
    // are not checked.
    if (chosen != UIManager::TAB_INFO) {
      // Only the chosen unit tab's own select buttons.
      EXPECT_EQ(shown("SelectGroundButtons"), chosen == UIManager::TAB_GROUND);
      EXPECT_EQ(shown("SelectAirButtons"), chosen == UIManager::TAB_AIR);
      EXPECT_EQ(shown("SelectSeaButtons"), chosen == UIManager::TAB_SEA);
    }
    for (int i = 0; i < 4; i++) {
      const Colour c = s->layout->Find<Image>(tabs[i])->color;
      const float k = i == chosen ? 1.0f : 0.5f;
      EXPECT_FLOAT_EQ(c.r, base4[static_cast<size_t>(i)].r * k) << tabs[i];
    }
  }
  // The loop ends on the information tab, so this checks that coming back from it shows the right
  // unit's buttons.
  Press("AirTabButton");
  EXPECT_TRUE(shown("SelectAirButtons"));
  EXPECT_FALSE(shown("SelectSeaButtons"));
}

// "January" to "December" for 1 to 12, nothing for any other number, in English whatever the
// selected language.
TEST(MonthNames, OneToTwelveInEnglishInEveryLanguage) {
  ResetAllStatics();
  for (const int language :
       {LocalisationManager::LANGUAGE_ENGLISH, LocalisationManager::LANGUAGE_SPANISH}) {
    SCOPED_TRACE(language);
    // The language has to be set before `FillTexts`, which loads the texts for it.
    LocalisationManager::SELECTED_LANGUAGE = language;
    FillTexts();
    EXPECT_EQ(UIManager::MonthNumberToText(1), "January");
    EXPECT_EQ(UIManager::MonthNumberToText(8), "August");
    EXPECT_EQ(UIManager::MonthNumberToText(12), "December");
    EXPECT_EQ(UIManager::MonthNumberToText(0), "");
    EXPECT_EQ(UIManager::MonthNumberToText(13), "");
  }
  // The loop leaves Spanish selected. This shows that the Spanish texts really were in place, so
  // the English names above did not come from a switch that failed.
  EXPECT_EQ(LocalisationManager::GetString(LocalisationManager::TEXT_AUGUST), "agosto");
  // The language is static and this test has no fixture to restore it; without the reset Spanish
  // would stay selected for later tests in the same process.
  ResetAllStatics();
}

}  // namespace
}  // namespace ironstrait::testing
