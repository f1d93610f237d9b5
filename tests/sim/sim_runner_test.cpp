// The headless runner as a user runs it: every campaign map plays three turns without error
// and the same key, seed and length give the same digest; each line carries every side's
// fields; an unknown key or a bad argument ends with status 2 and one line saying why.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "sim_process.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

using testing::Execute;
using testing::MapKeys;
using testing::RunResult;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class SimRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("ironstrait_sim_" + std::to_string(getpid()));
    fs::create_directories(data_);
  }
  void TearDown() override { fs::remove_all(data_); }
  fs::path data_;
};

TEST_F(SimRunner, EveryCampaignPlaysThreeTurnsTheSameTwice) {
  const std::vector<std::string> keys = MapKeys();
  ASSERT_GE(keys.size(), 30u);
  const std::vector<std::string> fields = {
      "axis.dvn=",   "axis.sqn=",   "axis.tf=",   "axis.ships=",   "axis.bases=",
      "allied.dvn=", "allied.sqn=", "allied.tf=", "allied.ships=", "allied.bases="};
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const std::vector<std::string> args = {"--campaign", key,  "--turns", "3",
                                           "--seed",     "42", "--data",  data_.string()};
    const RunResult first = Execute(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const RunResult second = Execute(args);
    EXPECT_EQ(second.out, first.out);
    // The set-up line, the computer's surprise turn when it has one, then the three turns.
    const std::vector<std::string> lines = Lines(first.out);
    ASSERT_TRUE(lines.size() == 5u || lines.size() == 6u) << first.out;
    for (size_t i = 0; i + 1 < lines.size(); i++) {
      EXPECT_EQ(lines[i].rfind("turn=" + std::to_string(i) + " ", 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(" date="), std::string::npos);
      for (const std::string& f : fields) EXPECT_NE(lines[i].find(" " + f), std::string::npos) << f;
    }
    EXPECT_EQ(lines.back().rfind("digest=", 0), 0u);
    EXPECT_EQ(lines.back().size(), 7u + 16u);
  }
}

// When the computer has the surprise attack, the opening forces still show before its turn,
// and the turns asked for follow that turn.
TEST_F(SimRunner, SurpriseTurnFollowsTheSetUpLine) {
  const RunResult r = Execute({"--campaign", "RisingSun", "--turns", "2", "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0].rfind("turn=0 date=1941-12-07 ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("turn=1 date=1941-12-14 ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3].rfind("turn=3 ", 0), 0u) << lines[3];
  // The soak's options print the same lines.
  const RunResult soak =
      Execute({"--campaign", "RisingSun", "--turns", "2", "--seed", "1", "--check"});
  ASSERT_EQ(soak.status, 0) << soak.err;
  EXPECT_EQ(soak.out, r.out);
}

// Another seed plays another game; turns advance the date.
TEST_F(SimRunner, SeedAndLengthChangeTheGame) {
  const RunResult a = Execute({"--campaign", "Burma", "--turns", "2", "--seed", "1"});
  const RunResult b = Execute({"--campaign", "Burma", "--turns", "2", "--seed", "2"});
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(b.status, 0);
  EXPECT_NE(Lines(a.out).back(), Lines(b.out).back());
  const std::vector<std::string> lines = Lines(a.out);
  EXPECT_NE(lines[0].substr(0, lines[0].find(" axis")), lines[2].substr(0, lines[2].find(" axis")));
}

TEST_F(SimRunner, BadArgumentsExitWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--campaign", "NoSuchKey", "--turns", "3", "--seed", "1"},
      {"--campaign", "../data/maps/Burma", "--turns", "3", "--seed", "1"},
      {"--campaign", "Burma", "--turns", "-1", "--seed", "1"},
      {"--campaign", "Burma", "--turns", "three", "--seed", "1"},
      {"--campaign", "Burma", "--turns", "3"},
      {"--campaign", "Burma", "--turns", "3", "--seed", "1", "--colour", "red"},
      {"--campaign", "Burma", "--turns", "3", "--seed"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[1] + " " + (args.size() > 3 ? args[3] : ""));
    const RunResult r = Execute(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
}

}  // namespace
}  // namespace ironstrait
