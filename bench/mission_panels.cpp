// Opening the menu's mission lists over a full mission folder: 200 downloaded missions of
// 4 MiB each. Each open is one frame of the menu, so the slowest open is what the player sees
// as a freeze. Reported per open: the slowest and the typical (median) time, in milliseconds.
//
// The folder is made once, in the system's temporary folder, and removed at exit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "frontend/custom_missions.h"
#include "frontend/menu_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "support/large_mission.h"

namespace {

using namespace ironstrait;
namespace fs = std::filesystem;

constexpr int kMissions = 200;
constexpr size_t kMissionBytes = 4u << 20;

struct FullFolder {
  FullFolder() {
    ResetAllStatics();
    Log::Enabled = false;
    folder =
        fs::temp_directory_path() / ("ironstrait-bench-missions-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Philippines as it opens, the record its first turn would save.
    SaveFile opening;
    {
      GameSession game;
      const CampaignSetupResult setup = game.StartCampaign("Philippines");
      if (!setup.Ok) problem = "the campaign does not open: " + setup.Error;
      opening = BuildSaveFile(game.game, Date::Make(1999, 12, 31));
    }
    const std::string first = bench::LargeMission(opening, 0, kMissionBytes);
    // Checked as the game checks a mission it loads: a fixture the game refuses measures only
    // the refusal.
    if (const LoadResult check = CheckSaveText(first); !check.Ok && problem.empty())
      problem = "the game refuses the mission: " + check.Error;
    bytes = first.size();
    for (int i = 0; i < kMissions && problem.empty(); i++) {
      char file[32];
      std::snprintf(file, sizeof file, "download_%05d.dvm", i);
      if (!Files::WriteAllTextNow((folder / file).string(),
                                  bench::LargeMission(opening, i, kMissionBytes), &problem))
        break;
    }
    Files::SetDataFolder(folder.string());
  }
  ~FullFolder() { fs::remove_all(folder); }
  fs::path folder;
  std::string problem;
  size_t bytes = 0;
};

FullFolder& Folder() {
  static FullFolder f;
  return f;
}

void Report(benchmark::State& state, std::vector<double>& ms, size_t listed) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["slowest_ms"] = ms.back();
  state.counters["typical_ms"] = ms[ms.size() / 2];
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["file_MiB"] = static_cast<double>(Folder().bytes) / (1 << 20);
}

// `open` returns how many missions it listed (all of them, or the run measured a refusal) and
// whether what it opened showed.
template <class Open>
void MeasureOpens(benchmark::State& state, Open open) {
  FullFolder& f = Folder();
  if (!f.problem.empty()) {
    state.SkipWithError(f.problem.c_str());
    return;
  }
  std::vector<double> ms;
  size_t listed = 0;
  bool shown = true;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::pair<size_t, bool> opened = open();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    listed = opened.first;
    shown = shown && opened.second;
  }
  if (listed != static_cast<size_t>(kMissions)) {
    const std::string error =
        "listed " + std::to_string(listed) + " of " + std::to_string(kMissions) + " missions";
    state.SkipWithError(error.c_str());
  } else if (!shown) {
    state.SkipWithError("a chosen mission did not show");
  }
  Report(state, ms, listed);
}

// A first visit of the menu: a fresh menu opens Custom missions.
void BM_OpenCustomMissionsFirstVisit(benchmark::State& state) {
  MeasureOpens(state, [] {
    MenuManager menu;
    CustomMissions missions(menu);
    missions.ShowCustomMissions();
    return std::pair(missions.CustomMissionFilenames.size(), true);
  });
}
BENCHMARK(BM_OpenCustomMissionsFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same menu opens Custom missions, then the mission editor's panel, again and again.
void BM_OpenMissionPanelsAgain(benchmark::State& state) {
  MenuManager menu;
  CustomMissions missions(menu);
  bool custom = true;
  MeasureOpens(state, [&] {
    if (custom)
      missions.ShowCustomMissions();
    else
      missions.ShowMissionEditorPanel();
    custom = !custom;
    return std::pair(missions.CustomMissionFilenames.size(), true);
  });
}
BENCHMARK(BM_OpenMissionPanelsAgain)->Unit(benchmark::kMillisecond)->Iterations(6);

// Choosing one of them: its details and sides, read from the whole file. The list is made over
// the full folder before the first choice, whichever benchmark ran before this one.
void BM_ChooseOneMission(benchmark::State& state) {
  if (const std::string& problem = Folder().problem; !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  MenuManager menu;
  CustomMissions missions(menu);
  missions.ShowCustomMissions();
  if (missions.CustomMissionFilenames.size() != static_cast<size_t>(kMissions)) {
    const std::string error = "the list shows " +
                              std::to_string(missions.CustomMissionFilenames.size()) + " of " +
                              std::to_string(kMissions) + " missions before the first choice";
    state.SkipWithError(error.c_str());
    return;
  }
  int entry = 0;
  MeasureOpens(state, [&] {
    missions.ChooseCustomMission(1 + entry++ % kMissions);
    return std::pair(missions.CustomMissionFilenames.size(),
                     !menu.SelectedCustomMissionFilename.empty());
  });
}
BENCHMARK(BM_ChooseOneMission)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
