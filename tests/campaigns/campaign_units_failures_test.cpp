// The builder on broken data and on the load path: an entry whose place, row, template or
// class resolves to nothing is left out with its file and line logged and the rest is
// built; a build for a loaded game leaves the saved ship list and class counters as they
// were.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "campaigns/campaign_units.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/campaign_game.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

// A Philippines order of battle of our own in a folder of its own, on a two-place map.
class BrokenOrders : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("ironstrait_oob_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(folder);
    map.Add("Taipei", 0, 0, 0)->Name = "Taipei";
    map.Add("Luzon", 500, 0, 0)->Name = "Luzon";
    map.Initialise();
    CampaignUnits::DataFolder = folder.string();
    GameLogic::Campaign = "Philippines";
    GameLogic::DateStatic = 537;
    Random::Seed(3);
    registry.lman = map.lman;
    registry.InitialiseUnits();
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& text) {
    std::ofstream(folder / "Philippines.txt", std::ios::binary) << text;
  }
  std::string File() const { return (folder / "Philippines.txt").string(); }

  fs::path folder;
  testing::FixtureMap map;
  UnitManager registry;
};

TEST_F(BrokenOrders, UnresolvedEntriesAreLeftOutAndReported) {
  Write(
      "Ground units:\n"
      "- Taipei · JAPAN — \"First\" (Infantry Division [1], 9000/0/100); \"Beyond\" (Infantry "
      "Division [137], 9000/0/100)\n"
      "- Atlantis · JAPAN — random type\n"
      "- Luzon · JAPAN — Infantry Division [1]; Infantry Division [99999999]\n"
      "- Luzon · JAPAN — not an entry at all\n"
      "Air units:\n"
      "- Taipei · JAPAN — \"Kept\" (D3A1 Val [1] ×20); \"Lost\" (Nothing [239] ×20)\n"
      "- Atlantis · JAPAN — random aircraft for 9/1944 (naval allowed, experience 25)\n"
      "Naval units:\n"
      "- Taipei · JAPAN — \"Half Known\" (Ise-Class: \"Ise\"; Nowhere-Class: \"Ghost\"); "
      "\"Bad Row\" (Ise-Class: \"Hyuga\"; Hull [282]: \"Phantom\"); \"No Template\" (Nonesuch "
      "Group, 1 × Ise-Class); \"No Class\" (Japanese Battle Group, 1 × Ise-Class, 1 × "
      "Bogus-Class); Nonesuch Group for 9/1944; \"Kept\" (Ise-Class: \"Ise\")\n"
      "- Atlantis · JAPAN — empty task force\n");
  LogCapture log;
  CampaignUnits::Setup(registry, false);

  ASSERT_EQ(registry.StartDivision.size(), 2u);
  EXPECT_EQ(registry.StartDivision[0]->Name, "First");
  EXPECT_EQ(registry.StartDivision[1]->Location->Name, "Luzon");
  ASSERT_EQ(registry.StartSquadron.size(), 1u);
  EXPECT_EQ(registry.StartSquadron[0]->Name, "Kept");
  ASSERT_EQ(registry.StartTaskForce.size(), 1u);
  EXPECT_EQ(registry.StartTaskForce[0]->Name, "Kept");

  // Nothing of a left-out task force was built: only the kept one's ship is in the list
  // and counted.
  ASSERT_EQ(UnitManager::Ships.size(), 1u);
  EXPECT_EQ(UnitManager::Ships[0]->Name, "Ise");
  EXPECT_EQ(WarshipType::GetShipTypeByName("Ise-Class")->ExistingShips, 1);

  EXPECT_EQ(log.Count("Location not found: Atlantis"), 3);
  EXPECT_EQ(log.Count("Unable to find ship type Nowhere-Class"), 1);
  EXPECT_EQ(log.Count("Ship type 'Bogus-Class' not found!"), 1);
  EXPECT_EQ(log.Count("Task force type 'Nonesuch Group' not found!"), 2);
  const std::string at = "Order of battle " + File() + " line ";
  for (int line : {2, 3, 4, 7, 8, 10, 11}) {
    SCOPED_TRACE(line);
    EXPECT_GE(log.CountPrefix(at + std::to_string(line) + ": "), 1);
  }
  // Line 2 loses one of its two entries; line 10 five of its six, the row beyond the ship
  // classes reported on a line of its own too; line 5 is not notation.
  EXPECT_EQ(log.CountPrefix(at + "2: "), 1);
  EXPECT_EQ(log.CountPrefix(at + "10: "), 6);
  EXPECT_EQ(log.CountPrefix(at + "10: ship class row 282 lies outside its 282 rows"), 1);
  EXPECT_EQ(log.CountPrefix(at + "5: "), 1);
}

TEST_F(BrokenOrders, NoLocationRegistryBuildsNothing) {
  Write("Ground units:\n- Taipei · JAPAN — random type\nAir units:\nNaval units:\n");
  registry.lman = nullptr;
  LogCapture log;
  CampaignUnits::Setup(registry, false);
  EXPECT_TRUE(registry.StartDivision.empty());
  EXPECT_EQ(log.Count("Location not found: Taipei"), 1);
}

TEST_F(BrokenOrders, MissingFileGivesEmptyLists) {
  LogCapture log;
  CampaignUnits::Setup(registry, false);
  EXPECT_TRUE(registry.StartDivision.empty());
  EXPECT_TRUE(registry.StartSquadron.empty());
  EXPECT_TRUE(registry.StartTaskForce.empty());
  EXPECT_FALSE(registry.Reinforcements.has_value());
  EXPECT_EQ(log.Count("Unable to read order of battle " + File() + ": there is no such file"), 1);
  EXPECT_EQ(registry.ScenarioErrors, std::vector<std::string>{"Unable to read order of battle " +
                                                              File() + ": there is no such file"});
}

// What a build skips is kept for the player, not only logged: a malformed line, a binary file
// and a folder in place of the file each leave their lines in ScenarioErrors, every one short
// and readable, whatever the file held.
TEST_F(BrokenOrders, SkippedLinesAreKeptForThePlayer) {
  Log::Enabled = false;
  struct Case {
    const char* name;
    std::function<void()> make;
    size_t atLeast;  // lines reported
    const char* first;
  };
  const Case cases[] = {
      {"a malformed line",
       [&] { Write("Ground units:\n- Taipei · JAPAN — random type\n- Luzon JAPAN nothing\n"); }, 1,
       "line 3: an entry line reads"},
      {"an unknown place", [&] { Write("Ground units:\n- Atlantis · JAPAN — random type\n"); }, 1,
       "line 2: unknown location 'Atlantis'; entry not built"},
      {"a binary file",
       [&] {
         std::string bytes;
         for (int i = 0; i < 4096; i++) bytes += static_cast<char>((i * 37) % 256);
         Write(std::string(3000, '\xFF') + "\n- " + bytes);
       },
       2, "line 1: "},
      {"a folder in place of the file", [&] { fs::create_directories(folder / "Philippines.txt"); },
       1, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder / "Philippines.txt");
    c.make();
    registry.InitialiseUnits();
    CampaignUnits::Setup(registry, false);
    ASSERT_GE(registry.ScenarioErrors.size(), c.atLeast);
    EXPECT_NE(registry.ScenarioErrors[0].find(c.first), std::string::npos)
        << registry.ScenarioErrors[0];
    for (const std::string& line : registry.ScenarioErrors) {
      EXPECT_LE(line.size(), 600u);
      EXPECT_NO_THROW((void)Json(line).dump());
    }
  }
  // A good file reports nothing: each build forgets what the last one reported.
  fs::remove_all(folder / "Philippines.txt");
  Write("Ground units:\n- Taipei · JAPAN — random type\n");
  CampaignUnits::Setup(registry, false);
  EXPECT_TRUE(registry.ScenarioErrors.empty());
}

// The load path: the saved game's ships are already in the list when the build runs again.
// Its start lists are fresh, but none of its ships may stay behind in the list or in the
// class counters, or the next save would write ships without a task force.
TEST(CampaignUnitsLoad, RebuildLeavesTheSavedShipsAlone) {
  for (const char* key : {"ABDACOM", "AsiaPacific", "Philippines"}) {
    SCOPED_TRACE(key);
    testing::CampaignGame game(key);
    CampaignUnits::Setup(game.registry, false);
    const std::vector<Ship*> ships = UnitManager::Ships;
    std::vector<int> counters;
    for (const WarshipType* cls : ShipDictionary::ShType) counters.push_back(cls->ExistingShips);
    const std::vector<TaskForce*> firstForces = game.registry.StartTaskForce;
    const size_t groups = game.registry.Reinforcements ? game.registry.Reinforcements->size() : 0;

    CampaignUnits::Setup(game.registry, true);

    EXPECT_EQ(UnitManager::Ships, ships);
    for (size_t i = 0; i < ships.size(); ++i) EXPECT_EQ(ships[i]->Index, static_cast<int>(i));
    size_t row = 0;
    for (const WarshipType* cls : ShipDictionary::ShType) {
      EXPECT_EQ(cls->ExistingShips, counters[row++]) << cls->Name;
    }
    // The call still builds the whole key into new lists, which the load then ignores.
    ASSERT_EQ(game.registry.StartTaskForce.size(), firstForces.size());
    for (size_t i = 0; i < firstForces.size(); ++i) {
      EXPECT_NE(game.registry.StartTaskForce[i], firstForces[i]);
    }
    EXPECT_EQ(game.registry.Reinforcements ? game.registry.Reinforcements->size() : 0, groups);
  }
}

}  // namespace
}  // namespace ironstrait
