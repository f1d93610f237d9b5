#pragma once
// The missions players have shared, kept in one SQLite file under their five-character
// share codes. A code, once given, always names the same text: nothing is overwritten.
// Each mission remembers the address that shared it, so that one address's uploads over the
// last day can be counted, and the store keeps the total size of what it holds under a cap.
// Each mission keeps the SHA-256 of its text: a text changed in the file after it was stored
// is found when it is read, and never handed out.
//
// The store keeps room for newcomers: each address (an IPv6 /64) and each network (an IPv4 /24,
// an IPv6 /48) may hold a share of it, and when a share or the whole store is full, the missions
// not downloaded for the longest time (never downloaded: stored the longest ago) make room,
// first those of the address or network whose share is full. A mission stored within
// KeepStored, or downloaded within KeepDownloaded, is kept; a download from the network that
// shared the mission does not count, so that a crowd cannot keep its own missions by fetching
// them. That keeping holds for what a network holds within its fair part of the store (the
// store divided among the networks that hold missions), and for what an address holds within
// its fair part of its network's share: a sender that stays within its own fair part takes
// room from the networks (or, in its network's share, the addresses) holding the most above
// theirs, so that a crowd that fills the store within its quotas cannot shut others out. The bytes
// each address and network holds are running totals in tables of their own, changed by the store's
// own triggers in the transaction that stores or drops a mission, so that an upload costs the same
// however much its sender holds. The time of each download is a row of its own, never the mission's
// (a mission's row holds its whole text).
//
// The store's files are checked as it serves: the file itself, its write-ahead log ("-wal")
// and its shared-memory index ("-shm"). Nothing is acknowledged into a store whose file or log
// is no longer at its path, or whose file was cut short in place, and an index that is no
// longer safe to touch is never touched. The writer alone copies the log into the file (the
// download times' connection leaves it to the writer's Watch), so that it sees each size the
// file grows to.
//
// One MissionStore is one connection to the file, used by one thread at a time. A Reader opens
// the file another MissionStore has set up, and only reads it (Find and Count); a Notes
// connection writes download times alone (NoteDownloads). StoreNetwork and KeptMissionText hold
// no state and may run on any thread.
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace ironstrait {
struct SaveFile;
}

namespace ironstrait::share {

// Five capital letters or digits: the only form a share code takes.
bool IsShareCode(std::string_view code);

// The network whose share of the store a client's missions count in: an IPv4 address's /24 and
// an IPv6 address's /48, given the address or the key it is counted under ("2001:db8:1:2::/64");
// "" for what is neither.
std::string StoreNetwork(std::string_view client);

// What the store keeps of a mission the game's check read as `read`: the record as the game
// writes it, when that is shorter than the text sent (blanks, and keys and values the game
// never reads, are not kept), otherwise the text as sent. Either reads back as `read`. A
// mission from a newer version of the game (its Version above this one's) is kept as sent, with
// the keys only that version knows; its sender's shares are charged what it keeps.
std::string KeptMissionText(std::string_view sent, const SaveFile& read);

struct StoreLimits {
  int UploadsPerDay = 0;           // per address over the last 24 hours; 0: no limit
  int64_t UploadBytesPerDay = 0;   // per address over the last 24 hours; 0: no limit
  int64_t MaxStoreBytes = 0;       // every mission's text added up; 0: no limit
  int64_t MaxBytesPerAddress = 0;  // held by one address (an IPv6 /64); 0: no limit
  int64_t MaxBytesPerNetwork = 0;  // held by one IPv6 /48; 0: no limit
  std::time_t KeepDownloaded = 30 * 24 * 60 * 60;
  std::time_t KeepStored = 7 * 24 * 60 * 60;  // a mission is kept at least this long
};

// One download to note: the mission, who downloaded it, and when.
struct Download {
  std::string Code;
  std::string Client;
  std::time_t At = 0;
};

class MissionStore {
 public:
  // Opens (creating when absent) the store at `path`; ":memory:" keeps it in memory. The
  // store is checked before it is used: a file that is not a store, a damaged one or one that
  // cannot be written leaves Ok() false, and Error() says which.
  enum class Role { Writer, Reader, Notes };
  explicit MissionStore(const std::string& path, StoreLimits limits = {}, Role role = Role::Writer);
  ~MissionStore();
  MissionStore(const MissionStore&) = delete;
  MissionStore& operator=(const MissionStore&) = delete;

  bool Ok() const { return db_ != nullptr; }
  const std::string& Error() const { return error_; }
  // What the opening found that does not stop the store from serving: the disk was full, so
  // no mission can be added until there is room; missions of an older store that could not
  // be given their checksum yet.
  const std::string& Warning() const { return warning_; }

  // DiskFull: the file could not grow (no space, or a file-size limit); nothing was stored.
  // ShareFull: the address's or its network's share holds only missions kept for their recent
  // downloads. Busy: another connection held the store's write lock past a short wait. Gone:
  // the file at the store's path is no longer this store (Moved() says why), or its index is
  // not safe to touch (IndexFault()); Error() says which.
  enum class Outcome {
    Stored,
    QuotaUploads,
    QuotaBytes,
    StoreFull,
    ShareFull,
    DiskFull,
    Busy,
    Gone,
    Failed
  };
  // Whether `client` may add `size` bytes at `now` (seconds since the epoch): Stored when it
  // may, otherwise the limit it meets, or Failed (Error() says why).
  Outcome Admit(std::string_view client, int64_t size, std::time_t now);
  // Stores `text` under a fresh random code, after the same test as Admit.
  struct AddResult {
    Outcome Result = Outcome::Failed;
    std::string Code;
  };
  // `network` is the wider network the client belongs to; "" for StoreNetwork(client).
  AddResult Add(std::string_view text, std::string_view client = "",
                std::time_t now = std::time(nullptr), std::string_view network = "");
  // Writes the times of `downloads`, kNotesPerTransaction in each transaction so that none
  // holds the write lock for long (a download is not counted when its client shared the
  // mission, or one of its network, StoreNetwork(client), did; a later time replaces an earlier
  // one). A note reads the mission's sender from an index, never the mission's row. It waits a
  // moment at most for another connection's write lock: Busy then (what was written stays, and
  // writing it again changes nothing: the caller keeps them all to try again); Gone when the
  // store is not safe to write (Error() says why); DiskFull, Failed.
  static constexpr size_t kNotesPerTransaction = 64;
  Outcome NoteDownloads(const std::vector<Download>& downloads);
  // One download noted at once: whether it was written.
  bool Touch(std::string_view code, std::string_view client, std::time_t now);
  // Why the files at the store's path are not the ones this store opened: the store's file or
  // its write-ahead log ("-wal") deleted, moved away or replaced, or the file cut short in
  // place (smaller than it has been: what was cut away is lost to it). "" while they are.
  std::string Moved() const;
  // What the store's own files are found to be, looked at now (as every write looks first),
  // for a watch that runs while no request comes: Moved(), or else IndexFault(); "" while all
  // is well. A log found no longer at its path has what it held copied into the store's file
  // at once (a kill later loses none of it), and the reason then says so.
  std::string Watch();
  // Why the store's shared-memory index (its "-shm" file, which SQLite maps into memory) is not
  // safe to touch: deleted, replaced, cut short under the mapping (a read or write there would
  // end the process with SIGBUS) or no longer writable. "" while it is. Every call that reads
  // or writes the store looks first, and refuses with the reason rather than touch it, from
  // then on.
  std::string IndexFault();
  const std::string& Path() const { return path_; }

  // The text stored under `code`. Absent and Failed are told apart: a damaged store must
  // not answer as if the code had never been given. A text that does not match its checksum
  // is Failed, and Error() says so.
  struct Lookup {
    enum { Found, Absent, Busy, Failed } Result = Absent;
    std::string Text;
  };
  Lookup Find(std::string_view code);
  int Count();
  int64_t TotalBytes() const { return total_; }
  // The bytes of the store an address (a key as Add is given it) or a network holds: the
  // running totals the shares are held to.
  enum class Holder { Address, Network };
  int64_t HeldBy(Holder holder, std::string_view key);
  // Whose share was full at the last ShareFull: the sender's address's or its network's.
  Holder FullShare() const { return fullShare_; }
  const StoreLimits& Limits() const { return limits_; }

 private:
  bool Exec(const char* sql);
  bool Fail(const std::string& what);
  bool AddChecksums();
  bool AddColumns();
  bool AddTables();
  // Commits the transaction under way when `ok`; otherwise, or when the commit fails, rolls it
  // back, keeping the reason (Error(), and whether it was for want of room).
  bool CommitOrRollBack(bool ok);
  // Whether the store may be written now; when not, `why` is the outcome and Error() the reason.
  bool CanWrite(Outcome& why);
  bool OpenToServe(Role role);
  // Drops the missions that make way first among those `where` picks (a condition on `key`)
  // until `need` bytes are free; false, dropping none, when those not kept cannot free it.
  bool MakeRoom(const char* where, std::string_view key, int64_t need, std::time_t now,
                int64_t& freed);
  // Drops missions from the holders above `fair` until `need` bytes are free: of the whole
  // store's networks (`network` null) or of one network's addresses, never from `besides`, the
  // one holding the most first (in a network of the store's, its address holding the most), each
  // giving its mission that makes way first. False when none is left above `fair` first, or on
  // a failure (Error() set).
  bool DropFromTheMost(const std::string* network, std::string_view besides, int64_t fair,
                       int64_t need, int64_t& freed);
  // How many networks hold missions (`network` null), or addresses within `network`; -1: failed.
  int64_t Holders(const std::string* network);
  int64_t HeldBySender(std::string_view network, std::string_view client);
  // The first column of the first row `sql` gives with `keys` bound in order: 0 when it gives
  // no row, -1 on a failure (Error() set).
  int64_t FirstNumber(const char* sql, std::initializer_list<std::string_view> keys);
  bool Drop(const std::string& code);
  bool Busy() const;
  void NoteFiles();
  std::string FileMoved() const;
  std::string LogMoved() const;
  // Whether what a log no longer at its path held is in the store's file (copied now, or before).
  bool KeepWhatTheLogHeld();
  std::string FileCut() const;
  // Whether `sum` is the checksum of the text stored under `code`, hashed only when the store
  // has changed since it last was (a Reader's downloads do not each hash the same text).
  bool Verified(std::string_view code, std::string_view text, const char* sum);
  sqlite3* db_ = nullptr;
  std::string path_;
  std::string error_;
  std::string warning_;
  bool full_ = false;  // the last write failed for want of room
  StoreLimits limits_;
  int64_t total_ = 0;
  bool identified_ = false;  // the file's device and inode, as opened
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
  bool logged_ = false;  // the "-wal" file's
  uint64_t logDevice_ = 0;
  uint64_t logInode_ = 0;
  bool logKept_ = false;  // what a log no longer at its path held has been copied into the file
  // The largest size the file has been seen at: it never shrinks (nothing here vacuums it), so a
  // smaller one was cut in place, and the first such finding stands.
  mutable int64_t fileSize_ = 0;
  mutable std::string cut_;
  Holder fullShare_ = Holder::Network;
  bool indexed_ = false;  // the "-shm" file's, and the largest size it has been seen at
  uint64_t indexDevice_ = 0;
  uint64_t indexInode_ = 0;
  int64_t indexSize_ = 0;
  std::string indexFault_;  // the first fault found: the index is never touched again
  // The checksums found to match since the store last changed (PRAGMA data_version).
  std::unordered_map<std::string, std::string> verified_;
  int64_t verifiedVersion_ = -1;
};

}  // namespace ironstrait::share
