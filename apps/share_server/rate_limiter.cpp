#include "rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace ironstrait::share {

namespace {

RateLimiter::Clock::duration RefillTime(double perSecond, double burst) {
  return perSecond > 0 ? std::chrono::duration_cast<RateLimiter::Clock::duration>(
                             std::chrono::duration<double>(burst / perSecond))
                       : RateLimiter::Clock::duration::zero();
}

}  // namespace

RateLimiter::RateLimiter(int perMinute, int burst, size_t maxClients)
    : perSecond_(perMinute / 60.0),
      burst_(std::max(1, burst)),
      maxClients_(std::max<size_t>(1, maxClients)),
      refill_(RefillTime(perSecond_, burst_)) {}

RateLimiter::RateLimiter(int perMinute, int burst, MemoryBudget& budget, int64_t mostBytes)
    : RateLimiter(perMinute, burst,
                  mostBytes > 0
                      ? static_cast<size_t>(std::max<int64_t>(1, mostBytes / kBucketBytes))
                      : size_t{1000000}) {
  charge_ = budget.OpenTable();
  counted_ = true;
}

void RateLimiter::ForgetOldest() {
  buckets_.erase(order_.front().client);
  order_.pop_front();
  charge_.Shrink(kBucketBytes);
  forgotten_ += kBucketBytes;
}

void RateLimiter::Forget(Clock::time_point now) {
  while (!order_.empty() && (now - order_.front().last >= refill_ || buckets_.size() > maxClients_))
    ForgetOldest();
}

int64_t RateLimiter::Sweep(Clock::time_point now) {
  if (perSecond_ > 0) Forget(now);
  // The look-up's own array keeps the size of the busiest moment: shrunk with the table.
  if (buckets_.bucket_count() > 64 && buckets_.size() < buckets_.bucket_count() / 4)
    buckets_.rehash(0);
  return std::exchange(forgotten_, 0);
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now,
                        std::chrono::seconds* retryAfter) {
  if (perSecond_ <= 0) return true;
  Forget(now);
  auto found = buckets_.find(client);
  if (found == buckets_.end()) {
    // A new address takes the room of the longest quiet one once the table holds its most, or
    // when its part of the budget has no room (shared with other tables).
    if (buckets_.size() >= maxClients_) ForgetOldest();
    if (counted_ && !charge_.Grow(kBucketBytes)) {
      // (with no room at all, a fresh address has its burst anyway)
      if (order_.empty()) return true;
      ForgetOldest();
      if (!charge_.Grow(kBucketBytes)) return true;
    }
    order_.push_back(Bucket{client, burst_, now});
    found = buckets_.emplace(client, std::prev(order_.end())).first;
  } else {
    // Seen again: to the back of the queue, its tokens refilled for the time since.
    order_.splice(order_.end(), order_, found->second);
    Bucket& b = *found->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    if (elapsed > 0) b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
    b.last = std::max(b.last, now);
  }
  Bucket& b = *found->second;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return true;
  }
  if (retryAfter)
    *retryAfter = std::chrono::seconds(static_cast<long>(std::ceil((1 - b.tokens) / perSecond_)));
  return false;
}

ConnectionRates::ConnectionRates(int perMinute, int burst, int widerFactor)
    : addresses_(perMinute, burst),
      networks_(perMinute * std::max(1, widerFactor),
                std::max(1, burst) * std::max(1, widerFactor)) {}

ConnectionRates::ConnectionRates(int perMinute, int burst, int widerFactor, MemoryBudget& budget,
                                 int64_t mostBytes)
    : addresses_(perMinute, burst, budget, mostBytes / 2),
      networks_(perMinute * std::max(1, widerFactor), std::max(1, burst) * std::max(1, widerFactor),
                budget, mostBytes / 2) {}

bool ConnectionRates::Allow(const std::string& address, const std::string& network,
                            Clock::time_point now, std::chrono::seconds* retryAfter) {
  std::lock_guard lock(mutex_);
  if (!addresses_.Allow(address, now, retryAfter)) return false;
  return network.empty() || networks_.Allow(network, now, retryAfter);
}

int64_t ConnectionRates::Sweep(Clock::time_point now) {
  std::lock_guard lock(mutex_);
  return addresses_.Sweep(now) + networks_.Sweep(now);
}

}  // namespace ironstrait::share
