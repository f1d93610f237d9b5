#include "share_session.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "share_replies.h"

namespace ironstrait::share {

namespace http = beast::http;
using Server = ShareService::Server;
using Clock = std::chrono::steady_clock;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

namespace {

// A request's header fields and its chunked body's trailer fields together.
constexpr size_t kHeaderLimit = 8 * 1024;
// What a connection holds of what it has read and not yet parsed: a header, a trailer or a
// chunk's first line must fit in it (bodies pass through it in pieces).
constexpr size_t kReadBufferLimit = 16 * 1024;
constexpr size_t kDrainLimit = 64 * 1024 * 1024;  // read and dropped after a refusal, at most
constexpr auto kDrainTime = std::chrono::seconds(2);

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

void OpenConnection(Server& server, std::string address, Server::Slot slot, tcp::socket socket) {
  if (server.tls)
    std::make_shared<Detector>(server, std::move(address), std::move(slot), std::move(socket))
        ->Begin();
  else
    std::make_shared<Session<beast::tcp_stream>>(server, std::move(address), std::move(slot),
                                                 beast::flat_buffer{}, std::move(socket))
        ->Begin();
}

}  // namespace ironstrait::share
