// "granostereo calc" of one data set of 10^3 to 10^6 outlines (blocks 1:2:3, positions,
// proximity off), the whole process as a user runs it: 10^6 outlines in at most 3 s and
// 1.5 GB. The times at 10^3 to 10^6 give the exponent of the cost's growth (scripts/measure
// fits it; linear is 1).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "app/synthetic_sample.hpp"
#include "core/random_source.hpp"
#include "core/synthetic_rock.hpp"
#include "files/sample_writer.hpp"

namespace {

// The samples written, under names of this process's own, removed when it ends.
struct WrittenSamples {
  std::map<int, std::string> paths;
  ~WrittenSamples() {
    std::error_code ignored;
    for (const auto& written : paths) std::filesystem::remove(written.second, ignored);
  }
};

// A sample of about `outlines` outlines, written once into the temporary folder.
const std::string& sampleOf(int outlines) {
  static WrittenSamples written;
  auto [at, fresh] = written.paths.try_emplace(outlines);
  if (fresh) {
    at->second = (std::filesystem::temp_directory_path() /
                  ("granostereo-calc-" + std::to_string(getpid()) + "-" + std::to_string(outlines) + ".csd"))
                     .string();
    core::SyntheticRockSpec recipe;
    recipe.I = 2;
    recipe.L = 3;
    recipe.minimumSize = 0.05;
    recipe.numberPerVolume = 0.005;
    recipe.side = core::sideForOutlines(recipe, outlines);
    core::RandomSource random(static_cast<uint32_t>(outlines));
    files::SampleDocument sample;
    app::writeSyntheticSample(recipe, core::generateSyntheticRock(recipe, random), core::MeasurementType::BoxLength,
                              sample);
    if (!files::writeSampleFile(sample, at->second, "1.61").ok()) std::abort();
  }
  return at->second;
}

void BM_CalcProcess(benchmark::State& state) {
  const std::string& path = sampleOf(static_cast<int>(state.range(0)));
  double peakMegabytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
      execl(GRANOSTEREO_PROGRAM, "granostereo", "calc", path.c_str(), "--json", "--seed", "1",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("calc did not complete");
    peakMegabytes = std::max(peakMegabytes, static_cast<double>(usage.ru_maxrss) / 1024);
  }
  state.counters["peak_MB"] = peakMegabytes;
}
BENCHMARK(BM_CalcProcess)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
