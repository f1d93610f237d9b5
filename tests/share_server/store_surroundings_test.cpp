// The service with its store disturbed from outside while it serves: the store's file deleted,
// moved away, replaced or cut short in place, its write-ahead log deleted or moved away, or its
// shared-memory index cut short, replaced or made read-only.
// No upload is acknowledged into a store that will not be there at the next start: each is
// answered 503 with the reason in the log, the service goes on serving, and what it
// acknowledged before is still there when it starts again. What is found is found while no
// upload comes too: a deleted log's missions are copied into the store at once, so that a kill
// of the idle service loses none of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "mission_store.h"
#include "raw_client.h"
#include "server_process.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using testing::GetBody;
using testing::MissionText;
using testing::Post;
namespace fs = std::filesystem;

class StoreSurroundingsTest : public testing::ServiceTest {
 protected:
  testing::RawReply Send(const std::string& request) {
    return testing::Exchange(service_->Port(), "127.0.0.1", request);
  }
  std::string Upload(const std::string& mission) {
    const testing::RawReply r = Send(Post("/submitMissionFile", mission));
    return r.Status == 200 ? r.Body.substr(r.Body.size() - 5) : "";
  }
};

TEST_F(StoreSurroundingsTest, NoUploadIsAcknowledgedIntoAStoreThatWillNotBeThere) {
  enum class Change {
    Deleted,
    Moved,
    Replaced,
    LogDeleted,
    LogMoved,
    IndexCutShort,
    IndexReplaced,
    IndexReadOnly
  };
  struct Case {
    Change change;
    const char* reason;  // what the 503's log line says
  };
  const Case cases[] = {
      {Change::Deleted, "is gone from its path"},
      {Change::Moved, "is gone from its path"},
      {Change::Replaced, "is no longer the mission store"},
      {Change::LogDeleted, "write-ahead log"},
      {Change::LogMoved, "write-ahead log"},
      {Change::IndexCutShort, "was cut short"},
      {Change::IndexReplaced, "was replaced"},
      {Change::IndexReadOnly, "cannot be written"},
  };
  const std::string mission = MissionText("Kept");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ServiceSettings s;
    s.RequestsPerMinute = 0;
    StartAfresh(s);
    const std::string store = (dir_ / "missions.db").string();
    const std::string index = store + "-shm";
    const std::string code = Upload(mission);
    ASSERT_FALSE(code.empty());
    switch (c.change) {
      case Change::Deleted:
        fs::remove(store);
        break;
      case Change::Moved:
        fs::rename(store, dir_ / "elsewhere.db");
        break;
      case Change::Replaced:
        fs::rename(store, dir_ / "elsewhere.db");
        std::ofstream(store) << "";
        break;
      case Change::LogDeleted:
        fs::remove(store + "-wal");
        break;
      case Change::LogMoved:
        fs::rename(store + "-wal", dir_ / "elsewhere.db-wal");
        break;
      case Change::IndexCutShort:
        fs::resize_file(index, 0);
        break;
      case Change::IndexReplaced:
        fs::rename(index, dir_ / "old-shm");
        fs::copy_file(dir_ / "old-shm", index);
        break;
      case Change::IndexReadOnly:
        fs::permissions(index, fs::perms::owner_read);
        break;
    }
    // (a few: none of them is acknowledged)
    for (int i = 0; i < 3; i++) {
      const testing::RawReply refused = Send(Post("/submitMissionFile", mission));
      EXPECT_EQ(refused.Status, 503);
      EXPECT_EQ(refused.Body, "The mission store is not available: no mission is taken for now\n");
    }
    ASSERT_TRUE(Logged("POST /submitMissionFile 503"));
    EXPECT_NE(LogLines("POST /submitMissionFile 503")[0].find(c.reason), std::string::npos)
        << LogLines("POST /submitMissionFile 503")[0];
    // The service goes on: a download is answered, from the store it opened or, when its index
    // cannot be trusted, as a failure of the service's own.
    const testing::RawReply down = Send(Post("/getMissionFile", GetBody(code)));
    if (c.change == Change::IndexCutShort || c.change == Change::IndexReplaced ||
        c.change == Change::IndexReadOnly) {
      EXPECT_EQ(down.Status, 500);
    } else {
      EXPECT_EQ(down.Status, 200);
      EXPECT_EQ(down.Body, mission);
    }
    service_->Stop();
    service_.reset();

    // Started again on what is at the path, or on the moved store put back: what was
    // acknowledged is there.
    if (c.change == Change::Moved || c.change == Change::Replaced)
      fs::rename(dir_ / "elsewhere.db", store);
    std::error_code ignored;  // (the last connection to close may have removed the index)
    if (c.change == Change::IndexReadOnly) fs::permissions(index, fs::perms::owner_all, ignored);
    Start(s);
    const testing::RawReply again = Send(Post("/getMissionFile", GetBody(code)));
    EXPECT_EQ(again.Status, c.change == Change::Deleted ? 404 : 200);
    EXPECT_EQ(service_->StoredCount(), c.change == Change::Deleted ? 0 : 1);
  }
}

// The store's file cut short where it lies (to nothing, or to half) while the service is idle:
// the cut is logged without an upload to find it, and every upload after it is answered 503
// with the reason, none acknowledged.
TEST_F(StoreSurroundingsTest, AStoreCutShortInPlaceIsNoticedAndTakesNothing) {
  using namespace std::chrono_literals;
  const std::string mission = MissionText("Kept");
  for (const bool toNothing : {true, false}) {
    SCOPED_TRACE(toNothing ? "to nothing" : "to half");
    ServiceSettings s;
    s.RequestsPerMinute = 0;
    s.StoreCheckEvery = 50ms;
    StartAfresh(s);
    const std::string store = (dir_ / "missions.db").string();
    ASSERT_FALSE(Upload(mission).empty());
    // The log copied into the file by the idle service, and the file as it then looked at it
    // (a few of its looks later).
    ASSERT_TRUE(testing::Eventually([&] { return fs::file_size(store) > 0; }));
    std::this_thread::sleep_for(10 * s.StoreCheckEvery);
    const auto size = fs::file_size(store);
    fs::resize_file(store, toNothing ? 0 : size / 2);
    ASSERT_TRUE(Logged("was cut short in place")) << "the watch did not see it";
    EXPECT_NE(LogLines("was cut short in place")[0].find("uploads are answered 503"),
              std::string::npos);
    for (int i = 0; i < 3; i++) {
      const testing::RawReply refused = Send(Post("/submitMissionFile", mission));
      EXPECT_EQ(refused.Status, 503);
      EXPECT_EQ(refused.Body, "The mission store is not available: no mission is taken for now\n");
    }
    ASSERT_TRUE(Logged("POST /submitMissionFile 503", 3));
    for (const std::string& line : LogLines("POST /submitMissionFile 503"))
      EXPECT_NE(line.find("was cut short in place"), std::string::npos) << line;
    service_->Stop();
  }
}

// The write-ahead log deleted while the service is idle (it serves downloads only), then the
// service killed: what the log held was copied into the store when the watch found it gone, and
// every mission acknowledged before is there at the next start.
TEST_F(StoreSurroundingsTest, ADeletedLogIsKeptWithoutAnUploadAndAKillLosesNothing) {
  const std::string store = (dir_ / "missions.db").string();
  std::vector<std::string> codes;
  {
    testing::ServerProcess server({"--store", store, "--requests-per-minute", "0"}, {});
    ASSERT_GT(server.Port(), 0) << server.Log();
    for (int i = 0; i < 3; i++) {
      const testing::RawReply up =
          testing::Exchange(server.Port(), "127.0.0.1",
                            Post("/submitMissionFile", MissionText("Kept " + std::to_string(i))));
      ASSERT_EQ(up.Status, 200) << up.Body;
      codes.push_back(up.Body.substr(up.Body.size() - 5));
    }
    ASSERT_TRUE(server.Logged("POST /submitMissionFile 200"));
    fs::remove(store + "-wal");
    EXPECT_TRUE(server.Logged("copied into the store's file")) << server.Log();
    // A download meanwhile is still served.
    EXPECT_EQ(
        testing::Exchange(server.Port(), "127.0.0.2", Post("/getMissionFile", GetBody(codes[0])))
            .Status,
        200);
    ::kill(server.Pid(), SIGKILL);
    ASSERT_TRUE(testing::Eventually([&] { return !server.Alive(); }));
    ASSERT_TRUE(WIFSIGNALED(server.ExitStatus()));
  }
  MissionStore reopened(store);
  ASSERT_TRUE(reopened.Ok()) << reopened.Error();
  for (size_t i = 0; i < codes.size(); i++) {
    const MissionStore::Lookup found = reopened.Find(codes[i]);
    EXPECT_EQ(found.Result, MissionStore::Lookup::Found) << codes[i];
    EXPECT_EQ(found.Text, MissionText("Kept " + std::to_string(i)));
  }
  EXPECT_EQ(reopened.Count(), 3);
}

}  // namespace
}  // namespace ironstrait::share
