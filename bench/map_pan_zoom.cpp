// Frame time of the game screen's map while the player pans and zooms, at 1920 x 1080 (and
// 1280 x 720 through the software renderer) under SDL's offscreen driver: the largest campaign (the
// World map, 336 places with their markers, the land and coasts, the routes and the front-line
// shading of map style 3). Each frame a drag step and a wheel step reach the camera through the
// frame's input, the game scene runs its frame, and the map is built into a draw list and painted.
// Reports the frame figures of support/frames.h (median, percentiles, slowest, frames over 33 ms,
// the first), the median of each part of the frame (the scene's frame, the draw list, the
// painting), and the pictures rasterised and texts set in the frames.
//
//   SDL_VIDEODRIVER=offscreen build/bench/bench_map_pan_zoom
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "screen/game_screen_scene.h"
#include "screen/map_camera.h"
#include "session/reset_all_statics.h"
#include "support/frames.h"
#include "world/map_file.h"
#include "world/map_manager.h"

namespace ironstrait {
namespace {

void BM_MapPanZoom(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ResetAllStatics();
  UIManager::ResetStatics();
  MapManager::MAP_STYLE = 3;
  GameLogic::NewGame = true;
  GameLogic::Campaign = "World";
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  const WindowSettings settings = BenchWindowSettings(width, height, state.range(0) != 0);
  SdlWindow window(settings);
  if (!window.Ok()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  state.SetLabel(window.RendererName());
  GameScreenScene game;
  std::string error;
  if (!game.Open(DataRoot::Path("ui/game_screen.json"), &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Input input;
  Scene scratch;
  const MapLoadResult map =
      MapFile::LoadByKey(GameLogic::MapFolder, "World", scratch, nullptr, nullptr);
  RenderBackend& backend = window.Backend();
  const Vector2i size = backend.OutputSize();
  game.map.SetScreen(size, false, &input, false);
  game.map.BuildLand(DataRoot::Path("land/theatre_land.json"), map.Ok ? map.CentralLongitude : 150,
                     1);
  game.Frame();  // the first turn opens
  Log::Enabled = false;

  std::vector<double> frames, steps, builds, paints;
  // Pictures rasterised and texts set in the frames (not ahead, nor taken from a cache).
  long long rasterised = 0, textsSet = 0;
  int frame = 0;
  // The pointer held down in the map, circling; the wheel turns a notch now and then.
  InputEvent down;
  down.kind = InputEvent::Kind::MouseButtonDown;
  down.button = Input::MOUSE_LEFT;
  // The circle's centre and radius scale with the window, so every size sees the same motion.
  const float x0 = static_cast<float>(width) / 4, y0 = static_cast<float>(height) / 2;
  const float r = 150.0f * static_cast<float>(height) / 1080;
  down.position = {x0, y0};
  input.BeginFrame();
  input.Feed(down);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    input.BeginFrame();
    InputEvent move;
    move.kind = InputEvent::Kind::MouseMotion;
    const float a = static_cast<float>(frame) * 0.05f;
    move.position = {x0 + r * std::cos(a), y0 + r * std::sin(a)};
    input.Feed(move);
    if (frame % 15 == 0) {
      InputEvent wheel;
      wheel.kind = InputEvent::Kind::Wheel;
      wheel.wheel = {0, (frame / 15) % 8 < 4 ? 1.0f : -1.0f};
      input.Feed(wheel);
    }
    game.Frame();
    const auto stepped = std::chrono::steady_clock::now();
    DrawList list;
    SceneRenderer::Build(game.scene, size, list);
    const auto built = std::chrono::steady_clock::now();
    backend.Render(list);
    const auto t1 = std::chrono::steady_clock::now();
    using Ms = std::chrono::duration<double, std::milli>;
    frames.push_back(Ms(t1 - t0).count());
    steps.push_back(Ms(stepped - t0).count());
    builds.push_back(Ms(built - stepped).count());
    paints.push_back(Ms(t1 - built).count());
    // The window's backend is always the SDL one.
    const SdlBackend::FrameWork& work = static_cast<SdlBackend&>(backend).LastFrameWork();
    rasterised += work.PicturesRasterised;
    textsSet += work.TextsRasterised;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    frame++;
  }
  Log::Enabled = true;
  ReportFrames(state, frames);
  state.counters["step_ms"] = Percentile(steps, 0.5);
  state.counters["build_ms"] = Percentile(builds, 0.5);
  state.counters["paint_ms"] = Percentile(paints, 0.5);
  state.counters["rasterised_in_frames"] = static_cast<double>(rasterised);
  state.counters["texts_set_in_frames"] = static_cast<double>(textsSet);
}
// Arguments: 1 for SDL's software renderer (0: the GPU one, when there is one), and the
// window's width and height (the software renderer at the smaller size it must keep up
// at, on a machine without OpenGL). Two whole
// rounds of the wheel's cycle (eight notches, fifteen frames apart): a run measures the same
// frames however fast it goes, rather than fewer, more zoomed-out ones when slower.
BENCHMARK(BM_MapPanZoom)
    ->Args({0, 1920, 1080})
    ->Args({1, 1280, 720})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace
}  // namespace ironstrait
