#include "store_worker.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace ironstrait::share {

namespace {

// A fault of memory mapped from a file that the store's checks did not see coming (its index
// cut short in the middle of a call): the reason is written and the process ends, as the fault
// would have ended it. Nothing is jumped out of, and nothing but write(2) runs in the handler.
void OnBusError(int signal) {
  static constexpr char kWhy[] =
      "ironstrait-share-server: a fault (SIGBUS) reading memory mapped from a file, most likely "
      "the mission store's shared-memory index (its -shm file) cut short by another program: the "
      "service ends; start it again and the store is put right\n";
  [[maybe_unused]] const ssize_t written = ::write(2, kWhy, sizeof kWhy - 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void ReportBusErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = OnBusError;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, nullptr);
  });
}

// A download noted again within this time is not written again.
constexpr std::time_t kNoteEvery = 60 * 60;

}  // namespace

StoreWorker::StoreWorker(std::unique_ptr<MissionStore> store, size_t maxQueued, Watch watch,
                         std::chrono::milliseconds every)
    : store_(std::move(store)), maxQueued_(maxQueued), watch_(std::move(watch)), every_(every) {
  ReportBusErrors();
  thread_ = std::thread([this] { Run(); });
}

StoreWorker::~StoreWorker() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    closed_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

bool StoreWorker::Post(Job job, Clock::time_point startBy) {
  {
    std::lock_guard lock(mutex_);
    if (ending_ || queue_.size() >= maxQueued_) return false;
    queue_.push_back(Queued{std::move(job), startBy});
  }
  wake_.notify_one();
  return true;
}

void StoreWorker::Close() {
  std::lock_guard running(runMutex_);
  std::lock_guard lock(mutex_);
  closed_ = true;
}

void StoreWorker::Run() {
  auto watchAt = Clock::now() + every_;
  for (;;) {
    Queued next;
    {
      std::unique_lock lock(mutex_);
      auto ready = [&] { return ending_ || !queue_.empty(); };
      if (watch_ && !closed_) {
        wake_.wait_until(lock, watchAt, ready);
      } else {
        wake_.wait(lock, ready);
      }
      if (watch_ && !closed_ && Clock::now() >= watchAt) {
        lock.unlock();
        {
          std::lock_guard running(runMutex_);
          // (a stop may have closed the worker meanwhile: its store is then left alone)
          bool open = false;
          {
            std::lock_guard again(mutex_);
            open = !closed_;
          }
          if (open) watch_(*store_);
        }
        watchAt = Clock::now() + every_;
        continue;
      }
      if (queue_.empty()) {
        if (ending_) return;
        continue;
      }
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    std::lock_guard running(runMutex_);
    Turn turn = Turn::Ready;
    {
      std::lock_guard lock(mutex_);
      if (closed_)
        turn = Turn::Closed;
      else if (Clock::now() > next.startBy)
        turn = Turn::Late;
    }
    next.job(turn == Turn::Ready ? store_.get() : nullptr, turn);
  }
}

DownloadNotes::DownloadNotes(Write write, std::chrono::milliseconds every)
    : write_(std::move(write)), every_(every) {
  thread_ = std::thread([this] { Run(); });
}

DownloadNotes::~DownloadNotes() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void DownloadNotes::Note(std::string code, std::string client, std::time_t at) {
  const std::string network = StoreNetwork(client);
  std::string key = code + " " + (network.empty() ? client : network);
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    if (const auto w = writtenAt_.find(key); w != writtenAt_.end() && at < w->second + kNoteEvery)
      return;
    if (const auto it = waiting_.find(key); it != waiting_.end()) {
      if (at > it->second.At) it->second = Download{std::move(code), std::move(client), at};
      return;
    }
    if (waiting_.size() >= kMostWaiting) {
      dropped_++;
      return;
    }
    waiting_.emplace(std::move(key), Download{std::move(code), std::move(client), at});
    first = waiting_.size() == 1;
  }
  if (first) wake_.notify_one();
}

bool DownloadNotes::Flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  wake_.notify_one();
  return written_.wait_for(lock, limit, [&] { return waiting_.empty() && !writing_; });
}

size_t DownloadNotes::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size() + (writing_ ? 1 : 0);
}

size_t DownloadNotes::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void DownloadNotes::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
    if (ending_) {
      WriteWaiting(lock);
      return;
    }
    // A moment for the notes of a crowd to make one batch (and, after a busy store, a pause
    // before the next try).
    wake_.wait_for(lock, every_, [&] { return ending_; });
    WriteWaiting(lock);
  }
}

void DownloadNotes::WriteWaiting(std::unique_lock<std::mutex>& lock) {
  while (!waiting_.empty()) {
    std::vector<std::string> keys;
    std::vector<Download> batch;
    for (auto it = waiting_.begin(); it != waiting_.end() && batch.size() < kMostInBatch;) {
      keys.push_back(it->first);
      batch.push_back(std::move(it->second));
      it = waiting_.erase(it);
    }
    writing_ = true;
    lock.unlock();
    const MissionStore::Outcome outcome = write_(batch);
    lock.lock();
    writing_ = false;
    const bool again =
        outcome == MissionStore::Outcome::Busy || outcome == MissionStore::Outcome::DiskFull;
    std::time_t latest = 0;
    for (size_t i = 0; i < batch.size(); i++) {
      latest = std::max(latest, batch[i].At);
      if (!again) {
        writtenAt_[keys[i]] = batch[i].At;
        continue;
      }
      // Kept for the next try, unless a later download of the same has come meanwhile.
      if (const auto it = waiting_.find(keys[i]); it == waiting_.end())
        waiting_.emplace(std::move(keys[i]), std::move(batch[i]));
    }
    if (writtenAt_.size() > kMostWaiting) {
      std::erase_if(writtenAt_, [&](const auto& w) { return w.second + kNoteEvery <= latest; });
      if (writtenAt_.size() > kMostWaiting) writtenAt_.clear();
    }
    written_.notify_all();
    // (a store that is busy or full is tried again after a pause, by the caller's wait)
    if (again || ending_) return;
  }
}

}  // namespace ironstrait::share
