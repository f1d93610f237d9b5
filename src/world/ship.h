#pragma once
// One vessel of a task force. Not a unit: it has no registry slot, no order and no location
// of its own. It carries its own damage, crew experience, supply and kill tallies and takes
// every fixed characteristic from its warship class.
#include <array>
#include <cstdint>
#include <string>

#include "world/warship_type.h"

namespace ironstrait {

class TaskForce;

class Ship {
 public:
  // Draws that look for a name no registered ship of the class bears; after them the ship
  // takes one more drawn name untested, so a crowded class can repeat a name.
  static constexpr int NAME_DRAWS = 100;

  WarshipType* Type = nullptr;                 // the class row, never owned
  ironstrait::TaskForce* TaskForce = nullptr;  // still the last one after sinking
  std::string Name;
  // Position in UnitManager::Ships, written when the ship is registered.
  int32_t Index = 0;
  int32_t Nationality = 0;
  // Sunk once strictly above the class's hitpoints.
  float Damage = 0;
  float Experience = 22;
  float SupplyLevel = 100;
  // Ships sunk by this one, per class of the victim.
  std::array<int32_t, WarshipType::CLASS_COUNT> ShipKills{};
  int32_t FlakKills = 0;
  int32_t MerchantKills = 0;
  int32_t MerchantTonnage = 0;
  int32_t TorpsRemainingThisTurn = 0;

  // A new ship of class t for task force tf, with a drawn experience and a name no
  // registered ship of the class bears while names remain. The caller puts it into the
  // task force's list and registers it. A null class leaves a blank ship.
  Ship(WarshipType* t, ironstrait::TaskForce* tf);
  // A named ship; the name is taken as given. A negative Experience asks for a drawn one.
  Ship(WarshipType* t, ironstrait::TaskForce* tf, std::string name, float Experience);

  // The name with the hull abbreviation: "Yamato (BB)".
  std::string FullName() const;
  // 1.0 at full supply, 0.6 at none.
  float GetSupplyModifier() const;
  // 1.0 at experience 20.
  float ExperienceModifier() const;
  bool IsSunk() const;
  // The class's full hitpoints; damage is not subtracted.
  float EffectiveHP() const;
  float DamageRequiredBeforeSinking() const;
  // Adds damage; true only for the call that sinks the ship, which also leaves its task
  // force's list (it stays in the global ship list).
  bool ApplyDamage(float d);
  // Ships sunk; aircraft and merchants are not counted.
  int TotalKills() const;
  // A random critical-hit location fitting the hull.
  std::string GetHitLocation() const;
  // Clamped to 0-100.
  void AddExperience(float e);
  std::string GetSupplyString() const;

 private:
  void DrawName();
  bool NameInUse(const std::string& name) const;
};

}  // namespace ironstrait
