// The turn review: the interesting locations in registry order (filtered for a player who
// commands one nation or coalition), then the reinforcements page, then in a single-player
// game without a victor the intelligence page; the report text of a location page, the
// battle log that only a location page opens, and the arrows of the reviewed location.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/aar.h"
#include "platform/ui/rich_text.h"
#include "screen/map_camera.h"
#include "screen_fixture.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {
namespace {

class Review : public ScreenTest {
 protected:
  // A resolved first turn whose reports are replaced by empty ones, so that each test
  // chooses the interesting places; the review starts over.
  void OpenResolvedTurn() {
    Open();
    s->Frame();
    button("EndTurnButton")->onClick.Invoke();
    ASSERT_EQ(FramesUntilReview(), 2);
    for (size_t i = 0; i < s->game.LocationAAR.size(); i++)
      s->game.LocationAAR[i] = std::make_unique<AAR>(s->lman->location[i]);
    ui().ReviewIndex = -1;
  }
  AAR& Report(int i) { return *s->game.LocationAAR[static_cast<size_t>(i)]; }
  void MakeInteresting(int i, int nation = 2) {
    Report(i).Interesting = true;
    Report(i).NationInvolved[static_cast<size_t>(nation)] = true;
  }
  std::vector<int> Pages() {
    ui().ReviewNext();
    return PagesUntilNextTurn();
  }
};

TEST_F(Review, VisitsInterestingLocationsInOrderThenReinforcementsThenIntelligence) {
  OpenResolvedTurn();
  MakeInteresting(5);
  MakeInteresting(1);
  MakeInteresting(9);
  int starts = 0;
  s->game.Trace = [&](std::string_view step) { starts += step == "ClearOrders"; };
  EXPECT_EQ(Pages(), (std::vector<int>{1, 5, 9, UIManager::REVIEW_REINFORCEMENTS,
                                       UIManager::REVIEW_INTELLIGENCE}));
  // The turn's start ran for the intelligence page and again for the new turn.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
}

TEST_F(Review, NoInterestingLocationGoesStraightToReinforcements) {
  OpenResolvedTurn();
  ui().ReviewNext();
  EXPECT_EQ(ui().ReviewIndex, UIManager::REVIEW_REINFORCEMENTS);
  EXPECT_EQ(ui().SelectedText->text, "Reinforcements");
  s->Frame();
  EXPECT_FALSE(shown("ReplayButton"));
  EXPECT_FALSE(shown("LogButton"));
  EXPECT_TRUE(shown("ReviewNextButton"));
}

// A single player commanding the Allied coalition 1: a battle fought only by a nation outside
// it is skipped without AI battle reports and shown with them.
TEST_F(Review, CoalitionFilterSkipsOtherBattlesUnlessReportsAreOn) {
  const int outsider = Nations::COALITIONS[2][0];
  for (const bool reports : {false, true}) {
    SCOPED_TRACE(reports);
    SetUp();
    GameLogic::PlayerNation[0] = Nations::CoalitionCode(1);
    UIManager::SHOW_AI_BATTLE_REPORTS = reports;
    OpenResolvedTurn();
    MakeInteresting(2, outsider);
    MakeInteresting(4, Nations::COALITIONS[1][7]);  // the row's last column is a member
    const std::vector<int> expected =
        reports
            ? std::vector<int>{2, 4, UIManager::REVIEW_REINFORCEMENTS,
                               UIManager::REVIEW_INTELLIGENCE}
            : std::vector<int>{4, UIManager::REVIEW_REINFORCEMENTS, UIManager::REVIEW_INTELLIGENCE};
    EXPECT_EQ(Pages(), expected);
  }
}

TEST_F(Review, ReportTextListsHistoryOnceAndTheLossesThatMatter) {
  OpenResolvedTurn();
  AAR& r = Report(3);
  MakeInteresting(3);
  r.HistoryString = {"Bombers struck the airfield.", "The garrison held.",
                     "Bombers struck the airfield."};
  r.AddLoss(Teams::AXIS, 120, 3, 2, 0);
  r.UnitsDestroyed[Teams::AXIS] = "\tX\n";  // three characters: not shown
  r.UnitsDestroyed[Teams::ALLIED] = "\t2nd Marines\n";
  r.IndustryDamage = {1234567, 0};
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, 3);
  EXPECT_EQ(ui().SelectedText->text, s->lman->location[3]->Name);
  const std::string expected =
      "Bombers struck the airfield.\nThe garrison held.\n\n"
      "Axis losses:\n" +
      r.TeamLosses(Teams::AXIS) +
      "\n\n"
      "Allied units lost:\n\t2nd Marines\n\n\n"
      "Axis industry damage: 1,234,567\n";
  EXPECT_EQ(ui().AARText->text, expected);
  s->Frame();
  EXPECT_TRUE(shown("ReplayButton"));
  EXPECT_TRUE(shown("LogButton"));
}

// Names come from files (downloaded missions): one holding the markup's tags shows as written
// in the report, the log and the title, and changes nothing of what follows it.
TEST_F(Review, NamesHoldingTheMarkupsTagsShowAsWritten) {
  OpenResolvedTurn();
  const std::string name = "<u>Rabaul</u><indent=50%><line-height=0>";
  s->lman->location[3]->Name = name;
  AAR& r = Report(3);
  MakeInteresting(3);
  r.HistoryString = {"Bombers struck " + name + ".", "The garrison held."};
  r.UnitsDestroyed[Teams::ALLIED] = "\t" + name + " Marines\n";
  r.AddLogLine("Bombers struck " + name, AAR::CATEGORY_INIT);
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, 3);
  EXPECT_EQ(ui().SelectedText->text, name);
  EXPECT_FALSE(ui().SelectedText->richText);
  TextStyle style;
  style.fontSize = 10;
  const EstimatedTextMeasure measure;
  const TextLayout report = LayOutText(ui().AARText->text, style, 0, measure);
  ASSERT_GE(report.runs.size(), 2u);
  EXPECT_EQ(report.runs[0].text, "Bombers struck " + name + ".");
  for (const TextRun& run : report.runs) {
    EXPECT_FALSE(run.underline) << run.text;
    if (run.text == "The garrison held.") {
      EXPECT_FLOAT_EQ(run.x, 0);
    }
  }
  EXPECT_NE(StripMarkup(ui().AARText->text).find("\t" + name + " Marines"), std::string::npos);
  EXPECT_NE(StripMarkup(r.GetLog()).find("Bombers struck " + name + "."), std::string::npos);
}

// The industry lines of the reinforcements page by kind of game; damage above the score
// leaves a capacity of 0 and shows the score as the damage.
TEST_F(Review, ReinforcementsPageIndustryByKindOfGame) {
  OpenResolvedTurn();
  s->game.IndustryScore = {700, 900};
  s->game.IndustryDamage = {50, 1000};
  s->game.victory->AxisIndustry = 500;
  s->game.victory->AlliedIndustry = 600;
  struct Case {
    bool dynamic;
    std::string opening;
  };
  const Case cases[] = {
      {true,
       "Axis industrial capacity: 650 \n\t(500 off-map + 200 from territory - 50 damage)\n"
       "Allied industrial capacity: 0 \n\t(600 off-map + 300 accumulated - 900 damage)\n"},
      {false,
       "Axis industrial capacity: 650 \n\t(500 fixed - 50 damage)\n"
       "Allied industrial capacity: 0 \n\t(600 fixed - 900 damage)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dynamic);
    s->game.victory->DynamicIndustry = c.dynamic;
    ui().ShowReinforcements();
    EXPECT_EQ(ui().AARText->text.substr(0, c.opening.size()), c.opening);
    EXPECT_NE(ui().AARText->text.find("\nNew units available:\n"), std::string::npos);
    EXPECT_NE(ui().AARText->text.find("\n\nReinforcements:\n"), std::string::npos);
  }
}

// After a location page has brought the camera close in on its battle, the reinforcements
// page takes it back to the view the map opened with, and the next turn opens there. Places
// lying close together have a default zoom below the camera's fixed bounds (1), which the
// opening view shows at the nearest zoom it allows.
TEST_F(Review, TheReinforcementsPageGoesBackToTheOpeningView) {
  struct Case {
    const char* campaign;
    float defaultZoom;  // of the places
  };
  for (const Case c : {Case{"EntirePacific", 3}, Case{"LiberationDEI", 1}}) {
    SCOPED_TRACE(c.campaign);
    GameLogic::Campaign = c.campaign;
    Open();
    s->Frame();
    const MapCameraController& camera = *ui().MapCameraControl;
    ASSERT_FLOAT_EQ(camera.DefaultZoomLevel, c.defaultZoom);
    const Vector3 opening = camera.Owner()->LocalPosition;
    const float openingZoom = camera.ZoomLevel;
    ASSERT_FLOAT_EQ(openingZoom, std::max(c.defaultZoom, 2.0f));
    button("EndTurnButton")->onClick.Invoke();
    ASSERT_GT(FramesUntilReview(), 0);
    for (size_t i = 0; i < s->game.LocationAAR.size(); i++)
      s->game.LocationAAR[i] = std::make_unique<AAR>(s->lman->location[i]);
    ui().ReviewIndex = -1;
    // A battle far from the middle of the map: its page moves the camera away.
    size_t far = 0;
    float farthest = -1;
    for (size_t i = 0; i < s->lman->location.size(); i++) {
      const Vector3 p = s->lman->location[i]->Owner()->WorldPosition();
      const float d = std::fabs(p.x - opening.x) + std::fabs(p.y - opening.y);
      if (d > farthest) farthest = d, far = i;
    }
    MakeInteresting(static_cast<int>(far));
    ui().ReviewNext();
    ASSERT_EQ(ui().ReviewIndex, static_cast<int>(far));
    for (int f = 0; f < 30; f++) s->Frame();
    const Vector3 battle = camera.Owner()->LocalPosition;
    ASSERT_GT(std::fabs(battle.x - opening.x) + std::fabs(battle.y - opening.y), 1);
    ui().ReviewNext();
    ASSERT_EQ(ui().ReviewIndex, UIManager::REVIEW_REINFORCEMENTS);
    for (int f = 0; f < 30; f++) s->Frame();
    for (const char* when : {"on the reinforcements page", "in the next turn"}) {
      SCOPED_TRACE(when);
      EXPECT_NEAR(camera.Owner()->LocalPosition.x, opening.x, 1e-4f);
      EXPECT_NEAR(camera.Owner()->LocalPosition.y, opening.y, 1e-4f);
      EXPECT_FLOAT_EQ(camera.ZoomLevel, openingZoom);
      PagesUntilNextTurn();
      for (int f = 0; f < 30; f++) s->Frame();
    }
  }
}

// The battle log opens only on a location page; on the reinforcement and intelligence pages
// (negative review positions) and outside the review it does nothing. Closing it clears it
// and gives the map camera back.
TEST_F(Review, BattleLogOnlyOnALocationPage) {
  OpenResolvedTurn();
  MakeInteresting(3);
  Report(3).AddLogLine("Two squadrons met over the strait", AAR::CATEGORY_CAP);
  ui().ReviewNext();
  ui().ShowLog();
  EXPECT_TRUE(shown("LogWindowObject"));
  EXPECT_FALSE(ui().MapCameraControlEnabled);
  EXPECT_EQ(ui().LogWindow->LogTitle->text, s->lman->location[3]->Name);
  EXPECT_EQ(ui().LogWindow->LogText->text, Report(3).GetLog());
  button("LogCloseButton")->onClick.Invoke();
  EXPECT_FALSE(shown("LogWindowObject"));
  EXPECT_TRUE(ui().MapCameraControlEnabled);
  EXPECT_EQ(ui().LogWindow->LogTitle->text, "");
  EXPECT_EQ(ui().LogWindow->LogText->text, "");

  for (const int page : {UIManager::REVIEW_REINFORCEMENTS, UIManager::REVIEW_INTELLIGENCE}) {
    SCOPED_TRACE(page);
    ui().ReviewIndex = page;
    ui().ShowLog();
    EXPECT_FALSE(shown("LogWindowObject"));
    EXPECT_TRUE(ui().MapCameraControlEnabled);
  }
  PagesUntilNextTurn();
  ui().ReviewIndex = 3;
  ui().ShowLog();
  EXPECT_FALSE(shown("LogWindowObject"));
}

// The review's controls stand where the turn's do: "Back" gives way to them for the review,
// and the menu control beside them stays; after the review "Back" is there again.
TEST_F(Review, TheReviewsControlsTakeThePlaceOfBack) {
  OpenResolvedTurn();
  MakeInteresting(3);
  ui().ReviewNext();
  s->Frame();
  EXPECT_TRUE(shown("ReviewNextButton"));
  EXPECT_TRUE(shown("ReplayButton"));
  EXPECT_FALSE(shown("DeselectButton"));
  EXPECT_TRUE(shown("MenuButton"));
  PagesUntilNextTurn();
  s->Frame();
  EXPECT_TRUE(shown("DeselectButton"));
  EXPECT_FALSE(shown("ReviewNextButton"));
}

// Each location page shows the arrows of the moves into it and hides the others.
TEST_F(Review, LocationPageShowsOnlyTheMovesIntoIt) {
  OpenResolvedTurn();
  // Two recorded moves (as the table holds them after resolution): one into location 3,
  // one elsewhere, each ended where its target was.
  Order* into = nullptr;
  Order* elsewhere = nullptr;
  for (Division* d : s->uman->dvn) {
    if (!d || !d->Exists || !d->Location || d->Team != 1) continue;
    for (Location* to : s->lman->location) {
      if (to == d->Location) continue;
      if (!s->game.AddOrder(d, to, Order::ORDER_MOVE_GROUND).Success || !d->Order) continue;
      if (!into) {
        into = d->Order;
      } else if (to != into->Location) {
        elsewhere = d->Order;
      }
      break;
    }
    if (into && elsewhere) break;
  }
  ASSERT_TRUE(into && elsewhere);
  const int target = into->Location->LocationManagerIndex;
  MakeInteresting(target);
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, target);
  auto shownArrows = [](const Order* o) {
    int n = 0;
    for (const OrderArrowEntity* a : o->UIArrow) n += a->gObj->ActiveSelf();
    return n;
  };
  EXPECT_GT(shownArrows(into), 0);
  EXPECT_EQ(shownArrows(elsewhere), 0);
}

}  // namespace
}  // namespace ironstrait::testing
