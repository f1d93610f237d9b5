#pragma once
// The computer opponent: one plays the computer's side, another the player's
// computer-controlled allies. Only the settings the turn engine writes and the two calls
// it makes are here; the planning itself is still to come.
namespace ironstrait {

class GameLogic;

class AI {
 public:
  int team = 0;                    // the side this AI plays
  int OtherTeam = 1;               // the side it plays against
  float ScenarioAggression = 100;  // percent
  bool Historical = true;
  int Difficulty = 2;
  float MistakeChance = 0;  // percent
  GameLogic* Game = nullptr;

  // Plans this side's orders for the turn through the order table.
  void CalculateAIOrders();
  // 0 to 2: the mistake chance falls by 20 percent per level; other values are ignored.
  void SetDifficulty(int d);
};

}  // namespace ironstrait
