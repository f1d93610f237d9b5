/*
 * Stores a division type's catalogue row and answers what it fields in a given month. The
 * constructor fills in a default weapon mix and vehicle when none are given, so GetVehicle has at
 * least one entry to try. Sea and airborne reach are read from Division at each call, while
 * Division in turn asks this type for its vehicle and equipment factor when rating a unit.
 */
#include "world/division_type.h"

#include <utility>

#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/air_ground/weapon_dictionary.h"
#include "world/division.h"
#include "world/nations.h"

namespace ironstrait {

DivisionType::DivisionType(int Index, std::string Name, int Nationality, int MaxStrength,
                           int MaxArmour, int MaxGuns, float StartExperience, int ImageIndex,
                           int StartDate, int EndDate, DivisionEquipmentMix Equipment,
                           std::vector<VehicleUsage> Vehicle, float MovementRadius,
                           int MovementType, bool Airborne, float Construction, float Rarity,
                           int DeploymentType, bool Hidden, bool Breakthrough, bool InfiniteSupply,
                           float EquipmentOffset)
    : DeploymentType(DeploymentType),
      Nationality(Nationality),
      MaxStrength(MaxStrength),
      MaxGuns(MaxGuns),
      MaxArmour(MaxArmour),
      Airborne(Airborne),
      Breakthrough(Breakthrough),
      Construction(Construction),
      InfiniteSupply(InfiniteSupply),
      ImageIndex(ImageIndex),
      StartDate(StartDate),
      EndDate(EndDate),
      StartExperience(StartExperience),
      Name(std::move(Name)),
      Index(Index),
      Equipment(std::move(Equipment)),
      Vehicle(std::move(Vehicle)),
      MovementRadius(MovementRadius),
      MovementType(MovementType),
      Rarity(Rarity),
      EquipmentOffset(EquipmentOffset),
      Hidden(Hidden) {
  // The parameter of the same name was moved from and is now null, so this-> is essential: without
  // it the test would always succeed and the given mix would stay in place of the default.
  if (!this->Equipment) {
    this->Equipment =
        std::make_shared<const std::vector<DivisionEquipment>>(std::vector<DivisionEquipment>{
            DivisionEquipment(1.0f, WeaponDictionary::GetWeaponTypeByName("Rifle"))});
  }
  if (this->Vehicle.empty()) {
    this->Vehicle.emplace_back(VehicleDictionary::GetVehicleTypeByName("M3 Stuart"), 0, 9999999);
  }
}

const VehicleType* DivisionType::GetVehicle(int date) const {
  for (const VehicleUsage& v : Vehicle) {
    // Where periods overlap the earlier entry wins, and an end month belongs to the next period:
    // with 0 to 10 and 10 to 20, month 10 takes the second. A matching entry is returned even if
    // its vehicle is null.
    if (v.StartDate <= date && date < v.EndDate) return v.Vehicle;
  }
  return VehicleDictionary::GetDefaultVehicleForNation(Nationality);
}

float DivisionType::SeaMovementRadius() const { return Division::SEA_TRANSPORT_RANGE; }

float DivisionType::AirborneMovementRadius() const { return Division::AIRBORNE_TRANSPORT_RANGE; }

float DivisionType::GetEquipmentFactor(int date) const {
  // The offset is added, not multiplied: a national factor of 1.0 and an offset of 0.1 give 1.1.
  return Nations::EquipmentFactor(Nationality, date) + EquipmentOffset;
}

float DivisionType::GetMovementRadius(const Location* /*currentLocation*/) const {
  return MovementRadius;
}

}  // namespace ironstrait
