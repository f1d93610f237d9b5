#pragma once
// What the sharing service's tests share: a mission the game would load, a download request,
// a fixture that starts the service on a free port of 127.0.0.1 with a store of its own and
// keeps its log lines, and the waits of a test that runs beside the service's threads: for a
// condition, for checks held on their threads, and a guard that sees a thread joined however
// the test's body ends. Every wait is for the event itself, bounded by kPatience.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "raw_client.h"
#include "share_service.h"

namespace ironstrait::share::testing {

namespace fs = std::filesystem;

// Waits until `done` holds; false when it did not within `limit`.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = kPatience) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The missions whose download times the store at `path` holds (-1: it cannot be read).
inline int DownloadsWritten(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int count = -1;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM downloads;", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    count = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return count;
}

// Runs `f` when the scope ends, however it ends: a failed ASSERT returns from the test's body,
// and a thread still joinable then would end the whole program. Declared after the thread it
// lets go, so that it runs before the thread's join.
template <class F>
class AtExit {
 public:
  explicit AtExit(F f) : f_(std::move(f)) {}
  ~AtExit() { f_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  F f_;
};

// Uploads' checks held on their checking threads until the test lets them go: the first `most`
// to begin (shared with those threads, which may outlive the test's body if it fails). The
// service's check hook calls Wait.
class CheckHold {
 public:
  explicit CheckHold(int most = 1) : most_(most) {}
  void Wait() {
    std::unique_lock lock(m_);
    if (held_ >= most_) return;
    held_++;
    cv_.notify_all();
    cv_.wait_for(lock, 2 * kPatience, [&] { return released_; });
  }
  // Waits until `count` checks are held.
  bool Held(int count = 1) {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, kPatience, [&] { return held_ >= count; });
  }
  void Release() {
    {
      std::lock_guard lock(m_);
      released_ = true;
    }
    cv_.notify_all();
  }

 private:
  const int most_;
  std::mutex m_;
  std::condition_variable cv_;
  int held_ = 0;
  bool released_ = false;
};

inline std::string MissionText(const std::string& name) {
  SaveFile f;
  f.CustomMission = true;
  f.CustomMissionName = name;
  f.CampaignName = "CoralSea";
  f.Date = "04/25/1942 00:00:00";
  LocationSave l;
  l.Nationality = 0;
  f.Locations = std::vector<LocationSave>{l};
  return SaveFileToText(f);
}

inline std::string GetBody(const std::string& code) {
  return "{ \"fileName\":\"" + code + "\",\"Game\":\"Dravenmoor\"}";
}

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The campaigns' maps from the game's data, as the service program finds them.
    GameLogic::ResetStatics();
    dir_ = fs::temp_directory_path() /
           ("share_service_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    service_.reset();
    fs::remove_all(dir_);
  }

  // `checkStarted` is set before the service's threads start, so that they see it. The store's
  // work may wait its turn far longer than a quiet machine needs (a test of the wait sets its
  // own): on a loaded runner a large download's work may hold the worker past a second.
  ShareService& Start(ServiceSettings s = {}, std::function<void()> checkStarted = {}) {
    s.Port = 0;
    if (s.StorePath == ServiceSettings{}.StorePath) s.StorePath = (dir_ / "missions.db").string();
    if (s.StoreWait == ServiceSettings{}.StoreWait) s.StoreWait = kPatience;
    service_ = std::make_unique<ShareService>(s);
    service_->LogSink = [this](const std::string& line) {
      std::lock_guard lock(log_mutex_);
      log_.push_back(line);
    };
    service_->CheckStarted = std::move(checkStarted);
    EXPECT_TRUE(service_->Start()) << service_->Error();
    return *service_;
  }

  // The service stopped, its folder and log emptied, and started again with `s`: a case of a
  // table that wants a store of its own.
  ShareService& StartAfresh(ServiceSettings s = {}) {
    service_.reset();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      std::lock_guard lock(log_mutex_);
      log_.clear();
    }
    return Start(std::move(s));
  }

  // `text` put in the store before the service opens it (no check: any text, of any size);
  // its code, or "" when the store could not take it.
  std::string StoreBeforeStart(const std::string& text) {
    MissionStore store((dir_ / "missions.db").string());
    EXPECT_TRUE(store.Ok()) << store.Error();
    return store.Add(text).Code;
  }

  httplib::Client Client() {
    httplib::Client c("127.0.0.1", service_->Port());
    c.set_connection_timeout(kPatience);
    c.set_read_timeout(kPatience);
    return c;
  }

  // The log lines so far that hold `text`.
  std::vector<std::string> LogLines(const std::string& text) {
    std::lock_guard lock(log_mutex_);
    std::vector<std::string> out;
    for (const std::string& l : log_)
      if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
  }
  // Waits for `count` log lines holding `text`: a line is written once its reply is out, which
  // may be just after the client has it.
  bool Logged(const std::string& text, size_t count = 1,
              std::chrono::milliseconds limit = kPatience) {
    return Eventually([&] { return LogLines(text).size() >= count; }, limit);
  }

  fs::path dir_;
  std::unique_ptr<ShareService> service_;
  std::mutex log_mutex_;
  std::vector<std::string> log_;
};

}  // namespace ironstrait::share::testing
