// The web client against a cpp-httplib server on 127.0.0.1: a reply, an HTTP error, a
// timeout and an oversized reply each end with their text, and no poll holds up a frame
// while the server takes its time. Over TLS, a certificate nobody vouches for is refused
// and one from a trusted authority is accepted. Bad addresses and headers never go out.
#include "platform/http/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/scratch_folder.h"

namespace ironstrait {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the server on its own thread for the test's lifetime.
template <class Server>
class Running {
 public:
  // Binding comes first, so port() is valid as soon as the constructor returns; the blocking
  // listen call then runs on the thread.
  explicit Running(Server& server) : server_(server) {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to 500 steps of 2 ms, about a second, so that the first request and the
    // destructor's stop() meet a server that is already running. When the time is up it goes on
    // regardless.
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~Running() {
    // stop() makes the listen call return, which lets join() finish. The thread uses this object,
    // and destroying a thread that is still joinable would end the program.
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }

 private:
  // Not owned: the server has to be declared before its Running, so that it is destroyed after it.
  Server& server_;
  int port_ = 0;
  std::thread thread_;
};

// The /slow handler keeps a reference to the flag and reads it on a server thread, so the flag is
// atomic and must outlive the server.
void Routes(httplib::Server& s, std::atomic<bool>& stopping) {
  s.Post("/submitMissionFile", [](const httplib::Request& req, httplib::Response& res) {
    const std::string type = req.get_header_value("Content-Type");
    // Echoing the body's size and type lets the test see that both arrived: {"Version":2} is 13
    // bytes.
    res.set_content(
        "Mission stored (" + std::to_string(req.body.size()) + " bytes, " + type + "). Code: AB3DE",
        "text/plain");
  });
  s.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such mission", "text/plain");
  });
  s.Post("/slow", [&stopping](const httplib::Request&, httplib::Response& res) {
    // Up to 300 steps of 10 ms, about 3 s, well past the client's 600 ms limit. Checking the flag
    // at each step lets the handler leave early when the test ends.
    for (int i = 0; i < 300 && !stopping; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("late", "text/plain");
  });
  s.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(300 * 1024, 'x'), "text/plain");
  });
}

// Polls once per simulated frame until the request is done; returns the slowest poll.
double RunFrames(HttpClient& client, const HttpRequest& request, int maxFrames = 400) {
  double slowest = 0;
  // The frame limit keeps a request that never ends from hanging the test: after 400 frames, at
  // least 4 s, the loop gives up and the caller's IsDone() check fails.
  for (int i = 0; i < maxFrames && !request.IsDone(); ++i) {
    const auto t0 = Clock::now();
    client.Poll();
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return slowest;
}

// Member order matters. Construction goes flag, server, running; destruction goes the other way,
// so the server thread is joined before the server and the flag it uses are gone.
class HttpClientTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so a /slow handler still sleeping sees the flag and
  // does not hold up the join in ~Running.
  void TearDown() override { stopping = true; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running.port()) + path;
  }
  std::atomic<bool> stopping{false};
  httplib::Server server;
  // The routes are set before the server starts.
  Running<httplib::Server> running{(Routes(server, stopping), server)};
};

TEST_F(HttpClientTest, EachOutcomeGivesItsTextAndNoPollBlocks) {
  HttpClient::Options options;
  options.timeoutMs = 600;
  // 64 KiB, against the 300 KiB that /huge sends.
  options.maxReplyBytes = 64 * 1024;
  HttpClient client(options);
  const std::vector<std::pair<std::string, std::string>> json = {
      {"Content-Type", "application/json"}};

  // All four requests are in flight together on one client, so the slow one must not delay or
  // spoil the others. The handles are kept because dropping one cancels its request.
  auto ok = client.Post(Url("/submitMissionFile"), R"({"Version":2})", json);
  auto missing = client.Post(Url("/missing"), "{}", json);
  auto slow = client.Post(Url("/slow"), "{}", json);
  auto huge = client.Post(Url("/huge"), "{}", json);
  EXPECT_FALSE(ok->IsDone());  // nothing waits for the network in the call itself
  EXPECT_EQ(client.Pending(), 4);

  double slowest = 0;
  // Watches the client's count instead of a single request as RunFrames does, since four have to
  // end.
  for (int i = 0; i < 400 && client.Pending() > 0; ++i) {
    const auto t0 = Clock::now();
    client.Poll();
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    // The sleep lies outside the timed part, so slowest measures Poll() alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(ok->IsDone() && missing->IsDone() && slow->IsDone() && huge->IsDone());
  EXPECT_LT(slowest, 30.0);  // a frame at 30 per second has 33 ms

  EXPECT_TRUE(ok->Result().Ok);
  EXPECT_EQ(ok->Result().Status, 200);
  EXPECT_EQ(ok->Result().Text, "Mission stored (13 bytes, application/json). Code: AB3DE");
  EXPECT_EQ(ok->Result().Error, "");

  EXPECT_FALSE(missing->Result().Ok);
  EXPECT_EQ(missing->Result().Status, 404);
  // The error is built from the status and its reason; the body "no such mission" is not part of
  // it.
  EXPECT_EQ(missing->Result().Error, "HTTP error 404 Not Found");

  EXPECT_FALSE(slow->Result().Ok);
  EXPECT_EQ(slow->Result().Error, HttpClient::ERROR_TIMEOUT);
  EXPECT_EQ(slow->Result().Text, "");

  EXPECT_FALSE(huge->Result().Ok);
  EXPECT_EQ(huge->Result().Error, HttpClient::ERROR_TOO_LARGE);
  // What had arrived before the limit is not handed over as a partial text.
  EXPECT_EQ(huge->Result().Text, "");
}

TEST_F(HttpClientTest, RefusedAddressesHeadersAndClosedPorts) {
  HttpClient client;
  struct Case {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
  };
  // Two schemes that are not web addresses, then a line break in the address, one in a header
  // value, and a colon in a header name. A line break would end its line and let the rest pass as
  // a header of its own. The header cases use a working route, so the address cannot be the cause.
  const Case refused[] = {
      {"file:///etc/passwd", {}},
      {"gopher://127.0.0.1/", {}},
      {"http://127.0.0.1/\r\nX: y", {}},
      {Url("/submitMissionFile"), {{"Content-Type", "application/json\r\nX-Injected: 1"}}},
      {Url("/submitMissionFile"), {{"Bad:Name", "v"}}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.url);
    auto r = client.Post(c.url, "{}", c.headers);
    // Done before any Poll(): the refusal happens inside Post(), and the request is never counted
    // as pending.
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->Result().Error, HttpClient::ERROR_ADDRESS);
  }
  EXPECT_EQ(client.Pending(), 0);

  // A port nobody listens on: bound for a moment to learn a free one, then closed.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks bind() for any free one; getsockname() then writes the chosen
  // port back into addr.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);
  ::close(sock);
  auto r = client.Post("http://127.0.0.1:" + std::to_string(port) + "/x", "{}", {});
  RunFrames(client, *r);
  ASSERT_TRUE(r->IsDone());
  EXPECT_EQ(r->Result().Error, HttpClient::ERROR_CONNECT);

  // A handle dropped early cancels its request.
  client.Post(Url("/slow"), "{}", {});
  // The handle died at the end of the statement above, yet the request still counts: it is let go
  // in the next Poll().
  EXPECT_EQ(client.Pending(), 1);
  client.Poll();
  EXPECT_EQ(client.Pending(), 0);
}

// A server that answers every request with one canned reply, status line and all, as no
// well-behaved library would: the redirects, empty replies and reason phrases of a hostile
// or broken server.
class CannedServer {
 public:
  explicit CannedServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Once listen() succeeds the system queues connections, so a client may connect before Serve()
    // reaches accept(). If a step fails, port_ stays 0.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
    // Started last, because Serve() reads fd_ and reply_ without a lock.
    thread_ = std::thread([this] { Serve(); });
  }
  ~CannedServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    // The shutdown above wakes an accept() still waiting for a client; otherwise this join could
    // wait forever.
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

 private:
  // Takes a single connection and then ends, so each request needs a CannedServer of its own.
  void Serve() {
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    // The request's head and its body of Content-Length bytes, then the reply.
    std::string got;
    char buf[4096];
    // The total number of bytes to read, or npos while the end of the head has not been seen.
    size_t want = std::string::npos;
    while (want == std::string::npos || got.size() < want) {
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
      const size_t end = got.find("\r\n\r\n");
      if (want == std::string::npos && end != std::string::npos) {
        const size_t at = got.find("Content-Length: ");
        // Head, its 4-byte blank line, then the body: for "{}" the header says 2, so want is end +
        // 6. The 16 skips "Content-Length: "; without that header the body counts as empty.
        // Reading it all matters, since closing a socket with unread data can reset the connection
        // and lose the reply.
        want = end + 4 + (at < end ? std::stoul(got.substr(at + 16)) : 0);
      }
    }
    ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    ::shutdown(c, SHUT_RDWR);
    ::close(c);
  }

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST(HttpClientReplies, OnlyA200IsAReplyAndTheReasonIsShownShortAndEscaped) {
  const std::string longReason(8192, 'R');
  struct Case {
    const char* what;
    std::string reply;
    int status;
    std::string error;
  };
  // Status 0 stands for a reply without a readable status line. The redirect keeps its 302, so it
  // is reported and not followed. Of the 8192 letters in the long reason, 60 are shown, then
  // "...". The noise is given its length because it holds a zero byte, which would otherwise end
  // the string.
  const Case cases[] = {
      {"a redirect with a body",
       "HTTP/1.1 302 Found\r\nLocation: http://elsewhere/\r\n"
       "Content-Length: 9\r\n\r\n{\"a\":1}  ",
       302, "HTTP error 302 Found"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, "HTTP error 204 No Content"},
      {"an eight-kilobyte reason", "HTTP/1.1 400 " + longReason + "\r\nContent-Length: 0\r\n\r\n",
       400, "HTTP error 400 " + std::string(60, 'R') + "..."},
      {"escapes in the reason", "HTTP/1.1 500 \x1b[2J\xff gone\r\nContent-Length: 0\r\n\r\n", 500,
       "HTTP error 500 \\x1B[2J\\xFF gone"},
      {"a plain 200", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, ""},
      // Another kind of server on the port, or noise: the address was a web address.
      {"a reply that is not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", 0, HttpClient::ERROR_NOT_HTTP},
      {"binary noise", std::string("\x16\x03\x01\x00\x05hello", 10), 0, HttpClient::ERROR_NOT_HTTP},
      {"a broken status line", "HTTP/1.1 two hundred OK\r\n\r\n", 0, HttpClient::ERROR_NOT_HTTP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CannedServer server(c.reply);
    HttpClient client;
    auto r = client.Post(server.Url(), "{}", {{"Content-Type", "application/json"}});
    RunFrames(client, *r);
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->Result().Status, c.status);
    // Ok and an empty error must go together.
    EXPECT_EQ(r->Result().Ok, c.error.empty());
    EXPECT_EQ(r->Result().Error, c.error);
  }
}

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
TEST(HttpClientTls, CertificatesAreVerified) {
  const testing::ScratchFolder folder("ironstrait-http-tls");
  const std::filesystem::path& dir = folder.Path();
  const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + cert + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a certificate";
  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Post("/getMissionFile", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
  });
  Running<httplib::SSLServer> running(server);
  const std::string url = "https://127.0.0.1:" + std::to_string(running.port()) + "/getMissionFile";

  HttpClient strangers;  // the system's authorities do not know this certificate
  auto refused = strangers.Post(url, "{}", {});
  RunFrames(strangers, *refused);
  ASSERT_TRUE(refused->IsDone());
  EXPECT_EQ(refused->Result().Error, HttpClient::ERROR_TLS);

  HttpClient::Options trusting;
  // The certificate is self-signed, so it serves as its own authority: the same server is now
  // accepted, and caFile is the one difference between the two clients.
  trusting.caFile = cert;
  HttpClient friends(trusting);
  auto accepted = friends.Post(url, "{}", {});
  RunFrames(friends, *accepted);
  ASSERT_TRUE(accepted->IsDone());
  EXPECT_TRUE(accepted->Result().Ok) << accepted->Result().Error;
  EXPECT_EQ(accepted->Result().Text, "{}");
}
#endif

}  // namespace
}  // namespace ironstrait
