// The sharing service against clients that ask and do not read: replies pipelined and never
// taken hold their addresses' shares of the memory budget and no more, a mission's text is
// held once however many replies send it, and a reply not taken at the least rate is closed and
// gives its share back; near the connection cap, slow readers make room as slow bodies do, new
// connections come at a rate per address and network, so that holders closed cannot take their
// places straight back, and an honest upload arriving at a modest rate is kept. Where the test
// may make a network of its own, the same crowd comes from the /64s of one IPv6 /48.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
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
using Clock = std::chrono::steady_clock;

using ShareReadersTest = testing::ServiceTest;

// A client that asks and never reads, with a receive window as small as the system allows, so
// that what it is sent stays with the service.
std::unique_ptr<RawClient> Sink(int port, const std::string& from, const std::string& requests) {
  auto c = std::make_unique<RawClient>(port, from, 1024);
  c->Send(requests);
  return c;
}

// A reply counts in the shares of the address (an IPv6 /64) and the network (its /48) that
// asked for it, at its whole size, but neither in the whole budget, where the text it sends is
// counted once by its own holder, nor among the bodies: past a share it is refused as a body is.
TEST(ReplyShares, CountInTheSharesOfWhoAskedOnly) {
  using Reached = MemoryBudget::Reached;
  MemoryBudget budget(1000, MemoryBudget::Shares{300, 500, 400});
  const std::string net = ConnectionCounter::PrefixKey("2001:db8:5:1::1");
  MemoryBudget::Charge text = budget.Open();
  ASSERT_TRUE(text.Grow(250));
  MemoryBudget::Charge first = budget.OpenReply("2001:db8:5:1::/64", net);
  MemoryBudget::Charge second = budget.OpenReply("2001:db8:5:2::/64", net);
  EXPECT_TRUE(first.Grow(250));
  EXPECT_TRUE(second.Grow(250));
  EXPECT_EQ(budget.InUse(), 250);
  EXPECT_EQ(budget.Held("2001:db8:5:1::/64"), 250);
  EXPECT_EQ(budget.Held(net), 500);
  MemoryBudget::Charge third = budget.OpenReply("2001:db8:5:3::/64", net);
  EXPECT_FALSE(third.Grow(250));
  EXPECT_EQ(third.Refused(), Reached::Network);
  EXPECT_FALSE(first.Grow(100));
  EXPECT_EQ(first.Refused(), Reached::Address);
  // A body of the address meets the same share; the bodies' own cap has all its room.
  MemoryBudget::Charge body = budget.Open("2001:db8:5:1::/64", "");
  EXPECT_FALSE(body.Grow(100));
  EXPECT_EQ(body.Refused(), Reached::Address);
  MemoryBudget::Charge other = budget.Open("192.0.2.1", "");
  EXPECT_TRUE(other.Grow(300));
  first.Release();
  second.Release();
  EXPECT_EQ(budget.Held(net), 0);
  EXPECT_EQ(budget.InUse(), 550);
}

// An honest client uploads a mission from `from` and downloads it again.
void HonestRound(int port, const std::string& from, const std::string& name) {
  SCOPED_TRACE("honest client " + from);
  const std::string mission = MissionText(name);
  const RawReply stored = testing::Exchange(port, from, Post("/submitMissionFile", mission));
  ASSERT_EQ(stored.Status, 200) << stored.Body;
  const RawReply got = testing::Exchange(
      port, from, Post("/getMissionFile", GetBody(stored.Body.substr(stored.Body.size() - 5))));
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, mission);
}

// A mission of `bytes` put in the store before the service starts; its code.
std::string StoreLarge(const std::filesystem::path& file, size_t bytes) {
  MissionStore store(file.string());
  EXPECT_TRUE(store.Ok()) << store.Error();
  return store.Add(std::string(bytes, 'm')).Code;
}

// Eight addresses of eight connections each ask twice, pipelined, for a mission of about 4 MiB
// and read nothing. The text is held once; each address holds replies up to its share and is
// answered busy past it; the second request of a connection is not read while its first reply
// waits; an honest client uploads and downloads meanwhile; and every reply not taken is closed
// once its grace is over, giving its share back.
TEST_F(ShareReadersTest, PipelinedRepliesNotReadHoldOnlyTheirShares) {
  const size_t size = 4 * 1024 * 1024 - 4096;
  const std::string code = StoreLarge(dir_ / "missions.db", size);
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.RequestDeadline = 60s;  // (the least rate closes them, not the deadline)
  s.BodyGrace = 10s;        // (time enough, on a loaded machine, to look at them held)
  Start(s);
  const int64_t share = s.MemoryBudgetBytes / 16;
  const std::string twice =
      Post("/getMissionFile", GetBody(code)) + Post("/getMissionFile", GetBody(code));
  std::vector<std::unique_ptr<RawClient>> sinks;
  std::vector<std::string> addresses;
  for (int a = 0; a < 8; a++) {
    addresses.push_back("127.0." + std::to_string(60 + a) + ".1");
    for (int i = 0; i < 8; i++) {
      sinks.push_back(Sink(service_->Port(), addresses.back(), twice));
      ASSERT_TRUE(sinks.back()->Connected());
    }
  }
  // Every address holds replies (its share's worth) before the honest client comes.
  for (const std::string& a : addresses)
    ASSERT_TRUE(Eventually([&] { return service_->MemoryHeldBy(a) >= share - int64_t(size); }))
        << a << " holds " << service_->MemoryHeldBy(a);
  ASSERT_TRUE(Logged("its share is", 8));
  for (const std::string& a : addresses) {
    EXPECT_LE(service_->MemoryHeldBy(a), share) << a;
    // A connection asks its second only once its first reply is out: no address holds
    // more replies than its connections.
    EXPECT_LE(service_->MemoryHeldBy(a), 8 * int64_t(size)) << a;
  }
  EXPECT_LE(service_->MemoryInUse(), int64_t(size) + 1024 * 1024);

  HonestRound(service_->Port(), "127.0.69.1", "Honest beside the sinks");

  // Not taken for the grace: closed, and the shares and the text are given back.
  auto given = [&] {
    for (const std::string& a : addresses)
      if (service_->MemoryHeldBy(a) != 0) return false;
    return service_->MemoryInUse() == 0;
  };
  EXPECT_TRUE(Eventually(given, 30s)) << service_->MemoryInUse();
  EXPECT_TRUE(Logged("closed: the reply stalled, none of it taken for 10 s"));
}

// A network of its own for the calling thread and the threads it starts, in which every
// address of 2001:db8::/32 is this machine's, so that clients can come from many IPv6
// networks; the thread goes back to the machine's network at the end. Not Ok() where the test
// may not make one (no privilege, or no `ip`).
class OwnNetwork {
 public:
  OwnNetwork() {
    before_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (before_ < 0 || ::unshare(CLONE_NEWNET) != 0) return;
    ok_ = std::system("ip link set lo up && ip -6 route add local 2001:db8::/32 dev lo") == 0;
  }
  ~OwnNetwork() {
    if (before_ >= 0) {
      if (::setns(before_, CLONE_NEWNET) != 0) std::abort();  // (no test may run in this one)
      ::close(before_);
    }
  }
  OwnNetwork(const OwnNetwork&) = delete;
  OwnNetwork& operator=(const OwnNetwork&) = delete;
  bool Ok() const { return ok_; }

 private:
  int before_ = -1;
  bool ok_ = false;
};

// An IPv6 client that sends its requests from `from` and reads nothing, as Sink does.
class Sink6 {
 public:
  Sink6(int port, const std::string& from, const std::string& requests) {
    fd_ = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1, tiny = 1024;
    ::setsockopt(fd_, IPPROTO_IPV6, 78 /* IPV6_FREEBIND */, &on, sizeof on);
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &tiny, sizeof tiny);
    sockaddr_in6 local{}, remote{};
    local.sin6_family = remote.sin6_family = AF_INET6;
    ::inet_pton(AF_INET6, from.c_str(), &local.sin6_addr);
    ::inet_pton(AF_INET6, "::1", &remote.sin6_addr);
    remote.sin6_port = htons(static_cast<uint16_t>(port));
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
          ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0 &&
          ::send(fd_, requests.data(), requests.size(), MSG_NOSIGNAL) ==
              static_cast<ssize_t>(requests.size());
  }
  ~Sink6() { ::close(fd_); }
  Sink6(const Sink6&) = delete;
  Sink6& operator=(const Sink6&) = delete;
  bool Ok() const { return ok_; }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

// The same from one IPv6 /48: eight of its /64s of eight connections each ask twice and read
// nothing. The network holds replies up to its share, the text is held once, and an honest
// client of another network uploads and downloads meanwhile.
TEST_F(ShareReadersTest, PipelinedRepliesFromOneNetworkHoldOnlyItsShare) {
  OwnNetwork network;
  if (!network.Ok()) GTEST_SKIP() << "no network of its own may be made here";
  const size_t size = 4 * 1024 * 1024 - 4096;
  const std::string code = StoreLarge(dir_ / "missions.db", size);
  ServiceSettings s;
  s.Address = "::";  // (IPv6, and IPv4 beside it)
  s.RequestsPerMinute = 0;
  s.RequestDeadline = 60s;
  s.BodyGrace = 10s;
  Start(s);
  const int64_t share = s.MemoryBudgetBytes / 8;
  const std::string twice =
      Post("/getMissionFile", GetBody(code)) + Post("/getMissionFile", GetBody(code));
  std::vector<std::unique_ptr<Sink6>> sinks;
  for (int a = 0; a < 8; a++)
    for (int i = 0; i < 8; i++) {
      sinks.push_back(std::make_unique<Sink6>(
          service_->Port(), "2001:db8:7:" + std::to_string(a + 1) + "::" + std::to_string(i + 1),
          twice));
      ASSERT_TRUE(sinks.back()->Ok());
    }
  const std::string one = "2001:db8:7:1::1";
  ASSERT_TRUE(Eventually([&] {
    return service_->MemoryHeldByNetwork(one) >= share - int64_t(size);
  })) << service_->MemoryHeldByNetwork(one);
  ASSERT_TRUE(Logged("2001:db8:7::/48 holds"));
  EXPECT_LE(service_->MemoryHeldByNetwork(one), share);
  EXPECT_LE(service_->MemoryInUse(), int64_t(size) + 1024 * 1024);

  HonestRound(service_->Port(), "127.0.0.1", "Honest beside one network's sinks");
  EXPECT_TRUE(Eventually(
      [&] { return service_->MemoryInUse() == 0 && service_->MemoryHeldByNetwork(one) == 0; },
      30s));
  sinks.clear();
  service_.reset();  // (its threads are of this network: they end before it goes)
}

// Near a lowered cap, two addresses hold sixteen downloads each that they never read, and a
// third holds sixteen connections that send nothing and come back the moment one is closed.
// The slow readers make room as slow bodies would, the holders closed come back only at their
// address's rate, an honest upload arriving at about 48 KB/s is taken, and an honest client is
// served in every round.
TEST_F(ShareReadersTest, SlowReadersAndReconnectingHoldersLeaveRoomAtTheCap) {
  const std::string code = StoreLarge(dir_ / "missions.db", 1024 * 1024);
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.ConnectionsPerMinute = 60;
  s.ConnectionBurst = 16;
  s.MaxConnections = 36;  // (room for four holders beside the readers)
  s.MaxConnectionsPerAddress = 16;
  s.IdleTimeout = 30s;
  s.RequestDeadline = 60s;
  s.CrowdedHeaderTimeout = 200ms;
  s.MinReplyBytesPerSecond = 0;  // (the slow readers go only to make room)
  s.MemoryPerAddressBytes = s.MemoryBudgetBytes;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> readers;
  for (int a = 0; a < 2; a++)
    for (int i = 0; i < 16; i++) {
      readers.push_back(Sink(service_->Port(), "127.0.70." + std::to_string(a + 1),
                             Post("/getMissionFile", GetBody(code))));
      ASSERT_TRUE(readers.back()->Connected());
    }
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() > 0; }));

  std::atomic<bool> crowding{true};
  std::atomic<int> reconnects{0};
  std::thread holders([&] {
    std::vector<std::unique_ptr<RawClient>> held;
    while (crowding) {
      // Closed or refused ones are opened again at once.
      std::erase_if(held, [](const std::unique_ptr<RawClient>& c) {
        c->Read(0ms);
        return !c->Connected() || c->PeerClosed();
      });
      while (crowding && held.size() < 16) {
        held.push_back(std::make_unique<RawClient>(service_->Port(), "127.0.71.1"));
        reconnects++;
      }
      std::this_thread::sleep_for(5ms);
    }
  });

  // Once the service is full, and its crowd older than the wait that makes it a candidate
  // to close, the honest clients come.
  ASSERT_TRUE(Logged("127.0.71.1 refused: the service holds its most connections"));
  std::this_thread::sleep_for(2 * s.CrowdedHeaderTimeout);
  // The honest upload: a mission padded with blanks, sent at about 48 KB/s.
  std::thread upload;
  RawReply uploaded;
  {
    const std::string body = MissionText("Sent at a modest rate") + std::string(240 * 1000, ' ');
    upload = std::thread([&, body] {
      RawClient c(service_->Port(), "127.0.72.1");
      const std::string request = Post("/submitMissionFile", body);
      for (size_t at = 0; at < request.size() && !c.PeerClosed(); at += 4800) {
        c.Send(request.substr(at, 4800));
        c.Read(100ms);
      }
      uploaded = FirstReply(c, 20s);
    });
  }
  // An honest client told the service is full tries again shortly, as the reply asks: while
  // the connections chosen to make room are still closing (a slow machine takes its time),
  // the next one to come may be told so. With nothing ever chosen, no try gets in.
  int served = 0;
  std::string missed;
  const int rounds = 12;
  for (int round = 0; round < rounds; round++) {
    RawReply reply;
    for (int attempt = 0; attempt < 10 && reply.Status != 404; attempt++) {
      if (attempt > 0) std::this_thread::sleep_for(300ms);
      RawClient honest(service_->Port(), "127.0.73." + std::to_string(round + 1));
      const bool sent = honest.Send(Post("/getMissionFile", GetBody("ZZZZZ")));
      reply = sent ? FirstReply(honest, testing::kPatience) : RawReply{};
      if (reply.Status != 503) break;
    }
    if (reply.Status == 404)
      served++;
    else
      missed += " round " + std::to_string(round) + ": " + std::to_string(reply.Status) + " " +
                reply.Body + ";";
    std::this_thread::sleep_for(300ms);
  }
  upload.join();
  crowding = false;
  holders.join();
  EXPECT_EQ(served, rounds) << missed;
  EXPECT_EQ(uploaded.Status, 200) << uploaded.Body;
  EXPECT_TRUE(Logged("its reply was taken at"));
  EXPECT_TRUE(Logged("127.0.71.1 refused: new connections past the rate"));
  EXPECT_TRUE(LogLines("127.0.72.1 POST /submitMissionFile 503").empty());
}

// An address opens its burst of connections and then one a second; another address is not
// held up by it, and the addresses of one /24 together open four times one address's.
TEST_F(ShareReadersTest, NewConnectionsComeAtTheirRate) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.ConnectionsPerMinute = 1;  // (none comes back within the test)
  s.ConnectionBurst = 3;
  Start(s);
  auto ask = [&](const std::string& from) {
    RawClient c(service_->Port(), from);
    c.Send(Post("/getMissionFile", GetBody("ZZZZZ")));
    const RawReply r = FirstReply(c, 5s);
    if (r.Status == 429) {
      EXPECT_EQ(r.Body.rfind("Too many new connections: try again in ", 0), 0u) << r.Body;
      EXPECT_NE(c.Received().find("Retry-After: "), std::string::npos);
    }
    return r.Status;
  };
  struct Case {
    const char* from;
    int status;
  };
  const Case cases[] = {
      {"127.0.80.1", 404}, {"127.0.80.1", 404}, {"127.0.80.1", 404}, {"127.0.80.1", 429},
      {"127.0.80.2", 404}, {"127.0.80.2", 404}, {"127.0.80.2", 404}, {"127.0.80.3", 404},
      {"127.0.80.3", 404}, {"127.0.80.3", 404}, {"127.0.80.4", 404}, {"127.0.80.4", 404},
      {"127.0.80.4", 404}, {"127.0.80.5", 429},  // the /24 has had its twelve
      {"127.0.81.1", 404},                       // another network
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(ask(c.from), c.status);
  }
  EXPECT_TRUE(Logged("127.0.80.1 refused: new connections past the rate"));
}

}  // namespace
}  // namespace ironstrait::share
