#pragma once
// Loading a campaign's map from its JSON files (docs/map_format.md): a theatre file with
// every place, and a key file that picks the campaign's places in registry order, with
// what differs for the campaign and its settings. A malformed file is rejected whole,
// with a message naming the file, the location and the field.
//
// The loaders may run on several threads at once, each building into a scene of its own: the
// one thing they share, the theatre last read, is locked and never changed once read.
#include <memory>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene.h"

namespace ironstrait {

class Location;

struct MapLoadResult {
  bool Ok = false;
  std::string Error;  // empty when Ok
  // The key names a map of the folder that could not be read or used: a fault of the data
  // installed or of the machine (short of descriptors, say), not of whoever named the key.
  bool DataFault = false;
  // The locations in registry order, each a component of its own object under the
  // parent given to the loader.
  std::vector<Location*> Locations;
  // The key file's "victory" object, untouched (null for a theatre file or when absent).
  Json Victory;
  std::string Key;
  // The meridian the map's globe is turned to (see MapFile::Project).
  double CentralLongitude = 150.0;
};

class MapFile {
 public:
  static constexpr double kDefaultCentralLongitude = 150.0;
  // Scene units of 650 km from latitude and longitude in degrees, on a globe turned so that
  // `centralLongitude` faces the camera; see docs/map_format.md.
  static Vector3 Project(double latitude, double longitude,
                         double centralLongitude = kDefaultCentralLongitude);
  // The meridian in the middle of a map's places (the seam of the reckoning in the Atlantic).
  static double CentralLongitude(const std::vector<double>& longitudes);

  // Loads a theatre file or a key file (one with a "theatre" entry) and builds its
  // locations as children of `parent` in `scene`, their markers made from
  // `markerTemplate` (may be null). Nothing is built when the file is rejected.
  static MapLoadResult Load(const std::string& path, Scene& scene, SceneObject* parent,
                            const SceneObject* markerTemplate);
  // The same from text already read; `fileName` names the file in messages, `folder` is
  // where a key file's theatre file is looked for.
  static MapLoadResult LoadText(const std::string& text, const std::string& fileName,
                                const std::string& folder, Scene& scene, SceneObject* parent,
                                const SceneObject* markerTemplate);
  // `folder`/<key>.json and its theatre file. The key must be a plain name.
  static MapLoadResult LoadByKey(const std::string& folder, const std::string& key, Scene& scene,
                                 SceneObject* parent, const SceneObject* markerTemplate);

  // A marker template with every part a location's marker looks for: the name label, the
  // two team icons and the ocean icon, the damage symbol, objective flags, force icons,
  // strength texts and supply overlays.
  static std::unique_ptr<SceneObject> MakeMarkerTemplate();

  // Keeps the locations named in `names` (in table order) for a saved game or mission
  // that lists its own places, and removes from the kept ones every land route, sea
  // route and extra route to a location left out. Names matching nothing are ignored.
  static std::vector<Location*> SelectLocations(const std::vector<Location*>& table,
                                                const std::vector<std::string>& names);
};

}  // namespace ironstrait
