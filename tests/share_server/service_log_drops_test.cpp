// The count of log lines dropped reaches the log within a moment of the drop, though no line
// comes after it: a line given up on a stalled reader is counted, and once the reader takes
// lines again the count is written by itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "service_log.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(ServiceLogDrops, TheCountIsWrittenWithoutALineAfterIt) {
  std::signal(SIGPIPE, SIG_IGN);  // as the service does
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  // The reader stalls: the pipe is full.
  const std::string filler(1000, 'f');
  while (WriteLine(ends[1], filler, 0ms)) {
  }
  std::string out;
  {
    ServiceLog log({}, 16, ends[1]);
    log.Write("given up on");
    // The line waits its bound for the stalled reader, then is dropped and counted.
    const auto until = Clock::now() + 20s;
    while (log.Dropped() == 0 && Clock::now() < until) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(log.Dropped(), 1);
    // The reader takes lines again; no other line is written, and the count comes by itself.
    const std::string count = "- 1 log line dropped: the log was not taken as fast as lines came\n";
    const auto limit = Clock::now() + 20s;
    while (out.find(count) == std::string::npos && Clock::now() < limit) {
      char chunk[4096];
      const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
      if (n > 0)
        out.append(chunk, static_cast<size_t>(n));
      else
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_NE(out.find(count), std::string::npos) << out.size() << " bytes read";
    EXPECT_EQ(out.find("given up on"), std::string::npos);
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace ironstrait::share
