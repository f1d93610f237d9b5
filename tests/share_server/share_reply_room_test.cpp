// What replies may hold, and what they leave: a crowd of readers from one IPv4 /24 holds that
// network's share of the memory and no more, however many addresses it has; crowds from many
// networks hold what replies may take and leave the rest, so that an honest upload and a small
// download are served beside any number of them. A reply that stops being taken is closed once
// its grace is over, however much was taken before, and the log says it stalled. The rate
// tables are counted in the budget, and the addresses that fell quiet are forgotten and their
// memory given back without another client coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;
using testing::FirstReply;
using testing::GetBody;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::RawReply;

using ShareReplyRoomTest = testing::ServiceTest;

constexpr int64_t MiB = 1024 * 1024;

// Readers that ask for a mission each, a different one per connection, and read nothing: their
// replies stay held for as long as the test looks (no least rate, a long deadline).
TEST_F(ShareReplyRoomTest, ReaderCrowdsLeaveRoomForAnUploadAndASmallDownload) {
  struct Crowd {
    const char* what;
    int networks;   // IPv4 /24s: 127.0.(100 + n).0/24
    int addresses;  // of each
  };
  const Crowd crowds[] = {
      {"sixteen addresses of one /24", 1, 16},
      {"two addresses of each of ten /24s", 10, 2},
  };
  const int kEach = 4;  // connections of each address
  const size_t size = static_cast<size_t>(MiB - 4096);
  std::vector<std::string> codes;
  {
    MissionStore store((dir_ / "missions.db").string());
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < 80; i++) {
      std::string text(size, 'm');
      text.replace(0, 8, std::to_string(10000000 + i));
      codes.push_back(store.Add(text).Code);
      ASSERT_FALSE(codes.back().empty());
    }
  }
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  // Shares of 4 MiB an address, 8 MiB a network; 2 MiB kept for the rate tables, and 8 MiB
  // that large replies leave: they take 54 MiB at most.
  s.MemoryBudgetBytes = 64 * MiB;
  s.MinReplyBytesPerSecond = 0;
  s.RequestDeadline = 2 * testing::kPatience;
  Start(s);
  const int64_t networkShare = s.MemoryBudgetBytes / 8;
  for (const Crowd& crowd : crowds) {
    SCOPED_TRACE(crowd.what);
    std::vector<std::unique_ptr<RawClient>> readers;
    size_t next = 0;
    for (int n = 0; n < crowd.networks; n++)
      for (int a = 0; a < crowd.addresses; a++)
        for (int i = 0; i < kEach; i++) {
          const std::string from = "127.0." + std::to_string(100 + n) + "." + std::to_string(a + 1);
          readers.push_back(std::make_unique<RawClient>(service_->Port(), from, 1024));
          ASSERT_TRUE(readers.back()->Connected());
          ASSERT_TRUE(readers.back()->Send(Post("/getMissionFile", GetBody(codes[next++]))));
        }
    // Every reader has its answer under way: a reply's first bytes, or busy.
    for (auto& r : readers) ASSERT_TRUE(Eventually([&] { return r->Readable(); }));
    // The addresses of a network hold its share together, and replies what they may take.
    for (int n = 0; n < crowd.networks; n++) {
      const std::string net = "127.0." + std::to_string(100 + n) + ".";
      int64_t held = 0;
      for (int a = 0; a < crowd.addresses; a++)
        held += service_->MemoryHeldBy(net + std::to_string(a + 1));
      EXPECT_LE(held, networkShare) << net;
      EXPECT_EQ(service_->MemoryHeldByNetwork(net + "1"), held) << net;
    }
    const int64_t repliesMost =
        s.MemoryBudgetBytes - s.MemoryBudgetBytes / 32 - s.MemoryBudgetBytes / 8;
    EXPECT_LE(service_->MemoryInUse(), std::min(crowd.networks * networkShare, repliesMost));

    // An honest upload of a mission padded to a mebibyte and a half (its body and its check
    // take twice that), then the small download of it, from a network of their own.
    const std::string mission = MissionText("Honest beside the readers");
    const RawReply stored =
        testing::Exchange(service_->Port(), "127.0.88.1",
                          Post("/submitMissionFile", mission + std::string(3 * MiB / 2, ' ')));
    ASSERT_EQ(stored.Status, 200) << stored.Body;
    const RawReply got = testing::Exchange(
        service_->Port(), "127.0.88.1",
        Post("/getMissionFile", GetBody(stored.Body.substr(stored.Body.size() - 5))));
    EXPECT_EQ(got.Status, 200) << got.Body;
    EXPECT_EQ(got.Body, mission);

    readers.clear();
    EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }))
        << service_->MemoryInUse();
  }
  // The one /24 was told its share is held, the many /24s that replies hold their part.
  EXPECT_TRUE(Logged("memory budget: 127.0.100.0/24 holds"));
  EXPECT_TRUE(Logged("memory budget: replies hold"));
}

// A reader takes half of a 2 MiB reply at once and then stops: at the least rate it would have
// credit for the best part of a quarter of an hour, but a reply may never go untaken for longer
// than its grace, and its log line says it stalled.
TEST_F(ShareReplyRoomTest, AReplyThatStopsBeingTakenIsClosedWithinTheGrace) {
  const std::string code = StoreBeforeStart(std::string(2 * MiB, 's'));
  ASSERT_FALSE(code.empty());
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MinReplyBytesPerSecond = 1024;
  s.BodyGrace = 1s;
  s.RequestDeadline = 10 * testing::kPatience;
  Start(s);
  RawClient reader(service_->Port(), "127.0.89.1", 4096);
  ASSERT_TRUE(reader.Send(Post("/getMissionFile", GetBody(code))));
  reader.Read(testing::kPatience, [](const std::string& t) { return t.size() >= size_t(MiB); });
  ASSERT_GE(reader.Received().size(), size_t(MiB));
  // It reads no more: closed for the stall, long before its rate would run out.
  EXPECT_TRUE(Logged("127.0.89.1 POST /getMissionFile 200"));
  EXPECT_TRUE(Logged("; closed: the reply stalled, none of it taken for 1 s"));
  EXPECT_TRUE(LogLines("taken slower than").empty());
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
}

// Connections from fresh addresses are remembered by the rate tables, which the budget counts;
// once their buckets have filled again, the tables forget them with nobody else coming, and
// the budget has their part back.
TEST_F(ShareReplyRoomTest, TheRateTablesAreCountedAndGiveBackTheQuiet) {
  ServiceSettings s;
  s.RequestsPerMinute = 60;  // a quiet address's bucket is full again five seconds after
  s.RequestBurst = 5;
  s.ConnectionsPerMinute = 60;
  s.ConnectionBurst = 5;
  Start(s);
  EXPECT_EQ(service_->MemoryInRateTables(), 0);
  for (int i = 0; i < 50; i++) {
    const std::string from =
        "127.0." + std::to_string(90 + i / 10) + "." + std::to_string(i % 10 + 1);
    const RawReply r =
        testing::Exchange(service_->Port(), from, Post("/getMissionFile", GetBody("ZZZZZ")));
    EXPECT_EQ(r.Status, 404) << from;
  }
  // Each address in the requests' and the connections' tables, and its /24 in the latter.
  const int64_t most = (50 + 50 + 5) * RateLimiter::kBucketBytes;
  EXPECT_GT(service_->MemoryInRateTables(), 0);
  EXPECT_LE(service_->MemoryInRateTables(), most);
  EXPECT_LE(service_->MemoryInRateTables(), s.MemoryBudgetBytes / 32);
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInRateTables() == 0; }))
      << service_->MemoryInRateTables();
}

}  // namespace
}  // namespace ironstrait::share
