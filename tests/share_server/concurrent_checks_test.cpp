// Checks of shared missions run on many threads at once, as the service's check pool runs them:
// every check gives the verdict it gives alone, and a service just started takes a burst of
// good uploads from many addresses, answers each 200 and goes on serving. The missions are of
// two campaigns on two theatre files, so the theatre the checks share is replaced again and
// again while other checks read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "raw_client.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

namespace fs = std::filesystem;
using testing::GetBody;
using testing::Post;
using testing::RawClient;
using testing::Replies;

// The game's maps, plus a second theatre (the same places, its text one line longer) and a
// campaign "KhalkinGolB" on it: the game's own map folder with a theatre a check of the one
// campaign and a check of the other cannot share.
fs::path TwoTheatreMaps(const fs::path& dir) {
  const fs::path maps = dir / "maps";
  fs::create_directories(maps);
  for (const auto& entry : fs::directory_iterator(GameLogic::MapFolder))
    fs::copy_file(entry.path(), maps / entry.path().filename());
  const std::optional<std::string> theatre =
      Files::ReadAllText((maps / "pacific_theatre.json").string());
  const std::optional<std::string> key = Files::ReadAllText((maps / "KhalkinGol.json").string());
  EXPECT_TRUE(theatre && key);
  if (!theatre || !key) return maps;
  EXPECT_TRUE(Files::WriteAllText((maps / "pacific_theatre_b.json").string(), *theatre + "\n"));
  Json campaign = ParseJson(*key).Value;
  campaign["key"] = "KhalkinGolB";
  campaign["theatre"] = "pacific_theatre_b.json";
  EXPECT_TRUE(Files::WriteAllText((maps / "KhalkinGolB.json").string(), DumpJson(campaign)));
  return maps;
}

// A mission of the Khalkin Gol campaign as the game saves it, with every place and unit, and
// the same mission set on the second theatre's campaign.
struct Missions {
  std::string onFirst, onSecond;
};
Missions KhalkinGolMissions() {
  ResetAllStatics();
  GameSession g;
  EXPECT_TRUE(g.StartCampaign("KhalkinGol").Ok);
  SaveFile f = BuildSaveFile(g.game, Date::Make(2026, 1, 1));
  f.CustomMission = true;
  f.CustomMissionName = "Nomonhan";
  Missions m;
  m.onFirst = SaveFileToText(f);
  f.CampaignName = "KhalkinGolB";
  m.onSecond = SaveFileToText(f);
  return m;
}

class ConcurrentChecks : public testing::ServiceTest {
 protected:
  void SetUp() override {
    testing::ServiceTest::SetUp();
    missions_ = KhalkinGolMissions();
    GameLogic::ResetStatics();
    GameLogic::MapFolder = TwoTheatreMaps(dir_).string();
  }
  void TearDown() override {
    testing::ServiceTest::TearDown();
    ResetAllStatics();
  }
  Missions missions_;
};

TEST_F(ConcurrentChecks, ManyThreadsGiveTheVerdictOfOne) {
  SaveFileReadResult read = SaveFileFromText(missions_.onFirst);
  ASSERT_TRUE(read.Ok);
  SaveFile strayUnit = read.File;
  ASSERT_FALSE(strayUnit.Divisions.empty());
  strayUnit.Divisions[0].LocationIndex = 100000;
  SaveFile savedGame = read.File;
  savedGame.CustomMission = false;
  SaveFile unknownCampaign = read.File;
  unknownCampaign.CampaignName = "NoSuchSea";
  const std::vector<std::string> texts = {
      missions_.onFirst,
      missions_.onSecond,
      SaveFileToText(strayUnit),
      SaveFileToText(savedGame),
      SaveFileToText(unknownCampaign),
      "{\"CustomMission\": true",
  };
  // Each text's verdict when it is checked alone.
  std::vector<LoadResult> alone;
  for (const std::string& t : texts) alone.push_back(CheckSharedMission(t));
  ASSERT_TRUE(alone[0].Ok) << alone[0].Error;
  ASSERT_TRUE(alone[1].Ok) << alone[1].Error;
  for (size_t i = 2; i < texts.size(); i++) EXPECT_FALSE(alone[i].Ok) << i;

  constexpr int kThreads = 12, kRounds = 4;
  std::vector<std::vector<LoadResult>> seen(kThreads);
  std::latch start(kThreads);
  std::vector<std::jthread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Each thread starts at its own text, so that every text is under check at once.
      for (size_t k = 0; k < kRounds * texts.size(); k++)
        seen[static_cast<size_t>(t)].push_back(
            CheckSharedMission(texts[(k + static_cast<size_t>(t)) % texts.size()]));
    });
  for (std::jthread& th : threads) th.join();
  for (int t = 0; t < kThreads; t++)
    for (size_t k = 0; k < seen[static_cast<size_t>(t)].size(); k++) {
      const size_t i = (k + static_cast<size_t>(t)) % texts.size();
      const LoadResult& r = seen[static_cast<size_t>(t)][k];
      SCOPED_TRACE("thread " + std::to_string(t) + ", text " + std::to_string(i));
      EXPECT_EQ(r.Ok, alone[i].Ok);
      EXPECT_EQ(r.Error, alone[i].Error);
    }
}

// 24 good uploads from 8 addresses at once on a service just started, on fresh services again
// and again: each answered 200 with its own code, all stored, and the service serves on.
TEST_F(ConcurrentChecks, FreshServiceTakesABurstOfGoodUploads) {
  constexpr int kServices = 5, kAddresses = 8, kUploads = 24;
  for (int round = 0; round < kServices; round++) {
    SCOPED_TRACE("service " + std::to_string(round));
    service_.reset();
    ServiceSettings s;
    s.StorePath = ":memory:";
    ShareService& service = Start(s);
    const int port = service.Port();
    std::vector<std::string> texts(kUploads);
    std::vector<std::string> received(kUploads);
    std::latch start(kUploads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kUploads; i++) {
      texts[static_cast<size_t>(i)] = i % 2 ? missions_.onSecond : missions_.onFirst;
      threads.emplace_back([&, i] {
        RawClient client(port, "127.0.5." + std::to_string(1 + i % kAddresses));
        start.arrive_and_wait();
        if (!client.Connected()) return;
        const size_t want = static_cast<size_t>(i);
        if (!client.Send(Post("/submitMissionFile", texts[want], "Connection: close\r\n"))) return;
        received[want] = client.Read(std::chrono::seconds(60),
                                     [](const std::string& got) { return !Replies(got).empty(); });
      });
    }
    for (std::jthread& th : threads) th.join();
    std::vector<std::string> codes;
    for (int i = 0; i < kUploads; i++) {
      SCOPED_TRACE("upload " + std::to_string(i));
      const std::vector<testing::RawReply> r = Replies(received[static_cast<size_t>(i)]);
      ASSERT_EQ(r.size(), 1u) << received[static_cast<size_t>(i)];
      EXPECT_EQ(r[0].Status, 200) << r[0].Body;
      ASSERT_GE(r[0].Body.size(), 5u);
      codes.push_back(r[0].Body.substr(r[0].Body.size() - 5));
    }
    EXPECT_EQ(service.StoredCount(), kUploads);
    // Still serving: the last mission comes back as it was sent.
    httplib::Client c = Client();
    const auto down = c.Post("/getMissionFile", GetBody(codes.back()), "application/json");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 200);
    EXPECT_EQ(down->body, texts.back());
  }
}

}  // namespace
}  // namespace ironstrait::share
