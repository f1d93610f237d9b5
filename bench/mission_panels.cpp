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
#include <vector>

#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "frontend/custom_missions.h"
#include "frontend/menu_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "session/reset_all_statics.h"

namespace {

using namespace ironstrait;
namespace fs = std::filesystem;

constexpr int kMissions = 200;
constexpr size_t kMissionBytes = 4u << 20;

// A mission of at least kMissionBytes: a few places and as many divisions as it takes.
std::string LargeMission(int number) {
  SaveFile f;
  f.CustomMission = true;
  char name[32];
  std::snprintf(name, sizeof name, "Downloaded %03d", number);
  f.CustomMissionName = name;
  f.CustomMissionDescription = "A mission shared by another player, with every unit it holds.";
  f.CampaignName = "Philippines";
  f.Date = "12/01/1941 00:00:00";
  f.DateModified = "12/31/1999 23:59:58";
  std::vector<LocationSave> places(8);
  for (size_t i = 0; i < places.size(); i++) places[i].Nationality = static_cast<int>(i % 2);
  f.Locations = places;
  auto division = [](int i) {
    DivisionSave d;
    d.ID = i % 4000;
    d.Name = "Division " + std::to_string(i) + " of a very large downloaded mission";
    d.LocationIndex = i % 8;
    d.Nationality = i % 2;
    d.Strength = 10000;
    d.Experience = 50;
    d.Morale = 80;
    d.Supply = 90;
    return d;
  };
  // What one record adds to the text, measured, so the file comes out just past the size.
  const size_t empty = SaveFileToText(f).size();
  f.Divisions.push_back(division(0));
  const size_t each = SaveFileToText(f).size() - empty;
  for (int i = 1; empty + each * f.Divisions.size() < kMissionBytes; i++)
    f.Divisions.push_back(division(i));
  return SaveFileToText(f);
}

struct FullFolder {
  FullFolder() {
    ResetAllStatics();
    Log::Enabled = false;
    folder =
        fs::temp_directory_path() / ("ironstrait-bench-missions-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string first = LargeMission(0);
    SaveFileReadResult check = SaveFileFromText(first);
    if (check.Ok) check.Error = SaveFileLimitsProblem(check.File);
    problem = check.Ok ? check.Error : "the mission does not read: " + check.Error;
    bytes = first.size();
    for (int i = 0; i < kMissions && problem.empty(); i++) {
      char file[32];
      std::snprintf(file, sizeof file, "download_%05d.dvm", i);
      if (!Files::WriteAllTextNow((folder / file).string(), LargeMission(i), &problem)) break;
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

template <class Open>
void MeasureOpens(benchmark::State& state, Open open) {
  FullFolder& f = Folder();
  if (!f.problem.empty()) {
    state.SkipWithError(f.problem.c_str());
    return;
  }
  std::vector<double> ms;
  size_t listed = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    listed = open();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  Report(state, ms, listed);
}

// A first visit of the menu: a fresh menu opens Custom missions.
void BM_OpenCustomMissionsFirstVisit(benchmark::State& state) {
  MeasureOpens(state, [] {
    MenuManager menu;
    CustomMissions missions(menu);
    missions.ShowCustomMissions();
    return missions.CustomMissionFilenames.size();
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
    return missions.CustomMissionFilenames.size();
  });
}
BENCHMARK(BM_OpenMissionPanelsAgain)->Unit(benchmark::kMillisecond)->Iterations(6);

// Choosing one of them: its details and sides, read from the whole file.
void BM_ChooseOneMission(benchmark::State& state) {
  MenuManager menu;
  CustomMissions missions(menu);
  missions.ShowCustomMissions();
  int entry = 0;
  MeasureOpens(state, [&] {
    missions.ChooseCustomMission(1 + entry++ % kMissions);
    return missions.CustomMissionFilenames.size();
  });
}
BENCHMARK(BM_ChooseOneMission)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
