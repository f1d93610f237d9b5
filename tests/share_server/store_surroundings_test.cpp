// The service with its store disturbed from outside while it serves: the store's file deleted,
// moved away or replaced, its write-ahead log deleted or moved away, or its shared-memory index
// cut short, replaced or made read-only.
// No upload is acknowledged into a store that will not be there at the next start: each is
// answered 503 with the reason in the log, the service goes on serving, and what it
// acknowledged before is still there when it starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "raw_client.h"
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
    service_.reset();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      std::lock_guard lock(log_mutex_);
      log_.clear();
    }
    ServiceSettings s;
    s.RequestsPerMinute = 0;
    Start(s);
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

}  // namespace
}  // namespace ironstrait::share
