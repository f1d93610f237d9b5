// Every map key plays twenty turns through the headless runner with random orders for every
// unit, the invariants checked after every step and a save, load and save round trip every five
// turns; a second run with the same seed prints the same lines and digest, a run with another
// seed plays another game. The runner's soak options refuse what they cannot run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "support/sim_process.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

constexpr int TURNS = 20;
constexpr int SAVE_EVERY = 5;

using testing::Execute;
using testing::MapKeys;
using testing::RunResult;

std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

class Scratch {
 public:
  Scratch() : path_(fs::temp_directory_path() / ("ironstrait_soak_" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~Scratch() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> SoakArgs(const std::string& key, const std::string& seed,
                                  const fs::path& data) {
  // A key without an order of battle is a sandbox map, played as one.
  if (!testing::IsCampaignKey(key))
    return {"--campaign", key,          "--turns",      std::to_string(TURNS),
            "--seed",     seed,         "--orders",     "random",
            "--check",    "--sandbox",  "--save-every", std::to_string(SAVE_EVERY),
            "--data",     data.string()};
  return {"--campaign",
          key,
          "--turns",
          std::to_string(TURNS),
          "--seed",
          seed,
          "--orders",
          "random",
          "--check",
          "--save-every",
          std::to_string(SAVE_EVERY),
          "--data",
          data.string()};
}

class SoakKey : public ::testing::TestWithParam<std::string> {};

TEST_P(SoakKey, PlaysTwentyTurnsSoundlyAndTheSameTwice) {
  Scratch scratch;
  const std::string& key = GetParam();
  const RunResult first = Execute(SoakArgs(key, "20", scratch.path()));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(LastLine(first.out).rfind("digest=", 0), 0u) << first.out;
  // The set-up line, then one line per turn, every one with its orders.
  size_t orderLines = 0;
  for (size_t at = 0; (at = first.out.find(" orders=", at)) != std::string::npos; at++)
    orderLines++;
  EXPECT_EQ(orderLines, static_cast<size_t>(TURNS));

  const RunResult again = Execute(SoakArgs(key, "20", scratch.path()));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);

  const RunResult other = Execute(SoakArgs(key, "21", scratch.path()));
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_NE(LastLine(other.out), LastLine(first.out));
}

INSTANTIATE_TEST_SUITE_P(SoakEveryKey, SoakKey, ::testing::ValuesIn(MapKeys()),
                         testing::MapKeyTestName);

// The save round trip runs beside the game: a run with it plays exactly as a run without.
TEST(SoakRunner, TheSaveCheckLeavesTheGameAsItWas) {
  Scratch scratch;
  std::vector<std::string> args = SoakArgs("Philippines", "5", scratch.path());
  const RunResult with = Execute(args);
  args.erase(std::find(args.begin(), args.end(), "--save-every"),
             std::find(args.begin(), args.end(), "--data"));
  const RunResult without = Execute(args);
  ASSERT_EQ(with.status, 0) << with.err;
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(with.out, without.out);
}

TEST(SoakRunner, RefusesWhatItCannotRun) {
  Scratch scratch;
  const std::vector<std::vector<std::string>> cases = {
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--orders", "smart"},
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--save-every", "0"},
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--save-every", "five"},
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--check", "--colour", "red"},
      {"--campaign", "Burma", "--seed", "1", "--check"},
      {"--campaign", "NoSuchKey", "--turns", "2", "--seed", "1", "--check"},
      {"--campaign", "Burma", "--turns", "2", "--seed", "1", "--orders"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const RunResult r = Execute(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace ironstrait
