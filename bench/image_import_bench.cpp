// A segmented image of 10 000 x 10 000 pixels with 100 000 grains (a 32-bit label image of
// 400 MB, bench/label_image_fixture.hpp) read and every grain measured and counted by the
// counting frame, on one core: under 2 s. The whole "granostereo import" of it, as a user
// runs it, must hold at most 3 times the image's own memory at its peak (peak_over_image
// <= 3).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/image_import/image_grains.hpp"
#include "bench/label_image_fixture.hpp"
#include "core/grains/grain_selection.hpp"

namespace {

bench::LargeLabelImage& largeImage() {
  static bench::LargeLabelImage image;
  return image;
}

void BM_ReadAndMeasureALargeLabelImage(benchmark::State& state) {
  const bench::LargeLabelImage& image = largeImage();
  size_t counted = 0;
  for (auto _ : state) {
    auto grains = app::readImageGrains(image.path, {});
    if (!grains.ok()) return state.SkipWithError(grains.status().message().c_str());
    auto selection = core::selectGrains(grains->grains, {});
    if (!selection.ok()) return state.SkipWithError(selection.status().message().c_str());
    if (grains->grains.grains.size() != bench::LargeGrains) return state.SkipWithError("not every grain measured");
    counted = static_cast<size_t>(selection->counted);
  }
  state.counters["counted"] = static_cast<double>(counted);
}
BENCHMARK(BM_ReadAndMeasureALargeLabelImage)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program's peak resident memory over the image's own bytes, from the system's count.
void BM_ImportALargeLabelImageAsAUserRunsIt(benchmark::State& state) {
  const bench::LargeLabelImage& image = largeImage();
  const std::string sample = (std::filesystem::temp_directory_path() / "granostereo-bench-labels.csd").string();
  long peakKilobytes = 0;
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      freopen("/dev/null", "w", stdout);
      execl(GRANOSTEREO_PROGRAM, "granostereo", "import", image.path.c_str(), "-o", sample.c_str(), "--shape", "1:2:3",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("granostereo import failed");
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
  }
  std::filesystem::remove(sample);
  state.counters["peak_MB"] = double(peakKilobytes) / 1024;
  state.counters["peak_over_image"] = double(peakKilobytes) * 1024 / double(image.imageBytes);
}
BENCHMARK(BM_ImportALargeLabelImageAsAUserRunsIt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
