/*
 * Runs the mission editor inside the frame loop. Start picks a layout, opens the editor scene and
 * connects the interface and map to it; BuildMap then draws the land with the meridian Start read.
 * From there Frame passes window size and input on before stepping the scene, and the two draw
 * calls put the map and the interface on screen. The per-frame methods test their pointers because
 * Start can fail partway.
 */
#include "editor_driver.h"

#include <algorithm>

#include "frontend/screen_rotation.h"
#include "game_driver.h"
#include "platform/data_root.h"
#include "platform/render/scene_renderer.h"
#include "screen/map_camera.h"
#include "world/location.h"
#include "world/map_file.h"

namespace ironstrait {

EditorDriver::EditorDriver() = default;
EditorDriver::~EditorDriver() = default;

bool EditorDriver::Start(Window& window, std::string* error) {
  // The window is held as a raw pointer here and by reference in the rotation callback below, so
  // it must outlive this driver.
  window_ = &window;
  const Vector2i size = window.PixelSize();
  // The layout file of the layout orientation the screen's rotation gives, as the game's.
  ScreenRotationManager probe;
  probe.ReadOrientation = [&window] { return OrientationFromShape(window.PixelSize()); };
  // Portrait() reads a static orientation, so this refresh has to come before the layout file is
  // chosen.
  probe.UpdateOrientation();
  const std::string layoutFile =
      DataRoot::Path(Portrait() ? "ui/editor_portrait.json" : "ui/editor.json");
  scene_ = std::make_unique<EditorScene>();
  if (!scene_->Open(layoutFile, DataRoot::Path("maps"), error)) return false;
  // Failing here or above returns before interface_ exists, which is why Frame tests it separately
  // from scene_.
  if (!scene_->editor || scene_->editor->location.empty()) {
    if (error) *error = "the mission editor has no places to edit";
    return false;
  }
  scene_->editor->OnReturnToMenu = [] { GameDriver::LeaveRequested = true; };
  interface_ = std::make_unique<InterfaceFrame>(&window.Backend());
  if (Canvas* c = scene_->layout->GetCanvas()) {
    interface_->AddCanvas(c);
    // Tall phones match the canvas to their width, everything wider to its height.
    if (c->Owner()) c->Owner()->AddComponent<AspectRatioFixer>()->UpdateAspectRatio();
  }
  // The unit-details panel keeps the pointer from what lies beneath it, the map included.
  if (scene_->editor->UnitDetailsPanel)
    interface_->Events().AddModal(scene_->editor->UnitDetailsPanel);
  scene_->map.SetInterface(&interface_->Events());
  // The map's meridian, as the map's backgrounds turn the globe.
  Scene scratch;
  const MapLoadResult map = MapFile::LoadByKey(DataRoot::Path("maps"), EditorScene::WORLD_MAP_KEY,
                                               scratch, nullptr, nullptr);
  // A failed load does not fail the start: the meridian just stays at its default of 150.
  if (map.Ok) centralLongitude_ = map.CentralLongitude;
  if (scene_->rotation)
    scene_->rotation->ReadOrientation = [&window] {
      return OrientationFromShape(window.PixelSize());
    };
  scene_->map.SetScreen(size, Portrait(), GameDriver::FrameInput, GameDriver::TouchDevice);
  // Names the loaded layout lacks are skipped. The stored pointers are borrowed from the layout's
  // objects, not owned.
  if (SceneObject* root = scene_->layout->Root())
    for (const char* name : {"TabRow", "NewUnitControls", "ExcludedNotice", "OnScreenButtons"})
      if (const SceneObject* o = root->FindDescendant(name)) edgeControls_.push_back(o);
  return true;
}

void EditorDriver::UpdateCoveredEdges() {
  MapCameraController* control = scene_->map.CameraControl;
  if (!control || !window_) return;
  control->CoveredEdges = MapCoveredEdges(*control, edgeControls_);
}

bool EditorDriver::Portrait() {
  return ScreenRotationManager::DisplayOrientation == ScreenRotationManager::ORIENTATION_PORTRAIT;
}

void EditorDriver::BuildMap() {
  if (!scene_ || !scene_->editor || !window_) return;
  scene_->map.BuildLand(DataRoot::Path("land/theatre_land.json"), centralLongitude_,
                        window_->PixelDensity());
}

Location* EditorDriver::PlaceAt(Vector2 pixel) const {
  if (!scene_ || !scene_->map.Taps) return nullptr;
  return scene_->map.Taps->MarkerAt(pixel);
}

void EditorDriver::Frame(const Input* input) {
  if (!scene_ || !scene_->editor) return;
  if (window_) {
    const Vector2i size = window_->PixelSize();
    // Repeated each frame so that a resized window reaches the map before input is handled.
    scene_->map.SetScreen(size, Portrait(), input, GameDriver::TouchDevice);
  }
  if (interface_ && input && window_) {
    interface_->Update(*input, Scene::FrameDeltaTime(), window_->PixelSize());
    // Escape closes what is open, unless a text field or a dropdown's list took it.
    if (input->GetKeyDown("escape") && !interface_->Events().KeyboardTaken())
      scene_->editor->Back();
  }
  // Runs after the size and interface updates but before the scene's frame, so the camera moves
  // with this frame's covered edges.
  UpdateCoveredEdges();
  scene_->scene.DeltaTime = Scene::FrameDeltaTime();
  scene_->Frame();
}

void EditorDriver::DrawMap(Vector2i screen, DrawList& list) {
  if (scene_ && scene_->editor) SceneRenderer::Build(scene_->scene, screen, list);
}

void EditorDriver::DrawInterface(ScreenPainter& painter) {
  if (interface_ && window_) interface_->Draw(painter, window_->Backend());
}

const std::vector<Location*>& EditorDriver::Locations() const {
  // The static gives the returned reference something that outlives the call when there is no
  // editor.
  static const std::vector<Location*> none;
  return scene_ && scene_->editor ? scene_->editor->location : none;
}

}  // namespace ironstrait
