/*
 * Keeps the service's running counts of memory, open connections and log lines, and refuses what
 * would pass a cap. Memory moves through Charge objects: opening one only labels it with a kind
 * and keys, Grow asks Take for bytes, and Shrink, Release or the destructor hands them back
 * through Give. ConnectionCounter expects a Release for each successful Admit, and both derive
 * their map keys from the address text. LogThrottle counts lines per time window, and Flush
 * collects the summaries of those held back. Each of the three guards its counts with a mutex of
 * its own.
 */
#include "service_limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>

namespace ironstrait::share {

// ---------------------------------------------------------------------------------------------

MemoryBudget::Charge MemoryBudget::OpenOf(Kind kind, std::string address, std::string network) {
  // The charge starts with no bytes and no limit is checked yet, so opening one cannot be refused;
  // that first happens in Grow.
  Charge c;
  c.budget_ = this;
  c.kind_ = kind;
  c.address_ = std::move(address);
  c.network_ = std::move(network);
  return c;
}

MemoryBudget::Charge MemoryBudget::Open(std::string address, std::string network) {
  // The address alone decides the kind. With only a network given, the charge is Shared and skips
  // the bodies' cap, but the network's share still counts it.
  const Kind kind = address.empty() ? Kind::Shared : Kind::Body;
  return OpenOf(kind, std::move(address), std::move(network));
}

MemoryBudget::Charge MemoryBudget::OpenReply(std::string address, std::string network) {
  return OpenOf(Kind::Reply, std::move(address), std::move(network));
}

MemoryBudget::Charge MemoryBudget::OpenReplyText() { return OpenOf(Kind::ReplyText); }

MemoryBudget::Charge MemoryBudget::OpenTable() { return OpenOf(Kind::Table); }

int64_t MemoryBudget::InUse() const {
  std::lock_guard lock(mutex_);
  return used_ + tables_;
}

int64_t MemoryBudget::InFlight() const {
  std::lock_guard lock(mutex_);
  return used_;
}

int64_t MemoryBudget::InTables() const {
  std::lock_guard lock(mutex_);
  return tables_;
}

int64_t MemoryBudget::InReplyTexts() const {
  std::lock_guard lock(mutex_);
  return replyTexts_;
}

int64_t MemoryBudget::Held(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto it = held_.find(key);
  return it == held_.end() ? 0 : it->second;
}

// Checks each limit that applies before it changes a count, all under one lock, so a refusal
// leaves nothing to undo and two threads cannot both take the last bytes.
MemoryBudget::Reached MemoryBudget::Take(const Charge& c, int64_t bytes) {
  std::lock_guard lock(mutex_);
  if (c.kind_ == Kind::Table) {
    // The tables' own part, or with none the whole budget beside everything else.
    const int64_t room = shares_.Tables > 0 ? shares_.Tables : capacity_ - used_;
    if (capacity_ > 0 && tables_ + bytes > room) return Reached::Total;
    tables_ += bytes;
    return Reached::None;
  }
  if (c.kind_ != Kind::Reply && capacity_ > 0) {
    // The tables' part is kept for them, used or not.
    const int64_t room = capacity_ - std::max(tables_, shares_.Tables);
    if (used_ + bytes > room) return Reached::Total;
    if (c.kind_ == Kind::ReplyText) {
      // With a capacity of 100 MiB, 10 for the tables and 20 kept, a large text may bring used_ to
      // 70 MiB, a small one to 80, and a body or check to 90. The size compared is that of this
      // growth, not the charge's total.
      const int64_t kept =
          bytes > kSmallReply ? shares_.KeptFromReplies : shares_.KeptFromReplies / 2;
      if (used_ + bytes > room - kept) return Reached::Replies;
    }
  }
  const bool body = c.kind_ == Kind::Body;
  if (body && shares_.Bodies > 0 && bodies_ + bytes > shares_.Bodies) return Reached::Total;
  // An empty key or a cap of 0 means there is no share to check. Looking up with find keeps a
  // refused key from leaving an entry in the map.
  auto over = [&](const std::string& key, int64_t cap) {
    if (key.empty() || cap <= 0) return false;
    const auto it = held_.find(key);
    return (it == held_.end() ? 0 : it->second) + bytes > cap;
  };
  if (over(c.address_, shares_.PerAddress)) return Reached::Address;
  if (over(c.network_, shares_.PerNetwork)) return Reached::Network;
  if (body) bodies_ += bytes;
  if (!c.address_.empty()) held_[c.address_] += bytes;
  if (!c.network_.empty()) held_[c.network_] += bytes;
  if (c.kind_ == Kind::ReplyText) replyTexts_ += bytes;
  if (c.kind_ != Kind::Reply) used_ += bytes;
  return Reached::None;
}

// Mirrors Take kind by kind: a count raised there but not lowered here would shrink the budget for
// good.
void MemoryBudget::Give(const Charge& c, int64_t bytes) {
  std::lock_guard lock(mutex_);
  switch (c.kind_) {
    case Kind::Table:
      tables_ -= bytes;
      return;
    case Kind::Body:
      bodies_ -= bytes;
      break;
    case Kind::ReplyText:
      replyTexts_ -= bytes;
      break;
    case Kind::Shared:
    case Kind::Reply:
      break;
  }
  for (const std::string* key : {&c.address_, &c.network_}) {
    if (key->empty()) continue;
    // An entry goes once its bytes reach zero, so the map does not grow with every address ever
    // seen.
    if (auto it = held_.find(*key); it != held_.end() && (it->second -= bytes) <= 0)
      held_.erase(it);
  }
  if (c.kind_ != Kind::Reply) used_ -= bytes;
}

MemoryBudget::Charge& MemoryBudget::Charge::operator=(Charge&& o) noexcept {
  if (this != &o) {
    // The bytes held go back first, while the kind and keys are still those they were counted
    // under. Clearing the budget and bytes of `o` then keeps its destructor from giving the same
    // bytes back again.
    Release();
    budget_ = std::exchange(o.budget_, nullptr);
    address_ = std::move(o.address_);
    network_ = std::move(o.network_);
    kind_ = o.kind_;
    bytes_ = std::exchange(o.bytes_, 0);
    refused_ = o.refused_;
  }
  return *this;
}

bool MemoryBudget::Charge::Grow(int64_t more) {
  // Growing by zero or less succeeds without asking the budget. A charge made by default or moved
  // from has no budget, so it fails here and leaves refused_ as it was.
  if (!budget_ || more <= 0) return budget_ != nullptr;
  refused_ = budget_->Take(*this, more);
  if (refused_ != Reached::None) return false;
  bytes_ += more;
  return true;
}

void MemoryBudget::Charge::Shrink(int64_t less) {
  // Never gives back more than is held: shrinking a charge of 10 bytes by 25 returns 10.
  less = std::min(less, bytes_);
  if (!budget_ || less <= 0) return;
  budget_->Give(*this, less);
  bytes_ -= less;
}

void MemoryBudget::Charge::Release() {
  // The budget pointer stays, so the charge can grow again; with bytes_ at zero a second Release
  // does nothing.
  if (budget_ && bytes_ > 0) budget_->Give(*this, bytes_);
  bytes_ = 0;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The bytes of an IPv6 address; false for IPv4 and for what is not an address.
bool V6(const std::string& address, unsigned char (&bytes)[16]) {
  in6_addr a{};
  if (::inet_pton(AF_INET6, address.c_str(), &a) != 1) return false;
  std::copy(std::begin(a.s6_addr), std::end(a.s6_addr), std::begin(bytes));
  return true;
}

// Recognises an IPv4 address carried in IPv6 form: ten zero bytes, two of 0xff, then the four IPv4
// bytes from index 12.
bool V4Mapped(const unsigned char (&b)[16]) {
  for (int i = 0; i < 10; i++)
    if (b[i] != 0) return false;
  return b[10] == 0xff && b[11] == 0xff;
}

// The network of the first `bits` bits (a multiple of 8), written with its length.
std::string Network(const unsigned char (&b)[16], int bits) {
  in6_addr a{};
  for (int i = 0; i < 16; i++) a.s6_addr[i] = i < bits / 8 ? b[i] : 0;
  char text[INET6_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET6, &a, text, sizeof text);
  return std::string(text) + "/" + std::to_string(bits);
}

}  // namespace

std::string ConnectionCounter::AddressKey(const std::string& address) {
  unsigned char b[16];
  if (!V6(address, b)) return address;
  // The mapped and the plain form of one IPv4 address give the same key, so a client cannot be
  // counted as two.
  if (V4Mapped(b)) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, b + 12, text, sizeof text);
    return text;
  }
  return Network(b, 64);
}

std::string ConnectionCounter::PrefixKey(const std::string& address) {
  unsigned char b[16];
  if (!V6(address, b) || V4Mapped(b)) return "";
  return Network(b, 48);
}

std::string ConnectionCounter::NetworkKey(const std::string& address) {
  unsigned char b[16];
  in_addr v4{};
  if (V6(address, b)) {
    if (!V4Mapped(b)) return Network(b, 48);
    std::copy(b + 12, b + 16, reinterpret_cast<unsigned char*>(&v4.s_addr));
  } else if (::inet_pton(AF_INET, address.c_str(), &v4) != 1) {
    return "";
  }
  // s_addr is in network byte order, so index 3 is the last octet on any machine: a.b.c.d becomes
  // a.b.c.0/24.
  reinterpret_cast<unsigned char*>(&v4.s_addr)[3] = 0;
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &v4, text, sizeof text);
  return std::string(text) + "/24";
}

ConnectionCounter::Reached ConnectionCounter::Admit(const std::string& address, int spare) {
  const std::string key = AddressKey(address);
  const std::string prefix = PrefixKey(address);
  std::lock_guard lock(mutex_);
  const auto a = perAddress_.find(key);
  if (a != perAddress_.end() && a->second >= caps_.PerAddress) return Reached::Address;
  if (!prefix.empty()) {
    const auto p = perPrefix_.find(prefix);
    if (p != perPrefix_.end() && p->second >= caps_.PerPrefix) return Reached::Prefix;
  }
  // With a cap of 4000 and a spare of 2, connections are admitted until 4002 are open. The counts
  // rise only below this point, so a refusal changes none of them.
  if (total_ >= caps_.Total + spare) return Reached::Total;
  ++perAddress_[key];
  if (!prefix.empty()) ++perPrefix_[prefix];
  ++total_;
  return Reached::None;
}

// To be called once for each Admit that returned None, with the same address: total_ falls whether
// or not the key is found.
void ConnectionCounter::Release(const std::string& address) {
  const std::string key = AddressKey(address);
  const std::string prefix = PrefixKey(address);
  std::lock_guard lock(mutex_);
  if (auto it = perAddress_.find(key); it != perAddress_.end() && --it->second <= 0)
    perAddress_.erase(it);
  if (!prefix.empty())
    if (auto it = perPrefix_.find(prefix); it != perPrefix_.end() && --it->second <= 0)
      perPrefix_.erase(it);
  --total_;
}

int ConnectionCounter::Total() const {
  std::lock_guard lock(mutex_);
  return total_;
}

bool ConnectionCounter::Near(int margin) const {
  std::lock_guard lock(mutex_);
  return total_ >= caps_.Total - margin;
}

const char* ConnectionCounter::Say(Reached r) {
  switch (r) {
    case Reached::Address:
      return "Too many connections from one address";
    case Reached::Prefix:
      return "Too many connections from one network";
    case Reached::Total:
      return "The service holds as many connections as it can: try again shortly";
    case Reached::None:
      break;
  }
  return "";
}

// ---------------------------------------------------------------------------------------------

LogThrottle::Window& LogThrottle::Current(const std::string& key, Clock::time_point now) {
  auto [it, fresh] = windows_.try_emplace(key);
  Window& w = it->second;
  if (fresh) w.start = now;
  // Windows roll over only when a line arrives or Flush runs. A finished window's summary is saved
  // in ended_ before the reset wipes its count.
  if (now - w.start >= interval_) {
    if (w.counted > 0) ended_.push_back(Summary(key, w));
    w = Window{now, 0, 0};
  }
  return w;
}

bool LogThrottle::Admit(const std::string& key, Clock::time_point now, const std::string& wider) {
  if (limit_ <= 0) return true;
  std::lock_guard lock(mutex_);
  Window& w = Current(key, now);
  // This call may insert into the map while `w` is in use; unordered_map keeps references to its
  // elements valid even when it rehashes.
  Window* network = wider.empty() || widerLimit_ <= 0 ? nullptr : &Current(wider, now);
  // With limits of 5 and 20, four keys writing 5 lines each fill their wider key, and a fifth
  // key's first line is then only counted.
  if (w.written < limit_ && (!network || network->written < widerLimit_)) {
    w.written++;
    if (network) network->written++;
    return true;
  }
  w.counted++;
  return false;
}

std::vector<std::string> LogThrottle::Flush(Clock::time_point now, bool all) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out = std::move(ended_);
  ended_.clear();
  for (auto it = windows_.begin(); it != windows_.end();) {
    // With `all`, windows still running are summarised and erased too, so their keys start again
    // with a full allowance.
    if (all || now - it->second.start >= interval_) {
      if (it->second.counted > 0) out.push_back(Summary(it->first, it->second));
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

std::string LogThrottle::Summary(const std::string& key, const Window& w) const {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g s", static_cast<double>(interval_.count()) / 1000.0);
  return key + " and " + std::to_string(w.counted) + " more line" + (w.counted == 1 ? "" : "s") +
         " like these, not written (at most " + std::to_string(limit_) + " in " + seconds + ")";
}

}  // namespace ironstrait::share
