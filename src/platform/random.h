#pragma once
// The game's one random source. Every draw of the simulation goes through here, so a
// seed fixes a whole game. The mapping from the engine's raw output to a draw is our
// own (never a std:: distribution), so the same seed plays the same on every compiler.
#include <cstdint>
#include <vector>

namespace ironstrait {

class Random {
 public:
  // Restarts the sequence from a seed.
  static void Seed(uint64_t seed);
  // A whole number in [minInclusive, maxExclusive); minInclusive when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive]; both bounds can be returned.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends included.
  static float Value();

  // Tests: the next draws take these values in order, before the engine is consulted
  // again. For an integer draw the value is used as the result (clamped into range);
  // for a float draw it is used as the result (clamped into range).
  static void Script(const std::vector<double>& values);
  static void ClearScript();
  static size_t ScriptedRemaining();

  static void ResetStatics();
};

}  // namespace ironstrait
