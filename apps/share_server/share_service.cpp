#include "share_service.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cstdio>
#include <limits>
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
constexpr size_t kHeaderLimit = 8 * 1024;
constexpr size_t kDrainLimit = 64 * 1024 * 1024;  // read and dropped after a refusal, at most
constexpr auto kDrainTime = std::chrono::seconds(2);

// A reason quoted back to a client or into the log stays short and plain.
std::string Short(std::string_view text) {
  constexpr size_t kMax = 120;
  std::string out;
  for (char c : text.substr(0, kMax)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  if (text.size() > kMax) out += "...";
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

// A body sent compressed or in a transfer coding other than chunked is refused before it is
// read: nothing is ever inflated, so a small body cannot become a large one.
bool EncodedBody(const http::request_parser<http::string_body>::value_type& req) {
  const auto encoding = req[http::field::content_encoding];
  if (!encoding.empty() && !beast::iequals(encoding, "identity")) return true;
  const auto transfer = req[http::field::transfer_encoding];
  if (transfer.empty()) return false;
  for (const auto token : http::token_list{transfer})
    if (!beast::iequals(token, "chunked") && !beast::iequals(token, "identity")) return true;
  return false;
}

}  // namespace

// What the server asks of each open connection when it stops.
class Connection {
 public:
  virtual ~Connection() = default;
  // Closes the connection if it is waiting for a request; a request under way is answered
  // first, and the connection closed after its reply.
  virtual void Wind() = 0;
};

// ---------------------------------------------------------------------------------------------
// The server: one acceptor, a few threads running every connection's reads and writes, and a
// pool that checks uploaded missions, so a long check never holds up another client's reply.

class ShareService::Server {
 public:
  Server(ShareService& service, unsigned ioThreads, unsigned checkThreads)
      : service(service), settings(service.settings_), checks(checkThreads) {
    threads.reserve(ioThreads);
    ioThreadCount = ioThreads;
  }

  // Counts one address's open connections for as long as the connection lives.
  class Slot {
   public:
    Slot(Server* s, std::string key) : server_(s), key_(std::move(key)) {}
    Slot(Slot&& o) noexcept : server_(std::exchange(o.server_, nullptr)), key_(std::move(o.key_)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot() {
      if (!server_) return;
      std::lock_guard lock(server_->connMutex);
      auto it = server_->perAddress.find(key_);
      if (it != server_->perAddress.end() && --it->second <= 0) server_->perAddress.erase(it);
      --server_->total;
    }

   private:
    Server* server_;
    std::string key_;
  };

  void Log(const std::string& line) { service.Log(line); }
  bool Allow(const std::string& client, int* retryAfter) {
    return service.Allow(client, retryAfter);
  }
  bool Listen(std::string& error);
  void Run();
  void Stop();
  void Accept();
  void OnAccept(beast::error_code ec, tcp::socket socket);

  ShareService& service;
  const ServiceSettings& settings;
  // Declared before the context: connections still held by its handlers give back their
  // slots when it is destroyed.
  std::mutex connMutex;
  std::unordered_map<std::string, int> perAddress;
  int total = 0;
  std::optional<net::ssl::context> tls;
  net::io_context ioc;
  std::optional<tcp::acceptor> acceptor;
  std::optional<net::steady_timer> retryAccept;
  net::thread_pool checks;
  std::vector<std::thread> threads;
  unsigned ioThreadCount = 2;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::mutex liveMutex;
  std::unordered_map<Connection*, std::weak_ptr<Connection>> live;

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
        slot_(std::move(slot)) {}
  ~Session() override { server_.Leave(this); }

  void Wind() override {
    net::post(stream_.get_executor(), [self = this->shared_from_this()] {
      if (self->busy_) return;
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

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }
  void Log(const std::string& what) { server_.Log(address_ + " " + what); }
  std::string RequestLine() const { return method_ + " " + Short(path_); }

  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // The caps of each path apply once the path is known; until then none, so that a
    // declared length is judged by its own path's cap.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    method_.clear();
    path_.clear();
    bodyBytes_ = 0;
    start_ = Clock::now();
    Lowest().expires_at(start_ + server_.settings.IdleTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
  }

  void OnHeader(beast::error_code ec) {
    const bool gotSome = parser_->got_some() || buffer_.size() > 0;
    if (ec == beast::error::timeout) {
      if (gotSome)
        Log("aborted: the request's headers were not in within " +
            Seconds(server_.settings.IdleTimeout));
      else if (first_)
        Log("closed: sent nothing within " + Seconds(server_.settings.IdleTimeout));
      return;
    }
    if (ec == http::error::header_limit) return Refuse(431, "Request headers too large");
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
    if (const auto length = parser_->content_length(); length && *length > limit)
      return Refuse(413, tooLarge);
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
    if (ec == http::error::body_limit) return Refuse(413, tooLarge_);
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
    // The check of an upload runs on the pool; its reply comes back to this connection.
    net::post(server_.checks,
              [self = this->shared_from_this(), body = std::move(parser_->get().body())]() mutable {
                Reply r = self->server_.service.Submit(body, self->key_);
                std::string().swap(body);
                net::post(self->stream_.get_executor(),
                          [self, r = std::move(r)]() mutable { self->Answer(std::move(r)); });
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
    res_->body() = std::move(r.Body);
    keepAlive_ = !close && haveRequest && parser_->get().keep_alive() && !server_.stopping;
    res_->keep_alive(keepAlive_);
    res_->prepare_payload();
    // Neither the request nor its body is kept while the reply goes out.
    if (parser_ && parser_->is_done()) parser_.reset();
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
    if (ec) return;
    busy_ = false;
    if (keepAlive_ && !server_.stopping) return ReadHeader();
    Close();
  }

  // Closes after a last reply: stops sending, then reads and drops what the client still
  // sends for a moment, so that the reply is not lost to a reset while it is read.
  void Close() {
    beast::error_code ignored;
    if (server_.stopping) {
      Lowest().socket().close(ignored);
      return;
    }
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
    stream_.async_read_some(buffer_.prepare(16 * 1024),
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
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::empty_body>> continueReply_;
  std::optional<Reply> refusal_;
  std::optional<http::response<http::string_body>> res_;
  Clock::time_point start_;
  Clock::time_point drainUntil_;
  size_t drained_ = 0;
  Route route_ = Route::Other;
  std::string method_, path_, tooLarge_, reason_;
  size_t bodyBytes_ = 0;
  int status_ = 0;
  bool first_ = true;
  bool keepAlive_ = false;
  bool busy_ = false;  // from a request's headers until its reply is out
};

// On the HTTPS port, the first bytes tell a TLS client from one that speaks plain HTTP; the
// latter is answered in plain text, and logged.
class Detector : public Connection, public std::enable_shared_from_this<Detector> {
 public:
  Detector(Server& server, std::string address, Server::Slot slot, tcp::socket socket)
      : server_(server),
        stream_(std::move(socket)),
        address_(std::move(address)),
        slot_(std::move(slot)) {}
  ~Detector() override { server_.Leave(this); }

  void Wind() override {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      beast::error_code ignored;
      self->stream_.socket().close(ignored);
    });
  }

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
    reply_ = PlainReply(400, "Bad Request", "This port speaks HTTPS: use https://");
    stream_.expires_after(server_.settings.RequestDeadline);
    net::async_write(stream_, net::buffer(reply_),
                     [self = shared_from_this()](beast::error_code, size_t) {
                       beast::error_code ignored;
                       self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                     });
  }

  Server& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  Server::Slot slot_;
  std::string reply_;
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
  return true;
}

void Server::Run() {
  Accept();
  for (unsigned i = 0; i < ioThreadCount; i++) threads.emplace_back([this] { ioc.run(); });
}

void Server::Accept() {
  acceptor->async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    OnAccept(ec, std::move(socket));
  });
}

void Server::OnAccept(beast::error_code ec, tcp::socket socket) {
  if (ec == net::error::operation_aborted) return;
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
  const std::string key = ShareService::ClientKey(address);
  std::string refused;
  {
    std::lock_guard lock(connMutex);
    int& open = perAddress[key];
    if (open >= settings.MaxConnectionsPerAddress)
      refused = std::to_string(open) + " connections already open from this address";
    else if (total >= settings.MaxConnections)
      refused = "the service holds its most connections (" + std::to_string(total) + ")";
    if (refused.empty()) {
      ++open;
      ++total;
    } else if (open == 0) {
      perAddress.erase(key);
    }
  }
  if (!refused.empty()) {
    service.Log(address + " refused: " + refused);
    if (!tls) {
      // Said without waiting: a fresh connection's send buffer always takes this much.
      static const std::string kBusy =
          PlainReply(503, "Service Unavailable", "Too many connections from one address");
      beast::error_code ignored;
      socket.non_blocking(true, ignored);
      socket.send(net::buffer(kBusy), 0, ignored);
      socket.shutdown(tcp::socket::shutdown_send, ignored);
    }
    beast::error_code ignored;
    socket.close(ignored);
    Accept();
    return;
  }
  Slot slot(this, key);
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
  // No new connections; those waiting for a request are closed, and those with one under way
  // answer it first (for a few seconds at most), so that every request is answered and logged.
  {
    std::lock_guard lock(liveMutex);
    stopping = true;
  }
  net::post(acceptor->get_executor(), [this] {
    beast::error_code ignored;
    acceptor->close(ignored);
    retryAccept->cancel();
  });
  std::vector<std::shared_ptr<Connection>> open;
  {
    std::lock_guard lock(liveMutex);
    for (auto& [raw, weak] : live)
      if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  for (auto& c : open) c->Wind();
  open.clear();
  const auto until = Clock::now() + std::chrono::seconds(5);
  for (;;) {
    int left = 0;
    {
      std::lock_guard lock(connMutex);
      left = total;
    }
    if (left == 0) break;
    if (Clock::now() > until) {
      Log("- stopping with " + std::to_string(left) + " connections still open");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ioc.stop();
  for (std::thread& t : threads)
    if (t.joinable()) t.join();
  beast::error_code ignored;
  if (acceptor) acceptor->close(ignored);
  // Uploads being checked finish; their replies find the context stopped and are dropped.
  checks.join();
}

// ---------------------------------------------------------------------------------------------

ShareService::ShareService(ServiceSettings settings)
    : settings_(std::move(settings)), rates_(settings_.RequestsPerMinute, settings_.RequestBurst) {}

ShareService::~ShareService() { Stop(); }

void ShareService::Log(const std::string& line) {
  std::lock_guard lock(log_mutex_);
  if (LogSink)
    LogSink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string ShareService::ClientKey(const std::string& address) {
  beast::error_code ec;
  const net::ip::address a = net::ip::make_address(address, ec);
  if (ec || !a.is_v6()) return address;
  net::ip::address_v6::bytes_type bytes = a.to_v6().to_bytes();
  if (a.to_v6().is_v4_mapped())
    return net::ip::make_address_v4(net::ip::v4_mapped, a.to_v6()).to_string();
  for (size_t i = 8; i < bytes.size(); i++) bytes[i] = 0;
  return net::ip::address_v6(bytes).to_string() + "/64";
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
    case MissionStore::Outcome::Failed:
      return Text(500, "The mission could not be stored", "store: " + Short(error));
    case MissionStore::Outcome::Stored:
      break;
  }
  return Text(500, "The mission could not be stored", "store: unexpected outcome");
}

}  // namespace

Reply ShareService::Submit(std::string_view body, const std::string& client) {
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
  // The game's own reader decides what a mission is, with every check it makes on load. The
  // check holds no lock: downloads and other uploads go on meanwhile.
  if (CheckStarted) CheckStarted();
  const SaveFileReadResult read = SaveFileFromText(body);
  if (!read.Ok) return Text(400, "Not a mission file: " + Short(read.Error));
  if (!read.File.CustomMission) return Text(400, "Not a mission file: it is a saved game");
  // Every index, nation and location name checked against the catalogues and the campaign's
  // map, as the game checks a mission before it loads one.
  const LoadResult check = CheckSaveText(body);
  if (!check.Ok) return Text(400, "Not a mission file: " + Short(check.Error));
  std::lock_guard lock(store_mutex_);
  if (!store_) return Text(503, "The mission store is not open", "the store is not open");
  const MissionStore::AddResult added = store_->Add(body, client, std::time(nullptr));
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
  MissionStore::Lookup found;
  {
    std::lock_guard lock(store_mutex_);
    if (!store_) return Text(503, "The mission store is not open", "the store is not open");
    found = store_->Find(code);
    if (found.Result == MissionStore::Lookup::Failed)
      return Text(500, "The mission could not be read", "store: " + Short(store_->Error()));
  }
  if (found.Result == MissionStore::Lookup::Absent)
    return Text(404, "No mission has the code " + code);
  return Content(std::move(found.Text), "application/json");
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
  store_ = std::make_unique<MissionStore>(settings_.StorePath, limits);
  if (!store_->Ok()) {
    error_ = store_->Error();
    store_.reset();
    return false;
  }
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  server_ = std::make_unique<Server>(*this, 2, std::min(8u, std::max(2u, cores / 2)));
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
  server_->Stop();
  server_.reset();
}

}  // namespace ironstrait::share
