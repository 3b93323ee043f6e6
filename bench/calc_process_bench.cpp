// "granostereo calc" of one data set of 10^3 to 10^6 outlines (blocks 1:2:3, positions,
// proximity off), the whole process as a user runs it: 10^6 outlines in at most 3 s and
// 1.5 GB. The times at 10^3 to 10^6 give the exponent of the cost's growth (scripts/measure
// fits it; linear is 1).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>

#include "bench/block_sample_file.hpp"

namespace {

// A sample of about `outlines` outlines, written once for each size.
const std::string& sampleOf(int outlines) {
  static std::map<int, bench::BlockSampleFile> written;
  auto at = written.find(outlines);
  if (at == written.end())
    at = written.try_emplace(outlines, "calc-" + std::to_string(outlines), outlines, static_cast<uint32_t>(outlines))
             .first;
  return at->second.path();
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
