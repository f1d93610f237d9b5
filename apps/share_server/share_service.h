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
// connections it holds open, and bodies are counted against their cap as they arrive. The
// bodies and replies in flight share one memory budget, a stored mission sent to many readers
// at once is held once, and repeated log lines are summarised per address.
//
// Threads: the network runs on a few threads of its own and the checks of uploads on a pool;
// Submit, Get and StoredCount may be called from any thread at once. The store, the rates and
// the log are each behind a lock, and the check of a mission holds none of them.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "mission_store.h"
#include "rate_limiter.h"
#include "service_limits.h"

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
  int MaxConnectionsPerAddress = 16;  // an IPv6 client counts by its /64
  int MaxConnectionsPerPrefix = 64;   // per IPv6 /48
  // At most this many in all, and fewer when the process may not open that many descriptors:
  // some are kept back for the checks and the store.
  int MaxConnections = 4000;
  // Request bodies and replies held at once, for the whole service; past it, 503.
  int64_t MemoryBudgetBytes = 256LL * 1024 * 1024;
  // At a stop, the uploads being checked are finished and answered, and the replies under
  // way sent, within this time.
  std::chrono::milliseconds StopTimeout{10000};
  int CheckThreads = 0;  // threads checking uploads; 0: by the machine's cores
  // Each address has at most this many log lines written in each interval; the rest are
  // counted and written as one line. 0: every line.
  int LogLinesPerAddress = 20;
  std::chrono::milliseconds LogInterval{10000};
  int UploadsPerDay = 50;                            // per address; 0 means no limit
  int64_t UploadBytesPerDay = 32LL * 1024 * 1024;    // per address; 0 means no limit
  int64_t MaxStoreBytes = 2LL * 1024 * 1024 * 1024;  // the whole store; 0 means no limit
  // The most of the store one address, and one network (IPv4 /24, IPv6 /48), holds; 0: no limit.
  int64_t StoreBytesPerAddress = 64LL * 1024 * 1024;
  int64_t StoreBytesPerNetwork = 128LL * 1024 * 1024;
};

// What the service says about one request: the reply it gives, and for a failure of its own
// (5xx) the reason that goes to the log and not to the client.
struct Reply {
  int Status = 200;
  std::string Body;
  // A stored mission's text instead of Body: one copy, shared by every reply that sends it.
  std::shared_ptr<const std::string> Mission;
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
  // cannot be read or the address is taken. A store on a full disk is opened: downloads are
  // served, and uploads answered 507 until there is room.
  bool Start();
  // Stops serving: takes no new connection and no new upload, finishes the uploads being
  // checked and answers each (503 for one that was not stored), sends the replies under way,
  // all within StopTimeout, and then waits for its threads.
  void Stop();
  int Port() const { return port_; }
  const std::string& Error() const { return error_; }
  // Each request's log line goes here (standard error when unset).
  std::function<void(const std::string&)> LogSink;
  // Called on the checking thread as each upload's check begins (tests hold a check here).
  std::function<void()> CheckStarted;

  // The two requests without the network, as the server calls them; `client` is the
  // address the quotas are counted for. Get's mission comes back in Reply::Mission.
  Reply Submit(std::string_view body, const std::string& client = "local");
  Reply Get(std::string_view body);
  int StoredCount();
  // The bytes of bodies and replies held now, against MemoryBudgetBytes.
  int64_t MemoryInUse() const { return budget_.InUse(); }

  // The address quotas, rates and connection caps count for: an IPv4 address whole, an IPv6
  // one by its /64 network, which one subscriber usually holds in full.
  static std::string ClientKey(const std::string& address);

  class Server;  // the network side, kept out of this header

 private:
  friend class Server;
  void Log(const std::string& line);
  void FlushLog(bool all);
  bool Allow(const std::string& client, int* retryAfter);

  ServiceSettings settings_;
  int port_ = 0;
  std::string error_;
  MemoryBudget budget_;
  // Set when a stop begins: an upload not yet being checked is refused. Set under the store's
  // lock when the stop's time is up: no more missions are stored, since none could be answered.
  std::atomic<bool> stopping_{false};
  bool storeClosed_ = false;
  std::mutex store_mutex_;  // held only to read or write the store, never for a mission's check
  std::unique_ptr<MissionStore> store_;
  // The missions being sent now, by code: a second reader of one shares the first one's copy.
  std::mutex sending_mutex_;
  std::unordered_map<std::string, std::weak_ptr<const std::string>> sending_;
  std::mutex rate_mutex_;
  RateLimiter rates_;
  std::mutex log_mutex_;
  LogThrottle log_throttle_;
  std::unique_ptr<Server> server_;
};

}  // namespace ironstrait::share
