#include "mission_store.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "engine/save_file.h"
#include "service_limits.h"

namespace ironstrait::share {

namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::time_t kDay = 24 * 60 * 60;
// How long a statement waits for another connection's write lock while the store is opened,
// and once it serves: a client is told to come back rather than held.
constexpr int kOpeningWaitMs = 5000;
constexpr int kServingWaitMs = 500;
// Download times wait for another connection's write lock a moment only: they are kept and
// written later rather than hold anyone.
constexpr int kNotesWaitMs = 50;
// The write-ahead log is cut back to this size once its pages are in the store, so that it
// never keeps the size of its busiest moment.
constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit=16777216;";

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Codes come from the operating system's random source, so one code says nothing about the
// next and nobody can walk the store by guessing neighbours.
std::string FreshCode() {
  static thread_local std::random_device source;
  std::uniform_int_distribution<size_t> pick(0, kCodeAlphabet.size() - 1);
  std::string code(5, 'A');
  for (char& c : code) c = kCodeAlphabet[pick(source)];
  return code;
}

// Finalises a statement on every path out of a scope.
struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { sqlite3_finalize(s); }
};

// The SHA-256 of a mission's text, in hexadecimal.
std::string Checksum(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; i++) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

// Whether the store's files are at the file-size limit, or their disk nearly full.
bool NoRoomFor(const std::string& path) {
  if (path.empty() || path == ":memory:") return false;
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
      std::error_code ec;
      const auto size = std::filesystem::file_size(path + suffix, ec);
      if (!ec && size + 64 * 1024 > limit.rlim_cur) return true;
    }
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
  struct statvfs disk {};
  return !ec && ::statvfs(folder.c_str(), &disk) == 0 &&
         static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < 1024 * 1024;
}

// Whether the last failure was for want of room: a full disk, a quota, or a file-size limit.
// A write past the file-size limit fails with EFBIG, which SQLite reports as a failed write
// without keeping the reason, so the files themselves are looked at then.
bool WantOfRoom(sqlite3* db, const std::string& path) {
  const int code = sqlite3_extended_errcode(db);
  if ((code & 0xff) == SQLITE_FULL) return true;
  if ((code & 0xff) != SQLITE_IOERR) return false;
  const int e = sqlite3_system_errno(db);
  return e == EFBIG || e == ENOSPC || e == EDQUOT || NoRoomFor(path);
}

bool HasTable(sqlite3* db, const char* name) {
  Statement st;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?;", -1, &st.s, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_bind_text(st.s, 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(st.s) == SQLITE_ROW;
}

// A file's device and inode, when it is there.
bool Identify(const std::string& path, uint64_t& device, uint64_t& inode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  device = static_cast<uint64_t>(info.st_dev);
  inode = static_cast<uint64_t>(info.st_ino);
  return true;
}

bool HasColumn(sqlite3* db, std::string_view column) {
  Statement st;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(missions);", -1, &st.s, nullptr) != SQLITE_OK)
    return false;
  while (sqlite3_step(st.s) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
    if (name && std::string_view(name) == column) return true;
  }
  return false;
}

}  // namespace

bool IsShareCode(std::string_view code) {
  if (code.size() != 5) return false;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string StoreNetwork(std::string_view client) {
  const std::string address(client.substr(0, client.find('/')));
  if (std::string wide = ConnectionCounter::PrefixKey(address); !wide.empty()) return wide;
  // (an IPv4 address written as IPv6 is counted as the IPv4 one)
  const std::string v4 = ConnectionCounter::AddressKey(address);
  unsigned char bytes[4] = {};
  if (::inet_pton(AF_INET, v4.c_str(), bytes) != 1) return "";
  bytes[3] = 0;
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, bytes, text, sizeof text);
  return std::string(text) + "/24";
}

std::string KeptMissionText(std::string_view sent, const SaveFile& read) {
  // A newer version's mission holds what only that version reads: its players get it whole.
  if (read.Version > SaveFile::VERSION) return std::string(sent);
  std::string written = SaveFileToText(read);
  if (written.size() < sent.size()) return written;
  return std::string(sent);
}

MissionStore::MissionStore(const std::string& path, StoreLimits limits, Role role)
    : path_(path), limits_(limits) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error_ = "cannot open the mission store " + path + ": " +
             (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return;
  }
  if (role != Role::Writer) {
    OpenToServe(role);
    return;
  }
  sqlite3_busy_timeout(db_, kOpeningWaitMs);
  // SQLite opens a file it may not write read-only without a word: a store that could take no
  // mission is refused now, not at the first upload.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Fail("the mission store " + path + " cannot be written: it is read-only");
    return;
  }
  // Write-ahead logging keeps the stored missions whole if the service is killed mid-write.
  // The first statement is the first to read the file: one that is not a store fails here.
  if (!Exec("PRAGMA journal_mode=WAL;")) {
    Fail("the mission store " + path + " cannot be used: " + error_);
    return;
  }
  {
    // Damage anywhere in the file is found now, before a request meets it.
    Statement st;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &st.s, nullptr) != SQLITE_OK) {
      Fail("the mission store " + path + " is damaged: " + sqlite3_errmsg(db_));
      return;
    }
    const int rc = sqlite3_step(st.s);
    const auto* first =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)) : nullptr;
    if (rc != SQLITE_ROW || !first || std::string_view(first) != "ok") {
      Fail("the mission store " + path +
           " is damaged: " + (first ? std::string(first) : std::string(sqlite3_errmsg(db_))));
      return;
    }
  }
  if (!Exec("CREATE TABLE IF NOT EXISTS missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
            "created INTEGER NOT NULL);")) {
    Fail("the mission store " + path + " cannot be written: " + error_);
    return;
  }
  // Stores made before missions kept their sender and size gain both columns; their old
  // missions count towards the store's total but towards no address's quota.
  if (!HasColumn(db_, "client") &&
      (!Exec("ALTER TABLE missions ADD COLUMN client TEXT NOT NULL DEFAULT '';") ||
       !Exec("ALTER TABLE missions ADD COLUMN size INTEGER NOT NULL DEFAULT 0;") ||
       !Exec("UPDATE missions SET size = length(CAST(body AS BLOB));"))) {
    Fail("the mission store " + path + " cannot be written: " + error_);
    return;
  }
  // Stores made before missions kept a checksum gain the column, and their missions are given
  // theirs now: taken from the text as it is, the best that can be known of it.
  if (!HasColumn(db_, "checksum") &&
      !Exec("ALTER TABLE missions ADD COLUMN checksum TEXT NOT NULL DEFAULT '';")) {
    Fail("the mission store " + path + " cannot be written: " + error_);
    return;
  }
  // Writing is tried for real: a folder that takes no journal file, or a full disk, shows
  // only when a page goes out. A full disk does not stop the service: what it holds is still
  // served, and uploads are refused until there is room.
  if (!AddColumns() || !AddTables() || !AddChecksums() ||
      !Exec("CREATE TABLE IF NOT EXISTS opened (at INTEGER NOT NULL);") ||
      !Exec("DELETE FROM opened;") || !Exec("INSERT INTO opened (at) VALUES (strftime('%s'));")) {
    if (!full_) {
      Fail("the mission store " + path + " cannot be written: " + error_);
      return;
    }
    warning_ = "the mission store " + path + " cannot grow (" + error_ +
               "): missions are served, and none is taken until there is room";
  }
  Statement st;
  if (sqlite3_prepare_v2(db_,
                         "SELECT COALESCE(SUM(size), 0) FROM missions INDEXED BY missions_by_age;",
                         -1, &st.s, nullptr) != SQLITE_OK ||
      sqlite3_step(st.s) != SQLITE_ROW) {
    Fail("the mission store " + path + " cannot be read: " + sqlite3_errmsg(db_));
    return;
  }
  total_ = sqlite3_column_int64(st.s, 0);
  sqlite3_busy_timeout(db_, kServingWaitMs);
  Exec(kLogSizeLimit);
  // A dropped mission's pages are not written over with zeros where that costs a write of its
  // own (a mission making way would cost its whole size twice): they were shared in the open,
  // and the next mission stored takes them.
  Exec("PRAGMA secure_delete=FAST;");
  // Room in the page cache for the largest mission's pages: those a dropped mission gives up are
  // read once, when it is dropped, and taken again from the cache by the mission stored.
  Exec("PRAGMA cache_size=-8192;");
  NoteFiles();
}

// A Reader, or the connection that writes the download times, on a store a Writer has set up.
bool MissionStore::OpenToServe(Role role) {
  sqlite3_busy_timeout(db_, kServingWaitMs);
  if (role == Role::Reader &&
      (!Exec("PRAGMA query_only=1;") || !Exec("SELECT COUNT(*) FROM missions;")))
    return Fail("the mission store " + path_ + " cannot be read: " + error_);
  // (the writer alone copies the log into the file, so that it sees each time the file grows)
  if (role == Role::Notes && (!Exec("SELECT COUNT(*) FROM downloads;") || !Exec(kLogSizeLimit) ||
                              !Exec("PRAGMA wal_autocheckpoint=0;")))
    return Fail("the mission store " + path_ + " cannot be used: " + error_);
  NoteFiles();
  return true;
}

// The files as opened, once the store has been read in WAL mode (when SQLite has made its log
// and made and mapped its index): a file deleted, moved away or replaced while the store serves
// is told by these.
void MissionStore::NoteFiles() {
  if (path_ == ":memory:") return;
  identified_ = Identify(path_, device_, inode_);
  if (struct stat file{}; identified_ && ::stat(path_.c_str(), &file) == 0)
    fileSize_ = static_cast<int64_t>(file.st_size);
  logged_ = Identify(path_ + "-wal", logDevice_, logInode_);
  struct stat info {};
  if (::stat((path_ + "-shm").c_str(), &info) != 0) return;
  indexed_ = true;
  indexDevice_ = static_cast<uint64_t>(info.st_dev);
  indexInode_ = static_cast<uint64_t>(info.st_ino);
  indexSize_ = static_cast<int64_t>(info.st_size);
}

std::string MissionStore::IndexFault() {
  if (!indexed_ || !indexFault_.empty()) return indexFault_;
  const std::string index = path_ + "-shm";
  struct stat info {};
  std::string fault;
  if (::stat(index.c_str(), &info) != 0)
    fault = "the store's shared-memory index " + index + " is gone (" + std::strerror(errno) + ")";
  else if (static_cast<uint64_t>(info.st_dev) != indexDevice_ ||
           static_cast<uint64_t>(info.st_ino) != indexInode_)
    fault = "the store's shared-memory index " + index + " was replaced by another file";
  else if (static_cast<int64_t>(info.st_size) < indexSize_)
    fault = "the store's shared-memory index " + index + " was cut short (" +
            std::to_string(info.st_size) + " bytes, it was " + std::to_string(indexSize_) + ")";
  else if ((info.st_mode & S_IWUSR) == 0 || ::access(index.c_str(), W_OK) != 0)
    fault = "the store's shared-memory index " + index + " cannot be written";
  if (fault.empty()) {
    indexSize_ = static_cast<int64_t>(info.st_size);
    return "";
  }
  indexFault_ = fault + ": the store is not touched again until the service is restarted";
  return indexFault_;
}

std::string MissionStore::Moved() const {
  if (std::string file = FileMoved(); !file.empty()) return file;
  if (std::string cut = FileCut(); !cut.empty()) return cut;
  return LogMoved();
}

// The file at the store's path, still this store's, but smaller than it was seen: cut short in
// place by another program (the file only ever grows here).
std::string MissionStore::FileCut() const {
  if (!cut_.empty() || !identified_) return cut_;
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) return "";
  const auto size = static_cast<int64_t>(info.st_size);
  if (size >= fileSize_) {
    fileSize_ = size;
    return "";
  }
  cut_ = "the mission store's file " + path_ + " was cut short in place (" + std::to_string(size) +
         " bytes, it was " + std::to_string(fileSize_) +
         "): what it held is no longer in it, and nothing is taken into it until the service is "
         "restarted on a store put right";
  return cut_;
}

std::string MissionStore::Watch() {
  if (!db_ || path_ == ":memory:") return "";
  std::string why = Moved();
  if (why.empty()) why = IndexFault();
  if (why.empty()) {
    // What the download times' connection wrote is copied into the file here (it copies none
    // itself), and the size the file grows to is noted.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return Moved();
  }
  if (!LogMoved().empty() && KeepWhatTheLogHeld())
    why += "; what it held is copied into the store's file";
  return why;
}

namespace {

// Why `file` (named `name`) is no longer the one noted as (device, inode) when the store was
// opened; "" while it is.
std::string NotAsOpened(const std::string& file, const std::string& name, uint64_t device,
                        uint64_t inode) {
  uint64_t now = 0, node = 0;
  if (!Identify(file, now, node))
    return "the mission store's " + name + " " + file + " is gone from its path (" +
           std::strerror(errno) + "): it was deleted or moved away";
  if (now != device || node != inode)
    return "the file at " + file + " is no longer the " +
           (name == "file" ? std::string("mission store") : name) +
           " this service opened: it was moved away or replaced";
  return "";
}

}  // namespace

std::string MissionStore::FileMoved() const {
  return identified_ ? NotAsOpened(path_, "file", device_, inode_) : "";
}

// What is written goes to the log first: a log no longer at its path is not there at the next
// start, and neither is what went into it.
std::string MissionStore::LogMoved() const {
  return logged_ ? NotAsOpened(path_ + "-wal", "write-ahead log", logDevice_, logInode_) : "";
}

// A log deleted or moved away still holds, while the store keeps it open, the pages of what was
// acknowledged before: they are copied into the store's file (still at its path), so that an
// end without a close (a kill) loses none of them. Once: nothing is written to the log after.
bool MissionStore::KeepWhatTheLogHeld() {
  if (logKept_) return true;
  if (!logged_ || !FileMoved().empty() || !FileCut().empty() || LogMoved().empty() ||
      !IndexFault().empty())
    return false;
  // (every page the log holds: a reader or the download times' writer may hold it a moment)
  int frames = -1, copied = -1;
  logKept_ = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &frames, &copied) ==
                 SQLITE_OK &&
             frames == copied;
  return logKept_;
}

bool MissionStore::Busy() const {
  const int code = sqlite3_errcode(db_) & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Stores of older versions gain what the store's shares and its retention count: the wider
// network of each mission's sender (none, for theirs).
bool MissionStore::AddColumns() {
  if (!HasColumn(db_, "network") &&
      !Exec("ALTER TABLE missions ADD COLUMN network TEXT NOT NULL DEFAULT '';"))
    return false;
  // Each upload of the last day, kept apart from the missions: one dropped to make room still
  // counts towards its sender's quota. An older store starts the list from its missions.
  bool fresh = true;
  {
    Statement st;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE name = 'uploads';", -1, &st.s,
                           nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    fresh = sqlite3_step(st.s) != SQLITE_ROW;
  }
  return Exec(
             "CREATE TABLE IF NOT EXISTS uploads (client TEXT NOT NULL, created INTEGER NOT "
             "NULL, size INTEGER NOT NULL);") &&
         Exec("CREATE INDEX IF NOT EXISTS uploads_by_client ON uploads (client, created);") &&
         Exec("CREATE INDEX IF NOT EXISTS uploads_by_time ON uploads (created);") &&
         (!fresh || Exec("INSERT INTO uploads (client, created, size) SELECT client, created, "
                         "size FROM missions WHERE client <> '';"));
}

namespace {

// What a mission adds to the running totals, and what it takes from them: the bytes its address
// holds, its network, and its address within its network (a total that falls to nothing goes).
constexpr std::string_view kHeldAdded =
    "INSERT INTO held_by_client (client, bytes) VALUES (new.client, new.size) "
    "ON CONFLICT (client) DO UPDATE SET bytes = bytes + excluded.bytes; "
    "INSERT INTO held_by_network (network, bytes) VALUES (new.network, new.size) "
    "ON CONFLICT (network) DO UPDATE SET bytes = bytes + excluded.bytes; "
    "INSERT INTO held_by_sender (network, client, bytes) VALUES (new.network, new.client, "
    "new.size) ON CONFLICT (network, client) DO UPDATE SET bytes = bytes + excluded.bytes; ";
constexpr std::string_view kHeldTaken =
    "UPDATE held_by_client SET bytes = bytes - old.size WHERE client = old.client; "
    "DELETE FROM held_by_client WHERE client = old.client AND bytes <= 0; "
    "UPDATE held_by_network SET bytes = bytes - old.size WHERE network = old.network; "
    "DELETE FROM held_by_network WHERE network = old.network AND bytes <= 0; "
    "UPDATE held_by_sender SET bytes = bytes - old.size "
    "WHERE network = old.network AND client = old.client; "
    "DELETE FROM held_by_sender WHERE network = old.network AND client = old.client "
    "AND bytes <= 0; ";

// The triggers that keep the totals, whoever stores, drops or changes a mission; a dropped
// mission's download time goes with it.
std::vector<std::string> Triggers() {
  const std::string added(kHeldAdded), taken(kHeldTaken);
  return {
      "CREATE TRIGGER missions_held_stored AFTER INSERT ON missions BEGIN " + added + "END;",
      "CREATE TRIGGER missions_held_dropped AFTER DELETE ON missions BEGIN " + taken +
          "DELETE FROM downloads WHERE code = old.code; END;",
      "CREATE TRIGGER missions_held_changed AFTER UPDATE OF client, network, size ON missions "
      "BEGIN " +
          taken + added + "END;",
  };
}

}  // namespace

// The download times and the running totals of what each address, network and address within
// its network holds, in tables of their own, and the indexes the store's choices read instead
// of the missions' rows (each row holds its whole text before its other columns, so reading
// `created` or `size` from a row reads the text as well). A store that lacks any of them gains
// them, built from its missions (an older store kept each mission's last download in its row:
// that time is carried over), in one transaction with the triggers that keep the totals.
bool MissionStore::AddTables() {
  std::vector<std::string> steps;
  if (!HasTable(db_, "downloads")) {
    steps.emplace_back(
        "CREATE TABLE downloads (code TEXT PRIMARY KEY, at INTEGER NOT NULL) WITHOUT ROWID;");
    if (HasColumn(db_, "downloaded"))
      steps.emplace_back(
          "INSERT INTO downloads (code, at) SELECT code, downloaded FROM missions WHERE "
          "downloaded IS NOT NULL;");
  }
  // (older forms' indexes, which the missions' rows had to be read beside)
  for (const char* old : {"missions_by_use", "missions_by_client", "missions_by_network"})
    steps.push_back(std::string("DROP INDEX IF EXISTS ") + old + ";");
  for (const char* index : {
           // a note's look-up, and the sender of a mission
           "missions_by_code ON missions (code, client, network, created, size)",
           // what makes way in an address's share, and an address's own missions
           "missions_by_sender ON missions (client, network, created, code, size)",
           // what makes way in a network's share
           "missions_by_network_age ON missions (network, created, code, size, client)",
           // what makes way in the whole store
           "missions_by_age ON missions (created, code, size, client, network)",
       })
    steps.push_back(std::string("CREATE INDEX IF NOT EXISTS ") + index + ";");
  if (!HasTable(db_, "held_by_client") || !HasTable(db_, "held_by_network") ||
      !HasTable(db_, "held_by_sender")) {
    for (const char* table : {"held_by_client", "held_by_network", "held_by_sender"})
      steps.push_back(std::string("DROP TABLE IF EXISTS ") + table + ";");
    steps.insert(
        steps.end(),
        {"CREATE TABLE held_by_client (client TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT "
         "ROWID;",
         "CREATE TABLE held_by_network (network TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT "
         "ROWID;",
         "CREATE TABLE held_by_sender (network TEXT NOT NULL, client TEXT NOT NULL, bytes INTEGER "
         "NOT NULL, PRIMARY KEY (network, client)) WITHOUT ROWID;",
         "INSERT INTO held_by_client (client, bytes) SELECT client, SUM(size) FROM missions "
         "INDEXED BY missions_by_sender GROUP BY client;",
         "INSERT INTO held_by_network (network, bytes) SELECT network, SUM(size) FROM missions "
         "INDEXED BY missions_by_network_age GROUP BY network;",
         "INSERT INTO held_by_sender (network, client, bytes) SELECT network, client, SUM(size) "
         "FROM missions INDEXED BY missions_by_sender GROUP BY network, client;"});
  }
  // (the holders holding the most, first)
  steps.emplace_back("CREATE INDEX IF NOT EXISTS held_by_network_most ON held_by_network (bytes);");
  steps.emplace_back(
      "CREATE INDEX IF NOT EXISTS held_by_sender_most ON held_by_sender (network, bytes);");
  for (const char* name :
       {"missions_held_stored", "missions_held_dropped", "missions_held_changed"})
    steps.push_back(std::string("DROP TRIGGER IF EXISTS ") + name + ";");
  for (std::string& trigger : Triggers()) steps.push_back(std::move(trigger));

  if (!Exec("BEGIN IMMEDIATE;")) return false;
  bool ok = true;
  for (const std::string& step : steps)
    if (!(ok = Exec(step.c_str()))) break;
  return CommitOrRollBack(ok);
}

bool MissionStore::CommitOrRollBack(bool ok) {
  if (ok && Exec("COMMIT;")) return true;
  const bool full = full_;
  const std::string why = error_;
  Exec("ROLLBACK;");
  full_ = full;
  error_ = why;
  return false;
}

MissionStore::~MissionStore() {
  // Closing reads the index: one cut short under the mapping is first given back its length
  // (SQLite finds the lost part empty and rebuilds it from the log), and when that cannot be
  // done the connection is left open rather than end the process.
  if (!indexFault_.empty()) {
    struct stat info {};
    const std::string index = path_ + "-shm";
    const bool same = ::stat(index.c_str(), &info) == 0 &&
                      static_cast<uint64_t>(info.st_dev) == indexDevice_ &&
                      static_cast<uint64_t>(info.st_ino) == indexInode_;
    if (same && static_cast<int64_t>(info.st_size) < indexSize_ &&
        ::truncate(index.c_str(), static_cast<off_t>(indexSize_)) != 0)
      return;
  }
  sqlite3_close_v2(db_);
}

// (close_v2: a statement still open in the caller is finalised after, and the handle with it)
bool MissionStore::Fail(const std::string& what) {
  error_ = what;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  return false;
}

bool MissionStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message ? message : "unknown SQLite error";
  full_ = WantOfRoom(db_, path_);
  sqlite3_free(message);
  return false;
}

bool MissionStore::AddChecksums() {
  std::vector<std::pair<std::string, std::string>> sums;
  {
    Statement st;
    if (sqlite3_prepare_v2(db_, "SELECT code, body FROM missions WHERE checksum = '';", -1, &st.s,
                           nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
      const auto* code = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
      const auto* body = static_cast<const char*>(sqlite3_column_blob(st.s, 1));
      const int size = sqlite3_column_bytes(st.s, 1);
      if (code)
        sums.emplace_back(code,
                          Checksum(std::string_view(body ? body : "", static_cast<size_t>(size))));
    }
    if (rc != SQLITE_DONE) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
  }
  if (sums.empty()) return true;
  if (!Exec("BEGIN;")) return false;
  Statement st;
  if (sqlite3_prepare_v2(db_, "UPDATE missions SET checksum = ? WHERE code = ?;", -1, &st.s,
                         nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    Exec("ROLLBACK;");
    return false;
  }
  for (const auto& [code, sum] : sums) {
    sqlite3_reset(st.s);
    sqlite3_bind_text(st.s, 1, sum.data(), static_cast<int>(sum.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 2, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
      error_ = sqlite3_errmsg(db_);
      full_ = WantOfRoom(db_, path_);
      return CommitOrRollBack(false);
    }
  }
  return CommitOrRollBack(true);
}

bool MissionStore::CanWrite(Outcome& why) {
  if (!db_) {
    error_ = "the mission store is not open";
    why = Outcome::Failed;
    return false;
  }
  if (std::string fault = IndexFault(); !fault.empty()) {
    error_ = std::move(fault);
    why = Outcome::Gone;
    return false;
  }
  return true;
}

MissionStore::Outcome MissionStore::Admit(std::string_view client, int64_t size, std::time_t now) {
  if (Outcome why{}; !CanWrite(why)) return why;
  // (a full store makes room when the mission is added; only one larger than it all is refused)
  if (limits_.MaxStoreBytes > 0 && size > limits_.MaxStoreBytes) return Outcome::StoreFull;
  if (limits_.UploadsPerDay <= 0 && limits_.UploadBytesPerDay <= 0) return Outcome::Stored;
  Statement st;
  if (sqlite3_prepare_v2(db_,
                         "SELECT COUNT(*), COALESCE(SUM(size), 0) FROM uploads "
                         "WHERE client = ? AND created > ?;",
                         -1, &st.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return Outcome::Failed;
  }
  sqlite3_bind_text(st.s, 1, client.data(), static_cast<int>(client.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(st.s, 2, static_cast<sqlite3_int64>(now - kDay));
  if (sqlite3_step(st.s) != SQLITE_ROW) {
    error_ = sqlite3_errmsg(db_);
    return Outcome::Failed;
  }
  const int64_t count = sqlite3_column_int64(st.s, 0);
  const int64_t bytes = sqlite3_column_int64(st.s, 1);
  if (limits_.UploadsPerDay > 0 && count >= limits_.UploadsPerDay) return Outcome::QuotaUploads;
  if (limits_.UploadBytesPerDay > 0 && bytes + size > limits_.UploadBytesPerDay)
    return Outcome::QuotaBytes;
  return Outcome::Stored;
}

int64_t MissionStore::FirstNumber(const char* sql, std::initializer_list<std::string_view> keys) {
  if (!db_) return -1;
  Statement st;
  if (sqlite3_prepare_v2(db_, sql, -1, &st.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return -1;
  }
  int at = 1;
  for (const std::string_view key : keys)
    sqlite3_bind_text(st.s, at++, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st.s);
  if (rc == SQLITE_DONE) return 0;
  if (rc != SQLITE_ROW) {
    error_ = sqlite3_errmsg(db_);
    return -1;
  }
  return sqlite3_column_int64(st.s, 0);
}

int64_t MissionStore::HeldBySender(std::string_view network, std::string_view client) {
  return FirstNumber("SELECT bytes FROM held_by_sender WHERE network = ? AND client = ?;",
                     {network, client});
}

int64_t MissionStore::HeldBy(Holder holder, std::string_view key) {
  return FirstNumber(holder == Holder::Address
                         ? "SELECT bytes FROM held_by_client WHERE client = ?;"
                         : "SELECT bytes FROM held_by_network WHERE network = ?;",
                     {key});
}

bool MissionStore::Drop(const std::string& code) {
  Statement del;
  if (sqlite3_prepare_v2(db_, "DELETE FROM missions WHERE code = ?;", -1, &del.s, nullptr) !=
      SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_bind_text(del.s, 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(del.s) != SQLITE_DONE) {
    error_ = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool MissionStore::MakeRoom(const char* column, std::string_view key, int64_t need, std::time_t now,
                            int64_t& freed) {
  if (need <= 0) return true;
  // (read from an index alone: never from the missions' rows)
  std::string sql = "SELECT m.code, m.size FROM missions AS m INDEXED BY ";
  sql += !column                                ? "missions_by_age"
         : std::string_view(column) == "client" ? "missions_by_sender"
                                                : "missions_by_network_age";
  sql +=
      " LEFT JOIN downloads AS d ON d.code = m.code WHERE (d.at IS NULL OR d.at < ?) AND "
      "m.created <= ?";
  if (column) sql += std::string(" AND m.") + column + " = ?";
  sql += " ORDER BY COALESCE(d.at, m.created), m.created;";
  std::vector<std::string> codes;
  int64_t found = 0;
  {
    Statement st;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st.s, nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    sqlite3_bind_int64(st.s, 1, static_cast<sqlite3_int64>(now - limits_.KeepDownloaded));
    sqlite3_bind_int64(st.s, 2, static_cast<sqlite3_int64>(now - limits_.KeepStored));
    if (column)
      sqlite3_bind_text(st.s, 3, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    while (found < need && sqlite3_step(st.s) == SQLITE_ROW) {
      const auto* code = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
      if (!code) continue;
      codes.emplace_back(code);
      found += sqlite3_column_int64(st.s, 1);
    }
  }
  if (found < need) return false;
  for (const std::string& code : codes)
    if (!Drop(code)) return false;
  freed += found;
  return true;
}

namespace {

// The first row's text and number of a statement, once its values are bound.
bool FirstRow(sqlite3_stmt* st, std::string& text, int64_t& number) {
  if (sqlite3_step(st) != SQLITE_ROW) return false;
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  text = t ? t : "";
  number = sqlite3_column_int64(st, 1);
  return true;
}

void Bind(sqlite3_stmt* st, int at, std::string_view text) {
  sqlite3_bind_text(st, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

int64_t MissionStore::Holders(const std::string* network) {
  if (!network) return FirstNumber("SELECT COUNT(*) FROM held_by_network;", {});
  return FirstNumber("SELECT COUNT(*) FROM held_by_sender WHERE network = ?;", {*network});
}

bool MissionStore::DropFromTheMost(const std::string* network, std::string_view besides,
                                   int64_t fair, int64_t need, int64_t& freed) {
  // The holder holding the most (the network of the store's, or the address of `network`'s),
  // besides the sender's own; within a network, its address holding the most; and of that
  // address, the mission that makes way first by the retention rule.
  Statement most, within, first;
  const bool store = !network;
  if (sqlite3_prepare_v2(db_,
                         store ? "SELECT network, bytes FROM held_by_network INDEXED BY "
                                 "held_by_network_most WHERE network <> ? "
                                 "ORDER BY bytes DESC, network DESC LIMIT 1;"
                               : "SELECT client, bytes FROM held_by_sender INDEXED BY "
                                 "held_by_sender_most WHERE network = ? AND client <> ? "
                                 "ORDER BY bytes DESC, client DESC LIMIT 1;",
                         -1, &most.s, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_,
                         "SELECT client, bytes FROM held_by_sender INDEXED BY held_by_sender_most "
                         "WHERE network = ? ORDER BY bytes DESC, client DESC LIMIT 1;",
                         -1, &within.s, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_,
                         "SELECT m.code, m.size FROM missions AS m INDEXED BY missions_by_sender "
                         "LEFT JOIN downloads AS d ON d.code = m.code WHERE m.client = ? AND "
                         "m.network = ? ORDER BY COALESCE(d.at, m.created), m.created LIMIT 1;",
                         -1, &first.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return false;
  }
  while (need > 0) {
    sqlite3_reset(most.s);
    Bind(most.s, 1, store ? besides : std::string_view(*network));
    if (!store) Bind(most.s, 2, besides);
    std::string holder, client;
    int64_t held = 0;
    const bool found = FirstRow(most.s, holder, held);
    sqlite3_reset(most.s);
    // (none above its fair part: the sender was not below its own)
    if (!found || held <= fair) return false;
    const std::string victim = store ? holder : *network;
    client = holder;
    if (store) {
      sqlite3_reset(within.s);
      Bind(within.s, 1, victim);
      const bool any = FirstRow(within.s, client, held);
      sqlite3_reset(within.s);
      if (!any) return false;
    }
    sqlite3_reset(first.s);
    Bind(first.s, 1, client);
    Bind(first.s, 2, victim);
    std::string code;
    int64_t size = 0;
    const bool one = FirstRow(first.s, code, size);
    sqlite3_reset(first.s);
    // (a total for a holder without missions: never so, by the triggers)
    if (!one) return false;
    if (!Drop(code)) return false;
    need -= size;
    freed += size;
  }
  return true;
}

MissionStore::AddResult MissionStore::Add(std::string_view text, std::string_view client,
                                          std::time_t now, std::string_view given) {
  AddResult out;
  const std::string network = given.empty() ? StoreNetwork(client) : std::string(given);
  const auto size = static_cast<int64_t>(text.size());
  out.Result = Admit(client, size, now);
  if (out.Result != Outcome::Stored) return out;
  if (const std::string moved = Moved(); !moved.empty()) {
    KeepWhatTheLogHeld();
    error_ = moved;
    out.Result = Outcome::Gone;
    return out;
  }
  auto fail = [&](Outcome why) {
    const bool busy = Busy();
    const bool full = WantOfRoom(db_, path_);
    const std::string reason = error_.empty() ? sqlite3_errmsg(db_) : error_;
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK;");
    error_ = reason;
    full_ = full;
    out.Result = busy ? Outcome::Busy : full ? Outcome::DiskFull : why;
    if (out.Result == Outcome::DiskFull)
      error_ += ": the store's files are at the file-size limit or the disk is full";
    if (out.Result == Outcome::Busy) error_ += ": another connection holds the store's write lock";
    return out;
  };
  error_.clear();
  if (!Exec("BEGIN IMMEDIATE;")) return fail(Outcome::Failed);
  // Room in the sender's share, its network's, and the whole store's, in that order: a crowd
  // first gives way to itself. Where a share is full, a sender that stays within its fair part
  // of it (the share divided among those that hold missions in it, itself among them) takes
  // room from those holding the most above theirs; otherwise only what the retention rule lets
  // go makes way.
  int64_t freed = 0;
  struct Share {
    const char* column;
    Holder holder;
    std::string_view key;
    int64_t most;
  };
  for (const Share& share :
       {Share{"client", Holder::Address, client, limits_.MaxBytesPerAddress},
        Share{"network", Holder::Network, network, limits_.MaxBytesPerNetwork}}) {
    if (share.most <= 0 || share.key.empty()) continue;
    const int64_t held = HeldBy(share.holder, share.key);
    if (held < 0) return fail(Outcome::Failed);
    const int64_t need = held + size - share.most;
    bool room = need <= 0;
    if (!room && size <= share.most && share.holder == Holder::Network) {
      const int64_t own = HeldBySender(network, client);
      const int64_t holders = Holders(&network);
      if (own < 0 || holders < 0) return fail(Outcome::Failed);
      const int64_t fair = share.most / (holders + (own == 0 ? 1 : 0));
      int64_t taken = 0;
      if (own + size <= fair) room = DropFromTheMost(&network, client, fair, need, taken);
      if (!error_.empty()) return fail(Outcome::Failed);
      freed += taken;
      room = room || MakeRoom(share.column, share.key, need - taken, now, freed);
    } else if (!room && size <= share.most) {
      room = MakeRoom(share.column, share.key, need, now, freed);
    }
    if (!room) {
      if (!error_.empty()) return fail(Outcome::Failed);
      Exec("ROLLBACK;");
      const std::string who =
          std::string(share.holder == Holder::Address ? "the address " : "the network ") +
          std::string(share.key);
      error_ = who + " holds " + std::to_string(held) + " bytes of its share of " +
               std::to_string(share.most) + ", and " +
               (size > share.most ? "the mission alone is larger"
                                  : "what could make way was stored within the last " +
                                        std::to_string(limits_.KeepStored / kDay) +
                                        " days or downloaded within the last " +
                                        std::to_string(limits_.KeepDownloaded / kDay) + " days");
      fullShare_ = share.holder;
      out.Result = Outcome::ShareFull;
      return out;
    }
  }
  if (limits_.MaxStoreBytes > 0 && total_ - freed + size > limits_.MaxStoreBytes) {
    const int64_t need = total_ - freed + size - limits_.MaxStoreBytes;
    const int64_t own = HeldBy(Holder::Network, network);
    const int64_t holders = Holders(nullptr);
    if (own < 0 || holders < 0) return fail(Outcome::Failed);
    const int64_t fair = limits_.MaxStoreBytes / (holders + (own == 0 ? 1 : 0));
    int64_t taken = 0;
    bool room = own + size <= fair && DropFromTheMost(nullptr, network, fair, need, taken);
    if (!error_.empty()) return fail(Outcome::Failed);
    freed += taken;
    room = room || MakeRoom(nullptr, {}, need - taken, now, freed);
    if (!room) {
      if (!error_.empty()) return fail(Outcome::Failed);
      Exec("ROLLBACK;");
      error_ = "the store holds " + std::to_string(total_) + " bytes of its " +
               std::to_string(limits_.MaxStoreBytes) + ", the network " + network + " " +
               std::to_string(own) + " of its fair part of " + std::to_string(fair) +
               ", and what could make way was stored within the last " +
               std::to_string(limits_.KeepStored / kDay) + " days or downloaded within the last " +
               std::to_string(limits_.KeepDownloaded / kDay) + " days";
      out.Result = Outcome::StoreFull;
      return out;
    }
  }
  Statement st;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO missions (code, body, created, client, size, checksum, "
                         "network) VALUES (?, ?, ?, ?, ?, ?, ?);",
                         -1, &st.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return fail(Outcome::Failed);
  }
  const std::string sum = Checksum(text);
  // A clash with a code already given is rare (36^5 codes); draw again a few times.
  std::string code;
  for (int attempt = 0; attempt < 16 && code.empty(); attempt++) {
    const std::string fresh = FreshCode();
    sqlite3_reset(st.s);
    sqlite3_bind_text(st.s, 1, fresh.data(), static_cast<int>(fresh.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 3, static_cast<sqlite3_int64>(now));
    sqlite3_bind_text(st.s, 4, client.data(), static_cast<int>(client.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 5, size);
    sqlite3_bind_text(st.s, 6, sum.data(), static_cast<int>(sum.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 7, network.data(), static_cast<int>(network.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) == SQLITE_DONE) {
      code = fresh;
    } else if (sqlite3_extended_errcode(db_) != SQLITE_CONSTRAINT_PRIMARYKEY) {
      error_ = sqlite3_errmsg(db_);
      return fail(Outcome::Failed);
    }
  }
  if (code.empty()) {
    error_ = "no free share code found";
    return fail(Outcome::Failed);
  }
  Statement counted;
  if (sqlite3_prepare_v2(db_, "INSERT INTO uploads (client, created, size) VALUES (?, ?, ?);", -1,
                         &counted.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return fail(Outcome::Failed);
  }
  sqlite3_bind_text(counted.s, 1, client.data(), static_cast<int>(client.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(counted.s, 2, static_cast<sqlite3_int64>(now));
  sqlite3_bind_int64(counted.s, 3, size);
  const std::string past =
      "DELETE FROM uploads WHERE created <= " + std::to_string(now - kDay) + ";";
  if (sqlite3_step(counted.s) != SQLITE_DONE || !Exec(past.c_str())) {
    if (error_.empty()) error_ = sqlite3_errmsg(db_);
    return fail(Outcome::Failed);
  }
  if (!Exec("COMMIT;")) return fail(Outcome::Failed);
  total_ += size - freed;
  full_ = false;
  // Written, but into a file that will not be there at the next start: not acknowledged.
  if (const std::string moved = Moved(); !moved.empty()) {
    KeepWhatTheLogHeld();
    error_ = moved;
    out.Result = Outcome::Gone;
    return out;
  }
  // (the index may have grown: its new length is what a later look holds it to)
  IndexFault();
  out.Result = Outcome::Stored;
  out.Code = code;
  return out;
}

MissionStore::Outcome MissionStore::NoteDownloads(const std::vector<Download>& downloads) {
  if (Outcome why{}; !CanWrite(why)) return why;
  if (std::string moved = Moved(); !moved.empty()) {
    error_ = std::move(moved);
    return Outcome::Gone;
  }
  if (downloads.empty()) return Outcome::Stored;
  error_.clear();
  sqlite3_busy_timeout(db_, kNotesWaitMs);
  const Outcome out = [&] {
    auto fail = [&] {
      const Outcome why = Busy()                   ? Outcome::Busy
                          : WantOfRoom(db_, path_) ? Outcome::DiskFull
                                                   : Outcome::Failed;
      if (error_.empty()) error_ = sqlite3_errmsg(db_);
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
      return why;
    };
    Statement st;
    // (the sender from an index: a mission's row holds its whole text before its sender)
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO downloads (code, at) SELECT code, ? FROM missions INDEXED "
                           "BY missions_by_code WHERE code = ? AND client <> ? AND (network = '' "
                           "OR network <> ?) ON CONFLICT (code) DO UPDATE SET at = excluded.at "
                           "WHERE excluded.at > at;",
                           -1, &st.s, nullptr) != SQLITE_OK)
      return fail();
    for (size_t from = 0; from < downloads.size(); from += kNotesPerTransaction) {
      if (!Exec("BEGIN IMMEDIATE;")) return fail();
      const size_t to = std::min(downloads.size(), from + kNotesPerTransaction);
      for (size_t i = from; i < to; i++) {
        const Download& d = downloads[i];
        const std::string network = StoreNetwork(d.Client);
        sqlite3_reset(st.s);
        sqlite3_bind_int64(st.s, 1, static_cast<sqlite3_int64>(d.At));
        sqlite3_bind_text(st.s, 2, d.Code.data(), static_cast<int>(d.Code.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(st.s, 3, d.Client.data(), static_cast<int>(d.Client.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(st.s, 4, network.data(), static_cast<int>(network.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(st.s) != SQLITE_DONE) return fail();
      }
      sqlite3_reset(st.s);
      if (!Exec("COMMIT;")) return fail();
    }
    return Outcome::Stored;
  }();
  sqlite3_busy_timeout(db_, kServingWaitMs);
  if (out == Outcome::Busy) error_ += ": another connection holds the store's write lock";
  return out;
}

bool MissionStore::Touch(std::string_view code, std::string_view client, std::time_t now) {
  return NoteDownloads({Download{std::string(code), std::string(client), now}}) == Outcome::Stored;
}

bool MissionStore::Verified(std::string_view code, std::string_view text, const char* sum) {
  // (read while the statement that read the text still holds its snapshot: the version is the
  // text's)
  int64_t version = -1;
  {
    Statement st;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version;", -1, &st.s, nullptr) == SQLITE_OK &&
        sqlite3_step(st.s) == SQLITE_ROW)
      version = sqlite3_column_int64(st.s, 0);
  }
  if (version < 0 || version != verifiedVersion_ || verified_.size() >= 4096) {
    verified_.clear();
    verifiedVersion_ = version;
  }
  const std::string key(code);
  if (const auto it = verified_.find(key); it != verified_.end() && it->second == sum) return true;
  if (!SameText(Checksum(text), sum)) return false;
  if (version >= 0) verified_[key] = sum;
  return true;
}

MissionStore::Lookup MissionStore::Find(std::string_view code) {
  Lookup out;
  if (!IsShareCode(code)) return out;
  out.Result = Lookup::Failed;
  if (!db_) {
    error_ = "the mission store is not open";
    return out;
  }
  if (std::string fault = IndexFault(); !fault.empty()) {
    error_ = std::move(fault);
    return out;
  }
  Statement st;
  if (sqlite3_prepare_v2(db_, "SELECT rowid, checksum FROM missions WHERE code = ?;", -1, &st.s,
                         nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return out;
  }
  sqlite3_bind_text(st.s, 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st.s);
  if (rc == SQLITE_DONE) {
    out.Result = Lookup::Absent;
    return out;
  }
  if (rc != SQLITE_ROW) {
    error_ = sqlite3_errmsg(db_);
    if (Busy()) out.Result = Lookup::Busy;
    return out;
  }
  // The text is read straight into the reply's string, once (a column's value would be copied
  // into SQLite's memory first). The statement above stays open meanwhile: one snapshot.
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(db_, "main", "missions", "body", sqlite3_column_int64(st.s, 0), 0, &blob) !=
      SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    if (Busy()) out.Result = Lookup::Busy;
    sqlite3_blob_close(blob);
    return out;
  }
  const int size = sqlite3_blob_bytes(blob);
  out.Text.resize(static_cast<size_t>(size));
  const int read = sqlite3_blob_read(blob, out.Text.data(), size, 0);
  sqlite3_blob_close(blob);
  if (read != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    out.Text.clear();
    return out;
  }
  // (a mission of an older store that could not be given its checksum yet has none; one
  // written by hand may be in capitals)
  const auto* sum = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
  if (sum && *sum && !Verified(code, out.Text, sum)) {
    error_ = "the text stored under " + std::string(code) + " (" + std::to_string(size) +
             " bytes) does not match its checksum: it was changed after it was stored";
    out.Text.clear();
    return out;
  }
  IndexFault();  // (as after an upload: the length it has grown to)
  out.Result = Lookup::Found;
  return out;
}

int MissionStore::Count() {
  if (!db_ || !IndexFault().empty()) return 0;
  Statement st;
  if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM missions;", -1, &st.s, nullptr) != SQLITE_OK)
    return 0;
  return sqlite3_step(st.s) == SQLITE_ROW ? sqlite3_column_int(st.s, 0) : 0;
}

}  // namespace ironstrait::share
