// The store's workers: with another process's connection holding the store's write lock, a
// download on the reading worker is answered at once while an upload on the writing worker is
// told busy within the short wait; a job that cannot start by its time is told it is late, one
// past a full queue is refused at once, and after a stop every job is told so. A fault of the
// memory a job reads (SIGBUS) ends that worker's store alone, and each later job hears why.
#include "store_worker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace ironstrait::share {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = StoreWorker::Clock;
using Turn = StoreWorker::Turn;

class StoreWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("store_worker_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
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

TEST_F(StoreWorkerTest, AFaultEndsThatWorkersStoreAlone) {
  auto writer = Worker(MissionStore::Role::Writer);
  auto reader = Worker(MissionStore::Role::Reader);
  const std::string code = StoreOne(*writer);

  const std::string mapped = (dir_ / "mapped").string();
  std::promise<Turn> second;
  std::atomic<int> calls{0};
  reader->Post(
      [&](MissionStore* s, Turn t) {
        if (calls++ == 0) {
          ASSERT_NE(s, nullptr);
          ReadPastTheEnd(mapped);
          ADD_FAILURE() << "the read did not fault";
        }
        second.set_value(t);
      },
      Clock::now() + 1s);
  EXPECT_EQ(second.get_future().get(), Turn::Broken);
  EXPECT_EQ(calls.load(), 2);
  EXPECT_NE(reader->Broken().find("SIGBUS"), std::string::npos) << reader->Broken();
  std::promise<Turn> later;
  reader->Post([&](MissionStore* s, Turn t) { later.set_value(s ? Turn::Ready : t); },
               Clock::now() + 1s);
  EXPECT_EQ(later.get_future().get(), Turn::Broken);

  // The other worker, and the store's file, are untouched.
  EXPECT_EQ(writer->Broken(), "");
  std::promise<std::string> text;
  writer->Post([&](MissionStore* s, Turn) { text.set_value(s->Find(code).Text); },
               Clock::now() + 1s);
  EXPECT_EQ(text.get_future().get(), "kept");
}

}  // namespace
}  // namespace ironstrait::share
