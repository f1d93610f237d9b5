#pragma once
// The game scene's map: the marker template handed to every location, the camera and its
// controller, the three map backgrounds (ocean, land and coasts from the theatre's outlines,
// each in its own palette), the routes, the front-line shading, the highlight on the
// selected base and the tap on a marker.
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/scene.h"
#include "platform/ui/event_system.h"
#include "world/map_manager.h"

namespace ironstrait {

class Location;
class LocationManager;
class LocationHighlight;
class MapCameraController;
class MapLabelLayout;
class UIManager;
class VoronoiRegions;

// One map style's colours.
struct MapStylePalette {
  const char* Name;
  Colour Ocean, Land, Coast, SeaRoute;
};

// Background 0 the sea chart, 1 the relief map, 2 the paper map.
const MapStylePalette& MapStyleColours(int background);

// One land outline of the theatre as a map turned to its meridian draws it, in world units.
struct LandShape {
  // The area filled: closed, and cut along the globe's rim where the land runs out of sight.
  std::vector<Vector2> fill;
  // The coast drawn: the whole loop, or the stretches in front of the rim.
  std::vector<std::vector<Vector2>> coasts;
  bool closedCoast = true;
};

// The outlines of a land file (rings in tenths of a degree) for a map turned to
// `centralLongitude`; a file that is missing or unreadable gives none, logged. A ring that is
// not an even list of at least six numbers is passed over. `problem`, when given, gets the
// first fault ("ring 12: not an even list of at least 6 numbers"), or "" when there is none.
std::vector<LandShape> ReadLandOutlines(const std::string& file, double centralLongitude,
                                        std::string* problem = nullptr);

// Picks the marker under a tap and keeps the highlight on the selected base.
class MapTapControl : public Component {
 public:
  // A press that travels further than this (pixels) is a drag, not a tap.
  static constexpr float TAP_SLOP = 12;
  const Input* FrameInput = nullptr;
  MapCameraController* CameraControl = nullptr;
  LocationManager* lman = nullptr;
  UIManager* ui = nullptr;
  LocationHighlight* Highlight = nullptr;
  // The screen's interface: a press it takes (a control, a window over the map) is no tap.
  const EventSystem* Interface = nullptr;

  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MapTapControl>(*this);
  }
  // The location whose marker lies under a screen point (pixels, top-left origin); null
  // when none is within its marker's reach.
  Location* MarkerAt(Vector2 pixel) const;

 private:
  bool pressed_ = false;
  bool dragged_ = false;
  bool onInterface_ = false;
  Vector2 pressAt_;
  const Location* shown_ = nullptr;
};

// Shows only the pieces of the map background (land tiles with their coasts) that the
// camera sees, so a frame draws what is on screen and not the whole theatre.
class MapTileCuller : public Component {
 public:
  struct Tile {
    SceneObject* object = nullptr;
    RectF bounds;  // world units, coasts included
  };
  Camera* MapCamera = nullptr;
  MapCameraController* CameraControl = nullptr;
  std::vector<Tile> Tiles;

  void LateUpdate() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MapTileCuller>(*this);
  }
};

// Switches off the markers of the places the camera cannot see, so a frame neither updates
// nor walks them; a marker comes back as soon as its place nears the view. What the markers
// show is untouched: they are refreshed whether culled or not.
class MapMarkerCuller : public Component {
 public:
  // Room kept round the view, in name heights (480 pixels at 1080), so the longest name
  // reaching in from a place just outside it still shows.
  static constexpr float MARGIN_NAME_HEIGHTS = 15;
  Camera* MapCamera = nullptr;
  MapCameraController* CameraControl = nullptr;
  LocationManager* lman = nullptr;

  void LateUpdate() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MapMarkerCuller>(*this);
  }
  // Whether this culler switched the marker off (rather than the game).
  bool Culled(const SceneObject* marker) const;

 private:
  std::vector<const SceneObject*> culled_;
};

// The map's reach and its default view over the places of `lman` as the campaign's set-up
// leaves them: the bounds reach past the outermost places, and the camera goes to the
// default view and keeps it as its home.
void FitMapCamera(MapCameraController& camera, const LocationManager& lman);

class GameMap {
 public:
  SceneObject* MarkerTemplate = nullptr;
  SceneObject* CameraObject = nullptr;
  Camera* MapCamera = nullptr;
  MapCameraController* CameraControl = nullptr;
  MapManager* Manager = nullptr;
  VoronoiRegions* Shading = nullptr;
  LocationHighlight* Highlight = nullptr;
  MapTapControl* Taps = nullptr;
  MapTileCuller* Culler = nullptr;
  MapLabelLayout* Labels = nullptr;
  MapMarkerCuller* MarkerCuller = nullptr;
  // Set when the screen's orientation templates place the map camera's viewport; the map
  // then leaves it alone.
  bool ViewportFromLayout = false;
  // The world rectangle the land is drawn over (set by BuildLand).
  RectF LandArea;
  // The land places that the outlines leave in open water, each drawn on an islet of its own
  // (set by BuildLand).
  std::vector<const Location*> Islets;

  // Before the campaign is set up: the marker template for every location and the map
  // camera ("MapCamera"), for the screen to find.
  void Prepare(Scene& scene, LocationManager& lman);
  // After the screen is created: the taps go to `ui`; the shading, the highlight and the
  // (still empty) backgrounds.
  void Place(Scene& scene, LocationManager& lman, UIManager* ui);
  // The front-line shading shown for the map style, and built over the registry's places
  // when it is; run whenever the registry is set up.
  void ReadyShading();
  // The window the map is seen in: its pixels, the layout's orientation and the input; the
  // camera's viewport too, unless the orientation templates place it.
  void SetScreen(Vector2i pixels, bool portrait, const Input* input, bool touch);
  // The interface over the map, whose presses the map's taps and camera leave alone.
  void SetInterface(const EventSystem* events);
  // The three backgrounds from the land outlines, drawn once, and the routes.
  void BuildLand(const std::string& landFile, double centralLongitude, float pixelDensity);
  // How much of the land picture's pixel at a world point is land, 0 to 1 (0 off the picture
  // or before BuildLand).
  float LandCoverageAt(Vector2 world) const;
  // The size of one pixel of the land picture in world units.
  Vector2 LandTexel() const;

 private:
  Scene* scene_ = nullptr;
  LocationManager* lman_ = nullptr;
  std::vector<std::shared_ptr<PixelImage>> landTiles_;  // row by row from the bottom; null: sea
  Vector2i landTileTexels_{};
};

}  // namespace ironstrait
