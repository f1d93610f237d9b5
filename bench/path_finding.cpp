// A 300-place registry on a 20 x 15 grid 150 km apart, land routes to the four neighbours
// and sea routes to the diagonal ones; 10,000 land and sea path searches between places
// spread over the grid, and the per-turn land reach.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "session/reset_all_statics.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

// Times three uses of one synthetic map: building it, searching it for paths and recomputing its
// reach. Each benchmark makes its own Grid, whose constructor resets the global state, creates the
// places, links them by index and then hands the list to the location manager. The first benchmark
// builds the map inside its timed loop, while the other two build it once beforehand and reuse it.
constexpr int kColumns = 20;
constexpr int kRows = 15;

// The places keep raw pointers to marker and scene, so both must live as long as the places are
// used.
struct Grid {
  Scene scene;
  std::unique_ptr<SceneObject> marker = MapFile::MakeMarkerTemplate();
  LocationManager* lman = nullptr;

  Grid() {
    ResetAllStatics();
    Log::Enabled = false;
    SceneObject* parent = scene.Create("Locations");
    lman = scene.Create("LocationManager")->AddComponent<LocationManager>();
    std::vector<Location*> places;
    for (int r = 0; r < kRows; r++) {
      for (int c = 0; c < kColumns; c++) {
        SceneObject* o = parent->AddChild("P" + std::to_string(r) + "_" + std::to_string(c));
        o->LocalPosition =
            Vector3{150.0f * c / Utilities::Units2KM, 150.0f * r / Utilities::Units2KM, 0};
        Location* l = o->AddComponent<Location>();
        l->TerrainImage = "Jungle";
        // In row 7, columns 3 to 16 go to team 0, which leaves three columns of team 1 open at
        // either end.
        l->SeaRegion = {8};
        // A band of the other team across the middle makes land searches detour.
        l->Team = (r == kRows / 2 && c > 2 && c < kColumns - 3) ? 0 : 1;
        l->ForceIconTemplate = marker.get();
        l->MarkerScene = &scene;
        places.push_back(l);
      }
    }
    // Places were added row by row, so at(2, 3) is places[43].
    auto at = [&](int r, int c) { return places[r * kColumns + c]; };
    for (int r = 0; r < kRows; r++) {
      for (int c = 0; c < kColumns; c++) {
        // Each link is entered once, from the place with the lower index; the bounds checks drop
        // neighbours beyond the edge.
        if (c + 1 < kColumns) at(r, c)->LandRoute.push_back(at(r, c + 1));
        if (r + 1 < kRows) at(r, c)->LandRoute.push_back(at(r + 1, c));
        if (r + 1 < kRows && c + 1 < kColumns) at(r, c)->TempSeaRoutes.push_back(at(r + 1, c + 1));
        if (r + 1 < kRows && c > 0) at(r, c)->TempSeaRoutes.push_back(at(r + 1, c - 1));
      }
    }
    lman->location = places;
    lman->Initialise();
  }
};

void BM_RegistryInitialise(benchmark::State& state) {
  for (auto _ : state) {
    Grid grid;
    benchmark::DoNotOptimize(grid.lman->location.size());
  }
}
BENCHMARK(BM_RegistryInitialise)->Unit(benchmark::kMillisecond);

void BM_TenThousandPathSearches(benchmark::State& state) {
  Grid grid;
  const std::vector<Location*>& places = grid.lman->location;
  const int n = static_cast<int>(places.size());
  for (auto _ : state) {
    size_t found = 0;
    for (int i = 0; i < 10000; i++) {
      // With 300 places the pairs repeat every 300 searches, starting with 0 to 53. The ends never
      // coincide, since their indices always differ by an odd number.
      Location* from = places[(i * 37) % n];
      Location* to = places[(i * 101 + 53) % n];
      // Summing the path lengths gives DoNotOptimize a result that depends on every search.
      found += grid.lman->GetPath(from, to, 1, i % 2 == 1).size();
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["searches"] =
      benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenThousandPathSearches)->Unit(benchmark::kMillisecond);

void BM_CalculateAccessibility(benchmark::State& state) {
  Grid grid;
  for (auto _ : state) {
    grid.lman->CalculateAccessibility();
    benchmark::DoNotOptimize(grid.lman->BaseAccessible.data());
  }
}
BENCHMARK(BM_CalculateAccessibility)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironstrait
