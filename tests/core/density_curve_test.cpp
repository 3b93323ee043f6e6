#include "core/density_curve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/library_shims.hpp"

namespace {

// The sums as first written: each ratio's terms followed outwards from its nearest point
// one after the other, every sum taking them ratio by ratio, in blocks of 65536 ratios.
// The fast sums must be these to the last bit.
core::KernelSums plainKernelSums(const std::vector<float>& ratios, double sigma) {
  using PointSums = core::KernelSums;
  constexpr int Points = static_cast<int>(std::tuple_size_v<PointSums>);
  auto addKernels = [sigma](const float* begin, const float* end, PointSums& sum) {
    const double h = 0.01 / sigma;
    const double step = std::exp(-h * h);
    for (const float* ratio = begin; ratio != end; ++ratio) {
      const double r = *ratio;
      const int peak = std::clamp(static_cast<int>(std::lround(r * 100)), 0, Points - 1);
      const double z = (peak / 100.0 - r) / sigma;
      const double top = std::exp(-0.5 * z * z);
      sum[static_cast<size_t>(peak)] += top;
      double term = top, factor = std::exp(-z * h - 0.5 * h * h);
      for (int t = peak + 1; t < Points && term > 0; ++t) {
        term *= factor;
        factor *= step;
        sum[static_cast<size_t>(t)] += term;
      }
      term = top;
      factor = std::exp(z * h - 0.5 * h * h);
      for (int t = peak - 1; t >= 0 && term > 0; --t) {
        term *= factor;
        factor *= step;
        sum[static_cast<size_t>(t)] += term;
      }
    }
  };
  constexpr size_t Block = 65536;
  std::vector<PointSums> partial((ratios.size() + Block - 1) / Block, PointSums{});
  for (size_t b = 0; b < partial.size(); ++b)
    addKernels(ratios.data() + b * Block, ratios.data() + std::min(ratios.size(), (b + 1) * Block), partial[b]);
  PointSums sum{};
  for (const PointSums& p : partial)
    for (size_t t = 0; t < sum.size(); ++t) sum[t] += p[t];
  return sum;
}

std::vector<float> uniformRatios(size_t count, float low, float high, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> u(low, high);
  std::vector<float> ratios(count);
  for (float& r : ratios) r = u(random);
  return ratios;
}

void expectSameSums(const std::vector<float>& ratios, double sigma, int threads, const char* what) {
  const core::KernelSums fast = core::kernelSums(ratios, sigma, threads);
  const core::KernelSums plain = plainKernelSums(ratios, sigma);
  for (size_t t = 0; t < plain.size(); ++t)
    ASSERT_EQ(core::bitCast<std::uint64_t>(fast[t]), core::bitCast<std::uint64_t>(plain[t]))
        << what << ", sigma " << sigma << ", " << threads << " threads, x " << static_cast<double>(t) / 100 << ": "
        << fast[t] << " against " << plain[t];
}

// Ratios on the curve's ends and beyond them, on its points and halfway between two, in
// runs of every length up to a few at a time, for smoothings from far below the points'
// spacing (where the terms underflow to 0 within a few points, or exp overflows and the
// terms become infinite or not numbers) to far above it.
TEST(DensityCurve, EqualsTheOneRatioAtATimeSumsToTheBit) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> edges = {0,     1,     0.005f,  0.995f, 0.125f, 0.5f, 1.2f,
                                    1.25f, -0.3f, 0.0049f, 1e-30f, 0.3f,   0.7f};
  const std::vector<float> unusual = {0.4f, 7, -5, 0.6f, nan, 0.2f, inf, 0.9f, -inf, 1e30f, 0.55f};
  const std::vector<float> model = uniformRatios(2001, 0, 1, 5);
  std::vector<float> mixed = model;  // a few that cannot be summed side by side among many
  mixed[1000] = 7;
  mixed[1500] = nan;
  for (double sigma : {1e-300, 1e-9, 1e-3, 0.004, 0.01, 0.04, 0.3, 1.0, 5.0}) {
    for (size_t n = 1; n <= edges.size(); ++n)
      expectSameSums({edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(n)}, sigma, 1, "edges");
    expectSameSums(unusual, sigma, 1, "unusual ratios");
    expectSameSums(model, sigma, 1, "uniform ratios");
    expectSameSums(mixed, sigma, 1, "uniform ratios and two unusual ones");
  }
}

// Over one block of ratios the sums are taken block by block, on any threads.
TEST(DensityCurve, EqualsTheOneRatioAtATimeSumsToTheBitBeyondOneBlock) {
  const std::vector<float> ratios = uniformRatios(140001, 0, 1.1f, 6);
  for (double sigma : {1e-3, 0.04})
    for (int threads : {1, 3}) expectSameSums(ratios, sigma, threads, "three blocks");
}

// The points beyond 1 are folded back about 1.005 (1.01 onto 1.00, 1.20 onto 0.81) and every
// sum scaled to a density over the ratios and the smoothing.
TEST(DensityCurve, FoldsThePointsBeyondOneBackAndScalesTheSums) {
  core::KernelSums sums{};
  sums[50] = 2;
  sums[81] = 1;
  sums[101] = 3;
  sums[120] = 5;
  const core::LineSeries curve = core::densityFromKernelSums(sums, 4, 0.5);
  const double scale = 0.398942 / (4 * 0.5);
  ASSERT_EQ(curve.points.size(), 101u);
  EXPECT_EQ(curve.points[50].x, 0.5);
  EXPECT_DOUBLE_EQ(curve.points[50].y, 2 * scale);
  EXPECT_DOUBLE_EQ(curve.points[81].y, 6 * scale);
  EXPECT_DOUBLE_EQ(curve.points[100].y, 3 * scale);
  EXPECT_EQ(curve.points[99].y, 0);
}

}  // namespace
