#pragma once
// The computer opponent: one plays the computer's side, another the player's
// computer-controlled allies. The planning itself is still to come.
#include "engine/computer_player.h"

namespace ironstrait {

class GameLogic;

class AI : public ComputerPlayer {
 public:
  GameLogic* Game = nullptr;

  // Plans this side's orders for the turn through the order table.
  void CalculateAIOrders() override;
};

}  // namespace ironstrait
