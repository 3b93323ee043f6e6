/*
 * Fits class densities x to binned numbers y by multiplicative updates and keeps the iterate with
 * the lowest AIC. A run is start(), then evaluate() and step() in turn, which fitByAic() does.
 * evaluate() leaves the prediction and K J behind; step() consumes both, overwriting K J in place,
 * so each step needs a fresh evaluate() before it.
 */
#include "core/poisson_em.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

EmIterate::EmIterate(int maxBins, int maxClasses) : J(maxClasses, maxBins) {
  x.reserve(static_cast<size_t>(maxClasses));
  predicted.reserve(static_cast<size_t>(maxBins));
}

void EmIterate::copyFrom(const EmIterate& other) {
  x.assign(other.x.begin(), other.x.end());
  predicted.assign(other.predicted.begin(), other.predicted.end());
  J.copyFrom(other.J);
  iteration = other.iteration;
  aic = other.aic;
}

PoissonEm::PoissonEm(int maxBins, int maxClasses)
    : KJ_(maxBins, maxBins), KtM_(maxClasses, maxBins), current_(maxBins, maxClasses), best_(maxBins, maxClasses) {
  columnSums_.reserve(static_cast<size_t>(maxClasses));
  ratioSums_.reserve(static_cast<size_t>(maxClasses));
}

void PoissonEm::start(const DenseMatrix& K, std::span<const double> y, double area, std::span<const double> x0,
                      const DenseMatrix& J0) {
  K_ = &K;
  y_ = y;
  area_ = area;
  const int bins = K.rows(), n = K.columns();
  columnSums_.assign(static_cast<size_t>(n), 0.0);
  for (int j = 0; j < bins; ++j)
    for (int i = 0; i < n; ++i) columnSums_[static_cast<size_t>(i)] += K(j, i);
  ratioSums_.assign(static_cast<size_t>(n), 0.0);
  current_.x.assign(x0.begin(), x0.end());
  current_.J.copyFrom(J0);
  // A class that explains no section stays empty.
  for (int i = 0; i < n; ++i) {
    if (columnSums_[static_cast<size_t>(i)] > 0) continue;
    current_.x[static_cast<size_t>(i)] = 0;
    std::fill(current_.J.row(i), current_.J.row(i) + bins, 0.0);
  }
  current_.predicted.assign(static_cast<size_t>(bins), 0.0);
  current_.iteration = 0;
  KJ_.reshape(bins, bins);
  KtM_.reshape(n, bins);
}

double PoissonEm::evaluate() {
  const DenseMatrix& K = *K_;
  const int bins = K.rows(), n = K.columns();
  double deviance = 0, df = 0;
  for (int j = 0; j < bins; ++j) {
    const double* k = K.row(j);
    double predicted = 0;
    for (int i = 0; i < n; ++i) predicted += k[i] * current_.x[static_cast<size_t>(i)];
    current_.predicted[static_cast<size_t>(j)] = predicted;
    const double y = y_[static_cast<size_t>(j)];
    // A bin no class reaches says nothing about the classes.
    if (predicted > 0) deviance += y > 0 ? y * std::log(y / predicted) - (y - predicted) : predicted;

    double* kj = KJ_.row(j);
    std::fill(kj, kj + bins, 0.0);
    for (int i = 0; i < n; ++i) {
      if (k[i] == 0) continue;
      const double* J = current_.J.row(i);
      for (int l = 0; l < bins; ++l) kj[l] += k[i] * J[l];
    }
    // Only the diagonal enters the trace, but step() needs the full row.
    df += kj[j];
  }
  // The counts are area times y, and the area cancels inside the logarithm, so it can be applied
  // once to the whole sum.
  current_.aic = 2 * area_ * deviance + 2 * df;
  return current_.aic;
}

void PoissonEm::step() {
  const DenseMatrix& K = *K_;
  const int bins = K.rows(), n = K.columns();
  std::fill(ratioSums_.begin(), ratioSums_.end(), 0.0);
  KtM_.reshape(n, bins);
  for (int j = 0; j < bins; ++j) {
    const double predicted = current_.predicted[static_cast<size_t>(j)];
    // Skipping the bin avoids a division by zero and matches evaluate(), which leaves it out of
    // the deviance.
    if (!(predicted > 0)) continue;
    const double y = y_[static_cast<size_t>(j)];
    const double ratio = y / predicted;
    // The derivative of y_j / predicted_j by y: (1 - ratio K J) / predicted, row j.
    double* m = KJ_.row(j);
    const double scale = -ratio / predicted;
    for (int l = 0; l < bins; ++l) m[l] *= scale;
    m[j] += 1 / predicted;
    const double* k = K.row(j);
    for (int i = 0; i < n; ++i) {
      if (k[i] == 0) continue;
      ratioSums_[static_cast<size_t>(i)] += k[i] * ratio;
      double* t = KtM_.row(i);
      // Accumulates K' M, the derivative of ratioSums_ by y.
      for (int l = 0; l < bins; ++l) t[l] += k[i] * m[l];
    }
  }
  for (int i = 0; i < n; ++i) {
    const size_t ii = static_cast<size_t>(i);
    const double s = columnSums_[ii];
    if (!(s > 0)) continue;
    const double growth = ratioSums_[ii] / s, share = current_.x[ii] / s;
    double* J = current_.J.row(i);
    const double* t = KtM_.row(i);
    // Product rule for x * r / s. The Jacobian must be updated before x, because share holds the
    // old x: with r = 3, s = 2 and x = 4, growth is 1.5, share is 2 and x becomes 6.
    for (int l = 0; l < bins; ++l) J[l] = growth * J[l] + share * t[l];
    current_.x[ii] *= growth;
  }
  ++current_.iteration;
}

const EmIterate& PoissonEm::fitByAic(int patience, int cap) {
  best_.aic = std::numeric_limits<double>::infinity();
  while (true) {
    const double aic = evaluate();
    // Iteration 0 is copied whatever its AIC, so that best_.iteration cannot be left over from an
    // earlier fit. The strict comparison keeps the earlier iterate on a tie.
    if (aic < best_.aic || current_.iteration == 0) best_.copyFrom(current_);
    // With patience 3 and the best at iteration 5, the loop ends once iteration 8 has been
    // evaluated; current_ then stays at 8 while best_ holds 5.
    if (current_.iteration - best_.iteration >= patience || current_.iteration >= cap) break;
    step();
  }
  return best_;
}

}  // namespace core
