#include "share_service.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <sys/resource.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/save_file.h"
#include "platform/json.h"

namespace ironstrait::share {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kSmallBody = 4096;  // a download request, or anything sent to a wrong path
// A request's header fields and its chunked body's trailer fields together.
constexpr size_t kHeaderLimit = 8 * 1024;
// What a connection holds of what it has read and not yet parsed: a header, a trailer or a
// chunk's first line must fit in it (bodies pass through it in pieces).
constexpr size_t kReadBufferLimit = 16 * 1024;
constexpr size_t kDrainLimit = 64 * 1024 * 1024;  // read and dropped after a refusal, at most
constexpr auto kDrainTime = std::chrono::seconds(2);
// Descriptors kept back from the connections: the store's files and the maps each check reads.
constexpr int kDescriptorReserve = 32;
// Idle connections being closed to make room, at once. A new client is let in as soon as one is
// chosen, so the cap is overrun by at most this many while they go.
constexpr int kMostEvicting = 8;

// A reason quoted back to a client or into the log stays short and plain.
std::string Short(std::string_view text, size_t most = 120) {
  std::string out;
  for (char c : text.substr(0, most)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  if (text.size() > most) out += "...";
  return out;
}

Reply Text(int status, std::string body, std::string reason = {}) {
  Reply r;
  r.Status = status;
  r.Body = std::move(body) + "\n";
  r.Reason = std::move(reason);
  return r;
}

Reply Content(std::string body, std::string contentType) {
  Reply r;
  r.Body = std::move(body);
  r.ContentType = std::move(contentType);
  return r;
}

std::string Mebibytes(int64_t bytes) {
  return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MiB";
}

std::string Seconds(std::chrono::milliseconds d) {
  const auto ms = d.count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
  return text;
}

// Past the memory budget: the client may try again, the log says how much is held.
Reply Busy(const MemoryBudget& budget) {
  Reply r = Text(503, "The service is busy: try again in a moment",
                 "memory budget: " + Mebibytes(budget.InUse()) + " of " +
                     Mebibytes(budget.Capacity()) + " held by requests and replies");
  r.RetryAfter = 5;
  return r;
}

Reply Stopping() {
  Reply r = Text(503, "The service is stopping: send the mission again in a moment",
                 "stopping: the mission was not stored");
  r.RetryAfter = 10;
  return r;
}

// A whole reply written by hand, for a connection that is closed straight after it.
std::string PlainReply(int status, const char* phrase, const std::string& text) {
  const std::string body = text + "\n";
  return "HTTP/1.1 " + std::to_string(status) + " " + phrase +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
         "Content-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

bool IsHttpError(const beast::error_code& ec) {
  return ec.category() == http::make_error_code(http::error::end_of_stream).category();
}

// A request parser that holds the header's fields and the trailer's together to one cap, as
// they arrive: a long trailer is refused like a long header, never held in full, and no field
// reaches the size at which the fields' container would throw.
class RequestParser final : public http::request_parser<http::string_body> {
 public:
  explicit RequestParser(size_t limit) : limit_(limit) {}

 private:
  void on_field_impl(http::field name, beast::string_view nameText, beast::string_view value,
                     beast::error_code& ec) override {
    fieldBytes_ += nameText.size() + value.size() + 4;
    if (fieldBytes_ > limit_) {
      ec = http::error::header_limit;
      return;
    }
    get().insert(name, nameText, value);
  }
  size_t limit_;
  size_t fieldBytes_ = 0;
};

// A body sent compressed or in a transfer coding other than chunked is refused before it is
// read: nothing is ever inflated, so a small body cannot become a large one.
bool EncodedBody(const RequestParser::value_type& req) {
  const auto encoding = req[http::field::content_encoding];
  if (!encoding.empty() && !beast::iequals(encoding, "identity")) return true;
  const auto transfer = req[http::field::transfer_encoding];
  if (transfer.empty()) return false;
  for (const auto token : http::token_list{transfer})
    if (!beast::iequals(token, "chunked") && !beast::iequals(token, "identity")) return true;
  return false;
}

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
  bool Enter(const std::shared_ptr<Connection>& c) {
    std::lock_guard lock(liveMutex);
    if (stopping) return false;
    live.emplace(c.get(), c);
    return true;
  }
  void Leave(Connection* c) {
    std::lock_guard lock(liveMutex);
    live.erase(c);
    if (c->idleSeq) idle.erase(c->idleSeq);
    if (c->evicted) --evicting;
  }
  // A connection waiting for its next request may be closed to make room for another client.
  void Idle(const std::shared_ptr<Connection>& c) {
    std::lock_guard lock(liveMutex);
    if (c->idleSeq) return;
    c->idleSeq = ++idleCount;
    idle.emplace(c->idleSeq, c);
  }
  void Active(Connection* c) {
    std::lock_guard lock(liveMutex);
    if (c->idleSeq) idle.erase(c->idleSeq);
    c->idleSeq = 0;
    if (c->evicted) {
      // Chosen to make room, but a request came in first: it stays.
      c->evicted = false;
      --evicting;
    }
  }
  // Closes the connection idle the longest; false when none is idle.
  bool EvictOne() {
    std::lock_guard lock(liveMutex);
    if (evicting >= kMostEvicting) return false;
    while (!idle.empty()) {
      const auto oldest = idle.begin();
      std::shared_ptr<Connection> c = oldest->second.lock();
      idle.erase(oldest);
      if (!c) continue;
      c->idleSeq = 0;
      c->evicted = true;
      ++evicting;
      c->Evict();
      return true;
    }
    return false;
  }
  int Evicting() {
    std::lock_guard lock(liveMutex);
    return evicting;
  }
};

namespace {

using Server = ShareService::Server;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... Args>
  Session(Server& server, std::string address, Server::Slot slot, beast::flat_buffer buffer,
          Args&&... streamArgs)
      : server_(server),
        stream_(std::forward<Args>(streamArgs)...),
        buffer_(std::move(buffer)),
        address_(std::move(address)),
        key_(ShareService::ClientKey(address_)),
        slot_(std::move(slot)) {
    buffer_.max_size(kReadBufferLimit);
    onChunk_ = [this](std::uint64_t size, beast::string_view, beast::error_code& ec) {
      if (charge_.Grow(static_cast<int64_t>(size))) return;
      overBudget_ = true;
      ec = http::error::body_limit;
    };
  }
  ~Session() override { server_.Leave(this); }

  void Wind() override {
    net::post(stream_.get_executor(), [self = this->shared_from_this()] {
      if (self->busy_) return;
      beast::error_code ignored;
      self->Lowest().socket().close(ignored);
    });
  }

  void Evict() override {
    net::post(stream_.get_executor(), [self = this->shared_from_this()] {
      const bool untouched = self->waiting_ && self->parser_ && !self->parser_->got_some() &&
                             self->buffer_.size() == 0;
      if (!untouched) return self->server_.Active(self.get());
      self->Log("closed: idle between requests, to make room for another client");
      beast::error_code ignored;
      self->Lowest().socket().close(ignored);
    });
  }

  void Begin() {
    if (!server_.Enter(this->shared_from_this())) return;
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      Lowest().expires_after(server_.settings.RequestDeadline);
      stream_.async_handshake(net::ssl::stream_base::server, buffer_.data(),
                              [self = this->shared_from_this()](beast::error_code ec, size_t used) {
                                if (ec) {
                                  self->Log("TLS handshake failed: " + Short(ec.message()));
                                  return;
                                }
                                self->buffer_.consume(used);
                                self->ReadHeader();
                              });
    } else {
      ReadHeader();
    }
  }

  // Answers at once and closes, with the same drain as any last reply (plain HTTP on the
  // HTTPS port).
  void BeginRefused(int status, const std::string& text) {
    if (!server_.Enter(this->shared_from_this())) return;
    busy_ = true;
    Refuse(status, text);
  }

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }
  void Log(const std::string& what) { server_.Log(address_ + " " + what); }
  std::string RequestLine() const { return method_ + " " + Short(path_); }

  void ReadHeader() {
    parser_.emplace(kHeaderLimit);
    parser_->header_limit(kHeaderLimit);
    // The caps of each path apply once the path is known; until then none, so that a
    // declared length is judged by its own path's cap.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    method_.clear();
    path_.clear();
    bodyBytes_ = 0;
    overBudget_ = false;
    start_ = Clock::now();
    waiting_ = !first_;
    if (waiting_) server_.Idle(this->shared_from_this());
    Lowest().expires_at(start_ + server_.settings.IdleTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
  }

  void OnHeader(beast::error_code ec) {
    if (waiting_) server_.Active(this);
    waiting_ = false;
    const bool gotSome = parser_->got_some() || buffer_.size() > 0;
    if (ec == beast::error::timeout) {
      if (gotSome)
        Log("aborted: the request's headers were not in within " +
            Seconds(server_.settings.IdleTimeout));
      else if (first_)
        Log("closed: sent nothing within " + Seconds(server_.settings.IdleTimeout));
      return;
    }
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
      return Refuse(431, "Request headers too large");
    if (ec && IsHttpError(ec) && ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
      return Refuse(400, "Malformed request: " + Short(ec.message()));
    if (ec) {
      if (gotSome) Log("aborted: the connection closed before the request was in");
      return;
    }
    first_ = false;
    busy_ = true;
    const auto& req = parser_->get();
    method_ = std::string(req.method_string());
    const std::string_view target(req.target().data(), req.target().size());
    path_ = std::string(target.substr(0, target.find('?')));

    // A client past its rate is refused once its request is read, so that the connection
    // stays in step and requests pipelined behind this one are answered too.
    refusal_.reset();
    int retryAfter = 0;
    if (!server_.Allow(key_, &retryAfter)) {
      refusal_ = Text(429, "Too many requests: try again in " + std::to_string(retryAfter) +
                               (retryAfter == 1 ? " second" : " seconds"));
      refusal_->RetryAfter = retryAfter;
    }
    if (path_ == "/submitMissionFile")
      route_ = Route::Submit;
    else if (path_ == "/getMissionFile")
      route_ = Route::Get;
    else
      route_ = Route::Other;
    if (EncodedBody(req))
      return Refuse(415, "Compressed request bodies are not accepted: send the mission as it is");
    const size_t limit = route_ == Route::Submit ? server_.settings.MaxMissionBytes : kSmallBody;
    const std::string tooLarge =
        route_ == Route::Submit ? "Mission file too large: the limit is " +
                                      std::to_string(server_.settings.MaxMissionBytes) + " bytes"
                                : "Request too large";
    const auto length = parser_->content_length();
    if (length && *length > limit) return Refuse(413, tooLarge);
    // The body is held against the service's memory budget: a declared length before any of
    // it is read, a chunked body chunk by chunk as each is announced.
    charge_ = server_.Budget().Open();
    if (length && !charge_.Grow(static_cast<int64_t>(*length)))
      return Answer(Busy(server_.Budget()), true);
    parser_->on_chunk_header(onChunk_);
    // A chunked body is counted against the cap as its chunks arrive.
    parser_->body_limit(limit);
    tooLarge_ = tooLarge;
    if (beast::iequals(req[http::field::expect], "100-continue")) {
      // The client waits for a word before it sends the body: a refusal needs none of it.
      if (refusal_) return Answer(*std::move(refusal_), true);
      continueReply_.emplace(http::status::continue_, req.version());
      Lowest().expires_at(start_ + server_.settings.RequestDeadline);
      http::async_write(stream_, *continueReply_,
                        [self = this->shared_from_this()](beast::error_code ec2, size_t) {
                          if (ec2) {
                            self->Log(self->RequestLine() + " aborted: " + Short(ec2.message()));
                            return;
                          }
                          self->ReadBody();
                        });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    Lowest().expires_at(start_ + server_.settings.RequestDeadline);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnBody(ec); });
  }

  void OnBody(beast::error_code ec) {
    if (overBudget_) return Answer(Busy(server_.Budget()), true);
    if (ec == http::error::body_limit) return Refuse(413, tooLarge_);
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
      return Refuse(431, "Request headers too large: the trailer's fields count with them");
    if (ec == beast::error::timeout) {
      Log(RequestLine() + " aborted: the request was not in within " +
          Seconds(server_.settings.RequestDeadline) + " (" +
          std::to_string(parser_->get().body().size()) + " bytes of its body)");
      return;
    }
    if (ec && IsHttpError(ec) && ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
      return Refuse(400, "Malformed request: " + Short(ec.message()));
    if (ec) {
      Log(RequestLine() + " aborted: the connection closed before the request was in (" +
          std::to_string(parser_->get().body().size()) + " bytes of its body)");
      return;
    }
    bodyBytes_ = parser_->get().body().size();
    if (refusal_) return Answer(*std::move(refusal_));
    const bool post = parser_->get().method() == http::verb::post;
    if (route_ == Route::Other) return Answer(Text(404, "Not found"));
    if (!post) {
      Reply r = Text(405, "Use POST");
      return Answer(std::move(r));
    }
    if (route_ == Route::Get) return Answer(server_.service.Get(parser_->get().body()));
    // The check of an upload runs on the pool; its reply comes back to this connection. The
    // body and its share of the memory budget go with it, and are given back once it is done.
    server_.checking++;
    net::post(
        server_.checks, [self = this->shared_from_this(), body = std::move(parser_->get().body()),
                         charge = std::move(charge_)]() mutable {
          Reply r;
          try {
            r = self->server_.service.Submit(body, self->key_);
          } catch (const std::exception& e) {
            r = Text(500, "The mission could not be checked", "check raised: " + Short(e.what()));
          }
          std::string().swap(body);
          charge.Release();
          net::post(self->stream_.get_executor(),
                    [self, r = std::move(r)]() mutable { self->Answer(std::move(r)); });
          self->server_.checking--;
        });
  }

  // A refusal made before the body was read: the connection cannot be used again.
  void Refuse(int status, const std::string& text) { Answer(Text(status, text), true); }

  void Answer(Reply r, bool close = false) {
    const bool haveRequest = parser_ && parser_->is_header_done();
    res_.emplace();
    res_->version(haveRequest ? parser_->get().version() : 11);
    res_->result(static_cast<unsigned>(r.Status));
    res_->set(http::field::content_type, r.ContentType);
    if (r.RetryAfter > 0) res_->set(http::field::retry_after, std::to_string(r.RetryAfter));
    if (r.Status == 405) res_->set(http::field::allow, "POST");
    // A stored mission is sent from the one copy its readers share; any other reply from
    // this connection's own.
    mission_ = std::move(r.Mission);
    replyText_ = std::move(r.Body);
    const std::string& body = mission_ ? *mission_ : replyText_;
    res_->body() = http::span_body<const char>::value_type(body.data(), body.size());
    keepAlive_ = !close && haveRequest && parser_->get().keep_alive() && !server_.stopping;
    res_->keep_alive(keepAlive_);
    res_->prepare_payload();
    // Neither the request nor its body is kept while the reply goes out.
    if (parser_ && parser_->is_done()) parser_.reset();
    charge_.Release();
    status_ = r.Status;
    reason_ = std::move(r.Reason);
    Lowest().expires_after(server_.settings.RequestDeadline);
    http::async_write(
        stream_, *res_,
        [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnWritten(ec); });
  }

  void OnWritten(beast::error_code ec) {
    std::string line = (method_.empty() ? std::string("-") : RequestLine()) + " " +
                       std::to_string(status_) + " " + std::to_string(bodyBytes_) + " bytes in, " +
                       std::to_string(res_->body().size()) + " out";
    if (status_ >= 500)
      line += " (" + (reason_.empty() ? std::string("no reason given") : reason_) + ")";
    if (ec) line += "; the reply was not taken: " + Short(ec.message());
    Log(line);
    res_.reset();
    mission_.reset();
    std::string().swap(replyText_);
    if (ec) return;
    busy_ = false;
    if (keepAlive_ && !server_.stopping) return ReadHeader();
    Close();
  }

  // Closes after a last reply: stops sending, then reads and drops what the client still
  // sends for a moment, so that the reply is not lost to a reset while it is read.
  void Close() {
    beast::error_code ignored;
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      Lowest().expires_after(kDrainTime);
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
    } else {
      stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      drainUntil_ = Clock::now() + kDrainTime;
      Drain();
    }
  }

  void Drain() {
    Lowest().expires_at(drainUntil_);
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadBufferLimit),
                            [self = this->shared_from_this()](beast::error_code ec, size_t n) {
                              self->drained_ += n;
                              if (ec || self->drained_ > kDrainLimit) return;
                              self->Drain();
                            });
  }

  enum class Route { Submit, Get, Other };

  Server& server_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  std::string key_;
  Server::Slot slot_;
  std::optional<RequestParser> parser_;
  MemoryBudget::Charge charge_;  // the request body's share of the budget
  // Takes each chunk's share as the chunk is announced (the parser holds it by reference).
  std::function<void(std::uint64_t, beast::string_view, beast::error_code&)> onChunk_;
  std::optional<http::response<http::empty_body>> continueReply_;
  std::optional<Reply> refusal_;
  std::optional<http::response<http::span_body<const char>>> res_;
  std::shared_ptr<const std::string> mission_;
  std::string replyText_;
  Clock::time_point start_;
  Clock::time_point drainUntil_;
  size_t drained_ = 0;
  Route route_ = Route::Other;
  std::string method_, path_, tooLarge_, reason_;
  size_t bodyBytes_ = 0;
  int status_ = 0;
  bool first_ = true;
  bool waiting_ = false;  // waiting for a next request on a kept connection
  bool keepAlive_ = false;
  bool busy_ = false;  // from a request's headers until its reply is out
  bool overBudget_ = false;
};

// On the HTTPS port, the first bytes tell a TLS client from one that speaks plain HTTP; the
// latter is answered in plain text, and logged.
class Detector : public Connection, public std::enable_shared_from_this<Detector> {
 public:
  Detector(Server& server, std::string address, Server::Slot slot, tcp::socket socket)
      : server_(server),
        stream_(std::move(socket)),
        address_(std::move(address)),
        slot_(std::move(slot)) {
    buffer_.max_size(kReadBufferLimit);
  }
  ~Detector() override { server_.Leave(this); }

  void Wind() override {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      beast::error_code ignored;
      self->stream_.socket().close(ignored);
    });
  }
  void Evict() override {}  // never idle between requests: it has had none

  void Begin() {
    if (!server_.Enter(shared_from_this())) return;
    stream_.expires_after(server_.settings.IdleTimeout);
    beast::async_detect_ssl(
        stream_, buffer_,
        [self = shared_from_this()](beast::error_code ec, bool tls) { self->OnDetect(ec, tls); });
  }

 private:
  void OnDetect(beast::error_code ec, bool tls) {
    if (ec) {
      if (ec == beast::error::timeout)
        server_.Log(address_ + " closed: sent nothing within " +
                    Seconds(server_.settings.IdleTimeout));
      return;
    }
    if (tls) {
      std::make_shared<Session<TlsStream>>(server_, std::move(address_), std::move(slot_),
                                           std::move(buffer_), std::move(stream_), *server_.tls)
          ->Begin();
      return;
    }
    server_.Log(address_ + " sent plain HTTP to the HTTPS port: refused");
    std::make_shared<Session<beast::tcp_stream>>(server_, std::move(address_), std::move(slot_),
                                                 std::move(buffer_), std::move(stream_))
        ->BeginRefused(400, "This port speaks HTTPS: use https://");
  }

  Server& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  Server::Slot slot_;
};

}  // namespace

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
  if (tls)
    std::make_shared<Detector>(*this, std::move(address), std::move(slot), std::move(socket))
        ->Begin();
  else
    std::make_shared<Session<beast::tcp_stream>>(*this, std::move(address), std::move(slot),
                                                 beast::flat_buffer{}, std::move(socket))
        ->Begin();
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
  std::vector<std::shared_ptr<Connection>> open;
  {
    std::lock_guard lock(liveMutex);
    for (auto& [raw, weak] : live)
      if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  if (checking > 0)
    Log("- stopping: " + std::to_string(checking.load()) + " uploads being checked are finished");
  for (auto& c : open) c->Wind();
  open.clear();
  const auto until = Clock::now() + settings.StopTimeout;
  auto wait = [&](auto done) {
    while (!done() && Clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  wait([&] { return checking == 0; });
  {
    std::lock_guard lock(service.store_mutex_);
    service.storeClosed_ = true;
  }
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

// ---------------------------------------------------------------------------------------------

ShareService::ShareService(ServiceSettings settings)
    : settings_(std::move(settings)),
      budget_(settings_.MemoryBudgetBytes),
      rates_(settings_.RequestsPerMinute, settings_.RequestBurst),
      log_throttle_(settings_.LogLinesPerAddress, settings_.LogInterval) {}

ShareService::~ShareService() { Stop(); }

void ShareService::Log(const std::string& line) {
  // Summarised per address: the key is the line's first word (the service's own lines, "-").
  const std::string key = line.substr(0, line.find(' '));
  std::lock_guard lock(log_mutex_);
  if (!log_throttle_.Admit(key, Clock::now())) return;
  if (LogSink)
    LogSink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

void ShareService::FlushLog(bool all) {
  std::lock_guard lock(log_mutex_);
  for (const std::string& line : log_throttle_.Flush(Clock::now(), all)) {
    if (LogSink)
      LogSink(line);
    else
      std::fprintf(stderr, "%s\n", line.c_str());
  }
}

std::string ShareService::ClientKey(const std::string& address) {
  return ConnectionCounter::AddressKey(address);
}

bool ShareService::Allow(const std::string& client, int* retryAfter) {
  std::chrono::seconds wait{0};
  std::lock_guard lock(rate_mutex_);
  if (rates_.Allow(client, Clock::now(), &wait)) return true;
  if (retryAfter) *retryAfter = static_cast<int>(std::max<long>(1, wait.count()));
  return false;
}

namespace {

Reply Refusal(MissionStore::Outcome outcome, const MissionStore& store, const std::string& error) {
  const StoreLimits& limits = store.Limits();
  switch (outcome) {
    case MissionStore::Outcome::QuotaUploads: {
      Reply r = Text(429, "Upload quota reached: one address may share " +
                              std::to_string(limits.UploadsPerDay) +
                              " missions a day; try again tomorrow");
      r.RetryAfter = 3600;
      return r;
    }
    case MissionStore::Outcome::QuotaBytes: {
      Reply r = Text(429, "Upload quota reached: one address may share " +
                              Mebibytes(limits.UploadBytesPerDay) +
                              " of missions a day; try again tomorrow");
      r.RetryAfter = 3600;
      return r;
    }
    case MissionStore::Outcome::StoreFull:
      return Text(507, "The mission store is full: no new missions are taken for now",
                  "the store holds " + std::to_string(store.TotalBytes()) + " bytes, its cap is " +
                      std::to_string(limits.MaxStoreBytes));
    case MissionStore::Outcome::DiskFull:
      return Text(507, "The mission store is full: no new missions are taken for now",
                  "the store's file cannot grow: " + Short(error, 300));
    case MissionStore::Outcome::ShareFull:
      return Text(507,
                  "The mission store is full: your network's share holds only missions "
                  "downloaded lately",
                  "store: " + Short(error, 300));
    case MissionStore::Outcome::Busy: {
      Reply r = Text(503, "The service is busy: try again in a moment", "store: " + Short(error));
      r.RetryAfter = 5;
      return r;
    }
    case MissionStore::Outcome::Gone:
      return Text(503, "The mission store is not available: no mission is taken for now",
                  "store: " + Short(error, 300));
    case MissionStore::Outcome::Failed:
      return Text(500, "The mission could not be stored", "store: " + Short(error));
    case MissionStore::Outcome::Stored:
      break;
  }
  return Text(500, "The mission could not be stored", "store: unexpected outcome");
}

}  // namespace

Reply ShareService::Submit(std::string_view body, const std::string& client) {
  // Once a stop has begun, an upload not yet checked is not taken: it could not be answered
  // in time, and a mission stored without its code reaching the player is one lost to them.
  if (stopping_) return Stopping();
  if (body.size() > settings_.MaxMissionBytes)
    return Text(413, "Mission file too large: the limit is " +
                         std::to_string(settings_.MaxMissionBytes) + " bytes");
  const auto size = static_cast<int64_t>(body.size());
  {
    // A client past its quota, or a full store, costs no check.
    std::lock_guard lock(store_mutex_);
    if (!store_) return Text(503, "The mission store is not open", "the store is not open");
    const MissionStore::Outcome admit = store_->Admit(client, size, std::time(nullptr));
    if (admit != MissionStore::Outcome::Stored) return Refusal(admit, *store_, store_->Error());
  }
  // The game's own check of a shared mission decides: the reader, every number and name
  // against the game's table of limits, every index, nation and location name against the
  // catalogues and the campaign's map, as the game checks a mission before it loads one. The
  // check holds no lock: downloads and other uploads go on meanwhile.
  if (CheckStarted) CheckStarted();
  SaveFile record;
  const LoadResult check = CheckSharedMission(body, &record);
  // The service failing to read its own maps says nothing of the mission: the client is told
  // to come back, and only the log names the file.
  if (!check.Ok && check.OwnFault) {
    Reply r = Text(503, "The mission could not be checked just now: try again in a moment",
                   "check: " + Short(check.Error, 400));
    r.RetryAfter = 10;
    return r;
  }
  if (!check.Ok) return Text(400, "Not a mission file: " + Short(check.Error));
  const std::string kept = KeptMissionText(body, record);
  std::lock_guard lock(store_mutex_);
  if (!store_) return Text(503, "The mission store is not open", "the store is not open");
  if (storeClosed_) return Stopping();
  const MissionStore::AddResult added =
      store_->Add(kept, client, std::time(nullptr), StoreNetwork(client));
  if (added.Result != MissionStore::Outcome::Stored)
    return Refusal(added.Result, *store_, store_->Error());
  // The game takes the reply's last five characters as the code: nothing may follow it.
  return Content("Mission uploaded. Share code: " + added.Code, Reply{}.ContentType);
}

Reply ShareService::Get(std::string_view body) {
  if (body.size() > kSmallBody) return Text(413, "Request too large");
  const JsonParseResult parsed = ParseJson(body);
  if (!parsed.Ok || !parsed.Value.is_object())
    return Text(400, "The request must be a JSON object");
  const auto it = parsed.Value.find("fileName");
  if (it == parsed.Value.end() || !it->is_string()) return Text(400, "The request names no code");
  const std::string code = it->get<std::string>();
  if (!IsShareCode(code)) return Text(400, "A share code is five capital letters or digits");
  auto reply = [](std::shared_ptr<const std::string> text) {
    Reply r;
    r.Mission = std::move(text);
    r.ContentType = "application/json";
    return r;
  };
  {
    // A mission being sent to another reader now is sent from the same copy.
    std::lock_guard lock(sending_mutex_);
    if (const auto s = sending_.find(code); s != sending_.end())
      if (std::shared_ptr<const std::string> text = s->second.lock()) return reply(std::move(text));
  }
  MissionStore::Lookup found;
  {
    std::lock_guard lock(store_mutex_);
    if (!store_) return Text(503, "The mission store is not open", "the store is not open");
    found = store_->Find(code);
    if (found.Result == MissionStore::Lookup::Failed)
      return Text(500, "The mission could not be read", "store: " + Short(store_->Error(), 300));
    if (found.Result == MissionStore::Lookup::Busy)
      return Refusal(MissionStore::Outcome::Busy, *store_, store_->Error());
  }
  if (found.Result == MissionStore::Lookup::Absent)
    return Text(404, "No mission has the code " + code);
  struct Held {
    std::string text;
    MemoryBudget::Charge charge;
  };
  auto held = std::make_shared<Held>(Held{std::move(found.Text), budget_.Open()});
  if (!held->charge.Grow(static_cast<int64_t>(held->text.size()))) return Busy(budget_);
  std::shared_ptr<const std::string> text(held, &held->text);
  {
    std::lock_guard lock(sending_mutex_);
    if (sending_.size() >= 256)
      std::erase_if(sending_, [](const auto& entry) { return entry.second.expired(); });
    sending_[code] = text;
  }
  return reply(std::move(text));
}

int ShareService::StoredCount() {
  std::lock_guard lock(store_mutex_);
  return store_ ? store_->Count() : 0;
}

bool ShareService::Start() {
  StoreLimits limits;
  limits.UploadsPerDay = settings_.UploadsPerDay;
  limits.UploadBytesPerDay = settings_.UploadBytesPerDay;
  limits.MaxStoreBytes = settings_.MaxStoreBytes;
  limits.MaxBytesPerAddress = settings_.StoreBytesPerAddress;
  limits.MaxBytesPerNetwork = settings_.StoreBytesPerNetwork;
  store_ = std::make_unique<MissionStore>(settings_.StorePath, limits);
  if (!store_->Ok()) {
    error_ = store_->Error();
    store_.reset();
    return false;
  }
  if (!store_->Warning().empty()) Log("- " + store_->Warning());
  stopping_ = false;
  storeClosed_ = false;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned checkThreads = settings_.CheckThreads > 0
                                    ? static_cast<unsigned>(settings_.CheckThreads)
                                    : std::min(8u, std::max(2u, cores / 2));
  server_ = std::make_unique<Server>(*this, 2, checkThreads);
  const bool tls = !settings_.CertificateFile.empty() || !settings_.KeyFile.empty();
  if (tls) {
    server_->tls.emplace(net::ssl::context::tls_server);
    net::ssl::context& ctx = *server_->tls;
    ctx.set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                    net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                    net::ssl::context::no_tlsv1_1 | net::ssl::context::single_dh_use);
    beast::error_code ec;
    ctx.use_certificate_chain_file(settings_.CertificateFile, ec);
    if (!ec) ctx.use_private_key_file(settings_.KeyFile, net::ssl::context::pem, ec);
    if (ec) {
      error_ = "cannot use the certificate " + settings_.CertificateFile + " with the key " +
               settings_.KeyFile + ": " + ec.message();
      server_.reset();
      return false;
    }
  }
  if (!server_->Listen(error_)) {
    server_.reset();
    return false;
  }
  port_ = server_->port;
  server_->Run();
  return true;
}

void ShareService::Stop() {
  if (!server_) return;
  stopping_ = true;
  server_->Stop();
  server_.reset();
  FlushLog(true);
}

}  // namespace ironstrait::share
