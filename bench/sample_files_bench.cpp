// Open and Save of a full sample: two data sets of 20001 outlines with every column
// filled. Each must take under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"

namespace {

void fill(core::TextGrid& grid) {
  for (int r = 1; r <= files::ShownOutlineRows; ++r)
    grid.setRow(r, {std::to_string(1 + r % 97) + ".25", std::to_string(1 + r % 13) + ".5", "3.75", std::to_string(r % 180),
                    std::to_string(r) + ".5", std::to_string(2 * r) + ".25", "outline " + std::to_string(r)},
                1);
}

struct FullSample {
  app::WindowState window;
  app::ScriptedHost host;
  app::Workbench controller{window, host};
  std::string path = (std::filesystem::temp_directory_path() / "granostereo-bench.csd").string();

  FullSample() {
    fill(window.sample.outlines1);
    fill(window.sample.outlines2);
    window.sample.measuredArea1 = "1000";
    window.sample.measuredArea2 = "900";
    window.sample.dimensions.set(2, 1, "2");
    window.sample.dimensions.set(3, 1, "3");
  }
  ~FullSample() { std::filesystem::remove(path); }
  void save() {
    host.saveChoices.push_back(path);
    controller.sampleFiles().saveSample();
  }
};

void BM_SaveFullSample(benchmark::State& state) {
  FullSample sample;
  for (auto _ : state) sample.save();
  if (!sample.host.messages.empty()) state.SkipWithError(sample.host.messages.front().text.c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(sample.path));
}
BENCHMARK(BM_SaveFullSample)->Unit(benchmark::kMillisecond);

void BM_OpenFullSample(benchmark::State& state) {
  FullSample sample;
  sample.save();
  for (auto _ : state) sample.controller.sampleFiles().openFromCommandLine(sample.path);
  if (sample.controller.sampleFiles().lastRead().ds2Count != files::ShownOutlineRows)
    state.SkipWithError("DS 2 not read in full");
}
BENCHMARK(BM_OpenFullSample)->Unit(benchmark::kMillisecond);

}  // namespace
