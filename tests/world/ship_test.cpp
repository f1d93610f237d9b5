// One ship: how the two constructors fill it (drawn experience and names, the class
// counter), the name pool shared by classes of one class name, damage and sinking, the
// modifiers and texts, and the global ship list with its reset.
#include <set>

#include "platform/log.h"
#include "support/ship_test_fixture.h"

namespace ironstrait {
namespace {

using testing::ClassSpec;
using testing::MakeClass;
using ShipTest = testing::NavalTest;

TEST_F(ShipTest, DrawnShipTakesItsClassAndCountsIt) {
  WarshipType* fubuki = ShipDictionary::ShType[1];
  TaskForce tf(&harbour, Nations::JAPAN);
  // Experience draw first, then the name draw.
  Random::Script({25.0, 4.0});
  Ship s(fubuki, &tf);
  EXPECT_EQ(s.Type, fubuki);
  EXPECT_EQ(s.TaskForce, &tf);
  EXPECT_EQ(s.Nationality, Nations::JAPAN);
  EXPECT_FLOAT_EQ(s.Experience, 25.0f);
  EXPECT_EQ(s.Name, "Fubuki");
  EXPECT_EQ(s.Index, 0);
  EXPECT_FLOAT_EQ(s.SupplyLevel, 100.0f);
  EXPECT_FLOAT_EQ(s.Damage, 0.0f);
  EXPECT_EQ(fubuki->ExistingShips, 1);
  // The constructor leaves placing the ship to its caller.
  EXPECT_TRUE(tf.Ships.empty());
  EXPECT_TRUE(UnitManager::Ships.empty());

  Random::ClearScript();
  for (int seed = 0; seed < 50; ++seed) {
    Random::Seed(seed);
    Ship d(fubuki, &tf);
    EXPECT_GE(d.Experience, 15.0f);
    EXPECT_LE(d.Experience, 25.0f);
  }
}

TEST_F(ShipTest, NamedShipKeepsItsNameAndAsksForExperienceOnlyWhenNegative) {
  WarshipType* yamato = ShipDictionary::ShType[22];
  struct Case {
    float experience;
    bool drawn;
  };
  const Case cases[] = {{-1, true}, {0, false}, {63.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    // Another ship already bears the name: the named constructor does not look.
    Ship first(yamato, nullptr, "Musashi", 30);
    UnitManager::AddShip(&first);
    Ship s(yamato, nullptr, "Musashi", c.experience);
    EXPECT_EQ(s.Name, "Musashi");
    EXPECT_EQ(s.TaskForce, nullptr);
    if (c.drawn) {
      EXPECT_GE(s.Experience, 15.0f);
      EXPECT_LE(s.Experience, 25.0f);
    } else {
      EXPECT_FLOAT_EQ(s.Experience, c.experience);
    }
    UnitManager::Ships.clear();
  }
  EXPECT_EQ(yamato->ExistingShips, 6);
}

TEST_F(ShipTest, NullClassGivesABlankShipAndCountsNothing) {
  TaskForce tf(&harbour, Nations::JAPAN);
  const size_t scripted = 5;
  Random::Script({1, 2, 3, 4, 5});
  Ship a(nullptr, &tf);
  Ship b(nullptr, &tf, "Ghost", -1);
  for (const Ship* s : {&a, &b}) {
    EXPECT_EQ(s->Type, nullptr);
    EXPECT_EQ(s->TaskForce, nullptr);
    EXPECT_EQ(s->Name, "");
    EXPECT_EQ(s->Nationality, 0);
    EXPECT_FLOAT_EQ(s->Experience, 22.0f);
  }
  EXPECT_EQ(Random::ScriptedRemaining(), scripted);
  // Queries on a blank ship answer without reading a class.
  EXPECT_FALSE(a.IsSunk());
  EXPECT_FALSE(a.ApplyDamage(50));
  EXPECT_EQ(a.FullName(), " ()");
}

// Hitpoints follow the displacement: 12 x tons^0.7, in single precision.
TEST_F(ShipTest, HitpointsOfTellingRows) {
  struct Case {
    int row;
    float hitpoints;
  };
  const Case cases[] = {{0, 1716.36f}, {1, 2530.95f}, {22, 30444.38f}, {240, 175.03f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Ship s(ShipDictionary::ShType[c.row], nullptr);
    EXPECT_NEAR(s.EffectiveHP(), c.hitpoints, 0.01f);
    // Damage never lowers the class's hitpoints.
    s.Damage = 100;
    EXPECT_NEAR(s.EffectiveHP(), c.hitpoints, 0.01f);
    EXPECT_NEAR(s.DamageRequiredBeforeSinking(), c.hitpoints - 100, 0.01f);
  }
}

// A class with few names hands each out once, then repeats after 100 draws in use; ships
// that sank keep their names.
TEST_F(ShipTest, NamesStayUniqueUntilTheClassRunsOut) {
  WarshipType* yorktown = ShipDictionary::ShType[8];
  TaskForce tf(&harbour, Nations::US);
  tf.AddShips(yorktown, 3);
  std::set<std::string> names;
  for (const Ship* s : tf.Ships) names.insert(s->Name);
  EXPECT_EQ(names, (std::set<std::string>{"USS Yorktown", "USS Enterprise", "USS Hornet"}));

  tf.Ships.front()->ApplyDamage(1e9f);
  EXPECT_EQ(tf.TotalShipCount(), 2);
  tf.AddShips(yorktown, 1);
  EXPECT_EQ(names.count(tf.Ships.back()->Name), 1u);
  EXPECT_EQ(yorktown->ExistingShips, 4);

  // A long pool: every one of the 19 Fubuki names once.
  TaskForce big(&harbour, Nations::JAPAN);
  big.AddShips(ShipDictionary::ShType[1], 19);
  std::set<std::string> fubuki;
  for (const Ship* s : big.Ships) fubuki.insert(s->Name);
  EXPECT_EQ(fubuki.size(), 19u);
}

TEST_F(ShipTest, RepeatNameAfterAHundredDrawsInUse) {
  WarshipType one = MakeClass({.names = {"Lone"}});
  Ship first(&one, nullptr);
  UnitManager::AddShip(&first);
  // Experience, 100 name draws in use, then the untested one.
  std::vector<double> script(102, 0.0);
  script[0] = 20.0;
  Random::Script(script);
  Ship second(&one, nullptr);
  EXPECT_EQ(second.Name, "Lone");
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
}

// Classes that share a class name share the used names; a class of another name does not.
TEST_F(ShipTest, NamePoolIsSharedByClassName) {
  WarshipType early = MakeClass({.name = "Twin-Class", .names = {"Ajax", "Orion"}});
  WarshipType late = MakeClass({.name = "Twin-Class", .names = {"Ajax", "Orion"}});
  WarshipType other = MakeClass({.name = "Other-Class", .names = {"Ajax", "Orion"}});
  Random::Script({20, 0});
  Ship a(&early, nullptr);
  UnitManager::AddShip(&a);
  ASSERT_EQ(a.Name, "Ajax");

  Random::Script({20, 0, 1});
  Ship b(&late, nullptr);
  EXPECT_EQ(b.Name, "Orion");

  Random::Script({20, 0});
  Ship c(&other, nullptr);
  EXPECT_EQ(c.Name, "Ajax");
}

TEST_F(ShipTest, ClassWithoutNamesLeavesTheShipUnnamed) {
  WarshipType nameless = MakeClass({.names = {}});
  Ship s(&nameless, nullptr);
  EXPECT_EQ(s.Name, "");
  EXPECT_EQ(nameless.ExistingShips, 1);
}

TEST_F(ShipTest, SinkingOnlyPastTheHitpoints) {
  WarshipType hull = MakeClass({.tonnage = 1200});
  const float hp = hull.Hitpoints;
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.AddShips(&hull, 2);
  Ship* s = tf.Ships.front();
  Ship* other = tf.Ships.back();

  EXPECT_FALSE(s->ApplyDamage(hp));
  EXPECT_FALSE(s->IsSunk());
  EXPECT_FLOAT_EQ(s->DamageRequiredBeforeSinking(), 0.0f);
  EXPECT_EQ(tf.TotalShipCount(), 2);

  EXPECT_TRUE(s->ApplyDamage(0.5f));
  EXPECT_TRUE(s->IsSunk());
  EXPECT_EQ(tf.Ships, std::vector<Ship*>{other});
  EXPECT_EQ(s->TaskForce, &tf);
  ASSERT_EQ(UnitManager::Ships.size(), 2u);
  EXPECT_EQ(UnitManager::Ships[static_cast<size_t>(s->Index)], s);

  // Already sunk: nothing more happens.
  const float damage = s->Damage;
  EXPECT_FALSE(s->ApplyDamage(1000));
  EXPECT_FLOAT_EQ(s->Damage, damage);
  EXPECT_EQ(tf.TotalShipCount(), 1);
}

TEST_F(ShipTest, ModifiersAndExperienceBounds) {
  WarshipType hull = MakeClass({});
  Ship s(&hull, nullptr);
  struct Case {
    float supply;
    float supplyModifier;
  };
  for (const Case& c : {Case{100, 1.0f}, Case{50, 0.8f}, Case{0, 0.6f}}) {
    s.SupplyLevel = c.supply;
    EXPECT_FLOAT_EQ(s.GetSupplyModifier(), c.supplyModifier) << c.supply;
  }
  struct ExpCase {
    float experience;
    float modifier;
  };
  for (const ExpCase& c :
       {ExpCase{0, 120.0f / 140.0f}, ExpCase{20, 1.0f}, ExpCase{100, 220.0f / 140.0f}}) {
    s.Experience = c.experience;
    EXPECT_FLOAT_EQ(s.ExperienceModifier(), c.modifier) << c.experience;
  }
  s.Experience = 22;
  s.AddExperience(-50);
  EXPECT_FLOAT_EQ(s.Experience, 0.0f);
  s.AddExperience(200);
  EXPECT_FLOAT_EQ(s.Experience, 100.0f);
  s.Experience = 40;
  s.AddExperience(2.5f);
  EXPECT_FLOAT_EQ(s.Experience, 42.5f);
}

TEST_F(ShipTest, SupplyBandTexts) {
  WarshipType hull = MakeClass({});
  Ship s(&hull, nullptr);
  struct Case {
    float supply;
    const char* text;
  };
  const Case cases[] = {
      {100, "High "},
      {76, "High "},
      {75, "Medium\n(-10% speed & rate of fire)"},
      {50, "Medium\n(-20% speed & rate of fire)"},
      {25, "Low\n(-30% speed & rate of fire)"},
      {0, "Low\n(-40% speed & rate of fire)"},
  };
  for (const Case& c : cases) {
    s.SupplyLevel = c.supply;
    EXPECT_EQ(s.GetSupplyString(), c.text) << c.supply;
  }
}

TEST_F(ShipTest, FullNameAndKills) {
  Ship s(ShipDictionary::ShType[4], nullptr, "Mikuma", 20);
  EXPECT_EQ(s.FullName(), "Mikuma (CA)");
  EXPECT_EQ(s.TotalKills(), 0);
  s.ShipKills[WarshipType::DESTROYER] = 2;
  s.ShipKills[WarshipType::CARRIER] = 1;
  s.FlakKills = 12;
  s.MerchantKills = 3;
  EXPECT_EQ(s.TotalKills(), 3);
}

// The submarine table comes first, then the carrier table for a class that carries
// aircraft, else the general one.
TEST_F(ShipTest, HitLocationTableFollowsTheHull) {
  struct Case {
    ClassSpec spec;
    double draw;
    const char* location;
  };
  const Case cases[] = {
      {{.submarine = true, .squadronCapacity = 1}, 0, "conning tower"},
      {{.submarine = true, .squadronCapacity = 1}, 2, "torpedo room"},
      {{.squadronCapacity = 2}, 1, "aircraft parked on deck"},
      {{.squadronCapacity = 2}, 4, "hangar deck"},
      {{.squadronCapacity = 0}, 0, "bridge"},
      {{.squadronCapacity = 0}, 2, "engine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    WarshipType hull = MakeClass(c.spec);
    Ship s(&hull, nullptr, "Test", 20);
    // A value past the table's end is clamped to its last entry, so this also shows the
    // draw spans the whole table and no more.
    Random::Script({c.draw});
    EXPECT_EQ(s.GetHitLocation(), c.location);
  }
  WarshipType sub = MakeClass({.submarine = true});
  Ship s(&sub, nullptr, "Test", 20);
  Random::Script({99});
  EXPECT_EQ(s.GetHitLocation(), "torpedo room");
}

TEST_F(ShipTest, ShipListIndicesAndReset) {
  WarshipType hull = MakeClass({});
  TaskForce tf(&harbour, Nations::JAPAN);
  tf.AddShips(&hull, 3);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(tf.Ships[i]->Index, static_cast<int>(i));
  UnitManager::AddShip(nullptr);
  EXPECT_EQ(UnitManager::Ships.size(), 3u);

  WarshipType* fubuki = ShipDictionary::ShType[1];
  tf.AddShips(fubuki, 2);
  ASSERT_EQ(fubuki->ExistingShips, 2);

  LogCapture log;
  UnitManager::ResetWarships();
  UnitManager::ResetWarships();
  EXPECT_EQ(log.Count("Cleared ship list. Count: 0"), 2);
  EXPECT_TRUE(UnitManager::Ships.empty());
  for (const WarshipType* w : ShipDictionary::ShType) EXPECT_EQ(w->ExistingShips, 0);

  Ship s(fubuki, nullptr);
  UnitManager::AddShip(&s);
  EXPECT_EQ(s.Index, 0);
}

}  // namespace
}  // namespace ironstrait
