#include "store_worker.h"

#include <csetjmp>
#include <csignal>
#include <mutex>
#include <utility>
#include <vector>

namespace ironstrait::share {

namespace {

// The worker thread's way out of a job that faulted on the store's mapped index; null on every
// other thread, and on the worker between jobs.
thread_local sigjmp_buf* tStoreFault = nullptr;

void OnBusError(int signal, siginfo_t*, void*) {
  if (sigjmp_buf* out = tStoreFault) siglongjmp(*out, 1);
  // A fault anywhere else is what it always was: the default action, at once.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void CatchBusErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, nullptr);
  });
}

// Stores given up after a fault: never closed (closing would touch what faulted), and kept
// where they can still be found, for the process's life.
void Abandon(std::unique_ptr<MissionStore> store) {
  static std::mutex mutex;
  static std::vector<std::unique_ptr<MissionStore>>* abandoned =
      new std::vector<std::unique_ptr<MissionStore>>;
  std::lock_guard lock(mutex);
  abandoned->push_back(std::move(store));
}

}  // namespace

StoreWorker::StoreWorker(std::unique_ptr<MissionStore> store, size_t maxQueued)
    : store_(std::move(store)), maxQueued_(maxQueued) {
  CatchBusErrors();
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

std::string StoreWorker::Broken() const {
  std::lock_guard lock(mutex_);
  return broken_;
}

void StoreWorker::Run() {
  for (;;) {
    Queued next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return ending_ || !queue_.empty(); });
      if (queue_.empty()) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    std::lock_guard running(runMutex_);
    Turn turn = Turn::Ready;
    {
      std::lock_guard lock(mutex_);
      if (!broken_.empty())
        turn = Turn::Broken;
      else if (closed_)
        turn = Turn::Closed;
      else if (Clock::now() > next.startBy)
        turn = Turn::Late;
    }
    if (turn != Turn::Ready) {
      next.job(nullptr, turn);
      continue;
    }
    sigjmp_buf out;
    if (sigsetjmp(out, 1) == 0) {
      tStoreFault = &out;
      next.job(store_.get(), Turn::Ready);
      tStoreFault = nullptr;
      continue;
    }
    // The job faulted inside the store: what it held is abandoned with it, and so is the
    // connection, which may be mid-statement and is never touched again (not even to close it).
    tStoreFault = nullptr;
    {
      std::lock_guard lock(mutex_);
      broken_ = "the store's shared-memory index (" + store_->Path() +
                "-shm) faulted when read or written (SIGBUS): it was cut short or cannot be "
                "written";
    }
    Abandon(std::move(store_));
    next.job(nullptr, Turn::Broken);
  }
}

}  // namespace ironstrait::share
