// Squadrons: the aircraft-type draw under each filter with its caps and fall-backs, the
// names per nation, reinforcement and its experience dilution, labels, kills, and the same
// draws from the same seed.
#include "world/squadron.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/ship.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

// Gives the catalogue's own pointer, not a copy, so the tests compare types by identity. Row 0 is
// the placeholder the draw settles on when no type fits, which is why many tests first rule it
// out.
const AircraftType* Row(int i) { return AircraftDictionary::AcType[i]; }

// Googletest builds a new fixture for each test, so base, cls and ship start afresh, while the
// catalogues, the game date, the log switch and the random source are global and have to be put
// back by SetUp and TearDown. Member initialisers run before SetUp, so cls is copied before the
// statics are reset.
class SquadronTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    // Set after the reset, so that the tests counting log lines find logging on whatever state the
    // reset leaves behind.
    Log::Enabled = true;
  }
  // The script is global: values a test leaves unread would otherwise be handed to the first draws
  // of the next test.
  void TearDown() override { Random::ClearScript(); }

  // A ship of a made-up class, so each test says exactly what the class allows.
  Ship& Host(int shipClass, int fixedType, int size) {
    // The ship only points at cls, so changing these fields later also changes what an existing
    // host allows.
    cls.Class = shipClass;
    cls.AircraftType = fixedType;
    cls.MaxSquadronSize = size;
    // A second call destroys the ship made by the first, so a reference from an earlier Host call
    // must not be used after it. The given name and the non-negative experience keep the
    // constructor from drawing, so a host never uses up scripted values.
    ship = std::make_unique<Ship>(&cls, nullptr, "Test", 50.0f);
    return *ship;
  }
  // A described squadron that draws nothing.
  Squadron Described(int nation, const AircraftType* t, int strength, float experience) {
    // The experience is kept only when it is zero or more; for a negative or NaN value the
    // constructor works one out, as DescribedExperience shows. The squadron points at base and at
    // the type passed in, so both must outlive it.
    return Squadron("Test", &base, nation, t, strength, experience, true);
  }

  Location base = testing::LandLocation("Base", 50);
  WarshipType cls = *ShipDictionary::ShType[0];  // a copy whose fields each test sets
  // Declared after cls and therefore destroyed before it, so the ship never outlives the class it
  // points to.
  std::unique_ptr<Ship> ship;
};

// Checks properties of 60 seeded draws for each case instead of exact types, so new catalogue rows
// do not break it. Each case adds its own predicate to the rules common to all: right nation, in
// service, no transport, no prototype.
TEST_F(SquadronTest, DrawHonoursEveryFilter) {
  Location noField = testing::LandLocation("Atoll", 0);  // capacity 0: seaplanes only
  Location inland = testing::LandLocation("Inland", 50);
  inland.LandLocked = true;
  struct Case {
    const char* what;
    Location* where;
    int nation;
    bool canBeNaval;
    // A plain function pointer: the lambdas below convert to it only while they capture nothing.
    bool (*fits)(const AircraftType&);
  };
  const Case cases[] = {
      {"land base, land types only", &base, Nations::US, false,
       [](const AircraftType& t) { return t.Naval == AircraftType::LAND_BASED; }},
      {"naval types allowed", &base, Nations::JAPAN, true,
       [](const AircraftType& t) {
         // Allowing naval types does not open up every naval row: without a host ship, the
         // carrier-only, tender-only and special types stay out, and land-based and dual types
         // remain.
         return t.Naval != AircraftType::SPECIAL && t.Naval != AircraftType::CARRIER_BASED &&
                t.Naval != AircraftType::TENDER_BASED;
       }},
      {"no free capacity", &noField, Nations::US, true,
       [](const AircraftType& t) { return t.Seaplane; }},
      {"landlocked", &inland, Nations::JAPAN, true,
       [](const AircraftType& t) { return !t.Seaplane; }},
  };
  const int date = Utilities::DateInt(6, 1943);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reseeding for each case keeps its draws independent of the cases before it, so adding or
    // reordering cases changes no other result.
    Random::Seed(11);
    for (int i = 0; i < 60; ++i) {
      LogCapture log;
      Squadron s(c.where, c.nation, date, c.canBeNaval, false, 0.0f);
      // Fatal on purpose: on the placeholder the checks below would only describe row 0 and hide
      // the real failure, that nothing was found.
      ASSERT_NE(s.Type, Row(0));
      EXPECT_EQ(s.Type->Nationality, c.nation);
      EXPECT_LE(s.Type->IntroDate, date);
      // Service is a half-open span: a type can be drawn in its IntroDate month but no longer in
      // its OutroDate month.
      EXPECT_LT(date, s.Type->OutroDate);
      EXPECT_NE(s.Type->Class, AircraftType::TRANSPORT);
      EXPECT_FALSE(s.Type->Prototype);
      EXPECT_TRUE(c.fits(*s.Type)) << s.Type->Name;
      // A land squadron starts between 20 and 29; the carrier test expects the same band moved up
      // by 8, 28 to 37.
      EXPECT_GE(s.Experience, 20.0f);
      EXPECT_LE(s.Experience, 29.0f);
      EXPECT_EQ(s.Team, Nations::GetTeam(c.nation));
    }
  }
}

TEST_F(SquadronTest, CarrierRolesAndSize) {
  // AIRCRAFTTYPE_ANY leaves the type to the draw; a row number here would settle it, as in the
  // next test.
  Ship& carrier = Host(WarshipType::CARRIER, WarshipType::AIRCRAFTTYPE_ANY, 9);
  const int date = Utilities::DateInt(6, 1942);
  Random::Seed(5);
  for (int role : {Squadron::FIGHTER_SQUADRON, Squadron::ATTACKER_SQUADRON}) {
    SCOPED_TRACE(role);
    for (int i = 0; i < 30; ++i) {
      Squadron s(&base, Nations::US, date, &carrier, role, false, 0.0f);
      ASSERT_NE(s.Type, Row(0));
      EXPECT_TRUE(s.Type->Naval == AircraftType::CARRIER_BASED ||
                  s.Type->Naval == AircraftType::CARRIER_OR_LAND_BASED);
      // Comparing the two truth values tests both directions: the fighter role gives nothing but
      // fighters, and the attacker role never gives one.
      EXPECT_EQ(s.Type->Class == AircraftType::FIGHTER, role == Squadron::FIGHTER_SQUADRON);
      EXPECT_LE(s.Strength, 9);  // the host class's squadron size
      EXPECT_TRUE(s.Upgradeable);
      EXPECT_EQ(s.Carrier, &carrier);
      EXPECT_GE(s.Experience, 28.0f);  // carrier crews start 8 higher
      EXPECT_LE(s.Experience, 37.0f);
      // Only the first letter is fixed, since the rest of a US carrier name follows the type
      // drawn, such as VF, VT or VS.
      EXPECT_EQ(s.Name.substr(0, 1), "V");
    }
  }
}

// A host class that names a catalogue row bypasses the draw and its filters, so even date 0 finds
// a type. The name still follows the squadron's own nation, here Japan.
TEST_F(SquadronTest, FixedHostTypeWhateverNationAndDate) {
  Ship& cruiser = Host(WarshipType::CARRIER, 158, 4);  // OS2U-3 Kingfisher
  Squadron s(&base, Nations::JAPAN, 0, &cruiser, Squadron::FIGHTER_SQUADRON, false, 0.0f);
  EXPECT_EQ(s.Type, Row(158));
  // With the type set by the ship's class there is nothing to upgrade to; under AIRCRAFTTYPE_ANY
  // the same flag is true.
  EXPECT_FALSE(s.Upgradeable);
  EXPECT_NE(s.Name.find("Kōkūtai"), std::string::npos);  // a seaplane, named carrier-based
  EXPECT_LE(s.Strength, 4);
}

TEST_F(SquadronTest, NoFittingTypeLogsAndTakesThePlaceholder) {
  Ship& tanker = Host(WarshipType::SEAPLANE_TENDER + 1, WarshipType::AIRCRAFTTYPE_ANY, 6);
  {
    // The block ends this capture before the next one opens, so each counts only the message of
    // its own squadron.
    LogCapture log;
    Squadron s(&base, Nations::US, Utilities::DateInt(6, 1942), &tanker, Squadron::ANY_SQUADRON,
               false, 0.0f);
    EXPECT_EQ(s.Type, Row(0));
    EXPECT_EQ(log.CountPrefix("Error - no valid aircraft type found! Date=510, HostShip=" +
                              tanker.FullName() + ", SquadronType=0, Nationality=1, Location="),
              1);
  }
  LogCapture log;
  // No row belongs to nation 99, so the search must fail. The date of -12 appears as 0 in the
  // message, and a squadron without a host prints null.
  Squadron s(&base, 99, -12, false, false, 0.0f);
  EXPECT_EQ(s.Type, Row(0));
  EXPECT_EQ(log.Count("Error - no valid aircraft type found! Date=0, HostShip=null, "
                      "SquadronType=0, Nationality=99, Location=Base"),
            1);
  // Falling back to the placeholder still gives a usable squadron: its strength is drawn as usual
  // and is never zero.
  EXPECT_GE(s.Strength, 12);
  EXPECT_LE(s.Strength, 24);
}

TEST_F(SquadronTest, RarityDrawGivesUpOnTheFirstCandidate) {
  const int date = Utilities::DateInt(6, 1943);
  Random::Seed(1);
  Squadron reference(&base, Nations::US, date, false, false, 0.0f);
  // Every pick rolls 0, which nothing accepts.
  std::vector<double> rejects;
  // Each try takes two draws, first the candidate and then the roll against its rarity, so the
  // script holds one pair of zeros per try. Picking 0 always names the first candidate, which is
  // also the one taken when the tries run out.
  for (int i = 0; i < Squadron::RARITY_DRAW_TRIES; ++i) rejects.insert(rejects.end(), {0, 0});
  const AircraftType* first = nullptr;
  // Repeats the filters of the draw in catalogue order to find the expected candidate, so a change
  // to those filters must be made here too. An airfield exactly at the required level is enough in
  // this pass, unlike in the fallback pass tested next.
  for (const AircraftType* t : AircraftDictionary::AcType)
    if (t->Nationality == Nations::US && t->Naval == AircraftType::LAND_BASED && !t->Prototype &&
        t->IntroDate <= date && date < t->OutroDate && t->Class != AircraftType::TRANSPORT &&
        base.InfrastructureLevel >= t->RequiredBaseLevel) {
      first = t;
      break;
    }
  ASSERT_NE(first, nullptr);
  // Built before the script is set and starting on the placeholder, so the scripted values all go
  // to SetRandomType and a match with first must come from that call.
  Squadron s = Described(Nations::US, Row(0), 1, 0);
  Random::Script(rejects);
  LogCapture log;
  s.SetRandomType(date, nullptr, Squadron::ANY_SQUADRON, false, false);
  EXPECT_EQ(s.Type, first);
  // Running out of tries is not a failed search: candidates existed, so nothing is logged as an
  // error.
  EXPECT_EQ(log.CountPrefix("Error"), 0);
  // A pick whose roll beats the rarity is taken at once.
  Random::Script({0, first->Rarity + 1});
  s.SetRandomType(date, nullptr, Squadron::ANY_SQUADRON, false, false);
  EXPECT_EQ(s.Type, first);
}

// Two fields that differ only in level show the strict comparison. At 10 no row passes and the
// placeholder is logged; at 10.5 one does. Since it failed at 10, the row taken must need at least
// 10 and less than 10.5.
TEST_F(SquadronTest, FirstMatchPassNeedsInfrastructureAboveTheRequirement) {
  // Long after the war nothing is in service; the first row ever fielded is taken instead,
  // but only where the airfield is strictly better than the row needs.
  const int date = Utilities::DateInt(1, 2100);
  Location level10 = testing::LandLocation("Strip", 10);
  // Seaplanes can be drawn even where there is no airfield, so an open coast could yield a type
  // whatever the level.
  level10.LandLocked = true;  // and no seaplanes
  {
    LogCapture log;
    Squadron s(&level10, Nations::US, date, false, false, 0.0f);
    EXPECT_EQ(s.Type, Row(0));
    EXPECT_EQ(log.CountPrefix("Error - no valid aircraft type found!"), 1);
  }
  Location better = testing::LandLocation("Strip", 10.5f);
  better.LandLocked = true;
  Squadron s(&better, Nations::US, date, false, false, 0.0f);
  ASSERT_NE(s.Type, Row(0));
  EXPECT_EQ(s.Type->Nationality, Nations::US);
  EXPECT_FALSE(s.Type->Seaplane);
  EXPECT_LE(s.Type->OutroDate, date);  // long out of service, yet taken here
  EXPECT_LT(s.Type->RequiredBaseLevel, 10.5f);
}

TEST_F(SquadronTest, NamesByNationTypeAndBasing) {
  // Builds a type from just the fields that naming depends on. The default bomb load of 100 lies
  // below the limit that the seaplane rows test: 499 gives VMO and 500 gives VP.
  auto type = [](int cls, int naval, bool seaplane, float bombs = 100) {
    AircraftType t;
    t.Class = cls;
    t.Naval = naval;
    t.Seaplane = seaplane;
    t.BombLoad = bombs;
    return t;
  };
  using A = AircraftType;
  // The draws are listed in the order the naming takes them. Most nations use one before the
  // number; Australia, Mexico, Canada and France use the number alone. US dive bombers draw again
  // for the prefix: aboard a carrier 29 gives VS and 30 gives VB, while ashore 9 gives VMS, and 10
  // leads to a fourth draw where 9 gives VMSB and 10 gives VMB.
  struct Case {
    int nation;
    AircraftType t;
    bool carrier;
    int date;
    std::vector<double> draws;
    std::string name;
  };
  // Neighbouring months on either side of a change: the US land fighter suffix is PS in December
  // 1941 and FS from January 1942.
  const int dec41 = Utilities::DateInt(12, 1941), jan42 = Utilities::DateInt(1, 1942);
  const Case cases[] = {
      {Nations::JAPAN,
       type(A::FIGHTER, A::CARRIER_OR_LAND_BASED, false),
       false,
       0,
       {1, 7},
       "7th Kōkūtai"},
      {Nations::JAPAN, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {1, 7}, "7th Sentai"},
      {Nations::JAPAN, type(A::RECON, A::LAND_BASED, true), false, 0, {1, 2}, "2nd Kōkūtai"},
      {Nations::MANCHUKUO, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {1, 3}, "3rd Hikotai"},
      {Nations::US, type(A::FIGHTER, A::LAND_BASED, false), false, dec41, {1, 8}, "8th PS"},
      {Nations::US, type(A::FIGHTER, A::LAND_BASED, false), false, jan42, {1, 8}, "8th FS"},
      {Nations::US,
       type(A::FIGHTER, A::CARRIER_OR_LAND_BASED, false),
       false,
       0,
       {1, 214},
       "VMF-214"},
      {Nations::US, type(A::FIGHTER, A::CARRIER_BASED, false), true, 0, {1, 3}, "VF-3"},
      {Nations::PHILIPPINES, type(A::RECON, A::TENDER_BASED, true), true, 0, {1, 41}, "VP-41"},
      {Nations::US, type(A::TORPEDO_BOMBER, A::CARRIER_BASED, false), true, 0, {1, 8}, "VT-8"},
      {Nations::US, type(A::RECON, A::CARRIER_BASED, false), true, 0, {1, 1}, "VO-1"},
      {Nations::US, type(A::DIVE_BOMBER, A::CARRIER_BASED, false), true, 0, {1, 5, 29}, "VS-5"},
      {Nations::US, type(A::DIVE_BOMBER, A::CARRIER_BASED, false), true, 0, {1, 6, 30}, "VB-6"},
      {Nations::US, type(A::TORPEDO_BOMBER, A::LAND_BASED, false), false, 0, {1, 9}, "VMBT-9"},
      {Nations::US, type(A::RECON, A::LAND_BASED, true, 499), false, 0, {1, 2}, "VMO-2"},
      {Nations::US, type(A::RECON, A::LAND_BASED, true, 500), false, 0, {1, 2}, "VP-2"},
      {Nations::US, type(A::RECON, A::LAND_BASED, false), false, 0, {1, 2}, "VPB-2"},
      {Nations::US,
       type(A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, false),
       false,
       0,
       {1, 2, 9},
       "VMS-2"},
      {Nations::US,
       type(A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, false),
       false,
       0,
       {1, 2, 10, 9},
       "VMSB-2"},
      {Nations::US,
       type(A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, false),
       false,
       0,
       {1, 2, 10, 10},
       "VMB-2"},
      {Nations::US, type(A::LEVEL_BOMBER, A::LAND_BASED, false), false, 0, {1, 19}, "19th BS"},
      {Nations::BRITAIN,
       type(A::FIGHTER, A::CARRIER_BASED, false),
       true,
       0,
       {1, 800},
       "800 Naval Air Squadron"},
      {Nations::BRITAIN,
       type(A::FIGHTER, A::LAND_BASED, false),
       false,
       0,
       {1, 898},
       "299 Squadron"},  // the land range ends at 299
      {Nations::AUSTRALIA, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {75}, "75 Squadron"},
      {Nations::MEXICO, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {201}, "Escuadrón 89"},
      {Nations::DUTCH, type(A::RECON, A::TENDER_BASED, true), false, 0, {1, 2}, "GVT-2"},
      {Nations::DUTCH, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {1, 2}, "VkA-2"},
      {Nations::NEW_ZEALAND,
       type(A::FIGHTER, A::LAND_BASED, false),
       false,
       0,
       {1, 14},
       "14 Squadron"},
      {Nations::REPUBLIC_OF_CHINA,
       type(A::FIGHTER, A::LAND_BASED, false),
       false,
       0,
       {1, 4},
       "4th Squadron"},
      {Nations::THAILAND,
       type(A::FIGHTER, A::LAND_BASED, false),
       false,
       0,
       {1, 16},
       "Foong Bin 16"},
      {Nations::USSR,
       type(A::FIGHTER, A::LAND_BASED, false),
       false,
       0,
       {1, 22},
       "22nd Fighter Aviation Regiment"},
      {Nations::USSR,
       type(A::FIGHTER_BOMBER, A::LAND_BASED, false),
       false,
       0,
       {1, 3},
       "3rd Assault Aviation Regiment"},
      {Nations::USSR,
       type(A::LEVEL_BOMBER, A::LAND_BASED, false),
       false,
       0,
       {1, 11},
       "11th Bomber Aviation Regiment"},
      {Nations::CANADA, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {111}, "89 Squadron"},
      {Nations::FRANCE, type(A::FIGHTER, A::LAND_BASED, false), false, 0, {5}, "5 Squadron"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Naming reads the global game date, not a parameter, so it must be set before SetRandomName
    // runs.
    GameLogic::DateStatic = c.date;
    Squadron s = Described(c.nation, Row(0), 1, 0);
    Random::Script(c.draws);
    // The type is passed in and need not be the squadron's own: s stays on the placeholder while
    // its name follows c.t.
    s.SetRandomName(&c.t, c.carrier);
    EXPECT_EQ(s.Name, c.name);
    // Catches a path that takes fewer draws than listed, which could still give the right name but
    // would shift every later draw of a seeded game.
    EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  }
}

// The new experience is 22 + a x (old - 22), where a is the old strength over the mean of old and
// new strength. Going from 10 to 20 gives a = 10 / 15, so 70 falls to 54. Going from 20 to 25
// gives a = 20 / 22.5.
TEST_F(SquadronTest, ReinforceAndDilution) {
  struct Case {
    const char* what;
    int strength;
    float experience;
    int industry;
    int added;
    float after;
  };
  // Base size 10, draw f = 1; the placeholder type holds 25.
  const Case cases[] = {
      {"half empty gains 10", 10, 70, 7000, 10, 70 * (2.0f / 3) + 22.0f / 3},
      {"full gains nothing", 25, 70, 7000, 0, 70},
      {"room caps the gain", 20, 70, 7000, 5, 70 * (20 / 22.5f) + (1 - 20 / 22.5f) * 22},
      // a = 30 / 27.5: the cut moves the experience away from 22, to 74.36.
      {"above the limit is cut back and diluted backwards", 30, 70, 7000, -5, 74.363636f},
      {"cut back at full experience stays within 100", 30, 100, 7000, -5, 100},
      {"negative industry builds nothing", 10, 70, -7000, 0, 70},
      {"empty and gaining nothing", 0, 70, 0, 0, 70},
      {"empty, all new crews", 0, 70, 7000, 10, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Squadron s = Described(Nations::US, Row(0), c.strength, c.experience);
    Random::Script({1});
    // The result is the signed change in strength, so a squadron above its limit reports a
    // negative number: 30 cut to 25 returns -5.
    EXPECT_EQ(s.Reinforce(10, c.industry, 2.0f), c.added);
    EXPECT_EQ(s.Strength, c.strength + c.added);
    // An empty squadron that gains nothing has a mean strength of 0, and dividing by it would give
    // NaN; its experience must stay as it was.
    EXPECT_FALSE(std::isnan(s.Experience));
    EXPECT_NEAR(s.Experience, c.after, 1e-4f);
  }
  // Aboard a ship the host class limits the size.
  Squadron embarked = Described(Nations::US, Row(0), 5, 30);
  // The smaller limit wins: the class allows 8, so a squadron of 5 gains only 3, although industry
  // offers 10 and the type holds 25.
  embarked.Carrier = &Host(WarshipType::CARRIER, WarshipType::AIRCRAFTTYPE_ANY, 8);
  Random::Script({1});
  EXPECT_EQ(embarked.Reinforce(10, 7000, 2.0f), 3);
}

TEST_F(SquadronTest, DescribedExperience) {
  EXPECT_FLOAT_EQ(Described(Nations::US, Row(7), 10, 42).Experience, 42.0f);
  EXPECT_FLOAT_EQ(Described(Nations::US, Row(7), 10, -1).Experience, 25.0f);  // no game date
  // NaN fails every comparison, so a simple test for less than zero would let it through and spoil
  // all later experience sums.
  EXPECT_FLOAT_EQ(Described(Nations::US, Row(7), 10, std::nanf("")).Experience, 25.0f);
  GameLogic::DateStatic = 504;
  // Once a game date is set the flat 25 no longer applies and the value depends on draws; two
  // zeros give 27 here.
  Random::Script({0, 0});
  EXPECT_FLOAT_EQ(Described(Nations::US, Row(7), 10, -1).Experience, 27.0f);
}

// The upper limit of a label's band belongs to that band: 45 is Trained and 45.5 already Hardened,
// 80 is Veteran and 81 Elite. Values are not rounded down first, or 8.9 would be Green like 8.
TEST_F(SquadronTest, ExperienceLabelsModifiersAndKills) {
  EXPECT_EQ(Squadron::GetExperienceString(80, true), "Veteran (80)");
  EXPECT_EQ(Squadron::GetExperienceString(8.9f, false), "Inexperienced");
  EXPECT_EQ(Squadron::GetExperienceString(8, true), "Green (8)");
  EXPECT_EQ(Squadron::GetExperienceString(45, false), "Trained");
  EXPECT_EQ(Squadron::GetExperienceString(45.5f, false), "Hardened");
  EXPECT_EQ(Squadron::GetExperienceString(81, false), "Elite");

  Squadron s = Described(Nations::US, Row(7), 10, 80);
  s.AddExperience(30);
  EXPECT_FLOAT_EQ(s.Experience, 100.0f);
  EXPECT_FLOAT_EQ(s.GetExperienceModifier(), 1.4f);
  s.Experience = 20;
  s.AddExperience(-50);
  EXPECT_FLOAT_EQ(s.Experience, 0.0f);
  EXPECT_FLOAT_EQ(s.GetExperienceModifier(), 0.9f);
  // The last 10 is the squadron's strength. Experience is 0 at this point and its modifier 0.9,
  // yet the product holds no such factor: AAStrength is the raw figure.
  EXPECT_FLOAT_EQ(s.AAStrength(), (10 * Row(7)->Armament + Row(7)->Maneuverability) * 10);

  AircraftType bomber;
  bomber.Class = AircraftType::LEVEL_BOMBER;
  s.AddKill(bomber);
  s.AddKill(bomber);
  // A copy, because setting Class on the catalogue row itself would change that class for
  // everything else that reads it.
  WarshipType carrier = *ShipDictionary::ShType[0];
  carrier.Class = WarshipType::CARRIER;
  s.AddKill(carrier);
  // Aircraft and ships are counted apart: the carrier added above does not raise TotalKills.
  EXPECT_EQ(s.TotalKills, 2);
  EXPECT_EQ(s.TypeKills[AircraftType::LEVEL_BOMBER], 2);
  EXPECT_EQ(s.TotalShipKills, 1);
  EXPECT_EQ(s.ShipKills[WarshipType::CARRIER], 1);

  EXPECT_FALSE(s.InTaskForce(nullptr));
}

// A higher ceiling means less flak, and level bombers get half the fighter's figure: at 10000 it
// is 0.75 against 1.5, and in the high rows 0.25 against 0.5.
TEST_F(SquadronTest, FlakExposureByCeiling) {
  struct Case {
    int cls;
    float ceiling;
    float flak;
  };
  const Case cases[] = {{AircraftType::FIGHTER, 15000, 0.5f},
                        {AircraftType::FIGHTER, 10000, 1.5f},
                        {AircraftType::LEVEL_BOMBER, 16000, 0.25f},
                        {AircraftType::LEVEL_BOMBER, 10000, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ceiling);
    AircraftType t;
    t.Name = "Test";
    t.Class = c.cls;
    t.MaxAltitude = c.ceiling;
    // The squadron keeps a pointer to the local type, so t is declared first and outlives it.
    Squadron s = Described(Nations::US, &t, 10, 50);
    LogCapture log;
    EXPECT_FLOAT_EQ(s.GetFlakModifier(), c.flak);
    EXPECT_EQ(log.CountPrefix("FlakModifier for Test is "), 1);
  }
}

// The same seed gives the same divisions and squadrons, draw for draw.
TEST_F(SquadronTest, SameSeedSameDraws) {
  GameLogic::DateStatic = Utilities::DateInt(3, 1943);
  auto run = [&] {
    // Seeding inside the lambda gives both runs the same starting state. Divisions and squadrons
    // draw from one stream, so an extra draw in either shifts everything built after it.
    Random::Seed(1942);
    std::vector<std::string> out;
    for (int nation : {Nations::JAPAN, Nations::US, Nations::BRITAIN, Nations::AUSTRALIA}) {
      Division d(&base, nation, -1.0f);
      out.push_back(d.Name + "|" + d.Type->Name + "|" + std::to_string(d.Strength) + "|" +
                    std::to_string(d.Entrenchment));
      Squadron s(&base, nation, GameLogic::DateStatic, true, false, 0.0f);
      out.push_back(s.Name + "|" + s.Type->Name + "|" + std::to_string(s.Strength) + "|" +
                    std::to_string(s.Experience));
    }
    return out;
  };
  const auto first = run();
  // Four nations with a division and a squadron each make 8 entries; without this check two empty
  // lists would also compare equal.
  EXPECT_EQ(first.size(), 8u);
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace ironstrait
