// The per-nation rules: equipment by nation and month, recovery and casualty factors, where
// the historical AI may go, new aircrews, paratroop transports and which orders start wars.
#include <gtest/gtest.h>

#include "engine/order.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

// Table-driven checks of the lookups in Nations: most tests list their cases as rows and loop over
// them, with SCOPED_TRACE naming the failing row, so a changed rule usually means one changed row.
// The lookups take nation numbers, months, regions or orders as plain integers, so several tables
// also hold numbers that belong to no nation and pin the fallback answer. Only the pilot test
// scripts the shared Random generator, and it resets the statics before doing so.
TEST(NationRules, EquipmentFactorByNationAndMonth) {
  struct Case {
    int nation;
    int date;
    float factor;
  };
  // For the US the factor depends on the month: 1.1 at 400, 481 and even -5, 1.18539 at 504 and
  // 1.35 at 600. Germany stays at 1.3 for every month listed. Number 99 still gets 1.1 at 600,
  // while NONE gets 1.0 at 481.
  const Case cases[] = {
      {Nations::US, 504, 1.18539f},
      {Nations::BRITAIN, 504, 1.20123f},
      {Nations::MANCHUKUO, 504, 1.03416f},
      {Nations::US, 481, 1.1f},
      {Nations::US, 600, 1.35f},
      {Nations::US, 400, 1.1f},
      {Nations::US, -5, 1.1f},
      {Nations::JAPAN, 548, 1.1995f},
      {Nations::JAPAN, 549, 1.2f},
      {Nations::USSR, 549, 1.25f},
      {Nations::GERMANY, 0, 1.3f},
      {Nations::GERMANY, 504, 1.3f},
      {Nations::GERMANY, 9999, 1.3f},
      {Nations::MEXICO, 600, 1.2f},
      {Nations::REPUBLIC_OF_CHINA, 600, 1.1f},
      {99, 600, 1.1f},
      {Nations::NONE, 481, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "nation " << c.nation << " date " << c.date);
    // The expected factors are rounded to five decimals, which can be off by 5e-6. EXPECT_FLOAT_EQ
    // tolerates only about 5e-7 near 1.2 and would reject them.
    EXPECT_NEAR(Nations::EquipmentFactor(c.nation, c.date), c.factor, 1e-5f);
  }
}

TEST(NationRules, RecoveryCasualtiesAndStartDates) {
  struct Case {
    int nation;
    float rate;
    float casualty;
    int start;
  };
  // The three values vary independently: RGC shares the 1.5 casualty factor of the other two
  // Chinese nations, but recovers at 0.9 instead of 4.0 and starts at 504 instead of 451. The last
  // row shows that a negative number gets 1.0, 1.0 and 504.
  const Case cases[] = {
      {Nations::JAPAN, 1.6f, 1.35f, 451},
      {Nations::US, 1.3f, 1.0f, 504},
      {Nations::BRITAIN, 0.95f, 1.0f, 504},
      {Nations::REPUBLIC_OF_CHINA, 4.0f, 1.5f, 451},
      {Nations::COMMUNIST_CHINA, 4.0f, 1.5f, 451},
      {Nations::CANADA, 0.7f, 1.0f, 504},
      {Nations::MANCHUKUO, 1.1f, 1.35f, 451},
      {Nations::MONGOLIA, 0.9f, 1.0f, 548},
      {Nations::USSR, 1.0f, 1.0f, 548},
      {Nations::RGC, 0.9f, 1.5f, 504},
      {Nations::GERMANY, 1.0f, 1.0f, 477},
      {Nations::PETA, 1.0f, 1.0f, 526},
      {Nations::MEXICO, 1.0f, 1.0f, 511},
      {-7, 1.0f, 1.0f, 504},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    EXPECT_FLOAT_EQ(Nations::ReinforcementRate(c.nation), c.rate);
    EXPECT_FLOAT_EQ(Nations::CasualtyModifier(c.nation), c.casualty);
    EXPECT_EQ(Nations::CampaignStartDate(c.nation), c.start);
  }
}

TEST(NationRules, AllowedRegionsAndLocations) {
  EXPECT_EQ(Nations::AllowedRegions(Nations::US).size(), 10u);
  // The first entry is pinned as well as the size, so reordering the US list fails here even when
  // its members stay the same.
  EXPECT_EQ(Nations::AllowedRegions(Nations::US).front(), Location::REGION_PHILIPPINES);
  EXPECT_EQ(Nations::AllowedRegions(Nations::JAPAN), std::vector<int>{Location::REGION_ANY});

  struct Case {
    int nation;
    int region;
    bool allowed;
  };
  // Japan's list holds only REGION_ANY, which must admit places as far apart as India and the
  // Aleutians. The other nations are held to their own regions: the USSR may enter Manchuria and
  // Japan, but not China.
  const Case cases[] = {
      {Nations::JAPAN, Location::REGION_INDIA, true},
      {Nations::JAPAN, Location::REGION_ALEUTIANS, true},
      {Nations::PHILIPPINES, Location::REGION_PHILIPPINES, true},
      {Nations::PHILIPPINES, Location::REGION_JAPAN, false},
      {Nations::USSR, Location::REGION_MANCHURIA, true},
      {Nations::USSR, Location::REGION_JAPAN, true},
      {Nations::USSR, Location::REGION_CHINA, false},
      {Nations::DUTCH, Location::REGION_AUSTRALIA, true},
      {Nations::DUTCH, Location::REGION_MALAYA, false},
      {Nations::CANADA, Location::REGION_BURMA, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "nation " << c.nation << " region " << c.region);
    Location l;
    // Only the region is set; the other fields keep their defaults, so rows of one nation differ
    // in nothing else.
    l.Region = c.region;
    EXPECT_EQ(Nations::AllowedInLocation(c.nation, l), c.allowed);
  }
}

TEST(NationRules, ParadropTransportByTeam) {
  struct Case {
    int nation;
    int row;
  };
  // Coalition codes are accepted as well as nations. CoalitionCode(4) is 104, an Axis code, and
  // gets row 166 like Japan and Manchukuo; codes 100 and 103 are Allied and get row 164.
  const Case cases[] = {{Nations::US, 164},
                        {Nations::JAPAN, 166},
                        {Nations::CoalitionCode(4), 166},
                        {Nations::CoalitionCode(0), 164},
                        {Nations::CoalitionCode(3), 164},
                        {Nations::MANCHUKUO, 166}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    const AircraftType* t = Nations::ParadropAircraft(c.nation, 504);
    // A fatal assertion, because the next line dereferences the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->DictionaryIndex, c.row);
  }
  EXPECT_EQ(Nations::ParadropAircraft(Nations::US, 504)->Name, "C-47 Skytrain");
  EXPECT_EQ(Nations::ParadropAircraft(Nations::JAPAN, 504)->Name, "L3Y Tina");
}

TEST(NationRules, PilotStartingExperienceBands) {
  ResetAllStatics();
  // a = -2 with a roll below 30, and a = 2 with a roll of 30.
  Random::Script({-2, 29, 2, 30});
  // Each call uses two scripted draws, so this one takes -2 and 29 and the next takes 2 and 30. An
  // extra draw inside the method would shift the pairs.
  EXPECT_EQ(Nations::GetPilotStartingExperience(Nations::US, 504), 25);
  EXPECT_EQ(Nations::GetPilotStartingExperience(Nations::US, 504), 24);
  // The script is dropped before seeding so that the loop below runs on generated numbers. The
  // fixed seed makes a failure repeatable.
  Random::ClearScript();
  Random::Seed(7);
  for (int i = 0; i < 500; ++i) {
    const int e = Nations::GetPilotStartingExperience(Nations::JAPAN, 451);
    // Both ends of the band, 20 and 29, are allowed. The fatal form stops at the first bad value
    // instead of reporting up to 500.
    ASSERT_GE(e, 20);
    ASSERT_LE(e, 29);
  }
}

TEST(NationRules, DiplomacyAfterOrder) {
  Location enemyHeld;  // held by the Axis
  enemyHeld.Team = Teams::AXIS;
  Location alliedHeld;
  alliedHeld.Team = Teams::ALLIED;
  Location ocean;
  ocean.Team = Teams::AXIS;
  // Shares its team with enemyHeld, so the two places differ only in this flag.
  ocean.Ocean = true;
  constexpr int W = Nations::DIPLOMACY_AT_WAR;
  constexpr int N = Nations::DIPLOMACY_NEUTRAL;

  // The US (Allied) orders into an Axis-held place: against a nation of its own team
  // (Britain, occupied) and of the other team (Thailand).
  struct Case {
    int order;
    int ownTeamTarget;
    int otherTeamTarget;
  };
  // The two target columns are independent. Rebasing and moving by sea bring only the own-team
  // target to war, laying mines and midget submarine attacks only the other-team one, and nuclear
  // and merchant strikes neither. Order numbers 0 and 999 leave both neutral.
  const Case cases[] = {
      {Order::ORDER_MOVE_GROUND, W, W},
      {Order::ORDER_PARADROP, W, W},
      {Order::ORDER_MOVE_SEATRANSPORT, W, W},
      {Order::ORDER_REBASE, W, N},
      {Order::ORDER_CAP, W, W},
      {Order::ORDER_STRIKE, W, W},
      {Order::ORDER_NAVALSTRIKE, W, W},
      {Order::ORDER_KAMIKAZE, W, W},
      {Order::ORDER_NUCLEARSTRIKE, N, N},
      {Order::ORDER_RECON, W, W},
      {Order::ORDER_STRATEGICBOMBING, W, W},
      {Order::ORDER_MERCHANTSTRIKE, N, N},
      {Order::ORDER_LAY_MINES_AIR, N, W},
      {Order::ORDER_MOVE_SEA, W, N},
      {Order::ORDER_BOMBARD, W, W},
      {Order::ORDER_CONVOYATTACK, W, W},
      {Order::ORDER_LAY_MINES_SEA, N, W},
      {Order::ORDER_MIDGET_SUB_ATTACK, N, W},
      {0, N, N},
      {999, N, N},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // The first argument is the nation whose state is asked for, the second the nation giving the
    // order.
    EXPECT_EQ(Nations::GetDiplomacyStateAfterOrder(Nations::BRITAIN, Nations::US, c.order, false,
                                                   enemyHeld),
              c.ownTeamTarget);
    EXPECT_EQ(Nations::GetDiplomacyStateAfterOrder(Nations::THAILAND, Nations::US, c.order, true,
                                                   enemyHeld),
              c.otherTeamTarget);
    // Never war: own nation, negative nations, ocean, or a place the own team holds.
    EXPECT_EQ(
        Nations::GetDiplomacyStateAfterOrder(Nations::US, Nations::US, c.order, false, enemyHeld),
        N);
    EXPECT_EQ(
        Nations::GetDiplomacyStateAfterOrder(Nations::NONE, Nations::US, c.order, false, enemyHeld),
        N);
    // The negative number is now the nation giving the order; the check before had it as the
    // target. Both positions must yield neutral.
    EXPECT_EQ(Nations::GetDiplomacyStateAfterOrder(Nations::THAILAND, Nations::GENERIC, c.order,
                                                   false, enemyHeld),
              N);
    EXPECT_EQ(
        Nations::GetDiplomacyStateAfterOrder(Nations::THAILAND, Nations::US, c.order, false, ocean),
        N);
    EXPECT_EQ(Nations::GetDiplomacyStateAfterOrder(Nations::THAILAND, Nations::US, c.order, false,
                                                   alliedHeld),
              N);
  }
}

}  // namespace
}  // namespace ironstrait
