// The mission store: quotas per address over a rolling day, the shares of the store as running
// totals and the missions that make room when it is full (never one stored within the week),
// each refusal its own outcome; download times in rows of their own; a store or its log no longer
// at its path, with its shared-memory index unsafe to touch, or locked by another connection; a
// store that is not one, is damaged or cannot be written is refused when opened, with the reason; a
// store kept by an older service gains its columns and keeps its missions.
#include "mission_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// `sql` run on the store by a connection of another program's.
bool OtherProgram(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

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

// The quota counts uploads, not what is still stored: missions dropped to make room still count
// towards the day of the address that sent them.
TEST_F(MissionStoreTest, MissionsDroppedStillCountTowardsTheQuota) {
  StoreLimits limits;
  limits.UploadsPerDay = 4;
  limits.UploadBytesPerDay = 350;
  limits.MaxBytesPerAddress = 250;
  limits.KeepStored = 0;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string small(100, 'm');
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + i).Result, Outcome::Stored) << i;
  EXPECT_EQ(store.Count(), 2);  // the first made way within the address's share
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + 10).Result, Outcome::QuotaBytes);
  EXPECT_EQ(store.Add(std::string(50, 'm'), "10.0.0.1", kNoon + 10).Result, Outcome::Stored);
  EXPECT_EQ(store.Add("m", "10.0.0.1", kNoon + 10).Result, Outcome::QuotaUploads);
  EXPECT_EQ(store.Count(), 3);
  // A day on, the day's uploads no longer count.
  EXPECT_EQ(store.Add(small, "10.0.0.1", kNoon + 10 + kDay).Result, Outcome::Stored);
}

// A full store makes room for a new mission: the one not downloaded for the longest time goes
// first (never downloaded: stored the longest ago); one downloaded lately from another network
// is kept, and when only kept ones could make room, the new one is refused and nothing is dropped.
TEST_F(MissionStoreTest, AFullStoreDropsTheLeastDownloaded) {
  StoreLimits limits;
  limits.MaxStoreBytes = 1000;
  limits.KeepDownloaded = 30 * kDay;
  limits.KeepStored = 0;
  std::string a, b, own;
  {
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    a = store.Add(std::string(500, 'a'), "1.1.1.1", kNoon).Code;
    b = store.Add(std::string(300, 'b'), "2.2.2.2", kNoon + 1).Code;
    own = store.Add(std::string(200, 'o'), "4.4.4.4", kNoon + 2).Code;
    ASSERT_EQ(store.TotalBytes(), 1000);
    // Downloaded from another network: kept. By its own sender, or from the sender's /24: no
    // different from never.
    EXPECT_TRUE(store.Touch(a, "3.3.3.3", kNoon + 10));
    EXPECT_TRUE(store.Touch(own, "4.4.4.4", kNoon + 10));
    EXPECT_TRUE(store.Touch(b, "2.2.2.9", kNoon + 10));
    const auto c = store.Add(std::string(400, 'c'), "5.5.5.5", kNoon + 20);
    ASSERT_EQ(c.Result, Outcome::Stored);
    EXPECT_EQ(store.Find(b).Result, MissionStore::Lookup::Absent);
    EXPECT_EQ(store.Find(own).Result, MissionStore::Lookup::Absent);
    EXPECT_EQ(store.Find(a).Result, MissionStore::Lookup::Found);
    EXPECT_EQ(store.TotalBytes(), 900);
    // Room for 700 would take the kept mission: refused, and c stays.
    EXPECT_EQ(store.Add(std::string(800, 'd'), "6.6.6.6", kNoon + 30).Result, Outcome::StoreFull);
    EXPECT_EQ(store.Find(c.Code).Result, MissionStore::Lookup::Found);
    EXPECT_EQ(store.TotalBytes(), 900);
    // One larger than the whole store never gets in.
    EXPECT_EQ(store.Admit("6.6.6.6", 1001, kNoon), Outcome::StoreFull);
  }
  // After the kept time, the download no longer protects it; the total is the store's.
  MissionStore reopened(Path(), limits);
  ASSERT_TRUE(reopened.Ok()) << reopened.Error();
  EXPECT_EQ(reopened.TotalBytes(), 900);
  EXPECT_EQ(reopened.Add(std::string(800, 'd'), "6.6.6.6", kNoon + 31 * kDay).Result,
            Outcome::Stored);
  EXPECT_EQ(reopened.Find(a).Result, MissionStore::Lookup::Absent);
  EXPECT_EQ(reopened.TotalBytes(), 800);
}

// Each address and each wider network holds at most its share: past it, its own missions make
// way, the oldest first, and never another's; a share held only by kept missions refuses.
TEST_F(MissionStoreTest, SharesPerAddressAndNetwork) {
  StoreLimits limits;
  limits.MaxBytesPerAddress = 500;
  limits.MaxBytesPerNetwork = 800;
  limits.KeepStored = 0;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string other = store.Add(std::string(300, 'x'), "9.9.9.9", kNoon).Code;
  const std::string first = store.Add(std::string(300, 'a'), "1.1.1.1", kNoon + 1).Code;
  const auto second = store.Add(std::string(300, 'b'), "1.1.1.1", kNoon + 2);
  ASSERT_EQ(second.Result, Outcome::Stored);
  EXPECT_EQ(store.Find(first).Result, MissionStore::Lookup::Absent);
  EXPECT_EQ(store.Find(other).Result, MissionStore::Lookup::Found);
  EXPECT_EQ(store.Add(std::string(501, 'c'), "1.1.1.1", kNoon + 3).Result, Outcome::ShareFull);
  // Kept for a download: the address's share refuses rather than drop it.
  EXPECT_TRUE(store.Touch(second.Code, "9.9.9.9", kNoon + 4));
  EXPECT_EQ(store.Add(std::string(300, 'd'), "1.1.1.1", kNoon + 5).Result, Outcome::ShareFull);
  EXPECT_EQ(store.Find(second.Code).Result, MissionStore::Lookup::Found);

  // Three /64s of one /48: the third upload makes way in the network, not in the others.
  const std::string net = "2001:db8:1::/48";
  const std::string n1 = store.Add(std::string(300, '1'), "2001:db8:1:1::/64", kNoon, net).Code;
  const std::string n2 = store.Add(std::string(300, '2'), "2001:db8:1:2::/64", kNoon + 1, net).Code;
  EXPECT_EQ(store.Add(std::string(300, '3'), "2001:db8:1:3::/64", kNoon + 2, net).Result,
            Outcome::Stored);
  EXPECT_EQ(store.Find(n1).Result, MissionStore::Lookup::Absent);
  EXPECT_EQ(store.Find(n2).Result, MissionStore::Lookup::Found);
  EXPECT_EQ(store.Find(other).Result, MissionStore::Lookup::Found);
}

// What a sender's address and network hold, as running totals: after missions stored, dropped
// to make room and deleted by hand, each total is the sum of its missions' sizes, and a store
// that has no totals yet (an older one) is given them from its missions when it is opened.
TEST_F(MissionStoreTest, HeldBytesAreRunningTotals) {
  StoreLimits limits;
  limits.MaxBytesPerAddress = 500;
  limits.KeepStored = 0;
  auto sums = [&](const char* column) {
    std::vector<std::pair<std::string, int64_t>> out;
    sqlite3* db = nullptr;
    sqlite3_open(Path().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("SELECT ") + column +
                            ", SUM(size) FROM missions GROUP BY " + column + " ORDER BY 1;";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                       sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  };
  auto matches = [&](MissionStore& store) {
    for (const auto& [client, bytes] : sums("client"))
      EXPECT_EQ(store.HeldBy(MissionStore::Holder::Address, client), bytes) << client;
    for (const auto& [network, bytes] : sums("network"))
      EXPECT_EQ(store.HeldBy(MissionStore::Holder::Network, network), bytes) << network;
  };
  {
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    for (int i = 0; i < 12; i++)
      ASSERT_EQ(store
                    .Add(std::string(100 + i, 'm'),
                         "10.0." + std::to_string(i % 2) + "." + std::to_string(i % 3), kNoon + i)
                    .Result,
                Outcome::Stored);
    EXPECT_EQ(store.HeldBy(MissionStore::Holder::Address, "10.0.0.0"), 100 + 106);
    EXPECT_LE(store.HeldBy(MissionStore::Holder::Address, "10.0.1.1"), 500);
    matches(store);
    EXPECT_EQ(store.HeldBy(MissionStore::Holder::Network, "10.9.9.0/24"), 0);
  }
  ASSERT_TRUE(OtherProgram(Path(), "DELETE FROM missions WHERE client = '10.0.1.1';"));
  {
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.HeldBy(MissionStore::Holder::Address, "10.0.1.1"), 0);
    matches(store);
  }
  // The totals gone (a store of the form before them): built again from the missions.
  ASSERT_TRUE(OtherProgram(Path(),
                           "DROP TABLE held_by_client; DROP TABLE held_by_network; DROP TRIGGER "
                           "missions_held_stored; DROP TRIGGER missions_held_dropped;"
                           "INSERT INTO missions (code, body, created, client, size, checksum, "
                           "network) VALUES ('ZZZZZ', 'by hand', 1, '10.0.0.0', 7, '', "
                           "'10.0.0.0/24');"));
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.HeldBy(MissionStore::Holder::Address, "10.0.0.0"), 100 + 106 + 7);
  matches(store);
  ASSERT_EQ(store.Add(std::string(50, 'n'), "10.0.0.0", kNoon + 100).Result, Outcome::Stored);
  matches(store);
}

// A pinned store: every older mission is kept by downloads from other networks. An honest
// mission acknowledged a moment before is not pushed out by the uploads after it: they are
// answered full (507) until it has been kept a week, and only then may it make way.
TEST_F(MissionStoreTest, AMissionStoredWithinAWeekIsNeverDropped) {
  struct Case {
    const char* what;
    bool network;  // the network's share is full, rather than the whole store
    Outcome full;
  };
  const Case cases[] = {{"the whole store", false, Outcome::StoreFull},
                        {"the network's share", true, Outcome::ShareFull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    StoreLimits limits;  // a week kept at the least, 30 days for a download
    ASSERT_EQ(limits.KeepStored, 7 * kDay);
    if (c.network)
      limits.MaxBytesPerNetwork = 1000;
    else
      limits.MaxStoreBytes = 1000;
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    // Nine missions shared a fortnight ago (from one network, or nine), each downloaded since
    // by another network.
    std::vector<std::string> old;
    for (int i = 0; i < 9; i++) {
      const std::string from =
          c.network ? "10.1.1." + std::to_string(i + 1) : "10." + std::to_string(i + 1) + ".1.1";
      old.push_back(store.Add(std::string(100, 'a' + i), from, kNoon - 14 * kDay + i).Code);
      ASSERT_TRUE(store.Touch(old.back(), "172.16." + std::to_string(i) + ".1", kNoon - kDay));
    }
    const std::string honestFrom = c.network ? "10.1.1.99" : "10.99.1.1";
    const auto honest = store.Add(std::string(100, 'h'), honestFrom, kNoon);
    ASSERT_EQ(honest.Result, Outcome::Stored);
    // The next uploads find only kept missions: refused, and the honest one stays.
    for (int i = 0; i < 3; i++)
      EXPECT_EQ(store.Add(std::string(100, 'n'), honestFrom, kNoon + 60 + i).Result, c.full);
    EXPECT_EQ(store.Find(honest.Code).Result, MissionStore::Lookup::Found);
    EXPECT_EQ(store.Add(std::string(100, 'n'), honestFrom, kNoon + 7 * kDay - 1).Result, c.full);
    EXPECT_EQ(store.Find(honest.Code).Result, MissionStore::Lookup::Found);
    // A week on, not downloaded by anyone, it may make way; the downloaded ones are still kept.
    EXPECT_EQ(store.Add(std::string(100, 'n'), honestFrom, kNoon + 7 * kDay).Result,
              Outcome::Stored);
    EXPECT_EQ(store.Find(honest.Code).Result, MissionStore::Lookup::Absent);
    for (const std::string& code : old)
      EXPECT_EQ(store.Find(code).Result, MissionStore::Lookup::Found);
  }
}

// A download's time is a row of its own: noting it writes a few bytes to the log, not the
// mission's text again; an older store's download times, kept in the missions' rows, are carried
// over when it is opened.
TEST_F(MissionStoreTest, DownloadTimesAreRowsOfTheirOwn) {
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string code = store.Add(std::string(2 << 20, 'x'), "10.0.0.1", kNoon).Code;
  ASSERT_FALSE(code.empty());
  ASSERT_TRUE(OtherProgram(Path(), "PRAGMA wal_checkpoint(TRUNCATE);"));
  const auto before = fs::file_size(Path() + "-wal");
  for (int i = 0; i < 20; i++)
    ASSERT_TRUE(store.Touch(code, "10.5." + std::to_string(i) + ".1", kNoon + 3600 * (i + 1)));
  EXPECT_LT(fs::file_size(Path() + "-wal") - before, 256u * 1024) << "the mission was rewritten";

  // The form before: each mission's last download in its own row.
  const std::string older = Path("older.db");
  ASSERT_TRUE(OtherProgram(older,
                           "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                           "created INTEGER NOT NULL, client TEXT NOT NULL DEFAULT '', size "
                           "INTEGER NOT NULL DEFAULT 0, checksum TEXT NOT NULL DEFAULT '', "
                           "downloaded INTEGER, network TEXT NOT NULL DEFAULT '');"
                           "INSERT INTO missions VALUES ('AAAAA', 'kept', 1800000000, '10.0.0.1', "
                           "4, '', 1800000100, '10.0.0.0/24');"
                           "INSERT INTO missions VALUES ('BBBBB', 'gone', 1800000001, '10.0.0.2', "
                           "4, '', NULL, '10.0.0.0/24');"));
  StoreLimits limits;
  limits.MaxStoreBytes = 8;
  limits.KeepStored = 0;
  MissionStore upgraded(older, limits);
  ASSERT_TRUE(upgraded.Ok()) << upgraded.Error();
  EXPECT_EQ(upgraded.Add("next", "10.7.0.1", kNoon + 200).Result, Outcome::Stored);
  EXPECT_EQ(upgraded.Find("AAAAA").Result, MissionStore::Lookup::Found);
  EXPECT_EQ(upgraded.Find("BBBBB").Result, MissionStore::Lookup::Absent);
}

// A reader does not hash a text it has found whole since the store last changed, but a change
// made by another connection is found at the next read.
TEST_F(MissionStoreTest, AChangedTextIsFoundAfterItWasServed) {
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string code = store.Add("a mission").Code;
  MissionStore reader(Path(), {}, MissionStore::Role::Reader);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  for (int i = 0; i < 3; i++) EXPECT_EQ(reader.Find(code).Text, "a mission");
  ASSERT_TRUE(
      OtherProgram(Path(), "UPDATE missions SET body = 'a missioN' WHERE code = '" + code + "';"));
  EXPECT_EQ(reader.Find(code).Result, MissionStore::Lookup::Failed);
  EXPECT_NE(reader.Error().find("does not match its checksum"), std::string::npos);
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
  ASSERT_TRUE(OtherProgram(Path(),
                           "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                           "created INTEGER NOT NULL);"
                           "INSERT INTO missions VALUES ('ABCDE', 'old mission', 1800000000);"));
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

  // A store of the form before the shares: its missions of the last day still count towards
  // their senders' quotas.
  const std::string before = Path("before.db");
  ASSERT_TRUE(
      OtherProgram(before,
                   "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                   "created INTEGER NOT NULL, client TEXT NOT NULL DEFAULT '', size "
                   "INTEGER NOT NULL DEFAULT 0, checksum TEXT NOT NULL DEFAULT '');"
                   "INSERT INTO missions VALUES ('ABCDE', 'old', 1800000000, '10.0.0.1', 3, "
                   "'');"));
  MissionStore upgraded(before, limits);
  ASSERT_TRUE(upgraded.Ok()) << upgraded.Error();
  EXPECT_EQ(upgraded.Add("new", "10.0.0.1", kNoon + 10).Result, Outcome::QuotaUploads);
  EXPECT_EQ(upgraded.Add("new", "10.0.0.2", kNoon + 10).Result, Outcome::Stored);
  EXPECT_EQ(upgraded.Find("ABCDE").Text, "old");
}

// Missions of a store made before missions kept a checksum are given theirs when it is opened,
// so that a change made to their text afterwards is found too; a text that fails its checksum
// is never handed out, and the reason says so.
TEST_F(MissionStoreTest, OlderMissionsGainTheirChecksum) {
  ASSERT_TRUE(
      OtherProgram(Path(),
                   "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
                   "created INTEGER NOT NULL, client TEXT NOT NULL DEFAULT '', size "
                   "INTEGER NOT NULL DEFAULT 0);"
                   "INSERT INTO missions VALUES ('ABCDE', 'old mission', 1800000000, '', 11);"
                   "INSERT INTO missions VALUES ('FGHIJ', 'other one', 1800000000, '', 9);"));
  {
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_TRUE(store.Warning().empty()) << store.Warning();
    EXPECT_EQ(store.Find("ABCDE").Text, "old mission");
  }
  ASSERT_TRUE(
      OtherProgram(Path(), "UPDATE missions SET body = 'old missioN' WHERE code = 'ABCDE';"));
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const MissionStore::Lookup damaged = store.Find("ABCDE");
  EXPECT_EQ(damaged.Result, MissionStore::Lookup::Failed);
  EXPECT_TRUE(damaged.Text.empty());
  EXPECT_NE(store.Error().find("does not match its checksum"), std::string::npos) << store.Error();
  EXPECT_EQ(store.Find("FGHIJ").Text, "other one");
}

// A checksum written in capitals (by hand, or by another tool) is the same checksum.
TEST_F(MissionStoreTest, ChecksumsReadInEitherCase) {
  std::string code;
  {
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    code = store.Add("a mission").Code;
  }
  ASSERT_TRUE(OtherProgram(Path(), "UPDATE missions SET checksum = upper(checksum);"));
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const MissionStore::Lookup found = store.Find(code);
  EXPECT_EQ(found.Result, MissionStore::Lookup::Found) << store.Error();
  EXPECT_EQ(found.Text, "a mission");
}

// The store's file deleted, moved away or replaced while it is open: no mission is acknowledged
// into it, and the reason names what happened.
TEST_F(MissionStoreTest, AStoreNoLongerAtItsPathTakesNothing) {
  enum class Change { Deleted, Moved, Replaced, LogDeleted, LogMoved };
  struct Case {
    Change change;
    const char* reason;
  };
  const Case cases[] = {
      {Change::Deleted, "is gone from its path"},
      {Change::Moved, "is gone from its path"},
      {Change::Replaced, "is no longer the mission store"},
      {Change::LogDeleted, "write-ahead log"},
      {Change::LogMoved, "write-ahead log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    ASSERT_EQ(store.Add("before").Result, Outcome::Stored);
    EXPECT_EQ(store.Moved(), "");
    const std::string log = Path() + "-wal";
    ASSERT_TRUE(fs::exists(log));
    switch (c.change) {
      case Change::Deleted:
        fs::remove(Path());
        break;
      case Change::Moved:
      case Change::Replaced:
        fs::rename(Path(), Path("elsewhere.db"));
        if (c.change == Change::Replaced) std::ofstream(Path()) << "";
        break;
      case Change::LogDeleted:
        fs::remove(log);
        break;
      case Change::LogMoved:
        fs::rename(log, Path("elsewhere.db-wal"));
        break;
    }
    const auto added = store.Add("after");
    EXPECT_EQ(added.Result, Outcome::Gone);
    EXPECT_TRUE(added.Code.empty());
    EXPECT_NE(store.Error().find(c.reason), std::string::npos) << store.Error();
    EXPECT_EQ(store.NoteDownloads({{"ABCDE", "10.0.0.1", kNoon}}), Outcome::Gone);
  }
}

// The log deleted while the store serves, and the service then killed (no close): what was
// acknowledged before is in the store at the next start, and nothing was acknowledged after.
TEST_F(MissionStoreTest, AKillAfterTheLogWasDeletedLosesNothingAcknowledged) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    MissionStore store(Path());
    if (!store.Ok()) ::_exit(2);
    for (int i = 0; i < 6; i++) {
      const auto added = store.Add("acknowledged " + std::to_string(i));
      if (added.Result != Outcome::Stored) ::_exit(3);
      std::ofstream(Path("codes"), std::ios::app) << added.Code << "\n";
    }
    fs::remove(Path() + "-wal");
    if (store.Add("after").Result != Outcome::Gone) ::_exit(4);
    ::_exit(0);  // as a kill would: the store is never closed
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "2: not opened, 3: not stored, 4: stored after";
  fs::remove(Path() + "-shm");
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  std::ifstream codes(Path("codes"));
  int found = 0;
  for (std::string code; std::getline(codes, code); found++)
    EXPECT_EQ(store.Find(code).Text, "acknowledged " + std::to_string(found));
  EXPECT_EQ(found, 6);
  EXPECT_EQ(store.Count(), 6);
}

// The store's shared-memory index cut short under SQLite's mapping (the next read or write there
// would end the process with SIGBUS), replaced, deleted or made read-only: neither the writer
// nor a reader touches the store again, each says why, and what was stored before is kept.
TEST_F(MissionStoreTest, AnIndexNoLongerSafeIsNeverTouched) {
  enum class Change { CutShort, Replaced, Deleted, ReadOnly };
  for (const Change change :
       {Change::CutShort, Change::Replaced, Change::Deleted, Change::ReadOnly}) {
    SCOPED_TRACE(static_cast<int>(change));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string index = Path() + "-shm";
    std::string code;
    {
      MissionStore store(Path());
      ASSERT_TRUE(store.Ok()) << store.Error();
      MissionStore reader(Path(), {}, MissionStore::Role::Reader);
      ASSERT_TRUE(reader.Ok()) << reader.Error();
      code = store.Add("before").Code;
      ASSERT_EQ(reader.Find(code).Text, "before");
      ASSERT_TRUE(fs::exists(index));
      EXPECT_EQ(store.IndexFault(), "");
      switch (change) {
        case Change::CutShort:
          fs::resize_file(index, 0);
          break;
        case Change::Replaced:
          fs::rename(index, Path("old-shm"));
          fs::copy_file(Path("old-shm"), index);
          break;
        case Change::Deleted:
          fs::remove(index);
          break;
        case Change::ReadOnly:
          fs::permissions(index, fs::perms::owner_read | fs::perms::group_read);
          break;
      }
      const std::string expected[] = {"was cut short", "was replaced", "is gone",
                                      "cannot be written"};
      const auto added = store.Add("after");
      EXPECT_EQ(added.Result, Outcome::Gone);
      EXPECT_NE(store.Error().find(expected[static_cast<int>(change)]), std::string::npos)
          << store.Error();
      EXPECT_EQ(reader.Find(code).Result, MissionStore::Lookup::Failed);
      EXPECT_NE(reader.Error().find("shared-memory index"), std::string::npos) << reader.Error();
      EXPECT_FALSE(store.Touch(code, "other", kNoon));
      // Put right again, it is still not touched: what SQLite mapped may not be what is there.
      if (change == Change::ReadOnly) fs::permissions(index, fs::perms::owner_all);
      EXPECT_EQ(store.Add("later").Result, Outcome::Gone);
    }
    fs::remove(index);
    MissionStore reopened(Path());
    ASSERT_TRUE(reopened.Ok()) << reopened.Error();
    EXPECT_EQ(reopened.Find(code).Text, "before");
    EXPECT_EQ(reopened.Count(), 1);
  }
}

// Another connection holding the write lock: an upload is refused as busy within the short
// wait, a download's note is told busy after a moment (and written once the lock is free), and a
// reader's connection reads on meanwhile.
TEST_F(MissionStoreTest, ALockedStoreIsBusyForWritesOnly) {
  std::string code;
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  code = store.Add("held").Code;
  MissionStore reader(Path(), {}, MissionStore::Role::Reader);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO opened (at) VALUES (1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const auto t0 = std::chrono::steady_clock::now();
  const auto added = store.Add("while locked");
  const auto waited = std::chrono::steady_clock::now() - t0;
  EXPECT_EQ(added.Result, Outcome::Busy) << store.Error();
  EXPECT_LT(waited, std::chrono::seconds(2));
  // A download's note waits a moment only.
  const std::vector<Download> note = {{code, "9.9.9.9", kNoon}};
  const auto n0 = std::chrono::steady_clock::now();
  EXPECT_EQ(store.NoteDownloads(note), Outcome::Busy);
  EXPECT_LT(std::chrono::steady_clock::now() - n0, std::chrono::seconds(1));
  const auto r0 = std::chrono::steady_clock::now();
  EXPECT_EQ(reader.Find(code).Text, "held") << reader.Error();
  EXPECT_EQ(reader.Find("ZZZZZ").Result, MissionStore::Lookup::Absent);
  EXPECT_LT(std::chrono::steady_clock::now() - r0, std::chrono::milliseconds(200));
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(store.NoteDownloads(note), Outcome::Stored);
  EXPECT_EQ(store.Add("after").Result, Outcome::Stored);
  EXPECT_EQ(reader.Count(), 2);
}

}  // namespace
}  // namespace ironstrait::share
