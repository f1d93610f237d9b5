// The main of every benchmark program: finds the data folder as the other programs do
// (platform/data_root.h), so a benchmark runs from any folder, then runs the benchmarks.
// `--data-root DIR` names the folder; the other arguments are Google Benchmark's.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/data_root.h"

int main(int argc, char** argv) {
  using ironstrait::DataRoot;
  const ironstrait::DataRootOption option = DataRoot::TakeOption(argc, argv);
  if (!option.Error.empty()) {
    std::fprintf(stderr, "%s\n", option.Error.c_str());
    return 2;
  }
  const ironstrait::DataRootSearch found = DataRoot::Find(option.Folder);
  if (!found.Found()) {
    std::fprintf(stderr, "%s\n", found.Error().c_str());
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
