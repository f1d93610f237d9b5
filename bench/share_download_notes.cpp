// The store's cost of writing one batch of download notes: 512 downloads of 4 MiB missions (64
// missions, each downloaded from 8 /24s of 16 that are not its sender's), as the service's
// notes' thread writes them, through a connection of its own. Reported: the time of the whole
// batch, and `lock_ms`, the longest a single transaction of it held the store's write lock
// (a batch is written MissionStore::kNotesPerTransaction notes to a transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "mission_store.h"

namespace {

namespace fs = std::filesystem;
using ironstrait::share::Download;
using ironstrait::share::MissionStore;

constexpr std::time_t kNow = 1800000000;

void BM_NoteABatchOfDownloads(benchmark::State& state) {
  const fs::path dir =
      fs::temp_directory_path() / ("bench_share_notes_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "missions.db").string();
  {
    MissionStore store(path);
    std::vector<std::string> codes;
    for (int i = 0; i < 64 && store.Ok(); i++)
      codes.push_back(store
                          .Add(std::string(4u << 20, static_cast<char>('a' + i % 26)),
                               "10.200." + std::to_string(i) + ".1", kNow - 3600)
                          .Code);
    MissionStore notes(path, {}, MissionStore::Role::Notes);
    if (!store.Ok() || !notes.Ok()) {
      state.SkipWithError("the store does not open");
      return;
    }
    std::time_t at = kNow;
    double longest = 0;
    for (auto _ : state) {
      std::vector<Download> batch;
      for (size_t m = 0; m < codes.size(); m++)
        for (int n = 0; n < 8; n++)
          batch.push_back({codes[m], "10.0." + std::to_string((m + n) % 16) + ".1", at++});
      const size_t per = MissionStore::kNotesPerTransaction;
      // The batch as the notes' thread writes it, and each transaction of it alone.
      for (size_t from = 0; from < batch.size(); from += per) {
        const std::vector<Download> part(
            batch.begin() + static_cast<std::ptrdiff_t>(from),
            batch.begin() + static_cast<std::ptrdiff_t>(std::min(batch.size(), from + per)));
        const auto t0 = std::chrono::steady_clock::now();
        if (notes.NoteDownloads(part) != MissionStore::Outcome::Stored) {
          state.SkipWithError(("notes: " + notes.Error()).c_str());
          break;
        }
        longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - t0)
                                        .count());
      }
    }
    state.counters["lock_ms"] = longest;
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_NoteABatchOfDownloads)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
