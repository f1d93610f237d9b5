// The opening forces put on the map when the game screen starts: a sandbox's random forces
// by level (big bases, airfield cap, refused task forces, the closing tally), a campaign's
// starting units in order, its random garrisons by key, its per-key changes to
// entrenchment, morale and experience, the 1942 carrier losses, and the intel reset.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/registry_game.h"
#include "world/division.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using testing::RegistryGame;

// Counts per kind of unit, with the enum below as index. Asked adds successes and refusals, so a
// test can check how many units were attempted without depending on which ones the registry
// accepted.
struct Tally {
  int made[3] = {0, 0, 0};
  int failed[3] = {0, 0, 0};
  int Asked(int kind) const { return made[kind] + failed[kind]; }
};
// The order is fixed by the closing log line, which names divisions first, then squadrons, then
// task forces. ReadTally fills indexes 0, 1 and 2 in that order.
enum { DIVISIONS, SQUADRONS, TASK_FORCES };

// Reads the sandbox's closing line; fails the test when it is missing.
Tally ReadTally(const LogCapture& log) {
  Tally t;
  int found = 0;
  for (const LogLine& line : log.Lines())
    if (line.text.starts_with("Created sandbox units")) {
      found++;
      // Each pair in the line is (made, failed). "Divisions (14, 0)" puts 14 in made[0] and 0 in
      // failed[0]. If the line is missing, the tally stays all zero and the check on found reports
      // it.
      std::sscanf(line.text.c_str(),
                  "Created sandbox units - Divisions (%d, %d), Squadrons (%d, %d), Taskforces "
                  "(%d, %d)",
                  &t.made[0], &t.failed[0], &t.made[1], &t.failed[1], &t.made[2], &t.failed[2]);
    }
  EXPECT_EQ(found, 1);
  return t;
}

// Counts by the place a division points to. The tables have null slots, so each entry is tested
// before it is read.
int UnitsAt(const std::vector<Division*>& table, const Location* l) {
  int n = 0;
  for (const Division* d : table)
    if (d && d->Location == l) n++;
  return n;
}

void SetLevels(int axisArmy, int axisAir, int axisSea, int alliedArmy, int alliedAir,
               int alliedSea) {
  // These settings are static and outlast the test that calls this. The campaign tests therefore
  // switch the sandbox off again before they start.
  SandboxManager::SandboxEnabled = true;
  SandboxManager::AxisArmy = axisArmy;
  SandboxManager::AxisAir = axisAir;
  SandboxManager::AxisSea = axisSea;
  SandboxManager::AlliedArmy = alliedArmy;
  SandboxManager::AlliedAir = alliedAir;
  SandboxManager::AlliedSea = alliedSea;
}

TEST(RegistrySandbox, EveryLevelNoneMakesNothing) {
  RegistryGame game;
  game.Land("Tokyo", Nations::JAPAN, Teams::AXIS, 100);
  game.Land("Sydney", Nations::AUSTRALIA, Teams::ALLIED, 100);
  game.Initialise();
  // Both places are of size 100, which would earn an extra squadron if their side had any air
  // force. The zero squadrons show that level none also removes that extra.
  SetLevels(0, 0, 0, 0, 0, 0);
  LogCapture log;
  game.registry.StartUnits();
  EXPECT_EQ(log.Count("Created sandbox units - Divisions (0, 0), Squadrons (0, 0), Taskforces "
                      "(0, 0)"),
            1);
  EXPECT_EQ(log.Count("Cleared ship list. Count: 0"), 1);
  EXPECT_EQ(game.registry.DvnCount, 0);
  EXPECT_EQ(game.registry.dvn[0], nullptr);
  EXPECT_EQ(game.registry.sqn[0], nullptr);
  EXPECT_EQ(game.registry.tf[0], nullptr);
}

// The number of each kind asked for at one land place, by level and by the 0-1 draw.
TEST(RegistrySandbox, CountsFollowTheLevel) {
  // r is the scripted draw and adds at most one unit of each kind. At level 3 a draw of 0 asks for
  // 4 divisions, 3 squadrons and 2 task forces, and a draw of 1 asks for 5, 4 and 3. At level 1 a
  // draw of 0 gives only the single division.
  struct Case {
    int level, r, divisions, squadrons, taskForces;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0}, {1, 1, 2, 1, 1}, {2, 0, 2, 1, 1}, {2, 1, 3, 2, 2}, {3, 0, 4, 3, 2},
      {3, 1, 5, 4, 3}, {4, 0, 5, 4, 3}, {4, 1, 6, 5, 4}, {5, 0, 7, 6, 4}, {5, 1, 8, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.r));
    RegistryGame game;
    // Size 50 earns no extra squadron; an airport leaves the cap far above the count.
    Location* l = game.Land("Tokyo", Nations::JAPAN, Teams::AXIS, 50, 95);
    game.Initialise();
    SetLevels(c.level, c.level, c.level, 0, 0, 0);
    LogCapture log;
    // The same value is scripted three times, so that divisions, squadrons and task forces all see
    // the draw of this row.
    Random::Script({static_cast<double>(c.r), static_cast<double>(c.r), static_cast<double>(c.r)});
    game.registry.StartUnits();
    const Tally t = ReadTally(log);
    EXPECT_EQ(t.Asked(DIVISIONS), c.divisions);
    EXPECT_EQ(t.Asked(SQUADRONS), c.squadrons);
    EXPECT_EQ(t.Asked(TASK_FORCES), c.taskForces);
    // Asked would also count refusals. Counting the divisions that stand at the place shows that
    // all of them were really made and put there.
    EXPECT_EQ(UnitsAt(game.registry.dvn, l), c.divisions);
  }
}

// A place bigger than 50 of a side with any air force asks for one squadron more, and an
// airfield of capacity c takes at most c + 2 asks.
TEST(RegistrySandbox, BigBasesGetASquadronMoreWithinTheAirfieldCap) {
  struct Case {
    int size, airLevel, r, infrastructure, asked;
  };
  // Level 1 with a draw of 0 asks for no squadron, so size 51 gives 0 + 1 = 1 while size 50 gives
  // 0. The limit is therefore strictly above 50. The cap is applied after the extra squadron has
  // been added.
  const Case cases[] = {
      {51, 1, 0, 0, 1}, {51, 1, 1, 0, 2}, {50, 1, 0, 0, 0},
      {50, 1, 1, 0, 1}, {51, 5, 1, 0, 2},  // 7 + 1 asked, capped at 0 + 2
      {51, 0, 0, 0, 0},                    // no air force, no extra squadron
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " air " + std::to_string(c.airLevel) + " r " +
                 std::to_string(c.r));
    RegistryGame game;
    game.Land("Tokyo", Nations::JAPAN, Teams::AXIS, c.size, static_cast<float>(c.infrastructure));
    game.Initialise();
    SetLevels(0, c.airLevel, 0, 0, 0, 0);
    LogCapture log;
    Random::Script({static_cast<double>(c.r)});
    game.registry.StartUnits();
    EXPECT_EQ(ReadTally(log).Asked(SQUADRONS), c.asked);
  }
}

TEST(RegistrySandbox, PlacesOfNeitherTeamAndOceansGetNothing) {
  RegistryGame game;
  game.Land("Neutral Macau", Nations::BRITAIN, 2, 80);
  game.Sea("Philippine Sea");
  game.Initialise();
  // Every level is at 5, so the empty result can only come from the places themselves. The last
  // check shows that no nation fallback was logged for them either.
  SetLevels(5, 5, 5, 5, 5, 5);
  LogCapture log;
  game.registry.StartUnits();
  EXPECT_EQ(log.Count("Created sandbox units - Divisions (0, 0), Squadrons (0, 0), Taskforces "
                      "(0, 0)"),
            1);
  EXPECT_EQ(log.CountPrefix("Unable to create"), 0);
}

TEST(RegistrySandbox, RefusedTaskForceIsRetriedOnceAndCountedOnce) {
  RegistryGame game;
  // A Japanese port held by the Allies: neither Japan nor the US may put to sea there.
  game.Land("Wake", Nations::JAPAN, Teams::ALLIED, 20);
  game.Initialise();
  SetLevels(0, 0, 0, 0, 0, 1);
  LogCapture log;
  // At sea level 1 a draw of 1 asks for exactly one task force. The first try and the US retry are
  // both refused, yet the tally shows one failure, because it counts requests and not attempts.
  Random::Script({1});
  game.registry.StartUnits();
  EXPECT_EQ(log.Count("Unable to create " + Nations::GetNationality(Nations::JAPAN) +
                      " taskforce at Wake, defaulting to US"),
            1);
  const Tally t = ReadTally(log);
  EXPECT_EQ(t.made[TASK_FORCES], 0);
  EXPECT_EQ(t.failed[TASK_FORCES], 1);
}

// A fixed seed fixes the whole sandbox: the same forces every run, and these counts.
TEST(RegistrySandbox, FixedSeedGivesFixedForces) {
  auto run = [](std::vector<std::string>& names) {
    // A new game is built on each run with the same seed, so the second run cannot continue the
    // random sequence of the first.
    RegistryGame game(RegistryGame::JUNE_1943, 1942);
    game.Land("Tokyo", Nations::JAPAN, Teams::AXIS, 100, 90);
    game.Land("Rabaul", Nations::JAPAN, Teams::AXIS, 40, 40);
    game.Land("Port Moresby", Nations::AUSTRALIA, Teams::ALLIED, 60, 60);
    game.Land("Chungking", Nations::REPUBLIC_OF_CHINA, Teams::ALLIED, 70, 50)->LandLocked = true;
    game.Sea("Coral Sea");
    game.Initialise();
    SetLevels(2, 2, 2, 3, 2, 1);
    LogCapture log;
    game.registry.StartUnits();
    // Names are collected in slot order across the three tables. Comparing the two lists therefore
    // catches a change in order or choice of units that leaves the totals the same.
    for (const Division* d : game.registry.dvn)
      if (d) names.push_back(d->Name);
    for (const Squadron* s : game.registry.sqn)
      if (s) names.push_back(s->Name);
    for (const TaskForce* t : game.registry.tf)
      if (t) names.push_back(t->Name);
    return ReadTally(log);
  };
  std::vector<std::string> first, second;
  const Tally a = run(first);
  const Tally b = run(second);
  EXPECT_EQ(first, second);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(a.made[k], b.made[k]);
    EXPECT_EQ(a.failed[k], b.failed[k]);
  }
  // Seed 1942 on this map.
  const Tally pinned = {{14, 8, 4}, {0, 0, 0}};
  // The figures can be checked against the level table. Level 2 gives 2 or 3 divisions at each
  // Axis place and level 3 gives 4 or 5 at each Allied one, so 12 to 16 in all, and 14 fits. Any
  // change in the order of random draws may shift these numbers.
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a.made[k], pinned.made[k]);
    EXPECT_EQ(a.failed[k], pinned.failed[k]);
  }
}

class RegistryCampaign : public ::testing::Test {
 protected:
  void SetUp() override { SandboxManager::SandboxEnabled = false; }
};

TEST_F(RegistryCampaign, StartingUnitsAreRegisteredInOrderAndRefusalsStayOut) {
  RegistryGame game;
  Location* l = game.Land("Truk", Nations::JAPAN, 2);
  game.Initialise();
  GameLogic::Campaign = "NoGarrisonsHere";
  UnitManager& r = game.registry;
  // Truk belongs to neither team and the key matches no garrison rule, so the tables can only hold
  // what the start lists put there.
  Division* d1 = game.NewDivision(l, Nations::JAPAN, Teams::AXIS);
  Division* d2 = game.NewDivision(l, Nations::JAPAN, Teams::AXIS);
  Squadron* placeholder = game.NewSquadron(l, Nations::JAPAN, Teams::AXIS, 0);
  Squadron* good = game.NewSquadron(l, Nations::JAPAN, Teams::AXIS);
  TaskForce* empty = game.NewTaskForce(l, Nations::JAPAN, {});
  TaskForce* fleet =
      game.NewTaskForce(l, Nations::JAPAN, {{r.GetShipType("Fubuki-Class"), "Fubuki"}});
  // The start lists decide the slots, not the order in which the units were made. The null entry
  // is skipped without using up a slot, so d1 lands in slot 1. The refused squadron and the
  // refused task force likewise leave slot 0 to the next in line, and their Index stays at -1.
  r.StartDivision = {d2, nullptr, d1};
  r.StartSquadron = {placeholder, good};
  r.StartTaskForce = {empty, fleet};
  // Fubuki entered the ship list when her force was built, before the start. A campaign start must
  // keep that list, unlike the sandbox start, which logs that it was cleared.
  const size_t ships = UnitManager::Ships.size();

  r.StartUnits();
  EXPECT_EQ(r.dvn[0], d2);
  EXPECT_EQ(r.dvn[1], d1);
  EXPECT_EQ(r.dvn[2], nullptr);
  EXPECT_EQ(r.sqn[0], good);
  EXPECT_EQ(placeholder->Index, -1);
  EXPECT_EQ(r.tf[0], fleet);
  EXPECT_EQ(empty->Index, -1);
  // The ship list is the one the orders of battle filled.
  EXPECT_EQ(UnitManager::Ships.size(), ships);
}

// Divisions made at each place by campaign key: Axis-held, Allied-held, an ocean and a
// place of neither team.
TEST_F(RegistryCampaign, GarrisonsByKeyAndOwner) {
  // script holds the draws to feed. For the Downfall and Ketsugo rows the draw itself is the Axis
  // count, so 7 gives 7 divisions. An allied value of -1 means that count is not checked.
  struct Case {
    const char* key;
    std::vector<double> script;
    int axis, allied;
  };
  // Keys are told apart by exact spelling and case. "Ketsugo" brings garrisons and "ketsugo" none;
  // "Dravenmoor1942" brings one to each side and plain "Dravenmoor" none. A trailing number, as in
  // "Centrifugal2" or "Downfall3", does not stop a match.
  const Case cases[] = {
      {"EntirePacific", {}, 1, 0}, {"RisingSun", {}, 1, 0},    {"Centrifugal2", {}, 1, 0},
      {"KhalkinGol", {}, 2, 1},    {"AugustStorm2", {}, 2, 6}, {"Dravenmoor1942", {}, 1, 1},
      {"IchiGo", {}, 1, 7},        {"Dravenmoor", {}, 0, 0},   {"LiberationDEI", {}, 0, 0},
      {"Downfall3", {7}, 7, 0},    {"Downfall", {5}, 5, 0},    {"Ketsugo", {2}, 2, 3},
      {"SinoJapanese", {}, 2, -1}, {"ketsugo", {}, 0, 0},      {"Unheard", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    RegistryGame game;
    Location* axis = game.Land("Saipan", Nations::JAPAN, Teams::AXIS, 30);
    Location* allied = game.Land("Guadalcanal", Nations::BRITAIN, Teams::ALLIED, 30);
    Location* neither = game.Land("Macau", Nations::BRITAIN, 2, 30);
    Location* ocean = game.Sea("Slot");
    game.Initialise();
    // Set again here because each case builds its own game after the fixture's SetUp has already
    // run.
    SandboxManager::SandboxEnabled = false;
    GameLogic::Campaign = c.key;
    Random::Script(c.script);
    game.registry.StartUnits();
    EXPECT_EQ(UnitsAt(game.registry.dvn, axis), c.axis);
    if (c.allied >= 0) {
      EXPECT_EQ(UnitsAt(game.registry.dvn, allied), c.allied);
    }
    EXPECT_EQ(UnitsAt(game.registry.dvn, neither), 0);
    EXPECT_EQ(UnitsAt(game.registry.dvn, ocean), 0);
  }
}

TEST_F(RegistryCampaign, AsiaPacific1942GarrisonsOnlyPlacesOfSizeElevenOrMore) {
  RegistryGame game(12 * 42 + 6);
  // Sizes 10 and 11 sit on either side of the limit. The Allied place of size 11 shows that the
  // rule holds for both sides.
  Location* small = game.Land("Tulagi", Nations::JAPAN, Teams::AXIS, 10);
  Location* big = game.Land("Rabaul", Nations::JAPAN, Teams::AXIS, 11);
  Location* allied = game.Land("Port Moresby", Nations::AUSTRALIA, Teams::ALLIED, 11);
  game.Initialise();
  GameLogic::Campaign = "AsiaPacific1942";
  game.registry.StartUnits();
  EXPECT_EQ(UnitsAt(game.registry.dvn, small), 0);
  EXPECT_EQ(UnitsAt(game.registry.dvn, big), 1);
  EXPECT_EQ(UnitsAt(game.registry.dvn, allied), 1);
}

// One unit of each kind that the changes tell apart, at places of neither team so that no
// garrison joins them.
class RegistryCampaignChanges : public RegistryCampaign {
 protected:
  void SetUp() override {
    // The base SetUp has to run as well, since it switches the sandbox off.
    RegistryCampaign::SetUp();
    singapore = game.Land("Singapore", Nations::BRITAIN, 2);
    manila = game.Land("Manila", Nations::US, 2);
    elsewhere = game.Land("Colombo", Nations::BRITAIN, 2);
    game.Initialise();
    UnitManager& r = game.registry;
    // The carrier is built without a task force. The squadrons only need a Carrier pointer to
    // count as carrier-borne, and a registered force would bring its own air group into the table.
    deck = UnitManager::New<Ship>(r.GetShipType("Shōkaku-Class"), nullptr, "Shōkaku", 20.0f);
    japanese = Put(game.NewDivision(singapore, Nations::JAPAN, Teams::AXIS));
    american = Put(game.NewDivision(manila, Nations::US, Teams::ALLIED));
    british = Put(game.NewDivision(elsewhere, Nations::BRITAIN, Teams::ALLIED));
    axisCarrier = PutSqn(Teams::AXIS, deck);
    axisLand = PutSqn(Teams::AXIS, nullptr);
    alliedCarrier = PutSqn(Teams::ALLIED, deck);
    alliedLand = PutSqn(Teams::ALLIED, nullptr);
  }
  // Sets the baseline that the expected values are measured from, then registers the division. The
  // units are in the tables before StartUnits runs, and the start lists stay empty.
  Division* Put(Division* d) {
    d->Entrenchment = 0;
    d->Morale = 100;
    d->Experience = 10;
    return game.registry.AddDivision(d);
  }
  // A null carrier makes a land-based squadron. Nationality is derived from the team, so the four
  // squadrons cover both sides, each with and without a deck.
  Squadron* PutSqn(int team, Ship* carrier) {
    Squadron* s =
        game.NewSquadron(elsewhere, team == Teams::AXIS ? Nations::JAPAN : Nations::US, team);
    s->Carrier = carrier;
    s->Experience = 10;
    return game.registry.AddSquadron(s);
  }

  RegistryGame game;
  Location *singapore = nullptr, *manila = nullptr, *elsewhere = nullptr;
  Ship* deck = nullptr;
  Division *japanese = nullptr, *american = nullptr, *british = nullptr;
  Squadron *axisCarrier = nullptr, *axisLand = nullptr, *alliedCarrier = nullptr,
           *alliedLand = nullptr;
};

TEST_F(RegistryCampaignChanges, EachKeyChangesItsUnits) {
  struct DivisionState {
    float entrenchment, morale, experience;
  };
  struct Case {
    const char* key;
    DivisionState japanese, american, british;
    float axisCarrier, axisLand, alliedCarrier, alliedLand;
  };
  // Equal to the baseline set by Put: a unit expected to be "same" was not touched by the key.
  const DivisionState same{0, 100, 10};
  const DivisionState malaya{5, 50, 13};  // held the Malayan front, Japanese veterans
  const Case cases[] = {
      {"ABDACOM", malaya, same, same, 40, 15, 10, 10},
      {"AsiaPacific", malaya, {100, 100, 10}, same, 40, 15, 10, 10},
      {"Dravenmoor2", malaya, {100, 100, 10}, same, 40, 15, 10, 10},
      {"EntirePacific", malaya, same, same, 40, 15, 10, 10},
      {"Ketsugo", {100, 100, 10}, same, same, 10, 10, 30, 30},
      {"Downfall3", {100, 100, 10}, same, same, 10, 10, 30, 30},
      {"LiberationDEI", {100, 100, 10}, same, same, 20, 10, 25, 25},
      {"IndianInvasion", {0, 100, 15}, same, same, 10, 10, 10, 10},
      {"CoralSea", same, same, same, 40, 20, 15, 15},
      {"Yamamoto", same, same, same, 40, 20, 15, 15},
      {"Dravenmoor1942", same, same, same, 40, 20, 15, 15},
      {"CentralPacific2", same, same, same, 20, 10, 25, 25},
      {"Phillipines", same, same, same, 20, 10, 25, 25},
      {"Philippines", same, same, same, 10, 10, 10, 10},
      {"Unheard", same, same, same, 10, 10, 10, 10},
  };
  // Each case starts from the same units: the changes are undone between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // StartUnits changes these same units in place, so they are put back before each case. Without
    // this the Japanese division would enter the second case with the 5, 50 and 13 left by
    // ABDACOM.
    for (Division* d : {japanese, american, british}) {
      d->Entrenchment = 0;
      d->Morale = 100;
      d->Experience = 10;
    }
    for (Squadron* s : {axisCarrier, axisLand, alliedCarrier, alliedLand}) s->Experience = 10;
    GameLogic::Campaign = c.key;
    game.registry.StartUnits();
    auto check = [](const Division* d, const DivisionState& want) {
      EXPECT_FLOAT_EQ(d->Entrenchment, want.entrenchment);
      EXPECT_FLOAT_EQ(d->Morale, want.morale);
      EXPECT_FLOAT_EQ(d->Experience, want.experience);
    };
    check(japanese, c.japanese);
    check(american, c.american);
    check(british, c.british);
    EXPECT_FLOAT_EQ(axisCarrier->Experience, c.axisCarrier);
    EXPECT_FLOAT_EQ(axisLand->Experience, c.axisLand);
    EXPECT_FLOAT_EQ(alliedCarrier->Experience, c.alliedCarrier);
    EXPECT_FLOAT_EQ(alliedLand->Experience, c.alliedLand);
  }
}

TEST_F(RegistryCampaignChanges, MissingMalayanPlacesAreLookedUpForEveryDivision) {
  GameLogic::Campaign = "ABDACOM";
  LogCapture log;
  game.registry.StartUnits();
  // The places are looked up anew for each of the three registered divisions, including the
  // American and the British one, so each missing name is logged three times. Singapore is on this
  // map and never logs.
  EXPECT_EQ(log.Count("Location not found: Kota Baharu"), 3);
  EXPECT_EQ(log.Count("Location not found: Kuala Lumpur"), 3);
  EXPECT_EQ(log.Count("Location not found: Singapore"), 0);
}

// The carriers lost at Midway, and Yorktown by name, are struck with their air groups.
TEST_F(RegistryCampaign, CarriersStruckIn1942WithTheirAirGroups) {
  RegistryGame game(12 * 42 + 6);
  Location* l = game.Land("Midway", Nations::US, 2);
  game.Initialise();
  UnitManager& r = game.registry;
  GameLogic::Campaign = "AsiaPacific1942";
  // The forces cover the different outcomes. This one loses its carrier but keeps a destroyer, the
  // next loses its only ship, and the American one holds two ships of the same class of which only
  // the one named USS Yorktown is struck.
  TaskForce* kido = game.NewTaskForce(
      l, Nations::JAPAN,
      {{r.GetShipType("Akagi-Class"), "Akagi"}, {r.GetShipType("Fubuki-Class"), "Fubuki"}});
  TaskForce* kaga = game.NewTaskForce(l, Nations::JAPAN, {{r.GetShipType("Kaga-Class"), "Kaga"}});
  TaskForce* tf17 = game.NewTaskForce(l, Nations::US,
                                      {{r.GetShipType("Yorktown-Class"), "USS Yorktown"},
                                       {r.GetShipType("Yorktown-Class"), "USS Enterprise"}});
  // A group that never took a slot: striking it must leave the slots alone.
  TaskForce* loose =
      game.NewTaskForce(l, Nations::JAPAN, {{r.GetShipType("Soryū-Class"), "Sōryū"}});
  for (TaskForce* t : {kido, kaga}) t->Team = Teams::AXIS;
  tf17->Team = Teams::ALLIED;
  r.StartTaskForce = {kido, kaga, tf17};
  // The pointers are taken before the start because striking removes ships from their force's
  // list. Afterwards kaga->Ships would have no first element.
  Ship* akagi = kido->Ships[0];
  Ship* kagaShip = kaga->Ships[0];
  Ship* yorktown = tf17->Ships[0];
  Ship* enterprise = tf17->Ships[1];
  Ship* soryu = loose->Ships[0];
  Order order;
  kaga->Order = &order;

  r.StartUnits();
  // Any squadron still in the table must fly from Enterprise. Together with the count below, this
  // shows that the struck carriers lost their whole groups and that she kept hers.
  for (Squadron* s : r.sqn) ASSERT_TRUE(!s || s->Carrier == enterprise) << s->Name;
  int enterpriseGroup = 0;
  for (const Squadron* s : r.sqn)
    if (s) enterpriseGroup++;
  EXPECT_EQ(enterpriseGroup, r.GetShipType("Yorktown-Class")->SquadronCapacity);

  for (Ship* s : {akagi, kagaShip, yorktown, soryu}) {
    EXPECT_TRUE(s->IsSunk()) << s->Name;
    // A struck ship is marked sunk but stays in the ship list at its own index, so the numbers of
    // the other ships do not shift.
    EXPECT_EQ(UnitManager::Ships[static_cast<size_t>(s->Index)], s);
  }
  EXPECT_FALSE(enterprise->IsSunk());
  // A group with ships left keeps its slot; an emptied one leaves play.
  EXPECT_EQ(r.tf[static_cast<size_t>(kido->Index)], kido);
  EXPECT_EQ(kido->Ships.size(), 1u);
  EXPECT_EQ(r.tf[static_cast<size_t>(tf17->Index)], tf17);
  // Kaga's force was second in the start list and so held slot 1. The slot is cleared and the
  // order dropped, but Index keeps its old value, so it does not prove that a force is still in
  // play.
  EXPECT_EQ(r.tf[1], nullptr);
  EXPECT_FALSE(kaga->Exists);
  EXPECT_EQ(kaga->Order, nullptr);
  EXPECT_EQ(kaga->Index, 1);
  // This force was never registered, so its Index is -1 and names no slot. Its ship is struck all
  // the same, and slot 0 must still hold the first force.
  EXPECT_EQ(loose->Index, -1);
  EXPECT_EQ(r.tf[0], kido);
}

TEST_F(RegistryCampaign, StruckAirGroupsLeavePlay) {
  RegistryGame game(12 * 42 + 6);
  Location* l = game.Land("Midway", Nations::US, 2);
  game.Initialise();
  UnitManager& r = game.registry;
  GameLogic::Campaign = "Dravenmoor2-1942";
  TaskForce* kido = game.NewTaskForce(l, Nations::JAPAN, {{r.GetShipType("Hiryū-Class"), "Hiryū"}});
  ASSERT_EQ(r.AddTaskForce(kido), kido);
  // The air group is collected before the start, while its squadrons can still be found in the
  // table. Afterwards they can only be reached through these pointers.
  std::vector<Squadron*> group;
  for (Squadron* s : r.sqn)
    if (s) group.push_back(s);
  ASSERT_EQ(group.size(), static_cast<size_t>(r.GetShipType("Hiryū-Class")->SquadronCapacity));
  r.StartUnits();
  for (Squadron* s : group) {
    EXPECT_FALSE(s->Exists);
    EXPECT_EQ(s->Order, nullptr);
    // Index is kept after the squadron leaves play, and it is used here to find the slot that was
    // cleared.
    EXPECT_EQ(r.sqn[static_cast<size_t>(s->Index)], nullptr);
  }
}

// Intel from ownership, from own neighbours and from the units present, after the start.
TEST_F(RegistryCampaign, StartEndsWithTheIntelReset) {
  RegistryGame game;
  Location* a = game.Land("Lae", Nations::JAPAN, Teams::AXIS);
  Location* b = game.Land("Buna", Nations::AUSTRALIA, Teams::ALLIED);
  Location* c = game.Sea("Solomon Sea");
  testing::FixtureMap::Land(a, b);
  game.Initialise();
  GameLogic::Campaign = "Unheard";
  // Values that no rule below produces, so any leftover from before the start would show up in the
  // checks.
  a->IntelLevel = {77, 77};
  game.registry.StartDivision = {game.NewDivision(b, Nations::JAPAN, Teams::AXIS)};
  game.registry.StartTaskForce = {game.NewTaskForce(
      c, Nations::US, {{game.registry.GetShipType("Fletcher-Class"), "USS Fletcher"}})};
  // Intel is credited to the team of the force present, so the team must be set before StartUnits
  // runs.
  game.registry.StartTaskForce[0]->Team = Teams::ALLIED;
  LogCapture log;
  game.registry.StartUnits();
  EXPECT_EQ(log.Count("Resetting intel levels"), 1);
  // The holder of a place gets 500. The other side gets 2 here because it holds the linked
  // neighbour Buna.
  EXPECT_FLOAT_EQ(a->IntelLevel[Teams::AXIS], 500);
  EXPECT_FLOAT_EQ(a->IntelLevel[Teams::ALLIED], 2);
  EXPECT_FLOAT_EQ(b->IntelLevel[Teams::AXIS], 4);  // the neighbour's 2 and the division's 2
  EXPECT_FLOAT_EQ(b->IntelLevel[Teams::ALLIED], 500);
  // The sea area has no links and no Axis unit, so the Axis gets 0. The Allies' 2 comes from their
  // task force alone.
  EXPECT_FLOAT_EQ(c->IntelLevel[Teams::AXIS], 0);
  EXPECT_FLOAT_EQ(c->IntelLevel[Teams::ALLIED], 2);
}

}  // namespace
}  // namespace ironstrait
