#include "mission_store.h"

#include <sqlite3.h>

#include <ctime>
#include <random>

namespace ironstrait::share {

namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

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

}  // namespace

bool IsShareCode(std::string_view code) {
  if (code.size() != 5) return false;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

MissionStore::MissionStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error_ = "cannot open the mission store " + path + ": " +
             (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 5000);
  // Write-ahead logging keeps the stored missions whole if the service is killed mid-write.
  if (!Exec("PRAGMA journal_mode=WAL;") ||
      !Exec("CREATE TABLE IF NOT EXISTS missions (code TEXT PRIMARY KEY, body TEXT NOT NULL, "
            "created INTEGER NOT NULL);")) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

MissionStore::~MissionStore() { sqlite3_close(db_); }

bool MissionStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message ? message : "unknown SQLite error";
  sqlite3_free(message);
  return false;
}

std::optional<std::string> MissionStore::Add(std::string_view text) {
  if (!db_) return std::nullopt;
  Statement st;
  if (sqlite3_prepare_v2(db_, "INSERT INTO missions (code, body, created) VALUES (?, ?, ?);", -1,
                         &st.s, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return std::nullopt;
  }
  // A clash with a code already given is rare (36^5 codes); draw again a few times.
  for (int attempt = 0; attempt < 16; attempt++) {
    const std::string code = FreshCode();
    sqlite3_reset(st.s);
    sqlite3_bind_text(st.s, 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 3, static_cast<sqlite3_int64>(std::time(nullptr)));
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE) return code;
    if (sqlite3_extended_errcode(db_) != SQLITE_CONSTRAINT_PRIMARYKEY) {
      error_ = sqlite3_errmsg(db_);
      return std::nullopt;
    }
  }
  error_ = "no free share code found";
  return std::nullopt;
}

std::optional<std::string> MissionStore::Find(std::string_view code) {
  if (!db_ || !IsShareCode(code)) return std::nullopt;
  Statement st;
  if (sqlite3_prepare_v2(db_, "SELECT body FROM missions WHERE code = ?;", -1, &st.s, nullptr) !=
      SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return std::nullopt;
  }
  sqlite3_bind_text(st.s, 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
  const auto* body = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
  const int size = sqlite3_column_bytes(st.s, 0);
  return std::string(body ? body : "", static_cast<size_t>(size));
}

int MissionStore::Count() {
  if (!db_) return 0;
  Statement st;
  if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM missions;", -1, &st.s, nullptr) != SQLITE_OK)
    return 0;
  return sqlite3_step(st.s) == SQLITE_ROW ? sqlite3_column_int(st.s, 0) : 0;
}

}  // namespace ironstrait::share
