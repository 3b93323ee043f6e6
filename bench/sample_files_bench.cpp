// Open and Save of a full sample, two data sets of 20001 outlines with every column
// filled: under 100 ms each; and of a sample of a million outlines in one data set: at
// most 2 s each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"

namespace {

// Row r gets seven text cells that vary with r, so rows differ while the run stays repeatable. Row
// 100 reads "4.25" (1 + 100 % 97), "10.5" (1 + 100 % 13), "3.75", "100", "100.5", "200.25" and
// "outline 100".
void fill(core::TextGrid& grid, int outlines) {
  files::growOutlineGrid(grid, outlines);
  for (int r = 1; r <= outlines; ++r)
    grid.setRow(r,
                {std::to_string(1 + r % 97) + ".25", std::to_string(1 + r % 13) + ".5", "3.75", std::to_string(r % 180),
                 std::to_string(r) + ".5", std::to_string(2 * r) + ".25", "outline " + std::to_string(r)},
                1);
}

// The controller is built from the window and the host, so both must stay declared above it:
// members are constructed in order of declaration and destroyed in reverse.
struct FilledSample {
  app::WindowState window;
  app::ScriptedHost host;
  app::Workbench controller{window, host};
  std::string path = (std::filesystem::temp_directory_path() / "granostereo-bench.csd").string();

  FilledSample(int firstDataSet, int secondDataSet) {
    fill(window.sample.outlines1, firstDataSet);
    fill(window.sample.outlines2, secondDataSet);
    window.sample.measuredArea1 = "1000";
    if (secondDataSet > 0) window.sample.measuredArea2 = "900";
    window.sample.dimensions.set(2, 1, "2");
    window.sample.dimensions.set(3, 1, "3");
  }
  ~FilledSample() { std::filesystem::remove(path); }
  void save() {
    // Queued anew for each save, so that the host has a path to give when the save asks for one.
    host.saveChoices.push_back(path);
    controller.sampleFiles().saveSample();
  }
};

// Arguments: the outlines of data sets 1 and 2.
void BM_SaveSample(benchmark::State& state) {
  FilledSample sample(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) sample.save();
  // Looked at once after the loop: a box shown during any of the saves fails the benchmark with
  // the first one's text.
  if (!sample.host.messages.empty()) state.SkipWithError(sample.host.messages.front().text.c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(sample.path));
}
BENCHMARK(BM_SaveSample)->Args({20001, 20001})->Args({1000000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenSample(benchmark::State& state) {
  FilledSample sample(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Writes the file to be opened, outside the timed loop.
  sample.save();
  for (auto _ : state) sample.controller.sampleFiles().openFromCommandLine(sample.path);
  const files::SampleReadResult& read = sample.controller.sampleFiles().lastRead();
  if (read.ds1Count != state.range(0) || read.ds2Count != state.range(1)) state.SkipWithError("not read in full");
}
BENCHMARK(BM_OpenSample)->Args({20001, 20001})->Args({1000000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
