#pragma once
// The service's log: any thread hands it a line and goes on at once; a thread of its own writes
// the lines out. A reader of standard error that is slow, stalled or gone (a pipe into a
// program that ended) never holds up a thread that serves clients, and never ends the service.
// At most `capacity` lines wait; past that, lines are dropped and counted, and the count is
// written as one line of its own once the writer has caught up, within a second of the drop
// even when no line follows it.
//
// Threads: Write and Drain may be called from any thread at once. The sink runs on the log's
// own thread only, one line at a time.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace ironstrait::share {

// Writes `line` and a line break to `fd` as one write, waiting at most `limit` for the
// descriptor to take it (a pipe nobody reads). False when it could not be written: the reader
// is gone, or stalled past the limit.
bool WriteLine(int fd, std::string_view line, std::chrono::milliseconds limit);

class ServiceLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  // `sink` receives every line written; the descriptor `fd` (standard error) when it is empty.
  explicit ServiceLog(Sink sink = {}, size_t capacity = 4096, int fd = 2);
  // Writes what waits, for at most a moment: a stalled reader does not hold the exit.
  ~ServiceLog();
  ServiceLog(const ServiceLog&) = delete;
  ServiceLog& operator=(const ServiceLog&) = delete;

  void Write(std::string line);
  // Waits until every line handed in so far is written, for at most `limit`; false if some
  // still wait.
  bool Drain(std::chrono::milliseconds limit);
  int64_t Dropped() const;

 private:
  void Run();
  void Out(const std::string& line);

  Sink sink_;
  const size_t capacity_;
  const int fd_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // a line waits, or the log is closing
  std::condition_variable written_;  // the writer has caught up with what it took
  std::deque<std::string> queue_;
  int64_t dropped_ = 0;       // since the last count was written
  int64_t droppedTotal_ = 0;  // since the log began
  uint64_t handedIn_ = 0;     // lines taken into the queue, and counts of dropped lines
  uint64_t writtenOut_ = 0;
  bool closing_ = false;
  std::chrono::steady_clock::time_point giveUpAt_{};  // while closing: when waiting lines go
  std::thread thread_;
};

}  // namespace ironstrait::share
