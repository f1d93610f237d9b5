// Setting up the largest campaign (Dravenmoor2) as a new game does before its first turn: the
// map and its settings, the order of battle, the registry's start with garrisons and changes.
// Reports the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

void BM_SetUpLargestCampaign(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LocalisationManager texts;
    ResetAllStatics();
    texts.SetLanguage();
    Log::Enabled = false;
    Random::Seed(1941);
    {
      GameSession game;
      state.ResumeTiming();
      const CampaignSetupResult r = game.game.SetCampaign("Dravenmoor2", nullptr);
      if (r.Ok) game.uman->StartUnits();
      state.PauseTiming();
      if (!r.Ok) {
        state.SkipWithError(r.Error.c_str());
        break;
      }
      benchmark::DoNotOptimize(game.uman->dvn.data());
    }
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SetUpLargestCampaign)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ironstrait
