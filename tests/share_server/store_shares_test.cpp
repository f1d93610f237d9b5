// The store against a crowd that keeps every quota: what it keeps of a mission is what the game
// reads (padding, blanks and keys the game ignores are not kept, and what is kept reads back
// as the same record; a newer version's mission is kept as sent); each network holds a share, the
// network of an IPv4 address being its /24 and of an IPv6 one its /48; and a store filled by many
// addresses sending padded missions still stores an honest upload, the crowd making way for it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/save_file.h"
#include "mission_store.h"
#include "platform/json.h"
#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using testing::GetBody;
using testing::MissionText;
using testing::Post;
namespace fs = std::filesystem;

TEST(StoreNetwork, IsTheSlash24OrTheSlash48) {
  struct Case {
    const char* client;
    const char* network;
  };
  const Case cases[] = {
      {"192.0.2.7", "192.0.2.0/24"},
      {"192.0.2.255", "192.0.2.0/24"},
      {"::ffff:198.51.100.9", "198.51.100.0/24"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1::/48"},
      {"2001:db8:1:2::/64", "2001:db8:1::/48"},
      {"2001:db8:ffff:ff00::/64", "2001:db8:ffff::/48"},
      {"local", ""},
      {"", ""},
      {"1.2.3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.client);
    EXPECT_EQ(StoreNetwork(c.client), c.network);
  }
}

std::string WithKey(const std::string& mission, const char* key, const Json& value) {
  Json j = ParseJson(mission).Value;
  j[key] = value;
  return DumpJson(j);
}

class StoreSharesTest : public testing::ServiceTest {
 protected:
  testing::RawReply Send(const std::string& from, const std::string& request) {
    return testing::Exchange(service_->Port(), from, request);
  }
};
// What is kept of a mission that passed the game's check reads back as the record the check
// read; the text is the game's own writing unless the text sent was shorter.
TEST_F(StoreSharesTest, KeptMissionTextIsWhatTheGameReads) {
  const std::string mission = MissionText("Kept");
  std::string compact = mission;  // a record with the keys at their defaults left out
  {
    Json j = ParseJson(mission).Value;
    Json small = Json::object();
    for (const char* key :
         {"CustomMission", "CustomMissionName", "CampaignName", "Date", "Locations"})
      small[key] = j[key];
    compact = DumpJson(small);
  }
  struct Case {
    const char* what;
    std::string sent;
    bool rewritten;
  };
  const Case cases[] = {
      {"as the game writes it", mission, false},
      {"padded by a key the game ignores", WithKey(mission, "Padding", std::string(20000, 'x')),
       true},
      {"padded by an array of empty strings",
       WithKey(mission, "Padding", Json(std::vector<std::string>(5000, ""))), true},
      {"padded by blanks", mission + std::string(10000, ' '), true},
      {"shorter than the game would write it", compact, false},
      {"from a newer version, with keys it alone reads",
       WithKey(WithKey(mission, "Version", SaveFile::VERSION + 1), "NewerVersionOnly",
               std::string(5000, 'n')),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFile read;
    ASSERT_TRUE(CheckSharedMission(c.sent, &read).Ok);
    const std::string kept = KeptMissionText(c.sent, read);
    EXPECT_EQ(kept, c.rewritten ? mission : c.sent);
    SaveFile again;
    ASSERT_TRUE(CheckSharedMission(kept, &again).Ok);
    EXPECT_EQ(SaveFileToText(again), SaveFileToText(read));
  }
}

// A mission from a newer version of the game is served as it was sent, the keys only that
// version reads with it, and its sender's share holds what is kept.
TEST_F(StoreSharesTest, AMissionFromANewerVersionIsKeptAsSent) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const std::string sent = WithKey(WithKey(MissionText("Newer"), "Version", SaveFile::VERSION + 1),
                                   "NewerVersionOnly", Json::object({{"Weather", "monsoon"}}));
  const testing::RawReply up = Send("127.21.0.1", Post("/submitMissionFile", sent));
  ASSERT_EQ(up.Status, 200) << up.Body;
  const std::string code = up.Body.substr(up.Body.size() - 5);
  const testing::RawReply down = Send("127.0.0.9", Post("/getMissionFile", GetBody(code)));
  EXPECT_EQ(down.Status, 200);
  EXPECT_EQ(down.Body, sent);
  service_.reset();
  MissionStore store((dir_ / "missions.db").string());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.HeldBy(MissionStore::Holder::Address, "127.21.0.1"),
            static_cast<int64_t>(sent.size()));
  EXPECT_EQ(store.HeldBy(MissionStore::Holder::Network, "127.21.0.0/24"),
            static_cast<int64_t>(sent.size()));
}

// A pinned store: every mission in it was downloaded by other networks since it was shared. The
// honest mission acknowledged next is never pushed out by the uploads after it (they are answered
// 507), and is still served to the friend it was meant for.
TEST_F(StoreSharesTest, APinnedStoreKeepsTheMissionItJustAcknowledged) {
  const std::string mission = MissionText("Pinned");
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxStoreBytes = 4 * static_cast<int64_t>(mission.size());
  Start(s);
  std::vector<std::string> codes;
  for (int n = 1; n <= 3; n++) {
    const testing::RawReply up =
        Send("127.22." + std::to_string(n) + ".1", Post("/submitMissionFile", mission));
    ASSERT_EQ(up.Status, 200) << up.Body;
    codes.push_back(up.Body.substr(up.Body.size() - 5));
  }
  // Each downloaded from the other networks, and the times written.
  for (size_t i = 0; i < codes.size(); i++)
    for (int n = 1; n <= 3; n++) {
      if (static_cast<size_t>(n) == i + 1) continue;
      const std::string from = "127.22." + std::to_string(n) + ".2";
      ASSERT_EQ(Send(from, Post("/getMissionFile", GetBody(codes[i]))).Status, 200);
    }
  const std::string path = (dir_ / "missions.db").string();
  ASSERT_TRUE(testing::Eventually([&] { return testing::DownloadsWritten(path) >= 3; }));
  ASSERT_EQ(testing::DownloadsWritten(path), 3);

  const testing::RawReply honest = Send("127.23.0.1", Post("/submitMissionFile", mission));
  ASSERT_EQ(honest.Status, 200) << honest.Body;
  const std::string code = honest.Body.substr(honest.Body.size() - 5);
  for (int n = 1; n <= 3; n++) {
    const testing::RawReply next =
        Send("127.24." + std::to_string(n) + ".1", Post("/submitMissionFile", mission));
    EXPECT_EQ(next.Status, 507) << next.Body;
  }
  const testing::RawReply friendGets = Send("127.25.0.1", Post("/getMissionFile", GetBody(code)));
  EXPECT_EQ(friendGets.Status, 200);
  EXPECT_EQ(friendGets.Body, mission);
  EXPECT_EQ(service_->StoredCount(), 4);
}

// A crowd of two /24s of four addresses fills the whole store within every share, all of it
// kept for the week: an honest upload from another network still finds room (the crowd, above
// its fair part, gives it) and is served, and the crowd's own next upload is answered 507.
TEST_F(StoreSharesTest, AStoreFilledByACrowdThisWeekStillTakesAnHonestUpload) {
  const std::string mission = MissionText("Crowd");
  const auto size = static_cast<int64_t>(mission.size());
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StoreBytesPerAddress = size + size / 2;
  s.StoreBytesPerNetwork = 4 * size + size / 2;
  s.MaxStoreBytes = 8 * size + size / 2;
  Start(s);
  for (int network = 1; network <= 2; network++)
    for (int address = 1; address <= 4; address++) {
      const std::string from = "127.27." + std::to_string(network) + "." + std::to_string(address);
      ASSERT_EQ(Send(from, Post("/submitMissionFile", mission)).Status, 200) << from;
    }
  const std::string honest = MissionText("Honest");
  const testing::RawReply up = Send("127.28.0.1", Post("/submitMissionFile", honest));
  ASSERT_EQ(up.Status, 200) << up.Body;
  const testing::RawReply down =
      Send("127.0.0.9", Post("/getMissionFile", GetBody(up.Body.substr(up.Body.size() - 5))));
  EXPECT_EQ(down.Status, 200);
  EXPECT_EQ(down.Body, honest);
  const testing::RawReply crowd = Send("127.27.1.5", Post("/submitMissionFile", mission));
  EXPECT_EQ(crowd.Status, 507) << crowd.Body;
  EXPECT_EQ(service_->StoredCount(), 8);
}

// A 507 for a full share says whose share it is: the address's own, or its network's.
TEST_F(StoreSharesTest, AFullShareSaysWhoseItIs) {
  const std::string mission = MissionText("Share");
  const auto size = static_cast<int64_t>(mission.size());
  struct Case {
    const char* what;
    bool address;  // the address's share is the one that fills
    const char* body;
  };
  const Case cases[] = {
      {"the address's", true,
       "The mission store is full: your address's share holds only missions shared or "
       "downloaded lately\n"},
      {"the network's", false,
       "The mission store is full: your network's share holds only missions shared or "
       "downloaded lately\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service_.reset();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ServiceSettings s;
    s.RequestsPerMinute = 0;
    s.StoreBytesPerAddress = c.address ? size : 0;
    s.StoreBytesPerNetwork = c.address ? 0 : size;
    Start(s);
    ASSERT_EQ(Send("127.26.0.1", Post("/submitMissionFile", mission)).Status, 200);
    // (the same address; in the network's case another address of it, past its fair part)
    const testing::RawReply full =
        Send(c.address ? "127.26.0.1" : "127.26.0.2", Post("/submitMissionFile", mission));
    EXPECT_EQ(full.Status, 507);
    EXPECT_EQ(full.Body, c.body);
  }
}

// Three /24s of four addresses, each address sending three padded missions, within every quota:
// each address, each network and the whole store hold at most their share, the crowd's oldest
// make way, and an honest upload from elsewhere is stored and served whole.
TEST_F(StoreSharesTest, ACrowdWithinTheQuotasLeavesRoomForAnHonestUpload) {
  const std::string mission = MissionText("Crowd");
  const auto kept = static_cast<int64_t>(mission.size());
  // (as large as the store takes before it is checked: its sender's whole share, three times)
  const std::string padded =
      WithKey(mission, "Padding", std::string(static_cast<size_t>(3 * kept), 'p'));
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.StoreBytesPerAddress = 2 * kept + kept / 2;
  s.StoreBytesPerNetwork = 4 * kept + kept / 2;
  s.MaxStoreBytes = 8 * kept + kept / 2;
  s.KeepStoredSeconds = 0;  // (the crowd's own missions may make way at once)
  Start(s);
  std::string last;
  for (int round = 0; round < 3; round++)
    for (int network = 1; network <= 3; network++)
      for (int address = 1; address <= 4; address++) {
        const std::string from =
            "127.20." + std::to_string(network) + "." + std::to_string(address);
        const testing::RawReply r = Send(from, Post("/submitMissionFile", padded));
        ASSERT_EQ(r.Status, 200) << from << " round " << round << ": " << r.Body;
        last = r.Body.substr(r.Body.size() - 5);
      }
  EXPECT_EQ(service_->StoredCount(), 8);
  // What was kept of a padded mission is the mission the game reads, without the padding.
  const testing::RawReply crowd = Send("127.0.0.9", Post("/getMissionFile", GetBody(last)));
  EXPECT_EQ(crowd.Status, 200);
  EXPECT_EQ(crowd.Body, mission);

  const std::string honest = MissionText("Honest");
  const testing::RawReply up = Send("127.30.0.1", Post("/submitMissionFile", honest));
  ASSERT_EQ(up.Status, 200) << up.Body;
  const testing::RawReply down =
      Send("127.0.0.9", Post("/getMissionFile", GetBody(up.Body.substr(up.Body.size() - 5))));
  EXPECT_EQ(down.Status, 200);
  EXPECT_EQ(down.Body, honest);
  EXPECT_EQ(service_->StoredCount(), 8);
}

}  // namespace
}  // namespace ironstrait::share
