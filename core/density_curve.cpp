#include "core/density_curve.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/parallel_for.hpp"

namespace core {

namespace {

// The density at x = 0.00 .. 1.20; what lies beyond 1 is folded back about 1.005, so
// that ratios near 1 are not under-weighted by the edge.
//
// A ratio r adds exp(-z_t^2 / 2), z_t = (t / 100 - r) / sigma, at each x = t / 100. From
// one x to the next that term changes by the factor exp(-z_t h - h^2 / 2), h = 0.01 / sigma,
// and that factor by exp(-h^2): three exponentials a ratio in place of one for each of
// the 121 points, the same curve to about 1e-14. The terms are followed outwards from
// the point nearest the ratio, where they are largest, so that a term too small for
// double precision is one that stays so.
constexpr int CurvePoints = 121;  // x = 0.00 .. 1.20
using PointSums = std::array<double, CurvePoints>;

// The kernels of ratios [begin, end) added into sum, point by point.
void addKernels(const float* begin, const float* end, double sigma, PointSums& sum) {
  constexpr int Points = CurvePoints;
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
}

}  // namespace

LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma, int threads) {
  constexpr int Points = CurvePoints;
  // Blocks of ratios summed on their own and then in order: the same sums whatever the
  // threads, and for up to one block of ratios (every sample of up to 65536 outlines) the
  // sums of one pass in the ratios' order.
  constexpr size_t Block = 65536;
  const size_t blocks = (ratios.size() + Block - 1) / Block;
  std::vector<PointSums> partial(blocks, PointSums{});
  parallelFor(static_cast<int>(blocks), threads, [&](int b) {
    const size_t first = static_cast<size_t>(b) * Block;
    addKernels(ratios.data() + first, ratios.data() + std::min(ratios.size(), first + Block), sigma,
               partial[static_cast<size_t>(b)]);
  });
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
  LineSeries curve;
  for (int t = 0; t <= 100; ++t) curve.add(t / 100.0, d[static_cast<size_t>(t)]);
  return curve;
}

}  // namespace core
