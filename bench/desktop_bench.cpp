// The window's heavy operations on the largest grids, without a display.
// Figures to reach: pasting 20001 rows of 7 columns under 1 s; Calculate of two data sets
// of 20001 outlines with positions (proximity off) under 1 s.
#include <benchmark/benchmark.h>

#include "app/demo_sample.hpp"
#include "app/grid_editing.hpp"
#include "app/workbench.hpp"
#include "app/scripted_host.hpp"

namespace {

std::string fullGridText() {
  std::string text;
  for (int r = 1; r <= 20001; ++r)
    text += std::to_string(r % 97 + 1) + ".25\t0.5\t0.1\t45\t12.5\t7.25\tnote\r\n";
  return text;
}

void PasteFullGrid(benchmark::State& state) {
  const std::string text = fullGridText();
  app::WindowState w;
  for (auto _ : state) {
    app::pasteText(w.sample.outlines1, 1, 1, text);
    benchmark::DoNotOptimize(w.sample.outlines1.cell(20001, 7));
  }
}
BENCHMARK(PasteFullGrid)->Unit(benchmark::kMillisecond);

void SortFullGridByLength(benchmark::State& state) {
  app::WindowState w;
  app::pasteText(w.sample.outlines1, 1, 1, fullGridText());
  for (auto _ : state) {
    state.PauseTiming();
    core::TextGrid grid = w.sample.outlines1;
    state.ResumeTiming();
    if (!app::sortOutlineRows(grid, 1, '.').ok()) state.SkipWithError("a cell is not a number");
    benchmark::DoNotOptimize(grid.cell(1, 1));
  }
}
BENCHMARK(SortFullGridByLength)->Unit(benchmark::kMillisecond);

void CalculateTwoFullDataSets(benchmark::State& state) {
  app::ScriptedHost host;
  app::WindowState w;
  app::fillDemoSample(w, {20001, true, true, 3});
  app::Workbench c(w, host);
  c.fixSeed(1);
  for (auto _ : state) {
    c.calculator().calculate();
    benchmark::DoNotOptimize(w.results.intervalTable.cell(1, 2));
  }
  if (!host.messages.empty()) state.SkipWithError(host.messages.front().text.c_str());
}
BENCHMARK(CalculateTwoFullDataSets)->Unit(benchmark::kMillisecond);

}  // namespace
