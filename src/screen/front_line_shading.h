#pragma once
// The front-line shading of the map: every land location tints the ground around it, within
// its Voronoi cell, in the colour of the team that holds it, so that the front shows as the
// border between red and blue. Drawn into a small texture when the markers are refreshed,
// never per frame.
#include <memory>
#include <vector>

#include "platform/render/components.h"
#include "platform/scene.h"

namespace ironstrait {

class Location;
class LocationManager;

class VoronoiRegions : public Component {
 public:
  struct Site {
    Vector2 point;              // the location's world position
    std::vector<Vector2> cell;  // its cell, clipped to the padded bounds, world units
    int LocationIndex = -1;     // its place in NonOceanLocations
  };

  int TEXTURE_SIZE_X = 256;
  int TEXTURE_SIZE_Y = 256;
  LocationManager* lman = nullptr;
  std::vector<Location*> NonOceanLocations;
  bool Initialized = false;
  // The diagram's sites in the order their points were given.
  std::vector<Site> sites;
  // Whether the diagram came back whole (its edges were built).
  bool edges = false;
  float lbound = 999, rbound = -999, tbound = -999, bbound = 999;
  float width = 0, height = 0;
  float pixels_per_unit_w = 0, pixels_per_unit_h = 0;
  float innerThreshold = 8, outerThreshold = 15;
  std::vector<Vector2> baseTexturePositions;  // per site, texture pixels
  // The texture shown; a fresh one on every redraw.
  std::shared_ptr<PixelImage> Texture;

  static constexpr Rgba8 AXIS_COLOUR{200, 0, 0, 50};
  static constexpr Rgba8 ALLIED_COLOUR{0, 50, 200, 50};
  static constexpr Rgba8 NO_COLOUR{0, 0, 0, 0};

  void Start() override { Initialise(); }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<VoronoiRegions>(*this);
  }

  void Initialise();
  void DisplayVoronoiDiagram();
  // Fills one cell (texture pixels, y up from the bottom row) limited to a disc around the
  // location at `basePos`: full tint within innerThreshold, fading out at outerThreshold.
  void FillPolygon(PixelImage& tx, const std::vector<Vector2>& polygon, Rgba8 color,
                   Vector2 basePos) const;
  static Rgba8 TeamColour(int team);
  // A texture pixel (x right, y up from the bottom row, as images count their rows).
  static Rgba8 PixelAt(const PixelImage& tx, int x, int y) { return tx.GetPixel(x, y); }
};

}  // namespace ironstrait
