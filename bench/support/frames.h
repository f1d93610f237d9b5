#pragma once
// What the drawing benches share: the hidden window they draw into and the frame-time
// figures they report.
#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_window.h"

namespace ironstrait {

// A hidden window of `width` x `height` pixels, drawn by the software renderer when asked.
inline WindowSettings BenchWindowSettings(int width, int height, bool software) {
  WindowSettings settings;
  settings.Width = width;
  settings.Height = height;
  settings.Visible = false;
  settings.HighDpi = false;
  settings.Software = software;
  return settings;
}

// The value below which the share `p` (0 to 1) of the samples lie; 0 with no samples.
inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace ironstrait
