#include "rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace ironstrait::share {

RateLimiter::RateLimiter(int perMinute, int burst, size_t maxClients)
    : perSecond_(perMinute / 60.0),
      burst_(std::max(1, burst)),
      maxClients_(std::max<size_t>(1, maxClients)),
      refill_(perMinute > 0 ? std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(burst_ / perSecond_))
                            : Clock::duration::zero()) {}

void RateLimiter::Forget(Clock::time_point now) {
  while (!order_.empty() &&
         (now - order_.front().last >= refill_ || buckets_.size() > maxClients_)) {
    buckets_.erase(order_.front().client);
    order_.pop_front();
  }
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now,
                        std::chrono::seconds* retryAfter) {
  if (perSecond_ <= 0) return true;
  Forget(now);
  auto found = buckets_.find(client);
  if (found == buckets_.end()) {
    order_.push_back(Bucket{client, burst_, now});
    found = buckets_.emplace(client, std::prev(order_.end())).first;
    Forget(now);  // (only past the table's cap, and never the bucket just made)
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

bool ConnectionRates::Allow(const std::string& address, const std::string& network,
                            Clock::time_point now, std::chrono::seconds* retryAfter) {
  std::lock_guard lock(mutex_);
  if (!addresses_.Allow(address, now, retryAfter)) return false;
  return network.empty() || networks_.Allow(network, now, retryAfter);
}

}  // namespace ironstrait::share
