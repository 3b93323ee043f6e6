// The full-kernel correction of a 49-interval table (Log 10, 10 bins per decade) for a
// cube: under 100 ms on one core in the worst case, where EM runs to its cap of 200
// iterations in both passes, and about 50 ms or less for the counts of a typical sample.
// It must not allocate: the workspace is reserved once and reused.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "allocation_counter.hpp"
#include "core/full_kernel.hpp"
#include "core/section_kernel.hpp"

namespace {

struct CubeTable {
  core::ModelSamples model;
  core::IntervalTable table;
  std::vector<double> expected;  // numbers per area of an exponential CSD, C = 1, per bin

  CubeTable() {
    core::ShapeModelParameters p;
    p.shape = {1, 1, 1, 0};
    p.exactEllipsoidCaliper = true;
    core::RandomSource random(1);
    core::buildModelSamples(p, random, model);
    core::SizeScale scale;
    scale.binsPerDecade = 10;
    core::generateLimits(scale, 60, 0.001, table);

    std::vector<double> sizes;
    for (const core::ModelSample& s : model.samples) sizes.push_back(s.modelSize);
    std::sort(sizes.begin(), sizes.end());
    std::vector<double> bounds = {table.limit(1)}, numbers;
    std::vector<core::ClassDensity> classes;
    for (int i = 1; i < table.limitCount; ++i) {
      const double a = table.limit(i + 1), b = table.limit(i);
      bounds.push_back(0.999 * a);
      classes.emplace_back(a, b, b - a);
      numbers.push_back(std::exp(-a) - std::exp(-b));
    }
    core::DenseMatrix K;
    core::buildSectionKernel(sizes, model.harmonicMeanCaliper, classes, bounds, K);
    expected.assign(bounds.size(), 0.0);
    for (int j = 1; j < K.rows(); ++j)
      for (int i = 0; i < K.columns(); ++i) expected[static_cast<size_t>(j)] += K(j, i) * numbers[static_cast<size_t>(i)];
  }

  void setNumbersPerArea(const std::vector<double>& y) {
    for (int j = 1; j < table.limitCount; ++j) table.at(j).numberPerArea = table.at(j).observedNumberPerArea = y[static_cast<size_t>(j)];
  }
};

double poisson(double mean, core::RandomSource& random) {
  const double limit = std::exp(-mean);
  double product = random.next();
  int k = 0;
  for (; product > limit; ++k) product *= random.next();
  return k;
}

void runCorrection(benchmark::State& state, CubeTable& cube, double area) {
  if (cube.table.limitCount != 49) state.SkipWithError("the table should have 49 intervals");
  core::FullKernelWorkspace workspace;
  const core::FullKernelParameters parameters{area, 1, 1, true};
  long allocated = 0;
  for (auto _ : state) {
    const long before = bench::allocationCount();
    benchmark::DoNotOptimize(core::unfoldFullKernel(cube.table, cube.model, parameters, workspace));
    allocated += bench::allocationCount() - before;
  }
  state.counters["iterations pass 1"] = workspace.lastIteration[0];
  state.counters["iterations pass 2"] = workspace.lastIteration[1];
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("the full-kernel correction allocated");
}

// About 1500 outlines over an area of 100.
void BM_FullKernelTypicalCounts(benchmark::State& state) {
  CubeTable cube;
  double total = 0;
  for (double y : cube.expected) total += y;
  core::RandomSource random(2);
  std::vector<double> y;
  for (double e : cube.expected) y.push_back(poisson(e / total * 1500, random) / 100);
  cube.setNumbersPerArea(y);
  runCorrection(state, cube, 100);
}
BENCHMARK(BM_FullKernelTypicalCounts)->Unit(benchmark::kMillisecond);

// Noise-free counts of a vast area: every iteration fits better, so EM runs to its cap.
void BM_FullKernelIterationCap(benchmark::State& state) {
  CubeTable cube;
  cube.setNumbersPerArea(cube.expected);
  runCorrection(state, cube, 1e9);
  if (state.counters["iterations pass 1"] != 200 || state.counters["iterations pass 2"] != 200)
    state.SkipWithError("EM should have run to its cap in both passes");
}
BENCHMARK(BM_FullKernelIterationCap)->Unit(benchmark::kMillisecond);

}  // namespace
