#include "session/game_session.h"

#include "campaigns/campaign_units.h"
#include "world/location_manager.h"
#include "world/sandbox_manager.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

// The session's place in the scene's frame step.
class GameSession::FrameStep : public Component {
 public:
  explicit FrameStep(GameSession* session) : session_(session) {}
  void Update() override { session_->Advance(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<FrameStep>(*this); }

 private:
  GameSession* session_;
};

GameWiring WireGame(Scene& scene, GameLogic& game, AI& ai, AI& fai) {
  GameWiring w;
  w.lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
  w.uman = scene.Create("UnitManager")->AddComponent<UnitManager>();
  w.lman->uman = w.uman;
  w.uman->lman = w.lman;
  w.uman->game = &game;
  game.lman = w.lman;
  game.uman = w.uman;
  game.ai = &ai;
  game.fai = &fai;
  game.scene = &scene;
  game.CampaignUnitSetup = &CampaignUnits::Setup;
  ai.Game = &game;
  fai.Game = &game;
  return w;
}

GameSession::GameSession() {
  const GameWiring w = WireGame(scene, game, ai, fai);
  lman = w.lman;
  uman = w.uman;
  game.ui = &screen;
  screen.CreateArrowPool(scene, nullptr, GameLogic::MAX_ORDERS);
  scene.Create("GameSession")->AddComponent<FrameStep>(this);
}

CampaignSetupResult GameSession::StartCampaign(const std::string& key) {
  GameSettings::NewGame = true;
  const CampaignSetupResult r = game.SetCampaign(key, nullptr);
  if (!r.Ok) return r;
  ShowMap();
  uman->StartUnits();
  opening_ = Opening::NewGame;
  phase_ = Phase::FirstFrame;
  return r;
}

CampaignSetupResult GameSession::StartSandbox(const std::string& key) {
  SandboxManager::SandboxEnabled = true;
  return StartCampaign(key);
}

LoadResult GameSession::StartFile(const std::string& path) {
  GameSettings::NewGame = false;
  GameSettings::LoadFile = path;
  const LoadResult r = game.LoadEncodedFile();
  if (!r.Ok) return r;
  ShowMap();
  opening_ = Opening::Loaded;
  phase_ = Phase::FirstFrame;
  return r;
}

LoadResult GameSession::StartSaveText(std::string_view text) {
  const LoadResult r = LoadSaveText(game, text);
  if (!r.Ok) return r;
  ShowMap();
  opening_ = Opening::Loaded;
  phase_ = Phase::FirstFrame;
  return r;
}

void GameSession::ShowMap() { screen.MapCamera.GoHome(*lman); }

void GameSession::EndTurn() {
  if (phase_ == Phase::Orders) phase_ = Phase::EndTurnWait;
}

void GameSession::FinishReview() { reviewDone_ = true; }

int GameSession::StepUntilOrders(int maxFrames) {
  int frames = 0;
  while (phase_ != Phase::Orders && phase_ != Phase::NoGame && frames < maxFrames) {
    scene.Step();
    frames++;
  }
  return frames;
}

void GameSession::PlayTurn() {
  EndTurn();
  StepUntilOrders();
}

void GameSession::Advance() {
  switch (phase_) {
    case Phase::NoGame:
    case Phase::Orders:
      return;
    case Phase::FirstFrame:
      OpenFirstTurn();
      return;
    case Phase::EndTurnWait:
      game.EndTurn();
      reviewDone_ = false;
      phase_ = Phase::Review;
      return;
    case Phase::Review:
      if (HoldReview && !reviewDone_) return;
      OpenNextTurn();
      return;
  }
}

void GameSession::OpenFirstTurn() {
  phase_ = Phase::Orders;
  if (opening_ == Opening::Loaded) {
    screen.UpdateUnitIcons();
    game.StartTurn(false, false);
    game.UpdateSupplyLines(false);
    return;
  }
  if (opening_ != Opening::NewGame) return;
  const bool single = GameSettings::PlayerCount == 1 && !SandboxManager::SandboxEnabled;
  const int surprise = game.victory ? game.victory->SurpriseAttack : -1;
  const bool playerSurprise = single && surprise >= 0 && surprise == GameSettings::PlayerTeam[0];
  const bool computerSurprise = single && surprise >= 0 && !playerSurprise;
  game.StartTurn(playerSurprise, computerSurprise);
  game.UpdateSupplyLines(false);
  if (computerSurprise) phase_ = Phase::EndTurnWait;
}

void GameSession::OpenNextTurn() {
  if (GameSettings::PlayerCount == 1 && game.victor < 0) game.StartTurn(true, false);
  game.StartTurn(false, false);
  phase_ = Phase::Orders;
}

}  // namespace ironstrait
