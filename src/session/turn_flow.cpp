/*
 * Carries a turn through its phases, with Step doing one frame's share: the first frame chooses
 * the opening, a turn end books its resolution by frame number, and the review leads to the next
 * opening. PlayerDone counts through the players and ends the turn after the last, and OpenTurn
 * starts that count afresh. Requests to end a turn are dropped outside Orders, so a resolution
 * cannot be booked twice. Attach must supply a game first; without one, Step only counts frames.
 */
#include "session/turn_flow.h"

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "engine/screen_port.h"
#include "platform/log.h"
#include "world/sandbox_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {
std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

void TurnFlow::Attach(GameLogic* game, TurnFlowView* view, int* activePlayer) {
  game_ = game;
  view_ = view;
  // Falling back to the flow's own index keeps this pointer from ever being null, so it is used
  // unchecked elsewhere. A caller's index must outlive the flow.
  activePlayer_ = activePlayer ? activePlayer : &ownActivePlayer_;
}

void TurnFlow::BeginNewGame() {
  opening_ = Opening::NewGame;
  phase_ = Phase::FirstFrame;
}

void TurnFlow::BeginLoaded() {
  opening_ = Opening::Loaded;
  phase_ = Phase::FirstFrame;
}

void TurnFlow::BeginLoadOnFirstFrame() {
  opening_ = Opening::LoadOnFirstFrame;
  phase_ = Phase::FirstFrame;
}

void TurnFlow::Step() {
  frames_++;
  // Set before any work, so that a turn end asked from within this frame is told apart from one
  // asked between frames.
  inFrame_ = true;
  if (!game_) return;
  switch (phase_) {
    case Phase::NoGame:
    case Phase::Orders:
      return;
    case Phase::FirstFrame:
      OpenFirstTurn();
      return;
    case Phase::EndTurnWait:
      if (frames_ >= resolveAt_) Resolve();
      return;
    case Phase::Review:
      if (options.HoldReview && !reviewDone_) return;
      // The intelligence opening comes first and OpenTurn then starts the turn again, so the
      // orders phase rests on the second start.
      if (IntelligenceTurnDue()) OpenIntelligenceTurn();
      OpenTurn(false, false);
      return;
  }
}

void TurnFlow::OpenFirstTurn() {
  // Set up front because EndTurn, called below for the computer's surprise, does nothing in any
  // other phase.
  phase_ = Phase::Orders;
  if (opening_ == Opening::LoadOnFirstFrame) {
    const LoadResult loaded = game_->LoadEncodedFile();
    if (!loaded.Ok) {
      phase_ = Phase::NoGame;
      if (view_) view_->OnLoadFailed(loaded.Error);
      return;
    }
    opening_ = Opening::Loaded;
  }
  if (opening_ == Opening::Loaded) {
    UpdateUnitIcons();
    OpenTurn(false, false);
  } else {
    Log::Info("NewGame is true");
    // The surprise attack decides the openings of a single-player game.
    bool skipFriendly = false, skipEnemy = false;
    const int surprise = game_->victory ? game_->victory->SurpriseAttack : -1;
    const int player = GameSettings::PlayerTeam[0];
    // With the player on team 0, a surprise by team 1 skips the friendly computer and a surprise
    // by team 0 skips the enemy one. A surprise of -1 skips neither.
    if (GameSettings::PlayerCount == 1 && surprise != -1) {
      skipFriendly = surprise != player;
      skipEnemy = surprise == player;
    }
    Log::Info("NewGame SkipFriendlyTurn: " + Bool(skipFriendly) +
              "; SkipEnemyTurn: " + Bool(skipEnemy));
    const bool multiplayer = GameSettings::PlayerCount != 1;
    const bool sandbox = SandboxManager::SandboxEnabled;
    const bool computerSurprise = !multiplayer && !sandbox && skipFriendly;
    // The computer's surprise keeps this opening: its orders are the ones resolved at once.
    if (options.SupersededOpening || computerSurprise) {
      game_->StartTurn(skipEnemy, skipFriendly);
      UpdateUnitIcons();
    }
    if (multiplayer) {
      Log::Info("NewGame is multiplayer");
      OpenTurn(false, false);
    } else if (sandbox) {
      Log::Info("NewGame is sandbox");
      OpenTurn(false, false);
    } else if (computerSurprise) {
      // The computer's first orders are resolved before the player gives any.
      Log::Info("NewGame is AI surprise attack");
      EndTurn();
    } else if (skipEnemy) {
      // The enemy computer gives no orders in the player's surprise turn.
      Log::Info("NewGame is player surprise attack");
      // This branch is reached only when the surprise is the player's, so the arguments come out
      // as true and false.
      OpenTurn(surprise == player, surprise >= 0 && surprise != player);
    } else {
      OpenTurn(false, false);
    }
  }
  game_->UpdateSupplyLines(false);
  if (view_) view_->OnGameStarted();
}

void TurnFlow::PlayerDone() {
  if (!game_ || phase_ != Phase::Orders) return;
  int& active = *activePlayer_;
  active += 1;
  // With two players the index is 0 after the opening: the first call makes it 1 and hands over,
  // the second makes it 2, resets it to 0 and ends the turn.
  if (active == GameSettings::PlayerCount) {
    active = 0;
    EndTurn();
    return;
  }
  // A single player keeps the device; after a victory the sides are not switched.
  if (GameSettings::PlayerCount <= 1 || game_->victor >= 0) return;
  if (active < 0 || active >= static_cast<int>(GameSettings::PlayerTeam.size())) return;
  if (game_->ui) {
    game_->ui->Team = GameSettings::PlayerTeam[static_cast<size_t>(active)];
    game_->ui->OtherTeam = (game_->ui->Team + 1) % 2;
  }
  if (view_) view_->OnHandOver(active);
}

void TurnFlow::EndTurn() {
  if (!game_ || phase_ != Phase::Orders) return;
  phase_ = Phase::EndTurnWait;
  const bool waitForDrawing = options.WaitForDrawnFrame && !inFrame_;
  // Step raises frames_ before comparing. Asked between frames at frame 10, the turn resolves in
  // frame 11, or in frame 12 when frame 11 must first be drawn.
  resolveAt_ = frames_ + (waitForDrawing ? 2 : 1);
  if (view_) view_->OnResolving();
}

void TurnFlow::Resolve() {
  resolvedOnce_ = true;
  game_->EndTurn();
  // Cleared for each resolution, so an earlier FinishReview cannot end the coming review.
  reviewDone_ = false;
  phase_ = Phase::Review;
  if (options.SkipReview) {
    OpenTurn(false, false);
    return;
  }
  if (view_) view_->OnReview();
}

void TurnFlow::OpenTurn(bool SkipAI, bool SkipFAI) {
  if (!game_) return;
  Log::Info("New turn!");
  game_->StartTurn(SkipAI, SkipFAI);
  phase_ = Phase::Orders;
  if (view_) view_->OnTurnOpened();
  *activePlayer_ = -1;
  // Counting up from -1 makes player 0 active and, in a hot-seat game, sets the screen's sides
  // through the usual hand-over. The phase must already be Orders for this call to act.
  PlayerDone();
}

bool TurnFlow::IntelligenceTurnDue() const {
  return game_ && game_->victor == -1 && GameSettings::PlayerCount == 1;
}

void TurnFlow::OpenIntelligenceTurn() {
  if (game_) game_->StartTurn(true, false);
}

void TurnFlow::ContinueAfterVictory() {
  // The value -2 is below 0, so PlayerDone switches sides again, yet it is not -1, so
  // IntelligenceTurnDue stays false.
  if (game_) game_->victor = -2;
}

int TurnFlow::EndTurnRoutineStep() const {
  // Tested first, so later turn ends also report 1 while they wait.
  if (phase_ == Phase::EndTurnWait) return 1;
  return resolvedOnce_ ? -1 : 0;
}

void TurnFlow::UpdateUnitIcons() {
  if (game_->ui) game_->ui->UpdateUnitIcons();
}

}  // namespace ironstrait
