// The store under many downloads of many large missions, from many networks: a download's time
// is a row of its own, written apart from the uploads, so the store's write-ahead log stays
// small, an honest upload made meanwhile is taken (not refused because the store did not take
// it in time), and the time of every download is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "mission_store.h"
#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using testing::DownloadsWritten;
using testing::GetBody;
using testing::MissionText;
using testing::Post;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class StoreDownloadsTest : public testing::ServiceTest {};

TEST_F(StoreDownloadsTest, ManyDownloadsOfLargeMissionsKeepTheLogSmall) {
  constexpr int kMissions = 16;
  constexpr int kReaders = 4;
  constexpr int kRounds = 2;
  constexpr size_t kBytes = 1u << 20;
  const std::string path = (dir_ / "missions.db").string();
  std::vector<std::string> codes;
  {
    MissionStore store(path);
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < kMissions; i++)
      codes.push_back(store.Add(std::string(kBytes, static_cast<char>('a' + i)), "10.0.0.1").Code);
  }
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  std::atomic<bool> done{false};
  std::atomic<uintmax_t> largest{0};
  std::thread watch([&] {
    while (!done) {
      std::error_code ec;
      const uintmax_t size = fs::file_size(path + "-wal", ec);
      if (!ec) largest = std::max(largest.load(), size);
      std::this_thread::sleep_for(2ms);
    }
  });
  // Each reader downloads every mission in each round, from a network of its own each round:
  // every download is one whose time counts.
  std::atomic<int> served{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < kReaders; r++)
    readers.emplace_back([&, r] {
      for (int round = 0; round < kRounds; round++)
        for (const std::string& code : codes) {
          const std::string from = "127.60." + std::to_string(r * kRounds + round) + ".1";
          const testing::RawReply got =
              testing::Exchange(service_->Port(), from, Post("/getMissionFile", GetBody(code)));
          if (got.Status == 200 && got.Body.size() == kBytes) served++;
        }
    });
  // An honest upload while the downloads go on.
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (served < kMissions && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(5ms);
  const testing::RawReply up = testing::Exchange(service_->Port(), "127.61.0.1",
                                                 Post("/submitMissionFile", MissionText("Honest")));
  EXPECT_EQ(up.Status, 200) << up.Body;
  for (std::thread& t : readers) t.join();
  done = true;
  watch.join();
  EXPECT_EQ(served.load(), kReaders * kRounds * kMissions);
  // A mission's row rewritten for each download would have put a mebibyte into the log each.
  EXPECT_LT(largest.load(), kBytes) << "the write-ahead log grew to " << largest.load();

  // At the stop every download's time is written: each mission was downloaded from another
  // network than its sender's.
  service_.reset();
  EXPECT_EQ(DownloadsWritten(path), kMissions);
}

// A download served from the copy another reader is still being sent counts as much as one read
// from the store: its time is written too.
TEST_F(StoreDownloadsTest, ADownloadOfACopyBeingSentIsNoted) {
  const std::string path = (dir_ / "missions.db").string();
  std::string code;
  {
    MissionStore store(path);
    ASSERT_TRUE(store.Ok()) << store.Error();
    code = store.Add(std::string(12u << 20, 'x'), "127.70.0.1").Code;
  }
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StopTimeout = 200ms;  // (the slow reader is not waited for at the end)
  Start(s);
  // The sender's own network reads slowly: its copy stays in flight (and its download does not
  // count).
  testing::RawClient slow(service_->Port(), "127.70.0.2");
  ASSERT_TRUE(slow.Send(Post("/getMissionFile", GetBody(code))));
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (!slow.Readable() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(slow.Readable());
  const testing::RawReply other =
      testing::Exchange(service_->Port(), "127.71.0.1", Post("/getMissionFile", GetBody(code)));
  EXPECT_EQ(other.Status, 200);
  service_.reset();
  EXPECT_EQ(DownloadsWritten(path), 1);
}

}  // namespace
}  // namespace ironstrait::share
