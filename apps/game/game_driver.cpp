#include "game_driver.h"

#include "frontend/ui_audio.h"
#include "platform/data_root.h"
#include "platform/render/scene_renderer.h"
#include "replay/action_display.h"
#include "world/location_manager.h"
#include "world/map_file.h"

namespace ironstrait {

GameDriver::GameDriver() : game_(std::make_unique<GameScreenScene>()) {}
GameDriver::~GameDriver() = default;

CampaignSetupResult GameDriver::StartCampaign(const std::string& key, Window& window) {
  GameLogic::NewGame = true;
  GameLogic::Campaign = key;
  return Open(window);
}

CampaignSetupResult GameDriver::Open(Window& window) {
  window_ = &window;
  const std::string key = GameLogic::Campaign;
  // --- the menu's hand-over: the layout of the orientation in force ---
  rotation_ = std::make_unique<ScreenRotationManager>();
  rotation_->ReadOrientation = [&window] { return OrientationFromShape(window.PixelSize()); };
  rotation_->UpdateOrientation();
  const bool portrait =
      ScreenRotationManager::DisplayOrientation == ScreenRotationManager::ORIENTATION_PORTRAIT;
  const std::string layoutFile =
      DataRoot::Path(portrait ? "ui/game_screen_portrait.json" : "ui/game_screen.json");
  CampaignSetupResult r;
  std::string error;
  if (!game_->Open(layoutFile, &error)) {
    r.Error = error;
    return r;
  }
  r.Ok = true;
  // The interface sounds sit on the layout's "UA" object for the screen's controls.
  if (SceneObject* ua = game_->layout->FindObject("UA")) {
    if (!ua->GetComponent<UIAudio>()) ua->AddComponent<UIAudio>()->LoadSounds();
  }
  // The game's music: the playlist of our tracks, on when the options say so.
  SceneObject* musicObject = game_->scene.Create("Music");
  musicSource_ = std::make_unique<MusicSource>(musicObject->AddComponent<AudioSource>());
  music_ = std::make_unique<MusicManager>(musicSource_.get());
  music_->GameMusic = GAME_MUSIC;
  music_->Start();
  // The screen's regions and the two cameras take their places from the orientation
  // templates: the interface's backdrop and panel, the map's area, the replay's overlay and
  // the line between map and interface; again whenever the window turns.
  if (const Layout* l = game_->layout.get()) {
    rotation_->TakeGameScreenRegions(*l);
    rotation_->MapCamera = game_->map.MapCamera;
    game_->map.ViewportFromLayout = game_->map.MapCamera != nullptr;
    if (game_->ui && game_->ui->ReplayDirector)
      rotation_->ActionCamera = game_->ui->ReplayDirector->ActionCamera;
    // Tall phones match the canvas to their width, everything wider to its height.
    if (Canvas* c = l->GetCanvas();
        c && c->Owner() && !c->Owner()->GetComponent<AspectRatioFixer>())
      c->Owner()->AddComponent<AspectRatioFixer>()->UpdateAspectRatio();
  }
  rotation_->Start();
  FollowOrientation();
  game_->ui->OnReturnToMenu = [] { LeaveRequested = true; };
  interface_ = std::make_unique<InterfaceFrame>(&window.Backend());
  if (Canvas* c = game_->layout->GetCanvas()) interface_->AddCanvas(c);
  // The windows and popups keep the pointer from what lies beneath them, the map included.
  for (SceneObject* m : game_->ui->ModalObjects()) interface_->Events().AddModal(m);
  game_->map.SetInterface(&interface_->Events());
  // --- the menu's hand-over: a saved game ---
  // A saved game sets its places up as it loads, on the screen's first frame: that frame
  // runs now, so the map is built over the game's places and turned to its campaign.
  std::string mapKey = key;
  if (!GameLogic::NewGame) {
    Frame();
    // The loaded campaign is the one the game set up (named by its key).
    const SceneObject* campaigns = game_->game.CampaignParent;
    if (campaigns && !campaigns->Children().empty()) mapKey = campaigns->Children().back()->Name;
  }
  // The map's meridian, read again from its file in a scratch scene (the set-up keeps only
  // the places it built).
  Scene scratch;
  const MapLoadResult map =
      MapFile::LoadByKey(GameLogic::MapFolder, mapKey, scratch, nullptr, nullptr);
  if (map.Ok) centralLongitude_ = map.CentralLongitude;
  FollowOrientation();
  return r;
}

void GameDriver::FollowOrientation() {
  const bool landscape =
      ScreenRotationManager::DisplayOrientation == ScreenRotationManager::ORIENTATION_LANDSCAPE;
  if (window_) game_->map.SetScreen(window_->PixelSize(), !landscape, FrameInput, TouchDevice);
  // The replay widens and raises its camera in the landscape layout.
  if (game_->ui && game_->ui->ReplayDirector)
    game_->ui->ReplayDirector->LandscapeLayout = landscape;
}

void GameDriver::BuildMap() {
  if (!game_->ui || !window_) return;
  game_->map.BuildLand(DataRoot::Path("land/theatre_land.json"), centralLongitude_,
                       window_->PixelDensity());
}

void GameDriver::DrawMap(Vector2i screen, DrawList& list) {
  if (game_->ui) SceneRenderer::Build(game_->scene, screen, list);
}

void GameDriver::Frame() {
  if (!game_->ui) return;
  if (rotation_) rotation_->Update();
  FollowOrientation();
  if (interface_ && FrameInput && window_)
    interface_->Update(*FrameInput, Scene::FrameDeltaTime(), window_->PixelSize());
  game_->scene.DeltaTime = Scene::FrameDeltaTime();
  // The keyboard shortcuts read the frame's keys, unless a text field takes them.
  game_->ui->FrameInput = FrameInput;
  game_->ui->EditingText = interface_ && interface_->Events().KeyboardTaken();
  if (music_) music_->Update();
  game_->Frame();
}

void GameDriver::DrawInterface(ScreenPainter& painter) {
  // The game screen's own scene holds the battle replay, whose camera draws over the map
  // while it plays (its object is hidden, so nothing is drawn, the rest of the time).
  if (game_ && window_)
    SceneRenderer::Build(game_->scene, window_->Backend().OutputSize(), painter.Commands());
  if (interface_ && window_) interface_->Draw(painter, window_->Backend());
}

const std::vector<Location*>& GameDriver::Locations() const {
  static const std::vector<Location*> none;
  return game_->lman ? game_->lman->location : none;
}

}  // namespace ironstrait
