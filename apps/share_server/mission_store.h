#pragma once
// The missions players have shared, kept in one SQLite file under their five-character
// share codes. A code, once given, always names the same text: nothing is overwritten.
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace ironstrait::share {

// Five capital letters or digits: the only form a share code takes.
bool IsShareCode(std::string_view code);

class MissionStore {
 public:
  // Opens (creating when absent) the store at `path`; ":memory:" keeps it in memory.
  // Check Ok() and Error() afterwards.
  explicit MissionStore(const std::string& path);
  ~MissionStore();
  MissionStore(const MissionStore&) = delete;
  MissionStore& operator=(const MissionStore&) = delete;

  bool Ok() const { return db_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Stores `text` under a fresh random code and returns the code, or nothing when the store
  // cannot be written (Error() says why).
  std::optional<std::string> Add(std::string_view text);
  // The text stored under `code`, or nothing.
  std::optional<std::string> Find(std::string_view code);
  int Count();

 private:
  bool Exec(const char* sql);
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace ironstrait::share
