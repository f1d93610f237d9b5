#pragma once
// The missions players have shared, kept in one SQLite file under their five-character
// share codes. A code, once given, always names the same text: nothing is overwritten.
// Each mission remembers the address that shared it, so that one address's uploads over the
// last day can be counted, and the store keeps the total size of what it holds under a cap.
// Each mission keeps the SHA-256 of its text: a text changed in the file after it was stored
// is found when it is read, and never handed out.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace ironstrait::share {

// Five capital letters or digits: the only form a share code takes.
bool IsShareCode(std::string_view code);

struct StoreLimits {
  int UploadsPerDay = 0;          // per address over the last 24 hours; 0: no limit
  int64_t UploadBytesPerDay = 0;  // per address over the last 24 hours; 0: no limit
  int64_t MaxStoreBytes = 0;      // every mission's text added up; 0: no limit
};

class MissionStore {
 public:
  // Opens (creating when absent) the store at `path`; ":memory:" keeps it in memory. The
  // store is checked before it is used: a file that is not a store, a damaged one or one that
  // cannot be written leaves Ok() false, and Error() says which.
  explicit MissionStore(const std::string& path, StoreLimits limits = {});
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
  enum class Outcome { Stored, QuotaUploads, QuotaBytes, StoreFull, DiskFull, Failed };
  // Whether `client` may add `size` bytes at `now` (seconds since the epoch): Stored when it
  // may, otherwise the limit it meets, or Failed (Error() says why).
  Outcome Admit(std::string_view client, int64_t size, std::time_t now);
  // Stores `text` under a fresh random code, after the same test as Admit.
  struct AddResult {
    Outcome Result = Outcome::Failed;
    std::string Code;
  };
  AddResult Add(std::string_view text, std::string_view client = "",
                std::time_t now = std::time(nullptr));

  // The text stored under `code`. Absent and Failed are told apart: a damaged store must
  // not answer as if the code had never been given. A text that does not match its checksum
  // is Failed, and Error() says so.
  struct Lookup {
    enum { Found, Absent, Failed } Result = Absent;
    std::string Text;
  };
  Lookup Find(std::string_view code);
  int Count();
  int64_t TotalBytes() const { return total_; }
  const StoreLimits& Limits() const { return limits_; }

 private:
  bool Exec(const char* sql);
  bool Fail(const std::string& what);
  bool AddChecksums();
  sqlite3* db_ = nullptr;
  std::string path_;
  std::string error_;
  std::string warning_;
  bool full_ = false;  // the last write failed for want of room
  StoreLimits limits_;
  int64_t total_ = 0;
};

}  // namespace ironstrait::share
