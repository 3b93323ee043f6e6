// "granostereo validate --draws 5": both corrections on every shape, five draws each, on
// two threads (run it on two cores: taskset -c 0,1): at most 1 s. The draws of all the
// shapes and methods run as one batch.
#include <benchmark/benchmark.h>

#include "app/validation_run.hpp"

namespace {

void BM_ValidateFiveDrawsOnTwoThreads(benchmark::State& state) {
  app::ValidationOptions options;
  options.draws = 5;
  options.threads = 2;
  size_t rows = 0;
  for (auto _ : state) {
    const auto run = app::runValidation(options, {});
    if (!run.ok()) return state.SkipWithError(run.status().message().c_str());
    rows = run->size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ValidateFiveDrawsOnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
