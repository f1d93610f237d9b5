// The store's cost of one upload as the store grows: a mission added by an address whose network
// (its /24) already holds 0 or 20,000 missions, with the service's own shares and quotas. The
// missions held were shared over the months before by 200 addresses of the network; the sender
// shares one mission every half hour, within its daily quota, after a hundred uploads from other
// networks have brought the store's log to its working size. Reported: the time of one Add (the
// upload's work on the store: its quota, its shares, the insert and the commit); its CPU time is
// the figure to compare, the wall time holding the disk's flushes as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "mission_store.h"
#include "share_service.h"

namespace {

namespace fs = std::filesystem;
using ironstrait::share::MissionStore;
using ironstrait::share::ServiceSettings;
using ironstrait::share::StoreLimitsOf;

constexpr std::time_t kNow = 1800000000;

// A mission text of about the size of a small shared mission, different for each `n`.
std::string Text(int n) {
  std::string text = "{\"CustomMissionName\":\"Held " + std::to_string(n) + "\",\"Padding\":\"";
  text += std::string(2000, 'a' + static_cast<char>(n % 26));
  return text + "\"}";
}

void BM_UploadWithMissionsHeldByTheNetwork(benchmark::State& state) {
  const int held = static_cast<int>(state.range(0));
  const fs::path dir =
      fs::temp_directory_path() /
      ("bench_share_upload_" + std::to_string(::getpid()) + "_" + std::to_string(held));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    MissionStore store((dir / "missions.db").string(), StoreLimitsOf(ServiceSettings{}));
    if (!store.Ok()) {
      state.SkipWithError(store.Error().c_str());
      return;
    }
    // Filled without the quotas, one transaction per mission as the service does.
    for (int i = 0; i < held; i++) {
      const std::string client = "10.1.2." + std::to_string(1 + i % 200);
      const std::time_t at = kNow - static_cast<std::time_t>(held - i) * 600;
      if (store.Add(Text(i), client, at).Result != MissionStore::Outcome::Stored) {
        state.SkipWithError(("filling the store: " + store.Error()).c_str());
        return;
      }
    }
    // The store as it serves: its log grown to its working size by uploads from elsewhere.
    for (int i = 0; i < 100; i++)
      store.Add(Text(-1 - i), "10.200." + std::to_string(i) + ".1", kNow - 1);
    std::time_t now = kNow;
    int n = held;
    for (auto _ : state) {
      now += 1800;
      const auto added = store.Add(Text(n++), "10.1.2.250", now);
      if (added.Result != MissionStore::Outcome::Stored) {
        state.SkipWithError(("upload: " + store.Error()).c_str());
        break;
      }
    }
    state.counters["held"] = held;
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_UploadWithMissionsHeldByTheNetwork)
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);

}  // namespace
