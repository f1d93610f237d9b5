// The runner finds the game's data wherever it is started from, and a data folder named on
// purpose is the only one it reads: a wrong one ends with status 2 and every place tried.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_root.h"
#include "support/sim_process.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

using testing::Execute;
using testing::RunResult;

// Runs the runner from an empty working folder that holds no data/, with
// $IRONSTRAIT_DATA_ROOT set to `env` (or unset) for that run only.
class SimDataRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ironstrait-cwd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    empty_ = pattern;
    const char* env = std::getenv("IRONSTRAIT_DATA_ROOT");
    if (env) savedEnv_ = env;
  }
  void TearDown() override {
    if (savedEnv_)
      ::setenv("IRONSTRAIT_DATA_ROOT", savedEnv_->c_str(), 1);
    else
      ::unsetenv("IRONSTRAIT_DATA_ROOT");
    std::error_code ec;
    fs::remove_all(empty_, ec);
  }

  RunResult RunFromEmptyFolder(const std::vector<std::string>& args,
                               const std::optional<std::string>& env = std::nullopt) {
    if (env)
      ::setenv("IRONSTRAIT_DATA_ROOT", env->c_str(), 1);
    else
      ::unsetenv("IRONSTRAIT_DATA_ROOT");
    const fs::path before = fs::current_path();
    fs::current_path(empty_);
    RunResult r = Execute(args);
    fs::current_path(before);
    return r;
  }

  fs::path empty_;
  std::optional<std::string> savedEnv_;
};

const std::vector<std::string> kGame = {"--campaign", "CoralSea", "--turns", "2", "--seed", "7"};

TEST_F(SimDataRoot, PlaysAndReportsFromAFolderWithoutData) {
  const RunResult game = RunFromEmptyFolder(kGame);
  EXPECT_EQ(game.status, 0) << game.err;
  EXPECT_NE(game.out.find("digest="), std::string::npos);

  // The order of battle report read its files relative to the working folder once.
  const RunResult oob = RunFromEmptyFolder({"--campaign", "CoralSea", "--oob"});
  EXPECT_EQ(oob.status, 0) << oob.err;
  EXPECT_EQ(oob.out.rfind("divisions=", 0), 0u) << oob.out;
}

TEST_F(SimDataRoot, NamedFolderPlaysTheSameGame) {
  const RunResult found = RunFromEmptyFolder(kGame);
  ASSERT_EQ(found.status, 0) << found.err;

  std::vector<std::string> named = kGame;
  named.insert(named.begin(), {"--data-root", DataRoot::Folder()});
  const RunResult byOption = RunFromEmptyFolder(named);
  EXPECT_EQ(byOption.status, 0) << byOption.err;
  EXPECT_EQ(byOption.out, found.out);

  const RunResult byEnv = RunFromEmptyFolder(kGame, DataRoot::Folder());
  EXPECT_EQ(byEnv.status, 0) << byEnv.err;
  EXPECT_EQ(byEnv.out, found.out);
}

TEST_F(SimDataRoot, WrongNamedFolderStopsWithEveryPlaceTried) {
  std::vector<std::string> named = kGame;
  named.insert(named.end(), {"--data-root", empty_.string()});
  const RunResult byOption = RunFromEmptyFolder(named);
  EXPECT_EQ(byOption.status, 2);
  EXPECT_EQ(byOption.out, "");
  EXPECT_NE(byOption.err.find("--data-root " + empty_.string() + ": holds no maps/ folder"),
            std::string::npos)
      << byOption.err;
  EXPECT_NE(byOption.err.find("name it with --data-root DIR or IRONSTRAIT_DATA_ROOT=DIR"),
            std::string::npos);

  const RunResult byEnv = RunFromEmptyFolder(kGame, (empty_ / "gone").string());
  EXPECT_EQ(byEnv.status, 2);
  EXPECT_NE(
      byEnv.err.find("IRONSTRAIT_DATA_ROOT=" + (empty_ / "gone").string() + ": no such folder"),
      std::string::npos)
      << byEnv.err;

  const RunResult noFolder = RunFromEmptyFolder({"--tables", "--data-root"});
  EXPECT_EQ(noFolder.status, 2);
  EXPECT_NE(noFolder.err.find("--data-root needs a folder"), std::string::npos) << noFolder.err;
}

}  // namespace
}  // namespace ironstrait
