// Every campaign key built into units on its own campaign map: the start lists and groups
// have the campaign table's sizes, unit i of a list stands where entry i of the file puts
// it, no name fails to resolve, and the global ship list and class counters hold exactly
// the ships of the key's task forces.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "campaigns/campaign_units.h"
#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "oob_key_table.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/campaign_game.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

using namespace oob_table;
using testing::CampaignGame;

template <typename Unit, typename Entry>
void ExpectPlacedAsWritten(const std::vector<Unit*>& units, const std::vector<Entry>& entries,
                           std::set<std::string>& places) {
  ASSERT_EQ(units.size(), entries.size());
  for (size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i) + " of line " + std::to_string(entries[i].Line));
    ASSERT_NE(units[i], nullptr);
    ASSERT_NE(units[i]->Location, nullptr);
    EXPECT_EQ(units[i]->Location->Name, entries[i].Location);
    EXPECT_EQ(units[i]->Nationality, entries[i].Nationality);
    EXPECT_EQ(units[i]->Team, Nations::GetTeam(entries[i].Nationality));
    EXPECT_EQ(units[i]->Index, -1);
    places.insert(units[i]->Location->Name);
  }
}

template <typename Entry>
int Size(const std::optional<std::map<std::pair<int, int>, int>>& runs) {
  int n = 0;
  if (runs) {
    for (const auto& [form_nation, count] : *runs) n += count;
  }
  return n;
}

void CollectShips(const std::vector<TaskForce*>& list, std::vector<const Ship*>& ships) {
  for (const TaskForce* t : list) {
    for (const Ship* s : t->Ships) {
      EXPECT_EQ(s->TaskForce, t);
      ships.push_back(s);
    }
  }
}

TEST(CampaignUnitsKeys, EveryKeyBuildsItsTableOnItsMap) {
  int divisions = 0, squadrons = 0, taskforces = 0, listed = 0, groups = 0;
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.key);
    CampaignGame game(row.key);
    const OrderOfBattle oob = LoadKey(row.key);
    LogCapture log;
    CampaignUnits::Setup(game.registry, false);
    for (const char* failure : {"Location not found: ", "Unable to find ship type ", "Ship type '",
                                "Task force type '", "Order of battle "}) {
      EXPECT_EQ(log.CountPrefix(failure), 0) << failure;
    }

    const UnitManager& r = game.registry;
    const CampaignUnitCounts counts = CampaignUnits::Count(r);
    EXPECT_EQ(counts.divisions, row.ground);
    EXPECT_EQ(counts.squadrons, row.air);
    EXPECT_EQ(counts.taskforces, row.naval);
    EXPECT_EQ(counts.ships, row.listed_ships);
    EXPECT_EQ(counts.groups, static_cast<int>(row.groups.size()));

    std::set<std::string> places;
    ExpectPlacedAsWritten(r.StartDivision, oob.Divisions, places);
    ExpectPlacedAsWritten(r.StartSquadron, oob.Squadrons, places);
    ExpectPlacedAsWritten(r.StartTaskForce, oob.TaskForces, places);

    std::vector<const Ship*> ships;
    CollectShips(r.StartTaskForce, ships);
    if (row.groups.empty()) {
      EXPECT_FALSE(r.Reinforcements.has_value());
    } else {
      ASSERT_TRUE(r.Reinforcements.has_value());
      ASSERT_EQ(r.Reinforcements->size(), row.groups.size());
      for (size_t g = 0; g < row.groups.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const ReinforcementGroup& built = (*r.Reinforcements)[g];
        const GroupRow& expect = row.groups[g];
        const OobReinforcementGroup& written = oob.Groups[g];
        EXPECT_EQ(built.ArrivalDate, expect.arrival);
        EXPECT_FALSE(built.InvasionForce);
        // A kind the group lacks stays unset, not an empty list.
        ASSERT_EQ(built.dvn.has_value(), expect.divisions.has_value());
        ASSERT_EQ(built.sqn.has_value(), expect.squadrons.has_value());
        ASSERT_EQ(built.tf.has_value(), expect.task_forces.has_value());
        if (built.dvn) {
          EXPECT_EQ(static_cast<int>(built.dvn->size()), Size<D>(expect.divisions));
          ExpectPlacedAsWritten(*built.dvn, *written.Divisions, places);
        }
        if (built.sqn) {
          EXPECT_EQ(static_cast<int>(built.sqn->size()), Size<S>(expect.squadrons));
          ExpectPlacedAsWritten(*built.sqn, *written.Squadrons, places);
        }
        if (built.tf) {
          EXPECT_EQ(static_cast<int>(built.tf->size()), Size<T>(expect.task_forces));
          ExpectPlacedAsWritten(*built.tf, *written.TaskForces, places);
          CollectShips(*built.tf, ships);
        }
      }
    }
    // Each built unit stands at a place its file names, and every such place is used.
    EXPECT_EQ(places, LocationNames(oob));

    // The ship list holds the ships of every task force, start lists first, in building
    // order, and the class counters count exactly them.
    ASSERT_EQ(UnitManager::Ships.size(), ships.size());
    std::map<const WarshipType*, int> perClass;
    for (size_t i = 0; i < ships.size(); ++i) {
      EXPECT_EQ(UnitManager::Ships[i], ships[i]) << i;
      EXPECT_EQ(UnitManager::Ships[i]->Index, static_cast<int>(i));
      ++perClass[ships[i]->Type];
    }
    for (const WarshipType* cls : ShipDictionary::ShType) {
      EXPECT_EQ(cls->ExistingShips, perClass[cls]) << cls->Name;
    }

    divisions += counts.divisions;
    squadrons += counts.squadrons;
    taskforces += counts.taskforces;
    listed += counts.ships;
    groups += counts.groups;
  }
  EXPECT_EQ(divisions, 4569);
  EXPECT_EQ(squadrons, 2100);
  EXPECT_EQ(taskforces, 1209);
  EXPECT_EQ(listed, 1356);
  EXPECT_EQ(groups, 12);
}

// Keys compare exactly; anything that is not one of the thirty gives three empty start
// lists, leaves the groups as they were and says nothing.
TEST(CampaignUnitsKeys, UnknownKeysGiveNoForces) {
  CampaignGame game("Burma J");
  CampaignUnits::Setup(game.registry, false);
  ASSERT_EQ(game.registry.StartDivision.size(), 29u);
  const size_t shipsBefore = UnitManager::Ships.size();

  for (const char* key : {"AustraliaSandbox", "Yamamoto", "", "BurmaJ", "burma J", "Burma J ",
                          "philippines", "Philippines.txt", "../oob/Philippines"}) {
    SCOPED_TRACE(key);
    GameLogic::Campaign = key;
    LogCapture log;
    CampaignUnits::Setup(game.registry, false);
    EXPECT_TRUE(game.registry.StartDivision.empty());
    EXPECT_TRUE(game.registry.StartSquadron.empty());
    EXPECT_TRUE(game.registry.StartTaskForce.empty());
    EXPECT_FALSE(game.registry.Reinforcements.has_value());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(UnitManager::Ships.size(), shipsBefore);
  }

  // Groups set before are kept by an unknown key.
  game.registry.Reinforcements.emplace();
  ReinforcementGroup kept;
  kept.ArrivalDate = 600;
  game.registry.Reinforcements->push_back(kept);
  GameLogic::Campaign = "Yamamoto";
  CampaignUnits::Setup(game.registry, false);
  ASSERT_TRUE(game.registry.Reinforcements.has_value());
  ASSERT_EQ(game.registry.Reinforcements->size(), 1u);
  EXPECT_EQ((*game.registry.Reinforcements)[0].ArrivalDate, 600);
}

// A random-type division draws its type for the game date, also inside a group that arrives
// years later: the Soviet divisions of the 1945 group get types in service at the start.
TEST(CampaignUnitsKeys, GroupDivisionsDrawTypesForTheStartDate) {
  CampaignGame game("AsiaPacific1942");
  const int start = GameLogic::DateStatic;
  CampaignUnits::Setup(game.registry, false);
  const ReinforcementGroup& soviets = game.registry.Reinforcements->at(2);
  ASSERT_TRUE(soviets.dvn.has_value());
  for (const Division* d : *soviets.dvn) {
    ASSERT_NE(d->Type, nullptr);
    if (d->Type->Index == 0) continue;  // no type of the nation in service: the placeholder
    EXPECT_LE(d->Type->StartDate, start) << d->Type->Name;
    EXPECT_GT(d->Type->EndDate, start) << d->Type->Name;
  }
  // Its squadrons are drawn for 1/1945, the date the entries write.
  ASSERT_TRUE(soviets.sqn.has_value());
  for (const Squadron* s : *soviets.sqn) {
    if (s->Type == AircraftDictionary::AcType[0]) continue;
    EXPECT_LE(s->Type->IntroDate, Utilities::DateInt(1, 1945)) << s->Type->Name;
  }
}

}  // namespace
}  // namespace ironstrait
