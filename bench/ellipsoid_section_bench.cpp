// The ellipsoid's cut alone, on 20000 planes through a 1:2:4 crystal drawn as the shape
// model draws them (directions uniform, distances up to the diagonal, each plane cutting
// the block): its share of the shape model's 5 ms, so that a change to it is seen apart
// from the block's cut and the random numbers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/random_source.hpp"
#include "core/section_geometry.hpp"

namespace {

struct Plane {
  float x, y, z, d;
};

constexpr float S = 1, I = 2, L = 4;

std::vector<Plane> planesThroughTheBlock(int count) {
  core::RandomSource random(1);
  const double diagonal = std::sqrt(S * S + I * I + L * L);
  std::vector<Plane> planes;
  while (static_cast<int>(planes.size()) < count) {
    const Plane p{static_cast<float>(2 * random.next() - 1), static_cast<float>(2 * random.next() - 1),
                  static_cast<float>(2 * random.next() - 1), static_cast<float>(random.next() * diagonal)};
    const double norm = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    if (!(norm > 1e-3 && norm < 1)) continue;
    const double caliper = (std::fabs(p.x) * L + std::fabs(p.y) * I + std::fabs(p.z) * S) / norm;
    if (p.d < caliper) planes.push_back(p);
  }
  return planes;
}

void BM_EllipsoidSection(benchmark::State& state) {
  const std::vector<Plane> planes = planesThroughTheBlock(20000);
  for (auto _ : state) {
    float sum = 0;
    for (const Plane& p : planes) {
      const core::SectionMeasures m = core::sectionOfEllipsoid(S, I, L, p.x, p.y, p.z, p.d);
      sum += m.length + m.width + m.area + m.caliper;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EllipsoidSection)->Unit(benchmark::kMillisecond);

}  // namespace
