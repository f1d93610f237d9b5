// The main of every benchmark program: finds the data folder as the other programs do
// (platform/data_root.h), so a benchmark runs from any folder, then runs the benchmarks.
// `--data-root DIR` names the folder; the other arguments are Google Benchmark's. A benchmark
// that reports an error (SkipWithError) measured nothing, and the program then exits 1 naming
// it, so no run passes on figures that were never taken.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_root.h"

namespace {

// Passes everything on to the reporter the flags chose, noting each run that failed.
class ErrorWatch : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorWatch(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override {
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.error_occurred) failed.push_back(r.benchmark_name() + ": " + r.error_message);
    display_->ReportRuns(runs);
  }
  void Finalize() override { display_->Finalize(); }

  std::vector<std::string> failed;

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
};

}  // namespace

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
  ErrorWatch watch(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&watch);
  benchmark::Shutdown();
  for (const std::string& f : watch.failed)
    std::fprintf(stderr, "benchmark failed: %s\n", f.c_str());
  return watch.failed.empty() ? 0 : 1;
}
