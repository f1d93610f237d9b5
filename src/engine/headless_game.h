#pragma once
// A game screen without a screen: the scene with its controllers wired as the screen's
// layout wires them (location and unit registries, the turn engine, the two AI players
// and the screen state), driven through the same first frame and end-of-turn flow.
#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "engine/game_screen.h"
#include "platform/scene.h"

namespace ironstrait {

class LocationManager;
class UnitManager;

class HeadlessGame {
 public:
  HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Scene scene;
  LocationManager* lman = nullptr;
  UnitManager* uman = nullptr;
  GameScreen screen;
  AI ai;
  AI fai;
  GameLogic game;

  // A new game of `key` from the game-start settings: campaign set-up, the registry's start,
  // then the first frame: turn 1 opens (in a single-player campaign the surprised side's AI
  // plans nothing), the supply lines are drawn, and when the computer has the surprise the
  // first turn ends at once. Nothing starts when the set-up is refused.
  CampaignSetupResult StartNewGame(const std::string& key);
  // StartNewGame in two steps, for a caller that shows the opening forces first: the set-up
  // and the first frame, stopping before the computer's surprise turn ...
  CampaignSetupResult SetUpNewGame(const std::string& key);
  // ... then that turn, when the set-up left one to play; true when it was played.
  bool PlayComputerSurprise();
  // The player ends the turn: it is resolved, then the next one opens (in a single-player
  // game with no victor, first for the intelligence page without the computer's AI).
  void EndTurn();

 private:
  bool computerSurpriseDue_ = false;
};

}  // namespace ironstrait
