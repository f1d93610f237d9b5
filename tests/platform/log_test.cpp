// The log: lines reach the innermost live capture, nothing is kept while the log is
// switched off, counting matches text exactly or by prefix, and lines written by many threads
// at once are each kept whole.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ironstrait {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ResetStatics(); }
  void TearDown() override { Log::ResetStatics(); }
};

TEST_F(LogTest, CapturesLevelsAndCounts) {
  LogCapture capture;
  Log::Info("AI: planning");
  Log::Warning("Bad date format: x");
  Log::Error("Location not found: Midway");
  Log::Info("AI: planning");
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[2].text, "Location not found: Midway");
  EXPECT_EQ(capture.Count("AI: planning"), 2);
  EXPECT_EQ(capture.Count("AI: plan"), 0);
  EXPECT_EQ(capture.CountPrefix("AI: "), 2);
  EXPECT_EQ(capture.CountPrefix(""), 4);
  EXPECT_EQ(capture.CountPrefix("Location not found: Midway and more"), 0);
  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LogTest, DisabledLogDropsLines) {
  LogCapture capture;
  Log::Enabled = false;
  Log::Error("lost");
  Log::Enabled = true;
  Log::Info("kept");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "kept");
}

TEST_F(LogTest, InnermostCaptureCollects) {
  LogCapture outer;
  Log::Info("one");
  {
    LogCapture inner;
    Log::Info("two");
    EXPECT_EQ(inner.Count("two"), 1);
  }
  Log::Info("three");
  EXPECT_EQ(outer.Count("one"), 1);
  EXPECT_EQ(outer.Count("two"), 0);
  EXPECT_EQ(outer.Count("three"), 1);
}

TEST_F(LogTest, CapturesEndedOutOfOrderKeepTheChain) {
  LogCapture outer;
  auto middle = std::make_unique<LogCapture>();
  auto inner = std::make_unique<LogCapture>();
  middle.reset();  // the middle one goes first
  Log::Info("a");
  EXPECT_EQ(inner->Count("a"), 1);
  inner.reset();
  Log::Info("b");
  EXPECT_EQ(outer.Count("b"), 1);
  EXPECT_EQ(outer.Count("a"), 0);
}

TEST_F(LogTest, ResetRestoresSwitches) {
  Log::Enabled = false;
  Log::Echo = true;
  Log::ResetStatics();
  EXPECT_TRUE(Log::Enabled);
  EXPECT_FALSE(Log::Echo);
}

// The sharing service's checks write lines from a pool of threads: every line arrives, whole.
TEST_F(LogTest, LinesFromManyThreadsAtOnceAreAllKept) {
  LogCapture capture;
  constexpr int kThreads = 8, kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([t] {
      const std::string line = "Check " + std::to_string(t) + ": " + std::string(40, 'x');
      for (int i = 0; i < kLines; i++) Log::Warning(line);
    });
  for (std::thread& th : threads) th.join();
  ASSERT_EQ(capture.Lines().size(), static_cast<size_t>(kThreads * kLines));
  for (int t = 0; t < kThreads; t++)
    EXPECT_EQ(capture.Count("Check " + std::to_string(t) + ": " + std::string(40, 'x')), kLines);
}

}  // namespace
}  // namespace ironstrait
