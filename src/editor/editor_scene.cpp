#include "editor/editor_scene.h"

#include "world/map_file.h"

namespace ironstrait {

EditorScene::EditorScene() : markerTemplate_(MapFile::MakeMarkerTemplate()) {}

bool EditorScene::Open(const std::string& layoutFile, const std::string& mapFolder,
                       std::string* error) {
  worldMap = scene.Create("WorldMap");
  SceneObject* places = scene.Create("Locations", worldMap);
  const MapLoadResult map =
      MapFile::LoadByKey(mapFolder, WORLD_MAP_KEY, scene, places, markerTemplate_.get());
  if (!map.Ok) {
    if (error) *error = map.Error;
    return false;
  }
  SceneObject* object = scene.Create("MissionEditor");
  layout = Layout::Load(scene, layoutFile, error, object);
  if (!layout) return false;
  editor = object->AddComponent<MissionEditor>();
  MissionEditor::Links links;
  links.scene = &scene;
  links.worldMap = worldMap;
  // --- units, details and ships ---
  if (editor->Create(links, *layout)) editor->BindUnitControls(scene, *layout);
  return true;
}

}  // namespace ironstrait
