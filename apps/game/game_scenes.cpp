#include "game_scenes.h"

#include "editor/mission_editor.h"
#include "platform/log.h"
#include "platform/render/components.h"

namespace ironstrait {

namespace {

constexpr Colour MENU_SEA{0.70f, 0.80f, 0.89f, 1};
constexpr Colour MENU_TITLE{0.12f, 0.16f, 0.21f, 1};

void BuildMenu(Scene& scene, Window& window) {
  SceneObject* cam = scene.Create("MenuCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->OrthographicSize = 5;
  camera->BackgroundColor = MENU_SEA;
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

void RegisterScenes(SceneManager& scenes, Window& window) {
  scenes.Register("Menu", [&window](Scene& scene) -> SceneManager::LoadStep {
    BuildMenu(scene, window);
    return nullptr;  // all at once
  });
  scenes.Register("Game", [&window](Scene&) -> SceneManager::LoadStep {
    // --- the mission editor: the game screen in editor mode opens the editor on the world
    // map instead of a campaign; the first step opens it, the second draws the map's land ---
    if (MissionEditor::MissionEditorEnabled) {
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
    auto driver = std::make_shared<GameDriver>();
    auto step = std::make_shared<int>(0);
    return [driver, step, &window](Scene& s) -> float {
      if (*step == 0) {
        const CampaignSetupResult r = driver->StartCampaign(GameStart::Campaign, window);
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
