#pragma once
// What the drawing benches share: the hidden window they draw into and the frame-time
// figures they report.
#include <benchmark/benchmark.h>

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

// The frame-time figures every drawing bench reports, from its frames' times in milliseconds
// in the order they were drawn: the median, the 90th and 99th percentiles, the slowest frame,
// the mean, the number of frames over 33 ms (a frame missed at 30 frames a second) and the
// first frame (the one that meets every picture for the first time).
inline void ReportFrames(benchmark::State& state, const std::vector<double>& frames) {
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p90_ms"] = Percentile(frames, 0.9);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["max_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  double sum = 0;
  int slow = 0;
  for (double f : frames) {
    sum += f;
    slow += f > 33.0;
  }
  state.counters["mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
  state.counters["over_33ms"] = slow;
  state.counters["first_ms"] = frames.empty() ? 0 : frames.front();
}

}  // namespace ironstrait
