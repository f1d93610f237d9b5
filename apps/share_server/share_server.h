#pragma once
// The sharing service's network side: one acceptor, a few threads running every connection's
// reads and writes, the caps on connections and the closing of the least useful ones near the
// cap, and the stop. The connections themselves are in share_session.h.
//
// Threads: the acceptor and the connections run on the network threads, the uploads' checks on
// the pool, and Stop on the thread that stops the service. The table of live connections
// (LiveTable) keeps its lock to itself and never holds nor hands out an owning pointer: a
// connection's end takes that lock to leave the table, and no last reference can be dropped
// inside it.
// clang-format off
#include <utility>  // (first: this Boost's Asio needs it and does not bring it)
// clang-format on
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "share_service.h"

namespace ironstrait::share {

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

// What the server asks of each open connection.
class Connection {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~Connection() = default;
  // Closes the connection if it is waiting for a request, answers a body still arriving 503
  // (the stop), and otherwise closes it after its reply.
  virtual void Wind() = 0;
  // Closes the connection to make room if it still makes the progress it was chosen for (it
  // tells the server with Kept when it no longer does).
  virtual void Evict() = 0;

  // Where the connection is, for the choice of whom to close near the cap: written on its
  // strand, read by the acceptor (atomics, so the two never wait on each other).
  enum class Stage { Opening, Waiting, Header, Body, Reply, Busy };
  void Enter(Stage stage, Clock::time_point since = Clock::now()) {
    since_.store(since.time_since_epoch().count(), std::memory_order_relaxed);
    bytes_.store(0, std::memory_order_relaxed);
    stage_.store(static_cast<int>(stage), std::memory_order_relaxed);
  }
  // The bytes of the body read, or of the reply written, since the stage began.
  void Arrived(int64_t bytes) { bytes_.store(bytes, std::memory_order_relaxed); }
  Stage Now() const { return static_cast<Stage>(stage_.load(std::memory_order_relaxed)); }
  Clock::time_point Since() const {
    return Clock::time_point(Clock::duration(since_.load(std::memory_order_relaxed)));
  }
  int64_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int> stage_{static_cast<int>(Stage::Opening)};
  std::atomic<Clock::rep> since_{Clock::now().time_since_epoch().count()};
  std::atomic<int64_t> bytes_{0};
};

// The connections open now, for the stop and for the choice of whom to close near the cap.
// The table holds weak pointers only and gives out weak pointers only, which the caller locks
// once the table's lock is released: so no reference to a connection is ever dropped inside
// the lock, whose end would take it again (Leave). A connection's fields are read under the
// lock only while it is in the table, which it leaves first thing in its destructor. Safe from
// any thread.
class LiveTable {
 public:
  using Weak = std::weak_ptr<Connection>;
  // False once the table is closed (the stop): the connection is then dropped at once.
  bool Enter(Connection* c, Weak weak);
  // The first thing a connection's destructor does.
  void Leave(Connection* c);
  // Takes no newcomer from now on, and gives every connection in the table.
  std::vector<Weak> Close();
  // Of the connections not chosen yet, the one `rank` puts first (the lowest rank, then the
  // lowest key; rank -1 is never chosen), marked as chosen, while fewer than `most` are.
  struct Standing {
    int Rank = -1;
    double Key = 0;
  };
  Weak Choose(int most, const std::function<Standing(const Connection&)>& rank);
  // A chosen connection that was not closed after all (it made progress since).
  void Kept(Connection* c);
  // Chosen and not yet gone.
  int Chosen() const;

 private:
  struct Entry {
    Weak weak;
    bool chosen = false;
  };
  mutable std::mutex mutex_;
  std::unordered_map<Connection*, Entry> live_;
  int chosen_ = 0;
  bool closed_ = false;
};

// ---------------------------------------------------------------------------------------------
// The server: one acceptor, a few threads running every connection's reads and writes, and a
// pool that checks uploaded missions, so a long check never holds up another client's reply.

class ShareService::Server {
 public:
  // An IPv4 /24 or an IPv6 /48 opens this many times the connections of one address.
  static constexpr int kNetworkConnectionFactor = 4;
  static int ConnectionsPerMinute(const ServiceSettings& s) {
    return s.ConnectionsPerMinute >= 0 ? s.ConnectionsPerMinute : s.RequestsPerMinute;
  }
  static int ConnectionBurst(const ServiceSettings& s) {
    return s.ConnectionBurst > 0 ? s.ConnectionBurst : 2 * s.RequestBurst;
  }

  Server(ShareService& service, unsigned ioThreads, unsigned checkThreads)
      : service(service),
        settings(service.settings_),
        counter(ConnectionCounter::Caps{settings.MaxConnections, settings.MaxConnectionsPerAddress,
                                        settings.MaxConnectionsPerPrefix}),
        connectionRates(
            ConnectionsPerMinute(settings), ConnectionBurst(settings), kNetworkConnectionFactor,
            service.budget_,
            service.budget_.ShareCaps().Tables - service.budget_.ShareCaps().Tables / 3),
        checks(checkThreads) {
    threads.reserve(ioThreads);
    ioThreadCount = ioThreads;
  }

  // Counts one address's open connections for as long as the connection lives.
  class Slot {
   public:
    Slot(Server* s, std::string address) : server_(s), address_(std::move(address)) {}
    Slot(Slot&& o) noexcept
        : server_(std::exchange(o.server_, nullptr)), address_(std::move(o.address_)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot() {
      if (server_) server_->counter->Release(address_);
    }

   private:
    Server* server_;
    std::string address_;
  };

  void Log(const std::string& line) { service.Log(line); }
  MemoryBudget& Budget() { return service.budget_; }
  bool Allow(const std::string& client, int* retryAfter) {
    return service.Allow(client, retryAfter);
  }
  bool Listen(std::string& error);
  void Run();
  void Stop();
  void Accept();
  void OnAccept(beast::error_code ec, tcp::socket socket);
  // Answers a connection not taken (in plain text, over HTTP only) and closes it.
  void Refuse(tcp::socket socket, int status, const char* phrase, const std::string& text,
              int retryAfter = 0);
  void FlushLogSoon();
  // Forgets, every second, the addresses of the rate tables that have been quiet long enough,
  // and gives their memory back to the system once there is much of it.
  void SweepSoon();

  // Everything a connection touches is declared before the context: connections still held
  // by its handlers are destroyed with it, and find all of this alive.
  ShareService& service;
  const ServiceSettings& settings;
  std::optional<ConnectionCounter> counter;
  ConnectionRates connectionRates;  // new connections per address and network
  LiveTable live;
  std::atomic<bool> stopping{false};
  std::atomic<int> checking{0};  // uploads handed to the pool and not yet answered
  std::atomic<int> inCheck{0};   // of them, those a pool thread is checking now
  std::optional<net::ssl::context> tls;
  net::io_context ioc;
  // Keeps the threads running while uploads are checked with nothing else under way: a
  // check's reply is posted back to its connection, and must find a thread to send it.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
  std::optional<tcp::acceptor> acceptor;
  std::optional<net::steady_timer> retryAccept;
  std::optional<net::steady_timer> logTimer;
  std::optional<net::steady_timer> sweepTimer;
  int64_t sweptSinceTrim = 0;  // (on the acceptor's strand)
  // After the context: the uploads it still holds are dropped before the context goes.
  net::thread_pool checks;
  std::vector<std::thread> threads;
  unsigned ioThreadCount = 2;
  int port = 0;

  // False once the server is stopping: the connection is then dropped at once.
  template <class C>
  bool Enter(const std::shared_ptr<C>& c) {
    return live.Enter(c.get(), std::weak_ptr<Connection>(c));
  }
  // The first thing a connection's destructor does.
  void Leave(Connection* c) { live.Leave(c); }
  // A connection chosen to make room that made progress since: it stays.
  void Kept(Connection* c) { live.Kept(c); }
  // Closes the connection that makes the least progress: idle between requests the longest,
  // then without its request's headers the longest, then the slowest body or reply; false
  // when none may be closed.
  bool EvictOne();
  int Evicting() const { return live.Chosen(); }
};

}  // namespace ironstrait::share
