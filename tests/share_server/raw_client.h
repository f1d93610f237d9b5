#pragma once
// A bare TCP client for the sharing service's tests: it connects from any loopback address
// (127.x.y.z, so that many clients can be many addresses), sends exactly the bytes a test
// gives, and reads with a time limit. Every call is bounded in time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace ironstrait::share::testing {

// The longest a test waits for what the service owes it (a reply, a log line, a check begun):
// far past what a loaded runner needs, and reached only when the event never comes.
constexpr std::chrono::seconds kPatience{60};

class RawClient {
 public:
  // `receiveBuffer` above 0: the socket's receive buffer, as small as the system allows for a
  // client that takes what it is sent slowly or not at all.
  RawClient(int port, const std::string& from = "127.0.0.1", int receiveBuffer = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (receiveBuffer > 0)
      ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return fd_ >= 0; }
  bool PeerClosed() const { return closed_; }

  // Sends all of `data` within `limit`; false when the connection refuses it.
  bool Send(std::string_view data, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!data.empty() && fd_ >= 0) {
      if (!Wait(POLLOUT, until)) return false;
      const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) return false;
      data.remove_prefix(static_cast<size_t>(n));
    }
    return fd_ >= 0;
  }

  // Whether anything has come back yet, without waiting.
  bool Readable() { return fd_ >= 0 && Wait(POLLIN, std::chrono::steady_clock::now()); }

  // Reads until `enough` says so, the peer closes, or `limit` runs out; returns all read.
  std::string Read(std::chrono::milliseconds limit,
                   const std::function<bool(const std::string&)>& enough = nullptr) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (fd_ >= 0 && !closed_ && !(enough && enough(received_))) {
      if (!Wait(POLLIN, until)) break;
      char chunk[16384];
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) {
        closed_ = true;
        break;
      }
      received_.append(chunk, static_cast<size_t>(n));
    }
    return received_;
  }
  const std::string& Received() const { return received_; }

 private:
  bool Wait(short events, std::chrono::steady_clock::time_point until) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd p{fd_, events, 0};
      const int r = ::poll(&p, 1, static_cast<int>(std::max<long>(0, left.count())));
      if (r < 0 && errno == EINTR) continue;
      return r > 0;
    }
  }
  int fd_ = -1;
  bool closed_ = false;
  std::string received_;
};

// One HTTP/1.1 POST written out in full.
inline std::string Post(const std::string& path, const std::string& body,
                        const std::string& extraHeaders = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
         extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The replies in `text`, in order, as (status, body), as far as they are complete.
struct RawReply {
  int Status = 0;
  std::string Body;
};
inline std::vector<RawReply> Replies(std::string_view text) {
  std::vector<RawReply> out;
  for (;;) {
    const size_t end = text.find("\r\n\r\n");
    if (end == std::string_view::npos || text.rfind("HTTP/1.", 0) != 0) break;
    const std::string_view head = text.substr(0, end);
    RawReply r;
    r.Status = std::atoi(std::string(head.substr(9, 3)).c_str());
    size_t length = 0;
    for (const char* name : {"Content-Length: ", "content-length: "}) {
      const size_t at = head.find(name);
      if (at != std::string_view::npos)
        length = static_cast<size_t>(std::atol(std::string(head.substr(at + 16, 20)).c_str()));
    }
    if (text.size() < end + 4 + length) break;
    r.Body = std::string(text.substr(end + 4, length));
    out.push_back(std::move(r));
    text.remove_prefix(end + 4 + length);
  }
  return out;
}
// Whether `text` holds at least one whole reply: a read's stop test.
inline bool HasReply(const std::string& text) { return !Replies(text).empty(); }

// The first reply on `c`, or status 0 when none came within `limit`.
inline RawReply FirstReply(RawClient& c, std::chrono::milliseconds limit = kPatience) {
  const auto r = Replies(c.Read(limit, HasReply));
  return r.empty() ? RawReply{} : r[0];
}

// `request` sent on a connection of its own from `from`, and the first reply (status 0 when
// none came).
inline RawReply Exchange(int port, const std::string& from, const std::string& request) {
  RawClient c(port, from);
  c.Send(request);
  return FirstReply(c);
}

}  // namespace ironstrait::share::testing
