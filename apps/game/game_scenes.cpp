#include "game_scenes.h"

#include "editor/mission_editor.h"
#include "frontend/mission_panels.h"  // custom missions and sharing
#include "frontend/screen_rotation.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/input/input_actions.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "screen/ui_manager.h"
#include "session/reset_all_statics.h"
#include "world/map_manager.h"

namespace ironstrait {

namespace {

constexpr Colour MENU_SEA{0.70f, 0.80f, 0.89f, 1};
constexpr Colour MENU_TITLE{0.12f, 0.16f, 0.21f, 1};

void BuildMenu(Scene& scene, Window& window, SceneManager& scenes) {
  SceneObject* cam = scene.Create("MenuCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->OrthographicSize = 5;
  camera->BackgroundColor = MENU_SEA;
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
    if (Canvas* c = menu->layout->GetCanvas()) {
      menu->Frame->AddCanvas(c);
      // Tall phones match the canvas to their width, everything wider to its height.
      if (c->Owner()) c->Owner()->AddComponent<AspectRatioFixer>()->UpdateAspectRatio();
    }
    MenuScreen* screen = menu->layout->Root()->AddComponent<MenuScreen>();
    menu->Screen = screen;
    screen->Bind(*menu->layout);
    // --- custom missions and sharing: the two mission panels and the download popup ---
    menu->layout->Root()->AddComponent<MissionPanels>()->Attach(*screen, *menu->layout);
    screen->FixedRotationMode = GameStart::FixedRotationMode;
    screen->MenuMusic = ReadDataClip("sound/music/menu.wav");
    // The download popup keeps the pointer from the panels beneath it.
    if (screen->DownloadPopup) menu->Frame->Events().AddModal(screen->DownloadPopup);
    screen->LoadGameScene = [&scenes] {
      GameStart::FromMenu = true;
      scenes.LoadAsync("Game");
    };
    screen->LeaveApplication = [] { GameStart::QuitRequested = true; };
    // The game screen's three switches the options set, before the options load.
    screen->mm.Targets.ShowActionDisplay = &UIManager::SHOW_ACTION_DISPLAY;
    screen->mm.Targets.EndTurnConfirmation = &UIManager::END_TURN_CONFIRMATION;
    screen->mm.Targets.ShowAIBattleReports = &UIManager::SHOW_AI_BATTLE_REPORTS;
    // The editor's start: the game scene opens the editor on this mission ("" for a new one)
    // instead of a game.
    screen->SetMissionEditorStart = [](bool enabled, const std::string& missionText) {
      MissionEditor::MissionEditorEnabled = enabled;
      MissionEditor::MissionSaveFileString = missionText;
    };
    screen->Startup();
    // The options have loaded; a style the command line asks for holds over theirs.
    if (GameStart::MapStyleOverride >= 0) MapManager::MAP_STYLE = GameStart::MapStyleOverride;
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
  label->Color = MENU_TITLE;
  (void)window;
}

}  // namespace

MenuHost::~MenuHost() {
  if (GameStart::ActiveMenu == this) GameStart::ActiveMenu = nullptr;
}

void MenuHost::Update() {
  const Input* input = GameDriver::FrameInput;
  // The picture tutorial reads the frame's input as it is now: the menu of the first visit
  // is built before the program has its input.
  if (Screen && Screen->Tutorial) Screen->Tutorial->FrameInput = input;
  if (!Frame || !window || !input) return;
  Frame->Update(*input, Scene::FrameDeltaTime(), window->PixelSize());
  // Escape closes the download popup or the picture tutorial (a dropdown's open list took
  // it already); it never leaves the program.
  if (!Screen || !input->GetKeyDown("escape") || Frame->Events().KeyboardTaken()) return;
  if (Screen->DownloadPopup && Screen->DownloadPopup->ActiveInHierarchy()) {
    if (Button* close = layout ? layout->Find<Button>("DownloadCloseButton") : nullptr)
      close->onClick.Invoke();
  } else if (Screen->TutorialObject && Screen->TutorialObject->ActiveInHierarchy()) {
    Screen->ShowMenu();
  }
}

void MenuHost::Draw(ScreenPainter& paint) {
  if (Frame && window) Frame->Draw(paint, window->Backend());
}

bool AfterFrame(SceneManager& scenes) {
  if (GameStart::QuitRequested) return false;
  if (GameDriver::LeaveRequested) {
    GameDriver::LeaveRequested = false;
    GameStart::Active.reset();
    // --- the mission editor: leaving it ends editor mode, so the menu's next game is a game ---
    GameStart::ActiveEditor.reset();
    MissionEditor::MissionEditorEnabled = false;
    // --- end of the mission editor ---
    scenes.Load("Menu");
  }
  return true;
}

std::shared_ptr<AudioClip> ReadDataClip(const std::string& inside) {
  std::string error;
  auto clip = ReadWavFile(inside, DataRoot::Path(inside), &error);
  if (!clip) Log::Warning("Music: " + error);
  return clip;
}

void RegisterScenes(SceneManager& scenes, Window& window) {
  scenes.Register("Menu", [&window, &scenes](Scene& scene) -> SceneManager::LoadStep {
    BuildMenu(scene, window, scenes);
    return nullptr;  // all at once
  });
  scenes.Register("Game", [&window](Scene&) -> SceneManager::LoadStep {
    // --- the mission editor: the game screen in editor mode opens the editor on the world
    // map instead of a campaign; the first step opens it, the second draws the map's land ---
    if (MissionEditor::MissionEditorEnabled) {
      // The menu's hand-over starts the editor from a clean game state, as it does a game.
      if (GameStart::FromMenu) {
        GameStart::FromMenu = false;
        ResetGameState();
      }
      auto editor = std::make_shared<EditorDriver>();
      auto step = std::make_shared<int>(0);
      return [editor, step, &window](Scene& s) -> float {
        if (*step == 0) {
          std::string error;
          if (!editor->Start(window, &error)) {
            GameStart::Error = error;
            Log::Error("Editor: " + error);
          }
          GameStart::ActiveEditor = editor;
          s.Create("Editor")->AddComponent<EditorHost>()->Driver = editor;
          *step = 1;
          return 0.3f;
        }
        if (*step == 1) {
          editor->BuildMap();
          *step = 2;
          return 0.9f;
        }
        return 1.0f;
      };
    }
    // --- end of the mission editor ---
    // The first step opens the campaign, the second draws its map's land, the third shows it.
    // A game the menu hands over starts from a clean game state (the last game ended when
    // the menu came up); the settings it wrote stay.
    const bool fromMenu = GameStart::FromMenu;
    GameStart::FromMenu = false;
    if (fromMenu) ResetGameState();
    auto driver = std::make_shared<GameDriver>();
    auto step = std::make_shared<int>(0);
    return [driver, step, fromMenu, &window](Scene& s) -> float {
      if (*step == 0) {
        const CampaignSetupResult r =
            fromMenu ? driver->Open(window) : driver->StartCampaign(GameStart::Campaign, window);
        GameStart::Active = driver;
        if (!r.Ok) {
          GameStart::Error = r.Error;
          Log::Error("Game: " + r.Error);
        }
        s.Create("Game")->AddComponent<GameHost>()->Driver = driver;
        *step = 1;
        return 0.3f;
      }
      if (*step == 1) {
        driver->BuildMap();
        *step = 2;
        return 0.9f;
      }
      return 1.0f;
    };
  });
}

}  // namespace ironstrait
