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
// need. Every request has a deadline for the whole of it and its body a least rate, each
// address and network a cap on the connections it holds open, and bodies are counted against
// their cap as they arrive. The bodies, checks and replies in flight share one memory budget,
// charged as bytes arrive, of which each address and network holds a share only; a stored
// mission sent to many readers at once is held once, and repeated log lines are summarised per
// address and network.
//
// Threads: the network runs on a few threads of its own, the checks of uploads on a pool, the
// store's work on two store workers (one writes, one reads), the download times on a thread of
// their own (DownloadNotes) and the log on a thread of its own;
// Submit and StoredCount may be called from any thread but the network's (they wait on the
// store), Get from any thread at once. The network threads never wait on the store nor on the
// log: the locks they take (the rates, the missions being sent, the log's throttle and queue)
// are held only for a few steps of bookkeeping and never around another one.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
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
#include "service_log.h"
#include "store_worker.h"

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
  // New connections per address (an IPv6 /64), coming back steadily, with bursts of
  // ConnectionBurst; an IPv4 /24 or IPv6 /48 opens four times as many. -1: as many a minute
  // as requests (0 then means no limit), and bursts of twice a request burst, so that a
  // client's burst of requests on connections of their own meets the requests' rate first.
  int ConnectionsPerMinute = -1;
  int ConnectionBurst = -1;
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
  // Request bodies, checks and replies held at once, and the rate tables, for the whole
  // service; past it, 503. A thirty-second of it is kept for the rate tables.
  int64_t MemoryBudgetBytes = 256LL * 1024 * 1024;
  // Of it, what one address (an IPv6 /64) and one network (an IPv4 /24, an IPv6 /48) may hold,
  // and request bodies all together (the rest is for the checks and the replies); 0: a
  // sixteenth, an eighth and a half of the budget.
  int64_t MemoryPerAddressBytes = 0;
  int64_t MemoryPerNetworkBytes = 0;
  int64_t MemoryForBodiesBytes = 0;
  // What the texts of replies leave to the uploads and to small downloads, however many
  // readers hold them (a small mission's text may take half of it); 0: an eighth of the budget.
  int64_t MemoryKeptFromRepliesBytes = 0;
  // A body must come at least this fast once BodyGrace has passed, and never stop for longer
  // than BodyGrace (0: neither), or the connection is closed and its share of the budget
  // given back.
  int64_t MinBodyBytesPerSecond = 8 * 1024;
  std::chrono::milliseconds BodyGrace{5000};
  // A reply must be taken at least this fast once BodyGrace has passed, and never stop being
  // taken for longer than BodyGrace (0: neither), or the connection is closed and the reply's
  // share of the budget given back.
  int64_t MinReplyBytesPerSecond = 8 * 1024;
  // Near the connection cap, a connection that has not sent its request's headers within
  // CrowdedHeaderTimeout, whose body comes slower than CrowdedBodyBytesPerSecond, or whose
  // reply is taken slower than CrowdedReplyBytesPerSecond, may be closed to let another client
  // in (the idle ones between requests first).
  std::chrono::milliseconds CrowdedHeaderTimeout{1000};
  int64_t CrowdedBodyBytesPerSecond = 64 * 1024;
  int64_t CrowdedReplyBytesPerSecond = 64 * 1024;
  // Store work must begin within this time (a store locked by another program, or one that
  // cannot keep up), or the client is told to come back (503 with Retry-After).
  std::chrono::milliseconds StoreWait{1000};
  // The store's own files (deleted, moved, cut short in place, its log gone) are looked at by
  // every upload, and at least this often while none comes.
  std::chrono::milliseconds StoreCheckEvery{1000};
  // At a stop, the uploads being checked are finished and answered, and the replies under
  // way sent, within this time.
  std::chrono::milliseconds StopTimeout{10000};
  int CheckThreads = 0;  // threads checking uploads; 0: by the machine's cores
  // Each address has at most this many log lines written in each interval; the rest are
  // counted and written as one line. 0: every line.
  int LogLinesPerAddress = 20;
  int LogLinesPerNetwork = 80;  // for one IPv6 /48 together
  size_t LogQueueLines = 4096;  // lines waiting for a slow reader of the log; past it, counted
  std::chrono::milliseconds LogInterval{10000};
  int UploadsPerDay = 50;                            // per address; 0 means no limit
  int64_t UploadBytesPerDay = 32LL * 1024 * 1024;    // per address; 0 means no limit
  int64_t MaxStoreBytes = 2LL * 1024 * 1024 * 1024;  // the whole store; 0 means no limit
  // The most of the store one address, and one network (IPv4 /24, IPv6 /48), holds; 0: no limit.
  int64_t StoreBytesPerAddress = 64LL * 1024 * 1024;
  int64_t StoreBytesPerNetwork = 128LL * 1024 * 1024;
  // A mission is kept at least this long, however full the store: an upload that only such
  // missions could make room for is answered 507.
  std::time_t KeepStoredSeconds = 7 * 24 * 60 * 60;
};

// The store's quotas and shares the service's settings give.
StoreLimits StoreLimitsOf(const ServiceSettings& settings);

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
  // Each request's log line goes here, on the log's own thread (standard error when unset).
  std::function<void(const std::string&)> LogSink;
  // Called on the checking thread as each upload's check begins (tests hold a check here).
  std::function<void()> CheckStarted;

  // The two requests without the network, as the server calls them; `client` is the key the
  // quotas are counted for (ClientKey). Submit waits for the store; Get hands its reply to
  // `done`, at once or from the store worker, and its mission comes back in Reply::Mission.
  Reply Submit(std::string_view body, const std::string& client = "local");
  void Get(std::string_view body, const std::string& client, std::function<void(Reply)> done);
  int StoredCount();
  // The bytes of bodies, checks and replies held now, against MemoryBudgetBytes.
  int64_t MemoryInUse() const { return budget_.InFlight(); }
  // The bytes the rate tables are counted for, within the same budget.
  int64_t MemoryInRateTables() const { return budget_.InTables(); }
  // What one client address holds of its share: its bodies, and its replies at their size.
  int64_t MemoryHeldBy(const std::string& address) const {
    return budget_.Held(ClientKey(address));
  }
  // What the network of `address` holds of its share: its IPv6 /48 (bodies and replies), its
  // IPv4 /24 (replies).
  int64_t MemoryHeldByNetwork(const std::string& address) const {
    return budget_.Held(ConnectionCounter::NetworkKey(address));
  }

  // The address quotas, rates and connection caps count for: an IPv4 address whole, an IPv6
  // one by its /64 network, which one subscriber usually holds in full.
  static std::string ClientKey(const std::string& address);
  static std::string PrefixKey(const std::string& address);
  // The memory a mission's check is charged for before it begins: its text's size again, and
  // about this much for each value its parse may build (MaxSharedMissionValues at most).
  static constexpr int64_t kBytesPerValue = 96;

  class Server;  // the network side, kept out of this header

 private:
  friend class Server;
  void Log(const std::string& line);
  void FlushLog(bool all);
  bool Allow(const std::string& client, int* retryAfter);
  // Runs `work` on `worker` and waits for its result; `refused` gives it when the store did not
  // take the work in time, was closed by the stop or broke.
  template <class T, class Work, class Refused>
  T OnStore(StoreWorker& worker, Work work, Refused refused);
  StoreWorker& Reads() { return reader_ ? *reader_ : *writer_; }
  // The copy of a mission being sent now, if any.
  std::shared_ptr<const std::string> Sending(const std::string& code);
  // Hands the time of a download to the store, for the retention rule.
  void NoteDownload(const std::string& code, const std::string& client);

  ServiceSettings settings_;
  int port_ = 0;
  std::string error_;
  MemoryBudget budget_;
  // Set when a stop begins: an upload not yet being checked is refused.
  std::atomic<bool> stopping_{false};
  // The store's work: the writer takes uploads, the reader (its own connection to the file)
  // the downloads, and the download times are written apart (DownloadNotes). A store kept in
  // memory has the writer alone.
  std::unique_ptr<StoreWorker> writer_;
  std::unique_ptr<StoreWorker> reader_;
  std::unique_ptr<DownloadNotes> notes_;
  // The missions being sent now, by code: a second reader of one shares the first one's copy.
  std::mutex sending_mutex_;
  std::unordered_map<std::string, std::weak_ptr<const std::string>> sending_;
  std::mutex rate_mutex_;
  RateLimiter rates_;
  LogThrottle log_throttle_;
  std::unique_ptr<ServiceLog> log_;
  std::unique_ptr<Server> server_;
};

}  // namespace ironstrait::share
