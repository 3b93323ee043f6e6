#pragma once
// The kernel-smoothed density of width/length ratios that the shape page draws.
#include <array>
#include <cstddef>
#include <vector>

#include "core/series.hpp"

namespace core {

// At each of the 121 points x = 0.00 .. 1.20, the sum over the ratios of the Gaussian
// kernel's term exp(-z^2 / 2), z = (x - ratio) / sigma. Very many ratios are summed in
// blocks on up to `threads` threads, with the same sums on any number of them.
using KernelSums = std::array<double, 121>;
KernelSums kernelSums(const std::vector<float>& ratios, double sigma, int threads);

// The density of `ratios` ratios at x = 0.00 .. 1.00 from their kernel sums, what lies
// beyond 1 folded back about 1.005.
LineSeries densityFromKernelSums(const KernelSums& sums, size_t ratios, double sigma);

// The Gaussian-kernel density of the ratios with standard deviation sigma at x = 0.00 ..
// 1.00, what lies beyond 1 folded back about 1.005. Very many ratios are summed on up to
// `threads` threads, with the same result on any number of them.
LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma, int threads);

}  // namespace core
