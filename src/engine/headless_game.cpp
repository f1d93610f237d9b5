/*
 * Wires a complete game without a display and drives it through set-up and end of turn. The
 * constructor links the registries, engine, screen state and AIs by plain pointers. SetUpNewGame
 * opens turn 1 and notes whether a surprise turn is owed; PlayComputerSurprise clears that note
 * before ending the turn, so one set-up yields at most one.
 */
#include "engine/headless_game.h"

#include "engine/sandbox_manager.h"
#include "engine/victory_condition.h"
#include "world/location_manager.h"
#include "world/unit_manager.h"

namespace ironstrait {

HeadlessGame::HeadlessGame() {
  lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
  uman = scene.Create("UnitManager")->AddComponent<UnitManager>();
  lman->uman = uman;
  uman->lman = lman;
  uman->game = &game;
  game.lman = lman;
  game.uman = uman;
  game.ui = &screen;
  game.ai = &ai;
  game.fai = &fai;
  game.scene = &scene;
  ai.Game = &game;
  fai.Game = &game;
  screen.CreateArrowPool(scene, nullptr, GameLogic::MAX_ORDERS);
}

CampaignSetupResult HeadlessGame::StartNewGame(const std::string& key) {
  const CampaignSetupResult r = SetUpNewGame(key);
  PlayComputerSurprise();
  return r;
}

CampaignSetupResult HeadlessGame::SetUpNewGame(const std::string& key) {
  computerSurpriseDue_ = false;
  const CampaignSetupResult r = game.SetCampaign(key, nullptr);
  if (!r.Ok) return r;
  uman->Start();

  const bool single = GameLogic::PlayerCount == 1 && !SandboxManager::SandboxEnabled;
  // A negative side means no surprise. With side 1 and a player on side 1, the computer's AI is
  // skipped; with a player on side 0, the friendly AI is.
  const int surprise = game.victory ? game.victory->SurpriseAttack : -1;
  const bool playerSurprise = single && surprise >= 0 && surprise == GameLogic::PlayerTeam[0];
  const bool computerSurprise = single && surprise >= 0 && !playerSurprise;
  game.StartTurn(playerSurprise, computerSurprise);
  game.UpdateSupplyLines(false);
  computerSurpriseDue_ = computerSurprise;
  return r;
}

bool HeadlessGame::PlayComputerSurprise() {
  if (!computerSurpriseDue_) return false;
  computerSurpriseDue_ = false;
  EndTurn();
  return true;
}

void HeadlessGame::EndTurn() {
  game.EndTurn();
  if (GameLogic::PlayerCount == 1 && game.victor < 0) game.StartTurn(true, false);
  game.StartTurn(false, false);
}

}  // namespace ironstrait
