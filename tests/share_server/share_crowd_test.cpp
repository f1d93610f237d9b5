// The sharing service against a crowd that keeps every rule: bodies declared and never sent,
// or sent as fast as a few addresses can, hold only their addresses' shares of the memory
// budget, and a body that stops coming gives its share back; holders of every connection that
// send nothing or send slowly make room for an honest client; the store locked by another
// connection holds up neither downloads nor the network; a stop while a body arrives answers
// it at once; and requests framed two ways, or with chunk lines ended by a bare line feed, are
// answered 400.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using testing::FirstReply;
using testing::GetBody;
using testing::HasReply;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::RawReply;
using testing::Replies;
using Clock = std::chrono::steady_clock;

using ShareCrowdTest = testing::ServiceTest;

template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = 10s) {
  const auto until = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// An honest client from its own address uploads a mission and downloads it again.
void HonestRound(int port, const std::string& from, const std::string& name) {
  SCOPED_TRACE("honest client " + from);
  const std::string mission = MissionText(name);
  RawClient up(port, from);
  ASSERT_TRUE(up.Send(Post("/submitMissionFile", mission)));
  const RawReply stored = FirstReply(up);
  ASSERT_EQ(stored.Status, 200) << stored.Body;
  RawClient down(port, from);
  ASSERT_TRUE(
      down.Send(Post("/getMissionFile", GetBody(stored.Body.substr(stored.Body.size() - 5)))));
  const RawReply got = FirstReply(down);
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, mission);
}

// Four addresses hold sixteen connections each with upload headers declaring the largest
// mission. Those that send nothing hold no memory, and once the body's grace is over they are
// closed; those that send as fast as they can hold their address's share and no more, the
// rest of them answered 503. An honest client uploads and downloads throughout.
TEST_F(ShareCrowdTest, DeclaredBodiesFromAFewAddressesHoldOnlyTheirShares) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxMissionBytes = 1024 * 1024;
  s.MemoryBudgetBytes = 16 * 1024 * 1024;  // shares: 1 MiB an address, 8 MiB for bodies
  s.BodyGrace = 1s;
  Start(s);
  const std::string head = "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                           std::to_string(s.MaxMissionBytes) + "\r\n\r\n";
  struct Case {
    const char* what;
    size_t sent;  // of each body, before the client goes quiet
  };
  for (const Case& c : {Case{"nothing sent", 0}, Case{"as much as it can", 1000 * 1000}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<RawClient>> holders;
    for (int a = 0; a < 4; a++)
      for (int i = 0; i < 16; i++) {
        holders.push_back(
            std::make_unique<RawClient>(service_->Port(), "127.0.40." + std::to_string(a + 1)));
        ASSERT_TRUE(holders.back()->Connected());
        holders.back()->Send(head + std::string(c.sent, ' '), 5ms);
      }
    // No address holds past its share, and the four together leave room for others.
    EXPECT_LE(service_->MemoryInUse(), 4 * (s.MemoryBudgetBytes / 16));
    HonestRound(service_->Port(), "127.0.40.9", "Honest beside the crowd");
    int refused = 0;
    for (auto& h : holders)
      if (h->Readable() && FirstReply(*h, 100ms).Status == 503) refused++;
    if (c.sent > 0) {
      EXPECT_GT(refused, 0);
    }
    // Bodies that stopped coming give their share back.
    EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }, 5s))
        << service_->MemoryInUse();
    EXPECT_TRUE(Logged("aborted: its body came slower than"));
  }
  ASSERT_TRUE(Logged("127.0.40.1 POST /submitMissionFile 503"));
  EXPECT_NE(LogLines("127.0.40.1 POST /submitMissionFile 503")[0].find("127.0.40.1 holds"),
            std::string::npos);
}

// Every connection of a small cap held by four addresses: some send nothing, some send a
// download request's body a byte at a time (within every deadline but the least rate, which
// is off here), some are idle between requests. Near the cap the ones making least progress
// make room, and an honest client is served in every round.
TEST_F(ShareCrowdTest, HoldersAtTheCapMakeRoomForAnHonestClient) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnections = 48;
  s.MaxConnectionsPerAddress = 16;
  s.IdleTimeout = 30s;
  s.CrowdedHeaderTimeout = 200ms;
  s.MinBodyBytesPerSecond = 0;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> holders;
  const std::string slowHead =
      "POST /getMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: 4000\r\n\r\n";
  auto refill = [&] {
    // Each holder address keeps its sixteen: closed ones are opened again at once.
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 16; i++) {
        auto c = std::make_unique<RawClient>(service_->Port(), "127.0.41." + std::to_string(a + 1));
        if (!c->Connected()) continue;
        if (a == 1) c->Send(slowHead + "{");
        if (a == 2) {
          c->Send(Post("/getMissionFile", GetBody("ZZZZZ")));
          FirstReply(*c, 1s);  // then idle between requests, kept open
        }
        holders.push_back(std::move(c));
      }
  };
  refill();
  std::this_thread::sleep_for(300ms);
  int served = 0;
  const int rounds = 8;
  for (int round = 0; round < rounds; round++) {
    RawClient honest(service_->Port(), "127.0.41.9");
    if (honest.Connected() && honest.Send(Post("/getMissionFile", GetBody("ZZZZZ"))) &&
        FirstReply(honest, 3s).Status == 404)
      served++;
    for (auto& h : holders) h->Send(" ", 10ms);  // the slow bodies creep on
    refill();
    std::this_thread::sleep_for(250ms);
  }
  EXPECT_EQ(served, rounds);
  EXPECT_TRUE(Logged("to make room for another client"));
}

// A body below the least rate loses its place even far from the cap, and its share of the
// memory with it; one that keeps the rate is taken.
TEST_F(ShareCrowdTest, ABodyBelowTheLeastRateIsClosed) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.BodyGrace = 200ms;
  s.MinBodyBytesPerSecond = 4096;
  Start(s);
  const std::string mission = MissionText("Sent slowly");
  RawClient slow(service_->Port(), "127.0.42.1");
  const std::string head = "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                           std::to_string(mission.size()) + "\r\n\r\n";
  ASSERT_TRUE(slow.Send(head + mission.substr(0, 100)));
  const auto t0 = Clock::now();
  while (!slow.PeerClosed() && Clock::now() - t0 < 5s) {
    slow.Send(" ", 10ms);
    slow.Read(100ms);
  }
  EXPECT_TRUE(slow.PeerClosed());
  EXPECT_LT(Clock::now() - t0, 2s);
  EXPECT_TRUE(Logged("127.0.42.1 POST /submitMissionFile aborted: its body came slower than 4096"));
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
  HonestRound(service_->Port(), "127.0.42.2", "Sent at once");
}

// Another connection holds the store's write lock: a download of a code that is not there is
// answered 404 at once, a download of a stored one 200, and an upload 503 with Retry-After
// within a short bound; the network goes on meanwhile.
TEST_F(ShareCrowdTest, AStoreLockedByAnotherHoldsUpNoDownload) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StoreWait = 300ms;
  Start(s);
  const std::string mission = MissionText("Stored before the lock");
  RawClient up(service_->Port(), "127.0.43.1");
  ASSERT_TRUE(up.Send(Post("/submitMissionFile", mission)));
  const RawReply stored = FirstReply(up);
  ASSERT_EQ(stored.Status, 200) << stored.Body;
  const std::string code = stored.Body.substr(stored.Body.size() - 5);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "missions.db").string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);

  RawClient upload(service_->Port(), "127.0.43.2");
  ASSERT_TRUE(upload.Send(Post("/submitMissionFile", MissionText("Sent into a locked store"))));
  std::this_thread::sleep_for(50ms);  // the upload waits on the store now
  const auto t0 = Clock::now();
  RawClient absent(service_->Port(), "127.0.43.3");
  ASSERT_TRUE(absent.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  EXPECT_EQ(FirstReply(absent).Status, 404);
  EXPECT_LT(Clock::now() - t0, 250ms);
  RawClient present(service_->Port(), "127.0.43.4");
  ASSERT_TRUE(present.Send(Post("/getMissionFile", GetBody(code))));
  const RawReply got = FirstReply(present);
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, mission);

  const RawReply busy = FirstReply(upload, 5s);
  EXPECT_LT(Clock::now() - t0, 3s);
  EXPECT_EQ(busy.Status, 503);
  EXPECT_NE(upload.Received().find("Retry-After: "), std::string::npos);
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  HonestRound(service_->Port(), "127.0.43.5", "Stored after the lock");
}

// A stop while an upload's body is still coming: the client is answered 503 at once, the
// mission is not stored, and the stop does not wait out its time for it.
TEST_F(ShareCrowdTest, AStopWhileABodyArrivesAnswersAtOnce) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.BodyGrace = 20s;
  Start(s);
  RawClient client(service_->Port(), "127.0.44.1");
  ASSERT_TRUE(
      client.Send("POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: "
                  "4000000\r\n\r\n" +
                  std::string(64 * 1024, ' ')));
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() > 0; }));
  std::atomic<bool> sending{true};
  std::thread feeder([&] {
    // 256 KiB a second, as a slow line would.
    while (sending && client.Send(std::string(2621, ' '), 100ms)) std::this_thread::sleep_for(10ms);
  });
  const auto t0 = Clock::now();
  std::thread stop([this] { service_->Stop(); });
  const auto replies = Replies(client.Read(5s, HasReply));
  const auto answered = Clock::now() - t0;
  sending = false;
  feeder.join();
  stop.join();
  const auto stopped = Clock::now() - t0;
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].Status, 503);
  EXPECT_EQ(replies[0].Body, "The service is stopping: send the mission again in a moment\n");
  EXPECT_LT(answered, 1s);
  EXPECT_LT(stopped, 5s);
  MissionStore store((dir_ / "missions.db").string());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Count(), 0);
}

// A request framed two ways, a transfer coding that does not end in chunked, and chunk lines
// ended by a bare line feed: each is answered 400 at once, and nothing is stored.
TEST_F(ShareCrowdTest, DoubtfulFramingIsRefused) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const std::string mission = MissionText("Framed");
  struct Case {
    const char* what;
    std::string request;
    const char* reply;
  };
  const Case cases[] = {
      {"chunked, identity beside a length",
       "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, identity\r\n"
       "Content-Length: " +
           std::to_string(mission.size()) + "\r\n\r\n" + mission,
       "Malformed request: both Transfer-Encoding and Content-Length"},
      {"chunked beside a length",
       "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
       "Content-Length: 5\r\n\r\n5\r\n{\"a\":\r\n0\r\n\r\n",
       "Malformed request: bad Content-Length"},
      {"identity last",
       "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, identity\r\n"
       "\r\n5\r\n{\"a\":\r\n0\r\n\r\n",
       "Malformed request: a transfer coding that does not end in chunked"},
      {"bare line feeds",
       "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
       "5\n{\"a\":\n0\n\n",
       "Malformed request: a chunk's line ends in a bare line feed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawClient client(service_->Port(), "127.0.45.1");
    ASSERT_TRUE(client.Send(c.request));
    const auto t0 = Clock::now();
    const RawReply r = FirstReply(client, 5s);
    EXPECT_EQ(r.Status, 400) << client.Received().substr(0, 200);
    EXPECT_EQ(r.Body, std::string(c.reply) + "\n");
    EXPECT_LT(Clock::now() - t0, 1s);
  }
  EXPECT_EQ(service_->StoredCount(), 0);
}

}  // namespace
}  // namespace ironstrait::share
