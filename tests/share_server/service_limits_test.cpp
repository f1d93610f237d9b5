// What the sharing service counts: one memory budget that refuses past its capacity and gets
// back what each holder frees; connections counted per IPv4 address, per IPv6 /64 and per
// IPv6 /48, each cap saying what it is; repeated log lines of one address written up to a
// number per interval and the rest summarised in one line.
#include "service_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;

TEST(MemoryBudget, RefusesPastItsCapacityAndGetsBackWhatIsFreed) {
  MemoryBudget budget(1000);
  MemoryBudget::Charge a = budget.Open();
  EXPECT_TRUE(a.Grow(600));
  MemoryBudget::Charge b = budget.Open();
  EXPECT_FALSE(b.Grow(401));  // refused whole: nothing of it is taken
  EXPECT_EQ(budget.InUse(), 600);
  EXPECT_TRUE(b.Grow(400));
  EXPECT_FALSE(a.Grow(1));
  EXPECT_EQ(a.Bytes(), 600);  // a refused growth keeps what was held
  {
    MemoryBudget::Charge moved = std::move(a);  // a share moved is given back once
    EXPECT_EQ(budget.InUse(), 1000);
  }
  EXPECT_EQ(budget.InUse(), 400);
  b = budget.Open();
  EXPECT_EQ(budget.InUse(), 0);

  MemoryBudget unlimited(0);
  MemoryBudget::Charge c = unlimited.Open();
  EXPECT_TRUE(c.Grow(int64_t{1} << 40));
}

// Each address (an IPv6 /64) holds at most its share and each IPv6 /48 its network's, so that
// a crowd of one network leaves the rest of the budget to others; a share given back makes room
// for the same address again, and a charge without an address counts under the whole only.
TEST(MemoryBudget, AddressesAndNetworksHoldTheirSharesOnly) {
  using Reached = MemoryBudget::Reached;
  MemoryBudget budget(1000, MemoryBudget::Shares{200, 300});
  struct Step {
    const char* address;  // as the service keys it: ClientKey, PrefixKey
    int64_t bytes;
    Reached reached;
  };
  const std::string net = ConnectionCounter::PrefixKey("2001:db8:1:1::1");
  const Step steps[] = {
      {"2001:db8:1:1::1", 200, Reached::None},
      {"2001:db8:1:1::2", 1, Reached::Address},  // the same /64
      {"2001:db8:1:2::1", 100, Reached::None},
      {"2001:db8:1:3::1", 1, Reached::Network},  // the /48 holds 300
      {"2001:db8:2:1::1", 200, Reached::None},   // another network
      {"192.0.2.1", 200, Reached::None},
      {"192.0.2.2", 200, Reached::None},
      {"192.0.2.3", 200, Reached::Total},  // 900 held: the whole budget is met first
  };
  std::vector<MemoryBudget::Charge> held;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.address);
    MemoryBudget::Charge c = budget.Open(ConnectionCounter::AddressKey(step.address),
                                         ConnectionCounter::PrefixKey(step.address));
    EXPECT_EQ(c.Grow(step.bytes), step.reached == Reached::None);
    EXPECT_EQ(c.Refused(), step.reached);
    held.push_back(std::move(c));
  }
  EXPECT_EQ(budget.InUse(), 900);
  EXPECT_EQ(budget.Held(net), 300);
  held.front().Release();
  EXPECT_EQ(budget.Held(net), 100);
  MemoryBudget::Charge again = budget.Open("2001:db8:1:1::/64", net);
  EXPECT_TRUE(again.Grow(100));
  MemoryBudget::Charge shared = budget.Open();
  EXPECT_FALSE(shared.Grow(201));  // 800 held
  EXPECT_TRUE(shared.Grow(200));
  held.clear();
  again.Release();
  shared.Release();
  EXPECT_EQ(budget.InUse(), 0);
  EXPECT_EQ(budget.Held(net), 0);
}

// Bodies (the charges opened for an address) hold together no more than their part of the
// budget, whatever their addresses' shares, so that the checks and the replies (charges of no
// address) always have the rest; a body given back makes room for another.
TEST(MemoryBudget, BodiesTogetherLeaveTheRestToChecksAndReplies) {
  MemoryBudget budget(1000, MemoryBudget::Shares{0, 0, 500});
  MemoryBudget::Charge a = budget.Open("192.0.2.1");
  EXPECT_TRUE(a.Grow(300));
  MemoryBudget::Charge b = budget.Open("198.51.100.1");
  EXPECT_FALSE(b.Grow(201));
  EXPECT_EQ(b.Refused(), MemoryBudget::Reached::Total);
  EXPECT_TRUE(b.Grow(200));
  MemoryBudget::Charge reply = budget.Open();
  EXPECT_TRUE(reply.Grow(500));  // the other half, all of it
  EXPECT_FALSE(reply.Grow(1));   // and the whole budget is met
  reply.Release();
  MemoryBudget::Charge c = budget.Open("203.0.113.1");
  EXPECT_FALSE(c.Grow(1));
  a.Release();
  EXPECT_TRUE(c.Grow(300));
  EXPECT_EQ(budget.InUse(), 500);
}

// A reply given back returns nothing to the bodies' part, which it never took: bodies held at
// exactly their half are still refused a byte after a reply comes and goes, and take one once
// a body is given back.
TEST(MemoryBudget, AReplyGivesBackNothingOfTheBodies) {
  MemoryBudget budget(1000, MemoryBudget::Shares{0, 0, 500});
  MemoryBudget::Charge bodies = budget.Open("192.0.2.1");
  ASSERT_TRUE(bodies.Grow(500));
  MemoryBudget::Charge reply = budget.OpenReply("192.0.2.1", "192.0.2.0/24");
  ASSERT_TRUE(reply.Grow(300));
  reply.Release();
  MemoryBudget::Charge more = budget.Open("198.51.100.1");
  EXPECT_FALSE(more.Grow(1));
  EXPECT_EQ(more.Refused(), MemoryBudget::Reached::Total);
  bodies.Shrink(1);
  EXPECT_TRUE(more.Grow(1));
  EXPECT_EQ(budget.InUse(), 500);
}

// The texts replies send leave the last part of the budget to the uploads and to small
// downloads: a large text never takes it, a small one (a mission of a quarter of a mebibyte at
// most) never its last half, while a check and a body may take all of it. The rate tables have
// a part that nothing else takes, and take no more themselves.
TEST(MemoryBudget, RepliesAndTablesLeaveTheirParts) {
  using Reached = MemoryBudget::Reached;
  constexpr int64_t MiB = 1024 * 1024;
  constexpr int64_t small = MemoryBudget::kSmallReply;
  // 16 MiB: 1 MiB for the tables, 2 MiB that replies leave.
  MemoryBudget budget(16 * MiB, MemoryBudget::Shares{0, 0, 0, 2 * MiB, 1 * MiB});
  enum class What { Text, Check, Body, Table };
  struct Step {
    const char* what;
    What kind;
    int64_t bytes;
    Reached reached;
  };
  const Step steps[] = {
      {"a table, its whole part", What::Table, 1 * MiB, Reached::None},
      {"a table, past its part", What::Table, 1, Reached::Total},
      {"large texts up to what replies leave", What::Text, 13 * MiB, Reached::None},
      {"a large text past it", What::Text, small + 1, Reached::Replies},
      {"a small text, into the half it may take", What::Text, small, Reached::None},
      {"a second small text", What::Text, small, Reached::None},
      {"a third", What::Text, small, Reached::None},
      {"a fourth, to the end of that half", What::Text, small, Reached::None},
      {"a small text past it", What::Text, 1, Reached::Replies},
      {"a body, into the last half", What::Body, 512 * 1024, Reached::None},
      {"a check, the rest", What::Check, 512 * 1024, Reached::None},
      {"a check past the budget, less the tables' part", What::Check, 1, Reached::Total},
  };
  std::vector<MemoryBudget::Charge> held;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    MemoryBudget::Charge c = step.kind == What::Table  ? budget.OpenTable()
                             : step.kind == What::Text ? budget.OpenReplyText()
                             : step.kind == What::Body ? budget.Open("192.0.2.1")
                                                       : budget.Open();
    EXPECT_EQ(c.Grow(step.bytes), step.reached == Reached::None);
    EXPECT_EQ(c.Refused(), step.reached);
    held.push_back(std::move(c));
  }
  EXPECT_EQ(budget.InUse(), 16 * MiB);
  EXPECT_EQ(budget.InTables(), 1 * MiB);
  EXPECT_EQ(budget.InFlight(), 15 * MiB);
  EXPECT_EQ(budget.InReplyTexts(), 14 * MiB);
  held.clear();
  EXPECT_EQ(budget.InUse(), 0);
  EXPECT_EQ(budget.InReplyTexts(), 0);
}

TEST(ConnectionCounter, CountsIPv6ByItsNetworks) {
  struct Case {
    const char* address;
    const char* key;
    const char* prefix;
  };
  const Case cases[] = {
      {"192.0.2.7", "192.0.2.7", ""},
      {"::ffff:192.0.2.7", "192.0.2.7", ""},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64", "2001:db8:1::/48"},
      {"2001:db8:1:2::9", "2001:db8:1:2::/64", "2001:db8:1::/48"},
      {"2001:db8:1:ff00::1", "2001:db8:1:ff00::/64", "2001:db8:1::/48"},
      {"not an address", "not an address", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(ConnectionCounter::AddressKey(c.address), c.key);
    EXPECT_EQ(ConnectionCounter::PrefixKey(c.address), c.prefix);
  }
}

// A crowd of /64s of one /48 meets the network's cap, one /64 of many hosts the address cap,
// and the whole the total; each refusal names the cap it met, and a connection given back
// makes room again.
TEST(ConnectionCounter, EachCapIsMetAndNamed) {
  using Reached = ConnectionCounter::Reached;
  ConnectionCounter counter(ConnectionCounter::Caps{10, 2, 4});
  // One /64, many hosts: two at most.
  EXPECT_EQ(counter.Admit("2001:db8:1:1::1"), Reached::None);
  EXPECT_EQ(counter.Admit("2001:db8:1:1::2"), Reached::None);
  EXPECT_EQ(counter.Admit("2001:db8:1:1::3"), Reached::Address);
  // Other /64s of the same /48: four in all.
  EXPECT_EQ(counter.Admit("2001:db8:1:2::1"), Reached::None);
  EXPECT_EQ(counter.Admit("2001:db8:1:3::1"), Reached::None);
  EXPECT_EQ(counter.Admit("2001:db8:1:4::1"), Reached::Prefix);
  // Another network, and IPv4 addresses, up to the total of ten.
  EXPECT_EQ(counter.Admit("2001:db8:2:1::1"), Reached::None);
  for (int i = 1; i <= 5; i++)
    EXPECT_EQ(counter.Admit("192.0.2." + std::to_string(i)), Reached::None) << i;
  EXPECT_EQ(counter.Total(), 10);
  EXPECT_EQ(counter.Admit("192.0.2.99"), Reached::Total);
  EXPECT_EQ(counter.Admit("192.0.2.99", 1), Reached::None);  // room being made
  counter.Release("192.0.2.99");
  counter.Release("2001:db8:1:1::2");
  EXPECT_EQ(counter.Admit("2001:db8:1:1::7"), Reached::None);
  EXPECT_TRUE(counter.Near(0));
  EXPECT_STREQ(ConnectionCounter::Say(Reached::Address), "Too many connections from one address");
  EXPECT_STREQ(ConnectionCounter::Say(Reached::Prefix), "Too many connections from one network");
  EXPECT_NE(std::string(ConnectionCounter::Say(Reached::Total)).find("as many connections"),
            std::string::npos);
}

TEST(LogThrottle, WritesTheFirstLinesOfAnIntervalAndCountsTheRest) {
  using Clock = LogThrottle::Clock;
  LogThrottle log(3, 10s);
  const Clock::time_point t0 = Clock::now();
  int written = 0;
  for (int i = 0; i < 100; i++) written += log.Admit("10.0.0.1", t0 + i * 10ms) ? 1 : 0;
  EXPECT_EQ(written, 3);
  EXPECT_TRUE(log.Admit("10.0.0.2", t0 + 1s));  // another address has its own share
  EXPECT_TRUE(log.Flush(t0 + 5s).empty());      // the interval is not over
  const std::vector<std::string> summary = log.Flush(t0 + 10s);
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0], "10.0.0.1 and 97 more lines like these, not written (at most 3 in 10 s)");
  // A new interval begins afresh, and a line past its end closes the old one's count.
  for (int i = 0; i < 5; i++) log.Admit("10.0.0.1", t0 + 11s);
  EXPECT_TRUE(log.Admit("10.0.0.1", t0 + 22s));
  const std::vector<std::string> later = log.Flush(t0 + 22s, true);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_NE(later[0].find("and 2 more lines"), std::string::npos) << later[0];

  LogThrottle everything(0, 10s);
  for (int i = 0; i < 50; i++) EXPECT_TRUE(everything.Admit("10.0.0.1", t0));
}

// The /64s of one /48 share the network's lines, as the connection caps count them: a crowd of
// /64s writes no more than the network's number, each counted under its own key.
TEST(LogThrottle, TheSixtyFoursOfANetworkShareItsLines) {
  using Clock = LogThrottle::Clock;
  LogThrottle log(3, 10s, 5);
  const Clock::time_point t0 = Clock::now();
  int written = 0;
  for (int i = 0; i < 40; i++) {
    const std::string address = "2001:db8:1:" + std::to_string(i % 20 + 1) + "::1";
    written +=
        log.Admit(ConnectionCounter::AddressKey(address), t0, ConnectionCounter::PrefixKey(address))
            ? 1
            : 0;
  }
  EXPECT_EQ(written, 5);
  EXPECT_TRUE(log.Admit("2001:db8:2:1::/64", t0, "2001:db8:2::/48"));  // another network
  const std::vector<std::string> summary = log.Flush(t0 + 10s);
  EXPECT_EQ(summary.size(), 20u);  // every /64 that lost a line, none for the networks
}

}  // namespace
}  // namespace ironstrait::share
