#pragma once
// Expectation maximisation (Richardson-Lucy) for Poisson counts y ~ K x, carrying the
// Jacobian dx/dy along, with the iteration count chosen by Akaike's criterion.
#include <span>
#include <vector>

#include "core/dense_matrix.hpp"

namespace core {

// One iterate: the estimate x, its Jacobian J = dx/dy (classes x bins) and its prediction.
struct EmIterate {
  std::vector<double> x;
  std::vector<double> predicted;  // K x
  DenseMatrix J;
  int iteration = 0;
  double aic = 0;

  EmIterate(int maxBins, int maxClasses);
  void copyFrom(const EmIterate& other);
};

// All storage is reserved at construction for up to maxBins x maxClasses, so a fit
// allocates nothing.
class PoissonEm {
 public:
  PoissonEm(int maxBins, int maxClasses);

  // Starts from x0 with Jacobian J0. K is bins x classes; y the observed numbers per unit
  // area of every bin; area the area over which they were counted, so that A y are the
  // counts. K and y must outlive the fit.
  void start(const DenseMatrix& K, std::span<const double> y, double area, std::span<const double> x0,
             const DenseMatrix& J0);

  // The prediction, the Poisson deviance D and the degrees of freedom trace(K J) of the
  // current iterate; returns AIC = D + 2 trace(K J).
  double evaluate();
  // One multiplicative step of x and of its Jacobian, from the last evaluate().
  void step();

  // Iterates from the start, keeping the iterate of the lowest AIC, until `patience`
  // iterations bring no better one or the iteration `cap` is reached.
  const EmIterate& fitByAic(int patience, int cap);

  const EmIterate& current() const { return current_; }
  const EmIterate& best() const { return best_; }
  // Columns sums of K: the sections per unit area one crystal per unit volume explains.
  double sectionsPerCrystal(int i) const { return columnSums_[static_cast<size_t>(i)]; }

 private:
  const DenseMatrix* K_ = nullptr;
  std::span<const double> y_;
  double area_ = 0;
  std::vector<double> columnSums_;  // s
  std::vector<double> ratioSums_;   // r = K' (y / predicted)
  DenseMatrix KJ_;                  // K J, then overwritten by the derivative of y / predicted
  DenseMatrix KtM_;
  EmIterate current_;
  EmIterate best_;
};

}  // namespace core
