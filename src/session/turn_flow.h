#pragma once
// How a turn is carried over frames, the one place for the headless session and the drawn
// game screen alike: which openings the first frame makes and in which order, the wait of
// one frame before the turn is resolved, the review, the next turn's opening (first for the
// intelligence page when one is due), where the computer's turn falls and where a hot-seat
// game hands the device to the next player. What the screen shows at each step comes through
// TurnFlowView; where the two users differ, an option below says how and why.
//
//   start ──► FirstFrame ──► Orders ──PlayerDone()──► EndTurnWait ──► Review ──► Orders ...
//                 │            ▲  │ (hot seat: the                    │
//                 │            │  └─ first player hands over)         │ OpenTurn()
//                 └── computer has the surprise ──► EndTurnWait       ▼
#include <string>

namespace ironstrait {

class GameLogic;

// What a screen does at the steps of the flow; every step is optional.
class TurnFlowView {
 public:
  virtual ~TurnFlowView() = default;
  // The game file could not be loaded on the first frame: there is nothing to play.
  virtual void OnLoadFailed(const std::string& error) { (void)error; }
  // The turn is about to wait for its resolution: the screen freezes and says so.
  virtual void OnResolving() {}
  // The turn was resolved and its review begins.
  virtual void OnReview() {}
  // A turn opened for orders, before its first player takes over.
  virtual void OnTurnOpened() {}
  // In a hot-seat game `player` takes the device (the side whose turn it is already set).
  virtual void OnHandOver(int player) { (void)player; }
  // The first frame's work is done.
  virtual void OnGameStarted() {}
};

class TurnFlow {
 public:
  enum class Phase { NoGame, FirstFrame, Orders, EndTurnWait, Review };

  struct Options {
    // A new game's first frame opens the turn by the surprise rules and then, but for the
    // computer's surprise, opens it once more for the turn the player sees, which clears the
    // first opening's orders. The drawn screen makes both openings, as the game always has.
    // Headless games make only the one that counts: their stored games were recorded so,
    // and the opening they skip leaves nothing behind but its random draws.
    bool SupersededOpening = false;
    // A turn end asked between frames waits until the coming frame has been drawn with the
    // wait on screen; one asked during a frame's work waits for that frame alone. Headless
    // nothing is drawn, and the turn resolves on the next frame either way.
    bool WaitForDrawnFrame = false;
    // The review lasts until the view opens the next turn (the screen's pages) or
    // FinishReview is called; otherwise it ends on the frame after the resolution.
    bool HoldReview = false;
    // Diagnostic: a resolved turn opens the next one at once, without review, and so without
    // the intelligence page's opening.
    bool SkipReview = false;
  };
  Options options;

  // The game to step, the view to tell (may be null) and where the index of the player
  // whose turn it is lives (the flow's own when null).
  void Attach(GameLogic* game, TurnFlowView* view, int* activePlayer = nullptr);

  // --- how a game starts; its first frame opens it ---
  // A new game set up from the game-start settings.
  void BeginNewGame();
  // A game already loaded from a file or a text.
  void BeginLoaded();
  // A game whose file (GameSettings::LoadFile) the first frame loads.
  void BeginLoadOnFirstFrame();

  // One frame of the flow; FrameDone marks the end of the frame's work, so that a turn end
  // asked after it counts as asked between frames.
  void Step();
  void FrameDone() { inFrame_ = false; }

  // The player whose turn it is has finished: in a hot-seat game the next player takes over,
  // after the last one the turn ends. Ignored unless the game waits for orders, so no key or
  // control can end a turn during its resolution or review.
  void PlayerDone();
  // The turn ends now, whichever player's turn it is: the view freezes and the resolution
  // waits one frame. Ignored unless the game waits for orders.
  void EndTurn();
  // Opens a turn for orders (the computer players plan unless skipped); the first player
  // takes over. Callable in any phase but before the first frame.
  void OpenTurn(bool SkipAI, bool SkipFAI);
  // Whether the review offers the intelligence page: a single-player game in which no side
  // has won, not even in a game played on after a victory.
  bool IntelligenceTurnDue() const;
  // The next turn's start as the intelligence page shows it: the friendly computer plans,
  // the enemy does not.
  void OpenIntelligenceTurn();
  // A held review is over: the next frame opens the next turn.
  void FinishReview() { reviewDone_ = true; }
  // Play goes on after a victory: the game is saved again at each turn end.
  void ContinueAfterVictory();

  Phase CurrentPhase() const { return phase_; }
  int ActivePlayer() const { return *activePlayer_; }
  // The end-of-turn routine as the screen knows it: 0 before any turn end, 1 while waiting
  // for the resolution, -1 once a turn has been resolved.
  int EndTurnRoutineStep() const;

 private:
  enum class Opening { None, NewGame, Loaded, LoadOnFirstFrame };

  void OpenFirstTurn();
  void Resolve();
  void UpdateUnitIcons();

  GameLogic* game_ = nullptr;
  TurnFlowView* view_ = nullptr;
  int ownActivePlayer_ = 0;
  int* activePlayer_ = &ownActivePlayer_;
  Phase phase_ = Phase::NoGame;
  Opening opening_ = Opening::None;
  bool reviewDone_ = false;
  bool resolvedOnce_ = false;
  // Frames stepped, and when the waiting resolution falls due.
  long long frames_ = 0;
  long long resolveAt_ = 0;
  bool inFrame_ = false;
};

}  // namespace ironstrait
