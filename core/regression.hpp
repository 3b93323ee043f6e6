#pragma once
// The straight-line fit of the classic CSD (ln population density against size), its
// errors and goodness of fit.
#include <functional>
#include <string>
#include <vector>

#include "core/csd_results.hpp"

namespace core {

// Slow convergence of the gamma-function helpers is reported here and the fit goes on.
using ConvergenceReport = std::function<void(const std::string&)>;

struct RegressionPoint {
  double x = 0;
  double y = 0;
  double sigma = 0;
};

// ln n = intercept + slope * size. A slope of 0 means no line was fitted.
struct RegressionLine {
  double intercept = 0, slope = 0, interceptError = 0, slopeError = 0;
  double q = 0;  // goodness of fit
  bool fitted() const { return slope != 0; }
};

// The points of the selected intervals with crystals and sections, on the values the
// results table shows: the mid size and ln n rounded as displayed, the error from the
// displayed bounds (the regression has always fitted the displayed, rounded numbers).
// Without error weighting, or without a lower bound, a point has sigma 100.
std::vector<RegressionPoint> regressionPoints(const CsdResults& results, bool errorWeighting);

RegressionLine fitRegression(const std::vector<RegressionPoint>& points, bool errorWeighting,
                             const ConvergenceReport& report);

// The volume percent the line implies for crystals of the given shape, and how much the
// line one standard error higher adds to it.
struct RegressionVolume {
  double percent = 0;
  double error = 0;
};
RegressionVolume regressionVolume(const RegressionLine& line, double volumeFactor);

double incompleteGammaQ(double a, double x, const ConvergenceReport& report);
double gammaSeries(double a, double x, const ConvergenceReport& report);
double gammaContinuedFraction(double a, double x, const ConvergenceReport& report);
double logGamma(double x);

}  // namespace core
