#pragma once
// What the sharing service's tests share: a mission the game would load, a download request,
// and a fixture that starts the service on a free port of 127.0.0.1 with a store of its own
// and keeps its log lines.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "share_service.h"

namespace ironstrait::share::testing {

namespace fs = std::filesystem;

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

  // `checkStarted` is set before the service's threads start, so that they see it.
  ShareService& Start(ServiceSettings s = {}, std::function<void()> checkStarted = {}) {
    s.Port = 0;
    if (s.StorePath == ServiceSettings{}.StorePath) s.StorePath = (dir_ / "missions.db").string();
    service_ = std::make_unique<ShareService>(s);
    service_->LogSink = [this](const std::string& line) {
      std::lock_guard lock(log_mutex_);
      log_.push_back(line);
    };
    service_->CheckStarted = std::move(checkStarted);
    EXPECT_TRUE(service_->Start()) << service_->Error();
    return *service_;
  }

  httplib::Client Client() {
    httplib::Client c("127.0.0.1", service_->Port());
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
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
  // Waits (briefly) for `count` log lines holding `text`: a line is written once its reply is
  // out, which may be just after the client has it.
  bool Logged(const std::string& text, size_t count = 1,
              std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (LogLines(text).size() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  fs::path dir_;
  std::unique_ptr<ShareService> service_;
  std::mutex log_mutex_;
  std::vector<std::string> log_;
};

}  // namespace ironstrait::share::testing
