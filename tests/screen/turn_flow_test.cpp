// The game screen carries a campaign through its turns: the first frame opens the game by the
// surprise-attack rules, the end-turn control (with or without the confirmation) waits one
// drawn frame before the turn resolves, the review hands over to the next turn, and a
// hot-seat game passes between two players without showing the other's arrows. A game played
// from the screen is the game the headless session plays with the screen's options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/save_file.h"
#include "harness/game_digest.h"
#include "platform/files.h"
#include "platform/random.h"
#include "screen_fixture.h"
#include "session/game_session.h"
#include "support/scratch_folder.h"
#include "support/unreadable_dates.h"
#include "world/division.h"
#include "world/teams.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {
namespace {

using TurnFlow = ScreenTest;

// Who holds the surprise decides how the first frame opens a single-player campaign: the
// computer's surprise ends the turn at once, the player's keeps the enemy computer from
// planning the first turn (the friendly computer still plans), a hot-seat game ignores it.
TEST_F(TurnFlow, FirstFrameFollowsTheSurpriseAttack) {
  struct Case {
    const char* what;
    int surprise;
    int players;
    int nation;         // the single player's nation, -1 the whole team
    bool endsAtOnce;    // the turn ends on the first frame
    int enemyPlans;     // enemy computer plannings on the first frame
    int friendlyPlans;  // friendly computer plannings on the first frame
  };
  const Case cases[] = {
      {"no surprise", -1, 1, -1, false, 2, 0},
      {"computer has it", Teams::AXIS, 1, -1, true, 1, 0},
      {"player has it", Teams::ALLIED, 1, -1, false, 0, 0},
      {"player has it, commanding one nation", Teams::ALLIED, 1, 2, false, 0, 2},
      {"hot seat ignores it", Teams::AXIS, 2, -1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameLogic::PlayerCount = c.players;
    GameLogic::PlayerNation[0] = c.nation;
    if (c.players == 2) GameLogic::PlayerTeam = {1, 0};
    int enemy = 0, friendly = 0;
    Open([&](GameScreenScene& g) {
      g.game.victory->SurpriseAttack = c.surprise;
      g.game.Trace = [&](std::string_view step) {
        enemy += step == "CalculateAIOrders";
        friendly += step == "CalculateFriendlyAIOrders";
      };
    });
    s->Frame();
    EXPECT_TRUE(ui().GameStarted);
    EXPECT_EQ(enemy, c.enemyPlans);
    EXPECT_EQ(friendly, c.friendlyPlans);
    if (c.endsAtOnce) {
      // The frame that asked for the end shows the wait; the player gave nothing.
      EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
      EXPECT_EQ(ui().SelectedText->text, "Resolving combat...");
      EXPECT_EQ(OrdersOfTeam(Teams::ALLIED), 0);
      EXPECT_EQ(FramesUntilReview(), 1);
    } else {
      EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
      EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
      EXPECT_TRUE(shown("EndTurnButton"));
    }
  }
}

// Clicking end turn waits exactly one frame; with the confirmation only its confirm control
// ends the turn, and its cancel control changes nothing.
TEST_F(TurnFlow, EndTurnWaitsOneFrameWithOrWithoutConfirmation) {
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    SetUp();
    UIManager::END_TURN_CONFIRMATION = confirm;
    Open();
    s->Frame();
    const Date before = s->game.date;
    button("EndTurnButton")->onClick.Invoke();
    if (confirm) {
      EXPECT_TRUE(shown("EndTurnConfirmation"));
      EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
      button("CancelEndTurnButton")->onClick.Invoke();
      EXPECT_FALSE(shown("EndTurnConfirmation"));
      s->Frame();
      EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
      EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
      button("EndTurnButton")->onClick.Invoke();
      button("ConfirmEndTurnButton")->onClick.Invoke();
      EXPECT_FALSE(shown("EndTurnConfirmation"));
    }
    EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
    EXPECT_EQ(ui().SelectedText->text, "Resolving combat...");
    EXPECT_FALSE(shown("EndTurnButton"));
    // Asked between frames: the coming frame is drawn with the wait, then the turn resolves.
    s->Frame();
    EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
    EXPECT_EQ(s->game.date, before);
    s->Frame();
    EXPECT_EQ(ui().EndTurnRoutineStep(), -1);
    EXPECT_NE(s->game.date, before);
    EXPECT_EQ(ui().mode, UIManager::MODE_REVIEW);
    EXPECT_TRUE(shown("ReviewNextButton"));
    EXPECT_FALSE(shown("EndTurnButton"));
  }
}

// A campaign played by the screen for three turns: each review ends in a new turn with the
// end-turn control back, the game saved alert, and the date moving on.
TEST_F(TurnFlow, SeveralTurnsPlayThroughTheReview) {
  // A campaign the computer cannot win in three turns against a player who gives no orders.
  GameLogic::Campaign = "Philippines";
  Open();
  s->Frame();
  for (int turn = 0; turn < 3; turn++) {
    SCOPED_TRACE(turn);
    const Date before = s->game.date;
    button("EndTurnButton")->onClick.Invoke();
    ASSERT_EQ(FramesUntilReview(), 2);
    PagesUntilNextTurn();
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    EXPECT_LT(before, s->game.date);
    EXPECT_TRUE(shown("EndTurnButton")) << "victor " << s->game.victor;
    EXPECT_FALSE(shown("AARObject"));
    FramesUntilSaveTold();
    EXPECT_EQ(ui().Alerts.back(), "Game saved.");
    s->Frame();
  }
}

// Hot seat: each hand-over names the next player's team, hides the other side's arrows and
// shows the own side's again; the turn resolves once, after both have played.
TEST_F(TurnFlow, HotSeatPassesBetweenPlayersWithoutShowingTheOthersArrows) {
  GameLogic::PlayerCount = 2;
  GameLogic::PlayerTeam = {1, 0};
  Open();
  s->Frame();
  EXPECT_EQ(ui().Team, 1);
  EXPECT_EQ(ui().ActivePlayer, 0);
  EXPECT_TRUE(shown("HotseatPopupObject"));
  EXPECT_EQ(ui().HotseatPopup->Text->text, Teams::GetDescriptor(1) + " player's turn");
  button("HotseatPopupClose")->onClick.Invoke();

  // Each player moves one division to a neighbouring place.
  auto orderOne = [&](int team) -> Order* {
    for (Division* d : s->uman->dvn) {
      if (!d || !d->Exists || d->Team != team || !d->Location) continue;
      for (Location* to : s->lman->location) {
        if (to == d->Location) continue;
        if (s->game.AddOrder(d, to, Order::ORDER_MOVE_GROUND).Success && d->Order &&
            !d->Order->UIArrow.empty())
          return d->Order;
      }
    }
    return nullptr;
  };
  auto arrowsShown = [](const Order* o) {
    int n = 0;
    for (const OrderArrowEntity* a : o->UIArrow) n += a->gObj->ActiveSelf();
    return n;
  };
  Order* allied = orderOne(1);
  ASSERT_NE(allied, nullptr);
  EXPECT_GT(arrowsShown(allied), 0);

  button("EndTurnButton")->onClick.Invoke();
  EXPECT_EQ(ui().EndTurnRoutineStep(), 0);  // the turn waits for the second player
  EXPECT_EQ(ui().Team, 0);
  EXPECT_EQ(ui().OtherTeam, 1);
  EXPECT_EQ(ui().ActivePlayer, 1);
  EXPECT_EQ(ui().HotseatPopup->Text->text, Teams::GetDescriptor(0) + " player's turn");
  EXPECT_TRUE(shown("HotseatPopupObject"));
  EXPECT_EQ(arrowsShown(allied), 0);
  s->Frame();
  EXPECT_EQ(arrowsShown(allied), 0);

  Order* axis = orderOne(0);
  ASSERT_NE(axis, nullptr);
  EXPECT_GT(arrowsShown(axis), 0);
  EXPECT_EQ(arrowsShown(allied), 0);

  button("EndTurnButton")->onClick.Invoke();
  EXPECT_EQ(ui().ActivePlayer, 0);
  EXPECT_EQ(ui().EndTurnRoutineStep(), 1);
  ASSERT_EQ(FramesUntilReview(), 2);
  const std::vector<int> pages = PagesUntilNextTurn();
  // No intelligence page in a hot-seat game.
  EXPECT_EQ(pages.back(), UIManager::REVIEW_REINFORCEMENTS);
  // The next turn opens for the first player again, with the popup.
  EXPECT_EQ(ui().Team, 1);
  EXPECT_EQ(ui().ActivePlayer, 0);
  EXPECT_TRUE(shown("HotseatPopupObject"));
  for (const auto& a : ui().OrderArrow) EXPECT_FALSE(a->gObj->ActiveSelf() && a->Inactive);
}

// No control or key ends a turn while one is resolved or reviewed (the end-turn key makes the
// same call as the control): the request is ignored until the next turn's orders.
TEST_F(TurnFlow, NoTurnEndsDuringTheWaitOrTheReview) {
  Open();
  s->Frame();
  button("EndTurnButton")->onClick.Invoke();
  ui().ConfirmEndTurn();  // during the wait
  ASSERT_EQ(FramesUntilReview(), 2);
  const int turn = s->game.TurnNumber;
  ui().ConfirmEndTurn();  // during the review
  for (int frame = 0; frame < 3; frame++) s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_REVIEW);
  EXPECT_EQ(ui().EndTurnRoutineStep(), -1);
  EXPECT_EQ(ui().ActivePlayer, 0);
  EXPECT_EQ(s->game.TurnNumber, turn);
  PagesUntilNextTurn();
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  EXPECT_EQ(s->game.TurnNumber, turn);
  EXPECT_TRUE(shown("EndTurnButton"));
}

// A victory: the panel shows after the review, the end-turn control stays hidden and no
// save alert comes; playing on brings them back and the next turn is saved again.
TEST_F(TurnFlow, VictoryAndPlayingOn) {
  Open();
  s->Frame();
  // The victor is known before the turn resolves, as when the resolution finds one: that turn
  // is not saved. (Set during the review, it would come after the turn's save had begun.)
  s->game.victor = Teams::ALLIED;
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  const size_t alerts = ui().Alerts.size();
  PagesUntilNextTurn();
  EXPECT_FALSE(s->game.SaveUntold());
  EXPECT_TRUE(shown("VictoryPanel"));
  EXPECT_EQ(ui().VictoryText->text, "Allied Victory");
  EXPECT_TRUE(ui().GameOver);
  EXPECT_FALSE(shown("EndTurnButton"));
  EXPECT_EQ(ui().Alerts.size(), alerts);

  button("ContinueButton")->onClick.Invoke();
  EXPECT_EQ(s->game.victor, -2);
  EXPECT_FALSE(ui().GameOver);
  EXPECT_FALSE(shown("VictoryPanel"));
  EXPECT_TRUE(shown("EndTurnButton"));
  s->Frame();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  const std::vector<int> pages = PagesUntilNextTurn();
  EXPECT_EQ(pages.back(), UIManager::REVIEW_REINFORCEMENTS);  // no intelligence after a victory
  FramesUntilSaveTold();
  EXPECT_EQ(ui().Alerts.back(), "Game saved.");
}

// The repeat-orders control flips the switch the turn engine reads, with its picture and an
// alert; the quit control calls the program's exit.
TEST_F(TurnFlow, RepeatOrdersAndQuitControls) {
  Open();
  s->Frame();
  button("RepeatButtonObject")->onClick.Invoke();
  EXPECT_TRUE(ui().RepeatOrders);
  EXPECT_EQ(ui().RepeatButtonImage->sprite, ui().RepeatSprite);
  EXPECT_EQ(ui().AlertText->text, "Auto-repeat orders ON");
  button("RepeatButtonObject")->onClick.Invoke();
  EXPECT_FALSE(ui().RepeatOrders);
  EXPECT_EQ(ui().RepeatButtonImage->sprite, ui().NoRepeatSprite);
  EXPECT_EQ(ui().AlertText->text, "Auto-repeat orders OFF");
  int quits = 0;
  ui().OnReturnToMenu = [&] { quits++; };
  button("MenuButton")->onClick.Invoke();
  EXPECT_EQ(quits, 1);
}

// The first division of `team` that can move somewhere gets a move to the first place it
// may reach, in registry order, so that two equal games get the same order.
bool OrderOneMove(GameLogic& g, UnitManager& units, LocationManager& places, int team) {
  for (Division* d : units.dvn) {
    if (!d || !d->Exists || d->Team != team || !d->Location) continue;
    for (Location* to : places.location)
      if (to != d->Location && g.AddOrder(d, to, Order::ORDER_MOVE_GROUND).Success) return true;
  }
  return false;
}

// The screen steps its turns through the session's flow: from the same seed, with the same
// orders, three turns played on the screen through every review page (replays included) and
// three turns of the headless session with the screen's options reach the same game, whoever
// holds the surprise and in a hot-seat game.
TEST_F(TurnFlow, TheScreenPlaysTheGameTheHeadlessSessionPlays) {
  struct Case {
    const char* what;
    int surprise;
    int players;
  };
  const Case cases[] = {
      {"no surprise", -1, 1},
      {"computer has it", Teams::AXIS, 1},
      {"player has it", Teams::ALLIED, 1},
      {"hot seat", Teams::AXIS, 2},
  };
  constexpr int TURNS = 3;
  constexpr uint64_t SEED = 31;
  auto settings = [](const Case& c) {
    GameLogic::Campaign = "CoralSea";
    GameLogic::PlayerCount = c.players;
    if (c.players == 2) GameLogic::PlayerTeam = {1, 0};
    Random::Seed(SEED);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    settings(c);
    Open([&](GameScreenScene& g) { g.game.victory->SurpriseAttack = c.surprise; });
    s->Frame();
    // Through the resolution and every page of the review (skipping each replay) to the
    // next turn's orders.
    auto reviewTurn = [&] {
      ASSERT_GT(FramesUntilReview(), 0);
      for (int frame = 0; frame < 400 && ui().mode == UIManager::MODE_REVIEW; frame++) {
        button(shown("AARSkipButton") ? "AARSkipButton" : "ReviewNextButton")->onClick.Invoke();
        s->Frame();
      }
      ASSERT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    };
    // The computer's surprise turn resolves before the player gives orders.
    if (ui().EndTurnRoutineStep() == 1) reviewTurn();
    for (int t = 0; t < TURNS; t++) {
      // Every player gives one order and ends the turn.
      for (int player = 0; player < c.players; player++) {
        button("HotseatPopupClose")->onClick.Invoke();
        EXPECT_TRUE(OrderOneMove(s->game, *s->uman, *s->lman, ui().Team));
        button("EndTurnButton")->onClick.Invoke();
      }
      reviewTurn();
    }
    const uint64_t onScreen = GameDigest(s->game);
    const int turnNumber = s->game.TurnNumber;
    s.reset();

    ResetAllStatics();
    settings(c);
    GameSession headless;
    headless.Flow().options.SupersededOpening = true;
    ASSERT_TRUE(headless.StartCampaign(GameLogic::Campaign).Ok);
    headless.game.victory->SurpriseAttack = c.surprise;
    headless.StepUntilOrders();
    for (int t = 0; t < TURNS; t++) {
      for (int player = 0; player < c.players; player++) {
        EXPECT_TRUE(
            OrderOneMove(headless.game, *headless.uman, *headless.lman, headless.screen.Team));
        headless.EndTurn();
      }
      headless.StepUntilOrders();
    }
    EXPECT_EQ(headless.game.TurnNumber, turnNumber);
    EXPECT_EQ(GameDigest(headless.game), onScreen);
  }
}

}  // namespace
}  // namespace ironstrait::testing

namespace ironstrait::testing {
namespace {

// A saved game is loaded on the first frame, not at creation; a file that cannot be loaded
// says why and leaves the screen instead of opening an empty game.
TEST_F(ScreenTest, UnreadableSaveLeavesTheScreenWithTheReason) {
  GameLogic::NewGame = false;
  GameLogic::LoadFile = "/nonexistent/DRV_savefile0.txt";
  Open();
  int leaves = 0;
  ui().OnReturnToMenu = [&] { leaves++; };
  EXPECT_EQ(leaves, 0);
  s->Frame();
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(ui().AlertText->text.empty());
  EXPECT_TRUE(shown("AlertText"));
  s->Frame();
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
}

// A mission whose Date does not read is not played from some other day: the screen names Date
// and the text, and leaves.
TEST_F(ScreenTest, AMissionWhoseDateDoesNotReadLeavesTheScreenNamingIt) {
  Log::Enabled = false;
  GameLogic::Campaign = "Philippines";
  Open();
  s->Frame();
  SaveFile f = BuildSaveFile(s->game, Date::Make(1999, 12, 31));
  s.reset();
  f.CustomMission = true;
  const ScratchFolder folder("ironstrait-undated");
  const std::string file = folder.File("undated.dvm");
  for (const char* date : UNREADABLE_DATES) {
    SCOPED_TRACE(date);
    f.Date = date;
    ASSERT_TRUE(Files::WriteAllText(file, SaveFileToText(f)));
    ResetGameState();
    GameLogic::NewGame = false;
    GameLogic::LoadFile = file;
    Open();
    int leaves = 0;
    ui().OnReturnToMenu = [&] { leaves++; };
    s->Frame();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(ui().AlertText->text, file + ": " + DateRefusal(date));
    EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
  }
}

}  // namespace
}  // namespace ironstrait::testing
