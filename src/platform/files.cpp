/*
 * Reads, writes, lists and deletes the program's files and reports failures as results and reason
 * texts. A write goes into a temporary file beside the target, is flushed to disk and then renamed
 * over it, so the target holds either its old contents or the whole new ones. ReadAllText,
 * WriteAllText and Delete first call BackgroundWriter::Wait for their path; WriteAllTextNow does
 * the same writing without that call. The data folder is shared static state, set by SetDataFolder
 * and cleared by ResetStatics.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/background_writer.h"
#include "platform/log.h"

namespace ironstrait {

namespace fs = std::filesystem;

namespace {

// The start of the reason a file past its reader's limit is refused with.
constexpr std::string_view TOO_LARGE = "larger than ";

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset. XDG_DATA_HOME=/x gives /x/ironstrait; otherwise HOME=/h
  // gives /h/.local/share/ironstrait.
  if (xdg != nullptr && xdg[0] != '\0') return Files::Join(xdg, "ironstrait");
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return Files::Join(Files::Join(home, ".local/share"), "ironstrait");
  // No home at all (a bare service account): keep the data beside the working folder.
  return "ironstrait-data";
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  // Follows symbolic links, and answers false when the path cannot be examined.
  return fs::is_regular_file(fs::path(path), ec);
}

// Writes the whole buffer, retrying short writes and interrupted calls.
bool WriteFully(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may take less than it was offered: if 4096 of 10000 bytes go out, the next round
    // offers the other 5904.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is left as write set it, because the caller reads it for its reason.
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Shared by all writes of the process, and atomic so that two threads do not draw the same number.
std::atomic<unsigned> tempCounter{0};

std::string Reason(int error) { return std::strerror(error); }

// The writer's process of a temporary file name "<target>.tmp-<pid>-<n>", 0 when the name has
// no such form.
pid_t TemporaryOwner(std::string_view rest) {
  // The text after the prefix: "4321-7" gives 4321, while "4321", "-7" and "43x-7" give 0.
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0) return 0;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // The number must fill the whole part before the dash; one too large for pid_t also gives 0.
  return ec == std::errc() && end == rest.data() + dash ? pid : 0;
}

// A killed write leaves its temporary beside the target. Those of this target whose writer is
// gone are removed; a live process's (another copy of the game saving now) is left alone.
void RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // Must end the same way as TemporaryPrefix, or left-overs are no longer recognised.
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  fs::directory_iterator it(parent, ec);
  if (ec) return;
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    std::error_code entryEc;
    // is_regular_file follows links, so links are ruled out separately.
    if (!entry.is_regular_file(entryEc) || entry.is_symlink(entryEc)) continue;
    const pid_t owner = TemporaryOwner(std::string_view(name).substr(prefix.size()));
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does
    // but belongs to someone else. Zero has to be excluded first, since kill would take it as the
    // caller's own process group. A name with this process's own number counts as left over, so
    // two writes of one target must not overlap within the process.
    const bool alive =
        owner > 0 && owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM);
    if (!alive) fs::remove(entry.path(), entryEc);
  }
}

}  // namespace

std::string Files::DataFolder() {
  const std::string folder = dataFolder_.empty() ? DefaultDataFolder() : dataFolder_;
  std::error_code ec;
  fs::create_directories(fs::path(folder), ec);
  // A failure is only logged. The path is returned all the same, and later writes into it report
  // their own errors.
  if (ec) Log::Error("Cannot create the data folder " + folder + ": " + ec.message());
  return folder;
}

std::string Files::TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }

void Files::SetDataFolder(const std::string& folder) { dataFolder_ = folder; }

std::optional<std::string> Files::ReadAllText(const std::string& path, size_t maxBytes,
                                              std::string* error) {
  // The caller's error text is touched only on failure, and may be null.
  auto fail = [error](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::string tooLarge = std::string(TOO_LARGE) + std::to_string(maxBytes) + " bytes";
  BackgroundWriter::Wait(path);
  // Checked before opening, because opening a named pipe for reading would wait for a writer.
  if (std::string why = NotAFile(path); !why.empty()) return fail(why);
  std::error_code ec;
  const uintmax_t size = fs::file_size(fs::path(path), ec);
  if (ec) return fail(ec.message());
  if (size > maxBytes) return fail(tooLarge);
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be opened");
  // The file may have grown since its size was taken: never more than the limit is read.
  std::string text;
  // The size was held against maxBytes above, so the reservation stays within the limit.
  text.reserve(static_cast<size_t>(size));
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually stops short and ends the loop, but its bytes still count: 70000 bytes
    // arrive as 65536 and then 4464.
    const size_t got = static_cast<size_t>(in.gcount());
    if (text.size() + got > maxBytes) return fail(tooLarge);
    text.append(buffer, got);
  }
  // Reaching the end sets the fail bit too, so only the bad bit tells a real read error.
  if (in.bad()) return fail("cannot be read");
  return text;
}

std::optional<FileStamp> Files::Stamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.size = static_cast<uintmax_t>(st.st_size);
  // Whole seconds and the remainder become one count of nanoseconds: 2 s and 5 ns give 2000000005.
  stamp.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.mode = static_cast<uint32_t>(st.st_mode);
  return stamp;
}

std::string Files::NotAFile(const std::string& path) {
  std::error_code ec;
  // Links are followed, so a link to a regular file passes. An empty answer means that the path
  // can be read as a file.
  const fs::file_status status = fs::status(fs::path(path), ec);
  if (fs::is_regular_file(status)) return "";
  if (fs::is_directory(status)) return "is a folder";
  if (fs::is_fifo(status)) return "is a named pipe";
  if (fs::is_character_file(status) || fs::is_block_file(status)) return "is a device";
  if (fs::is_socket(status)) return "is a socket";
  if (fs::exists(status)) return "is not a regular file";
  return "no such file";
}

// The kind of failure is known only by how its text begins, so ReadAllText must build that reason
// from the same constant.
bool Files::TooLarge(const std::string& error) { return error.starts_with(TOO_LARGE); }

std::string Files::ReadFailure(const std::string& error) {
  // This reason already says enough on its own; others get a lead, as in "cannot be read: is a
  // folder".
  if (TooLarge(error)) return error;
  return error.empty() ? "cannot be read" : "cannot be read: " + error;
}

bool Files::WriteAllText(const std::string& path, const std::string& text, std::string* error,
                         int* errorNumber) {
  BackgroundWriter::Wait(path);
  return WriteAllTextNow(path, text, error, errorNumber);
}

bool Files::WriteAllTextNow(const std::string& path, const std::string& text, std::string* error,
                            int* errorNumber) {
  auto fail = [error, errorNumber](int code, const std::string& why) {
    if (error) *error = why;
    if (errorNumber) *errorNumber = code;
    return false;
  };
  if (path.empty()) return fail(ENOENT, "no file name");
  const fs::path target(path);
  std::error_code ec;
  // The checks up to the clean-up give a plain reason before anything is created.
  if (fs::is_directory(target, ec)) return fail(EISDIR, "a folder is in the way");
  const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(parent, ec)) {
    if (fs::exists(parent, ec)) return fail(ENOTDIR, "its folder is not a folder");
    return fail(ENOENT, "its folder does not exist");
  }

  RemoveStaleTemporaries(path);
  // The temporary sits beside the target so that the rename stays on one file system. A name
  // still taken (a left-over no clean-up could remove) only moves on to the next number.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 10000 && fd < 0; attempt++) {
    // For "save.txt" in process 4321 the first name is "save.txt.tmp-4321-0". TemporaryOwner reads
    // the process number back out of this form, so the two must change together.
    temp = TemporaryPrefix(path) + std::to_string(::getpid()) + "-" +
           std::to_string(tempCounter.fetch_add(1));
    // O_EXCL makes the call fail on an existing name instead of writing into another writer's
    // file.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) {
      // Copied at once, since later calls may change errno.
      const int code = errno;
      return fail(code, Reason(code));
    }
  }
  if (fd < 0) return fail(EEXIST, Reason(EEXIST));
  // Keeps the first error. Each later step runs only while this is 0, except close, which must run
  // in any case to release the descriptor.
  int problem = 0;
  if (!WriteFully(fd, text)) problem = errno;
  // The data must be on disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  if (problem == 0 && ::fsync(fd) != 0) problem = errno;
  if (::close(fd) != 0 && problem == 0) problem = errno;
  // The rename replaces an existing target in one step.
  if (problem == 0 && ::rename(temp.c_str(), path.c_str()) != 0) problem = errno;
  if (problem != 0) {
    ::unlink(temp.c_str());
    return fail(problem, Reason(problem));
  }
  // Make the rename itself durable; a failure here no longer risks the old contents.
  const int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new contents are already in place, so the outcome of this part does not change the result.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool Files::Exists(const std::string& path) { return IsRegularFile(path); }

bool Files::Delete(const std::string& path) {
  BackgroundWriter::Wait(path);
  // Folders and missing files are refused. For a link to a file the test follows the link, but
  // remove takes away the link and not the file.
  if (!IsRegularFile(path)) return false;
  std::error_code ec;
  return fs::remove(fs::path(path), ec) && !ec;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  // A folder that cannot be opened gives the same empty list as one without files.
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::error_code entryEc;
    if (entry.is_regular_file(entryEc)) names.push_back(entry.path().filename().string());
  }
  // The directory comes in no fixed order. Sorting makes the list repeatable, by byte value, so
  // "B" comes before "a".
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<int64_t> Files::CreationTime(const std::string& path) {
#ifdef STATX_BTIME
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) == 0) {
    // The mask tells which fields were filled in. Where the file system records no birth time, the
    // modification time stands in; both are whole seconds.
    if (sx.stx_mask & STATX_BTIME) return static_cast<int64_t>(sx.stx_btime.tv_sec);
    return static_cast<int64_t>(sx.stx_mtime.tv_sec);
  }
  return std::nullopt;
#else
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
#endif
}

std::string Files::Join(const std::string& folder, const std::string& name) {
  // Exactly one slash ends up between the parts: "a" and "b", "a/" and "b", and "a/" and "/b" all
  // give "a/b". An empty part adds no slash.
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  const bool folderSlash = folder.back() == '/';
  const bool nameSlash = name.front() == '/';
  if (folderSlash && nameSlash) return folder + name.substr(1);
  if (folderSlash || nameSlash) return folder + name;
  return folder + "/" + name;
}

const std::string& Files::InvalidFileNameChars() {
  static const std::string chars = [] {
    std::string c;
    // The control characters 0 to 31, the zero byte included, which is why they are appended one
    // by one.
    for (int i = 0; i < 32; ++i) c.push_back(static_cast<char>(i));
    c += "\"<>|:*?\\/";
    return c;
  }();
  return chars;
}

std::string Files::ReplaceInvalidFileNameChars(std::string_view name) {
  const std::string& invalid = InvalidFileNameChars();
  // Each bad character becomes one underscore, so the length stays: "a:b/c" turns into "a_b_c".
  // Bytes of 0x80 and above, as in UTF-8 letters, are not in the set and pass unchanged.
  std::string out(name);
  for (char& c : out)
    if (invalid.find(c) != std::string::npos) c = '_';
  return out;
}

void Files::ResetStatics() {
  // Nothing of an earlier game is left writing.
  BackgroundWriter::WaitAll();
  // From here DataFolder works out the default from the environment again.
  dataFolder_.clear();
}

}  // namespace ironstrait
