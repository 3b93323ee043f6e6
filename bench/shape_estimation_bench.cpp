// The shape estimate: one candidate shape's model (5000 weighted planes through a 1:3:5
// block with roundness 3, binned by width/length) under 10 ms on one core, as the search
// tries several hundred; the whole estimate from the 1500 outlines of a tablet rock under
// 3 s on two cores.
#include <benchmark/benchmark.h>

#include "core/random_source.hpp"
#include "core/shape_estimation.hpp"
#include "core/synthetic_rock.hpp"

namespace {

void CandidateModel(benchmark::State& state) {
  core::ShapeEstimationOptions options;
  options.threads = 1;
  for (auto _ : state) benchmark::DoNotOptimize(core::modelRatioBins({3, 5, 3}, options));
}
BENCHMARK(CandidateModel)->Unit(benchmark::kMillisecond);

std::vector<float> tabletRatios(int outlines) {
  core::SyntheticRockSpec recipe;
  recipe.I = 4;
  recipe.L = 5;
  recipe.numberPerVolume = 0.02;
  recipe.minimumSize = 0.05;
  recipe.side = core::sideForOutlines(recipe, outlines);
  core::RandomSource random(3);
  std::vector<float> ratios;
  for (const core::SyntheticSection& s : core::generateSyntheticRock(recipe, random).sections)
    if (s.outline.boxLength > 0) ratios.push_back(static_cast<float>(s.outline.boxWidth / s.outline.boxLength));
  return ratios;
}

void EstimateFrom1500Outlines(benchmark::State& state) {
  const std::vector<float> ratios = tabletRatios(1500);
  core::ShapeEstimationOptions options;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::estimateShape(ratios, options));
  state.counters["outlines"] = static_cast<double>(ratios.size());
}
BENCHMARK(EstimateFrom1500Outlines)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
