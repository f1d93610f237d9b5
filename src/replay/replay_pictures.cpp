/*
 * Chooses the picture path for an aircraft, a ship, a ground figure slot or a terrain number, and
 * lists the known paths. An aircraft is looked up by a piece of its name first and by its class
 * only when no piece matches; ships go by class alone, ground and terrain by number. Everything
 * rests on fixed tables and switches with no changing state, so calls may come in any order.
 */
#include "replay/replay_pictures.h"

#include <iterator>
#include <string_view>

#include "world/aircraft_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

struct Family {
  // Found anywhere in the name, with case and bytes exactly as written, so a short piece also
  // catches longer names: "I-15" matches "I-153" too. Where two such rows should differ in
  // picture, the longer piece has to stand first.
  std::string_view match;  // a piece of the row's name
  const char* picture;
};

// Checked in order; the first family whose piece the name holds wins.
constexpr Family kAircraftFamilies[] = {
    // Jets.
    {"F-84", "replay/aircraft/jet"},
    {"F9F", "replay/aircraft/jet"},
    {"P-80", "replay/aircraft/jet"},
    {"Vampire", "replay/aircraft/jet"},
    {"Kikka", "replay/aircraft/jet"},
    {"Shūsui", "replay/aircraft/jet"},
    // Biplanes.
    {"Gladiator", "replay/aircraft/biplane"},
    {"I-15", "replay/aircraft/biplane"},
    {"I-153", "replay/aircraft/biplane"},
    {"Hawk III", "replay/aircraft/biplane"},
    {"P-6", "replay/aircraft/biplane"},
    {"Goshawk", "replay/aircraft/biplane"},
    {"BFC-2", "replay/aircraft/biplane"},
    {"A4N1", "replay/aircraft/biplane"},
    {"Demon Mk", "replay/aircraft/biplane"},
    {"Swordfish", "replay/aircraft/biplane"},
    {"Vildebeest", "replay/aircraft/biplane"},
    {"Audax", "replay/aircraft/biplane"},
    {"Potez", "replay/aircraft/biplane"},
    {"Wapiti", "replay/aircraft/biplane"},
    // Twin-engined fighters and fast twins.
    {"P-38", "replay/aircraft/twin_fighter"},
    {"Ki-45", "replay/aircraft/twin_fighter"},
    {"Ki-102", "replay/aircraft/twin_fighter"},
    {"Beaufighter", "replay/aircraft/twin_fighter"},
    {"Mosquito", "replay/aircraft/twin_fighter"},
    {"Ki-46", "replay/aircraft/twin_fighter"},
    // Four-engined bombers.
    {"B-17", "replay/aircraft/heavy_bomber"},
    {"B-24", "replay/aircraft/heavy_bomber"},
    {"B-29", "replay/aircraft/heavy_bomber"},
    {"Liberator", "replay/aircraft/heavy_bomber"},
    {"G8N1", "replay/aircraft/heavy_bomber"},
    {"PB4Y", "replay/aircraft/heavy_bomber"},
    // Flying boats and float planes.
    {"Catalina", "replay/aircraft/flying_boat"},
    {"PBY", "replay/aircraft/flying_boat"},
    {"PBN", "replay/aircraft/flying_boat"},
    {"H6K", "replay/aircraft/flying_boat"},
    {"H8K", "replay/aircraft/flying_boat"},
    {"Sunderland", "replay/aircraft/flying_boat"},
    {"Do 24", "replay/aircraft/flying_boat"},
    {"Singapore", "replay/aircraft/flying_boat"},
    {"Canso", "replay/aircraft/flying_boat"},
    {"T.IVa", "replay/aircraft/flying_boat"},
    {"Rufe", "replay/aircraft/floatplane"},
    {"E13A", "replay/aircraft/floatplane"},
    {"F1M2", "replay/aircraft/floatplane"},
    {"Kingfisher", "replay/aircraft/floatplane"},
    {"J2F", "replay/aircraft/floatplane"},
    {"Walrus", "replay/aircraft/floatplane"},
    {"Seiran", "replay/aircraft/floatplane"},
    // Armoured ground attack.
    {"Il-2", "replay/aircraft/attack"},
    {"Hurricane Mk. IV", "replay/aircraft/attack"},
};

// Holds every path the lookups below can return, along with some they never return, such as the
// merchant ship, the wreck and the effects. A new path in a switch or in kAircraftFamilies needs
// its line here too, or All will not report it.
const char* const kAllPictures[] = {
    "replay/aircraft/fighter",
    "replay/aircraft/jet",
    "replay/aircraft/biplane",
    "replay/aircraft/twin_fighter",
    "replay/aircraft/dive_bomber",
    "replay/aircraft/torpedo_bomber",
    "replay/aircraft/bomber",
    "replay/aircraft/heavy_bomber",
    "replay/aircraft/transport",
    "replay/aircraft/flying_boat",
    "replay/aircraft/floatplane",
    "replay/aircraft/attack",
    "replay/ships/carrier",
    "replay/ships/battleship",
    "replay/ships/cruiser",
    "replay/ships/destroyer",
    "replay/ships/escort",
    "replay/ships/submarine",
    "replay/ships/auxiliary",
    "replay/ships/merchant",
    "replay/ships/landing_craft",
    "replay/ground/infantry_axis",
    "replay/ground/infantry_allied",
    "replay/ground/infantry_british",
    "replay/ground/infantry_chinese",
    "replay/ground/infantry_australian",
    "replay/ground/infantry_fallen",
    "replay/ground/gun_axis",
    "replay/ground/gun_allied",
    "replay/ground/truck",
    "replay/ground/horse",
    "replay/ground/light_tank",
    "replay/ground/medium_tank",
    "replay/ground/heavy_tank",
    "replay/ground/armoured_car",
    "replay/ground/amphibious",
    "replay/ground/wreck",
    "replay/ground/sandbags",
    "replay/terrain/tropical",
    "replay/terrain/temperate",
    "replay/terrain/dry",
    "replay/terrain/city",
    "replay/terrain/ocean",
    "replay/terrain/northern",
    "replay/terrain/craters",
    "replay/terrain/snow_cover",
    "replay/fx/explosion",
    "replay/fx/splash",
    "replay/fx/bomb",
    "replay/fx/torpedo",
    "replay/fx/rocket",
    "replay/fx/tracer",
    "replay/fx/parachute",
    "replay/fx/mine",
    "replay/fx/rain",
    "replay/fx/snow",
    "replay/fx/sink_mask",
    "replay/fx/mushroom",
};

}  // namespace

// The fallback for types whose name matches no family. Jets, biplanes, twin-engined fighters,
// heavy bombers, flying boats and attack aircraft have no class of their own here, so they are
// reached only through the name table.
std::string ReplayPictures::AircraftForClass(int c) {
  switch (c) {
    case AircraftType::DIVE_BOMBER:
      return "replay/aircraft/dive_bomber";
    case AircraftType::TORPEDO_BOMBER:
      return "replay/aircraft/torpedo_bomber";
    case AircraftType::LEVEL_BOMBER:
      return "replay/aircraft/bomber";
    case AircraftType::TRANSPORT:
      return "replay/aircraft/transport";
    case AircraftType::RECON:
      return "replay/aircraft/floatplane";
    // Fighters share the default, so a class number without a case also gets the fighter picture
    // and the result is never empty.
    case AircraftType::FIGHTER_BOMBER:
    case AircraftType::FIGHTER:
    default:
      return "replay/aircraft/fighter";
  }
}

std::string ReplayPictures::Aircraft(const AircraftType& type) {
  // A match here overrides the class: a name holding "B-17" gets the heavy bomber whatever
  // type.Class says.
  for (const Family& f : kAircraftFamilies)
    if (type.Name.find(f.match) != std::string::npos) return f.picture;
  return AircraftForClass(type.Class);
}

std::string ReplayPictures::ShipForClass(int c) {
  switch (c) {
    case WarshipType::CARRIER:
    case WarshipType::ESCORT_CARRIER:
      return "replay/ships/carrier";
    case WarshipType::BATTLESHIP:
    case WarshipType::BATTLECRUISER:
      return "replay/ships/battleship";
    case WarshipType::CRUISER:
    case WarshipType::LIGHT_CRUISER:
      return "replay/ships/cruiser";
    case WarshipType::DESTROYER:
    case WarshipType::DESTROYER_ESCORT:
    case WarshipType::TORPEDO_BOAT:
      return "replay/ships/destroyer";
    case WarshipType::SUBMARINE:
    case WarshipType::MIDGET_SUBMARINE:
      return "replay/ships/submarine";
    case WarshipType::OILER:
    case WarshipType::SEAPLANE_TENDER:
    case WarshipType::COMMERCE_RAIDER:
      return "replay/ships/auxiliary";
    // Classes without a case are drawn as an escort, so a newly added class shows up as one until
    // it gets its own.
    default:
      return "replay/ships/escort";
  }
}

// Only the class counts; unlike an aircraft's, a ship's name does not change its picture.
std::string ReplayPictures::Ship(const WarshipType& type) { return ShipForClass(type.Class); }

// Slots 0 to 3 and 26 to 32 are the numbers behind the LAND_ constants of ActionDisplay, written
// out again here, so renumbering one side means renumbering the other.
std::string ReplayPictures::Ground(int slot) {
  switch (slot) {
    case 0:
      return "replay/ground/infantry_axis";
    case 1:
      return "replay/ground/infantry_allied";
    case 2:
      return "replay/ground/gun_axis";
    case 3:
      return "replay/ground/gun_allied";
    case 26:
    case 27:
      return "replay/ground/horse";
    case 28:
    case 29:
      return "replay/ground/truck";
    case 30:
      return "replay/ground/infantry_british";
    case 31:
      return "replay/ground/infantry_chinese";
    case 32:
      return "replay/ground/infantry_australian";
    // Vehicle pictures by family: tankettes and light tanks, mediums, heavies, cars and
    // amphibians.
    case 7:
    case 9:
    case 10:
    case 15:
    case 17:
    case 20:
    case 21:
    case 22:
    case 33:
    case 35:
      return "replay/ground/light_tank";
    case 12:
    case 13:
    case 14:
    case 34:
      return "replay/ground/heavy_tank";
    case 16:
    case 23:
      return "replay/ground/amphibious";
    case 36:
      return "replay/ground/armoured_car";
    default:
      // The gaps between the listed slots are medium tanks, for example 5 or 25. Outside 0 to 36
      // the result is an empty string, as for -1 or 37, and the caller has to expect it.
      return slot >= 4 && slot <= 36 ? "replay/ground/medium_tank" : "";
  }
}

std::string ReplayPictures::Terrain(int i) {
  switch (i) {
    case 0:
    case 2:
    case 5:
    case 7:
    case 8:
    case 16:
      return "replay/terrain/tropical";
    case 1:
    case 6:
      return "replay/terrain/temperate";
    case 3:
    case 10:
    case 14:
    case 15:
      return "replay/terrain/city";
    case 4:
    case 9:
    case 11:
      return "replay/terrain/dry";
    case 12:
      return "replay/terrain/ocean";
    case 13:
      return "replay/terrain/northern";
    // Numbers 0 to 16 all have a case above, so this catches only negative ones and 17 upwards.
    // They get tropical ground, not the empty string that Ground returns.
    default:
      return "replay/terrain/tropical";
  }
}

// The length goes to count, which must not be null because it is written unchecked. The array is
// static: callers read it without freeing it, and the pointers stay valid for the whole run.
const char* const* ReplayPictures::All(int* count) {
  *count = static_cast<int>(std::size(kAllPictures));
  return kAllPictures;
}

}  // namespace ironstrait
