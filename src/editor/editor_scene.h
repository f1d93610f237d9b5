#pragma once
// The game scene in editor mode: the world map's places under "World/Locations" (the one
// map of every custom mission) with the game screen's markers, camera and map backgrounds,
// the editor's layout under the object "MissionEditor" and its controller on that object. A
// tap on a marker reaches the editor, as no game-screen controller is set. The screen's
// regions and the map camera's viewport follow the orientation templates. Stepping the scene
// runs the editor's per-frame work.
#include <memory>
#include <string>

#include "editor/mission_editor.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "screen/map_manager.h"

namespace ironstrait {

class LocationManager;
class ScreenRotationManager;

class EditorScene {
 public:
  // The map of every custom mission.
  static constexpr const char* WORLD_MAP_KEY = "World";

  EditorScene();
  EditorScene(const EditorScene&) = delete;
  EditorScene& operator=(const EditorScene&) = delete;

  Scene scene;
  // Holds the world map's places in map order for the markers, the camera and the taps;
  // the editor keeps its own units, so no registry is built.
  LocationManager* lman = nullptr;
  GameMap map;
  SceneObject* worldMap = nullptr;
  MissionEditor* editor = nullptr;
  std::unique_ptr<Layout> layout;
  // The screen's layout by orientation, on the editor's object (null until the editor is
  // created).
  ScreenRotationManager* rotation = nullptr;

  // Loads the world map from `mapFolder` and the layout file, and creates the editor (which
  // does its set-up only when MissionEditor::MissionEditorEnabled is set). False with
  // `error` when a file could not be read.
  bool Open(const std::string& layoutFile, const std::string& mapFolder, std::string* error);
  // One frame of the scene.
  void Frame() { scene.Step(); }
};

}  // namespace ironstrait
