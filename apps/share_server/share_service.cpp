#include "share_service.h"  // (first: it brings <utility>, which this Boost's Asio needs)

#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include "engine/save_file.h"
#include "platform/json.h"
#include "share_replies.h"
#include "share_server.h"

namespace ironstrait::share {

using Clock = std::chrono::steady_clock;

// How long a check waits for room in the memory budget before its upload is answered busy.
constexpr auto kCheckRoomWait = std::chrono::seconds(2);

namespace {

MemoryBudget::Shares SharesOf(const ServiceSettings& s) {
  MemoryBudget::Shares shares;
  shares.PerAddress =
      s.MemoryPerAddressBytes > 0 ? s.MemoryPerAddressBytes : s.MemoryBudgetBytes / 16;
  shares.PerNetwork =
      s.MemoryPerNetworkBytes > 0 ? s.MemoryPerNetworkBytes : s.MemoryBudgetBytes / 8;
  shares.Bodies = s.MemoryForBodiesBytes > 0 ? s.MemoryForBodiesBytes : s.MemoryBudgetBytes / 2;
  shares.KeptFromReplies =
      s.MemoryKeptFromRepliesBytes > 0 ? s.MemoryKeptFromRepliesBytes : s.MemoryBudgetBytes / 8;
  shares.Tables = s.MemoryBudgetBytes / 32;
  return shares;
}

}  // namespace

ShareService::ShareService(ServiceSettings settings)
    : settings_(std::move(settings)),
      budget_(settings_.MemoryBudgetBytes, SharesOf(settings_)),
      // The requests' table takes a third of the tables' part, the connections' two the rest.
      rates_(settings_.RequestsPerMinute, settings_.RequestBurst, budget_,
             budget_.ShareCaps().Tables / 3),
      log_throttle_(settings_.LogLinesPerAddress, settings_.LogInterval,
                    settings_.LogLinesPerNetwork) {}

ShareService::~ShareService() {
  Stop();
  log_.reset();  // writes what still waits, for a moment at most
}

void ShareService::Log(const std::string& line) {
  // Summarised per address as the connection caps count them: the line's first word (the
  // service's own lines, "-") by its /64, within its /48.
  const std::string address = line.substr(0, line.find(' '));
  if (!log_throttle_.Admit(ClientKey(address), Clock::now(), PrefixKey(address))) return;
  if (log_) log_->Write(line);
}

void ShareService::FlushLog(bool all) {
  for (std::string& line : log_throttle_.Flush(Clock::now(), all))
    if (log_) log_->Write(std::move(line));
}

std::string ShareService::ClientKey(const std::string& address) {
  return ConnectionCounter::AddressKey(address);
}

std::string ShareService::PrefixKey(const std::string& address) {
  return ConnectionCounter::PrefixKey(address);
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
                  error.empty() ? "the store holds " + std::to_string(store.TotalBytes()) +
                                      " bytes, its cap is " + std::to_string(limits.MaxStoreBytes)
                                : "store: " + Short(error, 300));
    case MissionStore::Outcome::DiskFull:
      return Text(507, "The mission store is full: no new missions are taken for now",
                  "the store's file cannot grow: " + Short(error, 300));
    case MissionStore::Outcome::ShareFull:
      return Text(507,
                  store.FullShare() == MissionStore::Holder::Address
                      ? "The mission store is full: your address's share holds only missions "
                        "shared or downloaded lately"
                      : "The mission store is full: your network's share holds only missions "
                        "shared or downloaded lately",
                  "store: " + Short(error, 300));
    case MissionStore::Outcome::Busy:
      return BusyBecause("store: " + Short(error));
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

// Store work that did not run: the store was slow or locked, or the stop closed it.
Reply NotRun(StoreWorker::Turn turn, std::chrono::milliseconds wait, Reply closed) {
  switch (turn) {
    case StoreWorker::Turn::Closed:
      return closed;
    default:
      return BusyBecause("store: the store did not take the work within " + Seconds(wait));
  }
}

// An upper bound of the values a JSON text holds: every value but the first follows a comma
// or opens an array or object.
size_t ValuesAtMost(std::string_view text) {
  size_t n = 1;
  bool inString = false;
  for (size_t i = 0; i < text.size(); i++) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        i++;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == ',' || c == '[' || c == '{') {
      n++;
    }
  }
  return n;
}

}  // namespace

template <class T, class Work, class Refused>
T ShareService::OnStore(StoreWorker& worker, Work work, Refused refused) {
  auto result = std::make_shared<std::promise<T>>();
  std::future<T> out = result->get_future();
  const bool queued = worker.Post(
      [result, &work, &refused](MissionStore* store, StoreWorker::Turn turn) {
        result->set_value(turn == StoreWorker::Turn::Ready ? work(*store) : refused(turn));
      },
      Clock::now() + settings_.StoreWait);
  // (the worker runs every job it took, as Closed at the latest: the wait ends)
  if (!queued) return refused(StoreWorker::Turn::Late);
  return out.get();
}

Reply ShareService::Submit(std::string_view body, const std::string& client) {
  // Once a stop has begun, an upload not yet checked is not taken: it could not be answered
  // in time, and a mission stored without its code reaching the player is one lost to them.
  if (stopping_) return Stopping();
  if (body.size() > settings_.MaxMissionBytes)
    return Text(413, "Mission file too large: the limit is " +
                         std::to_string(settings_.MaxMissionBytes) + " bytes");
  const auto size = static_cast<int64_t>(body.size());
  auto refused = [this](StoreWorker::Turn turn) {
    return NotRun(turn, settings_.StoreWait, Stopping());
  };
  // A client past its quota, or a full store, costs no check.
  const Reply admitted = OnStore<Reply>(
      *writer_,
      [&](MissionStore& store) {
        const MissionStore::Outcome admit = store.Admit(client, size, std::time(nullptr));
        if (admit != MissionStore::Outcome::Stored) return Refusal(admit, store, store.Error());
        return Reply{};
      },
      refused);
  if (admitted.Status != 200) return admitted;
  // The game's own check of a shared mission decides: the reader, every number and name
  // against the game's table of limits, every index, nation and location name against the
  // catalogues and the campaign's map, as the game checks a mission before it loads one. The
  // check holds no lock: downloads and other uploads go on meanwhile. What its parse may build
  // is capped, and charged to the memory budget before it begins.
  if (CheckStarted) CheckStarted();
  // A check waits a moment for room, as the checks before it give theirs back.
  MemoryBudget::Charge parse = budget_.Open();
  const int64_t parseBytes =
      size +
      static_cast<int64_t>(std::min(ValuesAtMost(body), MaxSharedMissionValues(body.size()) + 1)) *
          kBytesPerValue;
  for (const auto until = Clock::now() + kCheckRoomWait; !parse.Grow(parseBytes);) {
    if (stopping_ || Clock::now() > until) return Busy(budget_);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  SaveFile record;
  const LoadResult check = CheckSharedMission(body, &record);
  parse.Release();
  // The service failing to read its own maps says nothing of the mission: the client is told
  // to come back, and only the log names the file.
  if (!check.Ok && check.OwnFault) {
    Reply r = Text(503, "The mission could not be checked just now: try again in a moment",
                   "check: " + Short(check.Error, 400));
    r.RetryAfter = 10;
    return r;
  }
  if (!check.Ok) return Text(400, "Not a mission file: " + Short(check.Error));
  // What the game reads of the mission is kept, not padding it ignores.
  const std::string kept = KeptMissionText(body, record);
  return OnStore<Reply>(
      *writer_,
      [&](MissionStore& store) {
        const MissionStore::AddResult added =
            store.Add(kept, client, std::time(nullptr), StoreNetwork(client));
        if (added.Result != MissionStore::Outcome::Stored)
          return Refusal(added.Result, store, store.Error());
        // The game takes the reply's last five characters as the code: nothing may follow it.
        return Content("Mission uploaded. Share code: " + added.Code, Reply{}.ContentType);
      },
      refused);
}

void ShareService::Get(std::string_view body, const std::string& client,
                       std::function<void(Reply)> done) {
  if (body.size() > kSmallBody) return done(Text(413, "Request too large"));
  const JsonParseResult parsed = ParseJson(body, JsonLimits{64});
  if (!parsed.Ok || !parsed.Value.is_object())
    return done(Text(400, "The request must be a JSON object"));
  const auto it = parsed.Value.find("fileName");
  if (it == parsed.Value.end() || !it->is_string())
    return done(Text(400, "The request names no code"));
  std::string code = it->get<std::string>();
  if (!IsShareCode(code)) return done(Text(400, "A share code is five capital letters or digits"));
  auto reply = [](std::shared_ptr<const std::string> text) {
    Reply r;
    r.Mission = std::move(text);
    r.ContentType = "application/json";
    return r;
  };
  // A mission being sent to another reader now is sent from the same copy: looked for before
  // the store's work is queued, and again when its turn comes (the work queued before it may
  // have read the same mission).
  auto served = [this, code, client, done, reply](std::shared_ptr<const std::string> text) {
    NoteDownload(code, client);
    done(reply(std::move(text)));
  };
  if (std::shared_ptr<const std::string> text = Sending(code)) return served(std::move(text));
  StoreWorker& reads = Reads();
  auto job = [this, code, done, served](MissionStore* store, StoreWorker::Turn turn) {
    if (turn != StoreWorker::Turn::Ready) return done(NotRun(turn, settings_.StoreWait, Closing()));
    if (std::shared_ptr<const std::string> text = Sending(code)) return served(std::move(text));
    MissionStore::Lookup found = store->Find(code);
    if (found.Result == MissionStore::Lookup::Failed)
      return done(
          Text(500, "The mission could not be read", "store: " + Short(store->Error(), 300)));
    if (found.Result == MissionStore::Lookup::Busy)
      return done(Refusal(MissionStore::Outcome::Busy, *store, store->Error()));
    if (found.Result == MissionStore::Lookup::Absent)
      return done(Text(404, "No mission has the code " + code));
    struct Held {
      std::string text;
      MemoryBudget::Charge charge;
    };
    auto held = std::make_shared<Held>(Held{std::move(found.Text), budget_.OpenReplyText()});
    if (!held->charge.Grow(static_cast<int64_t>(held->text.size())))
      return done(Busy(budget_, held->charge.Refused()));
    std::shared_ptr<const std::string> text(held, &held->text);
    {
      std::lock_guard lock(sending_mutex_);
      if (sending_.size() >= 256)
        std::erase_if(sending_, [](const auto& entry) { return entry.second.expired(); });
      sending_[code] = text;
    }
    served(std::move(text));
  };
  if (!reads.Post(std::move(job), Clock::now() + settings_.StoreWait))
    done(NotRun(StoreWorker::Turn::Late, settings_.StoreWait, Closing()));
}

std::shared_ptr<const std::string> ShareService::Sending(const std::string& code) {
  std::lock_guard lock(sending_mutex_);
  const auto s = sending_.find(code);
  return s == sending_.end() ? nullptr : s->second.lock();
}

void ShareService::NoteDownload(const std::string& code, const std::string& client) {
  // The time of the download keeps the mission when the store is full: noted here, and written
  // with others off the uploads' path.
  notes_->Note(code, client, std::time(nullptr));
}

int ShareService::StoredCount() {
  if (!writer_) return 0;
  return OnStore<int>(
      *writer_, [](MissionStore& store) { return store.Count(); },
      [](StoreWorker::Turn) { return 0; });
}

StoreLimits StoreLimitsOf(const ServiceSettings& settings) {
  StoreLimits limits;
  limits.UploadsPerDay = settings.UploadsPerDay;
  limits.UploadBytesPerDay = settings.UploadBytesPerDay;
  limits.MaxStoreBytes = settings.MaxStoreBytes;
  limits.MaxBytesPerAddress = settings.StoreBytesPerAddress;
  limits.MaxBytesPerNetwork = settings.StoreBytesPerNetwork;
  limits.KeepStored = settings.KeepStoredSeconds;
  return limits;
}

bool ShareService::Start() {
  const StoreLimits limits = StoreLimitsOf(settings_);
  if (!log_) log_ = std::make_unique<ServiceLog>(LogSink, settings_.LogQueueLines);
  auto store = std::make_unique<MissionStore>(settings_.StorePath, limits);
  if (!store->Ok()) {
    error_ = store->Error();
    return false;
  }
  if (!store->Warning().empty()) Log("- " + store->Warning());
  // Downloads read through a connection of their own, so that they never queue behind a write
  // (ours or another program's); a store kept in memory is one connection's alone.
  std::unique_ptr<MissionStore> reads;
  if (settings_.StorePath != ":memory:") {
    reads = std::make_unique<MissionStore>(settings_.StorePath, limits, MissionStore::Role::Reader);
    if (!reads->Ok()) {
      error_ = reads->Error();
      return false;
    }
  }
  // The store's own files are looked at while no upload comes as well: what a deleted log held
  // is copied into the store at once, and what was found is logged once.
  auto watch = [this, found = std::string()](MissionStore& s) mutable {
    std::string why = s.Watch();
    if (why.empty() || why == found) return;
    found = why;
    Log("- " + why + ": uploads are answered 503 until the service is restarted");
  };
  writer_ = std::make_unique<StoreWorker>(std::move(store), 1024, std::move(watch),
                                          settings_.StoreCheckEvery);
  if (reads) reader_ = std::make_unique<StoreWorker>(std::move(reads), 4096);
  // The download times are written through a connection of their own (a store kept in memory:
  // through the writer, as jobs of their own).
  DownloadNotes::Write write;
  if (settings_.StorePath != ":memory:") {
    auto notes =
        std::make_shared<MissionStore>(settings_.StorePath, limits, MissionStore::Role::Notes);
    if (!notes->Ok()) {
      error_ = notes->Error();
      writer_.reset();
      reader_.reset();
      return false;
    }
    write = [notes](const std::vector<Download>& batch) { return notes->NoteDownloads(batch); };
  } else {
    write = [this](const std::vector<Download>& batch) {
      return OnStore<MissionStore::Outcome>(
          *writer_, [&](MissionStore& s) { return s.NoteDownloads(batch); },
          [](StoreWorker::Turn) { return MissionStore::Outcome::Busy; });
    };
  }
  notes_ = std::make_unique<DownloadNotes>(std::move(write));
  stopping_ = false;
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
      reader_.reset();
      notes_.reset();
      writer_.reset();
      return false;
    }
  }
  if (!server_->Listen(error_)) {
    server_.reset();
    reader_.reset();
    notes_.reset();
    writer_.reset();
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
  // The store's work still queued is answered (as closed) to connections whose context is
  // stopped: the workers go first (the reader, then the download times it noted, written as
  // the last thing before the writer), then the server with what its context still holds.
  reader_.reset();
  if (const size_t dropped = notes_->Dropped(); dropped > 0)
    Log("- " + std::to_string(dropped) +
        " download times were not written: too many waited for a store held by another program");
  notes_.reset();
  writer_.reset();
  server_.reset();
  FlushLog(true);
  // The stop's lines are out before it returns, unless the log's reader has stalled.
  if (log_) log_->Drain(std::chrono::seconds(1));
}

}  // namespace ironstrait::share