#pragma once
// The mission editor the frame loop drives when the menu opened the game screen in editor
// mode: the editor's scene over the world map, its layout for the window's shape, the
// interface frame that routes the pointer to it, and taps on the map that select the
// nearest place.
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_scene.h"
#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/components.h"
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
  // The work of one frame: the pointer's input to the interface or the map, then the
  // editor scene's frame.
  void Frame(const Input* input);
  void DrawInterface(ScreenPainter& painter);

  // The world map's places, in map order.
  const std::vector<Location*>& Locations() const;
  double CentralLongitude() const { return centralLongitude_; }
  MissionEditor* Editor() const { return scene_ ? scene_->editor : nullptr; }
  // The camera the map is drawn with, for taps on it.
  void SetMapCamera(const Camera* camera) { camera_ = camera; }
  // The place nearest to a screen pixel within a finger's reach, or null.
  Location* PlaceAt(Vector2 pixel) const;

 private:
  std::unique_ptr<EditorScene> scene_;
  std::unique_ptr<InterfaceFrame> interface_;
  Window* window_ = nullptr;
  const Camera* camera_ = nullptr;
  double centralLongitude_ = 150;
};

}  // namespace ironstrait
