#pragma once
// The kernel-smoothed density of width/length ratios that the shape page draws.
#include <vector>

#include "core/series.hpp"

namespace core {

// The Gaussian-kernel density of the ratios with standard deviation sigma at x = 0.00 ..
// 1.00, what lies beyond 1 folded back about 1.005. Very many ratios are summed on up to
// `threads` threads, with the same result on any number of them.
LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma, int threads);

}  // namespace core
