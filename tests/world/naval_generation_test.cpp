// Task forces filled from templates: which templates a nation may draw at a date, how each
// slot draws its classes (strength, the repeat of the last class, retired and exhausted
// classes, the template's own nation), the viability test, and both naming rules.
#include <algorithm>
#include <set>

#include "platform/log.h"
#include "support/ship_test_fixture.h"

namespace ironstrait {
namespace {

using testing::FirstRow;
using testing::Month;
using GenerationTest = testing::NavalTest;
using W = WarshipType;

const TaskForceType* Row(int i) { return TaskForceDictionary::TFType[i]; }

std::vector<int> ClassesOf(const TaskForce& tf) {
  std::vector<int> out;
  for (const Ship* s : tf.Ships) out.push_back(s->Type->Class);
  return out;
}

// In December 1941 a Japanese task force draws uniformly among the 27 Japanese templates in
// service then: all 30 but the single carrier (never in service), the light carrier battle
// group (from June 1943) and the Ten-Go force (1945). A draw past the last one is clamped
// back to it, which shows there are no more.
TEST_F(GenerationTest, JapaneseCandidatesOfDecember1941) {
  const int expected[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                          14, 15, 19, 20, 21, 22, 70, 71, 72, 73, 76, 77, 90};
  ASSERT_EQ(std::size(expected), 27u);
  for (int pick = 0; pick <= 27; ++pick) {
    SCOPED_TRACE(pick);
    Reset();
    Random::Script({static_cast<double>(pick)});
    TaskForce tf(&harbour, Nations::JAPAN, Month(12, 1941));
    EXPECT_EQ(tf.Type, Row(expected[std::min(pick, 26)]));
    EXPECT_EQ(tf.Nationality, Nations::JAPAN);
  }
}

TEST_F(GenerationTest, NoTemplateForTheNationAtTheDate) {
  struct Case {
    int nation;
    int date;
    int loggedDate;
  };
  // Canada's only template starts in March 1945; a negative date is taken as month 0.
  const Case cases[] = {{Nations::KOREA, Month(12, 1941), Month(12, 1941)},
                        {Nations::CANADA, Month(2, 1945), Month(2, 1945)},
                        {Nations::CANADA, -7, 0}};
  for (const Case& c : cases) {
    LogCapture log;
    TaskForce tf(&harbour, c.nation, c.date);
    const std::string line = "No valid taskforce types exist for " +
                             Nations::GetNationality(c.nation) + " taskforce at date " +
                             std::to_string(c.loggedDate);
    EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(tf.Type, nullptr);
    EXPECT_EQ(tf.TotalShipCount(), 0);
    // An empty task force counts as destroyers.
    EXPECT_EQ(tf.Name.rfind("Destroyer Division ", 0), 0u) << tf.Name;
  }
  TaskForce canada(&harbour, Nations::CANADA, Month(3, 1945));
  EXPECT_EQ(canada.Type, Row(93));
  EXPECT_EQ(canada.TotalShipCount(), 1);
}

TEST_F(GenerationTest, TemplateConstructorsFillAtFullStrength) {
  const TaskForceType* battle = Row(28);  // US Battle Group: 2 BB, 2 CL, 6 DD
  TaskForce named("TF 64", &harbour, Nations::US, battle, Month(12, 1941));
  EXPECT_EQ(named.Name, "TF 64");
  EXPECT_EQ(named.Type, battle);
  EXPECT_EQ(ClassesOf(named),
            (std::vector<int>{W::BATTLESHIP, W::BATTLESHIP, W::LIGHT_CRUISER, W::LIGHT_CRUISER,
                              W::DESTROYER, W::DESTROYER, W::DESTROYER, W::DESTROYER, W::DESTROYER,
                              W::DESTROYER}));
  for (const Ship* s : named.Ships) {
    EXPECT_EQ(s->TaskForce, &named);
    EXPECT_LE(s->Type->IntroDate, Month(12, 1941));
  }

  LogCapture log;
  Random::Script({33});
  TaskForce generated(&harbour, Nations::US, Month(12, 1941), Row(23));
  EXPECT_EQ(log.Count("Initialise newtf Destroyer Division 33 with type US Destroyer Group"), 1);
  EXPECT_EQ(generated.Type, Row(23));
  EXPECT_EQ(ClassesOf(generated), std::vector<int>(6, W::DESTROYER));
  EXPECT_EQ(generated.Name.rfind("Destroyer Division ", 0), 0u) << generated.Name;
}

TEST_F(GenerationTest, SingleShipLendsItsName) {
  // US Single Gunboat: the Erie-Class has one ship.
  TaskForce full(&harbour, Nations::US, Month(1, 1941), Row(41));
  ASSERT_EQ(full.TotalShipCount(), 1);
  EXPECT_EQ(full.Name, "USS Charleston");

  Reset();
  TaskForce tf(&harbour, Nations::US);
  tf.InitialiseTaskForce(Row(41), Month(1, 1941), false);
  ASSERT_EQ(tf.TotalShipCount(), 1);
  EXPECT_EQ(tf.Name, "USS Charleston");
}

TEST_F(GenerationTest, PartialStrengthStaysBelowTheTemplateCount) {
  std::set<int> counts;
  for (int seed = 0; seed < 40; ++seed) {
    Reset();
    Random::Seed(static_cast<uint64_t>(seed));
    TaskForce tf(&harbour, Nations::US);
    tf.InitialiseTaskForce(Row(34), Month(12, 1941), false);  // 4 SS
    counts.insert(tf.TotalShipCount());
    for (const Ship* s : tf.Ships) {
      EXPECT_EQ(s->Type->Class, W::SUBMARINE);
      EXPECT_EQ(s->Nationality, Nations::US);
    }
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

// Australian Corvette Group: 3 corvettes and a destroyer slot of count 0, which yields no
// ship at either strength (a draw from 1 up to 0 would otherwise give one).
TEST_F(GenerationTest, SlotOfCountZeroYieldsNoShip) {
  for (bool full : {true, false}) {
    for (int seed = 0; seed < 10; ++seed) {
      SCOPED_TRACE(seed);
      Reset();
      Random::Seed(static_cast<uint64_t>(seed));
      TaskForce tf(&harbour, Nations::AUSTRALIA);
      tf.InitialiseTaskForce(Row(54), Month(12, 1941), full);
      for (int c : ClassesOf(tf)) EXPECT_EQ(c, W::CORVETTE);
      // One corvette class fits, so a ship may find it only within its 600 draws or not.
      EXPECT_LE(tf.TotalShipCount(), 3);
    }
  }
}

// Slots naming a class the nation has no row of never receive ships.
TEST_F(GenerationTest, SlotsWithoutAClassOfTheNation) {
  struct Case {
    int row;
    int nation;
    int missing;
  };
  for (const Case& c :
       {Case{21, Nations::JAPAN, W::CORVETTE}, Case{68, Nations::MANCHUKUO, W::PATROL_BOAT}}) {
    SCOPED_TRACE(c.row);
    TaskForce tf(&harbour, c.nation, Month(12, 1941), Row(c.row));
    EXPECT_GT(tf.TotalShipCount(), 0);
    for (int cls : ClassesOf(tf)) EXPECT_NE(cls, c.missing);
  }
}

// The class tests use the template's nation and team, not the task force's.
TEST_F(GenerationTest, TemplateNationChoosesTheClasses) {
  TaskForce tf(&harbour, Nations::US);
  tf.InitialiseTaskForce(Row(0), Month(12, 1941), true);
  ASSERT_EQ(tf.TotalShipCount(), 3);
  for (const Ship* s : tf.Ships) {
    EXPECT_EQ(s->Nationality, Nations::JAPAN);
    EXPECT_EQ(s->Type->Team, Teams::AXIS);
  }
  EXPECT_EQ(tf.Team, Teams::ALLIED);
}

// Every further ship of a slot may, in its first 9 draws, take the slot's last class on a
// coin of 0; from the 10th draw on no coin is drawn.
TEST_F(GenerationTest, FurtherShipsMayRepeatTheSlotsLastClass) {
  const double fubuki = 1, omaha = 2, kagero = 33;
  std::vector<double> script = {7};              // the generic name's number
  script.insert(script.end(), {fubuki, 20, 0});  // ship 1: fits at once; experience, name
  for (int k = 0; k < 9; ++k) script.insert(script.end(), {omaha, 1});  // coins keep Omaha
  script.insert(script.end(), {omaha});                                 // draw 10: no coin
  script.insert(script.end(), {fubuki, 20, 1});                         // draw 11 fits
  script.insert(script.end(), {omaha, 0, 20, 2});  // ship 3: the coin brings back Fubuki
  Random::Script(script);
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.InitialiseTaskForce(Row(0), Month(12, 1941), true);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  ASSERT_EQ(tf.TotalShipCount(), 3);
  for (const Ship* s : tf.Ships) EXPECT_EQ(s->Type, ShipDictionary::ShType[1]);
  EXPECT_EQ(tf.Name, "Destroyer Division 7");

  // The coin may keep the new draw when it fits too.
  Reset();
  Random::Script({7, fubuki, 20, 0, kagero, 1, 20, 0, kagero, 0, 20, 1});
  TaskForce mixed(&harbour, Nations::JAPAN);
  mixed.InitialiseTaskForce(Row(0), Month(12, 1941), true);
  ASSERT_EQ(mixed.TotalShipCount(), 3);
  EXPECT_EQ(mixed.Ships[1]->Type, ShipDictionary::ShType[33]);
  EXPECT_EQ(mixed.Ships[2]->Type, ShipDictionary::ShType[33]);
}

// The Erie-Class left service in December 1945: in 1946 its row fits only from the 401st
// draw of a ship on.
TEST_F(GenerationTest, RetiredClassServesOnlyAfterFourHundredDraws) {
  const double erie = 167;
  std::vector<double> script = {5};
  script.insert(script.end(), 400, erie);
  std::vector<double> missed = script;
  missed.insert(missed.end(), 200, 0.0);
  script.insert(script.end(), {erie, 20, 0});

  Random::Script(missed);
  TaskForce none(&harbour, Nations::US);
  none.InitialiseTaskForce(Row(41), Month(1, 1946), true);
  EXPECT_EQ(none.TotalShipCount(), 0);
  EXPECT_EQ(none.Name, "Task Force 5");
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);

  Reset();
  Random::Script(script);
  TaskForce late(&harbour, Nations::US);
  late.InitialiseTaskForce(Row(41), Month(1, 1946), true);
  ASSERT_EQ(late.TotalShipCount(), 1);
  EXPECT_EQ(late.Name, "USS Charleston");
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// A class whose ships have used up its names is never drawn, even after they sank.
TEST_F(GenerationTest, ExhaustedClassIsNeverDrawn) {
  TaskForce first(&harbour, Nations::US, Month(1, 1941), Row(41));
  ASSERT_EQ(first.TotalShipCount(), 1);
  first.Ships.front()->ApplyDamage(1e9f);

  std::vector<double> script = {5};
  script.insert(script.end(), 600, 167.0);
  Random::Script(script);
  TaskForce second(&harbour, Nations::US);
  second.InitialiseTaskForce(Row(41), Month(1, 1941), true);
  EXPECT_EQ(second.TotalShipCount(), 0);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  EXPECT_FALSE(TaskForce::IsTaskForceViable(Row(41), Month(1, 1941)));
}

TEST_F(GenerationTest, MissingTemplateIsRefusedWithALine) {
  LogCapture log;
  TaskForce tf(&harbour, Nations::US, Month(12, 1941), nullptr);
  EXPECT_EQ(tf.TotalShipCount(), 0);
  EXPECT_EQ(tf.Type, nullptr);
  EXPECT_EQ(log.CountPrefix("Initialise newtf "), 1);
}

// Viability looks at every row, so the answer never depends on the draws; a retired
// class counts, since the late draws of a slot take it.
TEST_F(GenerationTest, ViabilityScansEveryClass) {
  const TaskForceType pbThenDd("Test", Teams::AXIS, Nations::MANCHUKUO, 1, W::PATROL_BOAT, 1,
                               W::DESTROYER, 0, W::NONE, 0, 9999999);
  const TaskForceType pbOnly("Test", Teams::AXIS, Nations::MANCHUKUO, 1, W::PATROL_BOAT, 0, W::NONE,
                             0, W::NONE, 0, 9999999);
  const TaskForceType countZero("Test", Teams::ALLIED, Nations::AUSTRALIA, 0, W::DESTROYER, 0,
                                W::NONE, 0, W::NONE, 0, 9999999);
  const TaskForceType wrongTeam("Test", Teams::ALLIED, Nations::JAPAN, 3, W::DESTROYER, 0, W::NONE,
                                0, W::NONE, 0, 9999999);
  struct Case {
    const char* what;
    const TaskForceType* t;
    int date;
    bool viable;
  };
  const Case cases[] = {
      {"Japanese Destroyer Group", Row(0), Month(12, 1941), true},
      {"single carrier, never drawn at random", Row(17), Month(12, 1941), true},
      {"first slot empty-handed, second fits", &pbThenDd, Month(12, 1941), true},
      {"no class in any slot", &pbOnly, Month(12, 1941), false},
      {"a class with count 0 still counts", &countZero, Month(12, 1941), true},
      {"the template's team must match", &wrongTeam, Month(12, 1941), false},
      {"retired gunboat", Row(41), Month(1, 1946), true},
      {"gunboat not yet built", Row(41), Month(1, 1936), false},
      {"no template", nullptr, Month(12, 1941), false},
  };
  for (const Case& c : cases) {
    Random::Script({0});
    EXPECT_EQ(TaskForce::IsTaskForceViable(c.t, c.date), c.viable) << c.what;
    EXPECT_EQ(Random::ScriptedRemaining(), 1u) << c.what;
  }
}

// The generic name by template: only the first row of each of five names has its own
// prefix.
TEST_F(GenerationTest, GenericNameByTemplate) {
  struct Case {
    const TaskForceType* t;
    const char* name;
  };
  const Case cases[] = {
      {Row(0), "Destroyer Division 42"},  {Row(1), "Task Force 42"},
      {Row(2), "Task Force 42"},          {Row(10), "Submarine Division 42"},
      {Row(11), "Task Force 42"},         {Row(23), "Destroyer Division 42"},
      {Row(24), "Task Force 42"},         {Row(25), "Destroyer Flotilla 42"},
      {Row(34), "Submarine Division 42"}, {Row(36), "Task Force 42"},
      {Row(5), "Task Force 42"},          {nullptr, "Task Force 42"},
  };
  TaskForce tf(&harbour, Nations::JAPAN);
  for (const Case& c : cases) {
    Random::Script({42});
    tf.SetRandomName(c.t);
    EXPECT_EQ(tf.Name, c.name);
  }
  // The number runs from 1 to 89.
  Random::Script({-5});
  tf.SetRandomName(nullptr);
  EXPECT_EQ(tf.Name, "Task Force 1");
  Random::Script({500});
  tf.SetRandomName(nullptr);
  EXPECT_EQ(tf.Name, "Task Force 89");
}

struct MixCase {
  const char* what;
  std::vector<std::pair<WarshipType*, int>> ships;
  const char* prefix;
};

TEST_F(GenerationTest, NameFromTheShipMix) {
  const int J = Nations::JAPAN;
  WarshipType* dd = FirstRow(J, W::DESTROYER);
  WarshipType* de = FirstRow(J, W::DESTROYER_ESCORT);
  WarshipType* tb = FirstRow(J, W::TORPEDO_BOAT);
  WarshipType* ss = FirstRow(J, W::SUBMARINE);
  WarshipType* ssm = FirstRow(J, W::MIDGET_SUBMARINE);
  WarshipType* ca = FirstRow(J, W::CRUISER);
  WarshipType* cl = FirstRow(J, W::LIGHT_CRUISER);
  WarshipType* cv = FirstRow(J, W::CARRIER);
  WarshipType* cve = FirstRow(J, W::ESCORT_CARRIER);
  WarshipType* av = FirstRow(J, W::SEAPLANE_TENDER);
  WarshipType* bb = FirstRow(J, W::BATTLESHIP);
  WarshipType* bc = FirstRow(Nations::US, W::BATTLECRUISER);
  WarshipType* fs = FirstRow(Nations::AUSTRALIA, W::CORVETTE);
  WarshipType* pg = FirstRow(J, W::GUNBOAT);
  WarshipType* am = FirstRow(J, W::MINESWEEPER);
  WarshipType* cm = FirstRow(J, W::MINELAYER);
  WarshipType* ao = FirstRow(J, W::OILER);
  WarshipType* hk = FirstRow(J, W::COMMERCE_RAIDER);
  WarshipType* pb = FirstRow(J, W::PATROL_BOAT);
  const MixCase cases[] = {
      {"no ships", {}, "Destroyer Division "},
      {"destroyers", {{dd, 3}}, "Destroyer Division "},
      {"destroyer and escort", {{dd, 1}, {de, 1}}, "Destroyer Division "},
      {"destroyer and torpedo boats", {{dd, 1}, {tb, 2}}, "Destroyer Division "},
      {"escorts alone", {{de, 2}}, "Escort Division "},
      {"submarines with a midget", {{ss, 2}, {ssm, 1}}, "Submarine Division "},
      {"heavy and light cruisers", {{ca, 1}, {cl, 2}}, "Cruiser Division "},
      {"carriers and a tender", {{cv, 1}, {cve, 1}, {av, 1}}, "Carrier Division "},
      {"tenders alone", {{av, 2}}, "Carrier Division "},
      {"battleships", {{bb, 2}}, "Battleship Division "},
      {"battleship and battlecruiser", {{bb, 1}, {bc, 1}}, "Task Force "},
      {"corvettes", {{fs, 2}}, "Corvette Flotilla "},
      {"gunboats", {{pg, 2}}, "Gunboat Division "},
      {"minesweepers", {{am, 2}}, "Minesweeper Division "},
      {"minelayers", {{cm, 2}}, "Minelayer Division "},
      {"mine warfare", {{cm, 1}, {am, 1}}, "Mine Warfare Division "},
      {"destroyer with an oiler", {{dd, 1}, {ao, 1}}, "Supply Division "},
      {"oilers alone", {{ao, 2}}, "Supply Division "},
      {"raiders", {{hk, 2}}, "Raider Group "},
      {"escort mix", {{de, 1}, {fs, 1}, {tb, 1}, {am, 1}}, "Escort Division "},
      {"patrol boats", {{pb, 2}}, "Task Force "},
      {"51 destroyers", {{dd, 51}}, "Destroyer Division "},
      {"battleship group", {{bb, 1}, {dd, 2}}, "Task Force "},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    TaskForce tf(&harbour, J);
    for (const auto& [type, count] : c.ships) tf.AddShips(type, count);
    Random::Script({42});
    tf.GenerateNameFromShips();
    EXPECT_EQ(tf.Name, std::string(c.prefix) + "42");
  }
}

TEST_F(GenerationTest, NameOfAFleetAndTheNumberRange) {
  TaskForce fleet(&harbour, Nations::JAPAN);
  fleet.AddShips(FirstRow(Nations::JAPAN, W::DESTROYER), 26);
  fleet.AddShips(FirstRow(Nations::JAPAN, W::CRUISER), 25);
  Random::Script({3});
  fleet.GenerateNameFromShips();
  EXPECT_EQ(fleet.Name, "3rd Fleet");
  Random::Script({500});
  fleet.GenerateNameFromShips();
  EXPECT_EQ(fleet.Name, "19th Fleet");

  // Fifty ships of a mix with no rule are still a task force.
  fleet.Ships.pop_back();
  Random::Script({0});
  fleet.GenerateNameFromShips();
  EXPECT_EQ(fleet.Name, "Task Force 10");
  Random::Script({500});
  fleet.GenerateNameFromShips();
  EXPECT_EQ(fleet.Name, "Task Force 98");

  TaskForce one(&harbour, Nations::JAPAN);
  one.AddShips(ShipDictionary::ShType[22], 1);
  const size_t before = Random::ScriptedRemaining();
  one.GenerateNameFromShips();
  EXPECT_EQ(one.Name, one.Ships.front()->Name);
  EXPECT_EQ(Random::ScriptedRemaining(), before);
}

}  // namespace
}  // namespace ironstrait
