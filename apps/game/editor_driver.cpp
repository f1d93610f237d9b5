#include "editor_driver.h"

#include <cmath>

#include "game_driver.h"
#include "platform/data_root.h"
#include "world/location.h"
#include "world/map_file.h"

namespace ironstrait {

EditorDriver::EditorDriver() = default;
EditorDriver::~EditorDriver() = default;

bool EditorDriver::Start(Window& window, std::string* error) {
  window_ = &window;
  const Vector2i size = window.PixelSize();
  const std::string layoutFile =
      DataRoot::Path(size.y > size.x ? "ui/editor_portrait.json" : "ui/editor.json");
  scene_ = std::make_unique<EditorScene>();
  if (!scene_->Open(layoutFile, DataRoot::Path("maps"), error)) return false;
  if (!scene_->editor || scene_->editor->location.empty()) {
    if (error) *error = "the mission editor has no places to edit";
    return false;
  }
  scene_->editor->OnReturnToMenu = [] { GameDriver::LeaveRequested = true; };
  interface_ = std::make_unique<InterfaceFrame>(&window.Backend());
  if (Canvas* c = scene_->layout->GetCanvas()) interface_->AddCanvas(c);
  // The map's meridian, as the map view turns the globe.
  Scene scratch;
  const MapLoadResult map = MapFile::LoadByKey(DataRoot::Path("maps"), EditorScene::WORLD_MAP_KEY,
                                               scratch, nullptr, nullptr);
  if (map.Ok) centralLongitude_ = map.CentralLongitude;
  return true;
}

Location* EditorDriver::PlaceAt(Vector2 pixel) const {
  if (!camera_ || !window_ || !scene_ || !scene_->editor) return nullptr;
  const Vector2i screen = window_->PixelSize();
  const Vector2 world = camera_->ScreenToWorldPoint(pixel, screen);
  // About 5 mm of finger at the window's density.
  const float reach = 32.0f * window_->PixelDensity() * camera_->WorldUnitsPerPixel(screen);
  Location* best = nullptr;
  float bestDistance = reach;
  for (Location* l : scene_->editor->location) {
    const SceneObject* o = l->Owner();
    if (!o) continue;
    const Vector3 p = o->WorldPosition();
    const float d = std::hypot(p.x - world.x, p.y - world.y);
    if (d <= bestDistance) {
      best = l;
      bestDistance = d;
    }
  }
  return best;
}

void EditorDriver::Frame(const Input* input) {
  if (!scene_ || !scene_->editor) return;
  if (interface_ && input && window_) {
    interface_->Update(*input, Scene::FrameDeltaTime(), window_->PixelSize());
    // A press the interface did not take selects the place under it.
    if (input->PrimaryPointerPressedThisFrame() && !interface_->Events().IsPointerOverUI()) {
      const Vector2 at =
          input->TouchCount() > 0 ? input->GetTouch(0).position : input->MousePosition();
      if (Location* l = PlaceAt(at)) scene_->editor->SelectBase(l);
    }
  }
  scene_->scene.DeltaTime = Scene::FrameDeltaTime();
  scene_->Frame();
}

void EditorDriver::DrawInterface(ScreenPainter& painter) {
  if (interface_ && window_) interface_->Draw(painter, window_->Backend());
}

const std::vector<Location*>& EditorDriver::Locations() const {
  static const std::vector<Location*> none;
  return scene_ && scene_->editor ? scene_->editor->location : none;
}

}  // namespace ironstrait
