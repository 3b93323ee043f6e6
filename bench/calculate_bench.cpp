// A full Calculate of a 500-outline sample (1:2:4 block, roundness 5, positions and
// angles): must stay under 50 ms on one core.
#include <benchmark/benchmark.h>

#include "app/main_controller.hpp"
#include "app/scripted_host.hpp"
#include "core/synthetic_sample.hpp"

namespace {

void BM_Calculate500Outlines(benchmark::State& state) {
  core::SyntheticRockSpec spec;
  spec.S = 1;
  spec.I = 2;
  spec.L = 4;
  spec.minimumSize = 0.05;
  spec.side = core::sideForOutlines(spec, 500);
  core::RandomSource random(3);
  core::SyntheticRock rock = core::generateSyntheticRock(spec, random);
  app::WindowState w;
  app::ScriptedHost host;
  app::MainController controller(w, host);
  controller.calc.fixedSeed = 1;
  core::writeSyntheticSample(spec, rock, core::MeasurementType::BoxLength, w);
  w.roundness = 5;
  for (auto _ : state) {
    controller.CPDClick();
    if (!controller.calc.calculationCompleted) state.SkipWithError("Calculate stopped");
  }
}
BENCHMARK(BM_Calculate500Outlines)->Unit(benchmark::kMillisecond);

}  // namespace
