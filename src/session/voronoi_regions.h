#pragma once
// The front-line shading of the map: every land location's Voronoi cell in its owner's
// colour. Screen state: headless until the game screen draws it, the cells are kept for the
// drawing.
#include <memory>
#include <vector>

#include "platform/scene.h"

namespace ironstrait {

class LocationManager;
class Location;

class VoronoiRegions : public Component {
 public:
  struct Cell {
    Location* location = nullptr;
    std::vector<Vector3> polygon;  // world x and y, z = 0
  };

  LocationManager* lman = nullptr;
  // The cells of the last Initialise, one per land location in table order, and the box
  // they were clipped to.
  std::vector<Cell> Cells;
  float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<VoronoiRegions>(*this);
  }

  // Rebuilds the cells for the registry's current table.
  void Initialise();
};

// The shading of `scene` (its first active VoronoiRegions) after the map is set up: shown
// with fresh cells for map styles above 2, else hidden. No shading, nothing to do.
void ShowFrontLine(Scene& scene);

}  // namespace ironstrait
