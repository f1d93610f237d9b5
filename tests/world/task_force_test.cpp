// A task force built without a template draw: its four constructors, adding ships with the
// placeholder report, the aggregates over its ships (empty ones too), the damage share and
// the random ship and carrier draws.
#include "platform/log.h"
#include "support/ship_test_fixture.h"

namespace ironstrait {
namespace {

using testing::ClassSpec;
using testing::MakeClass;
using TaskForceTest = testing::NavalTest;

// The constructor with only a location and a nation looks the team up from the nation, so Thailand
// comes out as Axis. The rest are defaults: no template, Index -1 and no ships.
TEST_F(TaskForceTest, EmptyTaskForceTakesItsTeamFromItsNation) {
  struct Case {
    int nation;
    int team;
  };
  for (const Case& c : {Case{Nations::JAPAN, Teams::AXIS}, Case{Nations::US, Teams::ALLIED},
                        Case{Nations::THAILAND, Teams::AXIS}}) {
    TaskForce tf(&harbour, c.nation);
    EXPECT_EQ(tf.Name, "New Division");
    EXPECT_EQ(tf.Location, &harbour);
    EXPECT_EQ(tf.Nationality, c.nation);
    EXPECT_EQ(tf.Team, c.team);
    EXPECT_EQ(tf.Type, nullptr);
    EXPECT_EQ(tf.Index, -1);
    EXPECT_TRUE(tf.Exists);
    EXPECT_TRUE(tf.Ships.empty());
  }
}

TEST_F(TaskForceTest, ExplicitClassesAddShipsInOrder) {
  WarshipType* fletcher = ShipDictionary::ShType[20];
  WarshipType* gato = ShipDictionary::ShType[24];
  // Classes and counts come in pairs and are added in argument order. An unused pair is a null
  // class with count 0.
  TaskForce tf("TF 16", &harbour, Nations::US, fletcher, 2, nullptr, 0, gato, 1);
  EXPECT_EQ(tf.Name, "TF 16");
  EXPECT_EQ(tf.Type, nullptr);
  // This has to be an ASSERT, because the lines after it index three ships and would read past the
  // end of a shorter list.
  ASSERT_EQ(tf.TotalShipCount(), 3);
  EXPECT_EQ(tf.Ships[0]->Type, fletcher);
  EXPECT_EQ(tf.Ships[1]->Type, fletcher);
  EXPECT_EQ(tf.Ships[2]->Type, gato);
  ASSERT_EQ(UnitManager::Ships.size(), 3u);
  // A new ship also goes into the global list, and its Index is its position there. The back
  // pointer to the task force must be set as well.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(UnitManager::Ships[i], tf.Ships[i]);
    EXPECT_EQ(tf.Ships[i]->Index, static_cast<int>(i));
    EXPECT_EQ(tf.Ships[i]->TaskForce, &tf);
  }
  // Ships of one class built in the same call still get different names.
  EXPECT_NE(tf.Ships[0]->Name, tf.Ships[1]->Name);
}

// A negative count is treated like zero. It must not lower the class's ExistingShips counter
// either, which stays at 0 after a count of -3.
TEST_F(TaskForceTest, NegativeCountsAddNothing) {
  TaskForce tf("Empty", &harbour, Nations::US, ShipDictionary::ShType[20], -3, nullptr, 0,
               ShipDictionary::ShType[24], 0);
  EXPECT_EQ(tf.TotalShipCount(), 0);
  EXPECT_EQ(ShipDictionary::ShType[20]->ExistingShips, 0);
}

// A class that is missing while ships are asked for adds none and says so, instead of
// building ships that every aggregate would trip over.
TEST_F(TaskForceTest, MissingClassWithACountIsRefused) {
  // The capture has to exist before the task force, since the message is logged during
  // construction.
  LogCapture log;
  TaskForce tf("Ghosts", &harbour, Nations::US, nullptr, 2, ShipDictionary::ShType[20], 1, nullptr,
               0);
  // Only the pair without a class is refused; the valid pair after it still adds its ship. The
  // message comes once for the pair, not once for each of the two ships asked for.
  EXPECT_EQ(tf.TotalShipCount(), 1);
  EXPECT_EQ(log.CountPrefix("No ship class given for "), 1);
}

// With explicit classes the template is only recorded in Type and does not choose the ships. The
// placeholder class passed here logs nothing, whereas AddShips on the same class reports each
// ship.
TEST_F(TaskForceTest, TemplateWithExplicitClassesSkipsThePlaceholderReport) {
  const TaskForceType* group = TaskForceDictionary::TFType[23];
  WarshipType* generic = ShipDictionary::ShType[0];
  LogCapture log;
  TaskForce tf("DesRon 2", &harbour, Nations::US, group, generic, 2, nullptr, 0, nullptr, 0);
  EXPECT_EQ(tf.Type, group);
  EXPECT_EQ(tf.Name, "DesRon 2");
  EXPECT_EQ(tf.TotalShipCount(), 2);
  EXPECT_EQ(log.CountPrefix("GenericShip created in "), 0);
}

TEST_F(TaskForceTest, ExistingShipsAreAdoptedAndRegistered) {
  WarshipType* yamato = ShipDictionary::ShType[22];
  Ship* a = UnitManager::New<Ship>(yamato, nullptr, "Yamato", -1.0f);
  Ship* b = UnitManager::New<Ship>(yamato, nullptr, "Musashi", 40.0f);
  // The null entry is dropped, and the remaining ships keep their order.
  TaskForce tf("Main Body", &harbour, Nations::JAPAN, std::vector<Ship*>{a, nullptr, b});
  EXPECT_EQ(tf.Name, "Main Body");
  EXPECT_EQ(tf.Type, nullptr);
  EXPECT_EQ(tf.Ships, (std::vector<Ship*>{a, b}));
  EXPECT_EQ(a->TaskForce, &tf);
  EXPECT_EQ(b->TaskForce, &tf);
  EXPECT_EQ(a->Index, 0);
  EXPECT_EQ(b->Index, 1);
  // Each adopted ship is in the global list exactly once, at the position its Index holds.
  EXPECT_EQ(UnitManager::Ships, (std::vector<Ship*>{a, b}));
}

// The placeholder class is reported; a missing location or template reads "none".
TEST_F(TaskForceTest, PlaceholderShipIsReported) {
  WarshipType* generic = ShipDictionary::ShType[0];
  struct Case {
    Location* loc;
    const TaskForceType* type;
    const char* line;
  };
  const Case cases[] = {
      {&harbour, nullptr, "GenericShip created in Lost at Truk Nationality=1 TfType=none"},
      {nullptr, TaskForceDictionary::TFType[23],
       "GenericShip created in Lost at none Nationality=1 TfType=US Destroyer Group"},
  };
  for (const Case& c : cases) {
    TaskForce tf(c.loc, Nations::US);
    // Name and template are set after construction because this constructor takes neither.
    // AddShips reads them when it reports, so they must be in place before the call.
    tf.Name = "Lost";
    tf.Type = c.type;
    LogCapture log;
    tf.AddShips(generic, 2);
    // The report is written once per ship, so adding two placeholders gives the same line twice.
    EXPECT_EQ(log.Count(c.line), 2) << c.line;
    // The ships stay in the task force.
    EXPECT_EQ(tf.TotalShipCount(), 2);
  }
}

TEST_F(TaskForceTest, EmptyTaskForceAggregates) {
  TaskForce tf(&harbour, Nations::JAPAN);
  EXPECT_EQ(tf.TotalShipCount(), 0);
  EXPECT_FLOAT_EQ(tf.TotalGunPower(), 0);
  EXPECT_FLOAT_EQ(tf.TotalAAPower(), 0);
  EXPECT_FLOAT_EQ(tf.TotalASWPower(), 0);
  EXPECT_FLOAT_EQ(tf.TotalTorpedo(), 0);
  EXPECT_FLOAT_EQ(tf.TotalTonnage(), 0);
  EXPECT_EQ(tf.AirWingCapacity(), 0);
  EXPECT_EQ(tf.MidgetSubsCarried(), 0);
  // The aggregates that look for a lowest value return their starting value when there are no
  // ships: 1000 for speed, 100000 for range and 999 for supply. Callers must not take these for
  // real figures.
  EXPECT_FLOAT_EQ(tf.MaxSpeed(), 1000);
  EXPECT_FLOAT_EQ(tf.Range(0), 100000);
  // A non-zero argument adds a flat 2500, not an amount per unit: 3 adds as much here as 1 does in
  // the test with two ships.
  EXPECT_FLOAT_EQ(tf.Range(3), 102500);
  EXPECT_FLOAT_EQ(tf.MinimumSupplyLevel(), 999);
  // The submarine test asks whether any ship fails it, so an empty task force passes. Code that
  // needs real submarines must check for ships as well.
  EXPECT_TRUE(tf.SubmarineGroup());
  EXPECT_FALSE(tf.HasOiler());
  EXPECT_FALSE(tf.HasMinelayer());
  EXPECT_FALSE(tf.HasMineSweeper());
  EXPECT_FALSE(tf.HasBattleship());
  EXPECT_FLOAT_EQ(tf.AAStrength(), 0);
  // Nothing afloat is nothing left, never a NaN that fails every comparison.
  EXPECT_FLOAT_EQ(tf.DamagePercentage(), 0);
  // Nothing to draw from: no draw, no ship.
  Random::Script({0});
  EXPECT_EQ(tf.GetRandomShip(false, false), "none");
  EXPECT_EQ(tf.GetRandomShip(true, true), "none");
  EXPECT_EQ(tf.GetRandomCarrier(), nullptr);
  // The one scripted value is still there, which proves that none of the three calls drew a
  // number.
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
}

// Two hand-made classes whose sums are easy to follow; one ship with full supply at
// experience 20 (both modifiers 1), one at no supply with experience 100.
TEST_F(TaskForceTest, AggregatesWeighSupplyAndExperience) {
  WarshipType cruiser = MakeClass({.hullClass = WarshipType::CRUISER,
                                   .speed = 33,
                                   .tonnage = 10000,
                                   .gunPower = 800,
                                   .torpedo = 80,
                                   .aa = 60,
                                   .asw = 0,
                                   .squadronCapacity = 1});
  WarshipType escort = MakeClass({.hullClass = WarshipType::DESTROYER_ESCORT,
                                  .speed = 19.5f,
                                  .tonnage = 1000,
                                  .gunPower = 70,
                                  .torpedo = 0,
                                  .aa = 28,
                                  .asw = 60,
                                  .midgets = 2});
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.AddShips(&cruiser, 1);
  tf.AddShips(&escort, 1);
  Ship* c = tf.Ships[0];
  Ship* e = tf.Ships[1];
  // Both values are overwritten after the ships are added, so the sums do not depend on what a new
  // ship starts with.
  c->Experience = 20;
  c->SupplyLevel = 100;
  e->Experience = 100;
  e->SupplyLevel = 0;
  // No supply still leaves a ship 0.6 of its power. Experience 100 gives a factor of 220/140,
  // about 1.571, so the two together come to about 0.943.
  const float eSupply = 0.6f;
  const float eExp = 220.0f / 140.0f;

  // The escort adds 70 * 0.6 * 220/140 = 66, for a total of 866.
  EXPECT_FLOAT_EQ(tf.TotalGunPower(), 800 + 70 * eSupply * eExp);
  EXPECT_FLOAT_EQ(tf.TotalTorpedo(), 80);
  EXPECT_FLOAT_EQ(tf.TotalASWPower(), 60 * eSupply * eExp);
  // Anti-aircraft fire ignores supply.
  EXPECT_FLOAT_EQ(tf.TotalAAPower(), 60 + 28 * eExp);
  EXPECT_FLOAT_EQ(tf.TotalTonnage(), 11000);
  // The group moves at the speed of its slowest ship, and its supply level is likewise that of its
  // worst-supplied ship.
  EXPECT_FLOAT_EQ(tf.MaxSpeed(), 19.5f);
  EXPECT_FLOAT_EQ(tf.MinimumSupplyLevel(), 0);
  EXPECT_EQ(tf.AirWingCapacity(), 1);
  EXPECT_EQ(tf.MidgetSubsCarried(), 2);
  EXPECT_FALSE(tf.SubmarineGroup());
  EXPECT_FLOAT_EQ(tf.Range(0), 2500);
  EXPECT_FLOAT_EQ(tf.Range(1), 5000);
}

TEST_F(TaskForceTest, CompositionTests) {
  struct Case {
    ClassSpec spec;
    bool oiler, minelayer, sweeper, battleship, submarines;
  };
  using W = WarshipType;
  // Minelaying goes by the mines carried, not by the hull class: a destroyer with 16 mines counts,
  // and a minelayer hull without any does not. Corvettes also count as sweepers, and
  // battlecruisers as battleships.
  const Case cases[] = {
      {{.hullClass = W::OILER}, true, false, false, false, false},
      {{.hullClass = W::DESTROYER, .mines = 16}, false, true, false, false, false},
      {{.hullClass = W::MINELAYER}, false, false, false, false, false},
      {{.hullClass = W::MINESWEEPER}, false, false, true, false, false},
      {{.hullClass = W::CORVETTE}, false, false, true, false, false},
      {{.hullClass = W::BATTLESHIP}, false, false, false, true, false},
      {{.hullClass = W::BATTLECRUISER}, false, false, false, true, false},
      {{.hullClass = W::SUBMARINE, .submarine = true}, false, false, false, false, true},
  };
  // This destroyer has none of the tested traits, so a true result after it joins must come from
  // the other ship, and one such ship is enough.
  WarshipType plain = MakeClass({.hullClass = W::DESTROYER});
  for (const Case& c : cases) {
    SCOPED_TRACE(W::ClassString(c.spec.hullClass));
    // Ships point to their class, so it must stay alive as long as the task force is queried.
    WarshipType hull = MakeClass(c.spec);
    TaskForce tf(&harbour, Nations::JAPAN);
    tf.AddShips(&hull, 1);
    // Submarines are checked before the destroyer joins, because a single surface ship ends the
    // submarine group.
    EXPECT_EQ(tf.SubmarineGroup(), c.submarines);
    tf.AddShips(&plain, 1);
    EXPECT_EQ(tf.HasOiler(), c.oiler);
    EXPECT_EQ(tf.HasMinelayer(), c.minelayer);
    EXPECT_EQ(tf.HasMineSweeper(), c.sweeper);
    EXPECT_EQ(tf.HasBattleship(), c.battleship);
    EXPECT_FALSE(tf.SubmarineGroup());
  }
}

TEST_F(TaskForceTest, DamageShareOverShipsAfloat) {
  WarshipType small = MakeClass({});
  WarshipType large = MakeClass({});
  small.Hitpoints = 100;
  large.Hitpoints = 300;
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.AddShips(&small, 1);
  tf.AddShips(&large, 1);
  EXPECT_FLOAT_EQ(tf.DamagePercentage(), 1.0f);
  tf.Ships[0]->Damage = 50;
  // The result is the share of hitpoints left, from 0 to 1, pooled over the ships: (400 - 50) /
  // 400 = 0.875.
  EXPECT_FLOAT_EQ(tf.DamagePercentage(), 0.875f);
  // A ship past its hitpoints that is still listed counts for nothing.
  tf.Ships[1]->Damage = 301;
  // The large ship leaves both sides of the division, so only the small one remains: 50 / 100 =
  // 0.5. Keeping its 300 hitpoints in the total would give 0.125.
  EXPECT_FLOAT_EQ(tf.DamagePercentage(), 0.5f);
  tf.Ships[0]->ApplyDamage(100);
  // Now the small ship is past its 100 hitpoints too. With nothing afloat the result is 0, not a
  // division by zero.
  EXPECT_FLOAT_EQ(tf.DamagePercentage(), 0.0f);
}

TEST_F(TaskForceTest, RandomShipAndCarrierDraws) {
  // The classes differ in what the draws filter on: the carrier has no anti-submarine power and
  // the destroyer has 90.
  WarshipType carrier = MakeClass(
      {.hullClass = WarshipType::CARRIER, .asw = 0, .squadronCapacity = 4, .names = {"Kaga"}});
  WarshipType destroyer = MakeClass({.asw = 90, .names = {"Ushio"}});
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.AddShips(&carrier, 1);
  tf.AddShips(&destroyer, 1);

  Random::Script({0});
  EXPECT_EQ(tf.GetRandomShip(false, false), "Kaga");
  // Wanting an anti-submarine ship skips the carrier.
  Random::Script({0, 0, 1});
  EXPECT_EQ(tf.GetRandomShip(true, false), "Ushio");
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  // The same retry works the other way round: the destroyer is drawn twice and rejected before 0
  // finds the carrier.
  Random::Script({1, 1, 0});
  EXPECT_EQ(tf.GetRandomCarrier(), tf.Ships[0]);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);

  // After 100 misses.
  TaskForce carriers(&harbour, Nations::JAPAN);
  carriers.AddShips(&carrier, 1);
  TaskForce escorts(&harbour, Nations::JAPAN);
  escorts.AddShips(&destroyer, 2);
  // The search gives up after exactly 100 draws, which keeps it from looping forever when no ship
  // fits. "unknown ship" then tells this case apart from "none", the answer for an empty task
  // force.
  Random::Script(std::vector<double>(100, 0.0));
  EXPECT_EQ(carriers.GetRandomShip(true, false), "unknown ship");
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  // Both ships are destroyers, so the answer is null whichever one is drawn.
  EXPECT_EQ(escorts.GetRandomCarrier(), nullptr);
}

}  // namespace
}  // namespace ironstrait
