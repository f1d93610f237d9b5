#include "share_server.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <malloc.h>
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
// The system's send buffer of each connection (it doubles what is asked): a client that reads
// nothing holds that much of the system's memory, not the several MiB it would grow to.
constexpr int kSendBuffer = 128 * 1024;

// The rate tables' memory forgotten since the allocator last gave pages back, past which it is
// asked to again.
constexpr int64_t kTrimAfter = 1024 * 1024;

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

bool LiveTable::Enter(Connection* c, Weak weak) {
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  live_.emplace(c, Entry{std::move(weak)});
  return true;
}

void LiveTable::Leave(Connection* c) {
  std::lock_guard lock(mutex_);
  const auto it = live_.find(c);
  if (it == live_.end()) return;
  if (it->second.chosen) --chosen_;
  live_.erase(it);
}

void LiveTable::Kept(Connection* c) {
  std::lock_guard lock(mutex_);
  const auto it = live_.find(c);
  if (it != live_.end() && it->second.chosen) {
    it->second.chosen = false;
    --chosen_;
  }
}

int LiveTable::Chosen() const {
  std::lock_guard lock(mutex_);
  return chosen_;
}

std::vector<LiveTable::Weak> LiveTable::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  std::vector<Weak> all;
  all.reserve(live_.size());
  for (const auto& [raw, entry] : live_) all.push_back(entry.weak);
  return all;
}

LiveTable::Weak LiveTable::Choose(int most,
                                  const std::function<Standing(const Connection&)>& rank) {
  std::lock_guard lock(mutex_);
  if (chosen_ >= most) return {};
  Entry* best = nullptr;
  Standing bestStanding;
  for (auto& [raw, entry] : live_) {
    if (entry.chosen) continue;
    const Standing st = rank(*raw);
    if (st.Rank < 0) continue;
    if (!best || st.Rank < bestStanding.Rank ||
        (st.Rank == bestStanding.Rank && st.Key < bestStanding.Key)) {
      best = &entry;
      bestStanding = st;
    }
  }
  if (!best) return {};
  best->chosen = true;
  ++chosen_;
  return best->weak;
}

bool Server::EvictOne() {
  const auto now = Clock::now();
  const auto shortWait = settings.CrowdedHeaderTimeout;
  const auto slowBody = static_cast<double>(settings.CrowdedBodyBytesPerSecond);
  const auto slowReply = static_cast<double>(settings.CrowdedReplyBytesPerSecond);
  // Lower ranks go first; within a rank, the longest waiting or the slowest.
  const LiveTable::Weak chosen = live.Choose(kMostEvicting, [&](const Connection& c) {
    const auto age = now - c.Since();
    const double seconds = std::chrono::duration<double>(age).count();
    LiveTable::Standing st{-1, -seconds};
    switch (c.Now()) {
      case Connection::Stage::Waiting:
        st.Rank = 0;
        break;
      case Connection::Stage::Opening:
      case Connection::Stage::Header:
        if (age >= shortWait) st.Rank = 1;
        break;
      case Connection::Stage::Body:
      case Connection::Stage::Reply:
        // Bodies arriving slowly and replies taken slowly, by the rate they go at.
        if (age >= shortWait) {
          st.Key = static_cast<double>(c.Bytes()) / seconds;
          if (st.Key < (c.Now() == Connection::Stage::Body ? slowBody : slowReply)) st.Rank = 2;
        }
        break;
      case Connection::Stage::Busy:
        break;
    }
    return st;
  });
  // (outside the table's lock: see LiveTable)
  const std::shared_ptr<Connection> c = chosen.lock();
  if (!c) return false;  // none, or leaving now: it makes room by itself
  c->Evict();
  return true;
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
  sweepTimer.emplace(acceptor->get_executor());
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
  SweepSoon();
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

void Server::SweepSoon() {
  sweepTimer->expires_after(std::chrono::seconds(1));
  sweepTimer->async_wait([this](beast::error_code ec) {
    if (ec || stopping) return;
    const auto now = Clock::now();
    int64_t swept = connectionRates.Sweep(now);
    {
      std::lock_guard lock(service.rate_mutex_);
      swept += service.rates_.Sweep(now);
    }
    // The buckets are many small pieces: the allocator keeps their pages until asked.
    sweptSinceTrim += swept;
    if (sweptSinceTrim >= kTrimAfter) {
      ::malloc_trim(0);
      sweptSinceTrim = 0;
    }
    SweepSoon();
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
  // New connections come at a rate per address and network, checked before any cap: a
  // client closed to make room cannot take its place straight back, nor one refused spin.
  std::chrono::seconds wait{0};
  if (!connectionRates.Allow(ConnectionCounter::AddressKey(address),
                             ConnectionCounter::NetworkKey(address), Clock::now(), &wait)) {
    const int retryAfter = static_cast<int>(std::max<long>(1, wait.count()));
    service.Log(address + " refused: new connections past the rate of its address or network (" +
                std::to_string(ConnectionsPerMinute(settings)) + " a minute for an address)");
    Refuse(std::move(socket), 429, "Too Many Requests",
           "Too many new connections: try again in " + std::to_string(retryAfter) +
               (retryAfter == 1 ? " second" : " seconds"),
           retryAfter);
    Accept();
    return;
  }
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
    Refuse(std::move(socket), 503, "Service Unavailable", ConnectionCounter::Say(reached));
    Accept();
    return;
  }
  // What the system holds for a client that does not read is bounded too, and what the client
  // has taken of a reply is then near what was written.
  beast::error_code ignored;
  socket.set_option(net::socket_base::send_buffer_size(kSendBuffer), ignored);
  Slot slot(this, address);
  OpenConnection(*this, std::move(address), std::move(slot), std::move(socket));
  Accept();
}

void Server::Refuse(tcp::socket socket, int status, const char* phrase, const std::string& text,
                    int retryAfter) {
  if (!tls) {
    // Said without waiting: a fresh connection's send buffer always takes this much.
    const std::string reply = PlainReply(status, phrase, text, retryAfter);
    beast::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.send(net::buffer(reply), 0, ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
  }
  beast::error_code ignored;
  socket.close(ignored);
}

void Server::Stop() {
  // No new connections and no new uploads; connections waiting for a request are closed. The
  // uploads being checked are finished, stored and answered, and the replies under way sent,
  // within the stop's time; an upload still unchecked then is stored no more.
  stopping = true;
  const std::vector<LiveTable::Weak> open = live.Close();
  net::post(acceptor->get_executor(), [this] {
    beast::error_code ignored;
    acceptor->close(ignored);
    retryAccept->cancel();
    logTimer->cancel();
    sweepTimer->cancel();
  });
  if (const int now = inCheck.load(); now > 0)
    Log("- stopping: " + std::to_string(now) + " uploads being checked are finished");
  for (const LiveTable::Weak& weak : open)
    if (const std::shared_ptr<Connection> c = weak.lock()) c->Wind();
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
