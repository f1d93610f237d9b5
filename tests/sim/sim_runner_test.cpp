// The headless runner as a user runs it: every campaign map plays three turns without error
// and the same key, seed and length give the same digest; each line carries every side's
// fields; an unknown key or a bad argument ends with status 2 and one line saying why.
#include <gtest/gtest.h>
#include <sys/resource.h>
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
using testing::IsCampaignKey;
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
    std::vector<std::string> args = {"--campaign", key,  "--turns", "3",
                                     "--seed",     "42", "--data",  data_.string()};
    if (!IsCampaignKey(key)) args.push_back("--sandbox");
    const RunResult first = Execute(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const RunResult second = Execute(args);
    EXPECT_EQ(second.out, first.out);
    // The set-up line, the computer's surprise turn when it has one, then the three turns; a
    // sandbox map whose owners leave one side nothing is won at once.
    std::vector<std::string> lines = Lines(first.out);
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("victor="); });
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
  const RunResult r =
      Execute({"--campaign", "RisingSun", "--turns", "2", "--seed", "1", "--data", data_.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0].rfind("turn=0 date=1941-12-07 ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("turn=1 date=1941-12-14 ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3].rfind("turn=3 ", 0), 0u) << lines[3];
  // The soak's options print the same lines.
  const RunResult soak = Execute({"--campaign", "RisingSun", "--turns", "2", "--seed", "1",
                                  "--check", "--data", data_.string()});
  ASSERT_EQ(soak.status, 0) << soak.err;
  EXPECT_EQ(soak.out, r.out);
}

// Another seed plays another game; turns advance the date.
TEST_F(SimRunner, SeedAndLengthChangeTheGame) {
  const RunResult a =
      Execute({"--campaign", "Burma", "--turns", "2", "--seed", "1", "--data", data_.string()});
  const RunResult b =
      Execute({"--campaign", "Burma", "--turns", "2", "--seed", "2", "--data", data_.string()});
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
      // An empty data folder would be the player's own.
      {"--campaign", "Burma", "--turns", "3", "--seed", "1", "--data", ""},
      // Keys that are no campaign would play without forces.
      {"--campaign", "pacific_theatre", "--turns", "3", "--seed", "1"},
      {"--campaign", "Burma_J", "--turns", "3", "--seed", "1"},
      {"--campaign", "AsiaSandbox", "--turns", "3", "--seed", "1"},
      {"--campaign", "pacific_theatre", "--turns", "3", "--seed", "1", "--sandbox"},
      {"--campaign", "NoSuchKey", "--turns", "3", "--seed", "1", "--sandbox"},
      {"--load", "x.txt", "--turns", "3", "--sandbox"},
      // The order-of-battle report takes its key and nothing else.
      {"--campaign", "Burma", "--oob", "--turns", "3"},
      {"--oob", "--colour", "red", "--campaign", "Burma"},
      {"--oob"},
      {"--campaign", "AsiaSandbox", "--oob"},
      {"--campaign", "Burma", "--oob", "--campaign", "Burma2"},
  };
  for (const auto& args : cases) {
    std::string trace;
    for (const std::string& a : args) trace += a + " ";
    SCOPED_TRACE(trace);
    const RunResult r = Execute(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
}

// A save the turn could not write is never passed over: the run stops with status 1 and one
// line naming the turn and the reason.
TEST_F(SimRunner, AFailedSaveEndsTheRun) {
  const fs::path file = data_ / "a-file";
  Files::WriteAllText(file.string(), "not a folder");
  const fs::path slotFolder = data_ / "slot-folder";
  fs::create_directories(slotFolder / "DRV_savefile0.txt");
  const fs::path limited = data_ / "limited";
  fs::create_directories(limited);
  struct Case {
    const char* name;
    fs::path data;
    const char* reason;
    rlim_t sizeLimit;  // the file-size limit the runner starts under, 0 for none
  };
  const Case cases[] = {
      {"the data folder is a file", file, "folder", 0},
      {"the slot is a folder", slotFolder, "a folder is in the way", 0},
      // A file-size limit (ulimit -f) does not kill the runner: the save past it fails.
      {"a file-size limit below the save", limited, "File too large", 16 * 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    if (c.sizeLimit) {
      rlimit small = before;
      small.rlim_cur = c.sizeLimit;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const RunResult r = Execute(
        {"--campaign", "CoralSea", "--turns", "2", "--seed", "1", "--data", c.data.string()});
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind("ironstrait-sim: turn ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("The game could not be saved: Could not write the save file " +
                            c.data.string()),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_EQ(r.out.find("digest="), std::string::npos);
    if (fs::is_directory(c.data)) {
      for (const fs::directory_entry& e : fs::directory_iterator(c.data))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
  }
}

// The runner on a data folder of its own (named with --data-root) whose CoralSea order of
// battle has a broken line: the plain run prints the line it skipped and plays on, the report
// exits 1.
TEST_F(SimRunner, ScenarioErrorsArePrinted) {
  const fs::path source = fs::path(IRONSTRAIT_SOURCE_DIR) / "data";
  const fs::path work = data_ / "work";
  fs::create_directories(work / "data" / "oob");
  fs::create_directory_symlink(source / "maps", work / "data" / "maps");
  const std::string orders = *Files::ReadAllText((source / "oob" / "CoralSea.txt").string());
  // Line 4, just under the first list's header.
  std::string broken = orders;
  broken.insert(broken.find("Ground units:\n") + 14, "- Nowhere at all\n");
  Files::WriteAllText((work / "data" / "oob" / "CoralSea.txt").string(), broken);

  const std::string root = (work / "data").string();
  const RunResult played = Execute({"--campaign", "CoralSea", "--turns", "1", "--seed", "1",
                                    "--data", data_.string(), "--data-root", root},
                                   work.string());
  EXPECT_EQ(played.status, 0) << played.err;
  const std::vector<std::string> lines = Lines(played.err);
  ASSERT_EQ(lines.size(), 1u) << played.err;
  EXPECT_EQ(lines[0], "ironstrait-sim: Order of battle " + root +
                          "/oob/CoralSea.txt line 4: an entry line reads "
                          "'- <location> · <NATION> — <entries>'; line skipped");
  EXPECT_NE(played.out.find("digest="), std::string::npos);

  const RunResult report =
      Execute({"--campaign", "CoralSea", "--oob", "--data-root", root}, work.string());
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(Lines(report.err), lines);
  EXPECT_EQ(report.out.rfind("divisions=", 0), 0u);
  // The shipped file reads whole.
  const RunResult shipped = Execute({"--campaign", "CoralSea", "--oob"});
  EXPECT_EQ(shipped.status, 0) << shipped.err;
  EXPECT_EQ(shipped.err, "");
}

// A sandbox map plays as a sandbox, and its victory rule ends it: on its map's own owners
// the Australian map has no Axis place, so the Allies have won when the first turn ends, and
// the runner says so once; the Asian map has both sides and plays on.
TEST_F(SimRunner, ReportsTheVictorAndTheTurn) {
  const RunResult won = Execute({"--campaign", "AustraliaSandbox", "--sandbox", "--turns", "3",
                                 "--seed", "3", "--data", data_.string()});
  ASSERT_EQ(won.status, 0) << won.err;
  const std::vector<std::string> lines = Lines(won.out);
  ASSERT_EQ(lines.size(), 6u) << won.out;
  EXPECT_EQ(lines[2], "victor=allied turn=1");
  for (size_t i : {0, 1, 3, 4}) EXPECT_EQ(lines[i].rfind("turn=", 0), 0u) << lines[i];
  EXPECT_EQ(lines[5].rfind("digest=", 0), 0u);

  const RunResult playing = Execute({"--campaign", "AsiaSandbox", "--sandbox", "--turns", "3",
                                     "--seed", "3", "--data", data_.string()});
  ASSERT_EQ(playing.status, 0) << playing.err;
  EXPECT_EQ(playing.out.find("victor="), std::string::npos);
  EXPECT_EQ(Lines(playing.out).size(), 5u);
}

}  // namespace
}  // namespace ironstrait
