// A Philippines new game: the builder's lists registered at screen start take slots in entry
// order, and the global ship list, the ship names and the class counters come out in the
// order the entries are written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaigns/campaign_units.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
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
#include "world/warship_type.h"

namespace ironstrait {
namespace {

// Builds a complete Philippines game before each test and compares the units it holds with tables
// written out here. CampaignUnits::Setup runs first, then StartUnits, and the tests read the
// result two ways: as the start lists on the registry, and as the numbered slots (dvn, sqn, tf)
// and ships made from them. Ship order and class counts live in statics (UnitManager::Ships,
// WarshipType::ExistingShips) rather than in the fixture, so the exact totals hold only when a new
// game begins with none left from an earlier test.
class PhilippinesGame : public ::testing::Test {
 protected:
  // The order matters: StartUnits registers what Setup has put in the start lists, so calling it
  // first would leave the slots without these units.
  void SetUp() override {
    CampaignUnits::Setup(registry, false);
    registry.StartUnits();
  }

  // Must stay above registry. Members are initialised in declaration order, and the reference
  // below binds to a member of this object.
  testing::CampaignGame game{"Philippines", 1944};
  UnitManager& registry = game.registry;
};

// Position is the thing under test, so the tables are compared slot by slot instead of being
// searched by name.
TEST_F(PhilippinesGame, RegistersEveryStartUnitInEntryOrder) {
  // Names are not unique: "6th Infantry Division" stands at 1 and 13 and "31st Infantry Division"
  // at 2 and 23. The place is what tells such a pair apart, so name and place are checked
  // together.
  const std::vector<std::pair<const char*, const char*>> divisions = {
      {"28th Infantry Division", "Taipei"},
      {"6th Infantry Division", "Taipei"},
      {"31st Infantry Division", "Taipei"},
      {"1st Infantry Division", "Luzon"},
      {"10th Infantry Division", "Luzon"},
      {"19th Infantry Division", "Luzon"},
      {"23rd Infantry Division", "Luzon"},
      {"26th Infantry Division", "Luzon"},
      {"103rd Infantry Division", "Leyte"},
      {"105th Infantry Division", "Mindanao"},
      {"16th Infantry Division", "Mindanao"},
      {"30th Infantry Division", "Mindanao"},
      {"102nd Infantry Division", "Mindanao"},
      {"6th Infantry Division", "Mariana Islands"},
      {"43rd Infantry Division", "Mariana Islands"},
      {"37th Infantry Division", "Mariana Islands"},
      {"40th Infantry Division", "Mariana Islands"},
      {"1st Cavalry Division", "Mariana Islands"},
      {"24th Infantry Division", "Mariana Islands"},
      {"7th Infantry 'Bayonet' Division", "Mariana Islands"},
      {"77th Infantry Division", "Mariana Islands"},
      {"96th Infantry 'Deadeye' Division", "Mariana Islands"},
      {"21st Infantry Division", "Mariana Islands"},
      {"31st Infantry Division", "Mariana Islands"},
      {"41st Infantry Division", "Mariana Islands"}};
  // Stops the test on a wrong size, since the loop below indexes StartDivision by the table's
  // length.
  ASSERT_EQ(registry.StartDivision.size(), divisions.size());
  for (size_t i = 0; i < divisions.size(); ++i) {
    SCOPED_TRACE(i);
    const Division* d = registry.dvn[i];
    ASSERT_NE(d, nullptr);
    // Compares pointers, not contents: the slot must hold the very object from the start list, not
    // an equal copy.
    EXPECT_EQ(d, registry.StartDivision[i]);
    EXPECT_EQ(d->Index, static_cast<int>(i));
    EXPECT_EQ(d->Name, divisions[i].first);
    EXPECT_EQ(d->Location->Name, divisions[i].second);
    EXPECT_FALSE(d->AIStatic);
    // These entries write no entrenchment, so the value is drawn when the division is made. A
    // range is all that can be asserted, here 25 to 35 with both ends allowed.
    EXPECT_GE(d->Entrenchment, 25.0f);
    EXPECT_LE(d->Entrenchment, 35.0f);
    // The six late US entries write experience 50, the centre of their draw.
    const float centre = i >= 19 ? 50.0f : d->Type->StartExperience;
    // Experience is drawn within 1 of its centre. For slots 19 to 24 that means 49 to 51; for
    // slots 0 to 18 the centre comes from the division's type.
    EXPECT_GE(d->Experience, centre - 1) << d->Name;
    EXPECT_LE(d->Experience, centre + 1) << d->Name;
  }
  // The slot after the last start division stays empty, which shows that nothing else was
  // registered behind the 25 entries.
  EXPECT_EQ(registry.dvn[25], nullptr);
  // Strength and guns are exact, unlike experience and entrenchment: the figures written in the
  // entry reach the unit without a draw.
  EXPECT_EQ(registry.dvn[0]->Strength, 30591);
  EXPECT_EQ(registry.dvn[0]->Guns, 205);
  EXPECT_EQ(registry.dvn[24]->Strength, 11650);

  // Holds the 14 squadrons with a written name, which fill slots 5 to 18. The five before them are
  // random entries and have no name to compare.
  const char* const named[] = {"11th Hiko Sentai", "59th Hiko Sentai",
                               "5th Hiko Sentai",  "7th Hiko Sentai",
                               "61st Hiko Sentai", "11th Hiko Sentai",
                               "68th Hiko Sentai", "78th Hiko Sentai",
                               "13th Hiko Sentai", "24th Hiko Sentai",
                               "63rd BS",          "64th BS",
                               "65th BS",          "Escuadrón 201 'Aztec Eagles'"};
  ASSERT_EQ(registry.StartSquadron.size(), 19u);
  for (size_t i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    // Fatal on purpose. If one squadron were refused, the slots and the list would run out of step
    // from there on, and later failures would only repeat the first.
    ASSERT_EQ(registry.sqn[i], registry.StartSquadron[i]) << "a start squadron was refused";
    EXPECT_EQ(registry.sqn[i]->Carrier, nullptr);
    // Slots 0 to 4 can be checked by place alone. From slot 5 the name table applies with an
    // offset of 5, so slot 18 reads named[13], the last entry.
    if (i < 5) {
      EXPECT_EQ(registry.sqn[i]->Location->Name, "Taipei");
    } else {
      EXPECT_EQ(registry.sqn[i]->Name, named[i - 5]);
    }
  }
  // The order of battle gives this squadron's aircraft as a row number; here the row has been
  // resolved to a type, and the squadron counts as US.
  EXPECT_EQ(registry.sqn[18]->Type->Name, "P-47D Thunderbolt");
  EXPECT_EQ(registry.sqn[18]->Nationality, Nations::US);
  EXPECT_EQ(registry.sqn[15]->Strength, 16);
  // The carriers' air groups come after the start squadrons.
  ASSERT_NE(registry.sqn[19], nullptr);
  // Having a carrier is what separates this squadron from the 19 before it, which were all checked
  // to have none.
  EXPECT_NE(registry.sqn[19]->Carrier, nullptr);

  const char* const forces[] = {"Northern Force", "Center Force I", "Center Force II",
                                "Southern Force", "Task Force 77",  "Task Force 78",
                                "Task Force 79",  "Task Force 38"};
  // The loop below uses the literal 8 for both the start list and the name table, so a different
  // size must stop the test here.
  ASSERT_EQ(registry.StartTaskForce.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    ASSERT_EQ(registry.tf[i], registry.StartTaskForce[i]) << i;
    EXPECT_EQ(registry.tf[i]->Name, forces[i]);
  }
  EXPECT_EQ(registry.tf[8], nullptr);
}

// The ships of each task force, as runs of one class in the written order.
struct ClassRun {
  // Compared with the ship type's full name, so accents and the "-Class" ending have to match
  // exactly.
  const char* cls;
  int count;
};

// Checks one sequence from two sides: the ships inside their task force and the same ships in the
// global list. A class may come back in a later run of the same force, as Brooklyn-Class and
// Fletcher-Class do in the fifth, so runs must not be merged.
TEST_F(PhilippinesGame, ShipListFollowsTheWrittenOrder) {
  const std::vector<std::vector<ClassRun>> forces = {
      {{"Shōkaku-Class", 1},
       {"Zuihō-Class", 1},
       {"Chitose-Class", 2},
       {"Ise-Class", 2},
       {"Nagara-Class", 1},
       {"Kuma-Class", 1},
       {"Ōyodo-Class", 1},
       {"Akizuki-Class", 4},
       {"Matsu-Class", 4}},
      {{"Yamato-Class", 1}, {"Takao-Class", 2}, {"Yūgumo-Class", 8}},
      {{"Kongō-Class", 2}, {"Mogami-Class", 2}, {"Kagerō-Class", 5}},
      {{"Fusō-Class", 2}, {"Mogami-Class", 1}, {"Akizuki-Class", 4}},
      {{"Brooklyn-Class", 1},
       {"Fletcher-Class", 4},
       {"County-Class", 2},
       {"Brooklyn-Class", 2},
       {"Fletcher-Class", 4},
       {"Tribal-Class", 2},
       {"Casablanca-Class", 8},
       {"Fletcher-Class", 10}},
      {{"New Mexico-Class", 1}, {"Colorado-Class", 2}, {"Fletcher-Class", 9}},
      {{"Tennessee-Class", 2}, {"Pennsylvania-Class", 1}, {"Fletcher-Class", 9}},
      {{"Essex-Class", 7},
       {"South Dakota-Class", 3},
       {"Northampton-Class", 1},
       {"New Orleans-Class", 1},
       {"Northampton-Class", 1},
       {"Fletcher-Class", 11}}};

  // Position in the global list. It is never reset, so it carries on from one force to the next:
  // the forces start at 0, 17, 28, 37, 44, 77, 89 and 101.
  size_t at = 0;
  for (size_t f = 0; f < forces.size(); ++f) {
    SCOPED_TRACE(registry.StartTaskForce[f]->Name);
    const TaskForce* t = registry.StartTaskForce[f];
    // Position inside the current force, starting over for each one. The first ship of "Southern
    // Force" has k = 0 while at = 37.
    size_t k = 0;
    for (const ClassRun& run : forces[f]) {
      for (int n = 0; n < run.count; ++n, ++k, ++at) {
        // Both bounds are fatal because the lines below index with k and at; a missing ship ends
        // the test instead of reading past the end.
        ASSERT_LT(k, t->Ships.size());
        ASSERT_LT(at, UnitManager::Ships.size());
        EXPECT_EQ(UnitManager::Ships[at], t->Ships[k]);
        EXPECT_EQ(t->Ships[k]->Index, static_cast<int>(at));
        EXPECT_EQ(t->Ships[k]->Type->Name, run.cls) << k;
        EXPECT_EQ(t->Ships[k]->TaskForce, t);
        // A ship takes its nation from its class and not from the force it sails in. The
        // Australian ships checked further down depend on this.
        EXPECT_EQ(t->Ships[k]->Nationality, t->Ships[k]->Type->Nationality);
      }
    }
    // The loop proves only that the expected ships are present. This catches extra ones at the end
    // of the force.
    EXPECT_EQ(t->Ships.size(), k);
  }
  // The sum of all runs: 17 + 11 + 9 + 7 + 33 + 12 + 12 + 24.
  EXPECT_EQ(UnitManager::Ships.size(), 125u);

  auto names = [](const TaskForce* t) {
    std::vector<std::string> out;
    for (const Ship* s : t->Ships) out.push_back(s->Name);
    return out;
  };
  // Ship names and class names are spelled independently: the ship is "Zuiho", its class
  // "Zuihō-Class".
  const std::vector<std::string> northern = {
      "Zuikaku", "Zuiho",     "Chitose",    "Chiyoda",   "Ise",  "Hyuga", "Isuzu", "Tama", "Ōyodo",
      "Akizuki", "Hatsuzuki", "Shimotsuki", "Wakatsuki", "Kiri", "Kuwa",  "Maki",  "Sugi"};
  EXPECT_EQ(names(registry.StartTaskForce[0]), northern);
  // The indexes follow from the runs above: Brooklyn at 0, Fletcher 1 to 4, County 5 and 6,
  // Brooklyn 7 and 8, Fletcher 9 to 12, Tribal 13 and 14. Ships between them are left out because
  // their entries give no name.
  const std::vector<std::string> tf77 = names(registry.StartTaskForce[4]);
  EXPECT_EQ(tf77[0], "USS Nashville");
  EXPECT_EQ(tf77[5], "HMAS Australia");
  EXPECT_EQ(tf77[6], "HMAS Shropshire");
  EXPECT_EQ(tf77[7], "USS Phoenix");
  EXPECT_EQ(tf77[8], "USS Boise");
  EXPECT_EQ(tf77[13], "HMAS Arunta");
  EXPECT_EQ(tf77[14], "HMAS Warramunga");
  EXPECT_EQ(names(registry.StartTaskForce[5])[0], "USS Mississippi");
  EXPECT_EQ(names(registry.StartTaskForce[6])[2], "USS Pennsylvania");
  // Ships of AUSTRALIA classes keep their nation inside the US task force.
  for (size_t k : {5u, 6u, 13u, 14u}) {
    EXPECT_EQ(registry.StartTaskForce[4]->Ships[k]->Nationality, Nations::AUSTRALIA);
  }
  EXPECT_EQ(registry.StartTaskForce[4]->Nationality, Nations::US);

  // Ships of a class-count task force join the list as they are made, so their drawn names
  // avoid those of the same class built before them.
  const std::set<std::string> northernAkizuki = {"Akizuki", "Hatsuzuki", "Shimotsuki", "Wakatsuki"};
  // The four Akizuki-Class ships here stand at 40 to 43 in the global list, after the northern
  // four at 9 to 12. Their names are drawn, so the test can say only which names they must not
  // have.
  for (const Ship* s : registry.StartTaskForce[3]->Ships) {
    if (s->Type->Name == "Akizuki-Class") {
      EXPECT_EQ(northernAkizuki.count(s->Name), 0u) << s->Name;
    }
  }
  const std::vector<std::string> centreTwo = names(registry.StartTaskForce[2]);
  // The same rule for Mogami-Class: this force has one at index 2, and the force built before it
  // has two, at 2 and 3.
  EXPECT_NE(names(registry.StartTaskForce[3])[2], centreTwo[2]);
  EXPECT_NE(names(registry.StartTaskForce[3])[2], centreTwo[3]);
}

// Counts are per class over all forces. Fletcher-Class, for example, is 4 + 4 + 10 in "Task Force
// 77", then 9, 9 and 11 in the next three, which makes 47.
TEST_F(PhilippinesGame, ClassCountersCountTheShipsBuilt) {
  const std::vector<std::pair<const char*, int>> counts = {
      {"Fletcher-Class", 47},    {"Akizuki-Class", 8},     {"Yūgumo-Class", 8},
      {"Casablanca-Class", 8},   {"Essex-Class", 7},       {"Kagerō-Class", 5},
      {"Matsu-Class", 4},        {"Mogami-Class", 3},      {"Brooklyn-Class", 3},
      {"South Dakota-Class", 3}, {"Chitose-Class", 2},     {"Ise-Class", 2},
      {"Takao-Class", 2},        {"Kongō-Class", 2},       {"Fusō-Class", 2},
      {"County-Class", 2},       {"Tribal-Class", 2},      {"Colorado-Class", 2},
      {"Tennessee-Class", 2},    {"Northampton-Class", 2}, {"Shōkaku-Class", 1},
      {"Zuihō-Class", 1},        {"Nagara-Class", 1},      {"Kuma-Class", 1},
      {"Ōyodo-Class", 1},        {"Yamato-Class", 1},      {"New Mexico-Class", 1},
      {"Pennsylvania-Class", 1}, {"New Orleans-Class", 1}};
  int total = 0;
  for (const auto& [name, n] : counts) {
    const WarshipType* cls = WarshipType::GetShipTypeByName(name);
    // Fatal because the counter is read through this pointer; a class name that is misspelled in
    // the table ends here with the name shown.
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_EQ(cls->ExistingShips, n) << name;
    total += n;
  }
  // Checks the table itself: its counts have to add up to the length of the global ship list.
  EXPECT_EQ(total, 125);
  int counted = 0;
  // Sums over every class in the dictionary, including those the table omits. Together with the
  // line above, it shows that no other class was counted for a ship.
  for (const WarshipType* cls : ShipDictionary::ShType) counted += cls->ExistingShips;
  EXPECT_EQ(counted, 125);
}

}  // namespace
}  // namespace ironstrait
