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

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "raw_client.h"
#include "share_fixture.h"
#include "share_server.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::AtExit;
using testing::CheckHold;
using testing::Eventually;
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
  // One after the other, each until all it sent is in: a body's text is charged twice over for
  // a moment as it grows, and only the whole of it is charged exactly its declared length.
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() == 300000; }));
  ASSERT_TRUE(slowB->Send(head + "{" + std::string(298999, ' ')));
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() == 600000; }));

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

// Bodies from two addresses, each within its address's share: together they may hold half the
// budget and no more, so that a large download is still served beside them. The second body is
// refused as it passes the bodies' half, and the reply, larger than what is left once bodies
// take more than their half, is sent whole.
TEST_F(ShareHardeningTest, BodiesLeaveHalfTheBudgetToTheReplies) {
  const std::string text(5'000'000, 'r');
  const std::string code = StoreBeforeStart(text);
  ASSERT_FALSE(code.empty());
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MemoryBudgetBytes = 8 * 1024 * 1024;  // bodies: half of it, by default
  s.MemoryPerAddressBytes = s.MemoryBudgetBytes;
  s.MemoryPerNetworkBytes = s.MemoryBudgetBytes;
  s.MinBodyBytesPerSecond = 0;  // the bodies hold still while the test looks
  s.IdleTimeout = testing::kPatience;
  s.RequestDeadline = 2 * testing::kPatience;
  Start(s);
  auto head = [](size_t length) {
    return "POST /submitMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: " +
           std::to_string(length) + "\r\n\r\n";
  };
  RawClient first(service_->Port(), "127.0.29.1");
  ASSERT_TRUE(first.Send(head(1'500'000) + "{" + std::string(1'489'999, ' ')));
  // (all it sent is in: then it is charged exactly its declared length)
  ASSERT_TRUE(Eventually([&] { return service_->MemoryInUse() == 1'500'000; }));
  RawClient second(service_->Port(), "127.0.29.2");
  second.Send(head(3'000'000) + "{" + std::string(2'989'999, ' '), 10s);  // (refused: a short send)
  // Refused, or (were bodies not held to their half) taken whole beside the first.
  ASSERT_TRUE(Eventually(
      [&] { return second.Readable() || service_->MemoryInUse() >= 1'490'000 + 2'990'000; }));
  const RawReply busy = second.Readable() ? FirstReply(second) : RawReply{};
  EXPECT_EQ(busy.Status, 503);
  EXPECT_EQ(busy.Body, "The service is busy: try again in a moment\n");
  EXPECT_NE(second.Received().find("Retry-After: "), std::string::npos);
  EXPECT_LE(service_->MemoryInUse(), s.MemoryBudgetBytes / 2);

  RawClient download(service_->Port(), "127.0.29.3");
  ASSERT_TRUE(download.Send(Post("/getMissionFile", GetBody(code))));
  const RawReply got = FirstReply(download);
  EXPECT_EQ(got.Status, 200) << got.Body;
  EXPECT_TRUE(got.Body == text) << got.Body.size() << " bytes";
}

// Four clients download one large mission at once and read none of it: the budget holds one
// copy, not four, so every one of them is served, and each gets every byte.
TEST_F(ShareHardeningTest, AMissionSentToManyReadersIsHeldOnce) {
  const std::string text(24 * 1024 * 1024, 'm');
  const std::string code = StoreBeforeStart(text);
  ASSERT_FALSE(code.empty());
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MemoryBudgetBytes = 32 * 1024 * 1024;
  // (a reply counts whole in its reader's shares, of its address and of its /24)
  s.MemoryPerAddressBytes = s.MemoryBudgetBytes;
  s.MemoryPerNetworkBytes = s.MemoryBudgetBytes;
  s.RequestDeadline = 60s;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> readers;
  for (int i = 0; i < 4; i++) {
    readers.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0." + std::to_string(22 + i) + ".1"));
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
  // (the caps are counted as the service accepts, in the order the connections were made: the
  // next one is counted after the twelve)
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
  s.StopTimeout = testing::kPatience;  // (what is told here is the order, not the time)
  auto hold = std::make_shared<CheckHold>();
  Start(s, [hold] { hold->Wait(); });
  const AtExit letGoEarly([hold] { hold->Release(); });  // (should the test end early)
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
  std::jthread stop([this] { service_->Stop(); });
  const AtExit letGo([hold] { hold->Release(); });  // (before the stop is joined)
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
// build catches a use of anything destroyed before.) The upload waits its turn on the store
// while the download's work there goes on, however long that takes; its check is let go only
// once the stop has given up waiting for it, so that its reply finds the context stopped.
TEST_F(ShareHardeningTest, TornDownWithConnectionsOpen) {
  const std::string code = StoreBeforeStart(std::string(24 * 1024 * 1024, 'x'));
  ASSERT_FALSE(code.empty());
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StopTimeout = 200ms;
  auto hold = std::make_shared<CheckHold>();
  Start(s, [hold] { hold->Wait(); });
  const AtExit letGo([hold] { hold->Release(); });  // (should the test end early)
  RawClient reader(service_->Port(), "127.0.26.1");
  ASSERT_TRUE(reader.Send(Post("/getMissionFile", GetBody(code))));
  ASSERT_TRUE(Eventually([&] { return reader.Readable(); }));
  RawClient uploader(service_->Port(), "127.0.26.2");
  ASSERT_TRUE(uploader.Send(Post("/submitMissionFile", MissionText("Never stored"))));
  ASSERT_TRUE(hold->Held()) << uploader.Read(0ms);
  std::jthread release([this, hold] {
    Logged("none of them is stored");
    hold->Release();
  });
  service_.reset();
  release.join();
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

// The count of an address's lines not written in an interval is written once the interval is
// over, while the service serves on: not only at its stop, nor only when that address is heard
// from again.
TEST_F(ShareHardeningTest, TheCountOfLinesNotWrittenComesWhenTheIntervalEnds) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.LogLinesPerAddress = 2;
  s.LogInterval = 1s;
  Start(s);
  std::string pipeline;
  for (int i = 0; i < 10; i++) pipeline += Post("/getMissionFile", GetBody("ZZZZZ"));
  RawClient client(service_->Port(), "127.0.28.3");
  ASSERT_TRUE(client.Send(pipeline));
  EXPECT_EQ(Replies(client.Read(testing::kPatience,
                                [](const std::string& t) { return Replies(t).size() >= 10; }))
                .size(),
            10u);
  ASSERT_TRUE(Logged("127.0.28.3 and "));
  // Every line is written or counted.
  size_t counted = 0;
  for (const std::string& line : LogLines("127.0.28.3 and "))
    counted += static_cast<size_t>(std::stoi(line.substr(std::string("127.0.28.3 and ").size())));
  EXPECT_TRUE(Eventually(
      [&] { return LogLines("127.0.28.3 POST /getMissionFile 404").size() + counted == 10; }));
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

// The lines of the connections, as they write them through the server's log: the hosts of one
// IPv6 /64 share their address's lines, and the /64s of one /48 the network's, each line not
// written counted under its /64, and another network has lines of its own. (The lines are
// written here as connections from those addresses would write them: this machine has one IPv6
// loopback address.)
TEST_F(ShareHardeningTest, LogLinesAreSummarisedByTheSixtyFourAndTheFortyEight) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.LogLinesPerAddress = 3;
  s.LogLinesPerNetwork = 5;
  s.LogInterval = 600s;  // one interval for the whole test
  Start(s);
  {
    ShareService::Server connections(*service_, 1, 1);
    for (int host = 1; host <= 10; host++)
      connections.Log("2001:db8:1:1::" + std::to_string(host) + " POST /getMissionFile 404");
    for (int net = 2; net <= 11; net++)
      connections.Log("2001:db8:1:" + std::to_string(net) + "::1 POST /getMissionFile 404");
    connections.Log("2001:db8:2:1::1 POST /getMissionFile 404");
  }
  service_->Stop();  // the interval's counts are written at the stop
  EXPECT_EQ(LogLines("2001:db8:1:1::").size() - LogLines("2001:db8:1:1::/64 and").size(), 3u);
  EXPECT_EQ(LogLines("POST /getMissionFile 404").size(), 5u + 1u);
  EXPECT_EQ(LogLines("2001:db8:2:1::1 POST").size(), 1u);
  const std::vector<std::string> first = LogLines("2001:db8:1:1::/64 and ");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0],
            "2001:db8:1:1::/64 and 7 more lines like these, not written (at most 3 in 600 s)");
  // The /64s past the network's five lines: one line each, counted under each.
  EXPECT_EQ(LogLines(" and 1 more line like these").size(), 8u);
  EXPECT_TRUE(LogLines("/48 and").empty());
}

// The store's file moved away while an upload is being committed, after the look the store takes
// before it writes: the mission went into a file that will not be there at the next start, so
// the upload is not acknowledged (503, the reason logged), and the one acknowledged before is
// kept. The move is made by hooks on each connection the process opens, at the commit of the
// first transaction that stores a mission once the test has armed them.
struct MoveAtCommit {
  std::string from, to;
  std::atomic<bool> armed{false};
  std::atomic<bool> storing{false};  // the transaction under way has stored a mission
  std::atomic<int> moved{0};
};
std::atomic<MoveAtCommit*> moveAtCommit{nullptr};  // (the hooks run on the store's worker)

void NoteStoring(void*, int op, const char*, const char* table, sqlite3_int64) {
  if (MoveAtCommit* m = moveAtCommit.load(); m && op == SQLITE_INSERT && table == "missions"sv)
    m->storing = true;
}

int MoveOnCommit(void*) {
  MoveAtCommit* m = moveAtCommit.load();
  if (m && m->storing.exchange(false) && m->armed.exchange(false)) {
    std::error_code ec;
    fs::rename(m->from, m->to, ec);
    if (!ec) m->moved++;
  }
  return 0;  // the commit goes on
}

void ForgetStoring(void*) {
  if (MoveAtCommit* m = moveAtCommit.load()) m->storing = false;
}

int HookEachConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_update_hook(db, NoteStoring, nullptr);
  sqlite3_commit_hook(db, MoveOnCommit, nullptr);
  sqlite3_rollback_hook(db, ForgetStoring, nullptr);
  return SQLITE_OK;
}

TEST_F(ShareHardeningTest, AStoreMovedDuringACommitAcknowledgesNothing) {
  MoveAtCommit move;
  move.from = (dir_ / "missions.db").string();
  move.to = (dir_ / "elsewhere.db").string();
  moveAtCommit = &move;
  const auto hook = reinterpret_cast<void (*)()>(HookEachConnection);
  ASSERT_EQ(sqlite3_auto_extension(hook), SQLITE_OK);
  const AtExit unhook([this, hook] {
    service_.reset();
    sqlite3_cancel_auto_extension(hook);
    moveAtCommit = nullptr;
  });
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const std::string kept = MissionText("Acknowledged before");
  const RawReply before = Upload(service_->Port(), "127.0.60.1", kept);
  ASSERT_EQ(before.Status, 200) << before.Body;
  const std::string code = before.Body.substr(before.Body.size() - 5);

  move.armed = true;
  const RawReply during = Upload(service_->Port(), "127.0.60.1", MissionText("Moved under it"));
  EXPECT_EQ(move.moved, 1) << "the upload's commit did not come";
  ASSERT_EQ(during.Status, 503) << during.Body;
  EXPECT_EQ(during.Body, "The mission store is not available: no mission is taken for now\n");
  ASSERT_TRUE(Logged("127.0.60.1 POST /submitMissionFile 503"));
  EXPECT_NE(LogLines("127.0.60.1 POST /submitMissionFile 503")[0].find("is gone from its path"),
            std::string::npos)
      << LogLines("127.0.60.1 POST /submitMissionFile 503")[0];

  // Put back and started again: the mission acknowledged before is there.
  service_.reset();
  fs::rename(move.to, move.from);
  Start(s);
  RawClient again(service_->Port(), "127.0.60.2");
  ASSERT_TRUE(again.Send(Post("/getMissionFile", GetBody(code))));
  const RawReply got = FirstReply(again);
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, kept);
}

// A download that meets the missions' table locked by another connection of the process (a
// shared cache: the lock is met at once, never waited out) is answered busy, with Retry-After:
// never as a mission with no text, nor as a code never given. Once the lock is gone, the same
// download is served.
TEST_F(ShareHardeningTest, ALookupThatFindsTheStoreBusyIsAnsweredBusy) {
  const std::string text = MissionText("Locked away a moment");
  const std::string code = StoreBeforeStart(text);
  ASSERT_FALSE(code.empty());
  sqlite3_enable_shared_cache(1);
  sqlite3* other = nullptr;
  const AtExit unshare([&] {
    service_.reset();
    sqlite3_close(other);
    sqlite3_enable_shared_cache(0);
  });
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  ASSERT_EQ(sqlite3_open_v2((dir_ / "missions.db").string().c_str(), &other, SQLITE_OPEN_READWRITE,
                            nullptr),
            SQLITE_OK);
  sqlite3_enable_shared_cache(0);  // (the service's connections and this one share it)
  ASSERT_EQ(sqlite3_exec(other,
                         "BEGIN IMMEDIATE; UPDATE missions SET created = created WHERE code = "
                         "'ZZZZZ';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  {
    RawClient c(service_->Port(), "127.0.61.1");
    ASSERT_TRUE(c.Send(Post("/getMissionFile", GetBody(code))));
    const RawReply busy = FirstReply(c);
    EXPECT_EQ(busy.Status, 503) << busy.Body;
    EXPECT_EQ(busy.Body, "The service is busy: try again in a moment\n");
    EXPECT_NE(c.Received().find("Retry-After: "), std::string::npos);
  }
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
  RawClient c(service_->Port(), "127.0.61.2");
  ASSERT_TRUE(c.Send(Post("/getMissionFile", GetBody(code))));
  const RawReply got = FirstReply(c);
  EXPECT_EQ(got.Status, 200);
  EXPECT_EQ(got.Body, text);
}

}  // namespace
}  // namespace ironstrait::share
