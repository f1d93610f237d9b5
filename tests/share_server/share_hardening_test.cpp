// The sharing service against what would exhaust it, and at its own stop: long trailers are
// refused like long headers and the service goes on; bodies and replies in flight stay within
// one memory budget, and a mission many clients download at once is held once; clients
// holding every connection leave room for another when they are idle, and each refusal says
// which cap it met; a map the service cannot read is its own fault, never the mission's; a
// stop answers every upload it stored and stores none it cannot answer; the service torn down
// with connections open touches nothing already gone; a stored text changed after it was
// stored is never handed out.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using testing::FirstReply;
using testing::GetBody;
using testing::HasReply;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::RawReply;
using testing::Replies;
namespace fs = std::filesystem;

using ShareHardeningTest = testing::ServiceTest;

RawReply Upload(int port, const std::string& from, const std::string& mission) {
  RawClient c(port, from);
  c.Send(Post("/submitMissionFile", mission));
  return FirstReply(c);
}

// Waits (briefly) until `done` holds.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = 10s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A check held on the checking thread until the test lets it go (shared with that thread,
// which may outlive the test's body if it fails).
struct Hold {
  std::mutex m;
  std::condition_variable cv;
  bool held = false, release = false;
  void Wait() {
    std::unique_lock lock(m);
    if (held) return;  // only the first upload is held
    held = true;
    cv.notify_all();
    cv.wait_for(lock, 20s, [&] { return release; });
  }
  bool Held() {
    std::unique_lock lock(m);
    return cv.wait_for(lock, 10s, [&] { return held; });
  }
  void Release() {
    {
      std::lock_guard lock(m);
      release = true;
    }
    cv.notify_all();
  }
};

// A chunked upload whose trailer holds one field of a 65,535-byte value, one of a 70,000-byte
// name, or many small fields that together pass the header cap: each is answered 431, nothing
// is stored, and the service answers the next client.
TEST_F(ShareHardeningTest, LongTrailersAreRefusedAndTheServiceGoesOn) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  // Fields that fit the service's read buffer but not, with the header's, the header cap; and
  // 16 MiB of short ones, which it never holds whole.
  std::string manyFields, megabytes;
  for (int i = 0; i < 600; i++) manyFields += "X-Fill-" + std::to_string(i) + ": 0123456789\r\n";
  while (megabytes.size() < 16u * 1024 * 1024) megabytes += "X-Again: 0123456789abcdef\r\n";
  struct Case {
    const char* what;
    const std::string trailer;
  };
  const Case cases[] = {
      {"long value", "X-Long: " + std::string(65535, 'v') + "\r\n"},
      {"long name", std::string(70000, 'N') + ": v\r\n"},
      {"many fields", manyFields},
      {"megabytes of fields", megabytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawClient client(service_->Port());
    ASSERT_TRUE(client.Send(
        "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
        "5\r\n{\"a\":\r\n0\r\n"));
    // (the service may stop reading once it has answered: a short send is no fault)
    client.Send(c.trailer + "\r\n", 10s);
    const RawReply r = FirstReply(client);
    EXPECT_EQ(r.Status, 431) << client.Received().substr(0, 200);
    EXPECT_EQ(r.Body.rfind("Request headers too large", 0), 0u) << r.Body;

    RawClient next(service_->Port(), "127.0.20.1");
    ASSERT_TRUE(next.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
    EXPECT_EQ(FirstReply(next).Status, 404) << "the service did not go on";
  }
  EXPECT_EQ(service_->StoredCount(), 0);
  EXPECT_TRUE(Logged("127.0.0.1 POST /submitMissionFile 431", 4));
  EXPECT_TRUE(LogLines("exception").empty());
}

// Two uploads whose bodies have mostly come hold the budget between them (a declared length
// alone holds nothing): a third, declared or chunked, is refused 503 as its body arrives, while
// a download is still answered; once one is gone, an upload is taken again, and every byte is
// given back at the end.
TEST_F(ShareHardeningTest, BodiesInFlightShareOneMemoryBudget) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxMissionBytes = 600 * 1024;
  s.MemoryBudgetBytes = 900 * 1000;
  s.MemoryPerAddressBytes = 900 * 1000;  // (the shares are tried elsewhere)
  s.MemoryPerNetworkBytes = 900 * 1000;
  s.MemoryForBodiesBytes = 900 * 1000;
  Start(s);
  const std::string head =
      "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: 300000\r\n\r\n";
  // A declared length alone holds nothing; the bytes that came do, up to the length declared.
  auto slowA = std::make_unique<RawClient>(service_->Port(), "127.0.21.1");
  ASSERT_TRUE(slowA->Send(head + "{" + std::string(999, ' ')));
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() >= 1000; }));
  EXPECT_LT(service_->MemoryInUse(), 64 * 1024);
  auto slowB = std::make_unique<RawClient>(service_->Port(), "127.0.21.2");
  ASSERT_TRUE(slowA->Send(std::string(298000, ' ')));
  // (one after the other: a body's text is charged twice over for a moment as it grows)
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() >= 300000; }));
  ASSERT_TRUE(slowB->Send(head + "{" + std::string(298999, ' ')));
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() >= 600000; }));

  RawClient declared(service_->Port(), "127.0.21.3");
  declared.Send(head + std::string(290000, ' '));  // (refused as it arrives: a short send)
  const RawReply busy = FirstReply(declared);
  EXPECT_EQ(busy.Status, 503);
  EXPECT_EQ(busy.Body, "The service is busy: try again in a moment\n");

  RawClient chunked(service_->Port(), "127.0.21.4");
  chunked.Send(
      "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
      "30000\r\n" +
      std::string(0x30000, ' '));
  EXPECT_EQ(FirstReply(chunked).Status, 503);

  RawClient download(service_->Port(), "127.0.21.5");
  ASSERT_TRUE(download.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  EXPECT_EQ(FirstReply(download).Status, 404);
  ASSERT_TRUE(Logged("127.0.21.3 POST /submitMissionFile 503"));
  EXPECT_NE(LogLines("127.0.21.3 POST /submitMissionFile 503")[0].find("memory budget"),
            std::string::npos);

  slowA.reset();
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() < 400000; }));
  EXPECT_EQ(Upload(service_->Port(), "127.0.21.6", MissionText("Within the budget")).Status, 200);
  slowB.reset();
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
}

// Four clients download one large mission at once and read none of it: the budget holds one
// copy, not four, so every one of them is served, and each gets every byte.
TEST_F(ShareHardeningTest, AMissionSentToManyReadersIsHeldOnce) {
  const std::string text(24 * 1024 * 1024, 'm');
  std::string code;
  {
    MissionStore store((dir_ / "missions.db").string());
    ASSERT_TRUE(store.Ok()) << store.Error();
    code = store.Add(text).Code;
  }
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MemoryBudgetBytes = 32 * 1024 * 1024;
  s.MemoryPerAddressBytes = s.MemoryBudgetBytes;  // (a reply counts whole in its reader's share)
  s.RequestDeadline = 60s;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> readers;
  for (int i = 0; i < 4; i++) {
    readers.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0.22." + std::to_string(i + 1)));
    ASSERT_TRUE(readers.back()->Send(Post("/getMissionFile", GetBody(code))));
    // Each reply's head is out before the next is asked for, so that all four are in flight.
    ASSERT_TRUE(Eventually([&] { return readers.back()->Readable(); })) << i;
  }
  EXPECT_LE(service_->MemoryInUse(), static_cast<int64_t>(text.size()));
  for (auto& r : readers) {
    const auto got = Replies(r->Read(30s, [&](const std::string& t) { return HasReply(t); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Status, 200);
    EXPECT_TRUE(got[0].Body == text) << got[0].Body.size() << " bytes";
  }
  readers.clear();
  EXPECT_TRUE(Eventually([&] { return service_->MemoryInUse() == 0; }));
}

// Every connection held: by clients that have said nothing, a new client is refused, told that
// the service is full (not that its own address holds too many), and an address at its own cap
// is told so. Once the holders are idle between requests, a new client is served, and one
// holder is closed to make room.
TEST_F(ShareHardeningTest, HoldersAtTheCapLeaveRoomForAGoodClient) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnections = 12;
  s.MaxConnectionsPerAddress = 4;
  s.IdleTimeout = 30s;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> holders;
  for (int i = 0; i < 12; i++) {
    holders.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0.23." + std::to_string(1 + i / 4)));
    ASSERT_TRUE(holders.back()->Connected());
  }
  // (the caps are counted as the service accepts, a moment after the connections are made)
  std::this_thread::sleep_for(500ms);
  {
    RawClient full(service_->Port(), "127.0.23.9");
    const RawReply r = FirstReply(full);
    EXPECT_EQ(r.Status, 503);
    EXPECT_EQ(r.Body, "The service holds as many connections as it can: try again shortly\n");
  }
  EXPECT_TRUE(Logged("127.0.23.9 refused: the service holds its most connections (12)"));

  // Every holder has its answer and waits, idle, for its next request.
  for (size_t i = 0; i < holders.size(); i++) {
    ASSERT_TRUE(holders[i]->Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
    ASSERT_EQ(FirstReply(*holders[i]).Status, 404) << i;
  }
  const RawReply good = Upload(service_->Port(), "127.0.23.10", MissionText("Room was made"));
  EXPECT_EQ(good.Status, 200) << good.Body;
  EXPECT_TRUE(Logged("closed: idle between requests, to make room for another client"));
  EXPECT_EQ(service_->StoredCount(), 1);
  {
    // An address at its own cap meets that cap first. (The holder closed was the longest
    // idle, one of 127.0.23.1.)
    RawClient fifth(service_->Port(), "127.0.23.3");
    const RawReply r = FirstReply(fifth);
    EXPECT_EQ(r.Status, 503);
    EXPECT_EQ(r.Body, "Too many connections from one address\n");
  }
}

// The service's own maps, unreadable: a good mission is answered 503 and told to come back,
// and the path is only in the log.
TEST_F(ShareHardeningTest, AMapTheServiceCannotReadIsItsOwnFault) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  // The campaign's key file without the theatre it names.
  fs::create_directories(dir_ / "maps");
  fs::copy_file(fs::path(GameLogic::MapFolder) / "CoralSea.json", dir_ / "maps" / "CoralSea.json");
  GameLogic::MapFolder = (dir_ / "maps").string();
  const RawReply r = Upload(service_->Port(), "127.0.24.1", MissionText("Good, but unchecked"));
  EXPECT_EQ(r.Status, 503);
  EXPECT_EQ(r.Body, "The mission could not be checked just now: try again in a moment\n");
  EXPECT_EQ(r.Body.find('/'), std::string::npos);
  ASSERT_TRUE(Logged("127.0.24.1 POST /submitMissionFile 503"));
  EXPECT_NE(LogLines("127.0.24.1 POST /submitMissionFile 503")[0].find("pacific_theatre.json"),
            std::string::npos);
  // A campaign that does not exist is still the mission's fault.
  SaveFileReadResult unknown = SaveFileFromText(MissionText("m"));
  ASSERT_TRUE(unknown.Ok);
  unknown.File.CampaignName = "NoSuchSea";
  EXPECT_EQ(Upload(service_->Port(), "127.0.24.2", SaveFileToText(unknown.File)).Status, 400);
  EXPECT_EQ(service_->StoredCount(), 0);
}

// A stop while one upload is being checked and two wait for the checking thread: the one
// being checked is finished, stored and answered with its code; the two waiting are answered
// 503 and not stored. Nothing is stored that was not answered.
TEST_F(ShareHardeningTest, TheStopAnswersEveryUploadItStored) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.CheckThreads = 1;
  auto hold = std::make_shared<Hold>();
  Start(s, [hold] { hold->Wait(); });
  const std::string mission = MissionText("Stored at the stop");
  RawClient first(service_->Port(), "127.0.25.1");
  ASSERT_TRUE(first.Send(Post("/submitMissionFile", mission)));
  ASSERT_TRUE(hold->Held());
  RawClient second(service_->Port(), "127.0.25.2"), third(service_->Port(), "127.0.25.3");
  ASSERT_TRUE(second.Send(Post("/submitMissionFile", mission)));
  ASSERT_TRUE(third.Send(Post("/submitMissionFile", mission)));
  // All three bodies are in and handed to the checking thread.
  ASSERT_TRUE(Eventually(
      [&] { return service_->MemoryInUse() >= 3 * static_cast<int64_t>(mission.size()); }));
  std::thread stop([this] { service_->Stop(); });
  // Only the upload on the checking thread is being checked; the two queued behind it are not.
  ASSERT_TRUE(Logged("- stopping: 1 uploads being checked are finished"));
  hold->Release();
  const RawReply stored = FirstReply(first);
  const RawReply late2 = FirstReply(second), late3 = FirstReply(third);
  stop.join();
  ASSERT_EQ(stored.Status, 200) << stored.Body;
  const std::string code = stored.Body.substr(stored.Body.size() - 5);
  for (const RawReply* late : {&late2, &late3}) {
    EXPECT_EQ(late->Status, 503);
    EXPECT_EQ(late->Body, "The service is stopping: send the mission again in a moment\n");
  }
  MissionStore store((dir_ / "missions.db").string());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Count(), 1);
  EXPECT_EQ(store.Find(code).Text, mission);
}

// The service torn down at once while a client reads a large reply slowly and an upload's
// check is still running: the connections are dropped with the context, and what they touch
// as they go (the server's table of connections, its counts) is still there. (The sanitizer
// build catches a use of anything destroyed before.)
TEST_F(ShareHardeningTest, TornDownWithConnectionsOpen) {
  std::string code;
  {
    MissionStore store((dir_ / "missions.db").string());
    ASSERT_TRUE(store.Ok()) << store.Error();
    code = store.Add(std::string(24 * 1024 * 1024, 'x')).Code;
  }
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StopTimeout = 200ms;
  auto hold = std::make_shared<Hold>();
  Start(s, [hold] { hold->Wait(); });
  RawClient reader(service_->Port(), "127.0.26.1");
  ASSERT_TRUE(reader.Send(Post("/getMissionFile", GetBody(code))));
  ASSERT_TRUE(Eventually([&] { return reader.Readable(); }));
  RawClient uploader(service_->Port(), "127.0.26.2");
  ASSERT_TRUE(uploader.Send(Post("/submitMissionFile", MissionText("Never stored"))));
  ASSERT_TRUE(hold->Held());
  // The check goes on after the stop's time is up, and its reply finds the context stopped.
  std::thread release([hold] {
    std::this_thread::sleep_for(500ms);
    hold->Release();
  });
  const auto t0 = std::chrono::steady_clock::now();
  service_.reset();
  release.join();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
  MissionStore store((dir_ / "missions.db").string());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Count(), 1);
  EXPECT_TRUE(Logged("none of them is stored"));
}

// Two hundred requests pipelined on one connection are all answered, but the address has only
// its share of log lines written in the interval, and the rest are counted in one line.
TEST_F(ShareHardeningTest, RepeatedLogLinesAreSummarisedPerAddress) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.LogLinesPerAddress = 5;
  s.LogInterval = 60s;  // one interval for the whole test, however slow the machine
  Start(s);
  std::string pipeline;
  for (int i = 0; i < 200; i++) pipeline += Post("/getMissionFile", GetBody("ZZZZZ"));
  RawClient client(service_->Port(), "127.0.28.1");
  ASSERT_TRUE(client.Send(pipeline));
  const auto replies =
      Replies(client.Read(10s, [](const std::string& t) { return Replies(t).size() >= 200; }));
  EXPECT_EQ(replies.size(), 200u);
  RawClient other(service_->Port(), "127.0.28.2");
  ASSERT_TRUE(other.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  EXPECT_EQ(FirstReply(other).Status, 404);
  service_->Stop();  // the interval's count is written at the stop
  EXPECT_EQ(LogLines("127.0.28.1 POST /getMissionFile 404").size(), 5u);
  EXPECT_EQ(LogLines("127.0.28.2 POST /getMissionFile 404").size(), 1u);
  const std::vector<std::string> summary = LogLines("127.0.28.1 and ");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0],
            "127.0.28.1 and 195 more lines like these, not written (at most 5 in 60 s)");
}

// Missions whose text was changed in the file after they were stored (a byte, a NUL, bytes
// added at the end) are answered 500 with the reason logged; the one left alone is served.
TEST_F(ShareHardeningTest, AStoredTextChangedInPlaceIsNeverServed) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const char* names[] = {"Damaged byte", "Damaged zero", "Damaged tail", "Left alone"};
  std::vector<std::string> codes, texts;
  for (const char* name : names) {
    texts.push_back(MissionText(name));
    const RawReply r = Upload(service_->Port(), "127.0.27.1", texts.back());
    ASSERT_EQ(r.Status, 200) << r.Body;
    codes.push_back(r.Body.substr(r.Body.size() - 5));
  }
  service_.reset();  // the store's journal is folded into its file as it closes

  const fs::path path = dir_ / "missions.db";
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const auto& [name, with] :
         {std::pair{"Damaged byte", 'X'}, std::pair{"Damaged zero", '\0'}}) {
      const size_t at = bytes.find(name);
      ASSERT_NE(at, std::string::npos) << name;
      f.seekp(static_cast<std::streamoff>(at + 3));
      f.put(with);
    }
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    const std::string sql =
        "UPDATE missions SET body = body || '  ' WHERE code = '" + codes[2] + "';";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  Start(s);
  for (size_t i = 0; i < codes.size(); i++) {
    SCOPED_TRACE(names[i]);
    RawClient c(service_->Port(), "127.0.27.2");
    ASSERT_TRUE(c.Send(Post("/getMissionFile", GetBody(codes[i]))));
    const RawReply r = FirstReply(c);
    if (i + 1 < codes.size()) {
      EXPECT_EQ(r.Status, 500);
      EXPECT_EQ(r.Body, "The mission could not be read\n");
    } else {
      EXPECT_EQ(r.Status, 200);
      EXPECT_EQ(r.Body, texts[i]);
    }
  }
  ASSERT_TRUE(Logged("127.0.27.2 POST /getMissionFile 500", 3));
  for (const std::string& line : LogLines("POST /getMissionFile 500"))
    EXPECT_NE(line.find("does not match its checksum"), std::string::npos) << line;
}

}  // namespace
}  // namespace ironstrait::share
