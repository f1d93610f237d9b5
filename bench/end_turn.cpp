// The end of a turn, measured two ways, each turn's time taken alone with the orders given
// outside the clock:
//  - the largest campaign (Dravenmoor2) played on with random orders for every unit, turn
//    after turn;
//  - full tables on a synthetic map of 300 places: 4000 divisions, 4000 squadrons and 4000
//    task forces with 8000 orders standing, a fresh game for every turn measured.
// Each reports the median and slowest turn as the game plays it (its save written in the
// background), the same with the save's write and disk sync waited for, the time of every step
// of the slowest turn and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaigns/campaign_units.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "harness/random_orders.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using Clock = std::chrono::steady_clock;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Times every step of the turn through the game's step hook: a step lasts until the next
// one begins.
class StepClock {
 public:
  void Attach(GameLogic& game) {
    game.Trace = [this](std::string_view step) { Mark(std::string(step)); };
  }
  void Start() {
    steps_.clear();
    current_.clear();
    at_ = Clock::now();
  }
  void Mark(std::string step) {
    const Clock::time_point now = Clock::now();
    if (!current_.empty())
      steps_[current_] += std::chrono::duration<double, std::milli>(now - at_).count();
    current_ = std::move(step);
    at_ = now;
  }
  const std::map<std::string, double>& Steps() { return steps_; }

 private:
  std::map<std::string, double> steps_;
  std::string current_;
  Clock::time_point at_;
};

struct TurnTime {
  double turn = 0;      // EndTurn returning, its save handed to the writer
  double withSync = 0;  // and the save's write, sync and rename finished
};

struct TurnTimes {
  std::vector<double> turns;
  std::vector<double> withSync;
  std::map<std::string, double> slowestSteps;
  void Add(TurnTime t, const std::map<std::string, double>& steps) {
    if (turns.empty() || t.turn > *std::max_element(turns.begin(), turns.end()))
      slowestSteps = steps;
    turns.push_back(t.turn);
    withSync.push_back(t.withSync);
  }
  void Report(benchmark::State& state) const {
    std::vector<double> sorted = turns;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return;
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["slowest_ms"] = sorted.back();
    std::vector<double> synced = withSync;
    std::sort(synced.begin(), synced.end());
    state.counters["median_with_sync_ms"] = synced[synced.size() / 2];
    state.counters["slowest_with_sync_ms"] = synced.back();
    for (const auto& [step, ms] : slowestSteps)
      if (ms >= 0.05) state.counters["slowest." + step + "_ms"] = ms;
    state.counters["peak_MB"] = PeakMegabytes();
  }
};

// The saves go to a folder of the benchmark's own, not the player's.
std::string BenchDataFolder() {
  return (std::filesystem::temp_directory_path() /
          ("ironstrait_bench_data_" + std::to_string(getpid())))
      .string();
}

void PrepareProgram(LocalisationManager& texts) {
  ResetAllStatics();
  Files::SetDataFolder(BenchDataFolder());
  texts.SetLanguage();
  Log::Enabled = false;
}

// One EndTurn on the clock, then the wait for its save to reach the disk; the turn's steps are
// timed as well.
TurnTime TimedEndTurn(GameLogic& game, StepClock& steps) {
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  steps.Start();
  const Clock::time_point start = Clock::now();
  game.EndTurn();
  TurnTime t;
  t.turn = since(start);
  steps.Mark("");
  BackgroundWriter::WaitAll();
  t.withSync = since(start);
  return t;
}

void BM_EndTurnLargestCampaign(benchmark::State& state) {
  LocalisationManager texts;
  PrepareProgram(texts);
  Random::Seed(1941);
  GameSession game;
  if (!game.StartCampaign("Dravenmoor2").Ok) {
    state.SkipWithError("Dravenmoor2 does not set up");
    return;
  }
  game.StepUntilOrders();
  StepClock steps;
  TurnTimes times;
  int accepted = 0;
  for (auto _ : state) {
    accepted = RandomOrders::Give(game.game).Accepted;
    steps.Attach(game.game);
    const TurnTime t = TimedEndTurn(game.game, steps);
    game.game.Trace = nullptr;
    state.SetIterationTime(t.turn / 1000.0);
    times.Add(t, steps.Steps());
    // The next turn opens as the game session opens it.
    if (GameLogic::PlayerCount == 1 && game.game.victor < 0) game.game.StartTurn(true, false);
    game.game.StartTurn(false, false);
  }
  times.Report(state);
  state.counters["orders"] = accepted;
  std::filesystem::remove_all(BenchDataFolder());
}
BENCHMARK(BM_EndTurnLargestCampaign)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// --- the synthetic map ---

constexpr int kColumns = 20;
constexpr int kRows = 15;

std::string PlaceName(int r, int c) { return "P" + std::to_string(r) + "_" + std::to_string(c); }

// A grid 2 degrees apart in the western Pacific; the west half Japanese, the east half American,
// every fourth row open sea, land routes to the four neighbours and sea routes on the diagonals.
std::string WriteSyntheticMap() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ironstrait_bench_map_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Json places = Json::array();
  Json names = Json::array();
  for (int r = 0; r < kRows; r++) {
    for (int c = 0; c < kColumns; c++) {
      const bool ocean = r % 4 == 3;
      const bool axis = c < kColumns / 2;
      Json p = {{"name", PlaceName(r, c)},
                {"latitude", 2.0 * r},
                {"longitude", 110.0 + 2.0 * c},
                {"team", axis ? 0 : 1},
                {"nationality", axis ? Nations::JAPAN : Nations::US},
                {"size", 50},
                {"infrastructure", 80},
                {"ocean", ocean},
                {"seaRegions", Json::array({8})},
                {"supplyType", ocean ? 0 : 1}};
      Json land = Json::array();
      Json sea = Json::array();
      if (!ocean && c + 1 < kColumns) land.push_back(PlaceName(r, c + 1));
      if (!ocean && r + 1 < kRows && (r + 1) % 4 != 3) land.push_back(PlaceName(r + 1, c));
      if (r + 1 < kRows && c + 1 < kColumns) sea.push_back(PlaceName(r + 1, c + 1));
      if (r + 1 < kRows && c > 0) sea.push_back(PlaceName(r + 1, c - 1));
      if (ocean && c + 1 < kColumns) sea.push_back(PlaceName(r, c + 1));
      p["landRoutes"] = land;
      p["seaRoutes"] = sea;
      places.push_back(p);
      names.push_back(PlaceName(r, c));
    }
  }
  std::ofstream((folder / "synthetic_theatre.json").string())
      << DumpJson(Json{{"name", "Synthetic"}, {"locations", places}});
  std::ofstream((folder / "Synthetic.json").string()) << DumpJson(
      Json{{"key", "Synthetic"}, {"theatre", "synthetic_theatre.json"}, {"locations", names}});
  return folder.string();
}

// Fills the three tables to their slot counts with random units of the places' nations and
// gives 8000 orders: every division a move to a land neighbour, every squadron a patrol over
// its base, then task forces to a sea neighbour while the table has room.
struct FullTables {
  LocalisationManager texts;
  std::unique_ptr<GameSession> game;
  int orders = 0;
  int divisions = 0, squadrons = 0, taskForces = 0;
  bool ok = false;

  explicit FullTables(const std::string& folder, uint64_t seed) {
    PrepareProgram(texts);
    GameLogic::MapFolder = folder;
    Random::Seed(seed);
    game = std::make_unique<GameSession>();
    if (!game->game.SetCampaign("Synthetic", nullptr).Ok) return;
    game->uman->StartUnits();
    game->game.StartTurn(true, true);
    UnitManager& u = *game->uman;
    const std::vector<Location*>& places = game->lman->location;
    const auto full = [](const auto& table) {
      return std::all_of(table.begin(), table.end(), [](const auto* x) { return x != nullptr; });
    };
    for (size_t i = 0; !full(u.tf) && i < 20 * u.tf.size(); i++) {
      Location* l = places[i % places.size()];
      if (!l->LandLocked)
        u.AddTaskForce(UnitManager::New<TaskForce>(l, l->Nationality, GameLogic::DateStatic));
    }
    // The class rows run out of historical ships long before 4000 groups: the rest are single
    // destroyers of the place's navy.
    for (size_t i = 0; !full(u.tf) && i < 2 * u.tf.size(); i++) {
      Location* l = places[i % places.size()];
      if (l->LandLocked) continue;
      WarshipType* destroyer = nullptr;
      for (WarshipType* w : ShipDictionary::ShType)
        if (w && w->Nationality == l->Nationality && w->Class == WarshipType::DESTROYER) {
          destroyer = w;
          break;
        }
      if (!destroyer) continue;
      Ship* ship = UnitManager::New<Ship>(destroyer, nullptr, "DD " + std::to_string(i),
                                          20.0f);  // registered by its task force
      TaskForce* t = UnitManager::New<TaskForce>("Escort Group " + std::to_string(i), l,
                                                 l->Nationality, std::vector<Ship*>{ship});
      u.AddTaskForce(t);
    }
    for (size_t i = 0; !full(u.dvn) && i < 4 * u.dvn.size(); i++) {
      Location* l = places[i % places.size()];
      if (!l->Ocean) u.AddDivision(l, -1);
    }
    for (size_t i = 0; !full(u.sqn) && i < 4 * u.sqn.size(); i++) {
      Location* l = places[i % places.size()];
      if (!l->Ocean) u.AddSquadron(l, -1);
    }
    for (Division* d : u.dvn)
      if (d && !d->Location->LandRoute.empty())
        orders += game->game.AddOrder(d, d->Location->LandRoute.front(), Order::ORDER_MOVE_GROUND)
                      .Success;
    for (Squadron* s : u.sqn)
      if (s) orders += game->game.AddOrder(s, s->Location, Order::ORDER_CAP).Success;
    for (TaskForce* t : u.tf)
      if (t && orders < GameLogic::MAX_ORDERS && !t->Location->SeaRoute.empty())
        orders +=
            game->game.AddOrder(t, t->Location->SeaRoute.front(), Order::ORDER_MOVE_SEA).Success;
    const auto count = [](const auto& table) {
      return std::count_if(table.begin(), table.end(), [](const auto* x) { return x != nullptr; });
    };
    divisions = static_cast<int>(count(u.dvn));
    squadrons = static_cast<int>(count(u.sqn));
    taskForces = static_cast<int>(count(u.tf));
    ok = full(u.dvn) && full(u.sqn) && full(u.tf);
  }
};

void BM_EndTurnFullTables(benchmark::State& state) {
  const std::string folder = WriteSyntheticMap();
  TurnTimes times;
  int orders = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    FullTables tables(folder, seed++);
    if (!tables.ok) {
      const std::string why = "the synthetic tables hold only " + std::to_string(tables.divisions) +
                              " divisions, " + std::to_string(tables.squadrons) + " squadrons, " +
                              std::to_string(tables.taskForces) + " task forces";
      state.SkipWithError(why.c_str());
      break;
    }
    orders = tables.orders;
    StepClock steps;
    steps.Attach(tables.game->game);
    const TurnTime t = TimedEndTurn(tables.game->game, steps);
    tables.game->game.Trace = nullptr;
    state.SetIterationTime(t.turn / 1000.0);
    times.Add(t, steps.Steps());
  }
  times.Report(state);
  state.counters["orders"] = orders;
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(BenchDataFolder());
}
BENCHMARK(BM_EndTurnFullTables)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironstrait
