#pragma once
// One row of the aircraft catalogue: a historical aircraft model as flown by one nation in
// one period. Squadrons point to a shared row and never change it; the row's position in
// the catalogue is its identity in saved games, missions and the orders of battle.
#include <string>

namespace ironstrait {

class AircraftType {
 public:
  // Aircraft classes, the values of Class.
  static constexpr int FIGHTER = 0;
  static constexpr int DIVE_BOMBER = 1;
  static constexpr int TORPEDO_BOMBER = 2;
  static constexpr int LEVEL_BOMBER = 3;
  static constexpr int TRANSPORT = 4;
  static constexpr int FIGHTER_BOMBER = 5;
  static constexpr int RECON = 6;
  // The number of classes: the length of every per-class kill tally.
  static constexpr int AIRCRAFT_TYPE_COUNT = 7;

  // Basing codes, the values of Naval.
  static constexpr int LAND_BASED = 0;
  static constexpr int CARRIER_BASED = 1;
  static constexpr int TENDER_BASED = 2;
  static constexpr int CARRIER_OR_LAND_BASED = 3;
  static constexpr int TENDER_OR_LAND_BASED = 4;
  // No regular basing: never drawn for a random squadron, never offered as an upgrade.
  static constexpr int SPECIAL = 5;

  // Deployment codes; every catalogue row holds DEPLOYMENT_ANY and nothing reads them.
  static constexpr int DEPLOYMENT_ANY = 0;
  static constexpr int DEPLOYMENT_HOME = 1;
  static constexpr int DEPLOYMENT_ABROAD = 2;

  static constexpr int SHIPTYPE_ANY = -1;

  // Extra reach in km of a squadron embarked on a ship, added to the scaled range.
  static constexpr float CARRIER_TRAVEL_RANGE = 1800.0f;

  int Nationality = 0;
  int Team = 0;
  int Class = 0;
  int Naval = 0;
  float Speed = 250;   // knots
  float Range = 1000;  // km, before the campaign's range factor
  float Maneuverability = 50;
  float Armament = 4;
  float DefensiveArmament = 0;
  float BombLoad = 100;           // kg
  float TorpedoLoad = 0;          // kg
  float MaxWeaponCalibre = 7.7f;  // mm
  int Rockets = 0;
  int Mines = 0;
  // Rounds of air combat per air phase.
  int Fuel = 0;
  float RequiredBaseLevel = 0;
  bool Seaplane = false;
  int Crew = 1;
  float MaxAltitude = 8000;  // m
  bool Prototype = false;
  // Per cent: a random pick keeps the row only when Rarity is below a roll of 0 to 99.
  float Rarity = 20;
  int DeploymentType = 0;
  int MaxSquadronSize = 25;
  int IntroDate = 0;
  // First month no longer in service.
  int OutroDate = 999999;
  std::string Name;
  std::string ArmString;
  std::string ArmDefString;
  int DictionaryIndex = 0;

  // The declared initial values alone; catalogue rows come from the full constructor.
  AircraftType() = default;

  // Stores every argument unchanged (crew in Crew); validates and derives nothing.
  AircraftType(int DictionaryIndex, std::string Name, int Nationality, int Team, int Class,
               int Naval, float Speed, float Range, float Maneuverability, float Armament,
               float DefensiveArmament, float BombLoad, float TorpedoLoad, int IntroDate,
               int OutroDate, std::string ArmString, std::string ArmDefString, int crew = 1,
               bool Prototype = false, int DeploymentType = 0, int Rockets = 0, int Mines = 0,
               int Fuel = 8, int MaxSquadronSize = 25, float Rarity = 20,
               float MaxWeaponCalibre = 7.7f, float MaxAltitude = 11000,
               float RequiredBaseLevel = 10, bool Seaplane = false);

  // "Fighter", "Dive Bomber", ... for this row's class; empty for TRANSPORT and unknown codes.
  std::string ClassName() const;
  static std::string ClassName(int c);

  // Whether squadrons of this type may fly an order with this code.
  bool CapableOfMission(int OrderCode) const;

  // Range x the campaign's aircraft-range factor, the reach an air order is measured
  // against; an embarked squadron adds CARRIER_TRAVEL_RANGE, a kamikaze doubles it first.
  float ScaledRange() const;
};

}  // namespace ironstrait
