#pragma once
// What the sharing service counts so that no client, and no crowd of them, takes all of it:
// the memory that request bodies, replies and the rate tables hold, the connections
// each address and each wider IPv6 network holds open, and the log lines each address makes.
// Each class here is safe to use from every thread of the service at once.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ironstrait::share {

// One budget of bytes for the whole service, of which each address (an IPv6 /64) and each
// wider network (an IPv4 /24, an IPv6 /48) may hold a share, so that a few clients cannot take
// all of it. A request body takes its bytes as they arrive and gives them back when it is freed;
// past the budget or a share, the request is refused. A reply is counted in the shares of
// whoever asked for it, at its whole size, while the text it sends (one copy however many
// replies send it) is counted in the whole budget once, by a charge of its own. The texts of
// replies never take the last part of the budget, which stays for the uploads and the small
// downloads, and the rate tables have a part of their own that nothing else takes.
struct MemoryShares {
  int64_t PerAddress = 0;  // 0: no share of its own, the whole budget
  int64_t PerNetwork = 0;
  // What request bodies (the charges opened for an address) hold together, so that bodies
  // waiting for their check always leave room for the checks and the replies.
  int64_t Bodies = 0;
  // What the texts of replies leave of the budget: a text larger than a small mission never
  // takes the last KeptFromReplies bytes, and a small one never the last half of them, so that
  // however many readers hold replies an upload's body and check, and a small download, find
  // room (and the checks always the half that no reply takes).
  int64_t KeptFromReplies = 0;
  // Kept for the rate tables (OpenTable): they take no more, and nothing else takes it.
  int64_t Tables = 0;
};

class MemoryBudget {
 public:
  using Shares = MemoryShares;
  // A mission text this long at most is a small download's, which may take what larger replies
  // leave (but half of it).
  static constexpr int64_t kSmallReply = 256 * 1024;

  explicit MemoryBudget(int64_t capacity, Shares shares = {})  // capacity 0: no limit
      : capacity_(capacity), shares_(shares) {}
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

  // What a refused growth met: the whole budget, a share, or the part that replies leave.
  enum class Reached { None, Total, Address, Network, Replies };

  // What a charge holds, and so what it is counted against.
  enum class Kind {
    Shared,     // the whole budget only: a check's parse
    Body,       // a request body: the whole budget, the bodies' part and its sender's shares
    Reply,      // a reply: the shares of whoever asked for it only
    ReplyText,  // the text replies send: the whole budget, less what replies leave
    Table,      // a rate table: the tables' part alone
  };

  // A share of the budget, given back when it is destroyed.
  class Charge {
   public:
    Charge() = default;
    Charge(Charge&& o) noexcept { *this = std::move(o); }
    Charge& operator=(Charge&& o) noexcept;
    ~Charge() { Release(); }
    // Takes `more` bytes besides those held; false, holding what it held, past the budget or
    // a share (Refused() says which).
    bool Grow(int64_t more);
    // Gives back `less` of the bytes held (what was freed).
    void Shrink(int64_t less);
    int64_t Bytes() const { return bytes_; }
    Reached Refused() const { return refused_; }
    void Release();

   private:
    friend class MemoryBudget;
    MemoryBudget* budget_ = nullptr;
    std::string address_, network_;  // "" counts under the whole budget only
    Kind kind_ = Kind::Shared;
    int64_t bytes_ = 0;
    Reached refused_ = Reached::None;
  };

  // An empty share to grow, counted under the whole budget, or (a body) also with the bodies
  // and under `address` and its wider `network` ("" for none); the budget must outlive it.
  Charge Open(std::string address = {}, std::string network = {});
  // A reply's share: counted under `address` and `network` alone (their shares, as bodies
  // are), neither in the whole budget nor with the bodies, since the bytes it sends are
  // charged there once by their own holder (OpenReplyText).
  Charge OpenReply(std::string address, std::string network);
  // The holder of a text that replies send.
  Charge OpenReplyText();
  // A rate table's memory.
  Charge OpenTable();
  // Everything held, the rate tables' part included.
  int64_t InUse() const;
  // What bodies, checks and replies hold (all but the rate tables).
  int64_t InFlight() const;
  int64_t InTables() const;
  int64_t InReplyTexts() const;
  int64_t Capacity() const { return capacity_; }
  const Shares& ShareCaps() const { return shares_; }
  // The bytes held under one address or network key.
  int64_t Held(const std::string& key) const;

 private:
  Charge OpenOf(Kind kind, std::string address = {}, std::string network = {});
  Reached Take(const Charge& c, int64_t bytes);
  void Give(const Charge& c, int64_t bytes);
  const int64_t capacity_;
  const Shares shares_;
  mutable std::mutex mutex_;  // over everything below
  int64_t used_ = 0;          // all but the tables
  int64_t tables_ = 0;
  int64_t bodies_ = 0;
  int64_t replyTexts_ = 0;
  std::unordered_map<std::string, int64_t> held_;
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
  // The network the rate of new connections is counted for besides the address: an IPv4 /24
  // or an IPv6 /48.
  static std::string NetworkKey(const std::string& address);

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
// as one line when the interval is over. A key may belong to a wider one (an IPv6 /64 to its
// /48, as the connection caps count them), which has its own, larger number of lines.
class LogThrottle {
 public:
  using Clock = std::chrono::steady_clock;
  // linesPerInterval 0: every line is written.
  LogThrottle(int linesPerInterval, std::chrono::milliseconds interval, int widerLines = 0)
      : limit_(linesPerInterval), widerLimit_(widerLines), interval_(interval) {}
  // Whether a line for `key` (within `wider`, "" for none) at `now` is written; when not, it
  // is counted under `key`.
  bool Admit(const std::string& key, Clock::time_point now, const std::string& wider = {});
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
  // The window of `key` at `now`, begun afresh when its interval is over.
  Window& Current(const std::string& key, Clock::time_point now);
  int limit_;
  int widerLimit_;  // 0: a wider key has no cap of its own
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  std::vector<std::string> ended_;  // summaries of windows that ended as a line came in
};

}  // namespace ironstrait::share
