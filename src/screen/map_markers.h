#pragma once
// The location markers of the map: the marker template with its named children, the
// pictures every location is handed, the tap that selects a base, and the refresh of every
// marker from the unit registry.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace ironstrait {

class Location;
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
  static constexpr int DAMAGE_STAGES = 5;  // markers/damage_0 .. damage_4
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

// Every marker refreshed from the unit registry for the screen's active player (the game
// screen's UpdateUnitIcons).
void RefreshMapMarkers(UIManager& ui);

}  // namespace ironstrait
