#pragma once
// What the sharing service counts so that no client, and no crowd of them, takes all of it:
// the memory that request bodies and replies hold while they are in flight, the connections
// each address and each wider IPv6 network holds open, and the log lines each address makes.
// Each class here is safe to use from every thread of the service at once.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ironstrait::share {

// One budget of bytes for the whole service. A request body or a reply takes its share before
// it is held and gives it back when it is freed; past the budget the request is refused.
class MemoryBudget {
 public:
  explicit MemoryBudget(int64_t capacity) : capacity_(capacity) {}  // 0: no limit
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

  // A share of the budget, given back when it is destroyed.
  class Charge {
   public:
    Charge() = default;
    Charge(Charge&& o) noexcept
        : budget_(std::exchange(o.budget_, nullptr)), bytes_(std::exchange(o.bytes_, 0)) {}
    Charge& operator=(Charge&& o) noexcept {
      if (this != &o) {
        Release();
        budget_ = std::exchange(o.budget_, nullptr);
        bytes_ = std::exchange(o.bytes_, 0);
      }
      return *this;
    }
    ~Charge() { Release(); }
    // Takes `more` bytes besides those held; false, holding what it held, past the budget.
    bool Grow(int64_t more);
    int64_t Bytes() const { return bytes_; }
    void Release();

   private:
    friend class MemoryBudget;
    Charge(MemoryBudget* budget) : budget_(budget) {}
    MemoryBudget* budget_ = nullptr;
    int64_t bytes_ = 0;
  };

  // An empty share to grow; the budget must outlive it.
  Charge Open() { return Charge(this); }
  int64_t InUse() const { return used_.load(); }
  int64_t Capacity() const { return capacity_; }

 private:
  bool Take(int64_t bytes);
  void Give(int64_t bytes) { used_.fetch_sub(bytes); }
  const int64_t capacity_;
  std::atomic<int64_t> used_{0};
};

// The caps on open connections, and what each connection counts under: an IPv4 address whole,
// an IPv6 one by its /64 (what one subscriber usually holds) and, against a wider cap, by its
// /48 (what one site usually holds), so that a crowd of /64s of one network is held too.
class ConnectionCounter {
 public:
  struct Caps {
    int Total = 4000;
    int PerAddress = 16;
    int PerPrefix = 64;  // per IPv6 /48
  };
  explicit ConnectionCounter(Caps caps) : caps_(caps) {}

  // The key an address's quotas and rates count under (IPv6 by its /64), and the wider
  // network it belongs to ("" for IPv4).
  static std::string AddressKey(const std::string& address);
  static std::string PrefixKey(const std::string& address);

  enum class Reached { None, Total, Address, Prefix };
  // Counts a connection from `address` when every cap has room. `spare` connections above the
  // total cap are allowed (those about to be closed to make room).
  Reached Admit(const std::string& address, int spare = 0);
  void Release(const std::string& address);
  int Total() const;
  // Whether the total is within `margin` of its cap.
  bool Near(int margin) const;
  const Caps& Limits() const { return caps_; }
  // The words of a 503 for what was reached.
  static const char* Say(Reached r);

 private:
  Caps caps_;
  mutable std::mutex mutex_;
  int total_ = 0;
  std::unordered_map<std::string, int> perAddress_;
  std::unordered_map<std::string, int> perPrefix_;
};

// Repeated log lines are summarised per key (a client's address, or "-" for the service's own
// lines): in each interval a key has its first lines written, and the rest counted and written
// as one line when the interval is over.
class LogThrottle {
 public:
  using Clock = std::chrono::steady_clock;
  // linesPerInterval 0: every line is written.
  LogThrottle(int linesPerInterval, std::chrono::milliseconds interval)
      : limit_(linesPerInterval), interval_(interval) {}
  // Whether a line for `key` at `now` is written; when not, it is counted.
  bool Admit(const std::string& key, Clock::time_point now);
  // The summary of each key whose interval has ended by `now` (of every key when `all`), and
  // the keys forgotten, so that the table holds only addresses heard from lately.
  std::vector<std::string> Flush(Clock::time_point now, bool all = false);
  std::chrono::milliseconds Interval() const { return interval_; }

 private:
  struct Window {
    Clock::time_point start;
    int written = 0;
    int64_t counted = 0;
  };
  std::string Summary(const std::string& key, const Window& w) const;
  int limit_;
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  std::vector<std::string> ended_;  // summaries of windows that ended as a line came in
};

}  // namespace ironstrait::share
