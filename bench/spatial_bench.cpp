// Spatial statistics of full data sets (20001 outlines with positions):
// - two data sets, proximity off: under 100 ms;
// - one data set, proximity on: under 3 s.
// The outlines lie at random in a 100 x 100 section; their equivalent circles cover
// about a quarter of it (typical), or about three fifths (crowded: many placements fail).
#include <benchmark/benchmark.h>

#include <random>

#include "app/derived_results.hpp"
#include "app/scripted_host.hpp"

namespace {

void fill(core::DataSet& ds, uint32_t seed, double meanLength) {
  std::mt19937 random(seed);
  std::exponential_distribution<double> size(1 / meanLength);
  std::uniform_real_distribution<double> unit(0, 1);
  ds.clearOutlines();
  ds.present = ds.hasPosition = ds.hasWidth = ds.hasArea = true;
  ds.measuredArea = 100 * 100;
  for (int r = 1; r <= files::ShownOutlineRows; ++r) {
    const double length = 0.01 + size(random);
    ds.outline(r) = {
        length, length * (0.2 + 0.8 * unit(random)), length * length * 0.6, 180 * unit(random), 100 * unit(random),
        100 * unit(random)};
  }
  ds.count = files::ShownOutlineRows;
}

struct Window {
  app::WindowState w;
  app::ScriptedHost host;
  app::WindowSession session{w, host};
  app::DerivedResults derived{session};
};

void BM_DistributionTwoDataSets(benchmark::State& state) {
  Window window;
  fill(window.session.calc.sample.dataSets[0], 1, 0.3);
  fill(window.session.calc.sample.dataSets[1], 2, 0.3);
  for (auto _ : state) benchmark::DoNotOptimize(window.derived.analyseSpatialDistribution(true));
  benchmark::DoNotOptimize(window.w.results.spatialTable);
}
BENCHMARK(BM_DistributionTwoDataSets)->Unit(benchmark::kMillisecond);

void BM_DistributionWithProximity(benchmark::State& state) {
  Window window;
  fill(window.session.calc.sample.dataSets[0], 3, state.range(0) / 100.0);
  window.w.results.calculateProximity = true;
  for (auto _ : state) benchmark::DoNotOptimize(window.derived.analyseSpatialDistribution(true));
  benchmark::DoNotOptimize(window.w.results.spatialTable);
}
// Mean lengths 0.3 (typical) and 0.5 (crowded).
BENCHMARK(BM_DistributionWithProximity)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
