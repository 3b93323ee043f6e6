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

// The curve as first written: each ratio's terms followed outwards from its nearest point
// one after the other, every sum taking them ratio by ratio, in blocks of 65536 ratios.
// The fast curve must give these sums to the last bit.
core::LineSeries plainKernelDensityCurve(const std::vector<float>& ratios, double sigma) {
  constexpr int Points = 121;
  using PointSums = std::array<double, Points>;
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
  std::array<double, 101> d{};
  const double scale = 0.398942 / (static_cast<double>(ratios.size()) * sigma);
  for (int t = 0; t < Points; ++t) {
    const double f = scale * sum[static_cast<size_t>(t)];
    if (t <= 100) {
      d[static_cast<size_t>(t)] = f;
    } else {
      d[static_cast<size_t>(201 - t)] += f;
    }
  }
  core::LineSeries curve;
  for (int t = 0; t <= 100; ++t) curve.add(t / 100.0, d[static_cast<size_t>(t)]);
  return curve;
}

std::vector<float> uniformRatios(size_t count, float low, float high, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> u(low, high);
  std::vector<float> ratios(count);
  for (float& r : ratios) r = u(random);
  return ratios;
}

void expectSameCurve(const std::vector<float>& ratios, double sigma, int threads, const char* what) {
  const core::LineSeries fast = core::kernelDensityCurve(ratios, sigma, threads);
  const core::LineSeries plain = plainKernelDensityCurve(ratios, sigma);
  ASSERT_EQ(fast.points.size(), plain.points.size()) << what;
  for (size_t t = 0; t < plain.points.size(); ++t) {
    ASSERT_EQ(fast.points[t].x, plain.points[t].x);
    ASSERT_EQ(core::bitCast<std::uint64_t>(fast.points[t].y), core::bitCast<std::uint64_t>(plain.points[t].y))
        << what << ", sigma " << sigma << ", " << threads << " threads, x " << plain.points[t].x << ": "
        << fast.points[t].y << " against " << plain.points[t].y;
  }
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
      expectSameCurve({edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(n)}, sigma, 1, "edges");
    expectSameCurve(unusual, sigma, 1, "unusual ratios");
    expectSameCurve(model, sigma, 1, "uniform ratios");
    expectSameCurve(mixed, sigma, 1, "uniform ratios and two unusual ones");
  }
}

// Over one block of ratios the sums are taken block by block, on any threads.
TEST(DensityCurve, EqualsTheOneRatioAtATimeSumsToTheBitBeyondOneBlock) {
  const std::vector<float> ratios = uniformRatios(140001, 0, 1.1f, 6);
  for (double sigma : {1e-3, 0.04})
    for (int threads : {1, 3}) expectSameCurve(ratios, sigma, threads, "three blocks");
}

}  // namespace
