// The service's log never holds up the thread that writes a line: with its reader stalled, lines
// wait up to the queue's capacity, the rest are dropped and counted, and the count is written
// once the reader takes lines again; a line for a pipe nobody reads gives up at its bound, and
// one whose reader is gone at once, instead of blocking or ending the process.
#include "service_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(ServiceLog, AStalledReaderCostsTheWriterNothing) {
  std::mutex mutex;
  std::condition_variable cv;
  bool stalled = true;
  std::vector<std::string> out;
  ServiceLog log(
      [&](const std::string& line) {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return !stalled; });
        out.push_back(line);
      },
      4);
  // Every write returns while the reader is still stalled.
  auto writes = std::async(std::launch::async, [&log] {
    for (int i = 0; i < 100; i++) log.Write("line " + std::to_string(i));
  });
  EXPECT_EQ(writes.wait_for(60s), std::future_status::ready) << "a write waited for the reader";
  EXPECT_FALSE(log.Drain(20ms));
  // Four lines wait, besides those the writer took before the reader stalled (none, or the up
  // to four it found); the rest were dropped.
  const int64_t dropped = log.Dropped();
  EXPECT_GE(dropped, 92);
  EXPECT_LE(dropped, 96);
  {
    std::lock_guard lock(mutex);
    stalled = false;
  }
  cv.notify_all();
  writes.wait();
  EXPECT_TRUE(log.Drain(60s));
  log.Write("after");
  EXPECT_TRUE(log.Drain(60s));
  std::lock_guard lock(mutex);
  // The lines kept come out in order; the drops are counted in a line or two (those before the
  // writer first woke, and those while it was stalled), which add up to every one.
  const std::string tail = " dropped: the log was not taken as fast as lines came";
  std::vector<std::string> kept;
  int64_t counted = 0;
  for (const std::string& line : out) {
    if (line.rfind("- ", 0) == 0 && line.size() > tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      counted += std::stoll(line.substr(2));
    else
      kept.push_back(line);
  }
  EXPECT_EQ(counted, dropped);
  ASSERT_EQ(kept.size(), static_cast<size_t>(100 - dropped + 1));
  EXPECT_EQ(kept.front(), "line 0");
  EXPECT_EQ(kept.back(), "after");
  for (size_t i = 1; i + 1 < kept.size(); i++)
    EXPECT_LT(std::stoi(kept[i - 1].substr(5)), std::stoi(kept[i].substr(5)));
}

TEST(WriteLine, GivesUpOnAPipeNobodyReadsOrWhoseReaderIsGone) {
  std::signal(SIGPIPE, SIG_IGN);  // as the service does
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  EXPECT_TRUE(WriteLine(ends[1], "taken", 100ms));
  char buffer[16] = {};
  ASSERT_EQ(::read(ends[0], buffer, sizeof buffer), 6);
  EXPECT_EQ(std::string(buffer, 6), "taken\n");
  // Filled up: the next line waits its bound, then is given up (not held for a reader that
  // never comes).
  const std::string line(1000, 'x');
  while (WriteLine(ends[1], line, 0ms)) {
  }
  const auto start = Clock::now();
  EXPECT_FALSE(WriteLine(ends[1], line, 100ms));
  EXPECT_GE(Clock::now() - start, 90ms);
  // The reader gone: refused without waiting out its bound.
  ::close(ends[0]);
  const auto gone = Clock::now();
  EXPECT_FALSE(WriteLine(ends[1], "to nobody", 60s));
  EXPECT_LT(Clock::now() - gone, 60s);
  ::close(ends[1]);
}

}  // namespace
}  // namespace ironstrait::share
