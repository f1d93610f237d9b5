// A campaign's settings from its key file: what the file leaves out keeps the defaults,
// every field is read into its place, objectives become the map's places, and a bad value
// (wrong type, out of range, wrong length, unknown field or place) rejects the whole
// object with a message naming the file and the field, changing nothing.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/fixture_map.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

// The map pointer may be null here because the object names no objectives. The same call with an
// objective list is refused, as the last test of this group shows.
TEST(CampaignSettings, AnEmptyObjectKeepsTheDefaults) {
  VictoryCondition v;
  ASSERT_TRUE(ReadVictoryCondition(Json::object(), "k.json", nullptr, v).Ok);
  EXPECT_EQ(v.AxisOptionalsRequired, 1);
  EXPECT_EQ(v.VictoryTimeout, -1);
  EXPECT_EQ(v.TimeoutTeam, Teams::AXIS);
  EXPECT_EQ(v.AlliedIndustry, 500);
  EXPECT_EQ(v.StartMonth, 12);
  EXPECT_EQ(v.StartYear, 1941);
  EXPECT_EQ(v.TimeIncrement, 2);
  EXPECT_FLOAT_EQ(v.AircraftRangeFactor, 0.65f);
  EXPECT_FLOAT_EQ(v.NavalMovementRange, 6000.0f);
  // The extra parentheses around the braced value are needed: the preprocessor splits macro
  // arguments at commas inside braces and would hand EXPECT_EQ too many of them.
  EXPECT_EQ(v.DefaultCameraPosition, (Vector3{-1, 0, -5}));
  EXPECT_EQ(v.AIAggression, (std::array<float, 2>{100, 100}));
  // Team numbers are 0 for AXIS and 1 for ALLIED, so -1 names neither side. A file may state it
  // too, since the accepted range is -1..1.
  EXPECT_EQ(v.SurpriseAttack, -1);
  EXPECT_TRUE(v.RandomizedReinforcements);
  EXPECT_FALSE(v.NuclearWeapons);
  EXPECT_EQ(v.PlayerTeam, Teams::ALLIED);
  EXPECT_EQ(v.Diplomacy[Nations::USSR], Nations::DIPLOMACY_NEUTRAL);
  EXPECT_EQ(v.TeamNames, (std::array<int, 2>{-1, -1}));
}

TEST(CampaignSettings, ReadsEveryFieldAndFindsTheObjectivesOnTheMap) {
  FixtureMap map;
  map.Add("Rangoon", 0, 0);
  map.Add("Mandalay", 0, 600);
  map.Add("Bangkok", 600, 0);
  map.Initialise();
  Json diplomacy = Json::array();
  // The list is indexed by nation number and needs one entry per nation, hence the loop. The
  // checks below expect 0 back as DIPLOMACY_NEUTRAL for the USSR and 1 as DIPLOMACY_AT_WAR for
  // Japan.
  for (int n = 0; n < Nations::NATION_COUNT; ++n) diplomacy.push_back(n == Nations::USSR ? 0 : 1);
  // AxisTerritoryVictory and AlliedIndustry are absent while the same setting of the other side is
  // present. The checks can then tell a default that stayed from a value that was written into the
  // wrong side's field: 340 must reach AxisIndustry and leave AlliedIndustry at 500.
  const Json j = {{"AxisMandatory", {"Rangoon", "Mandalay"}},
                  {"AxisOptional", {"Bangkok"}},
                  {"AxisOptionalsRequired", 0},
                  {"AlliedMandatory", {"Bangkok"}},
                  {"AlliedOptional", Json::array()},
                  {"AlliedOptionalsRequired", 0},
                  {"VictoryTimeout", 511},
                  {"TimeoutTeam", 1},
                  {"AlliedTerritoryVictory", false},
                  {"AxisIndustry", 340},
                  {"StartMonth", 1},
                  {"StartYear", 1942},
                  {"StartOffsetDays", 20},
                  {"TimeIncrement", 3},
                  {"DisplayTimeIncrement", 4},
                  {"AircraftRangeFactor", 0.5},
                  {"NavalMovementRange", 3000},
                  {"DefaultCameraPosition", {-8.5, 3, -5}},
                  {"AIAggression", {140, 80}},
                  {"SurpriseAttack", 0},
                  {"AllowNavalMoves", {true, false}},
                  {"NuclearWeapons", true},
                  {"Diplomacy", diplomacy},
                  {"TeamNames", {0, -1}}};
  VictoryCondition v;
  const VictoryReadResult r = ReadVictoryCondition(j, "Burma2.json", map.lman, v);
  ASSERT_TRUE(r.Ok) << r.Error;
  // The size is asserted rather than expected because the next two lines index the vector. The
  // entries keep the order of the file and are the map's own Location pointers, not copies.
  ASSERT_EQ(v.AxisMandatory.size(), 2u);
  EXPECT_EQ(v.AxisMandatory[0], map["Rangoon"]);
  EXPECT_EQ(v.AxisMandatory[1], map["Mandalay"]);
  EXPECT_EQ(v.AxisOptional, std::vector<Location*>{map["Bangkok"]});
  EXPECT_EQ(v.AlliedMandatory, std::vector<Location*>{map["Bangkok"]});
  EXPECT_TRUE(v.AlliedOptional.empty());
  EXPECT_EQ(v.AxisOptionalsRequired, 0);
  EXPECT_EQ(v.VictoryTimeout, 511);
  EXPECT_EQ(v.TimeoutTeam, Teams::ALLIED);
  EXPECT_FALSE(v.AlliedTerritoryVictory);
  EXPECT_TRUE(v.AxisTerritoryVictory);
  EXPECT_EQ(v.AxisIndustry, 340);
  EXPECT_EQ(v.AlliedIndustry, 500);  // left out, so unchanged
  EXPECT_EQ(v.StartMonth, 1);
  EXPECT_EQ(v.StartOffsetDays, 20);
  EXPECT_EQ(v.TimeIncrement, 3);
  EXPECT_EQ(v.DisplayTimeIncrement, 4);
  EXPECT_FLOAT_EQ(v.AircraftRangeFactor, 0.5f);
  EXPECT_FLOAT_EQ(v.NavalMovementRange, 3000.0f);
  EXPECT_EQ(v.DefaultCameraPosition, (Vector3{-8.5f, 3, -5}));
  EXPECT_EQ(v.AIAggression, (std::array<float, 2>{140, 80}));
  EXPECT_EQ(v.SurpriseAttack, Teams::AXIS);
  EXPECT_EQ(v.AllowNavalMoves, (std::array<bool, 2>{true, false}));
  EXPECT_TRUE(v.NuclearWeapons);
  EXPECT_EQ(v.Diplomacy[Nations::JAPAN], Nations::DIPLOMACY_AT_WAR);
  EXPECT_EQ(v.Diplomacy[Nations::USSR], Nations::DIPLOMACY_NEUTRAL);
  // The entries are nation numbers: 0 comes back as Japan, and -1 is the same value the default
  // holds.
  EXPECT_EQ(v.TeamNames, (std::array<int, 2>{Nations::JAPAN, -1}));
}

TEST(CampaignSettings, ABadValueRejectsTheWholeObjectNamingFileAndField) {
  FixtureMap map;
  map.Add("Rangoon", 0, 0);
  map.Initialise();
  // Each entry is a valid value and the list is one short of the 27 that are required, so its
  // length is the one thing that can be refused.
  Json shortDiplomacy = Json::array();
  for (int n = 0; n < 26; ++n) shortDiplomacy.push_back(0);
  // One bad setting: its key, its value, and a piece of text that must appear somewhere in the
  // message.
  struct Case {
    const char* field;
    Json value;
    const char* why;
  };
  // A range without an upper limit is written with an open end, as in "0..". The value 6.5 lies
  // within 1..12 but is still refused, and the text "1942" is not converted to a number. The rows
  // for -0.1 and 1e9 leave the number out of the expected text, so they do not depend on how a
  // float is printed. The misspelt key in the last row must be refused, because ignoring it would
  // silently leave the default timeout in force.
  const Case cases[] = {
      {"StartMonth", 13, "13 is out of range 1..12"},
      {"StartMonth", 0, "0 is out of range 1..12"},
      {"StartMonth", 6.5, "must be a whole number"},
      {"StartYear", "1942", "must be a whole number"},
      {"TimeIncrement", 0, "0 is out of range 1..366"},
      {"DisplayTimeIncrement", -2, "-2 is out of range 1..366"},
      {"StartOffsetDays", 400, "400 is out of range 0..366"},
      {"TimeoutTeam", 2, "2 is out of range 0..1"},
      {"SurpriseAttack", -2, "-2 is out of range -1..1"},
      {"VictoryTimeout", -5, "-5 is out of range -1.."},
      {"AlliedIndustry", -1, "-1 is out of range 0.."},
      {"AircraftRangeFactor", "0.65", "must be a number"},
      {"AircraftRangeFactor", -0.1, "is out of range 0..10"},
      {"NavalMovementRange", 1e9, "is out of range 0..100000"},
      {"Naval", 1, "must be true or false"},
      {"AIAggression", {100}, "must hold 2 entries, not 1"},
      {"AIAggression", {100, 2000}, "2000 is out of range 0..1000"},
      {"AllowNavalMoves", {true, "yes"}, "must be true or false"},
      {"DefaultCameraPosition", {1, 2}, "must hold 3 entries, not 2"},
      {"Diplomacy", shortDiplomacy, "must hold 27 entries, not 26"},
      {"TeamNames", {0, 27}, "27 is out of range -2..26"},
      {"AxisMandatory", "Rangoon", "must be a list of place names"},
      {"AxisMandatory", {"Rangoon", 3}, "must be a list of place names"},
      {"AlliedOptional", {"Rangoon", "Atlantis"}, "\"Atlantis\" is no place of this map"},
      {"VictoryTimout", 511, "is not a setting of a campaign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    VictoryCondition v;
    // This mark differs from the 340 in the object, so a reader that stores fields as it goes and
    // stops at the bad one is caught by the last check of the loop.
    v.AxisIndustry = 123;
    const Json j = {{"AxisIndustry", 340}, {c.field, c.value}};
    LogCapture log;
    const VictoryReadResult r = ReadVictoryCondition(j, "data/maps/Burma2.json", map.lman, v);
    EXPECT_FALSE(r.Ok);
    // Calling rfind with position 0 is a "starts with" test: it can match at the very start or not
    // at all. The path must appear as it was passed in, with its directories.
    EXPECT_EQ(r.Error.rfind(
                  std::string("data/maps/Burma2.json: victory: field \"") + c.field + "\": ", 0),
              0u)
        << r.Error;
    EXPECT_NE(r.Error.find(c.why), std::string::npos) << r.Error;
    EXPECT_EQ(v.AxisIndustry, 123);  // the good field before the bad one is not applied either
  }
}

TEST(CampaignSettings, RejectsAnythingButAnObject) {
  VictoryCondition v;
  // An empty array has no field that could be wrong, so the refusal rests on the type alone. The
  // message therefore has no field part and can be compared whole.
  const VictoryReadResult r = ReadVictoryCondition(Json::array(), "k.json", nullptr, v);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Error, "k.json: victory: must be an object");
}

// Objectives need the map to look them up in; without one they cannot be found.
TEST(CampaignSettings, ObjectivesWithoutAMapAreRejected) {
  VictoryCondition v;
  const VictoryReadResult r =
      ReadVictoryCondition(Json{{"AxisMandatory", {"Rangoon"}}}, "k.json", nullptr, v);
  EXPECT_FALSE(r.Ok);
  // A null map gives the same message as an unknown name, so the reader has to test the pointer
  // before it looks the place up.
  EXPECT_NE(r.Error.find("\"Rangoon\" is no place of this map"), std::string::npos);
}

}  // namespace
}  // namespace ironstrait
