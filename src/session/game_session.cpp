/*
 * Builds a playable game around one scene: registries, engine, both computer players and screen
 * are linked, and a component in the scene calls Advance on each update. The start methods prepare
 * the game first and tell the flow only on success, so a refused start leaves the flow's phase as
 * it was. After that the scene's steps carry the game, and EndTurn and FinishReview just pass
 * requests on to the flow.
 */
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
  flow_.Attach(&game, nullptr);
  // The component keeps a bare pointer to this session, which holds because a session can be
  // neither copied nor moved.
  scene.Create("GameSession")->AddComponent<FrameStep>(this);
}

CampaignSetupResult GameSession::StartCampaign(const std::string& key) {
  GameSettings::NewGame = true;
  const CampaignSetupResult r = game.SetCampaign(key, nullptr);
  if (!r.Ok) return r;
  // The opening forces need an accepted campaign, and the flow is told last so that its first
  // frame finds them in place.
  uman->StartUnits();
  flow_.BeginNewGame();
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
  flow_.BeginLoaded();
  return r;
}

LoadResult GameSession::StartSaveText(std::string_view text) {
  const LoadResult r = LoadSaveText(game, text);
  if (!r.Ok) return r;
  flow_.BeginLoaded();
  return r;
}

void GameSession::EndTurn() { flow_.PlayerDone(); }

void GameSession::FinishReview() { flow_.FinishReview(); }

int GameSession::StepUntilOrders(int maxFrames) {
  int frames = 0;
  // A game held in review never reaches Orders by itself, so maxFrames is what ends the loop then.
  while (!AwaitingOrders() && CurrentPhase() != Phase::NoGame && frames < maxFrames) {
    scene.Step();
    frames++;
  }
  return frames;
}

// With two players the first EndTurn leaves the phase at Orders and the second leaves it; with one
// player the loop stops after a single pass.
void GameSession::PlayTurn() {
  // Every player of a hot-seat game ends the turn in turn; it is resolved after the last.
  for (int player = 0; player < 2 && AwaitingOrders(); player++) EndTurn();
  StepUntilOrders();
}

void GameSession::Advance() {
  // Copied on every frame, so a change to HoldReview takes effect at the next step and replaces a
  // value set through Flow().
  flow_.options.HoldReview = HoldReview;
  flow_.Step();
  flow_.FrameDone();
}

}  // namespace ironstrait
