#include "share_service.h"

#include <httplib.h>

#include <cstdio>
#include <utility>

#include "engine/save_file.h"
#include "platform/json.h"

namespace ironstrait::share {

namespace {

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

Reply Text(int status, std::string body) { return Reply{status, std::move(body) + "\n"}; }

}  // namespace

ShareService::ShareService(ServiceSettings settings) : settings_(std::move(settings)) {}

ShareService::~ShareService() { Stop(); }

void ShareService::Log(const std::string& line) {
  std::lock_guard lock(log_mutex_);
  if (LogSink)
    LogSink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

Reply ShareService::Submit(std::string_view body) {
  if (body.size() > settings_.MaxMissionBytes)
    return Text(413, "Mission file too large: the limit is " +
                         std::to_string(settings_.MaxMissionBytes) + " bytes");
  std::lock_guard lock(store_mutex_);
  // The game's own check of a shared mission decides: the reader, every number and name
  // against the game's table of limits, every index, nation and location name against the
  // catalogues and the campaign's map, as the game checks a mission before it loads one.
  const LoadResult check = CheckSharedMission(body);
  if (!check.Ok) return Text(400, "Not a mission file: " + Short(check.Error));
  if (!store_) return Text(503, "The mission store is not open");
  const std::optional<std::string> code = store_->Add(body);
  if (!code) return Text(500, "The mission could not be stored");
  // The game takes the reply's last five characters as the code: nothing may follow it.
  return Reply{200, "Mission uploaded. Share code: " + *code};
}

Reply ShareService::Get(std::string_view body) {
  if (body.size() > 4096) return Text(413, "Request too large");
  const JsonParseResult parsed = ParseJson(body);
  if (!parsed.Ok || !parsed.Value.is_object())
    return Text(400, "The request must be a JSON object");
  const auto it = parsed.Value.find("fileName");
  if (it == parsed.Value.end() || !it->is_string()) return Text(400, "The request names no code");
  const std::string code = it->get<std::string>();
  if (!IsShareCode(code)) return Text(400, "A share code is five capital letters or digits");
  std::lock_guard lock(store_mutex_);
  if (!store_) return Text(503, "The mission store is not open");
  std::optional<std::string> text = store_->Find(code);
  if (!text) return Text(404, "No mission has the code " + code);
  return Reply{200, std::move(*text), "application/json"};
}

int ShareService::StoredCount() {
  std::lock_guard lock(store_mutex_);
  return store_ ? store_->Count() : 0;
}

bool ShareService::Allow(const std::string& client) {
  if (settings_.RequestsPerMinute <= 0) return true;
  std::lock_guard lock(rate_mutex_);
  const auto now = std::chrono::steady_clock::now();
  // Forget quiet clients so the table cannot grow without bound.
  if (windows_.size() > 10000) {
    for (auto it = windows_.begin(); it != windows_.end();)
      it = now - it->second.start > std::chrono::minutes(1) ? windows_.erase(it) : std::next(it);
  }
  Window& w = windows_[client];
  if (w.count == 0 || now - w.start > std::chrono::minutes(1)) {
    w.start = now;
    w.count = 0;
  }
  return ++w.count <= settings_.RequestsPerMinute;
}

bool ShareService::Start() {
  store_ = std::make_unique<MissionStore>(settings_.StorePath);
  if (!store_->Ok()) {
    error_ = store_->Error();
    store_.reset();
    return false;
  }
  const bool tls = !settings_.CertificateFile.empty() || !settings_.KeyFile.empty();
  if (tls) {
    auto ssl = std::make_unique<httplib::SSLServer>(settings_.CertificateFile.c_str(),
                                                    settings_.KeyFile.c_str());
    if (!ssl->is_valid()) {
      error_ = "cannot use the certificate " + settings_.CertificateFile + " with the key " +
               settings_.KeyFile;
      return false;
    }
    server_ = std::move(ssl);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  httplib::Server& s = *server_;
  // The body cap sits a little above a mission's so the too-large reply can say why.
  s.set_payload_max_length(settings_.MaxMissionBytes + 1024);
  s.set_read_timeout(settings_.Timeout.count(), 0);
  s.set_write_timeout(settings_.Timeout.count(), 0);
  s.set_keep_alive_max_count(20);

  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (Allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 429;
    res.set_content("Too many requests: try again in a minute\n", "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  });
  auto send = [](httplib::Response& res, const Reply& r) {
    res.status = r.Status;
    res.set_content(r.Body, r.ContentType.c_str());
  };
  s.Post("/submitMissionFile", [this, send](const httplib::Request& req, httplib::Response& res) {
    send(res, Submit(req.body));
  });
  s.Post("/getMissionFile", [this, send](const httplib::Request& req, httplib::Response& res) {
    send(res, Get(req.body));
  });
  auto wrongMethod = [](const httplib::Request&, httplib::Response& res) {
    res.status = 405;
    res.set_header("Allow", "POST");
    res.set_content("Use POST\n", "text/plain; charset=utf-8");
  };
  for (const char* path : {"/submitMissionFile", "/getMissionFile"}) {
    s.Get(path, wrongMethod);
    s.Put(path, wrongMethod);
    s.Delete(path, wrongMethod);
    s.Patch(path, wrongMethod);
  }
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      res.set_content("Request refused (" + std::to_string(res.status) + ")\n",
                      "text/plain; charset=utf-8");
    }
  });
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    Log(req.remote_addr + " " + req.method + " " + Short(req.path) + " " +
        std::to_string(res.status) + " " + std::to_string(req.body.size()) + " bytes in, " +
        std::to_string(res.body.size()) + " out");
  });

  if (settings_.Port == 0) {
    port_ = s.bind_to_any_port(settings_.Address.c_str());
  } else {
    port_ = s.bind_to_port(settings_.Address.c_str(), settings_.Port) ? settings_.Port : -1;
  }
  if (port_ <= 0) {
    error_ = "cannot listen on " + settings_.Address + ":" + std::to_string(settings_.Port);
    server_.reset();
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before the serving loop had begun would be missed by it and the loop
  // would never end: return only once it runs.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void ShareService::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

}  // namespace ironstrait::share
