#include "game_scenes.h"

#include "frontend/mission_panels.h"  // custom missions and sharing
#include "map_view.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/components.h"

namespace ironstrait {

namespace {

void BuildMenu(Scene& scene, Window& window, SceneManager& scenes) {
  SceneObject* cam = scene.Create("MenuCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->OrthographicSize = 5;
  camera->BackgroundColor = MapPalette::OCEAN;
  // --- the menu screen ---
  const Vector2i size = window.PixelSize();
  const std::string file =
      DataRoot::Path(size.y > size.x ? "ui/menu_portrait.json" : "ui/menu.json");
  std::string error;
  std::unique_ptr<Layout> layout = Layout::Load(scene, file, &error);
  if (layout) {
    SceneObject* host = scene.Create("Menu");
    auto* menu = host->AddComponent<MenuHost>();
    menu->window = &window;
    menu->layout = std::move(layout);
    menu->Frame = std::make_shared<InterfaceFrame>(&window.Backend());
    if (Canvas* c = menu->layout->GetCanvas()) menu->Frame->AddCanvas(c);
    MenuScreen* screen = menu->layout->Root()->AddComponent<MenuScreen>();
    menu->Screen = screen;
    screen->Bind(*menu->layout);
    // --- custom missions and sharing: the two mission panels and the download popup ---
    menu->layout->Root()->AddComponent<MissionPanels>()->Attach(*screen, *menu->layout);
    screen->FixedRotationMode = GameStart::FixedRotationMode;
    screen->MenuMusic = ReadDataClip("sound/music/menu.wav");
    if (screen->Tutorial) screen->Tutorial->FrameInput = GameDriver::FrameInput;
    screen->LoadGameScene = [&scenes] {
      GameStart::FromMenu = true;
      scenes.LoadAsync("Game");
    };
    screen->LeaveApplication = [] { GameStart::QuitRequested = true; };
    screen->Startup();
    // The frame loop draws the menu through this; the scene keeps it alive.
    GameStart::ActiveMenu = menu;
    return;
  }
  Log::Error("Menu: " + error);
  SceneObject* title = scene.Create("Title");
  title->LocalPosition = {0, 0.6f, 0};
  auto* label = title->AddComponent<TextLabel>();
  label->Text = "Ironstrait";
  label->FontSize = 1.2f;
  label->Bold = true;
  label->Color = MapPalette::LABEL;
  (void)window;
}

}  // namespace

MenuHost::~MenuHost() {
  if (GameStart::ActiveMenu == this) GameStart::ActiveMenu = nullptr;
}

void MenuHost::Update() {
  if (Frame && window && GameDriver::FrameInput)
    Frame->Update(*GameDriver::FrameInput, Scene::FrameDeltaTime(), window->PixelSize());
}

void MenuHost::Draw(ScreenPainter& paint) {
  if (Frame && window) Frame->Draw(paint, window->Backend());
}

std::shared_ptr<AudioClip> ReadDataClip(const std::string& inside) {
  const std::string path = DataRoot::Path(inside);
  const auto bytes = Files::ReadAllText(path);
  if (!bytes) {
    Log::Warning("Music: no clip " + path);
    return nullptr;
  }
  std::string error;
  auto clip = ReadWav(inside, *bytes, &error);
  if (!clip) Log::Warning("Music: " + path + ": " + error);
  return clip;
}

void RegisterScenes(SceneManager& scenes, Window& window) {
  scenes.Register("Menu", [&window, &scenes](Scene& scene) -> SceneManager::LoadStep {
    BuildMenu(scene, window, scenes);
    return nullptr;  // all at once
  });
  scenes.Register("Game", [&window](Scene&) -> SceneManager::LoadStep {
    // The first step opens the campaign; the rest build its map piece by piece.
    auto driver = std::make_shared<GameDriver>();
    auto builder = std::make_shared<std::unique_ptr<MapViewBuilder>>();
    return [driver, builder, &window](Scene& s) -> float {
      if (!*builder) {
        const CampaignSetupResult r = GameStart::FromMenu
                                          ? driver->Open(window)
                                          : driver->StartCampaign(GameStart::Campaign, window);
        GameStart::FromMenu = false;
        GameStart::Active = driver;
        if (!r.Ok) {
          GameStart::Error = r.Error;
          Log::Error("Game: " + r.Error);
        }
        s.Create("Game")->AddComponent<GameHost>()->Driver = driver;
        RenderBackend& backend = window.Backend();
        *builder = std::make_unique<MapViewBuilder>(
            s, driver->Locations(), driver->CentralLongitude(), window.PixelSize(),
            window.PixelDensity(), [&backend](const std::string& text, float px) {
              return backend.MeasureText(text, px, false);
            });
        return 0.05f;
      }
      return 0.05f + 0.95f * (*builder)->Step();
    };
  });
}

}  // namespace ironstrait
