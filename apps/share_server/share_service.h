#pragma once
// The mission-sharing service: players upload a mission file and get back a five-character
// share code; anyone with the code downloads the same text. Two POST requests:
//   submitMissionFile  body: the mission file's text; reply: a line ending in the code
//   getMissionFile     body: {"fileName": code, ...}; reply: the stored text
// Only mission records the game itself would load are stored, up to a size cap; requests are
// limited per client and logged one line each.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "mission_store.h"

namespace httplib {
class Server;
}

namespace ironstrait::share {

struct ServiceSettings {
  std::string Address = "127.0.0.1";
  int Port = 8631;                        // 0 picks a free port (tests)
  std::string StorePath = "missions.db";  // ":memory:" keeps nothing on disk
  std::string CertificateFile;            // both set: HTTPS
  std::string KeyFile;
  size_t MaxMissionBytes = 4u * 1024u * 1024u;
  int RequestsPerMinute = 60;        // per client address; 0 means no limit
  std::chrono::seconds Timeout{10};  // reading or writing one request
};

// What the service says about one request: a log line, and the reply it would give.
struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=utf-8";
};

class ShareService {
 public:
  explicit ShareService(ServiceSettings settings);
  ~ShareService();
  ShareService(const ShareService&) = delete;
  ShareService& operator=(const ShareService&) = delete;

  // Binds the address and starts serving on a thread of its own. False, with Error(), when
  // the store cannot be opened, the certificate cannot be read or the address is taken.
  bool Start();
  // Stops serving and waits for the serving thread.
  void Stop();
  int Port() const { return port_; }
  const std::string& Error() const { return error_; }
  // Each request's log line goes here (standard error when unset).
  std::function<void(const std::string&)> LogSink;

  // The two requests without the network, as the routes call them.
  Reply Submit(std::string_view body);
  Reply Get(std::string_view body);
  int StoredCount();

 private:
  bool Allow(const std::string& client);
  void Log(const std::string& line);

  ServiceSettings settings_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string error_;
  std::mutex store_mutex_;  // the store and the game's loader are used one request at a time
  std::unique_ptr<MissionStore> store_;
  std::mutex rate_mutex_;
  struct Window {
    std::chrono::steady_clock::time_point start;
    int count = 0;
  };
  std::unordered_map<std::string, Window> windows_;
  std::mutex log_mutex_;
};

}  // namespace ironstrait::share
