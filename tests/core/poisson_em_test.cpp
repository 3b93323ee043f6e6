#include "core/poisson_em.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/random_source.hpp"
#include "statistics.hpp"

using namespace core;

namespace {

// Class i has its own bin i + 1 and spreads its sections over its neighbours by `taps`
// (the first tap is the bin above its own).
DenseMatrix bandedKernel(int classes, const std::vector<double>& taps) {
  DenseMatrix K;
  K.reshape(classes + 1, classes);
  for (int i = 0; i < classes; ++i)
    for (size_t t = 0; t < taps.size(); ++t)
      if (i + static_cast<int>(t) <= classes) K(i + static_cast<int>(t), i) = taps[t];
  return K;
}

std::vector<double> predict(const DenseMatrix& K, const std::vector<double>& x) {
  std::vector<double> y(static_cast<size_t>(K.rows()), 0.0);
  for (int j = 0; j < K.rows(); ++j)
    for (int i = 0; i < K.columns(); ++i) y[static_cast<size_t>(j)] += K(j, i) * x[static_cast<size_t>(i)];
  return y;
}

// The no-unfolding start from the own bins, and its Jacobian.
struct Start {
  std::vector<double> x;
  DenseMatrix J;
};
Start ownBinStart(const DenseMatrix& K, const std::vector<double>& y, double own) {
  Start s;
  s.J.reshape(K.columns(), K.rows());
  for (int i = 0; i < K.columns(); ++i) {
    s.x.push_back(y[static_cast<size_t>(i + 1)] / own);
    s.J(i, i + 1) = 1 / own;
  }
  return s;
}

std::vector<double> exponentialClasses(int classes, double scale) {
  std::vector<double> x;
  for (int i = 0; i < classes; ++i) x.push_back(scale * std::exp(-i / 3.0));
  return x;
}


double squaredLogError(const std::vector<double>& x, const std::vector<double>& truth) {
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i) sum += std::pow(std::log(x[i] / truth[i]), 2);
  return sum / static_cast<double>(x.size());
}

const std::vector<double> SpreadTaps = {0.1, 0.6, 0.25, 0.05};

}  // namespace

TEST(PoissonEm, NoiseFreeCountsGiveBackTheirNumbersPerVolume) {
  const DenseMatrix K = bandedKernel(10, SpreadTaps);
  const std::vector<double> truth = exponentialClasses(10, 10);
  const std::vector<double> y = predict(K, truth);
  const Start start = ownBinStart(K, y, 0.6);
  PoissonEm em(11, 10);
  em.start(K, y, 100, start.x, start.J);
  for (int t = 0; t < 3000; ++t) {
    em.evaluate();
    em.step();
  }
  for (size_t i = 0; i < truth.size(); ++i) EXPECT_NEAR(em.current().x[i], truth[i], 1e-6 * truth[i]) << i;
  // The fit is exact: nothing left of the deviance, whose AIC is only the complexity.
  const double aic = em.evaluate();
  const EmIterate& last = em.current();
  double df = 0;
  for (int j = 0; j < K.rows(); ++j)
    for (int i = 0; i < K.columns(); ++i) df += K(j, i) * last.J(i, j);
  EXPECT_NEAR(aic, 2 * df, 1e-6);
  EXPECT_NEAR(df, 10, 1e-3);  // converged, every class follows its counts
}

// dx/dy carried along the iteration against central differences of the whole iteration,
// start included.
TEST(PoissonEm, JacobianMatchesFiniteDifferences) {
  const DenseMatrix K = bandedKernel(6, SpreadTaps);
  const std::vector<double> y = {0.3, 5.1, 4.0, 3.7, 1.2, 0.9, 0.2};
  const int steps = 15;
  PoissonEm em(7, 6);
  auto run = [&](const std::vector<double>& counts) {
    const Start start = ownBinStart(K, counts, 0.6);
    em.start(K, counts, 50, start.x, start.J);
    for (int t = 0; t < steps; ++t) {
      em.evaluate();
      em.step();
    }
    return em.current().x;
  };
  run(y);
  const DenseMatrix J = [&] {
    DenseMatrix copy;
    copy.copyFrom(em.current().J);
    return copy;
  }();
  for (size_t j = 0; j < y.size(); ++j) {
    const double h = 1e-6;
    std::vector<double> up = y, down = y;
    up[j] += h;
    down[j] -= h;
    const std::vector<double> xUp = run(up), xDown = run(down);
    for (size_t i = 0; i < xUp.size(); ++i) {
      const double numeric = (xUp[i] - xDown[i]) / (2 * h);
      EXPECT_NEAR(J(static_cast<int>(i), static_cast<int>(j)), numeric, 1e-6 + 1e-5 * std::fabs(numeric))
          << "dx" << i << "/dy" << j;
    }
  }
}

// Two equal taps leave an alternating mode that the counts hardly see: run to
// convergence, EM fits the noise into it. The iterate of least AIC is kept instead, and
// the search stops after `patience` iterations without a better one.
TEST(PoissonEm, AkaikesCriterionStopsBeforeTheNoiseIsFitted) {
  const int classes = 12;
  const DenseMatrix K = bandedKernel(classes, {0.5, 0.5});
  const std::vector<double> truth = exponentialClasses(classes, 1);
  const std::vector<double> expected = predict(K, truth);
  const double area = 400;  // 7 to 200 counts a bin
  RandomSource random(17);
  const int draws = 20;
  double aicError = 0, convergedError = 0;
  for (int d = 0; d < draws; ++d) {
    std::vector<double> y;
    for (double e : expected) y.push_back(testing_statistics::poissonCount(area * e, random) / area);
    const Start start = ownBinStart(K, y, 0.5);
    PoissonEm em(classes + 1, classes);
    em.start(K, y, area, start.x, start.J);
    const EmIterate& best = em.fitByAic(20, 200);
    const int last = em.current().iteration;
    EXPECT_TRUE(last - best.iteration == 20 || last == 200) << "kept " << best.iteration << ", stopped " << last;
    aicError += squaredLogError(best.x, truth) / draws;

    em.start(K, y, area, start.x, start.J);
    for (int t = 0; t < 5000; ++t) {
      em.evaluate();
      em.step();
    }
    convergedError += squaredLogError(em.current().x, truth) / draws;
  }
  EXPECT_LT(aicError, convergedError / 2);
}
