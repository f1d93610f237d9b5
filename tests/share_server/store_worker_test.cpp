// The store's workers: with another process's connection holding the store's write lock, a
// download on the reading worker is answered at once while an upload on the writing worker is
// told busy within the short wait; a job that cannot start by its time is told it is late, one
// past a full queue is refused at once, and after a stop every job is told so. A fault of the
// memory a job reads (SIGBUS) ends the process with its reason. Download times wait for a
// lock held elsewhere and are written once it is free.
#include "store_worker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ironstrait::share {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = StoreWorker::Clock;
using Turn = StoreWorker::Turn;

// Set for a death test's child, the test program started again to run that one test: the folder
// of the test in the parent, which the parent removes, since the child dies before its TearDown.
constexpr const char* kParentFolder = "IRONSTRAIT_STORE_WORKER_TEST_FOLDER";

class StoreWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* parent = std::getenv(kParentFolder)) {
      dir_ = parent;
      return;
    }
    dir_ = fs::temp_directory_path() /
           ("store_worker_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    ::unsetenv(kParentFolder);
    fs::remove_all(dir_);
  }
  std::string Path() const { return (dir_ / "missions.db").string(); }
  std::unique_ptr<StoreWorker> Worker(MissionStore::Role role, size_t queue = 8) {
    auto store = std::make_unique<MissionStore>(Path(), StoreLimits{}, role);
    EXPECT_TRUE(store->Ok()) << store->Error();
    return std::make_unique<StoreWorker>(std::move(store), queue);
  }
  // A mission stored through `writer`, and its code.
  static std::string StoreOne(StoreWorker& writer) {
    std::promise<std::string> stored;
    writer.Post([&](MissionStore* s, Turn) { stored.set_value(s->Add("kept").Code); },
                Clock::now() + 1s);
    return stored.get_future().get();
  }
  fs::path dir_;
};

TEST_F(StoreWorkerTest, ALockedStoreHoldsNoDownloadAndAnUploadHearsBusy) {
  auto writer = Worker(MissionStore::Role::Writer);
  auto reader = Worker(MissionStore::Role::Reader);
  const std::string code = StoreOne(*writer);
  ASSERT_FALSE(code.empty());

  // Another process's connection takes the write lock and keeps it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO opened (at) VALUES (1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const auto start = Clock::now();
  std::promise<MissionStore::Outcome> upload;
  std::promise<Clock::time_point> uploadDone;
  writer->Post(
      [&](MissionStore* s, Turn) {
        upload.set_value(s->Add("while locked").Result);
        uploadDone.set_value(Clock::now());
      },
      start + 1s);
  // Queued behind the waiting upload, past its start-by time: late, and told so.
  std::promise<Turn> late;
  writer->Post([&](MissionStore*, Turn t) { late.set_value(t); }, start + 50ms);
  // The downloads, on their own connection, do not wait for either.
  std::promise<MissionStore::Lookup> absent, found;
  std::promise<Clock::time_point> downloadsDone;
  reader->Post(
      [&](MissionStore* s, Turn) {
        absent.set_value(s->Find("ZZZZZ"));
        found.set_value(s->Find(code));
        downloadsDone.set_value(Clock::now());
      },
      start + 1s);
  EXPECT_EQ(absent.get_future().get().Result, MissionStore::Lookup::Absent);
  EXPECT_EQ(found.get_future().get().Text, "kept");
  const auto downloads = downloadsDone.get_future().get() - start;
  EXPECT_LT(downloads, 200ms);
  EXPECT_EQ(upload.get_future().get(), MissionStore::Outcome::Busy);
  const auto busy = uploadDone.get_future().get() - start;
  EXPECT_LT(busy, 1500ms);
  std::printf(
      "[ measured ] with the write lock held elsewhere: two downloads answered in %.3f s, an "
      "upload told busy in %.3f s\n",
      std::chrono::duration<double>(downloads).count(),
      std::chrono::duration<double>(busy).count());
  EXPECT_EQ(late.get_future().get(), Turn::Late);

  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  std::promise<MissionStore::Outcome> after;
  writer->Post([&](MissionStore* s, Turn) { after.set_value(s->Add("after").Result); },
               Clock::now() + 1s);
  EXPECT_EQ(after.get_future().get(), MissionStore::Outcome::Stored);
}

TEST_F(StoreWorkerTest, AFullQueueRefusesAndAStopAnswersEveryJob) {
  auto writer = Worker(MissionStore::Role::Writer, 2);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> running;
  ASSERT_TRUE(writer->Post(
      [&](MissionStore*, Turn) {
        running.set_value();
        released.wait();
      },
      Clock::now() + 1s));
  running.get_future().wait();
  // Every job is answered once: those queued before the stop as their turn finds the store,
  // those after it as closed, with no store.
  std::atomic<int> answered{0};
  auto counted = [&](MissionStore*, Turn) { answered++; };
  EXPECT_TRUE(writer->Post(counted, Clock::now() + 10s));
  EXPECT_TRUE(writer->Post(counted, Clock::now() + 10s));
  EXPECT_FALSE(writer->Post(counted, Clock::now() + 10s));  // the queue holds two
  std::thread stop([&] { writer->Close(); });               // waits for the running job
  release.set_value();
  stop.join();
  std::promise<Turn> closed;
  EXPECT_TRUE(writer->Post(
      [&](MissionStore* s, Turn t) {
        EXPECT_EQ(s, nullptr);
        closed.set_value(t);
      },
      Clock::now() + 10s));
  EXPECT_EQ(closed.get_future().get(), Turn::Closed);
  writer.reset();
  EXPECT_EQ(answered.load(), 2);
}

// A page of a mapped file cut short under the mapping: reading it faults, as SQLite's reads of
// an index cut short would.
char ReadPastTheEnd(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::ftruncate(fd, 4096) != 0) return 0;
  auto* page =
      static_cast<volatile char*>(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
  ::close(fd);
  if (page == MAP_FAILED) return 0;
  if (::truncate(file.c_str(), 0) != 0) return 0;
  return page[0];  // SIGBUS
}

// A fault the store's checks did not see coming ends the process with its reason, rather than
// jump out of the middle of the job (and of SQLite) and serve on.
TEST_F(StoreWorkerTest, AFaultEndsTheProcessWithItsReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv(kParentFolder, dir_.c_str(), 1);
  const std::string mapped = (dir_ / "mapped").string();
  EXPECT_EXIT(
      {
        auto reader = Worker(MissionStore::Role::Writer);
        std::promise<void> done;
        reader->Post(
            [&](MissionStore*, Turn) {
              ReadPastTheEnd(mapped);
              done.set_value();
            },
            Clock::now() + 1s);
        done.get_future().wait();
        std::_Exit(0);  // (the read did not fault)
      },
      ::testing::KilledBySignal(SIGBUS), "SIGBUS.*start it again");
}

// Download times noted while another connection holds the store's write lock are written once
// it is let go, in batches; a mission downloaded again from the same network within the hour is
// written once.
TEST_F(StoreWorkerTest, DownloadTimesWaitForALockAndAreWrittenInBatches) {
  auto writer = Worker(MissionStore::Role::Writer);
  const std::string code = StoreOne(*writer);
  auto notesStore =
      std::make_shared<MissionStore>(Path(), StoreLimits{}, MissionStore::Role::Notes);
  ASSERT_TRUE(notesStore->Ok()) << notesStore->Error();
  std::atomic<int> batches{0}, busy{0};
  DownloadNotes notes(
      [&](const std::vector<Download>& batch) {
        const MissionStore::Outcome out = notesStore->NoteDownloads(batch);
        batches++;
        if (out == MissionStore::Outcome::Busy) busy++;
        return out;
      },
      20ms);
  auto written = [&] {
    sqlite3* db = nullptr;
    int at = 0;
    if (sqlite3_open(Path().c_str(), &db) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(at), 0) FROM downloads;", -1, &st, nullptr);
      if (sqlite3_step(st) == SQLITE_ROW) at = sqlite3_column_int(st, 0);
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return at;
  };

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO opened (at) VALUES (1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  notes.Note(code, "10.9.0.1", 1000);
  // Tried and found busy, kept: nothing is written while the lock is held.
  const auto until = Clock::now() + 10s;
  while (busy == 0 && Clock::now() < until) std::this_thread::sleep_for(5ms);
  ASSERT_GT(busy.load(), 0);
  EXPECT_EQ(notes.Waiting(), 1u);
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(notes.Flush(10s));
  EXPECT_EQ(written(), 1000);

  // The same mission from the same network within the hour: not written again; from another
  // network, or an hour on, it is. A hundred notes at once go in one batch.
  notes.Note(code, "10.9.0.2", 2000);
  ASSERT_TRUE(notes.Flush(10s));
  EXPECT_EQ(written(), 1000);
  const int before = batches;
  for (int i = 0; i < 100; i++) notes.Note(code, "10.8." + std::to_string(i) + ".1", 3000 + i);
  ASSERT_TRUE(notes.Flush(10s));
  EXPECT_EQ(written(), 3099);
  EXPECT_LE(batches - before, 2);
  notes.Note(code, "10.9.0.2", 1000 + 3600);
  ASSERT_TRUE(notes.Flush(10s));
  EXPECT_EQ(written(), 1000 + 3600);
  EXPECT_EQ(notes.Dropped(), 0u);
}

}  // namespace
}  // namespace ironstrait::share
