// "granostereo plot" of four samples into a PDF file, as a user runs it: the program, the
// drawing program it starts, the four calculations and the figure. Figure to reach: under
// 1 s of wall-clock time, so that a figure is redrawn while the user waits.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace {

void PlotFourSamples(benchmark::State& state) {
  QTemporaryDir folder;
  std::string command = std::string(GRANOSTEREO_PROGRAM) + " plot";
  for (const char* sample : {"basalt-plagioclase", "granite-feldspar", "peridotite-olivine", "schist-mica-foliated"})
    command += std::string(" ") + GRANOSTEREO_EXAMPLES + "/" + sample + ".csd";
  command += " -o " + folder.filePath("four.pdf").toStdString() + " --regression --seed 1 2>/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("plot failed");
}
BENCHMARK(PlotFourSamples)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
