// Frame time of the map at 1920 x 1080 under SDL's offscreen driver: 336 marker sprites (the
// game's own base markers of both teams, read from the data folder: a folder without them fails
// the run rather than time empty draws), 336 outlined labels, the land and coasts left out, and
// 2000 or 8000 order arrows (a four-point line with the arrow's width curve each). Reports the
// frame figures of support/frames.h (median, percentiles, slowest, frames over 33 ms, the first) of
// the frames' times (building the draw list and painting it), and the draw list's share alone.
//
//   SDL_VIDEODRIVER=offscreen build/bench/bench_render_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/pictures.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "screen/map_markers.h"
#include "support/frames.h"

namespace ironstrait {
namespace {

constexpr int WIDTH = 1920, HEIGHT = 1080;
constexpr int MARKERS = 336;

struct MapBench {
  Scene scene;
  std::vector<Vector2> places;

  explicit MapBench(int arrows) {
    EffectRandom random(1941);
    SceneObject* cam = scene.Create("MapCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->OrthographicSize = 9;  // a theatre 32 x 18 units, 60 pixels to the unit
    for (int i = 0; i < MARKERS; i++) {
      const Vector2 p{random.Range(-15, 15), random.Range(-8.5f, 8.5f)};
      places.push_back(p);
      SceneObject* m = scene.Create("Place " + std::to_string(i));
      m->LocalPosition = {p.x, p.y, 0};
      auto* s = m->AddComponent<SpriteRenderer>();
      s->Sprite = i % 2 ? MarkerArt::AXIS_ICON : MarkerArt::ALLIED_ICON;
      s->Size = {0.4f, 0.4f};
      s->Color = i % 2 ? Colour{0.78f, 0.21f, 0.18f, 1} : Colour{0.18f, 0.37f, 0.70f, 1};
      s->SortingOrder = 20;
      SceneObject* l = m->AddChild("Label");
      l->LocalPosition = {0, -0.25f, 0};
      auto* t = l->AddComponent<TextLabel>();
      t->Text = "Place " + std::to_string(i);
      t->FontSize = 0.27f;
      t->Anchor = TextAnchor::Top;
      t->Outline = true;
      t->SortingOrder = 30;
    }
    // Orders move along routes: each arrow is one leg, from a place to one of its six
    // nearest neighbours.
    std::vector<std::vector<size_t>> near(MARKERS);
    for (size_t i = 0; i < MARKERS; i++) {
      std::vector<size_t> by(MARKERS);
      for (size_t k = 0; k < MARKERS; k++) by[k] = k;
      std::sort(by.begin(), by.end(), [&](size_t x, size_t y) {
        return (places[x] - places[i]).Length() < (places[y] - places[i]).Length();
      });
      near[i].assign(by.begin() + 1, by.begin() + 7);
    }
    for (int i = 0; i < arrows; i++) {
      const size_t from = static_cast<size_t>(random.Next() % MARKERS);
      const Vector2 a = places[from];
      const Vector2 b = places[near[from][static_cast<size_t>(random.Next() % 6)]];
      SceneObject* o = scene.Create("Arrow");
      auto* line = o->AddComponent<LineRenderer>();
      // The order arrow's shape: a shaft, a step out to the head, and a point at the tip.
      const float length = (b - a).Length();
      const float head = length > 1 ? 0.4f / length : 0.4f;
      const float f1 = std::clamp(0.999f - head, 0.0f, 1.0f), f2 = std::clamp(1 - head, 0.0f, 1.0f);
      const Vector2 p1 = a + (b - a) * f1, p2 = a + (b - a) * f2;
      line->Positions = {{a.x, a.y, 0}, {p1.x, p1.y, 0}, {p2.x, p2.y, 0}, {b.x, b.y, 0}};
      line->Width = WidthCurve{{{0, 0.4f}, {f1, 0.4f}, {f2, 1}, {1, 0}}};
      line->WidthMultiplier = 0.25f;
      line->StartColor = line->EndColor = Colour{0.78f, 0.21f, 0.18f, 0.9f};
      line->SortingOrder = 10;
    }
  }
};

void BM_MapFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const WindowSettings settings = BenchWindowSettings(WIDTH, HEIGHT, state.range(1) != 0);
  SdlWindow window(settings);
  if (!window.Ok()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  state.SetLabel(window.RendererName());
  for (const char* picture : {MarkerArt::AXIS_ICON, MarkerArt::ALLIED_ICON})
    if (const std::string problem = PictureCatalogue::NamedProblem(picture); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
  MapBench bench(static_cast<int>(state.range(0)));
  RenderBackend& backend = window.Backend();
  std::vector<double> frames, lists;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    DrawList list;
    SceneRenderer::Build(bench.scene, backend.OutputSize(), list);
    const auto t1 = std::chrono::steady_clock::now();
    backend.Render(list);
    const auto t2 = std::chrono::steady_clock::now();
    frames.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    lists.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  ReportFrames(state, frames);
  state.counters["list_median_ms"] = Percentile(lists, 0.5);
}
// Arguments: arrows, and 1 for SDL's software renderer (0: the GPU one, when there is one).
BENCHMARK(BM_MapFrame)
    ->Args({0, 0})
    ->Args({2000, 0})
    ->Args({8000, 0})
    ->Args({2000, 1})
    ->Args({8000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
}  // namespace ironstrait
