// The shape page's density curve of the 20000 model ratios of a 1:2:4 block with roundness
// 5, smoothed by the window's default of 0.04 and its least of 0.01, the part of a Calculate
// that the curve takes: at most 1.6 ms on one core (each ratio's terms summed one after the
// other took 3.0 ms).
#include <benchmark/benchmark.h>

#include "core/density_curve.hpp"
#include "core/shape_model.hpp"

namespace {

void BM_DensityCurveOfModelRatios(benchmark::State& state) {
  core::ShapeModelParameters parameters;
  parameters.shape = {1, 2, 4, 5};
  parameters.roundnessFactor = core::roundnessFactor(5);
  core::RandomSource random(1);
  core::ModelSamples model;
  core::buildModelSamples(parameters, random, model);
  std::vector<float> ratios;
  for (const core::ModelSample& s : model.samples) ratios.push_back(s.widthOverLength);
  for (auto _ : state) benchmark::DoNotOptimize(core::kernelDensityCurve(ratios, state.range(0) / 100.0, 1));
}
BENCHMARK(BM_DensityCurveOfModelRatios)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
