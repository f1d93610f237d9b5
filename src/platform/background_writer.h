#pragma once
// Whole-file writes taken off the caller's thread. The text is handed over as it stands and
// written exactly as Files::WriteAllText writes it (temporary file, flush, sync, rename), so a
// crash at any moment leaves either the previous file or the new one, whole.
//
// Writes of one path keep their order: a new write of a path waits for the one still pending.
// Reading, writing or deleting a path through Files waits for its pending write too, and the
// program waits for every pending write when it ends. What became of a write is the caller's
// alone (the outcome each write returns): nothing of it is kept anywhere else, so no failure
// of one caller's write can reach another.
//
// Concurrency: every function may be called from any thread. Each write runs on a thread of its
// own; a text maker handed to WriteMade runs there, alone, and must read only what it owns. An
// outcome is filled by the writer's thread alone and may be read from any thread.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ironstrait {

class BackgroundWriter {
 public:
  struct Failure {
    std::string path;
    std::string reason;    // as Files::WriteAllText gives it, or the text maker's refusal
    bool refused = false;  // the text maker refused: the disk was not touched
    int error = 0;         // the system's code of a failed write (Files::WriteAllText's), else 0
    bool operator==(const Failure&) const = default;
  };
  // What became of one write: Done() turns true when the write has finished, and from then on
  // Ok() and Failed() hold and never change.
  class Outcome;

  // Starts writing `text` to `path` and returns at once (after any earlier write of the same
  // path has finished).
  static std::shared_ptr<const Outcome> Write(const std::string& path, std::string text);
  // Makes the text on the writer's thread as well, so the caller hands over only what the text
  // is made from: `make` returns the text, or nullopt with `why` set when it must not be
  // written, and then the file keeps what it held and the outcome says `refused`.
  // `make` runs on another thread than the caller's: it must own everything it reads (capture
  // by value or by shared ownership) and touch no shared mutable state.
  using TextMaker = std::function<std::optional<std::string>(std::string& why)>;
  static std::shared_ptr<const Outcome> WriteMade(const std::string& path, TextMaker make);
  // Waits for the pending write of `path`: whether it succeeded, nullopt when none was pending.
  static std::optional<bool> Wait(const std::string& path);
  // Waits for every pending write.
  static void WaitAll();
};

class BackgroundWriter::Outcome {
 public:
  // Never waits: false while the writer's thread still works on it.
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Only once Done().
  bool Ok() const { return ok_; }
  const Failure& Failed() const { return failure_; }

 private:
  friend struct BackgroundWriterAccess;
  // Set by the writer's thread only, each field before done_.
  bool ok_ = false;
  Failure failure_;
  std::atomic<bool> done_{false};
};

}  // namespace ironstrait
