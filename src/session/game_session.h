#pragma once
// The composition root of a game: the scene with its controllers wired as the game screen
// wires them (location and unit registries, the turn engine, the two computer players and
// the screen state), the ways a game starts, and the turn flow (TurnFlow, shared with the
// drawn screen) that the scene's frame step advances. The headless runner and the tests step
// frames without a renderer.
//
// A game starts (StartCampaign, StartSandbox, StartFile, StartSaveText) between frames and
// waits for its first frame. Then, frame by frame:
//
//   FirstFrame   a loaded game's markers are redrawn; the turn opens and the supply lines
//                are drawn. In a new single-player campaign the surprised side's computer
//                plans nothing, and when the computer has the surprise its turn ends at once
//                (EndTurnWait); else Orders.
//   Orders       the players give orders; EndTurn ends the turn (in a hot-seat game the
//                first player's EndTurn hands over to the second).
//   EndTurnWait  one frame for the screen to show the wait, then the turn is resolved.
//   Review       the turn's events are reviewed; headless (or once FinishReview is called)
//                the next turn opens: in a single-player game with no victor first for the
//                intelligence page without the computer's planning, then for the orders.
#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "platform/scene.h"
#include "session/game_screen.h"
#include "session/turn_flow.h"

namespace ironstrait {

class LocationManager;
class UnitManager;

// The game scene's registries and controllers wired as every game has them: the location and
// unit registries on their objects in `scene`, the turn engine linked to them, to the two
// computer players and to the campaign's force set-up. The screen is the caller's to link.
struct GameWiring {
  LocationManager* lman = nullptr;
  UnitManager* uman = nullptr;
};
GameWiring WireGame(Scene& scene, GameLogic& game, AI& ai, AI& fai);

class GameSession {
 public:
  using Phase = TurnFlow::Phase;

  GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Scene scene;
  LocationManager* lman = nullptr;
  UnitManager* uman = nullptr;
  GameScreen screen;
  AI ai;
  AI fai;
  GameLogic game;

  // The review waits for FinishReview when set; headless it ends on its first frame.
  bool HoldReview = false;

  // --- how a game starts; nothing starts when the start is refused ---
  // A new game of `key` from the game-start settings: campaign set-up, then the registry's
  // opening forces.
  CampaignSetupResult StartCampaign(const std::string& key);
  // A sandbox on the map of `key`, from the sandbox settings.
  CampaignSetupResult StartSandbox(const std::string& key);
  // A saved game or a mission file at `path`, in place of a new campaign.
  LoadResult StartFile(const std::string& path);
  // A saved game from its text, as from its file.
  LoadResult StartSaveText(std::string_view text);

  // --- the flow ---
  Phase CurrentPhase() const { return flow_.CurrentPhase(); }
  bool AwaitingOrders() const { return CurrentPhase() == Phase::Orders; }
  // The player whose turn it is ends it; in a hot-seat game the first player hands over to
  // the second. Ignored unless the game waits for orders.
  void EndTurn();
  void FinishReview();
  // Steps frames until the game waits for orders (at most `maxFrames`); the frames stepped.
  int StepUntilOrders(int maxFrames = 64);
  // Ends the turn (for every player of a hot-seat game) and steps until the next one waits
  // for orders.
  void PlayTurn();
  // The flow shared with the drawn screen; its options are the headless ones unless a
  // caller plays the screen's way.
  TurnFlow& Flow() { return flow_; }
  const TurnFlow& Flow() const { return flow_; }

 private:
  class FrameStep;

  void Advance();

  TurnFlow flow_;
};

}  // namespace ironstrait
