// The sharing service over real HTTP on 127.0.0.1: a mission uploaded comes back byte for byte
// by its code; anything that is not a mission, a malformed code, a wrong method or a flood is
// refused with its reason and never disturbs what is stored; HTTPS works with a certificate.
#include "share_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using testing::GetBody;
using testing::MissionText;
using ShareServiceTest = testing::ServiceTest;
namespace fs = std::filesystem;

TEST_F(ShareServiceTest, UploadThenDownloadGivesTheSameBytes) {
  Start();
  httplib::Client c = Client();
  // Awkward text survives untouched: non-ASCII, quotes and line breaks in the name.
  const std::string mission = MissionText("Tulagi \"Nachtjagd\"\nÑandú ■ 30°");
  const auto up = c.Post("/submitMissionFile", mission, "application/json");
  ASSERT_TRUE(up);
  EXPECT_EQ(up->status, 200);
  ASSERT_GE(up->body.size(), 5u);
  const std::string code = up->body.substr(up->body.size() - 5);
  EXPECT_TRUE(IsShareCode(code)) << up->body;

  const auto down = c.Post("/getMissionFile", GetBody(code), "application/json");
  ASSERT_TRUE(down);
  EXPECT_EQ(down->status, 200);
  EXPECT_EQ(down->body, mission);

  // A second upload of the same text is a second mission with its own code.
  const auto again = c.Post("/submitMissionFile", mission, "application/json");
  ASSERT_TRUE(again);
  EXPECT_NE(again->body.substr(again->body.size() - 5), code);
  EXPECT_EQ(service_->StoredCount(), 2);

  // One log line per request. A line is written after its reply has gone out, so stop the
  // service (which waits for its workers) before counting.
  // (The service's own lines, such as one about connections left at the stop, start "- ".)
  service_->Stop();
  std::vector<std::string> lines = LogLines("");
  std::erase_if(lines, [](const std::string& l) { return l.rfind("- ", 0) == 0; });
  EXPECT_EQ(lines.size(), 3u);
  // Each names the client's address first. (Replies on separate connections may be logged
  // in either order.)
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("127.0.0.1 POST /", 0), 0u) << line;
  EXPECT_EQ(LogLines("127.0.0.1 POST /submitMissionFile 200").size(), 2u);
  EXPECT_EQ(LogLines("127.0.0.1 POST /getMissionFile 200").size(), 1u);
}

TEST_F(ShareServiceTest, RefusesWhatIsNotAMissionOrNotACode) {
  ServiceSettings s;
  s.MaxMissionBytes = 64 * 1024;
  s.RequestsPerMinute = 0;
  Start(s);
  httplib::Client c = Client();
  SaveFile game;  // a saved game, not a mission
  game.Locations = std::vector<LocationSave>{LocationSave{}};
  // Missions the game's loader would refuse: a campaign it does not have, a unit of a type
  // beyond the catalogue.
  SaveFileReadResult mission = SaveFileFromText(MissionText("m"));
  ASSERT_TRUE(mission.Ok);
  SaveFile unknownCampaign = mission.File;
  unknownCampaign.CampaignName = "NoSuchSea";
  SaveFile unknownType = mission.File;
  unknownType.Divisions.emplace_back().TypeIndex = 100000;
  struct Case {
    const char* what;
    const char* path;
    std::string body;
    int status;
    const char* reply;  // the reply begins with this
  };
  const Case cases[] = {
      {"garbage", "/submitMissionFile", "\x01\x02not json at all", 400, "Not a mission file: "},
      {"not an object", "/submitMissionFile", "[1, 2, 3]", 400, "Not a mission file: "},
      {"wrong field type", "/submitMissionFile", "{\"CustomMission\": \"yes\"}", 400,
       "Not a mission file: "},
      {"saved game", "/submitMissionFile", SaveFileToText(game), 400,
       "Not a mission file: it is a saved game"},
      {"unknown campaign", "/submitMissionFile", SaveFileToText(unknownCampaign), 400,
       "Not a mission file: CampaignName: unknown campaign"},
      {"unknown division type", "/submitMissionFile", SaveFileToText(unknownType), 400,
       "Not a mission file: "},
      {"too large", "/submitMissionFile", std::string(65 * 1024, ' '), 413,
       "Mission file too large"},
      {"far too large", "/submitMissionFile", std::string(2 * 1024 * 1024, 'x'), 413, ""},
      {"four characters", "/getMissionFile", GetBody("ABCD"), 400, "A share code is five"},
      {"lower case", "/getMissionFile", GetBody("abcde"), 400, "A share code is five"},
      {"path in code", "/getMissionFile", GetBody("../..x"), 400, "A share code is five"},
      {"code not a string", "/getMissionFile", "{\"fileName\": 12345}", 400,
       "The request names no code"},
      {"no code", "/getMissionFile", "{}", 400, "The request names no code"},
      {"not JSON", "/getMissionFile", "fileName=ABCDE", 400, "The request must be a JSON"},
      {"unknown code", "/getMissionFile", GetBody("ZZZZZ"), 404, "No mission has the code ZZZZZ"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto r = c.Post(k.path, k.body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status);
    EXPECT_EQ(r->body.rfind(k.reply, 0), 0u) << r->body;
  }
  EXPECT_EQ(service_->StoredCount(), 0);

  for (const char* path : {"/submitMissionFile", "/getMissionFile"}) {
    SCOPED_TRACE(path);
    const auto g = c.Get(path);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->status, 405);
    const auto d = c.Delete(path);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->status, 405);
  }
  const auto other = c.Post("/somewhereElse", "{}", "application/json");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

// Bad requests from many clients at once never lose or change what is stored, and the store
// outlives the service.
TEST_F(ShareServiceTest, SurvivesAFloodAndKeepsItsMissions) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnectionsPerAddress = 64;
  Start(s);
  const std::string mission = MissionText("Kept");
  std::string code;
  {
    httplib::Client c = Client();
    const auto up = c.Post("/submitMissionFile", mission, "application/json");
    ASSERT_TRUE(up);
    code = up->body.substr(up->body.size() - 5);
  }
  std::atomic<int> good{0}, answered{0};
  std::vector<std::jthread> threads;
  for (int t = 0; t < 8; t++) {
    threads.emplace_back([&, t] {
      httplib::Client c = Client();
      for (int i = 0; i < 25; i++) {
        auto send = [&]() -> httplib::Result {
          switch ((t + i) % 4) {
            case 0:
              return c.Post("/submitMissionFile", std::string(3000, '{'), "application/json");
            case 1:
              return c.Post("/getMissionFile", "{\"fileName\":[[[[[[", "application/json");
            case 2:
              return c.Get("/getMissionFile");
            default:
              return c.Post("/getMissionFile", GetBody(code), "application/json");
          }
        };
        const httplib::Result r = send();
        if ((t + i) % 4 == 3 && r && r->status == 200 && r->body == mission) good++;
        if (r) answered++;
      }
    });
  }
  for (std::jthread& th : threads) th.join();
  EXPECT_EQ(answered.load(), 200);
  EXPECT_EQ(good.load(), 50);
  EXPECT_EQ(service_->StoredCount(), 1);

  // Restarted on the same file, the mission is still there.
  service_.reset();
  Start(s);
  httplib::Client c = Client();
  const auto down = c.Post("/getMissionFile", GetBody(code), "application/json");
  ASSERT_TRUE(down);
  EXPECT_EQ(down->body, mission);
}

// A service stopped as soon as it started stops at once, however often.
TEST_F(ShareServiceTest, StopsRightAfterStarting) {
  for (int i = 0; i < 20; i++) {
    ServiceSettings s;
    s.Port = 0;
    s.StorePath = ":memory:";
    ShareService quick(s);
    ASSERT_TRUE(quick.Start()) << quick.Error();
    quick.Stop();
  }
}

// Past its burst an address is told to wait, and for how long; the refusal stores nothing.
TEST_F(ShareServiceTest, LimitsRequestsPerClient) {
  ServiceSettings s;
  s.RequestsPerMinute = 6;
  s.RequestBurst = 5;
  Start(s);
  httplib::Client c = Client();
  for (int i = 0; i < 5; i++) {
    const auto r = c.Post("/getMissionFile", GetBody("ZZZZZ"), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
  }
  const auto r = c.Post("/submitMissionFile", MissionText("Late"), "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 429);
  EXPECT_EQ(r->body.rfind("Too many requests: try again in ", 0), 0u) << r->body;
  // One token comes back every ten seconds.
  const int wait = std::atoi(r->get_header_value("Retry-After").c_str());
  EXPECT_GE(wait, 9);
  EXPECT_LE(wait, 10);
  EXPECT_EQ(service_->StoredCount(), 0);
}

TEST_F(ShareServiceTest, ServesHttpsWithItsCertificate) {
  const fs::path cert = dir_ / "cert.pem", key = dir_ / "key.pem";
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a test certificate";
  ServiceSettings s;
  s.CertificateFile = cert.string();
  s.KeyFile = key.string();
  s.IdleTimeout = std::chrono::seconds(1);
  Start(s);

  httplib::SSLClient c("127.0.0.1", service_->Port());
  c.set_ca_cert_path(cert.string().c_str());
  c.enable_server_certificate_verification(true);
  c.set_connection_timeout(testing::kPatience);
  c.set_read_timeout(testing::kPatience);
  const std::string mission = MissionText("Secure");
  const auto up = c.Post("/submitMissionFile", mission, "application/json");
  ASSERT_TRUE(up) << httplib::to_string(up.error());
  const std::string code = up->body.substr(up->body.size() - 5);
  const auto down = c.Post("/getMissionFile", GetBody(code), "application/json");
  ASSERT_TRUE(down);
  EXPECT_EQ(down->body, mission);

  // Plain HTTP on the HTTPS port is answered in plain text, and logged.
  testing::RawClient plain(service_->Port());
  ASSERT_TRUE(plain.Send(testing::Post("/getMissionFile", GetBody(code))));
  const auto replies = testing::Replies(plain.Read(testing::kPatience));
  ASSERT_EQ(replies.size(), 1u) << plain.Received();
  EXPECT_EQ(replies[0].Status, 400);
  EXPECT_EQ(replies[0].Body, "This port speaks HTTPS: use https://\n");
  EXPECT_TRUE(Logged("127.0.0.1 sent plain HTTP to the HTTPS port"));

  // A handshake begun and never finished is closed for the time a request's headers have (as
  // its log line says: no other deadline is as short).
  testing::RawClient stalled(service_->Port());
  ASSERT_TRUE(stalled.Send(std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)));
  stalled.Read(testing::kPatience);
  EXPECT_TRUE(stalled.PeerClosed());
  EXPECT_TRUE(Logged("127.0.0.1 closed: the TLS handshake was not done within 1 s"));

  // A client that does not trust the certificate gets nothing.
  httplib::SSLClient stranger("127.0.0.1", service_->Port());
  stranger.enable_server_certificate_verification(true);
  stranger.set_ca_cert_path((dir_ / "none.pem").string().c_str());
  EXPECT_FALSE(stranger.Post("/getMissionFile", GetBody(code), "application/json"));

  // A key that does not exist is refused at start.
  ServiceSettings bad = s;
  bad.StorePath = ":memory:";  // (s still names the default store, in the working folder)
  bad.KeyFile = (dir_ / "missing.pem").string();
  ShareService broken(bad);
  broken.LogSink = [](const std::string&) {};
  EXPECT_FALSE(broken.Start());
  EXPECT_NE(broken.Error().find("certificate"), std::string::npos);
}

// A store the service cannot use stops it from starting, with the reason; damage met while it
// serves is a failure of its own, answered 500 with the reason logged, never a 404 that would
// say the code was never given.
TEST_F(ShareServiceTest, StoreFailuresStopTheStartOrAreLoggedWhenMet) {
  std::ofstream(dir_ / "garbage.db") << "not a store" << std::string(5000, '.');
  ServiceSettings garbage;
  garbage.StorePath = (dir_ / "garbage.db").string();
  garbage.Port = 0;
  ShareService refused(garbage);
  EXPECT_FALSE(refused.Start());
  EXPECT_NE(refused.Error().find(garbage.StorePath), std::string::npos) << refused.Error();
  EXPECT_NE(refused.Error().find("file is not a database"), std::string::npos) << refused.Error();

  // Missions large enough that most of them are not in the service's page cache.
  const fs::path path = dir_ / "missions.db";
  std::vector<std::pair<std::string, std::string>> stored;
  {
    MissionStore store(path.string());
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < 30; i++) {
      std::string text(200000, static_cast<char>('a' + i % 26));
      stored.emplace_back(store.Add(text).Code, std::move(text));
    }
  }
  ServiceSettings s;
  s.StorePath = path.string();
  s.RequestsPerMinute = 0;
  s.LogLinesPerAddress = 0;  // every failure's line is counted below
  Start(s);
  const auto size = fs::file_size(path);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size / 3));
    const std::string junk(size / 2, '\xff');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  httplib::Client c = Client();
  int failed = 0;
  for (const auto& [code, text] : stored) {
    SCOPED_TRACE(code);
    const auto r = c.Post("/getMissionFile", GetBody(code), "application/json");
    ASSERT_TRUE(r);
    EXPECT_NE(r->status, 404);
    if (r->status == 200) {
      EXPECT_EQ(r->body, text);
    }
    if (r->status == 500) {
      EXPECT_EQ(r->body, "The mission could not be read\n");
      failed++;
    }
  }
  EXPECT_GT(failed, 0);
  ASSERT_TRUE(Logged("127.0.0.1 POST /getMissionFile 500", static_cast<size_t>(failed)));
  for (const std::string& line : LogLines("POST /getMissionFile 500"))
    EXPECT_NE(line.find("(store: "), std::string::npos) << line;
}

TEST(ShareCode, Form) {
  struct Case {
    const char* code;
    bool ok;
  };
  const Case cases[] = {{"ABCDE", true},  {"A1B2C", true},   {"00000", true},
                        {"ABCD", false},  {"ABCDEF", false}, {"abcde", false},
                        {"AB DE", false}, {"AB/DE", false},  {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsShareCode(c.code), c.ok) << c.code;
}

}  // namespace
}  // namespace ironstrait::share
