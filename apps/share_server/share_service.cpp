#include "share_service.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/save_file.h"
#include "platform/json.h"
#include "share_replies.h"
#include "share_server.h"

namespace ironstrait::share {

using Clock = std::chrono::steady_clock;

ShareService::ShareService(ServiceSettings settings)
    : settings_(std::move(settings)),
      budget_(settings_.MemoryBudgetBytes),
      rates_(settings_.RequestsPerMinute, settings_.RequestBurst),
      log_throttle_(settings_.LogLinesPerAddress, settings_.LogInterval) {}

ShareService::~ShareService() { Stop(); }

void ShareService::Log(const std::string& line) {
  // Summarised per address: the key is the line's first word (the service's own lines, "-").
  const std::string key = line.substr(0, line.find(' '));
  std::lock_guard lock(log_mutex_);
  if (!log_throttle_.Admit(key, Clock::now())) return;
  if (LogSink)
    LogSink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

void ShareService::FlushLog(bool all) {
  std::lock_guard lock(log_mutex_);
  for (const std::string& line : log_throttle_.Flush(Clock::now(), all)) {
    if (LogSink)
      LogSink(line);
    else
      std::fprintf(stderr, "%s\n", line.c_str());
  }
}

std::string ShareService::ClientKey(const std::string& address) {
  return ConnectionCounter::AddressKey(address);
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
    case MissionStore::Outcome::DiskFull:
      return Text(507, "The mission store is full: no new missions are taken for now",
                  "the store's file cannot grow: " + Short(error, 300));
    case MissionStore::Outcome::ShareFull:
      return Text(507,
                  "The mission store is full: your network's share holds only missions "
                  "downloaded lately",
                  "store: " + Short(error, 300));
    case MissionStore::Outcome::Busy: {
      Reply r = Text(503, "The service is busy: try again in a moment", "store: " + Short(error));
      r.RetryAfter = 5;
      return r;
    }
    case MissionStore::Outcome::Gone:
      return Text(503, "The mission store is not available: no mission is taken for now",
                  "store: " + Short(error, 300));
    case MissionStore::Outcome::Failed:
      return Text(500, "The mission could not be stored", "store: " + Short(error));
    case MissionStore::Outcome::Stored:
      break;
  }
  return Text(500, "The mission could not be stored", "store: unexpected outcome");
}

}  // namespace

Reply ShareService::Submit(std::string_view body, const std::string& client) {
  // Once a stop has begun, an upload not yet checked is not taken: it could not be answered
  // in time, and a mission stored without its code reaching the player is one lost to them.
  if (stopping_) return Stopping();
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
  // The game's own check of a shared mission decides: the reader, every number and name
  // against the game's table of limits, every index, nation and location name against the
  // catalogues and the campaign's map, as the game checks a mission before it loads one. The
  // check holds no lock: downloads and other uploads go on meanwhile.
  if (CheckStarted) CheckStarted();
  const LoadResult check = CheckSharedMission(body);
  // The service failing to read its own maps says nothing of the mission: the client is told
  // to come back, and only the log names the file.
  if (!check.Ok && check.OwnFault) {
    Reply r = Text(503, "The mission could not be checked just now: try again in a moment",
                   "check: " + Short(check.Error, 400));
    r.RetryAfter = 10;
    return r;
  }
  if (!check.Ok) return Text(400, "Not a mission file: " + Short(check.Error));
  std::lock_guard lock(store_mutex_);
  if (!store_) return Text(503, "The mission store is not open", "the store is not open");
  if (storeClosed_) return Stopping();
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
  auto reply = [](std::shared_ptr<const std::string> text) {
    Reply r;
    r.Mission = std::move(text);
    r.ContentType = "application/json";
    return r;
  };
  {
    // A mission being sent to another reader now is sent from the same copy.
    std::lock_guard lock(sending_mutex_);
    if (const auto s = sending_.find(code); s != sending_.end())
      if (std::shared_ptr<const std::string> text = s->second.lock()) return reply(std::move(text));
  }
  MissionStore::Lookup found;
  {
    std::lock_guard lock(store_mutex_);
    if (!store_) return Text(503, "The mission store is not open", "the store is not open");
    found = store_->Find(code);
    if (found.Result == MissionStore::Lookup::Failed)
      return Text(500, "The mission could not be read", "store: " + Short(store_->Error(), 300));
  }
  if (found.Result == MissionStore::Lookup::Absent)
    return Text(404, "No mission has the code " + code);
  struct Held {
    std::string text;
    MemoryBudget::Charge charge;
  };
  auto held = std::make_shared<Held>(Held{std::move(found.Text), budget_.Open()});
  if (!held->charge.Grow(static_cast<int64_t>(held->text.size()))) return Busy(budget_);
  std::shared_ptr<const std::string> text(held, &held->text);
  {
    std::lock_guard lock(sending_mutex_);
    if (sending_.size() >= 256)
      std::erase_if(sending_, [](const auto& entry) { return entry.second.expired(); });
    sending_[code] = text;
  }
  return reply(std::move(text));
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
  if (!store_->Warning().empty()) Log("- " + store_->Warning());
  stopping_ = false;
  storeClosed_ = false;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned checkThreads = settings_.CheckThreads > 0
                                    ? static_cast<unsigned>(settings_.CheckThreads)
                                    : std::min(8u, std::max(2u, cores / 2));
  server_ = std::make_unique<Server>(*this, 2, checkThreads);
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
  stopping_ = true;
  server_->Stop();
  server_.reset();
  FlushLog(true);
}

}  // namespace ironstrait::share