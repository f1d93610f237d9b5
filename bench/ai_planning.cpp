// One planning run of each computer player on the largest campaign (Dravenmoor2), set up as a
// game with no human player: the opponent plans the Axis, the friendly computer the Allies,
// each run alone on the clock. Reports the median and slowest run, the median time of every
// phase with the slowest phase named, and the orders the last run gave.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using Clock = std::chrono::steady_clock;

// A phase lasts until the next one begins.
class PhaseClock {
 public:
  void Attach(AI& ai) {
    ai.Trace = [this](std::string_view phase) { Mark(std::string(phase)); };
  }
  void Start() {
    phases_.clear();
    current_ = "CalculateAIOrders";
    at_ = Clock::now();
  }
  void Mark(std::string phase) {
    const Clock::time_point now = Clock::now();
    phases_[current_] += std::chrono::duration<double, std::milli>(now - at_).count();
    current_ = std::move(phase);
    at_ = now;
  }
  const std::map<std::string, double>& Phases() const { return phases_; }

 private:
  std::map<std::string, double> phases_;
  std::string current_;
  Clock::time_point at_;
};

void PlanningRun(benchmark::State& state, bool axis, bool fullTables = false) {
  LocalisationManager texts;
  ResetAllStatics();
  texts.SetLanguage();
  Log::Enabled = false;
  Random::Seed(1941);
  GameLogic::PlayerCount = 1;
  GameLogic::PlayerTeam = {Teams::ALLIED, -1};
  GameLogic::PlayerNation = {Nations::NONE, -1};
  GameSession game;
  if (!game.StartCampaign("Dravenmoor2").Ok) {
    state.SkipWithError("Dravenmoor2 does not set up");
    return;
  }
  game.StepUntilOrders();
  if (fullTables) {
    // Every slot table filled: units of the holder's nation on every land place in turn.
    std::vector<Location*> land;
    for (Location* l : game.lman->location)
      if (l && !l->Ocean) land.push_back(l);
    UnitManager& um = *game.uman;
    for (size_t i = 0, misses = 0; misses < 1000; i++) {
      Location* l = land[i % land.size()];
      const bool placed = um.AddDivision(l, -1) != nullptr;
      const bool flown = um.AddSquadron(l, -1) != nullptr;
      const bool sailed = !l->LandLocked && um.AddTaskForce(l, -1) != nullptr;
      misses = placed || flown || sailed ? 0 : misses + 1;
    }
    int dvn = 0, sqn = 0, tf = 0;
    for (auto* d : um.dvn) dvn += d != nullptr;
    for (auto* q : um.sqn) sqn += q != nullptr;
    for (auto* t : um.tf) tf += t != nullptr;
    state.counters["divisions"] = dvn;
    state.counters["squadrons"] = sqn;
    state.counters["task_forces"] = tf;
    state.counters["places"] = static_cast<double>(game.lman->location.size());
  }
  AI& ai = axis ? game.ai : game.fai;
  PhaseClock clock;
  clock.Attach(ai);
  std::vector<double> runs;
  std::map<std::string, std::vector<double>> phases;
  int accepted = 0;
  for (auto _ : state) {
    clock.Start();
    const Clock::time_point start = Clock::now();
    ai.CalculateAIOrders();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    clock.Mark("");
    state.SetIterationTime(ms / 1000.0);
    runs.push_back(ms);
    for (const auto& [phase, phaseMs] : clock.Phases()) phases[phase].push_back(phaseMs);
    accepted = ai.LastRunOrders.Accepted;
  }
  ai.Trace = nullptr;
  if (runs.empty()) return;
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["median_ms"] = median(runs);
  state.counters["slowest_ms"] = *std::max_element(runs.begin(), runs.end());
  // The slowest phase is the one with the longest median over the runs.
  std::string slowestPhase;
  double slowestPhaseMs = -1;
  for (const auto& [phase, times] : phases) {
    const double ms = median(times);
    if (ms >= 0.01) state.counters["median." + phase + "_ms"] = ms;
    if (ms > slowestPhaseMs) {
      slowestPhaseMs = ms;
      slowestPhase = phase;
    }
  }
  state.SetLabel("slowest phase: " + slowestPhase);
  state.counters["orders"] = accepted;
}

void BM_PlanningRunAxis(benchmark::State& state) { PlanningRun(state, true); }
void BM_PlanningRunAllies(benchmark::State& state) { PlanningRun(state, false); }
// The same game with every slot table full (4000 divisions, squadrons and task forces).
void BM_PlanningRunFullTablesAxis(benchmark::State& state) { PlanningRun(state, true, true); }
void BM_PlanningRunFullTablesAllies(benchmark::State& state) { PlanningRun(state, false, true); }
BENCHMARK(BM_PlanningRunFullTablesAxis)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanningRunFullTablesAllies)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanningRunAxis)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanningRunAllies)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironstrait
