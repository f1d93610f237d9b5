// The game session's flow by frames: a start waits for the first frame, a turn takes the
// end-of-turn wait and the review, a held review waits for the screen, a computer with the
// surprise ends its first turn at once, and a game played by frames is the game the engine's
// calls in the same order make. A refused start leaves no game to step, and the
// presentation's random stream never changes the game. The turn flow it shares with the
// screen: a hot-seat turn passes to the second player before it ends, no turn ends while one
// is resolved or reviewed, the intelligence page's opening comes only in a single-player game
// nobody has won, and the screen's options add the superseded first opening and the wait for
// a drawn frame.
#include "session/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/game_digest.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;
using Phase = GameSession::Phase;

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ironstrait-session-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    Prepare();
  }
  void TearDown() override {
    games_.clear();
    ResetAllStatics();
    fs::remove_all(folder_);
  }
  // A fresh run: every static reset, the texts loaded, the saves in the test's own folder.
  void Prepare(uint64_t seed = 5) {
    games_.clear();
    ResetAllStatics();
    texts_.SetLanguage();
    Log::Enabled = false;
    Files::SetDataFolder(folder_.string());
    Random::Seed(seed);
  }
  GameSession& Fresh() {
    games_.push_back(std::make_unique<GameSession>());
    return *games_.back();
  }

 private:
  fs::path folder_;
  LocalisationManager texts_;
  std::vector<std::unique_ptr<GameSession>> games_;
};

TEST_F(SessionTest, ATurnIsTheEndTurnWaitThenTheReviewThenTheNextTurnsOrders) {
  GameSession& s = Fresh();
  EXPECT_EQ(s.CurrentPhase(), Phase::NoGame);
  ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
  // Set up, but no turn opens before the first frame.
  EXPECT_EQ(s.CurrentPhase(), Phase::FirstFrame);
  EXPECT_EQ(s.game.OrderTableCount(), 0);
  s.EndTurn();  // nothing to end yet
  EXPECT_EQ(s.CurrentPhase(), Phase::FirstFrame);

  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.game.TurnNumber, 0);
  const Date first = s.game.date;

  s.scene.Step();  // the player thinks: nothing moves
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.game.TurnNumber, 0);

  s.EndTurn();
  EXPECT_EQ(s.CurrentPhase(), Phase::EndTurnWait);
  EXPECT_EQ(s.game.TurnNumber, 0);
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Review);
  EXPECT_EQ(s.game.TurnNumber, 1);
  EXPECT_NE(s.game.date, first);
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.game.TurnNumber, 1);

  // PlayTurn is the same: the wait, the review, the next turn's orders.
  const long long before = s.scene.FrameCount();
  s.PlayTurn();
  EXPECT_EQ(s.scene.FrameCount() - before, 2);
  EXPECT_EQ(s.game.TurnNumber, 2);
}

TEST_F(SessionTest, AHeldReviewWaitsForTheScreen) {
  GameSession& s = Fresh();
  ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
  s.HoldReview = true;
  s.StepUntilOrders();
  s.EndTurn();
  for (int frame = 0; frame < 5; frame++) s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Review);
  EXPECT_EQ(s.game.TurnNumber, 1);
  s.FinishReview();
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  // The next review waits again.
  s.EndTurn();
  s.scene.Step();
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Review);
}

TEST_F(SessionTest, AComputerWithTheSurpriseEndsItsFirstTurnAtOnce) {
  GameSession& s = Fresh();
  ASSERT_TRUE(s.StartCampaign("ABDACOM").Ok);
  ASSERT_NE(s.game.victory, nullptr);
  ASSERT_EQ(s.game.victory->SurpriseAttack, 0);
  ASSERT_EQ(GameSettings::PlayerTeam[0], 1);
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::EndTurnWait);
  EXPECT_EQ(s.StepUntilOrders(), 2);
  EXPECT_EQ(s.game.TurnNumber, 1);
}

TEST_F(SessionTest, ARefusedStartLeavesNoGameToStep) {
  GameSession& s = Fresh();
  EXPECT_FALSE(s.StartCampaign("NoSuchCampaign").Ok);
  EXPECT_EQ(s.CurrentPhase(), Phase::NoGame);
  EXPECT_EQ(s.StepUntilOrders(), 0);
  EXPECT_FALSE(s.StartFile((fs::temp_directory_path() / "no-such-save.txt").string()).Ok);
  EXPECT_EQ(s.CurrentPhase(), Phase::NoGame);
}

TEST_F(SessionTest, TheCameraStartsAtHomeOverTheMap) {
  GameSession& s = Fresh();
  ASSERT_TRUE(s.StartCampaign("CoralSea").Ok);
  const MapCameraHome& c = s.screen.MapCamera;
  EXPECT_GE(c.ZoomLevel, MapCameraHome::MIN_ZOOM);
  EXPECT_LE(c.ZoomLevel, MapCameraHome::MAX_ZOOM);
  EXPECT_EQ(c.DefaultPosition.z, -5);
  EXPECT_EQ(c.Position.x, c.DefaultPosition.x);
  EXPECT_EQ(c.Position.y, c.DefaultPosition.y);
}

// The frames add nothing of their own: three turns by frames leave the game that the
// engine's own calls, in the order the flow makes them, leave.
TEST_F(SessionTest, PlayingByFramesIsPlayingTheEngineDirectly) {
  for (const std::string key : {"Philippines", "ABDACOM"}) {
    SCOPED_TRACE(key);
    Prepare(9);
    GameSession& framed = Fresh();
    ASSERT_TRUE(framed.StartCampaign(key).Ok);
    framed.StepUntilOrders();
    for (int t = 0; t < 3; t++) framed.PlayTurn();
    const uint64_t byFrames = GameDigest(framed.game);

    Prepare(9);
    GameSession& direct = Fresh();
    ASSERT_TRUE(direct.StartCampaign(key).Ok);
    GameLogic& g = direct.game;
    const bool computerSurprise = g.victory->SurpriseAttack == 0;
    auto endTurn = [&g] {
      g.EndTurn();
      if (g.victor < 0) g.StartTurn(true, false);
      g.StartTurn(false, false);
    };
    g.StartTurn(false, computerSurprise);
    g.UpdateSupplyLines(false);
    if (computerSurprise) endTurn();
    for (int t = 0; t < 3; t++) endTurn();
    EXPECT_EQ(GameDigest(g), byFrames);
  }
}

TEST_F(SessionTest, ASandboxStartsFromTheSandboxSettings) {
  GameSession& s = Fresh();
  SandboxManager::StartYear = 1943;
  ASSERT_TRUE(s.StartSandbox("AsiaSandbox").Ok);
  EXPECT_TRUE(SandboxManager::SandboxEnabled);
  s.StepUntilOrders();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.game.date.Year, 1943);
}

// What the screen does with its own stream, every frame and between frames, leaves the
// game as it plays without it.
TEST_F(SessionTest, ThePresentationStreamLeavesTheDigestUnchanged) {
  class Effects : public Component {
   public:
    int drawn = 0;
    void Update() override {
      PresentationRandom::Range(0, 100);
      PresentationRandom::Value();
      drawn += 2;
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Effects>(*this); }
  };
  std::vector<uint64_t> digests;
  for (const bool watching : {false, true}) {
    SCOPED_TRACE(watching);
    Prepare(21);
    GameSession& s = Fresh();
    Effects* effects = watching ? s.scene.Create("Effects")->AddComponent<Effects>() : nullptr;
    ASSERT_TRUE(s.StartCampaign("CoralSea").Ok);
    if (watching) PresentationRandom::Seed(99);
    s.StepUntilOrders();
    for (int t = 0; t < 3; t++) {
      if (watching)
        for (int k = 0; k < 10; k++) PresentationRandom::NextRaw();
      s.PlayTurn();
    }
    if (watching) {
      EXPECT_GT(effects->drawn, 0);
    }
    digests.push_back(GameDigest(s.game));
  }
  EXPECT_EQ(digests[0], digests[1]);
}

TEST_F(SessionTest, AHotSeatTurnPassesToTheSecondPlayerBeforeItEnds) {
  GameSettings::PlayerCount = 2;
  GameSettings::PlayerTeam = {1, 0};
  GameSession& s = Fresh();
  ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
  s.StepUntilOrders();
  EXPECT_EQ(s.Flow().ActivePlayer(), 0);
  EXPECT_EQ(s.screen.Team, 1);

  s.EndTurn();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.Flow().ActivePlayer(), 1);
  EXPECT_EQ(s.screen.Team, 0);
  EXPECT_EQ(s.screen.OtherTeam, 1);
  EXPECT_EQ(s.game.TurnNumber, 0);

  s.EndTurn();
  EXPECT_EQ(s.CurrentPhase(), Phase::EndTurnWait);
  s.StepUntilOrders();
  EXPECT_EQ(s.game.TurnNumber, 1);
  // The next turn opens for the first player.
  EXPECT_EQ(s.Flow().ActivePlayer(), 0);
  EXPECT_EQ(s.screen.Team, 1);
  // PlayTurn ends it for both.
  s.PlayTurn();
  EXPECT_EQ(s.game.TurnNumber, 2);
}

TEST_F(SessionTest, NoTurnEndsWhileOneIsResolvedOrReviewed) {
  GameSession& s = Fresh();
  ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
  s.HoldReview = true;
  s.StepUntilOrders();
  s.EndTurn();
  s.EndTurn();  // during the wait
  EXPECT_EQ(s.Flow().EndTurnRoutineStep(), 1);
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Review);
  EXPECT_EQ(s.Flow().EndTurnRoutineStep(), -1);
  s.EndTurn();  // during the review
  for (int frame = 0; frame < 3; frame++) s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Review);
  EXPECT_EQ(s.game.TurnNumber, 1);
  s.FinishReview();
  s.scene.Step();
  EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
  EXPECT_EQ(s.game.TurnNumber, 1);
}

// The end of the review opens the turn once more for the intelligence page only in a
// single-player game that nobody has won, not after a victory and not in one played on.
TEST_F(SessionTest, TheIntelligenceOpeningComesOnlyInASinglePlayerGameNobodyHasWon) {
  struct Case {
    const char* what;
    int players;
    int victor;
    int openings;
  };
  const Case cases[] = {
      {"single player", 1, -1, 2},
      {"after a victory", 1, Teams::AXIS, 1},
      {"played on after a victory", 1, -2, 1},
      {"hot seat", 2, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    GameSettings::PlayerCount = c.players;
    if (c.players == 2) GameSettings::PlayerTeam = {1, 0};
    GameSession& s = Fresh();
    ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
    s.HoldReview = true;
    s.StepUntilOrders();
    for (int player = 0; player < c.players; player++) s.EndTurn();
    s.scene.Step();
    ASSERT_EQ(s.CurrentPhase(), Phase::Review);
    s.game.victor = c.victor;
    EXPECT_EQ(s.Flow().IntelligenceTurnDue(), c.openings == 2);
    int openings = 0;
    s.game.Trace = [&](std::string_view step) { openings += step == "ClearOrders"; };
    s.FinishReview();
    s.scene.Step();
    EXPECT_EQ(s.CurrentPhase(), Phase::Orders);
    EXPECT_EQ(openings, c.openings);
  }
}

// The screen's way of opening a new game makes the first opening that the turn the player
// sees supersedes; the computer's surprise has only the one opening either way.
TEST_F(SessionTest, TheSupersededOpeningIsTheScreensOption) {
  struct Case {
    int surprise;
    bool superseded;
    int openings;
  };
  const Case cases[] = {{-1, false, 1},
                        {-1, true, 2},
                        {Teams::AXIS, false, 1},
                        {Teams::AXIS, true, 1},
                        {Teams::ALLIED, false, 1},
                        {Teams::ALLIED, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.surprise) + (c.superseded ? " superseded" : ""));
    Prepare();
    GameSession& s = Fresh();
    s.Flow().options.SupersededOpening = c.superseded;
    ASSERT_TRUE(s.StartCampaign("Philippines").Ok);
    s.game.victory->SurpriseAttack = c.surprise;
    int openings = 0, enemyPlans = 0;
    s.game.Trace = [&](std::string_view step) {
      openings += step == "ClearOrders";
      enemyPlans += step == "CalculateAIOrders";
    };
    s.scene.Step();
    EXPECT_EQ(openings, c.openings);
    // The player's surprise: the enemy computer plans in neither opening.
    if (c.surprise == Teams::ALLIED) {
      EXPECT_EQ(enemyPlans, 0);
    }
    EXPECT_EQ(s.CurrentPhase(), c.surprise == Teams::AXIS ? Phase::EndTurnWait : Phase::Orders);
  }
}

// With the screen's wait, a turn end asked between frames resolves after the coming frame
// has been drawn; one asked during a frame's work (the computer's surprise) after that frame.
TEST_F(SessionTest, TheScreensWaitLetsTheComingFrameBeDrawn) {
  for (const bool wait : {false, true}) {
    SCOPED_TRACE(wait);
    Prepare();
    GameSession& s = Fresh();
    s.Flow().options.WaitForDrawnFrame = wait;
    ASSERT_TRUE(s.StartCampaign("ABDACOM").Ok);
    s.scene.Step();
    ASSERT_EQ(s.CurrentPhase(), Phase::EndTurnWait);
    s.scene.Step();
    EXPECT_EQ(s.CurrentPhase(), Phase::Review);
    s.StepUntilOrders();
    s.EndTurn();
    s.scene.Step();
    EXPECT_EQ(s.CurrentPhase(), wait ? Phase::EndTurnWait : Phase::Review);
    s.scene.Step();
    EXPECT_EQ(s.CurrentPhase(), wait ? Phase::Review : Phase::Orders);
  }
}

}  // namespace
}  // namespace ironstrait
