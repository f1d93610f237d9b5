#pragma once
// Store work kept off the threads that serve clients. A worker is one thread that alone holds
// one connection to the mission store and runs the jobs handed to it in turn; the service has
// one that writes (uploads, and the time each mission was last downloaded) and one that reads
// (downloads), each with a connection of its own, so that in WAL mode a download never queues
// behind a write, ours or another process's. A queue is bounded, and a job says by when it must
// start: a store that cannot keep up is a refusal the client hears at once, not a wait.
//
// The store looks at its memory-mapped index before each call and refuses one cut short
// (MissionStore::IndexFault), which is the defence against a fault there (SIGBUS). A fault that
// comes in the middle of a call all the same is never jumped out of (SQLite would be left
// mid-call with what it holds): it ends the process, with its reason written to standard error,
// and a restart puts the store right (SQLite rebuilds the index from the log).
//
// A worker may be given a watch of its store, run between jobs at least once a second or so
// however few jobs come: the service's looks at the store's own files while it is idle.
//
// Threads: Post and Close may be called from any thread at once; the jobs and the watch run on
// the worker's thread only, and only they touch its store.
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "mission_store.h"

namespace ironstrait::share {

class StoreWorker {
 public:
  using Clock = std::chrono::steady_clock;
  // How a job finds the store when its turn comes: ready; past its start-by time (the store is
  // slow or locked, and the client should come back); or closed by a stop.
  enum class Turn { Ready, Late, Closed };
  // `store` is given only when the turn is Ready (null otherwise).
  using Job = std::function<void(MissionStore* store, Turn turn)>;

  // Runs between jobs, at least every `every` while the worker is open, on the worker's thread.
  using Watch = std::function<void(MissionStore& store)>;
  StoreWorker(std::unique_ptr<MissionStore> store, size_t maxQueued, Watch watch = {},
              std::chrono::milliseconds every = std::chrono::milliseconds(1000));
  // Runs the jobs still queued as Closed, and ends the thread.
  ~StoreWorker();
  StoreWorker(const StoreWorker&) = delete;
  StoreWorker& operator=(const StoreWorker&) = delete;

  // Queues `job` to run before `startBy`; false, without running it, when the queue is full.
  bool Post(Job job, Clock::time_point startBy);
  // From the return on, every job runs as Closed; a job running now finishes first.
  void Close();

 private:
  void Run();
  std::unique_ptr<MissionStore> store_;
  const size_t maxQueued_;
  const Watch watch_;
  const std::chrono::milliseconds every_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  struct Queued {
    Job job;
    Clock::time_point startBy;
  };
  std::deque<Queued> queue_;
  bool ending_ = false;
  bool closed_ = false;
  std::mutex runMutex_;  // held while a job runs, so that Close waits for it
  std::thread thread_;
};

// The times missions are downloaded, kept off the uploads' path: noted in memory as each
// download is served (a note never waits), and written by a thread of its own in batches (each
// a few short transactions, MissionStore::NoteDownloads), at most every `Every`. A batch that meets
// another connection's write lock (ours or another program's) is kept and written at a later try: a
// download made while the store is locked is recorded once it is not. A mission's download from one
// network is written at most once an hour (its time decides only which missions make room, by the
// day); at most kMostWaiting notes wait, and past that the notes are counted (Dropped) rather than
// held.
//
// Threads: Note, Flush, Waiting and Dropped may be called from any thread at once; `write` runs
// on the notes' thread only (it may wait there, never anyone else).
class DownloadNotes {
 public:
  using Write = std::function<MissionStore::Outcome(const std::vector<Download>&)>;
  static constexpr size_t kMostWaiting = 65536;
  static constexpr size_t kMostInBatch = 512;
  explicit DownloadNotes(Write write,
                         std::chrono::milliseconds every = std::chrono::milliseconds(250));
  // Tries once more to write what waits, and ends the thread.
  ~DownloadNotes();
  DownloadNotes(const DownloadNotes&) = delete;
  DownloadNotes& operator=(const DownloadNotes&) = delete;

  void Note(std::string code, std::string client, std::time_t at);
  // Waits until every note made before the call has been written (or given up because the store
  // cannot be written), or `limit` has passed: whether it was.
  bool Flush(std::chrono::milliseconds limit);
  size_t Waiting() const;
  size_t Dropped() const;

 private:
  void Run();
  void WriteWaiting(std::unique_lock<std::mutex>& lock);
  Write write_;
  const std::chrono::milliseconds every_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  // Waiting, by mission and the downloader's network; and when each was last written.
  std::unordered_map<std::string, Download> waiting_;
  std::unordered_map<std::string, std::time_t> writtenAt_;
  bool writing_ = false;  // a batch is out of `waiting_`, being written
  size_t dropped_ = 0;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace ironstrait::share
