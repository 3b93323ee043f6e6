#pragma once
// Statistical checks of Monte-Carlo results, with tolerances from the sample size.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/random_source.hpp"

namespace testing_statistics {

// Kolmogorov-Smirnov distance between the values and a distribution function F.
inline double ksDistance(std::vector<double> values, const std::function<double(double)>& F) {
  std::sort(values.begin(), values.end());
  const double n = static_cast<double>(values.size());
  double distance = 0;
  for (size_t k = 0; k < values.size(); ++k) {
    const double f = F(values[k]);
    distance =
        std::max({distance, std::fabs(f - static_cast<double>(k) / n), std::fabs(f - static_cast<double>(k + 1) / n)});
  }
  return distance;
}

// Exceeded with a probability of about 0.1 % when n values follow the distribution.
inline double ksBound(size_t n) { return 1.95 / std::sqrt(static_cast<double>(n)); }

// Four standard errors of a fraction p estimated from n draws (plus one draw's worth).
inline double binomialTolerance(double p, double n) { return 4 * std::sqrt(p * (1 - p) / n) + 1 / n; }

// Four standard deviations of a Poisson count with this mean.
inline double poissonTolerance(double mean) { return 4 * std::sqrt(mean); }

// A Poisson count with this mean (by multiplying uniform numbers; for means up to a few
// hundred).
inline double poissonCount(double mean, core::RandomSource& random) {
  const double limit = std::exp(-mean);
  double product = random.next();
  int k = 0;
  while (product > limit) {
    product *= random.next();
    ++k;
  }
  return k;
}

// Sections of a sphere of diameter D cut at a uniform distance from its centre.
inline double sphereSectionCdf(double x, double D = 1) { return x >= D ? 1 : 1 - std::sqrt(1 - (x / D) * (x / D)); }

}  // namespace testing_statistics
