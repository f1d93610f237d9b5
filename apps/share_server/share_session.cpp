#include "share_session.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <linux/sockios.h>
#include <malloc.h>
#include <sys/ioctl.h>

#include <algorithm>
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
// How often a reply being sent is looked at: how much of it the client has taken, for its least
// rate and for the choice of whom to close near the cap.
constexpr auto kReplyWatch = std::chrono::milliseconds(250);

// Closes a connection's socket at once; what it was doing ends with an error of its own.
void Drop(tcp::socket& socket) {
  beast::error_code ignored;
  socket.close(ignored);
}

bool IsHttpError(const beast::error_code& ec) {
  return ec.category() == http::make_error_code(http::error::end_of_stream).category();
}

// A request body held as text and charged to the memory budget as its bytes arrive: never on
// a declared length, and never more than the text's room (grown to the declared length at
// most, so that a body that was announced is not held twice over).
struct ChargedBody {
  struct value_type {
    std::string text;
    MemoryBudget::Charge* charge = nullptr;  // set once the request's header is read
    bool overBudget = false;
  };
  static std::uint64_t size(const value_type& v) { return v.text.size(); }

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}
    void init(const boost::optional<std::uint64_t>& length, beast::error_code& ec) {
      declared_ = length ? static_cast<size_t>(std::min<std::uint64_t>(*length, SIZE_MAX)) : 0;
      ec = {};
    }
    template <class Buffers>
    size_t put(const Buffers& buffers, beast::error_code& ec) {
      std::string& text = body_.text;
      const size_t more = net::buffer_size(buffers);
      const size_t need = text.size() + more;
      if (need > text.capacity()) {
        size_t room = std::max({need, 2 * text.capacity(), size_t{4096}});
        if (declared_ >= need) room = std::min(room, declared_);
        // A fresh text of exactly this room (growing in place may take twice what is asked);
        // the old one is charged too until it is freed.
        const auto old = static_cast<int64_t>(text.capacity() > 15 ? text.capacity() : 0);
        if (body_.charge && !body_.charge->Grow(static_cast<int64_t>(room))) {
          body_.overBudget = true;
          ec = http::error::body_limit;
          return 0;
        }
        std::string grown;
        grown.reserve(room);
        grown.append(text);
        text.swap(grown);
        std::string().swap(grown);
        if (body_.charge) body_.charge->Shrink(old);
      }
      for (const auto b : beast::buffers_range_ref(buffers))
        text.append(static_cast<const char*>(b.data()), b.size());
      ec = {};
      return more;
    }
    void finish(beast::error_code& ec) { ec = {}; }

   private:
    value_type& body_;
    size_t declared_ = 0;
  };
};

// A request parser that holds the header's fields and the trailer's together to one cap, as
// they arrive: a long trailer is refused like a long header, never held in full, and no field
// reaches the size at which the fields' container would throw.
class RequestParser final : public http::request_parser<ChargedBody> {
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

// Why a request's framing cannot be trusted ("" when it can): a transfer coding beside a
// declared length, or one that does not end in chunked. A proxy before the service might read
// such a body otherwise than the service does, so it is refused, not guessed at.
std::string BadFraming(const RequestParser::value_type& req) {
  const auto transfer = req[http::field::transfer_encoding];
  if (transfer.empty()) return {};
  if (req.count(http::field::content_length) > 0)
    return "both Transfer-Encoding and Content-Length";
  beast::string_view last;
  for (const auto token : http::token_list{transfer}) last = token;
  if (!beast::iequals(last, "chunked")) return "a transfer coding that does not end in chunked";
  return {};
}

// Whether what waits to be parsed holds a line ended by a bare line feed, which the parser
// would wait past for ever.
bool BareLineFeed(const beast::flat_buffer& buffer) {
  const auto* data = static_cast<const char*>(buffer.data().data());
  for (size_t i = 0; i < buffer.size(); i++)
    if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) return true;
  return false;
}

template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... Args>
  Session(Server& server, std::string address, Server::Slot slot, beast::flat_buffer buffer,
          Clock::time_point opened, Args&&... streamArgs)
      : server_(server),
        stream_(std::forward<Args>(streamArgs)...),
        buffer_(std::move(buffer)),
        address_(std::move(address)),
        key_(ShareService::ClientKey(address_)),
        network_(ShareService::PrefixKey(address_)),
        replyNetwork_(ConnectionCounter::NetworkKey(address_)),
        slot_(std::move(slot)),
        opened_(opened) {
    buffer_.max_size(kReadBufferLimit);
    Enter(Stage::Opening, opened_);
  }
  ~Session() override { server_.Leave(this); }

  void Wind() override {
    net::post(stream_.get_executor(), [self = this->shared_from_this()] {
      if (self->Now() == Stage::Body) {
        // An upload not yet checked is not taken: the client hears so at once.
        return self->Cut(self->route_ == Route::Submit ? Stopping() : Closing());
      }
      if (!self->busy_) Drop(self->Lowest().socket());
    });
  }

  void Evict() override {
    net::post(stream_.get_executor(), [self = this->shared_from_this()] { self->MakeRoom(); });
  }

  void Begin() {
    if (!server_.Enter(this->shared_from_this())) return;
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      // The handshake counts within the time the first request's headers have.
      Lowest().expires_at(opened_ + server_.settings.IdleTimeout);
      stream_.async_handshake(net::ssl::stream_base::server, buffer_.data(),
                              [self = this->shared_from_this()](beast::error_code ec, size_t used) {
                                if (ec) {
                                  self->Log(ec == beast::error::timeout
                                                ? "closed: the TLS handshake was not done within " +
                                                      Seconds(self->server_.settings.IdleTimeout)
                                                : "TLS handshake failed: " + Short(ec.message()));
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
    Enter(Stage::Busy);
    Refuse(status, text);
  }

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }
  void Log(const std::string& what) { server_.Log(address_ + " " + what); }
  std::string RequestLine() const { return method_ + " " + Short(path_); }
  size_t BodySize() const { return parser_ ? parser_->get().body().text.size() : 0; }

  // Ends the body being read with `reply` (the stop, or room made near the cap): the read is
  // cancelled, and its handler answers.
  void Cut(Reply reply) {
    cut_ = std::move(reply);
    beast::error_code ignored;
    Lowest().socket().cancel(ignored);
  }
  bool Answered() {
    if (!cut_) return false;
    Reply r = *std::move(cut_);
    cut_.reset();
    Answer(std::move(r), true);
    return true;
  }

  // Chosen near the cap: closed if it still makes the progress it was chosen for.
  void MakeRoom() {
    const auto age = Clock::now() - Since();
    const auto shortWait = server_.settings.CrowdedHeaderTimeout;
    switch (Now()) {
      case Stage::Waiting:
        if (parser_ && !parser_->got_some() && buffer_.size() == 0) {
          Log("closed: idle between requests, to make room for another client");
          return Drop(Lowest().socket());
        }
        break;
      case Stage::Opening:
      case Stage::Header:
        if (age >= shortWait) {
          Log("closed: no request within " +
              Seconds(std::chrono::duration_cast<std::chrono::milliseconds>(shortWait)) +
              " while the service is near its most connections, to make room for another client");
          return Drop(Lowest().socket());
        }
        break;
      case Stage::Body: {
        const double seconds = std::chrono::duration<double>(age).count();
        const double rate = seconds > 0 ? static_cast<double>(BodySize()) / seconds : 0;
        if (age >= shortWait &&
            rate < static_cast<double>(server_.settings.CrowdedBodyBytesPerSecond)) {
          return Cut(BusyBecause("near the most connections, its body came at " +
                                 std::to_string(static_cast<int64_t>(rate)) +
                                 " bytes a second: closed to make room"));
        }
        break;
      }
      case Stage::Reply: {
        Taken();
        const double rate = SlowReply(age);
        if (rate >= 0) {
          closedWhy_ = "closed: near the most connections, its reply was taken at " +
                       std::to_string(static_cast<int64_t>(rate)) +
                       " bytes a second, to make room for another client";
          return Drop(Lowest().socket());
        }
        break;
      }
      case Stage::Busy:
        break;
    }
    server_.Kept(this);
  }

  // The rate a reply has been taken at when it is slow enough to make room near the cap; -1
  // when it is not.
  double SlowReply(Clock::duration age) const {
    if (age < server_.settings.CrowdedHeaderTimeout) return -1;
    const double seconds = std::chrono::duration<double>(age).count();
    const double rate = seconds > 0 ? static_cast<double>(taken_) / seconds : 0;
    return rate < static_cast<double>(server_.settings.CrowdedReplyBytesPerSecond) ? rate : -1;
  }

  void ReadHeader() {
    parser_.emplace(kHeaderLimit);
    parser_->header_limit(kHeaderLimit);
    // The caps of each path apply once the path is known; until then none, so that a
    // declared length is judged by its own path's cap.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    method_.clear();
    path_.clear();
    bodyBytes_ = 0;
    // The first request's headers are due a while after the connection opened (the TLS
    // handshake within it); a next one's after the last reply.
    start_ = first_ ? opened_ : Clock::now();
    waiting_ = !first_;
    Enter(waiting_ ? Stage::Waiting : Stage::Header, start_);
    Lowest().expires_at(start_ + server_.settings.IdleTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
  }

  void OnHeader(beast::error_code ec) {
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
    Enter(Stage::Busy);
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
    if (const std::string bad = BadFraming(req); !bad.empty())
      return Refuse(400, "Malformed request: " + bad);
    // Once a stop has begun, an upload is answered before its body is read.
    if (route_ == Route::Submit && server_.stopping) return Answer(Stopping(), true);
    const size_t limit = route_ == Route::Submit ? server_.settings.MaxMissionBytes : kSmallBody;
    tooLarge_ = route_ == Route::Submit
                    ? "Mission file too large: the limit is " +
                          std::to_string(server_.settings.MaxMissionBytes) + " bytes"
                    : "Request too large";
    const auto length = parser_->content_length();
    if (length && *length > limit) return Refuse(413, tooLarge_);
    // The body is held against the service's memory budget, and this address's and network's
    // shares of it, as its bytes arrive; a chunked body is counted against the cap as its
    // chunks are announced.
    charge_ = server_.Budget().Open(key_, network_);
    parser_->get().body().charge = &charge_;
    parser_->body_limit(limit);
    if (beast::iequals(req[http::field::expect], "100-continue")) {
      // The client waits for a word before it sends the body: a refusal needs none of it.
      if (refusal_) return Answer(*std::move(refusal_), true);
      continueReply_.emplace(http::status::continue_, req.version());
      Lowest().expires_at(start_ + server_.settings.RequestDeadline);
      http::async_write(stream_, *continueReply_,
                        [self = this->shared_from_this()](beast::error_code ec2, size_t) {
                          if (self->Answered()) return;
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
    // (not while the header is read: no byte of a body is taken before its charge is set)
    parser_->eager(true);
    bodyStart_ = Clock::now();
    Enter(Stage::Body, bodyStart_);
    Parse();
  }

  // Parses what the buffer holds; then the body is done, refused, or more is read.
  void Parse() {
    beast::error_code ec;
    while (buffer_.size() > 0 && !parser_->is_done()) {
      const size_t used = parser_->put(buffer_.data(), ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) {
        ec = {};
        break;
      }
      if (ec) return OnBody(ec);
      if (used == 0) break;
    }
    Arrived(static_cast<int64_t>(BodySize()));
    if (parser_->is_done()) return OnBody({});
    if (parser_->chunked() && BareLineFeed(buffer_))
      return Refuse(400, "Malformed request: a chunk's line ends in a bare line feed");
    if (buffer_.size() >= buffer_.max_size())
      return Refuse(431, "Request headers too large: the trailer's fields count with them");
    // The whole request has its deadline; besides, the body must keep to a least rate once a
    // short grace is over, and never stop coming for longer than the grace, or it gives its
    // place and its share of the memory back. That one is watched apart from the socket's
    // deadline, which closes the socket: the client is told why before it is closed.
    const auto& s = server_.settings;
    const auto deadline = start_ + s.RequestDeadline;
    Lowest().expires_at(deadline);
    if (s.MinBodyBytesPerSecond > 0) {
      const auto credit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          static_cast<double>(BodySize() + 1) / static_cast<double>(s.MinBodyBytesPerSecond)));
      const auto slow = std::min(Clock::now() + s.BodyGrace, bodyStart_ + s.BodyGrace + credit);
      if (slow < deadline) WatchBody(slow);
    }
    const size_t room = std::min<size_t>(buffer_.max_size() - buffer_.size(), kReadBufferLimit);
    stream_.async_read_some(
        buffer_.prepare(room),
        [self = this->shared_from_this()](beast::error_code e, size_t n) { self->OnRead(e, n); });
  }

  // Cuts the body being read at `when` unless more of it came by then (a later watch replaces
  // this one).
  void WatchBody(Clock::time_point when) {
    bodyWatch_.expires_at(when);
    bodyWatch_.async_wait([self = this->shared_from_this(),
                           number = ++bodyWatchNumber_](beast::error_code ec) {
      if (ec || number != self->bodyWatchNumber_ || self->Now() != Stage::Body || self->cut_)
        return;
      const auto& s = self->server_.settings;
      self->Log(self->RequestLine() + " aborted: its body came slower than " +
                std::to_string(s.MinBodyBytesPerSecond) + " bytes a second (" +
                std::to_string(self->BodySize()) + " bytes in " +
                Seconds(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                              self->bodyStart_)) +
                "), answered 408");
      // (that line says all the reply's own would: an address's lines are few)
      self->replyLogged_ = true;
      Reply r = Text(408, "The request's body came too slowly: send it again, at least " +
                              std::to_string(s.MinBodyBytesPerSecond) +
                              " bytes a second and never pausing for " + Seconds(s.BodyGrace));
      self->Cut(std::move(r));
    });
  }

  void OnRead(beast::error_code ec, size_t n) {
    buffer_.commit(n);
    if (Answered()) return;
    if (ec == beast::error::timeout) return OnBody(ec);
    if (ec == net::error::eof || ec == net::ssl::error::stream_truncated) {
      beast::error_code end;
      parser_->put_eof(end);
      return OnBody(end ? end : beast::error_code(http::error::partial_message));
    }
    if (ec) return OnBody(ec);
    Parse();
  }

  void OnBody(beast::error_code ec) {
    ++bodyWatchNumber_;
    bodyWatch_.cancel();
    if (parser_->get().body().overBudget)
      return Answer(Busy(server_.Budget(), charge_.Refused(),
                         charge_.Refused() == MemoryBudget::Reached::Network ? network_ : key_),
                    true);
    if (ec == http::error::body_limit) return Refuse(413, tooLarge_);
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
      return Refuse(431, "Request headers too large: the trailer's fields count with them");
    if (ec == beast::error::timeout) {
      Log(RequestLine() + " aborted: the request was not in within " +
          Seconds(server_.settings.RequestDeadline) + " (" + std::to_string(BodySize()) +
          " bytes of its body)");
      return;
    }
    if (ec && IsHttpError(ec) && ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
      return Refuse(400, "Malformed request: " + Short(ec.message()));
    if (ec) {
      Log(RequestLine() + " aborted: the connection closed before the request was in (" +
          std::to_string(BodySize()) + " bytes of its body)");
      return;
    }
    Enter(Stage::Busy);
    bodyBytes_ = BodySize();
    if (refusal_) return Answer(*std::move(refusal_));
    const bool post = parser_->get().method() == http::verb::post;
    if (route_ == Route::Other) return Answer(Text(404, "Not found"));
    if (!post) {
      Reply r = Text(405, "Use POST");
      return Answer(std::move(r));
    }
    if (route_ == Route::Get) {
      // The store is read on its worker; the reply comes back to this connection's strand.
      server_.service.Get(
          parser_->get().body().text, key_, [self = this->shared_from_this()](Reply r) {
            net::post(self->stream_.get_executor(),
                      [self, r = std::move(r)]() mutable { self->Answer(std::move(r)); });
          });
      return;
    }
    // The check of an upload runs on the pool; its reply comes back to this connection. The
    // body and its share of the memory budget go with it, and are given back once it is done.
    server_.checking++;
    net::post(server_.checks, [self = this->shared_from_this(),
                               body = std::move(parser_->get().body().text),
                               charge = std::move(charge_)]() mutable {
      self->server_.inCheck++;
      Reply r;
      try {
        r = self->server_.service.Submit(body, self->key_);
      } catch (const std::exception& e) {
        r = Text(500, "The mission could not be checked", "check raised: " + Short(e.what()));
      }
      const bool large = body.size() >= 256 * 1024;
      std::string().swap(body);
      charge.Release();
      // What the body and its parse took goes back to the system, not only to the allocator.
      if (large) ::malloc_trim(0);
      self->server_.inCheck--;
      net::post(self->stream_.get_executor(),
                [self, r = std::move(r)]() mutable { self->Answer(std::move(r)); });
      self->server_.checking--;
    });
  }

  // A refusal made before the body was read: the connection cannot be used again.
  void Refuse(int status, const std::string& text) { Answer(Text(status, text), true); }

  void Answer(Reply r, bool close = false) {
    ++bodyWatchNumber_;  // (a body cut short is watched no more)
    bodyWatch_.cancel();
    // The reply is charged to the shares of the address and network that asked for it, at its
    // whole size, for as long as it is being sent: a mission's text is held once for all its
    // readers, but no address holds more replies than its share would hold bodies.
    // An IPv4 reply counts in its /24's share as an IPv6 one in its /48's: a crowd of readers
    // from one network holds that network's share, however many addresses it has.
    replyCharge_ = server_.Budget().OpenReply(key_, replyNetwork_);
    if (!replyCharge_.Grow(static_cast<int64_t>(r.Mission ? r.Mission->size() : r.Body.size()))) {
      const MemoryBudget::Reached reached = replyCharge_.Refused();
      r = Busy(server_.Budget(), reached,
               reached == MemoryBudget::Reached::Network ? replyNetwork_ : key_);
    }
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
    // Written piece by piece, so that a reply not taken at the least rate (or not at all for
    // the grace) is closed, and the choice near the cap sees how fast it goes. Nothing more is
    // read from the connection until the reply is out.
    serializer_.emplace(*res_);
    replyStart_ = lastTaken_ = Clock::now();
    replyUntil_ = replyStart_ + server_.settings.RequestDeadline;
    sent_ = taken_ = 0;
    closedWhy_.clear();
    Enter(Stage::Reply, replyStart_);
    Lowest().expires_at(replyUntil_);
    WriteSome();
    WatchReply(++replyNumber_);
  }

  void WriteSome() {
    http::async_write_some(stream_, *serializer_,
                           [self = this->shared_from_this()](beast::error_code ec, size_t n) {
                             self->sent_ += n;
                             if (!ec && !self->serializer_->is_done()) return self->WriteSome();
                             self->OnWritten(ec);
                           });
  }

  // What the client has taken of the reply: what was written less what still waits in the
  // system's buffer for it (a client that reads nothing leaves it all there).
  void Taken() {
    int waiting = 0;
    if (::ioctl(Lowest().socket().native_handle(), SIOCOUTQ, &waiting) != 0 || waiting < 0)
      waiting = 0;
    const size_t taken = sent_ > static_cast<size_t>(waiting) ? sent_ - waiting : 0;
    if (taken > taken_) {
      taken_ = taken;
      lastTaken_ = Clock::now();
    }
    Arrived(static_cast<int64_t>(taken_));
  }

  // Looks at the reply being written now and then: one not taken at the least rate once the
  // grace is over, or not taken at all for the grace, is closed, and gives its share back.
  void WatchReply(uint64_t number) {
    replyWatch_.expires_after(kReplyWatch);
    replyWatch_.async_wait([self = this->shared_from_this(), number](beast::error_code ec) {
      if (ec || number != self->replyNumber_ || !self->serializer_) return;
      self->Taken();
      const auto& s = self->server_.settings;
      const auto now = Clock::now();
      const double rate = static_cast<double>(s.MinReplyBytesPerSecond);
      const double late =
          std::chrono::duration<double>(now - self->replyStart_ - s.BodyGrace).count();
      const bool stalled = now - self->lastTaken_ >= s.BodyGrace;
      if (rate > 0 && (stalled || (late > 0 && static_cast<double>(self->taken_) < rate * late))) {
        const std::string taken =
            std::to_string(self->taken_) + " bytes in " +
            Seconds(std::chrono::duration_cast<std::chrono::milliseconds>(now - self->replyStart_));
        self->closedWhy_ = stalled ? "closed: the reply stalled, none of it taken for " +
                                         Seconds(s.BodyGrace) + " (" + taken + ")"
                                   : "closed: the reply was taken slower than " +
                                         std::to_string(s.MinReplyBytesPerSecond) +
                                         " bytes a second (" + taken + ")";
        return Drop(self->Lowest().socket());
      }
      self->WatchReply(number);
    });
  }

  void OnWritten(beast::error_code ec) {
    std::string line = (method_.empty() ? std::string("-") : RequestLine()) + " " +
                       std::to_string(status_) + " " + std::to_string(bodyBytes_) + " bytes in, " +
                       std::to_string(res_->body().size()) + " out";
    if (status_ >= 500)
      line += " (" + (reason_.empty() ? std::string("no reason given") : reason_) + ")";
    if (ec && !closedWhy_.empty()) {
      line += "; " + closedWhy_;
    } else if (ec) {
      line += "; the reply was not taken: " + Short(ec.message());
    }
    if (!std::exchange(replyLogged_, false)) Log(line);
    replyWatch_.cancel();
    serializer_.reset();
    res_.reset();
    mission_.reset();
    std::string().swap(replyText_);
    replyCharge_.Release();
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
  // The keys the memory shares count under: the address (an IPv6 /64), and the network a
  // body (an IPv6 /48; "" for IPv4) and a reply (an IPv4 /24 too) count in.
  std::string key_, network_, replyNetwork_;
  Server::Slot slot_;
  Clock::time_point opened_;
  std::optional<RequestParser> parser_;
  MemoryBudget::Charge charge_;  // the request body's share of the budget
  std::optional<http::response<http::empty_body>> continueReply_;
  std::optional<Reply> refusal_;
  std::optional<Reply> cut_;  // the answer to a body cut short (the stop, or room made)
  std::optional<http::response<http::span_body<const char>>> res_;
  std::optional<http::response_serializer<http::span_body<const char>>> serializer_;
  std::shared_ptr<const std::string> mission_;
  std::string replyText_;
  MemoryBudget::Charge replyCharge_;  // the reply's share, given back once it is out or closed
  Clock::time_point replyStart_, replyUntil_, lastTaken_;
  size_t sent_ = 0;   // of the reply being written, its head included
  size_t taken_ = 0;  // of it, what the client has read (as far as the system says)
  uint64_t replyNumber_ = 0;
  net::steady_timer replyWatch_{stream_.get_executor()};
  net::steady_timer bodyWatch_{stream_.get_executor()};
  uint64_t bodyWatchNumber_ = 0;
  std::string closedWhy_;  // why the reply was closed before it was out, if it was
  Clock::time_point start_, bodyStart_;
  Clock::time_point drainUntil_;
  size_t drained_ = 0;
  Route route_ = Route::Other;
  std::string method_, path_, tooLarge_, reason_;
  size_t bodyBytes_ = 0;
  int status_ = 0;
  bool first_ = true;
  bool waiting_ = false;  // waiting for a next request on a kept connection
  bool keepAlive_ = false;
  bool replyLogged_ = false;  // the reply's line was written before it (a body cut for its rate)
  bool busy_ = false;         // from a request's headers until its reply is out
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
    net::post(stream_.get_executor(),
              [self = shared_from_this()] { Drop(self->stream_.socket()); });
  }
  // Near the cap, one that has not said what it speaks within the short wait makes room.
  void Evict() override {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      if (Clock::now() - self->opened_ < self->server_.settings.CrowdedHeaderTimeout)
        return self->server_.Kept(self.get());
      self->server_.Log(self->address_ +
                        " closed: no request while the service is near its most connections, to "
                        "make room for another client");
      Drop(self->stream_.socket());
    });
  }

  void Begin() {
    if (!server_.Enter(shared_from_this())) return;
    stream_.expires_at(opened_ + server_.settings.IdleTimeout);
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
                                           std::move(buffer_), opened_, std::move(stream_),
                                           *server_.tls)
          ->Begin();
      return;
    }
    server_.Log(address_ + " sent plain HTTP to the HTTPS port: refused");
    std::make_shared<Session<beast::tcp_stream>>(server_, std::move(address_), std::move(slot_),
                                                 std::move(buffer_), opened_, std::move(stream_))
        ->BeginRefused(400, "This port speaks HTTPS: use https://");
  }

  Server& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  Server::Slot slot_;
  Clock::time_point opened_ = Clock::now();
};

}  // namespace

void OpenConnection(Server& server, std::string address, Server::Slot slot, tcp::socket socket) {
  if (server.tls)
    std::make_shared<Detector>(server, std::move(address), std::move(slot), std::move(socket))
        ->Begin();
  else
    std::make_shared<Session<beast::tcp_stream>>(server, std::move(address), std::move(slot),
                                                 beast::flat_buffer{}, Clock::now(),
                                                 std::move(socket))
        ->Begin();
}

}  // namespace ironstrait::share
