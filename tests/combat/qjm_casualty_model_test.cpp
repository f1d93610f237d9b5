// The casualty model's formulas at their edge values: where each factor is clamped, the
// attacker's and defender's daily rates, and that no 0/0 in a caller's figures turns into a
// casualty count that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogues/air_ground/division_dictionary.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/qjm.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

// Every comparison with NaN is false, so a clamp passes these cases only if NaN ends up on the
// bound listed for it.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A tolerance of 0 demands the exact float and marks a value held at a bound, or one the formula
// must hit precisely.
struct Case {
  float in, out, tolerance;
};

// Serves the factors that take a single float; those with more arguments are checked by direct
// calls. A NaN result fails whatever the tolerance, because its difference from the expected value
// is not less than or equal to anything.
void ExpectCases(float (*f)(float), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_NEAR(f(c.in), c.out, c.tolerance);
  }
}

// Unclamped, 0 men would divide by zero and -500 would give -14.475; both must return the cap of
// 5.
TEST(QJMFactors, SizeStrength) {
  // 7500 / s + 0.525 drops below 5 from 1,676 men.
  ExpectCases(QJM::CasualtySizeStrengthFactor, {{1, 5, 0},
                                                {1675, 5, 0},
                                                {1676, 4.9999f, 0.0005f},
                                                {2000, 4.275f, 0.0001f},
                                                {10000, 1.275f, 0.0001f},
                                                {100000, 0.6f, 0.0001f},
                                                {0, 5, 0},
                                                {-500, 5, 0}});
  // The table's tolerance of 0.0005 would also accept 5 at 1676 men, where the formula gives about
  // 4.99994. This strict comparison proves that the cap has been left.
  EXPECT_LT(QJM::CasualtySizeStrengthFactor(1676), 5.0f);
}

TEST(QJMFactors, Opposition) {
  ExpectCases(QJM::CasualtyOppositionFactor, {{0, 2.668f, 0.001f},
                                              {0.5f, 1.148f, 0.001f},
                                              {1, 0.970f, 0.001f},
                                              {2, 0.825f, 0.001f},
                                              {5, 0.589f, 0.001f},
                                              {13.6f, 0.05f, 0},
                                              {100, 0.05f, 0},
                                              {NaN, 0.05f, 0}});
  // With the exact 0.05 at 13.6, this pins the start of the floor between 13.5 and 13.6.
  EXPECT_GT(QJM::CasualtyOppositionFactor(13.5f), 0.05f);
}

TEST(QJMFactors, EntrenchmentMoraleExperience) {
  // The three points fit 1 + 0.006 per point of entrenchment: 50 gives 1.3.
  ExpectCases(QJM::EntrenchmentFactor, {{0, 1, 0}, {50, 1.3f, 0.00001f}, {100, 1.6f, 0.00001f}});
  ExpectCases(QJM::MoraleFactor, {{0, 0.1f, 0},
                                  {10, 0.367f, 0.001f},
                                  {25, 0.644f, 0.001f},
                                  {50, 0.843f, 0.001f},
                                  {100, 0.992f, 0.001f},
                                  {1000, 1, 0},
                                  {-20, 0.1f, 0},  // 0.01 m + 0.2 is 0 there
                                  {NaN, 0.1f, 0}});
  // The values fit 0.02 per point plus 0.4, so 30 is the neutral level. Nothing caps the factor at
  // 100: 150 still rises to 3.4, while -20 comes to 0.
  ExpectCases(
      QJM::ExperienceFactor,
      {{0, 0.4f, 0.00001f}, {30, 1, 0}, {100, 2.4f, 0.00001f}, {150, 3.4f, 0.00001f}, {-20, 0, 0}});
}

TEST(QJMFactors, RapidityOfFireAndAmmunition) {
  ExpectCases(QJM::RapidityOfFireFactor, {{0, 0.444f, 0.001f},
                                          {2, 0.5f, 0.00001f},
                                          {7, 0.6f, 0.00001f},
                                          {100, 0.915f, 0.001f},
                                          {-5, 0.4f, 0},
                                          {NaN, 0.4f, 0}});
  // The points between the bounds fit 0.2 + 0.775 times the square root: 0.01 gives 0.2775 and 1
  // gives 0.975. At 10 that would be about 2.65, hence the cap of 1.
  ExpectCases(QJM::AmmunitionSupplyEffect, {{0, 0.2f, 0.00001f},
                                            {0.01f, 0.277f, 0.001f},
                                            {0.1f, 0.445f, 0.001f},
                                            {1, 0.975f, 0.001f},
                                            {10, 1, 0},
                                            {-1, 0.2f, 0},  // the root of a negative
                                            {NaN, 0.2f, 0}});
  // A vehicle whose main gun does not fire carries no ammunition to spread: 0 / 0.
  EXPECT_EQ(QJM::AmmunitionSupplyEffect(0.0f / 0.0f), 0.2f);
}

TEST(QJMFactors, Overcrowding) {
  // The surcharge follows the excess over the second argument, 0.15 per 100,000, and not the
  // ratio: 100,000 too many gives 1.15 here, while six times the limit below gives only 1.015
  // because the excess is 10,000.
  EXPECT_NEAR(QJM::OvercrowdingFactor(200000, 100000), 1.15f, 0.00001f);
  EXPECT_EQ(QJM::OvercrowdingFactor(100000, 100000), 1.0f);
  // Below the limit the factor stays at 1; spare room earns no reduction.
  EXPECT_EQ(QJM::OvercrowdingFactor(5000, 100000), 1.0f);
  EXPECT_EQ(QJM::OvercrowdingFactor(0, 0), 1.0f);
  EXPECT_NEAR(QJM::OvercrowdingFactor(12000, 2000), 1.015f, 0.00001f);
}

TEST(QJMFactors, Vulnerability) {
  // V = 0.5 is reduced to 0.32.
  EXPECT_NEAR(QJM::CalculateVulnerabilityFactor(10000, 1, 1, 20000, 20000, 1), 0.68f, 0.00001f);
  // V is 2000 / 20000 = 0.1, small enough to be subtracted from 1 unreduced.
  EXPECT_NEAR(QJM::CalculateVulnerabilityFactor(2000, 1, 1, 20000, 20000, 1), 0.9f, 0.00001f);
  EXPECT_EQ(QJM::CalculateVulnerabilityFactor(1e6f, 1, 1, 20000, 20000, 1), 0.6f);
  // Neither side has any attack value, or no terrain value: never below 0.6, never NaN.
  EXPECT_EQ(QJM::CalculateVulnerabilityFactor(10000, 1, 1, 0, 0, 1), 0.6f);
  EXPECT_EQ(QJM::CalculateVulnerabilityFactor(10000, 1, 0, 20000, 20000, 1), 0.6f);
  // With the leading arguments zero as well, the numerator vanishes along with the terrain value,
  // which is the 0 / 0 case rather than a division of a positive number by zero.
  EXPECT_EQ(QJM::CalculateVulnerabilityFactor(0, 0, 0, 20000, 20000, 1), 0.6f);
}

TEST(QJMCasualtyRate, AttackerAndDefender) {
  ResetAllStatics();
  Location held = testing::LandLocation("Changsha", 50);
  // The holder of the ground decides the role: a division of this team defends here, one of the
  // other team attacks.
  held.Team = Teams::ALLIED;
  struct Rate {
    int nation;
    bool onOwnGround;
    float rate;
  };
  // The US attacker's rate is 0.028 x 1.275 (size factor at 10,000 men) x 0.970 (opposition at 1)
  // x 1.5, about 0.052. The defender's base of 0.015 in place of 0.028 gives 0.0278.
  const Rate cases[] = {
      {Nations::US, false, 0.0520f},                 // attacker, modifier 1
      {Nations::US, true, 0.0278f},                  // defender
      {Nations::REPUBLIC_OF_CHINA, false, 0.0779f},  // Chinese attacker, modifier 1.5
  };
  for (const Rate& c : cases) {
    SCOPED_TRACE(c.nation);
    Division dvn("Test", &held, c.nation, DivisionDictionary::DvnType[0], 10000, 0, 0, false, 0);
    // Set after construction so that the same nation can be tried in both roles.
    dvn.Team = c.onOwnGround ? Teams::ALLIED : Teams::AXIS;
    EXPECT_NEAR(QJM::CalculateCasualtyRate(dvn, 10000, 1), c.rate, 0.0001f);
  }
  // Without a location a division counts as the attacker.
  Division lost("Lost", &held, Nations::US, DivisionDictionary::DvnType[0], 10000, 0, 0, false, 0);
  lost.Location = nullptr;
  EXPECT_NEAR(QJM::CalculateCasualtyRate(lost, 10000, 1), 0.0520f, 0.0001f);
  EXPECT_EQ(QJM::BASE_CASUALTY_RATE[0], 0.028f);
  EXPECT_EQ(QJM::BASE_CASUALTY_RATE[1], 0.015f);
  ResetAllStatics();
}

TEST(QJMCasualtyRate, NegativeRateIsLoggedAndStillReturned) {
  ResetAllStatics();
  // Must exist before the rate is calculated, or the error line would not be captured.
  LogCapture log;
  // Every factor of the formula is positive but the nation's modifier.
  const float rate = QJM::CasualtyRate(false, -1.0f, 2000, 1);
  EXPECT_NEAR(rate, -(0.028f * 4.275f * 0.970f * 1.5f), 0.0001f);
  // Stops the test on a wrong count, since the checks below index the first line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  // The text runs "Opp factor" straight into its number.
  EXPECT_EQ(log.Lines()[0].text, "Negative cas rate! Base 0.028, SS factor 4.275, Opp factor" +
                                     TextFormat::Float(QJM::CasualtyOppositionFactor(1)));
  ResetAllStatics();
}

TEST(QJMCasualtyRate, OrdinaryRatesLogNothing) {
  LogCapture log;
  // Zero strength and zero opposition select the largest size and opposition factors, 5 and 2.668,
  // so the rate stays positive and no error is due.
  EXPECT_GT(QJM::CasualtyRate(true, 1.35f, 0, 0), 0.0f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(QJMStatics, OvercrowdingThreshold) {
  EXPECT_EQ(QJM::OVERCROWDING_THRESHOLD, 100000);
  // The threshold is a writable static, so a changed value would carry over into later tests if
  // the reset did not restore it.
  QJM::OVERCROWDING_THRESHOLD = 5;
  ResetAllStatics();
  EXPECT_EQ(QJM::OVERCROWDING_THRESHOLD, 100000);
}

}  // namespace
}  // namespace ironstrait
