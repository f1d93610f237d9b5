// Start-up of the game program to the menu's first frame: the program run whole (its start-up
// check of the install's files, the window under SDL's offscreen driver, the menu's first
// frame written as a screenshot, the exit), side by side with another build of the game named
// by IRONSTRAIT_BASELINE_GAME (an older commit's ironstrait). The two run in interleaved rounds,
// each round both programs once, the order swapped every round, so that a machine busy with
// something else slows both alike. Reported: the median wall time of each, in milliseconds, and
// this build's over the baseline's.
//
// "remembered" starts as a player does, the install's verdict kept from the start before it;
// "checked" removes both programs' verdicts before every round, so each reads every file again.
//
//   IRONSTRAIT_BASELINE_GAME=BASELINE/apps/game/ironstrait build/bench/bench_startup
//
// where BASELINE is the build tree of the older commit (a checkout's build/, as scripts/setup.sh
// makes it) with its ironstrait built.
//
// Both programs start on the data folder this benchmark found (`--data-root DIR`, else found as
// every program finds it), so both check and show the same install. IRONSTRAIT_GAME names another
// program to measure than the one built beside this benchmark, IRONSTRAIT_BENCH_ROUNDS the
// number of rounds (15).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_scenes.h"
#include "platform/data_root.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name, const std::string& otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : otherwise;
}

// One program under test, with a data folder of its own (options, verdict) so the two never
// share one.
struct Program {
  std::string path;
  fs::path home;
};

// Milliseconds from the start of the program to its exit; negative when it fails.
double RunOnce(const Program& p) {
  const std::string shot = (p.home / "menu.png").string();
  std::vector<std::string> args = {p.path,
                                   std::string(ironstrait::DataRoot::OPTION),
                                   ironstrait::DataRoot::Folder(),
                                   "--software",
                                   "--size",
                                   "1280x720",
                                   "--frames",
                                   "1",
                                   "--screenshot",
                                   shot};
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + p.home.string()};
  for (char** e = environ; *e; e++) {
    const std::string kept(*e);
    if (!kept.starts_with("SDL_VIDEODRIVER=") && !kept.starts_with("SDL_AUDIODRIVER=") &&
        !kept.starts_with("XDG_DATA_HOME="))
      env.push_back(kept);
  }
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, p.path.c_str(), &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartupToMenu(benchmark::State& state, bool remembered) {
  const fs::path scratch =
      fs::temp_directory_path() / ("ironstrait-bench-startup-" + std::to_string(::getpid()));
  const Program self{Env("IRONSTRAIT_GAME", IRONSTRAIT_GAME), scratch / "this"};
  const std::string baselinePath = Env("IRONSTRAIT_BASELINE_GAME", "");
  const Program baseline{baselinePath, scratch / "baseline"};
  const int rounds = std::max(1, std::atoi(Env("IRONSTRAIT_BENCH_ROUNDS", "15").c_str()));
  // Each program's verdict on the install, in its own data folder.
  auto verdict = [](const Program& p) {
    return p.home / "ironstrait" / ironstrait::INSTALL_VERDICT_FILE;
  };
  std::vector<const Program*> programs = {&self};
  if (!baselinePath.empty()) programs.push_back(&baseline);
  for (auto _ : state) {
    fs::remove_all(scratch);
    fs::create_directories(self.home);
    fs::create_directories(baseline.home);
    // A start of each first, unmeasured: the file cache warm, the verdict written.
    if (RunOnce(self) < 0 || (!baselinePath.empty() && RunOnce(baseline) < 0)) {
      state.SkipWithError("a program did not reach the menu");
      break;
    }
    if (remembered && !fs::exists(verdict(self))) {
      state.SkipWithError("no verdict was kept after a start");
      break;
    }
    // A verdict names the install its program checked: the one given, or the run measured
    // another.
    std::string elsewhere;
    for (const Program* p : programs) {
      if (!fs::exists(verdict(*p))) continue;
      std::ifstream in(verdict(*p));
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      if (text.find("\nroot " + ironstrait::DataRoot::Folder() + "\n") == std::string::npos)
        elsewhere = p->path + " checked another install than " + ironstrait::DataRoot::Folder();
    }
    if (!elsewhere.empty()) {
      state.SkipWithError(elsewhere.c_str());
      break;
    }
    std::vector<double> mine, theirs;
    bool failed = false;
    for (int round = 0; round < rounds && !failed; round++) {
      // Both programs check every file again.
      if (!remembered)
        for (const Program* p : programs) fs::remove(verdict(*p));
      const bool selfFirst = round % 2 == 0;
      for (int turn = 0; turn < 2 && !failed; turn++) {
        const bool runSelf = (turn == 0) == selfFirst;
        if (!runSelf && baselinePath.empty()) continue;
        const double ms = RunOnce(runSelf ? self : baseline);
        failed = ms < 0;
        (runSelf ? mine : theirs).push_back(ms);
      }
    }
    if (failed) {
      state.SkipWithError("a program did not reach the menu");
      break;
    }
    state.counters["this_ms"] = Median(mine);
    if (!theirs.empty()) {
      state.counters["baseline_ms"] = Median(theirs);
      state.counters["ratio"] = Median(mine) / Median(theirs);
    }
    state.counters["rounds"] = rounds;
  }
  fs::remove_all(scratch);
}

BENCHMARK_CAPTURE(BM_StartupToMenu, remembered, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartupToMenu, checked, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
