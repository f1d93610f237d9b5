#include "engine/game_logic.h"

namespace ironstrait {

void GameLogic::ResetStatics() {
  GameLogicStatic = nullptr;
  DateStatic = -1;
  PlayerTeam = {0, 1};
  PlayerNation = {-1, -1};
  Campaign = "Downfall3";
  RANGE_FACTOR = 1.0f;
}

}  // namespace ironstrait
