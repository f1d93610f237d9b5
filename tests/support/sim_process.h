#pragma once
// Runs the headless runner as a user runs it, no shell between, and collects what it prints;
// lists the campaign keys it can be asked for and names a test for each.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"

namespace ironstrait::testing {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// The runner sits beside the tests folder of the build.
inline std::string Runner() {
  namespace fs = std::filesystem;
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ironstrait-sim")
      .string();
}

// The runner with these arguments, in `folder` when one is given (it reads data/ from its
// working folder). Both of its streams are read as they fill, so neither pipe can block the
// other however much the runner writes.
inline RunResult Execute(const std::vector<std::string>& args, const std::string& folder = "") {
  int out[2], err[2];
  if (pipe(out) != 0) return {};
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return {};
  }
  const std::string path = Runner();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  RunResult r;
  std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  std::array<std::string*, 2> texts{&r.out, &r.err};
  for (int open = 2; open > 0;) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t i = 0; i < fds.size(); i++) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<size_t>(n));
        continue;
      }
      close(fds[i].fd);
      fds[i].fd = -1;  // poll passes over a negative descriptor
      open--;
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  r.status = pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Every key file of the source tree's maps folder, sorted: those that name a theatre.
inline std::vector<std::string> MapKeys() {
  namespace fs = std::filesystem;
  std::vector<std::string> keys;
  const fs::path maps = fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / "maps";
  for (const auto& entry : fs::directory_iterator(maps)) {
    if (entry.path().extension() != ".json") continue;
    const auto text = Files::ReadAllText(entry.path().string());
    if (!text) continue;
    const JsonParseResult parsed = ParseJson(*text);
    if (parsed.Ok && parsed.Value.is_object() && parsed.Value.contains("theatre")) {
      // A key's blanks are written as underscores in its file name ("Burma J").
      std::string key = entry.path().stem().string();
      std::replace(key.begin(), key.end(), '_', ' ');
      keys.push_back(key);
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A key with an order of battle is a campaign; the other map keys are sandbox maps, which the
// runner plays with --sandbox.
inline bool IsCampaignKey(const std::string& key) {
  namespace fs = std::filesystem;
  std::string file = key;
  std::replace(file.begin(), file.end(), ' ', '_');
  return fs::exists(fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / "oob" / (file + ".txt"));
}

// A test's name for a map key: its letters and digits, every other character an underscore
// ("Burma J" runs as Burma_J).
inline std::string MapKeyTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace ironstrait::testing
