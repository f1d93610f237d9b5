/*
 * Computes the ground-combat factors and combines two of them, force size and opposition, with a
 * base rate and a national modifier into a daily casualty rate. The Division overload reads only
 * side and nationality, then passes them to the plain-number overload, which needs no Division.
 * Several factors are bounded so extreme inputs stay within a usable range.
 */
#include "world/qjm.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"

namespace ironstrait {

namespace {

// Limits x to [lo, hi]; a value that is not a number takes the lower bound, so a 0/0 in a
// caller's figures can never reach a casualty count.
float Limit(float x, float lo, float hi) {
  if (!(x >= lo)) return lo;
  if (x > hi) return hi;
  return x;
}

}  // namespace

float QJM::CalculateVulnerabilityFactor(float N, float uv, float ru, float Se, float Sf, float vr) {
  float V = uv / ru * N * std::sqrt(Se / Sf) * vr / Sf;
  // Beyond 0.3 the vulnerability counts a tenth.
  if (V > 0.3f) V = (V - 0.3f) * 0.1f + 0.3f;
  const float result = 1.0f - V;
  // The floor is reached at a raw V of 1.3; a raw 0.8 becomes 0.35 and gives 0.65. A NaN fails the
  // comparison and also yields 0.6.
  return result >= 0.6f ? result : 0.6f;
}

float QJM::CasualtySizeStrengthFactor(float s) {
  // Small forces lose a larger share: 15000 men give 1.025, and below about 1676 men the cap of 5
  // applies.
  if (s > 0) return std::min(7500.0f / s + 0.525f, 5.0f);
  return 5.0f;
}

float QJM::CasualtyOppositionFactor(float p_p) {
  const float x = 0.2f / (p_p + 0.11f) - 0.06f * p_p + 0.85f;
  return x >= 0.05f ? x : 0.05f;
}

float QJM::EntrenchmentFactor(float e) { return (0.6f * e + 100.0f) / 100.0f; }

float QJM::MoraleFactor(float m) { return Limit(1.2f - 0.25f / (0.01f * m + 0.2f), 0.1f, 1.0f); }

float QJM::ExperienceFactor(float e) { return (e + 20.0f) / 50.0f; }

float QJM::RapidityOfFireFactor(float r) { return Limit(1.0f - 10.0f / (r + 18.0f), 0.4f, 1.0f); }

float QJM::AmmunitionSupplyEffect(float a) {
  return Limit((std::sqrt(a * 100.0f * 60.0f) + 20.0f) * 0.01f, 0.2f, 1.0f);
}

float QJM::OvercrowdingFactor(int s, float threshold) {
  const float men = static_cast<float>(s);
  if (men > threshold) return 1.0f + (men - threshold) * 0.0000015f;
  return 1.0f;
}

float QJM::CalculateCasualtyRate(const Division& dvn, float TotalForceSize,
                                 float OppositionFactor) {
  const bool defending = dvn.Location != nullptr && dvn.Team == dvn.Location->Team;
  return CasualtyRate(defending, Nations::CasualtyModifier(dvn.Nationality), TotalForceSize,
                      OppositionFactor);
}

float QJM::CasualtyRate(bool defending, float casualtyModifier, float TotalForceSize,
                        float OppositionFactor) {
  const float b = BASE_CASUALTY_RATE[defending ? 1 : 0];
  const float SS = CasualtySizeStrengthFactor(TotalForceSize);
  const float OF = CasualtyOppositionFactor(OppositionFactor);
  const float K = casualtyModifier;
  const float rate = OF * (b * SS) * K;
  // The base and both factors are positive, so only a negative national modifier leads here; the
  // rate is logged and still returned.
  if (rate < 0) {
    Log::Error("Negative cas rate! Base " + TextFormat::Float(b) + ", SS factor " +
               TextFormat::Float(SS) + ", Opp factor" + TextFormat::Float(OF));
  }
  return rate * 1.5f;
}

void QJM::ResetStatics() { OVERCROWDING_THRESHOLD = 100000; }

}  // namespace ironstrait
