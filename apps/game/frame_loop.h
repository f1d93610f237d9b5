#pragma once
// The frame loop: events, the scenes' frame (a step of any load, then the current scene's
// created, started, per-frame and after-frame calls), then the frame shown (the cameras,
// then the interface over them), paced to the frame rate the screens ask for.
#include <chrono>
#include <functional>

#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/render/screen_painter.h"
#include "platform/scene.h"

namespace ironstrait {

class FrameLoop {
 public:
  // The screens ask for 30 frames per second.
  static constexpr int FRAMES_PER_SECOND = 30;

  FrameLoop(Window& window, SceneManager& scenes) : window_(window), scenes_(scenes) {}
  // Whether frames wait for their time (off for screenshots and benches).
  bool Paced = true;
  // The input state the window's events go to; each frame starts it anew before the events.
  Input* FrameInput = nullptr;
  // Frames per second asked for. An unpaced frame stands for 1 / this of a second; a paced one
  // for the time since the frame before began (a slow frame counts as long as it took, up to
  // MAX_FRAME_SECONDS), so fades and timers keep to the clock.
  int TargetFrameRate = FRAMES_PER_SECOND;
  static constexpr float MAX_FRAME_SECONDS = 1.0f / 3.0f;
  // Draws the interface over the cameras, each frame (the loading bar when nothing else).
  std::function<void(ScreenPainter&)> DrawInterface;
  // The game's world (the map) drawn after the current scene, under the interface.
  std::function<void(Vector2i, DrawList&)> DrawWorld;

  // One whole frame; false once the window was closed.
  bool RunFrame();
  long long Frames() const { return frames_; }

 private:
  Window& window_;
  SceneManager& scenes_;
  long long frames_ = 0;
  std::chrono::steady_clock::time_point next_{};
  std::chrono::steady_clock::time_point lastStart_{};
};

// The bar that fills while a scene loads, centred low on the screen.
void DrawLoadingBar(ScreenPainter& paint, float progress, Vector2i screen, float density);

}  // namespace ironstrait
