#include "core/class_density.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {

namespace {

// Nodes (in [0, 1]) and weights of the 8 positive nodes of the 16-point Gauss-Legendre
// rule on [-1, 1]; the rule is symmetric.
constexpr std::array<double, 8> GaussNodes = {0.09501250983763744, 0.2816035507792589, 0.45801677765722737,
                                               0.6178762444026438,  0.755404408355003,  0.8656312023878318,
                                               0.9445750230732326,  0.9894009349916499};
constexpr std::array<double, 8> GaussWeights = {0.18945061045506847, 0.1826034150449236,  0.16915651939500256,
                                                 0.14959598881657682, 0.12462897125553395, 0.0951585116824929,
                                                 0.062253523938647776, 0.027152459411754058};

// Below this |lambda| the closed form loses its digits to cancellation; the series to
// first order in lambda takes over.
constexpr double SmallLambda = 1e-4;

// std::clamp(t, 0.0, 1.0) by value, a choice of numbers rather than of references, which
// the compiler can make for several numbers at once.
double unitClamped(double t) {
  t = t < 0.0 ? 0.0 : t;
  return 1.0 < t ? 1.0 : t;
}

}  // namespace

ClassDensity::ClassDensity(double a, double b, double lambda) : a_(a), delta_(b - a), lambda_(lambda) {
  if (empty()) {
    meanSize_ = a > 0 ? a : 0;
    meanCube_ = meanSize_ * meanSize_ * meanSize_;
    return;
  }
  double weightSum = 0, sizeSum = 0, cubeSum = 0;
  for (size_t q = 0; q < GaussNodes.size(); ++q) {
    for (double t : {(1 - GaussNodes[q]) / 2, (1 + GaussNodes[q]) / 2}) {
      const double weight = GaussWeights[q] * std::exp(-lambda * t);
      const double x = a + delta_ * t;
      weightSum += weight;
      sizeSum += weight * x;
      cubeSum += weight * x * x * x;
    }
  }
  meanSize_ = sizeSum / weightSum;
  meanCube_ = cubeSum / weightSum;
  F1_ = F(1);
  inverseTotal_ = 1 / (F1_ - F(0));
}

double ClassDensity::F(double t) const {
  const double a = a_, d = delta_, l = lambda_;
  if (std::fabs(l) < SmallLambda) return a * t + (d - a * l) * t * t / 2 - l * d * t * t * t / 3;
  return -std::exp(-l * t) * ((a + d * t) / l + d / (l * l));
}

double ClassDensity::shareAtOrAbove(double u, double m) const {
  if (empty()) return 0;
  if (m * a_ >= u) return 1;
  if (m * upper() <= u) return 0;
  const double tau = std::clamp((u / m - a_) / delta_, 0.0, 1.0);
  return (F1_ - F(tau)) * inverseTotal_;
}

double ClassDensity::addSharesAtOrAbove(double u, const double* first, const double* last, double sum) const {
  // Each share of an empty class is 0.
  if (empty()) return first != last ? sum + 0.0 : sum;
  // shareAtOrAbove and F with what does not change from one size to the next taken out of
  // the loop: each step computes the very same operations on the very same values. The
  // divisions of a chunk of sizes come first, in a loop without calls that the compiler
  // runs on several sizes at once; the exponentials and the sum, in the sizes' order, after.
  const double a = a_, d = delta_, l = lambda_, b = upper(), F1 = F1_, inverse = inverseTotal_;
  const bool small = std::fabs(l) < SmallLambda;
  const double linear = d - a * l, cubic = l * d, minusL = -l, constant = d / (l * l);
  constexpr std::ptrdiff_t Chunk = 128;
  double t[Chunk], share[Chunk], exponent[Chunk];
  while (first != last) {
    const std::ptrdiff_t n = std::min(Chunk, last - first);
    for (std::ptrdiff_t k = 0; k < n; ++k) t[k] = unitClamped((u / first[k] - a) / d);
    if (small) {
      for (std::ptrdiff_t k = 0; k < n; ++k)
        share[k] = (F1 - (a * t[k] + linear * t[k] * t[k] / 2 - cubic * t[k] * t[k] * t[k] / 3)) * inverse;
    } else {
      for (std::ptrdiff_t k = 0; k < n; ++k) {
        exponent[k] = minusL * t[k];
        share[k] = (a + d * t[k]) / l + constant;
      }
      for (std::ptrdiff_t k = 0; k < n; ++k) share[k] = (F1 - -std::exp(exponent[k]) * share[k]) * inverse;
    }
    for (std::ptrdiff_t k = 0; k < n; ++k) {
      const double m = first[k];
      sum += m * a >= u ? 1 : m * b <= u ? 0 : share[k];
    }
    first += n;
  }
  return sum;
}

}  // namespace core
