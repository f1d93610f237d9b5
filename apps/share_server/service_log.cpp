#include "service_log.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace ironstrait::share {

namespace {

using Clock = std::chrono::steady_clock;
// A line is cut to fit in one page of a pipe, so that a descriptor found writable takes it
// without blocking.
constexpr size_t kLongestLine = 4000;
// How long one line may wait for a stalled reader before it is dropped.
constexpr auto kLineWait = std::chrono::milliseconds(1000);
// At the end, how long the lines still waiting may take.
constexpr auto kClosingWait = std::chrono::milliseconds(500);
// Lines dropped with no line after them are counted in the log at most this long after.
constexpr auto kCountWait = std::chrono::milliseconds(1000);

}  // namespace

bool WriteLine(int fd, std::string_view line, std::chrono::milliseconds limit) {
  std::string text(line.substr(0, kLongestLine));
  text += '\n';
  const auto until = Clock::now() + limit;
  size_t done = 0;
  while (done < text.size()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;  // EPIPE: the reader is gone (SIGPIPE is ignored)
    done += static_cast<size_t>(n);
  }
  return true;
}

ServiceLog::ServiceLog(Sink sink, size_t capacity, int fd)
    : sink_(std::move(sink)), capacity_(std::max<size_t>(1, capacity)), fd_(fd) {
  thread_ = std::thread([this] { Run(); });
}

ServiceLog::~ServiceLog() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    giveUpAt_ = Clock::now() + kClosingWait;
  }
  wake_.notify_all();
  thread_.join();
}

void ServiceLog::Write(std::string line) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= capacity_) {
      dropped_++;
      droppedTotal_++;
      return;
    }
    queue_.push_back(std::move(line));
    handedIn_++;
  }
  wake_.notify_one();
}

bool ServiceLog::Drain(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  const uint64_t target = handedIn_;
  return written_.wait_for(lock, limit, [&] { return writtenOut_ >= target; });
}

int64_t ServiceLog::Dropped() const {
  std::lock_guard lock(mutex_);
  return droppedTotal_;
}

void ServiceLog::Out(const std::string& line) {
  if (sink_) {
    sink_(line);
    return;
  }
  auto wait = kLineWait;
  {
    std::lock_guard lock(mutex_);
    if (closing_)
      wait = std::clamp(
          std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt_ - Clock::now()),
          std::chrono::milliseconds(0), kLineWait);
  }
  if (WriteLine(fd_, line, wait)) return;
  std::lock_guard lock(mutex_);
  dropped_++;
  droppedTotal_++;
}

void ServiceLog::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return closing_ || !queue_.empty() || dropped_ > 0; });
    if (queue_.empty() && dropped_ == 0) break;  // closing, and nothing left
    std::deque<std::string> batch;
    batch.swap(queue_);
    const int64_t dropped = std::exchange(dropped_, 0);
    const bool closing = closing_;
    lock.unlock();
    for (const std::string& line : batch) Out(line);
    if (dropped > 0) {
      const std::string count = "- " + std::to_string(dropped) + " log line" +
                                (dropped == 1 ? "" : "s") +
                                " dropped: the log was not taken as fast as lines came";
      // (a count that cannot be written is not counted again, or it would never end)
      if (sink_)
        sink_(count);
      else
        WriteLine(fd_, count, closing ? std::chrono::milliseconds(0) : kLineWait);
    }
    lock.lock();
    writtenOut_ += batch.size();
    written_.notify_all();
    // Lines dropped while the batch was written (a reader stalled or gone fails them) are
    // counted a moment later, with the next line if one comes first: a reader that is gone
    // fails every count too, and the writer must not spin on them.
    if (queue_.empty() && !closing_)
      wake_.wait_for(lock, kCountWait, [&] { return closing_ || !queue_.empty(); });
  }
}

}  // namespace ironstrait::share
