#pragma once
// A computer player that plans nothing and counts how often it was asked, for the engine's
// own tests: the engine's turn runs without the opponent's planning in it.
#include "engine/computer_player.h"

namespace ironstrait::testing {

class IdleComputerPlayer : public ComputerPlayer {
 public:
  int Asked = 0;
  void CalculateAIOrders() override { Asked++; }
};

}  // namespace ironstrait::testing
