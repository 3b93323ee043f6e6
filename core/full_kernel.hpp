#pragma once
// The full-kernel correction, an alternative to the interval-by-interval unfolding: every
// size class of crystals is modelled into every observation bin (the empty bin above the
// largest interval included) and the numbers per area are fitted by Poisson EM, stopped
// by Akaike's criterion, with error bars from the exact Jacobian of the iteration. It
// fills the same per-interval results as the unfolding.
#include <array>
#include <vector>

#include "core/class_density.hpp"
#include "core/dense_matrix.hpp"
#include "core/poisson_em.hpp"
#include "core/sample.hpp"
#include "core/shape_model.hpp"
#include "core/size_scale.hpp"
#include "core/status.hpp"
#include "core/unfolding.hpp"

namespace core {

struct FullKernelParameters {
  double countingArea = 1;  // the area over which the numbers per area were counted
  double sizeFactor = 1;
  double volumeFactor = 1;
  bool errorVariants = false;  // fill N_V min/max and v max
};

// The intervals the correction fits and may choose: from the largest with outlines down
// to the last one before the first empty interval below the most populated one. Empty
// when no interval has outlines.
struct ObservedRun {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
  bool contains(int i) const { return first <= i && i <= last; }
};

ObservedRun observedRun(const IntervalTable& table);

// The working tables of the correction, reserved once for the largest interval table, so
// that a correction allocates nothing.
struct FullKernelWorkspace {
  FullKernelWorkspace();

  ObservedRun run;
  std::vector<double> sortedSizes;  // the model sizes, ascending
  std::vector<double> bounds;       // lower bounds of the observation bins
  std::vector<double> observed;     // numbers per area of the bins
  std::vector<double> lambda;       // within-class slopes
  std::vector<double> start;
  std::vector<double> sigma;
  std::vector<ClassDensity> classes;
  DenseMatrix K;
  DenseMatrix belowK;  // the kernel column of the crystals just below the observed run
  DenseMatrix startJacobian;
  PoissonEm em;
  // Where each pass kept its iterate and where it stopped.
  std::array<int, 2> keptIteration{};
  std::array<int, 2> lastIteration{};
};

// For intervals 1..N-1 of the table: width, N_V (N_V min/max = N_V -/+ its standard
// error with errorVariants), volume fraction from the mean cube of the class (v max with
// errorVariants), correction factor (the share of the interval's fitted sections that
// come from crystals of other intervals) and the initial selection (inside the observed
// run, N_V above its error, the interval has outlines). Sizes below the observed run are
// not observed; classes that put no section into an observed bin get no crystals. The model must hold the per-section calipers. Refuses a
// number per area that is negative or not a number.
Checked<UnfoldingResult> unfoldFullKernel(IntervalTable& table, const ModelSamples& model,
                                          const FullKernelParameters& parameters, FullKernelWorkspace& workspace);

// The area that turns the numbers per area of the table back into counts: the effective
// area of the one data set or of the frequency data; with two data sets, whose numbers
// per area are means, their total count over the sum of the numbers per area.
double countingArea(const Sample& sample, const IntervalTable& table);

}  // namespace core
