// The historical limits on where the computer may send a nation's units: each rule in its
// turn decides the case it is written for, earlier rules win over later ones, and a game
// without the historical limits allows everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "session/reset_all_statics.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

// Months are numbered 12 * two-digit year + month, with January as 1. December 1941 gives 504 and
// January 1942 gives 505, so consecutive months differ by one even across a new year and plain
// integer comparison keeps them in order.
constexpr int DEC_1941 = 12 * 41 + 12;
constexpr int JAN_1942 = 12 * 42 + 1;
constexpr int JUL_1945 = 12 * 45 + 7;
constexpr int AUG_1945 = 12 * 45 + 8;
// The date of every row that names none: 522, later than January 1942 (505) and earlier than July
// 1945 (547). The American limit has therefore lapsed in such rows, while the one on the Japanese
// home islands still holds.
constexpr int JUN_1943 = 12 * 43 + 6;

// Filled by position in the tables below, so the field order matters: nationality, team and region
// are all integers, and swapping two of them would still compile while changing what the rows
// test.
struct Place {
  int nationality;
  int team;
  int region = Location::REGION_ANY;
  bool ocean = false;
  // Separates the refused Kyushu row from the outlying Japanese ground, which has the same
  // nationality, team and region but is open.
  bool home = false;
  // Rows set a name only where the outcome hangs on it: Okinawa and Iwo Jima are open while
  // Kyushu, otherwise alike, is not.
  std::string name = "Somewhere";
};

// Also filled by position. A row that needs a neutral nation must spell out its date first, even
// when that is the default.
struct Case {
  const char* why;
  int nation;
  Place place;
  int kind;
  bool expected;
  int date = JUN_1943;
  // -1 equals no index of the loop that sets the diplomatic statuses, so by default every nation
  // is at war.
  int neutralNation = -1;  // a nation left at peace
};

// Sets just these six fields; everything else in the Location keeps its default value.
Location Make(const Place& p) {
  Location l;
  l.Nationality = p.nationality;
  l.Team = p.team;
  l.Region = p.region;
  l.Ocean = p.ocean;
  l.HomeTerritory = p.home;
  l.Name = p.name;
  return l;
}

constexpr int G = AI::TYPE_GROUND;
constexpr int A = AI::TYPE_AIR;
constexpr int S = AI::TYPE_SEA;
constexpr int AX = Teams::AXIS;
constexpr int AL = Teams::ALLIED;

// The test framework builds a new fixture for each test, so switching Historical off in one test
// cannot reach the other. The statics do outlive a test and have to be reset by hand.
class NationCanReinforceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    // Must follow the reset, which could otherwise undo these values.
    for (int n = 0; n < Nations::NATION_COUNT; n++)
      Nations::DiplomaticStatus[static_cast<size_t>(n)] = Nations::DIPLOMACY_AT_WAR;
  }
  // The rule table never sets Historical, so it relies on a newly built AI having the limits on.
  AI ai;
};

TEST_F(NationCanReinforceTest, EachRuleDecidesItsCase) {
  using N = Nations;
  using L = Location;
  // Belongs to no nation, so no row using it can pass as a unit on its own soil.
  const Place ocean{N::NONE, AL, L::REGION_ANY, true};
  const Case cases[] = {
      // 1: oceans
      {"Chinese armies never go to sea", N::REPUBLIC_OF_CHINA, ocean, G, false},
      {"nor do Mongolian aircraft", N::MONGOLIA, ocean, A, false},
      {"collaborationist China neither", N::RGC, ocean, S, false},
      {"Canadians may go to sea", N::CANADA, ocean, G, true},
      {"the ocean rule comes before neutrality", N::THAILAND, ocean, G, true, JUN_1943,
       N::THAILAND},
      // 2: neutral nations stay at home
      {"a neutral nation abroad",
       N::THAILAND,
       {N::BRITAIN, AL, L::REGION_BURMA},
       G,
       false,
       JUN_1943,
       N::THAILAND},
      {"a neutral nation at home",
       N::THAILAND,
       {N::THAILAND, AX, L::REGION_BURMA},
       G,
       true,
       JUN_1943,
       N::THAILAND},
      // 3: a neutral nation's fleet in its own territory held by the enemy
      {"neutral fleet, occupied home waters",
       N::US,
       {N::US, AX, L::REGION_PACIFIC},
       S,
       false,
       JUN_1943,
       N::US},
      {"the same place for its army",
       N::US,
       {N::US, AX, L::REGION_PACIFIC},
       G,
       true,
       JUN_1943,
       N::US},
      {"neutral fleet in its own waters",
       N::US,
       {N::US, AL, L::REGION_PACIFIC},
       S,
       true,
       JUN_1943,
       N::US},
      // 4: own soil
      {"Canadians in Canada", N::CANADA, {N::CANADA, AL, L::REGION_NORTH_AMERICA}, G, true},
      {"own soil wins over the region list",
       N::PHILIPPINES,
       {N::PHILIPPINES, AX, L::REGION_JAPAN},
       G,
       true},
      // 5: nations that serve only at home
      {"Canadians in Britain's territory", N::CANADA, {N::BRITAIN, AL, L::REGION_INDIA}, G, false},
      {"Koreans abroad", N::KOREA, {N::MANCHUKUO, AX, L::REGION_MANCHURIA}, G, false},
      {"Mexicans abroad", N::MEXICO, {N::US, AL, L::REGION_NORTH_AMERICA}, A, false},
      // 6: Americans before 1942
      {"US to Australia, December 1941",
       N::US,
       {N::AUSTRALIA, AL, L::REGION_AUSTRALIA},
       G,
       false,
       DEC_1941},
      {"US to Australia, January 1942",
       N::US,
       {N::AUSTRALIA, AL, L::REGION_AUSTRALIA},
       G,
       true,
       JAN_1942},
      {"US to the Philippines, December 1941",
       N::US,
       {N::PHILIPPINES, AL, L::REGION_PHILIPPINES},
       G,
       true,
       DEC_1941},
      // 7: the Japanese home islands
      {"British into Japan before August 1945",
       N::BRITAIN,
       {N::JAPAN, AX, L::REGION_JAPAN, false, true, "Kyushu"},
       G,
       false,
       JUL_1945},
      {"British into Japan from August 1945",
       N::BRITAIN,
       {N::JAPAN, AX, L::REGION_JAPAN, false, true, "Kyushu"},
       G,
       true,
       AUG_1945},
      {"Okinawa is open",
       N::BRITAIN,
       {N::JAPAN, AX, L::REGION_JAPAN, false, true, "Okinawa"},
       G,
       true,
       JUL_1945},
      {"Iwo Jima is open",
       N::US,
       {N::JAPAN, AX, L::REGION_JAPAN, false, true, "Iwo Jima"},
       A,
       true,
       JUL_1945},
      {"outlying Japanese ground is open",
       N::US,
       {N::JAPAN, AX, L::REGION_JAPAN, false, false},
       G,
       true,
       JUL_1945},
      // 8: regions
      {"British not in Australia", N::BRITAIN, {N::AUSTRALIA, AL, L::REGION_AUSTRALIA}, G, false},
      {"Dutch in Australia", N::DUTCH, {N::AUSTRALIA, AL, L::REGION_AUSTRALIA}, G, true},
      // 9: the own team's ground
      {"Thais in a Japanese base", N::THAILAND, {N::JAPAN, AX, L::REGION_BURMA}, G, false},
      {"Soviets in an allied base",
       N::USSR,
       {N::REPUBLIC_OF_CHINA, AL, L::REGION_MANCHURIA},
       G,
       false},
      {"Filipinos in an American base",
       N::PHILIPPINES,
       {N::US, AL, L::REGION_PHILIPPINES},
       G,
       false},
      {"Chinese troops in a British base",
       N::REPUBLIC_OF_CHINA,
       {N::BRITAIN, AL, L::REGION_BURMA},
       G,
       true},
      {"Chinese aircraft need Chinese soil",
       N::REPUBLIC_OF_CHINA,
       {N::BRITAIN, AL, L::REGION_BURMA},
       A,
       false},
      {"Chinese aircraft on Communist soil",
       N::REPUBLIC_OF_CHINA,
       {N::COMMUNIST_CHINA, AL, L::REGION_CHINA},
       A,
       true},
      // 10: the other team's ground
      {"Filipinos never attack", N::PHILIPPINES, {N::JAPAN, AX, L::REGION_PHILIPPINES}, G, false},
      {"Australians attack", N::AUSTRALIA, {N::JAPAN, AX, L::REGION_NEWGUINEA}, G, true},
      // 11: Chinese forces fight only on Chinese soil
      {"Chinese attack Manchukuo",
       N::REPUBLIC_OF_CHINA,
       {N::MANCHUKUO, AX, L::REGION_MANCHURIA},
       G,
       true},
      {"Chinese attack a Japanese base in Indochina",
       N::REPUBLIC_OF_CHINA,
       {N::VICHY_FRANCE, AX, L::REGION_INDOCHINA},
       G,
       false},
      {"Manchukuo attacks Mongolia", N::MANCHUKUO, {N::MONGOLIA, AL, L::REGION_MANCHURIA}, G, true},
      {"Manchukuo attacks a Soviet base",
       N::MANCHUKUO,
       {N::USSR, AL, L::REGION_MANCHURIA},
       G,
       false},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; the check below does not stop the loop, so one run
    // reports every failing row.
    SCOPED_TRACE(c.why);
    // Rewritten in full for each row, because the statuses are static: Thailand left neutral by an
    // early row would otherwise still be neutral in the later row about a Japanese base, and a
    // different rule would decide it.
    for (int n = 0; n < Nations::NATION_COUNT; n++)
      Nations::DiplomaticStatus[static_cast<size_t>(n)] =
          n == c.neutralNation ? Nations::DIPLOMACY_NEUTRAL : Nations::DIPLOMACY_AT_WAR;
    // Static as well, so it is set for each row, including those that use the default date.
    GameLogic::DateStatic = c.date;
    const Location l = Make(c.place);
    EXPECT_EQ(ai.NationCanReinforce(c.nation, &l, c.kind), c.expected);
  }
}

// A game without the historical limits lets every nation go anywhere with anything.
TEST_F(NationCanReinforceTest, WithoutHistoricalLimitsEverythingIsAllowed) {
  // The neutral Thailand and the December 1941 date below are conditions under which the table
  // above expects refusals, so passing here shows that the switch overrides them.
  ai.Historical = false;
  Nations::DiplomaticStatus[Nations::THAILAND] = Nations::DIPLOMACY_NEUTRAL;
  GameLogic::DateStatic = DEC_1941;
  // With the limits on, the ocean is closed to Chinese armies and a Japanese home island to the
  // British at this date; the third place is foreign soil to every nation but Britain.
  const std::vector<Place> places = {
      {Nations::NONE, AL, Location::REGION_ANY, true},
      {Nations::JAPAN, AX, Location::REGION_JAPAN, false, true, "Tokyo"},
      {Nations::BRITAIN, AL, Location::REGION_AUSTRALIA},
  };
  for (int n = 0; n < Nations::NATION_COUNT; n++)
    for (const Place& p : places)
      for (int kind : {G, A, S}) {
        const Location l = Make(p);
        // The three places differ in nationality, so nation, nationality and kind together
        // identify the failing combination among the nine tried for each nation.
        EXPECT_TRUE(ai.NationCanReinforce(n, &l, kind)) << n << " " << p.nationality << " " << kind;
      }
}

}  // namespace
}  // namespace ironstrait
