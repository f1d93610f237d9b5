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

  // Slots of each kind in the unit registry: divisions, squadrons and task forces in play at
  // once. A file with more of a kind present from the start, or one in a slot past them, is
  // refused, so that every slot a turn writes is one its loader takes back.
  static constexpr int UNIT_SLOTS = 4000;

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
  static constexpr int MAX_TARGET = 999999999;  // the editor's nine-digit fields
  static constexpr int MAX_OPTIONALS_REQUIRED = 1000;

  // The computer's aggression, in percent.
  static constexpr float MAX_AGGRESSION = 1000.0f;

  // A unit's experience, a division's entrenchment and morale, a ship's supply: the rules keep
  // them within these (a division may start a point below 0, and one built without a drawn
  // entrenchment holds -1).
  static constexpr float MIN_DIVISION_EXPERIENCE = -20.0f;
  static constexpr float MIN_ENTRENCHMENT = -1.0f;
  static constexpr float MAX_RATING = 100.0f;
  // Experience past 100: the set-up's bonuses (up to 30 for a carrier's pilots) come on top of
  // what a unit starts with, and only later gains are held at 100.
  static constexpr float MAX_EXPERIENCE = 200.0f;
  // A ship's experience passes 100 only by laying mines, a point a field.
  static constexpr float MAX_SHIP_EXPERIENCE = 10000.0f;
  // A division's supply (the supply rules fill it to 2000) and a ship's damage.
  static constexpr float MAX_DIVISION_SUPPLY = 2000.0f;
  static constexpr float MAX_SHIP_DAMAGE = 1000000.0f;
  // What one side knows of a place, mines laid there and the threat they pose.
  static constexpr float MAX_INTEL = 1000000000.0f;
  static constexpr int MAX_MINES = 1000000;
  static constexpr float MAX_MINE_THREAT = 1000000000.0f;

  // Every counter that grows over a game (casualties, kills, tonnage sunk or dropped) stops
  // here rather than overflowing; the victory targets lie within it.
  static constexpr int MAX_COUNT = 1000000000;

  // `value` + `add`, held inside [-limit, limit] instead of overflowing.
  static int SaturatingAdd(int value, int64_t add, int limit) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int>(std::clamp<int64_t>(sum, -static_cast<int64_t>(limit), limit));
  }
  // A counter of the game raised by `add`, stopping at MAX_COUNT.
  static void Count(int& counter, int64_t add) { counter = SaturatingAdd(counter, add, MAX_COUNT); }
  // A sum over many units (the men at one place, a side's tanks in a battle, the losses of a
  // report): each unit's figure lies within the table, but thousands of them at one place
  // pass what an int holds. The sum stops at MAX_COUNT, and the reports show that figure;
  // below it the sum is the exact one.
  static void Sum(int& total, int64_t add) { total = SaturatingAdd(total, add, MAX_COUNT); }
  // A float sum (of men, or of men times a rating) taken back to a whole count, held inside
  // [-MAX_COUNT, MAX_COUNT]; a value that is not a number counts as 0.
  static int WholeSum(float total) {
    if (!(total == total)) return 0;
    const float limit = static_cast<float>(MAX_COUNT);
    return static_cast<int>(std::clamp(total, -limit, limit));
  }
  static void Count(float& counter, float add) {
    counter = std::min(counter + add, static_cast<float>(MAX_COUNT));
  }
};

}  // namespace ironstrait
