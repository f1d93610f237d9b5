#include "editor/editor_scene.h"

#include "frontend/screen_rotation.h"
#include "screen/map_markers.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"

namespace ironstrait {

EditorScene::EditorScene() {
  lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
}

bool EditorScene::Open(const std::string& layoutFile, const std::string& mapFolder,
                       std::string* error) {
  map.Prepare(scene, *lman);
  // Named by its map key: a mission names its map by this object, and the game loads that map.
  worldMap = scene.Create(WORLD_MAP_KEY);
  SceneObject* places = scene.Create("Locations", worldMap);
  const MapLoadResult loaded =
      MapFile::LoadByKey(mapFolder, WORLD_MAP_KEY, scene, places, map.MarkerTemplate);
  if (!loaded.Ok) {
    if (error) *error = loaded.Error;
    return false;
  }
  for (Location* l : loaded.Locations) PrepareMarker(*l, map.MarkerTemplate);
  SceneObject* object = scene.Create("MissionEditor");
  layout = Layout::Load(scene, layoutFile, error, object);
  if (!layout) return false;
  editor = object->AddComponent<MissionEditor>();
  MissionEditor::Links links;
  links.scene = &scene;
  links.worldMap = worldMap;
  if (!editor->Create(links, *layout)) return true;
  // --- units, details and ships ---
  editor->BindUnitControls(scene, *layout);
  // The markers, camera and taps over the editor's places; taps go to the editor.
  lman->location = editor->location;
  map.Place(scene, *lman, nullptr);
  if (map.CameraControl) FitMapCamera(*map.CameraControl, *lman);
  lman->SetTeamColours(editor->TeamColour);
  MissionEditor* e = editor;
  for (Location* l : editor->location)
    if (l->ForceIconObject)
      if (auto* m = l->ForceIconObject->GetComponent<LocationMarker>())
        m->missionEditor = [e](Location* at) { e->SelectBase(at); };
  editor->UpdateLocations();
  // --- the screen's layout ---
  // The orientation templates place the panel, its backdrop, the map's area, the line
  // between them and the map camera's viewport; the editor applies them when it starts,
  // through the manager on its own object, and the manager follows the screen's turns.
  rotation = object->AddComponent<ScreenRotationManager>();
  rotation->TakeEditorRegions(*layout);
  rotation->MapCamera = map.MapCamera;
  map.ViewportFromLayout = map.MapCamera != nullptr;
  return true;
}

}  // namespace ironstrait
