// The per-address request limit on a clock of the test's own: a quiet address gets its burst,
// then the steady rate; no stretch of time lets a burst through twice; a quiet address is
// forgotten without the others being looked at, and the table never outgrows its cap. A table
// counted in the memory budget holds no more than its part, never less than it really takes,
// and gives back the addresses that fell quiet even when no request comes.
#include "rate_limiter.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace ironstrait::share {
namespace {

using Clock = RateLimiter::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

const Clock::time_point kStart{seconds(1000)};

TEST(RateLimiter, BurstThenTheSteadyRate) {
  RateLimiter limit(60, 5);  // one a second, five at once
  for (int i = 0; i < 5; i++) EXPECT_TRUE(limit.Allow("a", kStart)) << i;
  seconds wait{0};
  EXPECT_FALSE(limit.Allow("a", kStart, &wait));
  EXPECT_EQ(wait, seconds(1));
  // Another address has its own bucket.
  EXPECT_TRUE(limit.Allow("b", kStart));
  // Half a token back is not a token; a whole one is.
  EXPECT_FALSE(limit.Allow("a", kStart + milliseconds(500)));
  EXPECT_TRUE(limit.Allow("a", kStart + milliseconds(1000)));
  EXPECT_FALSE(limit.Allow("a", kStart + milliseconds(1000)));
  // A long rest refills the bucket to its burst, no further.
  int allowed = 0;
  for (int i = 0; i < 20; i++) allowed += limit.Allow("a", kStart + seconds(600)) ? 1 : 0;
  EXPECT_EQ(allowed, 5);
  // No limit at all.
  RateLimiter none(0, 5);
  for (int i = 0; i < 1000; i++) ASSERT_TRUE(none.Allow("a", kStart));
}

// A fixed window let twice its count through across a window's edge: here no minute, wherever
// it starts, passes more than the burst and the minute's rate, and a flood of 120 requests in
// 1.4 seconds gets only the burst and what trickled back meanwhile.
TEST(RateLimiter, NoWindowLetsMoreThroughThanBurstAndRate) {
  constexpr int kPerMinute = 60, kBurst = 10;
  RateLimiter limit(kPerMinute, kBurst);
  int flood = 0;
  for (int i = 0; i < 120; i++) flood += limit.Allow("a", kStart + milliseconds(i * 1400 / 120));
  EXPECT_EQ(flood, kBurst + 1);

  // A request every 100 ms for five minutes; count what passed in every 60-second stretch.
  RateLimiter steady(kPerMinute, kBurst);
  std::vector<int> passedAt;  // tenths of a second
  for (int t = 0; t < 3000; t++)
    if (steady.Allow("a", kStart + milliseconds(t * 100))) passedAt.push_back(t);
  size_t first = 0;
  int most = 0;
  for (size_t last = 0; last < passedAt.size(); last++) {
    while (passedAt[last] - passedAt[first] >= 600) first++;
    most = std::max(most, static_cast<int>(last - first + 1));
  }
  EXPECT_LE(most, kBurst + kPerMinute);
  EXPECT_GE(most, kPerMinute);  // and the steady rate is given in full
}

TEST(RateLimiter, ForgetsQuietAddressesWithoutAScan) {
  RateLimiter limit(60, 5);  // an empty bucket is full again after five seconds
  for (int i = 0; i < 30000; i++)
    ASSERT_TRUE(limit.Allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256),
                            kStart + milliseconds(i / 10)));
  EXPECT_EQ(limit.Size(), 30000u);
  // Four seconds after the last: those quiet for five seconds or more are gone, the rest kept.
  ASSERT_TRUE(limit.Allow("x", kStart + milliseconds(2999 + 4000)));
  EXPECT_EQ(limit.Size(), 10000u + 1u);
  // Long after, only the address just seen is known.
  ASSERT_TRUE(limit.Allow("x", kStart + seconds(100)));
  EXPECT_EQ(limit.Size(), 1u);

  RateLimiter capped(60, 5, 100);
  for (int i = 0; i < 1000; i++) ASSERT_TRUE(capped.Allow(std::to_string(i), kStart));
  EXPECT_EQ(capped.Size(), 100u);
  // The newest are the ones kept: the last address still has four tokens, not five.
  for (int i = 0; i < 4; i++) EXPECT_TRUE(capped.Allow("999", kStart));
  EXPECT_FALSE(capped.Allow("999", kStart));
}

// IPv6 networks as the connection rates key them, each one fresh.
std::string Fresh64(int i) {
  return "2001:db8:" + std::to_string(i / 60000) + ":" + std::to_string(i % 60000) + "::/64";
}

// Fresh networks crowd a table counted in the budget: it holds its part and no more, the
// newest kept; the connections' two tables share theirs; and once they fall quiet, a sweep
// without any request forgets them all and gives their part back.
TEST(RateLimiter, ATableInTheBudgetHoldsItsPartAndGivesItBack) {
  constexpr int64_t kPart = 1000 * RateLimiter::kBucketBytes;
  MemoryBudget budget(64 * 1024 * 1024, MemoryBudget::Shares{0, 0, 0, 0, 3 * kPart});
  RateLimiter limit(60, 5, budget, kPart);  // a bucket is full again five seconds after
  EXPECT_EQ(limit.Most(), 1000u);
  for (int i = 0; i < 5000; i++) ASSERT_TRUE(limit.Allow(Fresh64(i), kStart));
  EXPECT_EQ(limit.Size(), 1000u);
  EXPECT_EQ(budget.InTables(), kPart);
  for (int i = 0; i < 4; i++) EXPECT_TRUE(limit.Allow(Fresh64(4999), kStart));
  EXPECT_FALSE(limit.Allow(Fresh64(4999), kStart));  // the newest is the one kept

  ConnectionRates connections(60, 5, 4, budget, 2 * kPart);
  for (int i = 0; i < 5000; i++)
    ASSERT_TRUE(connections.Allow(Fresh64(i), "2001:db8:" + std::to_string(i) + "::/48", kStart));
  EXPECT_EQ(budget.InTables(), 3 * kPart);

  // (a sweep counts what was forgotten since the last one, to make room too)
  EXPECT_EQ(limit.Sweep(kStart), 4000 * RateLimiter::kBucketBytes);
  connections.Sweep(kStart);
  // Nothing comes for a while: the sweeps alone forget those whose buckets filled again.
  EXPECT_EQ(limit.Sweep(kStart + seconds(4)), 0);
  EXPECT_EQ(limit.Size(), 1000u);
  EXPECT_EQ(limit.Sweep(kStart + seconds(5)), kPart);
  EXPECT_EQ(limit.Size(), 0u);
  EXPECT_EQ(connections.Sweep(kStart + seconds(30)), 2 * kPart);
  EXPECT_EQ(budget.InTables(), 0);
  EXPECT_EQ(budget.InUse(), 0);
}

// What the budget counts for each remembered network is no less than what the table takes
// from the allocator, and what is swept is handed back to the system.
TEST(RateLimiter, CountsNoLessThanItTakes) {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
  // (a sanitizer's allocator keeps memory of its own: the program's figures are not its own)
  GTEST_SKIP() << "memory is not measured under a sanitizer";
#endif
  constexpr int kNetworks = 100000;
  MemoryBudget budget(256 * 1024 * 1024, MemoryBudget::Shares{0, 0, 0, 0, 64 * 1024 * 1024});
  std::vector<std::string> keys;
  keys.reserve(kNetworks);
  for (int i = 0; i < kNetworks; i++) keys.push_back(Fresh64(i));
  ::malloc_trim(0);
  const size_t before = mallinfo2().uordblks;
  {
    RateLimiter limit(60, 5, budget, 64 * 1024 * 1024);
    for (const std::string& k : keys) ASSERT_TRUE(limit.Allow(k, kStart));
    const size_t taken = mallinfo2().uordblks - before;
    EXPECT_EQ(budget.InTables(), int64_t{kNetworks} * RateLimiter::kBucketBytes);
    EXPECT_LE(static_cast<int64_t>(taken), budget.InTables())
        << taken / kNetworks << " bytes a network";
    limit.Sweep(kStart + seconds(10));
    EXPECT_EQ(budget.InTables(), 0);
    EXPECT_LE(mallinfo2().uordblks - before, 64u * 1024);
  }
}

}  // namespace
}  // namespace ironstrait::share
