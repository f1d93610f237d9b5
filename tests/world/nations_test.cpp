// Nations: names, adjectives and teams of nation numbers and coalition codes, the occupier
// table, coalition rows, and the diplomacy tables with their out-of-range answers.
#include "world/nations.h"

#include <gtest/gtest.h>

#include <set>

#include "session/reset_all_statics.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

// Checks what Nations answers for three kinds of number that share the same functions: nations
// from 0 to below NATION_COUNT, coalition codes from 100 to 104, and the negative values NONE and
// GENERIC, together with the gaps between them. The diplomacy tables are static and outlive a
// test, so the fixture resets all statics on both sides of each one. The reset before gives every
// test neutral tables to start from, and the one after keeps its writes from reaching other
// suites.
class NationsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

TEST_F(NationsTest, NamesAdjectivesAndTeamsOfNationsAndCoalitions) {
  struct Case {
    int n;
    const char* name;
    const char* adjective;
    int team;
  };
  // A number without an entry, such as 27, 99, 105 or -3, has empty texts but still a team,
  // Allied. GetTeam alone therefore can't tell a caller whether a number is valid; an empty name
  // can.
  const Case cases[] = {
      {Nations::NONE, "", "", Teams::ALLIED},
      {Nations::GENERIC, "", "", Teams::ALLIED},
      {Nations::JAPAN, "Japan", "Japanese", Teams::AXIS},
      {Nations::US, "USA", "US", Teams::ALLIED},
      {Nations::BRITAIN, "Britain", "British", Teams::ALLIED},
      {Nations::DUTCH, "Netherlands", "Dutch", Teams::ALLIED},
      {Nations::NEW_ZEALAND, "New Zealand", "New Zealand", Teams::ALLIED},
      {Nations::REPUBLIC_OF_CHINA, "Republic of China", "Nationalist Chinese", Teams::ALLIED},
      {Nations::MANCHUKUO, "Manchukuo", "Manchurian", Teams::AXIS},
      {Nations::THAILAND, "Thailand", "Thai", Teams::AXIS},
      {Nations::AZAD_HIND, "Azad Hind", "Nationalist Indian", Teams::AXIS},
      {Nations::MONGOLIA, "Mongolia", "Mongolian", Teams::ALLIED},
      {Nations::USSR, "USSR", "Soviet", Teams::ALLIED},
      {Nations::MENGJIANG, "Mengjiang", "Inner Mongolian", Teams::AXIS},
      {Nations::RGC, "Collaborationist China", "Collaborationist Chinese", Teams::AXIS},
      {Nations::FRANCE, "France", "French", Teams::ALLIED},
      {Nations::VICHY_FRANCE, "Vichy France", "Vichy French", Teams::AXIS},
      {Nations::GERMANY, "Germany", "German", Teams::AXIS},
      {Nations::PETA, "PETA", "Collaborationist Indonesian", Teams::AXIS},
      {Nations::FREE_THAI, "Free Thailand", "Free Thai", Teams::ALLIED},
      {Nations::VIET_MINH, "Viet Minh", "Viet Minh", Teams::ALLIED},
      {Nations::KOREA, "Korea", "Korean", Teams::ALLIED},
      {Nations::MEXICO, "Mexico", "Mexican", Teams::ALLIED},
      {Nations::BURMA_AXIS, "Burma", "Burmese", Teams::AXIS},
      {Nations::PHILIPPINES_AXIS, "Second Philippine Republic", "Collaborationist Philippine",
       Teams::AXIS},
      {27, "", "", Teams::ALLIED},
      {99, "", "", Teams::ALLIED},
      {100, "Commonwealth", "Commonwealth", Teams::ALLIED},
      {101, "Western Allies", "Western Allied", Teams::ALLIED},
      {102, "China", "Chinese", Teams::ALLIED},
      {103, "Communists", "Communist", Teams::ALLIED},
      {104, "Axis-aligned China", "Axis-aligned Chinese", Teams::AXIS},
      {105, "", "", Teams::ALLIED},
      {-3, "", "", Teams::ALLIED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Nations::GetName(c.n), c.name);
    EXPECT_EQ(Nations::GetNationality(c.n), c.adjective);
    EXPECT_EQ(Nations::GetTeam(c.n), c.team);
  }
}

// Walks the whole range, so raising NATION_COUNT without adding both texts for the new nation
// fails here.
TEST_F(NationsTest, EveryNationHasANameAndAnAdjective) {
  std::set<std::string> names;
  for (int n = 0; n < Nations::NATION_COUNT; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Nations::GetName(n).empty());
    EXPECT_FALSE(Nations::GetNationality(n).empty());
    names.insert(Nations::GetName(n));
  }
  // The set drops repeats, so its size matches the count only if no two nations share a name.
  // Adjectives are not held to this.
  EXPECT_EQ(names.size(), static_cast<size_t>(Nations::NATION_COUNT));
}

TEST_F(NationsTest, CoalitionNameTakesTheIndexNotTheCode) {
  struct Case {
    int n;
    const char* name;
  };
  // The index runs from 0 to 4, and code 100 is answered with "Unknown" like any other number
  // outside it. The texts are also separate from those of GetName: index 2 gives "Chinese Forces"
  // here, while code 102 gives "China" there.
  const Case cases[] = {{0, "Commonwealth"},
                        {1, "Western Allies"},
                        {2, "Chinese Forces"},
                        {3, "Communists"},
                        {4, "Axis-aligned Chinese Forces"},
                        {5, "Unknown"},
                        {-1, "Unknown"},
                        {100, "Unknown"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Nations::GetCoalitionName(c.n), c.name);
  }
  // CHINA is an index, 2, and has to become code 102 before GetName can take it.
  EXPECT_EQ(Nations::GetName(Nations::CoalitionCode(Nations::CHINA)), "China");
  EXPECT_EQ(Nations::CoalitionCode(Nations::AXIS_CHINA), 104);
}

TEST_F(NationsTest, OccupyingNation) {
  struct Case {
    int n;
    int occupier;
  };
  // The relation is not symmetrical. The Dutch and PETA name each other, as do the Republic of
  // China and RGC, but Thailand gives Free Thailand, which itself falls back to Japan. The
  // fallback agrees with GetTeam, so NONE, GENERIC and 500, which count as Allied, also give
  // Japan, and the Axis code 104 gives the US.
  const Case cases[] = {
      {Nations::THAILAND, Nations::FREE_THAI},
      {Nations::AZAD_HIND, Nations::BRITAIN},
      {Nations::MANCHUKUO, Nations::COMMUNIST_CHINA},
      {Nations::PETA, Nations::DUTCH},
      {Nations::DUTCH, Nations::PETA},
      {Nations::RGC, Nations::REPUBLIC_OF_CHINA},
      {Nations::MENGJIANG, Nations::COMMUNIST_CHINA},
      {Nations::VICHY_FRANCE, Nations::VIET_MINH},
      {Nations::KOREA, Nations::JAPAN},
      {Nations::BURMA_AXIS, Nations::BRITAIN},
      {Nations::REPUBLIC_OF_CHINA, Nations::RGC},
      {Nations::COMMUNIST_CHINA, Nations::RGC},
      // Unlisted values: Allied ones fall to Japan, Axis ones to the US.
      {Nations::JAPAN, Nations::US},
      {Nations::GERMANY, Nations::US},
      {Nations::PHILIPPINES_AXIS, Nations::US},
      {104, Nations::US},
      {Nations::US, Nations::JAPAN},
      {Nations::FREE_THAI, Nations::JAPAN},
      {Nations::NONE, Nations::JAPAN},
      {Nations::GENERIC, Nations::JAPAN},
      {100, Nations::JAPAN},
      {500, Nations::JAPAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Nations::GetOccupiedNationality(c.n), c.occupier);
  }
}

TEST_F(NationsTest, CoalitionRowsHoldTheirMembersAndOnlyThem) {
  // A nation may sit in several rows: all four Commonwealth members are also Western Allies, and
  // Communist China belongs to both rows 2 and 3. A nation therefore does not determine a single
  // coalition.
  const std::set<int> members[Nations::COALITION_COUNT] = {
      {Nations::AUSTRALIA, Nations::NEW_ZEALAND, Nations::CANADA, Nations::BRITAIN},
      {Nations::US, Nations::AUSTRALIA, Nations::BRITAIN, Nations::DUTCH, Nations::NEW_ZEALAND,
       Nations::PHILIPPINES, Nations::CANADA, Nations::FRANCE},
      {Nations::REPUBLIC_OF_CHINA, Nations::COMMUNIST_CHINA},
      {Nations::USSR, Nations::MONGOLIA, Nations::COMMUNIST_CHINA, Nations::VIET_MINH},
      {Nations::MANCHUKUO, Nations::MENGJIANG, Nations::RGC},
  };
  for (int c = 0; c < Nations::COALITION_COUNT; ++c) {
    SCOPED_TRACE(c);
    // Copying the row into a set ignores order and repeats, so a member may appear twice without
    // failing. A filler value that is not a member would show up as an extra element and fail.
    const std::set<int> row(Nations::COALITIONS[c].begin(), Nations::COALITIONS[c].end());
    EXPECT_EQ(row, members[c]);
    // A coalition's code and its members are on one team.
    for (int n : row) EXPECT_EQ(Nations::GetTeam(n), Nations::GetTeam(Nations::CoalitionCode(c)));
  }
}

TEST_F(NationsTest, InWarAndDiplomaticStatus) {
  // Written straight into the table, as there is no setter in use here; the fixture's reset undoes
  // it.
  Nations::DiplomaticStatus[Nations::JAPAN] = Nations::DIPLOMACY_AT_WAR;
  Nations::DiplomaticStatus[Nations::PHILIPPINES_AXIS] = Nations::DIPLOMACY_AT_WAR;

  EXPECT_TRUE(Nations::InWar(Nations::JAPAN));
  EXPECT_TRUE(Nations::InWar(Nations::PHILIPPINES_AXIS));
  EXPECT_FALSE(Nations::InWar(Nations::US));
  EXPECT_EQ(Nations::GetDiplomaticStatus(Nations::JAPAN), Nations::DIPLOMACY_AT_WAR);
  // The US entry was not written, so it still holds the neutral state from the reset in SetUp.
  EXPECT_EQ(Nations::GetDiplomaticStatus(Nations::US), Nations::DIPLOMACY_NEUTRAL);

  // NONE counts as at war for the status, yet no negative number is ever in the war.
  EXPECT_EQ(Nations::GetDiplomaticStatus(Nations::NONE), Nations::DIPLOMACY_AT_WAR);
  // The two queries disagree for NONE, so code that replaces InWar with a comparison of
  // GetDiplomaticStatus changes the answer for it.
  EXPECT_FALSE(Nations::InWar(Nations::NONE));
  EXPECT_FALSE(Nations::InWar(Nations::GENERIC));
  EXPECT_FALSE(Nations::InWar(-1000));
}

TEST_F(NationsTest, NumbersWithoutATableEntryReadNeutral) {
  // With every entry at war, a neutral answer below can't have been read from the table; it has to
  // come from the handling of numbers outside it.
  Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  // NATION_COUNT is the first index past the end, 100 and 104 are the outer coalition codes, and 1
  // << 30 would lie far outside the array. NONE is left out because its status reads as at war.
  for (int n : {Nations::GENERIC, -3, Nations::NATION_COUNT, 100, 104, 1 << 30}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Nations::GetDiplomaticStatus(n), Nations::DIPLOMACY_NEUTRAL);
    EXPECT_FALSE(Nations::InWar(n));
  }
}

TEST_F(NationsTest, DiplomaticDescriptionIgnoresTheTeam) {
  for (int team : {Teams::AXIS, Teams::ALLIED, 7}) {
    SCOPED_TRACE(team);
    EXPECT_EQ(Nations::GetDiplomaticDescription(Nations::DIPLOMACY_NEUTRAL, team), "neutral");
    EXPECT_EQ(Nations::GetDiplomaticDescription(Nations::DIPLOMACY_AT_WAR, team), "at war");
    // DIPLOMACY_STATUS_COUNT and -1 lie just outside the valid states at either end, and both give
    // an empty text rather than a default state's name.
    EXPECT_EQ(Nations::GetDiplomaticDescription(Nations::DIPLOMACY_STATUS_COUNT, team), "");
    EXPECT_EQ(Nations::GetDiplomaticDescription(-1, team), "");
  }
}

TEST_F(NationsTest, StatusTablesStartNeutralAndResetToNeutral) {
  // Runs on the tables as SetUp's reset left them, and covers every entry of both.
  for (int n = 0; n < Nations::NATION_COUNT; ++n) {
    EXPECT_EQ(Nations::DiplomaticStatus[n], Nations::DIPLOMACY_NEUTRAL);
    EXPECT_EQ(Nations::OldDiplomaticStatus[n], Nations::DIPLOMACY_NEUTRAL);
  }
  // Both tables are changed first, so a reset that restores only one of them is caught by the
  // checks after it.
  Nations::DiplomaticStatus[Nations::USSR] = Nations::DIPLOMACY_AT_WAR;
  Nations::OldDiplomaticStatus[Nations::USSR] = Nations::DIPLOMACY_AT_WAR;
  ResetAllStatics();
  EXPECT_EQ(Nations::DiplomaticStatus[Nations::USSR], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(Nations::OldDiplomaticStatus[Nations::USSR], Nations::DIPLOMACY_NEUTRAL);
}

}  // namespace
}  // namespace ironstrait
