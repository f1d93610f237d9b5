// A place crowded to the bounds of the tables: thousands of divisions of the largest strength,
// armour and guns a file may give fight at one place. No sum over the place's forces
// overflows (the sanitizer build stops at the first that would): the tables, the report's
// header and losses and the casualty totals hold the figures, a sum past what a counter keeps
// stopping at that bound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/ground_combat.h"
#include "platform/text_format.h"
#include "support/ground_game.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/nations.h"

namespace ironstrait {
namespace {

using L = GameLimits;
using testing::GroundGame;

// One more division than an int's worth of men at the largest strength.
constexpr int CROWD = 2148;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(GroundStrengthBound, ACrowdAtTheBoundsFightsWithTheSumsHeldAtTheirBound) {
  struct Case {
    const char* name;
    int defenders;  // Allied divisions at the largest strength
    int axisMen;    // the Axis sum of men the tables hold
    int alliedMen;
  };
  const Case cases[] = {
      // Past what an int holds: the Axis sum stops at the bound.
      {"past the bound", 1000, L::MAX_COUNT, 1000 * L::MAX_DIVISION_STRENGTH},
      // Both sides crowded; the registry holds them all.
      {"both sides past it", 1800, L::MAX_COUNT, L::MAX_COUNT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundGame g;
    Location* place = g.Place("Kota Bharu", Teams::ALLIED, Nations::BRITAIN, 100);
    g.Begin();
    g.game.TimeIncrement = 2;
    for (int i = 0; i < CROWD; i++)
      g.Add(place, Nations::JAPAN, L::MAX_DIVISION_STRENGTH, L::MAX_DIVISION_ARMOUR,
            L::MAX_DIVISION_GUNS, GroundGame::JAPANESE_INFANTRY_ROW);
    for (int i = 0; i < c.defenders; i++)
      g.Add(place, Nations::BRITAIN, L::MAX_DIVISION_STRENGTH, L::MAX_DIVISION_ARMOUR,
            L::MAX_DIVISION_GUNS);
    g.Resolve();

    const int k = place->LocationManagerIndex;
    EXPECT_EQ(g.game.ForcesPresent[Teams::AXIS][static_cast<size_t>(k)], c.axisMen);
    EXPECT_EQ(g.game.ForcesPresent[Teams::ALLIED][static_cast<size_t>(k)], c.alliedMen);
    const AAR& report = g.Report(place);
    const std::string log = report.GetLog();
    // The header shows the figures the tables hold: the capped men, the exact tanks and guns.
    const std::string axisTanks = TextFormat::N0(CROWD * L::MAX_DIVISION_ARMOUR);
    EXPECT_TRUE(Contains(log, "Axis forces: " + TextFormat::N0(c.axisMen) + " men, " + axisTanks +
                                  " tanks, " + axisTanks + " guns.\n"))
        << log.substr(0, 2000);
    EXPECT_TRUE(Contains(log, "Allied forces: " + TextFormat::N0(c.alliedMen) + " men"));
    EXPECT_TRUE(Contains(log, "Axis losses in combat: "));
    for (int t = 0; t < 2; t++) {
      SCOPED_TRACE(t);
      const size_t s = static_cast<size_t>(t);
      EXPECT_GE(report.InfantryLosses[s], 0);
      EXPECT_LE(report.InfantryLosses[s], L::MAX_COUNT);
      EXPECT_GE(report.ArmourLosses[s], 0);
      EXPECT_GE(report.GunLosses[s], 0);
      EXPECT_GE(g.game.TotalCasualties[s], 0);
      EXPECT_LE(g.game.TotalCasualties[s], L::MAX_COUNT);
    }
    // Men were lost, and the place's damage is a number.
    EXPECT_GT(report.InfantryLosses[Teams::AXIS] + 0LL + report.InfantryLosses[Teams::ALLIED], 0);
    EXPECT_TRUE(std::isfinite(place->Damage));
    for (const auto& r : report.InvolvedDivision) {
      EXPECT_GE(r->Losses_Men, 0);
      EXPECT_LE(r->Losses_Men, L::MAX_DIVISION_STRENGTH);
    }
  }
}

}  // namespace
}  // namespace ironstrait
