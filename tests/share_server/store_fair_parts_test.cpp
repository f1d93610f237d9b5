// The store full: a sender within its fair part (the store divided among the networks that
// hold missions, or a network's share among its addresses) takes room from those holding the
// most above theirs, and a fresh mission within a fair part is never the one dropped; room is
// made to the byte; a dropped mission takes its download time with it. Download notes read no
// mission's text and hold the write lock for short transactions only; a store cut short in place
// takes nothing more.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mission_store.h"

namespace ironstrait::share {
namespace {

namespace fs = std::filesystem;
using Outcome = MissionStore::Outcome;
using Holder = MissionStore::Holder;
using Lookup = MissionStore::Lookup;

constexpr std::time_t kNoon = 1800000000;
constexpr std::time_t kDay = 24 * 60 * 60;

class StoreFairPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("store_fair_parts_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path() const { return (dir_ / "missions.db").string(); }
  // One number `sql` reads from the store, through a connection of its own.
  int64_t Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int64_t out = -1;
    if (sqlite3_open(Path().c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  fs::path dir_;
};

// Eleven crowd missions of 100 bytes, stored within the week: the store's 1,100 bytes held by
// two /24s, 10.1.1.0 (600: its .1 holds 400, its .2 200) and 10.2.2.0 (500). Each honest sender
// from a network of its own is within its fair part, and is stored: room is taken from the
// network holding the most, within it from its address holding the most, its oldest first; no
// honest mission is dropped, and the crowd, above its fair part, is refused.
TEST_F(StoreFairPartsTest, AFullStoreGivesEachNetworkItsFairPart) {
  StoreLimits limits;  // (a mission is kept a week)
  limits.MaxStoreBytes = 1100;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string mission(100, 'c');
  std::map<std::string, std::vector<std::string>> crowd;  // by sender, oldest first
  const std::pair<const char*, int> senders[] = {
      {"10.1.1.1", 4}, {"10.1.1.2", 2}, {"10.2.2.1", 3}, {"10.2.2.2", 2}};
  std::time_t at = kNoon - kDay;
  for (const auto& [sender, count] : senders)
    for (int i = 0; i < count; i++) {
      const auto added = store.Add(mission, sender, at++);
      ASSERT_EQ(added.Result, Outcome::Stored) << store.Error();
      crowd[sender].push_back(added.Code);
    }
  ASSERT_EQ(store.TotalBytes(), 1100);

  // The first honest sender: three networks, a fair part of 366 each. 10.1.1.0 gives, and of it
  // 10.1.1.1, its oldest.
  std::vector<std::string> honest;
  auto upload = [&](int n) {
    const auto added =
        store.Add(std::string(100, 'h'), "10.9." + std::to_string(n) + ".1", kNoon + n);
    EXPECT_EQ(added.Result, Outcome::Stored) << n << ": " << store.Error();
    honest.push_back(added.Code);
  };
  upload(0);
  EXPECT_EQ(store.Find(crowd["10.1.1.1"][0]).Result, Lookup::Absent);
  EXPECT_EQ(store.HeldBy(Holder::Network, "10.1.1.0/24"), 500);
  EXPECT_EQ(store.HeldBy(Holder::Address, "10.1.1.1"), 300);
  EXPECT_EQ(store.HeldBy(Holder::Network, "10.2.2.0/24"), 500);
  EXPECT_EQ(store.Count(), 11);

  // Six more: each within its fair part, each stored; the crowd's networks give in turn.
  for (int n = 1; n <= 6; n++) upload(n);
  for (const std::string& code : honest) EXPECT_EQ(store.Find(code).Result, Lookup::Found) << code;
  const int64_t first = store.HeldBy(Holder::Network, "10.1.1.0/24");
  const int64_t second = store.HeldBy(Holder::Network, "10.2.2.0/24");
  EXPECT_EQ(first + second, 1100 - 700);
  EXPECT_LE(std::max(first, second) - std::min(first, second), 100);
  EXPECT_EQ(store.TotalBytes(), 1100);

  // The crowd's next missions, from its addresses or a new one of its networks, would take it
  // further above its fair part (1,100 among nine networks): only what the week no longer keeps
  // could make way, and there is none.
  for (const char* sender : {"10.1.1.2", "10.2.2.7"})
    EXPECT_EQ(store.Add(mission, sender, kNoon + 60).Result, Outcome::StoreFull) << sender;
  for (const std::string& code : honest) EXPECT_EQ(store.Find(code).Result, Lookup::Found) << code;
  EXPECT_NE(store.Error().find("fair part"), std::string::npos) << store.Error();
}

// Within a network's full share, five addresses holding 200 bytes each: a sixth address of the
// network, within its fair part of the share (a sixth), takes room from the address holding the
// most; a second mission would take it past its part, and is refused as the crowd's are.
TEST_F(StoreFairPartsTest, AFullNetworkShareGivesEachAddressItsFairPart) {
  StoreLimits limits;
  limits.MaxBytesPerNetwork = 1000;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  std::vector<std::string> crowd;
  for (int a = 1; a <= 5; a++)
    for (int i = 0; i < 2; i++) {
      const auto added =
          store.Add(std::string(100, 'c'), "10.1.1." + std::to_string(a), kNoon - 600 + 10 * a + i);
      ASSERT_EQ(added.Result, Outcome::Stored) << store.Error();
      crowd.push_back(added.Code);
    }
  // (a tie: the one of them given way by is one of the five, and one mission only)
  const auto honest = store.Add(std::string(100, 'h'), "10.1.1.77", kNoon);
  ASSERT_EQ(honest.Result, Outcome::Stored) << store.Error();
  EXPECT_EQ(store.HeldBy(Holder::Network, "10.1.1.0/24"), 1000);
  int gone = 0;
  for (const std::string& code : crowd) gone += store.Find(code).Result == Lookup::Absent;
  EXPECT_EQ(gone, 1);

  EXPECT_EQ(store.Add(std::string(100, 'h'), "10.1.1.77", kNoon + 1).Result, Outcome::ShareFull);
  EXPECT_EQ(store.FullShare(), Holder::Network);
  EXPECT_EQ(store.Add(std::string(100, 'c'), "10.1.1.1", kNoon + 1).Result, Outcome::ShareFull);
  EXPECT_EQ(store.Find(honest.Code).Result, Lookup::Found);
  // Another network is not touched by it.
  EXPECT_EQ(store.Add(std::string(100, 'o'), "10.2.2.1", kNoon + 2).Result, Outcome::Stored);
  EXPECT_EQ(store.Count(), 11);
}

// A share, or the store, exceeded by exactly one byte: one mission makes way, and what is held
// is within the cap after it; a mission that fills it exactly drops none.
TEST_F(StoreFairPartsTest, RoomIsMadeToTheByte) {
  struct Case {
    const char* what;
    std::function<void(StoreLimits&)> cap;  // a cap of 300 bytes
    std::vector<const char*> holders;       // each stores 100 bytes, in turn
    const char* sender;
    std::function<int64_t(MissionStore&)> held;  // what the cap holds
  };
  const Case cases[] = {
      {"the address's share",
       [](StoreLimits& l) { l.MaxBytesPerAddress = 300; },
       {"10.0.0.1", "10.0.0.1", "10.0.0.1"},
       "10.0.0.1",
       [](MissionStore& s) { return s.HeldBy(Holder::Address, "10.0.0.1"); }},
      {"the network's share",
       [](StoreLimits& l) { l.MaxBytesPerNetwork = 300; },
       {"10.0.0.1", "10.0.0.2", "10.0.0.3"},
       "10.0.0.1",
       [](MissionStore& s) { return s.HeldBy(Holder::Network, "10.0.0.0/24"); }},
      {"the network's share, for an address within its fair part",
       [](StoreLimits& l) { l.MaxBytesPerNetwork = 300; },
       {"10.0.0.1", "10.0.0.1", "10.0.0.1"},
       "10.0.0.9",
       [](MissionStore& s) { return s.HeldBy(Holder::Network, "10.0.0.0/24"); }},
      {"the whole store, for a network at its fair part",
       [](StoreLimits& l) { l.MaxStoreBytes = 300; },
       {"10.1.0.1", "10.2.0.1", "10.3.0.1"},
       "10.1.0.1",
       [](MissionStore& s) { return s.TotalBytes(); }},
      {"the whole store, for a network within its fair part",
       [](StoreLimits& l) { l.MaxStoreBytes = 300; },
       {"10.1.0.1", "10.1.0.1", "10.1.0.2"},
       "10.4.0.1",
       [](MissionStore& s) { return s.TotalBytes(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    StoreLimits limits;
    limits.KeepStored = 0;  // (what the retention rule lets go, too)
    c.cap(limits);
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    std::time_t at = kNoon;
    // Two of the three first: 200 held, and 100 fills the cap exactly.
    for (size_t i = 0; i < 2; i++)
      ASSERT_EQ(store.Add(std::string(100, 'a'), c.holders[i], at++).Result, Outcome::Stored);
    ASSERT_EQ(store.Add(std::string(100, 'a'), c.holders[2], at++).Result, Outcome::Stored);
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(c.held(store), 300);
    // One byte past it: a mission makes way.
    const auto added = store.Add(std::string(1, 'b'), c.sender, at++);
    ASSERT_EQ(added.Result, Outcome::Stored) << store.Error();
    EXPECT_EQ(store.Count(), 3);
    EXPECT_LE(c.held(store), 300);
    EXPECT_EQ(store.Find(added.Code).Result, Lookup::Found);
  }
}

// A mission dropped however it goes (making way by the retention rule, given by a network above
// its fair part, deleted by another program) takes its download time with it: the times kept
// are those of missions still stored, and do not grow with the store's turnover.
TEST_F(StoreFairPartsTest, ADroppedMissionTakesItsDownloadTime) {
  struct Case {
    const char* what;
    std::function<void(MissionStore&, std::vector<std::string>&)> drop;
  };
  const Case cases[] = {
      {"made way by the retention rule",
       [](MissionStore& s, std::vector<std::string>&) {
         // (its own network, above its fair part: what the retention rule lets go, a month on)
         for (int i = 0; i < 3; i++)
           ASSERT_EQ(s.Add(std::string(100, 'n'), "10.1.1.1", kNoon + 40 * kDay + i).Result,
                     Outcome::Stored);
       }},
      {"given by a network above its fair part",
       [](MissionStore& s, std::vector<std::string>&) {
         // (fresh, and downloaded: only the fair part lets one go)
         ASSERT_EQ(s.Add(std::string(50, 'n'), "10.6.0.1", kNoon + 100).Result, Outcome::Stored);
       }},
      {"deleted by another program",
       [this](MissionStore&, std::vector<std::string>& codes) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
         const std::string sql = "DELETE FROM missions WHERE code IN ('" + codes[0] + "', '" +
                                 codes[1] + "', '" + codes[2] + "');";
         EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    StoreLimits limits;
    limits.MaxStoreBytes = 400;
    MissionStore store(Path(), limits);
    ASSERT_TRUE(store.Ok()) << store.Error();
    // Three missions of one network, each downloaded by another; one of a second network.
    std::vector<std::string> codes;
    for (int i = 0; i < 3; i++) {
      codes.push_back(store.Add(std::string(100, 'a'), "10.1.1.1", kNoon + i).Code);
      ASSERT_TRUE(store.Touch(codes.back(), "10.9.9.9", kNoon + 10));
    }
    const std::string other = store.Add(std::string(100, 'o'), "10.2.2.2", kNoon + 3).Code;
    ASSERT_TRUE(store.Touch(other, "10.9.9.9", kNoon + 10));
    ASSERT_EQ(Query("SELECT COUNT(*) FROM downloads;"), 4);
    c.drop(store, codes);
    int kept = 0;
    for (const std::string& code : codes) kept += store.Find(code).Result == Lookup::Found;
    EXPECT_LT(kept, 3);
    EXPECT_EQ(store.Find(other).Result, Lookup::Found);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM downloads WHERE code NOT IN (SELECT code FROM "
                    "missions);"),
              0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM downloads;"), kept + 1);
  }
}

// A store of the form before the fair parts (its totals by address and by network only, their
// triggers, its indexes read beside the missions' rows) is opened as it is: its missions and
// download times stay, the totals by address within a network are built from its missions, and
// a full store then gives room from the network above its fair part.
TEST_F(StoreFairPartsTest, AStoreOfTheFormBeforeFairPartsIsCarriedOver) {
  const std::string taken =
      "UPDATE held_by_client SET bytes = bytes - old.size WHERE client = old.client; "
      "DELETE FROM held_by_client WHERE client = old.client AND bytes <= 0; "
      "UPDATE held_by_network SET bytes = bytes - old.size WHERE network = old.network; "
      "DELETE FROM held_by_network WHERE network = old.network AND bytes <= 0; ";
  const std::string added =
      "INSERT INTO held_by_client (client, bytes) VALUES (new.client, new.size) "
      "ON CONFLICT (client) DO UPDATE SET bytes = bytes + excluded.bytes; "
      "INSERT INTO held_by_network (network, bytes) VALUES (new.network, new.size) "
      "ON CONFLICT (network) DO UPDATE SET bytes = bytes + excluded.bytes; ";
  const std::string before =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, created INTEGER NOT "
      "NULL, client TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0, checksum TEXT NOT "
      "NULL DEFAULT '', network TEXT NOT NULL DEFAULT '');"
      "CREATE INDEX missions_by_network ON missions (network);"
      "CREATE INDEX missions_by_client ON missions (client, created);"
      "CREATE TABLE uploads (client TEXT NOT NULL, created INTEGER NOT NULL, size INTEGER NOT "
      "NULL);"
      "CREATE INDEX uploads_by_client ON uploads (client, created);"
      "CREATE INDEX uploads_by_time ON uploads (created);"
      "CREATE TABLE downloads (code TEXT PRIMARY KEY, at INTEGER NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE held_by_client (client TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT "
      "ROWID;"
      "CREATE TABLE held_by_network (network TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT "
      "ROWID;"
      "CREATE TRIGGER missions_held_stored AFTER INSERT ON missions BEGIN " +
      added +
      "END;"
      "CREATE TRIGGER missions_held_dropped AFTER DELETE ON missions BEGIN " +
      taken +
      "DELETE FROM downloads WHERE code = old.code; END;"
      "CREATE TRIGGER missions_held_changed AFTER UPDATE OF client, network, size ON missions "
      "BEGIN " +
      taken + added +
      "END;"
      "CREATE TABLE opened (at INTEGER NOT NULL);"
      "INSERT INTO missions VALUES ('AAAAA', 'a', 1799990000, '10.1.1.1', 100, '', "
      "'10.1.1.0/24'), ('BBBBB', 'b', 1799990001, '10.1.1.1', 100, '', '10.1.1.0/24'), "
      "('CCCCC', 'c', 1799990002, '10.1.1.2', 100, '', '10.1.1.0/24'), ('DDDDD', 'd', "
      "1799990003, '10.2.2.1', 100, '', '10.2.2.0/24');"
      "INSERT INTO downloads VALUES ('DDDDD', 1799990100);";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, before.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  StoreLimits limits;
  limits.MaxStoreBytes = 400;
  MissionStore store(Path(), limits);
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.TotalBytes(), 400);
  EXPECT_EQ(store.Find("CCCCC").Text, "c");
  EXPECT_EQ(store.HeldBy(Holder::Network, "10.1.1.0/24"), 300);
  // Three networks then: 10.1.1.0 gives, and of it 10.1.1.1, its oldest.
  const auto honest = store.Add(std::string(100, 'h'), "10.9.9.1", kNoon);
  ASSERT_EQ(honest.Result, Outcome::Stored) << store.Error();
  EXPECT_EQ(store.Find("AAAAA").Result, Lookup::Absent);
  EXPECT_EQ(store.Find("BBBBB").Text, "b");
  EXPECT_EQ(store.HeldBy(Holder::Address, "10.1.1.1"), 100);
  EXPECT_EQ(Query("SELECT at FROM downloads WHERE code = 'DDDDD';"), 1799990100);
  // The totals by address within a network follow what is stored and dropped from then on.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM held_by_sender;"), 4);
  EXPECT_EQ(Query("SELECT SUM(bytes) FROM held_by_sender;"), 400);
}

// A note looks up a mission's sender without reading its text: with the pages of a large
// mission's text broken in the file, its download is still written.
TEST_F(StoreFairPartsTest, ANoteNeverReadsTheMissionsText) {
  std::string code;
  {
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    code = store.Add(std::string(1 << 20, 'x'), "10.0.0.1", kNoon).Code;
    ASSERT_FALSE(code.empty());
  }
  // (the last connection closed: the whole store is in its file) Each page holding only the
  // text gets a link to a page that is not there.
  ASSERT_FALSE(fs::exists(Path() + "-wal"));
  {
    std::fstream f(Path(), std::ios::in | std::ios::out | std::ios::binary);
    std::string page(4096, '\0');
    f.seekg(16);
    unsigned char size[2] = {};
    f.read(reinterpret_cast<char*>(size), 2);
    ASSERT_EQ(size[0] * 256 + size[1], 4096);
    int broken = 0;
    for (std::streamoff at = 0; f.seekg(at), f.read(page.data(), 4096); at += 4096) {
      if (page.find_first_not_of('x', 4) != std::string::npos) continue;
      f.clear();
      f.seekp(at);
      f.write("\x7f\xff\xff\xff", 4);
      broken++;
    }
    ASSERT_GT(broken, 200);
  }
  MissionStore notes(Path(), {}, MissionStore::Role::Notes);
  ASSERT_TRUE(notes.Ok()) << notes.Error();
  EXPECT_EQ(notes.NoteDownloads({{code, "10.9.9.9", kNoon + 100}}), Outcome::Stored)
      << notes.Error();
  EXPECT_EQ(Query("SELECT at FROM downloads WHERE code = '" + code + "';"), kNoon + 100);
  // (the text is broken indeed: a reader finds it so)
  MissionStore reader(Path(), {}, MissionStore::Role::Reader);
  EXPECT_EQ(reader.Find(code).Result, Lookup::Failed);
}

// A large batch of notes is written in short transactions, each holding the write lock for a
// few notes only: counted in the commits the log holds.
TEST_F(StoreFairPartsTest, NotesAreWrittenInShortTransactions) {
  MissionStore store(Path());
  ASSERT_TRUE(store.Ok()) << store.Error();
  const std::string code = store.Add("a mission", "10.0.0.1", kNoon).Code;
  MissionStore notes(Path(), {}, MissionStore::Role::Notes);
  ASSERT_TRUE(notes.Ok()) << notes.Error();
  ASSERT_EQ(Query("PRAGMA wal_checkpoint(TRUNCATE);"), 0);
  ASSERT_EQ(fs::file_size(Path() + "-wal"), 0u);
  constexpr int kNotes = 1000;
  std::vector<Download> batch;
  for (int i = 0; i < kNotes; i++)
    batch.push_back({code,
                     "10." + std::to_string(i / 250 + 1) + "." + std::to_string(i % 250) + ".1",
                     kNoon + 1 + i});
  ASSERT_EQ(notes.NoteDownloads(batch), Outcome::Stored) << notes.Error();
  EXPECT_EQ(Query("SELECT at FROM downloads WHERE code = '" + code + "';"), kNoon + kNotes);
  // The log's frames: a 32-byte header, then each frame's 24 bytes and its page; a commit's last
  // frame holds the store's size in pages.
  std::ifstream log(Path() + "-wal", std::ios::binary);
  std::string header(32, '\0');
  ASSERT_TRUE(log.read(header.data(), 32));
  auto word = [](const std::string& b, size_t at) {
    return static_cast<uint32_t>(
        static_cast<unsigned char>(b[at]) << 24 | static_cast<unsigned char>(b[at + 1]) << 16 |
        static_cast<unsigned char>(b[at + 2]) << 8 | static_cast<unsigned char>(b[at + 3]));
  };
  const uint32_t pageSize = word(header, 8);
  ASSERT_GT(pageSize, 0u);
  std::string frame(24 + pageSize, '\0');
  size_t commits = 0;
  while (log.read(frame.data(), static_cast<std::streamsize>(frame.size())))
    if (word(frame, 8) == word(header, 16) && word(frame, 4) != 0) commits++;
  EXPECT_GE(commits,
            (kNotes + MissionStore::kNotesPerTransaction - 1) / MissionStore::kNotesPerTransaction);
}

// The store's file cut short where it lies (the same file, to nothing or to half) while the
// store is open: no mission is taken into it, a note is not written, the watch says so, and
// what was said stands after the file grows again.
TEST_F(StoreFairPartsTest, AFileCutShortInPlaceTakesNothing) {
  for (const bool toNothing : {true, false}) {
    SCOPED_TRACE(toNothing ? "to nothing" : "to half");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    MissionStore store(Path());
    ASSERT_TRUE(store.Ok()) << store.Error();
    // Enough that the log is copied into the file as the store writes.
    for (int i = 0; i < 6; i++)
      ASSERT_EQ(store.Add(std::string(1 << 20, 'a' + i)).Result, Outcome::Stored);
    EXPECT_EQ(store.Watch(), "");
    const auto size = fs::file_size(Path());
    ASSERT_GT(size, 1u << 20);
    fs::resize_file(Path(), toNothing ? 0 : size / 2);
    EXPECT_NE(store.Watch().find("was cut short in place"), std::string::npos);
    const auto added = store.Add("after");
    EXPECT_EQ(added.Result, Outcome::Gone);
    EXPECT_TRUE(added.Code.empty());
    EXPECT_NE(store.Error().find("was cut short in place"), std::string::npos) << store.Error();
    EXPECT_EQ(store.NoteDownloads({{"ABCDE", "10.0.0.1", kNoon}}), Outcome::Gone);
    fs::resize_file(Path(), 2 * size);
    EXPECT_EQ(store.Add("later").Result, Outcome::Gone);
  }
}

}  // namespace
}  // namespace ironstrait::share
