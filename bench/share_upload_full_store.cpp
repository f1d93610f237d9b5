// The store's cost of one upload into a full store against one into an empty store, with the
// service's own shares and quotas (a 2 GiB store, 128 MiB a network, 64 MiB an address, 32 MiB
// of uploads a day an address). The full store is a crowd's: 16 /24s of 4 addresses, each
// address sharing 8 missions of 4 MiB within its day's quota, fill the whole store in a day,
// every mission of it within the week that keeps a mission. Rows:
//   empty/honest  a 4 MiB mission from a network of its own, into an empty store;
//   full/honest   the same into the crowd's store: the crowd's network above its fair part makes
//                 way (a 4 MiB mission of it is dropped each time);
//   full/crowd    a crowd address's next mission the day after, answered 507: its network
//                 holds its fair part and more, all of it kept for the week.
// Reported: the time of one Add (the upload's work on the store: its quota, its shares, what
// makes way, the insert and the commit); its CPU time is the figure to compare, the wall time
// holding the disk's flushes as well. The counter `stored` is the share of uploads stored.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "mission_store.h"
#include "share_service.h"

namespace {

namespace fs = std::filesystem;
using ironstrait::share::MissionStore;
using ironstrait::share::ServiceSettings;
using ironstrait::share::StoreLimitsOf;

constexpr std::time_t kNow = 1800000000;
constexpr size_t kMission = 4u << 20;

// A mission's text of 4 MiB, different for each `n`.
std::string Text(int n) {
  std::string text = "{\"CustomMissionName\":\"Mission " + std::to_string(n) + "\",\"Padding\":\"";
  text.resize(kMission - 2, static_cast<char>('a' + n % 26));
  return text + "\"}";
}

// A store in a folder of its own, removed with it.
struct Store {
  fs::path dir;
  std::unique_ptr<MissionStore> store;
  std::string error;
  explicit Store(const std::string& name) {
    dir =
        fs::temp_directory_path() / ("bench_share_full_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = std::make_unique<MissionStore>((dir / "missions.db").string(),
                                           StoreLimitsOf(ServiceSettings{}));
    if (!store->Ok()) error = store->Error();
  }
  ~Store() {
    store.reset();
    fs::remove_all(dir);
  }
};

// The crowd's store, filled once for the rows that use it.
Store& CrowdStore() {
  static const std::unique_ptr<Store> crowd = [] {
    auto s = std::make_unique<Store>("crowd");
    int n = 0;
    for (int round = 0; round < 8 && s->error.empty(); round++)
      for (int network = 0; network < 16 && s->error.empty(); network++)
        for (int address = 1; address <= 4; address++) {
          const std::string from =
              "10.0." + std::to_string(network) + "." + std::to_string(address);
          const std::time_t at = kNow - 86000 + n;
          if (s->store->Add(Text(n++), from, at).Result != MissionStore::Outcome::Stored) {
            s->error = "filling the store: " + s->store->Error();
            break;
          }
        }
    return s;
  }();
  return *crowd;
}

void BM_UploadIntoAFullStore(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0));
  std::unique_ptr<Store> empty;
  Store* s = nullptr;
  if (row == 0) {
    empty = std::make_unique<Store>("empty");
    s = empty.get();
  } else {
    s = &CrowdStore();
  }
  if (!s->error.empty()) {
    state.SkipWithError(s->error.c_str());
    return;
  }
  if (row != 0 && s->store->TotalBytes() + static_cast<int64_t>(kMission) <=
                      StoreLimitsOf(ServiceSettings{}).MaxStoreBytes) {
    state.SkipWithError("the crowd's store is not full");
    return;
  }
  // (one text for every upload: the store does not look at it, and building it is not timed)
  const std::string text = Text(1000000 + row);
  int stored = 0, uploads = 0;
  std::time_t now = kNow + 600;
  for (auto _ : state) {
    now += 60;
    // (honest: each from a network of its own; the crowd: an address of its first /24, the day
    // after its uploads)
    const std::string from = row == 2 ? "10.0.0." + std::to_string(1 + uploads % 4)
                                      : "10.128." + std::to_string(uploads) + ".1";
    const auto added = s->store->Add(text, from, row == 2 ? now + 86400 : now);
    uploads++;
    if (added.Result == MissionStore::Outcome::Stored) stored++;
    if ((row == 2) == (added.Result == MissionStore::Outcome::Stored)) {
      state.SkipWithError(("unexpected outcome: " + s->store->Error()).c_str());
      break;
    }
  }
  state.counters["stored"] = uploads ? static_cast<double>(stored) / uploads : 0;
  state.counters["store_MiB"] = static_cast<double>(s->store->TotalBytes()) / (1 << 20);
}
BENCHMARK(BM_UploadIntoAFullStore)
    ->ArgName("empty_0_full_1_crowd_2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(48);

}  // namespace
