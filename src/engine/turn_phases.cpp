// The phases of a turn that the air, sea and ground resolvers, reinforcements, supply,
// diplomacy, victory, intelligence and saving fill. Until each is built it leaves the game
// as it found it, so the turn cycle already runs end to end.
#include "engine/game_logic.h"

namespace ironstrait {

void GameLogic::ResolveAir() {}
void GameLogic::ResolveSea() {}
void GameLogic::ResolveLand() {}
void GameLogic::RemoveEmptyUnits() {}
void GameLogic::AddReinforcements() {}
void GameLogic::UpdateDiplomacy() {}
void GameLogic::CheckVictoryConditions() {}
void GameLogic::GenerateIntelligence() {}
void GameLogic::SaveGame() {}
void GameLogic::UpdateSupplyLines(bool /*DrainDivisions*/) {}

}  // namespace ironstrait
