// Every map key plays ten turns (or to its first victory) with the computer planning both
// sides, the invariants and the computer's order table checked after every step: every order
// it leaves is one AddOrder accepted, none belongs to a human player's unit, no unit holds
// two. The same seed plays the same game twice. A game with no human player cannot be saved,
// and the runner says so; --timing needs computer players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/sim_process.h"

namespace ironstrait {
namespace {

constexpr int TURNS = 10;

using testing::Execute;
using testing::MapKeys;
using testing::RunResult;

std::vector<std::string> Args(const std::string& key) {
  std::vector<std::string> args = {"--campaign", key, "--turns",  std::to_string(TURNS),
                                   "--seed",     "8", "--orders", "ai",
                                   "--check"};
  // A sandbox map plays as a sandbox.
  if (!testing::IsCampaignKey(key)) args.push_back("--sandbox");
  return args;
}

class ComputerOrdersKey : public ::testing::TestWithParam<std::string> {};

TEST_P(ComputerOrdersKey, PlaysTenTurnsSoundlyAndTheSameTwice) {
  const RunResult first = Execute(Args(GetParam()));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  size_t orderLines = 0;
  for (size_t at = 0; (at = first.out.find(" orders=", at)) != std::string::npos; at++)
    orderLines++;
  // The game ends with its first victory, or after the turns asked for.
  const size_t played = orderLines;
  if (first.out.find("\nvictor=none\n") != std::string::npos) {
    EXPECT_EQ(played, static_cast<size_t>(TURNS));
  } else {
    EXPECT_LE(played, static_cast<size_t>(TURNS));
    // The victory line follows the last turn's line: nothing was played after it.
    const size_t won = first.out.find("\nvictor=");
    ASSERT_NE(won, std::string::npos) << first.out;
    EXPECT_EQ(first.out.find(" orders=", won), std::string::npos);
  }
  // Each turn's line gives both sides' own counts.
  size_t sideLines = 0;
  for (size_t at = 0; (at = first.out.find(" allied.orders=", at)) != std::string::npos; at++)
    sideLines++;
  EXPECT_EQ(sideLines, played);
  const RunResult again = Execute(Args(GetParam()));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
}

INSTANTIATE_TEST_SUITE_P(ComputerOrdersEveryKey, ComputerOrdersKey, ::testing::ValuesIn(MapKeys()),
                         testing::MapKeyTestName);

TEST(ComputerOrdersRunner, RefusesToSaveAGameWithNoHumanPlayer) {
  const RunResult r = Execute({"--campaign", "Burma", "--turns", "2", "--seed", "1", "--orders",
                               "ai", "--save-every", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--save-every needs a human player"), std::string::npos) << r.err;
}

TEST(ComputerOrdersRunner, TimesOnlyComputerPlayers) {
  const RunResult refused = Execute(
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--orders", "random", "--timing"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--timing times the computer players"), std::string::npos)
      << refused.err;
  const RunResult timed =
      Execute({"--campaign", "Burma", "--turns", "2", "--seed", "1", "--orders", "ai", "--timing"});
  ASSERT_EQ(timed.status, 0) << timed.err;
  size_t timedLines = 0;
  for (size_t at = 0; (at = timed.out.find(" allied.ms=", at)) != std::string::npos; at++)
    timedLines++;
  EXPECT_EQ(timedLines, 2u);
}

}  // namespace
}  // namespace ironstrait
