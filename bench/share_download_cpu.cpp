// A download's service CPU: the sharing service's own program serves one stored mission of
// about 1 MiB (a real campaign's opening and many more divisions) to 1 and to 16 clients, each
// from a loopback address of its own (all of one /24, whose share of the memory holds sixteen
// such replies twice over) on a kept-alive connection asking again as soon as it has its reply; the
// service's CPU time (user and system, every thread, from /proc) over the downloads it served. Side
// by side with another build of the service named by IRONSTRAIT_BASELINE_SHARE_SERVER (an older
// commit's ironstrait-share-server): the two run in interleaved rounds, the order swapped every
// round, so that a machine busy with something else slows both alike. Reported: the median CPU
// microseconds per download of each, and this build's over the baseline's.
//
//   export IRONSTRAIT_BASELINE_SHARE_SERVER=BASELINE/apps/share_server/ironstrait-share-server
//   build/bench/bench_share_download_cpu
//
// where BASELINE is the build tree of the older commit (a checkout's build/, as scripts/setup.sh
// makes it) with its ironstrait-share-server built.
//
// IRONSTRAIT_SHARE_SERVER names another program to measure than the one built beside this
// benchmark, IRONSTRAIT_BENCH_ROUNDS the number of rounds (7).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "support/large_mission.h"

namespace {

namespace fs = std::filesystem;
using namespace ironstrait;

constexpr size_t kMissionBytes = 1u << 20;
// Each round's downloads, shared among its clients: enough CPU time for /proc's ticks to measure.
constexpr int kDownloadsPerRound = 160;

std::string Env(const char* name, const std::string& otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : otherwise;
}

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

// One build of the service, run with a store of its own and no request rate, its log thrown
// away; stopped when it goes.
class Service {
 public:
  Service(const std::string& program, const fs::path& home) {
    fs::create_directories(home);
    port_ = FreePort();
    std::vector<std::string> args = {program,
                                     "--port",
                                     std::to_string(port_),
                                     "--store",
                                     (home / "missions.db").string(),
                                     "--requests-per-minute",
                                     "0"};
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    for (int i = 0; i < 500 && pid_ > 0; i++) {
      httplib::Client c("127.0.0.1", port_);
      c.set_connection_timeout(1);
      if (c.Get("/")) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    port_ = 0;
  }
  ~Service() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  int Port() const { return port_; }
  // User and system time of every thread so far, in seconds.
  double CpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; i++) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

std::string Code(const std::string& reply) {
  return reply.size() >= 5 ? reply.substr(reply.size() - 5) : "";
}

std::string DownloadBody(const std::string& code) {
  return "{ \"fileName\":\"" + code + "\",\"Game\":\"Dravenmoor\"}";
}

// The downloads of one round, shared among `clients` threads, each from a loopback address of
// its own (127.0.0.2 on), as players are: no one address asks for more than one download at a
// time. The service's CPU microseconds per download, or negative when a download failed.
double Round(const Service& service, const std::string& code, size_t bytes, int clients,
             std::string& problem) {
  const int each = kDownloadsPerRound / clients;
  std::atomic<bool> failed{false};
  std::mutex firstMutex;
  std::string first;
  const double before = service.CpuSeconds();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; c++)
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", service.Port());
      client.set_interface("127.0.0." + std::to_string(c + 2));
      client.set_keep_alive(true);
      client.set_read_timeout(30);
      for (int i = 0; i < each && !failed; i++) {
        const auto r = client.Post("/getMissionFile", DownloadBody(code), "application/json");
        if (!r || r->status != 200 || r->body.size() != bytes) {
          std::lock_guard lock(firstMutex);
          if (!failed.exchange(true))
            first = r ? std::to_string(r->status) + " " + r->body.substr(0, 80)
                      : "no reply (" + httplib::to_string(r.error()) + ")";
        }
      }
    });
  for (std::thread& t : threads) t.join();
  if (failed) problem = "a download failed: " + first;
  const double cpu = service.CpuSeconds() - before;
  return failed ? -1 : cpu * 1e6 / (clients * each);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Mission(std::string& problem) {
  Log::Enabled = false;
  ResetAllStatics();  // (the data folder found, wherever the bench runs)
  SaveFile opening;
  GameSession game;
  const CampaignSetupResult setup = game.StartCampaign("Philippines");
  if (!setup.Ok) problem = "the campaign does not open: " + setup.Error;
  opening = BuildSaveFile(game.game, Date::Make(1999, 12, 31));
  std::string text = bench::LargeMission(opening, 0, kMissionBytes);
  if (problem.empty() && text.size() < kMissionBytes)
    problem = "the mission came out " + std::to_string(text.size()) + " bytes";
  return text;
}

void BM_DownloadServiceCpu(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const fs::path scratch =
      fs::temp_directory_path() / ("ironstrait-bench-download-" + std::to_string(::getpid()));
  const std::string selfPath = Env("IRONSTRAIT_SHARE_SERVER", IRONSTRAIT_SHARE_SERVER);
  const std::string baselinePath = Env("IRONSTRAIT_BASELINE_SHARE_SERVER", "");
  const int rounds = std::max(1, std::atoi(Env("IRONSTRAIT_BENCH_ROUNDS", "7").c_str()));
  std::string problem;
  const std::string mission = Mission(problem);
  for (auto _ : state) {
    fs::remove_all(scratch);
    std::vector<std::unique_ptr<Service>> services;
    std::vector<std::string> codes;
    std::vector<size_t> sizes;
    for (const std::string& path : {selfPath, baselinePath}) {
      if (path.empty()) continue;
      services.push_back(
          std::make_unique<Service>(path, scratch / std::to_string(services.size())));
      if (services.back()->Port() == 0) {
        problem = "the service " + path + " did not start";
        break;
      }
      httplib::Client c("127.0.0.1", services.back()->Port());
      const auto up = c.Post("/submitMissionFile", mission, "application/json");
      if (!up || up->status != 200) {
        problem = "the upload to " + path + " failed: " + (up ? up->body : "no reply");
        break;
      }
      codes.push_back(Code(up->body));
      // The stored text may be shorter than the one sent: the length served is the one checked.
      const auto down = c.Post("/getMissionFile", DownloadBody(codes.back()), "application/json");
      sizes.push_back(down && down->status == 200 ? down->body.size() : 0);
    }
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    std::vector<std::vector<double>> perDownload(services.size());
    for (int round = 0; round < rounds && problem.empty(); round++)
      for (size_t turn = 0; turn < services.size(); turn++) {
        const size_t which = (turn + static_cast<size_t>(round)) % services.size();
        const double us = Round(*services[which], codes[which], sizes[which], clients, problem);
        perDownload[which].push_back(us);
      }
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    state.counters["this_us"] = Median(perDownload[0]);
    if (perDownload.size() > 1) {
      state.counters["baseline_us"] = Median(perDownload[1]);
      state.counters["ratio"] = Median(perDownload[0]) / Median(perDownload[1]);
    }
    state.counters["bytes"] = static_cast<double>(sizes[0]);
  }
  fs::remove_all(scratch);
}
BENCHMARK(BM_DownloadServiceCpu)
    ->Arg(1)
    ->Arg(16)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
