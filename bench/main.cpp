// The benchmarks run with the programs' memory settings.
#include <benchmark/benchmark.h>

#include "app/memory_tuning.hpp"

int main(int argc, char** argv) {
  app::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
