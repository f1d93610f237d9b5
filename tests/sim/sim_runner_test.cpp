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
#include "support/sim_process.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

using testing::Execute;
using testing::RunResult;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Every key file of the maps folder: those that name a theatre.
std::vector<std::string> CampaignKeys() {
  std::vector<std::string> keys;
  const fs::path maps = fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / "maps";
  for (const auto& entry : fs::directory_iterator(maps)) {
    if (entry.path().extension() != ".json") continue;
    const auto text = Files::ReadAllText(entry.path().string());
    if (!text) continue;
    const JsonParseResult parsed = ParseJson(*text);
    if (parsed.Ok && parsed.Value.is_object() && parsed.Value.contains("theatre")) {
      // A key's blanks are written as underscores in its file name ("Burma J").
      std::string key = entry.path().stem().string();
      std::replace(key.begin(), key.end(), '_', ' ');
      keys.push_back(key);
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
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
  const std::vector<std::string> keys = CampaignKeys();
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
    const std::vector<std::string> lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 5u) << first.out;
    for (size_t i = 0; i < 4; i++) {
      EXPECT_EQ(lines[i].rfind("turn=", 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(" date="), std::string::npos);
      for (const std::string& f : fields) EXPECT_NE(lines[i].find(" " + f), std::string::npos) << f;
    }
    EXPECT_EQ(lines[4].rfind("digest=", 0), 0u);
    EXPECT_EQ(lines[4].size(), 7u + 16u);
  }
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
