#pragma once
// The picture tests' frames: a driver of the program's (the game screen's or the editor's)
// stepped and drawn into its offscreen window, the map's draw list with the interface painted
// over it, the last frame kept as a PNG where asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_painter.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace ironstrait::testing {

// Where the picture `name` goes in docs/ when IRONSTRAIT_DOCS_PICTURES is set; empty, so that
// nothing is written, otherwise.
inline std::string DocsPicture(const std::string& name) {
  if (!std::getenv("IRONSTRAIT_DOCS_PICTURES")) return "";
  return std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/" + name;
}

// Draws `frames` frames: the input's frame begun, the window's events pumped, the driver's
// own frame run (the editor's is handed the input, the game screen's reads it from its
// static), the map drawn and the interface over it; every frame draws something. The last
// frame is saved at `file` unless `file` is empty.
template <class Driver>
void DrawFrames(SdlWindow& window, Input& input, Driver& driver, int frames,
                const std::string& file) {
  auto& backend = static_cast<SdlBackend&>(window.Backend());
  backend.SetKeepFrames(true);
  for (int i = 0; i < frames; i++) {
    input.BeginFrame();
    window.PumpEvents();
    if constexpr (requires { driver.Frame(&input); })
      driver.Frame(&input);
    else
      driver.Frame();
    DrawList list;
    driver.DrawMap(backend.OutputSize(), list);
    ScreenPainter paint(list, backend);
    driver.DrawInterface(paint);
    backend.Render(list);
    EXPECT_GT(list.size(), 0u);
  }
  if (!file.empty()) {
    EXPECT_TRUE(backend.SaveScreenshot(file)) << file;
  }
}

}  // namespace ironstrait::testing
