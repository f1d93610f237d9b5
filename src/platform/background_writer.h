#pragma once
// Whole-file writes taken off the caller's thread. The text is handed over as it stands and
// written exactly as Files::WriteAllText writes it (temporary file, flush, sync, rename), so a
// crash at any moment leaves either the previous file or the new one, whole.
//
// Writes of one path keep their order: a new write of a path waits for the one still pending.
// Reading, writing or deleting a path through Files waits for its pending write too, and the
// program waits for every pending write when it ends.
#include <optional>
#include <string>
#include <vector>

namespace ironstrait {

class BackgroundWriter {
 public:
  // Starts writing `text` to `path` and returns at once (after any earlier write of the same
  // path has finished).
  static void Write(const std::string& path, std::string text);
  // Waits for the pending write of `path`: whether it succeeded, nullopt when none was pending.
  static std::optional<bool> Wait(const std::string& path);
  // Waits for every pending write.
  static void WaitAll();
  struct Failure {
    std::string path;
    std::string reason;  // as Files::WriteAllText gives it
    bool operator==(const Failure&) const = default;
  };
  // The writes that failed since the last call, in the order they finished.
  static std::vector<Failure> TakeFailures();
};

}  // namespace ironstrait
