/*
 * Runs one frame from input to picture, then sleeps until the next is due. The scene, the world
 * and the interface go into one draw list in that order, with the loading bar last.
 */
#include "frame_loop.h"

#include <algorithm>
#include <thread>

#include "platform/render/scene_renderer.h"

namespace ironstrait {

bool FrameLoop::RunFrame() {
  if (FrameInput) FrameInput->BeginFrame();
  if (!window_.PumpEvents()) return false;
  const int rate = std::clamp(TargetFrameRate, 1, 240);
  float dt = 1.0f / static_cast<float>(rate);
  const auto start = std::chrono::steady_clock::now();
  // The first frame has no earlier start to measure from and keeps 1 / rate; a half-second stall
  // counts as a third of a second.
  if (Paced && lastStart_.time_since_epoch().count() != 0)
    dt = std::clamp(std::chrono::duration<float>(start - lastStart_).count(), 0.0f,
                    MAX_FRAME_SECONDS);
  lastStart_ = start;
  if (Scene* s = scenes_.Current()) s->DeltaTime = dt;
  scenes_.Update();

  RenderBackend& backend = window_.Backend();
  const Vector2i size = backend.OutputSize();
  DrawList list;
  if (Scene* s = scenes_.Current()) SceneRenderer::Build(*s, size, list);
  if (DrawWorld) DrawWorld(size, list);
  ScreenPainter paint(list, backend);
  if (DrawInterface) DrawInterface(paint);
  if (const auto loading = scenes_.Loading())
    DrawLoadingBar(paint, loading->Progress(), size, window_.PixelDensity());
  backend.Render(list);
  frames_++;

  if (Paced) {
    const auto period = std::chrono::microseconds(1000000 / rate);
    const auto now = std::chrono::steady_clock::now();
    // At 30 frames per second the period is 33.3 ms: a frame 20 ms late keeps the schedule and
    // sleeps 13.3 ms, while one over a period late restarts from now, so no burst of unslept
    // frames follows.
    if (next_.time_since_epoch().count() == 0 || now > next_ + period) next_ = now;
    next_ += period;
    std::this_thread::sleep_until(next_);
  }
  return true;
}

void DrawLoadingBar(ScreenPainter& paint, float progress, Vector2i screen, float density) {
  // At density 1 a 1000-pixel screen gets a 500-pixel bar, and a 2000-pixel one stops at 520.
  const float w = std::min(static_cast<float>(screen.x) * 0.5f, 520.0f * density);
  const float h = 10.0f * density;
  const float x = (static_cast<float>(screen.x) - w) / 2;
  const float y = static_cast<float>(screen.y) * 0.82f;
  paint.FillRect({x - 3 * density, y - 3 * density, w + 6 * density, h + 6 * density},
                 Colour{0.12f, 0.16f, 0.21f, 0.85f}, "LoadingBar");
  paint.FillRect({x, y, w * std::clamp(progress, 0.0f, 1.0f), h}, Colour{0.95f, 0.93f, 0.86f, 1},
                 "LoadingProgress");
  paint.Text("Loading", {static_cast<float>(screen.x) / 2, y - 10 * density}, 18 * density,
             Colour{0.12f, 0.16f, 0.21f, 1}, TextAnchor::Bottom, true, 0, "LoadingText");
}

}  // namespace ironstrait
