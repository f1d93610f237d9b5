// Frame time of the busiest battle replay of a long game at 1920 x 1080 under SDL's offscreen
// driver. The Philippines campaign is played for 16 turns with random orders for every unit
// (both sides' computer players planning too); the battle whose records make the most figures
// (squadrons, ships and ground figures) is kept and then replayed again and again, each
// frame stepping the replay and drawing it. Reports the frame figures of support/frames.h
// (median, percentiles, slowest, frames over 33 ms, the first), the draw list's share, the
// battle's size, and what the frames did with pictures (rasterised in the frame, drawn scaled
// from another size's raster).
//
//   SDL_VIDEODRIVER=offscreen build/bench/bench_replay_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "harness/random_orders.h"
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "replay/action_display.h"
#include "replay/replay_scene.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "support/frames.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

constexpr int WIDTH = 1920, HEIGHT = 1080;
constexpr int TURNS = 16;

// A battle's records, copied out of its report before the next turn drops it.
struct Battle {
  std::vector<std::unique_ptr<ActionDisplaySquadron>> sqn;
  std::vector<std::unique_ptr<ActionDisplayTaskForce>> tf;
  std::vector<std::unique_ptr<ActionDisplayDivision>> dvn;
  std::vector<std::vector<Ship*>> shipLists;  // the ship lists as they stood
  Location* place = nullptr;
  float temperature = 0, weather = 0;
  int defending = 0, date = 0;
  int figures = 0;
};

Battle Copy(const AAR& r, Location* place, int figures) {
  Battle b;
  for (const auto& s : r.InvolvedSquadron)
    b.sqn.push_back(std::make_unique<ActionDisplaySquadron>(*s));
  for (const auto& d : r.InvolvedDivision)
    b.dvn.push_back(std::make_unique<ActionDisplayDivision>(*d));
  b.shipLists.reserve(r.InvolvedTaskForce.size());
  for (const auto& t : r.InvolvedTaskForce) {
    b.tf.push_back(std::make_unique<ActionDisplayTaskForce>(*t));
    b.shipLists.push_back(t->Ships ? *t->Ships : std::vector<Ship*>{});
    b.tf.back()->Ships = &b.shipLists.back();
  }
  b.place = place;
  b.temperature = r.Temperature;
  b.weather = r.Weather;
  b.defending = r.DefendingTeam;
  b.date = GameLogic::DateStatic;
  b.figures = figures;
  return b;
}

void Start(ActionDisplay& d, const Battle& b) {
  d.EndActionDisplay();
  d.SetRecords(b.sqn, b.tf, b.dvn);
  d.Location = b.place;
  d.Temperature = b.temperature;
  d.Weather = b.weather;
  d.AttackingTeam = Utilities::OtherTeam(b.defending);
  d.DateInt = b.date;
  d.Play();
}

int FiguresOf(ActionDisplay& d) {
  int n = 0;
  for (auto* o : d.DisplayLandUnitObj) n += o != nullptr;
  for (auto* o : d.DisplayShObj) n += o != nullptr;
  return n + static_cast<int>(d.DisplaySqn.size());
}

void BM_BusiestReplayFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  Log::Enabled = false;
  Random::Seed(7);
  auto game = std::make_unique<GameSession>();
  const CampaignSetupResult r = game->StartCampaign("Philippines");
  if (!r.Ok) {
    state.SkipWithError(r.Error.c_str());
    return;
  }
  game->StepUntilOrders();

  // A scratch director weighs each battle by the figures its records make.
  Scene weighScene;
  ActionDisplay* weigh = ReplayScene::Build(weighScene);
  Battle busiest;
  for (int turn = 0; turn < TURNS && game->AwaitingOrders(); turn++) {
    RandomOrders::Give(game->game);
    game->HoldReview = true;
    game->EndTurn();
    for (int k = 0; k < 8 && game->CurrentPhase() != GameSession::Phase::Review; k++)
      game->scene.Step();
    for (size_t i = 0; i < game->game.LocationAAR.size(); i++) {
      const AAR& report = *game->game.LocationAAR[i];
      if (report.InvolvedSquadron.empty() && report.InvolvedDivision.empty() &&
          report.InvolvedTaskForce.empty())
        continue;
      Battle candidate = Copy(report, game->lman->location[i], 0);
      Start(*weigh, candidate);
      const int figures = FiguresOf(*weigh);
      if (figures > busiest.figures) {
        busiest = std::move(candidate);
        busiest.figures = figures;
      }
    }
    weigh->EndActionDisplay();
    game->FinishReview();
    game->StepUntilOrders();
  }
  if (busiest.figures == 0) {
    state.SkipWithError("no battle in the game");
    return;
  }

  const WindowSettings settings = BenchWindowSettings(WIDTH, HEIGHT, state.range(0) != 0);
  SdlWindow window(settings);
  if (!window.Ok()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  state.SetLabel(window.RendererName() + ", " + busiest.place->Name);
  Scene scene;
  PresentationRandom::Seed(1942);
  ActionDisplay* d = ReplayScene::Build(scene);
  d->Owner()->SetActive(true);
  Start(*d, busiest);
  RenderBackend& backend = window.Backend();
  std::vector<double> frames, lists;
  long long particles = 0, samples = 0;
  // What the frames did with pictures: rasterised in the frame (and how long that took) and
  // drawn scaled from a raster of another size while theirs was made.
  long long rasterisedInFrames = 0, scaledDraws = 0;
  double rasterMsInFrames = 0;
  for (auto _ : state) {
    if (d->Timer <= 0) Start(*d, busiest);
    const auto t0 = std::chrono::steady_clock::now();
    scene.Step();
    Audio::Update(scene.DeltaTime);
    DrawList list;
    SceneRenderer::Build(scene, backend.OutputSize(), list);
    const auto t1 = std::chrono::steady_clock::now();
    backend.Render(list);
    const auto t2 = std::chrono::steady_clock::now();
    frames.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    // The window's backend is always the SDL one.
    const SdlBackend::FrameWork& work = static_cast<SdlBackend&>(backend).LastFrameWork();
    rasterisedInFrames += work.PicturesRasterised;
    rasterMsInFrames += work.RasterMs;
    scaledDraws += work.PicturesScaled;
    lists.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    particles += static_cast<long long>(list.size());
    samples++;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  ReportFrames(state, frames);
  state.counters["step_and_list_median_ms"] = Percentile(lists, 0.5);
  state.counters["figures"] = busiest.figures;
  state.counters["squadrons"] = static_cast<double>(busiest.sqn.size());
  state.counters["rasterised_in_frames"] = static_cast<double>(rasterisedInFrames);
  state.counters["raster_in_frames_ms"] = rasterMsInFrames;
  state.counters["scaled_draws"] = static_cast<double>(scaledDraws);
  state.counters["draw_commands"] = samples ? static_cast<double>(particles) / samples : 0;
}

// Argument: 0 takes SDL's accelerated renderer where one opens, 1 its software renderer.
BENCHMARK(BM_BusiestReplayFrame)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(900)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ironstrait
