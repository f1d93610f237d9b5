#pragma once
// The diagnostic log. Lines are plain sentences; the game screen switches the log off
// when it comes up. Tests capture lines and check their exact text.
//
// Any thread may write lines at once (the sharing service checks uploads on a pool): each line
// is written whole, and a capture collects the lines of every thread. The switches may be set
// while others write. A capture is made and destroyed, and its lines read, on one thread, once
// the threads it collects from are done.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static inline std::atomic<bool> Enabled = true;
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // An error the player was told of in other words (a save that failed, told as "the disk is
  // full"): written even while the log is switched off, so that the whole of it, paths and
  // the system's reason, is found there.
  static void ToldError(std::string_view text);
  // Whether lines also go to standard error (the headless runner turns this on).
  static inline std::atomic<bool> Echo = false;
  static void ResetStatics();

 private:
  static void Write(LogLevel level, std::string_view text, bool always = false);
};

// Collects every line written while it lives (only while the log is enabled, but for the
// errors written regardless). Captures
// nest: only the innermost live one collects.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Number of lines whose text equals `text` exactly.
  int Count(std::string_view text) const;
  // Number of lines whose text begins with `prefix`.
  int CountPrefix(std::string_view prefix) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  static inline LogCapture* current_ = nullptr;
  std::vector<LogLine> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace ironstrait
