// A full Calculate of a 500-outline sample (1:2:4 block, roundness 5, positions and
// angles): at most 15 ms on one core.
#include <benchmark/benchmark.h>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "app/synthetic_sample.hpp"

namespace {

void BM_Calculate500Outlines(benchmark::State& state) {
  core::SyntheticRockSpec recipe;
  recipe.S = 1;
  recipe.I = 2;
  recipe.L = 4;
  recipe.minimumSize = 0.05;
  recipe.side = core::sideForOutlines(recipe, 500);
  core::RandomSource random(3);
  core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench controller(w, host);
  controller.fixSeed(1);
  app::writeSyntheticSample(recipe, rock, core::MeasurementType::BoxLength, w.sample);
  w.sample.roundness = 5;
  for (auto _ : state) {
    controller.calculator().calculate();
    if (!controller.calculation().calculationCompleted) state.SkipWithError("Calculate stopped");
  }
}
BENCHMARK(BM_Calculate500Outlines)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A window holding two data sets of about 20001 synthetic cubes each, with positions,
// 12 % crystals by volume, calculated with a fixed seed.
struct FullWindow {
  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench controller{w, host};
  FullWindow();
};

FullWindow::FullWindow() {
  controller.fixSeed(1);
  core::SyntheticRockSpec recipe;
  recipe.minimumSize = 0.05;
  recipe.numberPerVolume = 0.02;
  recipe.side = core::sideForOutlines(recipe, 20001);
  for (int set = 0; set < 2; ++set) {
    core::RandomSource random(static_cast<uint32_t>(set + 5));
    core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
    rock.sections.resize(std::min<size_t>(rock.sections.size(), files::ShownOutlineRows));
    files::SampleDocument typed;
    app::writeSyntheticSample(recipe, rock, core::MeasurementType::BoxLength, typed);
    (set == 0 ? w.sample.outlines1 : w.sample.outlines2) = typed.outlines1;
    (set == 0 ? w.sample.measuredArea1 : w.sample.measuredArea2) = typed.measuredArea1;
    w.sample.dimensions = typed.dimensions;
  }
}

// A selection change on two data sets of 20001 outlines with positions (every derived
// result re-run): at most 30 ms on one core.
void BM_SelectionChangeTwoFullDataSets(benchmark::State& state) {
  FullWindow full;
  auto& [w, host, controller] = full;
  host.answers.assign(4, 1);  // continue past any area warning
  controller.calculator().calculate();
  if (!controller.calculation().calculationCompleted) {
    state.SkipWithError(host.messages.empty() ? "Calculate stopped" : host.messages.back().text.c_str());
    return;
  }
  int row = 1;
  while (!controller.calculation().selection[row]) ++row;
  bool checked = false;
  for (auto _ : state) {
    controller.derivedResults().setIntervalSelected(row, checked);
    checked = !checked;
  }
  state.counters["outlines"] = controller.calculation().sample.dataSets[0].count + controller.calculation().sample.dataSets[1].count;
}
BENCHMARK(BM_SelectionChangeTwoFullDataSets)->Unit(benchmark::kMillisecond);

// Calculate of the same sample, proximity off: the desktop target is under 1 s.
void BM_CalculateTwoFullDataSets(benchmark::State& state) {
  FullWindow full;
  for (auto _ : state) {
    full.host.answers.assign(4, 1);
    full.controller.calculator().calculate();
    if (!full.controller.calculation().calculationCompleted) state.SkipWithError("Calculate stopped");
  }
}
BENCHMARK(BM_CalculateTwoFullDataSets)->Unit(benchmark::kMillisecond);

}  // namespace
