#include "share_server.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <limits>

#include "share_replies.h"
#include "share_session.h"

namespace ironstrait::share {

using Server = ShareService::Server;
using Clock = std::chrono::steady_clock;

namespace {

// Descriptors kept back from the connections: the store's files and the maps each check reads.
constexpr int kDescriptorReserve = 32;
// Idle connections being closed to make room, at once. A new client is let in as soon as one is
// chosen, so the cap is overrun by at most this many while they go.
constexpr int kMostEvicting = 8;

// The descriptors this process may still open: its limit less those open now.
int DescriptorsLeft() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur > static_cast<rlim_t>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  int open = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
       it.increment(ec))
    open++;
  return static_cast<int>(limit.rlim_cur) - open;
}

}  // namespace

// Strong pointers taken under liveMutex, declared before the lock and so dropped after it.
using Holder = std::vector<std::shared_ptr<Connection>>;

bool Server::Enter(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(liveMutex);
  if (stopping) return false;
  live.emplace(c.get(), c);
  return true;
}

void Server::Leave(Connection* c) {
  std::lock_guard lock(liveMutex);
  live.erase(c);
  if (c->evicted) --evicting;
}

void Server::Kept(Connection* c) {
  std::lock_guard lock(liveMutex);
  if (c->evicted) {
    c->evicted = false;
    --evicting;
  }
}

bool Server::EvictOne() {
  Holder chosen;  // (before the lock: see the header)
  {
    std::lock_guard lock(liveMutex);
    if (evicting >= kMostEvicting) return false;
    const auto now = Clock::now();
    const auto shortWait = settings.CrowdedHeaderTimeout;
    // Lower ranks go first; within a rank, the longest waiting or the slowest.
    Connection* best = nullptr;
    int bestRank = 3;
    double bestKey = 0;
    for (const auto& [raw, weak] : live) {
      if (raw->evicted) continue;
      const auto age = now - raw->Since();
      const double seconds = std::chrono::duration<double>(age).count();
      int rank = 3;
      double key = -seconds;
      switch (raw->Now()) {
        case Connection::Stage::Waiting:
          rank = 0;
          break;
        case Connection::Stage::Opening:
        case Connection::Stage::Header:
          if (age >= shortWait) rank = 1;
          break;
        case Connection::Stage::Body:
          if (age >= shortWait) {
            key = static_cast<double>(raw->Bytes()) / seconds;
            if (key < static_cast<double>(settings.CrowdedBodyBytesPerSecond)) rank = 2;
          }
          break;
        case Connection::Stage::Busy:
          break;
      }
      if (rank < bestRank || (rank == bestRank && rank < 3 && key < bestKey)) {
        best = raw;
        bestRank = rank;
        bestKey = key;
      }
    }
    if (!best) return false;
    std::shared_ptr<Connection> c = live[best].lock();
    if (!c) return false;  // (leaving now: it makes room by itself)
    c->evicted = true;
    ++evicting;
    chosen.push_back(std::move(c));
  }
  chosen.front()->Evict();
  return true;
}

int Server::Evicting() {
  std::lock_guard lock(liveMutex);
  return evicting;
}

bool Server::Listen(std::string& error) {
  beast::error_code ec;
  tcp::resolver resolver(ioc);
  const auto found =
      resolver.resolve(settings.Address, std::to_string(settings.Port), tcp::resolver::passive, ec);
  if (ec || found.empty()) {
    error = "cannot listen on " + settings.Address + ":" + std::to_string(settings.Port) + ": " +
            (ec ? ec.message() : std::string("no such address"));
    return false;
  }
  const tcp::endpoint endpoint = found.begin()->endpoint();
  acceptor.emplace(net::make_strand(ioc));
  acceptor->open(endpoint.protocol(), ec);
  if (!ec) acceptor->set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) acceptor->bind(endpoint, ec);
  if (!ec) acceptor->listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + settings.Address + ":" + std::to_string(settings.Port) + ": " +
            ec.message();
    acceptor.reset();
    return false;
  }
  port = acceptor->local_endpoint(ec).port();
  retryAccept.emplace(acceptor->get_executor());
  logTimer.emplace(acceptor->get_executor());
  // Each connection takes a descriptor: no more of them are held than the process may open,
  // less a reserve for the store and the checks, so that a crowd of idle clients never leaves
  // a check unable to read its campaign's map.
  ConnectionCounter::Caps caps = counter->Limits();
  const int left = DescriptorsLeft() - kDescriptorReserve;
  if (left < caps.Total) {
    caps.Total = std::max(1, left);
    counter.emplace(caps);
    Log("- at most " + std::to_string(caps.Total) +
        " connections at once: the process may open no more descriptors than that, with " +
        std::to_string(kDescriptorReserve) + " kept for the store and the checks");
  }
  return true;
}

void Server::Run() {
  work.emplace(ioc.get_executor());
  Accept();
  FlushLogSoon();
  for (unsigned i = 0; i < ioThreadCount; i++)
    threads.emplace_back([this] {
      // A handler that raises ends its own connection only: the others go on.
      for (;;) {
        try {
          ioc.run();
          return;
        } catch (const std::exception& e) {
          Log("- a connection ended by an exception: " + Short(e.what()));
        } catch (...) {
          Log("- a connection ended by an exception");
        }
      }
    });
}

void Server::FlushLogSoon() {
  logTimer->expires_after(service.log_throttle_.Interval());
  logTimer->async_wait([this](beast::error_code ec) {
    if (ec || stopping) return;
    service.FlushLog(false);
    FlushLogSoon();
  });
}

void Server::Accept() {
  if (stopping || !acceptor->is_open()) return;
  acceptor->async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    OnAccept(ec, std::move(socket));
  });
}

void Server::OnAccept(beast::error_code ec, tcp::socket socket) {
  if (ec == net::error::operation_aborted || stopping) return;
  if (ec) {
    // Out of descriptors, most likely: say so, and try again in a moment instead of spinning.
    service.Log("- cannot accept a connection: " + ec.message());
    retryAccept->expires_after(std::chrono::milliseconds(100));
    retryAccept->async_wait([this](beast::error_code e) {
      if (!e) Accept();
    });
    return;
  }
  beast::error_code peerError;
  const tcp::endpoint peer = socket.remote_endpoint(peerError);
  if (peerError) {
    Accept();
    return;
  }
  std::string address = peer.address().to_string();
  if (peer.address().is_v6() && peer.address().to_v6().is_v4_mapped())
    address = net::ip::make_address_v4(net::ip::v4_mapped, peer.address().to_v6()).to_string();
  // Near the cap, a connection idle between requests is closed for each new one, so that
  // clients holding many kept connections do not hold out the others.
  const ConnectionCounter::Caps& caps = counter->Limits();
  ConnectionCounter::Reached reached = counter->Admit(address, Evicting());
  if (reached == ConnectionCounter::Reached::Total && EvictOne())
    reached = counter->Admit(address, Evicting());
  else if (reached == ConnectionCounter::Reached::None &&
           counter->Near(std::max(1, caps.Total / 16)))
    EvictOne();
  if (reached != ConnectionCounter::Reached::None) {
    std::string why;
    switch (reached) {
      case ConnectionCounter::Reached::Address:
        why = std::to_string(caps.PerAddress) + " connections already open from this address";
        break;
      case ConnectionCounter::Reached::Prefix:
        why = std::to_string(caps.PerPrefix) + " connections already open from its network " +
              ConnectionCounter::PrefixKey(address);
        break;
      default:
        why = "the service holds its most connections (" + std::to_string(counter->Total()) + ")";
    }
    service.Log(address + " refused: " + why);
    if (!tls) {
      // Said without waiting: a fresh connection's send buffer always takes this much.
      const std::string busy =
          PlainReply(503, "Service Unavailable", ConnectionCounter::Say(reached));
      beast::error_code ignored;
      socket.non_blocking(true, ignored);
      socket.send(net::buffer(busy), 0, ignored);
      socket.shutdown(tcp::socket::shutdown_send, ignored);
    }
    beast::error_code ignored;
    socket.close(ignored);
    Accept();
    return;
  }
  Slot slot(this, address);
  OpenConnection(*this, std::move(address), std::move(slot), std::move(socket));
  Accept();
}

void Server::Stop() {
  // No new connections and no new uploads; connections waiting for a request are closed. The
  // uploads being checked are finished, stored and answered, and the replies under way sent,
  // within the stop's time; an upload still unchecked then is stored no more.
  {
    std::lock_guard lock(liveMutex);
    stopping = true;
  }
  net::post(acceptor->get_executor(), [this] {
    beast::error_code ignored;
    acceptor->close(ignored);
    retryAccept->cancel();
    logTimer->cancel();
  });
  Holder open;  // (before the lock: see the header)
  {
    std::lock_guard lock(liveMutex);
    for (auto& [raw, weak] : live)
      if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  if (const int now = inCheck.load(); now > 0)
    Log("- stopping: " + std::to_string(now) + " uploads being checked are finished");
  for (auto& c : open) c->Wind();
  open.clear();
  const auto until = Clock::now() + settings.StopTimeout;
  auto wait = [&](auto done) {
    while (!done() && Clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  wait([&] { return checking == 0; });
  // From here no mission is stored: none could be answered in time.
  service.writer_->Close();
  if (checking > 0)
    Log("- stopping with " + std::to_string(checking.load()) +
        " uploads still being checked: none of them is stored");
  wait([&] { return counter->Total() == 0; });
  if (const int left = counter->Total(); left > 0)
    Log("- stopping with " + std::to_string(left) + " connections still open");
  work.reset();
  ioc.stop();
  for (std::thread& t : threads)
    if (t.joinable()) t.join();
  beast::error_code ignored;
  if (acceptor) acceptor->close(ignored);
  // Uploads still queued or being checked finish without storing; their replies find the
  // context stopped and are dropped.
  checks.join();
}

}  // namespace ironstrait::share
