#pragma once
// The sharing service's network side: one acceptor, a few threads running every connection's
// reads and writes, the caps on connections and the closing of the least useful ones near the
// cap, and the stop. The connections themselves are in share_session.h.
//
// Threads: the acceptor and the connections run on the network threads, the uploads' checks on
// the pool, and Stop on the thread that stops the service. The table of live connections is
// behind liveMutex, and the lock order is safe by construction: no code holding liveMutex calls
// into a connection, closes one or lets one go. The strong pointers taken under it are kept in
// a holder declared before the lock, so they are dropped only after it is released (the last
// one's end takes the lock to leave the table), and a connection's fields are read under it
// only while the connection is in the table, which it leaves first thing in its destructor.
// clang-format off
#include <utility>  // (first: this Boost's Asio needs it and does not bring it)
// clang-format on
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <chrono>
#include <cstdint>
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
  enum class Stage { Opening, Waiting, Header, Body, Busy };
  void Enter(Stage stage, Clock::time_point since = Clock::now()) {
    since_.store(since.time_since_epoch().count(), std::memory_order_relaxed);
    bytes_.store(0, std::memory_order_relaxed);
    stage_.store(static_cast<int>(stage), std::memory_order_relaxed);
  }
  void Arrived(int64_t bodyBytes) { bytes_.store(bodyBytes, std::memory_order_relaxed); }
  Stage Now() const { return static_cast<Stage>(stage_.load(std::memory_order_relaxed)); }
  Clock::time_point Since() const {
    return Clock::time_point(Clock::duration(since_.load(std::memory_order_relaxed)));
  }
  int64_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

  bool evicted = false;  // under the server's liveMutex: chosen to close to make room

 private:
  std::atomic<int> stage_{static_cast<int>(Stage::Opening)};
  std::atomic<Clock::rep> since_{Clock::now().time_since_epoch().count()};
  std::atomic<int64_t> bytes_{0};
};

// ---------------------------------------------------------------------------------------------
// The server: one acceptor, a few threads running every connection's reads and writes, and a
// pool that checks uploaded missions, so a long check never holds up another client's reply.

class ShareService::Server {
 public:
  Server(ShareService& service, unsigned ioThreads, unsigned checkThreads)
      : service(service),
        settings(service.settings_),
        counter(ConnectionCounter::Caps{settings.MaxConnections, settings.MaxConnectionsPerAddress,
                                        settings.MaxConnectionsPerPrefix}),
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
  void FlushLogSoon();

  // Everything a connection touches is declared before the context: connections still held
  // by its handlers are destroyed with it, and find all of this alive.
  ShareService& service;
  const ServiceSettings& settings;
  std::optional<ConnectionCounter> counter;
  std::mutex liveMutex;
  std::unordered_map<Connection*, std::weak_ptr<Connection>> live;
  int evicting = 0;  // chosen to close to make room, and not yet gone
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
  // After the context: the uploads it still holds are dropped before the context goes.
  net::thread_pool checks;
  std::vector<std::thread> threads;
  unsigned ioThreadCount = 2;
  int port = 0;

  // False once the server is stopping: the connection is then dropped at once.
  bool Enter(const std::shared_ptr<Connection>& c);
  // The first thing a connection's destructor does.
  void Leave(Connection* c);
  // A connection chosen to make room that made progress since: it stays.
  void Kept(Connection* c);
  // Closes the connection that makes the least progress: idle between requests the longest,
  // then without its request's headers the longest, then the slowest body; false when none
  // may be closed.
  bool EvictOne();
  int Evicting();
};

}  // namespace ironstrait::share
