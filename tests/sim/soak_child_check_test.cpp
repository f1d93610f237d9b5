// The runner's checks in a child process: what the child returns comes back, a child that dies
// or fails is named, and no child is forked while another thread runs (its locks would stay
// taken in the child): a pending save is waited for first, any other thread stops the check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "harness/child_check.h"
#include "platform/background_writer.h"
#include "platform/files.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

TEST(ChildCheck, GivesBackWhatTheChildFoundOrWhyItGaveNothing) {
  struct Case {
    const char* name;
    std::function<std::string()> body;
    bool ran;
    std::string text;
  };
  const Case cases[] = {
      {"a finding", [] { return std::string("order refused\n"); }, true, "order refused\n"},
      {"nothing wrong", [] { return std::string(); }, true, ""},
      {"a large finding", [] { return std::string(200000, 'x'); }, true, std::string(200000, 'x')},
      {"a child that dies",
       []() -> std::string {
         std::raise(SIGKILL);
         return "";
       },
       false, "the test check died of signal 9"},
      {"a child that fails", []() -> std::string { _exit(3); }, false,
       "the test check ended with status 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildCheckResult r = RunInChild("the test check", stdout, c.body);
    EXPECT_EQ(r.Ran, c.ran);
    EXPECT_EQ(r.Text, c.text);
  }
}

TEST(ChildCheck, WaitsForAPendingSaveBeforeItForks) {
  const fs::path folder =
      fs::temp_directory_path() / ("ironstrait-child-check-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "slot.txt").string();
  const std::string text(8 * 1024 * 1024, 's');
  BackgroundWriter::Write(path, text);
  // The child sees the whole file: the write's thread ended before the fork.
  const ChildCheckResult r = RunInChild("the save check", stdout, [&path] {
    std::error_code ec;
    return std::to_string(fs::file_size(path, ec));
  });
  EXPECT_TRUE(r.Ran) << r.Text;
  EXPECT_EQ(r.Text, std::to_string(text.size()));
  EXPECT_EQ(BackgroundWriter::Wait(path), std::nullopt);
  EXPECT_EQ(OtherThreads(), 0);
  fs::remove_all(folder);
}

TEST(ChildCheck, ForksNoChildWhileAnotherThreadRuns) {
  std::promise<void> release;
  std::promise<void> started;
  std::thread other([&] {
    started.set_value();
    release.get_future().wait();
  });
  started.get_future().wait();
  EXPECT_EQ(OtherThreads(), 1);
  const ChildCheckResult r =
      RunInChild("the save check", stdout, [] { return std::string("forked"); });
  release.set_value();
  other.join();
  EXPECT_FALSE(r.Ran);
  EXPECT_EQ(r.Text, "the save check forks no child while other threads run (1)");
  // With the thread gone the check runs again.
  EXPECT_EQ(RunInChild("the save check", stdout, [] { return std::string("forked"); }).Text,
            "forked");
}

}  // namespace
}  // namespace ironstrait
