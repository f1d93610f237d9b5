#pragma once
// The location markers of the map: the marker template with its named children, the
// pictures every location is handed, the tap that selects a base, and the refresh of every
// marker from the unit registry.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ironstrait {

class Camera;
class Location;
class LocationManager;
class MapCameraController;
class MapMarkerCuller;
class TextLabel;
class TextMeasure;
class UIManager;

// The component at the root of every location's marker: a tap on the marker goes to the
// game screen, or to the mission editor when no game screen is set.
class LocationMarker : public Component {
 public:
  UIManager* ui = nullptr;
  std::function<void(Location*)> missionEditor;
  // Radius of the marker's tap area in world units.
  float TapRadius = 0.16f;

  // The location the marker belongs to (its parent's).
  Location* OwnerLocation() const;
  void Tap();
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LocationMarker>(*this);
  }
};

struct MarkerArt {
  // Pictures of data/art by name.
  static constexpr const char* AXIS_ICON = "markers/base_axis";
  static constexpr const char* ALLIED_ICON = "markers/base_allied";
  static constexpr const char* OCEAN_ICON = "markers/ocean";
  static constexpr const char* ARMY = "units/army";
  static constexpr const char* AIR = "units/aircraft";
  static constexpr const char* SHIP = "units/ship";
  static constexpr const char* ALLIED_UNKNOWN = "units/unknown_allied";
  static constexpr const char* AXIS_UNKNOWN = "units/unknown_axis";
  static constexpr const char* LOW_SUPPLY = "markers/supply_low";
  static constexpr const char* NO_SUPPLY = "markers/supply_none";
  static constexpr const char* PORT = "markers/port";
  static constexpr const char* SOURCE = "markers/source";
  static constexpr const char* NEUTRAL = "markers/neutral";
  static constexpr const char* ALLIED_OBJECTIVE = "markers/objective_allied";
  static constexpr const char* AXIS_OBJECTIVE = "markers/objective_axis";
  static constexpr const char* SELECTION = "markers/selection";
  static constexpr int DAMAGE_STAGES = 5;  // markers/damage_0 .. damage_4
  // The legend icons of the range circles: infantry, tank, truck, horse, sea, airborne,
  // aircraft.
  static constexpr std::array<const char*, 7> RANGE_ICONS = {
      "ui/range_infantry", "ui/range_tank",     "ui/range_truck",   "ui/range_horse",
      "ui/range_sea",      "ui/range_airborne", "ui/range_aircraft"};
  // Size of the port or source symbol in world units.
  static constexpr float PORT_SIZE = 0.085f;
};

// Builds the marker template under `parent` (which keeps it out of the drawn scene when
// inactive): "Label", "Icon" (Axis, Allied and
// ocean icons), "Damage", the objective flags, each side's army, air and ship icons, the
// strength marks, "Neutral" and the supply overlays.
SceneObject* BuildMarkerTemplate(Scene& scene, SceneObject* parent);

// Hands a location the template and the pictures its marker shows; run just before the
// location is readied.
void PrepareMarker(Location& l, const SceneObject* markerTemplate);

// Keeps the place names of the map from being drawn over one another. Names are held at a
// readable size on screen whatever the zoom; where two would cross, the more important
// place keeps its name (the selected or reviewed place always, then victory objectives,
// then land before sea, then the bigger base) and the other's name fades out until zooming
// in makes room. Markers themselves are never hidden. The placement is worked out again only
// when the zoom, the screen or the set of shown markers changes, never on a plain pan.
class MapLabelLayout : public Component {
 public:
  // Name height on screen as a share of the screen's shorter side (32 pixels at 1080).
  static constexpr float LABEL_SCREEN_SHARE = 32.0f / 1080.0f;
  // Seconds a name takes to fade in or out.
  static constexpr float FADE_SECONDS = 0.25f;

  LocationManager* lman = nullptr;
  UIManager* ui = nullptr;
  Camera* MapCamera = nullptr;
  // Where the screen's size comes from.
  MapCameraController* CameraControl = nullptr;
  // Markers it switches off for being out of view still hold their names' room.
  const MapMarkerCuller* Culler = nullptr;

  void LateUpdate() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MapLabelLayout>(*this);
  }

  // The placement for a view of `pixelsPerUnit` screen pixels per world unit with names
  // `labelPixels` high; names take their new state at once when `snap` is set, else fade.
  void Layout(float pixelsPerUnit, float labelPixels, bool snap);
  // Whether a place's name is meant to show, and how far it has faded in (0 .. 1).
  bool Shown(const Location* l) const;
  float Opacity(const Location* l) const;
  // Placements worked out so far.
  int Passes() const { return passes_; }
  // A name's box on screen, in pixels (x right, y up, from the world origin) at the last
  // placement; empty for a place without a name.
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  Box LabelBox(const Location* l) const;

 private:
  struct Entry {
    Location* location = nullptr;
    TextLabel* label = nullptr;
    float worldSize = 0;  // the template's size, the least a name is drawn at
    float em = 0;         // width of the name per unit of font size
    float opacity = 0;    // 0 .. 1 of the fade, before easing
    bool shown = false;
    Box box;
  };
  // What the placement depends on besides the zoom: which names are there, which places
  // are objectives, which are pinned.
  std::vector<unsigned char> Signature() const;
  bool Present(const Location& l) const;
  bool Stale() const;
  const Entry* Find(const Location* l) const;
  void Measure();

  std::vector<Entry> entries_;
  std::vector<unsigned char> signature_;
  const TextMeasure* measuredWith_ = nullptr;
  float lastPixelsPerUnit_ = -1, lastLabelPixels_ = -1;
  int passes_ = 0;
};

// Every marker refreshed from the unit registry for the screen's active player (the game
// screen's UpdateUnitIcons).
void RefreshMapMarkers(UIManager& ui);

// The game date label, "d MMMM yyyy" in the selected language's culture.
void ShowGameDate(UIManager& ui);

}  // namespace ironstrait
