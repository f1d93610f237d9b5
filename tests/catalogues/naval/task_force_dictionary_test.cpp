// The task-force template catalogue: its shape and slots, which nations hold how many
// templates, the spans in which each may be drawn, the names the orders of battle look
// up, and the slots that can never be filled from the warship classes.
#include "catalogues/naval/task_force_dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogues/naval/ship_dictionary.h"
#include "world/nations.h"
#include "world/task_force_type.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using N = Nations;
using W = WarshipType;

// This dereferences the entry unchecked, and the catalogue gives nullptr for an index outside 0 to
// 93, so callers must stay within that range.
const TaskForceType& Row(int i) { return *TaskForceDictionary::TFType[i]; }
int DI(int month, int year) { return Utilities::DateInt(month, year); }
// The span is half-open: the intro month counts and the outro month does not. A row running from
// January 1930 to January 1940 can last be drawn in December 1939, and one whose two dates are
// equal can never be drawn.
bool Drawable(const TaskForceType& t, int month) {
  return t.IntroDate <= month && month < t.OutroDate;
}

// The catalogue is read in three ways, by size, by iteration and by index, and all three must
// agree on the same 94 rows.
TEST(TemplateCatalogueShape, NinetyFourRowsOfThreeSlots) {
  ASSERT_EQ(TaskForceDictionary::TFType.size(), 94);
  int n = 0;
  for (const TaskForceType* t : TaskForceDictionary::TFType) {
    SCOPED_TRACE(n);
    // Comparing pointers proves that iteration and indexing hand out the same objects in the same
    // order, not merely equal ones.
    EXPECT_EQ(t, TaskForceDictionary::TFType[n]);
    // The side is stored in the row as well as implied by its nation, so a row edited in only one
    // of the two places fails here.
    EXPECT_EQ(t->Team, N::GetTeam(t->Nationality));
    for (int s = 0; s < 3; ++s) {
      EXPECT_GE(t->ShipClass[s], W::NONE);
      EXPECT_LT(t->ShipClass[s], W::CLASS_COUNT);
      // The rule runs one way only. A slot without a class must have no ships, but a slot with a
      // class may still have a count of zero, as the second slot of row 54 does.
      if (t->ShipClass[s] == W::NONE) {
        EXPECT_EQ(t->ShipCount[s], 0);
      }
    }
    ++n;
  }
  EXPECT_EQ(n, 94);
  // These are the nearest indices beyond either end. Both must yield nullptr, so a caller can test
  // the result instead of checking the range first.
  for (int outside : {-1, 94}) EXPECT_EQ(TaskForceDictionary::TFType[outside], nullptr);
}

TEST(TemplateCatalogueShape, RowsPerNation) {
  std::map<int, int> perNation;
  for (const TaskForceType* t : TaskForceDictionary::TFType) perNation[t->Nationality]++;
  // Comparing the whole map also catches a nation that is not listed, since one stray row would
  // add a key. The counts add up to 94, so no row is left out.
  EXPECT_EQ(perNation, (std::map<int, int>{{N::JAPAN, 30},
                                           {N::US, 22},
                                           {N::BRITAIN, 9},
                                           {N::AUSTRALIA, 7},
                                           {N::DUTCH, 5},
                                           {N::THAILAND, 4},
                                           {N::FRANCE, 3},
                                           {N::MEXICO, 3},
                                           {N::NEW_ZEALAND, 2},
                                           {N::USSR, 2},
                                           {N::VICHY_FRANCE, 2},
                                           {N::GERMANY, 2},
                                           {N::REPUBLIC_OF_CHINA, 1},
                                           {N::MANCHUKUO, 1},
                                           {N::CANADA, 1}}));
}

TEST(TemplateCatalogueRows, SlotsOfTellingRows) {
  struct Case {
    int row;
    const char* name;
    // The two arrays are read in parallel: count[s] ships of hullClass[s] for each slot s.
    std::array<int, 3> count;
    std::array<int, 3> hullClass;
  };
  // Rows 7 and 8 share a name and their first two slots. They differ only in the third, three
  // destroyer escorts against none, so a name alone does not identify a row.
  const Case cases[] = {
      {0, "Japanese Destroyer Group", {3, 0, 0}, {W::DESTROYER, W::NONE, W::NONE}},
      {7,
       "Japanese Cruiser-Destroyer Group",
       {2, 4, 3},
       {W::CRUISER, W::DESTROYER, W::DESTROYER_ESCORT}},
      {8, "Japanese Cruiser-Destroyer Group", {2, 4, 0}, {W::CRUISER, W::DESTROYER, W::NONE}},
      {21,
       "Japanese Coastal Defence Group",
       {4, 2, 4},
       {W::TORPEDO_BOAT, W::MINELAYER, W::CORVETTE}},
      {33, "US Carrier Battle Group", {2, 2, 8}, {W::CARRIER, W::BATTLESHIP, W::DESTROYER}},
      // A destroyer slot with no ships in it.
      {54, "Australian Corvette Group", {3, 0, 0}, {W::CORVETTE, W::DESTROYER, W::NONE}},
      {68, "Manchukuo Warship Group", {2, 4, 1}, {W::DESTROYER, W::GUNBOAT, W::PATROL_BOAT}},
      {93, "Canadian Light Cruiser", {1, 0, 0}, {W::LIGHT_CRUISER, W::NONE, W::NONE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).Name, c.name);
    EXPECT_EQ(Row(c.row).ShipCount, c.count);
    EXPECT_EQ(Row(c.row).ShipClass, c.hullClass);
  }
}

// Repeated names: identical rows weigh more in the draw; a look-up takes the first.
TEST(TemplateCatalogueRows, RepeatedNames) {
  std::map<std::string, std::vector<int>> rowsOf;
  // Rows are visited in ascending order, so each list is sorted and its front is the lowest row,
  // which the look-up check below relies on.
  for (int i = 0; i < 94; ++i) rowsOf[Row(i).Name].push_back(i);
  std::map<std::string, std::vector<int>> repeated;
  for (const auto& [name, rows] : rowsOf) {
    if (rows.size() > 1) repeated[name] = rows;
  }
  EXPECT_EQ(repeated, (std::map<std::string, std::vector<int>>{
                          {"Japanese Destroyer Group", {0, 1, 2}},
                          {"Japanese Submarine Group", {10, 11, 12}},
                          {"US Submarine Group", {34, 35, 36}},
                          {"Japanese Light Cruiser-Destroyer Group", {5, 6}},
                          {"US Destroyer Group", {23, 24}},
                          {"Japanese Cruiser-Destroyer Group", {7, 8}},
                          {"Japanese Coastal Defence Group", {20, 21}}}));
  // Three names occur three times and four occur twice, which makes 3 x 2 + 4 x 1 = 10 surplus
  // rows, and 94 - 10 = 84 distinct names.
  EXPECT_EQ(rowsOf.size(), 84u);
  for (const auto& [name, rows] : repeated) {
    SCOPED_TRACE(name);
    // The address is compared because rows sharing a name can have equal contents, and comparing
    // fields could not then tell which of them was returned.
    EXPECT_EQ(TaskForceType::GetTaskForceTypeByName(name), &Row(rows.front()));
  }
}

TEST(TemplateCatalogueSpans, WhenEachTemplateMayBeDrawn) {
  struct Case {
    int row;
    int intro;
    int outro;
  };
  // Only rows that depart from the common span are listed. Rows 31 and 32 meet in April 1943: with
  // the outro month excluded, March belongs to row 31 and April to row 32, with no gap or overlap.
  const Case limited[] = {
      {16, DI(6, 1943), DI(1, 2001)},  {17, DI(1, 1901), DI(1, 1901)},
      {18, DI(1, 1945), DI(12, 1945)}, {29, DI(1, 1930), DI(1, 1940)},
      {30, DI(6, 1943), DI(1, 2001)},  {31, DI(1, 1901), DI(4, 1943)},
      {32, DI(4, 1943), DI(1, 2001)},  {33, DI(6, 1943), DI(1, 2001)},
      {37, DI(1, 1901), DI(1, 1901)},  {38, DI(1, 1944), DI(1, 2001)},
      {39, DI(1, 1940), DI(1, 1945)},  {41, DI(1, 1901), DI(1, 1942)},
      {45, DI(8, 1944), DI(1, 2001)},  {46, DI(1, 1901), DI(1, 1943)},
      {47, DI(1, 1941), DI(12, 1941)}, {49, DI(3, 1942), DI(1, 2001)},
      {91, DI(1, 1901), DI(1, 1938)},  {93, DI(3, 1945), DI(1, 2001)},
  };
  std::set<int> limitedRows;
  for (const Case& c : limited) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).IntroDate, c.intro);
    EXPECT_EQ(Row(c.row).OutroDate, c.outro);
    limitedRows.insert(c.row);
  }
  int always = 0;
  for (int i = 0; i < 94; ++i) {
    // Whatever is not in the table above must have the full span, so giving a row a new date
    // without listing it here fails the test.
    if (limitedRows.count(i)) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i).IntroDate, DI(1, 1901));
    EXPECT_EQ(Row(i).OutroDate, DI(1, 2001));
    ++always;
  }
  // The table lists 18 distinct rows, and 94 - 18 = 76. A row entered twice in it would upset this
  // count.
  EXPECT_EQ(always, 76);
  // The single-carrier rows open and close in the same month: never drawn.
  for (int month = 0; month < DI(1, 2100); ++month) {
    // ASSERT ends the test at the first bad month, where EXPECT could repeat the same failure for
    // every later month in the range.
    ASSERT_FALSE(Drawable(Row(17), month));
    ASSERT_FALSE(Drawable(Row(37), month));
  }
}

// Of the 30 Japanese rows 27 are open in this month, so three are closed. The names checked in the
// loop must not turn up among the open ones.
TEST(TemplateCatalogueSpans, JapaneseCandidatesInDecember1941) {
  int candidates = 0, destroyerGroups = 0;
  for (const TaskForceType* t : TaskForceDictionary::TFType) {
    if (t->Nationality != N::JAPAN || !Drawable(*t, DI(12, 1941))) continue;
    ++candidates;
    // The comparison adds 0 or 1. Rows 0, 1 and 2 share this name and are counted separately,
    // which is how repetition gives a template more weight.
    destroyerGroups += t->Name == "Japanese Destroyer Group";
    EXPECT_NE(t->Name, "Japanese Single Carrier");
    EXPECT_NE(t->Name, "Japanese Light Carrier Battle Group");
    EXPECT_NE(t->Name, "Ten-Go Force");
  }
  EXPECT_EQ(candidates, 27);
  EXPECT_EQ(destroyerGroups, 3);
}

// Two slots ask for a class their nation never had; every other slot has a class of its
// nation and team in the warship catalogue.
TEST(TemplateCatalogueSlots, OnlyTwoSlotsHaveNoClassToDrawFrom) {
  // Each entry is a pair of row and slot, both counted from zero.
  std::set<std::pair<int, int>> empty;
  for (int i = 0; i < 94; ++i) {
    const TaskForceType& t = Row(i);
    for (int s = 0; s < 3; ++s) {
      // An unused slot needs no class. A slot that names a class but has a count of zero is still
      // checked.
      if (t.ShipClass[s] == W::NONE) continue;
      bool found = false;
      for (const WarshipType* w : ShipDictionary::ShType) {
        // Class, nation and team must all match in the same warship row. Dates are not compared,
        // so a match does not show that the ship is in service while the template is open.
        found |= w->Class == t.ShipClass[s] && w->Nationality == t.Nationality && w->Team == t.Team;
      }
      if (!found) empty.insert({i, s});
    }
  }
  // These are the corvettes of row 21 and the patrol boat of row 68. The test also fails if a
  // matching class is added for either, and the pair must then be removed here.
  EXPECT_EQ(empty, (std::set<std::pair<int, int>>{{21, 2}, {68, 2}}));
}

// Every template name the campaign orders of battle look up is a row of the nation that
// uses it.
TEST(TemplateCatalogueLookUps, NamesOfTheOrdersOfBattle) {
  struct Case {
    const char* name;
    int nation;
  };
  // The names are written out by hand, so a newly used template name is covered only once it is
  // added here with its nation.
  const Case cases[] = {{"Australian Corvette Group", N::AUSTRALIA},
                        {"Australian Gunboat", N::AUSTRALIA},
                        {"Australian Light Cruiser-Destroyer Group", N::AUSTRALIA},
                        {"British Carrier Battle Group", N::BRITAIN},
                        {"British Cruiser-Destroyer Group", N::BRITAIN},
                        {"British Destroyer Group", N::BRITAIN},
                        {"British Gunboat", N::BRITAIN},
                        {"British Single Cruiser", N::BRITAIN},
                        {"Dutch Destroyer-Cruiser Group", N::DUTCH},
                        {"Dutch Submarine Group", N::DUTCH},
                        {"Japanese Battle Group", N::JAPAN},
                        {"Japanese Coastal Defence Group", N::JAPAN},
                        {"Japanese Cruiser-Destroyer Group", N::JAPAN},
                        {"Japanese Destroyer Group", N::JAPAN},
                        {"Japanese Fleet Oiler", N::JAPAN},
                        {"Japanese Gunboat Group", N::JAPAN},
                        {"Japanese Light Carrier Battle Group", N::JAPAN},
                        {"Japanese Light Cruiser-Destroyer Group", N::JAPAN},
                        {"Japanese Minelayer Group", N::JAPAN},
                        {"Japanese Minesweeper Group", N::JAPAN},
                        {"Japanese Submarine Group", N::JAPAN},
                        {"Japanese Supply Force", N::JAPAN},
                        {"Kido Butai Carrier Division", N::JAPAN},
                        {"US Battle Group", N::US},
                        {"US Carrier Battle Group", N::US},
                        {"US Cruiser-Destroyer Group", N::US},
                        {"US Destroyer Group", N::US},
                        {"US Escort Carrier Group", N::US},
                        {"US Fleet Oiler", N::US},
                        {"US Large Carrier Group", N::US},
                        {"US Light Cruiser-Destroyer Group", N::US},
                        {"US Minesweeper Group", N::US},
                        {"US Single Gunboat", N::US},
                        {"US Small Carrier Group", N::US},
                        {"US Submarine Group", N::US}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TaskForceType* t = TaskForceType::GetTaskForceTypeByName(c.name);
    // ASSERT protects the dereference below, at the price that the first missing name ends the
    // test and hides later ones.
    ASSERT_NE(t, nullptr);
    // For a repeated name this checks the first row bearing it, because that is the one the
    // look-up returns.
    EXPECT_EQ(t->Nationality, c.nation);
  }
}

}  // namespace
}  // namespace ironstrait
