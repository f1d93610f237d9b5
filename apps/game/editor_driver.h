#pragma once
// The mission editor the frame loop drives when the menu opened the game screen in editor
// mode: the editor's scene over the world map, its layout for the layout orientation, the
// interface frame that routes the pointer to it, and the map with its markers, whose taps
// select places.
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_scene.h"
#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/interface_frame.h"

namespace ironstrait {

class Location;

class EditorDriver {
 public:
  EditorDriver();
  ~EditorDriver();

  // Opens the editor on the world map; the error says why it could not.
  bool Start(Window& window, std::string* error);
  // Draws the land of the map, once (the loading step after the start).
  void BuildMap();
  // The work of one frame: the pointer's input to the interface and the map, then the
  // editor scene's frame.
  void Frame(const Input* input);
  void DrawMap(Vector2i screen, DrawList& list);
  void DrawInterface(ScreenPainter& painter);

  // The world map's places, in map order.
  const std::vector<Location*>& Locations() const;
  double CentralLongitude() const { return centralLongitude_; }
  MissionEditor* Editor() const { return scene_ ? scene_->editor : nullptr; }
  EditorScene* EditorScenePtr() const { return scene_.get(); }
  // The place whose marker lies under a screen pixel, or null.
  Location* PlaceAt(Vector2 pixel) const;

 private:
  // Whether the layout orientation in force is portrait.
  static bool Portrait();
  // Tells the map camera how much of its view the controls on the map's lower and upper edge
  // cover, so that a place beneath them can be dragged out.
  void UpdateCoveredEdges();
  // The controls that may stand on the map's edges (the base's tabs and the new-unit line in
  // portrait, the order buttons, the notice of a left-out base).
  std::vector<const SceneObject*> edgeControls_;
  std::unique_ptr<EditorScene> scene_;
  std::unique_ptr<InterfaceFrame> interface_;
  Window* window_ = nullptr;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
