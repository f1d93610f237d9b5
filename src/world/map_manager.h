#pragma once
// The map display: its switches, set by the front end from the options, which the locations
// read when they are readied, and the component of the game scene that shows the chosen map
// background. The scene half (the backgrounds, the roads, the shading) is built and defined
// with the game screen, in screen/map_manager.cpp; the model reads only the switches.
#include <memory>

#include "platform/scene.h"

namespace ironstrait {

class VoronoiRegions;

class MapManager : public Component {
 public:
  // Whether location markers show their name label.
  static inline bool SHOW_LABELS = true;
  // The map style: background MAP_STYLE mod 3; styles above 2 show the front-line shading;
  // styles 1 and 3 draw damage at half opacity.
  static inline int MAP_STYLE = 0;

  static void ResetStatics() {
    SHOW_LABELS = true;
    MAP_STYLE = 0;
  }

  // The front-line shading (scene reference).
  VoronoiRegions* FrontlineShading = nullptr;

  void Start() override;
  std::unique_ptr<Component> Clone() const override;
  // Shows background MAP_STYLE mod 3 and colours the roads.
  void UpdateMapStyle();
};

}  // namespace ironstrait
