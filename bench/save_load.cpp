// Saving and loading the largest campaign (Dravenmoor2, over 1500 units at the start): building
// the record, writing its text, reading the text back, and the whole load into a fresh game
// screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/save_file.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"

namespace {

using namespace ironstrait;

constexpr const char* kCampaign = "Dravenmoor2";

struct Largest {
  Largest() {
    ResetAllStatics();
    Log::Enabled = false;
    game = std::make_unique<GameSession>();
    game->StartCampaign(kCampaign);
    game->StepUntilOrders();
    text = SaveFileToText(BuildSaveFile(game->game, Date::Make(2000, 1, 1)));
  }
  std::unique_ptr<GameSession> game;
  std::string text;
};

void BM_SaveRecordAndText(benchmark::State& state) {
  Largest l;
  for (auto _ : state) {
    std::string text = SaveFileToText(BuildSaveFile(l.game->game, Date::Make(2000, 1, 1)));
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(l.text.size());
}
BENCHMARK(BM_SaveRecordAndText)->Unit(benchmark::kMillisecond);

void BM_ReadText(benchmark::State& state) {
  Largest l;
  for (auto _ : state) {
    SaveFileReadResult r = SaveFileFromText(l.text);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

// The whole load: the check of the record, the campaign set-up with its map and every unit.
void BM_LoadIntoFreshGame(benchmark::State& state) {
  Largest l;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<GameSession>();
    state.ResumeTiming();
    const LoadResult r = LoadSaveText(fresh->game, l.text);
    if (!r.Ok) state.SkipWithError(r.Error.c_str());
    benchmark::DoNotOptimize(fresh);
  }
}
BENCHMARK(BM_LoadIntoFreshGame)->Unit(benchmark::kMillisecond);

}  // namespace
