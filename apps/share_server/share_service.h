#pragma once
// The mission-sharing service: players upload a mission file and get back a five-character
// share code; anyone with the code downloads the same text. Two POST requests:
//   submitMissionFile  body: the mission file's text; reply: a line ending in the code
//   getMissionFile     body: {"fileName": code, ...}; reply: the stored text
// Only mission records the game itself would load are stored, up to a size cap; requests are
// limited per client and logged one line each.
//
// The network side is asynchronous (Boost.Asio and Beast): a connection costs a socket and a
// little memory, never a thread, so clients that are slow or silent hold nothing that others
// need. Every request has a deadline for the whole of it, each address a cap on the
// connections it holds open, and bodies are counted against their cap as they arrive.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "mission_store.h"
#include "rate_limiter.h"

namespace ironstrait::share {

struct ServiceSettings {
  std::string Address = "127.0.0.1";
  int Port = 8631;                        // 0 picks a free port (tests)
  std::string StorePath = "missions.db";  // ":memory:" keeps nothing on disk
  std::string CertificateFile;            // both set: HTTPS
  std::string KeyFile;
  size_t MaxMissionBytes = 4u * 1024u * 1024u;
  int RequestsPerMinute = 60;  // per client address, coming back steadily; 0 means no limit
  int RequestBurst = 20;       // requests a quiet address may send at once
  // A request's headers must be in within IdleTimeout of the connection being ready for it
  // (a connection that sends nothing is closed then), and the whole request, headers and
  // body, within RequestDeadline. A reply must be taken within RequestDeadline too.
  std::chrono::milliseconds IdleTimeout{5000};
  std::chrono::milliseconds RequestDeadline{30000};
  int MaxConnectionsPerAddress = 16;
  int MaxConnections = 4000;
  int UploadsPerDay = 50;                            // per address; 0 means no limit
  int64_t UploadBytesPerDay = 32LL * 1024 * 1024;    // per address; 0 means no limit
  int64_t MaxStoreBytes = 2LL * 1024 * 1024 * 1024;  // the whole store; 0 means no limit
};

// What the service says about one request: the reply it gives, and for a failure of its own
// (5xx) the reason that goes to the log and not to the client.
struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=utf-8";
  std::string Reason;
  int RetryAfter = 0;  // seconds, sent as Retry-After when above 0
};

class ShareService {
 public:
  explicit ShareService(ServiceSettings settings);
  ~ShareService();
  ShareService(const ShareService&) = delete;
  ShareService& operator=(const ShareService&) = delete;

  // Checks the store, binds the address and starts serving on threads of its own. False, with
  // Error(), when the store cannot be opened, is damaged or cannot be written, the certificate
  // cannot be read or the address is taken.
  bool Start();
  // Stops serving and waits for every request under way.
  void Stop();
  int Port() const { return port_; }
  const std::string& Error() const { return error_; }
  // Each request's log line goes here (standard error when unset).
  std::function<void(const std::string&)> LogSink;
  // Called on the checking thread as each upload's check begins (tests hold a check here).
  std::function<void()> CheckStarted;

  // The two requests without the network, as the server calls them; `client` is the
  // address the quotas are counted for.
  Reply Submit(std::string_view body, const std::string& client = "local");
  Reply Get(std::string_view body);
  int StoredCount();

  // The address quotas, rates and connection caps count for: an IPv4 address whole, an IPv6
  // one by its /64 network, which one subscriber usually holds in full.
  static std::string ClientKey(const std::string& address);

  class Server;  // the network side, kept out of this header

 private:
  friend class Server;
  void Log(const std::string& line);
  bool Allow(const std::string& client, int* retryAfter);

  ServiceSettings settings_;
  int port_ = 0;
  std::string error_;
  std::mutex store_mutex_;  // held only to read or write the store, never for a mission's check
  std::unique_ptr<MissionStore> store_;
  std::mutex rate_mutex_;
  RateLimiter rates_;
  std::mutex log_mutex_;
  std::unique_ptr<Server> server_;
};

}  // namespace ironstrait::share
