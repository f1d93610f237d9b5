#pragma once
// The port through which the turn engine asks a computer player for its orders. The engine
// writes the settings below when a game starts or loads and calls CalculateAIOrders at the
// start of each turn; the opponent itself lives above the engine and is wired in by the
// game session. It reads the game through const access and acts only through AddOrder and
// DeleteOrder.
namespace ironstrait {

class ComputerPlayer {
 public:
  int team = 0;                    // the side this player commands
  int OtherTeam = 1;               // the side it plays against
  float ScenarioAggression = 100;  // percent
  bool Historical = true;
  int Difficulty = 2;
  float MistakeChance = 0;  // percent

  virtual ~ComputerPlayer() = default;

  // Plans this side's orders for the turn through the order table.
  virtual void CalculateAIOrders() = 0;
  // The campaign's or the file's aggression in percent. Later figures are divided by it, so
  // a 0 (or anything below 1, or not a number) is held at 1 rather than making them infinite.
  void SetScenarioAggression(float percent) { ScenarioAggression = percent >= 1 ? percent : 1; }
  // 0 to 2: the mistake chance falls by 20 percent per level; other values are ignored.
  void SetDifficulty(int d) {
    if (d < 0 || d > 2) return;
    Difficulty = d;
    MistakeChance = static_cast<float>((2 - d) * 20);
  }
};

}  // namespace ironstrait
