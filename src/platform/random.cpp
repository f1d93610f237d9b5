/*
 * Produces two independent streams of repeatable random numbers and turns their raw 64-bit outputs
 * into integers and floats. A seed is expanded into four state words, NextRaw steps them (seeding
 * with the default first if nobody has), and MapInt or MapFloat shapes the result for both
 * streams. Random's Range asks the script first, and a scripted value leaves the engine and its
 * draw count untouched. All state is static and held without a lock.
 */
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace ironstrait {

namespace {

uint64_t SplitMix64(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ull;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The four words come from four different counter values through a one-to-one mix, so they differ
// and cannot all be zero, a state the engine would never leave. This holds for seed 0 too.
void SeedState(uint64_t (&state)[4], uint64_t seed) {
  uint64_t x = seed;
  for (uint64_t& s : state) s = SplitMix64(x);
}

// One step of xoshiro256**.
uint64_t Step(uint64_t (&state)[4]) {
  const uint64_t result = Rotl(state[1] * 5, 7) * 9;
  // Taken before state[1] changes below; the order of these steps defines the sequence.
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

}  // namespace

// Leaves a pending script in place.
void Random::Seed(uint64_t seed) {
  SeedState(state_, seed);
  seeded_ = true;
  drawCount_ = 0;
}

void Random::EnsureSeeded() {
  if (!seeded_) Seed(DEFAULT_SEED);
}

uint64_t Random::NextRaw() {
  // Must come before the count goes up, because seeding sets it back to zero.
  EnsureSeeded();
  drawCount_++;
  return Step(state_);
}

int Random::MapInt(uint64_t raw, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the difference of two ints can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) -
                                              static_cast<int64_t>(minInclusive));
  // Scales raw as a fraction of 2^64: for [1, 7) the span is 6, so a raw of 2^63 gives offset 3
  // and the result 4.
  const uint64_t offset = static_cast<uint64_t>((static_cast<unsigned __int128>(raw) * span) >> 64);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::MapFloat(uint64_t raw, float minInclusive, float maxInclusive) {
  const uint64_t high = raw >> 32;
  // The product stays below 2^57, so 64 bits hold it. A raw of 2^63 gives u = 2^23, hence t = 0.5.
  const uint32_t u = static_cast<uint32_t>((high * (uint64_t{FLOAT_STEPS} + 1)) >> 32);
  // The top step is the upper bound itself: min + (max - min) need not round back to max.
  if (u == FLOAT_STEPS) return maxInclusive;
  if (u == 0) return minInclusive;
  const float t = static_cast<float>(u) / static_cast<float>(FLOAT_STEPS);
  const float span = maxInclusive - minInclusive;
  float value;
  if (std::isfinite(span)) {
    value = minInclusive + span * t;
  } else {
    // Bounds so far apart that their difference overflows: blend them instead of
    // multiplying infinity by a fraction.
    value = minInclusive * (1.0f - t) + maxInclusive * t;
  }
  const float lo = std::min(minInclusive, maxInclusive);
  const float hi = std::max(minInclusive, maxInclusive);
  // Rounding may step past a bound; ordering the bounds first lets them be given reversed.
  return std::clamp(value, lo, hi);
}

bool Random::TakeScripted(double& value) {
  if (scriptPos_ >= script_.size()) return false;
  value = script_[scriptPos_++];
  if (scriptPos_ >= script_.size()) {
    script_.clear();
    scriptPos_ = 0;
  }
  return true;
}

int Random::Range(int minInclusive, int maxExclusive) {
  double scripted = 0;
  if (TakeScripted(scripted)) {
    // The scripted value is already spent here, even for an empty range.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (std::isnan(scripted)) return minInclusive;
    // With [0, 3), 2.9 gives 2, 9 gives 2 and -0.5 gives 0. NaN is handled earlier because clamp
    // would let it through to the cast.
    const double v = std::clamp(std::floor(scripted), static_cast<double>(minInclusive),
                                static_cast<double>(maxExclusive) - 1.0);
    return static_cast<int>(v);
  }
  // An empty range still draws, so the stream advances alike whatever the bounds.
  return MapInt(NextRaw(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  double scripted = 0;
  if (TakeScripted(scripted)) {
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    if (std::isnan(scripted)) return lo;
    return std::clamp(static_cast<float>(scripted), lo, hi);
  }
  return MapFloat(NextRaw(), minInclusive, maxInclusive);
}

uint64_t Random::DrawCount() { return drawCount_; }

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(const std::vector<double>& values) {
  // A new script replaces whatever an earlier one left unused.
  script_ = values;
  scriptPos_ = 0;
}

void Random::ClearScript() {
  script_.clear();
  scriptPos_ = 0;
}

size_t Random::ScriptedRemaining() { return script_.size() - scriptPos_; }

void Random::ResetStatics() {
  ClearScript();
  Seed(DEFAULT_SEED);
}

void PresentationRandom::Seed(uint64_t seed) {
  SeedState(state_, seed);
  seeded_ = true;
}

uint64_t PresentationRandom::NextRaw() {
  if (!seeded_) Seed(DEFAULT_SEED);
  return Step(state_);
}

int PresentationRandom::Range(int minInclusive, int maxExclusive) {
  return Random::MapInt(NextRaw(), minInclusive, maxExclusive);
}

float PresentationRandom::Range(float minInclusive, float maxInclusive) {
  return Random::MapFloat(NextRaw(), minInclusive, maxInclusive);
}

float PresentationRandom::Value() { return Range(0.0f, 1.0f); }

std::vector<uint64_t> PresentationRandom::Peek(size_t count) {
  // Seeds just as NextRaw would, so the outputs shown are those that later draws return.
  if (!seeded_) Seed(DEFAULT_SEED);
  uint64_t copy[4] = {state_[0], state_[1], state_[2], state_[3]};
  std::vector<uint64_t> out;
  out.reserve(count);
  for (size_t i = 0; i < count; i++) out.push_back(Step(copy));
  return out;
}

void PresentationRandom::ResetStatics() { Seed(DEFAULT_SEED); }

}  // namespace ironstrait
