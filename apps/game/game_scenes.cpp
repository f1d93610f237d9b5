#include "game_scenes.h"

#include "editor/mission_editor.h"
#include "map_view.h"
#include "platform/log.h"
#include "platform/render/components.h"

namespace ironstrait {

namespace {

void BuildMenu(Scene& scene, Window& window) {
  SceneObject* cam = scene.Create("MenuCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->OrthographicSize = 5;
  camera->BackgroundColor = MapPalette::OCEAN;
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

void RegisterScenes(SceneManager& scenes, Window& window) {
  scenes.Register("Menu", [&window](Scene& scene) -> SceneManager::LoadStep {
    BuildMenu(scene, window);
    return nullptr;  // all at once
  });
  scenes.Register("Game", [&window](Scene&) -> SceneManager::LoadStep {
    // --- the mission editor: the game screen in editor mode opens the editor on the world
    // map instead of a campaign ---
    if (MissionEditor::MissionEditorEnabled) {
      auto editor = std::make_shared<EditorDriver>();
      auto builder = std::make_shared<std::unique_ptr<MapViewBuilder>>();
      return [editor, builder, &window](Scene& s) -> float {
        if (!*builder) {
          std::string error;
          if (!editor->Start(window, &error)) {
            GameStart::Error = error;
            Log::Error("Editor: " + error);
          }
          GameStart::ActiveEditor = editor;
          s.Create("Editor")->AddComponent<EditorHost>()->Driver = editor;
          RenderBackend& backend = window.Backend();
          *builder = std::make_unique<MapViewBuilder>(
              s, editor->Locations(), editor->CentralLongitude(), window.PixelSize(),
              window.PixelDensity(), [&backend](const std::string& text, float px) {
                return backend.MeasureText(text, px, false);
              });
          editor->SetMapCamera((*builder)->MapCamera());
          return 0.05f;
        }
        const float done = (*builder)->Step();
        editor->SetMapCamera((*builder)->MapCamera());
        return 0.05f + 0.95f * done;
      };
    }
    // --- end of the mission editor ---
    // The first step opens the campaign; the rest build its map piece by piece.
    auto driver = std::make_shared<GameDriver>();
    auto builder = std::make_shared<std::unique_ptr<MapViewBuilder>>();
    return [driver, builder, &window](Scene& s) -> float {
      if (!*builder) {
        const CampaignSetupResult r = driver->StartCampaign(GameStart::Campaign, window);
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
