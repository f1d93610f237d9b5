// Full intelligence: both sides see every location as their own.
#include "engine/game_logic.h"
#include "world/location.h"
#include "world/location_manager.h"

namespace ironstrait {

void GameLogic::SetFullIntel() {
  if (!lman) return;
  for (Location* l : lman->location)
    if (l) l->IntelLevel = {500, 500};
}

}  // namespace ironstrait
