// The mission store: quotas per address over a rolling day and the cap on the whole store,
// each refusal its own outcome; a store that is not one, is damaged or cannot be written is
// refused when opened, with the reason; a store kept by an older service gains its columns
// and keeps its missions.
#include "mission_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace ironstrait::share {
namespace {

namespace fs = std::filesystem;
using Outcome = MissionStore::Outcome;

class MissionStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mission_store_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name = "missions.db") { return (dir_ / name).string(); }
  fs::path dir_;
};

constexpr std::time_t kNoon = 1800000000;
constexpr std::time_t kDay = 24 * 60 * 60;

TEST_F(MissionStoreTest, QuotaPerAddressOverTheLastDay) {
  StoreLimits limits;
  limits.UploadsPerDay = 3;
  limits.UploadBytesPerDay = 1000;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string small(100, 'm');
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + i).Result, Outcome::Stored) << i;
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + 10).Result, Outcome::QuotaUploads);
  EXPECT_EQ(store.Admit("10.0.0.1", 100, kNoon + 10), Outcome::QuotaUploads);
  // Other addresses are not touched by it.
  EXPECT_EQ(store.Add(small, "10.0.0.2", kNoon + 10).Result, Outcome::Stored);
  // Bytes: 900 may go, 901 more than the day's 1000 may not.
  EXPECT_EQ(store.Add(std::string(901, 'm'), "10.0.0.2", kNoon + 11).Result, Outcome::QuotaBytes);
  EXPECT_EQ(store.Add(std::string(900, 'm'), "10.0.0.2", kNoon + 11).Result, Outcome::Stored);
  // A day after its first upload, that one no longer counts; the two later ones still do.
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + kDay - 1).Result, Outcome::QuotaUploads);
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + kDay).Result, Outcome::Stored);
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + kDay).Result, Outcome::QuotaUploads);
  EXPECT_EQ(store.Count(), 6);

  // What was stored counts again after a restart.
  MissionStore reopened(Path(), limits);
  ASSERT_TRUE(reopened.Ok()) << reopened.Error();
  EXPECT_EQ(reopened.Add(small, "10.0.0.1", kNoon + kDay).Result, Outcome::QuotaUploads);
  EXPECT_EQ(reopened.TotalBytes(), store.TotalBytes());
}

TEST_F(MissionStoreTest, CapOnTheWholeStore) {
  StoreLimits limits;
  limits.MaxStoreBytes = 1000;
  {
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Add(std::string(600, 'a'), "1.1.1.1", kNoon).Result, Outcome::Stored);
    EXPECT_EQ(store.Add(std::string(401, 'b'), "2.2.2.2", kNoon).Result, Outcome::StoreFull);
    EXPECT_EQ(store.Add(std::string(400, 'b'), "2.2.2.2", kNoon).Result, Outcome::Stored);
    EXPECT_EQ(store.Add("c", "3.3.3.3", kNoon).Result, Outcome::StoreFull);
    EXPECT_EQ(store.TotalBytes(), 1000);
  }
  // The total is the store's, not the run's.
  MissionStore reopened(Path(), limits);
  ASSERT_TRUE(reopened.Ok()) << reopened.Error();
  EXPECT_EQ(reopened.TotalBytes(), 1000);
  EXPECT_EQ(reopened.Admit("3.3.3.3", 1, kNoon), Outcome::StoreFull);
}

// Every way a store can be unfit is found when it is opened, and the reason names it.
TEST_F(MissionStoreTest, RefusesAStoreItCannotUse) {
  // A store with missions in it, damaged in the middle: overflow pages of a big mission.
  std::string code;
  {
    MissionStore store(Path("damaged.db"));
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < 8; i++) code = store.Add(std::string(50000, 'a' + i)).Code;
  }
  const auto size = fs::file_size(Path("damaged.db"));
  ASSERT_GT(size, 300000u);
  {
    std::fstream f(Path("damaged.db"), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(16384, '\xff');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  std::ofstream(Path("garbage.db")) << "this is not a store at all, only some text ....\n"
                                    << std::string(5000, 'x');
  fs::create_directories(dir_ / "folder.db");
  std::ofstream(Path("afile")) << "x";

  struct Case {
    const char* what;
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"damaged", Path("damaged.db"), "is damaged"},
      {"not a store", Path("garbage.db"), "file is not a database"},
      {"a folder", Path("folder.db"), "cannot open the mission store"},
      {"under a file", Path("afile") + "/missions.db", "cannot open the mission store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionStore store(c.path);
    EXPECT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find(c.reason), std::string::npos) << store.Error();
    EXPECT_NE(store.Error().find(c.path), std::string::npos) << store.Error();
    EXPECT_EQ(store.Find(code).Result, MissionStore::Lookup::Failed);
  }
}

// A store that may not be written. Root writes every file, so when the tests run as root the
// store is opened by a child process that has become an ordinary user.
TEST_F(MissionStoreTest, RefusesAStoreItCannotWrite) {
  {
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    store.Add("kept");
  }
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto open = [&]() -> int {
    MissionStore store(Path());
    if (store.Ok()) return 1;
    if (store.Error().find("cannot be written") == std::string::npos) return 2;
    return 0;
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(open(), 0);
    return;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(open());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: another reason, 3: no ordinary user";
}

// A store written before missions kept their sender: its missions stay, count towards the
// store's total and towards nobody's quota.
TEST_F(MissionStoreTest, OpensAStoreOfTheOlderForm) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                         "created INTEGER NOT NULL);"
                         "INSERT INTO missions VALUES ('ABCDE', 'old mission', 1800000000);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  StoreLimits limits;
  limits.UploadsPerDay = 1;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  const MissionStore::Lookup found = store.Find("ABCDE");
  EXPECT_EQ(found.Result, MissionStore::Lookup::Found);
  EXPECT_EQ(found.Text, "old mission");
  EXPECT_EQ(store.Find("ZZZZZ").Result, MissionStore::Lookup::Absent);
  EXPECT_EQ(store.TotalBytes(), 11);
  EXPECT_EQ(store.Add("new", "10.0.0.1", kNoon).Result, Outcome::Stored);
}

// Missions of a store made before missions kept a checksum are given theirs when it is opened,
// so that a change made to their text afterwards is found too; a text that fails its checksum
// is never handed out, and the reason says so.
TEST_F(MissionStoreTest, OlderMissionsGainTheirChecksum) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                         "created INTEGER NOT NULL, client TEXT NOT NULL DEFAULT '', size "
                         "INTEGER NOT NULL DEFAULT 0);"
                         "INSERT INTO missions VALUES ('ABCDE', 'old mission', 1800000000, '', 11);"
                         "INSERT INTO missions VALUES ('FGHIJ', 'other one', 1800000000, '', 9);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  {
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_TRUE(store.Warning().empty()) << store.Warning();
    EXPECT_EQ(store.Find("ABCDE").Text, "old mission");
  }
  ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE missions SET body = 'old missioN' WHERE code = 'ABCDE';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const MissionStore::Lookup damaged = store.Find("ABCDE");
  EXPECT_EQ(damaged.Result, MissionStore::Lookup::Failed);
  EXPECT_TRUE(damaged.Text.empty());
  EXPECT_NE(store.Error().find("does not match its checksum"), std::string::npos) << store.Error();
  EXPECT_EQ(store.Find("FGHIJ").Text, "other one");
}

}  // namespace
}  // namespace ironstrait::share
