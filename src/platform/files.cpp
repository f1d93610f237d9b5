#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/background_writer.h"

namespace ironstrait {

namespace fs = std::filesystem;

namespace {

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] != '\0') return Files::Join(xdg, "ironstrait");
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return Files::Join(Files::Join(home, ".local/share"), "ironstrait");
  // No home at all (a bare service account): keep the data beside the working folder.
  return "ironstrait-data";
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

// Writes the whole buffer, retrying short writes and interrupted calls.
bool WriteFully(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::atomic<unsigned> tempCounter{0};

}  // namespace

std::string Files::DataFolder() {
  const std::string folder = dataFolder_.empty() ? DefaultDataFolder() : dataFolder_;
  std::error_code ec;
  fs::create_directories(fs::path(folder), ec);
  return folder;
}

void Files::SetDataFolder(const std::string& folder) { dataFolder_ = folder; }

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  BackgroundWriter::Wait(path);
  if (!IsRegularFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool Files::WriteAllText(const std::string& path, const std::string& text) {
  BackgroundWriter::Wait(path);
  return WriteAllTextNow(path, text);
}

bool Files::WriteAllTextNow(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  const fs::path target(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return false;

  // The temporary sits beside the target so that the rename stays on one file system.
  const std::string temp =
      path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter.fetch_add(1));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, text);
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here no longer risks the old contents.
  const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool Files::Exists(const std::string& path) { return IsRegularFile(path); }

bool Files::Delete(const std::string& path) {
  BackgroundWriter::Wait(path);
  if (!IsRegularFile(path)) return false;
  std::error_code ec;
  return fs::remove(fs::path(path), ec) && !ec;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::error_code entryEc;
    if (entry.is_regular_file(entryEc)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<int64_t> Files::CreationTime(const std::string& path) {
#ifdef STATX_BTIME
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) == 0) {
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
    for (int i = 0; i < 32; ++i) c.push_back(static_cast<char>(i));
    c += "\"<>|:*?\\/";
    return c;
  }();
  return chars;
}

std::string Files::ReplaceInvalidFileNameChars(std::string_view name) {
  const std::string& invalid = InvalidFileNameChars();
  std::string out(name);
  for (char& c : out)
    if (invalid.find(c) != std::string::npos) c = '_';
  return out;
}

void Files::ResetStatics() {
  // Nothing of an earlier game is left writing, nor its failures waiting to be told.
  BackgroundWriter::WaitAll();
  BackgroundWriter::TakeFailures();
  dataFolder_.clear();
}

}  // namespace ironstrait
