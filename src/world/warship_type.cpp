/*
 * Builds rows of the ship class catalogue, turns class codes into display text and finds a row by
 * name. The constructor stores the given figures and derives the hit points from the tonnage. Both
 * text lookups share one table and one range check. The name search walks ShipDictionary::ShType,
 * so it finds nothing until that catalogue is filled.
 */
#include "world/warship_type.h"

#include <cmath>
#include <utility>

#include "catalogues/naval/ship_dictionary.h"
#include "platform/log.h"

namespace ironstrait {

namespace {

// Rows must stay in class code order, because the code is the index: code 5 gives "CA". A code
// added without its row would leave null pointers, from which no std::string can be built.
struct ClassTexts {
  const char* abbreviation;
  const char* full;
};

// Indexed by class code.
constexpr ClassTexts kClassTexts[WarshipType::CLASS_COUNT] = {
    {"CV", "Carrier"},          {"CVE", "Escort Carrier"}, {"BB", "Battleship"},
    {"BC", "Battlecruiser"},    {"AV", "Seaplane Tender"}, {"CA", "Heavy Cruiser"},
    {"CL", "Light Cruiser"},    {"DD", "Destroyer"},       {"DE", "Destroyer Escort"},
    {"TB", "Torpedo Boat"},     {"FS", "Corvette"},        {"PG", "Gunboat"},
    {"SS", "Submarine"},        {"AO", "Fleet Oiler"},     {"PB", "Patrol Boat"},
    {"CM", "Minelayer"},        {"AM", "Minesweeper"},     {"HK", "Commerce Raider"},
    {"SSM", "Midget Submarine"}};

// Rejects NONE (-1) and 19 before either can index the table.
bool IsClassCode(int c) { return c >= 0 && c < WarshipType::CLASS_COUNT; }

}  // namespace

// Hit points grow more slowly than tonnage: 10000 tons give 12 * 10000^0.7, about 7571, and
// doubling the tonnage adds only some 62%. Nation, Range and ExistingShips keep their header
// defaults.
WarshipType::WarshipType(int DictionaryIndex, std::string Name, int Team, int Nationality,
                         int Class, float Speed, float HullStrength, float GunPower,
                         std::string ArmamentDescription, float Torpedo, float AA, float ASW,
                         bool Submarine, int SquadronCapacity, int IntroDate, int OutroDate,
                         int Crew, std::vector<std::string> ShipNames, int AircraftType, int Mines,
                         int MidgetSubmarines, int MaxSquadronSize)
    : Nationality(Nationality),
      Team(Team),
      Speed(Speed),
      Tonnage(HullStrength),
      GunPower(GunPower),
      Torpedo(Torpedo),
      AA(AA),
      ASW(ASW),
      Submarine(Submarine),
      SquadronCapacity(SquadronCapacity),
      AircraftType(AircraftType),
      MaxSquadronSize(MaxSquadronSize),
      Crew(Crew),
      Mines(Mines),
      MidgetSubmarines(MidgetSubmarines),
      Class(Class),
      IntroDate(IntroDate),
      OutroDate(OutroDate),
      Name(std::move(Name)),
      ArmamentDescription(std::move(ArmamentDescription)),
      ShipNames(std::move(ShipNames)),
      DictionaryIndex(DictionaryIndex) {
  // Single precision throughout, the exponent included, so every platform agrees.
  Hitpoints = 12.0f * std::pow(Tonnage, 0.7f);
}

std::string WarshipType::ClassString(int Class) {
  return IsClassCode(Class) ? kClassTexts[Class].abbreviation : "";
}

std::string WarshipType::FullClassString(int Class) {
  return IsClassCode(Class) ? kClassTexts[Class].full : "";
}

// Returns the shared row itself, not a copy, so a change made through the pointer reaches every
// holder of that row.
WarshipType* WarshipType::GetShipTypeByName(std::string_view TypeName) {
  for (WarshipType* row : ShipDictionary::ShType) {
    if (row->Name == TypeName) return row;
  }
  Log::Error("Unable to find ship type " + std::string(TypeName));
  return nullptr;
}

}  // namespace ironstrait
