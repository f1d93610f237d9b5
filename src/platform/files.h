#pragma once
// Whole-file access in the application's data folder. Writes are atomic: the text goes
// to a temporary file beside the target, is flushed, then renamed over it, so a crash
// never leaves a half-written save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

// What says whether a file is still the one read before: its size and modification time,
// which any writer can set back, beside its change time (the kernel's) and its identity
// (device and inode), which no writer can.
struct FileStamp {
  uintmax_t size = 0;
  int64_t modified = 0;  // nanoseconds
  int64_t changed = 0;   // nanoseconds
  uint64_t device = 0;
  uint64_t inode = 0;
  uint32_t mode = 0;  // the file's kind and permissions, as stat gives them
  bool operator==(const FileStamp&) const = default;
};

class Files {
 public:
  // $XDG_DATA_HOME/ironstrait, else ~/.local/share/ironstrait; created on first use. A folder
  // that cannot be made (a file in its place, no permission) is logged as an error, and the
  // writes into it then fail and say why.
  static std::string DataFolder();
  // Tests and the headless runner point the data folder elsewhere; "" restores the default.
  static void SetDataFolder(const std::string& folder);

  // Reading, writing or deleting a path first waits for a BackgroundWriter write of it that is
  // still pending, so each sees the file as the last write left it.
  //
  // The size is checked before anything is read, and reading stops past `maxBytes`: a huge or
  // sparse file costs nothing. Such a file reads as nullopt, with `error`, when given, saying
  // why. The game's own files are far below MAX_READ_BYTES; the readers of files that players
  // hand around pass the smaller limit their loader takes.
  static constexpr size_t MAX_READ_BYTES = 64u * 1024u * 1024u;
  static std::optional<std::string> ReadAllText(const std::string& path) {
    return ReadAllText(path, MAX_READ_BYTES);
  }
  static std::optional<std::string> ReadAllText(const std::string& path, size_t maxBytes,
                                                std::string* error = nullptr);
  // "" for a regular file (a link to one counts); else what is there instead, as ReadAllText
  // says it: "is a folder", "is a named pipe", "is a device", "is a socket" or "no such file".
  // Nothing is opened: a named pipe would hold the reader until a writer came.
  static std::string NotAFile(const std::string& path);
  // The stamp of what stands at `path` (a link is followed); none when nothing does.
  static std::optional<FileStamp> Stamp(const std::string& path);
  // What a reader says of a file ReadAllText did not give, from its `error`: "larger than N
  // bytes" for a file past the limit (it could be read, it is only too large), else "cannot
  // be read" and why.
  static std::string ReadFailure(const std::string& error);
  // Whether ReadAllText's `error` says the file was past the limit.
  static bool TooLarge(const std::string& error);
  // False (and the old file untouched) when the write could not be completed; `error`, when
  // given, then says why, and `errorNumber` the system's code of it (EISDIR for a folder in
  // the file's place, ENOTDIR or ENOENT for a folder that is not one or is missing, else what
  // the failed call set: ENOSPC, EACCES, EFBIG past a file-size limit...). Nothing of a failed
  // write is left behind: its temporary file is removed. Temporary files that killed writes of
  // the same target left behind are removed first, and none of them can block the write.
  static bool WriteAllText(const std::string& path, const std::string& text,
                           std::string* error = nullptr, int* errorNumber = nullptr);
  // The write itself, on the caller's thread, with no wait for a pending background write.
  static bool WriteAllTextNow(const std::string& path, const std::string& text,
                              std::string* error = nullptr, int* errorNumber = nullptr);
  // The name prefix of the temporary files a write of `path` uses: path + ".tmp-".
  static std::string TemporaryPrefix(const std::string& path);
  // Whether a regular file is there (a folder does not count).
  static bool Exists(const std::string& path);
  // Removes a regular file; false when there is none to remove.
  static bool Delete(const std::string& path);
  // File names (not paths) of the regular files in a folder, sorted by name.
  static std::vector<std::string> List(const std::string& folder);
  // Seconds since the epoch at which the file was created (or last changed, where the
  // file system keeps no creation time); nullopt when it does not exist.
  static std::optional<int64_t> CreationTime(const std::string& path);
  // folder + "/" + name, with no doubled slash when either side already has one.
  static std::string Join(const std::string& folder, const std::string& name);

  // Characters that may not appear in a file name: the control characters and
  // " < > | : * ? \\ /. The set is the same on every device, so a mission file named on
  // one can be stored on any other.
  static const std::string& InvalidFileNameChars();
  // `name` with each of those characters replaced by "_" (other bytes, UTF-8 included,
  // are kept).
  static std::string ReplaceInvalidFileNameChars(std::string_view name);

  static void ResetStatics();

 private:
  static inline std::string dataFolder_;
};

}  // namespace ironstrait
