#pragma once
// A plain view of a campaign's map until the game screen exists: the ocean, the coasts
// filled from the theatre's land outlines, the land and sea routes, a marker for every
// place at its position in its team's colour, and its name. Built in steps, so that a
// scene can load it over several frames.
#include <functional>
#include <string>
#include <vector>

#include "platform/data_root.h"
#include "platform/render/components.h"

namespace ironstrait {

class Location;

struct MapPalette {
  static constexpr Colour OCEAN{0.70f, 0.80f, 0.89f, 1};
  static constexpr Colour LAND{0.91f, 0.87f, 0.77f, 1};
  static constexpr Colour COAST{0.62f, 0.55f, 0.42f, 1};
  static constexpr Colour SEA_ROUTE{0.42f, 0.58f, 0.76f, 0.55f};
  static constexpr Colour LAND_ROUTE{0.38f, 0.30f, 0.20f, 0.75f};
  static constexpr Colour AXIS{0.78f, 0.21f, 0.18f, 1};
  static constexpr Colour ALLIES{0.18f, 0.37f, 0.70f, 1};
  static constexpr Colour NEUTRAL{0.55f, 0.55f, 0.52f, 1};
  static constexpr Colour OCEAN_AREA{1, 1, 1, 0.9f};
  static constexpr Colour LABEL{0.12f, 0.16f, 0.21f, 1};
  static constexpr Colour LABEL_RIM{1, 1, 1, 0.75f};
};

class MapViewBuilder {
 public:
  // Measures a label's pixels: text and pixel height in, width and height out.
  using Measure = std::function<Vector2(const std::string&, float)>;

  MapViewBuilder(Scene& scene, std::vector<Location*> places, double centralLongitude,
                 Vector2i screen, float pixelDensity, Measure measure,
                 std::string landFile = DataRoot::Path("land/theatre_land.json"));
  // Does the next piece; returns the share done, 0..1.
  float Step();
  Camera* MapCamera() const { return camera_; }

 private:
  void Frame();
  void Land();
  void Routes();
  void Markers(size_t from, size_t to);
  void Labels();

  Scene& scene_;
  std::vector<Location*> places_;
  double centralLongitude_;
  Vector2i screen_;
  float density_;
  Measure measure_;
  std::string landFile_;
  int step_ = 0;
  size_t markersDone_ = 0;
  Camera* camera_ = nullptr;
  SceneObject* root_ = nullptr;
  RectF view_;  // world rectangle in view at the start
  float unitsPerPixel_ = 0;
  float markerSize_ = 0;  // world units
};

}  // namespace ironstrait
