#pragma once
// The game object of the game screen and the settings that outlive it.
#include <array>
#include <string>

namespace ironstrait {

class LocationManager;
class UnitManager;
struct VictoryCondition;

class GameLogic {
 public:
  // The game screen's single game object, set when it is created.
  static inline GameLogic* GameLogicStatic = nullptr;
  // The current game date as a month number; -1 until a game has set it.
  static inline int DateStatic = -1;
  // Per player: the team, and -1 (whole team), a nation below 100 or a coalition code.
  static inline std::array<int, 2> PlayerTeam{0, 1};
  static inline std::array<int, 2> PlayerNation{-1, -1};
  static inline std::string Campaign = "Downfall3";
  // The campaign's aircraft-range multiplier.
  static inline float RANGE_FACTOR = 1.0f;

  LocationManager* lman = nullptr;
  UnitManager* uman = nullptr;
  VictoryCondition* victory = nullptr;

  // Intelligence from ownership and from the units now registered: 500 at a team's own
  // locations, 2 more per neighbouring own location and per unit present.
  void ResetIntelLevels();

  static void ResetStatics();
};

}  // namespace ironstrait
