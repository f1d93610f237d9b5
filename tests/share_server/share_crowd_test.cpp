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
using testing::AtExit;
using testing::CheckHold;
using testing::Eventually;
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

// Three addresses hold sixteen connections each with upload headers declaring the largest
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
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 16; i++) {
        holders.push_back(
            std::make_unique<RawClient>(service_->Port(), "127.0.40." + std::to_string(a + 1)));
        ASSERT_TRUE(holders.back()->Connected());
        holders.back()->Send(head + std::string(c.sent, ' '), 5ms);
      }
    // No address holds past its share, and the three together leave room for others.
    EXPECT_LE(service_->MemoryInUse(), 3 * (s.MemoryBudgetBytes / 16));
    HonestRound(service_->Port(), "127.0.40.9", "Honest beside the crowd");
    if (c.sent > 0) {
      // Past its share, an address's bodies are answered 503 as they arrive.
      auto refused = [&] {
        int n = 0;
        for (auto& h : holders)
          if (h->Readable() && FirstReply(*h).Status == 503) n++;
        return n;
      };
      EXPECT_TRUE(Eventually([&] { return refused() > 0; }));
    }
    // Bodies that stopped coming give their share back.
    EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }))
        << service_->MemoryInUse();
    EXPECT_TRUE(Logged("aborted: its body came slower than"));
  }
  ASSERT_TRUE(Logged("127.0.40.1 POST /submitMissionFile 503"));
  EXPECT_NE(LogLines("127.0.40.1 POST /submitMissionFile 503")[0].find("127.0.40.1 holds"),
            std::string::npos);
}

// Every connection of a small cap held by three addresses: some send nothing, some send a
// download request's body a byte at a time (within every deadline but the least rate, which
// is off here), some are idle between requests; those closed come back at once. Near the cap
// the ones making least progress make room, and an honest client is served in every round,
// over many more rounds than connections may be closing at once (8): each closing is counted
// out as it ends, so that room is made again and again, never once for all by letting the cap
// be overrun.
TEST_F(ShareCrowdTest, HoldersAtTheCapMakeRoomForAnHonestClient) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnections = 48;
  s.MaxConnectionsPerAddress = 16;
  s.IdleTimeout = 10 * testing::kPatience;
  s.RequestDeadline = 10 * testing::kPatience;
  s.CrowdedHeaderTimeout = 200ms;
  s.MinBodyBytesPerSecond = 0;
  s.LogLinesPerAddress = 0;  // every closing is counted below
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
  int served = 0;
  const int rounds = 32;
  for (int round = 0; round < rounds; round++) {
    // (at least this long: the silent ones have had their short wait)
    std::this_thread::sleep_for(250ms);
    RawClient honest(service_->Port(), "127.0.41.9");
    if (honest.Connected() && honest.Send(Post("/getMissionFile", GetBody("ZZZZZ"))) &&
        FirstReply(honest).Status == 404)
      served++;
    for (auto& h : holders) h->Send(" ", 10ms);  // the slow bodies creep on
    refill();
  }
  EXPECT_EQ(served, rounds);
  // Room was made for each honest client at least.
  EXPECT_GE(LogLines("to make room for another client").size(), static_cast<size_t>(rounds));
}

// Near the cap, one connection is closed to make room for each newcomer, the least progress
// first: one idle between requests, then one that has sent no request within the short wait,
// then the bodies coming slower than the crowded rate, the slowest first. Three bodies far apart
// in speed (the slowest the oldest, so that it stays the slowest however long the test takes)
// are closed in that order, each answered 503 while the faster ones go on. The rest of the
// connections are uploads whose bodies are in, held at their checks, which are never closed to
// make room; the newcomers are such uploads too.
TEST_F(ShareCrowdTest, NearTheCapTheLeastProgressMakesRoomFirst) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnections = 10;  // closings begin at 9 open
  s.CheckThreads = 1;
  s.MinBodyBytesPerSecond = 0;  // the slow bodies keep their places by themselves
  s.CrowdedHeaderTimeout = 500ms;
  s.IdleTimeout = testing::kPatience;
  s.RequestDeadline = 10 * testing::kPatience;
  s.LogLinesPerAddress = 0;
  auto hold = std::make_shared<CheckHold>(100);  // every check
  Start(s, [hold] { hold->Wait(); });
  const AtExit letGo([hold] { hold->Release(); });
  const std::string mission = MissionText("Held at its check");
  const auto size = static_cast<int64_t>(mission.size());
  std::vector<std::unique_ptr<RawClient>> held;
  auto upload = [&](int n) {
    held.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0." + std::to_string(n) + ".1"));
    return held.back()->Send(Post("/submitMissionFile", mission));
  };
  for (int n = 70; n < 73; n++) ASSERT_TRUE(upload(n));
  ASSERT_TRUE(hold->Held());
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() >= 3 * size; }));

  enum class Doing { Idle, Silent, Body };
  struct Holder {
    const char* what;
    Doing doing;
    size_t bytes;  // of a body that never ends
    std::unique_ptr<RawClient> client;
  };
  Holder holders[] = {
      {"idle between requests", Doing::Idle, 0, nullptr},
      {"no request", Doing::Silent, 0, nullptr},
      {"slowest body", Doing::Body, 100, nullptr},
      {"slower body", Doing::Body, 2000, nullptr},
      {"slow body", Doing::Body, 30000, nullptr},
  };
  const std::string head =
      "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n";
  int64_t charged = 3 * size;
  // The one without a request is opened first: it has waited longer than the idle one, and
  // still goes after it.
  for (const size_t i : {1, 0, 2, 3, 4}) {
    Holder& h = holders[i];
    h.client =
        std::make_unique<RawClient>(service_->Port(), "127.0." + std::to_string(80 + i) + ".1");
    ASSERT_TRUE(h.client->Connected()) << h.what;
    if (h.doing == Doing::Idle) {
      ASSERT_TRUE(h.client->Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
      ASSERT_EQ(FirstReply(*h.client).Status, 404);
    } else if (h.doing == Doing::Body) {
      ASSERT_TRUE(h.client->Send(head + std::string(h.bytes, ' ')));
      charged += std::max<int64_t>(4096, static_cast<int64_t>(h.bytes));  // (as it is held)
      ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() >= charged; })) << h.what;
    }
  }
  // (at least this long: each is past the short wait, and the fastest body below 64 KiB a
  // second)
  std::this_thread::sleep_for(1s);

  for (size_t i = 0; i < std::size(holders); i++) {
    Holder& h = holders[i];
    SCOPED_TRACE(h.what);
    const size_t before = Replies(h.client->Received()).size();
    ASSERT_TRUE(upload(90 + static_cast<int>(i)));  // a newcomer
    if (h.doing != Doing::Body) {
      h.client->Read(testing::kPatience);
      ASSERT_TRUE(h.client->PeerClosed());
      EXPECT_EQ(Replies(h.client->Received()).size(), before);  // closed without a word
    } else {
      const RawReply closed = FirstReply(*h.client);
      ASSERT_EQ(closed.Status, 503);
      EXPECT_EQ(closed.Body, "The service is busy: try again in a moment\n");
    }
    for (size_t j = i + 1; j < std::size(holders); j++)
      EXPECT_FALSE(holders[j].client->Readable()) << holders[j].what;
    h.client.reset();
  }
  EXPECT_TRUE(Logged("to make room for another client", 2));
  EXPECT_TRUE(Logged("closed to make room", 3));
  hold->Release();
  for (auto& c : held) EXPECT_EQ(FirstReply(*c).Status, 200);
  EXPECT_EQ(service_->StoredCount(), 8);
}

// A body below the least rate loses its place even far from the cap, and its share of the
// memory with it, and the client is told so before the close; one that keeps the rate is taken.
TEST_F(ShareCrowdTest, ABodyBelowTheLeastRateIsClosed) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.BodyGrace = 200ms;
  s.MinBodyBytesPerSecond = 4096;
  s.RequestDeadline = 2 * testing::kPatience;
  Start(s);
  const std::string mission = MissionText("Sent slowly");
  RawClient slow(service_->Port(), "127.0.42.1");
  const std::string head = "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                           std::to_string(mission.size()) + "\r\n\r\n";
  ASSERT_TRUE(slow.Send(head + mission.substr(0, 100)));
  // A byte every tenth of a second, until the service closes it: for the least rate, as its log
  // line says, and not at the request's deadline.
  const auto t0 = Clock::now();
  while (!slow.PeerClosed() && Clock::now() - t0 < testing::kPatience) {
    slow.Send(" ", 10ms);
    slow.Read(100ms);
  }
  EXPECT_TRUE(slow.PeerClosed());
  // Told why before the close, not left to find a broken pipe.
  const auto told = Replies(slow.Received());
  ASSERT_EQ(told.size(), 1u) << slow.Received();
  EXPECT_EQ(told[0].Status, 408);
  EXPECT_EQ(told[0].Body.rfind("The request's body came too slowly: send it again", 0), 0u)
      << told[0].Body;
  EXPECT_TRUE(Logged("127.0.42.1 POST /submitMissionFile aborted: its body came slower than 4096"));
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
  HonestRound(service_->Port(), "127.0.42.2", "Sent at once");
}

// A body may never pause for longer than its grace, whatever it sent before: one that came fast
// and stopped is closed for its pause, long before its average would fall below the least
// rate, is told so, and gives its share of the memory back.
TEST_F(ShareCrowdTest, ABodyThatStopsComingIsClosed) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.BodyGrace = 1s;
  s.MinBodyBytesPerSecond = 1024;  // a megabyte in: some sixteen minutes of credit
  s.RequestDeadline = 10 * testing::kPatience;
  Start(s);
  RawClient paused(service_->Port(), "127.0.42.3");
  ASSERT_TRUE(
      paused.Send("POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: 2000000\r\n\r\n" +
                  std::string(1'000'000, ' ')));
  paused.Read(testing::kPatience);
  EXPECT_TRUE(paused.PeerClosed());
  EXPECT_EQ(FirstReply(paused, 0ms).Status, 408) << paused.Received();
  EXPECT_TRUE(Logged("127.0.42.3 POST /submitMissionFile aborted: its body came slower than 1024"));
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
}

// Another connection holds the store's write lock while a dozen uploads queue for it, each
// waiting out its half second there and answered 503 with Retry-After. Downloads, of a code that
// is not there and of a stored one, are answered meanwhile: before the uploads queued ahead of
// them are, since they never queue behind a write. The network goes on, and once the lock is
// gone an upload is stored again.
TEST_F(ShareCrowdTest, AStoreLockedByAnotherHoldsUpNoDownload) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const std::string mission = MissionText("Stored before the lock");
  RawClient up(service_->Port(), "127.0.43.1");
  ASSERT_TRUE(up.Send(Post("/submitMissionFile", mission)));
  const RawReply stored = FirstReply(up);
  ASSERT_EQ(stored.Status, 200) << stored.Body;
  const std::string code = stored.Body.substr(stored.Body.size() - 5);

  sqlite3* other = nullptr;
  const AtExit close([&] { sqlite3_close(other); });
  ASSERT_EQ(sqlite3_open((dir_ / "missions.db").string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);

  std::vector<std::unique_ptr<RawClient>> uploads;
  for (int i = 0; i < 12; i++) {
    uploads.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0.43." + std::to_string(10 + i)));
    ASSERT_TRUE(
        uploads.back()->Send(Post("/submitMissionFile", MissionText("Into a locked store"))));
  }
  RawClient absent(service_->Port(), "127.0.43.3");
  ASSERT_TRUE(absent.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  EXPECT_EQ(FirstReply(absent).Status, 404);
  RawClient present(service_->Port(), "127.0.43.4");
  ASSERT_TRUE(present.Send(Post("/getMissionFile", GetBody(code))));
  const RawReply got = FirstReply(present);
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, mission);
  int waiting = 0;
  for (auto& u : uploads) waiting += u->Readable() ? 0 : 1;
  EXPECT_GT(waiting, 0) << "the downloads were answered after every upload queued before them";

  for (auto& u : uploads) {
    const RawReply busy = FirstReply(*u);
    EXPECT_EQ(busy.Status, 503);
    EXPECT_EQ(busy.Body, "The service is busy: try again in a moment\n");
    EXPECT_NE(u->Received().find("Retry-After: "), std::string::npos);
  }
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  HonestRound(service_->Port(), "127.0.43.5", "Stored after the lock");
}

// A stop while an upload's body is still coming: the client is answered 503 at once, while its
// body still comes, the mission is not stored, and the stop does not wait out its time for it.
TEST_F(ShareCrowdTest, AStopWhileABodyArrivesAnswersAtOnce) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.BodyGrace = 20s;
  s.StopTimeout = 2 * testing::kPatience;
  Start(s);
  constexpr size_t kLength = 4'000'000;
  RawClient client(service_->Port(), "127.0.44.1");
  ASSERT_TRUE(client.Send("POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                          std::to_string(kLength) + "\r\n\r\n" + std::string(64 * 1024, ' ')));
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() > 0; }));
  std::atomic<bool> sending{true};
  std::atomic<size_t> sent{64 * 1024};
  std::jthread feeder([&] {
    // 256 KiB a second at most, as a slow line would.
    const std::string piece(2621, ' ');
    while (sending && client.Send(piece, 100ms)) {
      sent += piece.size();
      std::this_thread::sleep_for(10ms);
    }
  });
  const auto t0 = Clock::now();
  std::jthread stop([this] { service_->Stop(); });
  const auto replies = Replies(client.Read(testing::kPatience, HasReply));
  const size_t sentWhenAnswered = sent;
  sending = false;
  feeder.join();
  stop.join();
  const auto stopped = Clock::now() - t0;
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].Status, 503);
  EXPECT_EQ(replies[0].Body, "The service is stopping: send the mission again in a moment\n");
  EXPECT_LT(sentWhenAnswered, kLength) << "answered only once its body was in";
  EXPECT_LT(stopped, s.StopTimeout);
  MissionStore store((dir_ / "missions.db").string());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Count(), 0);
}

// A request framed two ways, a transfer coding that does not end in chunked, and chunk lines
// ended by a bare line feed: each is answered 400 as soon as it is read (no deadline is waited
// out: none gives a 400), and nothing is stored.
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
    const RawReply r = FirstReply(client);
    EXPECT_EQ(r.Status, 400) << client.Received().substr(0, 200);
    EXPECT_EQ(r.Body, std::string(c.reply) + "\n");
  }
  EXPECT_EQ(service_->StoredCount(), 0);
}

}  // namespace
}  // namespace ironstrait::share
