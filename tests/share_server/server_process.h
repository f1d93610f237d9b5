#pragma once
// The sharing service's own program, run by a test as a child process under limits of the
// test's choosing (descriptors, file size): its standard error is collected line by line, the
// port it picked is read from its first line, and it is stopped by a signal. Every wait is
// bounded in time.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ironstrait::share::testing {

class ServerProcess {
 public:
  struct Limits {
    std::optional<rlim_t> Descriptors;  // RLIMIT_NOFILE
    std::optional<rlim_t> FileBytes;    // RLIMIT_FSIZE
  };

  // Starts the program with `args` (besides --port 0) and waits for it to say its port.
  ServerProcess(const std::vector<std::string>& args, Limits limits) {
    int err[2];
    if (::pipe(err) != 0) return;
    std::vector<std::string> all = {IRONSTRAIT_SHARE_SERVER, "--port", "0"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(err[1], 2);
      ::close(err[0]);
      ::close(err[1]);
      // The limits a shell's ulimit would set, both soft and hard.
      if (limits.Descriptors) {
        const rlimit r{*limits.Descriptors, *limits.Descriptors};
        ::setrlimit(RLIMIT_NOFILE, &r);
      }
      if (limits.FileBytes) {
        const rlimit r{*limits.FileBytes, *limits.FileBytes};
        ::setrlimit(RLIMIT_FSIZE, &r);
      }
      // Descriptors the test process holds are not the child's.
      for (int fd = 3; fd < 1024; fd++) ::close(fd);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    if (pid_ < 0) {
      ::close(err[0]);
      return;
    }
    reader_ = std::thread([this, fd = err[0]] {
      std::string partial;
      char chunk[4096];
      for (;;) {
        // A test may make the reader stall (it reads nothing more) or go (its end is closed).
        const Reading now = reading_.load();
        seen_ = now;
        if (now == Reading::Gone) break;
        pollfd p{fd, POLLIN, 0};
        if (now == Reading::Stalled || ::poll(&p, 1, 20) <= 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(now == Reading::Stalled ? 20 : 0));
          continue;
        }
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        partial.append(chunk, static_cast<size_t>(n));
        for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
          std::lock_guard lock(mutex_);
          lines_.push_back(partial.substr(0, end));
          partial.erase(0, end + 1);
        }
      }
      ::close(fd);
    });
    const std::string serving = "ironstrait-share-server: serving HTTP on 127.0.0.1:";
    WaitFor([&](const std::string& line) {
      if (line.rfind(serving, 0) != 0) return false;
      port_ = std::atoi(line.c_str() + serving.size());
      return true;
    });
  }
  ~ServerProcess() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (reading_ == Reading::Stalled) reading_ = Reading::Gone;
    if (reader_.joinable()) reader_.join();
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  // The reader of the program's standard error stops reading, or goes away (its end of the
  // pipe closed): each returns once the reader has done so.
  void StallLog() {
    reading_ = Reading::Stalled;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (seen_ != Reading::Stalled && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  void CloseLog() {
    reading_ = Reading::Gone;
    if (reader_.joinable()) reader_.join();
  }

  // Sends SIGTERM and waits for the exit; the wait status, or nullopt if it did not end in time.
  std::optional<int> Stop(std::chrono::seconds limit = std::chrono::seconds(60)) {
    if (pid_ <= 0) return std::nullopt;
    ::kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        if (reading_ == Reading::Stalled) reading_ = Reading::Gone;
        if (reader_.joinable()) reader_.join();
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  // Whether it is still running (not killed by a signal, say).
  bool Alive() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      exitStatus_ = status;
      return false;
    }
    return true;
  }
  int ExitStatus() const { return exitStatus_; }

  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::string Log() {
    std::string all;
    for (const std::string& l : Lines()) all += l + "\n";
    return all;
  }
  // Waits for a line that `match` takes.
  template <class F>
  bool WaitFor(F match, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    size_t seen = 0;
    while (std::chrono::steady_clock::now() < until) {
      {
        std::lock_guard lock(mutex_);
        for (; seen < lines_.size(); seen++)
          if (match(lines_[seen])) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  bool Logged(const std::string& text) {
    return WaitFor([&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

 private:
  enum class Reading { Reading, Stalled, Gone };
  std::atomic<Reading> reading_{Reading::Reading};
  std::atomic<Reading> seen_{Reading::Reading};  // what the reader last acted on
  pid_t pid_ = -1;
  int port_ = 0;
  bool exited_ = false;
  int exitStatus_ = 0;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace ironstrait::share::testing
