#pragma once
// The ground-combat model: the factors, after the Quantified Judgment Model, that turn a
// division's situation into a daily casualty rate and the effectiveness figures of the
// battle report. Every formula is a pure function of its arguments.
#include <array>

namespace ironstrait {

class Division;

class QJM {
 public:
  // Men beyond which a location counts as overcrowded, whatever its land area.
  static inline int OVERCROWDING_THRESHOLD = 100000;

  // Daily share of its men a division loses before the other factors: [0] when it attacks
  // (its team does not hold the location), [1] when it defends.
  static constexpr std::array<float, 2> BASE_CASUALTY_RATE = {0.028f, 0.015f};

  static float CalculateVulnerabilityFactor(float N, float uv, float ru, float Se, float Sf,
                                            float vr);
  static float CasualtySizeStrengthFactor(float s);
  static float CasualtyOppositionFactor(float p_p);
  static float EntrenchmentFactor(float e);
  static float MoraleFactor(float m);
  static float ExperienceFactor(float e);
  static float RapidityOfFireFactor(float r);
  static float AmmunitionSupplyEffect(float a);
  static float OvercrowdingFactor(int s, float threshold);

  // The fraction of its men a division loses in one day, before the location's mobility and
  // overcrowding factors. TotalForceSize is the men of its side at the location,
  // OppositionFactor its side's combat power over the enemy's. A division without a location
  // counts as the attacker.
  static float CalculateCasualtyRate(const Division& dvn, float TotalForceSize,
                                     float OppositionFactor);
  // The same from the division's facts: whether its team holds the location, and its nation's
  // casualty modifier.
  static float CasualtyRate(bool defending, float casualtyModifier, float TotalForceSize,
                            float OppositionFactor);

  static void ResetStatics();
};

}  // namespace ironstrait
