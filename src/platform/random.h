#pragma once
// The two random streams. Random is the simulation's: every draw of the game goes through
// it, so a seed fixes a whole game. PresentationRandom is everything else's (the replay,
// screen effects, music): it has its own state, so watching a replay or opening a window
// never changes the game. The mapping from the engine's raw output to a draw is our
// own (never a std:: distribution), so the same seed plays the same on every compiler.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ironstrait {

class Random {
 public:
  // The seed in force at program start and after ResetStatics.
  static constexpr uint64_t DEFAULT_SEED = 1941;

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
  // for a float draw it is used as the result (clamped into range). Every call to a
  // draw takes one value, even a draw between equal bounds, so a script lines up with
  // the calls a reader counts in the code.
  // A new script replaces any values an earlier one left unused.
  static void Script(const std::vector<double>& values);
  static void ClearScript();
  static size_t ScriptedRemaining();

  // The next raw 64-bit output of the engine (xoshiro256**, seeded through splitmix64).
  static uint64_t NextRaw();
  // How many raw outputs the engine has given since it was last seeded. Scripted values
  // take nothing from the engine and are not counted. The game digest covers it, so a draw
  // that changes nothing else in a game still shows.
  static uint64_t DrawCount();

  // The pure mappings from one raw output to a draw, exposed so that tests can feed them
  // the extreme raw values. The integer draw takes the high 64 bits of raw * span, so
  // each result has an equal share of the raw range to within one part in 2^32.
  static int MapInt(uint64_t raw, int minInclusive, int maxExclusive);
  // The top 32 raw bits choose u in [0, 2^24] inclusive; the value is
  // min + (max - min) * (u / 2^24) in float, with u = 2^24 giving max exactly.
  static float MapFloat(uint64_t raw, float minInclusive, float maxInclusive);
  static constexpr uint32_t FLOAT_STEPS = 1u << 24;

  static void ResetStatics();

 private:
  static inline uint64_t state_[4] = {0, 0, 0, 0};
  static inline bool seeded_ = false;
  static inline uint64_t drawCount_ = 0;
  static inline std::vector<double> script_;
  static inline size_t scriptPos_ = 0;
  static void EnsureSeeded();
  static bool TakeScripted(double& value);
};

// The presentation's stream: the same engine and mappings as Random, with a state of its
// own. The simulation never draws from it.
class PresentationRandom {
 public:
  static constexpr uint64_t DEFAULT_SEED = 1945;

  static void Seed(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();
  static uint64_t NextRaw();
  // The next `count` raw outputs, as NextRaw would give them, without taking them: the
  // stream stays where it is. A scripted session prints them to show how a run was seeded.
  // Like the rest of the stream, the main thread's alone.
  static std::vector<uint64_t> Peek(size_t count);

  static void ResetStatics();

 private:
  static inline uint64_t state_[4] = {0, 0, 0, 0};
  static inline bool seeded_ = false;
};

}  // namespace ironstrait
