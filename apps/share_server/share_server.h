#pragma once
// The sharing service's network side: one acceptor, a few threads running every connection's
// reads and writes, the caps on connections and the closing of the least useful ones near the
// cap, and the stop. The connections themselves are in share_session.h.
//
// Threads: the acceptor and the connections run on the network threads; the uploads' checks
// on the pool. The tables of live and idle connections are behind liveMutex, which is never
// held while a connection is closed, destroyed or called into, so no connection's own work
// can wait on it in turn.
// clang-format off
#include <utility>  // (first: this Boost's Asio needs it and does not bring it)
// clang-format on
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <cstdint>
#include <map>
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
  virtual ~Connection() = default;
  // Closes the connection if it is waiting for a request; a request under way is answered
  // first, and the connection closed after its reply.
  virtual void Wind() = 0;
  // Closes the connection if it is still waiting for its next request, to make room.
  virtual void Evict() = 0;
  // Both under the server's liveMutex: its place among the idle connections (0: not idle),
  // and whether it has been chosen to close to make room.
  uint64_t idleSeq = 0;
  bool evicted = false;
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
  std::map<uint64_t, std::weak_ptr<Connection>> idle;  // waiting for a next request, oldest first
  uint64_t idleCount = 0;
  int evicting = 0;  // chosen to close to make room, and not yet gone
  std::atomic<bool> stopping{false};
  std::atomic<int> checking{0};  // uploads handed to the pool and not yet answered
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
  void Leave(Connection* c);
  // A connection waiting for its next request may be closed to make room for another client.
  void Idle(const std::shared_ptr<Connection>& c);
  void Active(Connection* c);
  // Closes the connection idle the longest; false when none is idle.
  bool EvictOne();
  int Evicting();
};

}  // namespace ironstrait::share
