// Feeds arbitrary bytes to the map loader, as a map or a campaign's settings from an unknown
// source would arrive: first as a theatre file, then as a key file whose theatre is the small
// fixture theatre of the tests, and a key file's settings through the settings reader. Any
// crash, leak or sanitizer report is a fault of the loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/scene.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/victory_condition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ironstrait;
  Log::Enabled = false;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Scene scene;
  SceneObject* parent = scene.Create("Locations");
  const MapLoadResult map = MapFile::LoadText(
      text, "fuzz.json", IRONSTRAIT_SOURCE_DIR "/tests/data/maps", scene, parent, nullptr);
  if (map.Ok) {
    if (map.Locations.size() != parent->Children().size()) __builtin_trap();
    LocationManager lman;
    lman.location = map.Locations;
    VictoryCondition victory;
    if (!map.Victory.is_null()) ReadVictoryCondition(map.Victory, "fuzz.json", &lman, victory);
    MapFile::SelectLocations(map.Locations, {"Rabaul", "Buna"});
  } else if (!parent->Children().empty()) {
    __builtin_trap();  // a refused file builds nothing
  }
  return 0;
}
