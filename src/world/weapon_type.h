#pragma once
// One weapon of the ground forces: the figures from which its lethality is worked out, a
// theoretical lethality index (TLI) and the operational value (OLI) after dispersion.
#include <string>

namespace ironstrait {

class WeaponType {
 public:
  // The divisor that spreads a weapon's theoretical lethality over a battlefield.
  static constexpr float DISPERSION = 4000.0f;

  // Weapon kinds of the field `Type`.
  static constexpr int RIFLE = 1;
  static constexpr int SMG = 2;
  static constexpr int LMG = 3;
  static constexpr int HMG = 4;
  static constexpr int MORTAR = 5;
  static constexpr int MELEE = 6;
  static constexpr int AT_GUN = 7;
  static constexpr int FIELD_GUN = 8;
  static constexpr int VEHICLE_WEAPON = 9;

  std::string Name = "";
  int Type = RIFLE;
  float RateOfFire = 12;  // rounds per minute
  float TargetsPerStrike = 1;
  float RelativeIncapacitatingEffect = 1;
  float Calibre = 7.7f;        // millimetres
  float MuzzleVelocity = 750;  // metres per second
  float RangeFactor = 2.2f;
  float Accuracy = 0.9f;
  float Reliability = 0.8f;

  WeaponType() = default;
  // The targets per strike are always derived from the calibre: whatever the caller passes
  // for them is ignored, so a table row cannot disagree with its own calibre.
  WeaponType(std::string Name, int Type, float RateOfFire, float TargetsPerStrike,
             float RelativeIncapacitatingEffect, float Calibre, float MuzzleVelocity,
             float Accuracy, float Reliability);

  static float RangeFactorFromMuzzleVeclocityCalibre(float MuzzleVelocity, float Calibre);
  static float RangeFactorFromRange(float EffectiveRange);

  float GetTLI() const;
  float GetOLI() const;

  // "Rifle", "Submachine gun" ... for kinds 1-6; "" for the guns and any other number.
  static std::string GetTypeName(int t);
};

}  // namespace ironstrait
