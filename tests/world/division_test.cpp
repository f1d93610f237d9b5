// Divisions: the capped random type draw and its fall-back, the special names, the
// garrison flag, refills, morale, entrenchment, the factors and texts, and seeded repeats.
#include "world/division.h"

#include <gtest/gtest.h>

#include "catalogues/air_ground/division_dictionary.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"

namespace ironstrait {
namespace {

// The tests name types by their row number, so inserting or moving a row in the dictionary changes
// what they check.
const DivisionType* Row(int i) { return DivisionDictionary::DvnType[i]; }

class DivisionTest : public ::testing::Test {
 protected:
  // Statics outlive a test. One test below sets Division::SEA_TRANSPORT_RANGE and several set
  // GameLogic::DateStatic, so each test begins from the reset values. Scripted draws left unused
  // are dropped in TearDown for the same reason.
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { Random::ClearScript(); }
  // A described division: no draws but the experience one.
  Division Described(int row, int strength, int armour, int guns, int nation = Nations::JAPAN) {
    // The script covers the constructor's own draw. Tests that need other draws script them after
    // this call, once the division is built.
    Random::Script({0});
    return Division("Test", &location, nation, Row(row), strength, armour, guns, 30, 0.0f, false);
  }
  // Divisions are given the address of this place, so it has to outlive them. As a fixture member
  // it does, since they are locals of the test bodies.
  Location location = testing::LandLocation("Base", 50);
};

TEST_F(DivisionTest, SpecialNamesByRow) {
  struct Case {
    int row;
    std::vector<double> draws;
    std::string name;
  };
  // The draws are listed in the order they are consumed, and not each one shows in the name: the
  // fixed name of row 26 still takes one, and the leading 5 of row 90 leaves no trace in "4/16th
  // Punjab Battalion". The ordinal ending follows English use, so 21 gives "21st" but 12 gives
  // "12th".
  const Case cases[] = {
      {26, {5}, "Volunteer Fighting Corps"},
      {43, {5, 3, 1}, "3rd Kure SNLF"},
      {78, {7, 2}, "7th Mortar Regiment"},
      {89, {1, 3}, "1st Indian Heavy AA Regiment"},
      {90, {5, 4, 16, 0}, "4/16th Punjab Battalion"},
      {90, {5, 9, 1, 4}, "9/1st Mahratta Battalion"},
      {92, {5, 5}, "2/5th Field Regiment"},
      {52, {12}, "12th AA Regiment"},  // the Japanese row of the same name is ordinary
      {53, {21}, "21st Garrison Force"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The division itself is of row 0 while the name is asked for another row, so the name has to
    // follow the type passed in and not the division's own.
    Division d = Described(0, 100, 0, 0);
    Random::Script(c.draws);
    d.SetRandomName(Row(c.row));
    EXPECT_EQ(d.Name, c.name);
    // The number of draws matters as much as the name: one more or one fewer would shift each
    // later result of a seeded game.
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

TEST_F(DivisionTest, GarrisonNamesHoldTheDivisionUnlessTheCallerSaysOtherwise) {
  // No name is passed, so one is drawn, and the flag follows from the garrison type. The draws are
  // not scripted here, which is why the name is only searched for a word.
  Division garrison(&location, Nations::JAPAN, Row(53), 10.0f);
  EXPECT_NE(garrison.Name.find("Garrison"), std::string::npos);
  EXPECT_TRUE(garrison.AIStatic);
  EXPECT_EQ(garrison.Armour, 0);  // a type without tanks gets none

  // The name still contains "Garrison", but the explicit false wins. The final -1 is no experience
  // value: it asks for the type's starting experience with a draw of -1 to 1 added.
  Division named("Kure Garrison", &location, Nations::JAPAN, Row(53), false, 10.0f, -1.0f);
  EXPECT_EQ(named.Name, "Kure Garrison");
  EXPECT_FALSE(named.AIStatic);
  EXPECT_GE(named.Experience, Row(53)->StartExperience - 1);
  EXPECT_LE(named.Experience, Row(53)->StartExperience + 1);
}

TEST_F(DivisionTest, FillingDrawsWithinTheTypesEstablishment) {
  // u1 = 0.3, u2 = 1, u3 = 0.4, experience draw -1, then the name's number.
  Random::Script({0.3, 1.0, 0.4, -1, 3});
  // The draws must be consumed in the scripted order. Were the experience draw taken first, 0.3
  // would be added to the experience and the strength would no longer be 720.
  Division d(&location, Nations::JAPAN, Row(43), 12.0f);
  EXPECT_EQ(d.Strength, 720);  // 30 % of 2400
  EXPECT_EQ(d.Armour, 12);
  EXPECT_EQ(d.Guns, 6);
  EXPECT_FLOAT_EQ(d.Experience, Row(43)->StartExperience - 1);
  EXPECT_FLOAT_EQ(d.Entrenchment, 12.0f);
  // No team is handed to the constructor, so it has to be set during construction.
  EXPECT_EQ(d.Team, Teams::AXIS);
}

TEST_F(DivisionTest, EntrenchmentOfMinusOneIsDrawnExceptForTheIntegerExperienceForm) {
  Random::Seed(3);
  // In this form -1 asks for a drawn entrenchment between 25 and 35. The seed makes the run
  // repeatable, and the range keeps the check independent of the exact draw.
  Division drawn(&location, Nations::US, Row(55), -1.0f);
  EXPECT_GE(drawn.Entrenchment, 25.0f);
  EXPECT_LE(drawn.Entrenchment, 35.0f);
  Division kept = Described(55, 100, 0, 0, Nations::US);
  Random::Script({0});
  // Here experience is passed as the integer 30, and in this form -1 is stored as the entrenchment
  // instead of starting a draw.
  Division kept2("Kept", &location, Nations::US, Row(55), 100, 0, 0, 30, -1.0f, false);
  EXPECT_FLOAT_EQ(kept2.Entrenchment, -1.0f);
}

TEST_F(DivisionTest, TypeDrawAcceptsOnlyAboveRarity) {
  const int date = 504;
  const DivisionType* first = nullptr;
  // A type is available from its StartDate up to, but not including, its EndDate. The scripted
  // pick of 0 means the first such type in table order, so the expected type is searched for in
  // the same way.
  for (const DivisionType* t : DivisionDictionary::DvnType)
    if (t->Nationality == Nations::JAPAN && t->StartDate <= date && date < t->EndDate) {
      first = t;
      break;
    }
  ASSERT_NE(first, nullptr);
  GameLogic::DateStatic = date;
  // A roll equal to the rarity is refused, the next pick with a roll of 100 is taken.
  Random::Script({0, first->Rarity, 0, 100});
  LogCapture log;
  Division d(&location, Nations::JAPAN, 0.0f);
  EXPECT_EQ(d.Type, first);
  EXPECT_EQ(log.CountPrefix("Failed to find division type"), 0);
  EXPECT_EQ(log.CountPrefix("newdvn Created Japanese unit with type " + first->Name), 1);
}

TEST_F(DivisionTest, TypeDrawGivesUpAfterTheCapAndTakesThePlaceholder) {
  GameLogic::DateStatic = 504;
  // Every pick rolls 0, which no type accepts: the draw must end, not spin.
  std::vector<double> rejects;
  // Each try costs two draws, so the script holds exactly as many pairs as there are tries. An
  // empty script afterwards shows that the cap was reached and not passed.
  for (int i = 0; i < Division::TYPE_DRAW_TRIES; ++i) rejects.insert(rejects.end(), {0, 0});
  Random::Script(rejects);
  LogCapture log;
  Division d(&location, Nations::US, 0.0f);
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  EXPECT_EQ(d.Type, Row(0));
  // The placeholder row supplies the type only. The division keeps the nation it was asked for.
  EXPECT_EQ(d.Nationality, Nations::US);
  EXPECT_EQ(log.Count("Failed to find division type - date is 504, nation is 1"), 1);
}

TEST_F(DivisionTest, TypeDrawWithoutCandidatesUsesDateZeroForNegativeDates) {
  GameLogic::DateStatic = -1;
  LogCapture log;
  // Nothing is scripted because no type matches, so there is nothing to pick from. The clamp of -1
  // to 0 is visible in the logged date.
  Division d(&location, Nations::US, 0.0f);
  EXPECT_EQ(d.Type, Row(0));
  EXPECT_EQ(log.Count("Failed to find division type - date is 0, nation is 1"), 1);
}

TEST_F(DivisionTest, ReinforceByIndustryAndRoom) {
  struct Case {
    const char* what;
    int strength, armour, guns, industry;
    int menAdded, tanksAdded, gunsAdded, cost;
  };
  // Japan (rate 1.6), base size 40, two days, every draw 1.
  const Case cases[] = {
      {"full industry", 1000, 0, 0, 1200, 184, 1, 1, 2},
      {"industry above the cap", 1000, 0, 0, 5000, 184, 1, 1, 2},
      {"negative industry floors at 0.2", 1000, 0, 0, -300, 36, 0, 0, 0},
      {"little room", 2300, 12, 15, 1200, 100, 0, 0, 0},
      {"above the maximum keeps its men", 3000, 20, 30, 1200, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Division d = Described(43, c.strength, c.armour, c.guns);
    d.Morale = 50;
    Random::Script({1, 1, 1});
    EXPECT_EQ(d.Reinforce(40, c.industry, 2.0f), c.cost);
    EXPECT_EQ(d.Strength, c.strength + c.menAdded);
    EXPECT_EQ(d.Armour, c.armour + c.tanksAdded);
    EXPECT_EQ(d.Guns, c.guns + c.gunsAdded);
    // Morale rises by 14 in each row, whatever the industry or the room for more men.
    EXPECT_FLOAT_EQ(d.Morale, 64.0f);
  }
}

TEST_F(DivisionTest, MoraleLossFromCasualties) {
  const float m = location.GetMobilityFactor();
  Division us = Described(55, 8500, 0, 0, Nations::US);
  us.Experience = 0;
  us.Morale = 100;
  // The two 10000s cancel, which leaves 50 points scaled by the average of the mobility factor and
  // 1. With a mobility of 0.5 the loss would be 50 * 0.75 = 37.5.
  const float expected = 1000 * 0.05f * 10000.0f / 10000.0f * ((m + 1) * 0.5f);
  EXPECT_NEAR(us.MoraleLossFromCasualties(1000, Unit::MORALE_LOSS_COMBAT), expected, 1e-3f);
  EXPECT_NEAR(us.Morale, std::max(0.0f, 100 - expected), 1e-3f);

  Division japan = Described(43, 8500, 0, 0);
  japan.Experience = 0;
  // Nation, type and cause all differ from the first division, and together they bring the loss
  // down to about 0.59 of the American combat loss.
  EXPECT_NEAR(japan.MoraleLossFromCasualties(1000, Unit::MORALE_LOSS_AIRSTRIKE),
              expected / 1.35f * 0.8f, 1e-3f);

  // Tanks and guns do not count here: without men the reported loss is 0, and yet morale ends at
  // 0.
  Division empty = Described(43, 0, 5, 5);
  EXPECT_FLOAT_EQ(empty.MoraleLossFromCasualties(100, Unit::MORALE_LOSS_BOMBARDMENT), 0.0f);
  EXPECT_FLOAT_EQ(empty.Morale, 0.0f);

  Division broken = Described(43, 100, 0, 0);
  broken.MoraleLossFromCasualties(100000, Unit::MORALE_LOSS_COMBAT);
  EXPECT_FLOAT_EQ(broken.Morale, 0.0f);  // clamped, never negative
}

TEST_F(DivisionTest, LimitsOfExperienceEntrenchmentAndMorale) {
  Division d = Described(43, 1000, 0, 0);
  d.Entrenchment = 120;
  // Adding nothing still applies the limit, so a value of 120 that was set directly comes back to
  // 100.
  d.AddEntrenchment(0);
  EXPECT_FLOAT_EQ(d.Entrenchment, 100.0f);
  d.Entrenchment = 10;
  Random::Script({1, 0.3});
  d.AddEntrenchment(2);
  // An argument of 2 takes two draws and adds both: 10 + 1 + 0.3.
  EXPECT_FLOAT_EQ(d.Entrenchment, 11.3f);

  d.Experience = 95;
  d.AddExperience(10);
  EXPECT_FLOAT_EQ(d.Experience, 100.0f);
  d.Experience = 3;
  d.AddExperience(-10);
  // Experience is capped at 100 but has no floor, so 3 - 10 stays at -7. Morale, below, is held at
  // both ends.
  EXPECT_FLOAT_EQ(d.Experience, -7.0f);

  d.Morale = 90;
  d.AddMorale(30);
  EXPECT_FLOAT_EQ(d.Morale, 100.0f);
  d.AddMorale(-130);
  EXPECT_FLOAT_EQ(d.Morale, 0.0f);
}

TEST_F(DivisionTest, CombatFactors) {
  Division d = Described(43, 1000, 0, 0);
  struct Case {
    float value, experience, entrenchment, morale;
  };
  // The experience values fit 0.4 + 0.02 * value, and the entrenchment values fit 1 + 0.006 *
  // value. Morale fits 1.2 - 0.25 / (value / 100 + 0.2) with a floor of 0.1: a value of 5 gives
  // 1.2 - 1 = 0.2, while 0 would give -0.05 and is raised to the floor.
  const Case cases[] = {
      {0, 0.4f, 1.0f, 0.1f}, {5, 0.5f, 1.03f, 0.2f}, {100, 2.4f, 1.6f, 1.2f - 0.25f / 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    d.Experience = d.Entrenchment = d.Morale = c.value;
    EXPECT_FLOAT_EQ(d.ExperienceFactor(), c.experience);
    EXPECT_FLOAT_EQ(d.EntrenchmentFactor(), c.entrenchment);
    EXPECT_NEAR(d.MoraleFactor(), c.morale, 1e-6f);
  }
  // The curve would give about 0.089 here, so the floor also applies to small morale above zero.
  d.Morale = 2.5f;
  EXPECT_FLOAT_EQ(d.MoraleFactor(), 0.1f);
}

TEST_F(DivisionTest, AttackValue) {
  Division none = Described(43, 0, 0, 0);
  EXPECT_FLOAT_EQ(none.GetAV(504), 0.0f);

  Division d = Described(55, 1000, 0, 10, Nations::US);
  d.Experience = 30;  // factor 1
  d.Morale = 100;
  const TerrainType* t = location.TerrainOrFallback();
  // Were both terrain factors 1, 1000 men would give 2000 and ten guns another 2000. There is no
  // tank term because the division has none, and its entrenchment of 0 would be a factor of 1 in
  // any case.
  const float v = 2.0f * 1000 * t->InfantryEffectiveness + 200.0f * 10 * t->GunEffectiveness;
  EXPECT_NEAR(d.GetAV(504), v * d.MoraleFactor() * Row(55)->GetEquipmentFactor(504), 1e-2f);
}

TEST_F(DivisionTest, Texts) {
  struct Case {
    float value;
    bool raw;
    std::string experience, morale;
  };
  // The band is chosen from the exact value, so 8 is still "Green" and 8.5 is already "Militia".
  // The number in brackets is cut, not rounded: 79.9 shows as 79.
  const Case cases[] = {
      {8, false, "Green", "Terrible"},
      {8.5f, false, "Militia", "Very low"},
      {45, false, "Hardened", "Low"},
      {79.9f, true, "Veteran (79)", "High (79)"},
      {80.5f, true, "Elite (80)", "Excellent (80)"},
      {20, true, "Militia (20)", "Very low (20)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Division::GetExperienceString(c.value, c.raw), c.experience);
    EXPECT_EQ(Division::GetMoraleString(c.value, c.raw), c.morale);
  }
}

TEST_F(DivisionTest, SeaRangeFollowsTheCampaign) {
  EXPECT_FLOAT_EQ(Row(10)->SeaMovementRadius(), 3500.0f);
  // The radius is read from this static at each call and not stored in the row, so a campaign can
  // change it after the dictionary has been built.
  Division::SEA_TRANSPORT_RANGE = 6000.0f;
  EXPECT_FLOAT_EQ(Row(10)->SeaMovementRadius(), 6000.0f);
  ResetAllStatics();
  EXPECT_FLOAT_EQ(Division::SEA_TRANSPORT_RANGE, 3500.0f);
}

}  // namespace
}  // namespace ironstrait
