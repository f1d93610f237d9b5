#include "harness/child_check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/background_writer.h"

namespace ironstrait {

int OtherThreads() {
  namespace fs = std::filesystem;
  std::error_code ec;
  int threads = 0;
  for (fs::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec))
    threads++;
  if (ec || threads == 0) return -1;
  return threads - 1;
}

ChildCheckResult RunInChild(const std::string& what, std::FILE* out,
                            const std::function<std::string()>& body) {
  // Each pending save is a thread of its own; once waited for, it has ended. The kernel may
  // still list a joined thread for a moment after the join returns (it is reaped a little
  // later), so a count above none is looked at again for up to half a second.
  BackgroundWriter::WaitAll();
  int others = OtherThreads();
  for (int tries = 0; others > 0 && tries < 500; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    others = OtherThreads();
  }
  if (others != 0)
    return {false, others < 0 ? what + " cannot tell which threads run, so it forks no child"
                              : what + " forks no child while other threads run (" +
                                    std::to_string(others) + ")"};
  if (out) std::fflush(out);
  std::fflush(stderr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {false, "no pipe for " + what};
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return {false, "no child process for " + what};
  }
  if (pid == 0) {
    close(pipeFds[0]);
    const std::string text = body();
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(pipeFds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // No exit handlers and no static destructors: those belong to the parent's process.
    _exit(0);
  }
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return {false, what + " was lost"};
  if (WIFSIGNALED(status))
    return {false, what + " died of signal " + std::to_string(WTERMSIG(status))};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {false, what + " ended with status " + std::to_string(WEXITSTATUS(status))};
  return {true, std::move(text)};
}

}  // namespace ironstrait
