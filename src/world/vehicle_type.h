#pragma once
// A tank, tankette, armoured car or carrier, and the entry of a division type that fields
// one over a span of months.
#include <string>
#include <vector>

#include "world/weapon_type.h"

namespace ironstrait {

class VehicleType {
 public:
  std::string Name = "Default Vehicle";
  // Item 0 is the main gun. Entries point into the weapon catalogue.
  std::vector<const WeaponType*> Weapons;
  int ActionDisplayIndex = 0;  // the vehicle's picture in the battle replay
  float Speed = 0;             // km per hour
  float Range = 0;             // km
  float Weight = 0;            // tons
  bool LightVehicle = false;
  bool Immobile = false;
  float MainGunAmmunition = 0;  // rounds carried for the main gun
  // The vehicle's offensive value; 0 until UpdateOLI has run.
  float OLI = 0;

  VehicleType() = default;
  VehicleType(std::string name, float speed, float range, float weight, float ammunition,
              int ActionDisplayIndex, std::vector<const WeaponType*> weapons, bool lightvehicle);

  // The heavy guns (above 20 mm) together count as one average gun; machine guns count in full.
  float GetTLI() const;
  // Works the offensive value out from weight, mobility, armament and ammunition. A vehicle
  // without a main gun, or with a weapon its catalogue lacks, is logged and gets 0.
  void UpdateOLI();
  float GetOLI() const { return OLI; }
};

// A vehicle a division type fields in the months StartDate <= month < EndDate.
struct VehicleUsage {
  int StartDate = 0;
  int EndDate = 0;
  const VehicleType* Vehicle = nullptr;

  VehicleUsage() = default;
  VehicleUsage(const VehicleType* vehicle, int start, int end)
      : StartDate(start), EndDate(end), Vehicle(vehicle) {}
};

}  // namespace ironstrait
