#pragma once
// Store work kept off the threads that serve clients. A worker is one thread that alone holds
// one connection to the mission store and runs the jobs handed to it in turn; the service has
// one that writes (uploads, and the time each mission was last downloaded) and one that reads
// (downloads), each with a connection of its own, so that in WAL mode a download never queues
// behind a write, ours or another process's. A queue is bounded, and a job says by when it must
// start: a store that cannot keep up is a refusal the client hears at once, not a wait.
//
// A job that meets a fault of the store's memory-mapped index (SIGBUS: its "-shm" file cut
// short under it) is abandoned there; the connection is given up, never closed, and every later
// job of that worker is told the store is broken. No other thread is touched by it. (The store
// looks at its index before each call and refuses one cut short, MissionStore::IndexFault: a
// fault here is one that came in the middle of a call.)
//
// Threads: Post, Close and Broken may be called from any thread at once; the jobs run on the
// worker's thread only, and only they touch its store.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "mission_store.h"

namespace ironstrait::share {

class StoreWorker {
 public:
  using Clock = std::chrono::steady_clock;
  // How a job finds the store when its turn comes: ready; past its start-by time (the store is
  // slow or locked, and the client should come back); closed by a stop; or broken by a fault.
  enum class Turn { Ready, Late, Closed, Broken };
  // `store` is given only when the turn is Ready (null otherwise). A job that faulted is called
  // once more, as Broken, so that it can still answer its client.
  using Job = std::function<void(MissionStore* store, Turn turn)>;

  StoreWorker(std::unique_ptr<MissionStore> store, size_t maxQueued);
  // Runs the jobs still queued as Closed, and ends the thread.
  ~StoreWorker();
  StoreWorker(const StoreWorker&) = delete;
  StoreWorker& operator=(const StoreWorker&) = delete;

  // Queues `job` to run before `startBy`; false, without running it, when the queue is full.
  bool Post(Job job, Clock::time_point startBy);
  // From the return on, every job runs as Closed; a job running now finishes first.
  void Close();
  // Why the store was given up ("" while it serves).
  std::string Broken() const;

 private:
  void Run();
  std::unique_ptr<MissionStore> store_;
  const size_t maxQueued_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  struct Queued {
    Job job;
    Clock::time_point startBy;
  };
  std::deque<Queued> queue_;
  bool ending_ = false;
  bool closed_ = false;
  std::string broken_;
  std::mutex runMutex_;  // held while a job runs, so that Close waits for it
  std::thread thread_;
};

}  // namespace ironstrait::share
