#pragma once
// Whole-file writes taken off the caller's thread. The text is handed over as it stands and
// written exactly as Files::WriteAllText writes it (temporary file, flush, sync, rename), so a
// crash at any moment leaves either the previous file or the new one, whole.
//
// Writes of one path keep their order: a new write of a path waits for the one still pending.
// Reading, writing or deleting a path through Files waits for its pending write too, and the
// program waits for every pending write when it ends.
//
// Concurrency: every function may be called from any thread. Each write runs on a thread of its
// own; a text maker handed to WriteMade runs there, alone, and must read only what it owns.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ironstrait {

class BackgroundWriter {
 public:
  // Starts writing `text` to `path` and returns at once (after any earlier write of the same
  // path has finished).
  static void Write(const std::string& path, std::string text);
  // Makes the text on the writer's thread as well, so the caller hands over only what the text
  // is made from: `make` returns the text, or nullopt with `why` set when it must not be
  // written, and then the file keeps what it held and the failure is kept with `refused` set.
  // `make` runs on another thread than the caller's: it must own everything it reads (capture
  // by value or by shared ownership) and touch no shared mutable state.
  using TextMaker = std::function<std::optional<std::string>(std::string& why)>;
  static void WriteMade(const std::string& path, TextMaker make);
  // Waits for the pending write of `path`: whether it succeeded, nullopt when none was pending.
  static std::optional<bool> Wait(const std::string& path);
  // Waits for every pending write.
  static void WaitAll();
  struct Failure {
    std::string path;
    std::string reason;    // as Files::WriteAllText gives it, or the text maker's refusal
    bool refused = false;  // the text maker refused: the disk was not touched
    bool operator==(const Failure&) const = default;
  };
  // The writes that failed since the last call, in the order they finished.
  static std::vector<Failure> TakeFailures();
};

}  // namespace ironstrait
