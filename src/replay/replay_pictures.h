#pragma once
// The replay's picture table: which drawing shows each aircraft and warship row of the
// catalogues, and each ground figure slot. Rows share a drawing by family (a name match),
// and a row no family claims takes the drawing of its class.
#include <string>

namespace ironstrait {

class AircraftType;
class WarshipType;

struct ReplayPictures {
  // Picture names under data/art (no extension).
  static std::string Aircraft(const AircraftType& type);
  static std::string AircraftForClass(int aircraftClass);
  static std::string Ship(const WarshipType& type);
  static std::string ShipForClass(int shipClass);
  // The ground figure slot's drawing; "" for a slot no figure uses.
  static std::string Ground(int slot);
  // The backdrop family of a location's terrain picture number.
  static std::string Terrain(int terrainImageIndex);
  // Every picture the table can name, for checks that they all exist.
  static const char* const* All(int* count);
};

}  // namespace ironstrait
