// Random units at a location: which nation a division, squadron or task force gets (the
// location's own nation on its own side, else the one asked for or the occupier's), the
// forced draws that swap nations, the refusals (ocean, landlocked, no navy, no air arm,
// held by the other side), and a full task-force table refused before any ship is built.
#include <gtest/gtest.h>

#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/registry_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;

// Dates count in months, so these two lie 73 apart: 72 months after August 1937 is August 1943,
// and one more gives September. The 510 used in the table below is 15 months before September
// 1943, so it falls after the first limit and before the second.
constexpr int AUGUST_1937 = 452;
constexpr int SEPTEMBER_1943 = 525;

// Each test gets a fresh game with one ocean, one inland and one coastal place. Cases looped over
// inside one test share that game, so their units go into the same registry and a case cannot
// assume that its unit lands in slot 0.
class RegistryRandomUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    sea = game.Sea("Coral Sea");
    inland = game.Land("Kunming", Nations::REPUBLIC_OF_CHINA, Teams::ALLIED);
    coast = game.Land("Manila", Nations::US, Teams::ALLIED);
    game.Initialise();
    inland->LandLocked = true;
  }
  // Re-dresses one place for a case: its nation and the team that holds it.
  Location* Place(int nationality, int team) {
    // The one coastal Location is changed in place, and only in these two fields, so its name
    // stays Manila. Units of earlier cases point at the same object, which means a case must
    // finish its checks before the next call.
    coast->Nationality = nationality;
    coast->Team = team;
    return coast;
  }
  RegistryGame game;
  Location* sea = nullptr;
  Location* inland = nullptr;
  Location* coast = nullptr;
};

TEST_F(RegistryRandomUnits, DivisionNationFollowsOwnerOccupierAndDraws) {
  struct Case {
    const char* what;
    int placeNation, placeTeam, asked, date;
    // Values handed to the next random draws, in order. Once they are used up, ordinary draws
    // follow.
    std::vector<double> script;
    int expected;
  };
  const int axis = Teams::AXIS, allied = Teams::ALLIED;
  // Draw cases come in pairs around a limit: 29 swaps the nation and 30 does not, so the chance is
  // 30 in 100; for the Dutch, 79 swaps and 80 does not. A scripted 0 would pass either limit, so
  // an unchanged nation in the two cases dated too early shows that the date stopped the swap.
  const Case cases[] = {
      {"own side ignores the nation asked for",
       Nations::JAPAN,
       axis,
       Nations::US,
       510,
       {},
       Nations::JAPAN},
      {"occupied, none asked: the occupier's",
       Nations::THAILAND,
       allied,
       -1,
       510,
       {},
       Nations::FREE_THAI},
      {"occupied, asked", Nations::THAILAND, allied, Nations::BRITAIN, 510, {}, Nations::BRITAIN},
      {"China after August 1937, drawn",
       Nations::REPUBLIC_OF_CHINA,
       allied,
       -1,
       AUGUST_1937 + 1,
       {29},
       Nations::COMMUNIST_CHINA},
      {"China after August 1937, not drawn",
       Nations::REPUBLIC_OF_CHINA,
       allied,
       -1,
       AUGUST_1937 + 1,
       {30},
       Nations::REPUBLIC_OF_CHINA},
      {"China in August 1937: no draw",
       Nations::REPUBLIC_OF_CHINA,
       allied,
       -1,
       AUGUST_1937,
       {0},
       Nations::REPUBLIC_OF_CHINA},
      {"Philippines, drawn", Nations::PHILIPPINES, allied, -1, 510, {29}, Nations::US},
      {"Philippines, not drawn", Nations::PHILIPPINES, allied, -1, 510, {30}, Nations::PHILIPPINES},
      {"Dutch held by the Axis from September 1943",
       Nations::DUTCH,
       axis,
       Nations::US,
       SEPTEMBER_1943,
       {79},
       Nations::PETA},
      {"Dutch held by the Axis, not drawn",
       Nations::DUTCH,
       axis,
       Nations::US,
       SEPTEMBER_1943,
       {80},
       Nations::US},
      {"Dutch held by the Axis before September 1943",
       Nations::DUTCH,
       axis,
       Nations::US,
       SEPTEMBER_1943 - 1,
       {0},
       Nations::US},
      {"Mongolia, drawn", Nations::MONGOLIA, allied, -1, 510, {29}, Nations::USSR},
      {"Manchukuo, drawn", Nations::MANCHUKUO, axis, -1, 510, {29}, Nations::JAPAN},
      {"Manchukuo, not drawn", Nations::MANCHUKUO, axis, -1, 510, {30}, Nations::MANCHUKUO},
      {"Azad Hind, drawn", Nations::AZAD_HIND, axis, -1, 510, {0}, Nations::JAPAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameLogic::DateStatic = c.date;
    Location* l = Place(c.placeNation, c.placeTeam);
    // Scripted right before the add, so that the first value goes to the draw that picks the
    // nation.
    Random::Script(c.script);
    Division* d = game.registry.AddDivision(l, c.asked);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nationality, c.expected);
    EXPECT_EQ(d->Team, c.placeTeam);
    EXPECT_EQ(d->Location, l);
    // The slot is read from the unit's own index, which proves that index and table agree wherever
    // the division was put.
    EXPECT_EQ(game.registry.dvn[static_cast<size_t>(d->Index)], d);
  }
}

TEST_F(RegistryRandomUnits, DutchPlaceHeldByTheAxisIsMostlyPeta) {
  GameLogic::DateStatic = SEPTEMBER_1943;
  Location* l = Place(Nations::DUTCH, Teams::AXIS);
  int peta = 0;
  for (int i = 0; i < 400; i++)
    if (game.registry.AddDivision(l, Nations::JAPAN)->Nationality == Nations::PETA) peta++;
  // With 80 chances in 100, about 320 of the 400 are expected. The standard deviation is 8, so
  // both bounds lie five deviations away and an unscripted run practically never fails by luck.
  EXPECT_GT(peta, 280);
  EXPECT_LT(peta, 360);
}

TEST_F(RegistryRandomUnits, NoDivisionAtSea) {
  EXPECT_EQ(game.registry.AddDivision(sea, -1), nullptr);
  // The cast gives the null the Location pointer type, so this call takes the same overload as the
  // one above.
  EXPECT_EQ(game.registry.AddDivision(static_cast<Location*>(nullptr), -1), nullptr);
  EXPECT_EQ(game.registry.dvn[0], nullptr);
}

TEST_F(RegistryRandomUnits, SquadronNationFollowsOwnerAndFallsBackBySide) {
  struct Case {
    const char* what;
    int placeNation, placeTeam, asked;
    std::vector<double> script;
    int expected;
  };
  const int axis = Teams::AXIS, allied = Teams::ALLIED;
  // With no nation asked for, a place held by the Axis yields Japan, while one held by the Allies
  // depends on whose it is: Britain for Thai and Azad Hind places, China for Manchukuo, otherwise
  // the US. The last two cases show that Manchukuo and Mongolia are replaced by Japan and the USSR
  // even on their own side, without a scripted draw.
  const Case cases[] = {
      {"own side", Nations::AUSTRALIA, allied, Nations::US, {}, Nations::AUSTRALIA},
      {"held by the other side, asked",
       Nations::JAPAN,
       allied,
       Nations::AUSTRALIA,
       {},
       Nations::AUSTRALIA},
      {"held by the Axis, none asked", Nations::US, axis, -1, {}, Nations::JAPAN},
      {"Thai place held by the Allies", Nations::THAILAND, allied, -1, {}, Nations::BRITAIN},
      {"Azad Hind place held by the Allies", Nations::AZAD_HIND, allied, -1, {}, Nations::BRITAIN},
      {"Manchukuo held by the Allies: China, which may not fly",
       Nations::MANCHUKUO,
       allied,
       -1,
       {30},
       Nations::REPUBLIC_OF_CHINA},
      {"any other place held by the Allies", Nations::JAPAN, allied, -1, {}, Nations::US},
      {"Philippines, drawn", Nations::PHILIPPINES, allied, -1, {49}, Nations::US},
      {"Manchukuo's own", Nations::MANCHUKUO, axis, -1, {}, Nations::JAPAN},
      {"Mongolia's own", Nations::MONGOLIA, allied, -1, {}, Nations::USSR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Location* l = Place(c.placeNation, c.placeTeam);
    Random::Script(c.script);
    Squadron* s = game.registry.AddSquadron(l, c.asked);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nationality, c.expected);
    EXPECT_EQ(s->Team, c.placeTeam);
    EXPECT_EQ(game.registry.sqn[static_cast<size_t>(s->Index)], s);
  }
}

TEST_F(RegistryRandomUnits, ChineseAirArmsAreRareOrAbsent) {
  Location* l = Place(Nations::COMMUNIST_CHINA, Teams::ALLIED);
  // Repeated without a script, to show that the refusal does not hang on a lucky draw.
  for (int i = 0; i < 20; i++) EXPECT_EQ(game.registry.AddSquadron(l, -1), nullptr);

  l = Place(Nations::REPUBLIC_OF_CHINA, Teams::ALLIED);
  // A draw of 29 refuses the squadron, while the 30 scripted for Manchukuo in the test above lets
  // China fly. The script holds one value, so the loop below draws freely; 30 in 100 gives about
  // 120 refusals out of 400, well inside the bounds.
  Random::Script({29});
  EXPECT_EQ(game.registry.AddSquadron(l, -1), nullptr);
  int refused = 0;
  for (int i = 0; i < 400; i++)
    if (!game.registry.AddSquadron(l, -1)) refused++;
  EXPECT_GT(refused, 80);
  EXPECT_LT(refused, 160);
}

TEST_F(RegistryRandomUnits, TaskForceRefusals) {
  LogCapture log;
  EXPECT_EQ(game.registry.AddTaskForce(inland, -1), nullptr);
  // The place is American and held by the Allies, where a task force is otherwise allowed, so each
  // refusal comes from the nation asked for.
  for (int nation : {Nations::COMMUNIST_CHINA, Nations::CANADA, Nations::MENGJIANG,
                     Nations::MONGOLIA, Nations::AZAD_HIND, Nations::RGC, Nations::VIET_MINH,
                     Nations::FREE_THAI, Nations::KOREA, Nations::PETA}) {
    SCOPED_TRACE(nation);
    EXPECT_EQ(game.registry.AddTaskForce(Place(Nations::US, Teams::ALLIED), nation), nullptr);
  }
  // Held by the other side: refused whatever nation is asked for.
  EXPECT_EQ(game.registry.AddTaskForce(Place(Nations::JAPAN, Teams::ALLIED), Nations::US), nullptr);
  // These refusals are silent, and they come before any ship is added to the shared list or a slot
  // is taken.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(UnitManager::Ships.empty());
  EXPECT_EQ(game.registry.tf[0], nullptr);
}

TEST_F(RegistryRandomUnits, TaskForceOfTheLocationsNation) {
  struct Case {
    int placeNation, asked, expected;
  };
  // Unlike divisions and squadrons, a task force takes the nation asked for even when the place is
  // held by its own side: Britain asked for at an American port gives Britain.
  const Case cases[] = {
      {Nations::US, -1, Nations::US},
      {Nations::US, -5, Nations::US},  // any negative nation lets the place decide
      {Nations::PHILIPPINES, -1, Nations::US},
      {Nations::US, Nations::BRITAIN, Nations::BRITAIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    Location* l = Place(c.placeNation, Teams::ALLIED);
    LogCapture log;
    TaskForce* t = game.registry.AddTaskForce(l, c.asked);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Nationality, c.expected);
    EXPECT_EQ(t->Team, Teams::ALLIED);
    EXPECT_FALSE(t->Ships.empty());
    EXPECT_EQ(game.registry.tf[static_cast<size_t>(t->Index)], t);
    // The line reports the nation as it was asked for beside the one chosen, so asking for -5 logs
    // Nat=-5 with the US as TFNat. The capture is made anew for each case, which keeps the count
    // at one.
    EXPECT_EQ(log.Count("Adding new TF " + t->Name + " at Manila (Nat=" + std::to_string(c.asked) +
                        ", TFNat=" + std::to_string(c.expected) + ")"),
              1);
  }
}

TEST_F(RegistryRandomUnits, TaskForceOfANationWithoutTemplatesIsAborted) {
  // Axis Burma has no task-force templates at all.
  Location* l = Place(Nations::BURMA_AXIS, Teams::AXIS);
  LogCapture log;
  EXPECT_EQ(game.registry.AddTaskForce(l, -1), nullptr);
  // Two lines are expected, one for the failed search for a template and one for giving up the
  // task force. Only their beginnings are compared.
  EXPECT_EQ(log.CountPrefix("No valid taskforce types exist for "), 1);
  EXPECT_EQ(log.CountPrefix("Aborting creating TF "), 1);
  EXPECT_EQ(game.registry.tf[0], nullptr);
}

TEST(RegistryRandomUnitsFullTable, TaskForceRefusedBeforeItsShipsAreBuilt) {
  RegistryGame game;
  // The limit is static and outlives this test, so the destructor puts it back on every way out.
  struct Restore {
    ~Restore() { UnitManager::MAX_TFS = 4000; }
  } restore;
  UnitManager::MAX_TFS = 0;
  Location* port = game.Land("Sydney", Nations::AUSTRALIA, Teams::ALLIED);
  game.Initialise();
  // Called after the limit is changed, so that the unit tables are set up again under a limit of
  // 0.
  game.registry.InitialiseUnits();
  LogCapture log;
  EXPECT_EQ(game.registry.AddTaskForce(port, -1), nullptr);
  EXPECT_EQ(log.Count("Not enough TF slots!"), 1);
  // The missing line and the empty ship list together show that the slot check comes before any
  // building.
  EXPECT_EQ(log.CountPrefix("Adding new TF"), 0);
  EXPECT_TRUE(UnitManager::Ships.empty());
}

}  // namespace
}  // namespace ironstrait
