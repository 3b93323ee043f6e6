// The shape model of a 1:2:4 block with roundness 5 (20000 accepted sections) and the
// model distribution of every interval of a 15-interval log table: at most 5 ms on one
// core, and no allocation (the samples are sized once and reused).
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "core/shape_model.hpp"

namespace {

void BM_ShapeModelAndDistributions(benchmark::State& state) {
  core::ShapeModelParameters parameters;
  parameters.shape = {1, 2, 4, 5};
  parameters.roundnessFactor = core::roundnessFactor(5);
  core::IntervalTable table;
  core::generateLimits(core::SizeScale{}, 5, 0.01, table);
  if (table.limitCount != 15) state.SkipWithError("the table should have 15 intervals");
  core::RandomSource random(1);
  core::ModelSamples model;
  core::ModelDistributionFractions P{};
  long allocated = 0;
  for (auto _ : state) {
    const long before = bench::allocationCount();
    core::buildModelSamples(parameters, random, model);
    for (int i = 1; i <= table.limitCount - 1; ++i) {
      core::modelDistribution(model, table, i, P);
      benchmark::DoNotOptimize(P);
    }
    allocated += bench::allocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("the shape model allocated inside its loops");
}
BENCHMARK(BM_ShapeModelAndDistributions)->Unit(benchmark::kMillisecond);

}  // namespace
