/*
 * Works out a weapon's lethality from its ballistic figures. The constructor derives the targets
 * per strike and the range factor once; GetTLI multiplies them with the stored fields at each
 * call, and GetOLI scales that down.
 */
#include "world/weapon_type.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ironstrait {

// Calibre 75 gives 0.15 * 5625 - 150 = 693.75 targets; 7.7 gives a negative figure, so the floor
// of 1 applies. Changing Calibre or MuzzleVelocity later updates neither derived field.
WeaponType::WeaponType(std::string Name, int Type, float RateOfFire, float /*TargetsPerStrike*/,
                       float RelativeIncapacitatingEffect, float Calibre, float MuzzleVelocity,
                       float Accuracy, float Reliability)
    : Name(std::move(Name)),
      Type(Type),
      RateOfFire(RateOfFire),
      RelativeIncapacitatingEffect(RelativeIncapacitatingEffect),
      Calibre(Calibre),
      MuzzleVelocity(MuzzleVelocity),
      Accuracy(Accuracy),
      Reliability(Reliability) {
  // Small arms hit one man per strike; a shell's burst grows with the square of its calibre.
  this->TargetsPerStrike = std::max(0.15f * Calibre * Calibre - 2.0f * Calibre, 1.0f);
  this->RangeFactor = RangeFactorFromMuzzleVeclocityCalibre(MuzzleVelocity, Calibre);
}

// For 750 m/s and 7.7 mm: 5.25 * sqrt(0.077), about 1.46.
float WeaponType::RangeFactorFromMuzzleVeclocityCalibre(float MuzzleVelocity, float Calibre) {
  return MuzzleVelocity * 0.007f * std::sqrt(Calibre * 0.01f);
}

float WeaponType::RangeFactorFromRange(float EffectiveRange) {
  return std::sqrt(EffectiveRange + 0.001f) + 1.0f;
}

// The 60 turns rounds per minute into rounds per hour. The header defaults give 720 * 2.2 * 0.9 *
// 0.8 = 1140.48.
float WeaponType::GetTLI() const {
  return RateOfFire * 60.0f * TargetsPerStrike * RelativeIncapacitatingEffect * RangeFactor *
         Accuracy * Reliability;
}

float WeaponType::GetOLI() const { return GetTLI() / DISPERSION; }

std::string WeaponType::GetTypeName(int t) {
  switch (t) {
    case RIFLE:
      return "Rifle";
    case SMG:
      return "Submachine gun";
    case LMG:
      return "Light machine gun";
    case HMG:
      return "Heavy machine gun";
    case MORTAR:
      return "Mortar";
    case MELEE:
      return "Melee";
    default:
      return "";
  }
}

}  // namespace ironstrait
