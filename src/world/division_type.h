#pragma once
// A kind of division of one nation: its full establishment of men, tanks and guns, the weapon
// mix of its men, the tanks it fields in each period, how it moves and when it serves.
#include <memory>
#include <string>
#include <vector>

#include "world/division_equipment.h"
#include "world/vehicle_type.h"

namespace ironstrait {

class Location;

// A weapon mix: shared by every row that uses it, never changed.
using DivisionEquipmentMix = std::shared_ptr<const std::vector<DivisionEquipment>>;

class DivisionType {
 public:
  static constexpr int MOVEMENT_FOOT = 0;
  static constexpr int MOVEMENT_TRUCK = 1;
  static constexpr int MOVEMENT_TANK = 2;
  static constexpr int MOVEMENT_HORSE = 3;

  static constexpr int DEPLOYMENT_ANY = 0;
  static constexpr int DEPLOYMENT_HOME = 1;
  static constexpr int DEPLOYMENT_ABROAD = 2;

  int DeploymentType = DEPLOYMENT_ANY;

  // The reach of a sea-transport move and of a paradrop are not kept per row: they read the
  // campaign's current ranges on Division, so a second campaign in the same run is obeyed.
  float SeaMovementRadius() const;
  float AirborneMovementRadius() const;

  int Nationality = 0;
  int MaxStrength = 10000;
  int MaxGuns = 0;
  int MaxArmour = 0;
  bool Airborne = false;
  bool Breakthrough = true;
  float Construction = 0;
  bool InfiniteSupply = false;
  int ImageIndex = 0;
  int StartDate = 0;  // first month a random division may get the type
  int EndDate = 0;    // first month it no longer may (exclusive)
  float StartExperience = 0;
  std::string Name = "Division";
  int Index = 0;  // the row's position in the division catalogue
  DivisionEquipmentMix Equipment;
  std::vector<VehicleUsage> Vehicle;  // tried in order
  float MovementRadius = 5000;        // km; 0 means the type cannot move
  int MovementType = MOVEMENT_FOOT;
  float Rarity = 20;  // percent; 100 or more is never drawn at random
  float EquipmentOffset = 0;
  bool Hidden = false;

  DivisionType() = default;
  // A null mix becomes the type's own mix of "Rifle" for every man; an empty vehicle list
  // becomes "M3 Stuart" for all months.
  DivisionType(int Index, std::string Name, int Nationality, int MaxStrength, int MaxArmour,
               int MaxGuns, float StartExperience, int ImageIndex, int StartDate, int EndDate,
               DivisionEquipmentMix Equipment, std::vector<VehicleUsage> Vehicle,
               float MovementRadius, int MovementType, bool Airborne, float Construction,
               float Rarity, int DeploymentType, bool Hidden, bool Breakthrough,
               bool InfiniteSupply, float EquipmentOffset);

  // The first entry covering the month, else the nation's default vehicle; nullptr only when
  // the vehicle catalogue lacks that row.
  const VehicleType* GetVehicle(int date) const;
  // The nation's equipment factor of the month plus the type's own offset.
  float GetEquipmentFactor(int date) const;
  float GetMovementRadius(const Location* currentLocation) const;
};

}  // namespace ironstrait
