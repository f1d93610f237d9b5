#pragma once
// Turns a scene into a frame's draw list: every enabled camera in increasing depth clears
// and clips to its viewport, then draws the objects of its culling mask, sorted by sorting
// order (ties keep tree order). The interface, drawn by the toolkit, is appended after.
#include <vector>

#include "platform/render/components.h"
#include "platform/render/draw_list.h"

namespace ironstrait {

class SceneRenderer {
 public:
  // Appends the scene's commands to `out`. With no camera nothing is drawn.
  static void Build(Scene& scene, Vector2i screen, DrawList& out);
  // The enabled cameras in drawing order.
  static std::vector<Camera*> Cameras(Scene& scene);
  // The topmost camera whose on-screen viewport holds this pixel (for hit tests), drawing
  // one of the given layers when a mask is given; null when none does.
  static Camera* CameraAt(Scene& scene, Vector2 pixel, Vector2i screen,
                          uint32_t layers = Layers::EVERYTHING);
};

}  // namespace ironstrait
