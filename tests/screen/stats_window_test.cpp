// The statistics window: the intelligence page (the report or its absence, addressed to the
// right commander), the hall of fame (ties go to the first unit, merchant ties to tonnage,
// sunk ships and empty categories left out), the diplomacy page (only statuses somebody
// holds), and the encyclopedia's in-use filters, stepping and entry texts.
#include "screen/stats_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "support/registry_game.h"
#include "support/ship_test_fixture.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/vehicle_type.h"

namespace ironstrait {
namespace {

// Each test builds a small world on two places, Manila held by the Allies and Truk by the Axis,
// then compares the window's text with literal strings. The window `w` holds pointers to the
// fixture's game, registry and labels, so a test changes units or game state directly and the next
// text call reads the new state. The Place helpers register what they create in list order, and
// that order decides the ties tested below.
class StatsWindowTest : public ::testing::Test {
 protected:
  // Both places are added before Initialise, and the window is wired after it, so `w` points at
  // the map and registry as the game will use them.
  StatsWindowTest() {
    texts.SetLanguage();
    manila = rg.Land("Manila", Nations::PHILIPPINES, Teams::ALLIED);
    truk = rg.Land("Truk", Nations::JAPAN, Teams::AXIS);
    rg.Initialise();
    w.Game = &rg.game;
    w.uman = &rg.registry;
    w.lman = rg.map.lman;
    w.HeadingText = &heading;
    w.BodyText = &body;
    w.EncyclopediaText = &entry;
    w.EncyclopediaImage = &picture;
    w.AICommsText = &comms;
  }

  // Experience is set before the division is registered. The returned pointer lets a test go on
  // changing the division afterwards.
  Division* PlaceDivision(Location* l, int nation, int team, float experience) {
    Division* d = rg.NewDivision(l, nation, team);
    d->Experience = experience;
    rg.registry.AddDivision(d);
    return d;
  }
  Squadron* PlaceSquadron(Location* l, int nation, int team, int row) {
    Squadron* s = rg.NewSquadron(l, nation, team, row);
    rg.registry.AddSquadron(s);
    return s;
  }
  // A hand-made class, so its ships are the only ones of it in the list.
  WarshipType* Class(const char* name, std::vector<std::string> names) {
    testing::ClassSpec spec;
    spec.name = name;
    spec.names = std::move(names);
    // Ships and tests keep raw pointers to the class, so each one is held by a unique_ptr: its
    // address stays the same when a second class makes the vector grow.
    classes.push_back(std::make_unique<WarshipType>(testing::MakeClass(spec)));
    classes.back()->Hitpoints = 100;
    // The size is read after the push, so the first class gets 901 and the second 902, and two
    // classes in one test never share an index.
    classes.back()->DictionaryIndex = 900 + static_cast<int>(classes.size());
    return classes.back().get();
  }

  testing::RegistryGame rg;
  LocalisationManager texts;
  Location* manila = nullptr;
  Location* truk = nullptr;
  StatisticsWindowManager w;
  Label heading, body, entry, comms;
  Image picture;
  std::vector<std::unique_ptr<WarshipType>> classes;
};

TEST_F(StatsWindowTest, IntelligencePageShowsTheReportOrSaysThereIsNone) {
  struct Case {
    const char* first;
    bool report;
  };
  // An empty first line and a one-character line both count as no report; the sentence counts as
  // one. With a report the body label is left empty, and the text is had from IntelligenceText.
  const Case cases[] = {{"", false}, {"x", false}, {"Enemy carriers sighted near Truk", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Clearing all lines first keeps one case's text from reaching the next.
    rg.game.IntelLines = {};
    rg.game.IntelLines[0] = c.first;
    w.ShowIntelligence();
    EXPECT_EQ(heading.text, "Intelligence Reports");
    EXPECT_EQ(body.text, c.report ? "" : "No intelligence reports available.");
    EXPECT_EQ(!w.IntelligenceText().empty(), c.report);
  }

  rg.game.date = Date::Make(1942, 5, 7);
  rg.game.IntelLines = {};
  rg.game.IntelLines[0] = "Line one";
  rg.game.IntelLines[1] = "Line two";
  GameLogic::PlayerCount = 1;
  GameLogic::PlayerTeam[0] = Teams::ALLIED;
  // With -1 the player commands the whole team, so the header is expected to carry the team's
  // descriptor instead of a nation's name.
  GameLogic::PlayerNation[0] = -1;
  std::string lines = "Line one\n\nLine two\n\n";
  // Every line is followed by two newlines, blank ones included, so the expected text depends on
  // INTEL_LINE_COUNT. The loop starts at 2 because two lines are already written out above.
  for (int i = 2; i < GameLogic::INTEL_LINE_COUNT; i++) lines += "\n\n";
  const std::string header = "\nAttention: Commander of ";
  const std::string tail = " forces\n\n\n             <u>INTELLIGENCE REPORTS</u>\n\n" + lines;
  EXPECT_EQ(w.IntelligenceText(),
            "7 May 1942" + header + Teams::GetDescriptor(Teams::ALLIED) + tail);
  // One nation commanded: addressed to that nation's forces.
  GameLogic::PlayerNation[0] = Nations::US;
  // The report addresses the nation as "US", while the hall of fame writes "USA" for a division of
  // the same nation.
  EXPECT_EQ(w.IntelligenceText(), "7 May 1942" + header + "US" + tail);
}

TEST_F(StatsWindowTest, HallOfFameTiesGoToTheFirstAndEmptyCategoriesAreLeftOut) {
  // Both divisions have experience 60, so registration order alone makes the Manila one the
  // holder.
  Division* first = PlaceDivision(manila, Nations::US, Teams::ALLIED, 60);
  PlaceDivision(truk, Nations::JAPAN, Teams::AXIS, 60);
  first->Name = "1st Marines";
  const std::string text = w.StatisticsText();
  // Searching backwards from position 0 can match only at the start, so this also checks that the
  // land unit entry comes first. The same idiom is used for the entry texts below.
  EXPECT_EQ(text.rfind("Most experienced land unit:\n1st Marines (USA) at Manila\nExperience: " +
                           Division::GetExperienceString(60, true) + "\n\n",
                       0),
            0u)
      << text;
  // With no squadrons or ships in the world, none of these words may appear, not even as a heading
  // without a holder.
  for (const char* absent :
       {"air-air", "air-sea", "bombs", "warship", "sea-sea", "sea-air", "merchant"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(StatsWindowTest, SquadronRecordsNameTheirHolders) {
  Squadron* ace = PlaceSquadron(manila, Nations::US, Teams::ALLIED, 1);
  Squadron* tied = PlaceSquadron(truk, Nations::JAPAN, Teams::AXIS, 1);
  ace->Name = "VF-3";
  ace->TotalKills = 5;
  tied->TotalKills = 5;
  // 12.25 lies exactly halfway between 12.2 and 12.3, and the expected text takes the even digit,
  // 12.2. The tied squadron loses the kills record to the first one but holds this one.
  tied->BombTonnage = 12.25f;
  tied->Name = "Kokutai 3";
  const std::string text = w.StatisticsText();
  EXPECT_NE(text.find("Most air-air kills:\n" + StatisticsWindowManager::DescribeSqn(*ace) +
                      "\nTotal kills: 5\n\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Most bombs dropped:\n" + StatisticsWindowManager::DescribeSqn(*tied) +
                      "\nBombs dropped: 12.2 tons\n\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(StatisticsWindowManager::DescribeSqn(*ace),
            "VF-3 (at Manila)\nUS " + ace->Type->Name + " squadron");
}

TEST_F(StatsWindowTest, MerchantTiesGoToTonnageThenListOrderAndSunkShipsDoNotCount) {
  WarshipType* cls = Class("Fletcher", {"Fletcher", "Radford"});
  TaskForce* t =
      rg.NewTaskForce(manila, Nations::US, {{cls, "Alpha"}, {cls, "Bravo"}, {cls, "Charlie"}});
  t->Name = "TF 17";
  Ship& a = *t->Ships[0];
  Ship& b = *t->Ships[1];
  Ship& c = *t->Ships[2];
  // Equal kills leave the choice to tonnage: 15,000 beats Alpha's 10,000, and of the two ships
  // with 15,000 Bravo comes before Charlie in the list.
  a.MerchantKills = b.MerchantKills = c.MerchantKills = 3;
  a.MerchantTonnage = 10000;
  b.MerchantTonnage = 15000;
  c.MerchantTonnage = 15000;
  c.Experience = 90;
  // Cuts out the name between a heading and the next " (". The text is built anew on each call, so
  // changes made to the ships between two calls show in the answer.
  auto holder = [&](const std::string& heading) {
    const std::string text = w.StatisticsText();
    const size_t at = text.find(heading);
    if (at == std::string::npos) return std::string("<none>");
    const size_t start = at + heading.size();
    return text.substr(start, text.find(" (", start) - start);
  };
  EXPECT_EQ(holder("Most merchant ships sunk:\n"), "Bravo");
  EXPECT_EQ(holder("Most experienced warship:\n"), "Charlie");
  EXPECT_NE(w.StatisticsText().find("Charlie (Fletcher DD)\nUS Destroyer in TF 17 near Manila\n"
                                    "Experience: Elite (90)\n\n"),
            std::string::npos);
  // 500 is beyond the 100 hitpoints that Class gives. Charlie's 90 experience then no longer
  // counts, and Alpha leads Bravo by list order.
  c.Damage = 500;  // sunk
  EXPECT_EQ(holder("Most experienced warship:\n"), "Alpha");
  // Now Alpha and Bravo are level in kills and tonnage. Charlie still has 15,000, so this would
  // name Charlie if sunk ships counted.
  b.MerchantTonnage = 10000;
  EXPECT_EQ(holder("Most merchant ships sunk:\n"), "Alpha") << "equal tonnage: the first";
  EXPECT_NE(w.StatisticsText().find("\nMerchant ships sunk: 3\nMerchant tonnage sunk: 10,000\n\n"),
            std::string::npos);
}

TEST_F(StatsWindowTest, DiplomacyListsOnlyStatusesSomebodyHolds) {
  // The statuses are static and outlive a test, so all are set here. Every nation is now at war,
  // yet just the two that own the fixture's places are listed.
  Nations::DiplomaticStatus.fill(1);
  EXPECT_EQ(w.DiplomacyText(), "At War\n    Japan\n    Philippines\n\n");
  // One division is enough to bring Thailand into the list, and its status 0 opens a Neutral
  // section ahead of At War.
  PlaceDivision(truk, Nations::THAILAND, Teams::AXIS, 10);
  Nations::DiplomaticStatus[Nations::THAILAND] = 0;
  EXPECT_EQ(w.DiplomacyText(), "Neutral\n    Thailand\n\nAt War\n    Japan\n    Philippines\n\n");
  w.ShowDiplomacy();
  EXPECT_EQ(heading.text, "Diplomacy");
}

// The encyclopedia visits exactly the rows in use, of either team, in row order, wrapping
// round both ways; a mode with nothing in use says so.
TEST_F(StatsWindowTest, EncyclopediaStepsThroughTheRowsInUse) {
  // The rows are placed out of order, and row 7 is flown by both teams, so the steps prove both
  // the sorting and that a shared row is visited once.
  PlaceSquadron(manila, Nations::US, Teams::ALLIED, 7);
  PlaceSquadron(truk, Nations::JAPAN, Teams::AXIS, 2);  // flown only by the enemy
  PlaceSquadron(truk, Nations::JAPAN, Teams::AXIS, 7);
  w.ShowEncyclopedia();
  EXPECT_EQ(heading.text, "Encyclopedia");
  // The row shown on opening is recorded before any step: 2, then 7, then round to 2 and 7 again.
  std::vector<int> seen{w.DisplayIndex};
  for (int i = 0; i < 3; i++) {
    w.EncyclopediaNext();
    seen.push_back(w.DisplayIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 7, 2, 7}));
  // From 7 the first step back gives 2, and the second wraps from the lowest row to the highest.
  w.EncyclopediaPrevious();
  EXPECT_EQ(w.DisplayIndex, 2);
  w.EncyclopediaPrevious();
  EXPECT_EQ(w.DisplayIndex, 7);
  const AircraftType& a = *AircraftDictionary::AcType[7];
  EXPECT_EQ(
      entry.text.rfind(
          a.Name + " - " + Nations::GetNationality(a.Nationality) + " " + a.ClassName() + "\n", 0),
      0u);
  EXPECT_TRUE(picture.enabled);

  // Tanks come last in the loop, so the entry text checked right after it is the tank message.
  for (int mode :
       {StatisticsWindowManager::ENCYCLOPEDIA_SHIPS, StatisticsWindowManager::ENCYCLOPEDIA_TANKS}) {
    SCOPED_TRACE(mode);
    w.SetEncyclopediaMode(mode);
    EXPECT_FALSE(picture.enabled);
  }
  EXPECT_EQ(entry.text, "No tanks present in this campaign");
  w.SetEncyclopediaMode(StatisticsWindowManager::ENCYCLOPEDIA_SHIPS);
  EXPECT_EQ(entry.text, "No warships present in this campaign");
}

TEST_F(StatsWindowTest, ShipEntryCountsTheLargerOfBuiltAndNamesAndTheLosses) {
  WarshipType* cls = Class("Kongo", {"Kongo", "Hiei", "Kirishima", "Haruna"});
  std::vector<std::pair<WarshipType*, std::string>> six;
  // Six ships against four names: the count follows the ships built.
  for (int i = 0; i < 6; i++) six.emplace_back(cls, "Ship " + std::to_string(i));
  rg.NewTaskForce(truk, Nations::JAPAN, six);
  EXPECT_NE(
      w.ShipEntryText(*cls).find("\n6 ships in class, of which 0 have been lost in action.\n"),
      std::string::npos);
  EXPECT_TRUE(w.ShipInUse(*cls));

  WarshipType* other = Class("Ise", {"Ise", "Hyuga", "Fuso", "Yamashiro"});
  // Two ships against four names: the count follows the names, 4, and the sunk Hyuga is reported
  // as a loss without lowering it.
  TaskForce* t = rg.NewTaskForce(truk, Nations::JAPAN, {{other, "Ise"}, {other, "Hyuga"}});
  Ship* lost = t->Ships[1];
  lost->Damage = 500;
  EXPECT_NE(w.ShipEntryText(*other).find("\n4 ships in class, of which 1 have been lost in "
                                         "action.\n"),
            std::string::npos)
      << w.ShipEntryText(*other);
  const std::string text = w.ShipEntryText(*other);
  EXPECT_EQ(text.rfind("Ise - Japanese Destroyer\nDisplacement: 1,000 tons\nMaximum speed: 30.0 "
                       "knots\n1x5\" guns\nVery poor AA, No ASW\n",
                       0),
            0u)
      << text;
}

TEST_F(StatsWindowTest, TankUsersAreEachNationOnceInOrderOfTheirFirstDivision) {
  const VehicleType* stuart = VehicleDictionary::GetVehicleTypeByName("M3 Stuart");
  ASSERT_NE(stuart, nullptr);
  // A copy, so that the changes below leave the dictionary's own division type untouched for other
  // tests.
  DivisionType armour = *DivisionDictionary::DvnType[0];
  armour.Vehicle = {VehicleUsage(stuart, 0, 99999)};
  armour.MaxArmour = 50;
  // The second British division adds nothing, which gives "Britain, USA".
  for (int nation : {Nations::BRITAIN, Nations::US, Nations::BRITAIN}) {
    Division* d = PlaceDivision(manila, nation, Teams::ALLIED, 10);
    d->Type = &armour;
    // The divisions have no tanks at present, yet the model still counts as in use: the type's
    // MaxArmour decides, not the current Armour.
    d->Armour = 0;
  }
  EXPECT_TRUE(w.TankInUse(*stuart));
  const std::string text = w.TankEntryText(*stuart);
  EXPECT_EQ(text.rfind("M3 Stuart - used by Britain, USA\nSpeed: ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
  // All three divisions point at this one type, so a single change takes the tank out of use for
  // all of them.
  armour.MaxArmour = 0;
  EXPECT_FALSE(w.TankInUse(*stuart)) << "divisions without tanks drive no tank model";
}

}  // namespace
}  // namespace ironstrait
