#pragma once
// One warship class: a row of the class catalogue that every ship of the class points
// to. Everything but the count of ships built is fixed once the row exists.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

class WarshipType {
 public:
  // Hull class codes. They are stored in saved games and compared everywhere, so the
  // numbers never change. Note that 5 is the heavy cruiser and 6 the light cruiser.
  static constexpr int NONE = -1;
  static constexpr int CARRIER = 0;
  static constexpr int ESCORT_CARRIER = 1;
  static constexpr int BATTLESHIP = 2;
  static constexpr int BATTLECRUISER = 3;
  static constexpr int SEAPLANE_TENDER = 4;
  static constexpr int CRUISER = 5;
  static constexpr int LIGHT_CRUISER = 6;
  static constexpr int DESTROYER = 7;
  static constexpr int DESTROYER_ESCORT = 8;
  static constexpr int TORPEDO_BOAT = 9;
  static constexpr int CORVETTE = 10;
  static constexpr int GUNBOAT = 11;
  static constexpr int SUBMARINE = 12;
  static constexpr int OILER = 13;
  static constexpr int PATROL_BOAT = 14;
  static constexpr int MINELAYER = 15;
  static constexpr int MINESWEEPER = 16;
  static constexpr int COMMERCE_RAIDER = 17;
  static constexpr int MIDGET_SUBMARINE = 18;
  // Number of class codes: the length of every per-class kill counter and loss line.
  static constexpr int CLASS_COUNT = 19;

  // The `AircraftType` of a class whose squadrons may fly any fitting aircraft.
  static constexpr int AIRCRAFTTYPE_ANY = -1;

  // Supply points (of a ship's 0-100) that every ship afloat uses at each end of turn.
  static constexpr float SUPPLY_USE_PER_TURN = 25.0f;

  static inline const std::array<std::string, 3> CriticalHitLocations = {"bridge", "magazine",
                                                                         "engine"};
  static inline const std::array<std::string, 3> SubmarineCriticalHitLocations = {
      "conning tower", "engine room", "torpedo room"};
  static inline const std::array<std::string, 5> CarrierCriticalHitLocations = {
      "bridge", "aircraft parked on deck", "magazine", "fuel storage", "hangar deck"};

  // Fields in declaration order.
  int Nationality = 0;
  int Team = 0;
  // Never assigned: the class's nation is `Nationality`.
  int Nation = 0;
  float Speed = 0;
  float Tonnage = 0;
  float GunPower = 0;
  // 10 per torpedo tube.
  float Torpedo = 0;
  float AA = 0;
  float ASW = 0;
  // Naval movement range in km; the same for every class.
  float Range = 2500;
  float Hitpoints = 0;
  bool Submarine = false;
  int SquadronCapacity = 0;
  // Row of the aircraft catalogue given to squadrons aboard, or AIRCRAFTTYPE_ANY.
  int AircraftType = AIRCRAFTTYPE_ANY;
  int MaxSquadronSize = 0;
  int Crew = 0;
  int Mines = 0;
  int MidgetSubmarines = 0;
  int Class = NONE;
  // First month number in service, and the first month no longer in service.
  int IntroDate = 0;
  int OutroDate = 0;
  std::string Name;
  std::string ArmamentDescription;
  // Names the ships of the class may bear; its length also caps how many are drawn.
  std::vector<std::string> ShipNames;
  // Ships of the class built since the ship list was last cleared.
  int ExistingShips = 0;
  // Position in the class catalogue: the class's identity in saves and loss tables.
  int DictionaryIndex = 0;

  // `HullStrength` is the displacement in tons, kept as `Tonnage`. The name list is
  // taken over, not copied.
  WarshipType(int DictionaryIndex, std::string Name, int Team, int Nationality, int Class,
              float Speed, float HullStrength, float GunPower, std::string ArmamentDescription,
              float Torpedo, float AA, float ASW, bool Submarine, int SquadronCapacity,
              int IntroDate, int OutroDate, int Crew, std::vector<std::string> ShipNames,
              int AircraftType, int Mines, int MidgetSubmarines, int MaxSquadronSize);

  // Hull abbreviation ("CA") and full class name ("Heavy Cruiser"); empty for any code
  // outside 0-18.
  static std::string ClassString(int Class);
  static std::string FullClassString(int Class);

  // The first catalogue row, from row 0, whose name equals `TypeName` exactly; null,
  // with an error line, when none does.
  static WarshipType* GetShipTypeByName(std::string_view TypeName);
};

}  // namespace ironstrait
