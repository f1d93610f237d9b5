#pragma once
// The ranges a real game can reach, for every value a file hands to the rules: the map
// reader, the reader of a campaign's settings and the save loader check against the same
// numbers, and the sums that grow every turn stop at them instead of overflowing. Each bound
// is far beyond what any campaign reaches, and small enough that the rules' products of two
// such values stay inside their types.
#include <algorithm>
#include <cstdint>

namespace ironstrait {

struct GameLimits {
  // Places of one map, and so of one saved game.
  static constexpr int MAX_LOCATIONS = 20000;

  // A base's damage and infrastructure are percentages.
  static constexpr float MIN_PERCENT = 0.0f;
  static constexpr float MAX_PERCENT = 100.0f;

  // One division: men, tanks and guns.
  static constexpr int MAX_DIVISION_STRENGTH = 1000000;
  static constexpr int MAX_DIVISION_ARMOUR = 100000;
  static constexpr int MAX_DIVISION_GUNS = 100000;
  // Aircraft of one squadron, before it is cut to its type's limit.
  static constexpr int MAX_SQUADRON_STRENGTH = 10000;

  // A side's base industry (a campaign setting or the sandbox's), its industry score as it
  // grows turn by turn, and the points it saves up.
  static constexpr int MAX_BASE_INDUSTRY = 1000000;
  static constexpr int MAX_INDUSTRY_SCORE = 100000000;
  static constexpr int MAX_INDUSTRY_POINTS = 1000000000;
  // Industry damage suffered in one game.
  static constexpr int MAX_INDUSTRY_DAMAGE = 1000000000;

  // Victory: a time-out month (numbered from January 1900; past the year 2100 is no date),
  // the casualty and industry targets, the optional objectives required.
  static constexpr int LAST_MONTH = 12 * 200 + 12;
  static constexpr int MAX_TARGET = 100000000;
  static constexpr int MAX_OPTIONALS_REQUIRED = 1000;

  // The computer's aggression, in percent.
  static constexpr float MAX_AGGRESSION = 1000.0f;

  // `value` + `add`, held inside [-limit, limit] instead of overflowing.
  static int SaturatingAdd(int value, int64_t add, int limit) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int>(std::clamp<int64_t>(sum, -static_cast<int64_t>(limit), limit));
  }
};

}  // namespace ironstrait
