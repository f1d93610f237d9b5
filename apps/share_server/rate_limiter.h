#pragma once
// How many requests each client address may send: a token bucket per address. A quiet address
// holds `burst` tokens; each request takes one, and tokens come back steadily at `perMinute`
// a minute, so no stretch of time lets more than `burst` requests through beyond the steady
// rate. An address whose bucket has filled again is forgotten, oldest first, without looking
// at the others: the work per request stays the same however many addresses are known. The
// table's memory may be charged to the service's budget, which then bounds it: past its part,
// the longest quiet address is forgotten for a new one.
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "service_limits.h"

namespace ironstrait::share {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  // What one remembered address costs at most (its bucket, its place in the order and in the
  // look-up, the key twice: an IPv6 network's text does not fit in a string's own room), as
  // the memory budget counts it.
  static constexpr int64_t kBucketBytes = 256;

  // perMinute 0: no limit. At most `maxClients` addresses are remembered; past that the
  // longest quiet is forgotten first.
  RateLimiter(int perMinute, int burst, size_t maxClients = 1000000);
  // The table counted in `budget` (which must outlive it), holding at most `mostBytes` of it
  // (0: as many addresses as the other form's default).
  RateLimiter(int perMinute, int burst, MemoryBudget& budget, int64_t mostBytes);

  // Takes a token for `client` at `now`; false when it has none. `retryAfter` then says how
  // long until one is back.
  bool Allow(const std::string& client, Clock::time_point now,
             std::chrono::seconds* retryAfter = nullptr);
  // Forgets every address whose bucket has filled again by `now`, as Allow does on its way,
  // for a table that no request comes to; and hands the room of a table that has shrunk back
  // to the allocator. The bytes forgotten since the last call.
  int64_t Sweep(Clock::time_point now);
  size_t Size() const { return buckets_.size(); }
  size_t Most() const { return maxClients_; }

 private:
  struct Bucket {
    std::string client;
    double tokens = 0;
    Clock::time_point last;
  };
  void Forget(Clock::time_point now);
  void ForgetOldest();

  double perSecond_;
  double burst_;
  size_t maxClients_;
  Clock::duration refill_;   // time for an empty bucket to fill: after it, an address is forgotten
  std::list<Bucket> order_;  // least recently seen first
  std::unordered_map<std::string, std::list<Bucket>::iterator> buckets_;
  MemoryBudget::Charge charge_;  // kBucketBytes for each address, when counted in a budget
  bool counted_ = false;
  int64_t forgotten_ = 0;  // bytes forgotten since the last sweep
};

// New connections, counted as requests are, for an address and for its wider network at once:
// a connection takes a token from both, from its address's first, so that an address past its
// own rate takes nothing from its neighbours. A network has `widerFactor` times the rate and
// the burst of one address. Safe to call from any thread.
class ConnectionRates {
 public:
  using Clock = RateLimiter::Clock;
  // perMinute 0: no limit.
  ConnectionRates(int perMinute, int burst, int widerFactor);
  // The two tables counted in `budget`, holding at most `mostBytes` of it together.
  ConnectionRates(int perMinute, int burst, int widerFactor, MemoryBudget& budget,
                  int64_t mostBytes);
  // Takes a token for a connection from `address` in `network` ("" for none) at `now`; false
  // when either has none, `retryAfter` then saying how long until there is one.
  bool Allow(const std::string& address, const std::string& network, Clock::time_point now,
             std::chrono::seconds* retryAfter = nullptr);
  // Both tables' Sweep.
  int64_t Sweep(Clock::time_point now);

 private:
  std::mutex mutex_;
  RateLimiter addresses_;
  RateLimiter networks_;
};

}  // namespace ironstrait::share
